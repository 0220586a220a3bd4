/*
 * Picks one of four ways to revive, checks what it needs and sends a single request to the server.
 * DoAction is the entry: it verifies the world, the pilot and the unit, refuses during certain
 * community events and then hands over to the method for the way. The item ways read the item
 * numbers of one inventory kind, filter them by item definition, turn the chosen number into a
 * position and send an item use request. Those private methods dereference the pilot and unit
 * unchecked, so they must be reached through DoAction.
 */
#include "client/features/trade/QdUtilAction_Revive.h"

#include <map>
#include <set>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/events/SCommunityEventDef.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kReviveForMoneyPacket = 13105;
constexpr int32_t kReviveForMoneyWay = 1;
// Item abilities.
constexpr uint16_t kCustomTypeAbil = 5019;
constexpr uint16_t kItemFlagsAbil = 5009;
constexpr uint16_t kLowestLevelAbil = 2025;
constexpr uint16_t kHighestLevelAbil = 563;
constexpr uint16_t kRefusedGroundsAbil = 509;
constexpr uint16_t kNeededGroundsAbil = 609;
constexpr int32_t kReviveItemType = 22;
constexpr int32_t kReviveTicketType = 116;
constexpr int32_t kAutoReviveFlag = 0x400;
constexpr int32_t kCommunityEventGround = 0x80000;
// A highest level of 0 sets no bound below this.
constexpr int32_t kUnboundedLevel = 1000;
// Unit abilities.
constexpr uint16_t kLevelAbil = 1;
constexpr uint16_t kHitPointsAbil = 101;
constexpr uint16_t kMoneyAbil = 513;
// Grounds.
constexpr int32_t kMoneyReviveGrounds = 1 | 4;
// Messages.
constexpr int32_t kTooLittleMoneyWarning = 80024;
constexpr int32_t kNoFittingItemWarning = 80031;
constexpr int32_t kNoTicketMessage = 799224;
constexpr uint8_t kTicketChatMode = 12;
// Inventory kinds searched.
constexpr uint8_t kReviveBagKind = 2;
constexpr uint8_t kReviveCashKind = 4;

int32_t HighestLevelOf(const CItemDef& kDef) {
  const int32_t iHighest = kDef.GetAbil(kHighestLevelAbil);
  return iHighest == 0 ? kUnboundedLevel : iHighest;
}

// Both ends of the level range count as inside. An item with lowest level 10 and highest 0 fits
// levels 10 to 1000, since 0 is read as 1000. A null definition is refused here, so callers may
// pass the lookup's result straight in.
bool IsReviveItemFor(const CItemDef* pkDef, int32_t iLevel) {
  return pkDef != nullptr && pkDef->GetAbil(kCustomTypeAbil) == kReviveItemType &&
         pkDef->GetAbil(kLowestLevelAbil) <= iLevel && HighestLevelOf(*pkDef) >= iLevel;
}

bool IsAutoRevive(const CItemDef& kDef) { return (kDef.GetAbil(kItemFlagsAbil) & kAutoReviveFlag) != 0; }

// Every item number of the kind, expired ones too, in ascending order.
std::set<int32_t> ReviveKindItemNos(const QdInventory& kInven, uint8_t byKind) {
  std::set<int32_t> kNos;
  kInven.GetItemNoSet(byKind, kNos, false);
  return kNos;
}

// Of the manual revive items fitting the level, the one whose range ends
// soonest (the first on a tie); 0 when none.
int32_t NarrowestReviveItem(const QdInventory& kInven, uint8_t byKind, int32_t iLevel) {
  int32_t iBest = 0;
  int32_t iBestHighest = 0;
  for (const int32_t iItemNo : ReviveKindItemNos(kInven, byKind)) {
    const CItemDef* pkDef = ItemDefOf(iItemNo);
    // The order matters: IsReviveItemFor rejects a null definition before IsAutoRevive
    // dereferences it.
    if (!IsReviveItemFor(pkDef, iLevel) || IsAutoRevive(*pkDef)) continue;
    // At level 20, items ending at 30, 25 and 0 leave the one ending at 25, because 0 counts as
    // 1000. The strict comparison keeps the lower item number on a tie.
    if (iBest == 0 || HighestLevelOf(*pkDef) < iBestHighest) {
      iBest = iItemNo;
      iBestHighest = HighestLevelOf(*pkDef);
    }
  }
  return iBest;
}

// A refused bit wins over a needed one, and one shared bit is enough for either mask. On ground 5,
// a needed mask of 4 passes while the refused mask is 2, but a refused mask of 1 turns the item
// down. A needed mask of 0 asks for nothing.
bool GroundAllows(const CItemDef& kDef, int32_t iGround) {
  if ((iGround & kDef.GetAbil(kRefusedGroundsAbil)) != 0) return false;
  const int32_t iNeeded = kDef.GetAbil(kNeededGroundsAbil);
  return iNeeded == 0 || (iGround & iNeeded) != 0;
}

void SendItemUseRequest(const SItemPos& kPos) {
  Kt::Stream kPacket = ItemUseRequest(kPos);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

QdUtilAction_Revive::QdUtilAction_Revive(int32_t iType, IActionPilot* pkPilot) : m_iType(iType), m_pkPilot(pkPilot) {}

int64_t QdUtilAction_Revive::GetNeedMoney() const {
  if (m_pkPilot == nullptr) {
    client::AssertLine("QdUtilAction_Revive::GetNeedMoney", __LINE__, "m_pkPilot");
    return 0;
  }
  const QdDefSpendMoneyMgr& kCosts = Kt::TSingleton<QdControlDefMgr>::Instance().GetSpendMoneyMgr();
  const CUnit* pkUnit = m_pkPilot->GetUnit();
  // The way doubles as the cost table's key, together with the unit's level. A pilot without a
  // unit costs 0.
  return pkUnit != nullptr ? kCosts.GetMoney(m_iType, pkUnit->GetAbil(kLevelAbil)) : 0;
}

bool QdUtilAction_Revive::HasReviveItem(uint8_t byInvKind) const {
  CUnit* pkUnit = m_pkPilot != nullptr ? m_pkPilot->GetUnit() : nullptr;
  if (pkUnit == nullptr) return false;
  const int32_t iLevel = pkUnit->GetAbil(kLevelAbil);
  // The unit is checked above, but its inventory is taken to exist.
  for (const int32_t iItemNo : ReviveKindItemNos(*pkUnit->GetInven(), byInvKind)) {
    if (IsReviveItemFor(ItemDefOf(iItemNo), iLevel)) return true;
  }
  return false;
}

bool QdUtilAction_Revive::DoAction(bool bSend) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) {
    client::AssertLine("QdUtilAction_Revive::DoAction", __LINE__, "g_pkWorld");
    return false;
  }
  if (m_pkPilot == nullptr || m_pkPilot->GetUnit() == nullptr) {
    client::AssertLine("QdUtilAction_Revive::DoAction", __LINE__, "m_pkPilot");
    return false;
  }
  // A community event that fails once every member is down takes no revival.
  SCommunityEventDef kEvent;
  // The event definition is filled only by the call in the middle, so its failure window has to be
  // tested last.
  if (pkWorld->IsGroundAttr(kCommunityEventGround) && GetCurCommunityEventDef(kEvent) && kEvent.cFailureWindow != 0) {
    return false;
  }
  switch (m_iType) {
    case MONEY:
      return ReviveForMoney(*pkWorld, bSend);
    case ITEM_BY_LEVEL:
      return UseItemByLevel();
    case AUTO_ITEM:
      return UseAutoItem(*pkWorld);
    case TICKET:
      return UseTicket();
    default:
      return false;
  }
}

bool QdUtilAction_Revive::ReviveForMoney(const IWorld& kWorld, bool bSend) const {
  const CUnit& kUnit = *m_pkPilot->GetUnit();
  // Money is compared before ground and hit points, so a player who cannot pay gets the warning
  // even where this way would be refused anyway. Having exactly the price is enough.
  if (GetNeedMoney() > kUnit.GetAbil64(kMoneyAbil)) {
    AddWarnDataTT(kTooLittleMoneyWarning, 1);
    return false;
  }
  // This refusal shows no message; a unit with hit points left is not dead and cannot be revived.
  if (!kWorld.IsGroundAttr(kMoneyReviveGrounds) || kUnit.GetAbil(kHitPointsAbil) > 0) return false;
  // A caller that only asks gets its answer here, after the same checks as a real request.
  if (!bSend) return true;
  Kt::Stream kPacket(kReviveForMoneyPacket, kReviveForMoneyWay);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

bool QdUtilAction_Revive::UseItemByLevel() const {
  CUnit& kUnit = *m_pkPilot->GetUnit();
  const QdInventory& kInven = *kUnit.GetInven();
  const int32_t iLevel = kUnit.GetAbil(kLevelAbil);
  // The bag kind is tried first and the cash kind only when the bag offers nothing. byKind has to
  // follow the item number, because the position lookup below searches that kind alone.
  uint8_t byKind = kReviveBagKind;
  int32_t iItemNo = NarrowestReviveItem(kInven, byKind, iLevel);
  if (iItemNo == 0) {
    byKind = kReviveCashKind;
    iItemNo = NarrowestReviveItem(kInven, byKind, iLevel);
  }
  SItemPos kPos;
  // The item numbers may include expired items, so a number found above can still yield no
  // position; that ends in the same warning as finding none.
  if (iItemNo == 0 || kInven.GetFirstItemInType(byKind, iItemNo, kPos, true) != 0) {
    AddWarnDataTT(kNoFittingItemWarning, 1);
    return false;
  }
  SendItemUseRequest(kPos);
  return true;
}

bool QdUtilAction_Revive::UseAutoItem(const IWorld& kWorld) const {
  const QdInventory& kInven = *m_pkPilot->GetUnit()->GetInven();
  const CItemDef* pkChosen = nullptr;
  int32_t iChosenNo = 0;
  // The loop does not stop at a match, so the highest fitting item number wins: of 500 and 700,
  // 700 is used. The player's level plays no part in this way.
  for (const int32_t iItemNo : ReviveKindItemNos(kInven, kReviveCashKind)) {
    const CItemDef* pkDef = ItemDefOf(iItemNo);
    if (pkDef == nullptr || pkDef->GetAbil(kCustomTypeAbil) != kReviveItemType || !IsAutoRevive(*pkDef)) continue;
    pkChosen = pkDef;
    iChosenNo = iItemNo;
  }
  SItemPos kPos;
  if (pkChosen == nullptr || kInven.GetFirstItemInType(kReviveCashKind, iChosenNo, kPos, false) != 0) return false;
  // Only the chosen item is tested against the ground; when it is refused, no other one is tried.
  if (!GroundAllows(*pkChosen, kWorld.GetAttr())) return false;
  SendItemUseRequest(kPos);
  return true;
}

bool QdUtilAction_Revive::UseTicket() const {
  const QdInventory& kInven = *m_pkPilot->GetUnit()->GetInven();
  std::map<int32_t, QdItemWrapper> kTickets;
  kInven.GetItemsByCategoryInType(kReviveCashKind, kReviveTicketType, kTickets, false);
  if (kTickets.empty()) {
    AddChatLineTT(kNoTicketMessage, SChatLog(kTicketChatMode));
    return false;
  }
  // The map is ordered by key, so this is the entry with the smallest key. The reference stays
  // valid because kTickets outlives it.
  const QdItemWrapper& kTicket = kTickets.begin()->second;
  QdBase_Item kFound;
  SItemPos kPos;
  // The request needs a position, which is looked up from the ticket's guid.
  if (kTicket.ItemNo() != 0 && kInven.GetItemByGuid(kTicket.Guid(), kFound, kPos, false) == 0) {
    SendItemUseRequest(kPos);
  }
  // The ticket's answer comes from the server; the way itself never counts
  // as done.
  return false;
}
