/*
 * Decides whether the player may open the element dungeon's window and ask to enter, and sends the
 * entry request. Scripts call in through the names given in RegisterScripts. Opening checks only
 * the leader; entering checks all levels, then the leader, then the ticket, and sends nothing if
 * one of them fails.
 */
#include "client/features/dungeon_events/ElementDungeon.h"

#include <map>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/LuaClass.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace ElementDungeon {

namespace {

constexpr int32_t kNotMasterText = 560051;
constexpr int32_t kLowLevelText = 799937;
constexpr int32_t kLowMemberLevelText = 799938;
constexpr int32_t kNoTicketText = 799940;
constexpr int32_t kTicketUseType = 217;
constexpr uint16_t kAbilCustomValue = 5020;

// Answers whether a level is high enough, not what the level is: 40 passes, 39 does not.
bool GetEnterLevel(int32_t iLevel) { return iLevel >= kEnterLevel; }

CUnit* Player() { return QdPilotMan::Get().GetPlayerUnit(); }

// The player alone, or the party's master, at the entry level; the
// master's shortfall is told with the text given.
bool MayLead(int32_t iLowMasterText) {
  CUnit* pkPlayer = Player();
  if (pkPlayer == nullptr) return false;
  if (pkPlayer->GetPartyGuid().IsNull()) {
    if (GetEnterLevel(pkPlayer->GetLevel())) return true;
    PartyChecks::WarnTT(kLowLevelText);
    return false;
  }
  // In a party the master's pilot must be known to this client. If it is not, the answer is a
  // silent no, even before a member is told that only the master may lead.
  const Kt::GUID kMaster = QdClientPartyMgr::Instance().GetMasterGuid();
  const QdPilot* pkMaster = QdPilotMan::Get().FindPilot(kMaster);
  if (pkMaster == nullptr) return false;
  if (kMaster != pkPlayer->GetID()) {
    PartyChecks::WarnTT(kNotMasterText);
    return false;
  }
  const CUnit* pkMasterUnit = pkMaster->GetUnit();
  if (pkMasterUnit == nullptr) return false;
  if (GetEnterLevel(pkMasterUnit->GetLevel())) return true;
  PartyChecks::WarnTT(iLowMasterText);
  return false;
}

// Gates only the window; the entry checks again, since the party may have changed in between.
void CallElementDungeonUI() {
  if (!MayLead(kLowLevelText)) return;
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) {
    pkManager->Activate(L"FRM_ENTER_ELEMENT_DUNGEON", false, std::wstring());
  }
}

bool CheckElementDungeon() {
  const CUnit* pkPlayer = Player();
  if (pkPlayer == nullptr) return false;
  // A lone player below the level gets no text here, and EnterElementDungeon then stops before
  // MayLead could give one.
  if (pkPlayer->GetPartyGuid().IsNull()) return GetEnterLevel(pkPlayer->GetLevel());
  // Levels come from the party's member list, so members need no pilot on this client. The first
  // one too low ends the check with one warning.
  for (const tagPartyMember& kMember : QdClientPartyMgr::Instance().GetMemberList()) {
    if (!GetEnterLevel(kMember.Level)) {
      PartyChecks::WarnTT(kLowMemberLevelText);
      return false;
    }
  }
  return true;
}

// Whether a ticket that counts is in the bags; none at all is told.
bool HoldsTicket(QdInventory& kInventory) {
  std::map<int32_t, int32_t> kTickets;
  kInventory.GetItemsByCategory(kTicketUseType, kTickets, false);
  if (kTickets.empty()) {
    PartyChecks::WarnTT(kNoTicketText);
    return false;
  }
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const auto& kTicket : kTickets) {
    const CItemDef* pkDef = kDefs.GetDef(kTicket.first);
    // One ticket with a non-zero value is enough. Tickets that all lack it give false without a
    // text.
    if (pkDef != nullptr && pkDef->GetAbil(kAbilCustomValue) != 0) return true;
  }
  return false;
}

void EnterElementDungeon(int32_t iDungeon) {
  // The order decides which text is shown: a low member is reported before a player who is not the
  // master.
  if (!CheckElementDungeon() || !MayLead(kLowMemberLevelText)) return;
  CUnit* pkPlayer = Player();
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr || !HoldsTicket(*pkPlayer->GetInven())) return;
  Kt::Stream kPacket(PT_C_M_REQ_ENTER_ELEMENT_DUNGEON);
  kPacket.Push(iDungeon);
  kPacket.Push(static_cast<int32_t>(0));
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

void RegisterScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "CallElementDungeonUI", &CallElementDungeonUI);
  def(L, "CheckElementDungeon", &CheckElementDungeon);
  def(L, "EnterElementDungeon", &EnterElementDungeon);
  def(L, "GetEnterLevel", &GetEnterLevel);
}

}  // namespace ElementDungeon
