/*
 * Follows speech balloons from their pattern XML through snapped sizes and frame rectangles to the
 * recorded draw calls, then up to the actor that owns them. The fixture loads three patterns
 * before each test, and time moves only when a test or DrawAt sets services_.nowMs. The pattern
 * table, the forced pattern, the balloon manager and the fonts are process-wide, so tests share
 * them and TearDown resets the first three. Expected rectangles are exact pixels, which is why
 * most tests set the content size by hand after setting a text.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/script/QdTextLookup.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdActorBalloons.h"
#include "client/ui/QdBalloonImageMng.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdMarkBalloon.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/QdTextBalloon.h"
#include "client/ui/QdToolTipBalloon.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

using BalloonUtil::QdBalloonImageMng;

// Patterns cut from one 64 x 32 image: 8 x 8 corners and sides, a 16-wide
// top and bottom, an 8 x 8 centre and a 24-wide tail at (32, 16); widths
// snap to 16 and heights to 8, the text starts 6 and 2 pixels in. Pattern
// 1 cuts remainders up to 4, pattern 2 up to 6; 7 is pattern 1 with
// another image.
std::string PatternXml(int id, int gapRight, const std::string& image) {
  // The right gap is the largest width remainder that is cut off instead of rounded up. The bottom
  // gap stays 0, so a height that is not a multiple of 8 rounds up.
  std::string xml = "<BALLOON ID=\"" + std::to_string(id) + "\" PATTERN_TOP=\"1\" PATTERN_LEFT=\"1\" IMG=\"" + image +
                    "\"><TEXT_OFFSET X=\"6\" Y=\"2\" GAP_RIGHT=\"" + std::to_string(gapRight) +
                    "\" GAP_BOTTOM=\"0\"/><NAME_OFFSET X=\"1\" Y=\"0\"/>";
  struct Piece {
    const char* name;
    int x, y, w, h;
  } pieces[] = {{"LEFT_TOP", 0, 0, 8, 8},      {"TOP", 8, 0, 16, 8},     {"RIGHT_TOP", 24, 0, 8, 8},
                {"LEFT", 0, 8, 8, 8},          {"CENTER", 8, 8, 8, 8},   {"RIGHT", 24, 8, 8, 8},
                {"LEFT_BOTTOM", 0, 16, 8, 8},  {"BOTTOM", 8, 16, 16, 8}, {"RIGHT_BOTTOM", 24, 16, 8, 8},
                {"TAIL", 32, 16, 24, 8}};
  for (const Piece& p : pieces)
    xml += std::string("<PIECE NAME=\"") + p.name + "\" X=\"" + std::to_string(p.x) + "\" Y=\"" + std::to_string(p.y) +
           "\" W=\"" + std::to_string(p.w) + "\" H=\"" + std::to_string(p.h) + "\"/>";
  return xml + "</BALLOON>";
}

class ScreenBalloonTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Chat", uitest::kDejaVuSansFont, 12), nullptr);
    const std::string image = Image("6_UI/balloon.tga", 64, 32);
    const std::string other = Image("6_UI/other.tga", 64, 32);
    TiXmlDocument document;
    // Patterns 1 and 2 share an image and differ in their right gap; 7 differs from 1 in its
    // image. No pattern 3 is loaded, which the chat pattern test relies on.
    document.Parse(("<BALLOON_FORM>" + PatternXml(1, 4, image) + PatternXml(2, 6, image) + PatternXml(7, 4, other) +
                    "</BALLOON_FORM>")
                       .c_str());
    ASSERT_TRUE(QdBalloonImageMng::Instance().ParseXml(document.RootElement(), nullptr));
  }
  // These outlive the fixture. A forced pattern left at 2, for example, would change the chat
  // balloons of later tests.
  void TearDown() override {
    QdBalloonImageMng::Instance().Clear();
    QdTextBalloon::SetForcedPattern(0);
    g_kBalloonMan2D.Clear();
    OverlayTest::TearDown();
  }
  // The frame's rectangles as (left, top, width, height, texel left, texel top).
  static std::vector<std::vector<int>> Rects(const QdToolTipBalloon& balloon) {
    std::vector<std::vector<int>> rects;
    NiScreenTexture* image = balloon.Image();
    // A balloon without an image gives an empty list, so HasRect is then false instead of reading
    // through null.
    for (uint32_t i = 0; image && i < image->GetNumScreenRects(); ++i) {
      const NiScreenTexture::ScreenRect& r = image->GetScreenRect(i);
      rects.push_back({r.m_sPixLeft, r.m_sPixTop, r.m_usPixWidth, r.m_usPixHeight, r.m_usTexLeft, r.m_usTexTop});
    }
    return rects;
  }
  // All six numbers must match, so one check fixes both the place on screen and the part of the
  // image. The order of the rectangles is not checked.
  static bool HasRect(const QdToolTipBalloon& balloon, std::vector<int> rect) {
    for (const auto& r : Rects(balloon))
      if (r == rect) return true;
    return false;
  }
  // The draw calls of one balloon drawn at a time.
  uint32_t DrawAt(QdBalloon& balloon, uint32_t nowMs) {
    // The clock is set before drawing because the balloon's size and life depend on it. The log is
    // emptied after BeginFrame and counted before EndFrame, so what the frame itself records stays
    // out of the count.
    services_.nowMs = nowMs;
    BeginFrame();
    renderer_.Log().Forget();
    balloon.Draw(&renderer_.Wrapper(), world_.camera, 0.0f);
    const auto draws = static_cast<uint32_t>(renderer_.Log().Draws().size());
    EndFrame();
    return draws;
  }
};

// A width remainder within the right gap is cut, a larger one rounds up to the next 16. If there
// was a remainder and the number of 16-wide pieces is then even, one more is added, which leaves a
// middle piece for the tail. A width that already fits is left alone, even with two pieces.
TEST_F(ScreenBalloonTest, ContentSizesSnapToThePatternSteps) {
  struct Case {
    int pattern, width, height, snappedWidth, snappedHeight;
  } cases[] = {
      {1, 43, 16, 48, 16},  // 43 % 16 = 11 > 4: up to 48, three pieces
      {2, 38, 16, 48, 16},  // 38 % 16 = 6 <= 6: down to 32, an even count: 48
      {1, 32, 16, 32, 16},  // no remainder, no odd-count correction
      {1, 20, 13, 16, 16},  // 20 % 16 = 4 <= 4: down to 16, one piece; 13 up to 16
      {1, 2, 3, 16, 8},     // 2 <= 4: cut to 0, an even count: 16
  };
  for (const Case& c : cases) {
    QdToolTipBalloon balloon;
    balloon.SetPattern(c.pattern);
    balloon.SetContentSize(c.width, c.height);
    balloon.SnapSize();
    EXPECT_EQ(balloon.Width(), c.snappedWidth) << c.width;
    EXPECT_EQ(balloon.Height(), c.snappedHeight) << c.height;
  }
}

TEST_F(ScreenBalloonTest, TheFrameIsBuiltAroundTheContentWithTheTailInTheMiddle) {
  QdToolTipBalloon balloon;
  ASSERT_TRUE(balloon.SetPattern(1));
  ASSERT_TRUE(balloon.BuildFrame(POINT2(10, 20), POINT2(128, 96), 48, 16, true));
  // Four corners, three tops, two bottoms and the tail, two rows of sides,
  // 6 x 2 centres.
  EXPECT_EQ(Rects(balloon).size(), 26u);
  // With 8-pixel corners, the right corners start at 10 + 8 + 48 = 66 and the bottom ones at 20 +
  // 8 + 16 = 44. The middle bottom piece would start at 18 + 16 = 34, where the 24-wide tail
  // stands instead.
  EXPECT_TRUE(HasRect(balloon, {10, 20, 8, 8, 0, 0}));
  EXPECT_TRUE(HasRect(balloon, {66, 20, 8, 8, 24, 0}));
  EXPECT_TRUE(HasRect(balloon, {10, 44, 8, 8, 0, 16}));
  EXPECT_TRUE(HasRect(balloon, {66, 44, 8, 8, 24, 16}));
  EXPECT_TRUE(HasRect(balloon, {34, 44, 24, 8, 32, 16})) << "the tail below the middle top piece";
  EXPECT_TRUE(HasRect(balloon, {18, 44, 16, 8, 8, 16}));
  EXPECT_TRUE(HasRect(balloon, {50, 20, 16, 8, 8, 0}));
  EXPECT_TRUE(HasRect(balloon, {58, 36, 8, 8, 8, 8}));
  // A width left over is cut from the pieces' left part.
  ASSERT_TRUE(balloon.BuildFrame(POINT2(10, 20), POINT2(128, 96), 20, 16, false));
  // 20 is one 16-wide top and 4 pixels more, so the second top starts at 18 + 16 = 34 and is 4
  // wide. The centres are 8 wide: two whole ones, then 4 pixels at the same x.
  EXPECT_TRUE(HasRect(balloon, {34, 20, 4, 8, 8, 0}));
  EXPECT_TRUE(HasRect(balloon, {34, 28, 4, 8, 8, 8}));
}

TEST_F(ScreenBalloonTest, TheFrameIsCutAtTheScreensLeftAndTopAndNotDrawnBeyondIt) {
  QdToolTipBalloon balloon;
  ASSERT_TRUE(balloon.SetPattern(1));
  ASSERT_TRUE(balloon.BuildFrame(POINT2(-4, -3), POINT2(128, 96), 16, 8, false));
  // The corner loses 4 pixels on the left and 3 at the top. Its texels start at (4, 3) to match,
  // so the visible part is cut and not squeezed.
  EXPECT_TRUE(HasRect(balloon, {0, 0, 4, 5, 4, 3}));
  // A left edge at 128 is already outside a 128-wide screen. The frame is 8 + 16 + 8 = 32 wide, so
  // from -33 it ends at -1 and nothing of it is left to show.
  EXPECT_FALSE(balloon.BuildFrame(POINT2(128, 10), POINT2(128, 96), 16, 8, false));
  EXPECT_FALSE(balloon.BuildFrame(POINT2(-33, 10), POINT2(128, 96), 16, 8, false));
}

TEST_F(ScreenBalloonTest, ABalloonPopsInAndOutOverAHundredMilliseconds) {
  QdToolTipBalloon balloon;
  balloon.SetScreenPos(10, 20);
  // Set before the text, since its life counts from this moment: 1000 + 4000 ends at 5000.
  services_.nowMs = 1000;
  balloon.SetText(1, L"Hi", 4000, false);
  ASSERT_TRUE(balloon.IsShown());
  // Replaces the size the text would need, so the expected rectangles do not depend on the font.
  balloon.SetContentSize(48, 16);
  // Half size at 50 ms, without the text; full size with it at 100 ms.
  EXPECT_EQ(DrawAt(balloon, 1050), 1u);
  // The content starts at 10 + 8 = 18. Half of 48 is 24, which puts the right corner at 42; the
  // half size is not snapped to 16. At full size the corner is at 66.
  EXPECT_TRUE(HasRect(balloon, {18 + 24, 20, 8, 8, 24, 0}));
  EXPECT_GT(DrawAt(balloon, 1100), 1u);
  EXPECT_TRUE(HasRect(balloon, {18 + 48, 20, 8, 8, 24, 0}));
  // 50 ms before the end the balloon has shrunk to half again, and the single draw is the frame
  // without its text.
  EXPECT_EQ(DrawAt(balloon, 4950), 1u);
  EXPECT_TRUE(HasRect(balloon, {18 + 24, 20, 8, 8, 24, 0}));
  EXPECT_EQ(DrawAt(balloon, 5000), 0u);
  EXPECT_FALSE(balloon.IsShown());
  EXPECT_EQ(balloon.GetText(1), nullptr);

  // Life 0 never ends; a negative life is at full size at once.
  balloon.SetText(1, L"Hi", 0, false);
  EXPECT_GT(DrawAt(balloon, 100000), 1u);
  // Set with the clock at 100000 and drawn 50 ms later, a moment at which the first balloon was
  // still at half size without its text.
  balloon.SetText(1, L"Hi", -1, false);
  balloon.SetContentSize(48, 16);
  EXPECT_GT(DrawAt(balloon, 100050), 1u);
  EXPECT_TRUE(HasRect(balloon, {18 + 48, 20, 8, 8, 24, 0}));
  // After a flagged text, an unflagged one shows at full size at once.
  balloon.SetText(1, L"Hi", 0, true);
  balloon.SetText(1, L"Hi", 0, false);
  balloon.SetContentSize(48, 16);
  EXPECT_GT(DrawAt(balloon, 100100), 1u);
}

TEST_F(ScreenBalloonTest, ChatBalloonsTakeTheForcedPatternOrTheSpeakersOwn) {
  FakeActor& speaker = Actor(NiPoint3(10, 20, 3));
  // The speaker's value under 651 picks the pattern for chat; 7 is told apart from the others by
  // its image.
  speaker.abils[651] = 7;
  QdTextBalloon balloon;
  balloon.SetOwner(&speaker);
  balloon.SetText(2, L"Hi", 4000, false);
  EXPECT_EQ(balloon.PatternID(), 7);
  EXPECT_NE(balloon.Pattern().imagePath.find("other"), std::string::npos);
  QdTextBalloon::SetForcedPattern(2);
  balloon.SetText(2, L"Hi", 4000, false);
  EXPECT_EQ(balloon.PatternID(), 2) << "the forced pattern beats the speaker's";
  balloon.SetText(1, L"Hi", 4000, false);
  EXPECT_EQ(balloon.PatternID(), 1) << "only chat (type 2) is forced";
  balloon.SetText(3, L"Hi", 4000, false);
  // With no pattern 3 loaded, the balloon keeps the number it asked for but takes its content from
  // pattern 1. The gap of 4 shows that it is not the forced pattern 2, whose gap is 6.
  EXPECT_EQ(balloon.PatternID(), 3);
  EXPECT_EQ(balloon.Pattern().imagePath, QdBalloonImageMng::Instance().GetPattern(1).imagePath);
  EXPECT_EQ(balloon.Pattern().gap.x, 4.0f);
}

// A chat line comes as its arrival hands it over: the client's colour tag,
// then the player's text with every brace doubled. The tag colours the
// text; what the player typed shows as typed.
TEST_F(ScreenBalloonTest, ChatShowsThePlayersTextAsWrittenInTheClientsColourWithTheNameAbove) {
  FakeActor& speaker = Actor(NiPoint3(10, 20, 3), L"A\nnn");
  // A text run's colour is each byte / 256.
  const float full = 255.0f / 256.0f;
  const NiColorA red(full, 0, 0, full), white(full, full, full, full);
  // In the second case the doubled brace comes out as one brace and the rest of the player's tag
  // stays plain text, so the line remains red and does not turn green. The third has no owner and
  // so no name line.
  const struct {
    int type;
    bool owned;
    const wchar_t* text;
    const wchar_t* shown;
    NiColorA colour;
  } cases[] = {
      {2, true, L"{C=0xffffffff/}Hi", L"Hi", white},
      {2, true, L"{C=0xFFFF0000/}{{C=0xFF00FF00/}x", L"{C=0xFF00FF00/}x", red},
      {1, false, L"{C=0xFFFF0000/}x", L"x", red},
  };
  for (const auto& c : cases) {
    QdTextBalloon balloon;
    if (c.owned) balloon.SetOwner(&speaker);
    balloon.SetText(c.type, c.text, 4000, false);
    ASSERT_NE(balloon.GetText(1), nullptr) << c.text;
    std::wstring shown;
    // The text may be split into several segments, so their characters are joined before
    // comparing, and each segment must carry the colour.
    for (const auto& segment : balloon.GetText(1)->Segments()) {
      for (const XUI::tagStyleChar& ch : segment->run.Chars()) shown += ch.wChar;
      EXPECT_EQ(segment->color, c.colour) << c.text;
    }
    EXPECT_EQ(shown, c.shown) << "the tag is read, the doubled braces shown once";
    EXPECT_EQ(balloon.GetText(2) != nullptr, c.owned) << "a name line only with an owner";
  }
  XUI::CXUI_FontManager& fonts = XUI::CXUI_FontManager::Instance();
  // Asks for another default first, so that the change to Font_Chat made by the name line can be
  // seen.
  fonts.SetDefaultFont(L"Font_Text");
  QdTextBalloon chat;
  chat.SetOwner(&speaker);
  chat.SetText(2, L"Hi", 4000, false);
  Qd2DString* name = chat.GetText(2);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(fonts.DefaultFont(), fonts.GetFont(L"Font_Chat")) << "the name's font becomes the current one";
  // The name holds a line break, "A\nnn", and must be as wide as "Ann" in the same font.
  Qd2DString plain(XUI::tagTextStyle{1, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat")}, L"Ann");
  EXPECT_EQ(name->GetSize().x, plain.GetSize().x) << "the line breaks of the name are dropped";
}

TEST_F(ScreenBalloonTest, ChatBalloonsStandCentredAboveTheSpeaker) {
  FakeActor& speaker = Actor(NiPoint3(10, -3, 0));
  QdTextBalloon* balloon = nullptr;
  ASSERT_TRUE(g_kBalloonMan2D.CreateNode(balloon));
  balloon->SetOwner(&speaker);
  services_.nowMs = 1000;
  balloon->SetText(1, L"Hi", 4000, false);
  balloon->SetContentSize(48, 16);
  // The anchor lands at (67, 48): the frame is 64 x 32, its tail at the bottom.
  EXPECT_GT(DrawAt(*balloon, 1200), 1u);
  // The frame is 8 + 48 + 8 = 64 wide and 8 + 16 + 8 = 32 high. Centred on x 67 it starts at 35,
  // and with its bottom at y 48 it starts at 16. The tail follows at 35 + 8 + 16 = 59 and 16 + 8 +
  // 16 = 40.
  EXPECT_TRUE(HasRect(*balloon, {35, 16, 8, 8, 0, 0}));
  EXPECT_TRUE(HasRect(*balloon, {59, 40, 24, 8, 32, 16}));
  // The text lives until 5000, so at 1300 the distance, and after it the missing anchor, is what
  // stops the drawing.
  speaker.position = NiPoint3(1001, 0, 0);
  EXPECT_EQ(DrawAt(*balloon, 1300), 0u) << "beyond 1000 units";
  speaker.position = NiPoint3(10, -3, 0);
  speaker.nameRoot = nullptr;
  EXPECT_EQ(DrawAt(*balloon, 1300), 0u) << "no anchor";
  EXPECT_TRUE(g_kBalloonMan2D.DestroyNode(balloon));
}

TEST_F(ScreenBalloonTest, AnActorsTalkAndMarkBalloonsAreMadeOnceAndHiddenWithIt) {
  FakeActor& speaker = Actor(NiPoint3(10, -3, 0));
  const size_t before = g_kBalloonMan2D.Count();
  {
    // Lives in an inner block so that its destructor has run before the counts after the block are
    // compared.
    QdActorBalloons balloons(speaker);
    services_.nowMs = 1000;
    // The cast picks the narrow overload, as a bare nullptr does not say which kind of text is
    // meant.
    balloons.ShowChatBalloon(1, static_cast<const char*>(nullptr), 4000, true);
    EXPECT_EQ(balloons.TalkBalloon(), nullptr) << "no text, no balloon";
    EXPECT_FALSE(balloons.IsTalkBalloonShown());
    balloons.ShowChatBalloon(1, "H\xC3\xA9", 4000, false);
    QdTextBalloon* talk = balloons.TalkBalloon();
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(balloons.IsTalkBalloonShown());
    EXPECT_EQ(talk->GetOwner(), &speaker);
    EXPECT_EQ(g_kBalloonMan2D.Count(), before + 1);
    talk->SetContentSize(48, 16);
    // HideChatBalloon closes a balloon early only if its text was set with the last argument true.
    // This one was set with false and goes on drawing.
    balloons.HideChatBalloon();
    EXPECT_GT(DrawAt(*talk, 1200), 1u) << "an unflagged balloon keeps its life";

    balloons.ShowChatBalloon(1, std::wstring(L"Again"), 4000, true);
    EXPECT_EQ(balloons.TalkBalloon(), talk) << "reused";
    QdTextLookup texts;
    texts.SetText(224, L"Hail");
    QdTextLookup* previous = g_pkTT;
    // The text table is a global pointer. It must be put back before texts goes out of scope, and
    // no ASSERT stands in between that could return early.
    g_pkTT = &texts;
    balloons.Talk(1, 224, 4000, true);
    g_pkTT = previous;
    EXPECT_EQ(balloons.TalkBalloon(), talk);
    ASSERT_NE(talk->GetText(1), nullptr);
    std::wstring shown;
    for (const auto& segment : talk->GetText(1)->Segments())
      for (const XUI::tagStyleChar& ch : segment->run.Chars()) shown += ch.wChar;
    EXPECT_EQ(shown, L"Hail") << "the text of the number";
    EXPECT_TRUE(balloons.IsTalkBalloonOn());
    talk->SetContentSize(48, 16);
    // The clock stood at 1200 when the text was set, so it would have lived until 5200. Hiding
    // starts the 100 ms closing at 2000 instead: IsTalkBalloonOn turns false at once, and at 2100
    // nothing is drawn.
    services_.nowMs = 2000;
    balloons.HideChatBalloon();
    EXPECT_FALSE(balloons.IsTalkBalloonOn());
    EXPECT_EQ(DrawAt(*talk, 2100), 0u) << "closed 100 ms later";
    EXPECT_FALSE(balloons.IsTalkBalloonShown()) << "the names show again";

    balloons.ShowMarkBalloon(1);
    QdMarkBalloon* mark = balloons.MarkBalloon();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetOwner(), &speaker);
    EXPECT_EQ(mark->GetKind(), 1);
    balloons.SetHideBalloon(true);
    EXPECT_FALSE(talk->IsEnabled());
    EXPECT_FALSE(mark->IsEnabled());
    balloons.SetHideBalloon(false);
    EXPECT_TRUE(mark->IsEnabled());
    // Hiding the mark sets its kind to 0 but keeps the object and its place in the manager; it is
    // given up when the actor's balloons are destroyed.
    balloons.HideMarkBalloon();
    EXPECT_EQ(balloons.MarkBalloon(), mark) << "the balloon stays without its mark";
    EXPECT_EQ(mark->GetKind(), 0);
    EXPECT_EQ(QdMarkBalloonMan::Instance().Nodes().size(), 1u);
  }
  EXPECT_EQ(g_kBalloonMan2D.Count(), before) << "given back with the actor";
  EXPECT_TRUE(QdMarkBalloonMan::Instance().Nodes().empty());
}

// The names over the head wait for the talk balloon only while it stands
// there: its time over, they show again though no drawing came (the actor
// out of sight); a balloon whose pattern has no image never stands there.
TEST_F(ScreenBalloonTest, TheNamesWaitForTheTalkBalloonOnlyWhileItStands) {
  FakeActor& speaker = Actor(NiPoint3(10, -3, 0));
  QdActorBalloons balloons(speaker);
  services_.nowMs = 1000;
  balloons.ShowChatBalloon(2, std::wstring(L"Hi"), 4000, false);
  ASSERT_NE(balloons.TalkBalloon(), nullptr);
  EXPECT_TRUE(balloons.IsTalkBalloonShown());
  services_.nowMs = 4999;
  EXPECT_TRUE(balloons.IsTalkBalloonShown()) << "a millisecond of its life left";
  // The end is exclusive: 1000 + 4000 = 5000 is the first moment at which the balloon no longer
  // counts as shown.
  services_.nowMs = 5000;
  EXPECT_FALSE(balloons.IsTalkBalloonShown()) << "its life over, never drawn";

  balloons.ShowChatBalloon(2, std::wstring(L"Forever"), 0, false);
  services_.nowMs = 90000;
  EXPECT_TRUE(balloons.IsTalkBalloonShown()) << "no life: until the next text";
  balloons.SetHideBalloon(true);
  EXPECT_FALSE(balloons.IsTalkBalloonShown()) << "hidden with its actor";
  balloons.SetHideBalloon(false);

  QdBalloonImageMng::Instance().Clear();
  TiXmlDocument document;
  // This leaves pattern 0 alone in the table, with a path for which no image was made, and type 5
  // has no pattern under its own number.
  document.Parse(("<BALLOON_FORM>" + PatternXml(0, 4, "6_UI/missing.tga") + "</BALLOON_FORM>").c_str());
  ASSERT_TRUE(QdBalloonImageMng::Instance().ParseXml(document.RootElement(), nullptr));
  balloons.ShowChatBalloon(5, std::wstring(L"Unseen"), 4000, false);
  EXPECT_TRUE(balloons.IsTalkBalloonShown()) << "a missing image loads as the error image";
}

}  // namespace
