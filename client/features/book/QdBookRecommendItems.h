#pragma once
// The book's recommended equipment page: the items recommended to the
// player's class in one slot each (greyed when the player has none, marked
// when worn), beside the player's own worn items.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// An item chosen elsewhere whose band the page shows; 0 for the band of
// the player's level.
extern int32_t g_iBookRecommendItemNo;

class QdBookRecommendItems {
 public:
  static void OnClickSetBestItem(XUI::CXUI_Wnd* pkPage);
  static void OnCloseBookUI() { g_iBookRecommendItemNo = 0; }
  // The page slot of an equip position, -1 for none; the first ring takes
  // slot 7, every later one of the same fill 15.
  static int32_t SlotOf(int32_t iEquipPos, bool& bSecondRing);
};
