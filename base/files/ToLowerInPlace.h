#pragma once
// Lower-casing of pack, folder and file keys, in place, with the C library's
// wide lower-case mapping (the locale's).
#include <cwctype>
#include <string>

namespace Kt {

inline void ToLowerInPlace(std::wstring& text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

}  // namespace Kt
