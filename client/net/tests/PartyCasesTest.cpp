// Party notices and summons, quests, the people search and announcements.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::PutGuid;
using nettest::PutText;
using nettest::Received;

// Feeds hand-built packet bodies to Dispatch and checks what comes out: the ordered port log, the
// recorded script calls, the packets sent back and how far the packet was read. SetUp names member
// 1, gives member 2 an empty name and leaves other GUIDs unknown, so the choice of GUID picks the
// path through a handler. The log keeps growing across dispatches, so a test either clears it or
// expects the joined lines. The body built here is a kind byte of 1, a 32-bit entry count, then a
// GUID and a reason byte per entry.
vtest::Bytes PartyNotices(std::initializer_list<std::pair<uint8_t, uint8_t>> entries) {
  vtest::Bytes body{1};
  vtest::PutU32(body, static_cast<uint32_t>(entries.size()));
  for (const auto& [member, reason] : entries) {
    PutGuid(body, nettest::FilledGuid(member));
    body.push_back(reason);
  }
  return body;
}

// Lays out the caller's GUID, a 32-bit 6, a second GUID and two single bytes. An answer repeats
// these bytes, so the same call also yields the tail of the expected reply.
vtest::Bytes Summons(uint8_t caller) {
  vtest::Bytes body;
  PutGuid(body, nettest::FilledGuid(caller));
  vtest::PutU32(body, 6);
  PutGuid(body, nettest::FilledGuid(0x66));
  body.insert(body.end(), {2, 5});
  return body;
}

// Cuts the buffer at the write position, so bytes beyond what was written cannot enter a
// comparison. The result begins with the two-byte packet type.
std::vector<uint8_t> SentBody(const Kt::Stream& packet) {
  return std::vector<uint8_t>(packet.Data().begin(), packet.Data().begin() + packet.WrPos());
}

class PartyCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    ports.members[nettest::FilledGuid(1)] = L"Ann";
    // A known member without a name differs from a stranger: a summons from member 2 is answered
    // no, while one from GUID 9 is ignored.
    ports.members[nettest::FilledGuid(2)] = L"";
    // A text such as "[%s]401415" puts both the name and the text number into the log, so a wrong
    // text shows at once.
    for (int32_t text : {401415, 401417, 401419, 401424}) Text(text, L"[%s]" + std::to_wstring(text));
  }
};

TEST_F(PartyCasesTest, PartyNoticeReasonsShareTextsAndSkipStrangers) {
  // Reasons 3 and 15 both lead to 401415, 200 leads to 401417 and 0 to 401419. GUID 9 is not in
  // ports.members, so its entry adds no line and the one after it is still read.
  Dispatch(12555, PartyNotices({{1, 3}, {1, 15}, {1, 200}, {9, 0}, {1, 0}}));
  EXPECT_EQ(ports.Log(), "chat12([Ann]401415|1,2,1,0,0) | chat12([Ann]401415|1,2,1,0,0) | "
                         "chat12([Ann]401417|1,2,1,0,0) | chat12([Ann]401419|1,2,1,0,0)");
  ports.log.clear();
  // An empty list still carries its kind byte and a zero count, and is answered with a message box
  // instead of chat lines.
  Dispatch(12555, PartyNotices({}));
  EXPECT_EQ(ports.Log(), "msgboxlog(401422)");
  ports.log.clear();
  Text(401415, L"%d");
  Dispatch(12555, PartyNotices({{1, 3}}));
  EXPECT_EQ(ports.Log(), "") << "a text that does not fit the name adds nothing";
}

TEST_F(PartyCasesTest, PartyNoticeKinds) {
  Dispatch(12555, {2});
  Dispatch(12555, {3});
  Dispatch(12555, {7});
  vtest::Bytes shared{5};
  PutGuid(shared, nettest::FilledGuid(4));
  vtest::PutU32(shared, 88);
  Dispatch(12555, shared);
  vtest::Bytes joined{10};
  PutGuid(joined, nettest::FilledGuid(1));
  Dispatch(12555, joined);
  // The kind byte is read per packet type: 7 gives 401406 under 12555 but 401421 under 12557.
  Dispatch(12557, {7});
  Dispatch(12557, {9});
  EXPECT_EQ(ports.Log(), "msgboxlog(401404) | msgboxlog(401407) | msgboxlog(401406) | sharedquest(04,88) | "
                         "chat12([Ann]401424|1,2,1,0,0) | msgboxlog(401421) | msgboxlog(401405)");
}

TEST_F(PartyCasesTest, SummonsBoxGetsOwnedAnswersAndAnEmptyNameAnswersNo) {
  Text(401311, L"%s calls (%d)");
  // The script stores both answer packets in globals, so they must stay valid after the native
  // call has returned.
  RunScript("function CommonNetSummonPartyMemberBox(text, name, yes, no) boxText = text .. '/' .. name "
            "keptYes = yes keptNo = no return true end");
  Dispatch(16344, Summons(9));
  EXPECT_TRUE(ports.sent.empty()) << "not a member: nothing";
  Dispatch(16344, Summons(1));
  RecordScripts({"Check"});
  // Lua evaluates arguments from left to right, so the type word is popped before the answer byte.
  // Swapping the two pops would misread the packet.
  RunScript("Check(boxText, keptYes:PopWord(), keptYes:PopByte(), keptNo:PopWord(), keptNo:PopByte())");
  EXPECT_EQ(ScriptCalls(), "Check(Ann calls (15)/Ann,16348,1,16348,0)");
  // Dropping the globals and collecting releases both unsent answers, which must not send either
  // of them.
  RunScript("keptYes = nil keptNo = nil collectgarbage('collect')");
  EXPECT_TRUE(ports.sent.empty());

  // With an empty name no box is shown, and the refusal goes out at once.
  Dispatch(16344, Summons(2));
  ASSERT_EQ(ports.sent.size(), 1u);
  // 16348 is 0x3FDC, stored low byte first as DC 3F.
  vtest::Bytes expected{0xDC, 0x3F, 0x00};  // type 16348, answer no
  const vtest::Bytes request = Summons(2);
  expected.insert(expected.end(), request.begin(), request.end());
  EXPECT_EQ(SentBody(ports.sent[0]), expected);
}

TEST_F(PartyCasesTest, SummonsTextThatDoesNotFitItsNameAnswersNo) {
  // The placeholders are swapped, so the name meets %d. The formatting is refused and the player
  // never sees a box.
  Text(401311, L"%d calls (%s)");
  RecordScripts({"CommonNetSummonPartyMemberBox"});
  Dispatch(16344, Summons(1));
  EXPECT_EQ(ScriptCalls(), "");
  ASSERT_EQ(ports.sent.size(), 1u);
  // Index 2 is the first byte after the two-byte type.
  EXPECT_EQ(SentBody(ports.sent[0])[2], 0) << "answer no";
}

TEST_F(PartyCasesTest, QuestObjectTextRefusesAnUnknownQuestOrIndex) {
  QdQuestInfo& quest = ports.quests[50];
  quest.m_aiObjectText[1] = 61;
  Text(61, L"wolves");
  Text(798799, L"now: #OBJECT#");
  vtest::Bytes body;
  vtest::PutU32(body, 50);
  vtest::PutU32(body, 4);
  EXPECT_FALSE(Dispatch(16699, body));
  // Two bytes of type and eight of body: the refusal comes after both values have been consumed.
  EXPECT_EQ(ReadPosition(), 2u + body.size()) << "the fallback gets the packet read";
  // The vector is reused, so it has to be emptied or the new values would follow the old ones.
  body = {};
  vtest::PutU32(body, 51);
  vtest::PutU32(body, 1);
  EXPECT_FALSE(Dispatch(16699, body));
  body = {};
  vtest::PutU32(body, 50);
  vtest::PutU32(body, 1);
  // Quest 50 with index 1 finds text 61, and "wolves" replaces #OBJECT# in text 798799.
  EXPECT_TRUE(Dispatch(16699, body));
  EXPECT_EQ(ports.Log(), "chat11(now: wolves|1,0,1,0,0)");
}

TEST_F(PartyCasesTest, AchievementsAndAnnouncements) {
  Texts({3070, 3071});
  Dispatch(16303, {0, 0, 0, 0, 7, 0, 0, 0});
  Dispatch(16303, {1, 0, 0, 0, 7, 0, 0, 0});
  Dispatch(16304, {12, 0, 0, 0});
  Dispatch(16281, {70, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "medalbook(7,0) | warn(T3070|0,0) | warn(T3071|0,0) | " +
                             Received(EPacketReceiver::AchievementNews, 16304, 12) + " | " +
                             Received(EPacketReceiver::AchievementNews, 16281, 70));
}

TEST_F(PartyCasesTest, ResultWithFlagTooShortShowsTheFailureBox) {
  RecordScripts({"CommonMsgBoxByTextTable"});
  Dispatch(16332, {0, 0, 0, 0, 1});
  // Two bytes cannot hold the four-byte result, let alone the flag after it.
  Dispatch(16332, {0, 0});
  Dispatch(16272, {0, 0, 0, 0});
  Dispatch(16272, {1, 0, 0, 0});
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(2910,true) | CommonMsgBoxByTextTable(2909,true) | "
                           "CommonMsgBoxByTextTable(406107,true)");
}

TEST_F(PartyCasesTest, PeopleSearchAndRouting) {
  vtest::Bytes people;
  vtest::PutU32(people, 1);
  PutGuid(people, nettest::FilledGuid(7));
  vtest::PutU32(people, 3);
  vtest::PutU32(people, 40);
  PutText(people, u"Gus");
  Dispatch(15111, people);
  EXPECT_NE(OpenWindow(L"SFRM_PROPLE_SEARCH"), nullptr);
  // This packet type needs no body to clear the party.
  Dispatch(8251);
  Dispatch(16977, {5, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "people(Gus) | clearparty(1) | " + Received(EPacketReceiver::CharacterCard, 16977, 5));
}

}  // namespace
