#include "platform/crt/CaseMapping.h"

#include <locale.h>
#include <wctype.h>

namespace crt {
namespace {

// A UTF-8 locale of our own, made once and kept for the life of the process.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

wchar_t ToUpperCase(wchar_t c) {
  const locale_t locale = Utf8Locale();
  return static_cast<wchar_t>(locale ? towupper_l(static_cast<wint_t>(c), locale) : towupper(static_cast<wint_t>(c)));
}

void ToUpperCase(std::wstring& text) {
  for (wchar_t& c : text) c = ToUpperCase(c);
}

wchar_t ToLowerCase(wchar_t c) {
  const locale_t locale = Utf8Locale();
  return static_cast<wchar_t>(locale ? towlower_l(static_cast<wint_t>(c), locale) : towlower(static_cast<wint_t>(c)));
}

}  // namespace crt
