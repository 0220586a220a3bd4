#pragma once
// The texts of the error codes servers send, read from the "ERROR" XML
// definition: ERROR containers (at any depth) of ERRNO elements, each with a
// "value" and a "name" and a DESCRIPTION holding the text.
#include <cstdint>
#include <map>
#include <string>

#include "client/world/objects/QdIXmlObject.h"

class QdErrorCodeTable : public QdIXmlObject {
 public:
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The code's text; an empty text for a code not in the table.
  const std::wstring& GetTextW(uint32_t uiCode) const;

 private:
  std::map<uint32_t, std::wstring> m_kTexts;
};

// Set by start-up, deleted by shut-down.
extern QdErrorCodeTable* g_pkErrorCodeTable;
