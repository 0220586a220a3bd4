#pragma once
// The interface texts by number, as TTW reads them. The table the client
// loads from its XML documents derives from this; tools and tests fill one
// directly.
#include <cstdint>
#include <map>
#include <string>

#include "xui/manager/CXUI_TextTable_Base.h"

class QdTextLookup : public XUI::CXUI_TextTable_Base {
 public:
  // Replaces the text of the number.
  void SetText(int32_t number, std::wstring text) { m_kTexts[static_cast<uint32_t>(number)] = std::move(text); }
  // An empty text for numbers the table does not hold.
  virtual const std::wstring& GetTextW(int32_t number) const;
  std::wstring VText(int32_t number) override { return GetTextW(number); }

 protected:
  static const std::wstring& EmptyText();
  const std::wstring* Find(int32_t number) const;

  std::map<uint32_t, std::wstring> m_kTexts;
};

// The program's interface texts; null until they are loaded.
extern QdTextLookup* g_pkTT;
