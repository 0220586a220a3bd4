#include <gtest/gtest.h>

#include <string>

#include "client/ui/Qd2DString.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr uint32_t kBackground = 0x0000FF;
// The help image: 16 x 8 texels of one orange.
constexpr uint32_t kImage = 0xE08020;

// Help balloons drawn by the OpenGL device on the 128 x 96 overlay screen:
// a world point (d, y, z) lands at (64 - y, 48 - z).
class QuestMarkHelpTest : public uitest::OverlayTest {
 protected:
  QuestMarkHelpTest() : OverlayTest(true) {}
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&renderer_.Renderer()->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    texture_ = Image("6_UI/main/mnHelpQst.tga", 16, 8, std::string("\x20\x80\xE0\xFF", 4));
    // The blink outlives each test: start shown, at the start of a period.
    Man().Draw(&renderer_.Wrapper(), 1.8f);
    if (!Man().IsShown()) Man().Draw(&renderer_.Wrapper(), 1.8f);
  }
  void TearDown() override {
    Man().Clear();
    OverlayTest::TearDown();
  }
  static QdQuestMarkMng& Man() { return QdQuestMarkMng::Instance(); }
  static XUI::CXUI_Font* MakeFont() {
    return XUI::CXUI_FontManager::Instance().CreateFont(L"FTcts_16", uitest::kDejaVuSansFont, 16);
  }
  // A node of the manager with the text, standing at the point.
  QdQuestMarkHelp* Help(const NiPoint3& at, bool hidden = false) {
    if (!XUI::CXUI_FontManager::Instance().GetFont(L"FTcts_16")) MakeFont();
    QdQuestMarkHelp* help = Man().CreateNode();
    help->SetHelpText(L"Quest", texture_, 20.0f);
    help->SetPosition(at, hidden);
    return help;
  }
  uint32_t RGB(uint32_t x, uint32_t y) { return renderer_.Pixel(x, y) & 0xFFFFFF; }
  // Through the UI scene's overlays, where the program draws the balloons.
  void DrawFrame() {
    BeginFrame();
    scene_->Overlays().Draw(&renderer_.Wrapper(), world_.camera, 0.0f);
    EndFrame();
  }

  std::string texture_;
};

TEST_F(QuestMarkHelpTest, TheImageHangsCentredUnderThePointFortyUnitsUpAndTheTextBelowItsTop) {
  QdQuestMarkHelp* help = Help(NiPoint3(10, 0, -40));
  ASSERT_NE(help->Text(), nullptr);
  DrawFrame();
  // The point lands at (64, 48): the image covers x 56..71, y 48..55.
  for (const uint32_t x : {56u, 63u, 71u}) {
    for (const uint32_t y : {48u, 55u}) EXPECT_EQ(RGB(x, y), kImage) << x << ", " << y;
  }
  EXPECT_EQ(RGB(55, 50), kBackground);
  EXPECT_EQ(RGB(72, 50), kBackground);
  EXPECT_EQ(RGB(63, 47), kBackground);
  const POINT2 size = help->Text()->GetSize();
  const auto& segment = *help->Text()->Segments().front();
  EXPECT_EQ(static_cast<int32_t>(segment.drawnX), static_cast<int32_t>(64 - size.x / 2.0f + 20));
  EXPECT_EQ(static_cast<int32_t>(segment.drawnY), 56);
}

TEST_F(QuestMarkHelpTest, HiddenFarOrBehindTheCameraNothingIsDrawn) {
  const struct {
    NiPoint3 at;
    bool hidden;
    bool perspective;
    bool drawn;
  } cases[] = {
      {NiPoint3(690, 0, -40), false, false, true},   // 691 units away
      {NiPoint3(700, 0, -40), false, false, false},  // 701 units away
      {NiPoint3(10, 0, -40), true, false, false},
      {NiPoint3(10, 0, -40), false, true, true},
      {NiPoint3(-10, 0, -40), false, true, false},   // behind the camera
  };
  for (const auto& c : cases) {
    world_.camera->SetViewFrustum(c.perspective ? NiViewFrustum(-1, 1, 1, -1, 1, 1000, false)
                                                : NiViewFrustum(-64, 64, 48, -48, 1, 1000, true));
    world_.camera->Update(0.0f);
    QdQuestMarkHelp* help = Help(c.at, c.hidden);
    DrawFrame();
    EXPECT_EQ(RGB(63, 50), c.drawn ? kImage : kBackground) << c.at.x << (c.hidden ? " hidden" : "");
    Man().DestroyNode(help);
  }
}

TEST_F(QuestMarkHelpTest, ALaterTextKeepsTheFirstImageAndOffset) {
  // Without the font the text is left out; the image still comes.
  QdQuestMarkHelp* fontless = Man().CreateNode();
  fontless->SetHelpText(L"Quest", texture_, 20.0f);
  EXPECT_EQ(fontless->Text(), nullptr);
  EXPECT_NE(fontless->Image(), nullptr);

  QdQuestMarkHelp* help = Help(NiPoint3(10, 0, -40));
  NiScreenTexture* image = help->Image();
  ASSERT_NE(image, nullptr);
  help->SetHelpText(L"", "../Data/other.tga", 5.0f);
  help->SetHelpText(L"Again", "../Data/other.tga", 5.0f);
  EXPECT_EQ(help->Image(), image);
  EXPECT_EQ(help->TextOffset(), 20.0f);
  EXPECT_EQ(help->Text()->GetSize().x,
            Qd2DString(XUI::tagTextStyle{0, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"FTcts_16")}, L"Again").GetSize().x);
}

TEST_F(QuestMarkHelpTest, AllBalloonsBlinkTogether) {
  QdQuestMarkHelp* help = Help(NiPoint3(10, 0, -40));
  (void)help;
  const struct {
    float frame;
    bool shown;
    bool drawn;
  } frames[] = {
      {1.5f, true, true},
      {2.0f, false, false},  // 3.5: off
      {1.0f, false, false},
      {0.8f, true, true},    // 1.8: on again
      {1.7f, true, true},    // exactly 1.7 keeps it
  };
  for (const auto& f : frames) {
    BeginFrame();
    Man().Draw(&renderer_.Wrapper(), f.frame);
    EndFrame();
    EXPECT_EQ(Man().IsShown(), f.shown) << f.frame;
    EXPECT_EQ(RGB(63, 50), f.drawn ? kImage : kBackground) << f.frame;
  }
}

}  // namespace
