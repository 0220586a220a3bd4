#pragma once
// One run of parsed markup: its style, height, text and run index.
#include <cstdint>
#include <string>

#include "xui/text/tagTextStyle.h"

namespace XUI {

struct tagStyleRun {
  tagTextStyle kStyle;
  int32_t iHeight = 0;
  std::wstring kText;
  int32_t iIndex = -1;
};

}  // namespace XUI
