#pragma once
// XML text and files parsed into a TinyXML document no further than their
// end. The library steps over a whole UTF-8 sequence (up to 4 bytes) even
// when the text ends inside it, and its own file loading leaves no room
// after the end: every XML reader of outside input parses through here.
#include <string>

class TiXmlDocument;

namespace Kt {

// The text ends at its first zero byte. False when the document reports an
// error.
bool ParseXmlText(const std::string& text, TiXmlDocument& document);
// The bytes of a whole file parsed as text, its line ends made LF (CR-LF
// and a lone CR alike) as the library's own file loading makes them.
bool ParseXmlFileBytes(const std::string& bytes, TiXmlDocument& document);
// Reads the whole file and parses it as ParseXmlFileBytes does. False when
// the file cannot be read or does not parse.
bool LoadXmlFile(const std::wstring& path, TiXmlDocument& document);

}  // namespace Kt
