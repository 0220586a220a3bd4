#include "platform/win32/CaseFold.h"

#include <locale.h>
#include <wctype.h>

namespace win32 {
namespace {

// Folding must not depend on the program's current locale, so it uses a
// UTF-8 locale of its own, made once and kept for the life of the process.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

wchar_t FoldCase(wchar_t c) {
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  const locale_t locale = Utf8Locale();
  if (!locale) return c;
  // Upper then lower case maps the variant forms (final sigma, long s,
  // Kelvin sign) onto one letter, as folding does.
  return static_cast<wchar_t>(towlower_l(towupper_l(static_cast<wint_t>(c), locale), locale));
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace win32
