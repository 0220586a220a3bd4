/*
 * Loads a single notice text from XML, refusing a wrong root element, other attributes or too long
 * a text.
 */
#include "tools/testserver/DemoNotice.h"

#include <tinyxml.h>

#include "base/text/TextConvert.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

constexpr size_t kLongestNotice = 200;

}  // namespace

bool LoadDemoNotice(const std::string& path, std::wstring& text, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "NOTICE") {
    error = path + ": the root element is not NOTICE";
    return false;
  }
  const ServerXmlElement element(path, *root);
  std::string read;
  if (!element.OnlyAttributes({"TEXT"}, error) || !element.Text("TEXT", read, error)) return false;
  const std::wstring wide = UTF8ToUNI(read);
  // Measured after conversion, so the limit counts wide characters, not UTF-8 bytes: 200 pass, 201
  // are refused.
  if (wide.size() > kLongestNotice) {
    error = element.Fault("TEXT is longer than " + std::to_string(kLongestNotice) + " characters");
    return false;
  }
  // Set only after the last check; on failure the caller's text is unchanged.
  text = wide;
  return true;
}

}  // namespace testserver
