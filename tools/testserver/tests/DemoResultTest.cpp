// The boss result of the demo map against the test server over the
// loopback address, bytes written by hand: the mission restart request
// brings the result with the player as its one member, a pick of a cube is
// answered with its pick and open notices, a second pick, a pick of no cube
// or with no result shown is refused, the closed result and the next map
// move bring the player back onto the demo map; the result file's faults
// are refused with their line, and the demo's file names an item of the
// item table.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/tests/FightTestSupport.h"
#include "tools/testserver/tests/ResultRoadTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kResultXml =
    "<RESULT AT=\"0\" NORMAL=\"12\" STRENGTH=\"3\" CRACK=\"1\" EXPERIENCE=\"420\" CLEAR_EXPERIENCE=\"120\" "
    "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"25\" OPEN_MS=\"0\"/>\n";

class DemoResultTest : public ResultRoadTest {
 protected:
  DemoResultTest() : ResultRoadTest(kResultXml) {}

  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }
  void Restart() {
    ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
    ASSERT_TRUE(m_kServer.Logged(" 13410: mission restart: the boss result in 0 ms (30100)"));
  }
};

TEST_F(DemoResultTest, TheRestartBringsThePlayersResultAndAPickItsNotices) {
  Restart();
  Bytes told;
  ASSERT_TRUE(NextOfType(30100, told));
  const Bytes player = GuidBytes(m_kPlayer);
  // Success, one member: the player's GUID twice, the blows 12, 3, 1, the
  // experience 420 and 120, level 3, "Aldric", one bonus: one item 30601 (a
  // new item: its own GUID, one of it, state 0, its creation date, no
  // extras), then the share 0.25.
  const Bytes head = Join(Join(Join({0x94, 0x75, 0x01, 0x01, 0, 0, 0}, player), player),
                          {0x0C, 0, 0, 0, 0x03, 0, 0, 0, 0x01, 0, 0, 0, 0xA4, 0x01, 0, 0, 0x78, 0, 0, 0, 0x03, 0, 0, 0,
                           0x06, 0, 0, 0, 'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0});
  ASSERT_EQ(told.size(), head.size() + 28 + 4);
  EXPECT_EQ(Slice(told, 0, head.size()), head);
  EXPECT_FALSE(GuidOf(Slice(told, head.size(), 16)).IsNull());
  EXPECT_EQ(Slice(told, head.size() + 16, 7), (Bytes{0x89, 0x77, 0, 0, 0x01, 0x00, 0x00}));
  EXPECT_EQ(Slice(told, head.size() + 27, 5), (Bytes{0x00, 0x00, 0x00, 0x80, 0x3E}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x02, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 2 picked (13441); it opens in 0 ms (13442)"));
  ASSERT_TRUE(NextOfType(13441, told));
  EXPECT_EQ(told, Join({0x81, 0x34, 0x02, 0, 0, 0}, player));
  ASSERT_TRUE(NextOfType(13442, told));
  EXPECT_EQ(told, (Bytes{0x82, 0x34}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x01, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 1 refused: a cube is picked already"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
  EXPECT_TRUE(m_kServer.Logged(" 13410: mission restart refused: a result is shown"));
}

TEST_F(DemoResultTest, APickOfNoCubeOrWithoutAResultIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x00, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 0 refused: no result is shown"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9B, 0x75}));
  EXPECT_TRUE(m_kServer.Logged(" 30107: result close refused: no result is shown"));
  Restart();
  for (const Bytes& cube : {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0x04, 0, 0, 0}}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x80, 0x34}, cube)));
  }
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube -1 refused: there is no such cube"));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 4 refused: there is no such cube"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x03, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 3 picked (13441)"));
}

// The closed result and the next map move each bring the map entry again:
// the move to w_demo_01 with the player's GUID, then the entry notice.
TEST_F(DemoResultTest, TheCloseAndTheNextMapMoveBringThePlayerBack) {
  const Bytes move = Join(Join({0xD2, 0x32, 0x09, 0, 0, 0}, {'w', '_', 'd', 'e', 'm', 'o', '_', '0', '1'}),
                          GuidBytes(m_kPlayer));
  Restart();
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9B, 0x75}));
  EXPECT_TRUE(m_kServer.Logged(" 30107: result closed"));
  EXPECT_TRUE(m_kServer.Logged(" 30107: back to w_demo_01 (13010, 13011)"));
  Bytes told;
  ASSERT_TRUE(NextOfType(13010, told));
  EXPECT_EQ(told, move);
  ASSERT_TRUE(NextOfType(13011, told));
  ASSERT_TRUE(NextOfType(12428, told));
  EXPECT_EQ(told, GuideOffer());

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x34, 0x20}));
  EXPECT_TRUE(m_kServer.Logged(" 8244: back to w_demo_01 (13010, 13011)"));
  ASSERT_TRUE(NextOfType(13010, told));
  EXPECT_EQ(told, move);
  // The close ended the result: a new restart is served.
  Restart();
}

// What the player gains on the map stays his: after the slime's kill (30
// experience, Aldric's level 3 to 4 of the levels), the boss result names
// him at level 4 and the move back onto the meadow carries his record's
// GUID, class 1, level 4 and experience 30.
class DemoResultAfterKillTest : public FightTest {
 protected:
  DemoResultAfterKillTest() : FightTest(kDemoMonsterXml, kDemoAccountsXml, {{"result.xml", kResultXml}}) {}
};

TEST_F(DemoResultAfterKillTest, TheResultAndTheMoveBackCarryTheLevelAndExperienceGained) {
  At(KillTheSlime(1000));
  ASSERT_TRUE(m_kServer.Logged("the player reaches level 4"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
  Bytes told;
  ASSERT_TRUE(NextOfType(30100, told));
  // Behind the type, success, the count, both GUIDs and the five numbers.
  ASSERT_GT(told.size(), 63u);
  EXPECT_EQ(Slice(told, 59, 4), (Bytes{0x04, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9B, 0x75}));
  ASSERT_TRUE(NextOfType(13011, told));
  const Bytes record =
      Join(GuidBytes(m_kPlayer), {0x01, 0, 0, 0, 0x04, 0x00, 0x1E, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_NE(std::search(told.begin(), told.end(), record.begin(), record.end()), told.end());
}

TEST_F(DemoResultTest, ABodyLongerThanItsTypeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x02, 0, 0}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST(DemoResultFileTest, TheDemoResultNamesAnItemOfTheItemTable) {
  testserver::DemoResultFile result;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoResult(vtest::RepoPath("demo/server/result.xml"), result, error)) << error;
  const std::string items = vtest::ReadFile(vtest::RepoPath("demo/tables/item.txt"));
  std::smatch row;
  ASSERT_TRUE(std::regex_search(items, row, std::regex("\\n" + std::to_string(result.bonusItem) + " +([0-9]+)")));
  const std::string names = vtest::ReadFile(vtest::RepoPath("demo/xml/DefString/DefString_Item.xml"));
  EXPECT_NE(names.find("<TEXT ID=\"" + row[1].str() + "\" Text=\""), std::string::npos);
}

TEST(DemoResultFileTest, ABrokenFileIsRefusedWithItsLine) {
  const std::string values =
      "NORMAL=\"1\" STRENGTH=\"1\" CRACK=\"1\" EXPERIENCE=\"1\" CLEAR_EXPERIENCE=\"1\" BONUS_PERCENT=\"1\" OPEN_MS=\"1\"";
  const std::pair<std::string, std::string> cases[] = {
      {"<RESULTS/>\n", ": the root element is not RESULT"},
      {"\n<RESULT AT=\"1\" BONUS_ITEM=\"30600\" " + values + "/>\n", ":2: BONUS_ITEM \"30600\" is not a number from 30601 to 30609"},
      {"<RESULT AT=\"60001\" BONUS_ITEM=\"30601\" " + values + "/>\n", ":1: AT \"60001\" is not a number from 0 to 60000"},
      {"<RESULT AT=\"1\" BONUS_ITEM=\"30601\" " + values + " COLOR=\"1\"/>\n", ":1: unknown attribute COLOR of RESULT"},
      {"<RESULT AT=\"1\" " + values + "/>\n", ":1: RESULT needs BONUS_ITEM"},
  };
  for (const auto& [text, fault] : cases) {
    vtest::TempDir folder;
    vtest::WriteFile(folder / "result.xml", text);
    testserver::DemoResultFile result;
    std::string error;
    EXPECT_FALSE(testserver::LoadDemoResult(folder / "result.xml", result, error)) << text;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
  }
}


const char* const kCompanionResultXml =
    "<RESULT AT=\"0\" NORMAL=\"12\" STRENGTH=\"3\" CRACK=\"1\" EXPERIENCE=\"420\" CLEAR_EXPERIENCE=\"120\" "
    "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"25\" OPEN_MS=\"0\" COMPANION=\"Bo\" COMPANION_LEVEL=\"9\"/>\n";

class DemoResultCompanionTest : public ResultRoadTest {
 protected:
  DemoResultCompanionTest() : ResultRoadTest(kCompanionResultXml) {}
};

// The companion follows the player in the result and picks the cube after
// the player's, the last cube's next being the first.
TEST_F(DemoResultCompanionTest, TheCompanionIsTheSecondMemberAndPicksTheNextCube) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x62, 0x34}));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 30100, told));
  // Success, two members; the player's record (as in the player's own
  // result: 16 + 16 + 24 + 16 + 8 + 28 + 4 bytes), then the companion's:
  // its GUID twice, the same blows and experience, level 9, "Bo".
  EXPECT_EQ(Slice(told, 0, 7), (Bytes{0x94, 0x75, 0x01, 0x02, 0, 0, 0}));
  const size_t second = 7 + 16 + 16 + 24 + 16 + 8 + 28 + 4;
  ASSERT_EQ(told.size(), second + 16 + 16 + 24 + 8 + 8 + 28 + 4);
  const Bytes companion = Slice(told, second, 16);
  EXPECT_FALSE(GuidOf(companion).IsNull());
  EXPECT_NE(GuidOf(companion), m_kPlayer);
  EXPECT_EQ(Slice(told, second + 16, 16), companion);
  EXPECT_EQ(Slice(told, second + 32, 36),
            (Bytes{0x0C, 0, 0, 0, 0x03, 0, 0, 0, 0x01, 0, 0, 0, 0xA4, 0x01, 0, 0, 0x78, 0, 0, 0, 0x09, 0, 0, 0,
                   0x02, 0, 0, 0, 'B', 0, 'o', 0, 0x01, 0, 0, 0}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x34, 0x03, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13440: cube 3 picked (13441), Bo picks cube 0 (13441); it opens in 0 ms (13442)"));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13441, told));
  EXPECT_EQ(told, Join({0x81, 0x34, 0x03, 0, 0, 0}, GuidBytes(m_kPlayer)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13441, told));
  EXPECT_EQ(told, Join({0x81, 0x34, 0x00, 0, 0, 0}, companion));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13442, told));
}

TEST(DemoResultCompanionFileTest, ACompanionNeedsItsLevel) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "result.xml",
                   "<RESULT AT=\"1\" NORMAL=\"1\" STRENGTH=\"1\" CRACK=\"1\" EXPERIENCE=\"1\" CLEAR_EXPERIENCE=\"1\" "
                   "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"1\" OPEN_MS=\"1\" COMPANION=\"Bo\"/>\n");
  testserver::DemoResultFile result;
  std::string error;
  EXPECT_FALSE(testserver::LoadDemoResult(folder / "result.xml", result, error));
  EXPECT_NE(error.find(":1: RESULT needs COMPANION_LEVEL"), std::string::npos) << error;
}

}  // namespace
}  // namespace roadtest
