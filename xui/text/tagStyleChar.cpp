#include "xui/text/tagStyleChar.h"

#include "xui/text/CXUI_Font.h"

namespace XUI {

// Measured in the character's style; the font then gets back its effective
// style, so its extra flags become part of its style flags.
int32_t tagStyleChar::Width() {
  if (iWidth >= 0) return iWidth;
  if (pFont == nullptr) return 0;
  const int32_t saved = pFont->GetStyle();
  pFont->SetStyle(iFlags);
  iWidth = pFont->CharWidth(wChar);
  pFont->SetStyle(saved);
  return iWidth;
}

}  // namespace XUI
