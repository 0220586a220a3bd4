/*
 * Pins down the contents of the standard fragment library: which fragments it holds, in which
 * order, and what resources and code blocks they carry. The fixture builds a new library for each
 * test, and the tests reach fragments by index or by name. The shader code is not compiled; it is
 * searched as plain text for the variables and formulas it must contain. Renaming a resource or
 * rewording a shader line can therefore fail a test here even when the shader still behaves the
 * same.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "engine/material/NiFragmentLibrary.h"
#include "engine/material/NiStandardFragmentLibrary.h"

namespace {

// The order test compares these names by index, so a new fragment needs its entry at the matching
// place, and the count of 62 in that test has to change with it.
const char* const kStandardFragmentOrder[] = {"TransformNormal",
                                              "TransformNBT",
                                              "TransformPosition",
                                              "WorldToTangent",
                                              "TransformSkinnedPosition",
                                              "TransformSkinnedPositionNoIndices",
                                              "ProjectPositionWorldToProj",
                                              "ProjectPositionWorldToViewToProj",
                                              "9thOrderSphericalHarmonicLighting",
                                              "CalculateNormalFromColor",
                                              "CalculateParallaxOffset",
                                              "CalculateBumpOffset",
                                              "OffsetUVFloat2",
                                              "OffsetUVFloat3",
                                              "OffsetUVFloat4",
                                              "TexTransformApply",
                                              "ProjectTextureCoordinates",
                                              "TextureRGBSample",
                                              "TextureRGBASample",
                                              "TextureRGBProjectSample",
                                              "TextureRGBCubeSample",
                                              "CalculateFog",
                                              "WorldReflect",
                                              "CalculateViewVector",
                                              "ClippingPlaneTest",
                                              "GenerateBloomFactor",
                                              "Light",
                                              "ApplyFog",
                                              "ComputeShadingCoefficients",
                                              "SplitColorAndOpacity",
                                              "SplitRGBA",
                                              "CompositeFinalRGBColor",
                                              "CompositeFinalRGBAColor",
                                              "CompositeFinalRGBAColorBloom",
                                              "AddFloat4",
                                              "AddFloat3",
                                              "AddFloat2",
                                              "AddFloat",
                                              "MultiplyFloat4",
                                              "MultiplyFloat3",
                                              "MultiplyFloat2",
                                              "MultiplyFloat",
                                              "ScaleFloat4",
                                              "ScaleFloat3",
                                              "ScaleFloat2",
                                              "SaturateFloat4",
                                              "SaturateFloat3",
                                              "SaturateFloat2",
                                              "SaturateFloat",
                                              "LerpFloat4",
                                              "LerpFloat3",
                                              "LerpFloat2",
                                              "LerpFloat",
                                              "NormalizeFloat4",
                                              "NormalizeFloat2",
                                              "NormalizeFloat3",
                                              "MultiplyScalarSatAddFloat3",
                                              "MultiplyAddFloat3",
                                              "FloatToFloat3",
                                              "FloatToFloat4",
                                              "Float4ToFloat",
                                              "Float3ToFloat"};

// Whether the identifier stands in the text as a whole word.
bool CodeUsesIdentifier(const char* pcText, const char* pcName) {
  size_t stLength = std::strlen(pcName);
  // The search restarts one character after a rejected hit, since a later one may still be a whole
  // word. Looking for Shadow in "ShadowMap * Shadow" rejects the first hit because of the M after
  // it and accepts the second.
  for (const char* pcAt = std::strstr(pcText, pcName); pcAt; pcAt = std::strstr(pcAt + 1, pcName)) {
    // The test for the start of the text comes first, so pcAt[-1] is not read before the buffer.
    // The casts are needed because isalnum is undefined for negative char values.
    bool bStart = pcAt == pcText || !(std::isalnum(static_cast<unsigned char>(pcAt[-1])) || pcAt[-1] == '_');
    // At worst this reads the terminator, which counts as the end of a word.
    char cAfter = pcAt[stLength];
    bool bEnd = !(std::isalnum(static_cast<unsigned char>(cAfter)) || cAfter == '_');
    if (bStart && bEnd) return true;
  }
  return false;
}

class StandardFragmentLibraryTest : public ::testing::Test {
 protected:
  // Googletest makes a new fixture object for each test, so no test sees changes another made to
  // its library.
  void SetUp() override { m_spLibrary = CreateStandardFragmentLibrary(); }

  NiMaterialFragmentNode* Node(const char* pcName) const { return m_spLibrary->GetFragmentNode(pcName, false); }

  // The raw node pointers that Node() returns are used while this reference keeps the library
  // alive.
  NiPointer<NiFragmentLibrary> m_spLibrary;
};

TEST_F(StandardFragmentLibraryTest, SixtyTwoUniqueFragmentsInOrder) {
  EXPECT_EQ(m_spLibrary->GetVersion(), 1u);
  // This has to stop the test on a mismatch, because the loop below indexes both the library and
  // the name table up to 61.
  ASSERT_EQ(m_spLibrary->GetNodeCount(), 62u);
  std::set<std::string> kNames;
  for (uint32_t i = 0; i < 62; ++i) {
    EXPECT_STREQ(m_spLibrary->GetNodeAt(i)->GetName(), kStandardFragmentOrder[i]) << i;
    kNames.insert(static_cast<const char*>(m_spLibrary->GetNodeAt(i)->GetName()));
  }
  // The set drops duplicates, so a size of 62 proves that no two fragments share a name.
  EXPECT_EQ(kNames.size(), 62u);
}

TEST_F(StandardFragmentLibraryTest, CodeBlocksAndArrayCounts) {
  for (uint32_t i = 0; i < m_spLibrary->GetNodeCount(); ++i) {
    NiMaterialFragmentNode* pkNode = m_spLibrary->GetNodeAt(i);
    std::string kName = static_cast<const char*>(pkNode->GetName());
    // CalculateBumpOffset is the one fragment with a separate block for PS3; its two blocks are
    // checked after the loop.
    ASSERT_EQ(pkNode->GetCodeBlockCount(), kName == "CalculateBumpOffset" ? 2u : 1u) << kName;
    if (kName != "CalculateBumpOffset") {
      EXPECT_STREQ(pkNode->GetCodeBlock(0)->GetLanguage(), "hlsl/Cg") << kName;
      EXPECT_STREQ(pkNode->GetCodeBlock(0)->GetPlatform(), "DX9/Xenon/PS3") << kName;
    }
    for (uint32_t r = 0; r < pkNode->GetInputResourceCount(); ++r) {
      const NiMaterialResource* pkInput = pkNode->GetInputResource(r);
      // Inputs are single values unless named otherwise here. Bones is an array of 30 in
      // TransformSkinnedPosition and of 4 in other fragments that take it, and SHCoefficients has
      // 9 entries. A wrong count would declare a shader array of the wrong length.
      uint32_t uiExpected = 1;
      if (std::strcmp(pkInput->GetVariable(), "Bones") == 0) uiExpected = kName == "TransformSkinnedPosition" ? 30 : 4;
      if (std::strcmp(pkInput->GetVariable(), "SHCoefficients") == 0) uiExpected = 9;
      EXPECT_EQ(pkInput->GetCount(), uiExpected) << kName << " " << pkInput->GetVariable();
    }
  }
  NiMaterialFragmentNode* pkBump = Node("CalculateBumpOffset");
  // Between them the two blocks cover the same three platforms that the other fragments serve with
  // one block.
  EXPECT_STREQ(pkBump->GetCodeBlock(0)->GetPlatform(), "DX9/Xenon");
  EXPECT_STREQ(pkBump->GetCodeBlock(1)->GetLanguage(), "Cg");
  EXPECT_STREQ(pkBump->GetCodeBlock(1)->GetPlatform(), "PS3");
  EXPECT_STREQ(Node("WorldReflect")->GetCodeBlock(0)->GetTarget(), "ps_2_0/vs_1_1");
  EXPECT_STREQ(Node("TextureRGBCubeSample")->GetCodeBlock(0)->GetTarget(), "ps_2_0");
  EXPECT_STREQ(Node("TextureRGBCubeSample")->GetType(), "Pixel");
  EXPECT_STREQ(Node("ApplyFog")->GetType(), "Pixel/Vertex");
}

TEST_F(StandardFragmentLibraryTest, EveryCodeReadsItsInputsAndWritesItsOutputs) {
  for (uint32_t i = 0; i < m_spLibrary->GetNodeCount(); ++i) {
    NiMaterialFragmentNode* pkNode = m_spLibrary->GetNodeAt(i);
    for (uint32_t b = 0; b < pkNode->GetCodeBlockCount(); ++b) {
      const char* pcText = pkNode->GetCodeBlock(b)->GetText().GetText();
      for (uint32_t r = 0; r < pkNode->GetInputResourceCount(); ++r) {
        // Whole words are required, so an input does not pass because its name is part of a longer
        // one. WorldPos, for instance, is not found in WorldPosition.
        EXPECT_TRUE(CodeUsesIdentifier(pcText, pkNode->GetInputResource(r)->GetVariable()))
            << pkNode->GetName() << " " << pkNode->GetInputResource(r)->GetVariable();
      }
      for (uint32_t r = 0; r < pkNode->GetOutputResourceCount(); ++r) {
        std::string kAssigned = std::string(pkNode->GetOutputResource(r)->GetVariable());
        // An output counts as written when its name is followed by " =" or by a dot, which covers
        // component writes such as Out.xyz = value. The spacing matters: "Out=" without the blank
        // would not be found. The temporary strings live until the whole expression is done, so
        // the c_str() pointers stay valid during the search.
        EXPECT_TRUE(std::strstr(pcText, (kAssigned + " =").c_str()) || std::strstr(pcText, (kAssigned + ".").c_str()))
            << pkNode->GetName() << " " << kAssigned;
      }
    }
  }
}

TEST_F(StandardFragmentLibraryTest, ResourcesOfTheLightFragment) {
  NiMaterialFragmentNode* pkLight = Node("Light");
  // The order is part of the check, because inputs are compared by position. The index lookups
  // further down depend on it too: 2 is LightType and 11 is LightSpotAttenuation.
  const char* const apcInputs[] = {
      "WorldPos",       "WorldNrm",      "LightType",    "SpecularEnable", "Shadow",           "WorldViewVector",
      "LightPos",       "LightAmbient",  "LightDiffuse", "LightSpecular",  "LightAttenuation", "LightSpotAttenuation",
      "LightDirection", "SpecularPower", "AmbientAccum", "DiffuseAccum",   "SpecularAccum"};
  ASSERT_EQ(pkLight->GetInputResourceCount(), 17u);
  for (uint32_t i = 0; i < 17; ++i) EXPECT_STREQ(pkLight->GetInputResource(i)->GetVariable(), apcInputs[i]);
  ASSERT_EQ(pkLight->GetOutputResourceCount(), 3u);
  EXPECT_STREQ(pkLight->GetOutputResource(2)->GetVariable(), "SpecularAccumOut");
  EXPECT_STREQ(pkLight->GetOutputResource(2)->GetLabel(), "Specular");
  // The first two components are the cosines that the spot formula reads as x and y, so an unset
  // spot attenuation has both at -1.
  EXPECT_STREQ(pkLight->GetInputResource(11)->GetDefaultValue(), "(-1.0, -1.0, 0.0)");
  EXPECT_STREQ(pkLight->GetInputResource(2)->GetDefaultValue(), "(0)");
  EXPECT_STREQ(Node("LerpFloat2")->GetInputResource(2)->GetDefaultValue(), "(0.5)");
  EXPECT_STREQ(Node("ClippingPlaneTest")->GetInputResource(1)->GetDefaultValue(), "(1.0, 0.0, 0.0, 0.0)");
  // A resource without a semantic reports one that does not exist, rather than some default text.
  EXPECT_FALSE(Node("AddFloat")->GetInputResource(0)->GetSemantic().Exists());
  EXPECT_STREQ(Node("TransformNBT")->GetOutputResource(2)->GetSemantic(), "Normal");
}

// Range fog measures the three view components; the spot cone is the
// clamped quotient of the cosines, so cosines of -1 switch the cone off.
TEST_F(StandardFragmentLibraryTest, RangeFogAndSpotConeFollowTheirFormulas) {
  const char* pcFog = Node("CalculateFog")->GetCodeBlock(0)->GetText().GetText();
  EXPECT_NE(std::strstr(pcFog, "length(ViewPosition.xyz)"), nullptr);
  // The length of the whole vector would take in w as well. For a position of (3, 4, 0, 1) the
  // distance is 5, but with w it would come out as about 5.1.
  EXPECT_EQ(std::strstr(pcFog, "length(ViewPosition)"), nullptr);
  const char* pcLight = Node("Light")->GetCodeBlock(0)->GetText().GetText();
  // With x = 0.9 and y = 0.8, a cosine of 0.85 gives 0.05 / 0.1 = 0.5, and 0.7 gives -1, clamped
  // to 0. The match includes the line break and the indentation, so reformatting this shader line
  // fails the test.
  EXPECT_NE(std::strstr(pcLight, "saturate((fSpotCos - LightSpotAttenuation.y) /\n"
                                 "                (LightSpotAttenuation.x - LightSpotAttenuation.y))"),
            nullptr);
  // A step would give the cone a hard edge in place of the ramp. The search also hits smoothstep(,
  // since that name ends in the same characters.
  EXPECT_EQ(std::strstr(pcLight, "step("), nullptr);
}

}  // namespace
