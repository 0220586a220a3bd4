/*
 * Decides whether the player may enter an event, sends the entry request and turns the server's
 * event packets into windows, script calls and warnings. Entry and the list share one test,
 * CheckCommunityEventCondition, which gathers refusal bits from the level, group, class, date,
 * quest and item checks. Two globals carry state between packets: the current event number, which
 * PopEventNo stores, and the open-event list, which OnOpenEvents replaces. The start notice and
 * the wipe check find their definition through that number, so it has to be stored first.
 */
#include "client/features/events/CommunityEvents.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/events/CommunityEventList.h"
#include "client/features/events/EventWindows.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/CMonsterDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/party/tagPartyMember.h"
#include "rules/quest/ConstellationRecords.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

// Written by PopEventNo here and by the race's packets; the race's speed and skill queries treat
// any value but 0 as being in an event.
int32_t g_iCommunityEventNo = 0;
std::vector<int32_t> g_kOpenCommunityEvents;

namespace {

using namespace communityevent;

constexpr uint16_t kEnterRequest = 21701;
constexpr uint16_t kProgressRequest = 21721;
constexpr int32_t kPersonalRefusalText = 302102;
constexpr int32_t kDateRefusalText = 302100;
constexpr int32_t kNotMasterText = 302101;
constexpr int32_t kEventTable = 204;
constexpr int kAbilLevel = 1;
constexpr int kAbilClass = 2;
constexpr int32_t kClassBMaskBase = 50;
constexpr int32_t kColorShadowSlot = 4444;
// Grounds where a whole group down fails the event.
constexpr int32_t kWipeGroundAttr = 0x80000;
// Up to this many seconds left the time-limit window shows them.
constexpr uint32_t kDefenceWindowSeconds = 10;
// Sunday first, as the clock counts.
constexpr uint8_t kTodayBits[] = {64, 1, 2, 4, 8, 16, 32};

void MsgBoxByText(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, true); }

using eventwindow::Activate;

// The players of the unit's expedition, else of its party; false when the
// unit is in neither that the managers know.
bool GroupSize(const CUnit& kUnit, size_t& uiMembers) {
  // The manager must hold the same group the unit names; an expedition the manager does not know
  // falls through to the party.
  const Kt::GUID& kExpedition = kUnit.GetExpeditionGuid();
  QdClientExpeditionMgr& kExpeditions = QdClientExpeditionMgr::Instance();
  if (!kExpedition.IsNull() && kExpeditions.GetExpeditionGuid() == kExpedition) {
    uiMembers = kExpeditions.GetUserList().size();
    return true;
  }
  const Kt::GUID& kParty = kUnit.GetPartyGuid();
  QdClientPartyMgr& kParties = QdClientPartyMgr::Instance();
  if (!kParty.IsNull() && kParties.GetPartyGuid() == kParty) {
    uiMembers = kParties.GetMemberCount();
    return true;
  }
  return false;
}

// The class is tested in A | (B << 50); class 0 and classes of 64 or more
// have no bit, so they are never allowed.
bool ClassAllowed(int64_t i64Class, uint64_t ui64A, uint64_t ui64B) {
  if (i64Class <= 0 || i64Class >= 64) return false;
  // B is shifted before the OR, and the joined mask is tested at the class's own bit: class 53 is
  // allowed by bit 3 of B, since 3 + 50 = 53. The range test above is needed because shifting by
  // 64 or more, or by a negative count, is undefined.
  return ((ui64A | ui64B << kClassBMaskBase) & uint64_t{1} << i64Class) != 0;
}

// Picks which bit reports the refusal: classes up to and including 50 answer to mask A, higher
// ones to mask B. A mask of 0 on that side refuses, so it does not mean that every class may
// enter.
uint32_t CheckClass(int64_t i64Class, const SCommunityEventDef& kDef) {
  const bool bAllowed = ClassAllowed(i64Class, kDef.ui64ClassMaskA, kDef.ui64ClassMaskB);
  if (i64Class <= kClassBMaskBase) return kDef.ui64ClassMaskA == 0 || !bAllowed ? uint32_t{CLASS_A} : 0u;
  return kDef.ui64ClassMaskB == 0 || !bAllowed ? uint32_t{CLASS_B} : 0u;
}

Kt::TimeStamp AtTimeOfDay(Kt::TimeStamp kDay, int16_t sHour, int16_t sMinute, int16_t sSecond) {
  kDay.hour = sHour;
  kDay.minute = sMinute;
  kDay.second = sSecond;
  kDay.fraction = 0;
  return kDay;
}

// All three date tests run, so several bits can be set together. The first and last day count from
// 0:00:00 and up to 23:59:59, whatever time of day the definition holds. A null day sets no limit
// on its side.
uint32_t CheckDates(const SCommunityEventDef& kDef) {
  QdGameClock& kClock = Kt::TSingleton<QdGameClock>::Instance();
  Kt::TimeStamp kNow;
  kClock.GetLocalTime(kNow);
  uint32_t uiMask = 0;
  if (!kDef.kFirstDay.IsNull() && AtTimeOfDay(kDef.kFirstDay, 0, 0, 0) > kNow) uiMask |= NOT_BEGUN;
  if (!kDef.kLastDay.IsNull() && AtTimeOfDay(kDef.kLastDay, 23, 59, 59) < kNow) uiMask |= ENDED;
  win32::SYSTEMTIME kToday{};
  kClock.GetLocalTime(&kToday);
  uint8_t byDays = 0;
  MakeDayOfWeekMask(kDef.kDays, byDays);
  // On a Wednesday wDayOfWeek is 3 and the bit is 4; a day mask of 4 + 8 lets Wednesday and
  // Thursday pass. A day outside 0 to 6 gives no bit and so counts as not today.
  const uint8_t byToday = kToday.wDayOfWeek < 7 ? kTodayBits[kToday.wDayOfWeek] : 0;
  if ((byDays & byToday) == 0) uiMask |= NOT_TODAY;
  return uiMask;
}

// Mode 1 wants the quest in progress, mode 2 wants it ended; other positive modes pass once the
// quest is found. A missing port or unknown quest is UNTESTABLE rather than QUEST, which by itself
// blocks entry without a message box.
uint32_t CheckQuest(const CUnit& kUnit, const SCommunityEventDef& kDef) {
  if (kDef.iQuestNo <= 0 || kDef.cQuestMode <= 0) return 0;
  IQuestPort* pkQuests = Ports().quest;
  if (pkQuests == nullptr || pkQuests->GetQuest(kDef.iQuestNo) == nullptr) return UNTESTABLE;
  const QdMyQuest* pkMine = kUnit.GetMyQuest();
  if (kDef.cQuestMode == 1) return pkMine != nullptr && pkMine->IsIngQuest(kDef.iQuestNo) ? 0u : uint32_t{QUEST};
  if (kDef.cQuestMode == 2) return pkMine != nullptr && pkMine->IsEndQuest(kDef.iQuestNo) ? 0u : uint32_t{QUEST};
  return 0;
}

uint32_t CheckItem(CUnit& kUnit, const SCommunityEventDef& kDef) {
  if (kDef.iItemNo == 0) return 0;
  // A count of 0 or less still asks for one item.
  const int32_t iNeeded = std::max<int32_t>(kDef.cItemCount, 1);
  const QdInventory* pkInven = kUnit.GetInven();
  return pkInven == nullptr || pkInven->GetTotalCountInBags(kDef.iItemNo) < iNeeded ? uint32_t{ITEM} : 0u;
}

// A pilot of the registry with an actor and a unit.
const CUnit* ShownUnit(const Kt::GUID& kChar) {
  // Null stands for out of sight as well as for no registry; ExpeditionFights and PartyFights read
  // that null in opposite ways.
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kChar) : nullptr;
  return pkPilot != nullptr && pkPilot->GetActor() != nullptr ? pkPilot->GetUnit() : nullptr;
}

// Members out of sight are passed over.
bool ExpeditionFights() {
  QdClientExpeditionMgr& kExpeditions = QdClientExpeditionMgr::Instance();
  // Take one member dead in sight and one out of sight: here the group counts as down, while
  // PartyFights counts it as fighting.
  for (const auto& [kChar, kEntry] : kExpeditions.GetUserList()) {
    const CUnit* pkUnit = ShownUnit(kChar);
    if (pkUnit != nullptr && pkUnit->IsAlive()) return true;
  }
  return false;
}

// A member out of sight may still fight.
bool PartyFights() {
  for (const tagPartyMember& kMember : QdClientPartyMgr::Instance().GetMemberList()) {
    const CUnit* pkUnit = ShownUnit(kMember.CharGuid);
    if (pkUnit == nullptr || pkUnit->IsAlive()) return true;
  }
  return false;
}

IActionActor* ActorOf(const Kt::GUID& kChar) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kChar) : nullptr;
  return pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
}

void AttachColorShadow(IActionActor* pkActor) {
  if (pkActor != nullptr) pkActor->AttachParticle(kColorShadowSlot, "char_root", "e_ef_colorshadow_pvp_red");
}

bool InExpedition(const CUnit& kUnit) {
  const Kt::GUID& kExpedition = kUnit.GetExpeditionGuid();
  return !kExpedition.IsNull() && QdClientExpeditionMgr::Instance().GetExpeditionGuid() == kExpedition;
}

void SendEnterRequest(int32_t iEventNo) {
  Kt::Stream kPacket(kEnterRequest);
  kPacket.Push(iEventNo);
  g_kNetwork.SendPacket(kPacket);
}

// A null unit gives UNTESTABLE, which is neither a personal nor a date bit, so nothing is sent and
// nothing is shown.
void AskToEnter(CUnit* pkUnit, const SCommunityEventDef& kDef) {
  const uint32_t uiMask = CheckCommunityEventCondition(pkUnit, kDef);
  if (uiMask != 0) {
    ShowCommunityEventConditionMsg(uiMask);
  } else {
    SendEnterRequest(kDef.iEventNo);
  }
}

// 0 means no message: the caller shows nothing for result 0 or for 10 and above.
int32_t EnterAnswerText(uint8_t byResult) {
  if (byResult >= 1 && byResult <= 6) return 302116;
  switch (byResult) {
    case 7:
      return 302103;
    case 8:
      return 302100;
    case 9:
      return 400906;
    default:
      return 0;
  }
}

void OnEnterAnswer(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  if (!kPacket.Pop(byResult)) return DispatchDebugLine("[CommunityEvent] entry answer cut short\n");
  if (const int32_t iText = EnterAnswerText(byResult)) MsgBoxByText(iText);
}

// Stores the number only once it has been read, so a packet cut short here leaves the current
// event as it was.
bool PopEventNo(Kt::Stream& kPacket, const char* pcWhat) {
  int32_t iEventNo = 0;
  if (!kPacket.Pop(iEventNo)) {
    DispatchDebugLine("[CommunityEvent] %s cut short\n", pcWhat);
    return false;
  }
  g_iCommunityEventNo = iEventNo;
  return true;
}

// The boss battle's defence timer is not started: which value of the boss
// battle row is its time limit is not known.
void OnStart(Kt::Stream& kPacket) {
  SCommunityEventDef kDef;
  // The order matters: the definition is looked up by the number PopEventNo has just stored.
  if (!PopEventNo(kPacket, "start notice") || !GetCurCommunityEventDef(kDef)) return;
  if (kDef.cColorShadow != 0) AttachCommunityEventColorShadow();
}

void OnSuccess(Kt::Stream& kPacket) {
  int32_t iUnused = 0;
  uint8_t bySuccess = 0;
  // The first number is read only to reach the byte behind it; the current event does not change.
  if (!kPacket.Pop(iUnused) || !kPacket.Pop(bySuccess)) {
    return DispatchDebugLine("[CommunityEvent] success notice cut short\n");
  }
  if (bySuccess != 0) Activate(L"FRM_COMMUNITY_EVENT_SUCCESS");
}

void OnWaiting(Kt::Stream& kPacket) {
  int32_t iWait = 0;
  if (!PopEventNo(kPacket, "waiting notice")) return;
  if (!kPacket.Pop(iWait)) return DispatchDebugLine("[CommunityEvent] waiting time cut short\n");
  CallScript("CallCommunityEventMiniCard", g_iCommunityEventNo);
  if (iWait != 0) CallScript("Set_CommunityEvent_Wait_Timer", iWait);
}

void OnMembers(Kt::Stream& kPacket) {
  int32_t iMembers = 0;
  if (!kPacket.Pop(iMembers)) return DispatchDebugLine("[CommunityEvent] member count cut short\n");
  XUI::CXUI_Wnd* pkCard = Activate(L"FRM_COMMUNITY_EVENT_MINICARD");
  XUI::CXUI_Wnd* pkBg = pkCard != nullptr ? pkCard->GetControl(L"FRM_BG") : nullptr;
  XUI::CXUI_Wnd* pkLine = pkBg != nullptr ? pkBg->GetControl(L"FRM_MEMBER") : nullptr;
  if (pkLine == nullptr) return;
  pkLine->VSetText(TTW(400219) + std::to_wstring(iMembers) + TTW(400221));
  pkLine->VVisible(true);
}

void OnDefenceTime(Kt::Stream& kPacket) {
  uint32_t uiSeconds = 0;
  int32_t iMonsterNo = 0;
  if (!kPacket.Pop(uiSeconds) || !kPacket.Pop(iMonsterNo)) {
    return DispatchDebugLine("[CommunityEvent] defence time cut short\n");
  }
  // 0 shows nothing, 1 to 10 activate the time-limit window, and 11 or more give a warning line,
  // provided there is a world and the monster's name is found.
  if (uiSeconds == 0) return;
  if (uiSeconds <= kDefenceWindowSeconds) {
    Activate(L"FRM_DEFENCE_TIMELIMIT");
    return;
  }
  std::wstring kMonster;
  const CMonsterDefMgr& kMonsters = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr();
  if (QdWorld::GetWorld() == nullptr || !MonsterDefName(kMonsters.GetDef(iMonsterNo), kMonster)) return;
  UIScriptServices().AddWarnData(CommunityEventDefenceLine(uiSeconds, kMonster), 1, 1);
}

void OnOpenEvents(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, sizeof(int32_t))) return DispatchDebugLine("[CommunityEvent] open-event list cut short\n");
  std::vector<int32_t> kOpen(uiCount);
  for (int32_t& iEventNo : kOpen) kPacket.Pop(iEventNo);
  // The new list is built aside and swapped in whole, so a failed count keeps the old one. It must
  // be in place before the script call, because SetEventList, which scripts can call, reads it.
  g_kOpenCommunityEvents.swap(kOpen);
  CallScript("CallSetEventList");
}

}  // namespace

std::wstring CommunityEventDefenceLine(uint32_t uiSeconds, const std::wstring& kMonster) {
  std::wstring kLine;
  // 125 seconds give 2 with text 8 and 5 with text 9; 120 give the minutes alone, and 0 leaves
  // only the notice.
  if (uiSeconds / 60 > 0) kLine += std::to_wstring(uiSeconds / 60) + TTW(8) + L" ";
  if (uiSeconds % 60 > 0) kLine += std::to_wstring(uiSeconds % 60) + TTW(9) + L" ";
  std::wstring kNotice = TTW(302107);
  const std::wstring kMarker = L"#MONSTER#";
  const size_t uiAt = kNotice.find(kMarker);
  // Only the first marker is replaced; a notice without one is shown unchanged.
  if (uiAt != std::wstring::npos) kNotice.replace(uiAt, kMarker.size(), kMonster);
  return kLine + kNotice;
}

bool CommunityEventGroupTooSmall(const CUnit& kUnit, int32_t iMinimum) {
  size_t uiMembers = 0;
  // A party of 3 is too small for a minimum of 4. A unit in no known group counts as one: a
  // minimum of 1 passes, 2 does not.
  return GroupSize(kUnit, uiMembers) ? uiMembers < static_cast<size_t>(iMinimum) : iMinimum > 1;
}

bool FindCommunityEventDef(int32_t iEventNo, SCommunityEventDef& kOut) {
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<kEventTable>();
  const auto kFound = kTable.find(iEventNo);
  if (kFound == kTable.end()) return false;
  kOut = SCommunityEventDef::FromRow(kFound->second);
  return true;
}

bool GetCurCommunityEventDef(SCommunityEventDef& kOut) { return FindCommunityEventDef(g_iCommunityEventNo, kOut); }

// Gathers every reason instead of stopping at the first; only a null unit returns early. A 0 in
// the level and group fields means no limit. Level 30 against a minimum of 35 on a wrong weekday,
// with all else met, gives 0x1 | 0x80 = 0x81, for which ShowCommunityEventConditionMsg shows the
// personal text alone.
uint32_t CheckCommunityEventCondition(CUnit* pkUnit, const SCommunityEventDef& kDef) {
  if (pkUnit == nullptr) return UNTESTABLE;
  uint32_t uiMask = 0;
  const int64_t i64Level = pkUnit->GetAbil(kAbilLevel);
  if (kDef.sMinLevel != 0 && i64Level < kDef.sMinLevel) uiMask |= LOW_LEVEL;
  if (kDef.sMaxLevel != 0 && i64Level > kDef.sMaxLevel) uiMask |= HIGH_LEVEL;
  if (kDef.cMinGroupSize != 0 && CommunityEventGroupTooSmall(*pkUnit, kDef.cMinGroupSize)) uiMask |= SMALL_GROUP;
  uiMask |= CheckClass(pkUnit->GetAbil(kAbilClass), kDef);
  uiMask |= CheckDates(kDef);
  uiMask |= CheckQuest(*pkUnit, kDef);
  uiMask |= CheckItem(*pkUnit, kDef);
  return uiMask;
}

void ShowCommunityEventConditionMsg(uint32_t uiMask) {
  constexpr uint32_t kPersonal = LOW_LEVEL | HIGH_LEVEL | SMALL_GROUP | CLASS_A | CLASS_B | QUEST | ITEM;
  constexpr uint32_t kDates = NOT_BEGUN | ENDED | NOT_TODAY;
  if ((uiMask & kPersonal) != 0) {
    MsgBoxByText(kPersonalRefusalText);
  } else if ((uiMask & kDates) != 0) {
    MsgBoxByText(kDateRefusalText);
  }
}

void SendReqCommunityEventEnter(int32_t iEventNo) {
  SCommunityEventDef kDef;
  if (!FindCommunityEventDef(iEventNo, kDef)) return;
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // Outside a party the player asks for himself; inside one only the master may ask, and others
  // get a text instead of a request.
  if (!PartyChecks::IsInParty()) return AskToEnter(pkPlayer, kDef);
  if (pkPlayer == nullptr) return;
  if (!PartyChecks::IsPartyMaster(pkPlayer->GetID())) return MsgBoxByText(kNotMasterText);
  AskToEnter(pkPlayer, kDef);
}

void SendReqEventProgressInfo() { g_kNetwork.SendPacket(Kt::Stream(kProgressRequest)); }

void BuildCommunityEventGroups(EventGroups& kOut) {
  kOut.clear();
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr) return;
  for (const auto& [iEventNo, kRow] : Kt::TSingleton<CTableDataManager>::Instance().Table<kEventTable>()) {
    SCommunityEventDef kDef = SCommunityEventDef::FromRow(kRow);
    const uint32_t uiMask = CheckCommunityEventCondition(pkPlayer, kDef);
    // Tested before the open list, so an ended event is dropped even when it is listed as open.
    if ((uiMask & ENDED) != 0) continue;
    const bool bOpen = std::find(g_kOpenCommunityEvents.begin(), g_kOpenCommunityEvents.end(), kDef.iEventNo) !=
                       g_kOpenCommunityEvents.end();
    // Open wins over refused: mask 0x81 goes to group 0 when listed as open, else to group 2; mask
    // 0 without listing goes to group 1. The definition is moved last, after its number has been
    // compared.
    kOut[bOpen ? 0 : (uiMask != 0 ? 2 : 1)].push_back(std::move(kDef));
  }
}

void AttachCommunityEventColorShadow() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  const CUnit* pkPlayer = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkPlayer == nullptr) return;
  // Expedition before party, and only one branch runs, so a player in both groups does not have
  // the shadow attached twice.
  if (InExpedition(*pkPlayer)) {
    for (const auto& [kChar, kEntry] : QdClientExpeditionMgr::Instance().GetUserList()) AttachColorShadow(ActorOf(kChar));
  } else if (!pkPlayer->GetPartyGuid().IsNull()) {
    for (const tagPartyMember& kMember : QdClientPartyMgr::Instance().GetMemberList()) {
      AttachColorShadow(ActorOf(kMember.CharGuid));
    }
  } else {
    AttachColorShadow(pkPilot->GetActor());
  }
}

void CheckCommunityEventWipe() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld != nullptr && !pkWorld->IsGroundAttr(kWipeGroundAttr)) return;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  const CUnit* pkPlayer = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkPlayer == nullptr || !pkPlayer->IsUnitType(UT_PLAYER)) return;
  // Each branch returns while someone still fights; falling through means the group is down. A
  // lone player counts as down when dead or without an actor.
  if (InExpedition(*pkPlayer)) {
    if (ExpeditionFights()) return;
  } else if (!pkPlayer->GetPartyGuid().IsNull()) {
    if (PartyFights()) return;
  } else if (pkPilot->GetActor() != nullptr && pkPlayer->IsAlive()) {
    return;
  }
  SCommunityEventDef kDef;
  // Activated, not toggled: a second wipe leaves the window open.
  if (GetCurCommunityEventDef(kDef) && kDef.cFailureWindow != 0) Activate(L"FRM_COMMUNITY_EVENT_FAILED");
}

// A packet cut short still returns true: the type belongs here, whatever its content.
bool RecvCommunityEventPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case 21702:
      OnEnterAnswer(kPacket);
      return true;
    case 21708:
      if (PopEventNo(kPacket, "delay notice")) Activate(L"FRM_COMMUNITY_EVENT_DELAY");
      return true;
    case 21709:
      OnStart(kPacket);
      return true;
    case 21710:
      OnSuccess(kPacket);
      return true;
    case 21714:
      OnWaiting(kPacket);
      return true;
    case 21715:
      OnMembers(kPacket);
      return true;
    case 21719:
      OnDefenceTime(kPacket);
      return true;
    case 21722:
      OnOpenEvents(kPacket);
      return true;
    default:
      return false;
  }
}

void RegisterCommunityEventScript(lua_State* L) {
  lua_tinker::def(L, "SendReqCommunityEventEnter", &SendReqCommunityEventEnter);
  lua_tinker::def(L, "SendReqEventProgressInfo", &SendReqEventProgressInfo);
  lua_tinker::def(L, "SetEventList", &SetEventList);
}
