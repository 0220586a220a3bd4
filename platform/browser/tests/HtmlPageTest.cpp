#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/browser/HtmlPage.h"
#include "testing/TempDir.h"

namespace {

constexpr uint32_t kBlue = 0xFF0000FFu, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kWhite = 0xFFFFFFFFu;

struct Box {
  int32_t iX, iY, iWidth, iHeight;
  uint32_t uiColour;
};

// The picture as a page of one colour with boxes painted over it in order.
std::vector<uint32_t> Expected(int32_t iWidth, int32_t iHeight, uint32_t uiPage, const std::vector<Box>& kBoxes) {
  std::vector<uint32_t> kPixels(static_cast<size_t>(iWidth * iHeight), uiPage);
  for (const Box& kBox : kBoxes)
    for (int32_t y = kBox.iY; y < kBox.iY + kBox.iHeight; ++y)
      for (int32_t x = kBox.iX; x < kBox.iX + kBox.iWidth; ++x)
        kPixels[static_cast<size_t>(y * iWidth + x)] = kBox.uiColour;
  return kPixels;
}

std::unique_ptr<HtmlPage> PageOf(const vtest::TempDir& kDir, const std::string& kHtml) {
  vtest::WriteFile(kDir / "page.html", kHtml);
  return HtmlPage::Open(kDir / "page.html");
}

}  // namespace

// Boxes land where their margins, borders and sizes put them; the root's
// colour covers the whole picture; half-transparent colour blends.
TEST(HtmlPageTest, BoxesBordersAndBackgroundsAreDrawnPixelExact) {
  vtest::TempDir kDir;
  const auto spPage = PageOf(kDir,
                             "<html><body style='margin:0; background:#0000ff'>"
                             "<div style='margin:3px 0 0 2px; width:4px; height:5px; background:#ff0000;"
                             " border-left:1px solid #00ff00'></div>"
                             "<div style='margin-left:8px; width:2px; height:1px; background:rgba(255,0,0,0.5)'></div>"
                             "</body></html>");
  ASSERT_NE(spPage, nullptr);
  const HtmlCanvas& kPicture = spPage->Draw(12, 10);
  ASSERT_EQ(kPicture.Width(), 12);
  ASSERT_EQ(kPicture.Height(), 10);
  // Alpha 0.5 is 127 of 255: red (255*127 + 127) / 255 = 127, blue
  // (255*128 + 127) / 255 = 128.
  EXPECT_EQ(kPicture.Pixels(), Expected(12, 10, kBlue,
                                        {{2, 3, 1, 5, kGreen}, {3, 3, 4, 5, kRed}, {8, 8, 2, 1, 0xFF7F0080u}}));
}

// A page's style sheets are read from beside it, each once however they
// import each other; a page with no colour of its own is white.
TEST(HtmlPageTest, StyleSheetsBesideThePageAreAppliedEachReadOnce) {
  struct Case {
    const char* pcName;
    std::vector<std::pair<std::string, std::string>> kSheets;
    int32_t iWidth, iHeight;
    std::vector<Box> kBoxes;
  };
  const std::vector<Case> kCases = {
      {"one sheet",
       {{"look.css", "body { margin: 0 } p { margin: 1px 2px; height: 2px; background: #00ff00 }"}},
       6,
       5,
       {{2, 1, 2, 2, kGreen}}},
      {"sheets importing each other",
       {{"look.css", "@import url('b.css'); @import url('look.css'); body { margin: 0 }"},
        {"b.css", "@import url('look.css'); p { margin: 0; height: 1px; background: #ff0000 }"}},
       2,
       2,
       {{0, 0, 2, 1, kRed}}},
  };
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    vtest::TempDir kDir;
    for (const auto& kSheet : kCase.kSheets) vtest::WriteFile(kDir / kSheet.first, kSheet.second);
    const auto spPage =
        PageOf(kDir, "<html><head><link rel='stylesheet' href='look.css'></head><body><p></p></body></html>");
    ASSERT_NE(spPage, nullptr);
    EXPECT_EQ(spPage->Draw(kCase.iWidth, kCase.iHeight).Pixels(),
              Expected(kCase.iWidth, kCase.iHeight, kWhite, kCase.kBoxes));
  }
}

// Text is drawn in its colour inside its line only: a red "I" 20 pixels
// high, 10 pixels in, is a bar of red shades with at least one column fully
// covered; nothing else changes.
TEST(HtmlPageTest, TextIsDrawnInItsColourInsideItsLine) {
  vtest::TempDir kDir;
  const auto spPage = PageOf(kDir,
                             "<html><body style='margin:0; background:#000000; color:#ff0000; font-size:20px;"
                             " line-height:24px'><div style='padding-left:10px'>I</div></body></html>");
  ASSERT_NE(spPage, nullptr);
  const HtmlCanvas& kPicture = spPage->Draw(30, 30);
  bool bFull = false;
  int32_t iLeft = 30, iRight = -1;
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 30; ++x) {
      const uint32_t uiPixel = kPicture.Pixels()[static_cast<size_t>(y * 30 + x)];
      ASSERT_EQ(uiPixel & 0xFF00FFFFu, 0xFF000000u) << "only red shades at " << x << "," << y;
      if (uiPixel == 0xFF000000u) continue;
      EXPECT_LT(y, 24) << "inside the line";
      iLeft = std::min(iLeft, x);
      iRight = std::max(iRight, x);
      bFull = bFull || uiPixel == kRed;
    }
  }
  EXPECT_TRUE(bFull);
  EXPECT_GE(iLeft, 10);
  EXPECT_LE(iRight, 16) << "one narrow letter";
}

// Elements nested deeper than the layout's recursion can take are refused
// (counted as written: closing tags and empty elements step back or not at
// all), as are missing files; a page drawn at an unusable size is empty.
TEST(HtmlPageTest, MissingOrTooDeepPagesAndUnusableSizesGiveNothing) {
  vtest::TempDir kDir;
  EXPECT_EQ(HtmlPage::Open(kDir / "none.html"), nullptr);
  const auto Nested = [](int iDepth, const std::string& kInner) {
    std::string kHtml = "<html><body>";
    for (int i = 0; i < iDepth; ++i) kHtml += "<div>" + kInner;
    return kHtml + "</body></html>";
  };
  EXPECT_EQ(PageOf(kDir, Nested(HtmlPage::kDeepestNesting - 1, "")), nullptr);
  EXPECT_NE(PageOf(kDir, Nested(HtmlPage::kDeepestNesting - 2, "")), nullptr) << "html and body count too";
  std::string kFlat = "<html><body>";
  for (int i = 0; i < 3 * HtmlPage::kDeepestNesting; ++i) kFlat += "<p>a<br><img src='x'/><!-- <div> --></p>";
  EXPECT_NE(PageOf(kDir, kFlat + "</body></html>"), nullptr) << "closed, empty and commented elements";
  EXPECT_EQ(PageOf(kDir, Nested(100000, "")), nullptr);
  const auto spPage = PageOf(kDir, "<html><body style='background:#ff0000'></body></html>");
  ASSERT_NE(spPage, nullptr);
  for (const auto& kSize : std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {5, -1}, {4097, 2}}) {
    const HtmlCanvas& kPicture = spPage->Draw(kSize.first, kSize.second);
    EXPECT_EQ(kPicture.Width(), 0);
    EXPECT_TRUE(kPicture.Pixels().empty());
  }
  EXPECT_EQ(spPage->Draw(2, 1).Pixels(), (std::vector<uint32_t>{kRed, kRed})) << "drawn again for a usable size";
}

// The refresh a page asks for: its delay in milliseconds and its address
// made absolute against the page's folder.
TEST(HtmlPageTest, ARefreshIsReadFromThePage) {
  struct Case {
    const char* pcMeta;
    bool bRefresh;
    uint32_t uiDelayMs;
    std::string kUrl;
  };
  vtest::TempDir kDir;
  const std::string kFolder = "file://" + kDir.Path();
  const std::vector<Case> kCases = {
      {"http-equiv='refresh' content='5; url=about:blank'", true, 5000, "about:blank"},
      {"http-equiv='Refresh' content=\"0.5;URL='next.html'\"", true, 500, kFolder + "/next.html"},
      {"http-equiv='refresh' content=' 3 , url = \"about:blank\" '", true, 3000, "about:blank"},
      {"http-equiv='refresh' content='2'", true, 2000, ""},
      {"http-equiv='refresh' content='1;url=../up.html'", true, 1000,
       "file://" + kDir.Path().substr(0, kDir.Path().rfind('/')) + "/up.html"},
      {"http-equiv='refresh' content='99999999999; url=about:blank'", true, HtmlPage::kLongestDelayMs, "about:blank"},
      {"http-equiv='refresh' content='x; url=about:blank'", false, 0, ""},
      {"http-equiv='refreshing' content='1; url=about:blank'", false, 0, ""},
      {"name='refresh' content='1; url=about:blank'", false, 0, ""},
  };
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcMeta);
    const auto spPage = PageOf(kDir, std::string("<html><head><meta ") + kCase.pcMeta + "></head><body></body></html>");
    ASSERT_NE(spPage, nullptr);
    ASSERT_EQ(spPage->GetRefresh().has_value(), kCase.bRefresh);
    if (!kCase.bRefresh) continue;
    EXPECT_EQ(spPage->GetRefresh()->uiDelayMs, kCase.uiDelayMs);
    EXPECT_EQ(spPage->GetRefresh()->kUrl, kCase.kUrl);
  }
}
