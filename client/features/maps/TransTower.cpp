/*
 * Fills the tower window's list from table 96 and turns clicks on its rows and icons into request
 * packets. CallTransTowerList leaves the tower's GUID as the list's owner and the group as its
 * custom data, and the click functions read both back from the window tree, so the list must be
 * filled before a row is clicked. A transport click sends at once. An open click only fills the
 * item choice; the request goes out when one of its icons is clicked. Nothing is kept here between
 * calls, the windows hold it all.
 */
#include "client/features/maps/TransTower.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/maps/QdTransPortListUI.h"
#include "client/features/maps/QdTransPortListUI_CreatePolicy.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMapGlobals.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List2.h"

namespace lwTransTower {

namespace {

constexpr int32_t kCouponType = 89;
constexpr int32_t kOpenMapType = 90;
constexpr uint16_t kItemValueAbil = 5020;
constexpr uint16_t kPetRateAbil = 816;
constexpr uint8_t kCashBag = 4;
constexpr int32_t kAllOpenEffect = 650001;
constexpr int32_t kGreenNameAttribute = 0x10;

// What an item icon of the choice keeps until it is clicked: the open
// request's fields, the packet itself built only then.
#pragma pack(push, 1)
struct SOpenMapRequest {
  Kt::GUID kTower;
  uint32_t uiGroundNo = 0;
  uint16_t usDestinationNo = 0;
  SItemPos kItemPos;
};
#pragma pack(pop)
// Packed, the fields take 16 + 4 + 2 + 2 bytes. OnClickSelectOpenMapItem knows a stored request by
// this size alone.
static_assert(sizeof(SOpenMapRequest) == 24, "tower, ground, destination and item position");

struct RowHit {
  XUI::CXUI_List2* pkList = nullptr;
  QdTransPortListUI* pkRow = nullptr;
};

// The same ability is read in two senses: a coupon's cut, and the group a map-opening item opens.
// An item without a definition gives 0.
int32_t ItemValue(int32_t iItemNo) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  return pkDef != nullptr ? pkDef->GetAbil(kItemValueAbil) : 0;
}

// The cash bag's usable items of a custom type, by item number.
std::map<int32_t, int32_t> CashBagItems(const QdInventory& kInventory, int32_t iCustomType) {
  std::map<int32_t, int32_t> kItems;
  kInventory.GetItemsByCategoryInType(kCashBag, iCustomType, kItems, true);
  return kItems;
}

// The coupon of the largest cut, the higher item number among equal cuts;
// 0 without one.
int32_t BestCoupon(const QdInventory& kInventory) {
  int32_t iBest = 0;
  int32_t iBestValue = 0;
  for (const auto& kItem : CashBagItems(kInventory, kCouponType)) {
    const int32_t iValue = ItemValue(kItem.first);
    // The map runs by rising item number and only a smaller value is passed over, so an equal one
    // replaces the best: items 10, 11 and 12 worth 500, 800 and 800 give 12. Testing iBest lets
    // the first coupon in whatever its value.
    if (iBest != 0 && iValue < iBestValue) continue;
    iBest = kItem.first;
    iBestValue = iValue;
  }
  return iBest;
}

// The best coupon's value, at most 10000, plus the pet's rate; without an inventory or a pet that
// part is 0.
int32_t DiscountRate(CUnit& kPlayer) {
  int32_t iRate = 0;
  if (const QdInventory* pkInventory = kPlayer.GetInven()) {
    const int32_t iCoupon = BestCoupon(*pkInventory);
    if (iCoupon != 0) iRate = std::min(ItemValue(iCoupon), 10000);
  }
  if (const CUnit* pkPet = UIScriptServices().PetUnit()) iRate += pkPet->GetAbil(kPetRateAbil);
  return iRate;
}

// Held or still to start.
bool HoldsEffect(CUnit& kUnit, int32_t iEffectNo) {
  return kUnit.GetEffectMgr().FindEffect(iEffectNo, false) != nullptr ||
         kUnit.GetEffectMgr().FindPendingEffect(iEffectNo, false) != nullptr;
}

uint16_t ListGroup(const XUI::CXUI_Wnd& kList) {
  uint16_t usGroup = 0;
  // Only data of exactly two bytes is taken as a group; a list that was never given one reads as
  // group 0.
  if (kList.GetCustomDataSize() == sizeof usGroup) kList.CopyCustomDataTo(&usGroup, sizeof usGroup);
  return usGroup;
}

// The row of the clicked control: its parent is the row window, whose
// parent is the list that keys the row by the window's owner GUID.
bool FindRow(const XUI::CXUI_Wnd* pkControl, RowHit& kHit) {
  const XUI::CXUI_Wnd* pkRowWnd = pkControl != nullptr ? pkControl->Parent() : nullptr;
  // A null or foreign parent makes the cast null. The list may already be set when the row is not
  // found, so kHit counts only after true.
  kHit.pkList = pkRowWnd != nullptr ? dynamic_cast<XUI::CXUI_List2*>(pkRowWnd->Parent()) : nullptr;
  if (kHit.pkList == nullptr) return false;
  kHit.pkRow = dynamic_cast<QdTransPortListUI*>(kHit.pkList->FindItem(pkRowWnd->OwnerGuid()));
  return kHit.pkRow != nullptr;
}

// Writes the head of a transport request for player or pet alike: tower, 32-bit mode, ground,
// destination. The order is the packet's layout, and OnClickSelectOpenMapItem writes the same head
// from its stored copy.
void PushDestination(Kt::Stream& kPacket, const Kt::GUID& kTower, uint32_t uiMode, const tagTblDefTable096& kEntry) {
  kPacket.Push(kTower);
  kPacket.Push(uiMode);
  // Copied out: the packed entry's fields may lie unaligned.
  kPacket.Push(uint32_t{kEntry.groundNo});
  kPacket.Push(uint16_t{kEntry.destinationNo});
}

// The pet's GUID when the tower window was opened for the pet.
bool CallerPet(Kt::GUID& kPet) {
  XUI::CXUI_Wnd* pkWindow = nullptr;
  if (!XUI::CXUI_Manager::Instance().IsActivate(L"SFRM_TRANSTOWER", pkWindow) || pkWindow == nullptr) return false;
  const XUI::CXUI_Wnd* pkCaller = pkWindow->GetControl(L"FRM_CALLER_IS_PET");
  // The control's visibility alone decides that the pet is the caller; its data only supplies the
  // GUID, which stays NullData when the size differs.
  if (pkCaller == nullptr || !pkCaller->VIsVisible()) return false;
  kPet = Kt::GUID::NullData();
  if (pkCaller->GetCustomDataSize() == sizeof kPet) pkCaller->CopyCustomDataTo(&kPet, sizeof kPet);
  return true;
}

// Null when the number has no control or the control is no icon, which ends the loop in
// OnClickOpenMap.
XUI::CXUI_Icon* ChoiceIcon(const XUI::CXUI_Wnd& kChoice, int32_t iNumber) {
  return dynamic_cast<XUI::CXUI_Icon*>(kChoice.GetControl(L"ICON_ITEM_" + std::to_wstring(iNumber)));
}

}  // namespace

bool CallTransTowerList(const Kt::GUID& kTower, XUI::CXUI_Wnd* pkWnd, uint16_t usGroup) {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  auto* pkList = dynamic_cast<XUI::CXUI_List2*>(pkWnd);
  if (pkPlayer == nullptr || pkList == nullptr) return false;
  if (usGroup != 0) {
    pkList->SetCustomData(&usGroup, sizeof usGroup);
  } else {
    usGroup = ListGroup(*pkList);
  }
  // Cleared before the tower is looked up, so an unknown tower does not leave the rows of the one
  // before.
  pkList->ClearItems();
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  const auto& kTowers = kTables.Table<96>();
  const auto kTowerRow = kTowers.find(kTower);
  if (kTowerRow == kTowers.end()) return true;
  // The click functions send this GUID as the tower.
  pkList->SetOwnerGuid(kTower);
  const int32_t iRate = DiscountRate(*pkPlayer);
  // Effect 650001 opens every group, 650001 plus the group only that one: for group 3 it is
  // 650004. An effect still pending counts too.
  const bool bAllOpen = HoldsEffect(*pkPlayer, kAllOpenEffect) || HoldsEffect(*pkPlayer, kAllOpenEffect + usGroup);
  const int32_t iHere = UIScriptServices().WorldMapNo();
  const auto& kMaps = kTables.Table<16>();
  for (const tagTblDefTable096& kEntry : kTowerRow->second) {
    const auto kMap = kMaps.find(tagTBL_KEY<int>(static_cast<int32_t>(kEntry.groundNo)));
    // Destinations whose ground has no row in table 16, or belongs to another group, are left out.
    if (kMap == kMaps.end() || kMap->second.TowerGroup() != static_cast<int16_t>(usGroup)) continue;
    // Map number 0 matches no destination, not even one with ground 0.
    const bool bHere = iHere != 0 && static_cast<uint32_t>(iHere) == kEntry.groundNo;
    const bool bOpened = bAllOpen || UIMapGlobals::IsOpenGroundByNo(static_cast<int32_t>(kEntry.groundNo));
    const bool bGreen = (kMap->second.f2[1] & kGreenNameAttribute) != 0;
    // The key is built from ground and destination together, so two destinations on one ground get
    // separate keys.
    pkList->AddItem(QdTransPortListUI::MakeKey(kEntry.groundNo, kEntry.destinationNo),
                    QdTransPortListUI_CreatePolicy(kEntry, iRate, bOpened, bGreen, bHere));
  }
  pkList->SortItems(&QdTransPortListUI::Less);
  return true;
}

bool OnClickTransPort(XUI::CXUI_Wnd* pkControl) {
  RowHit kHit;
  if (!FindRow(pkControl, kHit)) return false;
  const Kt::GUID& kTower = kHit.pkList->OwnerGuid();
  const tagTblDefTable096& kEntry = kHit.pkRow->Entry();
  Kt::GUID kPet;
  // The pet's request is tried first and ends the call, so the player's coupon is never looked up
  // for it; a 0 byte closes the packet.
  if (CallerPet(kPet)) {
    Kt::Stream kPacket(PT_C_M_REQ_TRANSTOWER_PET);
    kPacket.Push(kPet);
    PushDestination(kPacket, kTower, kModeTransport, kEntry);
    kPacket.Push(static_cast<uint8_t>(0));
    UIScriptServices().SendPacket(kPacket);
    return true;
  }
  Kt::Stream kPacket(PT_C_M_REQ_TRANSTOWER);
  PushDestination(kPacket, kTower, kModeTransport, kEntry);
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  SItemPos kCouponPos;
  const int32_t iCoupon = pkInventory != nullptr ? BestCoupon(*pkInventory) : 0;
  // The coupon is chosen by the rule DiscountRate uses for the fares. Byte 1 is followed by its
  // bag position; without a coupon, or when its position is not found, byte 0 ends the packet.
  if (iCoupon != 0 && pkInventory->GetFirstItemInType(kCashBag, iCoupon, kCouponPos, true) == 0) {
    kPacket.Push(static_cast<uint8_t>(1));
    kPacket.Push(kCouponPos);
  } else {
    kPacket.Push(static_cast<uint8_t>(0));
  }
  UIScriptServices().SendPacket(kPacket);
  return true;
}

// Each icon of the choice shows one usable item and keeps its request; the
// icons past the items, or whose item has no bag position, keep none.
bool OnClickOpenMap(XUI::CXUI_Wnd* pkControl) {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  RowHit kHit;
  // The order matters: pkRow may be read only once FindRow has succeeded. A row already open has
  // nothing to offer.
  if (pkInventory == nullptr || !FindRow(pkControl, kHit) || kHit.pkRow->IsOpened()) return false;
  const uint16_t usGroup = ListGroup(*kHit.pkList);
  std::vector<int32_t> kItems;
  for (const auto& kItem : CashBagItems(*pkInventory, kOpenMapType)) {
    const int32_t iOpens = ItemValue(kItem.first);
    // Value 0 fits any group, another value only its own: for a list of group 3, items of value 0
    // and 3 are offered and one of value 2 is not.
    if (iOpens == 0 || iOpens == usGroup) kItems.push_back(kItem.first);
  }
  if (kItems.empty()) return false;
  XUI::CXUI_Wnd* pkChoice = XUI::CXUI_Manager::Instance().Call(L"SFRM_TRANSTOWER_SELECT_FREEITEM", true, L"");
  // Still true: there were items to offer, only the window did not come up.
  if (pkChoice == nullptr) return true;
  auto kNext = kItems.begin();
  // Icons are numbered from 1 without gaps, as the first missing number ends the loop. Items
  // beyond the last icon are not shown.
  for (int32_t i = 1;; ++i) {
    XUI::CXUI_Icon* pkIcon = ChoiceIcon(*pkChoice, i);
    if (pkIcon == nullptr) break;
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.icon = 0;
    // Picture and request are reset first, so an icon left without an item cannot send a request
    // from an earlier opening.
    pkIcon->ClearCustomData();
    SOpenMapRequest kRequest;
    if (kNext != kItems.end()) {
      kRecord.icon = *kNext++;
      // When no position is found the item's picture still shows, but the icon holds no request
      // and a click on it sends nothing.
      if (pkInventory->GetFirstItem(kRecord.icon, kRequest.kItemPos, true, true) == 0) {
        kRequest.kTower = kHit.pkList->OwnerGuid();
        kRequest.uiGroundNo = kHit.pkRow->Entry().groundNo;
        kRequest.usDestinationNo = kHit.pkRow->Entry().destinationNo;
        pkIcon->SetCustomData(&kRequest, sizeof kRequest);
      }
    }
    pkIcon->SetIconInfo(kRecord);
  }
  return true;
}

bool OnClickSelectOpenMapItem(XUI::CXUI_Wnd* pkIcon) {
  SOpenMapRequest kRequest;
  // An icon without a request fails the size test, so no half-filled packet is sent.
  if (pkIcon == nullptr || pkIcon->GetCustomDataSize() != sizeof kRequest ||
      !pkIcon->CopyCustomDataTo(&kRequest, sizeof kRequest))
    return false;
  Kt::Stream kPacket(PT_C_M_REQ_TRANSTOWER);
  // The braces make copies, since fields of the packed struct may lie unaligned and should not be
  // bound to references.
  kPacket.Push(Kt::GUID{kRequest.kTower});
  kPacket.Push(kModeOpenMap);
  kPacket.Push(uint32_t{kRequest.uiGroundNo});
  kPacket.Push(uint16_t{kRequest.usDestinationNo});
  // In open mode the item's position follows the destination directly, without the flag byte a
  // transport request has there.
  kPacket.Push(SItemPos{kRequest.kItemPos});
  UIScriptServices().SendPacket(kPacket);
  return true;
}

}  // namespace lwTransTower
