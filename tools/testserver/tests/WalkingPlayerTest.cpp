// The second player of the demo map against the test server over the
// loopback address: a character of another account is added beside the
// player once it stands on the map, then walks its loop of walker.xml, each
// step told by its action notice and direction update (bytes written by
// hand), at the demo's running speed on the test's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "testing/Fixture.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// Mirelle stands on (150, 300, 26), walks right for a second, stops for
// half a second, walks left for a second.
const char* const kWalkerXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="other" X="150" Y="300" Z="26">
  <WALK FACING="2" MS="1000"/>
  <STOP MS="500"/>
  <WALK FACING="1" MS="1000"/>
</WALKER>
)";

// Her notices behind their type and GUID, on her line y = 300.
Bytes ActionRest(uint8_t codes, float x, uint32_t action, uint32_t instance, uint32_t stamp) {
  return UnitActionRest(codes, x, 300.0f, action, instance, stamp);
}
Bytes TurnRest(uint8_t codes, float x) { return UnitTurnRest(codes, x, 300.0f); }

TEST(WalkingPlayerTest, TheOtherAccountsCharacterIsAddedAndWalksItsLoop) {
  auto now = std::make_shared<std::atomic<uint64_t>>(5000);
  RoadServer server(kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                    [now] { return now->load(); }, {{"walker.xml", kWalkerXml}, {"levels.xml", kDemoLevelsXml}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  // Added: one unit, Mirelle's player record (a magician) in the public
  // form, as another player is shown: her name, her place, the hit points
  // of her level, 1; not the own form, whose base record would follow the
  // position.
  Bytes add;
  ASSERT_TRUE(client.Next(session, add));
  const Bytes mirelle = {0x07, 0, 0, 0, 'M', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0};
  ASSERT_GT(add.size(), 6 + PublicHitPointsAt(7) + 4);
  EXPECT_EQ(Slice(add, 0, 10), (Bytes{0x3c, 0x00, 0x01, 0, 0, 0, 0x01, 0, 0, 0}));
  const Bytes walker = Slice(add, 6 + kUnitGuidAt, 16);
  EXPECT_NE(walker, GuidBytes(player));
  EXPECT_EQ(Slice(add, 6 + kFlagsAt, 2), (Bytes{0x02, 0x00})) << "the public form";
  EXPECT_EQ(Slice(add, 6 + kUnitClassAt, 4), (Bytes{0x02, 0, 0, 0}));
  EXPECT_EQ(Slice(add, 6 + kPublicCharacterGuidAt, 16), walker);
  EXPECT_EQ(Slice(add, 6 + kPublicNameAt, mirelle.size()), mirelle);
  EXPECT_EQ(Slice(add, 6 + PublicPositionAt(7), 12), FloatBytes(150.0f, 300.0f, 26.0f));
  EXPECT_EQ(Slice(add, 6 + PublicHitPointsAt(7), 4), (Bytes{0x50, 0, 0, 0}));
  EXPECT_NE(Slice(add, 6 + kBaseGuidAt, 16), walker) << "no base record of the own form";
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

// A line of the loop is said at once, where it stands in the loop: the
// received chat line (50004) under Mirelle's name, said to all, white, no
// links; the text from walker.xml's UTF-8 into UTF-16. The lines are said
// once each, in turn, at least 30 s apart.
TEST(WalkingPlayerTest, TheWalkerSaysEachLineOnceInTurnAtLeastThirtySecondsApart) {
  auto now = std::make_shared<std::atomic<uint64_t>>(5000);
  const char* const talker = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="other" X="150" Y="300" Z="26">
  <WALK FACING="2" MS="1000"/>
  <SAY TEXT="Hé"/>
  <STOP MS="20000"/>
  <SAY TEXT="Adieu"/>
</WALKER>
)";
  RoadServer server(kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                    [now] { return now->load(); }, {{"walker.xml", talker}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry, add, action, turn, said;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  ASSERT_TRUE(client.Next(session, add));
  const Bytes walker = Slice(add, 6 + kUnitGuidAt, 16);
  ASSERT_TRUE(client.Next(session, action));
  ASSERT_TRUE(client.Next(session, turn));
  EXPECT_TRUE(client.Quiet(session)) << "nothing said before the walk's end";
  now->store(6000);
  ASSERT_TRUE(client.Next(session, said));
  // Mode 2; the GUID; "Mirelle", 7 units; "Hé", 2 units; white; 0 groups.
  const Bytes mirelle = {0x07, 0, 0, 0, 0x4D, 0, 0x69, 0, 0x72, 0, 0x65, 0, 0x6C, 0, 0x6C, 0, 0x65, 0};
  EXPECT_EQ(said, Join(Join(Join(Bytes{0x54, 0xC3, 0x02}, walker), mirelle),
                       {0x02, 0, 0, 0, 0x48, 0, 0xE9, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  EXPECT_TRUE(server.Logged("the walker says \"Hé\" (50004)"));
  // Then the stop, at once.
  ASSERT_TRUE(client.Next(session, action));
  EXPECT_EQ(action, Join(Join(Bytes{0x38, 0x33}, walker), ActionRest(0x20, 300.0f, 100000101, 2, 6000)));
  ASSERT_TRUE(client.Next(session, turn));
  EXPECT_EQ(TypeOf(turn), 13117);
  // Each step's end as the loop goes round: the second line's turn comes
  // 20 s after the first (too soon), then the first's again (said once),
  // then the second's 41 s after the first; then neither again.
  struct Turn {
    uint64_t at;
    const char* said;  // null: nothing
  };
  const Turn turns[] = {{26000, nullptr}, {27000, nullptr}, {47000, "Adieu"}, {48000, nullptr}, {68000, nullptr}};
  for (const Turn& step : turns) {
    SCOPED_TRACE(step.at);
    now->store(step.at);
    if (step.said != nullptr) {
      ASSERT_TRUE(client.Next(session, said));
      EXPECT_EQ(TypeOf(said), 50004);
      // "Adieu", 5 units, after the name.
      const Bytes adieu = {0x05, 0, 0, 0, 0x41, 0, 0x64, 0, 0x69, 0, 0x65, 0, 0x75, 0};
      EXPECT_NE(std::search(said.begin(), said.end(), adieu.begin(), adieu.end()), said.end());
    }
    ASSERT_TRUE(client.Next(session, action));
    EXPECT_EQ(TypeOf(action), 13112);
    ASSERT_TRUE(client.Next(session, turn));
    EXPECT_EQ(TypeOf(turn), 13117);
    EXPECT_TRUE(client.Quiet(session)) << "nothing more said";
  }
}

// The walker answers person to person (mode 7 of 50004: the partner, 0 for
// the partner's line, the name, the window kind, the text, white) a said
// line naming it, whatever its case, and a person-to-person line to it,
// which comes back first as the speaker's echo (1).
TEST(WalkingPlayerTest, TheWalkerAnswersPersonToPerson) {
  auto now = std::make_shared<std::atomic<uint64_t>>(5000);
  RoadServer server(kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                    [now] { return now->load(); }, {{"walker.xml", kWalkerXml}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry, add, told;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  ASSERT_TRUE(client.Next(session, add));
  const Bytes walker = Slice(add, 6 + kUnitGuidAt, 16);
  const Bytes mirelle = {0x07, 0, 0, 0, 0x4D, 0, 0x69, 0, 0x72, 0, 0x65, 0, 0x6C, 0, 0x6C, 0, 0x65, 0};
  // "hi MIRELLE" said on the map.
  const Bytes said = {0x53, 0xC3, 0x02, 0x0A, 0, 0, 0, 0x68, 0, 0x69, 0, 0x20, 0, 0x4D, 0, 0x49, 0, 0x52, 0,
                      0x45, 0, 0x4C, 0, 0x4C, 0, 0x45, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  ASSERT_TRUE(client.Send(session, said));
  ASSERT_TRUE(client.NextOfType(session, 50004, told));
  EXPECT_EQ(Slice(told, 0, 3), (Bytes{0x54, 0xC3, 0x02})) << "the line itself, said to all";
  ASSERT_TRUE(client.NextOfType(session, 50004, told));
  const std::wstring greeting = L"Hello! Shall we hunt together?";
  Bytes text = {static_cast<uint8_t>(greeting.size()), 0, 0, 0};
  for (wchar_t c : greeting) text.insert(text.end(), {static_cast<uint8_t>(c), 0});
  EXPECT_EQ(told, Join(Join(Join(Join(Join(Bytes{0x54, 0xC3, 0x07}, walker), {0x00}), mirelle), {0x00}),
                       Join(text, {0xFF, 0xFF, 0xFF, 0xFF})));
  EXPECT_TRUE(server.Logged("Mirelle answers person to person"));
  // "ok" to her GUID, in a window of kind 1.
  const Bytes ok = {0x53, 0xC3, 0x07, 0x02, 0, 0, 0, 0x6F, 0, 0x6B, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00};
  ASSERT_TRUE(client.Send(session, Join(Join(ok, walker), {0x01})));
  ASSERT_TRUE(client.NextOfType(session, 50004, told));
  EXPECT_EQ(told, Join(Join(Join(Join(Bytes{0x54, 0xC3, 0x07}, walker), {0x01}), mirelle),
                       {0x01, 0x02, 0, 0, 0, 0x6F, 0, 0x6B, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  ASSERT_TRUE(client.NextOfType(session, 50004, told));
  EXPECT_EQ(Slice(told, 0, 20), Join(Join(Bytes{0x54, 0xC3, 0x07}, walker), {0x00})) << "her answer";
}

// The walker keeps to the demo map. Sent to the house town (17223 to map
// 9001, 29 23 00 00, then 1), the client builds the town's world without
// her: no step of her loop comes there, however long the player stays.
// Back on the demo map (the next map move, 8244, no body), once the
// client has applied it (21262) she is added again (60) where her loop
// stood, (150, 300, 26) at the start of her first walk, and walks on from
// there: the walk right again, her third action instance.
TEST(WalkingPlayerTest, AwayFromTheDemoMapTheWalkerWaitsAndIsAddedAgainOnItsReturn) {
  auto now = std::make_shared<std::atomic<uint64_t>>(5000);
  const char* const result = "<RESULT AT=\"0\" NORMAL=\"1\" STRENGTH=\"0\" CRACK=\"0\" EXPERIENCE=\"10\" "
                             "CLEAR_EXPERIENCE=\"10\" BONUS_ITEM=\"30601\" BONUS_PERCENT=\"10\" OPEN_MS=\"0\"/>\n";
  RoadServer server(kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), [now] { return now->load(); },
                    {{"walker.xml", kWalkerXml}, {"levels.xml", kDemoLevelsXml}, {"result.xml", result}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY session;
  Kt::GUID player;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(client, server.LoginAddress(), server.SwitchAddress(), session, player, entry));
  Bytes add, action, turn;
  ASSERT_TRUE(client.NextOfType(session, 60, add));
  const Bytes walker = Slice(add, 6 + kUnitGuidAt, 16);
  ASSERT_TRUE(client.NextOfType(session, 13112, action));
  EXPECT_EQ(action, Join(Join(Bytes{0x38, 0x33}, walker), ActionRest(0x22, 150.0f, 100000201, 1, 5000)));

  ASSERT_TRUE(client.Send(session, {0x47, 0x43, 0x29, 0x23, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
  Bytes moved;
  ASSERT_TRUE(client.NextOfType(session, 13010, moved));
  ASSERT_TRUE(client.NextOfType(session, 13011, moved));
  ASSERT_TRUE(client.Send(session, {0x0e, 0x53}));
  // Past the ends of her stop and her walk back, and of the loop's next
  // walk: the town hears of none of them.
  for (const uint64_t at : {6000u, 6500u, 7500u, 8500u}) {
    now->store(at);
    Bytes got;
    while (!client.Quiet(session)) {
      ASSERT_TRUE(client.Next(session, got));
      EXPECT_NE(TypeOf(got), 13112) << at;
      EXPECT_NE(TypeOf(got), 13117) << at;
      EXPECT_NE(TypeOf(got), 60) << at;
    }
  }
  EXPECT_TRUE(server.Logged(" 17223: town travel: into w_demo_town"));

  now->store(9000);
  ASSERT_TRUE(client.Send(session, {0x34, 0x20}));
  ASSERT_TRUE(client.NextOfType(session, 13010, moved));
  EXPECT_EQ(Slice(moved, 2, 13), (Bytes{0x09, 0, 0, 0, 'w', '_', 'd', 'e', 'm', 'o', '_', '0', '1'}));
  ASSERT_TRUE(client.Send(session, {0x0e, 0x53}));
  ASSERT_TRUE(client.NextOfType(session, 60, add));
  EXPECT_EQ(Slice(add, 6 + kUnitGuidAt, 16), walker);
  EXPECT_EQ(Slice(add, 6 + PublicPositionAt(7), 12), FloatBytes(150.0f, 300.0f, 26.0f));
  ASSERT_TRUE(client.NextOfType(session, 13112, action));
  EXPECT_EQ(action, Join(Join(Bytes{0x38, 0x33}, walker), ActionRest(0x22, 150.0f, 100000201, 2, 9000)));
  ASSERT_TRUE(client.NextOfType(session, 13117, turn));
  EXPECT_EQ(turn, Join(Join(Bytes{0x3d, 0x33}, walker), TurnRest(0x22, 150.0f)));
  EXPECT_TRUE(server.Logged("the walker Mirelle is added again on (150, 300, 26) (60)"));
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
