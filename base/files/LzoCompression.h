#pragma once
// Whole-buffer LZO1X compression: LZO1X-1 to compress, the safe LZO1X
// decompressor (never reads or writes past its buffers) to expand.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"

namespace Kt {

// Initialises the library and checks that it matches its header; 0 on
// success, E_FAIL otherwise.
HRESULT LzoInit();

// True only when the compressed form is shorter than the source; then out
// holds exactly the compressed bytes. Otherwise out is left as it was.
bool LzoCompress(const uint8_t* source, size_t length, std::vector<uint8_t>& out);
// False for an empty source.
bool LzoCompress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out);

// Expands source into out, which the caller has sized to the uncompressed
// length. True only when the block is sound and fills out exactly; out
// keeps its size either way. False when either buffer is empty.
bool LzoUnCompress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out);

}  // namespace Kt
