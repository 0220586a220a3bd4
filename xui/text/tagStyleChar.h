#pragma once
// One character of a styled text with its own style, line height and run
// index; its width is measured on first use.
#include <cstdint>

namespace XUI {

class CXUI_Font;

struct tagStyleChar {
  int32_t iFlags = 0;
  uint32_t dwColor = 0xFFFFFFFF;
  CXUI_Font* pFont = nullptr;
  int32_t iLineHeight = 0;
  wchar_t wChar = 0;
  int32_t iWidth = -1;
  int32_t iIndex = -1;

  // The advance in the character's own style (cached); 0 without a font.
  int32_t Width();
};

}  // namespace XUI
