// Techniques and technique sets: implementations by index with a fallback
// to the first the device takes, bone-palette layouts, vertex processing
// and the shader description of a set.
#include <gtest/gtest.h>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/shaderlib/NiD3DXEffectTechnique.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"
#include "engine/shaderlib/tests/EffectRendererTest.h"

namespace {

// Implementation 0 runs on the device; implementation 2 asks for a pixel
// program version the stand-in device does not have.
const char* const kTechniqueSetEffect =
    "float Glow <float uimin = 0; float uimax = 2;> = 1;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return p * Glow; }\n"
    "float4 PS() : COLOR { return Glow; }\n"
    "technique Cheap <string shadername = \"Shine\"; int implementation = 0; string desc = \"cheap\";>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n"
    "technique Fancy <string shadername = \"Shine\"; int implementation = 2;>\n"
    "  { pass { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_3_0 PS(); } }\n"
    "technique Empty <string shadername = \"Bare\";> { }\n";

// Small holds 20 matrices and Large 40, against partitions of 30 bones, so the first two
// techniques fall on either side of the limit. Software gives no partition size and differs by
// asking for software vertex processing.
const char* const kTechniqueBonesEffect =
    "float4x3 Small[20] : BoneMatrix3;\n"
    "float4x3 Large[40] : BoneMatrix3;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return p * Small[0][0].x; }\n"
    "float4 VS2(float4 p : POSITION) : POSITION { return p * Large[0][0].x; }\n"
    "technique TooSmall <int bonesperpartition = 30;> { pass { VertexShader = compile vs_2_0 VS(); } }\n"
    "technique BigEnough <int bonesperpartition = 30;> { pass { VertexShader = compile vs_2_0 VS2(); } }\n"
    "technique Software <bool softwarevprequired = true;> { pass { VertexShader = compile vs_2_0 VS(); } }\n";

// Implementation numbers a shader description cannot hold.
const char* const kTechniqueFarIndexEffect =
    "float4 VS(float4 p : POSITION) : POSITION { return p; }\n"
    "technique Negative <string shadername = \"Far\"; int implementation = -1;>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n"
    "technique Huge <string shadername = \"Far\"; int implementation = 2000000000;>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n"
    "technique Alone <string shadername = \"Lost\"; int implementation = 65535;>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n"
    "technique Near <string shadername = \"Far\"; int implementation = 1;>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n";

}  // namespace

class NiD3DXEffectTechniqueTest : public EffectRendererTest {};

TEST_F(NiD3DXEffectTechniqueTest, AnAbsentImplementationFallsBackToTheFirstThatValidates) {
  NiD3DXEffectFile* file = Compile(kTechniqueSetEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectTechniqueSet* set = file->GetTechniqueSet("Shine");
  ASSERT_NE(set, nullptr);
  // The size is the highest implementation number plus one, 2 + 1 = 3, while two slots are filled.
  // Slot 1 stays null, so a loop over the set has to expect gaps.
  EXPECT_EQ(set->GetSize(), 3u);
  EXPECT_EQ(set->GetUsedCount(), 2u);
  EXPECT_EQ(set->GetTechnique(1), nullptr);

  // The asked-for implementation that fails validation gives nothing.
  EXPECT_EQ(set->GetD3DShader(m_spRenderer, 2), nullptr);
  // Slot 1 is empty, so the set takes the first technique that validates, Cheap in slot 0.
  // Fallback serves empty slots: slot 2 is filled and failed, and it gave null above.
  NiD3DXEffectShader* fallback = set->GetD3DShader(m_spRenderer, 1);
  ASSERT_NE(fallback, nullptr);
  // The shader reports the implementation it really is, not the number that was asked for.
  EXPECT_EQ(fallback->GetImplementation(), NiD3DXEffectTechniqueSet::DEFAULT_IMPLEMENTATION);
  EXPECT_EQ(fallback->GetTechniqueIndex(), 0u);
  EXPECT_STREQ(fallback->GetName(), "Shine");
  // Asking by number, by fallback or with no number gives one and the same object, so a technique
  // makes its shader once and keeps it.
  EXPECT_EQ(set->GetD3DShader(m_spRenderer, 0), fallback);
  EXPECT_EQ(set->GetD3DShader(m_spRenderer), fallback);
  // The result tells whether there was a shader to let go, so the second call returns false. The
  // fallback pointer must not be used after this.
  EXPECT_TRUE(set->GetTechnique(0)->ReleaseShader());
  EXPECT_FALSE(set->GetTechnique(0)->ReleaseShader());

  // A technique without passes: every-pass queries true, any-pass false.
  NiD3DXEffectTechnique* empty = file->GetTechniqueSet("Bare")->GetTechnique(0);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->IsVertexShaderInEveryPass());
  EXPECT_TRUE(empty->IsPixelShaderInEveryPass());
  EXPECT_FALSE(empty->IsVertexShaderInAnyPass());
  EXPECT_FALSE(empty->IsPixelShaderInAnyPass());
  // A technique the device refuses stays in the set and can still be asked about its passes.
  NiD3DXEffectTechnique* fancy = set->GetTechnique(2);
  EXPECT_TRUE(fancy->HasPixelShaderInPass(0));
  // Fancy has one pass, and an index past the end answers false.
  EXPECT_FALSE(fancy->HasPixelShaderInPass(1));
  EXPECT_FALSE(set->GetTechnique(0)->IsPixelShaderInAnyPass());
}

TEST_F(NiD3DXEffectTechniqueTest, ASetDescribesItsImplementationsAndTheFilesAttributes) {
  NiD3DXEffectFile* file = Compile(kTechniqueSetEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectTechniqueSet* set = file->GetTechniqueSet("Shine");
  NiShaderDescription* desc = set->GetShaderDesc(file->GetAttributes());
  ASSERT_NE(desc, nullptr);
  // The description is built on the first request and handed out again afterwards.
  EXPECT_EQ(set->GetShaderDesc(file->GetAttributes()), desc);
  EXPECT_STREQ(desc->GetName(), "Shine");
  // The text comes from the desc annotation of Cheap; Fancy carries none.
  EXPECT_STREQ(desc->GetDescription(), "cheap");
  // Counts the implementations present, not the slots: 0 and 2 exist, and asking for 1 gives null.
  EXPECT_EQ(desc->GetImplementationCount(), 2u);
  EXPECT_NE(desc->GetImplementation(0), nullptr);
  EXPECT_EQ(desc->GetImplementation(1), nullptr);
  EXPECT_NE(desc->GetImplementation(2), nullptr);
  // The low bytes hold major and minor version: vs_1_1 of Cheap gives 0101 as the minimum and
  // vs_2_0 of Fancy 0200 as the maximum. Fancy counts although this device cannot run it, so the
  // range describes the file and not the device.
  EXPECT_EQ(desc->GetMinVertexShaderVersion(), 0xFFFE0101u);
  EXPECT_EQ(desc->GetMaxVertexShaderVersion(), 0xFFFE0200u);
  EXPECT_EQ(desc->GetMaxPixelShaderVersion(), 0xFFFF0300u);
  EXPECT_TRUE(desc->SupportsDX9());
  auto* attribute = static_cast<NiShaderAttributeInfo*>(desc->FindAttribute("Glow"));
  ASSERT_NE(attribute, nullptr);
  // A copy: the file's own attribute stays apart.
  EXPECT_NE(attribute, file->GetAttributes().Find("Glow"));
  // The range comes from the uimin and uimax annotations, 0 and 2.
  EXPECT_TRUE(attribute->IsRanged());
}

TEST_F(NiD3DXEffectTechniqueTest, BonePalettesTooSmallForAPartitionFallBackToSkinSpace) {
  NiD3DXEffectFile* file = Compile(kTechniqueBonesEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* small = file->GetTechniqueSet("TooSmall")->GetD3DShader(m_spRenderer, 0);
  ASSERT_NE(small, nullptr);
  // 20 matrices cannot hold a partition of 30 bones. The shader is still made, but with four
  // registers per bone and without world-space bones.
  EXPECT_EQ(small->GetBoneRegisters(), 4u);
  EXPECT_FALSE(small->GetWorldSpaceBones());
  NiD3DXEffectShader* large = file->GetTechniqueSet("BigEnough")->GetD3DShader(m_spRenderer, 0);
  ASSERT_NE(large, nullptr);
  // 40 matrices are enough for 30 bones, so the palette keeps the three registers of its float4x3
  // elements and world-space bones.
  EXPECT_EQ(large->GetBoneRegisters(), 3u);
  EXPECT_TRUE(large->GetWorldSpaceBones());
  // Hardware processing that cannot switch: no software-only technique.
  ASSERT_FALSE(m_spRenderer->IsMixedVertexProcessing());
  EXPECT_EQ(file->GetTechniqueSet("Software")->GetD3DShader(m_spRenderer, 0), nullptr);
}

TEST_F(NiD3DXEffectTechniqueTest, AMixedDeviceSwitchesToSoftwareForTheCheckAndBack) {
  // The fixture's renderer is replaced, and the order matters: first the effect files, then the
  // effect library's hold on the renderer, then the renderer itself, and last Direct3D and the
  // machine.
  m_kFiles.clear();
  NiD3DXEffectFileCache::SetEffectRenderer(nullptr);
  m_spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
  NiDX9Renderer::CreationParameters parameters;
  parameters.uiWidth = parameters.uiHeight = 32;
  parameters.uiDeviceTypeCode = 2;
  m_spRenderer = NiDX9Renderer::Create(parameters);
  ASSERT_NE(m_spRenderer, nullptr);
  // Confirms that the chosen device type gives mixed processing, without which the test would
  // check nothing.
  ASSERT_TRUE(m_spRenderer->IsMixedVertexProcessing());
  // The library was left without a renderer above, so the new one is registered before compiling.
  NiD3DXEffectFileCache::SetEffectRenderer(m_spRenderer);
  NiD3DXEffectFile* file = Compile(kTechniqueBonesEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* software = file->GetTechniqueSet("Software")->GetD3DShader(m_spRenderer, 0);
  ASSERT_NE(software, nullptr);
  // The shader remembers that it needs software processing, while the device's own mode is back to
  // hardware after the check. Otherwise later draws of other shaders would run in software.
  EXPECT_TRUE(software->GetSoftwareVertexProcessing());
  EXPECT_FALSE(m_spRenderer->GetRenderState()->IsSoftwareVertexProcessing());
}

TEST_F(NiD3DXEffectTechniqueTest, ImplementationNumbersBeyondTheLimitAreLeftOut) {
  NiD3DXEffectFile* file = Compile(kTechniqueFarIndexEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectTechniqueSet* set = file->GetTechniqueSet("Far");
  ASSERT_NE(set, nullptr);
  // Negative (-1) and Huge (2000000000) are skipped, which leaves Near in slot 1: size 1 + 1 = 2
  // with one slot used. Since the size follows the highest number, accepting Huge would ask for
  // some two billion slots.
  EXPECT_EQ(set->GetSize(), 2u);
  EXPECT_EQ(set->GetUsedCount(), 1u);
  ASSERT_NE(set->GetTechnique(1), nullptr);
  EXPECT_EQ(set->GetTechnique(1)->GetTechniqueName(), "Near");
  // A set whose only technique was left out does not exist.
  EXPECT_EQ(file->GetTechniqueSet("Lost"), nullptr);
  EXPECT_NE(set->GetD3DShader(m_spRenderer, 1), nullptr);
}
