#pragma once
// Interface texts "tt<N>" for the numbers a test reads, installed while in
// scope, so an expected text shows which texts were used and in what order.
#include <initializer_list>
#include <string>

#include "client/script/QdTextLookup.h"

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
