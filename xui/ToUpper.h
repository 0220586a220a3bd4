#pragma once
// Upper-casing of window ids and other keys, in place, with the C library's
// wide upper-case mapping (the locale's).
#include <cwctype>
#include <string>

namespace XUI {

inline void ToUpper(std::wstring& text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

}  // namespace XUI
