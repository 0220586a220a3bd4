/*
 * Fills the PvP selector's buttons from the schedule tables. UpdatePvPModeButton looks the mode up
 * and takes either the slot path or the closed path, and both write the same child windows, so a
 * button can be switched back and forth. The league mode additionally shows or hides a schedule,
 * built from the rows of the current weekday.
 */
#include "client/net/PvPModeButtons.h"

#include <limits>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/text/vstring.h"
#include "base/util/ClockService.h"
#include "base/util/TimeUnits.h"
#include "client/net/DispatchText.h"
#include "rules/tables/PvPScheduleTables.h"
#include "rules/time/FindTimeSlot.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kLeagueMode = 4;
const wchar_t kOpeningHoursFormat[] = L"[%02d:%02d ~ %02d:%02d]";

const PvPScheduleTables& ScheduleTables() { return Kt::TSingleton<PvPScheduleTables>::Instance(); }

void SetButtonCheck(XUI::CXUI_Wnd* button, bool checked) {
  // A button of another widget type, or a null one, fails the cast and is left alone.
  if (auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(button)) check->SetCheckState(checked);
}

void SetChildText(XUI::CXUI_Wnd* parent, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* child = parent->GetControl(id)) child->VSetText(text);
}

// Times of day in 100-ns units as "[hh:mm ~ hh:mm]"; the mode buttons show
// an end at midnight as 24:00.
std::wstring OpeningHours(int64_t begin, int64_t end, bool midnightAs24) {
  win32::SYSTEMTIME from{};
  win32::SYSTEMTIME to{};
  FileTimeUnitsToSystemTime(static_cast<uint64_t>(begin), from, 1);
  FileTimeUnitsToSystemTime(static_cast<uint64_t>(end), to, 1);
  // An end of 864000000000 units is a whole day and comes back as hour 0; a slot from 20:00 then
  // reads "[20:00 ~ 24:00]". Only the end hour is changed, so the start still shows midnight as
  // 00.
  const int endHour = (midnightAs24 && to.wHour == 0) ? 24 : to.wHour;
  std::wstring text;
  crt::TryFormat(text, kOpeningHoursFormat, static_cast<int>(from.wHour), static_cast<int>(from.wMinute), endHour,
                 static_cast<int>(to.wMinute));
  FitTextBuffer(text, kTextBuffer260);
  return text;
}

void ShowModeSlot(XUI::CXUI_Wnd* button, int64_t now, int32_t mode, const std::vector<SPvPModeSlot>& slots) {
  SPvPModeSlot slot;
  // Only the answer 0 means open. The slot's limit and hours are shown for any answer, so a mode
  // outside its hours still gets both texts.
  const bool open = FindTimeSlot(slots, now, slot) == 0;
  const int16_t levelLimit = slot.sLevelLimit;
  // The limit is stored as two bytes, so whoever reads the custom data has to read an int16_t.
  button->SetCustomData(&levelLimit, sizeof(levelLimit));
  SetButtonCheck(button, open);
  const std::wstring hours = OpeningHours(slot.i64Begin, slot.i64End, true);
  if (XUI::CXUI_Wnd* limit = button->GetControl(L"FRM_LEVELLIMIT")) {
    std::wstring text = TTW(400290);
    ReplaceAll(text, L"#LEVEL#", static_cast<int32_t>(levelLimit));
    limit->VSetText(text);
  }
  if (mode == kLeagueMode) {
    if (XUI::CXUI_Wnd* schedule = button->GetControl(L"FRM_SCEDULE")) {
      schedule->VVisible(true);
      BuildLeagueScheduleText(schedule);
    }
  }
  SetChildText(button, L"FRM_TIME", hours);
}

void ShowModeClosed(XUI::CXUI_Wnd* button, int32_t mode) {
  // Takes back what ShowModeSlot may have left on the button: the stored limit, the check, the
  // limit text and the league schedule.
  button->ClearCustomData();
  SetButtonCheck(button, false);
  std::wstring text;
  // The interface text goes in as an argument, so a percent sign in it is not taken for a
  // conversion.
  crt::TryFormat(text, L"%s", TTW(71061));
  FitTextBuffer(text, kTextBuffer260);
  SetChildText(button, L"FRM_LEVELLIMIT", L"");
  if (mode == kLeagueMode) {
    if (XUI::CXUI_Wnd* schedule = button->GetControl(L"FRM_SCEDULE")) schedule->VVisible(false);
  }
  SetChildText(button, L"FRM_TIME", text);
}

std::wstring LeagueRowLabel(const SLeagueScheduleRow& row) {
  if (row.iKind == 2) return TTW(560015);
  // Kinds other than 2 and 4 get an empty label; their row still appears with its hours.
  if (row.iKind != 4) return std::wstring();
  std::wstring label = TTW(560061);
  ReplaceAll(label, L"#LEAGUE_LEVEL#", LeagueSizeOfLevel(row.iLeagueLevel));
  return label;
}

}  // namespace

void UpdatePvPModeButton(XUI::CXUI_Wnd* button, int64_t now, int32_t mode) {
  if (button == nullptr) return;
  const CONT_PVP_MODE_SCHEDULE* modes = ScheduleTables().GetPvPModeTable();
  // Without a table the iterator is only a placeholder; the test below checks the table first and
  // so never compares it.
  const auto found = modes != nullptr ? modes->find(mode) : CONT_PVP_MODE_SCHEDULE::const_iterator();
  if (modes != nullptr && found != modes->end()) {
    ShowModeSlot(button, now, mode, found->second);
  } else {
    ShowModeClosed(button, mode);
  }
}

bool BuildLeagueScheduleText(XUI::CXUI_Wnd* target) {
  const CONT_LEAGUE_SCHEDULE* league = ScheduleTables().GetLeagueScheduleTable();
  if (target == nullptr || league == nullptr) return false;
  const int32_t today = Kt::ClockService::Current().LocalTime().wDayOfWeek;
  std::wstring text;
  for (const SLeagueScheduleRow& row : *league) {
    // A row is left out when either time is 0 or it belongs to another weekday.
    if (row.i64End == 0 || row.i64Begin == 0 || row.iDayOfWeek != today) continue;
    text += LeagueRowLabel(row) + L" : " + OpeningHours(row.i64Begin, row.i64End, false) + L"\n";
  }
  // The text is replaced even when no row matched, which clears the rows of an earlier day.
  target->VSetText(text);
  return false;
}

int32_t LeagueSizeOfLevel(int32_t level) {
  // Subtracting in 64 bits keeps the lowest 32-bit levels from overflowing. Level 4 gives exponent
  // 5 and size 32, level 9 gives 1, level 10 gives 0.
  const int64_t exponent = 9 - static_cast<int64_t>(level);
  if (exponent < 0) return 0;
  // A shift by 31 would not fit a signed 32-bit value, so levels of -22 and below get the maximum.
  if (exponent >= 31) return std::numeric_limits<int32_t>::max();
  return int32_t{1} << exponent;
}
