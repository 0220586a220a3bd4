#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/UIVertex.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "platform/win32/MemoryDC.h"
#include "xui/text/CXUI_Font.h"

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
  // Ending below the bottom: rows up to H - 1 drawn (5 of them); ending
  // past the right: columns up to W - 1.
  for (const Case& c : {Case{10, height - 5, 29.5f, 95.5f}, Case{width - 5, 10, 127.5f, 23.5f}}) {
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

}  // namespace
