/*
 * Runs the race on the client: its packets cover the begin notice, countdown, start, live records
 * and result, and are acted on mostly by handing values to script functions and filling windows.
 * Record and result packets are read in full before anything on screen changes. The event number
 * is shared with the community events and is set by the begin notice and the countdown; the speed
 * and skill queries depend on it being other than 0.
 */
#include "client/features/events/RunningEvent.h"

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/events/EventWindows.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/state/MapName.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "xui/base/CXUI_Wnd.h"

SRunningEventDef g_kRunningEventDef;
// The last record seen for each rank, kept to tell whether a row has changed; a rank missing from
// a new list keeps its entry.
std::map<int32_t, SRunningRecord> g_kRunningRecords;

namespace {

// Rank, name count, no-time flag, time and second value.
constexpr uint64_t kLeastRecordBytes = 4 + 4 + 1 + 2 + 4;
// Rank, name count, arrival time, medal flag and item count.
constexpr uint64_t kLeastResultBytes = 4 + 4 + 4 + 1 + 4;
constexpr size_t kMostRewards = 10;
// Fewer than the ten rewards kept: a result row shows only the first four.
constexpr int32_t kResultSlots = 4;
// Rows 1 to 3 belong to the ranks of the same number, row 4 to the player's own record.
constexpr int32_t kOwnRow = 4;
constexpr int32_t kLeaderRows = 3;
constexpr int32_t kRaceTitleText = 302303;
constexpr int32_t kMinutesText = 176;
constexpr int32_t kSecondsText = 177;
constexpr int32_t kBreakdownInputLock = 28;
constexpr int32_t kResultNoticeText = 302311;
constexpr uint8_t kResultNoticeChatMode = 12;
constexpr const wchar_t* kResultWindow = L"SFRM_RUNNING_RANKING_EVENT_RESULT";
constexpr int32_t kWinnerEffect = 442401;
constexpr int32_t kWinnerEffectValue = 98005540;
constexpr int32_t kMedalSlot = 99999999;
constexpr float kMedalScale = 0.3f;
constexpr const char* kMedalNode = "p_ef_star";
constexpr const char* kMedalParticles[kLeaderRows] = {"se_race_run_gold", "se_race_run_silver", "se_race_run_bronze"};

using eventwindow::Activate;
using eventwindow::FindOpen;

// Accepts a null parent and a missing child, so callers can pass on the result of GetControl
// untested.
void SetChildText(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr) pkChild->VSetText(kText);
}

// An empty name means no player pilot; the callers then match no entry as the player's own.
std::wstring OwnName() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? pkPilot->GetName() : std::wstring();
}

// No table the client reads is known to hold the race's row (its speed,
// its mana and whether every action is allowed): the player's abilities
// and the records stay as they were.
void OnRunningEventInfo(Kt::Stream& kPacket) {
  int32_t iEventNo = 0;
  int32_t iBeginTime = 0;
  if (!kPacket.Pop(iEventNo) || !kPacket.Pop(iBeginTime)) {
    return DispatchDebugLine("[RunningEvent] race information cut short\n");
  }
  if (XUI::CXUI_Wnd* pkMiniMap = FindOpen(L"FRM_MINIMAP")) pkMiniMap->Close(false);
  if (FindOpen(L"SFRM_BIG_MAP") == nullptr) UIMapGlobals::OnCallCenterMiniMap(lwGUID(), 0);
  CallScript("CallCommunityEventMiniCard", iEventNo);
  // Looked up after the script call, so the text is set only if the card is open by then.
  XUI::CXUI_Wnd* pkCard = FindOpen(L"FRM_COMMUNITY_EVENT_MINICARD");
  SetChildText(pkCard != nullptr ? pkCard->GetControl(L"FRM_BG") : nullptr, L"FRM_DIFF",
               L"{C=0xFFf7ea96/T=FTcts_13/}" + TTW(400970) + L"{C=0xFFfffbc7/T=FTcts_13/}" + TTW(302303));
  g_iCommunityEventNo = iEventNo;
  // A begin time of 0 skips the timer scripts, but the event number is already stored.
  if (iBeginTime == 0) return;
  CallScript("RunningEvent_SetBeginTimeNfy", iBeginTime);
  CallScript("RunningEvent_NotifyTime", iBeginTime, 302108, 302109);
}

void OnCountdown(Kt::Stream& kPacket) {
  int32_t iEventNo = 0;
  if (!kPacket.Pop(iEventNo)) return DispatchDebugLine("[RunningEvent] countdown cut short\n");
  Activate(L"FRM_RACE_COUNTDOWN10");
  g_iCommunityEventNo = iEventNo;
}

// Rank 0 is passed for the leader rows, whose row number is the rank already; the own row passes
// the real rank.
void UpdateRow(int32_t iRow, int32_t iRank, const SRunningRecord& kRecord, int32_t iSecond, bool bChanged) {
  CallScript("RunningEvent_UR_SetMoveSlide", iRow, bChanged);
  CallScript("RunningEvent_UpdateRecord", iRow, iRank, lwWString(kRecord.kName), kRecord.iValue, iSecond, bChanged);
}

struct SRecordEntry {
  int32_t iRank = 0;
  SRunningRecord kRecord;
  int32_t iSecond = 0;
};

bool PopRecordEntry(Kt::Stream& kPacket, SRecordEntry& kEntry) {
  uint8_t byNoTime = 0;
  uint16_t usTime = 0;
  if (!kPacket.Pop(kEntry.iRank) || !kPacket.Pop(kEntry.kRecord.kName) || !kPacket.Pop(byNoTime) ||
      !kPacket.Pop(usTime) || !kPacket.Pop(kEntry.iSecond)) {
    return false;
  }
  // The time is read even when the flag says there is none, to keep the stream in step. 750
  // without the flag gives 750; with it the value is -1, which no unsigned 16-bit time can be.
  kEntry.kRecord.iValue = byNoTime != 0 ? -1 : usTime;
  return true;
}

// The whole list is read before any row changes: a list cut short changes
// nothing.
void OnRunningEventRecords(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  std::vector<SRecordEntry> kEntries;
  bool bRead = kPacket.PopCount(uiCount, kLeastRecordBytes);
  for (uint32_t i = 0; bRead && i < uiCount; ++i) bRead = PopRecordEntry(kPacket, kEntries.emplace_back());
  uint8_t byFinished = 0;
  int32_t iFinishTime = 0;
  // The finish time is read from the packet only when the flag is 1.
  bRead = bRead && kPacket.Pop(byFinished) && (byFinished != 1 || kPacket.Pop(iFinishTime));
  if (!bRead) return DispatchDebugLine("[RunningEvent] live records cut short; records kept\n");
  CallScript("RunningEvent_ClearRecord");
  const std::wstring kOwnName = OwnName();
  for (const SRecordEntry& kEntry : kEntries) {
    SRunningRecord& kStored = g_kRunningRecords[kEntry.iRank];
    // Compared before it is overwritten; a rank seen for the first time is compared with a default
    // record, since operator[] creates it.
    const bool bChanged = kStored != kEntry.kRecord;
    if (bChanged) kStored = kEntry.kRecord;
    // A player ranked 2 gets row 2 here and row 4 below, both from the same entry.
    if (kEntry.iRank <= kLeaderRows) UpdateRow(kEntry.iRank, 0, kEntry.kRecord, kEntry.iSecond, bChanged);
    if (!kOwnName.empty() && kEntry.kRecord.kName == kOwnName) {
      UpdateRow(kOwnRow, kEntry.iRank, kEntry.kRecord, kEntry.iSecond, bChanged);
    }
  }
  CallScript("RunningEvent_UR_MoveSlide");
  if (byFinished != 1) return;
  CallScript("RunningEvent_SetFinishTimeNfy", iFinishTime);
  CallScript("RunningEvent_NotifyTime", iFinishTime, 0, 302308);
}

struct SResultEntry {
  int32_t iRank = 0;
  std::wstring kName;
  int32_t iArrival = 0;
  uint8_t byMedal = 0;
  std::vector<int32_t> kRewards;
};

// Every reward item is read; the first ten are kept.
bool PopResultEntry(Kt::Stream& kPacket, SResultEntry& kEntry) {
  int32_t iItems = 0;
  if (!kPacket.Pop(kEntry.iRank) || !kPacket.Pop(kEntry.kName) || !kPacket.Pop(kEntry.iArrival) ||
      !kPacket.Pop(kEntry.byMedal) || !kPacket.Pop(iItems)) {
    return false;
  }
  // A negative count is taken as 0. The size test comes before the loop, so the unchecked Pop
  // calls below have their bytes: 3 items need 12. The product is taken in 64 bits and cannot
  // wrap.
  const uint32_t uiItems = iItems > 0 ? static_cast<uint32_t>(iItems) : 0;
  if (uint64_t{uiItems} * sizeof(int32_t) > kPacket.RemainSize()) return false;
  for (uint32_t i = 0; i < uiItems; ++i) {
    int32_t iItemNo = 0;
    kPacket.Pop(iItemNo);
    if (kEntry.kRewards.size() < kMostRewards) kEntry.kRewards.push_back(iItemNo);
  }
  return true;
}

void FillResultRow(XUI::CXUI_Wnd* pkRow, const SResultEntry& kEntry) {
  if (pkRow == nullptr) return;
  SetChildText(pkRow, L"FORM_RANK", std::to_wstring(kEntry.iRank));
  SetChildText(pkRow, L"FORM_NAME", kEntry.kName);
  SetChildText(pkRow, L"FORM_ARRIVE_TIME", RunningTimeText(kEntry.iArrival));
  // With two rewards slots 0 and 1 are filled, and 2 and 3 are cleared so that nothing from an
  // earlier result stays in them.
  for (int32_t i = 0; i < kResultSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = pkRow->GetControl(L"FRM_ITEM_SLOT" + std::to_wstring(i));
    if (pkSlot == nullptr) continue;
    if (static_cast<size_t>(i) < kEntry.kRewards.size()) {
      pkSlot->SetCustomData(&kEntry.kRewards[static_cast<size_t>(i)], sizeof(int32_t));
    } else {
      pkSlot->ClearCustomData();
    }
  }
}

// The winner also wears the winner's status effect, restarted when he
// wears it already.
void AwardMedal(const SResultEntry& kEntry, const QdPilot& kPilot, IActionActor& kActor) {
  // The rank test also guards the particle table below: rank 2 takes index 1, silver.
  if (kEntry.byMedal != 1 || kEntry.iRank < 1 || kEntry.iRank > kLeaderRows) return;
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  IStatusEffectPilot* pkEffectPilot = pkWorld != nullptr ? pkWorld->FindPilot(kPilot.GetGuid()) : nullptr;
  // Without an effect pilot the status effect is skipped, but the medal is still attached.
  if (kEntry.iRank == 1 && pkEffectPilot != nullptr) {
    QdStatusEffectMan::Instance().AddStatusEffect(pkEffectPilot, nullptr, 0, kWinnerEffect, kWinnerEffectValue, true,
                                                  true, 0, 0, 0, 0, nullptr);
  }
  kActor.AttachParticleS(kMedalSlot, kMedalNode, kMedalParticles[kEntry.iRank - 1], kMedalScale);
}

void ActOutResult(const SResultEntry& kEntry, bool bOwn) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilotByName(kEntry.kName, false);
  IActionActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  if (pkActor == nullptr) return;
  // The rewards, not the rank, choose the gesture: any item gives victory, none gives breakdown.
  if (!kEntry.kRewards.empty()) {
    pkActor->ReserveTransitAction("a_victory", 0);
  } else {
    if (bOwn) {
      QdPilotMan::Get().UnlockPlayerInput({kBreakdownInputLock, true});
      QdPilotMan::Get().UnlockPlayerInput({kBreakdownInputLock, false});
    }
    pkActor->ReserveTransitAction("a_breakdown", 0);
  }
  AwardMedal(kEntry, *pkPilot, *pkActor);
}

// Returns false only when the window is neither open nor can be activated; OnRunningEventResult
// then stops, leaving out later entries and the chat notice.
bool ShowResultEntry(const SResultEntry& kEntry, const std::wstring& kOwnName) {
  XUI::CXUI_Wnd* pkWindow = FindOpen(kResultWindow);
  if (pkWindow == nullptr) pkWindow = Activate(kResultWindow);
  if (pkWindow == nullptr) return false;
  std::wstring kTitle;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || !GetMapName(pkWorld->GetMapNo(), kTitle) || kTitle.empty()) kTitle = TTW(kRaceTitleText);
  SetChildText(pkWindow, L"FRM_TITLE", kTitle);
  const bool bOwn = !kOwnName.empty() && kEntry.kName == kOwnName;
  // Rank 1 fills FRM_PLAYER_RESULT0 and rank 3 FRM_PLAYER_RESULT2; the player's own entry also
  // fills FRM_PLAYER_RESULT3, so a player in the first three is shown twice.
  if (kEntry.iRank >= 1 && kEntry.iRank <= kLeaderRows) {
    FillResultRow(pkWindow->GetControl(L"FRM_PLAYER_RESULT" + std::to_wstring(kEntry.iRank - 1)), kEntry);
  }
  if (bOwn) FillResultRow(pkWindow->GetControl(L"FRM_PLAYER_RESULT3"), kEntry);
  ActOutResult(kEntry, bOwn);
  return true;
}

// The whole packet is read first: an entry cut short drops it all.
void OnRunningEventResult(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  std::vector<SResultEntry> kEntries;
  bool bRead = kPacket.PopCount(uiCount, kLeastResultBytes);
  for (uint32_t i = 0; bRead && i < uiCount; ++i) bRead = PopResultEntry(kPacket, kEntries.emplace_back());
  uint8_t byNotice = 0;
  if (!bRead || !kPacket.Pop(byNotice)) return DispatchDebugLine("[RunningEvent] race result cut short; dropped\n");
  CallScript("Stop_Running_Event_Timer");
  if (FindOpen(L"SFRM_BIG_MAP") != nullptr) UIMapGlobals::OnCallCenterMiniMap(lwGUID(), 0);
  const std::wstring kOwnName = OwnName();
  for (const SResultEntry& kEntry : kEntries) {
    if (!ShowResultEntry(kEntry, kOwnName)) return;
  }
  if (byNotice == 1) AddChatLineTT(kResultNoticeText, SChatLog(kResultNoticeChatMode));
}

}  // namespace

std::wstring RunningTimeText(int32_t iMilliseconds) {
  // Whole seconds, the rest is cut: 125500 gives 125, shown as 2 minutes and 5 seconds. Below 1000
  // the text is empty, and zero parts are left out.
  const int32_t iSeconds = iMilliseconds / 1000;
  std::wstring kText;
  if (iSeconds / 60 > 0) kText += std::to_wstring(iSeconds / 60) + TTW(kMinutesText) + L" ";
  if (iSeconds % 60 > 0) kText += std::to_wstring(iSeconds % 60) + TTW(kSecondsText);
  return kText;
}

// 0 can mean either no event or a race speed of 0; GetRunningEventRaceSpeed tells them apart by
// its result.
int32_t GetRunningEventSpeed() {
  int32_t iSpeed = 0;
  return GetRunningEventRaceSpeed(iSpeed) ? iSpeed : 0;
}

// Leaves iSpeed untouched when it returns false.
bool GetRunningEventRaceSpeed(int32_t& iSpeed) {
  if (g_iCommunityEventNo == 0) return false;
  iSpeed = g_kRunningEventDef.sRaceSpeed;
  return true;
}

// Both must hold: a flag other than 1 and a current event.
bool RunningEventRefusesSkills() { return g_kRunningEventDef.byActionFlag != 1 && g_iCommunityEventNo != 0; }

// True means the type is handled here, even when its content was cut short and ignored.
bool RecvRunningEventPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case 21726:
      OnRunningEventInfo(kPacket);
      return true;
    case 21727:
      OnCountdown(kPacket);
      return true;
    case 21728:
      Activate(L"FRM_RACE_START");
      CallScript("Set_Running_Event_Timer");
      return true;
    case 21729:
      OnRunningEventResult(kPacket);
      return true;
    case 21731:
      OnRunningEventRecords(kPacket);
      return true;
    default:
      return false;
  }
}
