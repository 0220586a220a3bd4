#pragma once
// Sets a font's style for one measurement and puts the old style back, so
// measuring a styled character leaves the shared font as it was.
#include <cstdint>

namespace XUI {

class CXUI_Font;

class ScopedFontStyle {
 public:
  ScopedFontStyle(CXUI_Font& font, int32_t flags);
  ~ScopedFontStyle();
  ScopedFontStyle(const ScopedFontStyle&) = delete;
  ScopedFontStyle& operator=(const ScopedFontStyle&) = delete;

 private:
  CXUI_Font& font_;
  int32_t saved_;
};

}  // namespace XUI
