// The world drawers on a recording world: their passes and order, the far
// distance, the focus filter, the map roots and the scene target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/world/effects/QdFxStudio.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/tests/RecordingDrawWorld.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/system/NiColor.h"

namespace Lumvexa::Renderer {
namespace {

using PassLog = std::vector<std::string>;

class SceneDrawerTest : public ::testing::Test {
 protected:
  SceneDrawerTest() : m_kRenderer(64, 64, false), m_kWorkflow(m_kRenderer.Renderer()), m_kWorld(m_kLog) {
    m_kInfo.pkBackgroundColor = &m_kColour;
    m_kInfo.spCamera = rendertest::DownwardCamera();
    m_kWorld.m_spStatic = new NiNode;
    m_kWorld.m_spStatic->AttachChild(new rendertest::LoggedTriangle("map", 0.0f, 0.0f, m_kLog));
    m_kWorld.m_spStatic->UpdateProperties();
    m_kWorld.m_spStatic->Update(0.0f);
  }

  PassLog DrawFrame(int32_t iMode) {
    EXPECT_TRUE(m_kWorkflow.SetModeAndPrepare(iMode));
    m_kLog.clear();
    EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
    return m_kLog;
  }

  // The passes alone: the map's triangle logs only where it is drawn on
  // its own (the grouped modes batch it).
  PassLog DrawPasses(int32_t iMode) {
    PassLog kLog = DrawFrame(iMode);
    kLog.erase(std::remove(kLog.begin(), kLog.end(), "map"), kLog.end());
    return kLog;
  }

  // The clear flags of the frame's clears, in order.
  std::vector<uint32_t> ClearFlags() const {
    std::vector<uint32_t> kFlags;
    for (const auto& kCall : m_kRenderer.Log().Calls())
      if (kCall.kMethod == "Clear") kFlags.push_back(kCall.kArgs[1]);
    return kFlags;
  }

  vtest::ClientRenderer m_kRenderer;
  DrawWorkflow m_kWorkflow;
  PassLog m_kLog;
  rendertest::RecordingDrawWorld m_kWorld;
  NiColor m_kColour{0.0f, 0.0f, 1.0f};
  DrawFrameInfo m_kInfo;
};

const PassLog kSceneDrawerPasses = {"boards", "gate", "spot", "camera", "water", "house", "fading", "bg?",
                                    "objects", "projectiles", "weather", "texts", "immediate", "damage",
                                    "projectiles2", "weather2", "skills", "overlays", "fx", "overlay"};

TEST_F(SceneDrawerTest, TheSceneDrawersRunThePassesInOrder) {
  for (int32_t iMode : {0, 1, 2, 4}) {
    SCOPED_TRACE(iMode);
    EXPECT_EQ(DrawPasses(iMode), kSceneDrawerPasses);
  }
}

TEST_F(SceneDrawerTest, DrawBGFalseLeavesOutOnlyTheMap) {
  // The debug drawer's accumulator draws the map's triangle on its own.
  PassLog kWithMap = kSceneDrawerPasses;
  kWithMap.insert(std::find(kWithMap.begin(), kWithMap.end(), "objects"), "map");
  EXPECT_EQ(DrawFrame(4), kWithMap);
  m_kWorld.m_bDrawBG = false;
  EXPECT_EQ(DrawFrame(4), kSceneDrawerPasses);
  EXPECT_EQ(DrawPasses(1), kSceneDrawerPasses);
}

TEST_F(SceneDrawerTest, TheFocusFilterGoesUnderOrOverTheCharacters) {
  m_kWorld.m_bFocusFilter = true;
  PassLog kLate = kSceneDrawerPasses;
  kLate.insert(kLate.end() - 1, "filter");
  EXPECT_EQ(DrawPasses(1), kLate);
  m_kInfo.bEarlyFocusFilter = true;
  PassLog kEarly = kSceneDrawerPasses;
  // The map is drawn before the filter: the accumulation closes for it.
  kEarly.insert(std::find(kEarly.begin(), kEarly.end(), "objects"), {"map", "filter"});
  EXPECT_EQ(DrawFrame(4), kEarly);
}

TEST_F(SceneDrawerTest, FarDistanceFollowsFogAndViewDistanceAndEndsAt40000) {
  m_kWorld.m_bLogFar = true;
  m_kWorld.m_bFog = true;
  m_kWorld.m_fFogEnd = 500.0f;
  const PassLog kFogged = DrawPasses(1);
  EXPECT_EQ(kFogged[4], "water@500");
  EXPECT_EQ(kFogged[8], "objects@500");  // no view distances: the fog's stays
  m_kWorld.m_bViewDistances = true;
  m_kWorld.m_afViewDistances[0] = 900.0f;
  m_kWorld.m_afViewDistances[1] = 1600.0f;
  m_kWorld.m_bFarView = true;
  struct FarCase {
    int32_t iMode;
    const char* pcObjects;
  };
  // Only the scene drawer asks for the far view.
  for (const FarCase& kCase : {FarCase{1, "objects@1600"}, FarCase{4, "objects@900"}, FarCase{0, "objects@900"},
                               FarCase{3, "objects@900"}}) {
    SCOPED_TRACE(kCase.iMode);
    const PassLog kLog = DrawFrame(kCase.iMode);
    EXPECT_NE(std::find(kLog.begin(), kLog.end(), kCase.pcObjects), kLog.end());
    EXPECT_EQ(m_kInfo.spCamera->GetViewFrustum().m_fFar, 40000.0f);
  }
}

TEST_F(SceneDrawerTest, TheArtificialDrawerClearsEverythingAndDrawsNoMap) {
  const PassLog kExpected = {"spot", "camera", "fading", "objects", "projectiles", "weather", "texts",
                             "immediate", "damage", "projectiles2", "weather2", "skills", "overlays",
                             "fx", "overlay"};
  m_kWorld.m_bFocusFilter = true;
  m_kRenderer.Log().Forget();
  EXPECT_EQ(DrawFrame(3), kExpected);
  EXPECT_EQ(ClearFlags(), std::vector<uint32_t>{7u});
  m_kRenderer.Log().Forget();
  DrawFrame(1);
  EXPECT_EQ(ClearFlags(), std::vector<uint32_t>{2u});  // the depth buffer only
}

TEST(SceneDrawerPixels, WhatTheMapLeavesUncoveredKeepsTheColourOfTheFrameBefore) {
  vtest::ClientRenderer kRenderer(16, 16, true);
  ASSERT_TRUE(kRenderer.IsReady());
  DrawWorkflow kWorkflow(kRenderer.Renderer());
  PassLog kLog;
  rendertest::RecordingDrawWorld kWorld(kLog);
  DrawFrameInfo kInfo;
  kInfo.spCamera = rendertest::DownwardCamera();
  // A first frame of the artificial drawer leaves red everywhere; the map's
  // drawer clears only depth, so with nothing drawn and a background of
  // (0.25, 0.5, 0.75) the red stays.
  const NiColor kRed(1.0f, 0.0f, 0.0f);
  const NiColor kSky(0.25f, 0.5f, 0.75f);
  kInfo.pkBackgroundColor = &kRed;
  ASSERT_TRUE(kWorkflow.SetModeAndPrepare(3));
  ASSERT_TRUE(kWorkflow.Draw(0.02f, kInfo));
  EXPECT_EQ(kRenderer.Pixel(8, 8), 0xFF0000u);
  kInfo.pkBackgroundColor = &kSky;
  ASSERT_TRUE(kWorkflow.SetModeAndPrepare(1));
  ASSERT_TRUE(kWorkflow.Draw(0.02f, kInfo));
  for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{0, 0}, {8, 8}, {15, 15}})
    EXPECT_EQ(kRenderer.Pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
}

TEST_F(SceneDrawerTest, WithoutAWorldOnlyTheTargetAndThePostEffectsRun) {
  m_kWorkflow.SetMode(4);
  QdDrawWorld::SetInstance(nullptr);
  m_kRenderer.Log().Forget();
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_TRUE(m_kLog.empty());
  EXPECT_EQ(ClearFlags(), std::vector<uint32_t>{2u});
  EXPECT_EQ(m_kRenderer.Log().Presents(), 1u);

  PassLog kEffects;
  QdPostProcess& kPost = *m_kRenderer.Wrapper().GetPostProcess();
  kPost.AddEffect(new rendertest::RecordingEffect("glow", 3, kEffects));
  kEffects.clear();
  m_kWorkflow.Draw(0.02f, m_kInfo);
  EXPECT_TRUE(m_kLog.empty());
  EXPECT_EQ(kEffects, PassLog{"glow:render"});
  kPost.RemoveAll();
}

// Without a world the artificial drawer still clears the whole target and
// draws the effects runtime; every world pass does nothing.
TEST_F(SceneDrawerTest, WithoutAWorldTheArtificialDrawerStillDrawsTheEffectsRuntime) {
  FxIntegrationContext::RenderList& kEffects = QdFxStudio::Instance().GetRenderList();
  kEffects.Add(new rendertest::LoggedTriangle("fx", 0.0f, 0.0f, m_kLog));
  QdDrawWorld::SetInstance(nullptr);
  m_kRenderer.Log().Forget();
  EXPECT_EQ(DrawFrame(3), (PassLog{"fx"}));
  EXPECT_EQ(ClearFlags(), std::vector<uint32_t>{7u});
  kEffects.RemoveAll();
}

TEST_F(SceneDrawerTest, TrianglesAreCountedWhenShown) {
  m_kWorld.m_bShowTriangles = true;
  DrawFrame(1);
  EXPECT_EQ(m_kWorld.m_uiTriangles, 1u);
}

}  // namespace
}  // namespace Lumvexa::Renderer
