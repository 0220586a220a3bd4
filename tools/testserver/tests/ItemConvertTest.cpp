// The item conversion against the test server over the loopback address,
// bytes written by hand, with the client's table dump beside the server's
// files (the ember scroll stacking to 99, the conversion of the ember
// stone: five stones to one scroll): two conversions take ten of the
// twelve stones and give two scrolls in one item change; a third finds
// too few stones, a material without a conversion and more scrolls than
// a stack holds are refused, and a number of conversions outside 1 to
// 9999 or a short body closes the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kConvertBagXml = "<BAG>\n<ITEM NO=\"30913\" KIND=\"3\" SLOT=\"30\" COUNT=\"12\"/>\n</BAG>\n";

// 17171: the NPC's GUID 00..0F, the material's number, the conversions.
Bytes ConvertRequest(const Bytes& materialAndCount) {
  Bytes request = {0x13, 0x43};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, materialAndCount);
}
const Bytes kEmberStone = {0xc1, 0x78, 0x00, 0x00};
Bytes ConvertResult(const Bytes& code) { return Join(Bytes{0x14, 0x43}, code); }

MapFiles ConvertFiles() {
  MapFiles files = ItemDumpFiles(30914, {{5014, 100000000}, {5010, 99}}, [](DefTables& tables) {
    tagTblDefTable140& row = tabletest::At<140>(tables)[30913];
    row.m0[0] = 30913;
    row.m0[1] = 30914;
    row.m8[0] = 5;
    row.m8[1] = 1;
  });
  files.emplace_back("bag.xml", kConvertBagXml);
  return files;
}

class ItemConvertTest : public StartingBagTest {
 protected:
  ItemConvertTest() : StartingBagTest(ConvertFiles()) {}
};

TEST_F(ItemConvertTest, TwoConversionsTakeTenStonesForTwoScrolls) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ConvertRequest(Join(kEmberStone, {0x02, 0x00, 0x00, 0x00}))));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, ConvertResult({0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0 for the player, two events: the stones' stack changed
  // (kind 2), the scrolls put in (kind 1) at the first free slot.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The stones after: number 30913, count 2.
  EXPECT_EQ(Slice(change, 22 + 4 + 44 + 16, 6), (Bytes{0xc1, 0x78, 0x00, 0x00, 0x02, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item conversion takes 10 of item 30913 from (3, 30)"));
  EXPECT_TRUE(m_kServer.Logged("item conversion gives 2 of item 30914 at (3, 0) (17172, 12348)"));

  // Two stones are left, five needed: 0x8000443F.
  ASSERT_TRUE(m_kClient.Send(m_kSession, ConvertRequest(Join(kEmberStone, {0x01, 0x00, 0x00, 0x00}))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, ConvertResult({0x3f, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("item conversion refused: 2 of item 30913 held, 5 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemConvertTest, NoConversionOrNoRoomIsRefused) {
  struct Case {
    Bytes materialAndCount;
    Bytes code;
    std::string line;
  };
  const Case cases[] = {
      // The training sword has no conversion: 0x8000443D.
      {{0x31, 0x75, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, {0x3d, 0x44, 0x00, 0x80},
       "item conversion refused: item 30001 has no conversion"},
      // 100 scrolls, one more than a stack holds: 0x8000443E.
      {Join(kEmberStone, {0x64, 0x00, 0x00, 0x00}), {0x3e, 0x44, 0x00, 0x80},
       "item conversion refused: no room for 100 of item 30914"},
  };
  for (const Case& refused : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, ConvertRequest(refused.materialAndCount)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, ConvertResult(refused.code)) << refused.line;
    EXPECT_TRUE(m_kServer.Logged(refused.line));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
}

class ItemConvertBrokenTest : public ItemConvertTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemConvertBrokenTest, ABrokenCountOrBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ConvertRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17171: closed: malformed body"));
}

// No conversion, 10000 of them, a negative number, a count cut short.
INSTANTIATE_TEST_SUITE_P(Bodies, ItemConvertBrokenTest,
                         testing::Values(Join(kEmberStone, {0x00, 0x00, 0x00, 0x00}),
                                         Join(kEmberStone, {0x10, 0x27, 0x00, 0x00}),
                                         Join(kEmberStone, {0xff, 0xff, 0xff, 0xff}), Join(kEmberStone, {0x01, 0x00})));

}  // namespace
}  // namespace roadtest
