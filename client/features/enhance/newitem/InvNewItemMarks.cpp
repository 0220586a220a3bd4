/*
 * Sets the visibility of the inventory window's marks by comparing the live inventory with the
 * shared QdCompareInventory copy. CallNewInvItem works in a fixed order: slot marks, tab mark,
 * then the copy, since both marks need the old copy to compare with. Scripts can also replace one
 * kind of the copy directly.
 */
#include "client/features/enhance/newitem/InvNewItemMarks.h"

#include <string>

#include "client/app/QdCompareInventory.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIInventoryViews.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"

namespace InvNewItemMarks {
namespace {

const wchar_t* const kMarkId = L"FRM_NEW_ITEM";

struct STab {
  const wchar_t* pcBackground;
  const wchar_t* pcButton;
};
// Indexed by kind minus one, so the order is part of the meaning: kind 1 is the equipment tab,
// kind 4 the cash tab.
constexpr STab kTabs[] = {{L"SFRM_EQUIP_BG", L"CBTN_EQUIP"},
                          {L"SFRM_CONSUM_BG", L"CBTN_CONSUM"},
                          {L"SFRM_ETC_BG", L"CBTN_ETC"},
                          {L"SFRM_CASH_BG", L"CBTN_CASH"}};

// Passes a null parent through, so nested lookups need a single check at the end.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent ? pkParent->GetControl(pcId) : nullptr;
}

XUI::CXUI_Wnd* InventoryWindow() { return XUI::CXUI_Manager::Instance().FindActive(L"Inv"); }

// A stack that shrank or a slot that became empty is no gain; such changes show on the tab alone.
bool IsGain(int32_t iResult) {
  return iResult == QdCompareInventory::MORE || iResult == QdCompareInventory::NOT_IN_SNAPSHOT ||
         iResult == QdCompareInventory::OTHER_ITEM;
}

// False at a slot without its icon or mark.
bool MarkSlots(XUI::CXUI_Wnd& kIcons, const QdInventory& kInventory, uint8_t byKind) {
  const QdCompareInventory& kCopy = QdCompareInventory::Instance();
  const int32_t iSlots = kInventory.GetMaxIDX(byKind);
  for (int32_t i = 0; i < iSlots; ++i) {
    XUI::CXUI_Wnd* pkMark = Child(kIcons.GetControl(L"InvIcon" + std::to_wstring(i)), kMarkId);
    // Slots before this one have already been updated; the caller then leaves the tab mark and the
    // copy as they are.
    if (!pkMark) return false;
    const SItemPos kPos(byKind, static_cast<uint8_t>(i));
    QdBase_Item kItem;
    // GetItem returns 0 on success, and the comparison runs only then, on a filled item. Setting
    // the mark both ways also removes one left from an earlier call.
    pkMark->VVisible(kInventory.GetItem(kPos, kItem) == 0 && IsGain(kCopy.CompareItem(kPos, kItem)));
  }
  return true;
}

}  // namespace

void ApplyCurrentInv(int32_t iKind) {
  if (const QdInventory* pkInventory = EnhancePlayer::Inventory()) {
    QdCompareInventory::Instance().CopyContainer(iKind, pkInventory);
  }
}

void ModifyCompInv(int32_t iKind, lua_tinker::Handle<QdInventory> kInventory) {
  if (kInventory.pointer != nullptr) QdCompareInventory::Instance().CopyContainer(iKind, kInventory.pointer);
}

bool CallNewInvItem(int32_t iKind) {
  XUI::CXUI_Wnd* pkIcons = Child(Child(Child(InventoryWindow(), L"SFRM_ITEM_BIG"), L"SFRM_SDW"), L"FRM_ICON");
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (!pkIcons || !pkInventory) return false;
  const bool bShown = iKind == UIInventoryViews::GetInvViewGroup();
  if (bShown && !MarkSlots(*pkIcons, *pkInventory, static_cast<uint8_t>(iKind))) return false;
  CallNewInvItem_Tab(iKind);
  // Has to stay last: after the copy is refreshed, the tab comparison would find no difference.
  if (bShown) ApplyCurrentInv(iKind);
  return true;
}

void CallNewInvItem_Tab(int32_t iKind) {
  XUI::CXUI_Wnd* pkTitle = Child(InventoryWindow(), L"SFRM_TITLE");
  // The range check protects the table index below; kind 0 would give -1.
  if (!pkTitle || iKind < 1 || iKind > 4) return;
  const STab& kTab = kTabs[iKind - 1];
  XUI::CXUI_Wnd* pkMark = Child(Child(pkTitle->GetControl(kTab.pcBackground), kTab.pcButton), kMarkId);
  if (!pkMark) return;
  pkMark->VVisible(QdCompareInventory::Instance().HasChangedItem(iKind, EnhancePlayer::Inventory()));
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "ModifyCompInv", &ModifyCompInv);
  lua_tinker::def(L, "ApplyCurrentInv", &ApplyCurrentInv);
  lua_tinker::def(L, "CallNewInvItem_Tab", &CallNewInvItem_Tab);
  lua_tinker::def(L, "CallNewInvItem", &CallNewInvItem);
}

}  // namespace InvNewItemMarks
