/*
 * Checks the script functions behind the achievement notices against small stub forms and the
 * shared QdAchieveNfyMgr. A script call changes either the manager's queue and request flag or the
 * size and visibility of a form, and the test reads that state back through C++. The manager
 * outlives the test, so it is reset before the first push and again at the end.
 */
#include <gtest/gtest.h>

#include "client/ui/QdAchieveNfyMgr.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

TEST_F(UIScriptTest, TheNotifiersFunctionsDriveItsWindowsAndQueue) {
  for (const char* name : {"CheckAchieveStatusNfy", "SwitchAchieveStatus", "AchieveStatusInit",
                           "OpenRecommandAchieveInfo", "OpenAchievementInfo", "UpdateSlideTextViewUI",
                           "OnClickAddonButton", "SendAchieveGreetMessage", "Close_FRM_ACHIEVEMENT_POPUP",
                           "SettingXmlLoad"})
    EXPECT_TRUE(Is(std::string("type(") + name + ") == 'function'")) << name;

  LoadLayout(R"(<XUI><FORM ID="FRM_ACHIEVEMENT_POPUP" W="20" H="20"/>
    <FORM ID="FMA_ACHIEVEMENT_STATUS" W="100" H="90"><FORM ID="FRM_BIG" W="100" H="80"/>
    <FORM ID="FRM_SMALL" W="100" H="30"/><BUTTON ID="BTN_SWITCH_OPEN" W="5" H="5"/>
    <BUTTON ID="BTN_SWITCH_CLOSE" W="5" H="5"/></FORM></XUI>)");
  QdAchieveNfyMgr& manager = QdAchieveNfyMgr::Instance();
  manager.Reset();
  manager.PushPopup(3);
  manager.PushPopup(4);
  RunScript("Close_FRM_ACHIEVEMENT_POPUP()");
  EXPECT_EQ(manager.Popups().size(), 2u) << "no pop-up open";
  // With the pop-up open, the same call takes the oldest entry: 3 leaves the front and 4 stays.
  Open(L"FRM_ACHIEVEMENT_POPUP");
  RunScript("Close_FRM_ACHIEVEMENT_POPUP()");
  ASSERT_EQ(manager.Popups().size(), 1u);
  EXPECT_EQ(manager.Popups().front(), 4);
  // Cleared first, so that a flag set earlier cannot satisfy the check below.
  manager.ClearStatusRequest();
  RunScript("AchieveStatusInit()");
  EXPECT_TRUE(manager.IsStatusRequested());

  XUI::CXUI_Wnd* status = Open(L"FMA_ACHIEVEMENT_STATUS");
  Give("status", status);
  // The form takes the height of the part it shows: its own 90 becomes FRM_SMALL's 30 here, then
  // FRM_BIG's 80 once the flag is true.
  RunScript("SwitchAchieveStatus(status, false)");
  EXPECT_EQ(status->VGetSize().y, 30);
  EXPECT_FALSE(status->GetControl(L"FRM_BIG")->VIsVisible());
  EXPECT_TRUE(status->GetControl(L"BTN_SWITCH_OPEN")->VIsVisible());
  EXPECT_FALSE(status->GetControl(L"BTN_SWITCH_CLOSE")->VIsVisible());
  RunScript("SwitchAchieveStatus(status, true)");
  EXPECT_EQ(status->VGetSize().y, 80);
  EXPECT_TRUE(status->GetControl(L"FRM_BIG")->VIsVisible());
  EXPECT_FALSE(status->GetControl(L"FRM_SMALL")->VIsVisible());
  manager.Reset();
}

}  // namespace
