// The party finder against the test server over the loopback address,
// bytes written by hand: the list request is answered in two pages under
// its own GUID on channel 2, three parties and then three; a cut, overlong
// or keyless request closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// F1D0A000-0000-4000-8000-0000000000nn as it travels.
Bytes FinderGuid(uint8_t last) { return {0x00, 0xA0, 0xD0, 0xF1, 0, 0, 0x00, 0x40, 0x80, 0, 0, 0, 0, 0, 0, last}; }

// A member record never filled: null GUIDs, level 1, class 1, no name,
// position and home zero (94 bytes).
Bytes EmptyMember() {
  Bytes member(16, 0);
  member = Join(member, {0x01, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0});
  member = Join(member, Bytes(16, 0));
  member = Join(member, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  member = Join(member, Bytes(16, 0));
  return Join(member, Bytes(4 + 12 + 6, 0));
}

// One finder entry: the party (GUID byte p), its name, its members of 4,
// option 0x01010003, a zero value, no comment, area kind 0, two zero
// values, its state, the master (GUID byte p + 0x10) with name, class and
// level, the ground and three empty member records.
Bytes Entry(uint8_t party, const std::string& name, uint8_t members, uint8_t state, const std::string& master,
            uint8_t classNo, uint8_t level, const Bytes& ground) {
  Bytes entry = Join(FinderGuid(party), Wide(name));
  entry = Join(entry, {members, 0x04, 0x03, 0x00, 0x01, 0x01, 0, 0, 0, 0});
  entry = Join(entry, Bytes(4 + 4 + 4 + 4, 0));
  entry = Join(Join(entry, {state}), FinderGuid(static_cast<uint8_t>(party + 0x10)));
  entry = Join(entry, Wide(master));
  entry = Join(entry, {classNo, 0, 0, 0, level, 0});
  entry = Join(entry, ground);
  for (int i = 0; i < 3; ++i) entry = Join(entry, EmptyMember());
  return entry;
}

const Bytes kList = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
// 15036: the list GUID, two pages, channel 2, the unused byte, the count.
Bytes PageHead(uint8_t count) { return Join(Join(Bytes{0xBC, 0x3A}, kList), {0x02, 0, 0x02, 0, 0x00, count, 0, 0, 0}); }

using DemoPartyFinderTest = FightTest;

TEST_F(DemoPartyFinderTest, TheListComesInTwoPagesUnderTheRequestsGuid) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xBB, 0x3A}, kList), {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0})));
  Bytes first;
  ASSERT_TRUE(NextOfType(15036, first));
  // The meadow (ground 1), the mine (9020100) and the hall (9020200).
  const Bytes expected = Join(Join(Join(PageHead(3), Entry(0x11, "Slime Patrol", 2, 1, "Corin", 1, 48, {0x01, 0, 0, 0})),
                                   Entry(0x12, "Mine Delvers", 1, 2, "Edda", 2, 50, {0xC4, 0xA2, 0x89, 0x00})),
                              Entry(0x13, "Hall Seekers", 3, 1, "Fenn", 3, 51, {0x28, 0xA3, 0x89, 0x00}));
  EXPECT_EQ(first, expected);
  Bytes second;
  ASSERT_TRUE(NextOfType(15036, second));
  // The crypt (9020300), the quarry (9020400) and the tower (9020500).
  const Bytes rest = Join(Join(Join(PageHead(3), Entry(0x14, "Crypt Wardens", 1, 1, "Gale", 4, 52, {0x8C, 0xA3, 0x89, 0x00})),
                               Entry(0x15, "Quarry Crew", 2, 2, "Hale", 1, 53, {0xF0, 0xA3, 0x89, 0x00})),
                          Entry(0x16, "Trial Climbers", 1, 1, "Iver", 2, 54, {0x54, 0xA4, 0x89, 0x00}));
  EXPECT_EQ(second, rest);
  EXPECT_TRUE(m_kServer.Logged(
      " 15035: the party finder's parties listed for the choices 1, 2, 3: six in two pages on channel 2 (15036)"));
}

TEST_F(DemoPartyFinderTest, AMalformedRequestClosesTheSession) {
  const Bytes requests[] = {
      Join(Join(Bytes{0xBB, 0x3A}, kList), {1, 0, 0, 0, 2, 0, 0, 0}),                 // two choices
      Join(Join(Bytes{0xBB, 0x3A}, kList), {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}),  // a byte too many
      Join(Join(Bytes{0xBB, 0x3A}, Bytes(16, 0)), Bytes(12, 0)),                      // a null list GUID
      {0xBB, 0x3A, 0x10, 0x32},                                                       // a cut GUID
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
