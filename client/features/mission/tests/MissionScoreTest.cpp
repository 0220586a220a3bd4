// The mission score window: gauges capped at their maximum and the total
// score's grade picture.
#include "client/features/mission/MissionScore.h"

#include <gtest/gtest.h>

#include "client/features/mission/tests/MissionTestSupport.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

class MissionScoreTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_MISSION_SCORE\" W=\"200\" H=\"90\"><ANI_BAR ID=\"ANI_SENSE\" W=\"90\" "
                     "H=\"9\"/><ANI_BAR ID=\"ANI_ABILITY\" W=\"90\" H=\"9\"/><ANI_BAR ID=\"ANI_TOTALSCORE\" W=\"90\" "
                     "H=\"9\"/><FORM ID=\"TOTALSCORE_BG\" W=\"9\" H=\"9\" U=\"3\" V=\"3\"/></FORM></XUI>"));
  }
  XUI::CXUI_AniBar* Bar(const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWindow = manager->FindActive(L"FRM_MISSION_SCORE");
    return pkWindow != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(pkWindow->GetControl(pcId)) : nullptr;
  }
};

TEST_F(MissionScoreTest, GradesFollowTheThresholds) {
  // Each row is a score and its grade. 115 and 114 sit on both sides of the step from grade 1 to
  // 2. Zero still earns the lowest grade, 9, while a negative score gets 0, which stands for no
  // grade.
  const int32_t kCases[][2] = {{200, 1}, {115, 1}, {114, 2}, {90, 3}, {29, 9}, {0, 9}, {-5, 0}};
  for (const auto& kCase : kCases) EXPECT_EQ(GetScoreGrade(kCase[0]), kCase[1]) << kCase[0];
}

TEST_F(MissionScoreTest, GaugesAreCappedAndTheGradePictureChangesOnlyWithTheGrade) {
  DisPlayMissionUpdateScore(0, 150);
  EXPECT_EQ(Run("DisPlayMissionUpdateScore(1, 40)"), "") << "nothing while the window is closed";
  manager->Activate(L"FRM_MISSION_SCORE", false, L"");
  DisPlayMissionUpdateScore(0, 150);
  DisPlayMissionUpdateScore(1, 40);
  // 200 lies above the total's cap of 120 and still above the 115 that grade 1 needs, so the
  // picture must be 1 whichever of the two is graded.
  DisPlayMissionUpdateScore(2, 200);
  ASSERT_NE(Bar(L"ANI_SENSE"), nullptr);
  EXPECT_EQ(Bar(L"ANI_SENSE")->Now(), 100);
  EXPECT_EQ(Bar(L"ANI_SENSE")->Max(), 100);
  EXPECT_EQ(Bar(L"ANI_ABILITY")->Now(), 40);
  EXPECT_EQ(Bar(L"ANI_TOTALSCORE")->Now(), 120);
  EXPECT_EQ(Bar(L"ANI_TOTALSCORE")->Max(), 120);
  XUI::CXUI_Wnd* pkGrade = manager->FindActive(L"FRM_MISSION_SCORE")->GetControl(L"TOTALSCORE_BG");
  EXPECT_EQ(pkGrade->UVInfo().Index, 1);
  // U keeps the 3 given in the XML: a grade changes the picture's index, not its origin.
  EXPECT_EQ(pkGrade->UVInfo().U, 3);
  DisPlayMissionUpdateScore(2, 92);
  EXPECT_EQ(pkGrade->UVInfo().Index, 3);
  // Cleared by hand so that only the next call could set it again. 92 and 95 both fall between 90
  // and 114 and share grade 3.
  pkGrade->SetInvalidateFlag(false);
  DisPlayMissionUpdateScore(2, 95);
  EXPECT_FALSE(pkGrade->InvalidateFlag()) << "the same grade leaves the picture alone";
}

}  // namespace
