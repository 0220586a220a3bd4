/*
 * Tests the quick bar of 56 entries: how a position on a page turns into an entry index, how
 * entries are set and searched, and how the bar travels as a packet record and a database blob. A
 * packet begins with an entry count that is taken as sent, whereas the blob has no count and
 * always holds 56 entries. After reading a packet with another count, the bar must be cleared
 * before it can be written to the database again.
 */
#include "rules/items/QdQuickInventory.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "rules/items/tagQuickInventoryPair.h"
#include "testing/Fixture.h"

namespace {

using Slot = QdQuickInventory::SlotInfo;

TEST(QdQuickInventory, SlotIndexAndPages) {
  QdQuickInventory bar;
  bar.SetPage(2);
  // Positions 0 to 7 belong to the page: 2 * 8 + 3 = 19. Positions from 8 on ignore the page and
  // fall into the last eight entries by their remainder, so 9 and 17 both give 48 + 1 = 49.
  EXPECT_EQ(bar.GetSlotIndex(3), 19u);
  EXPECT_EQ(bar.GetSlotIndex(9), 49u);
  EXPECT_EQ(bar.GetSlotIndex(17), 49u);
  bar.SetPage(5);
  // The six pages 0 to 5 form a ring for stepping, while SetPage moves a number outside them to
  // the nearer end.
  EXPECT_EQ(bar.NextPage(), 0);
  EXPECT_EQ(bar.PrevPage(), 5);
  bar.SetPage(9);
  EXPECT_EQ(bar.GetPage(), 5);
  bar.SetPage(-3);
  EXPECT_EQ(bar.GetPage(), 0);
}

TEST(QdQuickInventory, EntriesAndEmptiness) {
  QdQuickInventory bar;
  // Number 0 marks an empty entry, so its kind 7 is not kept and reads back as 0.
  ASSERT_EQ(bar.SetSlot(4, Slot{7, 0}), 0);
  Slot slot{1, 1};
  ASSERT_EQ(bar.GetSlot(4, slot), 0);
  EXPECT_EQ(slot.byKind, 0);
  EXPECT_EQ(bar.SetSlot(56, Slot{2, 5}), Kt::E_FAIL);
  // Searching for 0 fails even though every entry is empty. 5 is not found either, since index 56
  // is just past the end and was refused.
  EXPECT_EQ(bar.HasNumber(0), Kt::E_FAIL);
  EXPECT_EQ(bar.HasNumber(5), Kt::E_FAIL);
  bar.SetSlot(0, Slot{2, 5});
  EXPECT_EQ(bar.HasNumber(5), 0);
  uint32_t first = 99;
  ASSERT_EQ(bar.GetFirstEmptySlot(first), 0);
  EXPECT_EQ(first, 1u);
  for (uint32_t i = 0; i < QdQuickInventory::kSlotCount; ++i) bar.SetSlot(i, Slot{2, 9});
  EXPECT_EQ(bar.GetFirstEmptySlot(first), Kt::E_FAIL);
  bar.ClearSlot(30);
  ASSERT_EQ(bar.GetFirstEmptySlot(first), 0);
  EXPECT_EQ(first, 30u);
}

TEST(QdQuickInventory, PacketRecordFromTheDescription) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 56);
  bytes.push_back(2);              // entry 0: kind 2
  vtest::PutU32(bytes, 0x01020304);  // item number
  bytes.insert(bytes.end(), 55 * 5, 0);
  // The total is 4 bytes of count, 56 * 5 bytes of entries and 1 byte of page, 285 in all.
  bytes.push_back(3);  // page
  EXPECT_EQ(bytes.size(), 285u);
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  QdQuickInventory bar;
  ASSERT_TRUE(bar.ReadFromPacket(in));
  EXPECT_EQ(bar.GetPage(), 3);
  EXPECT_EQ(bar.HasNumber(0x01020304), 0);
  Kt::Stream out;
  bar.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);
}

TEST(QdQuickInventory, ValueAndBarPair) {
  tagQuickInventoryPair pair;
  pair.iValue = -2;
  pair.kBar.SetSlot(55, Slot{4, 77});
  Kt::Stream stream;
  pair.WriteToPacket(stream);
  // The value comes first, in four bytes with the lowest byte first, and the full bar record
  // follows it.
  EXPECT_EQ(stream.Size(), 4u + 285);
  EXPECT_EQ(vtest::Bytes(stream.Data().begin(), stream.Data().begin() + 4), vtest::HexBytes("fe ff ff ff"));
  tagQuickInventoryPair back;
  ASSERT_TRUE(back.ReadFromPacket(stream));
  EXPECT_EQ(back.iValue, -2);
  EXPECT_EQ(back.kBar.HasNumber(77), 0);
}

TEST(QdQuickInventory, RecordsOfAnotherCountAreTakenAsSent) {
  struct Case {
    uint32_t count;
    bool slot12;
  };
  for (const Case c : {Case{10, false}, Case{0, false}, Case{57, true}}) {
    QdQuickInventory bar;
    // This entry must vanish when the record is read; otherwise old contents would mix with the
    // new ones.
    bar.SetSlot(1, Slot{2, 7});
    Kt::Stream in;
    in.Push(c.count);
    vtest::Bytes entries(c.count * 5 + 1, 0);
    entries.back() = 2;  // the page
    in.Push(entries.data(), entries.size());
    ASSERT_TRUE(bar.ReadFromPacket(in)) << c.count;
    EXPECT_EQ(bar.GetPage(), 2);
    EXPECT_EQ(bar.HasNumber(7), Kt::E_FAIL) << c.count;
    Slot slot;
    EXPECT_EQ(bar.GetSlot(12, slot) == 0, c.slot12) << c.count;
    uint8_t blob[QdQuickInventory::kDBSize];
    EXPECT_EQ(bar.WriteToDB(blob), Kt::E_FAIL) << "the blob holds 56 entries, not " << c.count;
    // Clear brings the bar back to 56 entries, which is why the same write now succeeds.
    bar.Clear();
    EXPECT_EQ(bar.WriteToDB(blob), 0);
  }
  // A count the bytes cannot hold leaves the bar empty; the page byte is
  // read from where the stream stands, and its read is the result.
  QdQuickInventory bar;
  bar.SetSlot(1, Slot{2, 7});
  Kt::Stream cut;
  cut.Push(uint32_t{3});
  // Three entries would need 15 bytes, but only 14 follow the count.
  vtest::Bytes rest(14, 0);
  rest[0] = 4;
  cut.Push(rest.data(), rest.size());
  EXPECT_TRUE(bar.ReadFromPacket(cut));
  EXPECT_EQ(bar.HasNumber(7), Kt::E_FAIL);
  Slot slot;
  EXPECT_EQ(bar.GetSlot(0, slot), Kt::E_FAIL) << "no entries";
  EXPECT_EQ(bar.GetPage(), 4);
  // Entries without their page byte: the last read fails.
  Kt::Stream noPage;
  noPage.Push(uint32_t{1});
  noPage.Push(vtest::Bytes(5, 0).data(), 5);
  EXPECT_FALSE(bar.ReadFromPacket(noPage));
}

TEST(QdQuickInventory, DatabaseBlob) {
  QdQuickInventory bar;
  uint8_t blob[QdQuickInventory::kDBSize];
  ASSERT_EQ(bar.WriteToDB(blob), 0);
  // 56 * 5 + 1 = 281 zero bytes: an empty bar on page 0.
  EXPECT_EQ(vtest::Bytes(blob, blob + sizeof(blob)), vtest::Bytes(281, 0));

  blob[0] = 4;
  blob[1] = 0x10;  // entry 0 number 16
  blob[280] = 9;  // a page no bar has: taken as stored, its positions name no entry
  QdQuickInventory read;
  ASSERT_EQ(read.ReadFromDB(blob), 0);
  EXPECT_EQ(read.GetPage(), 9);
  EXPECT_EQ(read.HasNumber(16), 0);
  Slot slot;
  // Page 9 makes the index 9 * 8 = 72, beyond the last entry 55, so the lookup fails instead of
  // reading past the entries.
  EXPECT_EQ(read.GetSlot(read.GetSlotIndex(0), slot), Kt::E_FAIL);
  EXPECT_EQ(read.NextPage(), 0);
  blob[280] = 0xFF;  // the page is a signed byte: -1
  ASSERT_EQ(read.ReadFromDB(blob), 0);
  EXPECT_EQ(read.GetPage(), -1);
  EXPECT_EQ(read.GetSlot(read.GetSlotIndex(0), slot), Kt::E_FAIL);
  // Stepping back from -1 lands on the last page, so a stored page outside the ring finds its way
  // back in either direction.
  EXPECT_EQ(read.PrevPage(), 5);
}

}  // namespace
