#pragma once
// An option's value with the line shown for it; a line ending in "%" marks
// the value as hundredths of a percent.
#include <cstdint>
#include <string>

struct QdOptionValueText {
  int32_t value = 0;
  std::wstring text;
  bool percent = false;

  void SetValueText(int32_t newValue, const std::wstring& newText) {
    value = newValue;
    text = newText;
    percent = !text.empty() && text.back() == L'%';
  }
};
