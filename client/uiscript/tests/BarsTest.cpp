/*
 * Tests the timed and valued bars that scripts drive through lwUIWnd. SetStartTime starts a run at
 * the present appTime; a later Display call works out the elapsed time, prints it and fires the
 * bar's full or close event when the run ends. Time passes only when a test changes
 * script_.appTime, so each test sets the start first, moves the time and then displays. Money,
 * window times and a target's health use the same two stub bars but read their values from the
 * player, the guild, a clock or a unit.
 */
#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

using uiscripttest::UIScriptTest;

class BarsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // The two bars differ only in BAR_TYPE: type 1 closes its form when full, while the plain one
    // leaves it open.
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_COUNT" W="200" H="50"><ANI_BAR ID="BAR" W="100" H="10" BAR_TYPE="1"/></FORM>
      <FORM ID="FRM_GAUGE" W="200" H="50"><ANI_BAR ID="BAR" W="100" H="10"/></FORM>
    </XUI>)");
    countdown = Open(L"FRM_COUNT");
    gauge = Open(L"FRM_GAUGE");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(gauge, nullptr);
    Give("countdown", countdown->GetControl(L"BAR"));
    Give("gauge", gauge->GetControl(L"BAR"));
    // The handlers count in Lua globals, which lets a test tell an event that fired once from one
    // that fired again.
    RunScript("full = 0 closed = 0 "
              "countdown:RegistScript('ON_BAR_FULL', 'full = full + 1') "
              "gauge:RegistScript('ON_BAR_FULL', 'full = full + 1') "
              "gauge:RegistScript('ON_BAR_CLOSE', 'closed = closed + 1')");
    // appTime is in seconds and the bars count in milliseconds: a run of 5000 started here is full
    // at 15.0.
    script_.appTime = 10.0f;
  }
  std::wstring TextOfBar(XUI::CXUI_Wnd* form) const { return form->GetControl(L"BAR")->Text(); }
  XUI::CXUI_Wnd* countdown = nullptr;
  XUI::CXUI_Wnd* gauge = nullptr;
};

TEST_F(BarsTest, ACountdownPrintsTheTimeLeft) {
  RunScript("countdown:SetStartTime(5000)");
  // 1.2 seconds into a run of five, 1200 ms are done and 3800 are left. The whole-number form
  // shows 4 and the decimal one 3.80.
  script_.appTime = 11.2f;
  RunScript("countdown:DisplayTimeBarMsg('%d', false)");
  EXPECT_EQ(TextOfBar(countdown), L"4") << "3800 ms round up";
  RunScript("countdown:DisplayTimeBarMsg('%.2f', true)");
  EXPECT_EQ(TextOfBar(countdown), L"3.80");
  EXPECT_TRUE(Is("countdown:GetBarNow() == 1200 and countdown:GetBarMax() == 5000"));
  // The one value is checked against the format: anything else prints as written.
  RunScript("countdown:DisplayTimeBarMsg('%s left', false)");
  EXPECT_EQ(TextOfBar(countdown), L"%s left");
  // In printf, %n writes through a pointer argument. Here it stays plain text, and the value goes
  // to the %d behind it.
  RunScript("countdown:DisplayTimeBarMsg('%n%d', false)");
  EXPECT_EQ(TextOfBar(countdown), L"%n4");
  // False blanks the text, and true brings the time back with two decimals whatever format was
  // used before.
  RunScript("countdown:DisplayTimeBarMsg('%d', true) countdown:DisplayTimeBar(false)");
  EXPECT_EQ(TextOfBar(countdown), L"");
  RunScript("countdown:DisplayTimeBar(true)");
  EXPECT_EQ(TextOfBar(countdown), L"3.80");
}

TEST_F(BarsTest, AFullCountdownFiresOnceAndClosesItsForm) {
  RunScript("countdown:SetStartTime(5000)");
  // Six seconds are past the five of the run. The first display fires the event, closes the form
  // and puts the bar back to 0, so the second finds no finished run.
  script_.appTime = 16.0f;
  RunScript("countdown:DisplayTimeBarMsg('%d', false)");
  EXPECT_TRUE(countdown->IsClosed());
  EXPECT_TRUE(Is("full == 1 and countdown:GetBarNow() == 0"));
  RunScript("countdown:DisplayTimeBarMsg('%d', false)");
  EXPECT_TRUE(Is("full == 1"));
}

TEST_F(BarsTest, ACloseTimeEndsTheRunWithoutFilling) {
  RunScript("gauge:SetStartTime(5000) gauge:SetCloseTime(3000)");
  // 2900 ms is still short of the close time; at 13.0 the elapsed 3000 equals it, and that is
  // enough to close.
  script_.appTime = 12.9f;
  RunScript("gauge:DisplayTimeBarMsg('%d', false)");
  EXPECT_FALSE(gauge->IsClosed());
  script_.appTime = 13.0f;
  RunScript("gauge:DisplayTimeBarMsg('%d', false)");
  EXPECT_TRUE(gauge->IsClosed());
  // This plain bar closes its form as well, but through the close event; the full event stays
  // silent.
  EXPECT_TRUE(Is("closed == 1 and full == 0"));
  // A close time beyond the run ends it at the maximum; a new start clears it.
  RunScript("gauge:SetStartTime(5000) gauge:SetCloseTime(9000)");
  EXPECT_EQ(static_cast<XUI::CXUI_AniBar*>(gauge->GetControl(L"BAR"))->CloseTime(), 5000u);
  RunScript("gauge:SetStartTime(5000)");
  EXPECT_EQ(static_cast<XUI::CXUI_AniBar*>(gauge->GetControl(L"BAR"))->CloseTime(), 0u);
}

TEST_F(BarsTest, APlainGaugeFiresFullOnceAndStaysOpen) {
  RunScript("gauge:SetStartTime(1000)");
  // Two seconds into a run of one: the bar is held at its maximum of 1000 and prints 100, not 200.
  script_.appTime = 12.0f;
  RunScript("gauge:DisplayPerBarMsg('%d', 1, false) gauge:DisplayPerBarMsg('%d', 1, false)");
  EXPECT_FALSE(gauge->IsClosed());
  EXPECT_TRUE(Is("full == 1 and gauge:GetBarNow() == 1000"));
  EXPECT_EQ(TextOfBar(gauge), L"100");
}

TEST_F(BarsTest, ABarItsOwnEventDestroysIsLeftAlone) {
  Give("form", gauge);
  // The handler removes the bar while DisplayPerBarMsg is still working on it, so after the event
  // the call may not touch the bar again. The script's handle must then report nil.
  RunScript("gauge:RegistScript('ON_BAR_FULL', 'form:RemoveAllControls()') gauge:SetStartTime(1000)");
  script_.appTime = 12.0f;
  RunScript("gauge:DisplayPerBarMsg('%d', 1, false)");
  EXPECT_EQ(gauge->GetChildCount(), 0u);
  EXPECT_TRUE(Is("gauge:IsNil()"));
}

TEST_F(BarsTest, PercentagesAreCutToTheirStep) {
  RunScript("gauge:SetStartTime(10000)");
  // About 2345 of 10000 ms are done, or 23.45 percent. A step of 1000 cuts that to 2000 and prints
  // 20; a step of 1 keeps 23. A step of 0 must not divide, and a negative step works like its
  // positive size.
  script_.appTime = 12.345f;
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"gauge:DisplayPerBarMsg('%d', 1000, false)", L"20"},
      {"gauge:DisplayPerBarMsg('%d', 1, false)", L"23"},
      {"gauge:DisplayPerBarMsg('%d', 0, false)", L"23"},
      {"gauge:DisplayPerBarMsg('%d', -5, false)", L"23"},
      {"gauge:DisplayPerBarMsg('%d', -1000, false)", L"20"},
      {"gauge:DisplayPerBarMsg('%.0f', -1000, true)", L"23"},
      {"gauge:DisplayPerBarMsg('%.0f', 1, true)", L"23"},
      {"gauge:DisplayPerBarMsg('%d%%', 1000, true)", L"%d%"},
      {"gauge:DisplayPerBarMsg(nil, 1, false)", L""},
  };
  for (const auto& c : cases) {
    RunScript(c.first);
    EXPECT_EQ(TextOfBar(gauge), c.second) << c.first;
  }
  // An empty range prints 0 instead of dividing by its maximum.
  RunScript("gauge:BarMax(0) gauge:DisplayPerBarMsg('%d', 1, false)");
  EXPECT_EQ(TextOfBar(gauge), L"0");
}

TEST_F(BarsTest, MoneyIsCutIntoItsCoins) {
  // 1234567 splits at 10000 and 100: 123 for kinds 1 and 6, 45 for kind 2 and 67 for kind 3. Kind
  // 0 prints the whole amount.
  const std::pair<int32_t, const wchar_t*> cases[] = {{2, L"45"}, {1, L"123"}, {3, L"67"}, {6, L"123"}, {0, L"1234567"}};
  lwUIWnd bar(gauge->GetControl(L"BAR"));
  for (const auto& c : cases) {
    bar.DrawMoneyByValue(c.first, 1234567);
    EXPECT_EQ(TextOfBar(gauge), c.second) << c.first;
  }
  player_.SetAbil64(570, 987654);
  RunScript("gauge:DrawMoney(4)");
  EXPECT_EQ(TextOfBar(gauge), L"987654");
  // Kind 6 draws the guild's money, cut in the same way: 50000 / 10000 is 5.
  script_.guildMoney = 50000;
  RunScript("gauge:DrawMoney(6)");
  EXPECT_EQ(TextOfBar(gauge), L"5");
  player_.SetAbil64(513, 1234, false, false);
  RunScript("gauge:DrawEmoticonMoney()");
  EXPECT_EQ(TextOfBar(gauge), L"coins 1234");
}

TEST_F(BarsTest, WindowTimesComeFromTheMillisecondClock) {
  // Window times do not follow appTime but this clock. From 1000 to 2500 is 1500 ms, which the
  // seconds form cuts to 1.
  Kt::ManualClock clock;
  clock.SetTick(1000);
  RunScript("gauge:RefreshCalledTime()");
  clock.SetTick(2500);
  EXPECT_TRUE(Is("gauge:GetLiveTime(true) == 1 and gauge:GetLiveTime(false) == 1500"));
  RunScript("gauge:SetAliveTime(3000) gauge:SetTickInterval(250)");
  EXPECT_TRUE(Is("gauge:GetAliveTime() == 3000 and gauge:GetTickInterval() == 250"));
}

TEST_F(BarsTest, TheLastTargetsHealthFillsTheBar) {
  FakeUnit target(UT_MONSTER, L"Orc");
  // Value 101 is the present health and 7003 its maximum; they become the bar's 50 of 80.
  target.CAbilObject::SetAbil(101, 50);
  target.CAbilObject::SetAbil(7003, 80);
  script_.pilots[target.GetID()] = &target;
  Give("form", gauge);
  RunScript("SetLastAttackTarget(GUID('" + std::string(MB(target.GetID().str())) + "'))");
  EXPECT_TRUE(Is("gauge:SetLastTargetInfo(form) and gauge:GetBarNow() == 50 and gauge:GetBarMax() == 80"));
  EXPECT_EQ(TextOfBar(gauge), L"Orc");
  // A target without health ends the display: the call returns false and closes the form it was
  // given.
  target.CAbilObject::SetAbil(101, 0);
  EXPECT_TRUE(Is("not gauge:SetLastTargetInfo(form)"));
  EXPECT_TRUE(gauge->IsClosed());
}

}  // namespace
