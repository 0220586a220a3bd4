// Binary shader descriptions set up the renderer's passes, stages, states
// and constant maps of a binary shader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/scene/NiShaderDescription.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBStateNames.h"
#include "engine/shaderlib/NSBUserDefinedDataBlock.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/tests/ShaderLibRendererTest.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

const float kSetupTestValue[4] = {1, 2, 3, 4};

uint32_t SetupTestRenderState(const char* pcName) { return NSBStateNames::FindRenderState(pcName); }

NiSourceTexture* SetupTestTexture() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eMipMapped = 0;
  return NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
}

}  // namespace

// The binary shader gets its renderer before any test runs a set-up on it, and it is released
// before the base class tears its part down.
class NSBShaderSetupTest : public ShaderLibRendererTest {
 protected:
  void SetUp() override {
    ShaderLibRendererTest::SetUp();
    m_spShader = new NiBinaryShader;
    m_spShader->SetD3DRenderer(m_spRenderer);
  }
  void TearDown() override {
    m_spShader = nullptr;
    ShaderLibRendererTest::TearDown();
  }

  NiPointer<NiBinaryShader> m_spShader;
};

TEST_F(NSBShaderSetupTest, StageTakesNumberSourcesStatesAndTransform) {
  NSBStageDesc desc;
  desc.SetStage(3);
  // The two parts combine to 0x10200000, which the stage must return unchanged as its texture
  // source.
  desc.SetTextureFlags(0x10000000 | (2u << 20));
  desc.SetObjTextureFlags(0x0601);
  // Descriptions use their own numbering for states and values. State 0 becomes D3DTSS_COLOROP,
  // and value 3 becomes 4, which is D3DTOP_MODULATE, so copying the numbers straight through would
  // fail below.
  desc.ObtainStageStateGroup()->SetState(0, 3, false, false);  // colour op modulate
  desc.ObtainSamplerStateGroup()->SetState(0, 0, true, true);  // address U from the map
  float afTransform[16] = {};
  // Elements 0, 5, 10 and 15 are the diagonal of the matrix.
  afTransform[0] = afTransform[5] = afTransform[10] = afTransform[15] = 2.0f;
  desc.SetTextureTransformation(afTransform);
  desc.SetTextureTransformFlags(NiD3DTextureStage::TRANSFORM_OWN_MATRIX);

  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  ASSERT_TRUE(desc.SetupTextureStage(*spStage));
  EXPECT_EQ(spStage->GetStage(), 3u);
  EXPECT_EQ(spStage->GetTextureSource(), 0x10200000u);
  EXPECT_EQ(spStage->GetObjectTextureFlags(), 0x0601);
  uint32_t uiValue = 0;
  bool bSave = false;
  ASSERT_TRUE(spStage->GetStageGroup().GetStageState(D3DTSS_COLOROP, uiValue, bSave));
  EXPECT_EQ(uiValue, 4u);
  ASSERT_TRUE(spStage->GetStageGroup().GetSamplerState(0, uiValue, bSave));
  EXPECT_TRUE(bSave);
  EXPECT_TRUE(spStage->GetStageGroup().GetSamplerFlag(0));
  EXPECT_EQ(spStage->GetTextureTransform().m[0][0], 2.0f);
  EXPECT_EQ(spStage->GetTransformWord(), NiD3DTextureStage::TRANSFORM_OWN_MATRIX);
  EXPECT_TRUE(spStage->GetUsesTransform());
}

TEST_F(NSBShaderSetupTest, AGlobalStageTransformIsReadByNameEachTimeTheStageIsConfigured) {
  // The global is registered while the stage is set up, as the shader
  // library does for the description's global attributes.
  const NiFixedString kWind("Wind");
  // Element 12 is row 3, column 0, so the changing number is read back as m[3][0].
  float afFirst[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.25f, 0, 0, 1};
  // The size is in bytes: sixteen floats of four bytes make 64.
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue(kWind, NiShaderAttributeInfo::ATTRIB_MATRIX4, 64, afFirst));
  NSBStageDesc desc;
  desc.SetStage(0);
  desc.SetTextureTransformFlags(NiD3DTextureStage::TRANSFORM_GLOBAL_CONSTANT);
  desc.SetGlobalName("Wind");
  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  // The global must be registered by now, because set-up takes a copy of its current value as well
  // as its name.
  ASSERT_TRUE(desc.SetupTextureStage(*spStage));
  EXPECT_STREQ(spStage->GetGlobalTransformName(), "Wind");
  spStage->SetTexture(SetupTestTexture());

  IDirect3DDevice9* pkDevice = m_spRenderer->GetD3DDevice();
  D3DMATRIX kSent{};
  // A new value of the global reaches the next draw.
  float afSecond[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.75f, 0, 0, 1};
  // Changed after set-up and without touching the stage, so 0.75 reaches the device only if the
  // name is looked up again on each configure.
  ASSERT_TRUE(NiShaderFactory::SetGlobalValue(kWind, 64, afSecond));
  spStage->ConfigureStage(*m_spRenderer);
  ASSERT_EQ(pkDevice->GetTransform(D3DTS_TEXTURE0, &kSent), D3D_OK);
  EXPECT_EQ(kSent.m[3][0], 0.75f);
  // Once the registration is gone the value it had at set-up stands.
  NiShaderFactory::UnregisterGlobalValue(kWind);
  spStage->ConfigureStage(*m_spRenderer);
  ASSERT_EQ(pkDevice->GetTransform(D3DTS_TEXTURE0, &kSent), D3D_OK);
  // The fallback is the 0.25 copied at set-up, not the 0.75 last seen under the name.
  EXPECT_EQ(kSent.m[3][0], 0.25f);

  // A global never registered gives no transform at all.
  desc.SetGlobalName("Calm");
  NiPointer<NiD3DTextureStage> spCalm = new NiD3DTextureStage;
  ASSERT_TRUE(desc.SetupTextureStage(*spCalm));
  spCalm->SetTexture(SetupTestTexture());
  // Puts a marker value in the device. If configuring the stage sent any matrix, even an identity,
  // the 9 would be gone.
  kSent.m[3][0] = 9.0f;
  pkDevice->SetTransform(D3DTS_TEXTURE0, &kSent);
  spCalm->ConfigureStage(*m_spRenderer);
  ASSERT_EQ(pkDevice->GetTransform(D3DTS_TEXTURE0, &kSent), D3D_OK);
  EXPECT_EQ(kSent.m[3][0], 9.0f);
}

TEST_F(NSBShaderSetupTest, PassTakesDX9ProgramsMapsAndStagesWithGaps) {
  NSBPassDesc desc;
  NSBPassDesc::Program& kVertex = desc.GetVertexProgram();
  kVertex.files[NSBPassDesc::PLATFORM_DX9] = "shaders/Skin";
  // Only the DX9 name may reach the pass. The pixel program below has just a PS3 name and must
  // come out empty.
  kVertex.files[NSBPassDesc::PLATFORM_XENON] = "xenon/Skin";
  kVertex.entryPoint = "main";
  kVertex.target = "vs_2_0";
  desc.GetPixelProgram().files[NSBPassDesc::PLATFORM_PS3] = "ps3/Glow";
  desc.ObtainVertexConstantMap()->AddEntry("Tint", 0x10000000 | 7, 0, 4, 1, "", 16, 16, kSetupTestValue);
  desc.SetSoftwareVertexProcessing(true);
  desc.ObtainStateGroup()->SetState(SetupTestRenderState("ALPHATESTENABLE"), 1, false, false);
  // Only stage 2 is described. Set-up has to fill places 0 and 1 with stages of their own and
  // number all three by place, so later code finds no null stage in between.
  desc.GetStage(2, true);

  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  ASSERT_TRUE(desc.SetupShaderPass(*spPass, m_spRenderer, nullptr));
  EXPECT_EQ(spPass->GetVertexProgramFile().kFileName, "shaders/Skin");
  EXPECT_EQ(spPass->GetVertexProgramFile().kEntryPoint, "main");
  EXPECT_EQ(spPass->GetVertexProgramFile().kTarget, "vs_2_0");
  EXPECT_EQ(spPass->GetPixelProgramFile().kFileName, "");
  EXPECT_TRUE(spPass->GetSoftwareVertexProcessing());
  ASSERT_NE(spPass->GetVertexConstantMap(), nullptr);
  EXPECT_NE(spPass->GetVertexConstantMap()->FindEntry(NiFixedString("Tint")), nullptr);
  // The description never asked for a pixel constant map, so the pass gets none, not an empty one.
  EXPECT_EQ(spPass->GetPixelConstantMap(), nullptr);
  uint32_t uiValue = 0;
  bool bSave = false;
  ASSERT_NE(spPass->FindRenderStateGroup(), nullptr);
  EXPECT_TRUE(spPass->FindRenderStateGroup()->GetRenderState(D3DRS_ALPHATESTENABLE, uiValue, bSave));
  ASSERT_EQ(spPass->GetStageCount(), 3u);
  for (uint32_t uiStage = 0; uiStage < 3; ++uiStage) {
    ASSERT_NE(spPass->GetStage(uiStage), nullptr);
    EXPECT_EQ(spPass->GetStage(uiStage)->GetStage(), uiStage);
  }

  // More stages than the device has units.
  NSBPassDesc kWide;
  // Stages count from 0, so the index GetMaxUnits is the first one beyond the device, and the
  // whole pass is refused.
  kWide.GetStage(NiD3DPass::GetMaxUnits(), true);
  NiPointer<NiD3DPass> spWide = new NiD3DPass;
  EXPECT_FALSE(kWide.SetupShaderPass(*spWide, m_spRenderer, nullptr));
}

TEST_F(NSBShaderSetupTest, ImplementationFillsTheShaderAndClosesPassGaps) {
  NSBImplementation kImpl;
  kImpl.SetName("Skinned");
  NSBRequirementSet* pkRequirements = kImpl.ObtainRequirements();
  pkRequirements->m_bUsesNiRenderState = true;
  pkRequirements->m_uiBonesPerPartition = 20;
  pkRequirements->m_uiBoneMatrixRegisters = 3;
  pkRequirements->m_uiBoneCalcMethod = 1;
  pkRequirements->m_uiBinormalTangentUVSource = 2;
  // Set on the implementation but carried out by its passes. It is also written into the pass
  // descriptions themselves, as the check on kImpl's pass 2 shows.
  pkRequirements->m_bSoftwareVPRequired = true;
  kImpl.ObtainPixelConstantMap()->AddEntry("Glow", 0x10000000 | 7, 0, 0, 1, "", 16, 16, kSetupTestValue);
  kImpl.ObtainStateGroup()->SetState(SetupTestRenderState("ALPHABLENDENABLE"), 1, false, false);
  kImpl.GetPass(0, true)->SetName("first");
  // Slot 1 stays empty. The shader has two passes in a row, so its pass 1 is the description's
  // pass 2, and pass numbers of the two must not be mixed.
  kImpl.GetPass(2, true)->SetName("third");

  ASSERT_TRUE(kImpl.SetupNiBinaryShader(*m_spShader, nullptr));
  EXPECT_TRUE(m_spShader->GetUsesRenderState());
  EXPECT_EQ(m_spShader->GetBonesPerPartition(), 20u);
  EXPECT_EQ(m_spShader->GetBoneMatrixRegisters(), 3u);
  EXPECT_EQ(m_spShader->GetBoneCalcMethod(), 1u);
  EXPECT_EQ(m_spShader->GetBinormalTangentUVSource(), 2u);
  ASSERT_NE(m_spShader->GetPixelConstantMap(), nullptr);
  EXPECT_EQ(m_spShader->GetVertexConstantMap(), nullptr);
  ASSERT_NE(m_spShader->GetRenderStateGroup(), nullptr);
  ASSERT_EQ(m_spShader->GetPassCount(), 2u);
  EXPECT_TRUE(m_spShader->GetPass(1)->GetSoftwareVertexProcessing());
  EXPECT_TRUE(kImpl.GetPass(2, false)->GetSoftwareVertexProcessing());
  // The implementation remembers the shader it filled last, which is how a release finds its way
  // back.
  EXPECT_EQ(kImpl.GetLastShader(), m_spShader);
  EXPECT_EQ(m_spShader->GetPassUserDefinedDataSet(1), nullptr);

  // Without requirements the shader gets the defaults.
  NSBImplementation kBare;
  NiPointer<NiBinaryShader> spBare = new NiBinaryShader;
  // Both are first set to something other than the default, so the checks show that set-up resets
  // them and does not just leave them alone.
  spBare->SetBinormalTangentUVSource(5);
  spBare->SetUsesRenderState(true);
  ASSERT_TRUE(kBare.SetupNiBinaryShader(*spBare, nullptr));
  EXPECT_FALSE(spBare->GetUsesRenderState());
  EXPECT_EQ(spBare->GetBinormalTangentUVSource(), 0xFFFFu);
  EXPECT_EQ(spBare->GetPassCount(), 0u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(NSBShaderSetupTest, VertexProgramWithoutPackingDefinitionFails) {
  NSBImplementation kImpl;
  kImpl.SetName("NoPacking");
  kImpl.GetPass(0, true);
  // A vertex program needs a packing definition even if it is named for another platform only.
  // Pass 0 has no program and goes through.
  kImpl.GetPass(1, true)->GetVertexProgram().files[NSBPassDesc::PLATFORM_XENON] = "Skin";
  EXPECT_FALSE(kImpl.SetupNiBinaryShader(*m_spShader, nullptr));
  // The pass made before the failing one stays.
  EXPECT_EQ(m_spShader->GetPassCount(), 1u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Failed to find packing definition"), std::string::npos);
  EXPECT_NE(Errors()[0].find("implementation NoPacking"), std::string::npos);

  // The name alone satisfies set-up. No definition called Skinned exists here; finding it is the
  // job of the shader that builds the declaration.
  kImpl.SetPackingDef("Skinned");
  // A new shader, because the first still holds the pass made before the failure and would not
  // start from zero passes.
  NiPointer<NiBinaryShader> spNext = new NiBinaryShader;
  spNext->SetD3DRenderer(m_spRenderer);
  EXPECT_TRUE(kImpl.SetupNiBinaryShader(*spNext, nullptr));
  EXPECT_EQ(spNext->GetPassCount(), 2u);
}

TEST_F(NSBShaderSetupTest, ConstantMapsConvertForTheirProgramType) {
  // Program type 0 is the vertex type, so asking this map for a pixel map gives null below.
  NiPointer<NSBConstantMap> spVertex = NSBConstantMap::Create(0);
  EXPECT_EQ(spVertex->GetVertexConstantMap(m_spRenderer, nullptr), nullptr);  // no entries at all
  // The map now has an entry, but none for DX9. That turns the result from null into a map with no
  // entries.
  spVertex->AddPlatformSpecificEntry(NSBConstantMap::NSB_XENON, "XenonOnly", 0x10000000 | 7, 0, 0, 1, "", 16, 16,
                                     kSetupTestValue);
  EXPECT_EQ(spVertex->GetPixelConstantMap(m_spRenderer, nullptr), nullptr);
  EXPECT_EQ(spVertex->GetVertexConstantMap(nullptr, nullptr), nullptr);
  NiPointer<NiD3DShaderConstantMap> spEmpty = spVertex->GetVertexConstantMap(m_spRenderer, nullptr);
  ASSERT_NE(spEmpty, nullptr);
  EXPECT_EQ(spEmpty->GetEntryCount(), 0u);

  const float afValue[4] = {1, 2, 3, 4};
  // For this kind of entry the part after @@ is cut off, and the converted map knows it as Tint
  // only.
  spVertex->AddEntry("Tint@@Lamp", 0x10000000 | 7, 0, 0, 1, "", 16, 16, afValue);
  // Refers to an attribute the description lacks. It is reported and left out, and the entries
  // after it are still converted.
  spVertex->AddEntry("Missing", 0x30000000 | 7, 0, 1, 1, "", 0, 0, nullptr);
  spVertex->AddEntry("Wind@@Tree", 0x40000000 | 7, 0, 2, 1, "", 16, 16, afValue);
  // Has no data of its own, so the 0.25 must come from the description's attribute.
  spVertex->AddEntry("Gloss", 0x30000000 | 4, 0, 3, 1, "", 0, 0, nullptr);
  spVertex->AddPlatformSpecificEntry(NSBConstantMap::NSB_DX9, "DX9Only", 0x10000000 | 7, 0, 4, 1, "", 16, 16,
                                     afValue);

  NiShaderDescription kDesc;
  NiPointer<NiShaderAttributeInfo> spGloss = new NiShaderAttributeInfo;
  spGloss->SetName("Gloss");
  spGloss->SetValue_Float(0.25f);
  kDesc.AddAttribute(spGloss);

  NiPointer<NiD3DShaderConstantMap> spMap = spVertex->GetVertexConstantMap(m_spRenderer, &kDesc);
  ASSERT_NE(spMap, nullptr);
  EXPECT_NE(spMap->FindEntry(NiFixedString("Tint")), nullptr);
  EXPECT_EQ(spMap->FindEntry(NiFixedString("Missing")), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("GetVertexConstantMap\n    Failed processing of entry Missing"),
            std::string::npos);
  // A global keeps its whole key, and its value outlives the registration
  // made for the conversion.
  NiConstantMapEntry* pkWind = spMap->FindEntry(NiFixedString("Wind@@Tree"));
  ASSERT_NE(pkWind, nullptr);
  ASSERT_NE(pkWind->GetDataSource(), nullptr);
  // Element 2 of 1, 2, 3, 4. The registration made for the conversion has ended, so the map entry
  // must have kept data that is still valid.
  EXPECT_EQ(static_cast<const float*>(pkWind->GetDataSource())[2], 3.0f);
  NiConstantMapEntry* pkGloss = spMap->FindEntry(NiFixedString("Gloss"));
  ASSERT_NE(pkGloss, nullptr);
  EXPECT_EQ(*static_cast<const float*>(pkGloss->GetDataSource()), 0.25f);
  EXPECT_NE(spMap->FindEntry(NiFixedString("DX9Only")), nullptr);
  EXPECT_EQ(spMap->FindEntry(NiFixedString("XenonOnly")), nullptr);
}

// A user-data block holds values to hand on, never a renderer's constant
// map, even with entries a plain map would convert.
TEST_F(NSBShaderSetupTest, UserDataBlockGivesNoConstantMap) {
  NiPointer<NSBUserDefinedDataBlock> spBlock = new NSBUserDefinedDataBlock("Wind");
  ASSERT_TRUE(spBlock->AddEntry("Speed", 0x30000004, 4, 4, kSetupTestValue));
  ASSERT_TRUE(spBlock->AddEntry("Tint", 0x10000000 | 7, 0, 0, 1, "", 16, 16, kSetupTestValue));
  // Called through the base type, so the block's own behaviour must hold for code that knows it
  // only as a constant map.
  NSBConstantMap* pkAsMap = spBlock;
  EXPECT_EQ(pkAsMap->GetVertexConstantMap(m_spRenderer, nullptr), nullptr);
  // Makes the block a pixel one first. Otherwise the null could come from a program type that does
  // not match, as it does for plain maps.
  spBlock->SetProgramType(1);
  EXPECT_EQ(pkAsMap->GetPixelConstantMap(m_spRenderer, nullptr), nullptr);
}
