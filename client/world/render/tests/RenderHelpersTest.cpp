/*
 * Checks free functions that walk a scene subtree, to set alpha values, set geometry flags or
 * count lights, and one that switches the depth test on the current renderer. The walks get small
 * trees with geometry at two depths, and a null root must be accepted by each of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiTextureEffect.h"
#include "platform/d3d9/D3D9Types.h"

TEST(RenderHelpersTest, SubtreeWalksReachEveryGeometryBelowTheRoot) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spMiddle = new NiNode;
  spRoot->AttachChild(spMiddle);
  NiPointer<NiTriShape> spBlended = rendertest::Triangle("Blended");
  NiPointer<NiTriShape> spPlain = rendertest::Triangle("Plain");
  spBlended->AttachProperty(new NiAlphaProperty);
  spMiddle->AttachChild(spBlended);
  spRoot->AttachChild(spPlain);

  SetAlphaExtraValueInSubtree(spRoot, -5);
  EXPECT_EQ(static_cast<NiAlphaProperty*>(spBlended->FindProperty(NiProperty::ALPHA))->GetExtraValue(), -5);
  // The walk changes alpha properties it finds and adds none to a shape without one.
  EXPECT_EQ(spPlain->FindProperty(NiProperty::ALPHA), nullptr);

  for (bool bValue : {false, true}) {
    SCOPED_TRACE(bValue);
    UpdateGeometryFlagsRecursive(spRoot, bValue);
    for (NiTriShape* pkShape : {spBlended.operator NiTriShape*(), spPlain.operator NiTriShape*()}) {
      // The default-material flag ends up as the opposite of the value passed, while the two
      // markers come out as 1 and 0 for both values.
      EXPECT_EQ(pkShape->GetDefaultMaterialFlag(), !bValue);
      EXPECT_EQ(pkShape->GetMarkerB(), 1u);
      EXPECT_EQ(pkShape->GetMarkerA(), 0u);
    }
  }
  UpdateGeometryFlagsRecursive(nullptr, false);
  SetAlphaExtraValueInSubtree(nullptr, 1);
}

TEST(RenderHelpersTest, LightsAreCountedOnEveryNodeOfTheSubtree) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spChild = new NiNode;
  spRoot->AttachChild(spChild);
  spRoot->AttachChild(rendertest::Triangle("Leaf"));
  NiPointer<NiDynamicEffect> spTop = new NiDirectionalLight;
  NiPointer<NiDynamicEffect> spBelow = new NiPointLight;
  NiPointer<NiDynamicEffect> spTexture = new NiTextureEffect;
  spTop->AttachAffectedNode(spRoot);
  spBelow->AttachAffectedNode(spChild);
  spTexture->AttachAffectedNode(spChild);
  // The root's count is 1 directional light on itself plus 1 point light on the child. The texture
  // effect is a dynamic effect too but no light, so it is left out.
  EXPECT_EQ(CountSubtreeLights(spRoot), 2u);
  EXPECT_EQ(CountSubtreeLights(spChild), 1u);
  EXPECT_EQ(CountSubtreeLights(nullptr), 0u);
}

TEST(RenderHelpersTest, DepthTestSwitchesThroughTheStateCache) {
  {
    vtest::ClientRenderer kRenderer(64, 64, false);
    ASSERT_TRUE(kRenderer.IsReady());
    NiDX9StateCache* pkStates = kRenderer.Renderer()->GetRenderState();
    ASSERT_NE(pkStates, nullptr);
    // Switching off twice checks that a repeated value still succeeds.
    for (bool bEnable : {false, false, true}) {
      EXPECT_TRUE(SetZEnable(bEnable));
      EXPECT_EQ(pkStates->GetRenderState(D3DRS_ZENABLE), bEnable ? 1u : 0u);
    }
  }
  // The renderer was destroyed at the end of the block above, and without one the call reports
  // false.
  EXPECT_FALSE(SetZEnable(true));
}
