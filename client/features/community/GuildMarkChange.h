#pragma once
// The change of the guild's mark with a mark-change item: the item opens the
// emblem choice for the guild's owner, a chosen mark asks the owner to
// confirm in a box whose yes sends the change.
#include <cstdint>

#include "rules/items/SItemPos.h"

namespace XUI {
class CXUI_Wnd;
}

class GuildMarkChange {
 public:
  static void CallGuildEmblemSelect(int32_t iItemNo, const SItemPos& kItemPos);
  // False when the choice holds no item, the mark is past the marks or the
  // guild's own, or the player does not own a guild.
  static bool CallChangeMarkYesNo(const XUI::CXUI_Wnd& kChoice, uint8_t byMark);
};
