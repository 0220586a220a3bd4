#pragma once
// The book's item icons: the tooltip of an icon's item with one of the
// book's fixed enchant presets, and the recommended icons emptied.
#include <cstdint>

#include "base/util/POINT2.h"

class SEnchantInfo;
namespace XUI {
class CXUI_Wnd;
}

class QdBookItemToolTip {
 public:
  // The first two words of the block by kind 0 to 6; false for any other
  // kind, the block untouched.
  static bool SetEnchantPreset(int32_t iKind, SEnchantInfo& kEnchant);
  // The icon's item (its custom data) with the kind's preset, a whole stack
  // of it; false, nothing shown, for a kind without a preset.
  static bool Show(const XUI::CXUI_Wnd* pkIcon, int32_t iKind, const POINT2& kAt);
  // Empties the item numbers of the sixteen recommended icons of the page.
  static void ClearBestItems(XUI::CXUI_Wnd* pkPage);
};
