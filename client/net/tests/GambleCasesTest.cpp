// Gamble, event box, gacha and treasure chest results.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutText;
using nettest::Received;

// Announcements 17153 and 17742 share this layout: the player's name, then two item numbers.
vtest::Bytes Announcement(const std::u16string& player, uint32_t first, uint32_t second) {
  vtest::Bytes body;
  PutText(body, player);
  vtest::PutU32(body, first);
  vtest::PutU32(body, second);
  return body;
}

// A result code with optional bytes behind it. Failure cases can leave the rest out, or add it to
// show that it is not read.
vtest::Bytes Result(uint32_t code, std::initializer_list<uint8_t> rest = {}) {
  vtest::Bytes body;
  vtest::PutU32(body, code);
  body.insert(body.end(), rest);
  return body;
}

// Item numbers lead to names through string numbers. 1000 and 1001 resolve to Sword and Shield,
// while 1002 points at string 999, which has no text. String 699980 is the announcement format,
// filled with the player and the two item names.
class GambleCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    RecordScripts({"CommonMsgBoxByTextTable"});
    ItemDefs({{1000, 200}, {1001, 201}, {1002, 999}});
    Text(699980, L"%s won %s and %s");
  }
};

// Two failures with different outcomes: an item without a definition (4444) makes Dispatch return
// false, whereas a defined item without a name (1002) counts as handled. Neither opens a window.
TEST_F(GambleCasesTest, AnnouncementWithAnUnknownItemIsRefusedAfterTheWholePacket) {
  const vtest::Bytes announcement = Announcement(u"Ann", 1000, 4444);
  EXPECT_FALSE(Dispatch(17153, announcement));
  // The 2 is the packet number in front of the body.
  EXPECT_EQ(ReadPosition(), 2u + announcement.size()) << "the fallback gets the packet read";
  EXPECT_EQ(OpenWindow(L"FRM_GACHA_MSG"), nullptr);
  EXPECT_TRUE(Dispatch(17742, Announcement(u"Ann", 1000, 1002))) << "a name missing from the strings";
  EXPECT_EQ(OpenWindow(L"FRM_EVENT_ITEM_MSG"), nullptr);
}

TEST_F(GambleCasesTest, AnnouncementWindowShowsTheFormattedText) {
  EXPECT_TRUE(Dispatch(17153, Announcement(u"Ann", 1000, 1001)));
  XUI::CXUI_Wnd* window = OpenWindow(L"FRM_GACHA_MSG");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text(), L"Ann won Sword and Shield");
  EXPECT_EQ(window->EventParam(), 5000);
  EXPECT_EQ(window->Height(), window->StyleTextSize().y);
}

// The window takes the height of the font manager's measure, the one the
// interface registers at start-up.
TEST_F(GambleCasesTest, AnnouncementWindowTakesTheMeasuredHeight) {
  XUI::CXUI_FontManager& fonts = XUI::CXUI_FontManager::Instance();
  fonts.SetTextSizeCallback([](const XUI::CXUI_Style_String&) { return POINT2(3, 17); });
  EXPECT_TRUE(Dispatch(17742, Announcement(u"Ann", 1000, 1001)));
  // Reset before the first ASSERT, which could leave the test early: the font manager is shared,
  // and the callback would stay in force for later tests.
  fonts.SetTextSizeCallback(nullptr);
  XUI::CXUI_Wnd* window = OpenWindow(L"FRM_EVENT_ITEM_MSG");
  ASSERT_NE(window, nullptr);
  // Only the y of the measured (3, 17) is used; the x of 3 does not replace the width of 40.
  EXPECT_EQ(window->Height(), 17);
  EXPECT_EQ(window->Width(), 40) << "its own width";
}

TEST_F(GambleCasesTest, AnnouncementTextIsCutToItsBufferAndAMismatchShowsNothing) {
  EXPECT_TRUE(Dispatch(17742, Announcement(std::u16string(2000, u'x'), 1000, 1001)));
  XUI::CXUI_Wnd* window = OpenWindow(L"FRM_EVENT_ITEM_MSG");
  ASSERT_NE(window, nullptr);
  // 1023 characters and the terminator fill a buffer of 1024. The 2000-letter name comes first in
  // the format, so it takes up all of the text.
  EXPECT_EQ(window->Text().size(), 1023u);
  // Closed so that the lookup at the end cannot find this window instead of a new one.
  window->VClose();
  // %d does not fit the player's name, which is text. The packet still counts as handled, but no
  // window opens.
  Text(699980, L"%d won %s and %s");
  EXPECT_TRUE(Dispatch(17742, Announcement(u"Ann", 1000, 1001)));
  EXPECT_EQ(OpenWindow(L"FRM_EVENT_ITEM_MSG"), nullptr);
}

TEST_F(GambleCasesTest, GambleAndEventBoxResults) {
  // Opened first so that the null check after the result proves the window was closed, not that it
  // was never there.
  XUI::CXUI_Manager::Instance().Call(L"SFRM_GAMBLE", false, L"");
  Dispatch(17152, Result(0x80004429));
  EXPECT_EQ(OpenWindow(L"SFRM_GAMBLE"), nullptr);
  Dispatch(17152, Result(0x8000442D, {1, 0, 0, 0}));
  // 2 for the packet number and 4 for the code; the four bytes behind the code stay unread.
  EXPECT_EQ(ReadPosition(), 6u) << "nothing more read";
  Dispatch(17152, Result(0x80000001));
  Dispatch(17743, Result(0x80000001));
  Dispatch(17743, Result(0x80004429));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(699971,true) | CommonMsgBoxByTextTable(699972,true) | "
                           "CommonMsgBoxByTextTable(699971,true)");
  // Code 0 is success: the number behind it, 8 or 9, reaches the receiver and no script is called.
  Dispatch(17152, Result(0, {8, 0, 0, 0}));
  Dispatch(17743, Result(0, {9, 0, 0, 0}));
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::GambleResult, 17152, 8) + " | " +
                             Received(EPacketReceiver::EventBoxResult, 17743, 9));
}

// With flag 1 the shop mode picks the receiver: 2 for CSGacha, 3 for GambleMachine, none for mode
// 1. With flag 0 the packet goes to IGGacha even in mode 2.
TEST_F(GambleCasesTest, RoulettePacketGoesToTheWindowOfTheShopMode) {
  struct Case {
    uint8_t flag;
    int32_t mode;
    std::string log;
  };
  const Case cases[] = {
      {1, 2, Received(EPacketReceiver::CSGacha, 17505, 3)},
      {1, 3, Received(EPacketReceiver::GambleMachine, 17505, 3)},
      {1, 1, ""},
      {0, 2, Received(EPacketReceiver::IGGacha, 17505, 3)},
  };
  for (const Case& c : cases) {
    ports.log.clear();
    ports.shopMode = c.mode;
    Dispatch(17505, {c.flag, 3, 0, 0, 0});
    EXPECT_EQ(ports.Log(), c.log) << int(c.flag) << "/" << c.mode;
    // Without a receiver only the packet number and the flag are read, 2 + 1 = 3 bytes; otherwise
    // the four-byte value brings it to 7.
    EXPECT_EQ(ReadPosition(), c.log.empty() ? 3u : 7u);
  }
}

TEST_F(GambleCasesTest, TreasureChestResults) {
  Texts({699950, 699951, 699952, 699954});
  const uint32_t codes[] = {0x80004CC1, 0x80004CC2, 0x80004CC3, 0x80004CC4, 5, 0x80000001};
  // Seven packets, counting the 20805 below, yield five warnings, so not every result code shows
  // one.
  for (uint32_t code : codes) Dispatch(20803, Result(code));
  Dispatch(20805, Result(3));
  EXPECT_EQ(ports.Log(), "warn(T699951|1,1) | warn(T699950|1,1) | warn(T699952|1,1) | warn(T699952|1,1) | "
                         "warn(T699954|1,0)");
}

}  // namespace
