#pragma once
// UTF-8, the code page of the C runtime's multibyte conversions here.
#include <cstddef>

namespace crt {

// One decoded sequence. An invalid sequence has `valid` false and `length`
// set to its maximal invalid prefix (at least one byte), so that a reader
// can skip it as one unit, as Unicode recommends for replacement.
struct Utf8Sequence {
  char32_t code;
  size_t length;
  bool valid;
};

// Decodes the sequence at `text`; `available` (at least 1) bytes may be read.
// Overlong forms, surrogates and values above U+10FFFF are invalid.
Utf8Sequence DecodeUtf8(const char* text, size_t available);

// Writes the UTF-8 form of `code` to `out` and returns its byte count (1-4);
// returns 0 for a surrogate or a value above U+10FFFF.
size_t EncodeUtf8(char32_t code, char out[4]);

}  // namespace crt
