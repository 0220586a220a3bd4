// The rarity amplify against the test server over the loopback address,
// bytes written by hand, with the client's table dump beside the server's
// files: the keen blade (equipment of the weapon slot, category 1, item
// level 0) rises one amplify level a request while its rows last, each
// taking its stones, its material and, when asked, one insurance ward in
// one item change before the answer, which carries the blade as it is
// now. A position where nothing lies, a bound blade, an item without a
// row, a wrong insurance, too few stones and too little material are
// refused with their codes; a body not of its two positions closes the
// session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

// The blade first, so that the starting bag's first event is its; a
// second blade, a bound one; two amplify stones (79000030), one ember dust
// (31211), two insurance wards (31102).
constexpr const char* kAmplifyBagXml =
    "<BAG>\n<ITEM NO=\"31001\" KIND=\"1\" SLOT=\"22\" COUNT=\"1\" OPTION=\"5\" GRADE=\"1\"/>\n"
    "<ITEM NO=\"31001\" KIND=\"1\" SLOT=\"26\" COUNT=\"1\" OPTION=\"5\" GRADE=\"1\"/>\n"
    "<ITEM NO=\"31001\" KIND=\"1\" SLOT=\"23\" COUNT=\"1\" BOUND=\"1\"/>\n"
    "<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"24\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"79000030\" KIND=\"3\" SLOT=\"21\" COUNT=\"2\"/>\n"
    "<ITEM NO=\"31211\" KIND=\"3\" SLOT=\"37\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"31102\" KIND=\"3\" SLOT=\"24\" COUNT=\"2\"/>\n</BAG>\n";

// The blade: equipment (type 2) of the weapon slot (5002 = 0x40). Its
// amplify to level 1 takes one stone, one ember dust, insured by a ward;
// to level 2 two stones and nothing else; no row for level 3.
MapFiles AmplifyFiles() {
  MapFiles files = ItemDumpFiles(31001, {{5002, 0x40}}, [](DefTables& tables) {
    tabletest::At<11>(tables)[tagTBL_KEY<int>(31001)].m12 = 2;
    auto& rows = tabletest::At<174>(tables);
    for (const int32_t level : {1, 2}) {
      tagTblDefTable174Key key;
      key.value[0] = 1;
      key.value[1] = 0;
      key.value[2] = level;
      tagTblDefTable174 row;
      row.iStoneCount = level;
      row.iMaterialNo = level == 1 ? 31211 : 0;
      row.iMaterialCount = level == 1 ? 1 : 0;
      row.iInsureNo = 31102;
      rows[key] = row;
    }
  });
  files.emplace_back("bag.xml", kAmplifyBagXml);
  return files;
}

// 17767: the target's position, the insurance's.
Bytes AmplifyRequest(const Bytes& positions) { return Join({0x67, 0x45}, positions); }
// 17768's head: the code and the byte 0.
Bytes AmplifyResult(const Bytes& code) { return Join(Join({0x68, 0x45}, code), Bytes{0x00}); }

class RarityAmplifyTest : public StartingBagTest {
 protected:
  RarityAmplifyTest() : StartingBagTest(AmplifyFiles()) {}

  void ExpectRefused(const Bytes& positions, const Bytes& code, const std::string& logged) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, AmplifyRequest(positions)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, AmplifyResult(code)) << logged;
    EXPECT_TRUE(m_kServer.Logged(logged)) << logged;
  }

  // The blade as 17768 carries it: its GUID, number 31001, count 1, state
  // 0, its date, the enchant block's flag and the block, its amplify level
  // (bits 59 to 62 of the third word: bit 3 of byte 23 up) set to the level.
  Bytes BladeAt(uint8_t level) const {
    Bytes enchant = Slice(FirstFlagAndEnchant(), 1, 32);
    enchant[23] = static_cast<uint8_t>((enchant[23] & 0x87) | (level << 3));
    return Join(Join(Join(FirstGuid(), Bytes{0x19, 0x79, 0x00, 0x00, 0x01, 0x00, 0x00}), FirstDate()),
                Join(Bytes{0x01}, enchant));
  }
};

TEST_F(RarityAmplifyTest, EachRowRaisesTheBladeALevelAndTakesItsCost) {
  // The blade at (1, 22) insured by the wards at (3, 24).
  ASSERT_TRUE(m_kClient.Send(m_kSession, AmplifyRequest({0x01, 0x16, 0x03, 0x18})));
  Bytes change, result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0 for the player, four events: the blade, the stone, the
  // dust, the ward.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 4), (Bytes{0x04, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, Join(AmplifyResult({0x00, 0x00, 0x00, 0x00}), BladeAt(1)));
  EXPECT_TRUE(m_kServer.Logged("rarity amplify takes 1 of item 79000030 from (3, 21)"));
  EXPECT_TRUE(m_kServer.Logged("rarity amplify takes 1 of item 31211 from (3, 37)"));
  EXPECT_TRUE(m_kServer.Logged("rarity amplify of item 31001 at (1, 22) to level 1, insured from (3, 24) (12348, 17768)"));

  // Level 2 takes two stones; one is left.
  ExpectRefused({0x01, 0x16, 0x00, 0x00}, {0xd5, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 22) refused: fewer than 2 amplify stones");
  // The second blade's level 1 finds the stone, but the dust is spent.
  ExpectRefused({0x01, 0x1a, 0x00, 0x00}, {0xd8, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 26) refused: fewer than 1 of item 31211");
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(RarityAmplifyTest, WhatCannotRiseIsRefused) {
  ExpectRefused({0x01, 0x19, 0x00, 0x00}, {0xd1, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 25) refused: nothing lies there");
  ExpectRefused({0x01, 0x17, 0x00, 0x00}, {0xd2, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 23) refused: the item is bound or sealed");
  ExpectRefused({0x01, 0x18, 0x00, 0x00}, {0xd3, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 24) refused: item 30001 has no amplify level 1");
  // The stones are no insurance; nothing lies at (3, 25).
  ExpectRefused({0x01, 0x16, 0x03, 0x15}, {0xd9, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 22) refused: no insurance at (3, 21)");
  ExpectRefused({0x01, 0x16, 0x03, 0x19}, {0xd9, 0x4b, 0x00, 0x80},
                "rarity amplify at (1, 22) refused: no insurance at (3, 25)");
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class RarityAmplifyBrokenTest : public RarityAmplifyTest, public testing::WithParamInterface<Bytes> {};

TEST_P(RarityAmplifyBrokenTest, ABodyNotOfItsTwoPositionsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, AmplifyRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17767: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("rarity amplify of item") != std::string::npos;
  }));
}

// Nothing; the target alone; the insurance cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, RarityAmplifyBrokenTest,
                         testing::Values(Bytes{}, Bytes{0x01, 0x16}, Bytes{0x01, 0x16, 0x03},
                                         Bytes{0x01, 0x16, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
