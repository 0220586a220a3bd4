// The program's shader step, run by the client's own start-up: the demo's
// effect file gives the post effects their shaders, the graphic options
// make the glow, the skill-target outlines and the zone drawing are
// prepared, step 7 loads the screen-break textures, and shut-down releases
// what start-up made.
#include <gtest/gtest.h>

#include <string>

#include "client/app/QdClientShaders.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdZoneDrawing.h"
#include "engine/scene/NiShaderFactory.h"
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

  StartedClient RunWithGlow(int iGlow) {
    vtest::WriteFile(m_kFolder.Here("Config.xml"),
                     "<CONFIG><OPTION><ITEM NAME=\"GRAPHIC_SET\" VALUE=\"1\"/></OPTION><GRAPHIC1><ITEM "
                     "NAME=\"GLOW_EFFECT\" VALUE=\"" +
                         std::to_string(iGlow) + "\"/></GRAPHIC1></CONFIG>");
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

}  // namespace
