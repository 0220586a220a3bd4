/*
 * Builds and opens the tooltip of a community event. CallEventScheduleToolTip fetches the player,
 * the event's definition and the local time, and BuildText then runs the Append functions in
 * display order on one growing string. Each of them leaves its section out when the event sets no
 * such condition, and most compare the condition with the player. Text kMark is put before what is
 * unmet or past, and kPlain after it, so a mark does not run on into the next section.
 */
#include "client/features/tooltips/event_schedule/EventScheduleToolTip.h"

#include <array>
#include <cstdio>

#include "base/memory/TSingleton.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/events/SCommunityEventDef.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/features/tooltips/event_schedule/EventStartTimes.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/DefString.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kMark = 89999;  // what the player does not meet
constexpr int32_t kPlain = 40011;
constexpr int kAbilLevel = 1;
// A last day in this year or later is shown as text 193 instead of a date.
constexpr int16_t kOpenEndYear = 2100;

struct ContentTitle {
  const wchar_t* pcType;
  int32_t iText;
};
constexpr ContentTitle kTitles[] = {{L"BossBattle", 302106},
                                    {L"BattleSquare", 460014},
                                    {L"LoveMode", 400368},
                                    {L"DominationMode", 400363},
                                    {L"Race", 302303}};
// Order is tied to the texts from kMondayText on: index 0 is text 302016 and index 6, SUN, is
// 302022.
constexpr std::array<const wchar_t*, 7> kDayKeys = {L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT", L"SUN"};
constexpr int32_t kMondayText = 302016;

// Month and day are not padded, giving forms like 2030-3-5, unlike the clock times, which go
// through TwoDigits.
std::wstring Date(const Kt::TimeStamp& kDay) {
  return std::to_wstring(kDay.year) + L"-" + std::to_wstring(kDay.month) + L"-" + std::to_wstring(kDay.day);
}

std::wstring TwoDigits(int32_t iValue) { return (iValue < 10 ? L"0" : L"") + std::to_wstring(iValue); }

// A content type that is not in kTitles still gets the surrounding texts, just without a name
// between them.
void AppendTitle(const std::wstring& kType, std::wstring& kOut) {
  kOut += TTW(40102);
  for (const ContentTitle& kTitle : kTitles) {
    if (kType == kTitle.pcType) kOut += TTW(kTitle.iText);
  }
  kOut += TTW(226) + L"\n" + TTW(kPlain) + L"\n";
}

// One missing end leaves its side of the tilde blank; the section is dropped only when both are
// null.
void AppendPeriod(const SCommunityEventDef& kDef, std::wstring& kOut) {
  if (kDef.kFirstDay.IsNull() && kDef.kLastDay.IsNull()) return;
  kOut += TTW(1989) + L" : \n";
  if (!kDef.kFirstDay.IsNull()) kOut += Date(kDef.kFirstDay);
  kOut += L" ~ ";
  if (!kDef.kLastDay.IsNull()) kOut += kDef.kLastDay.year >= kOpenEndYear ? TTW(193) : Date(kDef.kLastDay);
  kOut += L"\n";
}

// Compares whole strings with case, so the event's days must be spelled exactly as in kDayKeys.
bool HasDay(const std::vector<std::wstring>& kDays, const wchar_t* pcKey) {
  for (const std::wstring& kDay : kDays) {
    if (kDay == pcKey) return true;
  }
  return false;
}

// All seven days are listed whatever the event holds; those it does not take place on are marked.
// An empty day list drops the line.
void AppendWeekDays(const std::vector<std::wstring>& kDays, std::wstring& kOut) {
  if (kDays.empty()) return;
  kOut += TTW(302000);
  for (size_t i = 0; i < kDayKeys.size(); ++i) {
    if (!HasDay(kDays, kDayKeys[i])) kOut += TTW(kMark);
    kOut += TTW(kMondayText + static_cast<int32_t>(i)) + TTW(kPlain);
    if (i + 1 < kDayKeys.size()) kOut += L"/";
  }
  kOut += L"\n";
}

// A start is marked once its shifted time of day has come.
void AppendStartTimes(const SCommunityEventDef& kDef, const Kt::TimeStamp& kNow, int64_t i64Offset,
                      std::wstring& kOut) {
  kOut += TTW(302001);
  for (const Kt::TimeStamp& kStart : eventschedule::StartTimes(kDef.kFirstStart, kDef.uiInterval, kDef.cRepeatCount)) {
    kOut += TTW(kPlain);
    // The separator goes before every start but the first, which is recognised by its value.
    if (kStart != kDef.kFirstStart) kOut += L"/";
    int32_t iHour = 0;
    int32_t iMinute = 0;
    eventschedule::ShiftHourMinute(kStart, i64Offset, iHour, iMinute);
    // Only hour and minute are compared, not the date. The offset moves just this comparison: with
    // 3600, a 10:00 start counts as 11:00 and is unmarked at 10:30, yet still prints as 10:00.
    if (iHour < kNow.hour || (iHour == kNow.hour && iMinute <= kNow.minute)) kOut += TTW(kMark);
    kOut += TwoDigits(kStart.hour) + L":" + TwoDigits(kStart.minute) + TTW(kPlain);
  }
  kOut += L"\n";
}

void AppendLevels(const SCommunityEventDef& kDef, CUnit& kPlayer, std::wstring& kOut) {
  // The maximum alone decides whether there is a level condition: with 0 there, a minimum is not
  // shown either.
  if (kDef.sMaxLevel == 0) return;
  kOut += TTW(302002);
  const int32_t iLevel = kPlayer.GetAbil(kAbilLevel);
  if (iLevel < kDef.sMinLevel || iLevel > kDef.sMaxLevel) kOut += TTW(kMark);
  kOut += std::to_wstring(kDef.sMinLevel) + L" ~ " + std::to_wstring(kDef.sMaxLevel) + TTW(kPlain) + L"\n";
}

void AppendGroup(const SCommunityEventDef& kDef, CUnit& kPlayer, std::wstring& kOut) {
  if (kDef.cMinGroupSize == 0) return;
  kOut += TTW(302003);
  if (CommunityEventGroupTooSmall(kPlayer, kDef.cMinGroupSize)) kOut += TTW(kMark);
  kOut += std::to_wstring(kDef.cMinGroupSize) + TTW(302014) + L" " + TTW(302015) + TTW(kPlain) + L"\n";
}

// Takes no player because this value is only shown, never marked.
void AppendExtraValue(const SCommunityEventDef& kDef, std::wstring& kOut) {
  if (kDef.sExtraValue != 0) kOut += TTW(302004) + std::to_wstring(kDef.sExtraValue) + TTW(302014) + L"\n";
}

void AppendItem(const SCommunityEventDef& kDef, CUnit& kPlayer, std::wstring& kOut) {
  if (kDef.iItemNo == 0) return;
  const CItemDef* pkDef = FindItemDef(kDef.iItemNo);
  const wchar_t* pcName = nullptr;
  // The name is resolved before anything is appended, so an item without one leaves no stray
  // label.
  if (pkDef == nullptr || !GetDefString(pkDef->GetNameNo(), pcName) || pcName == nullptr) return;
  kOut += TTW(302005);
  if (const QdInventory* pkInventory = kPlayer.GetInven()) {
    const int32_t iHeld = pkInventory->GetTotalCountInBags(kDef.iItemNo);
    // Holding none is marked even when the required count is 0, which the second test alone would
    // let pass. Without an inventory the item is listed unmarked.
    if (iHeld == 0 || iHeld < kDef.cItemCount) kOut += TTW(kMark);
  }
  kOut += pcName;
  if (kDef.cItemCount != 0) kOut += L" ( " + std::to_wstring(kDef.cItemCount) + TTW(1709) + L" )";
  kOut += TTW(kPlain) + L"\n";
}

// Mode 1 asks for the quest to be in progress and mode 2 for it to be finished; the mode also
// picks the text in the brackets. Without the quest port or the quest itself the section is left
// out.
void AppendQuest(const SCommunityEventDef& kDef, CUnit& kPlayer, std::wstring& kOut) {
  if (kDef.iQuestNo <= 0 || kDef.cQuestMode <= 0) return;
  IQuestPort* pkQuests = Ports().quest;
  const QdQuestInfo* pkQuest = pkQuests != nullptr ? pkQuests->GetQuest(kDef.iQuestNo) : nullptr;
  if (pkQuest == nullptr) return;
  kOut += TTW(302006) + L"\n";
  if (const QdMyQuest* pkMine = kPlayer.GetMyQuest()) {
    if (kDef.cQuestMode == 1 && !pkMine->IsIngQuest(kDef.iQuestNo)) kOut += TTW(kMark);
    if (kDef.cQuestMode == 2 && !pkMine->IsEndQuest(kDef.iQuestNo)) kOut += TTW(kMark);
  }
  kOut += L"  " + TTW(pkQuest->GetTitleTextNo()) + L" ( ";
  if (kDef.cQuestMode == 1) kOut += TTW(20000);
  if (kDef.cQuestMode == 2) kOut += TTW(20001);
  kOut += L" )" + TTW(kPlain) + L"\n";
}

const std::wstring kRaceKind = L"Race";

std::wstring RaceHeading() { return L"\n" + TTW(40013) + TTW(302023) + TTW(kPlain) + L"\n"; }

// A condition the race sets is met in the plain colour and one it leaves
// out marked; the line of flag C reads the other way round.
std::wstring RaceFlagLine(int32_t iLabel, bool bSet, bool bSetIsMet) {
  // Met means that the flag equals the value wanted. For a set flag, bSetIsMet true gives the
  // plain line with 302010, and bSetIsMet false gives the marked line with 302012.
  const bool bMet = bSet == bSetIsMet;
  std::wstring line = TTW(iLabel);
  if (bSetIsMet) {
    line += bMet ? TTW(kPlain) + TTW(302010) : TTW(kMark) + TTW(302011);
  } else {
    line += bMet ? TTW(kPlain) + TTW(302010) : TTW(kMark) + TTW(302012);
  }
  return line + TTW(kPlain) + L"\n";
}

void AppendRaceFlags(const SCommunityEventDef& kDef, std::wstring& kOut) {
  kOut += RaceHeading();
  // Flag C is met when set, while flags A and B are met when clear.
  kOut += RaceFlagLine(302007, kDef.cRaceFlagC != 0, true);
  kOut += RaceFlagLine(302008, kDef.cRaceFlagA != 0, false);
  kOut += RaceFlagLine(302009, kDef.cRaceFlagB != 0, false);
}

// A value of 0 is marked.
std::wstring RaceValue(int16_t sValue) { return TTW(sValue != 0 ? kPlain : kMark) + std::to_wstring(sValue); }

// The first value is printed plain even at 0; the second and third go through RaceValue. Only a
// flag of exactly 1 selects text 2220, any other value gets the marked 2221.
void AppendRaceDetails(const eventschedule::SRaceRow& kRow, std::wstring& kOut) {
  kOut += RaceHeading();
  kOut += TTW(401062) + L" : " + TTW(kPlain) + std::to_wstring(kRow.sFirst) + TTW(kPlain) + L"\n";
  kOut += TTW(302305) + L" " + RaceValue(kRow.sSecond) + TTW(kPlain) + L"\n";
  kOut += TTW(302306) + L"  " + RaceValue(kRow.sThird) + TTW(kPlain) + L"\n";
  kOut += TTW(302309) + L"  " + (kRow.byFlag == 1 ? TTW(kPlain) + TTW(2220) : TTW(kMark) + TTW(2221)) + TTW(kPlain) +
          L"\n\n" + TTW(302310);
}

}  // namespace

namespace eventschedule {

bool BuildText(const SCommunityEventDef& kDef, CUnit& kPlayer, const Kt::TimeStamp& kNow,
               int64_t i64OffsetSeconds, const SRaceRow* pkRaceRow, std::wstring& kOut) {
  const bool bRace = kDef.kContentKind == kRaceKind;
  // Tested before the first append, so the caller's string is unchanged when this returns false.
  if (bRace && pkRaceRow == nullptr) return false;
  AppendTitle(kDef.kContentKind, kOut);
  AppendPeriod(kDef, kOut);
  AppendWeekDays(kDef.kDays, kOut);
  AppendStartTimes(kDef, kNow, i64OffsetSeconds, kOut);
  AppendLevels(kDef, kPlayer, kOut);
  kOut += TTW(302024);
  // Runs right after its label, text 302024, which is written whether or not the event limits
  // classes.
  AppendClassLimitPair(&kPlayer, kDef.ui64ClassMaskA, kDef.ui64ClassMaskB, kOut);
  AppendGroup(kDef, kPlayer, kOut);
  AppendExtraValue(kDef, kOut);
  AppendItem(kDef, kPlayer, kOut);
  AppendQuest(kDef, kPlayer, kOut);
  if (bRace) {
    AppendRaceFlags(kDef, kOut);
    AppendRaceDetails(*pkRaceRow, kOut);
  }
  return true;
}

}  // namespace eventschedule

void CallEventScheduleToolTip(int32_t iEventNo, POINT2 kPoint) {
  SCommunityEventDef kDef;
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  // Both are needed before any text is built: BuildText takes the player by reference and reads
  // every condition from the filled definition.
  if (pkPlayer == nullptr || !FindCommunityEventDef(iEventNo, kDef)) return;
  Kt::TimeStamp kNow;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(kNow);
  std::wstring kText;
  // The clock keeps no offset of its own: the start times are its own. No
  // table the client reads holds race rows, so a race shows nothing.
  if (eventschedule::BuildText(kDef, *pkPlayer, kNow, 0, nullptr, kText)) {
    CallMutableToolTipText(kText, kPoint, 0, "M_ToolTip", false);
  }
}
