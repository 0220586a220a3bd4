// The repair against the test server over the loopback address, bytes
// written by hand, with the client's table dump beside the server's files
// (the worn blade of 100 points of durability): a request naming the
// blade at 40 brings it back to 100 in an item change of the repair
// cause; asked again, or for the sword of one point, or for an empty
// place, nothing changes. A request with no positions takes the equipment
// slots, which hold nothing here. A count the body does not hold closes
// the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kRepairBagXml =
    "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n<ITEM NO=\"30421\" KIND=\"1\" SLOT=\"18\" "
    "COUNT=\"40\"/>\n</BAG>\n";

// 14401: the NPC's GUID 00..0F, then the count and positions as given.
Bytes RepairRequest(const Bytes& countAndPositions) {
  Bytes request = {0x41, 0x38};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, countAndPositions);
}

// The server's files with the dump of the worn blade only: its maximum
// amount 100.
MapFiles RepairFiles() {
  MapFiles files = ItemDumpFiles(30421, {{5014, 100}});
  files.emplace_back("bag.xml", kRepairBagXml);
  return files;
}

class ItemRepairTest : public MapFilesTest {
 protected:
  ItemRepairTest() : MapFilesTest(RepairFiles()) {}
};

TEST_F(ItemRepairTest, TheNamedBladeIsBroughtBackToItsMaximumOnce) {
  // One position, (1, 18).
  ASSERT_TRUE(m_kClient.Send(m_kSession, RepairRequest({0x01, 0x00, 0x00, 0x00, 0x01, 0x12})));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 81 for the player, one event of kind 2 (changed in
  // place); after the event's kind, flags and GUIDs (44 bytes) the item
  // after: its GUID, number 30421 and count 100.
  ASSERT_GT(change.size(), 92u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x51, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(change, 22 + 4 + 44 + 16, 6), (Bytes{0xd5, 0x76, 0x00, 0x00, 0x64, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("repair of item 30421 at (1, 18) from 40 to 100 (12348)"));

  // The blade, now full; the sword, at its one point; an empty place.
  ASSERT_TRUE(m_kClient.Send(
      m_kSession, RepairRequest({0x03, 0x00, 0x00, 0x00, 0x01, 0x12, 0x01, 0x0a, 0x01, 0x00})));
  EXPECT_TRUE(m_kServer.Logged("repair at (1, 18): item 30421 needs none"));
  EXPECT_TRUE(m_kServer.Logged("repair at (1, 10): item 30001 needs none"));
  EXPECT_TRUE(m_kServer.Logged("repair at (1, 0) refused: nothing lies there"));
  EXPECT_TRUE(m_kServer.Logged("repair: nothing to repair"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemRepairTest, NoPositionsAskForTheEquipmentSlots) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RepairRequest({0x00, 0x00, 0x00, 0x00})));
  EXPECT_TRUE(m_kServer.Logged("repair of all equipment asked"));
  EXPECT_TRUE(m_kServer.Logged("repair: nothing to repair"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "the bag's blade is not equipped";
}

class ItemRepairBrokenTest : public ItemRepairTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemRepairBrokenTest, ACountTheBodyDoesNotHoldClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RepairRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 14401: closed: malformed body"));
  EXPECT_TRUE(m_kServer.NeverLogged("repair of item"));
}

// Two positions with one given; a negative count.
INSTANTIATE_TEST_SUITE_P(Counts, ItemRepairBrokenTest,
                         testing::Values(Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x12}, Bytes{0xff, 0xff, 0xff, 0xff}));

}  // namespace
}  // namespace roadtest
