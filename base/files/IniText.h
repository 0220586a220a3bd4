#pragma once
// INI text held in memory, and ";"-separated lists.
#include <cstdint>
#include <list>
#include <string>

#include "base/text/vstring.h"

namespace Kt {

// Removes leading tabs, carriage returns, blanks and line feeds.
void TrimLeft(std::wstring& text);

// Copies the text without its comments: each runs from a ";" up to, not
// including, the next line feed, or to the end of the text.
void StripIniComments(const std::wstring& text, std::wstring& out);

// Looks the key up in INI text whose lines end with "\r\n": out becomes the
// value, with leading blanks removed, or the default when the key is
// missing. Section and key are matched without regard to case, and
// comments are removed first. The key is the first occurrence of its text
// after the "[section]" line, wherever it stands (inside a longer name or a
// later section too); the value runs from the next "=" to the next "\r\n".
// Returns out read as a decimal integer (0 when it is none).
int32_t ReadIniText(const std::wstring& section, const std::wstring& key, vstring& out, const vstring& defaultValue,
                    const std::wstring& text);

// Appends each non-empty token before a ";", upper-cased, to out; the text
// after the last ";" is not a token. Returns the number of ";".
int SplitList(const std::wstring& text, std::list<std::wstring>& out);

}  // namespace Kt
