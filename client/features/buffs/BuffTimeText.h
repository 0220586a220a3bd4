#pragma once
// The remaining time under a buff icon: the first two units that are not
// zero, largest first, one a line; seconds alone are written in red.
#include <cstdint>
#include <string>

struct SBuffTimeText {
  std::wstring kText;
  int32_t iLines = 0;
};

SBuffTimeText BuffTimeText(uint32_t uiTenths);
