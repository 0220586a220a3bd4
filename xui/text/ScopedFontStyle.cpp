/*
 * Swaps a font's own style flags for the guard's lifetime and leaves its extra flags alone.
 */
#include "xui/text/ScopedFontStyle.h"

#include "xui/text/CXUI_Font.h"

namespace XUI {

ScopedFontStyle::ScopedFontStyle(CXUI_Font& font, int32_t flags) : font_(font), saved_(font.StyleFlags()) {
  font_.SetStyle(flags);
}

ScopedFontStyle::~ScopedFontStyle() { font_.SetStyle(saved_); }

}  // namespace XUI
