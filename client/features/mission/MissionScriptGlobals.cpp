/*
 * Binds the mission features to the names the Lua scripts call. Most functions are thin wrappers
 * that unpack script types such as lwUIWnd and lwGUID and pass the call to QdMissionMgr, a panel
 * class or a free function. LuaRecvMissionInfo is the main way data comes in: it reads the mission
 * packet, stores it in the shared MissionSelection and may open the entry window. The small
 * getters and the entry checks later read that same selection, so their answers depend on the last
 * packet taken in. RegisterMissionScripts must run before scripts use these names.
 */
#include "client/features/mission/MissionScriptGlobals.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/mission/DefenceCenterInfo.h"
#include "client/features/mission/DirectionSelectWindow.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/MissionLevelGlobals.h"
#include "client/features/mission/MissionQuestChecks.h"
#include "client/features/mission/MissionCards.h"
#include "client/features/mission/MissionEntryWindow.h"
#include "client/features/mission/MissionRewards.h"
#include "client/features/mission/MissionScore.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/SMissionInformation.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/party/PartyChecks.h"
#include "client/net/DispatchLog.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint3.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdHiddenRewordItemMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t PT_C_N_REQ_TAKE_COUPON = 17001;
constexpr uint16_t PT_C_N_REQ_MISSION_RANK = 13445;
constexpr uint16_t PT_C_N_REQ_MISSION_RANK_TOP = 13446;

QdMissionMgr& Mgr() { return QdMissionMgr::Instance(); }

void LuaMissionMgrInit() { Mgr().Init(); }

void LuaSetGuardianInstallLoc(const char* pcName) {
  // A null name is dropped before it reaches the text conversion, and the current install point
  // stays as it was.
  if (pcName != nullptr) Mgr().SetCurInstallPoint(UNI(pcName));
}

bool LuaIsGuardianInstall(lwGUID kGuid) { return Mgr().IsGuardianUnit(kGuid.GetGUID()); }

bool LuaIsGuardianInstallStr(const char* pcName) {
  // A null name answers false, just as a point that is not taken does.
  return pcName != nullptr && Mgr().IsInstallPointTaken(UNI(pcName));
}

lwPoint3 LuaGetDefenceGuardianNeedPos() { return lwPoint3(Mgr().GetNearestInstallPos()); }

void LuaOnEnterGuardianInstallTrigger(const char* pcName, lwPoint3 kPos) {
  // The call operator of lwPoint3 hands out the engine point it wraps.
  if (pcName != nullptr) Mgr().ShowInstallLight(UNI(pcName), kPos());
}

void LuaOnLeaveGuardianInstallTrigger() { Mgr().HideInstallLight(); }

int LuaMissionRankingRewardItem(int iFirst, int iSecond, int iThird) {
  return GetRankingRewardItem(iFirst, iSecond, iThird);
}

// The direction goes out as the byte the script's number makes.
void LuaRequestInfallibleSelection(int32_t iDirection) {
  // Only the low eight bits survive the cast: 257 goes out as 1 and -1 as 255.
  DirectionSelectWindow::RequestInfallibleSelection(static_cast<uint8_t>(iDirection));
}

void LuaSetDefenceSelectUI(int32_t iStage) { DirectionSelectWindow::FillDirectionWindow(iStage); }

// Clearing has no method of its own; it is the same call as viewing, with a null window.
void LuaClearGuardianDetectRangeEffect() { Mgr().ShowRangeEffectAtInstallPoint(nullptr); }
void LuaViewGuardianDetectRangeEffect(lwUIWnd kWindow) { Mgr().ShowRangeEffectAtInstallPoint(kWindow.GetWnd()); }
void LuaOnDefenceGuardianMouseOver(lwUIWnd kIcon) { Mgr().ShowGuardianPreview(kIcon.GetWnd()); }
void LuaOnDefenceGuardianMouseOut() { Mgr().EndGuardianPreview(); }

void LuaCallDefenceSkillLearn(lwUIWnd kWindow) { Mgr().LearnSkill(kWindow.GetWnd()); }
void LuaCallGuardianUI(lwGUID kGuid) { Mgr().OpenGuardianUI(kGuid.GetGUID()); }
void LuaCallInstallGuardian(lwUIWnd kWindow) { Mgr().AskInstallGuardian(kWindow.GetWnd()); }
void LuaCallRemoveGuardian() { Mgr().AskRemoveGuardian(); }
void LuaCallUpgradeGuardian(lwUIWnd kButton) { Mgr().AskUpgradeGuardian(kButton.GetWnd()); }

bool LuaIsAutoLevel(int32_t iMissionNo) { return HasAutoLevel(iMissionNo); }
int32_t LuaGetEnterDefenceMinLevel(int32_t iMissionNo, int32_t iLevel) {
  return GetEnterDefenceMinLevel(iMissionNo, iLevel);
}
int32_t LuaGetEnterDefenceMaxLevel(int32_t iMissionNo, int32_t iLevel) {
  return GetEnterDefenceMaxLevel(iMissionNo, iLevel);
}

// The cast turns a negative index into a very large one, -1 into 4294967295, so the manager never
// sees a negative number.
void LuaStrategyItemDoAction(int32_t iIndex) { Mgr().UseStrategyItem(static_cast<uint32_t>(iIndex)); }

void LuaUpdateDefenceMissionGuardian(lwUIWnd kWindow) { GuardianPanels::UpdateDefenceMissionGuardian(kWindow.GetWnd()); }
void LuaUpdateDefenceMissionSkill(lwUIWnd kWindow) { GuardianPanels::UpdateDefenceMissionSkill(kWindow.GetWnd()); }
int32_t LuaGetDefence7RelayPoint(int32_t iStage) { return GetDefence7RelayPoint(iStage); }

void LuaSetMissionDefenceHp(lwGUID kUnit, lwUIWnd kWindow) { SetMissionDefenceHp(kUnit.GetGUID(), kWindow.GetWnd()); }
void LuaSetMissionGray(lwUIWnd kWindow, int32_t iMissionNo, int32_t iSlot) {
  SetMissionGray(kWindow.GetWnd(), iMissionNo, iSlot);
}
void LuaGetMissionPlayCount(lwUIWnd kWindow) { ShowMissionPlayCount(kWindow.GetWnd()); }
void LuaMissionUISetQuest(lwUIWnd kWindow) { MissionUISetQuest(kWindow.GetWnd()); }

void SendPair(uint16_t usType, int32_t iFirst, int32_t iSecond) {
  // The two numbers are written in the order given, and that order is the layout of the body. Both
  // rank requests share it and differ only in the packet type.
  Kt::Stream kPacket(usType);
  kPacket.Push(iFirst);
  kPacket.Push(iSecond);
  g_kNetwork.SendPacket(kPacket);
}
void LuaCallRankInfo(int32_t iFirst, int32_t iSecond) { SendPair(PT_C_N_REQ_MISSION_RANK, iFirst, iSecond); }
void LuaCallRankTop(int32_t iFirst, int32_t iSecond) { SendPair(PT_C_N_REQ_MISSION_RANK_TOP, iFirst, iSecond); }

bool LuaStrategyDefenceResultUI(lwUIWnd kWindow) { return StrategyDefenceResultUI(kWindow.GetWnd()); }

// Reads the same result that StrategyDefenceResultUI uses to choose its stage, so script and
// window agree on whether this was the last one.
bool LuaIsMissionLastStage() { return QdMissionComplete::Instance().GetResult().IsLastStage(); }

// A manager made for the call, as the rewards read the installed table;
// 0 without the player.
template <typename F>
int32_t AtPlayerLevel(F fnRead) {
  // Shared frame of the two hidden reward lookups: it supplies the manager and the player's level,
  // and the caller's function does the reading. The manager dies on return, so fnRead must hand
  // back a plain number and keep no reference to it.
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (pkUnit == nullptr) return 0;
  QdHiddenRewordItemMgr kRewards;
  return fnRead(kRewards, pkUnit->GetAbil(1));
}
// How many of the item the player's bags hold.
int32_t LuaHiddenRewordItemView(int32_t iItemNo) {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  // A missing player and a missing inventory both count as 0 items, so a script cannot tell them
  // from empty bags.
  const QdInventory* pkInven = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  return pkInven != nullptr ? pkInven->GetTotalCountInBags(iItemNo) : 0;
}

int32_t LuaHiddenRewordItemView2(int32_t iAfter) {
  // iAfter is captured by value and goes in behind the level; the answer is the manager's next
  // reward number for that pair.
  return AtPlayerLevel([iAfter](QdHiddenRewordItemMgr& kRewards, int32_t iLevel) {
    return kRewards.GetNextRewordNo(iLevel, iAfter);
  });
}
int32_t LuaHiddenRewordItemViewIcon(int32_t iNumber) {
  return AtPlayerLevel([iNumber](QdHiddenRewordItemMgr& kRewards, int32_t iLevel) {
    return kRewards.GetRewordByLevel(iLevel, iNumber, false);
  });
}

void LuaOnCallDefenceLearnSkill(lwUIWnd kWindow) { GuardianPanels::RefreshSkillPanel(kWindow.GetWnd()); }

void LuaDisplayStrategicPoint(lwUIWnd kWindow) { DefenceCenterInfo::DisplayStrategicPoint(kWindow.GetWnd()); }

// These accessors work directly on the one shared MissionSelection. What a script sets here is
// what the C++ code reads next, and no copy is kept for the script.
int32_t LuaGetMissionNo() { return MissionSelection::Get().iMissionNo; }
int32_t LuaGetMissionMapCount() { return MissionSelection::Get().iMapCount; }
void LuaSetMissionCountMap(int32_t iCount) { MissionSelection::Get().iMapCount = iCount; }
int32_t LuaGetMissionDifficultyLevel() { return MissionSelection::Get().iDifficultyLevel; }
void LuaSetMissionDifficultyLevel(int32_t iLevel) { MissionSelection::Get().iDifficultyLevel = iLevel; }

bool LuaIsMissionComplatedQuest(int32_t iType) {
  // Only types 6 and 7 have quests to ask the manager about; every other type counts as completed.
  if (iType == 7) return Mgr().IsLevel7QuestDone();
  if (iType == 6) return Mgr().IsLevel6QuestDone();
  return true;
}

int32_t LuaGetDefence7MinLevel() { return MissionSelection::Get().iDefence7MinLevel; }
int32_t LuaGetDefence7MaxLevel() { return MissionSelection::Get().iDefence7MaxLevel; }

bool LuaDefence7EnterLevelCheck() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  // Without a player unit the check passes. Otherwise both bounds belong to the range: with 40 to
  // 60, levels 40 and 60 pass while 39 and 61 fail.
  if (pkUnit == nullptr) return true;
  const int32_t iLevel = pkUnit->GetAbil(1);
  return MissionSelection::Get().iDefence7MinLevel <= iLevel && iLevel <= MissionSelection::Get().iDefence7MaxLevel;
}

int32_t LuaIsEventMission() { return MissionSelection::Get().iEventMission; }

// The index is compared unsigned: a negative one is outside.
int32_t LuaGetMissionRequiredItemNo(int32_t iIndex) {
  const std::vector<int32_t>& kItems = MissionSelection::Get().kRequiredItems;
  // The cast lets one comparison cover both ends: -1 becomes 4294967295, which is not below the
  // size, so the answer is 0 just as for an index past the end or an empty list.
  const auto uiIndex = static_cast<uint32_t>(iIndex);
  return uiIndex < kItems.size() ? kItems[uiIndex] : 0;
}

bool IsPartyMemberNotMaster() {
  // The player's GUID must be known before the master test can use it. If it cannot be read, the
  // answer is false and the player is treated like one who may open the window.
  Kt::GUID kPlayer;
  return PartyChecks::IsInParty() && QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) &&
         !PartyChecks::IsPartyMaster(kPlayer);
}

// A body that ends early is dropped whole and answers 0. A party member
// who is not its master keeps the values but opens no window.
int32_t LuaRecvMissionInfo(lwPacket kPacket) {
  SMissionInformation kInfo;
  // The nil test stands first because GetPacket is dereferenced right after it. Everything is read
  // into a local kInfo, so a short body leaves the manager and the selection untouched.
  if (kPacket.IsNil() || !kInfo.ReadFromPacket(*kPacket.GetPacket())) {
    DispatchDebugLine("mission information ends early: dropped");
    return 0;
  }
  // The level 7 and level 6 quest lists go to the manager, while the remaining values go into the
  // selection below.
  Mgr().SetLevel7QuestNo(kInfo.kLevel7Quests);
  Mgr().SetLevel6QuestNo(kInfo.kLevel6Quests);
  MissionSelection& kSelection = MissionSelection::Get();
  // The player record arrives as raw bytes, but its reader takes a stream. The bytes are therefore
  // pushed into a temporary one and parsed from there.
  Kt::Stream kRecord;
  kRecord.Push(kInfo.kPlayerRecord.data(), kInfo.kPlayerRecord.size());
  kSelection.kPlayerRecord.ReadFromPacket(kRecord);
  kSelection.iDefence7MinLevel = kInfo.iDefence7MinLevel;
  kSelection.iDefence7MaxLevel = kInfo.iDefence7MaxLevel;
  kSelection.iEventMission = kInfo.iEventMission;
  kSelection.kRequiredItems = kInfo.kRequiredItems;
  // CheckScenarioMissionEnter picks its two hint quests from the level 5 and level 6 lists and
  // also reads the scenario list, so the three have to come from the same packet.
  kSelection.kLevel5QuestList = kInfo.kLevel5QuestList;
  kSelection.kLevel6QuestList = kInfo.kLevel6QuestList;
  kSelection.kLevel6NeedItemList = kInfo.kLevel6NeedItemList;
  kSelection.kScenarioEnterList = kInfo.kScenarioEnterList;
  // CollectMissionQuests takes the mission number from here and does nothing while it is 0.
  kSelection.iMissionNo = kInfo.kEntry.iMissionNo;
  // This test has to stay below the assignments, so that party members also have current values
  // for the getters and checks. The auto-level flag is set only for a player whose window opens.
  if (IsPartyMemberNotMaster()) return 0;
  kSelection.bAutoLevel = HasAutoLevel(kInfo.kEntry.iMissionNo);
  MissionEntryWindow::Open(kInfo.iKind, kInfo.kEntry, kSelection.kLevel6NeedItemList);
  // The script gets the kind of the window that was asked for; 0 also stands for a dropped packet
  // and for a party member who is not the master.
  return kInfo.iKind;
}

}  // namespace

bool SendTakeCoupon(const char* pcCoupon) {
  // False means there was no text and nothing was sent. True only says that the request was handed
  // to the network, not that the coupon was accepted.
  if (pcCoupon == nullptr) return false;
  Kt::Stream kPacket(PT_C_N_REQ_TAKE_COUPON);
  kPacket.Push(UNI(pcCoupon));
  g_kNetwork.SendPacket(kPacket);
  return true;
}

// The quoted names are what scripts call, so a C++ function can be renamed freely but its string
// cannot without changing the scripts. Functions that take only plain numbers or text can be bound
// directly; those taking a window or GUID go through a wrapper above.
void RegisterMissionScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "MissionMgrInit", &LuaMissionMgrInit);
  def(L, "SetGuardianInstallLoc", &LuaSetGuardianInstallLoc);
  def(L, "IsGuardianInstall", &LuaIsGuardianInstall);
  def(L, "IsGuardianInstallStr", &LuaIsGuardianInstallStr);
  def(L, "GetDefenceGuardianNeedPos", &LuaGetDefenceGuardianNeedPos);
  def(L, "ClearGuardianDetectRangeEffect", &LuaClearGuardianDetectRangeEffect);
  def(L, "ViewGuardianDetectRangeEffect", &LuaViewGuardianDetectRangeEffect);
  def(L, "OnDefenceGuardianMouseOver", &LuaOnDefenceGuardianMouseOver);
  def(L, "OnDefenceGuardianMouseOut", &LuaOnDefenceGuardianMouseOut);
  def(L, "OnEnterGuardianInstallTrigger", &LuaOnEnterGuardianInstallTrigger);
  def(L, "OnLeaveGuardianInstallTrigger", &LuaOnLeaveGuardianInstallTrigger);
  def(L, "Send_REQ_DEFENCE_INFALLIBLE_SELECTION", &LuaRequestInfallibleSelection);
  def(L, "DisplayIcon_InfallibleSelection", &DirectionSelectWindow::DisplayInfallibleIcons);
  def(L, "DisplayIcon_DefenceSelectUI", &DirectionSelectWindow::DisplayRewardIcon);
  def(L, "Set_DefenceSelectUI", &LuaSetDefenceSelectUI);
  def(L, "SendTakeCoupon", &SendTakeCoupon);
  def(L, "GetMissionNo", &LuaGetMissionNo);
  def(L, "GetMissionMapCount", &LuaGetMissionMapCount);
  // A second script name for the same getter: it counts nothing and returns the stored iMapCount,
  // which SetMissionCountMap changes.
  def(L, "CalcMissionCount", &LuaGetMissionMapCount);
  def(L, "SetMissionCountMap", &LuaSetMissionCountMap);
  def(L, "GetMissionDifficultyLevel", &LuaGetMissionDifficultyLevel);
  def(L, "SetMissionDifficultyLevel", &LuaSetMissionDifficultyLevel);
  def(L, "IsMissionComplatedQuest", &LuaIsMissionComplatedQuest);
  def(L, "GetDefence7MinLevel", &LuaGetDefence7MinLevel);
  def(L, "GetDefence7MaxLevel", &LuaGetDefence7MaxLevel);
  def(L, "Defence7EnterLevelCheck", &LuaDefence7EnterLevelCheck);
  def(L, "IsEventMission", &LuaIsEventMission);
  def(L, "GetMissionRequiredItemNo", &LuaGetMissionRequiredItemNo);
  // Bound under the packet's name; the script passes the received packet in and gets the window
  // kind back.
  def(L, "Recv_PT_M_C_ANS_MISSION_INFO", &LuaRecvMissionInfo);
  def(L, "DisplayStrategicPoint", &LuaDisplayStrategicPoint);
  def(L, "CallDefenceSkillLearn", &LuaCallDefenceSkillLearn);
  def(L, "CallGuardianUI", &LuaCallGuardianUI);
  def(L, "CallInstallGuardian", &LuaCallInstallGuardian);
  def(L, "CallRemoveGuardian", &LuaCallRemoveGuardian);
  def(L, "CallUpgradeGuardian", &LuaCallUpgradeGuardian);
  def(L, "OnCallDefenceLearnSkill", &LuaOnCallDefenceLearnSkill);
  def(L, "IsAutoLevel", &LuaIsAutoLevel);
  def(L, "IsMissionLastStage", &LuaIsMissionLastStage);
  def(L, "StrategyDefenceResultUI", &LuaStrategyDefenceResultUI);
  def(L, "HiddenRewordItemView", &LuaHiddenRewordItemView);
  def(L, "HiddenRewordItemView2", &LuaHiddenRewordItemView2);
  def(L, "HiddenRewordItemViewIcon", &LuaHiddenRewordItemViewIcon);
  // Bound without a wrapper, like the other functions whose parameters need no unpacking.
  def(L, "IsOpenDefenseModeTable", &IsOpenDefenseModeTable);
  def(L, "StrategyItemDoAction", &LuaStrategyItemDoAction);
  def(L, "DisPlayMissionUpdateScore", &DisPlayMissionUpdateScore);
  def(L, "CallDefenceMissionReward", &CallDefenceMissionReward);
  def(L, "GetDefenceResultStage", &GetDefenceResultStage);
  def(L, "CallMissionRebirthUI", &CallMissionRebirthUI);
  def(L, "CallRankInfo", &LuaCallRankInfo);
  def(L, "CallRankTop", &LuaCallRankTop);
  def(L, "SetMission_Defence_Hp", &LuaSetMissionDefenceHp);
  def(L, "SetMissionGray", &LuaSetMissionGray);
  def(L, "GetMissionPlayCount", &LuaGetMissionPlayCount);
  def(L, "MissionUISetQuest", &LuaMissionUISetQuest);
  def(L, "GetMissionExpUI", &GetMissionExpUI);
  def(L, "GetMissionImgPath", &GetMissionImgPath);
  def(L, "UpdateDefenceMissionGuardian", &LuaUpdateDefenceMissionGuardian);
  def(L, "UpdateDefenceMissionSkill", &LuaUpdateDefenceMissionSkill);
  def(L, "GetDefence7RelayPoint", &LuaGetDefence7RelayPoint);
  def(L, "GetEnterDefenceMinLevel", &LuaGetEnterDefenceMinLevel);
  def(L, "GetEnterDefenceMaxLevel", &LuaGetEnterDefenceMaxLevel);
  def(L, "MissionRankingRewardItem", &LuaMissionRankingRewardItem);
  // The level functions and the quest checks keep their own lists of names. They are chained here
  // so that a single call makes the whole mission group available to a Lua state.
  RegisterMissionLevelGlobals(L);
  RegisterMissionQuestChecks(L);
}
