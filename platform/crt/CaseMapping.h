#pragma once
// Simple Unicode upper and lower case of one character, the same whatever
// the program's current locale is.

namespace crt {

wchar_t ToUpperCase(wchar_t c);
wchar_t ToLowerCase(wchar_t c);

}  // namespace crt
