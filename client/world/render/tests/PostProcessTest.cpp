// The post-effect list: effects made by type, chained from the scene
// target to the default target, destroyed with the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/HDRScene.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdFSAA2.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRadialBlur.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

using Log = std::vector<std::string>;

class PostProcessTest : public ::testing::Test {
 protected:
  PostProcessTest() : m_kRenderer(64, 32, false) {}
  // The program's own rows come back.
  ~PostProcessTest() override {
    // The factory table is static, and the last test replaces these two rows. Without this, later
    // lists would get its null or recording factories.
    QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::FSAA, &CreateFSAA2Effect);
    QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::DEPTH_OF_FIELD, &CreateDepthOfFieldEffect);
  }

  // The list takes over the effect and deletes it in RemoveAll, so the returned pointer is good
  // only until then. Tests clear the log after adding, so that they compare only what follows.
  rendertest::RecordingEffect* Add(const std::string& kName, int32_t iType) {
    auto* pkEffect = new rendertest::RecordingEffect(kName, iType, m_kLog);
    EXPECT_TRUE(m_kList.AddEffect(pkEffect));
    return pkEffect;
  }
  // Runs one whole frame. bExpectEnded is the expected result of Render: true when no effect is
  // active, false when an effect drew last. In both cases no target group may remain active
  // afterwards.
  void Frame(bool bExpectEnded) {
    QdRenderer& kWrapper = m_kRenderer.Wrapper();
    ASSERT_TRUE(kWrapper.BeginFrame());
    m_kList.BeginTarget(0.02f, &kWrapper, 4);
    // Must be read between BeginTarget and Render, while the group chosen for the scene is still
    // bound.
    m_pkBoundForScene = m_kRenderer.Renderer()->GetCurrentRenderTargetGroup();
    EXPECT_EQ(m_kList.Render(0.02f, &kWrapper), bExpectEnded);
    EXPECT_FALSE(kWrapper.IsRenderTargetGroupActive());
    kWrapper.EndFrame();
    kWrapper.DisplayFrame();
  }

  vtest::ClientRenderer m_kRenderer;
  Log m_kLog;
  // Declared after the renderer and the log so that it is destroyed before them: its effects still
  // write to the log as they are destroyed and deleted.
  QdPostProcess m_kList;
  NiRenderTargetGroup* m_pkBoundForScene = nullptr;
};

TEST_F(PostProcessTest, WithoutActiveEffectsTheSceneGoesToTheDefaultTarget) {
  Frame(true);
  EXPECT_EQ(m_pkBoundForScene, m_kRenderer.Renderer()->GetDefaultRenderTargetGroup());
  rendertest::RecordingEffect* pkOff = Add("off", 1);
  // An inactive effect must count as none: the scene goes to the default target, Render returns
  // true and the effect logs nothing.
  pkOff->SetActive(false);
  m_kLog.clear();
  Frame(true);
  EXPECT_EQ(m_pkBoundForScene, m_kRenderer.Renderer()->GetDefaultRenderTargetGroup());
  EXPECT_TRUE(m_kLog.empty());
}

TEST_F(PostProcessTest, ActiveEffectsChainIntoEachOtherAndTheLastIntoTheDefaultTarget) {
  rendertest::RecordingEffect* pkFirst = Add("first", 0);
  rendertest::RecordingEffect* pkSecond = Add("second", 5);
  m_kLog.clear();
  // An effect's target is left for the list to close.
  Frame(false);
  EXPECT_EQ(m_pkBoundForScene, pkFirst->GetRenderTargetGroup());
  EXPECT_EQ(m_kLog, (Log{"first:render", "second:render"}));
  // Each effect writes into the group and texture of the next active one. The last gets the
  // default group, which comes with no texture.
  EXPECT_EQ(pkFirst->m_pkOutput, pkSecond->GetRenderTargetGroup());
  EXPECT_EQ(pkFirst->m_pkOutputTexture, pkSecond->GetRenderedTexture());
  EXPECT_EQ(pkSecond->m_pkOutput, m_kRenderer.Renderer()->GetDefaultRenderTargetGroup());
  EXPECT_EQ(pkSecond->m_pkOutputTexture, nullptr);

  // With the first effect off, the second is both the start and the end of the chain, so the scene
  // is drawn into its own group.
  pkFirst->SetActive(false);
  m_kLog.clear();
  Frame(false);
  EXPECT_EQ(m_pkBoundForScene, pkSecond->GetRenderTargetGroup());
  EXPECT_EQ(m_kLog, (Log{"second:render"}));
  EXPECT_EQ(pkSecond->m_pkOutput, m_kRenderer.Renderer()->GetDefaultRenderTargetGroup());
}

TEST_F(PostProcessTest, EffectsAreFoundByTypeInTheOrderAddedAndTheArrayDoubles) {
  EXPECT_EQ(m_kList.GetCapacity(), 0u);
  rendertest::RecordingEffect* pkA = Add("a", 4);
  EXPECT_EQ(m_kList.GetCapacity(), 1u);
  Add("b", 4);
  EXPECT_EQ(m_kList.GetCapacity(), 2u);
  Add("c", 0);
  EXPECT_EQ(m_kList.GetCapacity(), 4u);
  // Two effects share type 4, and the search returns the one added first.
  EXPECT_EQ(m_kList.GetEffect(4), pkA);
  EXPECT_EQ(m_kList.GetEffect(3), nullptr);
  m_kLog.clear();
  m_kList.RemoveAll();
  EXPECT_EQ(m_kLog, (Log{"a:destroy", "a:delete", "b:destroy", "b:delete", "c:destroy", "c:delete"}));
  EXPECT_EQ(m_kList.GetCount(), 0u);
  // RemoveAll empties the list but keeps the array, so the capacity stays at 4.
  EXPECT_EQ(m_kList.GetCapacity(), 4u);
}

// A factory is a plain function without arguments, so the log and the wanted outcome reach it
// through these globals. The log pointer is dereferenced and must be set before the factory runs.
Log* g_pkFactoryLog = nullptr;
bool g_bFactoryEffectCreates = true;

QdIPostProcessEffect* MakeRecordedFsaa() {
  return new rendertest::RecordingEffect("fsaa", QdIPostProcessEffect::FSAA, *g_pkFactoryLog, g_bFactoryEffectCreates);
}

TEST_F(PostProcessTest, TypesAreMadeByTheirFactoriesAndFailuresLeaveTheListAlone) {
  QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::FSAA, nullptr);
  QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::DEPTH_OF_FIELD, nullptr);
  // With their factories set to null, types 3 and 4 are refused in the same way as 2, 9 and -1.
  for (int32_t iType : {2, 9, -1, 3, 4}) EXPECT_FALSE(m_kList.AddEffectByType(iType)) << iType;
  g_pkFactoryLog = &m_kLog;
  QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::FSAA, &MakeRecordedFsaa);
  g_bFactoryEffectCreates = false;
  EXPECT_FALSE(m_kList.AddEffectByType(3));
  // An effect whose creation fails is deleted without a destroy call and does not enter the list,
  // so the later count is 1.
  EXPECT_EQ(m_kLog, (Log{"fsaa:create", "fsaa:delete"}));
  g_bFactoryEffectCreates = true;
  EXPECT_TRUE(m_kList.AddEffectByType(3));
  ASSERT_NE(m_kList.GetEffect(3), nullptr);
  EXPECT_TRUE(m_kList.GetEffect(3)->IsActive());
  EXPECT_EQ(m_kList.GetCount(), 1u);
  // The radial blur is this library's own; no factory replaces it.
  QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::RADIAL_BLUR, &MakeRecordedFsaa);
  EXPECT_TRUE(m_kList.AddEffectByType(5));
  EXPECT_NE(dynamic_cast<QdRadialBlur*>(m_kList.GetEffect(5)), nullptr);
  EXPECT_TRUE(m_kList.AddEffectByType(0));
  EXPECT_NE(dynamic_cast<HDRScene*>(m_kList.GetEffect(0)), nullptr);
}

}  // namespace
