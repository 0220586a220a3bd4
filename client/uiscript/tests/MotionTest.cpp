/*
 * Drives the window methods for movement, blinking, roulettes and the connection line, and
 * compares the windows with the state kept beside them. Flights are held by the fixture in a map
 * keyed by window: one form has a flight, the other has none and shows what the methods do without
 * it. Time does not pass by itself; a test sets appTime and then calls the method, so the elapsed
 * time is exact. Within a test the steps build on each other, as most start from the state the
 * last one left.
 */
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"

namespace {

using uiscripttest::UIScriptTest;

class MotionTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_MOVE" X="100" Y="50" W="40" H="40" EFFECT="1"><FORM ID="PART" W="10" H="10"/></FORM>
      <FORM ID="FRM_STILL" W="40" H="40"/>
    </XUI>)");
    form = Open(L"FRM_MOVE");
    ASSERT_NE(form, nullptr);
    Give("form", form);
    still = Open(L"FRM_STILL");
    Give("still", still);
    // A flight caught halfway and paused, with values that differ from those of a fresh start, so
    // that a reset can be seen in each field.
    UIMoveState flight;
    flight.start = NiPoint3(30, 40, 0);
    flight.modify1 = NiPoint3(1, 1, 1);
    flight.modify2 = NiPoint3(2, 2, 2);
    flight.end = NiPoint3(300, 400, 0);
    flight.moveTime = 1.5f;
    flight.percent = 0.5f;
    flight.paused = true;
    flight.pausedTime = 3.0f;
    script_.moveStates[form] = flight;
    script_.appTime = 20.0f;
  }
  // Looking up this way adds an empty flight if the form has none, so it suits the form that SetUp
  // has given one.
  UIMoveState& Flight() { return script_.moveStates[form]; }
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* still = nullptr;
};

TEST_F(MotionTest, AMoveRestartsFromItsStart) {
  // The move time is kept in seconds and answered in milliseconds: 1.5 becomes 1500.
  EXPECT_TRUE(Is("form:IsMovePause() and form:GetMoveTime() == 1500 and form:GetMovePercent() == 0.5"));
  // A restart puts the window at the start point, takes the present time as the start time and
  // clears the pause and the progress.
  RunScript("form:InitMoveState()");
  EXPECT_EQ(form->Location().x, 30);
  EXPECT_EQ(form->Location().y, 40);
  EXPECT_EQ(Flight().startTime, 20.0f);
  EXPECT_TRUE(Is("not form:IsMovePause() and form:GetMovePercent() == 0"));
  EXPECT_EQ(Flight().pausedTime, 0.0f);
}

TEST_F(MotionTest, AMoveIsCompleteAtItsEndAndAfterItsTime) {
  RunScript("form:InitMoveState()");
  // Ten seconds have passed since the start at 20, well over the 1.5 needed, so the progress alone
  // decides the next two checks.
  script_.appTime = 30.0f;
  Flight().percent = 0.999f;
  EXPECT_TRUE(Is("not form:IsMoveComplate()"));
  Flight().percent = 1.0f;
  EXPECT_TRUE(Is("form:IsMoveComplate()"));
  // Of the 10 seconds since the start, 9 were paused. The 1 that remains is less than 1.5, so the
  // move is not complete even at full progress.
  Flight().pausedTime = 9.0f;
  EXPECT_TRUE(Is("not form:IsMoveComplate()")) << "the paused time does not count";
}

TEST_F(MotionTest, PointsOfTheFlight) {
  EXPECT_TRUE(Is("form:GetModifyPoint2():GetX() == 2 and form:GetModifyPoint1():GetX() == 1 and "
                 "form:GetEndPoint():GetY() == 400 and form:GetStartPoint():GetY() == 40"));
  RunScript("form:SetModifyPoint2(Point3(7, 8, 9)) form:SetEndPoint(Point3(5, 6, 0)) form:SetMoveTime(0.25)");
  EXPECT_EQ(Flight().modify2.z, 9.0f);
  EXPECT_EQ(Flight().end.x, 5.0f);
  EXPECT_TRUE(Is("form:GetMoveTime() == 250"));
  // A window without a flight answers zeros and is not complete.
  EXPECT_TRUE(Is("still:GetMoveTime() == 0 and still:GetEndPoint():GetX() == 0 and not still:IsMoveComplate()"));
  RunScript("still:SetEndPoint(Point3(1, 1, 1)) still:InitMoveState()");
  // Setting a point or restarting must not create a flight. The check uses count because reading
  // with [] would add the entry itself.
  EXPECT_EQ(script_.moveStates.count(still), 0u);
}

TEST_F(MotionTest, OpeningASlideTwiceMovesItOnce) {
  RunScript("form:Effect_Open()");
  EXPECT_GT(form->Location().x, 900) << "to the right edge (the screen keeps top windows inside)";
  // Moved by hand so that a second slide would show: while the state is still 2, opening again
  // leaves the window at 600.
  form->VSetLocation(600, 50, true);
  RunScript("form:Effect_Open()");
  EXPECT_EQ(form->Location().x, 600);
  EXPECT_TRUE(Is("form:GetState() == 2"));
  // Stopping sets the state to 1, not back to 0; the script sets 0 itself afterwards.
  RunScript("form:Effect_Stop()");
  EXPECT_TRUE(Is("form:GetState() == 1"));
  RunScript("form:Effect_Clear() form:SetState(0)");
  EXPECT_TRUE(Is("form:GetState() == 0"));
}

TEST_F(MotionTest, BlinkingStopsAtTheRightWindow) {
  RunScript("form:SetTwinkle(1000, 100)");
  // Blinking set on a form reaches the controls inside it as well.
  EXPECT_TRUE(Is("form:IsTwinkle() and form:GetControl('PART'):IsTwinkle()"));
  EXPECT_EQ(form->TwinkleInterval(), 100u);
  RunScript("form:OffTwinkle()");
  EXPECT_TRUE(Is("form:IsTwinkle()")) << "a top window has no ancestor to stop";
  // Called on a control, OffTwinkle stops the form above it, and the control stops too. This is
  // why the same call on the form itself had no effect.
  RunScript("form:GetControl('PART'):OffTwinkle()");
  EXPECT_TRUE(Is("not form:IsTwinkle() and not form:GetControl('PART'):IsTwinkle()"));
  RunScript("form:SetTwinkle(500, 0) form:OffTwinkleSelf()");
  EXPECT_TRUE(Is("not form:IsTwinkle()"));
  EXPECT_EQ(form->TwinkleInterval(), 100u) << "an interval of 0 keeps the old one";
  // Clearing also resets the time and the interval to 0, whereas stopping leaves the interval as
  // it was.
  RunScript("form:SetTwinkle(500, 50) form:ClearTwinkleInfo()");
  EXPECT_TRUE(Is("not form:IsTwinkle() and not form:NowTwinkleOn()"));
  EXPECT_EQ(form->TwinkleTime(), 0u);
  EXPECT_EQ(form->TwinkleInterval(), 0u);
}

TEST_F(MotionTest, RoulettesAndResultScreens) {
  script_.roulettes[form] = true;
  RunScript("form:SetRouletteStop() form:ClearRouletteInfo() still:SetRouletteStop() still:ClearRouletteInfo()");
  script_.roulettes[form] = false;
  RunScript("form:SetRouletteStop() still:StopMissionResult() form:ReLocationSnapChild()");
  // Seven calls leave five entries, so some reach nothing, as for a window without a roulette. The
  // entries must also come in the order of the calls.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetRouletteSpinTime 90", "ClearRoulette", "StopMissionRoulettes",
                                                     "StopMissionResult", "RelocateSnappedChildren"}));
}

TEST_F(MotionTest, TheConnectionLineAlternatesEveryInterval) {
  script_.channel = 7;
  script_.appTime = 100.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  // Exactly 5 seconds after the first call is not enough; the interval must be exceeded, as it is
  // at 105.5.
  script_.appTime = 105.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  EXPECT_EQ(form->Text(), L"") << "nothing before the first interval ends";
  script_.appTime = 105.5f;
  RunScript("form:ConnectedInfo(2, 5)");
  EXPECT_EQ(form->Text(), L"T114");
  script_.appTime = 111.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  EXPECT_EQ(form->Text(), L"Channel 7");
  // From here the clock moves 6 seconds at a time, and two calls are needed for each check: the
  // first brings the other line, the second the channel line again. Channel 100 gets a text of its
  // own instead of a number.
  script_.channel = 100;
  script_.appTime = 117.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  script_.appTime = 123.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  EXPECT_EQ(form->Text(), L"T710037");
  // A text of the table is checked against the channel number it gets.
  texts_.SetText(460001, L"Channel %s");
  script_.channel = 8;
  script_.appTime = 129.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  script_.appTime = 135.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  // The text asks for a string but the channel is a number, so it is shown as written and not
  // formatted.
  EXPECT_EQ(form->Text(), L"Channel %s");
  // Without the application the call leaves the last text standing, although the interval has long
  // passed.
  script_.hasApplication = false;
  script_.appTime = 200.0f;
  RunScript("form:ConnectedInfo(2, 5)");
  EXPECT_EQ(form->Text(), L"Channel %s");
}

}  // namespace
