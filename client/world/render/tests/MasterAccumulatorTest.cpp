// The master property accumulator draws each geometry once, in order, with
// the master properties and no effects, and gives everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/MasterPropertyAccumulator.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

using Lumvexa::Renderer::MasterPropertyAccumulator;

// Notes, at each draw, its name, the alpha property and the effect state
// it draws with.
class StateWatchShape : public NiTriShape {
 public:
  // The shape keeps a reference to the caller's log, not a copy, so the log must outlive the
  // shape.
  StateWatchShape(const char* pcName, std::vector<std::string>& kLog) : m_kLog(kLog) { SetName(pcName); }
  // Draws nothing itself. It reads the state at the moment of the call, because the accumulator
  // swaps its own state in for the draw and puts the shape's back afterwards, so a look after the
  // pass would miss it.
  void RenderImmediate(NiRenderer*) override {
    m_kLog.push_back(static_cast<const char*>(GetName()));
    m_pkDrawnAlpha = GetStoredPropertyState()->GetAlpha();
    m_pkDrawnEffects = GetEffectState();
  }
  NiAlphaProperty* m_pkDrawnAlpha = nullptr;
  // A non-null marker that is never dereferenced: a null found here after the pass proves that the
  // draw ran and saw no effects, not that the field was left untouched.
  NiEffectState* m_pkDrawnEffects = reinterpret_cast<NiEffectState*>(1);

 private:
  std::vector<std::string>& m_kLog;
};

// One root carries a light and an alpha property, and both shapes inherit them, so every shape has
// a state of its own that a pass could fail to restore.
class MasterAccumulatorTest : public ::testing::Test {
 protected:
  MasterAccumulatorTest() {
    m_spRoot->AttachEffect(m_spLight);
    m_spRoot->AttachProperty(m_spOwnAlpha);
    for (const char* pcName : {"first", "second"}) {
      auto* pkShape = new StateWatchShape(pcName, m_kLog);
      m_spRoot->AttachChild(pkShape);
      m_kShapes.push_back(pkShape);
    }
    // Attaching alone does not settle what the shapes inherit: these two calls carry the root's
    // alpha and light down into the stored state and effect state that the tests compare.
    m_spRoot->UpdateProperties();
    m_spRoot->UpdateEffects();
    // The order of adding is the order the first test expects in the log.
    for (StateWatchShape* pkShape : m_kShapes) m_kVisible.Add(*pkShape);
  }

  // Declared first and so destroyed last, after the root and the shapes that refer to it.
  std::vector<std::string> m_kLog;
  NiPointer<NiDirectionalLight> m_spLight = new NiDirectionalLight;
  NiPointer<NiAlphaProperty> m_spOwnAlpha = new NiAlphaProperty;
  NiPointer<NiNode> m_spRoot = new NiNode;
  // Plain pointers: the shapes live as long as the root that holds them as children.
  std::vector<StateWatchShape*> m_kShapes;
  NiVisibleArray m_kVisible;
};

TEST_F(MasterAccumulatorTest, EachGeometryDrawsOnceWithTheMastersAndGetsItsOwnBack) {
  vtest::ClientRenderer kRenderer(32, 32, false);
  NiPointer<MasterPropertyAccumulator> spAccumulator = new MasterPropertyAccumulator;
  NiPointer<NiAlphaProperty> spMasterAlpha = new NiAlphaProperty;
  NiPointer<NiMaterialProperty> spMasterMaterial = new NiMaterialProperty;
  ASSERT_TRUE(spAccumulator->AddMasterProperty(spMasterAlpha));
  ASSERT_TRUE(spAccumulator->AddMasterProperty(spMasterMaterial));
  // A null property is refused and leaves no empty slot: the list is checked further down to hold
  // exactly two.
  EXPECT_FALSE(spAccumulator->AddMasterProperty(nullptr));
  spAccumulator->OpenAccumulation(nullptr);
  spAccumulator->QueueVisibleArray(m_kVisible);
  // Closing is the step that draws; opening and queueing leave the log empty.
  spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_kLog, (std::vector<std::string>{"first", "second"}));
  for (StateWatchShape* pkShape : m_kShapes) {
    EXPECT_EQ(pkShape->m_pkDrawnAlpha, spMasterAlpha);
    EXPECT_EQ(pkShape->m_pkDrawnEffects, nullptr);
    // The swap is undone per shape: the root's alpha is back in the stored state and the light's
    // effect state is no longer null.
    EXPECT_EQ(pkShape->GetStoredPropertyState()->GetAlpha(), m_spOwnAlpha);
    EXPECT_NE(pkShape->GetEffectState(), nullptr);
  }
  // The masters stay, in the order they were added, for the next pass, while the queue is used up.
  ASSERT_EQ(spAccumulator->GetMasterProperties().size(), 2u);
  EXPECT_EQ(spAccumulator->GetMasterProperties()[0], spMasterAlpha);
  EXPECT_EQ(spAccumulator->GetMasterProperties()[1], spMasterMaterial);
  EXPECT_TRUE(spAccumulator->GetQueue().empty());

  NiPointer<NiObject> spClone = spAccumulator->Clone();
  auto* pkClone = NiDynamicCast<MasterPropertyAccumulator>(spClone.operator->());
  ASSERT_NE(pkClone, nullptr);
  // A clone starts without the masters; whoever clones an accumulator has to add them again.
  EXPECT_TRUE(pkClone->GetMasterProperties().empty());
}

// Without a renderer nothing is drawn and the queue and the camera wait:
// the queue grows until a renderer exists, which then draws it all once.
TEST_F(MasterAccumulatorTest, WithoutARendererTheQueueAndTheCameraWait) {
  NiPointer<MasterPropertyAccumulator> spAccumulator = new MasterPropertyAccumulator;
  NiPointer<NiCamera> spCamera = new NiCamera;
  for (int i = 0; i < 3; ++i) {
    spAccumulator->OpenAccumulation(spCamera);
    spAccumulator->QueueVisibleArray(m_kVisible);
    spAccumulator->CloseAccumulation();
  }
  // Three rounds of two shapes: opening again does not clear what is waiting, and repeated shapes
  // are not merged.
  EXPECT_EQ(spAccumulator->GetQueue().size(), 6u);
  EXPECT_EQ(spAccumulator->GetCamera(), spCamera);
  EXPECT_TRUE(m_kLog.empty());
  vtest::ClientRenderer kRenderer(32, 32, false);
  // No new opening is needed: this close draws the entries left by the earlier rounds, then
  // empties the queue and lets go of the camera.
  spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_kLog.size(), 6u);
  EXPECT_TRUE(spAccumulator->GetQueue().empty());
  EXPECT_EQ(spAccumulator->GetCamera(), nullptr);
}

}  // namespace
