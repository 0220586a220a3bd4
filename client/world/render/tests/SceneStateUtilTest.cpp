// Fog, depth and light helpers over scene nodes, and alpha testing in place
// of blending.
#include <gtest/gtest.h>

#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

TEST(QdRenderUtilSceneState, CountsDirectionalPointAndSpotLightsOfTheNode) {
  NiPointer<NiNode> spNode = new NiNode;
  // Both lights affect the node in the same way, so the count of 1 shows that the ambient light is
  // left out by its kind.
  NiPointer<NiLight> spPoint = new NiPointLight, spAmbient = new NiAmbientLight;
  spPoint->AttachAffectedNode(spNode);
  spAmbient->AttachAffectedNode(spNode);
  EXPECT_EQ(QdRenderUtil::CountLights(spNode), 1u);
  EXPECT_EQ(QdRenderUtil::CountLights(nullptr), 0u);
}

TEST(QdRenderUtilSceneState, FogAndDepthPropertiesAreMadeWhenMissing) {
  NiPointer<NiNode> spNode = new NiNode;
  // The start of -5 is raised to 0, while the end of 100 is kept as given.
  NiFogProperty* pkFog = QdRenderUtil::CreateFogProperty(spNode, true, 0, -5.0f, 100.0f, 0.5f, true);
  EXPECT_EQ(spNode->FindProperty(NiProperty::FOG), pkFog);
  EXPECT_EQ(pkFog->GetFogStart(), 0.0f);
  EXPECT_EQ(pkFog->GetFogEnd(), 100.0f);

  NiPointer<NiNode> spOther = new NiNode;
  // The second node has no fog property yet. It gets one of its own instead of sharing the one
  // passed in, so switching fog off here leaves the first node's fog on.
  QdRenderUtil::SetFog(spOther, false, pkFog, false);
  auto* pkCopy = static_cast<NiFogProperty*>(spOther->FindProperty(NiProperty::FOG));
  ASSERT_TRUE(pkCopy);
  EXPECT_NE(pkCopy, pkFog);
  EXPECT_FALSE(pkCopy->GetFog());
  EXPECT_TRUE(pkFog->GetFog());

  // Test and write get opposite values, so a mix-up of the two would show.
  QdRenderUtil::SetZBuffer(spOther, false, true, false);
  auto* pkDepth = static_cast<NiZBufferProperty*>(spOther->FindProperty(NiProperty::ZBUFFER));
  ASSERT_TRUE(pkDepth);
  EXPECT_FALSE(pkDepth->GetZBufferTest());
  EXPECT_TRUE(pkDepth->GetZBufferWrite());
}

TEST(QdRenderUtilSceneState, AlphaTestingNeedsBlendingAndAnAlphaFreeTexture) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkShape = new NiTriShape(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spRoot->AttachChild(pkShape);
  auto* pkAlpha = new NiAlphaProperty;
  pkShape->AttachProperty(pkAlpha);
  spRoot->UpdateProperties();
  // Blending is still off on the attached property, so there is nothing to turn into a test and
  // the answer is false.
  EXPECT_FALSE(QdRenderUtil::ConvertAlphaBlendToTest(pkShape));
  pkAlpha->SetAlphaBlending(true);
  // Run again after the change to the property, so that the shape's collected state is up to date
  // before the second call.
  spRoot->UpdateProperties();
  // Without a base texture nothing needs to change.
  EXPECT_TRUE(QdRenderUtil::ConvertAlphaBlendToTest(pkShape));
}

}  // namespace
