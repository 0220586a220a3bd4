/*
 * Works out which buffs a house's furniture gives and shows them. Item numbers are gathered from
 * the furniture bag, each leads through its item definition to a buff row, and that row's code is
 * split into group and level so that one buff a group remains. FillBuffList and
 * OnMyhomeBuffDisplay both walk the resulting map, so the list and the icons share one order.
 */
#include "client/features/housing/MyhomeBuffDisplay.h"

#include <set>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeWindows.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIServiceGlobals.h"
#include "client/world/home/HomeItems.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TablePositions.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace MyhomeBuffDisplay {

namespace {

// The buff an item gives: an effect, whose row's second number is the
// buff's code.
constexpr uint16_t kAbilBuffNo = 2051;
// A buff code holds group and level together: 1203 splits into group 1200 and level 3.
constexpr int32_t kLevelsPerGroup = 100;

// The set drops repeats, so five pieces with the same number are looked up once. It also yields
// the numbers in ascending order, which makes the lowest item number win between equal levels in
// GetMyhomeBuffList.
std::set<int32_t> FurnitureNumbers(const QdInventory& kBag) {
  std::set<int32_t> kNumbers;
  const int32_t iSlots = kBag.GetMaxIDX(homeitems::kFurnitureBag);
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    // GetItem reports success with 0; a slot that reads well but holds an empty item is skipped as
    // well.
    if (kBag.GetItem(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot), kItem) == 0 && !kItem.IsEmpty()) {
      kNumbers.insert(kItem.ItemNo());
    }
  }
  return kNumbers;
}

}  // namespace

bool GetMyhomeBuffList(const QdMyHome* pkHouse, CONT_MYHOME_BUFF& kOut) {
  const QdInventory* pkBag = pkHouse != nullptr ? pkHouse->GetInven() : nullptr;
  const auto& kBuffs = Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefEffect>();
  // On failure kOut is left as it was. It is not cleared on success either, so a caller should
  // pass an empty map; a house without any buff gives true and adds nothing.
  if (pkBag == nullptr || kBuffs.empty()) return false;
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const int32_t iItemNo : FurnitureNumbers(*pkBag)) {
    const CItemDef* pkDef = kDefs.GetDef(iItemNo);
    if (pkDef == nullptr) continue;
    const int32_t iBuffNo = pkDef->GetAbil(kAbilBuffNo);
    const auto kRow = kBuffs.find(tagTBL_KEY<int>(iBuffNo));
    if (kRow == kBuffs.end()) continue;
    const int32_t iCode = kRow->second.f1[1];
    SMyhomeBuffInfo kBuff;
    kBuff.iItemNo = iItemNo;
    kBuff.iGroup = iCode - iCode % kLevelsPerGroup;
    kBuff.iLevel = iCode % kLevelsPerGroup;
    kBuff.iBuffNo = iBuffNo;
    const wchar_t* pcName = nullptr;
    // A buff without a text still counts; it only lacks the name.
    if (GetDefString(iCode, pcName) && pcName != nullptr) kBuff.kName = pcName;
    // Of one group the highest level stays; of equal levels the first.
    const auto [kIt, bAdded] = kOut.emplace(kBuff.iGroup, kBuff);
    // With 1203 kept under group 1200, a later 1205 takes its place, while another 1203 or a 1201
    // changes nothing.
    if (!bAdded && kIt->second.iLevel < kBuff.iLevel) kIt->second = kBuff;
  }
  return true;
}

// The house must have an inventory, which is certain once GetMyhomeBuffList has returned true for
// it.
void FillBuffList(XUI::CXUI_List& kList, const QdMyHome& kHouse, const CONT_MYHOME_BUFF& kBuffs) {
  for (const auto& [iGroup, kBuff] : kBuffs) {
    XUI::tagListItem* pkItem = kList.AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    SetChildText(pkItem->pWnd, L"FRM_BUFF_NAME", kBuff.kName);
    SItemPos kPos;
    if (kHouse.GetInven()->GetFirstItemInType(homeitems::kFurnitureBag, kBuff.iItemNo, kPos, false) != 0) {
      // The reset makes sure that a failed search hands on an empty position and not whatever the
      // call left behind.
      kPos = SItemPos();
    }
    pkItem->pWnd->SetCustomData(&kPos, sizeof(kPos));
  }
}

void OnMyhomeBuffDisplay() {
  CONT_MYHOME_BUFF kBuffs;
  if (!GetMyhomeBuffList(HomeChecks::CurrentHouseUnit(), kBuffs)) return;
  XUI::CXUI_Wnd* pkWindow = ActivateHomeWindow(L"FRM_MYHOME_BUFF_DISPLAY");
  if (pkWindow == nullptr) return;
  auto kNext = kBuffs.begin();
  for (XUI::CXUI_Wnd* pkSlot : BuilderSlots(pkWindow, L"BLD_ITEM_SLOT")) {
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkSlot);
    if (pkIcon == nullptr) continue;
    // Slots beyond the last buff get key 0, which clears an icon set by an earlier call. With more
    // buffs than slots the remaining ones are not shown.
    const uint32_t uiKey = kNext != kBuffs.end() ? static_cast<uint32_t>((kNext++)->second.iBuffNo) : 0;
    XUI::CXUI_Icon::IconRecord kRecord;
    // The new record takes over the slot's own icon group; only the key comes from the buff.
    kRecord.group = pkIcon->IconInfo().group;
    kRecord.key = uiKey;
    pkIcon->SetIconInfo(kRecord);
    pkIcon->SetCustomData(&uiKey, sizeof(uiKey));
  }
  ShowHomeSizeToolTip();
}

void Register(lua_State* L) { lua_tinker::def(L, "OnMyhomeBuffDisplay", &OnMyhomeBuffDisplay); }

}  // namespace MyhomeBuffDisplay
