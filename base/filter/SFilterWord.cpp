#include "base/filter/SFilterWord.h"

#include <clocale>
#include <cwctype>

namespace Kt {
namespace {

locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t());
  return locale;
}

}  // namespace

wchar_t FilterUpper(wchar_t c) {
  const locale_t locale = Utf8Locale();
  const wint_t upper = locale ? towupper_l(static_cast<wint_t>(c), locale) : towupper(static_cast<wint_t>(c));
  return static_cast<wchar_t>(upper);
}

SFilterWord::SFilterWord(const std::wstring& text) : source(text) {
  upper.reserve(text.size());
  for (const wchar_t c : text) {
    const wchar_t u = FilterUpper(c);
    upper += u;
    ++counts[u];
  }
}

}  // namespace Kt
