/*
 * Checks shader requirement records, shaders with their attributes and implementation slots, and
 * the library that stores shaders by slot. The objects are reference-counted, so pointers fresh
 * from new go straight to a smart pointer or a container that keeps them. Several checks depend on
 * state left by the call before: searching for an attribute moves the same iteration that the
 * first and next calls use, and a library slot keeps its place after a removal.
 */
#include "engine/scene/NiShaderDescription.h"

#include <gtest/gtest.h>

#include "engine/scene/NiShaderLibraryDescription.h"

namespace {

// Nothing holds the returned object yet; the caller must pass it to a smart pointer or a
// container.
NiDescribedObject* ShaderDescAttribute(const char* pcName) {
  NiDescribedObject* pkAttribute = new NiDescribedObject;
  pkAttribute->SetName(pcName);
  return pkAttribute;
}

TEST(ShaderRequirementDescTest, RangesWidenFromEmptyAndPlatformBits) {
  NiPointer<NiShaderRequirementDesc> spDesc = new NiShaderRequirementDesc;
  // An empty range is inverted, with its minimum at the top value and its maximum at 0, so the
  // first version added sets both ends. The second, 0xFFFE0101, is lower and moves only the
  // minimum.
  EXPECT_EQ(spDesc->GetMinVertexShaderVersion(), 0xFFFFFFFFu);
  EXPECT_EQ(spDesc->GetMaxVertexShaderVersion(), 0u);
  spDesc->AddVertexShaderVersion(0xFFFE0200);
  spDesc->AddVertexShaderVersion(0xFFFE0101);
  EXPECT_EQ(spDesc->GetMinVertexShaderVersion(), 0xFFFE0101u);
  EXPECT_EQ(spDesc->GetMaxVertexShaderVersion(), 0xFFFE0200u);
  EXPECT_EQ(spDesc->GetMinPixelShaderVersion(), 0xFFFFFFFFu);
  EXPECT_EQ(spDesc->GetBinormalTangentUVSource(), 0xFFFF);

  spDesc->SetSupportsXenon(true);
  spDesc->AddPlatformFlags(NiShaderRequirementDesc::PLATFORM_DX9 | NiShaderRequirementDesc::PLATFORM_PS3);
  // The three platform bits add up to 26. Once DX9 and Xenon are taken out, 16 is left, the PS3
  // bit.
  EXPECT_EQ(spDesc->GetPlatformFlags(), 26u);
  spDesc->SetSupportsDX9(false);
  EXPECT_FALSE(spDesc->SupportsDX9());
  EXPECT_TRUE(spDesc->SupportsXenon());
  spDesc->RemovePlatformFlags(NiShaderRequirementDesc::PLATFORM_XENON);
  EXPECT_EQ(spDesc->GetPlatformFlags(), 16u);

  spDesc->SetName("");
  EXPECT_EQ(spDesc->GetName(), nullptr);
  spDesc->SetName("Skinned");
  spDesc->SetDescription(nullptr);
  EXPECT_STREQ(spDesc->GetName(), "Skinned");
  EXPECT_EQ(spDesc->GetDescription(), nullptr);
}

TEST(ShaderDescriptionTest, AttributesIterateFindAndRemove) {
  NiPointer<NiShaderDescription> spShader = new NiShaderDescription;
  spShader->AddAttribute(ShaderDescAttribute("Gloss"));
  // A null attribute is ignored, so the count below is 3 and not 4.
  spShader->AddAttribute(nullptr);
  NiPointer<NiDescribedObject> spBump = ShaderDescAttribute("Bump");
  spShader->AddAttribute(spBump);
  spShader->AddAttribute(ShaderDescAttribute("Tint"));
  EXPECT_EQ(spShader->GetAttributeCount(), 3u);

  EXPECT_STREQ(spShader->GetFirstAttribute()->GetName(), "Gloss");
  EXPECT_EQ(spShader->FindAttribute("bump"), nullptr);  // case matters
  // The search above ran the iteration to its end.
  EXPECT_EQ(spShader->GetNextAttribute(), nullptr);
  // A hit leaves the iteration at the attribute found, so the next step gives Tint.
  EXPECT_EQ(spShader->FindAttribute("Bump"), spBump);
  EXPECT_STREQ(spShader->GetNextAttribute()->GetName(), "Tint");

  uint32_t uiRefs = spBump->GetRefCount();
  spShader->RemoveAttributeByName("Bump");
  EXPECT_EQ(spBump->GetRefCount(), uiRefs - 1);
  EXPECT_EQ(spShader->GetAttributeCount(), 2u);
  spShader->RemoveAllAttributes();
  EXPECT_EQ(spShader->GetFirstAttribute(), nullptr);

  spShader->SetImplementationCount(3);
  // Slots can be filled out of order. Slot 1 stays null, and the count tells slots, not filled
  // ones.
  spShader->SetImplementation(2, new NiShaderRequirementDesc);
  spShader->SetImplementation(0, new NiShaderRequirementDesc);
  EXPECT_EQ(spShader->GetImplementation(1), nullptr);
  ASSERT_NE(spShader->GetImplementation(2), nullptr);
  EXPECT_EQ(spShader->GetImplementationCount(), 3u);
}

TEST(ShaderLibraryDescriptionTest, ClearedSlotsAreReusedAndNamesMatchExactly) {
  NiPointer<NiShaderLibraryDescription> spLibrary = new NiShaderLibraryDescription;
  EXPECT_FALSE(spLibrary->AddShaderDescription(nullptr));
  NiShaderDescription* pkA = new NiShaderDescription;
  pkA->SetName("Water");
  NiShaderDescription* pkB = new NiShaderDescription;
  pkB->SetName("Glass");
  ASSERT_TRUE(spLibrary->AddShaderDescription(pkA));
  ASSERT_TRUE(spLibrary->AddShaderDescription(pkB));
  EXPECT_EQ(spLibrary->FindShaderDescription("Glass"), pkB);
  EXPECT_EQ(spLibrary->FindShaderDescription("glass"), nullptr);

  // Removal empties slot 0 and leaves Glass in slot 1. The count covers filled slots only, so 1 is
  // no upper bound for slot indices here. The next shader added takes the hole.
  spLibrary->RemoveShaderDescription(0);
  EXPECT_EQ(spLibrary->GetShaderCount(), 1u);
  EXPECT_EQ(spLibrary->GetShaderName(0), nullptr);
  NiShaderDescription* pkC = new NiShaderDescription;
  pkC->SetName("Lava");
  ASSERT_TRUE(spLibrary->AddShaderDescription(pkC));
  EXPECT_EQ(spLibrary->GetShaderDescription(0), pkC);
  EXPECT_STREQ(spLibrary->GetShaderName(0), "Lava");
  EXPECT_EQ(spLibrary->GetShaderCount(), 2u);
}

}  // namespace
