#pragma once
// The entity library's base64 text: the standard alphabet for whole groups
// of three bytes, a last one or two bytes written as a two- or three-digit
// base-64 number, no "=" and no line breaks.
#include <cstddef>
#include <cstdint>
#include <string>

// The first min(count, limit) bytes, all when limit is 0.
std::string Base64Encode(const uint8_t* bytes, size_t count, size_t limit = 0);
// The output must hold as many bytes as the text has characters. On failure
// the first output byte is cleared and decoded counts the bytes of the whole
// groups read before the fault.
bool Base64Decode(uint8_t* output, const char* text, size_t& decoded);
