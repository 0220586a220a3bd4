#pragma once
// How the program reads numbers and flags from attribute texts, safe with
// null pointers and empty strings, and how it cuts texts into pieces.
#include <list>
#include <string>

// 0 for null; else the leading integer as the C runtime's atoi reads it
// (out-of-range values saturate).
int SafeAtoi(const char* text);
int AtoiString(const std::string& text);
int AtoiWString(const std::wstring& text);
float SafeAtof(const char* text);
float AtofString(const std::string& text);
// The default for null or empty text, false for exactly "0", else true.
bool AtoBool(const char* text, bool defaultValue);
bool AtoBoolString(const std::string& text, bool defaultValue);
// Empty for null.
void SafeUNI(std::wstring& out, const char* text);
// -1 when the first is null, 1 when only the second is, else strcmp.
int SafeStrCmp(const char* a, const char* b);

// Appends the pieces between runs of any of the delimiter characters. When
// the list is still empty afterwards, the whole text becomes its one piece.
void SplitString(const std::wstring& text, std::list<std::wstring>& out, const std::wstring& delimiters);
void SplitString(const std::string& text, std::list<std::string>& out, const std::string& delimiters);

// Full-width forms U+FF01..U+FF5E to ASCII, U+3000 to a space, in place.
void ToHalfWidth(std::wstring& text);
// ASCII U+0021..U+007E to full width, a space to U+3000.
void ToFullWidthChar(wchar_t& ch);
