#pragma once
// Character classes the Windows runtime's wide number readers use.

namespace crt {

// White space as the runtime's iswspace reports it: the Unicode white-space
// characters (tab to carriage return, space, U+0085, U+00A0, U+1680,
// U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
bool IsSpace(wchar_t c);

// Decimal digit value as the runtime's integer readers take it
// (_wchartodigit): ASCII digits and the decimal digits of the Arabic-Indic,
// Indic, Thai, Lao, Tibetan, Myanmar, Khmer and Mongolian scripts and the
// full-width forms; -1 for anything else.
int DigitValue(wchar_t c);

}  // namespace crt
