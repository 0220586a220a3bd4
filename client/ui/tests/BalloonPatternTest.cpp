/*
 * Balloon patterns are written as XML text, parsed into the pattern manager and compared with the
 * sizes, steps and offsets it derives from their pieces. Errors do not come back as values:
 * parsing returns false and the texts are collected from the message boxes recorded as shown. Both
 * the manager and that record are global, so the fixture empties them before a test starts. The
 * last test takes the route of the XML object factory to the same manager.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <regex>
#include <string>

#include "client/app/QdXmlObjectFactory.h"
#include "client/ui/QdBalloonImageMng.h"
#include "client/ui/WidgetDataRows.h"
#include "platform/win32/MessageBox.h"

namespace {

using BalloonUtil::BalloonPattern;
using BalloonUtil::QdBalloonImageMng;

// A BALLOON element with its pieces; TOP and TAIL widths as given.
std::string BalloonXml(const std::string& attributes, float topWidth, float tailWidth,
                       const std::string& extra = "", bool withCenter = true) {
  std::string xml = "<BALLOON " + attributes + ">";
  xml += R"(<TEXT_OFFSET X="6" Y="5" GAP_RIGHT="4" GAP_BOTTOM="3"/><NAME_OFFSET X="7" Y="2"/>)";
  const char* names[] = {"LEFT_TOP", "TOP", "RIGHT_TOP", "LEFT", "CENTER", "RIGHT", "LEFT_BOTTOM", "BOTTOM",
                         "RIGHT_BOTTOM", "TAIL"};
  for (const char* name : names) {
    if (!withCenter && std::string(name) == "CENTER") continue;
    // Pieces are 8 x 9 unless named below. LEFT_TOP, TOP, TAIL and LEFT get measures of their own,
    // so a derived value shows which piece it was taken from.
    std::string w = "8", h = "9";
    if (std::string(name) == "TOP") w = std::to_string(topWidth);
    if (std::string(name) == "TAIL") w = std::to_string(tailWidth);
    if (std::string(name) == "LEFT_TOP") w = "10.5";
    if (std::string(name) == "LEFT") h = "12";
    xml += std::string("<PIECE NAME=\"") + name + "\" X=\"1\" Y=\"2\" W=\"" + w + "\" H=\"" + h + "\"/>";
  }
  // The extra elements come after the regular pieces, so a repeated name there is the second one
  // read.
  return xml + extra + "</BALLOON>";
}

class BalloonPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdBalloonImageMng::Instance().Clear();
    win32::MessageBox::ClearShown();
  }
  void TearDown() override { QdBalloonImageMng::Instance().Clear(); }
  // The document is emptied first, so one test can parse several texts in turn.
  bool Parse(const std::string& xml) {
    document_.Clear();
    document_.Parse(xml.c_str());
    return QdBalloonImageMng::Instance().ParseXml(document_.RootElement(), nullptr);
  }
  // Joins the texts of all boxes, one to a line, and checks on the way that each carries the
  // expected caption.
  std::wstring Errors() const {
    std::wstring all;
    for (const auto& box : win32::MessageBox::Shown()) {
      EXPECT_EQ(box.caption, L"BalloonForm.xml Error");
      all += box.text + L"\n";
    }
    return all;
  }
  TiXmlDocument document_;
};

TEST_F(BalloonPatternTest, PatternsDeriveTheirFrameFromThePieces) {
  ASSERT_TRUE(Parse("<BALLOON_FORM>" + BalloonXml(R"(ID="3" IMG="ui/b.tga" PATTERN_TOP="no" PATTERN_LEFT="1")", 16, 24) +
                    BalloonXml(R"(ID="4" IMG="ui/c.tga" PATTERN_TOP="0")", 12, 24) + "</BALLOON_FORM>"));
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
  const BalloonPattern three = QdBalloonImageMng::Instance().GetPattern(3);
  EXPECT_EQ(three.imagePath, "ui/b.tga");
  EXPECT_EQ(three.frameWidth, 18) << "10.5 + 8, truncated";
  // The heights of two corner pieces: 9 + 9.
  EXPECT_EQ(three.frameHeight, 18);
  EXPECT_EQ(three.stepX, 16) << "any text but 0 is true";
  // The steps are the width of TOP and the height of LEFT, here 16 and 12, and are set only when
  // the matching PATTERN attribute is true.
  EXPECT_EQ(three.stepY, 12);
  // The tail covers whole widths of TOP, rounded down: 24 / 16 gives 1 here, and 24 / 12 gives 2
  // for pattern 4.
  EXPECT_EQ(three.tailSpan, 1);
  EXPECT_EQ(three.textOffset.x, 6.0f);
  EXPECT_EQ(three.gap.y, 3.0f);
  EXPECT_EQ(three.nameOffset.x, 7.0f);
  EXPECT_EQ(three.GetPiece(BalloonUtil::PIECE_TAIL).size.x, 24.0f);
  const BalloonPattern four = QdBalloonImageMng::Instance().GetPattern(4);
  EXPECT_EQ(four.stepX, 0);
  // PATTERN_LEFT is not given for this pattern, which counts as false.
  EXPECT_EQ(four.stepY, 0);
  EXPECT_EQ(four.tailSpan, 2);
}

TEST_F(BalloonPatternTest, ErrorsAreShownAfterTheFileAndGoodPatternsStay) {
  // In order: a pattern without its CENTER, one without an image, one with a repeated TOP and a
  // name in the wrong case, a second pattern 5 and an element of another name. Parsing goes on
  // after each of them, so all are reported in one run.
  EXPECT_FALSE(Parse("<BALLOON_FORM>" + BalloonXml(R"(ID="1" IMG="a.tga")", 16, 24, "", false) +
                     BalloonXml(R"(ID="2")", 16, 24) +
                     BalloonXml(R"(ID="5" IMG="first.tga")", 16, 24, R"(<PIECE NAME="TOP" W="99"/><PIECE NAME="Top"/>)") +
                     BalloonXml(R"(ID="5" IMG="second.tga")", 16, 24) + "<BUBBLE/></BALLOON_FORM>"));
  const std::wstring errors = Errors();
  EXPECT_NE(errors.find(L"] image all piece is not in, current count[9]"), std::wstring::npos) << errors;
  EXPECT_NE(errors.find(L"image path is NULL, ID[2]"), std::wstring::npos);
  EXPECT_NE(errors.find(L"duplicate piece name[TOP] ID[5]"), std::wstring::npos);
  EXPECT_NE(errors.find(L"wrong piece name[Top] ID[5]"), std::wstring::npos);
  EXPECT_NE(errors.find(L"duplicate ID[5]"), std::wstring::npos);
  EXPECT_NE(errors.find(L"Wrong element name[BUBBLE]"), std::wstring::npos);
  // Position 0 means that the collected text opens with the name of the reporting function.
  EXPECT_EQ(errors.find(L"[BalloonUtil::QdBalloonImageMng::ParseXml]-["), 0u);
  EXPECT_FALSE(QdBalloonImageMng::Instance().HasPattern(1));
  // Neither the faulty extra pieces nor the later pattern with the same ID harm the first pattern
  // 5, although parsing as a whole returned false.
  const BalloonPattern five = QdBalloonImageMng::Instance().GetPattern(5);
  EXPECT_EQ(five.imagePath, "first.tga");
  EXPECT_EQ(five.GetPiece(BalloonUtil::PIECE_TOP).size.x, 16.0f) << "the first rectangle stays";
}

// A file's measures become whole pixels: one past any screen, or none at
// all, refuses its pattern.
TEST_F(BalloonPatternTest, MeasuresPastAnyScreenRefuseTheirPattern) {
  // 3.0e38 still fits a float but no whole pixel count, and it is tried as a tail width and,
  // negated, as a top width. The third pattern gets its bad value by replacing X="6", which only
  // the text offset has, with nan. The fourth is sound and must survive the other three.
  EXPECT_FALSE(Parse("<BALLOON_FORM>" + BalloonXml(R"(ID="6" IMG="tail.tga")", 16, 3.0e38f) +
                     BalloonXml(R"(ID="7" IMG="top.tga" PATTERN_TOP="1")", -3.0e38f, 24) +
                     std::regex_replace(BalloonXml(R"(ID="8" IMG="gap.tga")", 16, 24), std::regex("X=\"6\" "),
                                        "X=\"nan\" ") +
                     BalloonXml(R"(ID="9" IMG="fine.tga")", 16, 24) + "</BALLOON_FORM>"));
  const std::wstring errors = Errors();
  for (const wchar_t* pcID : {L"6", L"7", L"8"}) {
    EXPECT_NE(errors.find(std::wstring(L"a measure is no pixel count, ID[") + pcID + L"]"), std::wstring::npos)
        << errors;
    EXPECT_FALSE(QdBalloonImageMng::Instance().HasPattern(std::stoi(pcID)));
  }
  EXPECT_TRUE(QdBalloonImageMng::Instance().HasPattern(9));
}

TEST_F(BalloonPatternTest, MissingPatternsFallBackToPatternZeroThenToNothing) {
  // With nothing loaded the result is an empty pattern, not a failure.
  EXPECT_TRUE(QdBalloonImageMng::Instance().GetPattern(9).imagePath.empty());
  // No ID is given here, and the pattern is then found as number 0, the one that stands in for
  // every missing number.
  ASSERT_TRUE(Parse("<BALLOON_FORM>" + BalloonXml(R"(IMG="zero.tga")", 16, 24) + "</BALLOON_FORM>"));
  EXPECT_EQ(QdBalloonImageMng::Instance().GetPattern(9).imagePath, "zero.tga");
  EXPECT_FALSE(Parse("<BALLOONS/>"));
  EXPECT_TRUE(win32::MessageBox::Shown().empty()) << "a wrong root is refused without a box";
}

}  // namespace

// The XML loader reads the patterns file into the program's patterns.
TEST_F(BalloonPatternTest, ThePatternsFileIsReadIntoTheProgramsPatterns) {
  QdXmlObjectFactory factory;
  InstallWidgetDataRows(factory);
  // Starts as true so that the factory has to change it; a loader that believed it would delete
  // the singleton.
  bool owned = true;
  QdIXmlObject* object = factory.Create("BALLOON_FORM", "", owned);
  ASSERT_EQ(object, &QdBalloonImageMng::Instance());
  EXPECT_FALSE(owned) << "the program's object, never the loader's";
  document_.Parse(("<BALLOON_FORM>" + BalloonXml(R"(ID="5" IMG="ui/b.tga")", 16, 24) + "</BALLOON_FORM>").c_str());
  EXPECT_TRUE(object->ParseXml(document_.FirstChild()));
  EXPECT_EQ(QdBalloonImageMng::Instance().GetPattern(5).imagePath, "ui/b.tga");
}
