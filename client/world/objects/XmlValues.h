#pragma once
// Numbers and names in the attribute texts of the XML definitions, read as
// the C library reads them but with '.' as the decimal point whatever the
// program's locale, and with ASCII-only case changes.
#include <string>
#include <vector>

namespace xmlvalue {

// "%f, %f, ...": up to count floats, a comma right after each but the last.
// Values the text does not supply keep theirs; answers how many were read.
int ScanFloats(const char* text, float* values, int count);
// "%d,%d,...", likewise; a number beyond 32 bits takes the nearer limit.
int ScanInts(const char* text, int* values, int count);
// The leading float of the text (atof); 0 without one or for null.
float ToFloat(const char* text);

// Case-blind equality of ASCII names; false when either is null.
bool SameNoCase(const char* a, const char* b);
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

// The pieces between the delimiter characters, empty pieces dropped.
std::vector<std::string> SplitPieces(const std::string& text, const char* delimiters);

}  // namespace xmlvalue
