/*
 * Builds the upper-case copy and the character counts in one pass, so the counts match the copy.
 */
#include "base/filter/SFilterWord.h"

#include "platform/crt/CaseMapping.h"

namespace Kt {

wchar_t FilterUpper(wchar_t c) { return crt::ToUpperCase(c); }

SFilterWord::SFilterWord(const std::wstring& text) : source(text) {
  upper.reserve(text.size());
  for (const wchar_t c : text) {
    const wchar_t u = FilterUpper(c);
    upper += u;
    ++counts[u];
  }
}

}  // namespace Kt
