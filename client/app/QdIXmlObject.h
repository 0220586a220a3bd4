#pragma once
// The base of every object made from an XML definition: it reads its
// definition from an element and keeps the id it was made under.
#include <string>

class TiXmlNode;

class QdIXmlObject {
 public:
  virtual ~QdIXmlObject() = default;
  // The argument pointer and the UTF-8 flag are the loader's; readers that
  // need neither ignore them.
  virtual bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) = 0;

  const std::string& GetID() const { return m_kID; }
  void SetID(const std::string& kID) { m_kID = kID; }

 private:
  std::string m_kID;
};
