// The multiple-render-target effect: the road of a frame's draws through
// the scratch target for each count of enabled passes, what it needs to be
// made, and the constants it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdOskavel.h"
#include "client/world/render/QdPostProcessMRT.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "testing/TempDir.h"

namespace {

using Draw = QdPostProcessMRT::Draw;
// In each Draw row of this test the members are the pass index, the source, the destination and a
// flag. An index of -1 is a plain copy without a pass. The flag is true on each draw of a plan
// except its last.
constexpr auto C = QdPostProcessMRT::READ_COLOURS;
constexpr auto S = QdPostProcessMRT::READ_SCRATCH;
constexpr auto A = QdPostProcessMRT::READ_AUX;
constexpr auto TO_SCRATCH = QdPostProcessMRT::WRITE_SCRATCH;
constexpr auto TO_COLOURS = QdPostProcessMRT::WRITE_COLOURS;
constexpr auto TO_OUTPUT = QdPostProcessMRT::WRITE_OUTPUT;

// The shader globals have to be registered before CreateEffect writes the kernels, and the
// registry is static, so the constructor and the destructor must name the same five values.
class PostProcessMRTTest : public ::testing::Test {
 protected:
  // By default nothing is rasterised and the tests look at plans, logs and constants.
  // HeatShimmerPixelTest passes true because it reads pixels back.
  explicit PostProcessMRTTest(bool bDrawing = false) : m_kShaders(64, 64, bDrawing) {
    // One zeroed array serves all five registrations, so it must be as long as the largest of
    // them, 26 floats.
    const float afUnset[26] = {};
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vEdgeDetectTexelKernel"), 5, 8 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurTexelKernelX"), 5, 26 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurTexelKernelY"), 5, 26 * sizeof(float), afUnset);
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurDiagonalOffsets"), 5, 10 * sizeof(float), afUnset);
    // The weights take four floats for each of the five taps, 20 in all, while the offsets take
    // two for each, 10 in all.
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_vBlurDiagonalWeights"), 7, 20 * sizeof(float), afUnset);
  }
  ~PostProcessMRTTest() override {
    // The client size is static and outlives the fixture. The blur expectations divide by 1024 and
    // 768, so this size is put back for the tests that follow.
    QdOskavel::SetClientSize(1024, 768);
    for (const char* pcName : {"g_vEdgeDetectTexelKernel", "g_vBlurTexelKernelX", "g_vBlurTexelKernelY",
                               "g_vBlurDiagonalOffsets", "g_vBlurDiagonalWeights"})
      NiShaderFactory::UnregisterGlobalValue(NiFixedString(pcName));
  }
  // The plane whose texturing the effect's quad takes.
  void SaveNoise() {
    // The file path and the name Plane01 must stay as they are: CreateEffect fails without this
    // file, and its log names the plane when the texturing is missing.
    NiPointer<NiNode> spRoot = new NiNode;
    NiPointer<NiTriShape> spPlane = rendertest::Triangle("Plane01");
    spPlane->AttachProperty(rendertest::NamedTexturing("noise.dds"));
    spRoot->AttachChild(spPlane);
    m_kDir.SaveScene("Data/noise.nif", spRoot);
  }

  // Members are destroyed in reverse order and after the destructor body, so the renderer is still
  // alive while the globals are unregistered and the folder goes. An effect local to a test body
  // is gone before either.
  rendertest::ShaderRenderer m_kShaders;
  // Starts without Data/noise.nif, so a test that has not called SaveNoise sees the missing file.
  rendertest::DataFolder m_kDir;
};

TEST_F(PostProcessMRTTest, FramesGoThroughTheScratchTargetByTheCountOfPasses) {
  SaveNoise();
  QdPostProcessMRT kEffect;
  ASSERT_TRUE(kEffect.CreateEffect());
  // kEnabled holds positions in GetPasses(), not iType values. The two differ at positions 5 and
  // 6, and the plan reports positions too: enabling position 5 yields a draw numbered 5, though
  // that pass has type 6.
  struct PlanCase {
    const char* pcName;
    std::vector<int32_t> kEnabled;
    bool bOutputTexture;
    bool bShowAux;
    std::vector<Draw> kPlan;
  };
  // Passes alternate between two buffers, since a draw cannot read the one it writes. With three,
  // pass 1 goes from colours to scratch, pass 2 from scratch to colours and pass 8 from colours to
  // the output. With two passes and an output texture, pass 5 would end by reading the scratch
  // target, so it writes the colours and a copy carries them out. In both texture rows the last
  // draw therefore reads the colours.
  const PlanCase akCases[] = {
      {"no pass: one copy", {}, false, false, {{-1, C, TO_OUTPUT, false}}},
      {"one pass: direct", {3}, false, false, {{3, C, TO_OUTPUT, false}}},
      {"two passes: via scratch", {0, 5}, false, false, {{0, C, TO_SCRATCH, true}, {5, S, TO_OUTPUT, false}}},
      {"two passes into a texture",
       {0, 5},
       true,
       false,
       {{0, C, TO_SCRATCH, true}, {5, S, TO_COLOURS, true}, {-1, C, TO_OUTPUT, false}}},
      {"three passes",
       {1, 2, 8},
       true,
       false,
       {{1, C, TO_SCRATCH, true}, {2, S, TO_COLOURS, true}, {8, C, TO_OUTPUT, false}}},
      {"aux shown", {4}, false, true, {{4, C, TO_OUTPUT, true}, {-1, A, TO_OUTPUT, false}}},
  };
  for (const PlanCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // One effect serves all the cases and keeps its flags, so the passes of the previous case must
    // be cleared first.
    for (QdPostProcessMRT::MRTShader& kPass : kEffect.GetPasses()) kPass.bEnabled = false;
    for (int32_t iPass : kCase.kEnabled) kEffect.GetPasses()[static_cast<size_t>(iPass)].bEnabled = true;
    kEffect.SetShowAux(kCase.bShowAux);
    EXPECT_EQ(kEffect.PlanFrame(kCase.bOutputTexture), kCase.kPlan);
  }
}

// A plane without texturing is named and the work goes on: the quad then
// has no texturing of its own and draws with what it has.
TEST_F(PostProcessMRTTest, APlaneWithoutTexturingLeavesTheQuadWithout) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(rendertest::Triangle("Plane01"));
  m_kDir.SaveScene("Data/noise.nif", spRoot);
  QdPostProcessMRT kEffect;
  // The capture has to exist before CreateEffect, which is where the messages are logged.
  EngineLogCapture kAsserts(16);
  // Missing texturing is not fatal, unlike a missing noise.nif, for which CreateEffect returns
  // false.
  ASSERT_TRUE(kEffect.CreateEffect());
  EXPECT_TRUE(kAsserts.Saw(") Plane01 texturing\n"));
  ASSERT_NE(kEffect.GetQuad(), nullptr);
  EXPECT_EQ(kEffect.GetQuad()->FindProperty(NiProperty::TEXTURING), nullptr);
}

TEST_F(PostProcessMRTTest, NinePassesStartDisabledAndTheKernelsAreWritten) {
  SaveNoise();
  QdPostProcessMRT kEffect;
  EngineLogCapture kAsserts(16);
  ASSERT_TRUE(kEffect.CreateEffect());
  // No shader folder here: each missing shader is named, and the effect is
  // made all the same.
  EXPECT_TRUE(kAsserts.Saw("[ASSERT](QdPostProcessMRT-"));
  for (const char* pcShader : {"MRT_HeatShimmer", "MRT_EdgeDetect", "MRT_Magnify", "MRT_PassThrough"})
    EXPECT_TRUE(kAsserts.Saw(std::string(") ") + pcShader + "\n")) << pcShader;
  std::vector<int32_t> kTypes;
  for (const QdPostProcessMRT::MRTShader& kPass : kEffect.GetPasses()) {
    kTypes.push_back(kPass.iType);
    EXPECT_FALSE(kPass.bEnabled);
  }
  // Types 6 and 5 stand in swapped places, so the position of a pass cannot be taken for its type.
  // Position 5 is the edge detection, with type 6.
  EXPECT_EQ(kTypes, (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 5, 7, 8}));
  EXPECT_EQ(kEffect.GetPasses()[5].kShaderName, "MRT_EdgeDetect");
  EXPECT_EQ(kEffect.GetRenderTargetGroup()->GetBufferCount(), 2u);
  EXPECT_EQ(kEffect.GetRenderedTexture()->GetWidth(), 64u);
  // The edge kernel in texels of the 64 x 64 targets; the blurs by the
  // client's 1024 x 768 window.
  EXPECT_EQ(rendertest::GlobalFloats("g_vEdgeDetectTexelKernel"),
            (std::vector<float>{0, 1.0f / 64, 1.0f / 64, 0, 0, -1.0f / 64, -1.0f / 64, 0}));
  // Thirteen taps of two floats, x then y. Tap i starts at index 2i and lies (i - 6) / 1024 from
  // the centre: index 0 holds -6/1024, index 12 is tap 6 with 0, and index 14 is tap 7 with
  // 1/1024.
  const std::vector<float> kBlur = rendertest::GlobalFloats("g_vBlurTexelKernelX");
  ASSERT_EQ(kBlur.size(), 26u);
  EXPECT_FLOAT_EQ(kBlur[0], -6.0f / 1024.0f);
  EXPECT_FLOAT_EQ(kBlur[1], 0.0f);
  EXPECT_FLOAT_EQ(kBlur[12], 0.0f);
  EXPECT_FLOAT_EQ(kBlur[14], 1.0f / 1024.0f);
  // The same layout with the offset in y, so the odd indices carry it: index 25 is the y of tap
  // 12, (12 - 6) / 768.
  const std::vector<float> kBlurY = rendertest::GlobalFloats("g_vBlurTexelKernelY");
  ASSERT_EQ(kBlurY.size(), 26u);
  EXPECT_FLOAT_EQ(kBlurY[0], 0.0f);
  EXPECT_FLOAT_EQ(kBlurY[1], -6.0f / 768.0f);
  EXPECT_FLOAT_EQ(kBlurY[25], 6.0f / 768.0f);
  // Taps (-1,-1), (-1,1), (0,0), (1,-1), (1,1) over the window size.
  EXPECT_EQ(rendertest::GlobalFloats("g_vBlurDiagonalOffsets"),
            (std::vector<float>{-1.0f / 1024, -1.0f / 768, -1.0f / 1024, 1.0f / 768, 0, 0, 1.0f / 1024,
                                -1.0f / 768, 1.0f / 1024, 1.0f / 768}));
  const std::vector<float> kDiagonal = rendertest::GlobalFloats("g_vBlurDiagonalWeights");
  ASSERT_EQ(kDiagonal.size(), 20u);
  float fTotal = 0.0f;
  // Only the first of each tap's four floats is summed, at indices 0, 4, 8, 12 and 16. With four
  // equal corners c and a middle of e times c, c = 1 / (4 + e), about 0.149, and the middle is
  // about 0.405.
  for (int i = 0; i < 5; ++i) fTotal += kDiagonal[static_cast<size_t>(i) * 4];
  EXPECT_NEAR(fTotal, 1.0f, 1e-6f);
  // The middle tap weighs e times a corner.
  EXPECT_NEAR(kDiagonal[8] / kDiagonal[0], 2.7182817f, 1e-5f);

  // A frame without passes is one copy into the default target.
  vtest::ClientRenderer& kClient = m_kShaders.Client();
  const size_t stDraws = kClient.Log().Draws().size();
  ASSERT_TRUE(kClient.Renderer()->BeginFrame());
  kEffect.RenderFrame(0.02f, &kClient.Wrapper(), kClient.Renderer()->GetDefaultRenderTargetGroup(), nullptr);
  // RenderFrame leaves its output group in use, and the caller has to close it before the frame
  // ends.
  kClient.Wrapper().EndUsingRenderTargetGroup();
  kClient.Renderer()->EndFrame();
  EXPECT_EQ(kClient.Log().Draws().size(), stDraws + 1);
}

TEST_F(PostProcessMRTTest, WithoutFloatTargetsOrTheQuadFileTheEffectIsNotMade) {
  // Runs before SaveNoise, so the quad file is what is lacking. The second effect has the file,
  // which leaves the refused format as the cause of its failure.
  QdPostProcessMRT kNoQuad;
  EXPECT_FALSE(kNoQuad.CreateEffect());
  SaveNoise();
  // Made after the first failure, so the captions compared below come from the float target alone.
  rendertest::MessageBoxes kBoxes;
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.insert(D3DFMT_A16B16G16R16F);
  QdPostProcessMRT kNoFloat;
  EXPECT_FALSE(kNoFloat.CreateEffect());
  // The machine is shared by the whole process, and a refusal left in place would make later
  // effects fail. The check above is an EXPECT, so this line is reached even when it does not
  // hold.
  D3D9Machine::Get().m_kRefusedRenderTargetFormats.clear();
  EXPECT_EQ(kBoxes.Captions(), std::vector<std::string>{"Error - Incompatible Hardware"});
}

// "MRT_HeatShimmer" as a test draws it: the colours read displaced by the
// second target's red and green less a half, times the brightness, a tenth.
const char kHeatShimmerText[] = R"(
float g_fShimmerBrightness <string VarType = "Global";> = 0.0;
texture Colours <string NTM = "shader"; int NTMIndex = 0;>;
texture NormalsAndPlaces <string NTM = "shader"; int NTMIndex = 1;>;
sampler Pictures = sampler_state {
  Texture = <Colours>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
sampler Displacements = sampler_state {
  Texture = <NormalsAndPlaces>; MinFilter = Point; MagFilter = Point; AddressU = Clamp; AddressV = Clamp;
};
float4 ShimmerPS(QuadVertex In) : COLOR {
  float2 Offset = (tex2D(Displacements, In.UV).rg - 0.5) * g_fShimmerBrightness * 0.1;
  return tex2D(Pictures, In.UV + Offset);
}
technique MRT_HeatShimmer {
  pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 ShimmerPS(); }
}
)";

class HeatShimmerPixelTest : public PostProcessMRTTest {
 protected:
  // The shimmer text uses QuadVertex and QuadVS without defining them, so the shared vertex text
  // must come first in the joined source.
  HeatShimmerPixelTest()
      : PostProcessMRTTest(true), m_kEffects(std::string(rendertest::kQuadVertexText) + kHeatShimmerText) {}
  vtest::ClientRenderer& Client() { return m_kShaders.Client(); }

  rendertest::EffectFolder m_kEffects;
};

TEST_F(HeatShimmerPixelTest, TheSecondTargetDisplacesTheColoursByTheShimmerBrightness) {
  ASSERT_TRUE(Client().IsReady());
  SaveNoise();
  QdPostProcessMRT kEffect;
  ASSERT_TRUE(kEffect.CreateEffect());
  // A single enabled pass is drawn straight from the colours to the output, which is why exactly
  // one draw is counted below.
  kEffect.GetPasses()[0].bEnabled = true;
  QdRenderer& kWrapper = Client().Wrapper();
  ASSERT_TRUE(kWrapper.BeginFrame());
  // Both targets (0x99, 0x80, 0x80); then over the colours A on the left
  // 32 columns and B right of them.
  kWrapper.SetBackgroundColor(NiColorA(153.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f));
  ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(kEffect.GetRenderTargetGroup(), 7));
  kWrapper.EndUsingRenderTargetGroup();
  // A group over the first buffer alone: the clears that follow change the colours and leave the
  // displacement values in the second buffer.
  NiPointer<NiRenderTargetGroup> spColours =
      NiRenderTargetGroup::Create(kEffect.GetRenderedTexture()->GetBuffer(), Client().Renderer(), false, false);
  ASSERT_NE(spColours, nullptr);
  kWrapper.SetBackgroundColor(NiColorA(40.0f / 255.0f, 80.0f / 255.0f, 240.0f / 255.0f, 1.0f));
  ASSERT_TRUE(kWrapper.BeginUsingRenderTargetGroup(spColours, 7));
  // The right edge is exclusive, so columns 0 to 31 are cleared to A, 0xC86428, and B, 0x2850F0,
  // stays from column 32 on.
  const D3DRECT kLeft = {0, 0, 32, 64};
  ASSERT_EQ(Client().Renderer()->GetD3DDevice()->Clear(1, &kLeft, D3DCLEAR_TARGET, 0xFFC86428, 1.0f, 0), D3D_OK);
  kWrapper.EndUsingRenderTargetGroup();
  kEffect.RenderFrame(0.02f, &kWrapper, kWrapper.GetDefaultRenderTargetGroup(), nullptr);
  kWrapper.EndUsingRenderTargetGroup();
  kWrapper.EndFrame();
  kWrapper.DisplayFrame();
  const auto& kBackend = static_cast<const D3D9GLBackend&>(Client().Renderer()->GetD3DDevice()->Backend());
  EXPECT_EQ(kBackend.DrawsDone(), 1u);
  // A skipped or refused draw would leave the pixels to something other than the shader, so both
  // counts must be zero before the colours mean anything.
  EXPECT_EQ(kBackend.ShaderDrawsSkipped() + kBackend.DrawsRefused(), 0u);
  // Red 0x99 / 255 = 0.6: (0.6 - 0.5) x 5 x 0.1 = 0.05 of the width, 3.2
  // texels (green 0x80 moves 0.06 of a texel down). Pixel x reads texel
  // x + 3: pixel 28 reads 31 (A), pixel 29 reads 32 (B); the last pixels
  // read the clamped edge (B).
  struct Expected {
    uint32_t x;
    uint32_t uiColour;
  };
  // Pixels 28 and 29 bracket the moved border. Undisplaced, pixels 29 and 31 would still show A,
  // as the border would lie at column 32.
  for (const Expected& kAt : {Expected{0, 0xC86428}, Expected{28, 0xC86428}, Expected{29, 0x2850F0},
                              Expected{31, 0x2850F0}, Expected{63, 0x2850F0}}) {
    for (const uint32_t y : {0u, 30u, 63u})
      EXPECT_EQ(Client().Pixel(kAt.x, y) & 0xFFFFFF, kAt.uiColour) << kAt.x << "," << y;
  }
}

}  // namespace
