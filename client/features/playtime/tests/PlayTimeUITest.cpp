/*
 * Runs the play-time display against a window manager loaded from a small layout, with the quit,
 * web opener, chat and warning calls replaced by recorders. The recorders write to one shared
 * list, so a test can check both what was called and in what order. SetUp hooks the doubles into
 * program-wide pointers and TearDown unhooks them; the display reaches the player only through the
 * pilot registry. Two kinds of time are driven separately: play seconds set on the player make
 * notices due, while the manual clock steps the hourglass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/app/QdClientSwitches.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using actiontest::PlayerPilot;
using actiontest::PlayerRegistry;

// The list is static and so outlives each fixture. SetUp empties it, and a test with a second
// phase has to clear it again before that phase.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The program's quit and web opener.
class RecordingServices : public QdUIScriptServices {
 public:
  void PostQuit() override { Calls().push_back("quit"); }
  bool OpenWebAddress(const std::wstring& address) override {
    // The entry is written before the result is known, so an opening that fails still shows up in
    // the list.
    Calls().push_back("open " + MB(address));
    return opens;
  }
  bool opens = true;
};

// The chat log and the warning lines.
class RecordingReport : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog& log, const std::wstring& text, bool, int32_t, bool, bool, bool) override {
    Calls().push_back("chat " + MB(text) + " " + std::to_string(log.ChatMode()));
  }
  // The empty overrides leave no entry, so an empty list says nothing about calls to them.
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& text, int32_t level, bool) override {
    Calls().push_back("warn " + MB(text) + " " + std::to_string(level));
  }
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}
};

// U="4" V="2" cut the hourglass image into 4 x 2 = 8 cells, the range the stepping test walks
// through.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="BTN_TIMER" W="40" H="40"><FORM ID="FRM_HOURGLASS" W="20" H="20" U="4" V="2"/></FORM>
  <FORM ID="SFRM_FATIGUE" W="40" H="40"/>
  <FORM ID="FRM_PLAYTIME" W="40" H="40"/>
  <FORM ID="ToolTip_Timer" W="100" H="20"/>
  <FORM ID="WarnOut_PlayerPlayTime" W="300" H="20"><FORM ID="IMG_BG" W="300" H="20"/></FORM>
</XUI>)";

class PlayTimeUITest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    ui = QdPlayTimeUI();
    // Each text is its own number behind a T, so an expected string such as "1T175 1T176 " shows
    // which texts were picked.
    for (int32_t number : {80, 81, 82, 83, 87, 175, 176, 990, 991, 992, 993, 5026})
      texts.SetText(number, L"T" + std::to_wstring(number));
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    Ports().report = &report;
    Calls().clear();
    // The registry hands out the pilot and the pilot's unit is the player. A test that wants no
    // player only has to null registry.pilot.
    pilot.unit = &player;
    registry.pilot = &pilot;
    IPilotRegistry::SetCurrent(&registry);
    // The definitions are program-wide, so they are emptied before and after each test; rows left
    // by one test would make notices due in another.
    GetDefPlayerPlayTime().Clear();
  }
  void TearDown() override {
    // These pointers refer to members of the fixture, so they must be dropped before the fixture
    // is destroyed.
    IPilotRegistry::SetCurrent(nullptr);
    SetUIScriptServices(nullptr);
    Ports().report = nullptr;
    g_pkTT = nullptr;
    ClientSwitches().kPassportURL.clear();
    GetDefPlayerPlayTime().Clear();
    XuiTest::TearDown();
  }

  // The record under the rule (or not), with its display flag.
  void SetRecord(bool use, int32_t rate, int32_t playSeconds) {
    // kDefFlag is set in both cases; only kUse decides whether the play-time rule applies.
    player.SetPlayFlag(static_cast<uint8_t>(QdPlayerPlayTime::kDefFlag | (use ? QdPlayerPlayTime::kUse : 0)));
    player.SetRate1(rate);
    player.SetPlayTime(playSeconds);
  }

  // An hourly notice (message kind 5) every hour; the first check at the
  // play seconds finds nothing due and asks for it.
  void StartHourlyNotices(int32_t playSeconds) {
    // The row's interval of 60 is in minutes, so the next notice falls 3600 play seconds after the
    // first check. A failed ASSERT in here leaves only this helper, and the calling test runs on.
    SPlayTimeHeader header;
    header.byUse = 1;
    header.iLimitTime = 600;
    GetDefPlayerPlayTime().SetDef(header, {SPlayTimeRow{2, 1, 60, 5, 0}});
    ASSERT_TRUE(GetDefPlayerPlayTime().Build());
    SetRecord(true, 100, playSeconds);
    ui.CallPlayTime("FRM_PLAYTIME");
    ASSERT_TRUE(ui.CheckNotice());
    ASSERT_TRUE(Calls().empty());
    // One full interval later: the next CheckNotice, made by the test itself, is the one that
    // speaks. Starting from 3600 the player now stands at 7200 seconds, two hours.
    player.SetPlayTime(playSeconds + 3600);
  }

  // The button is used without a null check, so BTN_TIMER must be active before this is called.
  XUI::CXUI_Wnd* Glass() { return manager->FindActive(L"BTN_TIMER")->GetControl(L"FRM_HOURGLASS"); }

  QdPlayTimeUI ui;
  QdTextLookup texts;
  RecordingServices services;
  RecordingReport report;
  QdPlayer player;
  PlayerPilot pilot;
  PlayerRegistry registry;
  Kt::ManualClock clock;
};

TEST_F(PlayTimeUITest, ApplyRateRoundsAShareBelowOneUpAndLeavesPlayersOutsideTheRule) {
  struct Case {
    bool use;
    int32_t rate;
    int32_t amount;
    int32_t expected;
  };
  // At 50 percent, 1 gives 0.5 and is raised to 1, while 3 gives 1.5 and is cut to 1. Rate 0 gives
  // 0, not 1, and -3 gives -1.5, which is cut toward zero to -1. The last case keeps 7 at rate 0
  // because the rule does not apply.
  for (const Case& c : {Case{true, 50, 1, 1}, Case{true, 50, 3, 1}, Case{true, 0, 7, 0}, Case{true, 100, 7, 7},
                        Case{true, 50, -3, -1}, Case{false, 0, 7, 7}}) {
    SetRecord(c.use, c.rate, 0);
    int32_t amount = c.amount;
    QdPlayTimeUI::ApplyRate(player, amount);
    EXPECT_EQ(amount, c.expected) << c.rate << " " << c.amount;
  }
}

TEST_F(PlayTimeUITest, RateGradesPickImageAndText) {
  struct Case {
    int32_t rate;
    const wchar_t* image;
    int32_t text;
  };
  // The rates sit on both sides of each boundary: 50 and 51 part the Y image from the G image, 0
  // and 1 part R from Y, and a negative rate counts as 0 does.
  for (const Case& c : {Case{50, L"../Data/6_ui/main/mnTimeY.tga", 992}, Case{1, L"../Data/6_ui/main/mnTimeY.tga", 992},
                        Case{51, L"../Data/6_ui/main/mnTimeG.tga", 991}, Case{0, L"../Data/6_ui/main/mnTimeR.tga", 993},
                        Case{-5, L"../Data/6_ui/main/mnTimeR.tga", 993}}) {
    // SetRate answers false for the rate already shown, so another rate is put in first. For the
    // case 0 that has to be something other than 0, hence 7.
    ui.SetRate(c.rate == 0 ? 7 : 0);
    EXPECT_TRUE(ui.SetRate(c.rate));
    EXPECT_FALSE(ui.SetRate(c.rate));
    EXPECT_EQ(ui.GetImagePath(), c.image);
    EXPECT_EQ(QdPlayTimeUI::GradeTextOf(c.rate), c.text);
  }
}

TEST_F(PlayTimeUITest, FormatTimeWritesHoursAndMinutesWithTheirUnits) {
  // Seconds below a full minute are dropped, so 59 reads the same as 0. Full hours take the text
  // 5026, but hours followed by minutes take 175: 3660 seconds are 1 hour and 1 minute.
  EXPECT_EQ(QdPlayTimeUI::FormatTime(0), L"0T176");
  EXPECT_EQ(QdPlayTimeUI::FormatTime(59), L"0T176");
  EXPECT_EQ(QdPlayTimeUI::FormatTime(3600), L"1T5026 ");
  EXPECT_EQ(QdPlayTimeUI::FormatTime(3660), L"1T175 1T176 ");
  EXPECT_EQ(QdPlayTimeUI::FormatTime(120), L"2T176 ");
}

TEST_F(PlayTimeUITest, CallPlayTimeOutsideTheRuleShowsTheGreenHourglassAndNoNotice) {
  // The record's rate is 0, yet outside the rule the display has to show 100. The 7200 play
  // seconds must not make a notice due either.
  SetRecord(false, 0, 7200);
  ui.CallPlayTime("FRM_PLAYTIME");
  EXPECT_TRUE(ui.IsShow());
  EXPECT_EQ(ui.GetRate(), 100);
  EXPECT_EQ(ui.GetImagePath(), L"../Data/6_ui/main/mnTimeG.tga");
  EXPECT_NE(manager->FindActive(L"FRM_PLAYTIME"), nullptr);
  EXPECT_FALSE(ui.CheckNotice());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayTimeUITest, WithoutAPlayerNothingStartsAndNoBoxMayBePickedUp) {
  registry.pilot = nullptr;
  ui.CallPlayTime("FRM_PLAYTIME");
  EXPECT_FALSE(ui.IsShow());
  EXPECT_EQ(manager->FindActive(L"FRM_PLAYTIME"), nullptr);
  EXPECT_FALSE(ui.IsGroundItemBoxPickup());
  // The button itself opens here, so the tooltip stays away because there is no player and not for
  // want of a window.
  ui.CallTimerToolTip(manager->Activate(L"BTN_TIMER", false, L""));
  EXPECT_EQ(manager->FindActive(L"ToolTip_Timer"), nullptr);
}

TEST_F(PlayTimeUITest, TheRestrictionBitBlocksPickingUpBoxes) {
  EXPECT_TRUE(ui.IsGroundItemBoxPickup());
  player.SetDenyFlag(0x01);
  EXPECT_FALSE(ui.IsGroundItemBoxPickup());
}

TEST_F(PlayTimeUITest, TheHourglassStepsThroughItsCellsEveryFiveSeconds) {
  SetRecord(false, 0, 0);
  ui.CallPlayTime("FRM_PLAYTIME");
  manager->Activate(L"BTN_TIMER", false, L"");
  // The display's next step time starts at 0, so the first Update at tick 1000 already moves the
  // glass, to cell 2.
  clock.SetTick(1000);
  std::vector<int32_t> cells;
  for (int step = 0; step < 9; ++step) {
    ui.Update();
    cells.push_back(Glass()->UVInfo().Index);
    // Two halves of 2500 make up one FRAME_INTERVAL_MS of 5000. The Update between them shows that
    // calling more often does not make the glass run faster.
    clock.Advance(2500);
    ui.Update();  // half-way: no step
    clock.Advance(2500);
  }
  // Cells count from 1: after 8 the glass returns to 1, not to 0. Nine rounds are needed to see
  // the wrap and the step after it.
  EXPECT_EQ(cells, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 1, 2}));
  EXPECT_EQ(Glass()->UVInfo().Index, 2);
}

TEST_F(PlayTimeUITest, AHiddenDisplayClosesTheHourglass) {
  // CallPlayTime was not called, so the display is still off, and Update has to close a button
  // that something else opened.
  manager->Activate(L"BTN_TIMER", false, L"");
  ui.Update();
  manager->VDisplay();
  EXPECT_EQ(manager->FindActive(L"BTN_TIMER"), nullptr);
}

// The hourly notice after two hours: the hours when the rate is unchanged,
// the new rate when it changed at that moment.
TEST_F(PlayTimeUITest, HourlyNoticeNamesTheHoursOrTheNewRate) {
  texts.SetText(80, L"played %d h");
  texts.SetText(82, L"rate now %d");
  // From 3600 the helper moves on to 7200 seconds, so %d becomes 2. The 1 at the end of the
  // expected entry is the warning level.
  StartHourlyNotices(3600);
  ASSERT_TRUE(ui.CheckNotice());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"warn played 2 h 1"}));

  // The helper asserts an empty list, so the first phase's entry has to go before it runs again.
  Calls().clear();
  StartHourlyNotices(3600);
  // The rate changes only after the helper has started the display at 100. The difference between
  // 100 and 40 is what picks text 82 over text 80.
  player.SetRate1(40);
  ASSERT_TRUE(ui.CheckNotice());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"warn rate now 40 1"}));
}

TEST_F(PlayTimeUITest, AHourlyTextFromDataWithAnExtraConversionIsShownAsWritten) {
  // Only the hours are supplied, so %s would have no argument to read. The text must then come out
  // unformatted, with even %d left as it is.
  texts.SetText(80, L"played %d h as %s");
  StartHourlyNotices(0);
  ASSERT_TRUE(ui.CheckNotice());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"warn played %d h as %s 1"}));
}

TEST_F(PlayTimeUITest, ANoticeIsDueOnlyAtItsTimeAndThenTheNextIsAsked) {
  texts.SetText(500, L"#Min# left");
  SPlayTimeHeader header;
  header.byUse = 1;
  header.iLimitTime = 60;
  // A minutes-left notice every 10 minutes.
  GetDefPlayerPlayTime().SetDef(header, {SPlayTimeRow{2, 1, 10, 1, 500}});
  ASSERT_TRUE(GetDefPlayerPlayTime().Build());
  SetRecord(true, 100, 0);
  ui.CallPlayTime("FRM_PLAYTIME");
  ASSERT_TRUE(ui.CheckNotice());  // nothing to say at 0, the next notice is asked
  EXPECT_TRUE(Calls().empty());
  // One second short of the 10-minute mark at 600 nothing is due, and the pending notice must
  // survive this check for the next one to find it.
  player.SetPlayTime(599);
  EXPECT_FALSE(ui.CheckNotice());
  player.SetPlayTime(600);
  ASSERT_TRUE(ui.CheckNotice());
  // The limit is 60 minutes and 10 have been played, so #Min# becomes 50. This kind of notice goes
  // to the chat in mode 11 and to its own warning window, not to AddWarnData.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"chat 50 left 11"}));
  XUI::CXUI_Wnd* warning = manager->FindActive(L"WarnOut_PlayerPlayTime");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Text(), L"50 left");
  EXPECT_EQ(warning->FontColor(), 0xFFFFF954u);
}

// The tooltip opens in the program's window manager through the text
// tooltip opener, which leaves the form's sub box hidden.
TEST_F(PlayTimeUITest, TheTooltipOutsideTheRuleShowsTheConnectionTime) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& program = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(program.Reader().ParseText(R"(<XUI>
    <FORM ID="BTN_TIMER" W="40" H="40"/>
    <FORM ID="ToolTip_Timer" W="100" H="20"><FORM ID="SFRM_TTEA_BOX" W="50" H="10"/></FORM>
  </XUI>)"));
  // The global manager is swapped for the program's own so that the tooltip and the test look in
  // the same place; the fixture's manager is put back below for TearDown.
  XUI::CXUI_Manager* fixtureManager = XUI::Globals().manager;
  XUI::Globals().manager = &program;
  texts.SetText(990, L"conn %d:%02d");
  SetRecord(false, 0, 0);
  XUI::CXUI_Wnd* button = program.Activate(L"BTN_TIMER", false, L"");
  ASSERT_NE(button, nullptr);
  button->VSetLocation(300, 100, false);
  ui.CallTimerToolTip(button);
  XUI::CXUI_Wnd* tip = program.FindActive(L"ToolTip_Timer");
  // The results are copied out first, because the tooltip must not be read once the program's
  // windows have been closed.
  const std::wstring text = tip != nullptr ? tip->Text() : L"none";
  const POINT3INT at = tip != nullptr ? tip->Location() : POINT3INT();
  const bool subBoxShown = tip != nullptr && tip->GetControl(L"SFRM_TTEA_BOX")->VIsVisible();
  XUI::Globals().manager = fixtureManager;
  program.CloseAll();
  program.VDisplay();
  EXPECT_EQ(text, L"conn 0:00");
  EXPECT_EQ(at.x, 85);
  EXPECT_EQ(at.y, 120);
  EXPECT_FALSE(subBoxShown);
}

TEST_F(PlayTimeUITest, OnlyAWebPassportAddressIsOpenedBeforeQuitting) {
  ClientSwitches().kPassportURL = L"https://a.example";
  ui.OpenPassportAndQuit();
  // The order matters: the page is opened first, and the client quits only afterwards.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"open https://a.example", "quit"}));

  Calls().clear();
  // A local path is no web address: neither the opener nor the quit may be reached.
  ClientSwitches().kPassportURL = L"C:\\x.exe";
  ui.OpenPassportAndQuit();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayTimeUITest, APassportPageThatDoesNotOpenKeepsTheClient) {
  ClientSwitches().kPassportURL = L"https://a.example";
  services.opens = false;
  ui.OpenPassportAndQuit();
  // The attempt is recorded but no quit follows, so a player whose page failed to open keeps the
  // client.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"open https://a.example"}));
}

TEST_F(PlayTimeUITest, TheFatigueFormOpensAndTheServerDateIsKept) {
  EXPECT_TRUE(ui.CallFatigueWnd());
  EXPECT_NE(manager->FindActive(L"SFRM_FATIGUE"), nullptr);
  Kt::TimeStamp stamp;
  stamp.year = 2024;
  stamp.month = 5;
  ui.SetServerInfoTime(stamp);
  EXPECT_EQ(ui.GetServerInfoTime().year, 2024);
}

}  // namespace
