// The event schedule tooltip's text, its start times and the script
// function the program publishes.
#include "client/features/tooltips/event_schedule/EventScheduleToolTip.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/events/SCommunityEventDef.h"
#include "client/features/tooltips/event_schedule/EventScheduleInstall.h"
#include "client/features/tooltips/event_schedule/EventStartTimes.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPoint2.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/NeutralQuestPort.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Bits 1 to 32 are set and bit 0 is clear. BossBattle puts the value in both class masks, so the
// class line of the expected texts names no single class.
constexpr uint64_t kEveryClass = 0x1FFFFFFFFEull;
constexpr int32_t kTicket = 950;  // named "Sword" by the test strings

// Leaving out the time gives midnight, which is how the first and last days of an event are built.
Kt::TimeStamp At(int16_t year, int16_t month, int16_t day, int16_t hour = 0, int16_t minute = 0,
                 int16_t second = 0) {
  Kt::TimeStamp time;
  time.year = year;
  time.month = month;
  time.day = day;
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  time.fraction = 0;
  return time;
}

// Numbers are not padded, so 10:00:00 becomes "10:0:0". The date is dropped: these lists compare
// times of day only.
std::vector<std::wstring> Clock(const std::vector<Kt::TimeStamp>& starts) {
  std::vector<std::wstring> out;
  for (const Kt::TimeStamp& start : starts)
    out.push_back(std::to_wstring(start.hour) + L":" + std::to_wstring(start.minute) + L":" +
                  std::to_wstring(start.second));
  return out;
}

// Starts step by whole minutes up to the first start advanced by repeat
// count x interval; the seconds of a start stay as they are.
TEST(EventStartTimesTest, StartsStepByWholeMinutesToTheEnd) {
  struct Case {
    Kt::TimeStamp first;
    uint32_t interval;
    int32_t repeat;
    std::vector<std::wstring> starts;
  };
  // The end itself is never a start. 23:57 every 60 s times 20 would run past midnight, so the end
  // stands at 23:59 and the list stops at 23:58. An interval of 0 or a repeat count of 0 or less
  // gives an empty list, not even the first start. The last row multiplies to 508,000,000,000 s,
  // more than 32 bits hold, and must still give just its first start.
  const Case cases[] = {
      // The end and the third start both stand at 23:59.
      {At(2026, 1, 1, 22, 30), 3600, 3, {L"22:30:0", L"23:30:0"}},
      // 90 s steps one minute; the end, 180 s on, is 10:03: three starts.
      {At(2026, 1, 1, 10, 0), 90, 2, {L"10:0:0", L"10:1:0", L"10:2:0"}},
      {At(2026, 1, 1, 10, 0, 45), 60, 2, {L"10:0:45", L"10:1:45"}},
      // Under a minute apart no start follows the first.
      {At(2026, 1, 1, 10, 0), 30, 4, {L"10:0:0"}},
      {At(2026, 1, 1, 10, 0), 0, 4, {}},
      {At(2026, 1, 1, 10, 0), 600, 0, {}},
      {At(2026, 1, 1, 10, 0), 600, -3, {}},
      {At(2026, 1, 1, 23, 57), 60, 20, {L"23:57:0", L"23:58:0"}},
      {At(2026, 1, 1, 8, 0), 4000000000u, 127, {L"8:0:0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clock(eventschedule::StartTimes(c.first, c.interval, c.repeat)), c.starts)
        << c.first.hour << ":" << c.first.minute << " every " << c.interval << " x" << c.repeat;
  }
}

TEST(EventStartTimesTest, TheOffsetMovesHourAndMinuteAroundTheDay) {
  struct Case {
    int16_t hour;
    int16_t minute;
    int64_t offset;
    int32_t shiftedHour;
    int32_t shiftedMinute;
  };
  // The offset is in seconds and the result wraps within one day, however many days it spans: 1:00
  // moved by two days and a minute backwards is 0:59. Seconds left over are dropped, so 12:15 plus
  // 90 s reads 12:16.
  const Case cases[] = {{0, 30, -3600, 23, 30}, {23, 30, 3600, 0, 30}, {10, 0, 0, 10, 0},
                        {1, 0, -2 * 86400 - 60, 0, 59}, {12, 15, 90, 12, 16}};
  for (const Case& c : cases) {
    // No expected value is negative, so a result that is never written fails the comparison.
    int32_t hour = -1;
    int32_t minute = -1;
    eventschedule::ShiftHourMinute(At(2026, 1, 1, c.hour, c.minute), c.offset, hour, minute);
    EXPECT_EQ(hour, c.shiftedHour) << c.offset;
    EXPECT_EQ(minute, c.shiftedMinute) << c.offset;
  }
}

// Sets up the strings, one item definition and a player of level 25 for each test. The definitions
// and the script services live in program-wide objects, so whatever the constructor puts there the
// destructor has to take out again, or it would reach the next test.
class EventScheduleToolTipTest : public ::testing::Test {
 protected:
  // Each listed text number reads back as "tt" and the number, which lets the expected strings
  // show the text used at each place. A text the tooltip newly uses has to be added here.
  EventScheduleToolTipTest()
      : texts({40102, 302106, 226, 40011, 1989, 193, 302000, 302016, 302017, 302018, 302019, 302020, 302021,
               302022, 89999, 302001, 302002, 302024, 30253, 302003, 302014, 302015, 302004, 302005, 1709}) {
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(LoadTooltipDefStrings());
    items.Add(kTicket, 500, 0, {{5014, 100000000}});  // counted by amount
    items.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    // The level: 25 lies above the 10 to 20 that BossBattle asks for, so the level line is marked
    // unless a test lowers it.
    player.CAbilObject::SetAbil(1, 25);
    player.CAbilObject::SetAbil(2, 3);
    services.player = &player;
    SetUIScriptServices(&services);
  }
  // The body runs before the members are destroyed, so the global pointer to services is gone
  // while services still exists.
  ~EventScheduleToolTipTest() override {
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
  }

  // The full event from which the tests start: each optional line has its data, and a test clears
  // or changes the fields it is about.
  static SCommunityEventDef BossBattle() {
    SCommunityEventDef def;
    def.kContentKind = L"BossBattle";
    def.kFirstDay = At(2026, 12, 24);
    // This last day prints as text 193 in place of a date, while 2027-1-5 in a later test prints
    // as itself.
    def.kLastDay = At(2100, 1, 1);
    // The lower-case "sun" is deliberate test data: the expected text leaves the first and sixth
    // day plain for MON and SAT but marks the seventh, so day names match by exact case.
    def.kDays = {L"MON", L"SAT", L"sun"};
    def.kFirstStart = At(2026, 1, 1, 22, 30);
    def.uiInterval = 3600;
    def.cRepeatCount = 3;
    def.sMinLevel = 10;
    def.sMaxLevel = 20;
    def.ui64ClassMaskA = kEveryClass;
    def.ui64ClassMaskB = kEveryClass;
    def.cMinGroupSize = 2;
    def.sExtraValue = 5;
    def.iItemNo = kTicket;
    def.cItemCount = 3;
    return def;
  }
  // Returns void because ASSERT_EQ needs that. A failure leaves only this helper, and the calling
  // test goes on.
  void Hold(int32_t count) {
    QdBase_Item ticket;
    ticket.SetItemNo(kTicket);
    ticket.SetCount(static_cast<uint16_t>(count));
    ASSERT_EQ(player.GetInven()->SetItemDirect(ticket, SItemPos(1, 0)), Kt::S_OK);
  }

  TooltipTestTexts texts;
  TooltipTestItems items;
  FakeUnit player;
  TooltipTestPlayer services;
};

// Every line of a boss battle, each condition the player misses marked: a
// level of 25 for 10 to 20, alone for two, two tickets for three, and the
// first start already passed at 23:00.
TEST_F(EventScheduleToolTipTest, EachLineMarksWhatThePlayerMisses) {
  Hold(2);
  std::wstring text;
  ASSERT_TRUE(eventschedule::BuildText(BossBattle(), player, At(2026, 12, 28, 23, 0), 0, nullptr, text));
  // A missed condition has tt89999 before it and tt40011 after it, so "tt8999910 ~ 20" is the mark
  // followed by "10 ~ 20". Of the starts only the time of day counts: the first start is dated
  // January, yet 23:30 stays plain at 23:00 in December, and only 22:30 is marked.
  EXPECT_EQ(text,
            L"tt40102tt302106tt226\ntt40011\n"
            L"tt1989 : \n2026-12-24 ~ tt193\n"
            L"tt302000tt302016tt40011/tt89999tt302017tt40011/tt89999tt302018tt40011/tt89999tt302019tt40011/"
            L"tt89999tt302020tt40011/tt302021tt40011/tt89999tt302022tt40011\n"
            L"tt302001tt40011tt8999922:30tt40011tt40011/23:30tt40011\n"
            L"tt302002tt8999910 ~ 20tt40011\n"
            L"tt302024tt30253\n"
            L"tt302003tt899992tt302014 tt302015tt40011\n"
            L"tt3020045tt302014\n"
            L"tt302005tt89999Sword ( 3tt1709 )tt40011\n");
}

TEST_F(EventScheduleToolTipTest, OptionalLinesGoWithTheirDataAndMetConditionsStayPlain) {
  Hold(3);
  // Level 15 is inside 10 to 20, three tickets are held for three, and a group of 1 is met alone,
  // so no line below carries tt89999.
  player.CAbilObject::SetAbil(1, 15);
  SCommunityEventDef def = BossBattle();
  def.kContentKind = L"Fishing";
  def.kFirstDay = Kt::TimeStamp();
  def.kLastDay = At(2027, 1, 5);
  def.kDays.clear();
  // Without an interval there are no starts, but the label tt302001 still gets its line. The empty
  // list of days, in contrast, removes the whole line of days.
  def.uiInterval = 0;
  def.cMinGroupSize = 1;
  def.sExtraValue = 0;
  std::wstring text;
  ASSERT_TRUE(eventschedule::BuildText(def, player, At(2026, 12, 28, 9, 0), 0, nullptr, text));
  EXPECT_EQ(text,
            L"tt40102tt226\ntt40011\n"
            L"tt1989 : \n ~ 2027-1-5\n"
            L"tt302001\n"
            L"tt302002" L"10 ~ 20tt40011\n"
            L"tt302024tt30253\n"
            L"tt302003" L"1tt302014 tt302015tt40011\n"
            L"tt302005Sword ( 3tt1709 )tt40011\n");
  // With both days empty the period line goes too. A highest level of 0 drops the level line
  // although the lowest is still 10, and a group size or item number of 0 drops its line. The
  // title, the start label and the class line remain.
  def.kLastDay = Kt::TimeStamp();
  def.sMaxLevel = 0;
  def.cMinGroupSize = 0;
  def.iItemNo = 0;
  // Emptied so that the comparison sees the second text alone.
  text.clear();
  ASSERT_TRUE(eventschedule::BuildText(def, player, At(2026, 12, 28, 9, 0), 0, nullptr, text));
  EXPECT_EQ(text, L"tt40102tt226\ntt40011\ntt302001\ntt302024tt30253\n");
}

// A start at 00:30 with the clock an hour behind came at 23:30: passed at
// 23:40, not yet at 23:20.
TEST_F(EventScheduleToolTipTest, ANegativeOffsetWrapsToThePreviousEvening) {
  SCommunityEventDef def = BossBattle();
  def.kFirstStart = At(2026, 1, 1, 0, 30);
  // With one repeat the hour's interval leaves 00:30 as the only start, so the line holds a single
  // time.
  def.cRepeatCount = 1;
  // Cuts out the line from the start label up to its line break. The label has to be present,
  // since substr throws when given npos.
  const auto startLine = [&](const Kt::TimeStamp& now) {
    std::wstring text;
    EXPECT_TRUE(eventschedule::BuildText(def, player, now, -3600, nullptr, text));
    const size_t at = text.find(L"tt302001");
    return text.substr(at, text.find(L'\n', at) - at);
  };
  // The printed time stays 00:30. The offset only decides the mark, which compares the shifted
  // 23:30 with the clock.
  EXPECT_EQ(startLine(At(2026, 12, 28, 23, 40)), L"tt302001tt40011tt8999900:30tt40011");
  EXPECT_EQ(startLine(At(2026, 12, 28, 23, 20)), L"tt302001tt4001100:30tt40011");
}

// A quest the port knows: in progress for condition 1, completed for 2.
TEST_F(EventScheduleToolTipTest, TheQuestLineMarksAQuestNotInTheAskedState) {
  // Gives the player a quest log of its own, which the quest line reads through GetMyQuest.
  class QuestPlayer : public FakeUnit {
   public:
    const QdMyQuest* GetMyQuest() const override { return &quests; }
    QdMyQuest quests;
  } questPlayer;
  class Quests : public nettest::NeutralQuestPort {
   public:
    const QdQuestInfo* GetQuest(int32_t questNo) override { return questNo == 77 ? &known : nullptr; }
    QdQuestInfo known;
  } port;
  // Asserted before the port is swapped, so that an early return here leaves the global port
  // untouched.
  ASSERT_NE(questPlayer.quests.AddIngQuest(77, 1), nullptr);
  IQuestPort* saved = Ports().quest;
  // The port is a local object, so the saved pointer has to be put back before the test ends. The
  // checks in between are EXPECTs, which do not return early.
  Ports().quest = &port;
  texts.Set(302006, L"[quest]");
  texts.Set(20000, L"doing");
  texts.Set(20001, L"done");
  SCommunityEventDef def;
  def.kContentKind = L"BossBattle";
  const auto questLine = [&](int32_t questNo, int8_t mode) {
    // def is shared by the calls, so both quest fields are written anew each time.
    def.iQuestNo = questNo;
    def.cQuestMode = mode;
    std::wstring text;
    EXPECT_TRUE(eventschedule::BuildText(def, questPlayer, At(2026, 12, 28, 9, 0), 0, nullptr, text));
    const size_t at = text.find(L"[quest]");
    return at == std::wstring::npos ? std::wstring() : text.substr(at);
  };
  EXPECT_EQ(questLine(77, 1), L"[quest]\n   ( doing )tt40011\n");
  // Condition 2 asks for a completed quest while 77 is still in progress, hence the mark. Once
  // AddEndQuest has run, the same question gives the plain line.
  EXPECT_EQ(questLine(77, 2), L"[quest]\ntt89999   ( done )tt40011\n");
  EXPECT_EQ(questLine(78, 1), L"") << "a quest nobody knows";
  EXPECT_EQ(questLine(77, 0), L"") << "no condition";
  questPlayer.quests.AddEndQuest(77, L"test");
  EXPECT_EQ(questLine(77, 2), L"[quest]\n   ( done )tt40011\n");
  Ports().quest = saved;
}

// A race adds its three conditions and its row's details after the common
// lines; without its row it shows nothing.
TEST_F(EventScheduleToolTipTest, ARaceAddsItsConditionsAndDetailsOrShowsNothingWithoutItsRow) {
  TooltipTestTexts raceTexts({40102, 226, 40011, 89999, 40013, 302023, 302007, 302010, 302011, 302008, 302012,
                              302009, 401062, 302305, 302306, 302309, 2220, 2221, 302310});
  SCommunityEventDef def = BossBattle();
  def.kContentKind = L"Race";
  def.cRaceFlagA = 1;
  std::wstring text;
  // The failure comes from the null row alone: the same event succeeds below when a row is passed.
  EXPECT_FALSE(eventschedule::BuildText(def, player, At(2026, 12, 28, 9, 0), 0, nullptr, text));
  // The second value is left at its default of 0, so the details have one marked value between two
  // plain ones, 3 and 7.
  eventschedule::SRaceRow row;
  row.sFirst = 3;
  row.sThird = 7;
  row.byFlag = 1;
  ASSERT_TRUE(eventschedule::BuildText(def, player, At(2026, 12, 28, 9, 0), 0, &row, text));
  const std::wstring race = L"\ntt40013tt302023tt40011\n";
  ASSERT_NE(text.find(race), std::wstring::npos) << text;
  // The race heading occurs twice, before the conditions and before the details. Comparing from
  // the first one to the end of the text also proves that nothing follows the details.
  EXPECT_EQ(text.substr(text.find(race)),
            race + L"tt302007tt89999tt302011tt40011\n"  // flag C not set: marked
                   L"tt302008tt89999tt302012tt40011\n"  // flag A set: marked
                   L"tt302009tt40011tt302010tt40011\n" +
                race +
                L"tt401062 : tt400113tt40011\n"
                L"tt302305 tt899990tt40011\n"  // a second value of 0 is marked
                L"tt302306  tt400117tt40011\n"
                L"tt302309  tt40011tt2220tt40011\n\ntt302310");
  // The flag picks both the text and the mark: 1 gives a plain tt2220, 0 a marked tt2221.
  row.byFlag = 0;
  text.clear();
  ASSERT_TRUE(eventschedule::BuildText(def, player, At(2026, 12, 28, 9, 0), 0, &row, text));
  EXPECT_NE(text.find(L"tt302309  tt89999tt2221tt40011\n"), std::wstring::npos) << text;
}

TEST(CommunityEventRowTest, TheRaceFlagsFollowTheGroupSize) {
  tagTblDefTable204 row;
  row.f1[0] = 2;
  row.f1[1] = 1;
  // f1[2] is left alone and has to arrive as flag B of 0. With A and C at 1, a shift by one column
  // would show.
  row.f1[3] = 1;
  const SCommunityEventDef def = SCommunityEventDef::FromRow(row);
  EXPECT_EQ(def.cMinGroupSize, 2);
  EXPECT_EQ(def.cRaceFlagA, 1);
  EXPECT_EQ(def.cRaceFlagB, 0);
  EXPECT_EQ(def.cRaceFlagC, 1);
}

// The program's script function reads the event's row from the table and
// shows the text in the mutable tooltip.
TEST_F(EventScheduleToolTipTest, TheScriptFunctionShowsTheTableRowsSchedule) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(LoadTooltipTestForms());
  DefTables tables;
  tagTblDefTable204 row;
  // The event number stands in the row as well as in the table key below, and both are 7.
  row.f12[2] = 7;
  row.f12[3] = 3600;  // the interval
  row.f1[5] = 1;      // the repeat count
  row.f19[2] = At(2026, 1, 1, 6, 5);
  row.f22[1] = L"BossBattle";
  tabletest::At<204>(tables).emplace(7, row);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  ProgramInstallScope installed;
  // Has to come before RunScriptRegistrations, which binds the functions that were added up to
  // then to the Lua state.
  InstallEventSchedule();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // The calls below build a Point2 in Lua, so its wrapper must be registered first.
  lwPoint2::RegisterWrapper(L);
  RunScriptRegistrations(L);
  // An event without a row is no script error: the call returns 0 and simply opens nothing.
  EXPECT_EQ(luaL_dostring(L, "CallEventScheduleToolTip(8, Point2(3, 4))"), 0) << lua_tostring(L, -1);
  XUI::CXUI_Wnd* unknown = XUI::CXUI_Manager::Instance().FindActive(L"M_ToolTip");
  EXPECT_TRUE(unknown == nullptr || unknown->IsClosed()) << "no row for event 8";
  EXPECT_EQ(luaL_dostring(L, "CallEventScheduleToolTip(7, Point2(3, 4))"), 0) << lua_tostring(L, -1);
  lua_close(L);
  XUI::CXUI_Wnd* shown = XUI::CXUI_Manager::Instance().FindActive(L"M_ToolTip");
  // Cleared before the assertion, so that a missing window, which ends the test there, does not
  // leave the rows in the program-wide tables.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->Text().find(L"tt302106"), std::wstring::npos) << "the title of a boss battle";
  EXPECT_NE(shown->Text().find(L"06:05"), std::wstring::npos) << "its one start";
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

}  // namespace
