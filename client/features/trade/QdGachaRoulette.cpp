/*
 * Deals a roulette's items over its cell windows, each of which carries its item as a serialized
 * record in its custom data. Fill picks and reserves the result cell first, then spreads the other
 * items over the cells left. ReadCell reverses FillCell, so an item can be recovered from its cell
 * without the list.
 */
#include "client/features/trade/QdGachaRoulette.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/features/trade/GachaConstants.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPoint2F.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

XUI::CXUI_Wnd* Cell(XUI::CXUI_Wnd& kRoulette, int32_t iCell) {
  return FindChild(&kRoulette, L"ICN_ROULETTE_ITEM" + std::to_wstring(iCell));
}

void PlaceItem(XUI::CXUI_Wnd& kRoulette, int32_t iCell, const tagGambleItem& kItem, bool bGrades) {
  QdGachaRoulette::FillCell(Cell(kRoulette, iCell), kItem);
  if (!bGrades) return;
  const CItemDef* pkDef = ItemDefOf(kItem.iItemNo);
  // An item without a definition reports grade 0, so the script hears of each placed cell.
  CallScript("CostumeMix_SetRoulletTbl", iCell, pkDef != nullptr ? pkDef->GetAbil(kAbilCostumeGrade) : 0);
}

}  // namespace

void QdGachaRoulette::FillCell(XUI::CXUI_Wnd* pkCell, const tagGambleItem& kItem) {
  if (pkCell == nullptr) return;
  Kt::Stream kBytes;
  kItem.WriteToPacket(kBytes);
  pkCell->SetCustomData(kBytes.Data().data(), kBytes.WrPos());
  pkCell->VSetText(std::to_wstring(kItem.sCount));
  UIItemUseGlobals::DrawIconToItemNo(lwUIWnd(pkCell), kItem.iItemNo, 1.0f, lwPoint2F(0.5f, 0.5f));
}

bool QdGachaRoulette::ReadCell(const XUI::CXUI_Wnd* pkCell, tagGambleItem& kOut) {
  std::array<uint8_t, tagGambleItem::kWireSize> kBytes{};
  // The size must match exactly before anything is copied; otherwise kOut stays untouched.
  if (pkCell == nullptr || pkCell->GetCustomDataSize() != kBytes.size() ||
      !pkCell->CopyCustomDataTo(kBytes.data(), kBytes.size())) {
    return false;
  }
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  return kOut.ReadFromPacket(kStream);
}

int32_t QdGachaRoulette::Fill(XUI::CXUI_Wnd& kRoulette, const QdBase_Item& kDrawn,
                              const std::vector<tagGambleItem>& kItems, bool bGrades) {
  const int32_t iResult = Kt::RandomBelow(kCells);
  // Only the first record with the drawn number counts as drawn; a second one is dealt like the
  // other items.
  const auto kDrawnAt = std::find_if(kItems.begin(), kItems.end(),
                                     [&](const tagGambleItem& kItem) { return kItem.iItemNo == kDrawn.ItemNo(); });
  if (kDrawnAt != kItems.end()) PlaceItem(kRoulette, iResult, *kDrawnAt, bGrades);
  std::vector<int32_t> kFree;
  for (int32_t i = 0; i < kCells; ++i) {
    if (i != iResult) kFree.push_back(i);
  }
  // Ends when items or free cells run out: of 12 items with the drawn one among them, 9 of the
  // other 11 get a cell and 2 are not shown.
  for (auto kIt = kItems.begin(); kIt != kItems.end() && !kFree.empty(); ++kIt) {
    if (kIt == kDrawnAt) continue;
    const auto kCell = kFree.begin() + Kt::RandomBelow(static_cast<int32_t>(kFree.size()));
    PlaceItem(kRoulette, *kCell, *kIt, bGrades);
    // Taking the cell out keeps a later item from landing on it; kCell is invalid from here on.
    kFree.erase(kCell);
  }
  CallScript("Roulette_SetResultIdx", iResult);
  return iResult;
}
