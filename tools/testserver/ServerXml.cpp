/*
 * Loads an XML file and reads checked attributes from its elements, turning each failure into an
 * error text with path and row. LoadServerXml comes first; a ServerXmlElement is then laid over an
 * element of the loaded document. It keeps only references, so the path string and the document
 * must outlive it. Number builds on Text and Place on Number, so a missing or empty attribute is
 * refused in one spot.
 */
#include "tools/testserver/ServerXml.h"

#include <tinyxml.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace testserver {

namespace {

// What TinyXML reads but XML forbids: "--" within a comment, a second
// top-level element. The first such node, or null.
const TiXmlNode* NotWellFormed(const TiXmlNode& node, std::string& why) {
  // Depth first, so the comment reported is the first in document order.
  for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
    if (child->Type() == TiXmlNode::TINYXML_COMMENT) {
      const std::string text = child->ValueStr();
      // A trailing dash counts too, because with the closing mark it would read "--->".
      if (text.find("--") != std::string::npos || (!text.empty() && text.back() == '-')) {
        why = "\"--\" within a comment";
        return child;
      }
    }
    if (const TiXmlNode* found = NotWellFormed(*child, why)) return found;
  }
  return nullptr;
}

}  // namespace

bool LoadServerXml(const std::string& path, TiXmlDocument& document, std::string& error) {
  if (!document.LoadFile(path.c_str())) {
    error = path + ":" + std::to_string(document.ErrorRow()) + ": " + document.ErrorDesc();
    return false;
  }
  std::string why;
  // The walk starts at the document itself, so comments before and after the root element are
  // checked as well.
  const TiXmlNode* fault = NotWellFormed(document, why);
  const TiXmlElement* root = document.RootElement();
  const TiXmlElement* second = root != nullptr ? root->NextSiblingElement() : nullptr;
  // A bad comment takes precedence over a second top-level element, even when the element stands
  // earlier in the file.
  if (fault == nullptr && second != nullptr) {
    fault = second;
    why = std::string("a second top-level element ") + second->Value();
  }
  if (fault == nullptr) return true;
  error = path + ":" + std::to_string(fault->Row()) + ": " + why;
  return false;
}

bool ServerXmlElement::OnlyAttributes(std::initializer_list<const char*> names, std::string& error) const {
  for (const TiXmlAttribute* attribute = m_kElement.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    bool known = false;
    for (const char* name : names) known = known || std::strcmp(name, attribute->Name()) == 0;
    if (!known) {
      error = Fault(std::string("unknown attribute ") + attribute->Name() + " of " + m_kElement.Value());
      return false;
    }
  }
  return true;
}

bool ServerXmlElement::Has(const char* name) const { return m_kElement.Attribute(name) != nullptr; }

bool ServerXmlElement::Text(const char* name, std::string& out, std::string& error) const {
  const char* value = m_kElement.Attribute(name);
  if (value == nullptr || *value == '\0') {
    error = Fault(std::string(m_kElement.Value()) + " needs " + name);
    return false;
  }
  out = value;
  return true;
}

bool ServerXmlElement::Number(const char* name, int64_t low, int64_t high, int64_t& out, std::string& error) const {
  std::string text;
  if (!Text(name, text, error)) return false;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Text has already refused an empty value, which would otherwise pass here as 0. "12x" stops at
  // the x, a lone space converts nothing and leaves end on the space, and a value beyond 64 bits
  // sets errno, which is why it is cleared first.
  if (errno != 0 || *end != '\0' || value < low || value > high) {
    error = Fault(std::string(name) + " \"" + text + "\" is not a number from " + std::to_string(low) + " to " +
                  std::to_string(high));
    return false;
  }
  out = value;
  return true;
}

bool ServerXmlElement::Place(POINT3& out, std::string& error) const {
  int64_t x = 0, y = 0, z = 0;
  if (!Number("X", -kMaxPlace, kMaxPlace, x, error) || !Number("Y", -kMaxPlace, kMaxPlace, y, error) ||
      !Number("Z", -kMaxPlace, kMaxPlace, z, error)) {
    return false;
  }
  // Written only once all three numbers are good, so a failure leaves out unchanged. Whole numbers
  // up to kMaxPlace convert to float exactly.
  out = POINT3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  return true;
}

std::string ServerXmlElement::Fault(const std::string& message) const {
  return m_kPath + ":" + std::to_string(m_kElement.Row()) + ": " + message;
}

}  // namespace testserver
