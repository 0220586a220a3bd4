#pragma once
// The interface texts by number.
#include <cstdint>
#include <map>
#include <string>

#include "xui/manager/CXUI_TextTable_Base.h"

class QdTextTable : public XUI::CXUI_TextTable_Base {
 public:
  void SetText(int32_t number, std::wstring text) { texts_[number] = std::move(text); }
  // An empty text for numbers the table does not hold.
  const std::wstring& GetTextW(int32_t number) const;
  std::wstring VText(int32_t number) override { return GetTextW(number); }

 private:
  std::map<int32_t, std::wstring> texts_;
};

// The program's table; null until the interface texts are loaded.
extern QdTextTable* g_pkTT;
