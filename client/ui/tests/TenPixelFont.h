#pragma once
// A font whose every character is ten pixels wide and twelve high, so text
// widths can be worked out by hand. Draws nothing.
#include <string>

#include "xui/text/CXUI_Font.h"

namespace uitest {

class TenPixelFont : public XUI::CXUI_Font {
 public:
  explicit TenPixelFont(const std::wstring& name) : XUI::CXUI_Font(name) {}
  int32_t CharWidth(wchar_t) override { return 10; }
  int32_t LineHeight() override { return 12; }
  int32_t DrawChar(uint16_t*, size_t, int32_t, int32_t, int32_t, wchar_t ch, uint16_t) override {
    return CharWidth(ch);
  }
};

}  // namespace uitest
