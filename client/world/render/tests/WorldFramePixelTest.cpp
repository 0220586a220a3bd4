// A mode-1 world frame drawn on the drawing backend: the world's passes in
// their order and the window layer over them, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RecordingDrawWorld.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiColor.h"

namespace {

// A rectangle of one colour (R, G, B bytes) in pixels of the target.
NiPointer<NiScreenTexture> SolidRect(const char* pcRGB, uint16_t usTop, uint16_t usLeft, uint16_t usWidth,
                                     uint16_t usHeight) {
  auto* pkPixels = new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8B8G8R8, 1);
  for (uint32_t i = 0; i < 16; ++i) {
    std::memcpy(pkPixels->GetPixels() + i * 4, pcRGB, 3);
    pkPixels->GetPixels()[i * 4 + 3] = 0xFF;
  }
  NiPointer<NiScreenTexture> spRect =
      new NiScreenTexture(NiSourceTexture::Create(pkPixels, NiTexture::GetDefaultFormatPreferences()));
  spRect->AddScreenRect(usTop, usLeft, usWidth, usHeight, 0, 0, NiColorA(1, 1, 1, 1));
  return spRect;
}

// The window layer: one green panel, drawn over what the frame holds.
class GreenPanelScene : public rendertest::RecordingScene {
 public:
  explicit GreenPanelScene(std::vector<std::string>& kLog)
      : RecordingScene("ui", 100, kLog), m_spPanel(SolidRect("\x00\xFF\x00", 4, 8, 16, 8)) {}
  void Draw(QdRenderer* pkRenderer, float) override {
    pkRenderer->BeginUsingDefaultRenderTargetGroup(0);
    m_spPanel->Draw(pkRenderer->GetRenderer());
    pkRenderer->EndUsingRenderTargetGroup();
  }

 private:
  NiPointer<NiScreenTexture> m_spPanel;
};

TEST(WorldFramePixelTest, ObjectsCoverTheWaterAndTheWindowLayerCoversBoth) {
  vtest::ClientRenderer kRenderer(32, 16, true);
  ASSERT_TRUE(kRenderer.IsReady());
  std::vector<std::string> kLog;
  QdRenderMan& kManager = QdRenderMan::GetInstance();
  kManager.SetSceneFactory([&kLog](const char*, bool, QdRenderMan*, bool&) -> QdIXmlObject* { return new GreenPanelScene(kLog); });
  kManager.AddScene("ui", false);
  kManager.InvalidateSceneContainer();

  rendertest::RecordingDrawWorld kWorld(kLog);
  NiPointer<NiScreenTexture> spWater = SolidRect("\x00\x00\xFF", 0, 0, 32, 16);
  NiPointer<NiScreenTexture> spObjects = SolidRect("\xFF\x00\x00", 0, 0, 16, 16);
  NiDX9Renderer* pkRenderer = kRenderer.Renderer();
  kWorld.m_kOnContent = [&](QdDrawWorld::Content eContent) {
    if (eContent == QdDrawWorld::WATER) spWater->Draw(pkRenderer);
    if (eContent == QdDrawWorld::OBJECTS) spObjects->Draw(pkRenderer);
  };
  Lumvexa::Renderer::DrawWorkflow kWorkflow(pkRenderer);
  ASSERT_TRUE(kWorkflow.SetModeAndPrepare(1));
  NiColor kBackground(0, 0, 0);
  Lumvexa::Renderer::DrawFrameInfo kInfo;
  kInfo.pkBackgroundColor = &kBackground;
  kInfo.spCamera = rendertest::DownwardCamera();
  ASSERT_TRUE(kWorkflow.Draw(0.02f, kInfo));

  // Water everywhere (blue), the objects on the left half (red), the panel
  // at x 8 to 23, y 4 to 11 (green) over both.
  for (uint32_t y = 0; y < 16; ++y) {
    for (uint32_t x = 0; x < 32; ++x) {
      const bool bPanel = x >= 8 && x < 24 && y >= 4 && y < 12;
      const uint32_t uiExpected = bPanel ? 0x00FF00u : (x < 16 ? 0xFF0000u : 0x0000FFu);
      EXPECT_EQ(kRenderer.Pixel(x, y), uiExpected) << x << "," << y;
    }
  }
  kManager.RemoveAllScene(nullptr);
  kManager.InvalidateSceneContainer();
  kManager.SetSceneFactory(nullptr);
}

}  // namespace
