/*
 * Checks what the chat manager does with a typed line: slash commands, flood checks, the recall of
 * sent lines, whisper partners and known users. The fixture loads a small command table, opens the
 * two output windows and replaces the clock, so the flood tests can place each line at an exact
 * second. Lines under a flood test go through Send, which logs first and checks second. The time
 * source and the seams are shared state and are reset after each test.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"

namespace {

// Static, because the time source is a plain function pointer and cannot carry a fixture.
float& InputTestTime() {
  static float fTime = 100.0f;
  return fTime;
}

float InputTestNow() { return InputTestTime(); }

constexpr const char* kCommandDocument = R"(<CHAT_COMMAND>
  <TEXT TEXT="p" MODE="3" MINCOUNT="0"/>
  <TEXT TEXT="gg" MODE="6"/>
  <TEXT TEXT="g" MODE="6"/>
  <TEXT TEXT="w" MODE="4" MINCOUNT="3"/>
  <TEXT TEXT="r" MODE="4" MINCOUNT="0"/>
  <TEXT TEXT="duel" MODE="40"/>
</CHAT_COMMAND>)";

// The command table read from its document, ChatOut open with one list for
// every mode, and a clock the test moves.
class ChatInputTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    InputTestTime() = 100.0f;
    QdChatMgrClient::SetTimeSource(&InputTestNow);
    TiXmlDocument document;
    document.Parse(kCommandDocument);
    ASSERT_TRUE(chat.ParseXml(document.RootElement()));
    // With every mode routed to LST_ALL, a test can read any logged notice from one list.
    for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
    Open(L"ChatOut");
    Open(L"SysChatOut");
  }
  void TearDown() override {
    QdChatMgrClient::SetTimeSource(nullptr);
    // Drops the test's hooks; one of them holds a reference to a local variable that is gone once
    // the test body returns.
    ChatSeams::Get() = ChatSeams();
    ChatTest::TearDown();
  }
  // Types a line at a time: into the sent-line log, then the flood check.
  bool Send(float at, const std::wstring& text) {
    InputTestTime() = at;
    // The log comes first because the checks count the line being sent: the third equal line is
    // refused on its own arrival.
    chat.AddInputLog(text);
    return chat.CheckSpamChat(text);
  }
  size_t LoggedLines() { return ListTexts(L"ChatOut", L"LST_ALL").size(); }

  QdChatMgrClient chat;
};

TEST_F(ChatInputTest, ModeCommandsSetModeTargetAndRest) {
  struct Case {
    std::wstring line;
    uint32_t mode;
    std::wstring target;
    std::wstring rest;
  };
  // Commands match in either case. After "/w bob bob hi" the rest still begins with the target,
  // whereas ParseChatLine keeps just what follows the name.
  const Case cases[] = {
      {L"/p", 3, L"", L""},
      {L"/P now", 3, L"", L"now"},
      {L"/MODE 6 hello", 6, L"", L"hello"},
      {L"/w bob bob hi", 4, L"bob", L"bob bob hi"},
      {L"/w ann", 4, L"ann", L""},
  };
  for (const Case& c : cases) {
    // A copy, since CheckChatCommand rewrites its argument to the rest of the line.
    std::wstring line = c.line;
    EXPECT_TRUE(chat.CheckChatCommand(line)) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(chat.GetChatMode(), c.mode);
    EXPECT_EQ(chat.WhisperTarget(), c.target);
    EXPECT_EQ(line, c.rest);
  }
  EXPECT_EQ(chat.GetFontColor(), 0xFFFF8249u);
}

TEST_F(ChatInputTest, LinesThatAreNoModeCommandStay) {
  // "/x" is not in the table, "/r" has no whisper partner yet, and "/duel" lacks the word that
  // makes it pass below.
  for (const wchar_t* text : {L"hello", L"/", L"/x hi", L"/r hi", L"/duel"}) {
    std::wstring line = text;
    EXPECT_FALSE(chat.CheckChatCommand(line)) << std::wstring(text).size();
    EXPECT_EQ(line, text);
  }
  std::wstring duel = L"/duel bob";
  EXPECT_TRUE(chat.CheckChatCommand(duel));
  // The same kind of line that sets mode 3 while ChatOut is open is refused once it is closed.
  manager->Close(L"ChatOut");
  manager->VDisplay();
  std::wstring party = L"/p hi";
  EXPECT_FALSE(chat.CheckChatCommand(party));
}

TEST_F(ChatInputTest, WhisperNameOfElevenUnitsIsRefusedAndConsumed) {
  QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF000000, 0xFF000000, 0);
  texts.SetText(404024, L"name too long");
  // Eleven letters, one over the limit. The line still counts as handled, so it is not sent as
  // chat, and the mode stays at 2; ten letters pass.
  std::wstring line = L"/w abcdefghijk hi";
  EXPECT_TRUE(chat.CheckChatCommand(line));
  EXPECT_EQ(chat.GetChatMode(), 2u);
  EXPECT_EQ(manager->FindActive(L"WarnOut_0")->Text(), L"name too long");
  std::wstring ten = L"/w abcdefghij hi";
  EXPECT_TRUE(chat.CheckChatCommand(ten));
  EXPECT_EQ(chat.WhisperTarget(), L"abcdefghij");
}

TEST_F(ChatInputTest, ReplyTakesTheNewestWhisperPartner) {
  chat.AddWhisperList(L"ann", false);
  chat.AddWhisperList(L"bob", false);
  std::wstring line = L"/r later";
  EXPECT_TRUE(chat.CheckChatCommand(line));
  EXPECT_EQ(chat.WhisperTarget(), L"bob");
  EXPECT_EQ(line, L"later");
  int32_t mode = 0;
  std::wstring target;
  // A bare "/g" has no text after it, so the earlier value of rest must survive.
  std::wstring rest = L"kept";
  EXPECT_TRUE(chat.ParseChatLine(L"/g", mode, target, rest));
  EXPECT_EQ(mode, 6);
  EXPECT_EQ(rest, L"kept");
  EXPECT_TRUE(chat.ParseChatLine(L"/w cat hey you", mode, target, rest));
  EXPECT_EQ(target, L"cat");
  EXPECT_EQ(rest, L"hey you");
  // Parsing a whisper also enters its target as the newest partner.
  EXPECT_EQ(chat.WhisperHistory().back(), L"cat");
  // "/MODE" is known to CheckChatCommand but not to ParseChatLine.
  EXPECT_FALSE(chat.ParseChatLine(L"/MODE 6 x", mode, target, rest));
}

TEST_F(ChatInputTest, SlashLinesRunNoScriptAndMemorizeGoesOn) {
  int memorized = 0;
  ChatSeams::Get().memorizePlace = [&memorized] { ++memorized; };
  EXPECT_TRUE(chat.CheckLineCommand(L"/print(1)"));
  // The command runs its hook, yet returns false, so the caller goes on with the line; true means
  // the line was taken.
  EXPECT_FALSE(chat.CheckLineCommand(L"/MeMoRiZe"));
  EXPECT_EQ(memorized, 1);
  EXPECT_FALSE(chat.CheckLineCommand(L"hello"));
  ChatSeams::Get().emotionCommand = [](const std::wstring& line) { return line == L"@wave"; };
  EXPECT_TRUE(chat.CheckLineCommand(L"@wave"));
}

TEST_F(ChatInputTest, TypedMarkupIsFound) {
  // A hit needs a brace plus a T or C followed by "=", with blanks allowed before it. Their order
  // is free: "T =x{" is found, but in "a=b{T" the "=" follows another letter.
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"{C=0xff/}x", true}, {L"hi", false}, {L"{ x T =", true}, {L"a=b{T", false}, {L"T =x{", true}, {L"{C", false},
  };
  for (const auto& c : cases) EXPECT_EQ(QdChatMgrClient::CheckChatTag(c.first), c.second) << std::wstring(c.first).size();
}

TEST_F(ChatInputTest, ChainedLinesAreRefusedOnlyWhileTheCheckIsOn) {
  texts.SetText(700017, L"too fast");
  chat.SetSpamChkFlag(QdChatMgrClient::CHAININPUT);
  EXPECT_FALSE(Send(100.0f, L"a"));
  EXPECT_TRUE(Send(100.5f, L"b"));
  EXPECT_TRUE(Send(101.0f, L"c"));
  // The gap is measured from the previous line, even a refused one: 102.0 less 101.0 is one
  // second, long enough.
  EXPECT_FALSE(Send(102.0f, L"d"));
  EXPECT_NE(ListTexts(L"ChatOut", L"LST_ALL").back().find(L"too fast"), std::wstring::npos);
  chat.SetSpamChkFlag(0);
  EXPECT_FALSE(Send(102.1f, L"e"));
}

TEST_F(ChatInputTest, MacroLinesAreRefusedOnTheTwelfthEvenGap) {
  chat.SetSpamChkFlag(QdChatMgrClient::MACROINPUT);
  // Eleven lines from 100 to 130 make ten equal gaps and pass; the twelfth line, at 133, closes
  // the eleventh gap and is refused.
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(Send(100.0f + 3.0f * i, L"buy")) << i;
  EXPECT_TRUE(Send(133.0f, L"buy"));
  // A fresh manager, so the even gaps above are not in its log. Fourteen lines with gaps of 3.0
  // and 3.5 in turn go past the count without tripping.
  QdChatMgrClient uneven;
  uneven.SetSpamChkFlag(QdChatMgrClient::MACROINPUT);
  float at = 200.0f;
  for (int i = 0; i < 14; ++i) {
    InputTestTime() = at;
    uneven.AddInputLog(L"buy");
    EXPECT_FALSE(uneven.CheckSpamChat(L"buy")) << i;
    at += (i % 2 == 0) ? 3.0f : 3.5f;
  }
}

TEST_F(ChatInputTest, SameLineThreeTimesInASecondIsRefused) {
  chat.SetSpamChkFlag(QdChatMgrClient::SAMEINPUT);
  // Gaps of 0.4 seconds would fail the chain check as well, so only SAMEINPUT is switched on.
  EXPECT_FALSE(Send(100.0f, L"hey"));
  EXPECT_FALSE(Send(100.4f, L"hey"));
  EXPECT_TRUE(Send(100.8f, L"hey"));
}

TEST_F(ChatInputTest, PenaltiesAddUpToTheCapAndKeepRefusing) {
  texts.SetText(790630, L"wait %d");
  chat.SetSpamChkFlag(QdChatMgrClient::CHAININPUT);
  chat.SetBlockSpamChat_ChainInput(0.77f, 3.0f);
  EXPECT_FALSE(Send(100.0f, L"a"));
  EXPECT_TRUE(Send(100.5f, L"b"));
  EXPECT_TRUE(Send(101.0f, L"c"));
  // Two penalties of 3 seconds would pass the default cap, so the block time stops at 5.
  EXPECT_FLOAT_EQ(chat.BlockTime(), 5.0f);
  // The gap of 2.5 seconds is fine by itself; the line is refused because 2.5 of the 5 seconds
  // remain, shown as a whole 2. At 107 the block has run out.
  EXPECT_TRUE(Send(103.5f, L"d"));
  EXPECT_NE(ListTexts(L"ChatOut", L"LST_ALL").back().find(L"wait 2"), std::wstring::npos);
  EXPECT_FALSE(Send(107.0f, L"e"));
  EXPECT_FLOAT_EQ(chat.BlockTime(), 0.0f);
}

TEST_F(ChatInputTest, RecallWalksOlderAndNewerWithinTheHistory) {
  for (const wchar_t* text : {L"a", L"b", L"c"}) chat.AddInputLog(text);
  std::wstring out;
  std::vector<std::wstring> seen;
  // The fourth step back stays on the oldest line instead of wrapping round, and the step forward
  // then gives "b".
  for (bool older : {true, true, true, true, false}) {
    ASSERT_TRUE(chat.GetInputLog(out, older));
    seen.push_back(out);
  }
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"c", L"b", L"a", L"a", L"b"}));
  // Sending a line puts the walk back at the newest entry, so the next steps give "a" and then
  // "c".
  chat.AddInputLog(L"a");
  ASSERT_TRUE(chat.GetInputLog(out, true));
  EXPECT_EQ(out, L"a");
  ASSERT_TRUE(chat.GetInputLog(out, true));
  EXPECT_EQ(out, L"c");
  QdChatMgrClient empty;
  EXPECT_FALSE(empty.GetInputLog(out, true));
}

TEST_F(ChatInputTest, WhisperHistoryKeepsFiveAndMovesOnlyWhenAsked) {
  for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"}) chat.AddWhisperList(name, false);
  // Without the flag a known name keeps its place; with it the name moves to the newest end. A
  // sixth name pushes out the oldest, "a".
  chat.AddWhisperList(L"b", false);
  EXPECT_EQ(chat.WhisperHistory().back(), L"e");
  chat.AddWhisperList(L"b", true);
  EXPECT_EQ(chat.WhisperHistory(), (std::list<std::wstring>{L"a", L"c", L"d", L"e", L"b"}));
  chat.AddWhisperList(L"f", false);
  EXPECT_EQ(chat.WhisperHistory(), (std::list<std::wstring>{L"c", L"d", L"e", L"b", L"f"}));
}

TEST_F(ChatInputTest, KnownUsersByNameAndGuid) {
  const Kt::GUID bob(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  chat.AddUserInfo(2, L"bob", bob);
  // A GUID already known keeps its first name, so "robert" is not found.
  chat.AddUserInfo(2, L"robert", bob);
  Kt::GUID found;
  EXPECT_FALSE(chat.NameToGuid(L"robert", found));
  ASSERT_TRUE(chat.NameToGuid(L"bob", found));
  EXPECT_EQ(found, bob);
  std::wstring name;
  ASSERT_TRUE(chat.GuidToName(bob, name));
  EXPECT_EQ(name, L"bob");
  EXPECT_TRUE(chat.RemoveUserByGuid(bob));
  EXPECT_FALSE(chat.RemoveUserByGuid(bob));
  EXPECT_FALSE(chat.GuidToName(bob, name));
  // Once the GUID is removed it can be entered under a new name, and Clear is then what drops it.
  chat.AddUserInfo(3, L"robert", bob);
  chat.Clear();
  EXPECT_FALSE(chat.NameToGuid(L"robert", found));
}

}  // namespace
