// The mission ranking of the demo map against the test server over the
// loopback address, bytes written by hand: a request for a mission's
// ranking is answered with a ranking result holding result.xml's ranks in
// their order, a cut or overlong request closes the session, and the
// file's broken ranks are refused with their line.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/tests/ResultRoadTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const char* const kRankedResultXml =
    "<RESULT AT=\"0\" NORMAL=\"12\" STRENGTH=\"3\" CRACK=\"1\" EXPERIENCE=\"420\" CLEAR_EXPERIENCE=\"120\" "
    "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"25\" OPEN_MS=\"0\">\n"
    "  <RANK NAME=\"Ann\" CLASS=\"2\" LEVEL=\"30\" TIME_MS=\"61000\" POINTS=\"980\" MEMO=\"Hi\"/>\n"
    "  <RANK NAME=\"Bo\" CLASS=\"4\" LEVEL=\"9\" TIME_MS=\"258\" POINTS=\"7\"/>\n"
    "</RESULT>\n";

class DemoMissionRankTest : public ResultRoadTest {
 protected:
  DemoMissionRankTest() : ResultRoadTest(kRankedResultXml) {}
};

TEST_F(DemoMissionRankTest, TheRequestBringsTheRanksInTheirOrder) {
  // 13445 for mission 7.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x85, 0x34, 0x07, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13445: the ranking of mission 7: 2 ranks (13411)"));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13411, told));
  const Bytes noGuid(16, 0), noTime(16, 0);
  // Kind 2, two entries: each a null GUID, the clear time, the points, the
  // name and the memo (character counts, UTF-16), the level, the class and
  // a zero time stamp.
  const Bytes first = Join(Join(noGuid, {0x48, 0xEE, 0, 0, 0xD4, 0x03, 0, 0, 0x03, 0, 0, 0, 'A', 0, 'n', 0, 'n', 0,
                                         0x02, 0, 0, 0, 'H', 0, 'i', 0, 0x1E, 0, 0, 0, 0x02}),
                           noTime);
  const Bytes second =
      Join(Join(noGuid, {0x02, 0x01, 0, 0, 0x07, 0, 0, 0, 0x02, 0, 0, 0, 'B', 0, 'o', 0, 0, 0, 0, 0, 0x09, 0, 0, 0, 0x04}),
           noTime);
  EXPECT_EQ(told, Join(Join({0x63, 0x34, 0x02, 0x02, 0, 0, 0}, first), second));
}

class DemoMissionRankBrokenTest : public DemoMissionRankTest, public testing::WithParamInterface<Bytes> {};

TEST_P(DemoMissionRankBrokenTest, ARequestOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 13445: closed: malformed body"));
  EXPECT_TRUE(NeverLogged("the ranking of mission"));
}

// A cut mission number; one byte past it.
INSTANTIATE_TEST_SUITE_P(Sizes, DemoMissionRankBrokenTest,
                         testing::Values(Bytes{0x85, 0x34, 0x07, 0}, Bytes{0x85, 0x34, 0x07, 0, 0, 0, 0}));

TEST(DemoMissionRankFileTest, BrokenRanksAreRefusedWithTheirLine) {
  const std::string head =
      "<RESULT AT=\"1\" NORMAL=\"1\" STRENGTH=\"1\" CRACK=\"1\" EXPERIENCE=\"1\" CLEAR_EXPERIENCE=\"1\" "
      "BONUS_ITEM=\"30601\" BONUS_PERCENT=\"1\" OPEN_MS=\"1\">\n";
  const std::string rank = "<RANK NAME=\"A\" CLASS=\"1\" LEVEL=\"1\" TIME_MS=\"1\" POINTS=\"1\"/>\n";
  const std::pair<std::string, std::string> cases[] = {
      {"<RANK NAME=\"A\" CLASS=\"5\" LEVEL=\"1\" TIME_MS=\"1\" POINTS=\"1\"/>\n", ":2: CLASS \"5\" is not a number from 1 to 4"},
      {"<RANK CLASS=\"1\" LEVEL=\"1\" TIME_MS=\"1\" POINTS=\"1\"/>\n", ":2: RANK needs NAME"},
      {"<RANK NAME=\"A\" CLASS=\"1\" LEVEL=\"1\" TIME_MS=\"1\" POINTS=\"1\" MEMO=\"sixteen letters!\"/>\n",
       ":2: the name or memo is too long"},
      {"<TOP/>\n", ":2: only RANK elements are allowed here"},
      {rank + rank + rank + rank + rank + rank + rank + rank + rank + rank + rank, ":12: more than 10 ranks"},
  };
  for (const auto& [ranks, fault] : cases) {
    vtest::TempDir folder;
    vtest::WriteFile(folder / "result.xml", head + ranks + "</RESULT>\n");
    testserver::DemoResultFile result;
    std::string error;
    EXPECT_FALSE(testserver::LoadDemoResult(folder / "result.xml", result, error)) << ranks;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
  }
}

TEST(DemoMissionRankFileTest, TheDemoFileListsFiveRanksBestFirst) {
  testserver::DemoResultFile result;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoResult(vtest::RepoPath("demo/server/result.xml"), result, error)) << error;
  ASSERT_EQ(result.ranks.size(), 5u);
  EXPECT_EQ(result.ranks[3].name, "Brenna");
  EXPECT_EQ(result.ranks[3].memo, "Slow and sure");
  for (size_t i = 1; i < result.ranks.size(); ++i) EXPECT_LT(result.ranks[i].points, result.ranks[i - 1].points);
}

}  // namespace
}  // namespace roadtest
