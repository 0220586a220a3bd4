// The cast gauge a script starts ("SetCoolTime") advances in the frame's
// first turn, on the clock of the world that stands: with a cast of 2 s
// and frames of 0.5 s it fills a quarter a frame, stays full for the
// 0.2 s held after its end, shows empty once and then closes.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <vector>

#include "client/app/QdFrameRegistry.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/world/QdWorld.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr float kCastFrameTime = 0.5f;

// The bar's progress after each frame; -1 once the gauge is closed.
int32_t CastGaugeProgress() {
  XUI::CXUI_Wnd* gauge = XUI::CXUI_Manager::Instance().FindActive(L"DelayBar");
  if (gauge == nullptr || gauge->IsClosed()) return -1;
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(gauge->GetControl(L"Guage"));
  return bar != nullptr ? bar->Now() : -2;
}

class CastGaugeFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JoinClientParts();
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        R"(<XUI><FORM ID="DelayBar" W="200" H="20"><ANI_BAR ID="Guage" W="200" H="12"/></FORM></XUI>)"));
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdScripting::Terminate();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static void RunScript(const char* pcText) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    ASSERT_EQ(luaL_dostring(kGuard.GetState(), pcText), 0) << pcText;
  }
  // One frame: the frame's turns up to the world's update.
  static void RunFrame(QdWorld& kWorld, float& fAccum) {
    QdFrameRegistry::Instance().Run(QdFrameRegistry::SKILL_CAST_GAUGE, fAccum, kCastFrameTime);
    kWorld.Update(fAccum, kCastFrameTime);
    fAccum += kCastFrameTime;
  }
};

TEST_F(CastGaugeFrameTest, TheGaugeFillsOverTheWorldsFramesHoldsThenCloses) {
  auto spWorld = std::make_unique<QdWorld>();
  float fAccum = 0.0f;
  RunFrame(*spWorld, fAccum);
  EXPECT_EQ(CastGaugeProgress(), -1) << "no cast: no gauge";
  RunScript("SetCoolTime(2.0, 'Casting')");
  std::vector<int32_t> kProgress;
  for (int iFrame = 0; iFrame < 7; ++iFrame) {
    RunFrame(*spWorld, fAccum);
    kProgress.push_back(CastGaugeProgress());
    if (iFrame == 0) {
      const XUI::CXUI_Wnd* pkBar = XUI::CXUI_Manager::Instance().FindActive(L"DelayBar")->GetControl(L"Guage");
      EXPECT_EQ(pkBar->Text(), L"Casting");
      EXPECT_EQ(static_cast<const XUI::CXUI_AniBar*>(pkBar)->Max(), 1000);
    }
  }
  EXPECT_EQ(kProgress, (std::vector<int32_t>{250, 500, 750, 1000, 1000, 0, -1}));
}

TEST_F(CastGaugeFrameTest, AGaugeWhoseWorldGoesClosesAtTheNextFrame) {
  float fAccum = 0.0f;
  {
    auto spWorld = std::make_unique<QdWorld>();
    RunScript("SetCoolTime(2.0, 'Casting')");
    RunFrame(*spWorld, fAccum);
    ASSERT_EQ(CastGaugeProgress(), 250);
  }
  QdFrameRegistry::Instance().Run(QdFrameRegistry::SKILL_CAST_GAUGE, fAccum, kCastFrameTime);
  EXPECT_EQ(CastGaugeProgress(), -1);
  RunScript("SetCoolTime(2.0, 'Casting')");
  QdFrameRegistry::Instance().Run(QdFrameRegistry::SKILL_CAST_GAUGE, fAccum, kCastFrameTime);
  EXPECT_EQ(CastGaugeProgress(), -1) << "without a world no cast starts";
}

}  // namespace
