#pragma once
// Wide text measured and ordered as the Windows program sees it. In memory a
// wchar_t holds one code point; on Windows a character above U+FFFF takes
// two UTF-16 code units, and lengths, limits and orderings follow those units.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

namespace crt {

// Number of UTF-16 code units of the text.
size_t Utf16Length(std::wstring_view text);

// Cuts the text to at most maxUnits UTF-16 code units, never between the two
// units of a character above U+FFFF (a bounded buffer's truncation).
void TruncateUtf16(std::wstring& text, size_t maxUnits);

// Ordinal comparison by UTF-16 code units (characters above U+FFFF sort
// between U+D7FF and U+E000, as their surrogates do): negative, 0, positive.
int Utf16Compare(std::wstring_view left, std::wstring_view right);

// Returned by _wcsicmp for a null argument (the runtime's _NLSCMPERROR).
constexpr int kNlsCompareError = INT_MAX;

// Case-insensitive comparison: each UTF-16 code unit is lower-cased (simple
// Unicode mapping, as in the locale the program sets at start-up) and the
// result is the difference of the first pair that differs, 0 when equal.
int _wcsicmp(const wchar_t* left, const wchar_t* right);

}  // namespace crt
