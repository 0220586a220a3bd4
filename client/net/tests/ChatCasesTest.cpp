// Chat messages, notices, megaphones, system lines and the block list.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutText;
using nettest::Received;

class ChatCasesTest : public nettest::DispatchTest {};

// The count is sent by the server and need not match the entries. The calls expected are the
// smaller of both: 0xFFFFFFFF with one entry gives one call, and 2 with three entries gives two,
// leaving the last unread.
TEST_F(ChatCasesTest, NoticeCountIsCappedByTheBytesLeft) {
  struct Case {
    uint32_t count;
    size_t entries;
    size_t calls;
  };
  const Case cases[] = {{0, 2, 0}, {3, 2, 2}, {0xFFFFFFFF, 1, 1}, {2, 3, 2}};
  for (const Case& c : cases) {
    ports.log.clear();
    vtest::Bytes body;
    vtest::PutU32(body, c.count);
    for (size_t i = 0; i < c.entries; ++i) vtest::PutU32(body, static_cast<uint32_t>(i + 1));
    EXPECT_TRUE(Dispatch(50406, body));
    EXPECT_EQ(ports.log.size(), c.calls) << c.count << ": " << ports.Log();
  }
}

// Texts are written as a UTF-16 unit count and the units, so the empty one still takes four bytes.
// The last two numbers form the link part, which a blocked sender leaves unread.
vtest::Bytes MegaphoneBody(const std::u16string& name) {
  vtest::Bytes body;
  vtest::PutU32(body, 1);
  vtest::PutU32(body, 2);
  PutText(body, name);
  PutText(body, u"");
  PutText(body, u"hello");
  vtest::PutU32(body, 3);
  vtest::PutU32(body, 1);   // one group
  vtest::PutU32(body, 0);   // without links
  return body;
}

TEST_F(ChatCasesTest, BlockedMegaphoneLeavesItsLinksUnread) {
  ports.blockedNames[L"Spam"] = true;
  Dispatch(50604, MegaphoneBody(u"Spam"));
  // 2 + 8 + 12 + 4 + 14 + 4 = 44 of the packet's 52 bytes; the eight left over are the group count
  // and the link count.
  EXPECT_EQ(ReadPosition(), 2u + 8 + (4 + 8) + 4 + (4 + 10) + 4) << "sender read, links not";
  Dispatch(50604, MegaphoneBody(u"Ann"));
  EXPECT_EQ(ports.Log(), "isblocked(Spam,2) | isblocked(Ann,2) | megaphone(Ann,1)");
}

// A sender or link list that cannot be read whole shows no line.
TEST_F(ChatCasesTest, AMegaphoneLineCutShortIsNotShown) {
  EXPECT_TRUE(DispatchFixture("packet_50604_sender_cut_short.hex"));
  EXPECT_EQ(ports.Log(), "") << "the sender is not even looked up";
  // Here the sender is complete, so the block list is asked, but the missing link bytes keep
  // ShowMegaphoneMessage from being called.
  EXPECT_TRUE(DispatchFixture("packet_50604_link_cut_short.hex"));
  EXPECT_EQ(ports.Log(), "isblocked(Ann,2)");
}

// The same line can carry its values in four bytes or in two. In the narrow form a value is cut to
// 16 bits, so 65535 is the largest that survives.
vtest::Bytes SystemLine(uint32_t kind, std::initializer_list<uint32_t> values, bool wide) {
  vtest::Bytes body;
  vtest::PutU32(body, kind);
  for (uint32_t value : values) {
    if (wide) {
      vtest::PutU32(body, value);
    } else {
      vtest::PutU16(body, static_cast<uint16_t>(value));
    }
  }
  return body;
}

// Kind 0 is sent with wide values and kind 1 with narrow ones; 65535 printed by %d proves that the
// narrow value is widened without a sign. Kind 2 has no text set here and still shows an empty
// line and answers true.
TEST_F(ChatCasesTest, SystemLinesFormatPacketValuesAndRefuseAMismatchedText) {
  Text(99300, L"%u-%u-%u");
  Text(99301, L"%d/%d/%d");
  EXPECT_TRUE(Dispatch(19301, SystemLine(0, {1, 2, 3}, true)));
  EXPECT_TRUE(Dispatch(19301, SystemLine(1, {4, 65535, 6}, false)));
  EXPECT_TRUE(Dispatch(19301, SystemLine(2, {7}, true)));
  EXPECT_EQ(ports.Log(), "chat13(1-2-3|0,0,1,0,0) | chat13(4/65535/6|0,0,1,0,0) | chat13(|0,0,1,0,0)");
  ports.log.clear();
  // The text now asks for strings where the packet has numbers. The case must refuse without
  // formatting, but only after reading all 16 body bytes, so the position ends at 18.
  Text(99300, L"%s %s %s");
  const vtest::Bytes mismatched = SystemLine(0, {1, 2, 3}, true);
  EXPECT_FALSE(Dispatch(19301, mismatched)) << "a text that does not fit its values";
  EXPECT_EQ(ReadPosition(), 2u + mismatched.size()) << "the fallback gets the packet as read";
  EXPECT_EQ(ports.Log(), "");
}

// The first dispatch fails because none of these texts is set yet. The three later ones all answer
// true, yet only two lines are logged: true does not promise that a line was shown.
TEST_F(ChatCasesTest, FixedSystemLines) {
  EXPECT_FALSE(Dispatch(19401)) << "no text to format";
  Text(99401, L"closed");
  EXPECT_TRUE(Dispatch(19402));
  Text(99403, L"open");
  EXPECT_TRUE(Dispatch(20501));
  EXPECT_TRUE(Dispatch(20502));
  EXPECT_EQ(ports.Log(), "chat13(closed|0,0,1,0,0) | chat13(open|0,0,1,0,0)");
}

// The count includes the player, so 1 gives the plain text and 2 gives "and 1". A count of 0 shows
// nothing, nor does name number 999, which has no string; 100 is "Fire".
TEST_F(ChatCasesTest, EffectMessageCountsTheOthers) {
  Text(310104, L"#EFFECT# on you");
  Text(310105, L"#EFFECT# on you and #NUM#");
  struct Case {
    uint32_t nameNo;
    int32_t count;
    std::string line;
  };
  const Case cases[] = {
      {100, 1, "chat12(Fire on you|1,0,1,0,0)"},
      {100, 2, "chat12(Fire on you and 1|1,0,1,0,0)"},
      {100, 0, ""},
      {999, 2, ""},
  };
  for (const Case& c : cases) {
    ports.log.clear();
    vtest::Bytes body;
    vtest::PutU32(body, c.nameNo);
    vtest::PutU32(body, static_cast<uint32_t>(c.count));
    Dispatch(19990, body);
    EXPECT_EQ(ports.Log(), c.line) << c.count;
  }
}

TEST_F(ChatCasesTest, BlockListChangesAndRefreshesTheOpenCommunityWindow) {
  Text(404039, L"#Name# blocked");
  Text(404029, L"#Name# free");
  vtest::Bytes add;
  PutText(add, u"Bob");
  // After the name come the flags, 5, and a last byte that chooses blocking (1) or unblocking (0).
  // Changing add.back() alone turns the packet round.
  add.insert(add.end(), {5, 1});
  Dispatch(21608, add);
  // The community window opens only between the two dispatches, so the first change has no list to
  // refresh and blocklist appears once, after the second.
  XUI::CXUI_Manager::Instance().Call(L"SFRM_COMMUNITY", false, L"");
  add.back() = 0;
  Dispatch(21608, add);
  EXPECT_EQ(ports.Log(), "block(Bob,5) | chat12(Bob blocked|1,1,1,0,0) | unblock(Bob) | chat12(Bob free|1,1,1,0,0) | "
                         "blocklist(FRM_BLOCK)");
}

// The same text body goes to two packet types: one gives a warning, the other a chat line. The
// third packet is left to the Chat receiver, which logs the first four bytes as 4.
TEST_F(ChatCasesTest, ChatPacketsAndWarnings) {
  vtest::Bytes text;
  PutText(text, u"server says");
  Dispatch(50603, text);
  Dispatch(17406, text);
  Dispatch(50022, {4, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "warn(server says|1,0) | chat12(server says|1,2,1,0,0) | " +
                             Received(EPacketReceiver::Chat, 50022, 4));
}

}  // namespace
