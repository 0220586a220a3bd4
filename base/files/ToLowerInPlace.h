#pragma once
// Lower-casing of pack, folder and file keys, in place, with the C runtime's
// wide lower-case mapping (the UTF-8 locale's, whatever the current one is),
// so that a pack's writer and its readers agree on every key.
#include <string>

#include "platform/crt/CaseMapping.h"

namespace Kt {

inline void ToLowerInPlace(std::wstring& text) {
  for (wchar_t& c : text) c = crt::ToLowerCase(c);
}

}  // namespace Kt
