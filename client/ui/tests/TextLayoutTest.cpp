#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/UIVertex.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "base/util/ClockService.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/MemoryDC.h"
#include "testing/FreshRun.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// A font of known sizes: every character 10 pixels wide unless listed,
// lines as high as asked, each glyph a solid white block.
class BlockFont : public XUI::CXUI_Font {
 public:
  BlockFont(int32_t lineHeight, std::map<wchar_t, int32_t> widths = {})
      : XUI::CXUI_Font(L"Block"), lineHeight_(lineHeight), widths_(std::move(widths)) {}
  int32_t CharWidth(wchar_t ch) override {
    const auto found = widths_.find(ch);
    return found == widths_.end() ? 10 : found->second;
  }
  int32_t LineHeight() override { return lineHeight_; }
  int32_t DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch, wchar_t ch,
                   uint16_t color) override {
    const int32_t advance = CharWidth(ch);
    for (int32_t j = 0; j < lineHeight_ - 4; ++j)
      for (int32_t i = 0; i < advance; ++i) {
        const int64_t at = int64_t(y + j) * pitch + x + i;
        if (x + i < pitch && at >= 0 && static_cast<size_t>(at) < bufferLen) buffer[at] = color;
      }
    return advance;
  }

 private:
  int32_t lineHeight_;
  std::map<wchar_t, int32_t> widths_;
};

std::pair<int32_t, int32_t> XY(POINT2 point) { return {point.x, point.y}; }

class TextLayoutTest : public uitest::UISceneTest {
 protected:
  std::unique_ptr<Qd2DString> Text(XUI::CXUI_Font& font, const std::wstring& text) {
    return std::make_unique<Qd2DString>(XUI::tagTextStyle{0, 0xFFFFFFFF, &font}, text);
  }
  std::vector<QdUIVertex> LastDrawVertices() {
    const D3D9RecordingBackend::Draw& draw = renderer_.Log().Draws().back();
    std::vector<QdUIVertex> vertices(draw.kVertices.size() / sizeof(QdUIVertex));
    std::memcpy(vertices.data(), draw.kVertices.data(), vertices.size() * sizeof(QdUIVertex));
    return vertices;
  }
};

TEST_F(TextLayoutTest, ColourRunsBecomeSegmentsWithColoursOverTwoHundredFiftySix) {
  BlockFont font(16);
  auto text = Text(font, L"{C=0xFFFFFF00/}abc{C=0xFFFF0000/}de");
  ASSERT_EQ(text->Segments().size(), 2u);
  const float f = 255.0f / 256.0f;
  EXPECT_EQ(text->Segments().front()->color, NiColorA(f, f, 0, f));
  EXPECT_EQ(text->Segments().back()->color, NiColorA(f, 0, 0, f));
  EXPECT_EQ(text->Segments().back()->pageRect.left, 30);
  EXPECT_EQ(XY(text->GetSize()), std::make_pair(50, 16));
  // White text stays just short of 1: text keeps its own divisor.
  auto white = Text(font, L"{C=0xFFFFFFFF/}w");
  EXPECT_EQ(white->Segments().front()->color, NiColorA(f, f, f, f));

  Qd2DString measured(text->StyledText(), false, true, -1, false);
  EXPECT_EQ(XY(measured.SetResource(true, true, -1, false)), std::make_pair(50, 16));
  EXPECT_EQ(measured.Segments().size(), 1u) << "measuring never splits by colour";
  EXPECT_EQ(measured.PageCount(), 0u);
}

TEST_F(TextLayoutTest, EmptyTextsAndLinePositions) {
  BlockFont font(16);
  auto empty = Text(font, L"");
  EXPECT_EQ(XY(empty->GetSize()), std::make_pair(0, 0));
  EXPECT_EQ(empty->PageCount(), 0u);
  auto lines = Text(font, L"aaa\n\nbb");
  EXPECT_EQ(XY(lines->GetSize()), std::make_pair(30, 48)) << "an empty line counts with the height of the line above";
  EXPECT_EQ(XY(lines->GetLinePos(0)), std::make_pair(0, 0));
  EXPECT_EQ(XY(lines->GetLinePos(2)), std::make_pair(0, 32));
  auto leading = Text(font, L"\n\nbb");
  EXPECT_EQ(XY(leading->GetSize()), std::make_pair(20, 16)) << "leading empty lines add nothing";
}

TEST_F(TextLayoutTest, ALineWiderThanThePageGoesOnOnAFreshPage) {
  BlockFont font(16);
  auto text = Text(font, std::wstring(30, L'a'));
  ASSERT_EQ(text->Segments().size(), 2u);
  EXPECT_EQ(text->PagesInUse(), 2);
  const Qd2DString::Segment& second = *text->Segments().back();
  EXPECT_EQ(second.pageRect.left, 0);
  EXPECT_EQ(second.pageRect.top, 16) << "at the row height of the closed row";
  EXPECT_NE(second.page, text->Segments().front()->page);

  // 25 characters fill a row; the third row's page starts it at the row
  // height again, not below the second row.
  auto longer = Text(font, std::wstring(60, L'a'));
  ASSERT_EQ(longer->Segments().size(), 3u);
  EXPECT_EQ(longer->PagesInUse(), 3);
  const Qd2DString::Segment& third = *longer->Segments().back();
  EXPECT_EQ(third.pageRect.left, 0);
  EXPECT_EQ(third.pageRect.top, 16);
  EXPECT_EQ(third.pageRect.right, 100);
}

TEST_F(TextLayoutTest, GlyphsLargerThanAPageEndTheLayoutClipped) {
  BlockFont wide(16, {{L'W', 300}});
  auto text = Text(wide, L"aWb");
  EXPECT_LE(text->PagesInUse(), 4);
  ASSERT_EQ(text->Segments().size(), 3u);
  std::vector<const Qd2DString::Segment*> segments;
  for (const auto& segment : text->Segments()) segments.push_back(segment.get());
  EXPECT_EQ(segments[1]->pageRect.right - segments[1]->pageRect.left, 256) << "clipped to the page";

  BlockFont tall(80);
  auto high = Text(tall, L"ab\ncd");
  EXPECT_LE(high->PagesInUse(), 4);
  for (const auto& segment : high->Segments()) EXPECT_LE(segment->pageRect.bottom, 64);
}

TEST_F(TextLayoutTest, LinesAlignInsideTheWidestLine) {
  BlockFont font(16);
  struct Case {
    uint32_t flags;
    float firstLineX, secondLineX;
  };
  // Lines of 60 and 100 pixels drawn at x = 0.
  for (const Case& c : {Case{0x10, 20, 0}, Case{0x20, 40, 0}, Case{0x30, 20, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.flags);
    auto text = Text(font, L"aaaaaa\naaaaaaaaaa");
    BeginFrame();
    text->Draw(&renderer_.Wrapper(), 0, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, c.flags);
    EndFrame();
    EXPECT_EQ(text->Segments().front()->drawnX, c.firstLineX);
    EXPECT_EQ(text->Segments().back()->drawnX, c.secondLineX);
    EXPECT_EQ(text->Segments().back()->drawnY, 26.0f);
  }
}

TEST_F(TextLayoutTest, SegmentsAreClippedToTheWholeViewport) {
  BlockFont font(14);
  auto text = Text(font, L"aa");
  const int32_t width = 128, height = 96;
  struct Case {
    int32_t x, y;
    float right, bottom;
  };
  // Reaching the bottom or the right edge ends one row or column short of
  // it: a text 14 high at H - 5 keeps 4 rows (to H - 1), one reaching past
  // W ends at W - 1; the vertices carry the half-pixel offset.
  for (const Case& c : {Case{10, height - 5, 29.5f, 94.5f}, Case{width - 5, 10, 126.5f, 23.5f},
                        Case{width - 20, 10, 126.5f, 23.5f}}) {
    BeginFrame();
    renderer_.Log().Forget();
    text->Draw(&renderer_.Wrapper(), c.x, c.y, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
    EndFrame();
    ASSERT_FALSE(renderer_.Log().Draws().empty());
    const std::vector<QdUIVertex> v = LastDrawVertices();
    EXPECT_EQ(v[3].x, c.right);
    EXPECT_EQ(v[3].y, c.bottom);
  }
}

TEST_F(TextLayoutTest, TextIntoADeviceContextScalesEachTexelByItsAlpha) {
  QdDynamicTexture* page = g_DynamicTextureMan.Create(256, 64, NiTexture::FormatPrefs(), true);
  ASSERT_NE(page, nullptr);
  int32_t pitch = 0;
  uint16_t* texels = page->Lock(pitch, true);
  texels[0] = 0xFFFF;
  texels[1] = 0xF888;
  texels[2] = 0x7F00;
  page->Update();
  win32::MemoryDC dc(4, 1);
  NiScreenTexture::ScreenRect rect;
  rect.m_usPixWidth = 3;
  rect.m_usPixHeight = 1;
  Qd2DString::BlitToDC(dc, page, rect, NiColorA(1, 1, 1, 1));
  EXPECT_EQ(dc.GetPixel(0, 0), win32::RGB(225, 225, 225));
  EXPECT_EQ(dc.GetPixel(1, 0), win32::RGB(120, 120, 120));
  // Alpha 7 of 15 is 112; red 15 is 240/256.
  EXPECT_EQ(dc.GetPixel(2, 0), win32::RGB(105, 0, 0));
  EXPECT_EQ(dc.GetPixel(3, 0), 0u);
  g_DynamicTextureMan.Destroy(page);
}

// The chat window's lines: each run is copied in its own colour times the
// draw colour, as on the screen.
TEST_F(TextLayoutTest, RunsIntoADeviceContextKeepTheirColours) {
  BlockFont font(14);
  auto text = Text(font, L"{C=0xFFFF0000/}a{C=0xFF00FF00/}b");
  win32::MemoryDC dc(30, 20);
  text->DrawToDC(dc, 40, 30, 0, 0, NiColorA(1, 1, 1, 1));
  // A glyph texel of alpha 15 and white 15 under a run colour of 255/256:
  // 240 x 255/256 x 240/256 = 224.1.
  EXPECT_EQ(dc.GetPixel(1, 1), win32::RGB(224, 0, 0));
  EXPECT_EQ(dc.GetPixel(11, 1), win32::RGB(0, 224, 0));
  win32::MemoryDC halfDc(30, 20);
  text->DrawToDC(halfDc, 40, 30, 0, 0, NiColorA(0.5f, 1, 1, 1));
  EXPECT_EQ(halfDc.GetPixel(1, 1), win32::RGB(112, 0, 0));
}

// Six runs of one character each, red and green in turn.
constexpr const wchar_t* kSixRuns =
    L"{C=0xFFFF0000/}a{C=0xFF00FF00/}b{C=0xFFFF0000/}c{C=0xFF00FF00/}d{C=0xFFFF0000/}e{C=0xFF00FF00/}f";

TEST_F(TextLayoutTest, TypingRevealsARunEveryFifthOfASecondAndFadesInTheNewest) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  Kt::ManualClock clock;
  clock.SetTick(10000);
  BlockFont font(16);
  Qd2DString text;
  text.SetTypingEffect(true);
  text.SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, &font}, kSixRuns, -1, false);
  ASSERT_EQ(text.Segments().size(), 6u);
  // The newest runs fade in over a third of a step (a fade scale of 1/3):
  // alpha = (revealed - i) / 3 + (t - 0.2 i) / (0.2 / 3), at most 1, times
  // the run's own 255/256, in bytes truncated.
  struct Step {
    uint32_t ms;
    int32_t revealed;
    std::vector<uint32_t> alphas;  // of the runs drawn, in order
    bool complete;
  };
  const Step steps[] = {
      {50, 0, {190}, false},                               // 0.75 * 255/256 * 255 = 190.5
      {250, 1, {254, 190}, false},                         // run 1: (0.25 - 0.2) * 15 = 0.75
      {450, 2, {254, 254, 190}, false},
      {1030, 5, {254, 254, 254, 254, 254, 114}, false},   // run 5: 0.03 * 15 = 0.45; 114.3
      {1900, 9, {254, 254, 254, 254, 254, 254}, false},   // 6 runs < 9 - 3 does not hold yet
      {2100, 10, {254, 254, 254, 254, 254, 254}, true}};  // 6 < 10 - 3
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.ms << " ms");
    clock.SetTick(10000 + step.ms);
    BeginFrame();
    renderer_.Log().Forget();
    text.Draw(&renderer_.Wrapper(), 0, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
    std::vector<uint32_t> alphas;
    for (const D3D9RecordingBackend::Draw& draw : renderer_.Log().Draws()) {
      QdUIVertex first;
      std::memcpy(&first, draw.kVertices.data(), sizeof(first));
      alphas.push_back(first.diffuse >> 24);
    }
    EndFrame();
    EXPECT_EQ(text.Revealed(), step.revealed);
    EXPECT_EQ(alphas, step.alphas);
    EXPECT_EQ(text.IsComplete(), step.complete);
  }
  // Started again: from nothing at the same moment.
  text.StartTypingEffect();
  BeginFrame();
  renderer_.Log().Forget();
  text.Draw(&renderer_.Wrapper(), 0, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
  EXPECT_EQ(renderer_.Log().Draws().size(), 1u);
  EndFrame();
  EXPECT_EQ(text.Revealed(), 0);
  EXPECT_FALSE(text.IsComplete());
}

TEST_F(TextLayoutTest, WithoutTypingEveryRunShowsAndTheTextIsCompleteOnceDrawn) {
  Kt::ManualClock clock;
  BlockFont font(16);
  auto text = Text(font, kSixRuns);
  EXPECT_EQ(text->Revealed(), 6);
  EXPECT_FALSE(text->IsComplete());
  text->StartTypingEffect();
  BeginFrame();
  renderer_.Log().Forget();
  text->Draw(&renderer_.Wrapper(), 0, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
  EXPECT_EQ(renderer_.Log().Draws().size(), 6u);
  EndFrame();
  EXPECT_TRUE(text->IsComplete());
}

// The block font with one animated glyph, '*': its frame changes every
// 100 ms of the engine clock, frame 0 filling the glyph's upper six rows and
// frame 1 the six below them.
class FrameFont : public BlockFont {
 public:
  FrameFont() : BlockFont(16), start_(NiSystemSeconds()) {}
  bool IsAnimatedGlyph(wchar_t ch) override { return ch == L'*'; }
  int32_t DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch, wchar_t ch,
                   uint16_t color) override {
    if (ch != L'*') {
      ++plainDraws;
      return BlockFont::DrawChar(buffer, bufferLen, x, y, pitch, ch, color);
    }
    const int32_t frame = static_cast<int32_t>((NiSystemSeconds() - start_) / 0.1f) % 2;
    for (int32_t row = 6 * frame; row < 6 * frame + 6; ++row)
      for (int32_t column = 0; column < 10; ++column) buffer[(y + row) * pitch + x + column] = color;
    return 10;
  }
  int plainDraws = 0;

 private:
  float start_;
};

TEST_F(TextLayoutTest, AnimatedGlyphsShowTheirCurrentFrameAtEachDraw) {
  Kt::ManualClock clock;
  FrameFont font;
  auto text = Text(font, L"a*");
  ASSERT_EQ(text->Segments().size(), 1u);
  const Qd2DString::Segment& segment = *text->Segments().front();
  ASSERT_TRUE(segment.animated);
  const uint16_t* page = segment.page->GetPixels();
  auto texel = [&](int x, int y) { return page[y * Qd2DString::PAGE_WIDTH + x]; };
  EXPECT_EQ(texel(12, 2), 0xFFFF);
  EXPECT_EQ(texel(12, 8), 0);
  const int plainDraws = font.plainDraws;
  const struct {
    uint32_t advance;
    uint16_t upper, lower;
  } frames[] = {{150, 0, 0xFFFF}, {100, 0xFFFF, 0}, {30, 0xFFFF, 0}};  // frames 1, 0 (at 250 ms), 0
  for (const auto& frame : frames) {
    clock.Advance(frame.advance);
    BeginFrame();
    text->Draw(&renderer_.Wrapper(), 0, 10, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
    EndFrame();
    EXPECT_EQ(texel(12, 2), frame.upper);
    EXPECT_EQ(texel(12, 8), frame.lower);
    EXPECT_EQ(texel(2, 8), 0xFFFF) << "the plain glyph beside it stays";
  }
  EXPECT_EQ(font.plainDraws, plainDraws) << "only animated glyphs are drawn again";
}

// The program's font set-up gives the window library the interface's own
// measure: a text's size as it is laid out, without a width limit.
TEST_F(TextLayoutTest, TheFontManagerMeasuresTextsAsTheyAreLaidOut) {
  BlockFont font(16);
  auto lines = Text(font, L"aaa\n\nbb");
  XUI::CXUI_FontManager& fonts = XUI::CXUI_FontManager::Instance();
  ASSERT_TRUE(Qd2DString::InstallFontCallbacks());
  EXPECT_EQ(XY(fonts.CalcTextSize(lines->StyledText())), std::make_pair(30, 48));
  EXPECT_EQ(XY(fonts.CalcTextSize(Text(font, L"")->StyledText())), std::make_pair(0, 0));
  fonts.SetTextSizeCallback(nullptr);
}

TEST_F(TextLayoutTest, FontFilesAreReadWholeIntoTheBlockTheFaceReadsFrom) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  const std::string dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  FT_Face face = nullptr;
  std::vector<uint8_t> block;
  EXPECT_EQ(Qd2DString::LoadFontFile(vtest::Wide(dejaVu), library, &face, block), std::filesystem::file_size(dejaVu));
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(face->family_name, "DejaVu Sans");
  EXPECT_EQ(block.size(), std::filesystem::file_size(dejaVu));
  FT_Done_Face(face);

  vtest::WriteFile(dir_ / "broken.ttf", "not a font");
  vtest::WriteFile(dir_ / "empty.ttf", "");
  const struct {
    std::string path;
    size_t size;
  } refused[] = {{dir_ / "broken.ttf", 10}, {dir_ / "empty.ttf", 0}, {dir_ / "missing.ttf", 0}};
  for (const auto& file : refused) {
    SCOPED_TRACE(file.path);
    EXPECT_EQ(Qd2DString::LoadFontFile(vtest::Wide(file.path), library, &face, block), file.size);
    EXPECT_EQ(face, nullptr);
    EXPECT_TRUE(block.empty()) << "the block goes with a refused face";
  }
  FT_Done_FreeType(library);

  EXPECT_EQ(Qd2DString::FontFileLoaderFor(1), &Qd2DString::LoadFontFile);
  EXPECT_EQ(Qd2DString::FontFileLoaderFor(3), nullptr) << "read from disk in that region";
  std::unique_ptr<XUI::CXUI_2DString> made(
      Qd2DString::CreateForFonts(Text(*XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text"), L"ab")->StyledText()));
  ASSERT_NE(dynamic_cast<Qd2DString*>(made.get()), nullptr);
  EXPECT_EQ(static_cast<Qd2DString*>(made.get())->Segments().size(), 1u) << "laid out at once";
}

}  // namespace
