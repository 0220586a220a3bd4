// The skill delay bar takes its turn in the program's frame: a timed
// action's bar fills on the world's clock, frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "client/app/QdFrameRegistry.h"
#include "client/join/ClientJoin.h"
#include "client/uiscript/QdSkillGauge.h"
#include "client/world/QdWorld.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// Gives the bar's position while the DelayBar form is active and open. A missing form, a closed
// one and one without its ANI_BAR all give -1, so -1 alone does not tell them apart.
int32_t DelayBarProgress() {
  XUI::CXUI_Wnd* pkBar = XUI::CXUI_Manager::Instance().FindActive(L"DelayBar");
  if (pkBar == nullptr || pkBar->IsClosed()) return -1;
  auto* pkGauge = dynamic_cast<XUI::CXUI_AniBar*>(pkBar->GetControl(L"Guage"));
  return pkGauge != nullptr ? pkGauge->Now() : -1;
}

TEST(SkillGaugeJoinTest, TheFrameFillsTheDelayBarOnTheWorldsClock) {
  JoinClientParts();
  ASSERT_TRUE(QdFrameRegistry::Instance().IsFilled(QdFrameRegistry::SKILL_CAST_GAUGE));
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="DelayBar" W="300" H="12"><ANI_BAR ID="Guage" W="296" H="8"/></FORM></XUI>)"));
  // The gauge is one shared instance, so it is reset before and after the test.
  QdSkillGauge::Instance().Reset();
  const auto kFrame = [](float fFrameTime) {
    QdFrameRegistry::Instance().Run(QdFrameRegistry::SKILL_CAST_GAUGE, 0.0f, fFrameTime);
  };
  {
    auto spWorld = std::make_unique<QdWorld>();
    spWorld->Update(0.0f, 1.0f);
    // The cast starts when the world has already run 1.0 s, so the fill must count from here: 0.5
    // of 2.0 s gives 250 of 1000, then 1.5 of 2.0 s gives 750.
    QdSkillGauge::Instance().SetCoolTime(2.0f, "Cast");
    spWorld->Update(0.0f, 0.5f);
    // The world's clock moves first, then the slot runs and the bar shows the new time.
    kFrame(0.5f);
    EXPECT_EQ(DelayBarProgress(), 250);
    spWorld->Update(0.0f, 1.0f);
    kFrame(1.0f);
    EXPECT_EQ(DelayBarProgress(), 750);
  }
  // Without a world the bar closes.
  kFrame(0.5f);
  EXPECT_EQ(DelayBarProgress(), -1);
  XUI::CXUI_Manager::Instance().CloseAll();
  QdSkillGauge::Instance().Reset();
}

}  // namespace
