// The defence mode's notices and answers, offered by the dispatcher's
// fallback chain. Each body is read whole before anything changes: one that
// ends early is logged and dropped, and the type still counts as taken.
#include <algorithm>
#include <climits>
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/Saturate.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/mission/DefenceCenterInfo.h"
#include "client/features/mission/DirectionSelectWindow.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The one request this code sends, and it has no body: the type alone is the message.
constexpr uint16_t PT_C_M_REQ_DEFENCE_SELECTION_GO = 13475;
constexpr int32_t kSuccessLevel = 0;
constexpr int32_t kFailureLevel = 1;
constexpr uint8_t kPointChatMode = 31;
constexpr int32_t kPointBonusText = 401150;
constexpr int32_t kPointText = 401151;
constexpr int32_t kAddTimeText = 400923;
constexpr int32_t kDefenceHpText = 400927;
constexpr int32_t kFallbackText = 10410;
constexpr uint64_t kPairBytes = 8;
// A wide-string count, a number and a GUID.
constexpr uint64_t kGuardianEntryBytes = 24;
// The least one team can take: its number and a skill count of zero, four bytes each.
constexpr uint64_t kSkillEntryBytes = 8;

// Pairs a result code of an answer with the number of the interface text that explains it.
struct SCodeText {
  uint32_t uiCode;
  int32_t iText;
};

// The last entry gives the same text as kFallbackText, so that code reads like an unlisted one.
constexpr SCodeText kSelectionTexts[] = {
    {0x80004BEF, 400917}, {0x80004BF0, 2851}, {0x80004BF1, 1240}, {0x80004BF2, 10410}};
// FailureText searches one table at a time, so the two codes shared with kDefenceHpTexts have to
// stand in both.
constexpr SCodeText kAddTimeTexts[] = {
    {0x800043EE, 400924}, {0x80004008, 401304}, {0x8000400E, 2851}, {0x80004010, 1240}};
constexpr SCodeText kDefenceHpTexts[] = {
    {0x80004BF4, 400929}, {0x80004025, 400928}, {0x8000400E, 2851}, {0x80004010, 1240}};

// Takes the table by reference so that its length comes from the type. In kSelectionTexts
// 0x80004BF0 gives 2851, while a code the table lacks gives 10410.
template <size_t N>
int32_t FailureText(const SCodeText (&kTable)[N], uint32_t uiCode) {
  for (const SCodeText& kEntry : kTable) {
    if (kEntry.uiCode == uiCode) return kEntry.iText;
  }
  return kFallbackText;
}

// The true tells the caller that the type was taken, not that the body was good, so a handler can
// end with this call in one statement.
bool Dropped(uint16_t usType) {
  DispatchDebugLine("defence packet %u ends early: dropped", static_cast<unsigned>(usType));
  return true;
}

bool DroppedPast32Bits(uint16_t usType) {
  DispatchDebugLine("defence packet %u holds a number past 32 bits: dropped", static_cast<unsigned>(usType));
  return true;
}

// A text that comes back empty shows no warning at all.
void Warn(const std::wstring& kText, int32_t iLevel) {
  if (!kText.empty()) AddWarnData(kText, iLevel, false);
}

// Adds to kOut while it reads, so a failure leaves it partly filled: callers hand in a local map
// and use it only on true. A count of zero succeeds with nothing added, and a key sent twice keeps
// its last value.
bool PopPairs(Kt::Stream& kPacket, QdMissionMgr::CONT_POINT& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kPairBytes)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    int32_t iKey = 0;
    int32_t iValue = 0;
    if (!kPacket.Pop(iKey) || !kPacket.Pop(iValue)) return false;
    kOut[iKey] = iValue;
  }
  return true;
}

// Fills kOut as it reads, like PopPairs, and a name sent twice keeps its last guardian. The entry
// size counts the name as empty, so it is a lower bound; a name that runs past the end fails at
// its own Pop.
bool PopGuardians(Kt::Stream& kPacket, QdMissionMgr::CONT_GUARDIAN& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kGuardianEntryBytes)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    std::wstring kName;
    SDefenceGuardian kGuardian;
    if (!kPacket.Pop(kName) || !kPacket.Pop(kGuardian.iGuardianNo) || !kPacket.Pop(kGuardian.kGuid)) return false;
    kOut[kName] = kGuardian;
  }
  return true;
}

// Every team's list is checked against the bytes left before it is read.
bool PopSkills(Kt::Stream& kPacket, QdDefenceSkillSet& kOut) {
  uint32_t uiTeams = 0;
  // Even a team without skills takes eight bytes, so 20 bytes after this count can hold two teams
  // at most.
  if (!kPacket.PopCount(uiTeams, kSkillEntryBytes)) return false;
  for (uint32_t i = 0; i < uiTeams; ++i) {
    int32_t iTeam = 0;
    uint32_t uiSkills = 0;
    if (!kPacket.Pop(iTeam) || !kPacket.PopCount(uiSkills, sizeof(int32_t))) return false;
    for (uint32_t j = 0; j < uiSkills; ++j) {
      int32_t iSkill = 0;
      if (!kPacket.Pop(iSkill)) return false;
      kOut.Add(iTeam, iSkill);
    }
  }
  return true;
}

// Serves texts with a single placeholder; RecvPoint fills three and does its own replacing.
std::wstring Replaced(int32_t iText, const wchar_t* pcKey, int32_t iValue) {
  Kt::vstring kText(TTW(iText));
  kText.Replace(pcKey, iValue);
  return kText.str();
}

// A control the window lacks is passed over, because the ids are built from slot numbers in the
// packet and need not match one.
void SetControlText(XUI::CXUI_Wnd& kWindow, const std::wstring& kId, int32_t iValue) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(kId)) pkControl->VSetText(std::to_wstring(iValue));
}

}  // namespace

// Each handler returns true on all its paths, whatever became of the body, so false comes only
// from the default and means the type is not one of these.
bool QdMissionMgr::ProcessDefencePacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case 13470: return RecvStartMission(kPacket);
    case 13472: return RecvStartWave(kPacket);
    // Taken without reading the body or changing anything.
    case 13474: return true;
    case 13476: CallScript("End_Defence_Mission"); return true;
    case 13478: return RecvTimer(kPacket);
    case 13480: return RecvDirectionCount(kPacket);
    case 13483: return RecvInfallibleSelection(kPacket);
    case 13485: return RecvAddTime(kPacket);
    case 13493: return RecvDefenceHp(kPacket);
    case 13495: return RecvPoint(kPacket);
    case 13498: return RecvGuardianList(kPacket);
    case 13502: return RecvSkillList(kPacket);
    // The pairs go into a map that is thrown away, so a good body has no effect. Both sides of the
    // || give true; a short body only adds the log line.
    case 13510: {
      CONT_POINT kDropped;
      return PopPairs(kPacket, kDropped) || Dropped(usType);
    }
    case 13512: return RecvPartyCount(kPacket);
    case 13516: CallScript("CallMissionStart"); return true;
    default: return false;
  }
}

// The scripts get the fields as sent, unsigned. The third is the stage,
// which keys the stage tables as a signed number: one beyond their range
// refuses the start.
bool QdMissionMgr::RecvStartMission(Kt::Stream& kPacket) {
  uint32_t uiA = 0, uiB = 0, uiStage = 0, uiD = 0, uiG = 0;
  uint8_t byE = 0;
  bool bF = false;
  // The fields are popped in wire order, and the || stops at the first that fails. Reordering them
  // would misread each field after the change.
  if (!kPacket.Pop(uiA) || !kPacket.Pop(uiB) || !kPacket.Pop(uiStage) || !kPacket.Pop(uiD) || !kPacket.Pop(byE) ||
      !kPacket.Pop(bF) || !kPacket.Pop(uiG)) {
    return Dropped(13470);
  }
  if (uiStage > static_cast<uint32_t>(INT32_MAX)) {
    DispatchDebugLine("defence packet 13470 refused: stage %u is no stage", static_cast<unsigned>(uiStage));
    return true;
  }
  // Only the low byte of the second field reaches the script: 0x0102 arrives as 2. The call comes
  // after both refusals, so a refused start runs no script.
  CallScript("Start_Defence_Mission", uiA, static_cast<uint32_t>(uiB & 0xFF), uiStage, uiD, static_cast<uint32_t>(byE),
             bF, uiG);
  // The cast keeps the value, since anything above INT32_MAX was refused above.
  SetDefenceStage(static_cast<int32_t>(uiStage));
  // RecvPoint adds each rise to this total, so a new mission has to start it at zero.
  SetGainedPoint(0);
  ShowFreeInstallPoints();
  SelectTeamMiniMap();
  return true;
}

void QdMissionMgr::SelectTeamMiniMap() {
  // Only team 2 gets the second map; any other team number falls to the first. Without a world
  // nothing is selected.
  if (IMissionWorld* pkWorld = World()) pkWorld->SelectMiniMap(GetDefenceTeam() == 2 ? "mini_02" : "mini_01");
}

bool QdMissionMgr::RecvStartWave(Kt::Stream& kPacket) {
  bool bA = false;
  uint8_t byB = 0;
  if (!kPacket.Pop(bA) || !kPacket.Pop(byB)) return Dropped(13472);
  CallScript("Start_Defence_Wave", bA, static_cast<int32_t>(byB));
  return true;
}

bool QdMissionMgr::RecvTimer(Kt::Stream& kPacket) {
  int32_t iTime = 0;
  if (!kPacket.Pop(iTime)) return Dropped(13478);
  CallScript("Set_Defence_Timer", iTime);
  return true;
}

bool QdMissionMgr::RecvDirectionCount(Kt::Stream& kPacket) {
  SDirectionVotes kVotes;
  // Read into a local first, so the window gets either a whole set of votes or no call.
  if (!kVotes.ReadFromPacket(kPacket)) return Dropped(13480);
  DirectionSelectWindow::SetDirectionCounts(kVotes);
  return true;
}

// The body has two parts. The result code comes first, and a nonzero one ends the matter with a
// warning; the other four fields are read only after a code of 0.
bool QdMissionMgr::RecvInfallibleSelection(Kt::Stream& kPacket) {
  uint32_t uiCode = 0;
  if (!kPacket.Pop(uiCode)) return Dropped(13483);
  if (uiCode != 0) {
    Warn(TTW(FailureText(kSelectionTexts, uiCode)), kFailureLevel);
    return true;
  }
  Kt::GUID kUser;
  bool bDone = false;
  uint8_t bySide = 0;
  int32_t iCount = 0;
  if (!kPacket.Pop(kUser) || !kPacket.Pop(bDone) || !kPacket.Pop(bySide) || !kPacket.Pop(iCount)) {
    return Dropped(13483);
  }
  // Sent before the player check below, so the request goes out even when there is no player unit
  // and the window is not shown.
  if (bDone) g_kNetwork.SendPacket(Kt::Stream(PT_C_M_REQ_DEFENCE_SELECTION_GO));
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return true;
  DirectionSelectWindow::ShowInfallibleSelection(kUser, bySide, iCount, bDone);
  return true;
}

// A nonzero code is a failure, and the time after it is then not read.
bool QdMissionMgr::RecvAddTime(Kt::Stream& kPacket) {
  uint32_t uiCode = 0;
  if (!kPacket.Pop(uiCode)) return Dropped(13485);
  if (uiCode != 0) {
    Warn(TTW(FailureText(kAddTimeTexts, uiCode)), kFailureLevel);
    return true;
  }
  int32_t iMs = 0;
  if (!kPacket.Pop(iMs)) return Dropped(13485);
  CallScript("Add_Defence_Time", iMs);
  // The script gets the milliseconds, the player whole seconds: 90500 is shown as 90.
  Warn(Replaced(kAddTimeText, L"#TIME#", iMs / 1000), kSuccessLevel);
  return true;
}

// Follows RecvAddTime's pattern, but changes no state and calls no script: the outcome is a
// warning line either way.
bool QdMissionMgr::RecvDefenceHp(Kt::Stream& kPacket) {
  uint32_t uiCode = 0;
  if (!kPacket.Pop(uiCode)) return Dropped(13493);
  if (uiCode != 0) {
    Warn(TTW(FailureText(kDefenceHpTexts, uiCode)), kFailureLevel);
    return true;
  }
  int32_t iHp = 0;
  if (!kPacket.Pop(iHp)) return Dropped(13493);
  Warn(Replaced(kDefenceHpText, L"#HP#", iHp), kSuccessLevel);
  return true;
}

// Replaces the points of all teams at once, and works out this player's gain by comparing the old
// total with the new map. Everything that can refuse the notice is done before the swap.
bool QdMissionMgr::RecvPoint(Kt::Stream& kPacket) {
  int32_t iTeam = 0, iPoint = 0, iBonus = 0;
  uint8_t byFlag = 0;
  CONT_POINT kPoints;
  if (!kPacket.Pop(iTeam) || !kPacket.Pop(iPoint) || !kPacket.Pop(iBonus) || !kPacket.Pop(byFlag) ||
      !PopPairs(kPacket, kPoints)) {
    return Dropped(13495);
  }
  // The rise, the gain and the sum are formed wide; a notice whose gain or
  // sum no 32-bit field holds is refused before anything changes.
  const int32_t iBefore = GetDefencePoint();
  // A team missing from the new map counts as 0 points.
  const auto kOwn = kPoints.find(GetDefenceTeam());
  const int64_t i64Rise = int64_t{kOwn != kPoints.end() ? kOwn->second : 0} - iBefore;
  // Only rises count as gained. From 300 to 450 with 200 gained before gives 350; a later drop to
  // 250 is a rise of -200, which adds 0 and leaves 350.
  const int64_t i64Gained = int64_t{m_iGainedPoint} + std::max<int64_t>(i64Rise, 0);
  const int64_t i64Sum = int64_t{iPoint} + iBonus;
  // For example, 2000000000 points and a bonus of 200000000 pass INT32_MAX, and the whole notice
  // is dropped, the point map included.
  if (!Kt::FitsInt32(i64Gained) || !Kt::FitsInt32(i64Sum)) return DroppedPast32Bits(13495);
  const int32_t iSum = static_cast<int32_t>(i64Sum);
  // From here on the notice is applied. The swap comes before the refresh, so the new points are
  // in place when it runs.
  m_kPointMap.swap(kPoints);
  DefenceCenterInfo::Refresh();
  m_iGainedPoint = static_cast<int32_t>(i64Gained);
  // ShowStageSubInfo prints this sum later; notices with another flag leave the earlier one
  // standing.
  if (byFlag == 1) m_iLastPointSum = iSum;
  // Another team's notice, or one with 0 points and only a bonus, still updates the map but writes
  // no chat line.
  if (iTeam == GetDefenceTeam() && iPoint != 0) {
    // With 100 points and a bonus of 20 the bonus text is used and #SUM# becomes 120; with no
    // bonus the plain text goes through the same replacements.
    Kt::vstring kText(TTW(iBonus != 0 ? kPointBonusText : kPointText));
    kText.Replace(L"#POINT#", iPoint);
    kText.Replace(L"#BONUS#", iBonus);
    kText.Replace(L"#SUM#", iSum);
    AddChatLine(kPointChatMode, kText.str());
  }
  GuardianPanels::RefreshOpenPointTexts();
  return true;
}

// The packet carries the complete list, so the map is replaced, not merged, and what changed is
// found by comparing old and new afterwards.
bool QdMissionMgr::RecvGuardianList(Kt::Stream& kPacket) {
  Kt::GUID kInstaller;
  CONT_GUARDIAN kGuardians;
  if (!kPacket.Pop(kInstaller) || !PopGuardians(kPacket, kGuardians)) return Dropped(13498);
  // Has to come before RebuildGuardianPosList, which walks m_kGuardianMap.
  m_kGuardianMap.swap(kGuardians);
  ShowFreeInstallPoints();
  RebuildGuardianPosList();
  PlayUISound(L"defence-comeon");
  // kGuardians now holds the old map: a point's guardian is new or replaced
  // when its unit changed.
  bool bCurrentChanged = false;
  for (const auto& [kPoint, kGuardian] : m_kGuardianMap) {
    const auto kBefore = kGuardians.find(kPoint);
    // Only the unit's GUID is compared: a new definition number on the same unit counts as
    // unchanged. Points that lost their guardian are not visited, since the loop walks the new
    // map.
    if (kBefore != kGuardians.end() && kBefore->second.kGuid == kGuardian.kGuid) continue;
    if (kPoint == m_kCurInstallPoint) bCurrentChanged = true;
    // The range is shown only on the client of the player who installed the guardian.
    if (QdPilotMan::Get().IsMyPlayer(kInstaller)) ShowInstalledRangeEffect(kPoint, kGuardian);
  }
  if (bCurrentChanged) {
    XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
    // The [] cannot add an entry here, because bCurrentChanged is set only for a point found in
    // this map.
    const int32_t iKey = m_kGuardianMap[m_kCurInstallPoint].iGuardianNo;
    if (pkManager != nullptr) {
      GuardianPanels::RefreshUpgradePanel(pkManager->FindActive(L"SFRM_UPGRADE_GUARDIAN"), iKey, GetGuardianDef(iKey));
    }
  }
  return true;
}

// Starts from an empty list each time. A guardian whose pilot is not found, or whose world object
// is not a QdActor, is left out, so the list can be shorter than the map.
void QdMissionMgr::RebuildGuardianPosList() {
  m_kGuardianPosList.clear();
  for (const auto& [kName, kGuardian] : m_kGuardianMap) {
    const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuardian.kGuid);
    const QdActor* pkActor = pkPilot != nullptr ? dynamic_cast<const QdActor*>(pkPilot->GetWorldObject()) : nullptr;
    if (pkActor == nullptr) continue;
    // The pilot is not null here: without one the actor is null too, and the entry was skipped.
    m_kGuardianPosList.push_back({kGuardian.kGuid, pkActor->GetPos(), 0, pkPilot->GetAbil(kTeamAbility)});
  }
}

bool QdMissionMgr::RecvSkillList(Kt::Stream& kPacket) {
  QdDefenceSkillSet kSkills;
  // Read into a local set, so a body that ends early leaves the learned skills as they were.
  if (!PopSkills(kPacket, kSkills)) return Dropped(13502);
  m_kLearnedSkills.CopyFrom(kSkills);
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) {
    GuardianPanels::RefreshSkillPanel(pkManager->FindActive(L"SFRM_DEFENCE_LEARNSKILL"));
  }
  GuardianPanels::RefreshOpenUpgradePanel();
  CloseToolTip(nullptr, 0);
  return true;
}

bool QdMissionMgr::RecvPartyCount(Kt::Stream& kPacket) {
  CONT_POINT kWait;
  CONT_POINT kPlay;
  // Both lists are read before the window is looked up, so a short body is logged even while the
  // window is closed.
  if (!PopPairs(kPacket, kWait) || !PopPairs(kPacket, kPlay)) return Dropped(13512);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(L"FRM_CREATE_DEFENCE") : nullptr;
  if (pkWindow == nullptr) return true;
  // Slot 3 goes to the control FRM_WAIT3. A slot the packet leaves out keeps the number it showed
  // before.
  for (const auto& [iSlot, iValue] : kWait) SetControlText(*pkWindow, L"FRM_WAIT" + std::to_wstring(iSlot), iValue);
  for (const auto& [iSlot, iValue] : kPlay) SetControlText(*pkWindow, L"FRM_PLAY" + std::to_wstring(iSlot), iValue);
  return true;
}
