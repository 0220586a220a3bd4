// Constant maps: entries registered by kind and key, their values computed
// per draw and written to the program's registers, and the reports of
// entries that could not be set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/render/tests/SkinTestScene.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/NiDX9FragmentShader.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSCMExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/D3D9Caps.h"

namespace {

// Static storage is needed because the callback is a plain function without a context argument.
std::vector<std::string>& ConstantMapTestMessages() {
  static std::vector<std::string> kMessages;
  return kMessages;
}

void RecordConstantMapMessage(const char* pcText) { ConstantMapTestMessages().push_back(pcText); }

// Matches part of a message, so a test need not know the whole text. The search covers everything
// recorded since SetUp cleared the list.
bool ConstantMapMessageSeen(const std::string& kPart) {
  for (const std::string& kMessage : ConstantMapTestMessages()) {
    if (kMessage.find(kPart) != std::string::npos) return true;
  }
  return false;
}

using MapEntry = NiConstantMapEntry;

// Builds one triangle in the z = 0 plane. The arrays come from new[] because the shape data takes
// them over; arrays on the stack would be gone while the shape still used them.
NiTriShape* ConstantMapTestShape() {
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkTriangle = new uint16_t[3]{0, 1, 2};
  return new NiTriShape(new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, pkTriangle));
}

// No pixel is written here: what the tests read back is the width and height, through the texture
// size constants.
NiSourceTexture* ConstantMapTestTexture(uint32_t uiWidth, uint32_t uiHeight) {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eMipMapped = 0;
  return NiSourceTexture::Create(new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A8R8G8B8, 1), kPrefs);
}

}  // namespace

// Gives each test a renderer, a small vertex program and an empty constant map. Tests register
// entries, run SetShaderConstants and then read the renderer's constant cache back through the
// helpers.
class NiD3DShaderConstantMapTest : public ::testing::Test {
 protected:
  // The adapter's capabilities are changed after the reset and before the renderer is created, so
  // the new renderer sees shader version 3.0 for both program kinds. The message callback goes in
  // last, so only what the test itself causes is recorded.
  void SetUp() override {
    NiDX9RendererLibraryInit();
    NiConstantMap::CreatePredefinedMappings();
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().m_kAdapters[0].kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x300, 0x300);
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 32;
    kParams.uiHeight = 32;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    ASSERT_NE(m_spRenderer, nullptr);
    const char acText[] = "vs_3_0\n";
    // The length leaves out the terminating zero that sizeof counts.
    m_spProgram = NiD3DShaderProgramFactory::GetInstance()->CreateVertexShaderFromBuffer(
        acText, sizeof(acText) - 1, "vsh", "MapProgram", nullptr, nullptr, nullptr, 0, false);
    ASSERT_NE(m_spProgram, nullptr);
    m_spMap = new NiD3DShaderConstantMap(m_spRenderer, NiGPUProgram::PROGRAM_VERTEX);
    ConstantMapTestMessages().clear();
    NiSetMessageCallback(&RecordConstantMapMessage);
  }
  // The callback is removed first, so nothing said during shutdown is recorded. The map, the
  // program and the renderer are let go before the mappings and the library they were made with
  // are taken down.
  void TearDown() override {
    NiSetMessageCallback(nullptr);
    m_spMap = nullptr;
    m_spProgram = nullptr;
    m_spRenderer = nullptr;
    NiConstantMap::DestroyPredefinedMappings();
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // A register is four floats, so register 6 begins at float 24. The values come from the
  // renderer's constant cache, not from the device.
  const float* Register(uint32_t uiRegister) {
    return m_spRenderer->GetRenderState()->GetConstantCache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) +
           uiRegister * 4;
  }
  // The register count is passed as 0 because the predefined mapping supplies it. A result of 0
  // means success; the extra value is an index or a bone count, depending on the key.
  uint32_t Predefined(const char* pcKey, uint32_t uiRegister, uint32_t uiExtra = 0) {
    return m_spMap->RegisterEntry(pcKey, MapEntry::PREDEFINED, uiExtra, uiRegister, 0, NiFixedString(), 0, 0, nullptr,
                                  false);
  }
  // Registers that a value of (0, 0, 0, 0) must overwrite.
  void FillRegisters(uint32_t uiFirst, uint32_t uiCount) {
    // In the tests that fill registers, no constant is expected to produce a 7. A register still
    // holding 7 was therefore not written, while one holding 0 was written with zero.
    std::vector<float> kMarks(uiCount * 4, 7.0f);
    m_spRenderer->GetRenderState()->GetConstantCache().SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, uiFirst,
                                                                 kMarks.data(), uiCount);
  }
  // Takes exactly one register, so kValues must hold at least four numbers. A failure names the
  // place as register and component, such as 3.0.
  void ExpectRegister(uint32_t uiRegister, std::vector<float> kValues) {
    for (uint32_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Register(uiRegister)[i], kValues[i]) << uiRegister << "." << i;
  }
  // The byte size follows from the number of floats: four values give 16. Callers pass temporary
  // vectors that are gone before the constants are set, so the entry has to keep its own copy of
  // the data.
  uint32_t Literal(const char* pcKey, uint32_t uiRegister, const std::vector<float>& kValues, uint32_t uiStride = 4) {
    return m_spMap->RegisterEntry(pcKey, MapEntry::LITERAL | MapEntry::ATTRIB_FLOAT, 0, uiRegister, 0, NiFixedString(),
                                  static_cast<uint32_t>(kValues.size() * 4), uiStride, kValues.data(), true);
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiD3DVertexShader> m_spProgram;
  NiPointer<NiD3DShaderConstantMap> m_spMap;
};

// An entry is identified by key, flags and extra value together, so "Tint" can be registered twice
// when only the extra value differs.
TEST_F(NiD3DShaderConstantMapTest, EntriesRegisterByKeyFlagsAndExtra) {
  // A 16-byte literal is a point4: registering that again is refused.
  EXPECT_EQ(Literal("Tint", 1, {1, 2, 3, 4}), 0u);
  const float afTint[4] = {1, 2, 3, 4};
  EXPECT_EQ(m_spMap->RegisterEntry("Tint", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 0, 1, 0, NiFixedString(), 16,
                                   4, afTint, true),
            uint32_t(NiD3DShaderConstantMap::RESULT_ENTRY_PRESENT));
  // Only the extra value of 5 sets this one apart from the entry just refused, and that is enough
  // for it to be accepted.
  EXPECT_EQ(m_spMap->RegisterEntry("Tint", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 5, 2, 0, NiFixedString(), 16,
                                   4, nullptr, true),
            0u);
  // The lookup ignores case and returns the entry registered first, at register 1 and not 2.
  EXPECT_EQ(m_spMap->FindEntry("TINT")->GetShaderRegister(), 1u);
  EXPECT_EQ(m_spMap->FindEntry("Tint")->GetAttributeType(), uint32_t(MapEntry::ATTRIB_POINT4));
  EXPECT_EQ(m_spMap->RegisterEntry("Odd", 0x70000000, 0, 0, 0, NiFixedString(), 0, 0, nullptr, false),
            uint32_t(NiD3DShaderConstantMap::RESULT_INVALID_MAPPING));
  EXPECT_EQ(m_spMap->DropEntry("Missing"), uint32_t(NiD3DShaderConstantMap::RESULT_UNKNOWN_ENTRY));
  m_spMap->DropEntry("Tint");
  // Dropping an entry empties its slot without moving the others. This matters to operator
  // entries, which name their operands by slot number.
  EXPECT_EQ(m_spMap->EntryAt(0), nullptr);
  EXPECT_EQ(m_spMap->EntryAt(99), nullptr);
  EXPECT_EQ(Literal("Other", 3, {1}), 0u);
  // The new entry took the freed slot 0 instead of being added at the end.
  EXPECT_STREQ(m_spMap->EntryAt(0)->GetKey(), "Other");
}

// A "_3" ending keeps the id of a matrix but selects three rows: WorldViewProj has id 11 either
// way, with 4 or 3 registers. A constant that is not a matrix has no such form, so sin_time_3 is
// refused.
TEST_F(NiD3DShaderConstantMapTest, PredefinedNamesTakeTheirIdsAndRegisterCounts) {
  struct Case {
    const char* pcKey;
    uint32_t uiResult, uiId, uiRegisters, uiType;
  } aCases[] = {
      {"WorldViewProj_3", 0, 11, 3, MapEntry::ATTRIB_MATRIX3},
      {"WorldViewProj", 0, 11, 4, MapEntry::ATTRIB_MATRIX4},
      {"sin_time", 0, 83, 0, MapEntry::ATTRIB_POINT4},
      {"sin_time_3", NiD3DShaderConstantMap::RESULT_INVALID_MAPPING, 0, 0, 0},
      {"SkinBoneMatrix3", 0, 35, 3 * 30, MapEntry::ATTRIB_MATRIX3},
      {"Invalid", NiD3DShaderConstantMap::RESULT_INVALID_MAPPING, 0, 0, 0},
  };
  for (const Case& kCase : aCases) {
    // All cases get the same extra value, with 30 in its upper half. Only the bone palette uses
    // it, as a bone count: 30 bones of 3 registers make 90.
    uint32_t uiResult = m_spMap->RegisterEntry(kCase.pcKey, MapEntry::PREDEFINED, 30u << 16, 0, 0, NiFixedString(), 0,
                                               0, nullptr, false);
    EXPECT_EQ(uiResult, kCase.uiResult) << kCase.pcKey;
    // A refused name leaves no entry to look at.
    if (uiResult != 0) continue;
    NiConstantMapEntry* pkEntry = m_spMap->FindEntry(kCase.pcKey);
    ASSERT_NE(pkEntry, nullptr) << kCase.pcKey;
    EXPECT_EQ(pkEntry->GetInternal(), kCase.uiId) << kCase.pcKey;
    EXPECT_EQ(pkEntry->GetRegisterCount(), kCase.uiRegisters) << kCase.pcKey;
    EXPECT_EQ(pkEntry->GetAttributeType(), kCase.uiType) << kCase.pcKey;
  }
  // The series coefficients are kept as given, the sine's second one too.
  m_spMap = new NiD3DShaderConstantMap(m_spRenderer, NiGPUProgram::PROGRAM_VERTEX);
  ASSERT_EQ(m_spMap->RegisterEntry("TaylorSin", MapEntry::PREDEFINED, 0, 9, 0, NiFixedString(), 0, 0, nullptr, false),
            0u);
  uint32_t uiBits;
  // Copying the bytes reads the float's bit pattern without converting it, so the check is exact
  // and even a change in the last digit would fail.
  std::memcpy(&uiBits, &NiD3DShaderConstantMap::TAYLOR_SIN[1], 4);
  EXPECT_EQ(uiBits, 0xBE257EB5u);
  NiD3DShaderConstantMap::DrawContext kContext;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  EXPECT_EQ(Register(9)[1], -0.16161616f);
}

// Short literals are filled up to a whole register: two floats are repeated, so (5, 6) becomes (5,
// 6, 5, 6), and three get a 1 as the fourth.
TEST_F(NiD3DShaderConstantMapTest, LiteralsAndTransformsReachTheRegisters) {
  ASSERT_EQ(Literal("Pair", 1, {5, 6}), 0u);
  ASSERT_EQ(Literal("Three", 2, {7, 8, 9}), 0u);
  ASSERT_EQ(m_spMap->RegisterEntry("WorldTranspose", MapEntry::PREDEFINED, 0, 4, 0, NiFixedString(), 0, 0, nullptr,
                                   false),
            0u);
  ASSERT_EQ(m_spMap->RegisterEntry("World_3", MapEntry::PREDEFINED, 0, 8, 0, NiFixedString(), 0, 0, nullptr, false),
            0u);
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_Translate = NiPoint3(10, 20, 30);
  // The draw context is left without a world transform, so the World constants below take the one
  // set on the renderer.
  m_spRenderer->SetModelTransform(kWorld, false);
  NiD3DShaderConstantMap::DrawContext kContext;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  const float afPair[4] = {5, 6, 5, 6};
  const float afThree[4] = {7, 8, 9, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Register(1)[i], afPair[i]);
    EXPECT_EQ(Register(2)[i], afThree[i]);
  }
  // Transposed, the translation ends each row; as a matrix3 only the
  // rotation rows are sent.
  EXPECT_EQ(Register(4)[3], 10.0f);
  EXPECT_EQ(Register(5)[3], 20.0f);
  EXPECT_EQ(Register(6)[3], 30.0f);
  EXPECT_EQ(Register(7)[3], 1.0f);
  EXPECT_EQ(Register(8)[0], 1.0f);
  EXPECT_EQ(Register(10)[2], 1.0f);
  // World_3 covers registers 8 to 10. A fourth row would have put the translation's 10 here.
  EXPECT_EQ(Register(11)[0], 0.0f);
}

// Mixes four kinds of entry in one map. One bad entry does not stop the others: a single call
// returns false and has reported all three failures by then.
TEST_F(NiD3DShaderConstantMapTest, FailuresAreReportedAndSkippedEntriesAreSilent) {
  // Five floats match no known shape. Registering them succeeds, and the problem only shows when
  // the constant is set.
  ASSERT_EQ(Literal("Five", 1, {1, 2, 3, 4, 5}), 0u);
  // Without a register an entry has nowhere to be written, so it is passed over without a message,
  // even though it also has no data.
  ASSERT_EQ(m_spMap->RegisterEntry("Unplaced", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 0, MapEntry::NO_REGISTER,
                                   0, NiFixedString(), 16, 4, nullptr, true),
            0u);
  // The name is accepted as predefined, but the map has no value to give for it when it sets the
  // constants.
  ASSERT_EQ(m_spMap->RegisterEntry("time", MapEntry::PREDEFINED, 0, 3, 0, NiFixedString(), 0, 0, nullptr, false), 0u);
  // Operands 0 and 7: the second slot is empty.
  ASSERT_EQ(m_spMap->RegisterEntry("Product", MapEntry::OPERATOR | MapEntry::ATTRIB_POINT4, 0x10000000u | (7u << 12),
                                   5, 1, NiFixedString(), 0, 0, nullptr, false),
            0u);
  NiD3DShaderConstantMap::DrawContext kContext;
  EXPECT_FALSE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  EXPECT_TRUE(ConstantMapMessageSeen("Constant Five failed to be set with unknown error"));
  EXPECT_TRUE(ConstantMapMessageSeen("Constant time has unknown entry"));
  EXPECT_TRUE(ConstantMapMessageSeen("Invalid entries in OperatorConstant"));
  EXPECT_FALSE(ConstantMapMessageSeen("Unplaced"));
}

// The extra value packs the operation into its top bits and two slot numbers below: the low bits
// name the left operand and the bits from 12 up the right one. 0x10000000 multiplies and
// 0x30000000 adds.
TEST_F(NiD3DShaderConstantMapTest, OperatorsCombineTwoEntries) {
  const std::vector<float> kScale = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  // Registered first, so it takes slot 0, and "Point" takes slot 1. Neither has a register: they
  // are never written themselves and serve only as operands, so changing the order would break the
  // numbers below.
  ASSERT_EQ(m_spMap->RegisterEntry("Scale", MapEntry::LITERAL, 0, MapEntry::NO_REGISTER, 0, NiFixedString(), 64, 4,
                                   kScale.data(), true),
            0u);
  ASSERT_EQ(Literal("Point", MapEntry::NO_REGISTER, {1, 2, 3, 1}), 0u);
  ASSERT_EQ(m_spMap->RegisterEntry("Scaled", MapEntry::OPERATOR | MapEntry::ATTRIB_POINT4, 0x10000000u | (1u << 12),
                                   6, 1, NiFixedString(), 0, 0, nullptr, false),
            0u);
  // Both operand numbers are 1, so "Point" is added to itself: (1, 2, 3, 1) becomes (2, 4, 6, 2),
  // the fourth component included.
  ASSERT_EQ(m_spMap->RegisterEntry("Sum", MapEntry::OPERATOR | MapEntry::ATTRIB_POINT4, 0x30000000u | (1u << 12) | 1u,
                                   7, 1, NiFixedString(), 0, 0, nullptr, false),
            0u);
  NiD3DShaderConstantMap::DrawContext kContext;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  const float afScaled[4] = {2, 4, 6, 1};
  const float afSum[4] = {2, 4, 6, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Register(6)[i], afScaled[i]) << i;
    EXPECT_EQ(Register(7)[i], afSum[i]) << i;
  }
}

// A matrix on the left scales by a scalar; a scalar on the left of a matrix
// is no combination the operators know, and its constant is not set.
TEST_F(NiD3DShaderConstantMapTest, OnlyAMatrixOnTheLeftScalesByAScalar) {
  const std::vector<float> kScale = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  ASSERT_EQ(m_spMap->RegisterEntry("Scale", MapEntry::LITERAL, 0, MapEntry::NO_REGISTER, 0, NiFixedString(), 64, 4,
                                   kScale.data(), true),
            0u);
  ASSERT_EQ(Literal("Half", MapEntry::NO_REGISTER, {0.5f}), 0u);
  // Left operand slot 0, the matrix; right operand slot 1, the scalar. All sixteen elements are
  // scaled, so the diagonal 2, 2, 2, 1 becomes 1, 1, 1, 0.5.
  ASSERT_EQ(m_spMap->RegisterEntry("Grown", MapEntry::OPERATOR | MapEntry::ATTRIB_MATRIX4, 0x10000000u | (1u << 12),
                                   6, 4, NiFixedString(), 0, 0, nullptr, false),
            0u);
  // The same two slots the other way round: the low bits now name the scalar as the left operand.
  ASSERT_EQ(m_spMap->RegisterEntry("Backwards", MapEntry::OPERATOR | MapEntry::ATTRIB_MATRIX4, 0x10000000u | 1u, 12,
                                   4, NiFixedString(), 0, 0, nullptr, false),
            0u);
  FillRegisters(12, 4);
  NiD3DShaderConstantMap::DrawContext kContext;
  // The call fails because of "Backwards" alone; "Grown" is still written in the same call.
  EXPECT_FALSE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(6, {1, 0, 0, 0});
  ExpectRegister(9, {0, 0, 0, 0.5f});
  EXPECT_TRUE(ConstantMapMessageSeen("Constant Backwards failed to be set"));
  EXPECT_FALSE(ConstantMapMessageSeen("Constant Grown"));
  ExpectRegister(12, {7, 7, 7, 7});
}

// Object entries carry an object type in their flags and an index in their extra value. The index
// counts only lights of that type that are switched on, so point light 0 is the second light in
// the list.
TEST_F(NiD3DShaderConstantMapTest, ObjectConstantsFollowTheShaderLightNumbering) {
  NiPointer<NiPointLight> spOff = new NiPointLight;
  spOff->SetSwitch(false);
  spOff->SetDiffuseColor(NiColor(1, 0, 0));
  NiPointer<NiPointLight> spOn = new NiPointLight;
  spOn->SetDiffuseColor(NiColor(0, 1, 0));
  spOn->SetDimmer(0.5f);
  NiPointer<NiDirectionalLight> spSun = new NiDirectionalLight;
  spSun->SetDiffuseColor(NiColor(0, 0, 1));
  // The update computes the world direction, which the WorldDirection entry reads. A light without
  // rotation points along x, hence the 1 in the first component.
  spSun->Update(0.0f);
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spEffects->AddEffect(spOff);
  spEffects->AddEffect(spOn);
  spEffects->AddEffect(spSun);
  // Object type 2 is a point light and 3 a directional one in shader files.
  ASSERT_EQ(m_spMap->RegisterEntry("Diffuse", MapEntry::OBJECT | (2u << 8), 0, 1, 0, NiFixedString(), 0, 0, nullptr,
                                   false),
            0u);
  ASSERT_EQ(m_spMap->RegisterEntry("Diffuse", MapEntry::OBJECT | (3u << 8), 0, 2, 0, NiFixedString(), 0, 0, nullptr,
                                   false),
            0u);
  ASSERT_EQ(m_spMap->RegisterEntry("WorldDirection", MapEntry::OBJECT | (3u << 8), 0, 3, 0, NiFixedString(), 0, 0,
                                   nullptr, false),
            0u);
  // The extra value 1 asks for a second lit point light. Only one is on, since the light that is
  // switched off does not count.
  ASSERT_EQ(m_spMap->RegisterEntry("Attenuation", MapEntry::OBJECT | (2u << 8), 1, 4, 0, NiFixedString(), 0, 0,
                                   nullptr, false),
            0u);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkEffects = spEffects;
  // This switch is static and would carry over into other tests, so it is turned on for this one
  // call only. With it on, the missing light makes the call return false as well as being
  // reported.
  NiD3DShaderConstantMap::SetReportMissingEffects(true);
  EXPECT_FALSE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  NiD3DShaderConstantMap::SetReportMissingEffects(false);
  // The green diffuse colour times the dimmer of 0.5, with 1 as the fourth component.
  const float afPoint[4] = {0, 0.5f, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Register(1)[i], afPoint[i]) << i;
  EXPECT_EQ(Register(2)[2], 1.0f);
  EXPECT_EQ(Register(3)[0], 1.0f);
  // The second point light is missing: the defaults stand, with a warning.
  EXPECT_EQ(Register(4)[0], 1.0f);
  EXPECT_TRUE(ConstantMapMessageSeen("Constant Attenuation references a nonexistent NiDynamicEffect"));
}

TEST_F(NiD3DShaderConstantMapTest, ALightsTransformsKeepTheirScale) {
  // A point light at (1, 2, 3) grown three times; the geometry grown twice
  // and raised by 10. Its model-space transform is the inverse of the
  // geometry's (scale 1/2, translation (0, 0, -5)) after the light's: scale
  // 3/2, translation (1, 2, 3) / 2 + (0, 0, -5).
  NiPointer<NiPointLight> spLamp = new NiPointLight;
  spLamp->SetTranslate(NiPoint3(1, 2, 3));
  spLamp->SetScale(3.0f);
  spLamp->Update(0.0f);
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spEffects->AddEffect(spLamp);
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_fScale = 2.0f;
  kWorld.m_Translate = NiPoint3(0, 0, 10);
  // The object type sits in bits 8 and up, here 2 for a point light.
  const uint32_t uiLamp = MapEntry::OBJECT | (2u << 8);
  ASSERT_EQ(m_spMap->RegisterEntry("WorldTransform", uiLamp, 0, 0, 0, NiFixedString(), 0, 0, nullptr, false), 0u);
  ASSERT_EQ(m_spMap->RegisterEntry("ModelTransform", uiLamp, 0, 4, 0, NiFixedString(), 0, 0, nullptr, false), 0u);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkEffects = spEffects;
  // ModelTransform needs the geometry's world transform, which is taken from the context here and
  // not from the renderer.
  kContext.pkWorld = &kWorld;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(0, {3, 0, 0, 0});
  ExpectRegister(1, {0, 3, 0, 0});
  ExpectRegister(2, {0, 0, 3, 0});
  ExpectRegister(3, {1, 2, 3, 1});
  ExpectRegister(4, {1.5f, 0, 0, 0});
  ExpectRegister(5, {0, 1.5f, 0, 0});
  ExpectRegister(6, {0, 0, 1.5f, 0});
  // The light's (1, 2, 3) is halved to (0.5, 1, 1.5), and then 5 is taken off z, which gives -3.5.
  ExpectRegister(7, {0.5f, 1, -3.5f, 1});
}

// Sets up maps that are present, switched off or absent, to separate real values from fallbacks.
// An unusable map gives the identity as its transform and zeros as its size, and the call still
// succeeds.
TEST_F(NiD3DShaderConstantMapTest, TextureTransformsSizesAndBumpValuesComeFromTheMaps) {
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  auto* pkTransform = new NiTextureTransform(NiPoint2(0.25f, 0.5f), 0.0f, NiPoint2(2.0f, 3.0f), NiPoint2(0, 0),
                                             NiTextureTransform::MAX_TRANSFORM);
  const auto eWrap = NiTexturingProperty::WRAP_S_WRAP_T;
  const auto eBilerp = NiTexturingProperty::FILTER_BILERP;
  spTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                        new NiTexturingProperty::Map(ConstantMapTestTexture(8, 4), 0, eWrap, eBilerp, pkTransform));
  auto* pkGlowTransform =
      new NiTextureTransform(NiPoint2(1, 1), 0.0f, NiPoint2(1, 1), NiPoint2(0, 0), NiTextureTransform::MAX_TRANSFORM);
  auto* pkGlow = new NiTexturingProperty::Map(ConstantMapTestTexture(16, 16), 0, eWrap, eBilerp, pkGlowTransform);
  // A map that is switched off counts as absent, although it has a texture of 16 by 16 and a
  // transform of its own.
  pkGlow->SetEnabled(false);
  spTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, pkGlow);
  spTexturing->SetDecalAt(0, new NiTexturingProperty::Map(ConstantMapTestTexture(4, 4), 0));
  spTexturing->SetDecalAt(1, new NiTexturingProperty::Map(ConstantMapTestTexture(2, 32), 0));
  spTexturing->SetShaderMapAt(
      0, new NiTexturingProperty::ShaderMap(ConstantMapTestTexture(4, 4), 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                            NiTexturingProperty::FILTER_BILERP, 0));
  // The raw pointer is kept because the test takes this map out of the property later and then
  // deletes it.
  auto* pkBump = new NiTexturingProperty::BumpMap(ConstantMapTestTexture(4, 4), 0);
  pkBump->m_fBumpMat00 = 0.1f, pkBump->m_fBumpMat01 = 0.2f, pkBump->m_fBumpMat10 = 0.3f, pkBump->m_fBumpMat11 = 0.4f;
  pkBump->m_fLumaScale = 3.0f, pkBump->m_fLumaOffset = 0.75f;
  spTexturing->SetMapAt(NiTexturingProperty::BUMP_INDEX, pkBump);
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  spState->SetProperty(spTexturing);
  // The expected values are read from the transform's own matrix, so the test checks how the
  // elements are laid out in registers and not how the matrix is computed.
  const NiMatrix3& kM = pkTransform->GetMatrix();

  ASSERT_EQ(Predefined("TexTransformBase", 0), 0u);
  ASSERT_EQ(Predefined("TexTransformBaseTranspose", 4), 0u);
  ASSERT_EQ(Predefined("TexTransformDecal", 8, 2), 0u);  // the third decal: there are two
  ASSERT_EQ(Predefined("TexTransformGlow", 12), 0u);     // switched off
  ASSERT_EQ(Predefined("TexSizeBase", 16), 0u);
  ASSERT_EQ(Predefined("TexSizeDecal", 17, 1), 0u);
  ASSERT_EQ(Predefined("TexSizeGlow", 18), 0u);
  ASSERT_EQ(Predefined("TexSizeShader", 19, 1), 0u);  // one shader map only
  ASSERT_EQ(Predefined("BumpMatrix", 20), 0u);
  ASSERT_EQ(Predefined("BumpLumaAndScale", 21), 0u);
  ASSERT_EQ(Predefined("ParallaxOffset", 22), 0u);
  // Covers registers 0 to 22, every one used above, so the zeros expected below prove that
  // something was written.
  FillRegisters(0, 23);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkState = spState;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));

  // The 3x3 map transform's rows become columns; its translation the fourth
  // row; the third row and column and the corner stay empty.
  ExpectRegister(0, {kM.GetEntry(0, 0), kM.GetEntry(1, 0), 0, 0});
  ExpectRegister(1, {kM.GetEntry(0, 1), kM.GetEntry(1, 1), 0, 0});
  ExpectRegister(2, {0, 0, 0, 0});
  ExpectRegister(3, {kM.GetEntry(0, 2), kM.GetEntry(1, 2), 0, 0});
  EXPECT_FLOAT_EQ(kM.GetEntry(0, 0), 2.0f);  // the scale reached the map's matrix
  ExpectRegister(4, {kM.GetEntry(0, 0), kM.GetEntry(0, 1), 0, kM.GetEntry(0, 2)});
  ExpectRegister(7, {0, 0, 0, 0});
  // The missing third decal and the disabled glow map both give a full identity matrix, one row
  // per register.
  for (uint32_t uiFirst : {8u, 12u}) {
    for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
      std::vector<float> kRow(4, 0.0f);
      kRow[uiRow] = 1.0f;
      ExpectRegister(uiFirst + uiRow, kRow);
    }
  }
  // A size is sent as width, height and two zeros.
  ExpectRegister(16, {8, 4, 0, 0});
  ExpectRegister(17, {2, 32, 0, 0});
  ExpectRegister(18, {0, 0, 0, 0});
  ExpectRegister(19, {0, 0, 0, 0});
  ExpectRegister(20, {0.1f, 0.2f, 0.3f, 0.4f});
  // The luma offset comes first and the scale second, the reverse of the order in which they are
  // set above.
  ExpectRegister(21, {0.75f, 3.0f, 0, 0});
  // There is no parallax map, so the offset is written as zero and not left at the marker value.
  ExpectRegister(22, {0, 0, 0, 0});

  // Without the maps the bump values take their defaults.
  FillRegisters(20, 2);
  // The map is taken out before it is deleted, so the property never holds a dangling pointer. The
  // delete relies on SetMapAt not freeing the map it replaces.
  spTexturing->SetMapAt(NiTexturingProperty::BUMP_INDEX, nullptr);
  delete pkBump;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  // The default bump matrix is all ones, not an identity; the default luma offset is 0 and the
  // scale 1.
  ExpectRegister(20, {1, 1, 1, 1});
  ExpectRegister(21, {0, 1, 0, 0});
}

// Bone matrices are looked up through the partition's own bone list, so a palette position and a
// bone number are different things. The skin-world constants come from a record kept in the skin.
TEST_F(NiD3DShaderConstantMapTest, SkinTransformsAndTheBonePaletteComeFromTheSkin) {
  // Bone b sits at (b + 1, 0, 0); the skin's world moves by 5 along x.
  rendertest::BoneMatrixScene kScene;
  NiSkinInstance* pkSkin = kScene.m_spSkin;
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_Translate = NiPoint3(5, 0, 0);
  // Asks for three registers per bone. This has to run before the record is overwritten below,
  // because it writes that record itself.
  m_spRenderer->CalculateBoneMatrices(*pkSkin, kWorld, true, 3, true);
  // The skin's own skin-to-world record (the renderer keeps the identity
  // there for bones in world space): the skin-world forms come from it.
  const D3DMATRIX kSkinToWorld = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 0, 0, 1}}};
  // The copy below writes 64 bytes straight into the skin's memory, so the size of that memory is
  // checked first.
  ASSERT_EQ(pkSkin->GetSkinToWorldAllocSize(), sizeof(kSkinToWorld));
  std::memcpy(pkSkin->GetSkinToWorldWorldToSkin(), &kSkinToWorld, sizeof(kSkinToWorld));
  // The partition lists bone 2, bone 0 and a bone number past the skin's.
  NiSkinPartition::Partition kPartition;
  kPartition.m_usBones = 3;
  // Palette position 0 is bone 2, position 1 is bone 0, and position 2 names no bone of this skin.
  kPartition.m_pusBones = new uint16_t[3]{2, 0, 9};
  NiGeometryBufferData kBuffers;
  kBuffers.SetPartition(&kPartition);

  // Three bones of three registers take registers 0 to 8, clear of the skin-world matrices that
  // start at 10.
  ASSERT_EQ(Predefined("SkinBoneMatrix3", 0, 3u << 16), 0u);
  ASSERT_EQ(Predefined("SkinWorld", 10), 0u);
  ASSERT_EQ(Predefined("SkinWorldTranspose", 14), 0u);
  ASSERT_EQ(Predefined("InvSkinWorld", 18), 0u);
  FillRegisters(0, 22);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkSkin = pkSkin;
  kContext.pkBuffers = &kBuffers;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  // Three transposed registers per bone: the translation ends the first.
  ExpectRegister(0, {1, 0, 0, 3});
  // The second position in the palette holds bone 0, at x = 1. The skin's own shift of 5 does not
  // show, because the bones are already in world space.
  ExpectRegister(3, {1, 0, 0, 1});
  // A bone number outside the skin gives zeros instead of reading past the end of the bone
  // matrices.
  ExpectRegister(6, {0, 0, 0, 0});
  ExpectRegister(5, {0, 0, 1, 0});
  ExpectRegister(8, {0, 0, 0, 0});
  // As a plain matrix the translation is in the fourth row, at register 13; transposed, it ends
  // the first row, at register 14.
  ExpectRegister(13, {5, 0, 0, 1});
  ExpectRegister(14, {1, 0, 0, 5});
  ExpectRegister(21, {-5, 0, 0, 1});

  // Without a skin these constants are left as they were.
  FillRegisters(0, 22);
  NiD3DShaderConstantMap::DrawContext kUnskinned;
  // A missing skin is not a failure: the call returns true and the marker values stay.
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kUnskinned));
  ExpectRegister(0, {7, 7, 7, 7});
  ExpectRegister(13, {7, 7, 7, 7});
}

// The effect's projection and clipping plane are given in world space, while the shader needs them
// in the geometry's space. The tests use a quarter turn and a shift so that a wrong order of steps
// shows in the numbers.
TEST_F(NiD3DShaderConstantMapTest, TextureEffectValuesAreTakenIntoModelSpace) {
  NiPointer<NiTextureEffect> spShadow = new NiTextureEffect;
  spShadow->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
  NiMatrix3 kProjection;
  kProjection.MakeIdentity();
  kProjection.SetEntry(0, 0, 2), kProjection.SetEntry(1, 1, 3), kProjection.SetEntry(2, 2, 4);
  spShadow->SetModelProjectionMatrix(kProjection);
  spShadow->SetModelProjectionTranslation(NiPoint3(1, 2, 3));
  spShadow->SetModelClippingPlane(NiPlane(NiPoint3(0, 0, 1), 5.0f));
  spShadow->SetClippingPlaneEnable(true);
  // The update has to come after the projection and the plane are set, since the world values read
  // below are computed from them.
  spShadow->Update(0.0f);
  NiPointer<NiEffectState> spEffects = new NiEffectState;
  spEffects->AddEffect(spShadow);
  // The geometry is turned a quarter about z (x goes to y) and raised by 10.
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_Rotate.SetEntry(0, 0, 0), kWorld.m_Rotate.SetEntry(0, 1, -1);
  kWorld.m_Rotate.SetEntry(1, 0, 1), kWorld.m_Rotate.SetEntry(1, 1, 0);
  kWorld.m_Translate = NiPoint3(0, 0, 10);
  // Built from the named object type, which goes in the same bits as the light numbers used in the
  // other tests.
  const uint32_t uiShadow = MapEntry::OBJECT | (uint32_t(NiConstantMap::OT_PROJECTED_SHADOW_MAP) << 8);
  struct Registered {
    const char* pcKey;
    uint32_t uiRegister;
  } aEntries[] = {{"ModelProjectionMatrix", 0}, {"ModelProjectionTranslation", 3}, {"WorldClippingPlane", 4},
                  {"ModelClippingPlane", 5},    {"ModelProjectionTransform", 6}};
  for (const Registered& kEntry : aEntries) {
    ASSERT_EQ(m_spMap->RegisterEntry(kEntry.pcKey, uiShadow, 0, kEntry.uiRegister, 0, NiFixedString(), 0, 0, nullptr,
                                     false),
              0u)
        << kEntry.pcKey;
  }
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkEffects = spEffects;
  kContext.pkWorld = &kWorld;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  // The turned-back rotation times the projection, for row vectors.
  ExpectRegister(0, {0, -2, 0, 0});
  ExpectRegister(1, {3, 0, 0, 0});
  ExpectRegister(2, {0, 0, 4, 0});
  // Taking the shift of 10 off (1, 2, 3) gives (1, 2, -7), and turning that back a quarter gives
  // (2, -1, -7).
  ExpectRegister(3, {2, -1, -7, 1});
  ExpectRegister(4, {0, 0, 1, 5});
  // The world plane is z = 5. The geometry is raised by 10, so in its own space the same plane
  // lies at z = -5; the normal stays, as it is the axis of the turn.
  ExpectRegister(5, {0, 0, 1, -5});
  ExpectRegister(6, {0, -2, 0, 0});
  // The transform form takes four registers and repeats the translation in its last one.
  ExpectRegister(9, {2, -1, -7, 1});

  spShadow->SetClippingPlaneEnable(false);
  // A disabled plane is written as zeros, not skipped; the markers are there to show the
  // difference.
  FillRegisters(4, 2);
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(4, {0, 0, 0, 0});
  ExpectRegister(5, {0, 0, 0, 0});
}

// When caching is on, the first pass of a draw saves its constants with the geometry, and later
// draws restore them. Transforms are computed again each time, but other values stay as saved
// until the cache is marked stale.
TEST_F(NiD3DShaderConstantMapTest, CachedGeometryReusesItsSavedConstantsAndRecomputesTransforms) {
  NiPointer<NiTriShape> spShape = ConstantMapTestShape();
  spShape->SetShaderCacheEnabled(true);
  NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty;
  spMaterial->SetDiffuseColor(NiColor(1, 0, 0));
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  spState->SetProperty(spMaterial);
  ASSERT_EQ(Predefined("World", 0), 0u);
  ASSERT_EQ(Predefined("MaterialDiffuse", 4), 0u);
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_Translate = NiPoint3(1, 0, 0);
  m_spRenderer->SetModelTransform(kWorld, false);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkGeometry = spShape;
  kContext.pkState = spState;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  EXPECT_FALSE(spShape->GetShaderCacheStale());
  ASSERT_NE(spShape->GetShaderCacheBlock(), nullptr);
  // The four rows of World and the one register of the diffuse colour.
  EXPECT_EQ(spShape->GetShaderCacheSize(), 5u);

  // Another geometry drew in between; this one moved and changed colour.
  FillRegisters(0, 5);
  spMaterial->SetDiffuseColor(NiColor(0, 1, 0));
  kWorld.m_Translate = NiPoint3(2, 0, 0);
  m_spRenderer->SetModelTransform(kWorld, false);
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  // The new translation of 2 has arrived, because transforms are not taken from the saved block.
  ExpectRegister(3, {2, 0, 0, 1});
  // Still red although the material is green by now: code that changes a material has to mark the
  // cache stale for the change to be seen.
  ExpectRegister(4, {1, 0, 0, 1});

  // A later pass of the same draw sets all of its constants.
  kContext.uiPass = 1;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(4, {0, 1, 0, 1});
  // A stale cache is filled again.
  kContext.uiPass = 0;
  FillRegisters(4, 1);
  // Marking the cache stale makes the next first pass compute every constant again and save it;
  // the flag is then cleared by the draw itself.
  spShape->SetShaderCacheStale(true);
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(4, {0, 1, 0, 1});
  EXPECT_FALSE(spShape->GetShaderCacheStale());

  // A draw that set nothing saved nothing: the next one sets every constant.
  NiPointer<NiTriShape> spBare = ConstantMapTestShape();
  spBare->SetShaderCacheEnabled(true);
  // Only the material colour is left in the map, and the first draw below has no property state to
  // take it from, so that draw sets nothing.
  m_spMap->DropEntry("World");
  NiD3DShaderConstantMap::DrawContext kBareContext;
  kBareContext.pkGeometry = spBare;
  m_spRenderer->GetRenderState()->GetConstantCache().Flush(false);
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kBareContext));
  EXPECT_EQ(spBare->GetShaderCacheBlock(), nullptr);
  FillRegisters(4, 1);
  // Now there is a material to read, so the same geometry gets its colour and its first saved
  // block.
  kBareContext.pkState = spState;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kBareContext));
  ExpectRegister(4, {0, 1, 0, 1});
  EXPECT_NE(spBare->GetShaderCacheBlock(), nullptr);
}

// An attribute entry takes its value from extra data of the same name on the geometry. To avoid a
// search by name on every draw, the found datum is kept in a cache attached to the geometry.
TEST_F(NiD3DShaderConstantMapTest, AttributeLookupsAreCachedByPassAndRegister) {
  NiPointer<NiTriShape> spShape = ConstantMapTestShape();
  spShape->AddExtraData("Gloss", new NiFloatExtraData(0.5f));
  ASSERT_EQ(m_spMap->RegisterEntry("Gloss", MapEntry::ATTRIBUTE | MapEntry::ATTRIB_FLOAT, 0, 2, 1, NiFixedString(), 0,
                                   0, nullptr, false),
            0u);
  // The shader made the cache when the geometry took it.
  NiMaterialKey kKey;
  NiPointer<NiDX9FragmentShader> spShader = new NiDX9FragmentShader(kKey);
  spShader->SetD3DRenderer(m_spRenderer);
  uint32_t uiPass = 0;
  ASSERT_TRUE(spShader->AppendRenderPass(uiPass));
  ASSERT_TRUE(spShader->AppendRenderPass(uiPass));
  // The map belongs to the shader and not to one pass, so it is applied in each of the two passes
  // and needs a cache entry for each.
  spShader->SetVertexConstantMap(m_spMap);
  ASSERT_TRUE(spShader->SetupGeometry(spShape));
  auto* pkCache = NiDynamicCast<NiSCMExtraData>(spShape->GetExtraData(NiD3DShaderConstantMap::LOOKUP_CACHE_NAME));
  ASSERT_NE(pkCache, nullptr);
  EXPECT_EQ(pkCache->GetCapacity(0), 0u);
  ASSERT_EQ(pkCache->GetCapacity(1), 2u);  // the shader-wide vertex map once per pass
  // The tag combines 0xFF for a shader-wide map with register 2 in its low part.
  EXPECT_EQ(pkCache->GetEntries(1)[1].m_uiTag, 0xFF0002u);

  // Drawn: the cursor starts again and passes the entry it finds.
  pkCache->SetFillCount(1, 0);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkGeometry = spShape;
  kContext.uiPass = 1;
  // Has to agree with how the cache was built: a lookup made for one pass would look for a
  // different tag.
  kContext.bShaderWide = true;
  kContext.pkLookupCache = pkCache;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  // A single float is spread over all four components.
  ExpectRegister(2, {0.5f, 0.5f, 0.5f, 0.5f});
  // One lookup was made and found its entry, so the cursor moved by one.
  EXPECT_EQ(pkCache->GetFillCount(1), 1u);

  // The cached extra data was replaced: the new one is found and cached.
  spShape->RemoveExtraData("Gloss");
  spShape->AddExtraData("Gloss", new NiFloatExtraData(0.25f));
  // The cursor is put back by hand because this test calls the map directly; without it the lookup
  // would begin past the entry.
  pkCache->SetFillCount(1, 0);
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  ExpectRegister(2, {0.25f, 0.25f, 0.25f, 0.25f});
  EXPECT_EQ(pkCache->GetEntries(1)[0].m_pkExtraData, spShape->GetExtraData("Gloss"));

  // Set up again, the old cache goes; a shader without such entries adds none.
  spShader->SetVertexConstantMap(nullptr);
  ASSERT_TRUE(spShader->SetupGeometry(spShape));
  EXPECT_EQ(spShape->GetExtraData(NiD3DShaderConstantMap::LOOKUP_CACHE_NAME), nullptr);
}

// Runs the cache through whole draws instead of direct calls, and changes programs, data, names
// and maps in between. A cached datum must never give a value once it no longer belongs to the
// entry.
TEST_F(NiD3DShaderConstantMapTest, EachDrawFindsTheGeometrysLookupCacheAndExtraData) {
  NiPointer<NiTriShape> spShape = ConstantMapTestShape();
  spShape->AddExtraData("Gloss", new NiFloatExtraData(0.5f));
  ASSERT_EQ(m_spMap->RegisterEntry("Gloss", MapEntry::ATTRIBUTE | MapEntry::ATTRIB_FLOAT, 0, 2, 1, NiFixedString(), 0,
                                   0, nullptr, false),
            0u);
  NiPointer<NiD3DShader> spShader = new NiD3DShader;
  ASSERT_TRUE(spShader->Initialize());
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  spShader->AppendPass(spPass);
  spPass->SetVertexShader(m_spProgram);
  spPass->SetVertexConstantMap(m_spMap);
  ASSERT_TRUE(spShader->SetupGeometry(spShape));
  // Looks the cache up anew each time, because SetupGeometry replaces it and a stored pointer
  // would then point at a deleted object.
  auto Cache = [&] {
    return NiDynamicCast<NiSCMExtraData>(spShape->GetExtraData(NiD3DShaderConstantMap::LOOKUP_CACHE_NAME));
  };
  ASSERT_NE(Cache(), nullptr);
  const NiTransform kWorld;
  const NiBound kBound;
  // The markers in registers 2 and 3 show which entries a draw really set. The assertion leaves
  // only this lambda when it fails, so the test would go on with the checks after it.
  auto Draw = [&] {
    FillRegisters(2, 2);
    ASSERT_EQ(spShader->FirstPass(), 1u);
    spShader->SetupShaderPrograms(spShape, nullptr, nullptr, nullptr, nullptr, nullptr, kWorld, kBound);
  };
  Draw();
  ExpectRegister(2, {0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(Cache()->GetEntries(1)[0].m_pkExtraData, spShape->GetExtraData("Gloss"));

  // A draw without the program sets nothing; with it again, a datum replaced
  // in between is found and cached.
  spPass->SetVertexShader(nullptr);
  Draw();
  ExpectRegister(2, {7, 7, 7, 7});
  spPass->SetVertexShader(m_spProgram);
  spShape->RemoveExtraData("Gloss");
  spShape->AddExtraData("Gloss", new NiFloatExtraData(0.25f));
  Draw();
  ExpectRegister(2, {0.25f, 0.25f, 0.25f, 0.25f});
  EXPECT_EQ(Cache()->GetEntries(1)[0].m_pkExtraData, spShape->GetExtraData("Gloss"));

  // The constants change and the geometry is set up again: the new cache
  // serves both entries, the datum added last among them.
  ASSERT_EQ(m_spMap->RegisterEntry("Tint", MapEntry::ATTRIBUTE | MapEntry::ATTRIB_FLOAT, 0, 3, 1, NiFixedString(), 0,
                                   0, nullptr, false),
            0u);
  ASSERT_TRUE(spShader->SetupGeometry(spShape));
  // The datum is added after the cache was built, so its cache entry starts without one and is
  // filled by the next draw.
  spShape->AddExtraData("Tint", new NiFloatExtraData(2.0f));
  // Two attribute entries, used by one pass, need two cache places.
  ASSERT_EQ(Cache()->GetCapacity(1), 2u);
  Draw();
  ExpectRegister(2, {0.25f, 0.25f, 0.25f, 0.25f});
  ExpectRegister(3, {2, 2, 2, 2});
  EXPECT_EQ(Cache()->GetEntries(1)[1].m_pkExtraData, spShape->GetExtraData("Tint"));

  // A datum renamed is no longer the entry's, named back it is again.
  NiExtraData* pkTint = spShape->GetExtraData("Tint");
  // The cache still points at this datum, so the name has to be compared on each draw for the
  // change to be noticed. The entry is then skipped, and its register keeps the marker.
  pkTint->SetName("Shade");
  Draw();
  ExpectRegister(2, {0.25f, 0.25f, 0.25f, 0.25f});
  ExpectRegister(3, {7, 7, 7, 7});
  pkTint->SetName("Tint");
  Draw();
  ExpectRegister(3, {2, 2, 2, 2});
  // The map serves the shader's every pass instead: its lookups are cached
  // apart from the pass's.
  spPass->SetVertexConstantMap(nullptr);
  spShader->SetVertexConstantMap(m_spMap);
  ASSERT_TRUE(spShader->SetupGeometry(spShape));
  // The same register 3 now has the shader-wide mark in its tag, which keeps these lookups apart
  // from those of a pass map.
  EXPECT_EQ(Cache()->GetEntries(1)[1].m_uiTag, 0xFF0003u);
  spShape->RemoveExtraData("Tint");
  spShape->AddExtraData("Tint", new NiFloatExtraData(3.0f));
  Draw();
  ExpectRegister(2, {0.25f, 0.25f, 0.25f, 0.25f});
  ExpectRegister(3, {3, 3, 3, 3});
  EXPECT_EQ(Cache()->GetEntries(1)[1].m_pkExtraData, spShape->GetExtraData("Tint"));
  // Without the cache every datum is searched for: one removed is missed,
  // one added is found.
  ASSERT_TRUE(spShape->RemoveExtraData(NiD3DShaderConstantMap::LOOKUP_CACHE_NAME));
  spShape->RemoveExtraData("Gloss");
  Draw();
  // A missing datum leaves the register alone; it is not set to zero.
  ExpectRegister(2, {7, 7, 7, 7});
  spShape->AddExtraData("Gloss", new NiFloatExtraData(1.0f));
  Draw();
  ExpectRegister(2, {1, 1, 1, 1});
}
