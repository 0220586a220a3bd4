/*
 * Checks how a material property numbers itself, counts its changes, describes itself and leaves
 * the renderer. Objects are held through NiPointer, so setting the pointer to null is what
 * destroys a material here. The index comes from a counter shared between materials, while the
 * revision and the renderer data belong to one object and are not carried into a clone.
 */
#include "engine/scene/NiMaterialProperty.h"

#include <gtest/gtest.h>

#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::DebugLines;

TEST(NiMaterialProperty, IndicesAreConsecutiveAndNeverCopied) {
  NiPointer<NiMaterialProperty> spFirst(new NiMaterialProperty);
  NiPointer<NiMaterialProperty> spSecond(new NiMaterialProperty);
  EXPECT_EQ(spSecond->GetIndex(), spFirst->GetIndex() + 1);
  EXPECT_GE(spFirst->GetIndex(), 2);

  NiPointer<NiObject> spClone(spFirst->Clone());
  EXPECT_EQ(static_cast<NiMaterialProperty*>(&*spClone)->GetIndex(), spSecond->GetIndex() + 1);
}

TEST(NiMaterialProperty, SettersCountRevisionsAndClonesStartAfresh) {
  NiPointer<NiMaterialProperty> spMaterial(new NiMaterialProperty);
  EXPECT_EQ(spMaterial->GetRevisionID(), 1u);
  spMaterial->SetAlpha(0.5f);
  EXPECT_EQ(spMaterial->GetRevisionID(), 2u);
  // Five setters take the revision from 2 to 7, one step for each call.
  spMaterial->SetAmbientColor(NiColor(0.1f, 0.2f, 0.3f));
  spMaterial->SetDiffuseColor(NiColor(0.4f, 0.5f, 0.6f));
  spMaterial->SetSpecularColor(NiColor(1.0f, 1.0f, 1.0f));
  spMaterial->SetEmittance(NiColor(0.0f, 0.25f, 0.0f));
  spMaterial->SetShineness(10.0f);
  EXPECT_EQ(spMaterial->GetRevisionID(), 7u);
  int iRendererData = 0;
  spMaterial->SetRendererData(&iRendererData);

  NiPointer<NiObject> spClone(spMaterial->Clone());
  auto* pkClone = NiDynamicCast<NiMaterialProperty>(&*spClone);
  ASSERT_NE(pkClone, nullptr);
  EXPECT_TRUE(pkClone->IsEqual(spMaterial));
  EXPECT_EQ(pkClone->GetRevisionID(), 1u);
  EXPECT_EQ(pkClone->GetRendererData(), nullptr);
  EXPECT_EQ(pkClone->GetEmittance(), NiColor(0.0f, 0.25f, 0.0f));
  // The pointer refers to a local integer that is destroyed before the material, so it is cleared
  // here while it is still valid.
  spMaterial->SetRendererData(nullptr);

  pkClone->SetShineness(4.0f);
  EXPECT_FALSE(pkClone->IsEqual(spMaterial));
}

TEST(NiMaterialProperty, DefaultsAndDebugLines) {
  NiPointer<NiMaterialProperty> spMaterial(new NiMaterialProperty);
  EXPECT_EQ(spMaterial->GetPropertyType(), NiProperty::MATERIAL);
  spMaterial->SetSpecularColor(NiColor(1.0f, 0.125f, 0.0f));
  std::vector<std::string> kLines = DebugLines(*spMaterial);
  ASSERT_GE(kLines.size(), 7u);
  // Base classes print their lines first, so the property's own seven are taken from the end; the
  // check on the size keeps the iterator arithmetic inside the vector.
  std::vector<std::string> kOwn(kLines.end() - 7, kLines.end());
  EXPECT_EQ(kOwn, (std::vector<std::string>{"--- NiMaterialProperty ---", "m_amb = (0.500,0.500,0.500)",
                                            "m_diff = (0.500,0.500,0.500)", "m_spec = (1.000,0.125,0.000)",
                                            "m_emit = (0.000,0.000,0.000)", "m_fShine = 4", "m_fAlpha = 1"}));
}

TEST(NiMaterialProperty, TheRendererDropsItsDataFirst) {
  NiPointer<NiMaterialProperty> spMaterial(new NiMaterialProperty);
  spMaterial = nullptr;  // without a renderer nothing is asked
  NiPointer<scenetest::TestRenderer> spRenderer(new scenetest::TestRenderer);
  spMaterial = new NiMaterialProperty;
  // Kept as an address to compare with; the object behind it is gone once the next line drops the
  // last reference.
  const NiObject* pkMaterial = spMaterial;
  spMaterial = nullptr;
  ASSERT_EQ(spRenderer->m_kCalls.size(), 1u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "PurgeMaterial");
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkObject, pkMaterial);
}

}  // namespace
