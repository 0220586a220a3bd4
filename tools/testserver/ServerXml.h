#pragma once
// Reading the test server's XML files: every fault is refused with the file
// and line it is on ("accounts.xml:7: ..."), so a broken file stops the
// server before it listens.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/util/POINT3.h"

class TiXmlDocument;
class TiXmlElement;

namespace testserver {

constexpr int64_t kMaxPlace = 100000;

// Loads the file; false with the parser's complaint and its line, or with
// what standard XML readers refuse and TinyXML reads ("--" within a
// comment, a second top-level element).
bool LoadServerXml(const std::string& path, TiXmlDocument& document, std::string& error);

// The attributes of one element, checked against the names it may carry.
class ServerXmlElement {
 public:
  ServerXmlElement(const std::string& path, const TiXmlElement& element) : m_kPath(path), m_kElement(element) {}

  // False, with the error, for an attribute not in the list.
  bool OnlyAttributes(std::initializer_list<const char*> names, std::string& error) const;
  bool Has(const char* name) const;
  // A required text; false when missing or empty.
  bool Text(const char* name, std::string& out, std::string& error) const;
  // A required decimal number within [low, high].
  bool Number(const char* name, int64_t low, int64_t high, int64_t& out, std::string& error) const;
  // A place on the demo map: X, Y and Z, each within kMaxPlace of the origin.
  bool Place(POINT3& out, std::string& error) const;
  // "path:line: message" for this element.
  std::string Fault(const std::string& message) const;

 private:
  const std::string& m_kPath;
  const TiXmlElement& m_kElement;
};

}  // namespace testserver
