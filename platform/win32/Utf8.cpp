#include "platform/win32/Utf8.h"

#include <cstdint>

namespace win32 {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kEscapeBase = 0xDC00;

bool IsEscapedByte(uint32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }
bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void Encode(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one well-formed sequence at bytes[i]; returns its length, or 0
// when the bytes there are not valid UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included).
size_t Decode(std::string_view bytes, size_t i, uint32_t& c) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[i + k]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) return 0;
  return length;
}

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    const auto c = static_cast<uint32_t>(w);
    if (IsEscapedByte(c)) {
      out += static_cast<char>(c - kEscapeBase);
    } else {
      Encode(IsSurrogate(c) || c > 0x10FFFF ? kReplacement : c, out);
    }
  }
  return out;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    uint32_t c = 0;
    const size_t length = Decode(bytes, i, c);
    if (length == 0) {
      out += static_cast<wchar_t>(kEscapeBase + static_cast<uint8_t>(bytes[i]));
      ++i;
    } else {
      out += static_cast<wchar_t>(c);
      i += length;
    }
  }
  return out;
}

}  // namespace win32
