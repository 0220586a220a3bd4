/*
 * A tooltip balloon is drawn by the real OpenGL backend and its pixels are read back and compared
 * with the image it was cut from. The fixture writes that image and a matching pattern to
 * disk-like test data before the drawing starts. Since each texel has a colour of its own, a piece
 * shifted by a single texel is noticed.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "client/ui/QdBalloonImageMng.h"
#include "client/ui/QdToolTipBalloon.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdNifMan.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace {

// A texel of the pattern image: every one has its own colour.
struct Texel {
  int r, g, b;
};
// The largest values are 240, 220 and 255, so every channel fits a byte. Red names the column and
// green the row.
Texel PatternTexel(int x, int y) { return {x * 16, y * 20, 255 - x * 8}; }

// A tooltip balloon drawn by the OpenGL device from a hand-made pattern
// image of 16 x 12 texels: 4 x 4 pieces, the corners at (0, 0), (8, 0),
// (0, 8) and (8, 8).
class BalloonPixelTest : public uitest::UISceneTest {
 protected:
  BalloonPixelTest() : UISceneTest(true, 64, 48) {}
  void SetUp() override {
    UISceneTest::SetUp();
    // A fatal failure in SetUp skips the test body, so a missing context is reported as such and
    // not as a lot of wrong colours.
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&renderer_.Renderer()->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    std::string pixels;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Texel t = PatternTexel(x, y);
        // The image holds blue, green, red and alpha in that order, with alpha at its full value.
        pixels += {static_cast<char>(t.b), static_cast<char>(t.g), static_cast<char>(t.r), '\xFF'};
      }
    }
    vtest::WriteFile(dir_ / "pattern.tga", vtest::TgaBytes(16, 12, pixels));
    std::string xml = "<BALLOON_FORM><BALLOON ID=\"1\" IMG=\"" + (dir_ / "pattern.tga") + "\">";
    // The place in this list gives the rectangle, four to a row: RIGHT_BOTTOM at index 10 has
    // column 2 and row 2 and so starts at (8, 8). The null entry leaves its cell unused.
    const char* pieces[] = {"LEFT_TOP", "TOP",         "RIGHT_TOP", "TAIL",        "LEFT",
                            "CENTER",   "RIGHT",       nullptr,     "LEFT_BOTTOM", "BOTTOM",
                            "RIGHT_BOTTOM"};
    for (int i = 0; i < 11; ++i) {
      if (!pieces[i]) continue;
      xml += std::string("<PIECE NAME=\"") + pieces[i] + "\" X=\"" + std::to_string(4 * (i % 4)) + "\" Y=\"" +
             std::to_string(4 * (i / 4)) + "\" W=\"4\" H=\"4\"/>";
    }
    xml += "</BALLOON></BALLOON_FORM>";
    TiXmlDocument document;
    document.Parse(xml.c_str());
    ASSERT_TRUE(BalloonUtil::QdBalloonImageMng::Instance().ParseXml(document.RootElement(), nullptr));
  }
  void TearDown() override {
    BalloonUtil::QdBalloonImageMng::Instance().Clear();
    QdNifMan::Instance().DeleteAll();
    UISceneTest::TearDown();
  }
  // The tolerance of 2 cannot hide a wrong texel, because neighbours differ by 16 in red or by 20
  // in green.
  void ExpectTexel(uint32_t x, uint32_t y, int tx, int ty) {
    const uint32_t pixel = renderer_.Pixel(x, y);
    const Texel t = PatternTexel(tx, ty);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << pixel << " for texel ("
                                      << std::dec << tx << ", " << ty << ")");
    // The device samples a little right of and below each texel centre.
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), t.r, 2);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), t.g, 2);
    EXPECT_NEAR(int(pixel & 0xFF), t.b, 2);
  }
};

TEST_F(BalloonPixelTest, EachCornerShowsItsTexels) {
  QdToolTipBalloon balloon(L"Font_Text");
  balloon.SetScreenPos(10, 10);
  balloon.SetText(1, L"", -1, false);
  // Borders of 4 around a content of 8 make a balloon of 16 x 16. From (10, 10) its right and
  // lower corners therefore start at 10 + 4 + 8 = 22.
  balloon.SetContentSize(8, 8);
  BeginFrame();
  balloon.Draw(&renderer_.Wrapper(), nullptr, 0.0f);
  EndFrame();
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      ExpectTexel(10 + i, 10 + j, i, j);
      ExpectTexel(22 + i, 10 + j, 8 + i, j);
      ExpectTexel(10 + i, 22 + j, i, 8 + j);
      ExpectTexel(22 + i, 22 + j, 8 + i, 8 + j);
    }
  }
}

}  // namespace
