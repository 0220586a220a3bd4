#pragma once
// XML text and files parsed into a TinyXML document no further than their
// end. The library steps over a whole UTF-8 sequence (up to 4 bytes) even
// when the text ends inside it, and its own file loading leaves no room
// after the end: every XML reader of outside input parses through here.
#include <cstddef>
#include <string>

class TiXmlDocument;

namespace Kt {

// Elements nested deeper than this are refused before the library parses
// them: its parse recurses once per level, and a document nested some
// 100,000 deep overflows the stack.
constexpr size_t kDeepestXmlNesting = 256;

// The deepest element nesting of the text as its tags are written, an upper
// bound of the tree the library builds: comments, CDATA sections,
// declarations and quoted attribute values open nothing. Stops counting
// once past `limit`.
size_t XmlNestingDepth(const std::string& text, size_t limit = kDeepestXmlNesting);

// The text ends at its first zero byte. False when the document reports an
// error; a text nested past kDeepestXmlNesting is not parsed and leaves the
// document with an element error, as a damaged file does.
bool ParseXmlText(const std::string& text, TiXmlDocument& document);
// The bytes of a whole file parsed as text, its line ends made LF (CR-LF
// and a lone CR alike) as the library's own file loading makes them.
bool ParseXmlFileBytes(const std::string& bytes, TiXmlDocument& document);
// Reads the whole file and parses it as ParseXmlFileBytes does. False when
// the file cannot be read or does not parse.
bool LoadXmlFile(const std::wstring& path, TiXmlDocument& document);

}  // namespace Kt
