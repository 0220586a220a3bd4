/*
 * Checks that the score manager picks the right badge and the right no-score mark by type. The
 * form is built in the program's window manager from a small layout, and the score manager is
 * given no pointer to it, so the form has to be active under its ID before any call.
 */
#include <gtest/gtest.h>

#include "client/features/gamewindows/QdMissionFormAnimatedMoveWnd.h"
#include "client/features/gamewindows/QdMissionScoreUIMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The score form with its two badges and the two no-score marks in the
// program's window manager.
class MissionScoreUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // Static, so the prototype outlives the test that registers it.
    static QdMissionFormAnimatedMoveWnd s_kPrototype;
    // Must come before the layout is read, which uses this name as a tag.
    Manager().RegistCustomType(L"FORM_MISSION_ANI_MOVE_WND", s_kPrototype);
    ASSERT_TRUE(Manager().Reader().ParseText(R"(<XUI><FORM ID="FRM_MISSION_SCORE" W="300" H="100">
      <FORM_MISSION_ANI_MOVE_WND ID="FRM_ADD_SENSE" W="40" H="40"/>
      <FORM_MISSION_ANI_MOVE_WND ID="FRM_ADD_ABILITY" W="40" H="40"/>
      <FORM ID="IMG_TIME_NOSCORE" W="10" H="10"/><FORM ID="IMG_HIT_NOSCORE" W="10" H="10"/></FORM></XUI>)"));
    form = Manager().Activate(L"FRM_MISSION_SCORE", false, L"");
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    Manager().CloseAll();
    Manager().VDisplay();
  }
  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  QdMissionFormAnimatedMoveWnd* Badge(const wchar_t* pcId) const {
    // Null when the control is missing or was not made from the registered type; the test asserts
    // both badges first.
    return dynamic_cast<QdMissionFormAnimatedMoveWnd*>(form->GetControl(pcId));
  }

  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(MissionScoreUITest, EachTypeStartsItsOwnBadgeAndShowsItsMark) {
  ASSERT_NE(Badge(L"FRM_ADD_SENSE"), nullptr);
  ASSERT_NE(Badge(L"FRM_ADD_ABILITY"), nullptr);
  QdMissionScoreUIMgr& kScore = QdMissionScoreUIMgr::Instance();
  Badge(L"FRM_ADD_SENSE")->SetAddType(0);
  Badge(L"FRM_ADD_ABILITY")->SetAddType(0);
  // Type 3 has no badge, so both keep the 0 set above.
  kScore.StartAddEffect(3);
  EXPECT_EQ(Badge(L"FRM_ADD_SENSE")->GetAddType(), 0);
  EXPECT_EQ(Badge(L"FRM_ADD_ABILITY")->GetAddType(), 0);
  kScore.StartAddEffect(2);
  EXPECT_TRUE(Badge(L"FRM_ADD_ABILITY")->IsAnimating());
  EXPECT_EQ(Badge(L"FRM_ADD_ABILITY")->GetAddType(), 2);
  EXPECT_EQ(Badge(L"FRM_ADD_SENSE")->GetAddType(), 0) << "the other badge stays";
  // Both marks start hidden, so a visible one was shown by the call.
  form->GetControl(L"IMG_TIME_NOSCORE")->VVisible(false);
  form->GetControl(L"IMG_HIT_NOSCORE")->VVisible(false);
  kScore.ShowNoScore(1);
  EXPECT_TRUE(form->GetControl(L"IMG_TIME_NOSCORE")->VVisibleFlag());
  EXPECT_FALSE(form->GetControl(L"IMG_HIT_NOSCORE")->VVisibleFlag());
}

}  // namespace
