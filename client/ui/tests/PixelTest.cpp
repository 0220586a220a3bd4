#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/tests/UISceneFixture.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"
#include "xui/base/SDrawRecord.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

struct PixelRgb {
  int r, g, b;
};

// Windows drawn by the OpenGL device, read back as pixels. With
// VAELORN_UI_PNG set to a folder, every frame is saved there as a PNG.
class PixelTest : public uitest::UISceneTest {
 protected:
  PixelTest() : UISceneTest(true, 64, 48) {}
  void SetUp() override {
    UISceneTest::SetUp();
    ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&renderer_.Renderer()->GetD3DDevice()->Backend()), nullptr)
        << "no OpenGL context could be made";
    if (const char* folder = std::getenv("VAELORN_UI_PNG")) D3D9Machine::Get().m_kFrameFolder = folder;
  }
  void ExpectPixel(uint32_t x, uint32_t y, PixelRgb expected, int tolerance = 1) {
    const uint32_t pixel = renderer_.Pixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << pixel);
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), expected.r, tolerance);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), expected.g, tolerance);
    EXPECT_NEAR(int(pixel & 0xFF), expected.b, tolerance);
  }
};

// The drawing device samples a texture 1/256 of a texel right of and
// below each texel centre, so a linearly filtered texel takes 1/256 of its
// right and lower neighbours (the image wraps at its edges).
PixelRgb SampledOver(const float texels[2][4][4], int column, int row, const float background[3]) {
  const float e = 1.0f / 256.0f;
  const int right = (column + 1) % 4, below = (row + 1) % 2;
  float rgba[4];
  for (int k = 0; k < 4; ++k)
    rgba[k] = texels[row][column][k] * (1 - e) * (1 - e) + texels[row][right][k] * e * (1 - e) +
              texels[below][column][k] * (1 - e) * e + texels[below][right][k] * e * e;
  auto blend = [&](int k) { return int((rgba[k] * rgba[3] + background[k] * (1 - rgba[3])) * 255.0f + 0.5f); };
  return {blend(0), blend(1), blend(2)};
}

TEST_F(PixelTest, AButtonImageShowsItsTexelsOverTheClearColour) {
  // 4 x 2 texels, B G R A: red, green, blue, white / black, half-alpha
  // white, yellow, magenta.
  const std::string bytes = std::string("\x00\x00\xFF\xFF\x00\xFF\x00\xFF\xFF\x00\x00\xFF\xFF\xFF\xFF\xFF", 16) +
                            std::string("\x00\x00\x00\xFF\xFF\xFF\xFF\x80\x00\xFF\xFF\xFF\xFF\x00\xFF\xFF", 16);
  const float a = 128.0f / 255.0f;
  const float texels[2][4][4] = {{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}},
                                 {{0, 0, 0, 1}, {1, 1, 1, a}, {1, 1, 0, 1}, {1, 0, 1, 1}}};
  const float blue[3] = {0, 0, 1};
  vtest::WriteFile(dir_ / "button.tga", vtest::TgaBytes(4, 2, bytes));
  WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
  WriteXml("Windows.xml", "<XUI><FORM ID=\"BTN_OK\" X=\"10\" Y=\"20\" W=\"4\" H=\"2\" IMG=\"" + (dir_ / "button.tga") +
                              "\" IMG_W=\"4\" IMG_H=\"2\" USE_ALPHA_ANI=\"0\"/></XUI>");
  ASSERT_TRUE(ParseUI("<UI><INTERFACE NAME=\"BTN_OK\"/></UI>"));
  DrawFrame();
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column)
      ExpectPixel(10 + column, 20 + row, SampledOver(texels, column, row, blue));
  // The opaque red texel is red but for its neighbours' 2/256; the
  // half-alpha texel is half white over the blue.
  ExpectPixel(10, 20, {253, 0, 1});
  ExpectPixel(11, 21, {128, 128, 255});
  for (const auto& around : {std::make_pair(9u, 20u), std::make_pair(14u, 21u), std::make_pair(10u, 19u),
                             std::make_pair(13u, 22u), std::make_pair(0u, 0u)})
    ExpectPixel(around.first, around.second, {0, 0, 255});
}

// A frame of any size from a skin style: its 2-pixel edges and corners
// from a one-colour yellow sheet, its inside tiled with a 2 x 2 chequer of
// white and black, each texel sampled as above (a white texel keeps
// (1 - 1/256)^2 + (1/256)^2 of its white, a black one takes 2/256 - 2/256^2
// from its white neighbours); nothing of it outside the window's 12 x 8.
TEST_F(PixelTest, AStaticFormFillsItsWindowWithItsFrameAndItsTiledBody) {
  const std::string yellow = std::string("\x00\xFF\xFF\xFF", 4);
  std::string edge;
  for (int i = 0; i < 16; ++i) edge += yellow;
  const std::string white = std::string("\xFF\xFF\xFF\xFF", 4), black = std::string("\x00\x00\x00\xFF", 4);
  vtest::WriteFile(dir_ / "edge.tga", vtest::TgaBytes(4, 4, edge));
  vtest::WriteFile(dir_ / "body.tga", vtest::TgaBytes(2, 2, white + black + black + white));
  WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
  const std::string sheet = "=\"" + (dir_ / "edge.tga") + "\" ";
  WriteXml("Windows.xml", "<XUI><CONFIG ID=\"CONFIG\" IMG_BODY_1=\"" + (dir_ / "body.tga") +
                              "\" BODY_W_1=\"2\" BODY_H_1=\"2\" IMG_TB_1" + sheet + "TB_W_1=\"4\" TB_H_1=\"4\" IMG_LR_1" +
                              sheet + "LR_W_1=\"4\" LR_H_1=\"4\" IMG_CORNER_1" + sheet +
                              "CORNER_W_1=\"4\" CORNER_H_1=\"4\"/>"
                              "<STATIC_FORM ID=\"FRM_PANEL\" X=\"10\" Y=\"20\" W=\"12\" H=\"8\" STATIC_NUM=\"1\" "
                              "USE_ALPHA_ANI=\"0\"/></XUI>");
  ASSERT_TRUE(ParseUI("<UI><INTERFACE NAME=\"FRM_PANEL\"/></UI>"));
  DrawFrame();
  for (uint32_t y = 20; y < 28; ++y) {
    for (uint32_t x = 10; x < 22; ++x) {
      const bool inside = x >= 12 && x < 20 && y >= 22 && y < 26;
      if (!inside) {
        ExpectPixel(x, y, {255, 255, 0});
        continue;
      }
      // The chequer starts at the body's corner (12, 22) and repeats.
      const int level = (x - 12 + y - 22) % 2 == 0 ? 253 : 2;
      ExpectPixel(x, y, {level, level, level});
    }
  }
  for (const auto& around : {std::make_pair(9u, 20u), std::make_pair(22u, 27u), std::make_pair(10u, 19u),
                             std::make_pair(21u, 28u)})
    ExpectPixel(around.first, around.second, {0, 0, 255});
}

// The level of a white glyph texel over black: the glyph box holds white
// texels whose alpha is the 4-bit coverage; sampled as above (a texel
// outside the box is transparent black); text runs are tinted 255/256, so
// colour and alpha are at most 254/255.
int TextLevel(const FT_Bitmap& bitmap, int column, int row) {
  const float e = 1.0f / 256.0f, tint = 254.0f / 255.0f;
  auto texel = [&](int c, int r, float& rgb, float& a) {
    const bool inside = c < static_cast<int>(bitmap.width) && r < static_cast<int>(bitmap.rows);
    rgb = inside ? 1.0f : 0.0f;
    a = inside ? (bitmap.buffer[r * bitmap.pitch + c] >> 4) / 15.0f : 0.0f;
  };
  const int offsets[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const float weights[4] = {(1 - e) * (1 - e), e * (1 - e), (1 - e) * e, e * e};
  float rgb = 0, a = 0;
  for (int k = 0; k < 4; ++k) {
    float texelRgb = 0, texelA = 0;
    texel(column + offsets[k][0], row + offsets[k][1], texelRgb, texelA);
    rgb += weights[k] * texelRgb;
    a += weights[k] * texelA;
  }
  return static_cast<int>(rgb * tint * a * tint * 255.0f + 0.5f);
}

TEST_F(PixelTest, DejaVuTextShowsItsGlyphCoverageInFourBits) {
  XUI::CXUI_Font* font = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  ASSERT_NE(font, nullptr);
  Qd2DString block(XUI::tagTextStyle{0, 0xFFFFFFFF, font}, L"\x2588");
  Qd2DString letter(XUI::tagTextStyle{0, 0xFFFFFFFF, font}, L"A");
  NiDX9Renderer* engine = renderer_.Renderer();
  engine->SetBackgroundColor(NiColorA(0, 0, 0, 1));
  ASSERT_TRUE(engine->BeginFrame());
  ASSERT_TRUE(engine->BeginUsingRenderTargetGroup(engine->GetDefaultRenderTargetGroup(), 7));
  QdUIScene::SetUIRenderState(&renderer_.Wrapper());
  block.Draw(&renderer_.Wrapper(), 10, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
  letter.Draw(&renderer_.Wrapper(), 30, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
  EndFrame();

  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, 12);
  // Inside the full block: the text colour.
  ExpectPixel(14, 15, {253, 253, 253});
  ASSERT_EQ(FT_Load_Char(face, 'A', FT_LOAD_RENDER), 0);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int left = 30 + static_cast<int>(face->glyph->metrics.horiBearingX / 64);
  const int top = 10 + std::max(0, 12 - face->glyph->bitmap_top);
  int checked = 0;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int level = TextLevel(bitmap, static_cast<int>(column), static_cast<int>(row));
      // The device filters 4-bit texels in its own fixed point: two levels.
      ExpectPixel(left + column, top + row, {level, level, level}, 2);
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

TEST_F(PixelTest, AWindowsTextLineReachesTheScreen) {
  WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
  WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_LINE" X="20" Y="10" W="40" H="16" FONT="Font_Text"
                                 FONT_COLOR="-1" USE_ALPHA_ANI="0"/></XUI>)");
  ASSERT_TRUE(ParseUI(R"(<UI><INTERFACE NAME="FRM_LINE"/></UI>)"));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_LINE");
  ASSERT_NE(window, nullptr);
  window->VSetText(L"\x2588\x2588");
  DrawFrame();
  // White text tinted 255/256 over the blue clear.
  ExpectPixel(24, 16, {253, 253, 254});
  ExpectPixel(30, 16, {253, 253, 254});
  ExpectPixel(45, 16, {0, 0, 255});
}

TEST_F(PixelTest, AListClippedThroughItsThirdRowShowsOnlyWhatLiesAboveTheEdge) {
  vtest::WriteFile(dir_ / "row.tga", vtest::TgaBytes(16, 4, std::string(16 * 4 * 4, '\xFF')));
  XUI::ResourceHandle row = scene_->VCreateResource(vtest::Wide(dir_ / "row.tga"));
  ASSERT_NE(row, 0u);
  int32_t indices[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    XUI::SDrawRecord record;
    record.position = POINT3INT(8, 8 + 6 * i, 0);
    record.cellSize = POINT2(16, 4);
    record.imageSize = POINT2(16, 4);
    record.clip = win32::RECT{8, 8, 24, 22};  // the list ends inside the third row (20 to 23)
    ASSERT_TRUE(scene_->VRenderSprite(row, indices[i], record, true));
  }
  NiDX9Renderer* engine = renderer_.Renderer();
  engine->SetBackgroundColor(NiColorA(0, 0, 1, 1));
  ASSERT_TRUE(engine->BeginFrame());
  ASSERT_TRUE(engine->BeginUsingRenderTargetGroup(engine->GetDefaultRenderTargetGroup(), 7));
  QdUIScene::SetUIRenderState(&renderer_.Wrapper());
  const_cast<QdUIDrawList&>(scene_->GetDrawList()).Draw(&renderer_.Wrapper());
  scene_->ClearDrawList();
  EndFrame();
  ExpectPixel(10, 9, {255, 255, 255});   // first row
  ExpectPixel(10, 15, {255, 255, 255});  // second row
  ExpectPixel(10, 21, {255, 255, 255});  // third row, above the edge
  ExpectPixel(10, 22, {0, 0, 255});      // third row, below the edge
  ExpectPixel(10, 23, {0, 0, 255});
  ExpectPixel(10, 13, {0, 0, 255});      // between the rows
}


// Shaded drawing: grey scale replaces a texel by its luminance
// 0.3 R + 0.59 G + 0.11 B; brightening adds 0.2 to each of R, G and B
// before that. Every sprite below shows one texel colour, (192, 128, 64).
TEST_F(PixelTest, GreyAndBrightenedSpritesShowTheirShadedTexels) {
  vtest::WriteFile(dir_ / "amber.tga", vtest::TgaBytes(4, 4, [] {
                     std::string texels;
                     for (int i = 0; i < 16; ++i) texels += std::string("\x40\x80\xC0\xFF", 4);
                     return texels;
                   }()));
  struct Shaded {
    bool grey, bright;
    int32_t x;
    PixelRgb expected;
  };
  // Queued first, drawn last: the plain sprite comes after the shaded ones
  // and must not keep their shader.
  const Shaded sprites[] = {{false, false, 4, {192, 128, 64}},
                            {true, false, 16, {140, 140, 140}},   // 0.3*192 + 0.59*128 + 0.11*64 = 140.16
                            {false, true, 28, {243, 179, 115}},   // each + 51
                            {true, true, 40, {191, 191, 191}}};  // 0.3*243 + 0.59*179 + 0.11*115 = 191.16
  std::vector<XUI::ResourceHandle> images;
  for (const Shaded& sprite : sprites) {
    images.push_back(scene_->VCreateResource(vtest::Wide(dir_ / "amber.tga")));
    ASSERT_NE(images.back(), 0u);
    int32_t index = -1;
    XUI::SDrawRecord record;
    record.position = POINT3INT(sprite.x, 8, 0);
    record.cellSize = POINT2(8, 8);
    record.imageSize = POINT2(4, 4);
    record.grayscale = sprite.grey;
    record.twinkleLit = sprite.bright;
    ASSERT_TRUE(scene_->VRenderSprite(images.back(), index, record, true));
  }
  BeginFrame();
  const_cast<QdUIDrawList&>(scene_->GetDrawList()).Draw(&renderer_.Wrapper());
  scene_->ClearDrawList();
  EndFrame();
  for (const Shaded& sprite : sprites) {
    SCOPED_TRACE(::testing::Message() << "grey " << sprite.grey << ", bright " << sprite.bright);
    ExpectPixel(sprite.x + 1, 9, sprite.expected);
    ExpectPixel(sprite.x + 6, 14, sprite.expected);
  }
  ExpectPixel(14, 9, {0, 0, 255});
  for (XUI::ResourceHandle& image : images) scene_->VReleaseResource(image);
}

// A text page holds white texels with the glyph coverage in alpha; the
// rectangle's colour tints it: (0.75, 0.5, 0.25) becomes the bytes
// (191, 127, 63), shaded as the sprites above.
TEST_F(PixelTest, GreyAndBrightenedTextShowsItsShadedColour) {
  XUI::CXUI_Font* font = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  ASSERT_NE(font, nullptr);
  const struct {
    uint32_t flags;
    int16_t x;
    PixelRgb expected;
  } cases[] = {{0, 4, {191, 127, 63}},
               {1, 20, {139, 139, 139}},   // 0.3*191 + 0.59*127 + 0.11*63 = 139.16
               {2, 36, {242, 178, 114}},   // each + 51
               {3, 52, {190, 190, 190}}};  // 0.3*242 + 0.59*178 + 0.11*114 = 190.16
  std::vector<std::unique_ptr<Qd2DString>> texts;
  BeginFrame();
  for (const auto& shaded : cases) {
    texts.push_back(std::make_unique<Qd2DString>(XUI::tagTextStyle{0, 0xFFFFFFFF, font}, L"\x2588"));
    ASSERT_EQ(texts.back()->Segments().size(), 1u);
    NiScreenTexture* screen = texts.back()->Segments().front()->screenTexture;
    ASSERT_NE(screen, nullptr);
    NiScreenTexture::ScreenRect& rect = screen->GetScreenRect(0);
    rect.m_sPixLeft = shaded.x;
    rect.m_sPixTop = 20;
    rect.m_kColor = NiColorA(0.75f, 0.5f, 0.25f, 1.0f);
    screen->AddChangeFlags(15);
    Qd2DString::DrawToRenderer(&renderer_.Wrapper(), screen, shaded.flags, Qd2DString::DrawInfo());
  }
  EndFrame();
  for (const auto& shaded : cases) {
    SCOPED_TRACE(::testing::Message() << "flags " << shaded.flags);
    // Inside the full block (12 pixels high, its top 1 below the line's).
    ExpectPixel(shaded.x + 3, 26, shaded.expected);
  }
}

}  // namespace
