#include "base/text/TextConvert.h"

#include <vector>

#include "base/text/ServiceRegion.h"
#include "base/text/VietnameseComposer.h"
#include "platform/crt/MultiByte.h"
#include "platform/crt/Utf8.h"
#include "platform/crt/WideString.h"

namespace {

// wcstombs_s into a buffer of four bytes per UTF-16 unit, room for any text.
bool Narrow(const std::wstring& text, std::string& narrow) {
  const size_t capacity = 4 * crt::Utf16Length(text);
  std::vector<char> buffer(capacity);
  size_t converted = 0;
  if (crt::wcstombs_s(&converted, buffer.data(), capacity, text.c_str(), capacity) != 0 ||
      converted == 0) {
    return false;
  }
  narrow = buffer.data();
  return true;
}

}  // namespace

std::string MB(const std::wstring& text) {
  // An empty text is an error (22) to wcstombs_s, which callers ignore.
  if (text.empty()) return std::string();
  std::string narrow;
  if (Narrow(text, narrow)) return narrow;
  if (Kt::TextServiceRegion() != Kt::kServiceRegionVietnam) return std::string();
  // The decomposed text is longer; its buffer is sized for it.
  if (Narrow(Kt::VietnameseComposer::Instance().Decompose(text), narrow)) return narrow;
  return std::string();
}

std::wstring UNI(const std::string& text) {
  // An empty text is an error (22) to mbstowcs_s, which callers ignore.
  if (text.empty()) return std::wstring();
  const size_t capacity = 4 * text.size();
  std::vector<wchar_t> buffer(capacity);
  size_t converted = 0;
  if (crt::mbstowcs_s(&converted, buffer.data(), capacity, text.c_str(), capacity) != 0 ||
      converted == 0) {
    return std::wstring();
  }
  return std::wstring(buffer.data());
}

std::wstring UTF8ToUNI(const std::string& text) {
  std::wstring wide;
  const char* p = text.c_str();
  while (*p != '\0') {
    const crt::Utf8Sequence sequence = crt::DecodeUtf8(p, static_cast<size_t>(-1));
    wide += sequence.valid ? static_cast<wchar_t>(sequence.code) : L'\uFFFD';
    p += sequence.length;
  }
  return wide;
}
