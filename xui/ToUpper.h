#pragma once
// Upper-casing of window ids and other keys, in place. The mapping is the
// same whatever the program's locale is.
#include <string>

#include "platform/crt/CaseMapping.h"

namespace XUI {

inline void ToUpper(std::wstring& text) {
  for (wchar_t& c : text) c = crt::ToUpperCase(c);
}

}  // namespace XUI
