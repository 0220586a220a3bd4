#include "xui/text/tagStyleChar.h"

#include "xui/text/CXUI_Font.h"
#include "xui/text/ScopedFontStyle.h"

namespace XUI {

int32_t tagStyleChar::Width() {
  if (iWidth >= 0) return iWidth;
  if (pFont == nullptr) return 0;
  ScopedFontStyle style(*pFont, iFlags);
  iWidth = pFont->CharWidth(wChar);
  return iWidth;
}

}  // namespace XUI
