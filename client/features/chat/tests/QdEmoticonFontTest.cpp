/*
 * Builds emoticon fonts from XML documents and two small GIFs in a temporary folder, then checks
 * the sizes, the frame timing and the 16-bit pixels they give. A test writes its document before
 * it constructs the font, because the constructor reads it, and names it without a folder. The
 * drawing tests fill a buffer with a known value first, so that pixels the font must not touch can
 * be told from those it wrote.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "client/features/chat/QdEmoticonFont.h"
#include "platform/imagekit/CxImage.h"
#include "platform/imagekit/tests/HandMadeGifs.h"
#include "testing/TempDir.h"

namespace {

// A client folder beside an XML folder, the client folder the working one
// while the test runs; the pictures lie in the temporary folder.
class EmoticonFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir((dir / "XML").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir / "run").c_str(), 0755), 0);
    char acCwd[4096] = {};
    // The old working folder has to be read before chdir. TearDown goes back to it while the
    // temporary folder still exists, since the members are destroyed after TearDown.
    ASSERT_NE(::getcwd(acCwd, sizeof acCwd), nullptr);
    saved = acCwd;
    ASSERT_EQ(::chdir((dir / "run").c_str()), 0);
    const std::vector<uint8_t> kThree = gifdata::ThreeFrames();
    const std::vector<uint8_t> kSquare = gifdata::Square16();
    vtest::WriteFile(dir / "three.gif", std::string(kThree.begin(), kThree.end()));
    vtest::WriteFile(dir / "square.gif", std::string(kSquare.begin(), kSquare.end()));
  }
  void TearDown() override { ASSERT_EQ(::chdir(saved.c_str()), 0); }

  // Code 65 comes twice, first with the square and then with the three-frame picture, and code 67
  // sits in an element of another name. That lets a test see which entry of a repeated ID counts
  // and whether foreign elements are skipped.
  void Document(const std::string& name, const std::string& rootAttributes) {
    vtest::WriteFile(dir / ("XML/" + name), "<FONT " + rootAttributes + ">" + "<EMOTICON ID=\"65\" PATH=\"" +
                                                 (dir / "square.gif") + "\"/>" + "<EMOTICON ID=\"66\" PATH=\"" +
                                                 (dir / "three.gif") + "\"/>" + "<EMOTICON ID=\"65\" PATH=\"" +
                                                 (dir / "three.gif") + "\"/><OTHER ID=\"67\"/></FONT>");
  }

  vtest::TempDir dir;
  std::string saved;
  Kt::ManualClock clock;
};

TEST_F(EmoticonFontTest, DocumentGivesHeightAndTheFirstOfEachId) {
  Document("Font.xml", "");
  QdEmoticonFont kFont(L"EmoticonFont", "Font.xml");
  // Without FONT_HEIGHT the line is 19 high, more than the 16 rows of the square.
  EXPECT_EQ(kFont.LineHeight(), 19);
  EXPECT_EQ(kFont.EmoticonCount(), 2u);
  EXPECT_EQ(kFont.CharWidth(65), 16);
  EXPECT_EQ(kFont.CharHeight(66), 2);
  EXPECT_EQ(kFont.CharWidth(67), 0);
  // Code 65 would be animated if its second entry had replaced the first.
  EXPECT_FALSE(kFont.IsAnimatedGlyph(65));
  EXPECT_TRUE(kFont.IsAnimatedGlyph(66));
  // The two characters are codes 65 and 66; the height is that of the line, not of the pictures.
  EXPECT_EQ(kFont.TextHeight(L"\x41\x42"), 19);
  EXPECT_EQ(kFont.GetFontKind(), 1);
}

TEST_F(EmoticonFontTest, FrameDurationsAreTwelveMillisecondsADelayAndZeroIs108) {
  const std::vector<uint8_t> kGif = gifdata::ThreeFrames();
  CxImage kImage;
  // This must be set before Decode, or the later frames are not kept.
  kImage.SetRetreiveAllFrames(true);
  ASSERT_TRUE(kImage.Decode(kGif.data(), kGif.size(), CXIMAGE_FORMAT_GIF));
  // The frames last 120, 108 and 60 ms, so they end at 120, 228 and 288. A tick equal to an end
  // still belongs to the frame before it, except that 288 wraps to 0. The last case is 1640, which
  // leaves 200 after five rounds and falls in the second frame.
  const std::pair<uint32_t, int32_t> cases[] = {{0, 0},   {120, 0}, {121, 1}, {228, 1},
                                                {229, 2}, {287, 2}, {288, 0}, {288 * 5 + 200, 1}};
  for (const auto& c : cases) EXPECT_EQ(QdEmoticonFont::FrameAt(kImage, 3, c.first), c.second) << c.first;
}

TEST_F(EmoticonFontTest, GlyphSitsOnTheLineBottomAndStaysInsideItsRow) {
  Document("Tall.xml", "FONT_HEIGHT=\"24\"");
  Document("Short.xml", "FONT_HEIGHT=\"12\"");
  QdEmoticonFont kTall(L"Tall", "Tall.xml");
  QdEmoticonFont kShort(L"Short", "Short.xml");
  constexpr int32_t kPitch = 32;
  constexpr uint16_t kUntouched = 0xAAAA;
  // The target has 32 pixels to a row and 40 rows, all set to a value the glyph does not contain.
  std::vector<uint16_t> kTarget(kPitch * 40, kUntouched);
  // In a line of 24 the 16 rows of the glyph start at 24 - 16 = 8 and end at 23, so rows 7 and 24
  // keep their old value.
  EXPECT_EQ(kTall.DrawChar(kTarget.data(), kTarget.size(), 0, 0, kPitch, 65, 0), 16);
  EXPECT_EQ(kTarget[7 * kPitch], kUntouched);
  EXPECT_EQ(kTarget[8 * kPitch], 0xFFED);      // index 1, opaque
  EXPECT_EQ(kTarget[8 * kPitch + 1], 0x0123);  // index 0, transparent
  EXPECT_EQ(kTarget[23 * kPitch + 15], 0x0123);
  EXPECT_EQ(kTarget[24 * kPitch], kUntouched);
  std::vector<uint16_t> kTop(kPitch * 40, kUntouched);
  // A line of 12 is lower than the glyph, and 12 - 16 would put it above the target; it starts at
  // row 0 instead.
  kShort.DrawChar(kTop.data(), kTop.size(), 0, 0, kPitch, 65, 0);
  EXPECT_EQ(kTop[0], 0xFFED);
  std::vector<uint16_t> kEdge(kPitch * 20, kUntouched);
  // At column 28 just four columns fit. The rest is cut off and does not run into the next row,
  // yet the full width of 16 is returned so that the text position still advances.
  EXPECT_EQ(kShort.DrawChar(kEdge.data(), kEdge.size(), kPitch - 4, 0, kPitch, 65, 0), 16);
  EXPECT_EQ(kEdge[kPitch - 4], 0xFFED);
  EXPECT_EQ(kEdge[kPitch], kUntouched);
  EXPECT_EQ(kEdge[kPitch - 5], kUntouched);
  // Rows below the target are left out; an unknown code draws nothing.
  EXPECT_EQ(kShort.DrawChar(kEdge.data(), kEdge.size(), 0, 10, kPitch, 65, 0), 16);
  // The glyph would cover rows 10 to 25, but the buffer ends with row 19, which is still drawn.
  EXPECT_EQ(kEdge[19 * kPitch + 1], 0x0123);
  EXPECT_EQ(kShort.DrawChar(kEdge.data(), kEdge.size(), 0, 0, kPitch, 90, 0), 0);
}

TEST_F(EmoticonFontTest, AnimatedGlyphDrawsTheFrameOfTheClock) {
  // The line is as high as the picture, so the glyph fills the 2 by 2 target exactly.
  Document("Font.xml", "FONT_HEIGHT=\"2\"");
  QdEmoticonFont kFont(L"EmoticonFont", "Font.xml");
  std::vector<uint16_t> kTarget(2 * 2, 0);
  clock.SetTick(130);  // the second frame: its pixel top right, opaque
  kFont.DrawChar(kTarget.data(), kTarget.size(), 0, 0, 2, 66, 0);
  EXPECT_EQ(kTarget, (std::vector<uint16_t>{0xF123, 0xFFED, 0xF123, 0xF123}));
  clock.SetTick(250);  // the third: bottom right on transparent
  kFont.DrawChar(kTarget.data(), kTarget.size(), 0, 0, 2, 66, 0);
  // The transparent pixels are written too, with their top four bits zero: nothing of the frame
  // drawn before shows through.
  EXPECT_EQ(kTarget, (std::vector<uint16_t>{0x0123, 0x0123, 0x0123, 0xFFED}));
}

TEST_F(EmoticonFontTest, MissingDocumentLeavesTheFontEmpty) {
  // A failed load does not throw; codes then measure 0 wide, like unknown ones.
  QdEmoticonFont kFont(L"EmoticonFont", "Missing.xml");
  EXPECT_EQ(kFont.EmoticonCount(), 0u);
  EXPECT_EQ(kFont.CharWidth(65), 0);
}

}  // namespace
