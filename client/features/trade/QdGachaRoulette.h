#pragma once
// The ten cells of a gacha roulette: the drawn item in a random cell, the
// other items of the roulette in random free cells.
#include <cstdint>
#include <vector>

#include "rules/items/GambleRecords.h"

class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

class QdGachaRoulette {
 public:
  static constexpr int32_t kCells = 10;

  // The drawn item's cell, told to "Roulette_SetResultIdx"; with bGrades
  // each filled cell also tells "CostumeMix_SetRoulletTbl" its item's grade.
  static int32_t Fill(XUI::CXUI_Wnd& kRoulette, const QdBase_Item& kDrawn, const std::vector<tagGambleItem>& kItems,
                      bool bGrades);
  // The cell's 24 bytes, its count and its icon.
  static void FillCell(XUI::CXUI_Wnd* pkCell, const tagGambleItem& kItem);
  // The item a cell holds; false for a cell without a whole record.
  static bool ReadCell(const XUI::CXUI_Wnd* pkCell, tagGambleItem& kOut);
};
