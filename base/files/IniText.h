#pragma once
// INI text held in memory, and ";"-separated lists.
#include <list>
#include <string>

namespace Kt {

// Removes leading tabs, carriage returns, blanks and line feeds.
void TrimLeft(std::wstring& text);

// Copies the text without its comments: each runs from a ";" up to, not
// including, the next line feed, or to the end of the text.
void StripIniComments(const std::wstring& text, std::wstring& out);

// Appends each non-empty token before a ";", upper-cased, to out; the text
// after the last ";" is not a token. Returns the number of ";".
int SplitList(const std::wstring& text, std::list<std::wstring>& out);

}  // namespace Kt
