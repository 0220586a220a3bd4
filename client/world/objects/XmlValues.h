#pragma once
// Numbers and names in the attribute texts of the XML definitions, read as
// the C library reads them but with '.' as the decimal point whatever the
// program's locale, and with ASCII-only case changes.
#include <string>
#include <vector>

class TiXmlElement;

namespace xmlvalue {

// "%f, %f, ...": up to count floats, a comma right after each but the last.
// Values the text does not supply keep theirs; answers how many were read.
int ScanFloats(const char* text, float* values, int count);
// "%d,%d,...", likewise; a number beyond 32 bits takes the nearer limit.
int ScanInts(const char* text, int* values, int count);
// The leading float of the text (atof); 0 without one or for null.
float ToFloat(const char* text);
// Positions, sizes, scales and times a file gives must be finite: true when
// every value is; else an XML error of the element (its file and line)
// naming the attribute and its text, and false, so the caller takes none.
bool CheckFinite(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                 const float* values, int count);
// The same for one attribute read as ToFloat and ScanFloats read it: the
// values are taken only when every one is finite (answers whether taken).
bool TakeFinite(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                float& value);
bool TakeFinites(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                 float* values, int count);

// Case-blind equality of ASCII names; false when either is null.
bool SameNoCase(const char* a, const char* b);
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

// An attribute's text and an element's own text; empty when absent.
std::string AttributeText(const TiXmlElement& element, const char* name);
std::string ElementText(const TiXmlElement& element);

// The pieces between the delimiter characters, empty pieces dropped.
std::vector<std::string> SplitPieces(const std::string& text, const char* delimiters);

}  // namespace xmlvalue
