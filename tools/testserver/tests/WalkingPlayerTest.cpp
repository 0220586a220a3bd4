// The second player of the demo map against the test server over the
// loopback address: a character of another account is added beside the
// player once it stands on the map, then walks its loop of walker.xml, each
// step told by its action notice and direction update (bytes written by
// hand), at the demo's running speed on the test's clock.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

#include "testing/Fixture.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kWalkerAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="Mirelle" CLASS="2" GENDER="2" ELEMENT="3" LEVEL="1" SLOT="1"/>
  </ACCOUNT>
</ACCOUNTS>
)";

// Mirelle stands on (150, 300, 26), walks right for a second, stops for
// half a second, walks left for a second.
const char* const kWalkerXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="other" X="150" Y="300" Z="26">
  <WALK FACING="2" MS="1000"/>
  <STOP MS="500"/>
  <WALK FACING="1" MS="1000"/>
</WALKER>
)";

Bytes Floats(float x, float y, float z) {
  Bytes bytes(12);
  const float axes[3] = {x, y, z};
  std::memcpy(bytes.data(), axes, sizeof(axes));
  return bytes;
}

// The walker's action notice behind its type and GUID: enabled, the codes,
// its place 25 lower, term 0, the action, the instance, parameter 0, the
// time stamp, unit state 0, extra value 0, no unit position, no results, no
// action packet.
Bytes ActionRest(uint8_t codes, float x, uint32_t action, uint32_t instance, uint32_t stamp) {
  Bytes rest = Join({0x01, codes}, Floats(x, 300.0f, 1.0f));
  const uint32_t fields[] = {0, action, instance};
  for (uint32_t field : fields) vtest::PutU32(rest, field);
  rest.push_back(0x00);
  vtest::PutU32(rest, stamp);
  vtest::PutU32(rest, 0);
  vtest::PutU32(rest, 0);
  return Join(Join(rest, Bytes(12, 0)), {0x00, 0x00});
}

// The direction update behind its type and GUID: the codes, term 0, where
// it turns (its centre).
Bytes TurnRest(uint8_t codes, float x) { return Join({codes, 0, 0, 0, 0}, Floats(x, 300.0f, 26.0f)); }

TEST(WalkingPlayerTest, TheOtherAccountsCharacterIsAddedAndWalksItsLoop) {
  auto now = std::make_shared<std::atomic<uint64_t>>(5000);
  RoadServer server(kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                    [now] { return now->load(); }, {{"walker.xml", kWalkerXml}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  // Added: one unit, Mirelle's player record (a magician) on her place.
  Bytes add;
  ASSERT_TRUE(client.Next(session, add));
  ASSERT_GT(add.size(), 6 + kBaseGuidAt + 16);
  EXPECT_EQ(Slice(add, 0, 10), (Bytes{0x3c, 0x00, 0x01, 0, 0, 0, 0x01, 0, 0, 0}));
  const Bytes walker = Slice(add, 6 + kUnitGuidAt, 16);
  EXPECT_NE(walker, GuidBytes(player));
  EXPECT_EQ(Slice(add, 6 + kBaseGuidAt, 16), walker);
  EXPECT_EQ(Slice(add, 6 + kUnitClassAt, 4), (Bytes{0x02, 0, 0, 0}));
  EXPECT_EQ(Slice(add, 6 + kPositionAt, 12), Floats(150.0f, 300.0f, 26.0f));
  EXPECT_TRUE(server.Logged("the walker Mirelle is added on (150, 300, 26) (60)"));
  struct Told {
    uint64_t at;
    uint8_t codes, turn;
    float x;
    uint32_t action, instance;
  };
  // Right (2) from 150; standing, facing right, on 300 after 150 units a
  // second for a second; left (1) from there; then the loop again from 150.
  const Told steps[] = {{5000, 0x22, 0x22, 150.0f, 100000201, 1},
                        {6000, 0x20, 0x00, 300.0f, 100000101, 2},
                        {6500, 0x11, 0x11, 300.0f, 100000201, 3},
                        {7500, 0x22, 0x22, 150.0f, 100000201, 4}};
  for (const Told& told : steps) {
    SCOPED_TRACE(told.at);
    now->store(told.at);
    Bytes action, turn;
    ASSERT_TRUE(client.Next(session, action));
    EXPECT_EQ(action, Join(Join(Bytes{0x38, 0x33}, walker),
                           ActionRest(told.codes, told.x, told.action, told.instance, static_cast<uint32_t>(told.at))));
    ASSERT_TRUE(client.Next(session, turn));
    EXPECT_EQ(turn, Join(Join(Bytes{0x3d, 0x33}, walker), TurnRest(told.turn, told.x)));
    EXPECT_TRUE(client.Quiet(session)) << "nothing before the step's end";
  }
}

// A walker whose account has no character walks not: each session's log
// says so, and the client is told nothing.
TEST(WalkingPlayerTest, AnAccountWithoutCharactersHasNobodyToWalk) {
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                    {{"walker.xml", kWalkerXml}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  EXPECT_TRUE(server.Logged("nobody walks: the account other has no character"));
  EXPECT_TRUE(client.Quiet(session));
}

}  // namespace
}  // namespace roadtest
