// The error shader: a flat random bright colour and a shake on every draw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/NiDX9ErrorShader.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiTransform.h"
#include "platform/crt/Rand.h"

// Gives each test a small renderer, the error shader that renderer owns, and a world transform
// with a zero-radius default bound until a test sets one.
class NiDX9ErrorShaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    // The downcast relies on the renderer supplying its built-in error shader; the first test
    // confirms the name.
    m_spShader = static_cast<NiDX9ErrorShader*>(m_spRenderer->GetErrorShader());
    ASSERT_NE(m_spShader, nullptr);
    m_kWorld.MakeIdentity();
    // Each axis gets its own value, 5 plus the axis index, so a mixed-up axis shows.
    m_kWorld.m_Translate = NiPoint3(5, 6, 7);
  }
  void TearDown() override {
    // The shader goes before its renderer, and Direct3D is shut down once neither is left.
    m_spShader = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // Runs one pipeline update, which picks the colour, and reads it back as the texture factor
  // among the render states of pass 0.
  uint32_t DrawColor() {
    m_spShader->UpdatePipeline(nullptr, nullptr, nullptr, nullptr, nullptr, m_kWorld, m_kBound);
    uint32_t uiColor = 0;
    bool bSave = false;
    EXPECT_TRUE(m_spShader->GetPass(0)->FindRenderStateGroup()->GetRenderState(D3DRS_TEXTUREFACTOR, uiColor, bSave));
    EXPECT_TRUE(bSave);
    return uiColor;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiDX9ErrorShader> m_spShader;
  NiTransform m_kWorld;
  NiBound m_kBound;
};

TEST_F(NiDX9ErrorShaderTest, EachDrawTakesAFreshBrightColour) {
  EXPECT_STREQ(m_spShader->GetName(), "NiDX9ErrorShader");
  EXPECT_TRUE(m_spShader->IsDefaultImplementation());
  // The Windows sequence from seed 1 starts 41, 18467, 6334: channels
  // 128 + 0, 128 + 71, 128 + 24.
  crt::srand(1);
  // The offsets fit rand() scaled by 127 / 32767 and cut: 18467 gives 71.6, so 71. With full alpha
  // the bytes are FF, 80, C7 and 98.
  EXPECT_EQ(DrawColor(), 0xFF80C798u);
  uint32_t uiPrevious = 0xFF80C798u;
  for (int i = 0; i < 50; ++i) {
    const uint32_t uiColor = DrawColor();
    EXPECT_EQ(uiColor >> 24, 0xFFu);
    // Shifts 0, 8 and 16 visit blue, green and red; alpha was checked above.
    for (int iShift = 0; iShift < 24; iShift += 8) EXPECT_GE((uiColor >> iShift) & 0xFF, 128u);
    EXPECT_NE(uiColor, uiPrevious);
    uiPrevious = uiColor;
  }
  uint32_t uiValue = 1;
  bool bSave = false;
  ASSERT_TRUE(m_spShader->GetPass(0)->FindRenderStateGroup()->GetRenderState(D3DRS_ALPHABLENDENABLE, uiValue, bSave));
  // With blending off and the stage's colour argument set to the texture factor, the colour shows
  // flat and opaque.
  EXPECT_EQ(uiValue, 0u);
  ASSERT_TRUE(m_spShader->GetPass(0)->GetStage(0)->GetStageGroup().GetStageState(D3DTSS_COLORARG1, uiValue, bSave));
  EXPECT_EQ(uiValue, uint32_t(D3DTA_TFACTOR));
}

TEST_F(NiDX9ErrorShaderTest, GeometryShakesWithinATenthOfItsRadius) {
  m_spShader->FirstPass();
  // The bound has no radius yet, so there is nothing to shake by and the translation in row 3 must
  // match exactly.
  m_spShader->SetupTransformations(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, m_kWorld, m_kBound);
  const D3DMATRIX& kMatrix = m_spRenderer->GetWorldMatrix();
  EXPECT_EQ(kMatrix.m[3][0], 5.0f);
  EXPECT_EQ(kMatrix.m[3][1], 6.0f);
  EXPECT_EQ(kMatrix.m[3][2], 7.0f);
  m_kBound.m_fRadius = 10.0f;
  float fFirst = 0.0f;
  for (int i = 0; i < 20; ++i) {
    m_spShader->SetupTransformations(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, m_kWorld, m_kBound);
    const D3DMATRIX& kShaken = m_spRenderer->GetWorldMatrix();
    // A tenth of radius 10 allows at most 1 on each axis, around 5, 6 and 7.
    for (int iAxis = 0; iAxis < 3; ++iAxis) EXPECT_LE(std::fabs(kShaken.m[3][iAxis] - (5.0f + iAxis)), 1.0f);
    // The value -100 is a marker that no shaken x, between 4 and 6, can equal. Once a draw differs
    // from the first, the marker is set and stays, so the check below needs just one change in
    // twenty draws.
    if (i == 0) fFirst = kShaken.m[3][0];
    else if (kShaken.m[3][0] != fFirst) fFirst = -100.0f;
  }
  EXPECT_EQ(fFirst, -100.0f);
  // The shake goes into the renderer's matrix and not into the caller's transform, so it cannot
  // add up from draw to draw.
  EXPECT_EQ(m_kWorld.m_Translate.x, 5.0f);
}

TEST_F(NiDX9ErrorShaderTest, InitialisingAgainKeepsTheDeclaration) {
  NiD3DShaderDeclaration* pkFirst = m_spShader->GetDeclaration();
  ASSERT_NE(pkFirst, nullptr);
  // The declaration exists already, so this is a repeated call; it must succeed without replacing
  // what was built.
  EXPECT_TRUE(m_spShader->Initialize());
  EXPECT_EQ(m_spShader->GetDeclaration(), pkFirst);
  EXPECT_EQ(pkFirst->GetStream(0).kEntries[0].iInput, int32_t(NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION));
}
