// The quest completion notice from a ready list of lines: its layout, and
// the lines and the end handed to the window's script on their timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/quest/QdQuestMan.h"
#include "client/script/feature/QdEventTimer.h"
#include "xui/tests/XuiFixture.h"

namespace questcomplete {
namespace {

constexpr const char* kLayout = R"(<XUI><FORM ID="SFRM_QUEST_COMPLETE" W="300" H="200">
  <FORM ID="IMG_BG1" W="300" H="50"/><FORM ID="IMG_BG2" W="300" H="10"/>
  <FORM ID="IMG_BG3" X="4" Y="0" W="300" H="20"/></FORM></XUI>)";

float g_fNow = 0.0f;
float Now() { return g_fNow; }

class QuestCompleteWindowTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    g_fNow = 0.0f;
    QdEventTimer::SetClock(&Now);
  }
  void TearDown() override {
    QdEventTimer::Instance().Clear();
    QdEventTimer::SetClock(nullptr);
    XuiTest::TearDown();
  }
  static bool Pending(const std::string& kName) { return QdEventTimer::Instance().Has({std::string(), kName}); }
  static void TickAt(float fNow) {
    g_fNow = fNow;
    QdEventTimer::Instance().Tick();
  }
};

TEST_F(QuestCompleteWindowTest, FiveLinesComeAFifthOfASecondApartAndTheEndAtFourPointTwo) {
  QdQuestMan::Instance().ShowQuestCompleteWindow(
      {L"Experience 10", L"Gold 1", L"Sword 'of' doom", L"Two\nlines", L"Shield"});
  XUI::CXUI_Wnd* pkWnd = manager->FindOpen(L"SFRM_QUEST_COMPLETE");
  ASSERT_NE(pkWnd, nullptr);
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG2")->Height(), 30);
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG3")->Location().y, 80) << "below the first part and the gap";
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG3")->Location().x, 4);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 6u);
  const float kDue[] = {0.5f, 0.7f, 0.9f, 1.1f, 1.3f};
  for (int i = 0; i < 5; ++i) {
    const std::string kName = "EVENT_SFRM_QUEST_COMPLETE_" + std::to_string(i);
    TickAt(kDue[i] - 0.01f);
    EXPECT_TRUE(Pending(kName)) << i;
    TickAt(kDue[i] + 0.001f);
    EXPECT_FALSE(Pending(kName)) << i;
  }
  TickAt(4.19f);
  EXPECT_TRUE(Pending("EVENT_END_SFRM_QUEST_COMPLETE"));
  TickAt(4.21f);
  EXPECT_FALSE(Pending("EVENT_END_SFRM_QUEST_COMPLETE"));
}

TEST_F(QuestCompleteWindowTest, NoLinesStillEndTheWindow) {
  QdQuestMan::Instance().ShowQuestCompleteWindow({});
  EXPECT_NE(manager->FindOpen(L"SFRM_QUEST_COMPLETE"), nullptr);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
  TickAt(3.21f);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

}  // namespace
}  // namespace questcomplete
