// An inventory item dropped on the registration window's item slot.
#include <cstdint>

#include "client/features/trade/IsMarketSellable.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/WindowChildren.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The slot's record: item number, count and the bag and slot at bytes 8
// and 9, laid out as the window's readers take it.
struct tagRegSlotRecord {
  uint32_t dwItemNo = 0;
  uint16_t wCount = 0;
  // The gaps are spelled out and zeroed: 4 bytes of number, 2 of count and 2 of gap put byKind at
  // byte 8, and no stray memory goes along with the record.
  uint8_t abyGap1[2] = {};
  uint8_t byKind = 0;
  uint8_t bySlot = 0;
  uint8_t abyGap2[2] = {};
};
// The record is handed over as raw bytes, so a changed field must not alter its size unnoticed.
static_assert(sizeof(tagRegSlotRecord) == 12);

}  // namespace

void QdMarket::SetRegItemFromCursor(XUI::CXUI_Wnd* pkIcon, const SItemPos& kPos) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkIcon == nullptr || pkPlayer == nullptr) return;
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkPlayer->GetInven()->GetItem(kPos, kItem) != Kt::S_OK || kItem.IsEmpty()) return;
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  // Every check on the item comes before the first write, so a refused item leaves the slot and
  // its form as they were.
  if (pkDef == nullptr || !IsMarketSellable(pkPlayer, kItem, pkDef, true)) return;
  tagRegSlotRecord kRecord;
  kRecord.dwItemNo = static_cast<uint32_t>(kItem.ItemNo());
  kRecord.wCount = kItem.Count();
  // x is the bag and y the slot within it.
  kRecord.byKind = kPos.x;
  kRecord.bySlot = kPos.y;
  pkIcon->SetCustomData(&kRecord, sizeof(kRecord));
  XUI::CXUI_Wnd* pkParent = pkIcon->Parent();
  // Without a parent the icon keeps its new record and only the form is left out.
  if (pkParent == nullptr) return;
  const Kt::GUID kGuid = kItem.Guid();
  pkParent->SetCustomData(&kGuid, sizeof(kGuid));
  const wchar_t* pcName = nullptr;
  // An item without a name string leaves the name field unchanged.
  if (GetDefString(pkDef->GetNameNo(), pcName) && pcName != nullptr) {
    SetChildText(pkParent, L"FRM_REG_ITEM_NAME", pcName);
  }
  const XUI::CXUI_CheckButton* pkCash = FindCheckButton(pkParent, L"CBTN_CASH_SELL");
  // A missing check button counts as not checked, which picks the gold edit.
  const bool bCash = pkCash != nullptr && pkCash->GetCheckState();
  if (XUI::CXUI_Wnd* pkPrice = FindChild(pkParent, bCash ? L"EDT_SELL_CASH" : L"EDT_SELL_GOLD")) {
    pkPrice->VSetEditFocus(false);
  }
}
