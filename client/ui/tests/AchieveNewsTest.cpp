/*
 * Sends news through packets and direct calls and checks what the news window shows, what waits in
 * the slide queue and what a greeting sends. The first news opens the window, later ones queue
 * behind it, and ShowNextAchieveNews moves on or closes it. Windows, tables and the queue are
 * program-wide, so the fixture fills them before each test and clears the queue on both sides.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/ui/AchieveNews.h"
#include "client/ui/tests/AchievementTestSupport.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Begins with the two type bytes that Packet() takes off before a handler reads the rest.
const Bytes kAchieveNews = {0xB0, 0x3F, 0xE9, 0x03, 0x00, 0x00, 0x03, 0x00,
                            0x00, 0x00, 0x41, 0x00, 0x6E, 0x00, 0x6E, 0x00};
const Bytes kTextNews = {0x99, 0x3F, 0x88, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00,
                         0x00, 0x00, 0x23, 0x00, 0x4E, 0x00, 0x41, 0x00, 0x4D, 0x00, 0x45, 0x00,
                         0x23, 0x00, 0x02, 0x00, 0x00, 0x00, 0x42, 0x00, 0x6F, 0x00};

class AchieveNewsTest : public uitest::AchievementTest {
 protected:
  void SetUp() override {
    AchievementTest::SetUp();
    NewsSlideQueue().clear();
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        R"(<XUI><FORM ID="FRM_ACHIEVE_NEWS" W="200" H="20"><FORM ID="FRM_BORDER" W="200" H="20">
        <FORM ID="FMA_FIRST_ACHIEVEMENT" W="200" H="20"/></FORM></FORM>
        <FORM ID="FRM_ACHIEVE_GREET_MSG" W="200" H="40"><EDIT ID="EDT_GREET_MSG" W="150" H="16"/></FORM>
        <FORM ID="FRM_PVP_LOBBY" W="10" H="10"/></XUI>)"));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="1501" Text="Gold Rush"/></STRING_TABLE_LOCAL>)");
    // Achievement 1001 gets name string 500 + 1001 = 1501, the one text parsed above, and save
    // index 1.
    Define({{1001, 61002, 10, 9003, 1, 5, 0}});
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    // Comes after Define, because the index is built from the tables it fills.
    QdAchieveNfyMgr::Instance().BuildAchievementIndex();
  }
  void TearDown() override {
    NewsSlideQueue().clear();
    AchievementTest::TearDown();
  }
  // The packet after its type.
  static Kt::Stream Packet(const Bytes& bytes) {
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    uint16_t type = 0;
    // Needs at least two bytes, or the expectation fails before a handler is reached.
    EXPECT_TRUE(packet.Pop(type));
    return packet;
  }
  static XUI::CXUI_Wnd* News() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACHIEVE_NEWS"); }
  // Looks the control up through the open window without a null check, so a test has to know that
  // the window is open before it asks for the text.
  static std::wstring Slide() {
    return News()->GetControl(L"FRM_BORDER")->GetControl(L"FMA_FIRST_ACHIEVEMENT")->Text();
  }
  static Bytes Custom(XUI::CXUI_Wnd* window) {
    Bytes bytes;
    window->GetCustomDataVector(bytes);
    return bytes;
  }
  // A closed window is still found by FindActive until VDisplay has run, so tests flush before
  // they expect it gone.
  static void Flush() { XUI::CXUI_Manager::Instance().VDisplay(); }
};

TEST_F(AchieveNewsTest, PacketsShowTheirNewsAndTruncatedCopiesNothing) {
  // Starts at 2, the size of the type, and stops one byte short of the whole packet, so each cut
  // falls in the body.
  for (size_t length = 2; length < kAchieveNews.size(); ++length) {
    Kt::Stream packet = Packet(Bytes(kAchieveNews.begin(), kAchieveNews.begin() + length));
    EXPECT_FALSE(HandleAchieveNewsPacket(packet)) << length;
  }
  for (size_t length = 2; length < kTextNews.size(); ++length) {
    Kt::Stream packet = Packet(Bytes(kTextNews.begin(), kTextNews.begin() + length));
    EXPECT_FALSE(HandleTextNewsPacket(packet)) << length;
  }
  Bytes manyPairs = kTextNews;
  // This byte belongs to the pair count: the packet now promises more pairs than its bytes can
  // hold.
  manyPairs[6] = 0x40;
  Kt::Stream lying = Packet(manyPairs);
  EXPECT_FALSE(HandleTextNewsPacket(lying)) << "more pairs than bytes";
  // One check covers all the refused packets above, since none of them may open a window or leave
  // a slide behind.
  EXPECT_EQ(News(), nullptr);
  EXPECT_TRUE(NewsSlideQueue().empty());

  // Whole packets as the dispatcher hands them over, by their type.
  Kt::Stream other = Packet(kAchieveNews);
  RecvAchieveNewsPacket(16305, other);
  EXPECT_EQ(News(), nullptr) << "another type is not news";
  Kt::Stream achieve = Packet(kAchieveNews);
  RecvAchieveNewsPacket(16304, achieve);
  ASSERT_NE(News(), nullptr);
  EXPECT_EQ(Slide(), L"Ann won Gold Rush");
  EXPECT_EQ(Custom(News()), (Bytes{0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x41, 0, 0x6E, 0, 0x6E, 0}));

  Kt::Stream text = Packet(kTextNews);
  RecvAchieveNewsPacket(16281, text);
  EXPECT_EQ(Slide(), L"Ann won Gold Rush") << "the open window keeps its news";
  ASSERT_EQ(NewsSlideQueue().size(), 1u);
  // Takes the waiting slide out of the queue and shows it in the window already open.
  ShowNextAchieveNews(News());
  EXPECT_EQ(Slide(), L"Bo found it");
  EXPECT_EQ(Custom(News()), (Bytes{0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x42, 0, 0x6F, 0}));
  // The queue is empty by now, so the same call closes the window instead.
  ShowNextAchieveNews(News());
  EXPECT_TRUE(News()->IsClosed()) << "no more news";
}

TEST_F(AchieveNewsTest, NamesAreShownAsWrittenAndNewsWaitsOutHidingGrounds) {
  // The name looks like a style tag. Its opening brace is doubled in the slide, so the tag is
  // shown as text and does not colour the news.
  OnAchieveNewsPacket(1001, L"{C=0xFFFF0000/}Eve");
  ASSERT_NE(News(), nullptr);
  EXPECT_EQ(Slide(), L"{{C=0xFFFF0000/}Eve won Gold Rush");
  // The window is open, so a known achievement would have queued here; the empty queue proves that
  // 77 was dropped.
  OnAchieveNewsPacket(77, L"Nobody");
  EXPECT_TRUE(NewsSlideQueue().empty()) << "an unknown achievement";
  News()->VClose();
  Flush();

  // Three obstacles are tried one at a time, each lifted before the next: the ground's attribute,
  // the chat window mode and the open lobby. Each has to stop the news alone, and a stopped news
  // is dropped, not queued for later.
  world_.attr = 0x2;
  OnAchieveNewsPacket(1001, L"Ann");
  world_.attr = 0;
  achievements_.chatMode = 1;
  OnTextNewsPacket(5000, {{L"#NAME#", L"Bo"}});
  achievements_.chatMode = 0;
  XUI::CXUI_Manager::Instance().Activate(L"FRM_PVP_LOBBY", false, L"");
  OnAchieveNewsPacket(1001, L"Ann");
  EXPECT_EQ(News(), nullptr);
  EXPECT_TRUE(NewsSlideQueue().empty());
}

TEST_F(AchieveNewsTest, AGreetingGoesToTheNewsPlayerUnlessItsTextIsRefused) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Chat", uitest::kDejaVuSansFont, 12), nullptr);
  // Serves only as an address, handed to the IME as its window.
  static int window;
  ASSERT_TRUE(CS::CCSIME::SingleLine().Create(reinterpret_cast<ime::HWND>(&window), &window, 512, 0, nullptr));
  // ASSERT macros return from the test at once; the destructor still runs then and destroys the
  // shared IME.
  struct ImeGone {
    ~ImeGone() { CS::CCSIME::SingleLine().Destroy(); }
  } imeGone;
  // Holds characters beyond ASCII and an opening brace, to tell the stored name from the displayed
  // one: the first keeps a single brace, the second doubles it.
  const std::wstring player = L"J\u00F6rg\u4E2D{";
  OnAchieveNewsPacket(1001, player);
  OnClickAddonButton(News());
  XUI::CXUI_Wnd* greeting = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACHIEVE_GREET_MSG");
  ASSERT_NE(greeting, nullptr);
  std::wstring stored;
  greeting->GetCustomDataAsStr(stored);
  EXPECT_EQ(stored, player) << "the name keeps every character";
  EXPECT_EQ(greeting->Text(), L"Greet J\u00F6rg\u4E2D{{");
  XUI::CXUI_Wnd* edit = greeting->GetControl(L"EDT_GREET_MSG");
  EXPECT_EQ(XUI::Globals().focused, edit);

  // The word "darn" is what IsForbiddenChat refuses. The refusal goes to the chat log and the
  // window stays open, so the text can be changed and sent again.
  edit->VSetText(L"darn it");
  SendAchieveGreetMessage(greeting);
  EXPECT_EQ(achievements_.chat, std::vector<std::wstring>{L"11 Refused"});
  EXPECT_FALSE(greeting->IsClosed());
  edit->VSetText(L"Well done");
  SendAchieveGreetMessage(greeting);
  // The whisper goes to the stored name, with its single brace, not to the name in the window's
  // text.
  EXPECT_EQ(achievements_.chat.back(), L"to " + player + L": Well done");
  EXPECT_TRUE(greeting->IsClosed());
  // Takes the closed greeting away, so that the search below can only find a newly opened one.
  Flush();

  // An item news and a greeting window without a name do nothing.
  Kt::Stream none;
  PushAchieveNews(2, L"Item", none);
  // The news window has been open since the first news, so the item news was queued and has to be
  // made the current slide before the click.
  ShowNextAchieveNews(News());
  OnClickAddonButton(News());
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACHIEVE_GREET_MSG"), nullptr);
  XUI::CXUI_Wnd* empty = XUI::CXUI_Manager::Instance().Activate(L"FRM_ACHIEVE_GREET_MSG", false, L"");
  ASSERT_NE(empty, nullptr);
  empty->ClearCustomData();
  SendAchieveGreetMessage(empty);
  EXPECT_FALSE(empty->IsClosed());
  // Still the refusal and the one whisper from above.
  EXPECT_EQ(achievements_.chat.size(), 2u);
}

}  // namespace
