#pragma once
// The guild skills a guild may buy, listed from the guild skill table with
// their prices, and the result window showing what was obtained.
#include <cstdint>
#include <string>

#include "xui/base/tagIconRecord.h"

class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildSkillBuyList {
 public:
  // One row of the guild skill table: the level it needs, the skill and
  // its price in copper, packed in that order from the row's start.
  struct SRow {
    int16_t level = 0;
    int32_t skillNo = 0;
    int64_t price = 0;
  };

  // The skills the player has not learned, nor a higher one of their
  // family; those the guild's level does not reach yet are shown grayed,
  // without their buy button.
  static void UpdateGuildSkillBuyUI(XUI::CXUI_Wnd* window);
  // A new result window; the item, when given, rides on the icon for its
  // tooltip.
  static void ShowSingleIconResult(const XUI::tagIconRecord& icon, const std::wstring& title,
                                   const std::wstring& subtitle, bool grayed, const QdBase_Item* item);
};
