#pragma once
// A base style of styled text: flags (1 bold, 2 italic, 4 underline), colour
// and font (not owned).
#include <cstdint>

namespace XUI {

class CXUI_Font;

struct tagTextStyle {
  int32_t iFlags = 0;
  uint32_t dwColor = 0xFFFFFFFF;
  CXUI_Font* pFont = nullptr;
};

}  // namespace XUI
