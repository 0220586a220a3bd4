// The strategy defence's centre window: every point notice hands the red
// and blue teams' points to "SetDefencePoint" with the point controls,
// wherever they lie in the window, and the script function does it for
// any window; a missing control goes as an empty wrapper.
#include <gtest/gtest.h>

#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kCentreLayout =
    "<XUI><FORM ID=\"FRM_DEFENCE_F7_CENTER_INFO\" W=\"10\" H=\"10\"><FORM ID=\"FRM_TEAMS\" W=\"10\" H=\"10\">"
    "<FORM ID=\"FRM_POINT_RED\" W=\"10\" H=\"10\"/></FORM><FORM ID=\"FRM_POINT_BLUE\" W=\"10\" H=\"10\"/></FORM>"
    "<FORM ID=\"FRM_RED_ONLY\" W=\"10\" H=\"10\"><FORM ID=\"FRM_POINT_RED\" W=\"10\" H=\"10\"/></FORM></XUI>";

constexpr const char* kPointRecorder =
    "shown = '' function SetDefencePoint(window, points) "
    "  shown = shown .. (window:IsNil() and 'none' or window:GetID():GetStr()) .. '=' .. points .. ' ' end";

// Team 1: 30 (0x1E), team 2: 5, no gain.
constexpr const char* kTwoTeamPointsHex =
    "01 00 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 1E 00 00 00 02 00 00 00 05 00 00 00";

class DefenceCenterInfoTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    // Windows reach the script as values of the window class.
    savedRegistrations = ScriptRegistrationList();
    InstallUIScriptLibrary();
    MissionTest::SetUp();
    ASSERT_EQ(Run(kPointRecorder), "");
    ASSERT_TRUE(Load(kCentreLayout));
  }
  void TearDown() override {
    MissionTest::TearDown();
    SetScriptRegistrations(savedRegistrations);
  }
  static std::string Shown() { return friendtest::ScriptGlobal("shown"); }

  std::vector<ScriptRegistrationFn> savedRegistrations;
};

TEST_F(DefenceCenterInfoTest, PointNoticesShowBothTeamsInTheActiveCentreWindow) {
  ASSERT_TRUE(Offer(13495, kTwoTeamPointsHex));
  EXPECT_EQ(Shown(), "") << "no centre window is open";
  ASSERT_NE(manager->Activate(L"FRM_DEFENCE_F7_CENTER_INFO", false, L""), nullptr);
  ASSERT_TRUE(Offer(13495, kTwoTeamPointsHex));
  EXPECT_EQ(Shown(), "FRM_POINT_RED=30 FRM_POINT_BLUE=5 ");
}

TEST_F(DefenceCenterInfoTest, TheScriptFunctionPassesAMissingControlAsAnEmptyWrapper) {
  ASSERT_TRUE(Offer(13495, kTwoTeamPointsHex));
  CallScript("DisplayStrategicPoint", lwUIWnd(manager->Activate(L"FRM_RED_ONLY", false, L"")));
  CallScript("DisplayStrategicPoint", lwUIWnd());
  EXPECT_EQ(Shown(), "FRM_POINT_RED=30 none=5 ");
}

}  // namespace
