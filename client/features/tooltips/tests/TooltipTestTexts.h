#pragma once
// Interface texts "tt<N>" for the numbers a test reads, installed while in
// scope, so an expected text shows which texts were used and in what order.
#include <initializer_list>
#include <string>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/script/QdTextLookup.h"
#include "rules/tables/CTableDataManager.h"

class TooltipTestTexts {
 public:
  explicit TooltipTestTexts(std::initializer_list<int32_t> numbers) {
    for (int32_t number : numbers) texts_.SetText(number, L"tt" + std::to_wstring(number));
    g_pkTT = &texts_;
  }
  ~TooltipTestTexts() { g_pkTT = nullptr; }
  TooltipTestTexts(const TooltipTestTexts&) = delete;
  TooltipTestTexts& operator=(const TooltipTestTexts&) = delete;

  void Set(int32_t number, std::wstring text) { texts_.SetText(number, std::move(text)); }

 private:
  QdTextLookup texts_;
};

// Definition strings of the tests: item names 500 and 501, ability names
// 600 (plain) and 601 (a sentence template), companion stage 20, the class heading 9500.
inline bool LoadTooltipDefStrings() {
  TiXmlDocument document;
  document.Parse(R"(<?xml version="1.0" encoding="utf-8"?><STRING_TABLE_LOCAL>
    <TEXT ID="500" Text="Sword"/><TEXT ID="501" Text="Épée 漢"/><TEXT ID="600" Text="Power"/>
    <TEXT ID="601" Text="{PER}% for {VALUE}"/><TEXT ID="20" Text="Adult"/><TEXT ID="9500" Text="Class"/></STRING_TABLE_LOCAL>)");
  return Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
}
