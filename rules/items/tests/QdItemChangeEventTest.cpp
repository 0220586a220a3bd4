/*
 * Pins the binary form of an item change event: a hand-written packet is read through a stream,
 * checked field by field, then written back and compared byte for byte. The other tests cut that
 * packet short or turn the event's item into a pet, to show which fields reading leaves untouched
 * and how the size grows.
 */
#include "rules/items/QdItemChangeEvent.h"

#include <gtest/gtest.h>

#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Kind 1, flags 0x8, null GUIDs; after: item 1000 x 5 at (2, 3); before:
// empty; a payload of two bytes. Written out by hand from the layout.
const char kItemChangeEventHex[] =
    "01 00 00 00  08 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA  E8 03 00 00  05 00  00  00 00 00 00  00  02 03  00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  00 00 00 00  00 00  00  00 00 00 00  00  00 00  00 00 00 "
    "02 00 00 00  07 09";

TEST(QdItemChangeEventTest, HandMadeEventReadsAndWritesTheSameBytes) {
  const vtest::Bytes bytes = vtest::HexBytes(kItemChangeEventHex);
  Kt::Stream in = StreamOf(bytes);
  QdItemChangeEvent event;
  event.ReadFromPacket(in);
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(event.GetKind(), 1);
  EXPECT_EQ(event.GetFlags(), 0x8u);
  EXPECT_EQ(event.GetItemAfter().ItemNo(), 1000);
  EXPECT_EQ(event.GetItemAfter().Count(), 5);
  EXPECT_EQ(event.GetItemAfter().Pos(), SItemPos(2, 3));
  EXPECT_TRUE(event.GetItemBefore().IsEmpty());
  ASSERT_EQ(event.kExtra.RemainSize(), 2u);
  EXPECT_EQ(event.kExtra.RdPos(), 0u);
  EXPECT_EQ(event.kExtra.WrPos(), 2u);
  uint8_t first = 0;
  event.kExtra.Pop(first);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(event.byFlag1, 1) << "the flag bytes are not on the wire";
  EXPECT_EQ(event.byFlag2, 0);

  Kt::Stream out;
  // The byte popped above moved only the payload's read position, so writing has to give both
  // payload bytes and not just the unread one.
  event.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);
}

TEST(QdItemChangeEventTest, SmallestWireSizeOfANewEventAndOfOneWithAPet) {
  QdItemChangeEvent event;
  EXPECT_EQ(event.MinWireSize(), 112u);
  ASSERT_TRUE(event.kAfter.State(QdBase_Item::kStatePet));
  EXPECT_EQ(event.MinWireSize(), 112u + 23u) << "a pet item adds its extension's size";
}

TEST(QdItemChangeEventTest, ShortPacketLeavesTheRemainingFieldsAtTheirDefaults) {
  // Six bytes hold the whole four-byte kind but just two of the eight flag bytes. The flags stay 0
  // rather than becoming 0x10: a field that is cut off is not filled in part.
  Kt::Stream in = StreamOf(vtest::HexBytes("05 00 00 00  10 00"));
  QdItemChangeEvent event;
  event.ReadFromPacket(in);
  EXPECT_EQ(event.GetKind(), 5);
  EXPECT_EQ(event.GetFlags(), 0u);
  EXPECT_TRUE(event.GetItemAfter().IsEmpty());
  EXPECT_TRUE(event.kExtra.IsEmpty());
}

TEST(QdItemChangeEventTest, APayloadCountBeyondTheBytesLeftReadsNoPayload) {
  vtest::Bytes bytes = vtest::HexBytes(kItemChangeEventHex);
  // The payload's count still says 2 but no bytes follow it; the item read before it is kept.
  bytes.resize(bytes.size() - 2);
  Kt::Stream in = StreamOf(bytes);
  QdItemChangeEvent event;
  event.ReadFromPacket(in);
  EXPECT_EQ(event.GetItemAfter().ItemNo(), 1000);
  EXPECT_TRUE(event.kExtra.IsEmpty());
}

}  // namespace
