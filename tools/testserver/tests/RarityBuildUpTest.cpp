// The rarity build-up against the test server over the loopback address,
// bytes written by hand: the keen blade's first option line rises a level
// with each request while build-up crystals last, the item change telling
// the blade and the crystal taken before the answer. A crystal gone, a
// line without an option, one at the highest level and an empty target
// are refused with their codes; a line outside 0 to 3, or a body not of
// its fields, closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kBuildUpBagXml =
    "<BAG>\n<ITEM NO=\"31001\" KIND=\"1\" SLOT=\"22\" COUNT=\"1\" OPTION=\"5\" GRADE=\"1\"/>\n"
    "<ITEM NO=\"31001\" KIND=\"1\" SLOT=\"23\" COUNT=\"1\" OPTION=\"5\" GRADE=\"15\"/>\n"
    "<ITEM NO=\"31002\" KIND=\"4\" SLOT=\"29\" COUNT=\"2\"/>\n</BAG>\n";

// 17765: the material at (4, 29), then the target's position and the line.
Bytes BuildUpRequest(const Bytes& targetAndLine) { return Join({0x65, 0x45, 0x04, 0x1d}, targetAndLine); }

class RarityBuildUpTest : public MapFilesTest {
 protected:
  RarityBuildUpTest() : MapFilesTest({{"bag.xml", kBuildUpBagXml}}) {}

  // The refusal's 17766 body for a request.
  void ExpectRefused(const Bytes& targetAndLine, const Bytes& code, const std::string& logged) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, BuildUpRequest(targetAndLine)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, Join({0x66, 0x45}, code)) << logged;
    EXPECT_TRUE(m_kServer.Logged(logged));
  }
};

TEST_F(RarityBuildUpTest, EachCrystalRaisesTheLineOneLevel) {
  for (const uint8_t level : {0x02, 0x03}) {
    // The blade at (1, 22), line 0.
    ASSERT_TRUE(m_kClient.Send(m_kSession, BuildUpRequest({0x01, 0x16, 0x00, 0x00, 0x00, 0x00})));
    Bytes change, result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, change));
    // 12348 of cause 0 for the player, two events.
    ASSERT_GT(change.size(), 30u);
    EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
    EXPECT_EQ(Slice(change, 22, 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0x66, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, level, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(m_kServer.Logged("rarity build-up of item 31001 at (1, 22): line 0 to level " +
                                 std::to_string(level) + " with (4, 29) (12348, 17766)"));
  }
  // Both crystals are spent.
  ExpectRefused({0x01, 0x16, 0x00, 0x00, 0x00, 0x00}, {0xc8, 0x4b, 0x00, 0x80},
                "rarity build-up at (1, 22) refused: no material at (4, 29)");
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(RarityBuildUpTest, LinesThatCannotRiseAreRefused) {
  ExpectRefused({0x01, 0x16, 0x01, 0x00, 0x00, 0x00}, {0xca, 0x4b, 0x00, 0x80},
                "rarity build-up at (1, 22) refused: line 1 holds no option");
  ExpectRefused({0x01, 0x17, 0x00, 0x00, 0x00, 0x00}, {0xc9, 0x4b, 0x00, 0x80},
                "rarity build-up at (1, 23) refused: line 0 is at level 15");
  ExpectRefused({0x01, 0x18, 0x00, 0x00, 0x00, 0x00}, {0xc7, 0x4b, 0x00, 0x80},
                "rarity build-up at (1, 24) refused: nothing lies there");
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class RarityBuildUpBrokenTest : public RarityBuildUpTest, public testing::WithParamInterface<Bytes> {};

TEST_P(RarityBuildUpBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, BuildUpRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17765: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("rarity build-up of item") != std::string::npos;
  }));
}

// Line 4; line -1; the line cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, RarityBuildUpBrokenTest,
                         testing::Values(Bytes{0x01, 0x16, 0x04, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x16, 0xff, 0xff, 0xff, 0xff}, Bytes{0x01, 0x16, 0x00, 0x00},
                                         Bytes{0x01, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
