// The rarity upgrade against the test server over the loopback address,
// bytes written by hand: the dull blade of the starting bag gains the
// power option on its first free line with each upgrade, in success and an
// item change of the upgrade's cause, until its four lines are taken. An
// empty target is refused with its code; a flag other than 0 or 1, or a
// body short of or past its fields, closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kRarityBagXml = "<BAG>\n<ITEM NO=\"31000\" KIND=\"1\" SLOT=\"21\" COUNT=\"1\"/>\n</BAG>\n";

// 12999: the NPC's GUID 00..0F, element 0, then the target and the two
// flagged positions as given.
Bytes UpgradeRequest(const Bytes& rest) {
  Bytes request = {0xc7, 0x32};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  for (const uint8_t byte : {0x00, 0x00, 0x00, 0x00}) request.push_back(byte);
  return Join(request, rest);
}

// The blade at (1, 21), no insurance, no grade material.
const Bytes kBladeAlone = {0x01, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class RarityUpgradeTest : public MapFilesTest {
 protected:
  RarityUpgradeTest() : MapFilesTest({{"bag.xml", kRarityBagXml}}) {}
};

TEST_F(RarityUpgradeTest, EachUpgradeFillsTheNextOptionLineUntilNoneIsLeft) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(kBladeAlone)));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xc8, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 54 for the player, one event of kind 2 (changed in place).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x36, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The enchant block's first word after: rarity 50 (bits 0-9), option
  // kind 5 at bits 21-28 and level 1 at bits 29-32 of line 1.
  EXPECT_TRUE(Holds(change, {0x32, 0x00, 0xa0, 0x20, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("rarity upgrade of item 31000 at (1, 21): option line 1 (13000, 12348)"));

  for (const std::string line : {"2", "3", "4"}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(kBladeAlone)));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    ASSERT_TRUE(m_kClient.Next(m_kSession, change));
    EXPECT_TRUE(m_kServer.Logged("rarity upgrade of item 31000 at (1, 21): option line " + line + " (13000, 12348)"));
  }
  // Rarity 200 and lines 1 to 3 in the first word (kinds at bits 21, 33
  // and 45, levels at 29, 41 and 53); line 4 in the second (kind at bits
  // 0-7, level at 8-11).
  EXPECT_TRUE(Holds(change, {0xc8, 0x00, 0xa0, 0x20, 0x0a, 0xa2, 0x20, 0x00, 0x05, 0x01}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(kBladeAlone)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xc8, 0x32, 0x09, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("rarity upgrade at (1, 21) refused: item 31000 has no option line left"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(RarityUpgradeTest, AnEmptyTargetIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest({0x01, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xc8, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("rarity upgrade at (1, 22) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class RarityUpgradeBrokenTest : public RarityUpgradeTest, public testing::WithParamInterface<Bytes> {};

TEST_P(RarityUpgradeBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 12999: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("rarity upgrade of item") != std::string::npos;
  }));
}

// An insurance flag of 2; the grade material's position cut short; a byte
// past the last field.
INSTANTIATE_TEST_SUITE_P(Bodies, RarityUpgradeBrokenTest,
                         testing::Values(Bytes{0x01, 0x15, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
