#include "platform/crt/Utf8.h"

namespace crt {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Range allowed for the second byte after a given lead byte; later
// continuation bytes are always 0x80-0xBF.
void SecondByteRange(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead == 0xE0) low = 0xA0;       // no overlong three-byte forms
  else if (lead == 0xED) high = 0x9F;  // no surrogates
  else if (lead == 0xF0) low = 0x90;   // no overlong four-byte forms
  else if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
}

}  // namespace

Utf8Sequence DecodeUtf8(const char* text, size_t available) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const unsigned char lead = bytes[0];
  if (lead < 0x80) return {lead, 1, true};

  size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {0, 1, false};
  }

  unsigned char low, high;
  SecondByteRange(lead, low, high);
  for (size_t i = 1; i < length; ++i) {
    const bool inRange = i < available && (i == 1 ? bytes[i] >= low && bytes[i] <= high
                                                   : IsContinuation(bytes[i]));
    if (!inRange) return {0, i, false};
    code = (code << 6) | (bytes[i] & 0x3F);
  }
  return {code, length, true};
}

size_t EncodeUtf8(char32_t code, char out[4]) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code >= 0xD800 && code <= 0xDFFF) return 0;
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  if (code > 0x10FFFF) return 0;
  out[0] = static_cast<char>(0xF0 | (code >> 18));
  out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

}  // namespace crt
