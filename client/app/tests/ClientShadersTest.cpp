// The program's shader step, run by the client's own start-up: the demo's
// effect file gives the post effects their shaders, the graphic options
// make the glow, the skill-target outlines and the zone drawing are
// prepared, step 7 loads the screen-break textures, and shut-down releases
// what start-up made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "client/app/QdClientShaders.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdZoneDrawing.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiColorA.h"
#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "testing/TempDir.h"

namespace {

// What one frame of the started client holds.
struct StartedClient {
  bool bFrame = false;
  bool abShaders[4] = {};
  bool bBloom = false;
  bool bBloomActive = false;
  bool bZoneLines = false;
  bool bCrackTextures = false;
};

class ClientShadersTest : public apptest::ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    JoinRenderManager();
    InstallClientShaders();
    WriteAbove("Shader/PostEffects.fx", vtest::ReadFile(std::string(VAELORN_DEMO_DIR) + "/shader/PostEffects.fx"));
  }

  void WriteGlowOption(int iGlow) {
    vtest::WriteFile(m_kFolder.Here("Config.xml"),
                     "<CONFIG><OPTION><ITEM NAME=\"GRAPHIC_SET\" VALUE=\"1\"/></OPTION><GRAPHIC1><ITEM "
                     "NAME=\"GLOW_EFFECT\" VALUE=\"" +
                         std::to_string(iGlow) + "\"/></GRAPHIC1></CONFIG>");
  }

  StartedClient RunWithGlow(int iGlow) {
    WriteGlowOption(iGlow);
    StartedClient kSeen;
    m_kLines = RunFrames(
        [&kSeen](QdOskavel&, uint32_t uiFrame) {
          if (uiFrame != 1) return;
          kSeen.bFrame = true;
          NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
          const char* apcShaders[] = {"downsample4x", "GaussBloom", "BloomComposite", "FSAA2"};
          for (int i = 0; i < 4; ++i) {
            kSeen.abShaders[i] = pkFactory && pkFactory->RetrieveShader(NiFixedString(apcShaders[i]),
                                                                        NiShaderFactory::DEFAULT_IMPLEMENTATION, false);
          }
          QdPostProcess* pkEffects = QdRenderer::Instance() ? QdRenderer::Instance()->GetPostProcess() : nullptr;
          QdIPostProcessEffect* pkBloom = pkEffects ? pkEffects->GetEffect(QdIPostProcessEffect::BLOOM) : nullptr;
          kSeen.bBloom = pkBloom != nullptr;
          kSeen.bBloomActive = pkBloom && pkBloom->IsActive();
          kSeen.bZoneLines = QdZoneDrawing::Instance().GetLines() != nullptr;
          kSeen.bCrackTextures = g_kScreenBreak.GetScreenTexture(0) && g_kScreenBreak.GetScreenTexture(2);
        },
        1);
    return kSeen;
  }

  std::string m_kLines;
};

TEST_F(ClientShadersTest, StartUpSetsUpTheShadersAndTheGlowAndShutDownReleasesWhatItMade) {
  // The start script tunes the glow: its blur at half the screen's size.
  WriteAbove("script/init_basic.lua",
             "function LoadingChecker() return true end\nfunction UI_endLogo() end\n"
             "function GetBloomDownScale() return 0.5 end\n");
  const StartedClient kSeen = RunWithGlow(1);
  ASSERT_TRUE(kSeen.bFrame) << m_kLines;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(kSeen.abShaders[i]) << "shader " << i << " of the demo's effect file";
  EXPECT_TRUE(kSeen.bBloom);
  EXPECT_TRUE(kSeen.bBloomActive);
  EXPECT_TRUE(kSeen.bZoneLines);
  EXPECT_TRUE(kSeen.bCrackTextures);
  std::string kMissing;
  EXPECT_TRUE(apptest::InOrder(m_kLines,
                               {"Start Shader Initialization\n", "Start SetupShaderSystem Initialization\n",
                                "End Shader Initialization\n", "g_kSkillTargetMan Destroy\n", "g_kZoneDrawer Destroy\n",
                                "g_kScreenBreak Destroy\n", "m_pkShaderHelper Destroy\n"},
                               kMissing))
      << kMissing;
  EXPECT_EQ(QdZoneDrawing::Instance().GetLines(), nullptr);
  EXPECT_EQ(g_kScreenBreak.GetScreenTexture(0), nullptr);
}

TEST_F(ClientShadersTest, WithoutTheGlowOptionNoGlowIsMade) {
  const StartedClient kSeen = RunWithGlow(0);
  ASSERT_TRUE(kSeen.bFrame) << m_kLines;
  EXPECT_TRUE(kSeen.abShaders[1]);
  EXPECT_FALSE(kSeen.bBloomActive);
}

// A black picture with a white band down columns 24 to 39, drawn through
// the glow start-up made from the demo's effect file on the drawing
// backend, tuned by the start script: shrink scale 1, deviation 1 and
// multiplier 1, scene 0.5, glow 1, highlight 1.
class ClientGlowPictureDeathTest : public ClientShadersTest {
 protected:
  void SetUp() override {
    ClientShadersTest::SetUp();
    WriteAbove("script/init_basic.lua",
               "function LoadingChecker() return true end\nfunction UI_endLogo() end\n"
               "function GetBloomDownScale() return 1 end function GetBloom_GaussBlurDev() return 1 end\n"
               "function GetBloom_GaussBlurMul() return 1 end function GetBloom_SceneIntensity() return 0.5 end\n"
               "function GetBloom_BloomIntensity() return 1 end function GetBloom_HilightIntensity() return 1 end\n");
    WriteGlowOption(1);
    D3D9Machine::Get().m_kBackendFactory = D3D9MakeDrawingBackend;
  }
  void TearDown() override {
    D3D9Machine::Get().m_kBackendFactory = nullptr;
    ClientShadersTest::TearDown();
  }

  // The red channel of each column of row 16, after one glowing picture.
  std::vector<uint32_t> GlowingRow() {
    std::vector<uint32_t> kRow;
    RunFrames(
        [&kRow](QdOskavel& kApp, uint32_t uiFrame) {
          if (uiFrame != 1) return;
          QdRenderer* pkWrapper = QdRenderer::Instance();
          QdIPostProcessEffect* pkBloom =
              pkWrapper && pkWrapper->GetPostProcess() ? pkWrapper->GetPostProcess()->GetEffect(QdIPostProcessEffect::BLOOM)
                                                       : nullptr;
          ASSERT_TRUE(pkBloom && pkBloom->IsActive());
          ASSERT_TRUE(pkWrapper->BeginFrame());
          pkWrapper->SetBackgroundColor(NiColorA(0, 0, 0, 1));
          NiRenderTargetGroup* pkScene = pkBloom->GetRenderTargetGroup();
          ASSERT_TRUE(pkWrapper->BeginUsingRenderTargetGroup(pkScene, 7));
          const D3DRECT kBand = {24, 0, 40, static_cast<int32_t>(pkScene->GetHeight(0))};
          kApp.GetRenderer()->GetD3DDevice()->Clear(1, &kBand, D3DCLEAR_TARGET, 0xFFFFFFFF, 1.0f, 0);
          pkWrapper->EndUsingRenderTargetGroup();
          pkBloom->RenderFrame(0.02f, pkWrapper, pkWrapper->GetDefaultRenderTargetGroup(), nullptr);
          pkWrapper->EndFrame();
          pkWrapper->DisplayFrame();
          const IDirect3DSurface9* pkBack = kApp.GetRenderer()->GetD3DDevice()->BackBufferRaw();
          for (uint32_t x = 0; x < 64; ++x) kRow.push_back(pkBack->Bits()[16 * pkBack->Pitch() + x * 4 + 2]);
        },
        1);
    return kRow;
  }

  // Each column that differs from its value by more than two levels is
  // written to the error output.
  bool GlowMatchesTheKernel() {
    const std::vector<uint32_t> kRow = GlowingRow();
    if (kRow.size() != 64) return false;
    const std::pair<uint32_t, uint32_t> akExpected[] = {
        {0, 0},    {15, 0},   {19, 0},  {20, 0},  {21, 5},   {22, 29},  {23, 90}, {24, 255},
        {31, 255}, {39, 255}, {40, 86}, {41, 27}, {42, 5},   {43, 0},   {50, 0},  {63, 0}};
    bool bMatches = true;
    for (const auto& [uiColumn, uiRed] : akExpected) {
      const uint32_t uiSeen = kRow[uiColumn];
      if (uiSeen + 2 >= uiRed && uiSeen <= uiRed + 2) continue;
      std::fprintf(stderr, "column %u: %u, expected %u\n", uiColumn, uiSeen, uiRed);
      bMatches = false;
    }
    return bMatches;
  }
};

// The shrinking pass averages twelve taps within a texel of each column:
// of the two columns either side of an edge, the outer one takes the taps
// reaching in (left: 3.5445 / 12 of white, 75 of 255; right: 3.1791 / 12,
// 68), the inner one loses those reaching out (left 8.8209 / 12, 187;
// right 8.4555 / 12, 180); every other column is 0 or 255. The blur across
// weighs columns 0 to 4 away by 0.39894, 0.24197, 0.05399, 0.00443 and
// 0.00013 (the rest below 0.0001); the band is the same down every column,
// so the blur down keeps it (its weights add up to 1). The picture is the
// scene at half plus the blur: outside the band only the blur, inside the
// scene's 128 and the blur's 255 saturate. Each pass keeps 8 bits: within
// two levels.
// Shaders, materials and effect files of earlier client runs outlive their
// renderer in the engine's caches: the picture is drawn in a process of its
// own.
TEST_F(ClientGlowPictureDeathTest, TheGlowLightsThePixelsBesideABrightBandAsTheKernelSays) {
  const std::string kStyle = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(GlowMatchesTheKernel() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, kStyle);
}

}  // namespace
