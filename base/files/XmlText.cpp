#include "base/files/XmlText.h"

#include <tinyxml.h>

#include <cstdint>
#include <vector>

#include "base/files/WholeFile.h"

namespace Kt {
namespace {

std::string XmlFileText(const char* bytes, size_t size) {
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != '\r') {
      text += bytes[i];
    } else if (i + 1 == size || bytes[i + 1] != '\n') {
      text += '\n';
    }
  }
  return text;
}

}  // namespace

bool ParseXmlText(const std::string& text, TiXmlDocument& document) {
  // Zero bytes after the end stop a step over a cut UTF-8 sequence there,
  // before anything that follows.
  std::string padded = text.substr(0, text.find('\0'));
  padded.append(4, '\0');
  document.Parse(padded.c_str());
  return !document.Error();
}

bool ParseXmlFileBytes(const std::string& bytes, TiXmlDocument& document) {
  return ParseXmlText(XmlFileText(bytes.data(), bytes.size()), document);
}

bool LoadXmlFile(const std::wstring& path, TiXmlDocument& document) {
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes) &&
         ParseXmlText(XmlFileText(reinterpret_cast<const char*>(bytes.data()), bytes.size()), document);
}

}  // namespace Kt
