// The PvP selector's mode buttons and the league schedule text.
#include <climits>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/net/PvPModeButtons.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/tables/PvPScheduleTables.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Fills the schedule tables, refreshes one mode button of the selector window and reads the result
// back from the button's check state, custom data and child texts. Times of day count in ticks of
// 100 nanoseconds, so an hour is 3600 x 10,000,000. The table object is a singleton that outlives
// a test, which is why TearDown empties it. The league list also depends on the weekday, which
// SetUp fixes through the clock.
constexpr int64_t kHour = 36000000000LL;

// An end of 0 stands for midnight: a slot from 22 hours to 0 is shown as 22:00 ~ 24:00.
SPvPModeSlot ModeSlot(int64_t begin, int64_t end, int16_t level) {
  SPvPModeSlot slot;
  slot.i64Begin = begin;
  slot.i64End = end;
  slot.sLevelLimit = level;
  return slot;
}

class PvPModeButtonsTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    Text(400290, L"Lv #LEVEL#");
    Text(560061, L"#LEAGUE_LEVEL# strong");
    Texts({71061, 560015});
    // The buttons are reached through this window, so it must be open before a test body runs.
    selector_ = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_SELECTOR", true, L"");
    ASSERT_NE(selector_, nullptr);
    // Monday makes the league rows whose first field is 1 count as today's.
    clock_.SetLocalTime(2024, 1, 1);  // a Monday
  }
  void TearDown() override {
    // Cleared before the base class tears down, so no schedule leaks into the next test.
    Tables().Clear();
    DispatchTest::TearDown();
  }
  static PvPScheduleTables& Tables() { return Kt::TSingleton<PvPScheduleTables>::Instance(); }
  XUI::CXUI_Wnd* Button(const wchar_t* id) { return selector_->GetControl(id); }
  std::wstring ChildText(const wchar_t* button, const wchar_t* child) {
    return Button(button)->GetControl(child)->Text();
  }
  bool Checked(const wchar_t* button) {
    // The cast gives null for another kind of control, so the id must name a check button.
    return dynamic_cast<XUI::CXUI_CheckButton*>(Button(button))->GetCheckState();
  }
  std::vector<uint8_t> CustomData(const wchar_t* button) {
    std::vector<uint8_t> data;
    Button(button)->GetCustomDataVector(data);
    return data;
  }

  XUI::CXUI_Wnd* selector_ = nullptr;
  Kt::ManualClock clock_;
};

TEST_F(PvPModeButtonsTest, ModeWithAnEmptyScheduleShowsTheZeroSlotClosed) {
  // The mode is in the table but has no slot, which differs from a mode that is missing
  // altogether.
  Tables().SetPvPModeTable({{2, {}}});
  UpdatePvPModeButton(Button(L"BTN_EXERCISE_MODE"), 10 * kHour, 2);
  EXPECT_FALSE(Checked(L"BTN_EXERCISE_MODE"));
  // The data is the slot's 16-bit level limit, low byte first: 0 gives {0, 0} and 30 gives {30,
  // 0}.
  EXPECT_EQ(CustomData(L"BTN_EXERCISE_MODE"), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(ChildText(L"BTN_EXERCISE_MODE", L"FRM_TIME"), L"[00:00 ~ 24:00]");
  EXPECT_EQ(ChildText(L"BTN_EXERCISE_MODE", L"FRM_LEVELLIMIT"), L"Lv 0");
}

TEST_F(PvPModeButtonsTest, OpenSlotAndNextOpening) {
  // Two slots with a gap between them cover the open, waiting and past-midnight cases.
  Tables().SetPvPModeTable({{3, {ModeSlot(9 * kHour, 10 * kHour, 30), ModeSlot(22 * kHour, 0, 45)}}});
  struct Case {
    int64_t now;
    bool open;
    std::wstring hours;
    uint8_t level;
  };
  const Case cases[] = {
      {9 * kHour + kHour / 2, true, L"[09:00 ~ 10:00]", 30},
      {23 * kHour, true, L"[22:00 ~ 24:00]", 45},  // ends at midnight
      {12 * kHour, false, L"[22:00 ~ 24:00]", 45},
      {8 * kHour, false, L"[09:00 ~ 10:00]", 30},
  };
  // At 9:30 and 23:00 a slot is running and is shown open. At 12:00 the first has ended, so the
  // 22:00 one is shown closed, and at 8:00 the 9:00 one is next. The level limit follows the slot
  // shown.
  for (const Case& c : cases) {
    UpdatePvPModeButton(Button(L"BTN_RANK_MODE"), c.now, 3);
    // The division adds the hour to a failure message; 9:30 appears as 9.
    EXPECT_EQ(Checked(L"BTN_RANK_MODE"), c.open) << c.now / kHour;
    EXPECT_EQ(ChildText(L"BTN_RANK_MODE", L"FRM_TIME"), c.hours) << c.now / kHour;
    EXPECT_EQ(CustomData(L"BTN_RANK_MODE"), (std::vector<uint8_t>{c.level, 0})) << c.now / kHour;
  }
}

TEST_F(PvPModeButtonsTest, ModeMissingFromTheTableShowsClosedAndHidesTheLeagueSchedule) {
  Tables().SetPvPModeTable({});
  // Data is planted beforehand, so that an empty result shows it was removed and not merely never
  // set.
  Button(L"BTN_PVPLEAGUE_MODE")->SetCustomData("ab", 2);
  UpdatePvPModeButton(Button(L"BTN_PVPLEAGUE_MODE"), 0, 4);
  EXPECT_TRUE(CustomData(L"BTN_PVPLEAGUE_MODE").empty());
  EXPECT_EQ(ChildText(L"BTN_PVPLEAGUE_MODE", L"FRM_TIME"), L"T71061");
  EXPECT_EQ(ChildText(L"BTN_PVPLEAGUE_MODE", L"FRM_LEVELLIMIT"), L"");
  EXPECT_FALSE(Button(L"BTN_PVPLEAGUE_MODE")->GetControl(L"FRM_SCEDULE")->VIsVisible());
  // A null button must be accepted without a crash.
  UpdatePvPModeButton(nullptr, 0, 4);
}

TEST_F(PvPModeButtonsTest, LeagueScheduleListsTodaysRowsWithMidnightAsZero) {
  Tables().SetPvPModeTable({{4, {ModeSlot(20 * kHour, 0, 50)}}});
  // The fields are weekday, kind, level, begin and end. Rows are listed in table order, not by
  // time, so the 01:00 row comes last.
  Tables().SetLeagueScheduleTable({
      {1, 2, 0, 20 * kHour, 21 * kHour},  // today, kind 2
      {1, 4, 8, 21 * kHour, 0},           // today, end 0: never listed
      {1, 4, 8, 22 * kHour, 23 * kHour},  // today, level 8 shows 2
      {1, 4, 1, 23 * kHour, 24 * kHour},  // ends at midnight, level 1 shows 256
      {2, 2, 0, 20 * kHour, 21 * kHour},  // another day
      {1, 7, 0, 1 * kHour, 2 * kHour},    // today, no label
  });
  UpdatePvPModeButton(Button(L"BTN_PVPLEAGUE_MODE"), 20 * kHour, 4);
  XUI::CXUI_Wnd* schedule = Button(L"BTN_PVPLEAGUE_MODE")->GetControl(L"FRM_SCEDULE");
  EXPECT_TRUE(schedule->VIsVisible());
  EXPECT_EQ(schedule->Text(),
            L"T560015 : [20:00 ~ 21:00]\n2 strong : [22:00 ~ 23:00]\n256 strong : [23:00 ~ 00:00]\n"
            L" : [01:00 ~ 02:00]\n");
  // The button writes a midnight end as 24:00, while the league list above writes it as 00:00.
  EXPECT_EQ(ChildText(L"BTN_PVPLEAGUE_MODE", L"FRM_TIME"), L"[20:00 ~ 24:00]");
  EXPECT_FALSE(BuildLeagueScheduleText(nullptr));
}

// The size is 2 to the power of 9 minus the level: level 7 gives 4, 9 gives 1 and 10 falls to 0.
// Level -21 gives 2^30, the last power that fits, so from -22 down the result stays at INT_MAX.
// INT_MIN checks that the subtraction itself does not overflow.
TEST(LeagueSize, PowerOfTwoSaturatesForVeryLowLevels) {
  const std::pair<int32_t, int32_t> cases[] = {{8, 2}, {7, 4}, {1, 256}, {9, 1}, {10, 0},
                                               {-21, 1 << 30}, {-22, INT_MAX}, {INT_MIN, INT_MAX}};
  for (const auto& [level, size] : cases) EXPECT_EQ(LeagueSizeOfLevel(level), size) << level;
}

}  // namespace
