// Constant maps: entries registered by kind and key, their values computed
// per draw and written to the program's registers, and the reports of
// entries that could not be set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPointLight.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/D3D9Caps.h"

namespace {

std::vector<std::string>& ConstantMapTestMessages() {
  static std::vector<std::string> kMessages;
  return kMessages;
}

void RecordConstantMapMessage(const char* pcText) { ConstantMapTestMessages().push_back(pcText); }

bool ConstantMapMessageSeen(const std::string& kPart) {
  for (const std::string& kMessage : ConstantMapTestMessages()) {
    if (kMessage.find(kPart) != std::string::npos) return true;
  }
  return false;
}

using MapEntry = NiConstantMapEntry;

}  // namespace

class NiD3DShaderConstantMapTest : public ::testing::Test {
 protected:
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
    m_spProgram = NiD3DShaderProgramFactory::GetInstance()->CreateVertexShaderFromBuffer(
        acText, sizeof(acText) - 1, "vsh", "MapProgram", nullptr, nullptr, nullptr, 0, false);
    ASSERT_NE(m_spProgram, nullptr);
    m_spMap = new NiD3DShaderConstantMap(m_spRenderer, NiGPUProgram::PROGRAM_VERTEX);
    ConstantMapTestMessages().clear();
    NiSetMessageCallback(&RecordConstantMapMessage);
  }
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
  const float* Register(uint32_t uiRegister) {
    return m_spRenderer->GetRenderState()->GetConstantCache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) +
           uiRegister * 4;
  }
  uint32_t Literal(const char* pcKey, uint32_t uiRegister, const std::vector<float>& kValues, uint32_t uiStride = 4) {
    return m_spMap->RegisterEntry(pcKey, MapEntry::LITERAL | MapEntry::ATTRIB_FLOAT, 0, uiRegister, 0, NiFixedString(),
                                  static_cast<uint32_t>(kValues.size() * 4), uiStride, kValues.data(), true);
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiD3DVertexShader> m_spProgram;
  NiPointer<NiD3DShaderConstantMap> m_spMap;
};

TEST_F(NiD3DShaderConstantMapTest, EntriesRegisterByKeyFlagsAndExtra) {
  // A 16-byte literal is a point4: registering that again is refused.
  EXPECT_EQ(Literal("Tint", 1, {1, 2, 3, 4}), 0u);
  const float afTint[4] = {1, 2, 3, 4};
  EXPECT_EQ(m_spMap->RegisterEntry("Tint", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 0, 1, 0, NiFixedString(), 16,
                                   4, afTint, true),
            uint32_t(NiD3DShaderConstantMap::RESULT_ENTRY_PRESENT));
  EXPECT_EQ(m_spMap->RegisterEntry("Tint", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 5, 2, 0, NiFixedString(), 16,
                                   4, nullptr, true),
            0u);
  EXPECT_EQ(m_spMap->FindEntry("TINT")->GetShaderRegister(), 1u);
  EXPECT_EQ(m_spMap->FindEntry("Tint")->GetAttributeType(), uint32_t(MapEntry::ATTRIB_POINT4));
  EXPECT_EQ(m_spMap->RegisterEntry("Odd", 0x70000000, 0, 0, 0, NiFixedString(), 0, 0, nullptr, false),
            uint32_t(NiD3DShaderConstantMap::RESULT_INVALID_MAPPING));
  EXPECT_EQ(m_spMap->DropEntry("Missing"), uint32_t(NiD3DShaderConstantMap::RESULT_UNKNOWN_ENTRY));
  m_spMap->DropEntry("Tint");
  EXPECT_EQ(m_spMap->EntryAt(0), nullptr);
  EXPECT_EQ(m_spMap->EntryAt(99), nullptr);
  EXPECT_EQ(Literal("Other", 3, {1}), 0u);
  EXPECT_STREQ(m_spMap->EntryAt(0)->GetKey(), "Other");
}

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
    uint32_t uiResult = m_spMap->RegisterEntry(kCase.pcKey, MapEntry::PREDEFINED, 30u << 16, 0, 0, NiFixedString(), 0,
                                               0, nullptr, false);
    EXPECT_EQ(uiResult, kCase.uiResult) << kCase.pcKey;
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
  std::memcpy(&uiBits, &NiD3DShaderConstantMap::TAYLOR_SIN[1], 4);
  EXPECT_EQ(uiBits, 0xBE257EB5u);
  NiD3DShaderConstantMap::DrawContext kContext;
  ASSERT_TRUE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  EXPECT_EQ(Register(9)[1], -0.16161616f);
}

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
  EXPECT_EQ(Register(11)[0], 0.0f);
}

TEST_F(NiD3DShaderConstantMapTest, FailuresAreReportedAndSkippedEntriesAreSilent) {
  ASSERT_EQ(Literal("Five", 1, {1, 2, 3, 4, 5}), 0u);
  ASSERT_EQ(m_spMap->RegisterEntry("Unplaced", MapEntry::LITERAL | MapEntry::ATTRIB_POINT4, 0, MapEntry::NO_REGISTER,
                                   0, NiFixedString(), 16, 4, nullptr, true),
            0u);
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

TEST_F(NiD3DShaderConstantMapTest, OperatorsCombineTwoEntries) {
  const std::vector<float> kScale = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  ASSERT_EQ(m_spMap->RegisterEntry("Scale", MapEntry::LITERAL, 0, MapEntry::NO_REGISTER, 0, NiFixedString(), 64, 4,
                                   kScale.data(), true),
            0u);
  ASSERT_EQ(Literal("Point", MapEntry::NO_REGISTER, {1, 2, 3, 1}), 0u);
  ASSERT_EQ(m_spMap->RegisterEntry("Scaled", MapEntry::OPERATOR | MapEntry::ATTRIB_POINT4, 0x10000000u | (1u << 12),
                                   6, 1, NiFixedString(), 0, 0, nullptr, false),
            0u);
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

TEST_F(NiD3DShaderConstantMapTest, ObjectConstantsFollowTheShaderLightNumbering) {
  NiPointer<NiPointLight> spOff = new NiPointLight;
  spOff->SetSwitch(false);
  spOff->SetDiffuseColor(NiColor(1, 0, 0));
  NiPointer<NiPointLight> spOn = new NiPointLight;
  spOn->SetDiffuseColor(NiColor(0, 1, 0));
  spOn->SetDimmer(0.5f);
  NiPointer<NiDirectionalLight> spSun = new NiDirectionalLight;
  spSun->SetDiffuseColor(NiColor(0, 0, 1));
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
  ASSERT_EQ(m_spMap->RegisterEntry("Attenuation", MapEntry::OBJECT | (2u << 8), 1, 4, 0, NiFixedString(), 0, 0,
                                   nullptr, false),
            0u);
  NiD3DShaderConstantMap::DrawContext kContext;
  kContext.pkEffects = spEffects;
  NiD3DShaderConstantMap::SetReportMissingEffects(true);
  EXPECT_FALSE(m_spMap->SetShaderConstants(m_spProgram, kContext));
  NiD3DShaderConstantMap::SetReportMissingEffects(false);
  const float afPoint[4] = {0, 0.5f, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Register(1)[i], afPoint[i]) << i;
  EXPECT_EQ(Register(2)[2], 1.0f);
  EXPECT_EQ(Register(3)[0], 1.0f);
  // The second point light is missing: the defaults stand, with a warning.
  EXPECT_EQ(Register(4)[0], 1.0f);
  EXPECT_TRUE(ConstantMapMessageSeen("Constant Attenuation references a nonexistent NiDynamicEffect"));
}
