#pragma once
// Values written as parameters into the text of a database query. Texts from
// players go in as quoted literals with every apostrophe doubled, so that
// they can never end the literal early.
#include <cstdint>
#include <string>

namespace Kt {

class GUID;

// Appends the source to the destination with every apostrophe doubled.
void AppendQuotesDoubled(const std::wstring& source, std::wstring& destination);
// Signed decimal digits; 8-bit numbers and bools come out as their values.
std::wstring SqlNumber(int64_t value);
// The GUID's text form in single quotes.
std::wstring SqlGuid(const GUID& guid);
// N'text', apostrophes doubled.
std::wstring SqlWideText(const std::wstring& text);

}  // namespace Kt
