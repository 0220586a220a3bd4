// World notifications: the house, the event quest, world events, server
// script calls, realm quests, party lists and commands, the boss result.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;
using nettest::PutText;

// The length is a four-byte count of the bytes that follow, with no terminator; empty text is just
// a length of 0.
vtest::Bytes NarrowText(const std::string& text) {
  vtest::Bytes body;
  vtest::PutU32(body, static_cast<uint32_t>(text.size()));
  body.insert(body.end(), text.begin(), text.end());
  return body;
}

class WorldCasesTest : public nettest::DispatchTest {};

// A name calls that global function without arguments; text that would run
// as script code never does.
TEST_F(WorldCasesTest, ServerScriptTextCallsAFunctionByNameAndRunsNoCode) {
  // The fake os table turns a run of os.exit() into a visible flag instead of ending the test
  // process, and called counts how often Named ran.
  RunScript("function Named() called = (called or 0) + 1 end "
            "function Other(a) other = a or true end os = { exit = function() exited = true end }");
  Dispatch(18505, NarrowText("os.exit()"));
  Dispatch(18505, NarrowText("Named"));
  Dispatch(18505, NarrowText("Named()"));
  Dispatch(18505, NarrowText("Other(1)"));
  Dispatch(18505, NarrowText("Named() os.exit()"));
  Dispatch(18505, NarrowText("called = 9"));
  Dispatch(18505, NarrowText("Missing"));
  Dispatch(18505, NarrowText(""));
  RecordScripts({"Check"});
  RunScript("Check(called, other, exited)");
  // A count of 2 shows that the assignment called = 9 was not run either, and the two nils show
  // that neither Other nor the fake exit was.
  EXPECT_EQ(ScriptCalls(), "Check(2,nil,nil)");
}

TEST_F(WorldCasesTest, PartyCommandsAreExactAndRefusedInAnExpedition) {
  auto command = [](const std::u16string& text, uint8_t flag) {
    vtest::Bytes body;
    PutText(body, text);
    PutGuid(body, FilledGuid(6));
    body.push_back(flag);
    return body;
  };
  EXPECT_TRUE(Dispatch(21267, command(u"kickout", 1)));
  EXPECT_TRUE(Dispatch(21267, command(u"KICKOUT", 0)));
  EXPECT_TRUE(Dispatch(21267, command(u"KICKOUT", 1)));
  EXPECT_TRUE(Dispatch(21267, command(u"LEAVE", 1)));
  // All four packets count as handled, though only two lead to a request. The two upper-case kick
  // commands differ in nothing but the flag.
  ASSERT_EQ(ports.sent.size(), 2u);
  // A kick request is the two-byte number, the byte 3 and a 16-byte guid. Leaving needs no guid:
  // 9F 3A is 15007, low byte first, followed by the byte 1.
  EXPECT_EQ(ports.sent[0].Size(), 2u + 1 + 16);
  EXPECT_EQ(ports.sent[0].Data()[2], 3);
  EXPECT_EQ(ports.sent[1].Data(), vtest::HexBytes("9F 3A 01"));
}

TEST_F(WorldCasesTest, BossResultsOnlyOnTheirGrounds) {
  ports.groundAttr = 4;
  Dispatch(30100, {1, 7, 7});
  Dispatch(30100, {2});
  ports.groundAttr = 2;
  // The first packet again, under another ground value. No entry stands twice in the log, so it is
  // not carried out on both grounds.
  Dispatch(30100, {1, 7, 7});
  EXPECT_EQ(ReadPosition(), 2u);
  EXPECT_EQ(ports.Log(), "bossresult(2) | bossflag(1) | missionresultclose");
}

TEST_F(WorldCasesTest, HouseWeatherTriggersAndWorldEvents) {
  Dispatch(17208, {1, 0, 0, 0});
  Dispatch(17208, {0, 0, 0, 0});
  Dispatch(19503, {2, 0, 0, 0});
  vtest::Bytes trigger = NarrowText("T1");
  trigger.push_back(1);
  Dispatch(18504, trigger);
  // The leading 5 and 2 appear in the log as weobject(5,2); the eight zero bytes and the closing 1
  // do not show there.
  Dispatch(18502, vtest::HexBytes("05 00  02 00 00 00  00 00 00 00 00 00 00 00  01"));
  Dispatch(18503, vtest::HexBytes("09 00 01 01"));
  EXPECT_EQ(ports.Log(), "world.removehome | world.weather(2,0) | world.triggerenable(T1,1) | weobject(5,2) | "
                         "worldevent(9,1)")
      << "value 1 keeps the house";
  ports.log.clear();
  ports.hasWorld = false;
  // The packet announces 3 entries but carries no bytes for them.
  Dispatch(30833, {3, 0, 0, 0});
  EXPECT_EQ(ports.Log(), nettest::Received(EPacketReceiver::TriggerObjectInfo, 30833, 3))
      << "without a world every entry is still read";
}

TEST_F(WorldCasesTest, EventQuestStatesAndCompletion) {
  Dispatch(17401, {1});
  Dispatch(17401, {0, 4, 5});
  // With the quest already active, the next state refreshes the window and the timer but does not
  // start the quest again.
  ports.state.eventQuestActive = true;
  Dispatch(17401, {0, 6, 7});
  Texts({450223, 450224});
  Dispatch(17409);
  EXPECT_EQ(ports.Log(), "eventquest.reset | eventquest.closemain | eventquest.closeresult | eventquest.state(4,5) | "
                         "eventquest.refresh | eventquest.start | eventquest.timer | eventquest.state(6,7) | "
                         "eventquest.refresh | eventquest.timer | questcomplete(T450223,T450224) | eventquest.finish");
}

TEST_F(WorldCasesTest, AnEventQuestStateCutShortOpensNothing) {
  Dispatch(17401, {0, 4});
  // An empty packet also reads its first byte as 0, so it takes the path of a state and not that
  // of the reset, which needs a 1.
  Dispatch(17401, {});
  EXPECT_EQ(ports.Log(), "eventquest.state(4,0) | eventquest.state(0,0)") << "a missing flag reads 0";
}

TEST_F(WorldCasesTest, RealmQuestsAndDungeonParties) {
  vtest::Bytes info;
  PutText(info, u"Siege");
  info.push_back(1);
  vtest::PutU32(info, 2);
  vtest::PutU32(info, 3);
  Dispatch(19506, info);
  Dispatch(19507, info);
  // The 4 stands before the text in the packet but after it in the log.
  vtest::Bytes time{4};
  PutText(time, u"left");
  vtest::PutU32(time, 60);
  Dispatch(19508, time);
  vtest::Bytes parties;
  PutGuid(parties, FilledGuid(0xD1));
  vtest::PutU32(parties, 2);
  vtest::PutU32(parties, 1);
  vtest::PutU16(parties, 7);
  vtest::PutU32(parties, 0);
  Dispatch(21252, parties);
  EXPECT_EQ(ports.Log(), "realmquestinfo(Siege) | realmqueststatus(Siege) | realmquesttime(left,4,60) | "
                         "constellationparties(D1,1)");
}

// A list that cannot be read whole leaves the window's list as it was.
TEST_F(WorldCasesTest, APartyListCutShortKeepsTheListShown) {
  EXPECT_TRUE(DispatchFixture("packet_21252_one_party.hex"));
  EXPECT_EQ(ports.Log(), "dungeonparties(D1,1)");
  ports.log.clear();
  // The cut packet is still reported as handled. The empty log is the proof that the window was
  // not given a partial list.
  EXPECT_TRUE(DispatchFixture("packet_21252_entry_cut_short.hex"));
  EXPECT_EQ(ports.Log(), "");
}

}  // namespace
