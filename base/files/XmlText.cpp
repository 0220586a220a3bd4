/*
 * Prepares XML text for TinyXML and parses it. File bytes first get uniform line ends, then every
 * route meets in ParseXmlText, which measures the nesting with a light tag scan before letting the
 * recursive parser run.
 */
#include "base/files/XmlText.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/files/WholeFile.h"

namespace Kt {
namespace {

std::string XmlFileText(const char* bytes, size_t size) {
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    // The CR of a CR-LF is dropped because its LF is copied next; a lone CR becomes LF.
    // "a\r\nb\rc" gives "a\nb\nc".
    if (bytes[i] != '\r') {
      text += bytes[i];
    } else if (i + 1 == size || bytes[i + 1] != '\n') {
      text += '\n';
    }
  }
  return text;
}

// Past the first `end` from `at`, or the text's end.
size_t SkipPastXmlMark(const std::string& text, size_t at, const char* end) {
  const size_t found = text.find(end, at);
  // Returning the text's size for a missing mark makes the caller's next search find nothing,
  // which ends its loop.
  return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

// Past the '>' of the start tag at `at`; a quoted attribute value may hold
// '>' and '/'. Sets `empty` for a tag that closes itself.
size_t SkipPastStartTag(const std::string& text, size_t at, bool& empty) {
  char quote = 0;
  for (size_t i = at + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      // i starts after the '<', so i - 1 is always within the tag.
      empty = text[i - 1] == '/';
      return i + 1;
    }
  }
  empty = false;
  return text.size();
}

}  // namespace

size_t XmlNestingDepth(const std::string& text, size_t limit) {
  size_t depth = 0;
  size_t deepest = 0;
  // Stops as soon as deepest is limit + 1, so a limit of 256 never yields more than 257.
  for (size_t at = text.find('<'); at != std::string::npos && deepest <= limit; at = text.find('<', at)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    // Comments and CDATA are tested before the general '!' case, which would stop at the first '>'
    // inside them.
    if (text.compare(at, 4, "<!--") == 0) {
      at = SkipPastXmlMark(text, at + 4, "-->");
    } else if (text.compare(at, 9, "<![CDATA[") == 0) {
      at = SkipPastXmlMark(text, at + 9, "]]>");
    } else if (next == '?' || next == '!') {
      at = SkipPastXmlMark(text, at + 2, ">");
    } else if (next == '/') {
      // Names are not matched, and a stray end tag at depth 0 is ignored.
      if (depth > 0) --depth;
      at = SkipPastXmlMark(text, at + 2, ">");
    } else {
      bool empty = false;
      at = SkipPastStartTag(text, at, empty);
      // "<a><b/><c></c></a>" gives 2: b closes itself and opens no level.
      if (!empty) deepest = std::max(deepest, ++depth);
    }
  }
  return deepest;
}

bool ParseXmlText(const std::string& text, TiXmlDocument& document) {
  // Zero bytes after the end stop a step over a cut UTF-8 sequence there,
  // before anything that follows.
  std::string padded = text.substr(0, text.find('\0'));
  if (XmlNestingDepth(padded) > kDeepestXmlNesting) {
    // TinyXML keeps the first error set, so an older one must be cleared first.
    document.ClearError();
    document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
  }
  padded.append(4, '\0');
  document.Parse(padded.c_str());
  return !document.Error();
}

bool ParseXmlFileBytes(const std::string& bytes, TiXmlDocument& document) {
  return ParseXmlText(XmlFileText(bytes.data(), bytes.size()), document);
}

bool LoadXmlFile(const std::wstring& path, TiXmlDocument& document) {
  std::vector<uint8_t> bytes;
  // When the read fails, the document is not touched and its error state says nothing about this
  // file.
  return ReadWholeFile(path, bytes) &&
         ParseXmlText(XmlFileText(reinterpret_cast<const char*>(bytes.data()), bytes.size()), document);
}

}  // namespace Kt
