#pragma once
// The text of a layout or settings element: its text number's interface
// text, else its own text.
#include <string>

// The interface text of a text number that reads as non-zero, else the
// narrow element text; neither, or an empty result, is logged. Appended to
// out, a blank right after the two characters backslash and "n" left out.
void _TextOrTTW(const char* pcTextNo, const char* pcText, std::wstring& kOut);
