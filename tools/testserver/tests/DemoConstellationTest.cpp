// The constellation dungeon against the test server over the loopback
// address, bytes written by hand: the public party list names two parties
// going to the demo's dungeon, channel 3 written before channel 2; a join
// names the listed party or none; the entry of that dungeon passes and
// plays its short run (the missions, one accomplished, the clear), any other dungeon has no data; a wrong
// list kind is refused and a cut or overlong request closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E0n as it travels.
Bytes PartyGuid(uint8_t last) {
  return {0xD2, 0xA1, 0xE5, 0xC0, 0x3F, 0x6B, 0x7E, 0x4A, 0x8D, 0x21, 0x9F, 0x4B, 0x3C, 0x2A, 0x1E, last};
}

// Channel, one party: its GUID and its master's, the master's name, class
// and level, map 1, the party's name, no comment, members of 4, the
// options, not hidden, an unused 0, position 1, difficulty 1.
Bytes Channel(uint8_t channel, uint8_t guid, const std::string& master, uint8_t classNo, uint8_t level,
              const std::string& name, uint8_t members, const Bytes& options) {
  return Join(Join(Join(Join(Join(Bytes{channel, 0x00, 0x01, 0, 0, 0}, PartyGuid(guid)), PartyGuid(guid + 1)),
                        Join(Wide(master), {classNo, 0, 0, 0, level, 0, 0, 0, 0x01, 0, 0, 0})),
                   Join(Join(Wide(name), {0, 0, 0, 0, members, 0x04}), options)),
              {0x00, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0});
}

const Bytes kRequest = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};

using DemoConstellationTest = FightTest;

TEST_F(DemoConstellationTest, ThePartyListNamesTwoPartiesOfTheDungeonUnderTheRequest) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xE0, 0x40}, kRequest), {0x02, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(
      " 16608: the constellation's parties listed: Quick stars on channel 3, Starfall run on channel 2 (21252)"));
  Bytes told;
  ASSERT_TRUE(NextOfType(21252, told));
  const Bytes head = Join(Join(Bytes{0x04, 0x53}, kRequest), {0x02, 0, 0, 0, 0x02, 0, 0, 0});
  EXPECT_EQ(told, Join(Join(head, Channel(3, 0x01, "Tamsin", 2, 5, "Quick stars", 1, {0, 0, 0, 0})),
                       Channel(2, 0x03, "Morwen", 1, 4, "Starfall run", 2, {0, 0, 0x01, 0})));
}

TEST_F(DemoConstellationTest, AnotherListKindIsRefusedWithoutAnAnswer) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xE0, 0x40}, kRequest), {0x01, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 16608: party list of kind 1 refused: only the constellation's is listed"));
  // The entry after it is the next answer: no list came between.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00}));
  Bytes told;
  ASSERT_TRUE(m_kClient.Next(m_kSession, told));
  EXPECT_EQ(Slice(told, 0, 2), Bytes({0xDA, 0x40}));
}

TEST_F(DemoConstellationTest, AJoinNamesTheListedPartyOfItsChannelAndMaster) {
  // Morwen's party on channel 2; her GUID on channel 3; Tamsin's party on
  // channel 3; a GUID no party's master has.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x07, 0x53, 0x02, 0x00}, PartyGuid(0x04))));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x07, 0x53, 0x03, 0x00}, PartyGuid(0x04))));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x07, 0x53, 0x03, 0x00}, PartyGuid(0x02))));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x07, 0x53, 0x02, 0x00}, PartyGuid(0x05))));
  EXPECT_TRUE(m_kServer.Logged(" 21255: the player asks to join Starfall run of Morwen on channel 2"));
  EXPECT_TRUE(m_kServer.Logged(" 21255: the player asks to join Quick stars of Tamsin on channel 3"));
  EXPECT_TRUE(m_kServer.Logged(" 21255: no listed party of that master on channel 3"));
  EXPECT_TRUE(m_kServer.Logged(" 21255: no listed party of that master on channel 2"));
}

struct EntryCase {
  Bytes request;
  Bytes answer;
  const char* logged;
  size_t times;  // the line logged so far
};

TEST_F(DemoConstellationTest, TheEntryOfTheDemoDungeonPassesAndAnyOtherHasNoData) {
  const EntryCase cases[] = {
      {{0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00},
       {0xDA, 0x40, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0},
       " 16601: the player enters the constellation dungeon at position 1, difficulty 1 (16602)", 1},
      // With the entrance item registered.
      {{0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01},
       {0xDA, 0x40, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0},
       " 16601: the player enters the constellation dungeon at position 1, difficulty 1 (16602)", 2},
      {{0xD9, 0x40, 0x03, 0, 0, 0, 0x02, 0, 0, 0, 0x00},
       {0xDA, 0x40, 0, 0x80, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x02, 0, 0, 0},
       " 16601: the constellation has no dungeon at position 3, difficulty 2 (16602)", 1},
  };
  for (const EntryCase& entry : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, entry.request));
    Bytes told;
    ASSERT_TRUE(NextOfType(16602, told));
    EXPECT_EQ(told, entry.answer);
    EXPECT_TRUE(m_kServer.Logged(entry.logged, entry.times));
  }
}

TEST_F(DemoConstellationTest, TheEnteredDungeonSendsItsMissionsThenOneAccomplishedThenTheClear) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00}));
  Bytes told;
  ASSERT_TRUE(NextOfType(16604, told));
  // No boss list; one dungeon mission (open, 3 padding bytes, number 1,
  // text 901710 = 0x000DC24E, type 2, value 0) and one normal mission
  // (number 2, text 901711, type 3); the key: a null GUID, map 1, four 0s.
  EXPECT_EQ(told, Join(Join(Bytes{0xDC, 0x40, 0x00, 0x01, 0, 0, 0, 0x00, 0, 0, 0, 0x01, 0, 0, 0, 0x4E, 0xC2, 0x0D, 0x00,
                                  0x02, 0, 0, 0, 0, 0, 0, 0},
                            Bytes{0x01, 0, 0, 0, 0x00, 0, 0, 0, 0x02, 0, 0, 0, 0x4F, 0xC2, 0x0D, 0x00, 0x03, 0, 0, 0, 0, 0,
                                  0, 0}),
                       Join(Bytes(16, 0), Join(Bytes{0x01, 0, 0, 0}, Bytes(16, 0)))));
  Pass(1500);
  ASSERT_TRUE(NextOfType(16605, told));
  // "DUNGEON_MISSION", mission 1, state 1.
  EXPECT_EQ(told, Join(Join(Bytes{0xDD, 0x40}, Wide("DUNGEON_MISSION")), {0x01, 0, 0, 0, 0x01}));
  Pass(1500);
  ASSERT_TRUE(NextOfType(16610, told));
  EXPECT_EQ(told, Bytes({0xE2, 0x40}));
}

TEST_F(DemoConstellationTest, MalformedRequestsCloseTheSession) {
  const Bytes requests[] = {
      {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0},              // no entrance flag
      {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x02},        // a flag of 2
      {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00, 0x00},  // a byte too many
      Join(Bytes{0xE0, 0x40}, kRequest),                       // no list kind
      Join(Bytes{0x07, 0x53, 0x02}, PartyGuid(0x04)),          // a cut channel
      {0xE6, 0x40, 0x00},                                      // a roulette stop with a body
      {0xE4, 0x40, 0x01, 0x00},                                // a turn request with a body
  };
  for (const Bytes& request : requests) {
    RoadClient client;
    Tesk::SESSION_KEY session;
    Kt::GUID player;
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(client, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), session, player, entry));
    ASSERT_TRUE(client.Send(session, request));
    EXPECT_TRUE(client.WaitClosed(session));
  }
}

}  // namespace
}  // namespace roadtest
