#pragma once
// Upper-casing of window ids and other keys, in place or as a copy, the same
// whatever the program's locale is.
#include <string>

#include "platform/crt/CaseMapping.h"

namespace XUI {

inline void ToUpper(std::wstring& text) { crt::ToUpperCase(text); }

inline std::wstring Upper(std::wstring text) {
  ToUpper(text);
  return text;
}

}  // namespace XUI
