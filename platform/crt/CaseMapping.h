#pragma once
// Simple Unicode upper and lower case of one character, the same whatever
// the program's current locale is.
#include <string>

namespace crt {

wchar_t ToUpperCase(wchar_t c);
wchar_t ToLowerCase(wchar_t c);
// Upper-cases a text in place, character by character.
void ToUpperCase(std::wstring& text);

}  // namespace crt
