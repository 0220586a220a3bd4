// The shader binary descriptions produce: programs loaded by name, textures
// bound per draw, transparency and time values given to geometry.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/tests/SkinTestScene.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeSyncController.h"
#include "engine/scene/NiTriShape.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/tests/ShaderLibRendererTest.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace {

// Makes a new 4 by 4 texture per call, so the tests can compare pointers to tell which texture a
// stage received. The result is a raw pointer that the caller must hand to a smart pointer or to
// an owner such as a map.
NiSourceTexture* BinaryShaderTestTexture() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eMipMapped = 0;
  return NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
}

// Walks the linked list of controllers and counts those of the one class. The cast gives null for
// other kinds, so they add 0.
uint32_t BinaryShaderTimeControllers(const NiGeometry& kGeometry) {
  uint32_t uiCount = 0;
  for (NiTimeController* pkController = kGeometry.GetControllers(); pkController; pkController = pkController->GetNext())
    uiCount += NiDynamicCast<NiTimeSyncController>(pkController) ? 1 : 0;
  return uiCount;
}

// One row of the name table: the program's name and entry point, whether it is a vertex program,
// and the file name and lookup key expected from them.
struct BinaryProgramNameCase {
  const char* pcName;
  const char* pcEntry;
  bool bVertex;
  const char* pcFile;
  const char* pcKey;
};

}  // namespace

class NiBinaryShaderTest : public ShaderLibRendererTest {
 protected:
  void SetUp() override {
    ShaderLibRendererTest::SetUp();
    // The base fixture has to be set up first, because it provides m_spRenderer.
    m_spShader = new NiBinaryShader;
    m_spShader->SetD3DRenderer(m_spRenderer);
  }
  void TearDown() override {
    // The shader is released before the base fixture is torn down, the reverse of the order in
    // SetUp, since it was given that fixture's renderer.
    m_spShader = nullptr;
    ShaderLibRendererTest::TearDown();
  }
  // The returned pointer is only borrowed: the pass belongs to the shader once appended. It starts
  // with no programs and no stages, and the tests add what they need.
  NiD3DPass* AddPass() {
    auto* pkPass = new NiD3DPass;
    m_spShader->AppendPass(pkPass);
    return pkPass;
  }
  // Appends a stage at the end of the pass. The pass's stage count before the insertion serves as
  // both the stage's number and its position, so the first stage gets 0 and the next one 1;
  // SetStage on the pass must therefore come last. The pass keeps the stage.
  NiD3DTextureStage* AddStage(NiD3DPass& kPass, uint32_t uiFlags, uint16_t usObjectFlags = 0) {
    auto* pkStage = new NiD3DTextureStage;
    pkStage->SetStage(kPass.GetStageCount());
    pkStage->SetTextureSource(uiFlags);
    pkStage->SetObjectTextureFlags(usObjectFlags);
    kPass.SetStage(kPass.GetStageCount(), pkStage);
    return pkStage;
  }

  NiPointer<NiBinaryShader> m_spShader;
};

TEST(NiBinaryShaderNames, ProgramFilesAndKeys) {
  // The file name loses its directory, with either kind of slash, and gets .vsh or .psh only if it
  // has no extension. The key keeps the name as written and adds "##" and the entry point if there
  // is one. So "shaders/Skin" with "main" is the file Skin.vsh but the key shaders/Skin##main.
  const BinaryProgramNameCase kCases[] = {
      {"shaders/Skin", "main", true, "Skin.vsh", "shaders/Skin##main"},
      {"Skin.hlsl", "", true, "Skin.hlsl", "Skin.hlsl"},
      {"c:\\fx\\Glow", "", false, "Glow.psh", "c:\\fx\\Glow"},
      {"Glow.pso", "PS", false, "Glow.pso", "Glow.pso##PS"},
  };
  for (const BinaryProgramNameCase& kCase : kCases) {
    EXPECT_EQ(NiBinaryShader::ProgramFileName(kCase.pcName, kCase.bVertex), kCase.pcFile) << kCase.pcName;
    EXPECT_EQ(NiBinaryShader::ProgramKey(kCase.pcName, kCase.pcEntry), kCase.pcKey) << kCase.pcName;
  }
}

TEST_F(NiBinaryShaderTest, InitializeTakesProgramsByKeyOnce) {
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  ASSERT_NE(pkFactory, nullptr);
  NiPointer<NiD3DVertexShader> spVertex = new NiD3DVertexShader(m_spRenderer);
  // The program is registered under exactly the key that the pass's name and entry point will
  // produce, so Initialize finds it in the factory and needs no file.
  spVertex->SetName("shaders/Skin##main");
  pkFactory->InsertVertexShader(spVertex);
  NiPointer<NiD3DPixelShader> spPixel = new NiD3DPixelShader(m_spRenderer);
  spPixel->SetName("Glow.psh");
  pkFactory->InsertPixelShader(spPixel);

  NiD3DPass* pkPass = AddPass();
  pkPass->GetVertexProgramFile() = {"shaders/Skin", "main", "vs_2_0"};
  // Without an entry point the key is the bare name, which matches the pixel shader registered
  // above.
  pkPass->GetPixelProgramFile() = {"Glow.psh", "", ""};
  NiD3DPass* pkMissing = AddPass();
  pkMissing->GetPixelProgramFile() = {"NoSuchProgram", "", ""};
  NiD3DPass* pkPlain = AddPass();

  // Initialize succeeds even though NoSuchProgram cannot be made. A caller that needs the program
  // has to look at the pass itself.
  ASSERT_TRUE(m_spShader->Initialize());
  EXPECT_TRUE(m_spShader->IsInitialized());
  EXPECT_EQ(pkPass->GetVertexShader(), spVertex);
  EXPECT_EQ(pkPass->GetPixelShader(), spPixel);
  // A program that cannot be made leaves the pass without one.
  EXPECT_EQ(pkMissing->GetPixelShader(), nullptr);
  EXPECT_EQ(pkPlain->GetVertexShader(), nullptr);

  // The vertex shader is removed by hand. The second Initialize returns true without loading
  // anything again, so the pass stays empty.
  pkPass->SetVertexShader(nullptr);
  EXPECT_TRUE(m_spShader->Initialize());
  EXPECT_EQ(pkPass->GetVertexShader(), nullptr);
  // The factory is shared by all tests in the process, so the names are taken out again and cannot
  // be found by a later test.
  pkFactory->ReleaseVertexShader(spVertex);
  pkFactory->ReleasePixelShader(spPixel);
}

TEST(NiBinaryShaderNames, FileNamesIntoABuffer) {
  char acBuffer[260] = "unchanged";
  ASSERT_TRUE(NiBinaryShader::GetVertexProgramFileName("shaders/Skin", acBuffer, sizeof(acBuffer)));
  EXPECT_STREQ(acBuffer, "Skin.vsh");
  ASSERT_TRUE(NiBinaryShader::GetPixelProgramFileName("c:\\fx\\Glow", acBuffer, sizeof(acBuffer)));
  EXPECT_STREQ(acBuffer, "Glow.psh");
  // A short buffer takes what fits, ended; no buffer is refused.
  char acShort[5];
  // Five bytes hold "Glow" and the terminator, and ".psh" is cut off. The call still returns true,
  // so the result does not tell a caller that the name was shortened.
  ASSERT_TRUE(NiBinaryShader::GetPixelProgramFileName("Glow", acShort, sizeof(acShort)));
  EXPECT_STREQ(acShort, "Glow");
  EXPECT_FALSE(NiBinaryShader::GetVertexProgramFileName("Skin", nullptr, 260));
  EXPECT_FALSE(NiBinaryShader::GetVertexProgramFileName("Skin", acBuffer, 0));
}

TEST_F(NiBinaryShaderTest, ProgramsLoadOnePassAtATime) {
  NiD3DShaderProgramFactory* pkFactory = NiD3DShaderProgramFactory::GetInstance();
  ASSERT_NE(pkFactory, nullptr);
  NiPointer<NiD3DVertexShader> spVertex = new NiD3DVertexShader(m_spRenderer);
  // Here the name in the pass already has its extension, so the key is Skin.vsh##main.
  spVertex->SetName("Skin.vsh##main");
  pkFactory->InsertVertexShader(spVertex);

  NiD3DPass* pkPass = AddPass();
  // Nothing named: nothing to load.
  EXPECT_TRUE(m_spShader->LoadVertexProgram(*pkPass));
  EXPECT_TRUE(m_spShader->LoadPixelProgram(*pkPass));
  pkPass->GetVertexProgramFile() = {"Skin.vsh", "main", "vs_2_0"};
  pkPass->GetPixelProgramFile() = {"NoSuchProgram", "", ""};
  EXPECT_TRUE(m_spShader->LoadVertexProgram(*pkPass));
  EXPECT_EQ(pkPass->GetVertexShader(), spVertex);
  // A single load does report failure, whereas Initialize goes on and returns true. The pass is
  // left without a pixel shader.
  EXPECT_FALSE(m_spShader->LoadPixelProgram(*pkPass));
  EXPECT_EQ(pkPass->GetPixelShader(), nullptr);
  pkFactory->ReleaseVertexShader(spVertex);
}

TEST_F(NiBinaryShaderTest, BlendingOrTestingStatesMakeGeometryTransparent) {
  // Null geometry is refused with false.
  EXPECT_FALSE(m_spShader->SetupGeometry(nullptr));

  // Alpha testing in the shader's own states only: testing on, blending off.
  auto spStates = std::make_unique<NiD3DRenderStateGroup>();
  // State 15 is Direct3D's switch for alpha testing, and 27, used further down, the one for alpha
  // blending.
  spStates->SetRenderState(15, 1, false);
  m_spShader->SetRenderStateGroup(std::move(spStates));
  NiPointer<NiTriShape> spBare = new NiTriShape;
  // The shape has no alpha property, so one is made for it with just the switches that the
  // shader's states turn on.
  ASSERT_TRUE(m_spShader->SetupGeometry(spBare));
  auto* pkAlpha = static_cast<NiAlphaProperty*>(spBare->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  EXPECT_TRUE(pkAlpha->GetAlphaTesting());
  EXPECT_FALSE(pkAlpha->GetAlphaBlending());

  // Blending in the first pass as well; a property already testing stays.
  AddPass()->GetRenderStateGroup().SetRenderState(27, 1, false);
  NiPointer<NiTriShape> spTested = new NiTriShape;
  NiPointer<NiAlphaProperty> spOwn = new NiAlphaProperty;
  spOwn->SetAlphaTesting(true);
  spTested->AttachProperty(spOwn);
  ASSERT_TRUE(m_spShader->SetupGeometry(spTested));
  EXPECT_EQ(spTested->FindProperty(NiProperty::ALPHA), spOwn);
  // A property that already tests is enough to make the geometry transparent. It is left exactly
  // as it was, and blending is not added to it.
  EXPECT_FALSE(spOwn->GetAlphaBlending());

  // A property with neither is replaced.
  NiPointer<NiTriShape> spOpaque = new NiTriShape;
  NiPointer<NiAlphaProperty> spPlain = new NiAlphaProperty;
  spOpaque->AttachProperty(spPlain);
  ASSERT_TRUE(m_spShader->SetupGeometry(spOpaque));
  pkAlpha = static_cast<NiAlphaProperty*>(spOpaque->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  // spPlain still holds the old property, so its address cannot be reused and the comparison
  // really tells the two objects apart.
  EXPECT_NE(pkAlpha, spPlain);
  EXPECT_TRUE(pkAlpha->GetAlphaBlending());
  EXPECT_TRUE(pkAlpha->GetAlphaTesting());
  // The size of 1 shows that the old property was detached and not merely joined by the new one.
  EXPECT_EQ(spOpaque->GetPropertyList().GetSize(), 1u);
}

TEST_F(NiBinaryShaderTest, TimeConstantsGiveOneControllerAndMarkTheAncestors) {
  NiPointer<NiTriShape> spShape = new NiTriShape;
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(spShape);
  // The flags are cleared so that bits seen later can only have been set by SetupGeometry.
  spRoot->SetFlags(0);
  spShape->SetFlags(0);

  // A value-less shader leaves geometry alone.
  ASSERT_TRUE(m_spShader->SetupGeometry(spShape));
  EXPECT_EQ(BinaryShaderTimeControllers(*spShape), 0u);
  EXPECT_EQ(spRoot->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK, 0);

  NiPointer<NiD3DShaderConstantMap> spMap = new NiD3DShaderConstantMap(m_spRenderer, 0);
  const float afTime[4] = {0, 0, 0, 0};
  // A constant named Sin_Time in a pass's vertex map is enough to make the shader need time. Its
  // data is four floats, 16 bytes.
  spMap->RegisterLiteral("Sin_Time", 0, 0, 0, 1, "", 16, 16, afTime, true);
  AddPass()->SetVertexConstantMap(spMap);
  // Setup runs twice on the same shape. The second call has to find the controller made by the
  // first, or the count below would be 2.
  ASSERT_TRUE(m_spShader->SetupGeometry(spShape));
  ASSERT_TRUE(m_spShader->SetupGeometry(spShape));
  EXPECT_EQ(BinaryShaderTimeControllers(*spShape), 1u);
  EXPECT_NE(spShape->GetExtraData(NiFixedString(NiTimeSyncController::UPDATE_TIME_NAME)), nullptr);
  EXPECT_NE(spShape->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK, 0);
  // The parent is marked as well, because a selective update skips nodes without the flag and
  // would not reach the shape below them.
  EXPECT_NE(spRoot->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK, 0);
}

TEST_F(NiBinaryShaderTest, StagesBindMapsDecalsAndEffectTextures) {
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  NiPointer<NiSourceTexture> spBase = BinaryShaderTestTexture();
  // The map asks for texture coordinate set 3, which the first stage has to take over.
  auto* pkBaseMap = new NiTexturingProperty::Map(spBase, 3);
  spTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, pkBaseMap);
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  spState->SetProperty(spTexturing);

  // Two effects of the same type are added, so a stage has to choose between them by index.
  NiPointer<NiTextureEffect> aspShadows[2];
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  for (NiPointer<NiTextureEffect>& spShadow : aspShadows) {
    spShadow = new NiTextureEffect;
    spShadow->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
    spShadow->SetEffectTexture(BinaryShaderTestTexture());
    spEffects->AddEffect(spShadow);
  }

  NiD3DPass* pkPass = AddPass();
  // Base map with the map's coordinate set; the stage's upper bits stay.
  NiD3DTextureStage* pkBase = AddStage(*pkPass, (1u << 28) | (2u << 20));
  // In Direct3D the upper half of this state selects how coordinates are generated, and the lower
  // half holds the set number. Binding may replace only the lower half: 0x00010000 with set 3
  // becomes 0x00010003.
  pkBase->GetStageGroup().SetStageState(D3DTSS_TEXCOORDINDEX, 0x00010000, true);
  // Decal 0 of a property without decals: nothing.
  NiD3DTextureStage* pkDecal = AddStage(*pkPass, 1u << 24);
  // The two shadow stages differ only in the last digit. 1 leads to the second shadow added, while
  // 9 lies beyond the two that exist and leads to nothing.
  NiD3DTextureStage* pkShadow = AddStage(*pkPass, 0, 0x0601);
  NiD3DTextureStage* pkNoShadow = AddStage(*pkPass, 0, 0x0609);
  NiD3DTextureStage* pkNoSource = AddStage(*pkPass, 5u << 24);
  // The decal stage starts with a texture, so the null expected later shows that binding clears a
  // stage and does not just leave it alone.
  pkDecal->SetTexture(spBase);

  const NiTransform kWorld;
  const NiBound kBound;
  // One call binds the stages of the pass, and 0 means success. Stages that find no texture do not
  // make it fail.
  EXPECT_EQ(m_spShader->UpdatePipeline(nullptr, nullptr, nullptr, spState, spEffects, kWorld, kBound), 0u);
  EXPECT_EQ(pkBase->GetTexture(), spBase);
  uint32_t uiIndex = 0;
  bool bSave = false;
  ASSERT_TRUE(pkBase->GetStageGroup().GetStageState(D3DTSS_TEXCOORDINDEX, uiIndex, bSave));
  EXPECT_EQ(uiIndex, 0x00010003u);
  EXPECT_TRUE(bSave);
  EXPECT_EQ(pkDecal->GetTexture(), nullptr);
  EXPECT_EQ(pkShadow->GetTexture(), aspShadows[1]->GetEffectTexture());
  EXPECT_EQ(pkNoShadow->GetTexture(), nullptr);
  EXPECT_EQ(pkNoSource->GetTexture(), nullptr);

  // The eight fixed maps set and the first decal slot empty: still no decal.
  for (uint32_t uiSlot = 1; uiSlot < 8; ++uiSlot)
    spTexturing->SetMapAt(uiSlot, new NiTexturingProperty::Map(BinaryShaderTestTexture(), 0));
  // BindStage handles a single stage, so the decal can be tried again without running the whole
  // pipeline update.
  m_spShader->BindStage(*pkDecal, spState, spEffects);
  EXPECT_EQ(pkDecal->GetTexture(), nullptr);
  // A decal index past the property's maps binds nothing.
  pkDecal->SetTextureSource((1u << 24) | 40);
  m_spShader->BindStage(*pkDecal, spState, spEffects);
  EXPECT_EQ(pkDecal->GetTexture(), nullptr);
  pkDecal->SetTextureSource(1u << 24);
  NiPointer<NiSourceTexture> spDecal = BinaryShaderTestTexture();
  // With a real decal in place the same source flags now bind its texture, so the earlier nulls
  // came from the missing map and not from the flags.
  spTexturing->SetDecalAt(0, new NiTexturingProperty::Map(spDecal, 0));
  m_spShader->BindStage(*pkDecal, spState, spEffects);
  EXPECT_EQ(pkDecal->GetTexture(), spDecal);
}

TEST_F(NiBinaryShaderTest, SamplersMarkedToFollowTheMapTakeItsClampAndFilter) {
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  auto* pkMap = new NiTexturingProperty::Map(BinaryShaderTestTexture(), 0);
  // Clamping in S and wrapping in T give two different address values, 3 for U and 1 for V, so a
  // mix-up of the axes would show.
  pkMap->SetClampMode(NiTexturingProperty::CLAMP_S_WRAP_T);
  spTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, pkMap);
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  spState->SetProperty(spTexturing);

  NiD3DTextureStage* pkStage = AddStage(*AddPass(), 2u << 20);
  NiD3DTextureStageGroup& kGroup = pkStage->GetStageGroup();
  // The last argument marks a state to be filled from the map, and the value given here is
  // replaced when the stage is bound. Address W has no mark and must keep its 4. Only address U is
  // set with the save flag, which has to survive the replacement.
  kGroup.SetSamplerState(0, 0x7FFFFFFF, true, true);   // address U
  kGroup.SetSamplerState(1, 0x7FFFFFFF, false, true);  // address V
  kGroup.SetSamplerState(2, 4, false);                 // address W, fixed
  kGroup.SetSamplerState(4, 0x7FFFFFFF, false, true);  // magnification
  kGroup.SetSamplerState(6, 0x7FFFFFFF, false, true);  // mip

  // A row holds the map's filter mode and the magnification and mip filters expected from it, in
  // Direct3D's numbers: 0 none, 1 point, 2 linear. Mode 4, for example, magnifies with point
  // sampling and blends linearly between mip levels.
  const struct {
    uint32_t uiFilter;
    uint32_t uiMag, uiMip;
  } kFilterCases[] = {{0, 1, 0}, {2, 2, 2}, {4, 1, 2}, {5, 2, 1},
                      // Modes past the table's six rows take its last row.
                      {9, 2, 1}, {15, 2, 1}};
  for (const auto& kCase : kFilterCases) {
    pkMap->SetFilterMode(static_cast<NiTexturingProperty::FilterMode>(kCase.uiFilter));
    // The same stage is bound again in each round, so the marks have to outlast being filled;
    // otherwise the filters of the first mode would stay. Null effects are accepted here, as the
    // stage asks for no effect texture.
    m_spShader->BindStage(*pkStage, spState, nullptr);
    uint32_t uiValue = 0;
    bool bSave = false;
    ASSERT_TRUE(kGroup.GetSamplerState(0, uiValue, bSave));
    EXPECT_EQ(uiValue, 3u);
    EXPECT_TRUE(bSave);
    ASSERT_TRUE(kGroup.GetSamplerState(1, uiValue, bSave));
    EXPECT_EQ(uiValue, 1u);
    ASSERT_TRUE(kGroup.GetSamplerState(2, uiValue, bSave));
    EXPECT_EQ(uiValue, 4u);
    ASSERT_TRUE(kGroup.GetSamplerState(4, uiValue, bSave));
    EXPECT_EQ(uiValue, kCase.uiMag) << kCase.uiFilter;
    ASSERT_TRUE(kGroup.GetSamplerState(6, uiValue, bSave));
    EXPECT_EQ(uiValue, kCase.uiMip) << kCase.uiFilter;
    // State 5, the minification filter, was not put into the group. Binding fills marked states
    // only and does not add new ones.
    EXPECT_FALSE(kGroup.GetSamplerState(5, uiValue, bSave));
  }
}

// Direct3D's vertex blend with two weights (three bones per vertex).
constexpr uint32_t kSkinTestTwoWeights = 2;

// A skin of three bones at (1, 0, 0), (2, 0, 0) and (3, 0, 0), the last
// one scaled by 3, drawn placed at (10, 20, 0) with scale 2 from a
// partition of three bones per vertex.
class NiBinaryShaderSkinTest : public NiBinaryShaderTest {
 protected:
  // The base fixture comes first, since the shader settings at the end need its shader. The scaled
  // bone must be updated before use, because the matrices are built from world transforms and not
  // from the local scale. The buffers only point to m_kPartition, so it has to outlive their use.
  void SetUp() override {
    NiBinaryShaderTest::SetUp();
    m_kScene.m_aspBones[2]->SetScale(3.0f);
    m_kScene.m_aspBones[2]->Update(0.0f);
    m_kPartition.m_usBones = 3;
    m_kPartition.m_usBonesPerVertex = 3;
    m_kBuffers.SetPartition(&m_kPartition);
    m_kWorld.MakeIdentity();
    m_kWorld.m_Translate = NiPoint3(10.0f, 20.0f, 0.0f);
    m_kWorld.m_fScale = 2.0f;
    m_spShader->SetBoneMatrixRegisters(4);
    m_spShader->SetBoneCalcMethod(1);
  }
  void TearDown() override {
    // The renderer frees the skin's matrices; it must still be there.
    m_kScene.m_spSkin = nullptr;
    NiBinaryShaderTest::TearDown();
  }
  // Passes only what these tests depend on: the skin, the buffers with their partition, and the
  // model's world transform. The other pointers are null.
  void SetUpTransforms() {
    m_spShader->SetupTransformations(nullptr, m_kScene.m_spSkin, nullptr, &m_kBuffers, nullptr, nullptr, m_kWorld,
                                     NiBound());
  }
  // The cast is valid only because the renderer in this fixture draws through the recording
  // backend. The log counts the device calls made since the last Forget.
  D3D9RecordingBackend& Log() {
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }
  uint32_t VertexBlend() {
    uint32_t uiValue = 0;
    m_spRenderer->GetD3DDevice()->GetRenderState(D3DRS_VERTEXBLEND, &uiValue);
    return uiValue;
  }
  // Exact comparison is fine here: the expected values are small whole numbers, which floats hold
  // without rounding.
  static void ExpectRow(const float* pfRow, float fX, float fY, float fZ, float fW) {
    EXPECT_EQ(pfRow[0], fX);
    EXPECT_EQ(pfRow[1], fY);
    EXPECT_EQ(pfRow[2], fZ);
    EXPECT_EQ(pfRow[3], fW);
  }

  rendertest::BoneMatrixScene m_kScene;
  NiSkinPartition::Partition m_kPartition;
  NiGeometryBufferData m_kBuffers;
  NiTransform m_kWorld;
};

TEST_F(NiBinaryShaderSkinTest, ManyBonesGiveTheProgramItsMatricesAndTheModelTransform) {
  // 20 bones are more than the four matrices that plain vertex blending can use, so the matrices
  // go to the vertex program. The tests below use 4 to get the other case.
  m_spShader->SetBonesPerPartition(20);
  AddPass();
  // The second pass is there for NextPass further down.
  AddPass();
  m_spShader->FirstPass();
  // Clears the calls made during setup, so the counts below cover SetupTransformations alone.
  Log().Forget();
  SetUpTransforms();

  ASSERT_NE(m_kScene.m_spSkin->GetBoneMatrices(), nullptr);
  ASSERT_EQ(m_kScene.m_spSkin->GetBoneMatrixRegisters(), 4u);
  // Each bone's world matrix by rows: the scaled axes, then the place.
  ExpectRow(m_kScene.Register(0, 0), 1, 0, 0, 0);
  ExpectRow(m_kScene.Register(0, 3), 1, 0, 0, 1);
  ExpectRow(m_kScene.Register(1, 3), 2, 0, 0, 1);
  // The scale of 3 appears in the axis rows only; the place of the bone stays (3, 0, 0).
  ExpectRow(m_kScene.Register(2, 1), 0, 3, 0, 0);
  ExpectRow(m_kScene.Register(2, 3), 3, 0, 0, 1);
  // A skin-to-world matrix is kept beside them for the world form: the
  // identity, as the bones already carry the vertices into world space.
  const auto* pfSkinToWorld = static_cast<const float*>(m_kScene.m_spSkin->GetSkinToWorldWorldToSkin());
  ASSERT_NE(pfSkinToWorld, nullptr);
  ExpectRow(pfSkinToWorld, 1, 0, 0, 0);
  // A matrix is 16 floats, so 12 floats on is the fourth row of the first matrix.
  ExpectRow(pfSkinToWorld + 12, 0, 0, 0, 1);
  // Three bones per vertex blend with two weights.
  EXPECT_EQ(VertexBlend(), kSkinTestTwoWeights);
  // The model transform is the renderer's, not the device's.
  const D3DMATRIX& kWorld = m_spRenderer->GetWorldMatrix();
  // Scale 2 lies on the diagonal and the place (10, 20, 0) in the last row. Neither shows up in
  // the bone matrices above.
  EXPECT_EQ(kWorld.m[0][0], 2.0f);
  EXPECT_EQ(kWorld.m[3][0], 10.0f);
  EXPECT_EQ(kWorld.m[3][1], 20.0f);
  EXPECT_EQ(Log().Count("SetTransform"), 0u);

  // Later passes reuse the first pass's matrices.
  rendertest::BoneMatrixScene kOther;
  // On the second pass a fresh skin is passed in and gets no matrices, so the calculation happens
  // on the first pass only. The skin set up there must therefore be the one drawn in the later
  // passes.
  m_spShader->NextPass();
  m_spShader->SetupTransformations(nullptr, kOther.m_spSkin, nullptr, &m_kBuffers, nullptr, nullptr, m_kWorld,
                                   NiBound());
  EXPECT_EQ(kOther.m_spSkin->GetBoneMatrices(), nullptr);
}

TEST_F(NiBinaryShaderSkinTest, FewBonesWithoutAProgramAreSkinnedByTheDevice) {
  // Up to four bones fit the device's own vertex blending, and this pass has no vertex shader that
  // would need the matrices.
  m_spShader->SetBonesPerPartition(4);
  uint16_t ausBones[3] = {0, 1, 2};
  // The partition's list names the skin's bone behind each of its three slots. Here they match one
  // to one, so bone 2 becomes world matrix 2.
  m_kPartition.m_pusBones = ausBones;
  AddPass();
  m_spShader->FirstPass();
  Log().Forget();
  SetUpTransforms();
  // This has to happen before the first ASSERT, which could leave the test while the partition
  // still points to a local array.
  m_kPartition.m_pusBones = nullptr;  // the test's array, not the partition's

  // The bones go to the device as world matrices 0 to 2, by the engine's
  // four rows whatever the shader asked for.
  EXPECT_EQ(m_kScene.m_spSkin->GetBoneMatrixRegisters(), 4u);
  EXPECT_EQ(m_kScene.m_spSkin->GetSkinToWorldWorldToSkin(), nullptr);
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD), 1u);
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD + 2), 1u);
  D3DMATRIX kBone{};
  // The matrix is read back from the device to check its content as well as the call: bone 2 has
  // scale 3 and stands at x = 3, without the model's offset of 10.
  ASSERT_EQ(m_spRenderer->GetD3DDevice()->GetTransform(D3DTS_WORLD + 2, &kBone), D3D_OK);
  EXPECT_EQ(kBone.m[0][0], 3.0f);
  EXPECT_EQ(kBone.m[3][0], 3.0f);
  EXPECT_EQ(VertexBlend(), kSkinTestTwoWeights);
}

TEST_F(NiBinaryShaderSkinTest, FewBonesWithAProgramStillTakeTheirMatrices) {
  m_spShader->SetBonesPerPartition(4);
  NiPointer<NiD3DVertexShader> spVertex = new NiD3DVertexShader(m_spRenderer);
  // The assigned vertex shader is what separates this case from the one before: with the same four
  // bones the matrices now go to the program, and nothing is sent to the device.
  AddPass()->SetVertexShader(spVertex);
  m_spShader->FirstPass();
  Log().Forget();
  SetUpTransforms();

  ASSERT_NE(m_kScene.m_spSkin->GetBoneMatrices(), nullptr);
  ExpectRow(m_kScene.Register(1, 3), 2, 0, 0, 1);
  EXPECT_NE(m_kScene.m_spSkin->GetSkinToWorldWorldToSkin(), nullptr);
  EXPECT_EQ(VertexBlend(), kSkinTestTwoWeights);
  EXPECT_EQ(Log().Count("SetTransform"), 0u);

  // Without a partition: no blending, the model transform alone.
  m_kBuffers.SetPartition(nullptr);
  SetUpTransforms();
  // The blend state was 2 after the first call, so 0 shows that it is actively switched off for
  // geometry without a partition.
  EXPECT_EQ(VertexBlend(), 0u);
  EXPECT_EQ(m_spRenderer->GetWorldMatrix().m[3][1], 20.0f);
  // The log has not been cleared since before the first call, so this covers both.
  EXPECT_EQ(Log().Count("SetTransform"), 0u);
}
