#include <gtest/gtest.h>

#include <string>

#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiNode.h"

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
  EXPECT_EQ(spPlain->FindProperty(NiProperty::ALPHA), nullptr);

  for (bool bValue : {false, true}) {
    SCOPED_TRACE(bValue);
    UpdateGeometryFlagsRecursive(spRoot, bValue);
    for (NiTriShape* pkShape : {spBlended.operator NiTriShape*(), spPlain.operator NiTriShape*()}) {
      EXPECT_EQ(pkShape->GetDefaultMaterialFlag(), !bValue);
      EXPECT_EQ(pkShape->GetMarkerB(), 1u);
      EXPECT_EQ(pkShape->GetMarkerA(), 0u);
    }
  }
  UpdateGeometryFlagsRecursive(nullptr, false);
  SetAlphaExtraValueInSubtree(nullptr, 1);
}
