// Fading subtrees: the alpha over time, the properties swapped in and back,
// what happens to kept and dropped nodes, and turning a fade round.
#include <gtest/gtest.h>

#include "client/app/QdClientWorkerThread.h"
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/render/QdHelperWorld.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"

namespace {

// A current world whose clock the tests set by hand. It has no physics scene, and a ray cast
// returns a default hit.
class ClockWorld : public QdHelperWorld {
 public:
  ClockWorld() { SetCurrent(this); }
  float GetAccumTime() const override { return m_fNow; }
  bool HasPhysicsScene() const override { return false; }
  RayHit Raycast(const NiPoint3&, const NiPoint3&, uint32_t, uint32_t, float, uint32_t) override { return {}; }
  // Starts away from 0, so a fade that wrongly counted from 0 would already be over at its first
  // update.
  float m_fNow = 10.0f;
};

// One plane under a parent node, with a material whose alpha can be read and an alpha property
// with known settings, plus a manager that reports to two lists.
class AlphaFadeTest : public ::testing::Test {
 protected:
  AlphaFadeTest() : m_spParent(new NiNode()), m_spNode(effecttest::EffectScene("fading", 1.0f)) {
    m_pkPlane = NiDynamicCast<NiGeometry>(m_spNode->FindByName(NiFixedString("Plane")));
    m_spMaterial = new NiMaterialProperty();
    m_pkPlane->AttachProperty(m_spMaterial);
    // Held by a counted pointer: the property stays alive while the manager has its own in its
    // place, so comparing addresses later is meaningful.
    m_spOriginal = static_cast<NiAlphaProperty*>(m_pkPlane->FindProperty(NiProperty::ALPHA));
    m_spOriginal->SetAlphaTesting(true);
    m_spOriginal->SetTestRef(100);
    m_spParent->AttachChild(m_spNode);
    m_kMan.SetFadedOutList(&m_kFadedOut);
    m_kMan.SetFadedInList(&m_kFadedIn);
  }
  // Nodes given away wait in the deletion queue of the worker, which no
  // test starts.
  ~AlphaFadeTest() override { QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true); }

  NiAlphaProperty* CurrentAlpha() const {
    return static_cast<NiAlphaProperty*>(m_pkPlane->FindProperty(NiProperty::ALPHA));
  }
  // Moves the world clock and the manager's time together. AddFade takes no time argument, so a
  // fade added after this call starts at the world's time. The frame time stays 0.1 however far
  // the clock jumps, and the expected alphas follow the clock.
  void At(float fNow) {
    m_kWorld.m_fNow = fNow;
    m_kMan.Update(fNow, 0.1f);
  }

  // Declared first, so the world is current before the other members are built and outlives them.
  ClockWorld m_kWorld;
  NiPointer<NiNode> m_spParent;
  NiPointer<NiNode> m_spNode;
  NiGeometry* m_pkPlane;
  NiPointer<NiMaterialProperty> m_spMaterial;
  NiPointer<NiAlphaProperty> m_spOriginal;
  QdAVObjectAlphaProcessManager::NodeList m_kFadedOut;
  QdAVObjectAlphaProcessManager::NodeList m_kFadedIn;
  // Declared after the two lists it is given by address, so it is destroyed before them.
  QdAVObjectAlphaProcessManager m_kMan;
};

TEST_F(AlphaFadeTest, AKeptFadeOutFollowsTheClockAndEndsInTheFadedOutList) {
  m_kMan.AddFade(m_spNode, 2.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  // The fade has put another property on the plane: marked with extra value 1, blending, and with
  // the original's test reference of 100 carried over.
  ASSERT_NE(CurrentAlpha(), m_spOriginal);
  EXPECT_EQ(CurrentAlpha()->GetExtraValue(), 1);
  EXPECT_TRUE(CurrentAlpha()->GetAlphaBlending());
  EXPECT_EQ(CurrentAlpha()->GetTestRef(), 100);
  struct Step {
    float fNow;
    float fAlpha;  // computed from the previous update's time
    uint8_t ucTestRef;
  };
  // Alpha lags one update behind. At 11.5 it comes from 11.0, 1 - 1.0 / 2 = 0.5; at 11.8 it comes
  // from 11.5, 1 - 1.5 / 2 = 0.25. That is about 64 of 255, below the original reference of 100,
  // and the reference has dropped to 62 to stay under it.
  const Step kSteps[] = {{10.0f, 1.0f, 100}, {11.0f, 1.0f, 100}, {11.5f, 0.5f, 100}, {11.8f, 0.25f, 62}};
  for (const Step& kStep : kSteps) {
    At(kStep.fNow);
    EXPECT_FLOAT_EQ(m_spMaterial->GetAlpha(), kStep.fAlpha) << kStep.fNow;
    EXPECT_EQ(CurrentAlpha()->GetTestRef(), kStep.ucTestRef) << kStep.fNow;
  }
  // The end goes by the new time, not the previous one: 12.0 is 2.0 after the start, so the fade
  // ends here with alpha exactly 0, though 11.8 would still have given 0.1.
  At(12.0f);
  EXPECT_EQ(m_kMan.GetFadeCount(), 0u);
  EXPECT_EQ(m_spMaterial->GetAlpha(), 0.0f);
  EXPECT_EQ(CurrentAlpha(), m_spOriginal);
  ASSERT_EQ(m_kFadedOut.size(), 1u);
  EXPECT_EQ(m_kFadedOut[0], m_spNode);
  // Kept means that the node is only reported in the list and stays in the scene.
  EXPECT_EQ(m_spNode->GetParent(), m_spParent);
}

TEST_F(AlphaFadeTest, AFadeOfNoDurationEndsAtItsFirstUpdate) {
  m_kMan.AddFade(m_spNode, 0.0f, QdAVObjectAlphaProcessManager::FADE_IN, true, false, false);
  // Adding a fade in sets the alpha to 0 at once, before any update.
  EXPECT_EQ(m_spMaterial->GetAlpha(), 0.0f);
  // The clock has not moved since the start, yet a duration of 0 ends here at full alpha and needs
  // no division by it.
  At(10.0f);
  EXPECT_EQ(m_kMan.GetFadeCount(), 0u);
  EXPECT_EQ(m_spMaterial->GetAlpha(), 1.0f);
  EXPECT_EQ(m_kFadedIn.size(), 1u);
}

TEST_F(AlphaFadeTest, AFadeOutNeverRaisesAlpha) {
  m_spMaterial->SetAlpha(0.3f);
  m_kMan.AddFade(m_spNode, 2.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  At(10.5f);
  // Computed from 10.5, the fade alone would give 1 - 0.5 / 2 = 0.75; the material's lower 0.3
  // wins.
  At(11.0f);
  EXPECT_FLOAT_EQ(m_spMaterial->GetAlpha(), 0.3f);
}

// The second fade must not take the manager's own property for the
// original.
TEST_F(AlphaFadeTest, TwoFadesTheSameWayRestoreTheOriginalProperty) {
  m_kMan.AddFade(m_spNode, 1.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  m_kMan.AddFade(m_spNode, 2.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, true, false);
  // The second call asks for a retarget, but with the direction unchanged it adds a fade beside
  // the first instead of replacing it.
  EXPECT_EQ(m_kMan.GetFadeCount(), 2u);
  // Past both ends, 11 and 12, so both fades finish in the same update, and the plane must still
  // get the property it had before the first.
  At(13.0f);
  EXPECT_EQ(m_kMan.GetFadeCount(), 0u);
  EXPECT_EQ(CurrentAlpha(), m_spOriginal);
}

TEST_F(AlphaFadeTest, RetargetingTurnsAFadeRoundFromNow) {
  m_kMan.AddFade(m_spNode, 2.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  At(11.0f);
  At(11.5f);
  EXPECT_FLOAT_EQ(m_spMaterial->GetAlpha(), 0.5f);
  // Hidden on purpose: turning to a fade in has to show the node again.
  m_spNode->SetAppCulled(true);
  m_kMan.AddFade(m_spNode, 4.0f, QdAVObjectAlphaProcessManager::FADE_IN, true, true, false);
  // The opposite direction replaces the running fade, so one remains, with its start at 11.5 and
  // its end at 15.5.
  EXPECT_EQ(m_kMan.GetFadeCount(), 1u);
  EXPECT_FALSE(m_spNode->GetAppCulled());
  // A fade in never lowers: 0 from 11.5 leaves 0.5, then 0.5 and 0.75.
  At(13.5f);
  EXPECT_FLOAT_EQ(m_spMaterial->GetAlpha(), 0.5f);
  At(14.5f);
  At(15.5f);
  EXPECT_EQ(m_kFadedIn.size(), 1u);
  // The fade out that was replaced never reports an end.
  EXPECT_TRUE(m_kFadedOut.empty());
}

// Cleared half way, a kept node is not left half transparent under the
// manager's property: it ends as its fade would have.
TEST_F(AlphaFadeTest, ClearingEndsAKeptFadeAtItsEnd) {
  for (uint8_t byDirection : {QdAVObjectAlphaProcessManager::FADE_OUT, QdAVObjectAlphaProcessManager::FADE_IN}) {
    SCOPED_TRACE(static_cast<int>(byDirection));
    QdAVObjectAlphaProcessManager kMan;
    QdAVObjectAlphaProcessManager::NodeList kFadedOut;
    QdAVObjectAlphaProcessManager::NodeList kFadedIn;
    kMan.SetFadedOutList(&kFadedOut);
    kMan.SetFadedInList(&kFadedIn);
    // The first pass leaves the material at 0, so each pass sets its own starting alpha.
    m_spMaterial->SetAlpha(1.0f);
    m_kWorld.m_fNow = 10.0f;
    kMan.AddFade(m_spNode, 2.0f, byDirection, true, false, false);
    m_kWorld.m_fNow = 11.0f;
    kMan.Update(11.0f, 0.1f);
    m_kWorld.m_fNow = 11.5f;
    kMan.Update(11.5f, 0.1f);
    // Half way is 0.5 in both directions: the update at 11.5 computes from 11.0, which is 1.0 of
    // 2.0 into the fade.
    ASSERT_FLOAT_EQ(m_spMaterial->GetAlpha(), 0.5f);
    kMan.Clear();
    EXPECT_EQ(kMan.GetFadeCount(), 0u);
    EXPECT_EQ(CurrentAlpha(), m_spOriginal);
    EXPECT_EQ(CurrentAlpha()->GetTestRef(), 100);
    // Clearing jumps to the end value and reports the node in the list of its own direction only,
    // as a finished fade does.
    const bool bOut = byDirection == QdAVObjectAlphaProcessManager::FADE_OUT;
    EXPECT_EQ(m_spMaterial->GetAlpha(), bOut ? 0.0f : 1.0f);
    EXPECT_EQ((bOut ? kFadedOut : kFadedIn).size(), 1u);
    EXPECT_TRUE((bOut ? kFadedIn : kFadedOut).empty());
    EXPECT_EQ(m_spNode->GetParent(), m_spParent);
  }
}

TEST_F(AlphaFadeTest, ADroppedNodeIsDetachedAndGivenAwayAlsoWhenClearedWithoutAWorld) {
  // The first flag is false here, so the node is not kept: at 10.5 the fade is past its end at
  // 10.4, and the node leaves its parent without an entry in the faded-out list.
  m_kMan.AddFade(m_spNode, 0.4f, QdAVObjectAlphaProcessManager::FADE_OUT, false, false, true);
  At(10.5f);
  EXPECT_EQ(m_spNode->GetParent(), nullptr);
  EXPECT_TRUE(m_kFadedOut.empty());

  NiPointer<NiNode> spOther = effecttest::EffectScene("other", 1.0f);
  m_spParent->AttachChild(spOther);
  m_kMan.AddFade(spOther, 5.0f, QdAVObjectAlphaProcessManager::FADE_OUT, false, false, false);
  // With no current world there is no clock to read, and clearing must still detach a node that is
  // far from its end at 15.5.
  QdHelperWorld::SetCurrent(nullptr);
  m_kMan.Clear();
  EXPECT_EQ(m_kMan.GetFadeCount(), 0u);
  EXPECT_EQ(spOther->GetParent(), nullptr);
}

}  // namespace

namespace {

// Counts what is queued; the frame's accumulation stands open as the
// drawers leave it before the fading pass.
class CountingAccumulator : public NiAccumulator {
 public:
  // Adds up the counts and keeps nothing of the arrays, so m_uiQueued is the total over all calls.
  void QueueVisibleArray(NiVisibleArray& kArray) override { m_uiQueued += kArray.GetCount(); }
  uint32_t m_uiQueued = 0;
};

}  // namespace

// Fading effect instances join the frame's open accumulation; the pass
// leaves it open with its camera, so what comes later is still sorted.
// Other fading subtrees are drawn with the scene, not here.
TEST_F(AlphaFadeTest, AFadingEffectJoinsTheOpenAccumulation) {
  vtest::ClientRenderer kRenderer(16, 16, false);
  ASSERT_TRUE(kRenderer.IsReady());
  NiPointer<CountingAccumulator> spAccumulator = new CountingAccumulator;
  kRenderer.Renderer()->SetSorter(spAccumulator);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  NiPointer<QdParticle> spEffect = new QdNifParticle;
  auto* pkVertices = new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  auto* pusIndices = new uint16_t[3]{0, 1, 2};
  spEffect->AttachChild(new NiTriShape(new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, pusIndices)));
  spEffect->Update(0.0f);
  m_kMan.AddFade(spEffect, 1.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  // The counterexample: this node is fading too but is no QdParticle, so its plane must not show
  // up in the counts below.
  m_kMan.AddFade(m_spNode, 1.0f, QdAVObjectAlphaProcessManager::FADE_OUT, true, false, false);
  spAccumulator->OpenAccumulation(spCamera);
  NiVisibleArray kVisible;
  m_kMan.Draw(&kRenderer.Wrapper(), spCamera, kVisible);
  // One shape queued, the effect's triangle.
  EXPECT_EQ(spAccumulator->m_uiQueued, 1u);
  EXPECT_EQ(kVisible.GetCount(), 1u);
  EXPECT_TRUE(spAccumulator->IsAccumulating());
  EXPECT_EQ(spAccumulator->GetCamera(), spCamera);
  // spAccumulator is declared after kRenderer and so goes first; the renderer lets go of it before
  // that.
  kRenderer.Renderer()->SetSorter(nullptr);
}
