#pragma once
// Where the UI reads its XML files (layouts, the UI path, image tables):
// by default files under a folder; the client's XML loader, which also
// reads the XML pack, takes its place.
#include <string>

class TiXmlDocument;

class QdUIXmlSource {
 public:
  explicit QdUIXmlSource(std::string kFolder = "../XML/") : m_kFolder(std::move(kFolder)) {}
  virtual ~QdUIXmlSource() = default;

  // False when the file cannot be read or parsed.
  virtual bool LoadFile(TiXmlDocument& kDocument, const std::string& kPath);

 private:
  std::string m_kFolder;
};
