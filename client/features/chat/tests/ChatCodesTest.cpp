/*
 * Checks the codes typed into chat lines and the manager's block list. The first tests load a
 * small XML table into a shared instance, then compare input and output strings pair by pair. The
 * block list tests replace the network sender with a function that records packets, so they can
 * compare the exact bytes of a request and also make sending fail. The fixture puts the sender and
 * the network flags back afterwards, because both outlive a test.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "testing/Fixture.h"

namespace {

TEST(ChatCodesTest, HashCodesBecomeMarkup) {
  TiXmlDocument kDocument;
  // Key 12 maps to 85, the code of the letter U, which is the character between the two font tags
  // of kIcon.
  kDocument.Parse(R"(<FONT_SWITCH_TABLE><ATTR KEY="12" TRANS_KEY="85"/></FONT_SWITCH_TABLE>)");
  QdFontSwitchTable::Instance().ExplorerNode(kDocument.FirstChild(), false);
  const std::wstring kIcon = L"{T=__sf/C=__sc/}{C=0xffffffff/T=F/}U{T=__rf/C=__rc/}";
  // A colour code takes one letter, so "#GRgrey" keeps its R as text. An unknown letter or number
  // leaves the # and what follows as typed; 2147483648, one past the largest signed 32-bit value,
  // stays text too.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"#Rhello world", L"{C=0xffff0000/}hello world"},
      {L"#GRgrey", L"{C=0xff00ff00/}Rgrey"},
      {L"#Bblue", L"{C=0xff00000ff/}blue"},  // nine hex digits, as the table has it
      {L"a#Xb#Rc", L"a#Xb{C=0xffff0000/}c"},
      {L"#12", kIcon},
      {L"#12abc", kIcon + L"abc"},
      {L"#99 #", L"#99 #"},
      {L"#99999999999", L"#99999999999"},  // past the 32-bit keys
      {L"#2147483648", L"#2147483648"},
      {L"#0000000012x", kIcon + L"x"},  // ten digits, the number 12
      {L"plain", L"plain"},
      {L"", L""},
      {L"#?x", L"#?x"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertEmoticonCommandToHex(c.first, L"F"), c.second);
  std::wstring kTag;
  ColorTag(kTag, 0xFF00FF00);
  EXPECT_EQ(kTag, L"{C=0xff00ff00/}");
}

// A word hidden by codes is masked with its codes kept in place; a word the
// filter finds anyway is left to the later pass.
TEST(ChatCodesTest, CodesDoNotHideAWordFromTheFilter) {
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<BAD_WORD TYPE="1"><TEXT LV="1" Text="quux"/></BAD_WORD>)");
  ASSERT_TRUE(QdCilentFilterString::Instance().ParseXml(kDocument.RootElement(), nullptr, true));
  // No replacement characters: masks are blanks.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"qu#Rux", L"  #R  "},
      {L"#12qu#Gux", L"#12  #G  "},
      {L"q#1uux", L" #1   "},
      {L"quux", L"quux"},
      {L"q#Xuux", L"q#Xuux"},
      {L"#Rfine", L"#Rfine"},
  };
  // In "qu#Rux" the letters around the code spell the listed word, so all four become blanks and
  // "#R" stays between them, at the same total length. "#X" is no code, so it really splits the
  // word and nothing is masked.
  for (const auto& c : cases) EXPECT_EQ(FilterColorCodedWords(c.first), c.second) << std::string(c.first.begin(), c.first.end());
}

// Static, because the sender is a plain function and cannot reach a fixture's members.
std::vector<vtest::Bytes>& BlockPackets() {
  static std::vector<vtest::Bytes> kPackets;
  return kPackets;
}

bool& BlockSendWorks() {
  static bool bWorks = true;
  return bWorks;
}

// While sending is switched off it reports failure and records nothing, so a failed request leaves
// the packet count as it was.
bool CaptureBlockPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  if (!BlockSendWorks()) return false;
  BlockPackets().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

class ChatBlockListTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    BlockPackets().clear();
    BlockSendWorks() = true;
    QdClientNetwork::SetSender(&CaptureBlockPacket);
    // Saved before the change, since g_kNetwork is shared with the other tests.
    savedFlags = g_kNetwork.GetFlags();
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  }
  void TearDown() override {
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    ChatTest::TearDown();
  }

  // A manager of its own for each test, so every block list starts empty.
  QdChatMgrClient chat;
  uint8_t savedFlags = 0;
};

TEST_F(ChatBlockListTest, FlagsChangeBeforeTheRequestGoesOut) {
  EXPECT_TRUE(chat.AddBlockUser(L"Ab", 1));
  // A second add for a listed name is refused and does not merge flags: 1 stays 1.
  EXPECT_FALSE(chat.AddBlockUser(L"Ab", 2));
  EXPECT_TRUE(chat.IsBlocked(L"Ab", 1));
  EXPECT_FALSE(chat.IsBlocked(L"Ab", 2));
  // Names are compared with their case.
  EXPECT_FALSE(chat.IsBlocked(L"ab", 1));
  // The mode is toggled into the flags: 1 with 3 gives 2, and the next call gives 1 again.
  chat.ModifyChatBlockMode(L"Ab", 3);
  // 21603: the name "Ab" (count 2, UTF-16) and the new flags 2.
  ASSERT_EQ(BlockPackets().size(), 1u);
  // Little-endian: 63 54 is 0x5463, or 21603, then a four-byte count, two bytes per character and
  // one byte of flags.
  EXPECT_EQ(BlockPackets()[0], vtest::HexBytes("63 54 02 00 00 00 41 00 62 00 02"));
  EXPECT_TRUE(chat.IsBlocked(L"Ab", 2));
  chat.ModifyChatBlockMode(L"Ab", 3);
  ASSERT_EQ(BlockPackets().size(), 2u);
  EXPECT_EQ(BlockPackets()[1], vtest::HexBytes("63 54 02 00 00 00 41 00 62 00 01"));
  EXPECT_TRUE(chat.IsBlocked(L"Ab", 1));
  // A request that cannot go out leaves the flags changed all the same.
  BlockSendWorks() = false;
  chat.ModifyChatBlockMode(L"Ab", 3);
  EXPECT_FALSE(chat.IsBlocked(L"Ab", 1));
  EXPECT_TRUE(chat.IsBlocked(L"Ab", 2));
  uint8_t flags = 0;
  // Flags are 2 at this point, so toggling bit 1 gives 3.
  EXPECT_TRUE(chat.ToggleBlockFlags(L"Ab", 1, flags));
  EXPECT_EQ(flags, 3);
  // 9 is a marker: for an unlisted name the output argument must stay untouched.
  flags = 9;
  EXPECT_FALSE(chat.ToggleBlockFlags(L"nobody", 1, flags));
  EXPECT_EQ(flags, 9);
  EXPECT_EQ(BlockPackets().size(), 2u);
}

// The arriving player's list takes the place of every earlier entry.
TEST_F(ChatBlockListTest, ASetListReplacesTheWholeList) {
  EXPECT_TRUE(chat.AddBlockUser(L"Old", 3));
  chat.SetChatBlockList({{L"Ab", 1}, {L"Cd", 2}});
  EXPECT_FALSE(chat.IsInBlockList(L"Old"));
  EXPECT_TRUE(chat.IsBlocked(L"Ab", 1));
  EXPECT_FALSE(chat.IsBlocked(L"Ab", 2));
  EXPECT_TRUE(chat.IsBlocked(L"Cd", 2));
  chat.SetChatBlockList({});
  EXPECT_FALSE(chat.IsInBlockList(L"Ab"));
  // Replacing the list sends no request.
  EXPECT_TRUE(BlockPackets().empty());
}

TEST_F(ChatBlockListTest, UnlistedNameIsRefusedWithAWarning) {
  // Routes all 32 modes to one list, so the warning is found whatever mode it is logged under.
  for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
  Open(L"ChatOut");
  Open(L"SysChatOut");
  texts.SetText(404038, L"not blocked");
  chat.ModifyChatBlockMode(L"nobody", 1);
  EXPECT_TRUE(BlockPackets().empty());
  const auto lines = ListTexts(L"SysChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(L"not blocked"), std::wstring::npos);
  EXPECT_FALSE(chat.IsInBlockList(L"nobody"));
}

}  // namespace
