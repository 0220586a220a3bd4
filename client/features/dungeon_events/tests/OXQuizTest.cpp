// The OX quiz as the program installs it: the quiz packets through the
// packet dispatcher fill "FRM_OX_QUIZ", and its script names answer, tick
// the count-down and blink the lights, with hand-written bytes.
#include "client/features/dungeon_events/OXQuiz.h"

#include <gtest/gtest.h>

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

using friendtest::Sent;
using partytest::GuidHex;

// FRM_MDL and FRM_BTM have places and sizes that the tests measure: the message sits at y 30, and
// the bottom part starts at y 200 so that its move is visible. The other parts only have to exist
// under their names, because the tests look at their visibility, cell or text.
constexpr const char* kQuizLayout = R"(<XUI>
  <FORM ID="FRM_OX_QUIZ" W="400" H="300">
    <FORM ID="FRM_MDL" X="20" Y="30" W="300" H="40" FONT="TenPixels"/><FORM ID="FRM_BTM" X="5" Y="200" W="300" H="40"/>
    <FORM ID="FRM_O_BG" W="8" H="8"/><FORM ID="FRM_X_BG" W="8" H="8"/>
    <FORM ID="FRM_O" W="8" H="8"/><FORM ID="FRM_X" W="8" H="8"/>
    <FORM ID="FRM_O_OK" W="8" H="8"/><FORM ID="FRM_O_NO" W="8" H="8"/><FORM ID="FRM_OK" W="8" H="8"/>
    <FORM ID="FRM_TEN" W="8" H="8"/><FORM ID="FRM_ONE" W="8" H="8"/><FORM ID="FRM_TEXT" W="8" H="8"/>
  </FORM>
</XUI>)";

// A question of quiz 5A...: "Q?" and the seconds (one hex byte).
std::string QuestionHex(const char* seconds) {
  // After the GUID comes a character count of 2, the two UTF-16 characters, and the seconds as a
  // little-endian 32-bit number. Only its lowest byte is filled in, so "0C" is 12 seconds and "96"
  // is 150.
  return GuidHex("5A") + "02 00 00 00 51 00 3F 00 " + seconds + " 00 00 00";
}

// The fixture drives the quiz only from outside: packets go in through Dispatch, script names are
// called as a layout would call them, and results are read from the window parts, from Sent() and
// from the Lua variable boxes. A failed assertion in SetUp keeps the test body from running.
class OXQuizTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kQuizLayout));
    ASSERT_TRUE(ProgramRouting());
    // The font manager is a singleton that outlives a single test, so the font is registered only
    // when an earlier test has not done it.
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    // Each text spells its own number, so an expected string such as T2302T2200 shows which texts
    // were joined and in which order. The two texts set below carry %d instead, to show the number
    // taken from the packet.
    for (int32_t number : {2200, 2201, 2301, 2302, 2303, 2304, 2307, 2310, 400533, 400534, 400542}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    texts.SetText(2308, L"got %d");
    texts.SetText(2305, L"won %d");
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    // The installs come before Init and the Lua stub after it, because Run needs a live script
    // state.
    InstallDungeonEvents();
    ASSERT_TRUE(QdScripting::Init());
    // The stub records calls instead of opening boxes. Nothing separates two calls, so boxes 2324
    // and 2325 read as '2324,12325,1'.
    ASSERT_EQ(Run("boxes = '' function CommonMsgBoxByTextTable(n, k) boxes = boxes .. n .. ',' .. k end"), "");
    Sent().clear();
  }
  void TearDown() override {
    QdScripting::Terminate();
    PartyTest::TearDown();
  }
  // The result tells that the packet was handled, not that its body was complete: a shortened
  // question also gives true.
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  XUI::CXUI_Wnd* Quiz() { return manager->FindActive(L"FRM_OX_QUIZ"); }
  // Open and not closing (a closed window leaves at the next frame).
  bool QuizOpen() { return Quiz() != nullptr && !Quiz()->IsClosed(); }
  // Needs an open quiz, since Quiz() is used without a null check; tests first make sure that a
  // packet has opened the window.
  XUI::CXUI_Wnd* Part(const wchar_t* id) { return Quiz()->GetControl(id); }
  // The window keeps its mode as custom data. The tests expect 0 for an invitation, 1 for a
  // question and 2 for a notice.
  int32_t Mode() {
    int32_t mode = -1;
    Quiz()->CopyCustomDataTo(&mode, sizeof(mode));
    return mode;
  }
};

// A digit's cell is the digit plus one, as cell numbers start at 1. 5 seconds hides the tens and
// shows cell 6, 12 seconds shows cells 2 and 3, and 150 seconds is shown as 99, cells 10 and 10.
TEST_F(OXQuizTest, AQuestionCountsDownInTwoDigitCells) {
  struct Case {
    const char* seconds;
    bool tens;
    int32_t tenCell;
    int32_t oneCell;
  };
  for (const Case& c : {Case{"05", false, 1, 6}, Case{"0C", true, 2, 3}, Case{"96", true, 10, 10}}) {
    SetNow(100.0f);
    ASSERT_TRUE(Dispatch(16407, QuestionHex(c.seconds)));
    ASSERT_NE(Quiz(), nullptr);
    EXPECT_EQ(Part(L"FRM_TEN")->VIsVisible(), c.tens) << c.seconds;
    if (c.tens) EXPECT_EQ(Part(L"FRM_TEN")->UVInfo().Index, c.tenCell) << c.seconds;
    EXPECT_TRUE(Part(L"FRM_ONE")->VIsVisible());
    EXPECT_EQ(Part(L"FRM_ONE")->UVInfo().Index, c.oneCell) << c.seconds << " (150 s shows 99)";
  }
  // From here on the window holds the last case, the question of 150 seconds.
  EXPECT_EQ(Mode(), 1);
  Kt::Stream quiz = friendtest::Packet(GuidHex("5A"));
  Kt::GUID quizGuid;
  ASSERT_TRUE(quiz.Pop(quizGuid));
  EXPECT_EQ(Quiz()->OwnerGuid(), quizGuid);
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"Q?");
  EXPECT_EQ(Part(L"FRM_O_OK")->Text(), L"T2302T2200");
  EXPECT_EQ(Part(L"FRM_O_NO")->Text(), L"T2303T2201");
  EXPECT_TRUE(Part(L"FRM_O_BG")->VIsVisible());
  EXPECT_FALSE(Part(L"FRM_OK")->VIsVisible());
  EXPECT_EQ(Part(L"FRM_MDL")->Width(), 300) << "the width given back";
  EXPECT_EQ(Part(L"FRM_MDL")->Height(), 12) << "one line of the ten-pixel font";
  EXPECT_EQ(Part(L"FRM_BTM")->Location().x, 5);
  EXPECT_EQ(Part(L"FRM_BTM")->Location().y, 30 + 12) << "the bottom follows the message";
}

// The limit of 99 applies to the display only. At 100.5 the 49.5 seconds left show as 49, which is
// cells 5 and 10, and the end comes after 150 seconds. The tick also accepts a part of the window
// as well as the window itself.
TEST_F(OXQuizTest, ALongQuestionShowsNinetyNineButEndsAtItsOwnTime) {
  SetNow(0.0f);
  ASSERT_TRUE(Dispatch(16407, QuestionHex("96")));  // 150 seconds
  SetNow(100.5f);
  EXPECT_FALSE(CallScriptBool("TickUpdateTimer", lwUIWnd(Part(L"FRM_TEXT")))) << "not over after 99 seconds";
  EXPECT_EQ(Part(L"FRM_TEN")->UVInfo().Index, 5) << "49 seconds left";
  EXPECT_EQ(Part(L"FRM_ONE")->UVInfo().Index, 10);
  SetNow(150.5f);
  EXPECT_TRUE(CallScriptBool("TickUpdateTimer", lwUIWnd(Quiz())));
}

TEST_F(OXQuizTest, TheTimerRunsOutAndTheChosenAnswerIsSent) {
  SetNow(0.0f);
  ASSERT_TRUE(Dispatch(16407, QuestionHex("0C")));
  SetNow(10.5f);
  EXPECT_FALSE(CallScriptBool("TickUpdateTimer", lwUIWnd(Part(L"FRM_TEXT"))));
  EXPECT_FALSE(Part(L"FRM_TEN")->VIsVisible());
  EXPECT_EQ(Part(L"FRM_ONE")->UVInfo().Index, 2) << "one second left";
  SetNow(12.5f);
  EXPECT_TRUE(CallScriptBool("TickUpdateTimer", lwUIWnd(Quiz()))) << "the time is up";
  // The number decides, not the window passed in: 0 chooses X although the O button is handed
  // over.
  CallScript("SelectOXAnswer", lwUIWnd(Part(L"FRM_O_OK")), 0);
  EXPECT_TRUE(Part(L"FRM_X")->VIsVisible());
  EXPECT_FALSE(Part(L"FRM_O")->VIsVisible());
  CallScript("RequestOXAnswer", lwUIWnd(Quiz()));
  ASSERT_EQ(Sent().size(), 1u);
  // The bytes are the type 0x4018 (16408) with its low byte first, the quiz GUID, and the answer
  // as a 32-bit number.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("18 40 " + GuidHex("5A") + "02 00 00 00")) << "X is answer 2";
  EXPECT_FALSE(QuizOpen());
}

TEST_F(OXQuizTest, AnInvitationIsAnsweredOnlyWhenAccepted) {
  ASSERT_TRUE(Dispatch(16411, GuidHex("00")));
  EXPECT_EQ(Quiz(), nullptr) << "no quiz";
  ASSERT_TRUE(Dispatch(16411, GuidHex("5A")));
  ASSERT_NE(Quiz(), nullptr);
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"T2301");
  EXPECT_EQ(Part(L"FRM_O_OK")->Text(), L"T400533T2200");
  EXPECT_EQ(Part(L"FRM_ONE")->UVInfo().Index, 1);
  EXPECT_EQ(Part(L"FRM_TEN")->UVInfo().Index, 4) << "thirty seconds";
  CallScript("RequestOXAnswer", lwUIWnd(Quiz()));
  EXPECT_TRUE(Sent().empty()) << "no answer outside a question";
  // In an invitation the same script name accepts or declines: 0 closes the window without a
  // packet, 1 sends type 0x4012 (16402) with only the GUID.
  CallScript("SelectOXAnswer", lwUIWnd(Part(L"FRM_O_NO")), 0);
  EXPECT_FALSE(QuizOpen());
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(Dispatch(16411, GuidHex("5A")));
  ASSERT_TRUE(QuizOpen()) << "called again";
  CallScript("SelectOXAnswer", lwUIWnd(Part(L"FRM_O_OK")), 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("12 40 " + GuidHex("5A")));
}

TEST_F(OXQuizTest, NoticesShowOneButtonAndCodesABox) {
  ASSERT_TRUE(Dispatch(16412, GuidHex("5A") + "07 00 00 00"));
  EXPECT_EQ(Mode(), 2);
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"got 7");
  EXPECT_FALSE(Part(L"FRM_O_OK")->VIsVisible());
  EXPECT_TRUE(Part(L"FRM_OK")->VIsVisible());
  EXPECT_EQ(Part(L"FRM_OK")->Text(), L"T400533T2200");
  EXPECT_FALSE(Part(L"FRM_ONE")->VIsVisible()) << "no count-down";
  EXPECT_FALSE(CallScriptBool("TickUpdateTimer", lwUIWnd(Quiz())));
  // A flag byte of 1 selects the won text, the next eight bytes start with the count 3, and a
  // character count of 2 precedes "Hi". With the flag 0 below, the text and the button's text
  // change and the count is not shown.
  ASSERT_TRUE(Dispatch(16413, "01 03 00 00 00 00 00 00 00 02 00 00 00 48 00 69 00"));
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"won 3\n\nHi");
  ASSERT_TRUE(Dispatch(16413, "00 03 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"T2304\n\n");
  EXPECT_EQ(Part(L"FRM_OK")->Text(), L"T400542T2200");
  // Code 0 of 16420 is a notice in the window, while 5 and 6 below become boxes 5 + 2319 = 2324
  // and 2325.
  ASSERT_TRUE(Dispatch(16420, "00 00 00 00"));
  EXPECT_EQ(Part(L"FRM_MDL")->Text(), L"T2310");
  ASSERT_TRUE(Dispatch(16410, "00 00 00 00"));
  ASSERT_TRUE(Dispatch(16410, "05 00 00 00"));
  ASSERT_TRUE(Dispatch(16420, "06 00 00 00"));
  EXPECT_EQ(Run("assert(boxes == '2324,12325,1', boxes)"), "") << "code 0 of 16410 shows nothing";
}

// A code's text number is the code plus 2319: the last code whose number
// fits 32 bits still shows its box, a higher one shows none.
TEST_F(OXQuizTest, CodesPastEveryTextNumberShowNoBox) {
  // 0x7FFFF6F0 plus 2319 is exactly 2147483647, the largest signed 32-bit number; the next code is
  // one too high. 0xFFFFFFFF would wrap round to 2318 in a 32-bit sum, so the single expected box
  // also proves that the sum does not wrap.
  ASSERT_TRUE(Dispatch(16410, "F0 F6 FF 7F"));
  ASSERT_TRUE(Dispatch(16410, "F1 F6 FF 7F"));
  ASSERT_TRUE(Dispatch(16420, "05 40 00 80"));
  ASSERT_TRUE(Dispatch(16420, "FF FF FF FF"));
  EXPECT_EQ(Run("assert(boxes == '2147483647,1', boxes)"), "");
}

TEST_F(OXQuizTest, ABodyThatEndsEarlyOpensNothing) {
  const std::string question = QuestionHex("05");
  // Three characters are one byte with its space, so the seconds keep only three of their four
  // bytes.
  ASSERT_TRUE(Dispatch(16407, question.substr(0, question.size() - 3)));
  EXPECT_FALSE(QuizOpen());
}

// The light swaps between cells 1 and 2. The update at 1.0 shows 2, the one at 1.2 comes after
// only 0.2 seconds and changes nothing, and 1.31 is just past the 0.3 seconds.
TEST_F(OXQuizTest, ALightBlinksEveryThreeTenthsOfASecond) {
  ASSERT_TRUE(Dispatch(16407, QuestionHex("05")));
  SetNow(1.0f);
  CallScript("UpdateOXLight", lwUIWnd(Part(L"FRM_O")));
  EXPECT_EQ(Part(L"FRM_O")->UVInfo().Index, 2);
  SetNow(1.2f);
  CallScript("UpdateOXLight", lwUIWnd(Part(L"FRM_O")));
  EXPECT_EQ(Part(L"FRM_O")->UVInfo().Index, 2) << "not yet";
  SetNow(1.31f);
  CallScript("UpdateOXLight", lwUIWnd(Part(L"FRM_O")));
  EXPECT_EQ(Part(L"FRM_O")->UVInfo().Index, 1) << "2 goes back to 1";
}

}  // namespace
