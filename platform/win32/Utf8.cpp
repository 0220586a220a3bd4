/*
 * Passes text through the codec of platform/crt in both directions and wraps it with an escape for
 * bytes that do not decode: such a byte is added to 0xDC00 on the way in and subtracted from it on
 * the way out.
 */
#include "platform/win32/Utf8.h"

#include <cstdint>

#include "platform/crt/Utf8.h"

namespace win32 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr uint32_t kEscapeBase = 0xDC00;

// Starts at 0x80 because ASCII bytes are valid UTF-8 by themselves. Byte 0xE9 alone becomes U+DCE9
// and returns as 0xE9.
bool IsEscapedByte(uint32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  char encoded[4];
  for (wchar_t w : text) {
    const auto c = static_cast<uint32_t>(w);
    if (IsEscapedByte(c)) {
      out += static_cast<char>(c - kEscapeBase);
      continue;
    }
    size_t length = crt::EncodeUtf8(static_cast<char32_t>(c), encoded);
    // A code the encoder gives no bytes for becomes U+FFFD, so that character is lost but its
    // place is kept.
    if (length == 0) length = crt::EncodeUtf8(kReplacement, encoded);
    out.append(encoded, length);
  }
  return out;
}

std::wstring FromUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const crt::Utf8Sequence sequence = crt::DecodeUtf8(bytes.data() + i, bytes.size() - i);
    if (sequence.valid) {
      out += static_cast<wchar_t>(sequence.code);
      i += sequence.length;
    } else {
      // Each byte of an invalid sequence is kept on its own so that it turns
      // back into the same byte.
      out += static_cast<wchar_t>(kEscapeBase + static_cast<uint8_t>(bytes[i]));
      ++i;
    }
  }
  return out;
}

}  // namespace win32
