// Person-to-person conversations: their last thirty lines, the fifty
// window ids of each kind, and what the windows are asked to show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/trade/IMToMChatWindows.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/features/trade/tests/MarketTestSupport.h"

namespace {

using markettest::GuidOf;
using markettest::HexByte;

// Each call as "call id text"; the windows of the ids listed are active.
class RecordingWindows : public IMToMChatWindows {
 public:
  bool AddLine(const std::wstring& kWindowId, const tagMToMChatLine& kLine) override {
    calls.push_back(L"line " + kWindowId + L" " + kLine.m_kText);
    return true;
  }
  void ClearLines(const std::wstring& kWindowId) override { calls.push_back(L"clear " + kWindowId); }
  // The partner is left out of the record, so the expected calls show the kind of window and the
  // order of requests, but not for whom they were made.
  bool OpenMini(const Kt::GUID&, uint8_t byKind) override {
    calls.push_back(L"mini " + std::to_wstring(byKind));
    return true;
  }
  void SwitchToDialog(const Kt::GUID&) override { calls.push_back(L"dialog"); }
  std::vector<std::wstring> calls;
};

// Works on the one shared QdMToMChatMgr, so conversations are cleared both before and after each
// test.
class MToMChatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chats.Clear();
    chats.SetWindows(&windows);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so the manager must let go of it before it is
    // destroyed.
    chats.SetWindows(nullptr);
    chats.Clear();
  }
  // Uses the first two hex digits of the number, which makes Partner(1) the same id as Guid("01")
  // in the packets further down.
  static Kt::GUID Partner(int i) { return GuidOf(HexByte(i).substr(0, 2).c_str()); }
  static tagMToMChatLine Line(const std::wstring& kText) { return tagMToMChatLine{L"p", kText, 0}; }
  // Gives "-" when the partner has no window id, whether or not there is a conversation, so a test
  // can compare one string for either outcome.
  std::wstring WindowId(int i) {
    std::wstring kId;
    return chats.GetWindowId(Partner(i), kId) ? kId : L"-";
  }

  QdMToMChatMgr& chats = QdMToMChatMgr::Instance();
  RecordingWindows windows;
};

TEST_F(MToMChatTest, AFirstLineMakesTheConversationWithASmallButton) {
  chats.ReceiveChatLine(Partner(1), L"Ann", 1, Line(L"hi"), true);
  EXPECT_EQ(WindowId(1), L"FRM_MTOM_CHAT_MINI0");
  EXPECT_TRUE(chats.IsNewMessage(Partner(1)));
  EXPECT_FALSE(chats.IsDialogOpen(Partner(1)));
  // The small button is requested first and the dialog second. The recorder opens neither, which
  // is why IsDialogOpen is still false and the line counts as new.
  EXPECT_EQ(windows.calls, (std::vector<std::wstring>{L"mini 1", L"dialog"}));
  std::wstring kName;
  ASSERT_TRUE(chats.GetPartnerName(Partner(1), kName));
  EXPECT_EQ(kName, L"Ann");
  // An existing conversation keeps its name and kind.
  chats.CreateChat(Partner(1), L"Bob", 3);
  std::vector<std::pair<Kt::GUID, uint8_t>> kList;
  ASSERT_TRUE(chats.GetChatList(kList));
  EXPECT_EQ(kList, (std::vector<std::pair<Kt::GUID, uint8_t>>{{Partner(1), 1}}));
  ASSERT_TRUE(chats.GetPartnerName(Partner(1), kName));
  EXPECT_EQ(kName, L"Ann");
}

TEST_F(MToMChatTest, TheThirtyFirstLineDropsTheFirst) {
  for (int i = 1; i <= 31; ++i) chats.ReceiveChatLine(Partner(1), L"Ann", 1, Line(std::to_wstring(i)), false);
  // Receiving the lines made its own requests to the windows; they are dropped so that the refresh
  // alone is counted.
  windows.calls.clear();
  chats.RefreshChatLog(Partner(1));
  ASSERT_EQ(windows.calls.size(), 31u);
  EXPECT_EQ(windows.calls.front(), L"clear FRM_MTOM_CHAT_MINI0");
  EXPECT_EQ(windows.calls[1], L"line FRM_MTOM_CHAT_MINI0 2");
  EXPECT_EQ(windows.calls.back(), L"line FRM_MTOM_CHAT_MINI0 31");
  EXPECT_FALSE(chats.IsNewMessage(Partner(1)));
}

TEST_F(MToMChatTest, AnOpenDialogTakesTheLineAndLeavesTheFlag) {
  chats.CreateChat(Partner(1), L"Ann", 1);
  // The dialog flag is set before an id is assigned, because it decides the kind: here an
  // SFRM_MTOM_CHAT_DLG id instead of a small button's.
  ASSERT_TRUE(chats.SetDialogOpen(Partner(1), true));
  ASSERT_TRUE(chats.SetNewMessage(Partner(1), false));
  std::wstring kId;
  ASSERT_TRUE(chats.AssignWindowId(Partner(1), kId));
  EXPECT_EQ(kId, L"SFRM_MTOM_CHAT_DLG0");
  chats.ReceiveChatLine(Partner(1), L"Ann", 1, Line(L"hi"), true);
  chats.AddChatLine(Partner(1), Line(L"mine"));
  // With the dialog open, the partner's line and the player's own go straight into it, and no
  // button or dialog is requested again.
  EXPECT_EQ(windows.calls,
            (std::vector<std::wstring>{L"line SFRM_MTOM_CHAT_DLG0 hi", L"line SFRM_MTOM_CHAT_DLG0 mine"}));
  EXPECT_FALSE(chats.IsNewMessage(Partner(1)));
  std::vector<std::wstring> kIds;
  chats.GetWindowIds(true, kIds);
  EXPECT_EQ(kIds, (std::vector<std::wstring>{L"SFRM_MTOM_CHAT_DLG0"}));
  // Passes the vector that still holds the dialog's id; it must come back empty, so the call
  // replaces the contents and does not append to them.
  chats.GetWindowIds(false, kIds);
  EXPECT_TRUE(kIds.empty());
}

TEST_F(MToMChatTest, AFiftyFirstPartnerGetsNoWindowUntilOneCloses) {
  // Ids count from 0, so partner 50 takes MINI49 and all fifty are in use.
  for (int i = 1; i <= 50; ++i) chats.ReceiveChatLine(Partner(i), L"p", 1, Line(L"x"), false);
  EXPECT_EQ(WindowId(50), L"FRM_MTOM_CHAT_MINI49");
  windows.calls.clear();
  chats.ReceiveChatLine(Partner(51), L"late", 1, Line(L"x"), false);
  EXPECT_EQ(WindowId(51), L"-");
  EXPECT_TRUE(windows.calls.empty());
  std::wstring kName;
  // The conversation itself is kept although no window was free for it.
  EXPECT_TRUE(chats.GetPartnerName(Partner(51), kName));
  // Its next line still finds no window; a closed button's number is reused first.
  chats.ReceiveChatLine(Partner(51), L"late", 1, Line(L"y"), false);
  EXPECT_TRUE(windows.calls.empty());
  // The id is released while the conversation still exists. After the removal another release
  // finds nothing to free and answers false.
  ASSERT_TRUE(chats.ReleaseWindowId(Partner(8)));
  chats.RemoveChat(Partner(8));
  EXPECT_FALSE(chats.ReleaseWindowId(Partner(8)));
  // Partner 8 held number 7. It goes to whoever receives a line next, here partner 52, and not
  // automatically to 51, who has been waiting without one.
  chats.ReceiveChatLine(Partner(52), L"new", 1, Line(L"z"), false);
  EXPECT_EQ(WindowId(52), L"FRM_MTOM_CHAT_MINI7");
}

TEST_F(MToMChatTest, APartnerWithoutAConversationChangesNothing) {
  // Neither the setters nor the calls that add or refresh lines create a conversation for an
  // unknown partner, which the empty chat list below confirms.
  EXPECT_FALSE(chats.SetDialogOpen(Partner(9), true));
  EXPECT_FALSE(chats.SetNewMessage(Partner(9), true));
  EXPECT_FALSE(chats.IsNewMessage(Partner(9)));
  std::wstring kId;
  EXPECT_FALSE(chats.AssignWindowId(Partner(9), kId));
  chats.AddChatLine(Partner(9), Line(L"x"));
  chats.RefreshChatLog(Partner(9));
  std::vector<std::pair<Kt::GUID, uint8_t>> kList;
  EXPECT_FALSE(chats.GetChatList(kList));
  EXPECT_TRUE(windows.calls.empty());
}

// The chat's person-to-person lines (mode 7) reach the conversations the
// program joined them to.
class PersonalChatTest : public MToMChatTest {
 protected:
  // Optional so that its lifetime can sit inside the base fixture's: created after the base SetUp
  // and destroyed before the base TearDown.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    MToMChatTest::SetUp();
    trade.emplace();
    local.player.SetName(L"Me");
  }
  void TearDown() override {
    trade.reset();
    MToMChatTest::TearDown();
  }
  static void Receive(const std::string& kHex) {
    Kt::Stream kPacket = markettest::Packet(kHex);
    QdChatMgrClient::Instance().RecvChat(kPacket);
  }
  markettest::LocalPlayer local;
};

TEST_F(PersonalChatTest, APartnersLineAndThePlayersEchoJoinOneConversation) {
  // Mode 7, partner 01, kind 0, name "B", window kind 3, text "hi", colour.
  Receive("07 " + markettest::Guid("01") + "00 01 00 00 00 42 00 03 02 00 00 00 68 00 69 00 FF FF FF FF");
  std::vector<std::pair<Kt::GUID, uint8_t>> kList;
  ASSERT_TRUE(chats.GetChatList(kList));
  EXPECT_EQ(kList, (std::vector<std::pair<Kt::GUID, uint8_t>>{{Partner(1), 1}})) << "window kind 3 shows as 1";
  std::wstring kName;
  EXPECT_TRUE(chats.GetPartnerName(Partner(1), kName));
  EXPECT_EQ(kName, L"B");
  // Kind 1: the player's echo "yo" to partner 01.
  Receive("07 " + markettest::Guid("01") + "01 01 00 00 00 42 00 01 02 00 00 00 79 00 6F 00 FF FF FF FF");
  // No dialog is open, so both the partner's line and the echo ask for the small button.
  EXPECT_EQ(windows.calls, (std::vector<std::wstring>{L"mini 1", L"mini 1"}));
  // Setting the flag does not exchange the window id, so the refresh still writes to MINI0. That
  // "yo" is the last line written shows that the echo was added to the partner's conversation.
  chats.SetDialogOpen(Partner(1), true);
  chats.RefreshChatLog(Partner(1));
  EXPECT_EQ(windows.calls.back(), L"line FRM_MTOM_CHAT_MINI0 yo");
}

TEST_F(PersonalChatTest, AnUnreachablePartnerGetsANoticeAndAShortLineNothing) {
  Receive("07 " + markettest::Guid("02") + "02");
  std::vector<std::pair<Kt::GUID, uint8_t>> kList;
  ASSERT_TRUE(chats.GetChatList(kList));
  EXPECT_EQ(kList, (std::vector<std::pair<Kt::GUID, uint8_t>>{{Partner(2), 1}}));
  // A line cut short before its colour.
  Receive("07 " + markettest::Guid("03") + "00 01 00 00 00 42 00 01 02 00 00 00 68 00 69 00");
  std::vector<std::pair<Kt::GUID, uint8_t>> kAfter;
  // The list is the same as before: a line that cannot be read to its end must not leave an empty
  // conversation for partner 03.
  ASSERT_TRUE(chats.GetChatList(kAfter));
  EXPECT_EQ(kAfter, kList);
}

}  // namespace
