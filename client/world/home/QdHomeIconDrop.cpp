#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/home/QdHome.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr const char* kBagWindow = "Inv";
constexpr int32_t kNotMyHouseText = 405173;
constexpr int32_t kNoHostText = 405170;
constexpr int32_t kAppliedAlreadyText = 405171;
constexpr int32_t kOtherSizeText = 405172;
constexpr int32_t kNotHousingText = 405174;
// The item type bit of the items a house interior takes.
constexpr int32_t kInteriorHousingItemType = 0x400;
// The equip limit (5002) of a house item.
constexpr uint16_t kAbilEquipLimit = 5002;
constexpr int32_t kHouseItemEquipLimit = 2;

const HomeServices& DropHooks() { return HomeServices::Get(); }

void ShowText(int32_t iTextNo) {
  if (DropHooks().textTableBox) DropHooks().textTableBox(iTextNo);
}

void CloseBag() {
  if (DropHooks().closeWindow) DropHooks().closeWindow(kBagWindow);
}

const CItemDef* DefOf(int32_t iItemNo) {
  return iItemNo != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo) : nullptr;
}

// The exterior position a house part replaces; 0 for anything else. A
// house item is known by its equip limit, the wall and floor tiles by their
// furniture type.
int32_t ExteriorPositionOf(const CItemDef& kDef) {
  if (kDef.GetAbil(kAbilEquipLimit) == kHouseItemEquipLimit) return homeitems::kHouseItemPosition;
  switch (kDef.GetAbil(QdFurniture::kAbilType)) {
    case QdFurniture::TYPE_WALL_TILE:
      return homeitems::kWallTilePosition;
    case QdFurniture::TYPE_FLOOR_TILE:
      return homeitems::kFloorTilePosition;
    default:
      return 0;
  }
}

// The item at the position of the player's bag; false when there is none.
bool ReadBagItem(const SItemPos& kItemPos, QdBase_Item& kItem) {
  CUnit* pkPlayer = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  const QdInventory* pkBag = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  return pkBag != nullptr && pkBag->GetItem(kItemPos, kItem) == 0 && !kItem.IsEmpty();
}

// An item a house interior does not take is refused before its house is
// asked; the definition when it is taken.
const CItemDef* InteriorItemDef(const QdBase_Item& kItem) {
  const CItemDef* pkDef = DefOf(kItem.ItemNo());
  if (pkDef != nullptr && pkDef->IsType(kInteriorHousingItemType)) return pkDef;
  ShowText(kNotHousingText);
  return nullptr;
}

}  // namespace

bool QdHome::DropBagItemWithoutHome(const SItemPos& kItemPos) {
  QdBase_Item kItem;
  if (!ReadBagItem(kItemPos, kItem)) return false;
  if (InteriorItemDef(kItem) != nullptr) ShowText(kNotMyHouseText);
  return true;
}

bool QdHome::DropBagItem(const SItemPos& kItemPos) {
  QdBase_Item kItem;
  if (m_pkMyHome == nullptr || !ReadBagItem(kItemPos, kItem)) return false;
  const CItemDef* pkDef = InteriorItemDef(kItem);
  if (pkDef == nullptr) return true;
  if (!IsMyHome()) {
    ShowText(kNotMyHouseText);
    return true;
  }
  if (m_bArrangeMode) {
    CloseBag();
    return true;
  }
  if (m_pkMyHome->GetAbil(homeitems::kAbilSaleState) != 0) {
    ShowText(homeitems::kSaleStateText);
    return true;
  }
  if (const int32_t iPosition = ExteriorPositionOf(*pkDef); iPosition != 0) {
    ApplyHousePart(kItemPos, kItem.ItemNo(), iPosition);
    return true;
  }
  if (pkDef->GetAbil(QdFurniture::kAbilType) == QdFurniture::TYPE_DECO && !HasDecoFurniture()) {
    ShowText(kNoHostText);
    return true;
  }
  if (BeginArrangeNewFurniture(kItem.ItemNo(), kItem.Guid())) {
    if (DropHooks().callWindow) DropHooks().callWindow(homeitems::kEditWindow);
    CloseBag();
  }
  return true;
}

int32_t QdHome::HousePartRefusal(const QdMyHome& kHouse, int32_t iItemNo, int32_t iPosition) {
  const int32_t iCurrent = kHouse.GetPartItem(iPosition);
  if (iCurrent == iItemNo) return kAppliedAlreadyText;
  // A house item may not replace one that is wider or deeper.
  const CItemDef* pkNew = DefOf(iItemNo);
  const CItemDef* pkOld = iPosition == homeitems::kHouseItemPosition ? DefOf(iCurrent) : nullptr;
  if (pkNew != nullptr && pkOld != nullptr &&
      (pkOld->GetAbil(homeitems::kAbilRoomWidth) > pkNew->GetAbil(homeitems::kAbilRoomWidth) ||
       pkOld->GetAbil(homeitems::kAbilRoomDepth) > pkNew->GetAbil(homeitems::kAbilRoomDepth))) {
    return kOtherSizeText;
  }
  return 0;
}

void QdHome::ApplyHousePart(const SItemPos& kItemPos, int32_t iItemNo, int32_t iPosition) {
  if (const int32_t iRefusal = HousePartRefusal(*m_pkMyHome, iItemNo, iPosition); iRefusal != 0) {
    ShowText(iRefusal);
    return;
  }
  SendApplyInteriorItem(kItemPos);
  CloseBag();
}
