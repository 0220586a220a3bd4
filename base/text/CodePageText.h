#pragma once
// Conversions between UTF-16 text and the narrow text of a named code page
// ("CP932", "CP949", ...). The page is always given by the caller, never
// taken from the process locale.
#include <string>
#include <string_view>

// Narrow bytes in the code page to UTF-16 code units; false (out emptied)
// when the page is unknown or the bytes are not valid in it.
bool CodePageToUtf16(std::string_view bytes, const char* codePage, std::u16string& out);

// UTF-16 code units to narrow bytes in the code page; false (out emptied)
// when the page is unknown or a character has no form in it.
bool Utf16ToCodePage(std::u16string_view text, const char* codePage, std::string& out);
