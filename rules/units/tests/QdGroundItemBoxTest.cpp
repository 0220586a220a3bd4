/*
 * Checks a box lying on the ground: the image it shows, the items and money it holds, who may take
 * it, and its byte record. The image is ability 2, derived from the contents when items or money
 * are added, when the box is reset and when a record is read, so the tests change the contents and
 * then look at that ability. Item definitions come from a process-wide manager, which the fixture
 * fills before each test and clears after it.
 */
#include "rules/units/QdGroundItemBox.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// Builds one piece of the given item; the number need not have a definition, which the tests use
// to reach the lookup failure.
QdBase_Item BoxItem(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

// Item 1000001 has no image of its own (ability 2071 is 0); item 1000002
// shows image 123.
class GroundItemBox : public ::testing::Test {
 protected:
  GroundItemBox() {
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem plain;
    plain.m0[0] = 1000001;
    tagTblDefItem shown;
    shown.m0[0] = 1000002;
    // The item names ability row 1, and that row gives ability 2071 the value 123. The plain item
    // names no row, so it has no image of its own.
    shown.abilRows[0] = 1;
    tagTblDefItemAbil image;
    image.abilType[0] = 2071;
    image.abilValue[0] = 123;
    items[tagTBL_KEY<int>(1000001)] = plain;
    items[tagTBL_KEY<int>(1000002)] = shown;
    abils[tagTBL_KEY<int>(1)] = image;
    ItemDefs().Build(items, abils);
    box.Init();
  }
  // The manager outlives the fixture, so without this the two items would still be defined in
  // later tests.
  ~GroundItemBox() override { ItemDefs().Clear(); }
  static CItemDefMgr& ItemDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }

  RuleLogCapture log;
  QdGroundItemBox box;
};

TEST_F(GroundItemBox, ImageFollowsTheMoneyOfAnEmptyBox) {
  struct Case {
    int32_t money;
    int32_t image;
  };
  // Pairs on both sides of each threshold: below 10 the image is 400001, from 10 to 49 it is
  // 400005 and from 50 on 400008. Negative money counts as below 10.
  const Case cases[] = {{-5, 400001}, {0, 400001}, {9, 400001}, {10, 400005}, {49, 400005}, {50, 400008}};
  for (const Case& c : cases) {
    // Back to zero first, because AddMoney adds to what the previous case left.
    box.SetMoney(0);
    box.AddMoney(c.money);
    EXPECT_EQ(box.GetAbil(2), c.image) << c.money;
  }
}

TEST_F(GroundItemBox, ImageOfItems) {
  box.AddItem(BoxItem(1000001));
  EXPECT_EQ(box.GetAbil(2), 400009);
  box.Init();
  box.AddItem(BoxItem(1000002));
  EXPECT_EQ(box.AdjustImage(), 123);
  // Money of 100 would give 400008 in an empty box. With a second item the box shows 400001, so
  // the number of items is looked at before the money.
  box.AddMoney(100);
  box.AddItem(BoxItem(1000001));
  EXPECT_EQ(box.GetAbil(2), 400001);  // several items, whatever the money
  box.Init();
  // Item 555 has no definition: the image becomes 0 and the failure is logged, but the item was
  // still accepted.
  box.AddItem(BoxItem(555));
  EXPECT_EQ(box.GetAbil(2), 0);
  EXPECT_TRUE(log.Saw(L"[QdGroundItemBox::AdjustImage]-[0]  Can't Find Def"));
}

TEST_F(GroundItemBox, PopItemTakesTheFirstItem) {
  QdBase_Item out = BoxItem(7);
  // An empty box fails and leaves the caller's item as it was, still number 7.
  EXPECT_EQ(box.PopItem(out, false), Kt::E_FAIL);
  EXPECT_EQ(out.ItemNo(), 7);
  box.AddItem(BoxItem(1000002));
  box.AddItem(BoxItem(1000001));
  // With true the first item is copied out but stays in the box, so the list still holds two and
  // the next call with false gets the same item again.
  EXPECT_EQ(box.PopItem(out, true), Kt::S_OK);
  EXPECT_EQ(out.ItemNo(), 1000002);
  EXPECT_EQ(box.GetItems().size(), 2u);
  EXPECT_EQ(box.PopItem(out, false), Kt::S_OK);
  EXPECT_EQ(out.ItemNo(), 1000002);
  ASSERT_EQ(box.GetItems().size(), 1u);
  EXPECT_EQ(box.GetItems().front().ItemNo(), 1000001);
  EXPECT_EQ(box.GetAbil(2), 400001);  // not re-derived until the next change
  // Adding nothing still derives the image again: one item without an image of its own is left,
  // hence 400009.
  box.AddMoney(0);
  EXPECT_EQ(box.GetAbil(2), 400009);
}

TEST_F(GroundItemBox, OwnersDecideWhoMayPickItUp) {
  // A box without owners is open to anyone.
  EXPECT_TRUE(box.IsOwner(CountingUnitGuid(1)));
  EXPECT_TRUE(box.SetOwners({CountingUnitGuid(1)}));
  EXPECT_TRUE(box.IsOwner(CountingUnitGuid(1)));
  EXPECT_FALSE(box.IsOwner(CountingUnitGuid(2)));
  // An empty list is refused and the old owners stay. Had it been taken, the box would be open
  // again and unit 2 would pass the next check.
  EXPECT_FALSE(box.SetOwners({}));
  EXPECT_FALSE(box.IsOwner(CountingUnitGuid(2)));
}

TEST_F(GroundItemBox, ResetGivesANewIdentity) {
  box.AddMoney(60);
  box.SetOwners({CountingUnitGuid(1)});
  const Kt::GUID before = box.GetID();
  box.Init();
  EXPECT_NE(box.GetID(), before);
  EXPECT_EQ(box.GetAbil(2), 400001);
  EXPECT_EQ(box.GetMoney(), 0);
  EXPECT_TRUE(box.GetOwners().empty());
  EXPECT_EQ(box.Create(nullptr), Kt::E_FAIL);
}

TEST_F(GroundItemBox, MoneyWrapsInsteadOfOverflowing) {
  // INT_MAX plus 1 has to come out as INT_MIN. Signed overflow is undefined in C++, so a plain int
  // addition could not promise this. The negative result then falls below 10 and picks 400001.
  box.SetMoney(INT_MAX);
  box.AddMoney(1);
  EXPECT_EQ(box.GetMoney(), INT_MIN);
  EXPECT_EQ(box.GetAbil(2), 400001);
}

TEST_F(GroundItemBox, RecordReadsAndWritesByteForByte) {
  const vtest::Bytes fixture = vtest::Fixture("rules/units/tests/data/ground_box_record.hex");
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  auto* read = dynamic_cast<QdGroundItemBox*>(factory.CreateUnit(UT_GROUNDBOX, Kt::GUID()));
  ASSERT_NE(read, nullptr);
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(read->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  // The factory was given a null GUID, so this identity comes from the record.
  EXPECT_EQ(read->GetID(), CountingUnitGuid(0x50));
  ASSERT_EQ(read->GetOwners().size(), 2u);
  EXPECT_TRUE(read->IsOwner(CountingUnitGuid(0xB0)));
  EXPECT_FALSE(read->IsOwner(CountingUnitGuid(0x50)));
  EXPECT_EQ(read->GetPos().z, -5.0f);
  EXPECT_EQ(read->GetCreateTime(), 123456u);
  ASSERT_EQ(read->GetItems().size(), 1u);
  EXPECT_EQ(read->GetItems().front().Count(), 5);
  EXPECT_EQ(read->GetCallerGuid(), CountingUnitGuid(0xC0));
  EXPECT_EQ(read->GetBoxValue(), -2);
  EXPECT_EQ(read->GetMoney(), 7);
  EXPECT_EQ(read->GetAbil(2), 400009);
  Kt::Stream written;
  read->WriteToPacket(written, 0);
  EXPECT_EQ(WrittenBytes(written), fixture);
  factory.ReleaseUnit(read);
  factory.ReleaseFlush();
}

// Two items counted: the 56 bytes left hold two fixed item records, so the
// count stands. The second record is read from the box's tail (the caller
// GUID onwards); its last byte, 0x12, asks for optional blocks that are not
// there. Every record read goes into the list all the same.
TEST_F(GroundItemBox, AnItemRecordThatDoesNotReadWholeIsKeptAllTheSame) {
  vtest::Bytes cut = vtest::Fixture("rules/units/tests/data/ground_box_record.hex");
  // Raises the item count from 1 to 2 without adding bytes, so the second item has to be read from
  // what follows the first.
  cut[34 + 36 + 16] = 2;
  QdGroundItemBox read;
  Kt::Stream stream = StreamOf(cut);
  read.ReadFromPacket(stream);
  ASSERT_EQ(read.GetItems().size(), 2u);
  EXPECT_EQ(read.GetItems().front().Count(), 5);
  EXPECT_EQ(read.GetItems().back().Count(), 7);  // the money's bytes
  EXPECT_EQ(read.GetAbil(2), 400001);           // two items
}

TEST_F(GroundItemBox, ItemCountBeyondTheRecordLeavesNoItems) {
  vtest::Bytes bad = vtest::Fixture("rules/units/tests/data/ground_box_record.hex");
  // The item count sits after the base record (34), the owners (36), the
  // position and the create time (16).
  bad[34 + 36 + 16] = 0x40;
  QdGroundItemBox read;
  Kt::Stream stream = StreamOf(bad);
  read.ReadFromPacket(stream);
  EXPECT_TRUE(read.GetItems().empty());
  EXPECT_EQ(read.GetAbil(2), 400001);
}

}  // namespace
