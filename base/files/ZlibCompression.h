#pragma once
// Whole-buffer zlib compression at the default level.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kt {

// Compresses into out, cut to the compressed length. out only has room for
// as many bytes as the source, so data whose compressed form is longer fails
// like any other zlib error: false, with out emptied.
bool Compress(const uint8_t* source, size_t length, std::vector<uint8_t>& out);
// False for an empty source.
bool Compress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out);

// Inflates into out, which the caller has sized to the exact uncompressed
// length. True when the stream is sound and fits; out keeps its size either
// way, so a stream that ends early is not told apart here: callers that must
// know compare the length they expect.
bool UnCompress(std::vector<uint8_t>& out, const uint8_t* source, size_t length);
// As above, and tells how many bytes the stream gave.
bool UnCompress(std::vector<uint8_t>& out, const uint8_t* source, size_t length, size_t& inflated);
// False, out untouched, for an empty source.
bool UnCompress(std::vector<uint8_t>& out, const std::vector<uint8_t>& source);

}  // namespace Kt
