#include "platform/win32/CaseFold.h"

#include "platform/crt/CaseMapping.h"

namespace win32 {

wchar_t FoldCase(wchar_t c) {
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  // Upper then lower case maps the variant forms (final sigma, long s,
  // Kelvin sign) onto one letter, as folding does.
  return crt::ToLowerCase(crt::ToUpperCase(c));
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace win32
