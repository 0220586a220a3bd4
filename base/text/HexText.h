#pragma once
// Hexadecimal texts of values and byte runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/util/HResult.h"

namespace Kt {

// "0x" and exactly eight upper-case digits ("0x%08X").
std::wstring HexString(uint32_t value);

// A result code in the same form: its 32 bits read as unsigned, so failure
// codes show their high bit ("0x80004005") rather than a minus sign.
std::wstring FormatHRESULT(HRESULT result);

// The bytes as pairs of upper-case digits without separators, after "0x"
// when `prefix` is set. Bytes from index 0 up to and including `limit` are
// written; when more follow, "....." stands for them. A null pointer gives
// "Null Pointer".
std::wstring HexDump(const void* data, size_t size, size_t limit, bool prefix);

}  // namespace Kt
