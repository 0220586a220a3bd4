/*
 * Checks the item record: its bytes on the wire, its optional blocks, copying, and the time limit.
 * A fixed part is followed by an enchant block, a list of extension records and a pet extension,
 * each present only if its bit is set in byte 27. Tests start from one known item, change it, and
 * compare the written bytes with a stored record extended by hand. Items take their creation date
 * from the game clock, so tests that look at dates start that clock first.
 */
#include "rules/items/QdBase_Item.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SHourStamp.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

const char kItemRecord[] = "rules/items/tests/data/item_record.hex";
const char kPetRecord[] = "rules/items/tests/data/pet_record.hex";

void StartGameClock(uint16_t year, uint16_t month, uint16_t day) {
  const win32::SYSTEMTIME start{year, month, 0, day, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
}

// GUID and creation date are set explicitly because a new item gets its own GUID and the clock's
// date, which would differ from the stored record.
QdBase_Item GoldenItem() {
  QdBase_Item item;
  Kt::GUID guid;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&guid);
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(i);
  item.Guid(guid);
  item.SetItemNo(1000001);
  item.SetCount(5);
  item.SetCreateDate(Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 5, 15, 10, 20, 30, 0}));
  return item;
}

vtest::Bytes Written(const QdBase_Item& item) {
  Kt::Stream out;
  item.WriteToPacket(out);
  return out.Data();
}

TEST(QdBase_Item, RecordFromTheDescription) {
  const vtest::Bytes golden = vtest::Fixture(kItemRecord);
  EXPECT_EQ(Written(GoldenItem()), golden);
  QdBase_Item read;
  Kt::Stream in = StreamOf(golden);
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_EQ(read, GoldenItem());
  EXPECT_EQ(read.CreateDate().Second(), 30u);
}

TEST(QdBase_Item, PetItemCarriesItsRecordAfterTheEnchantBlock) {
  QdBase_Item item = GoldenItem();
  // Switching to the pet state creates the extension, so GetExtInfo has something to return.
  ASSERT_TRUE(item.State(QdBase_Item::kStatePet));
  QdItem_PetInfo* pet = nullptr;
  ASSERT_TRUE(item.GetExtInfo(pet));
  pet->SetClassKey({3, 1});
  pet->SetName(L"Ab");
  pet->SetMarkByte(0x80);
  item.EnchantInfo().SetRarity(1);
  vtest::Bytes expected = vtest::Fixture(kItemRecord);
  expected[22] = 1;     // state
  expected[27] = 0x11;  // enchant block and extension
  // The enchant block is 8 + 24 = 32 bytes, and rarity 1 sits in its lowest bits.
  vtest::PutU64(expected, 1);
  expected.resize(expected.size() + 24, 0);
  const vtest::Bytes petBytes = vtest::Fixture(kPetRecord);
  expected.insert(expected.end(), petBytes.begin(), petBytes.end());
  EXPECT_EQ(Written(item), expected);

  QdBase_Item read;
  Kt::Stream in = StreamOf(expected);
  ASSERT_TRUE(read.ReadFromPacket(in));
  // The pointer now refers to the pet of the item just read, no longer to the one that was
  // written.
  ASSERT_TRUE(read.GetExtInfo(pet));
  EXPECT_EQ(pet->GetName(), L"Ab");
  EXPECT_EQ(read.EnchantInfo().GetRarity(), 1u);
}

TEST(QdBase_Item, OnlyACutFixedPartOrAMissingExtensionIsRefused) {
  const vtest::Bytes golden = vtest::Fixture(kItemRecord);
  QdBase_Item item;
  // An extension announced for state 0.
  vtest::Bytes noPet = golden;
  // The state decides which extension is created; state 0 has none to read the announced block
  // into, so the record is refused.
  noPet[27] = 0x10;
  Kt::Stream in = StreamOf(noPet);
  EXPECT_FALSE(item.ReadFromPacket(in));
  // Each announced block cut short: the item keeps what was read.
  for (uint8_t flag : {0x01, 0x02, 0x10}) {
    vtest::Bytes cut = golden;
    cut[27] = flag;
    // The pet block needs state 1 as well, otherwise it would be refused as above instead of being
    // cut.
    cut[22] = flag == 0x10 ? 1 : 0;
    cut.push_back(0x01);
    Kt::Stream stream = StreamOf(cut);
    EXPECT_TRUE(item.ReadFromPacket(stream)) << int(flag);
    EXPECT_EQ(item.ItemNo(), GoldenItem().ItemNo()) << int(flag);
  }
  // The fixed part cut short.
  Kt::Stream fixed = StreamOf(vtest::Bytes(golden.begin(), golden.begin() + 23));
  EXPECT_FALSE(item.ReadFromPacket(fixed));
  // A list count the remaining bytes cannot hold.
  vtest::Bytes list = golden;
  list[27] = 0x02;
  vtest::PutU32(list, 2);
  // Six bytes are just one entry header, a 2-byte kind and a 4-byte size, while the count
  // announces two entries.
  list.resize(list.size() + 6, 0);
  Kt::Stream lists = StreamOf(list);
  EXPECT_TRUE(item.ReadFromPacket(lists));
  EXPECT_EQ(item.ItemNo(), GoldenItem().ItemNo());
}

TEST(QdBase_Item, ExtensionListTravelsAndKeepsTheFirstOfAKind) {
  QdBase_Item item = GoldenItem();
  SCardExpireInfo card;
  card.expire.SetMonth(5);
  item.SetExtendData(card);
  vtest::Bytes expected = vtest::Fixture(kItemRecord);
  expected[27] = 0x02;
  vtest::PutU32(expected, 1);
  const vtest::Bytes entry = vtest::HexBytes("04 00  06 00 00 00  04 00 40 01 00 00");
  expected.insert(expected.end(), entry.begin(), entry.end());
  EXPECT_EQ(Written(item), expected);

  vtest::Bytes twice = expected;
  // Byte 28 is the first after the fixed part and holds the low byte of the list count.
  twice[28] = 2;
  twice.insert(twice.end(), entry.begin(), entry.end());
  twice[twice.size() - 3] = 0x80;  // second record: month 6
  QdBase_Item read;
  Kt::Stream in = StreamOf(twice);
  ASSERT_TRUE(read.ReadFromPacket(in));
  SCardExpireInfo back;
  ASSERT_TRUE(read.GetExtendData(back));
  // The second record of the same kind does not replace the first.
  EXPECT_EQ(back.expire.Month(), 5u);
  SExpCardInfo absent;
  EXPECT_FALSE(read.GetExtendData(absent));
  // An item may have fewer extension records than the other and still be a subset, but not more.
  EXPECT_TRUE(item.IsSubsetOf(read));
  EXPECT_TRUE(GoldenItem().IsSubsetOf(read));
  EXPECT_FALSE(read.IsSubsetOf(GoldenItem()));
}

TEST(QdBase_Item, DefaultClearAndEmptiness) {
  StartGameClock(2024, 6, 1);
  QdBase_Item item;
  EXPECT_TRUE(item.IsEmpty());
  EXPECT_TRUE(item.Guid().IsNotNull());
  EXPECT_EQ(item.CreateDate().Month(), 6u);
  EXPECT_EQ(Written(item).size(), QdBase_Item::kFixedRecordSize);
  item.SetItemNo(5);
  // A number without a count still makes an empty item; both are needed.
  EXPECT_TRUE(item.IsEmpty());
  item.SetCount(1);
  EXPECT_FALSE(item.IsEmpty());
  item.State(QdBase_Item::kStatePet);
  item.Clear();
  // Clear leaves a null GUID, unlike construction, which creates one.
  EXPECT_TRUE(item.Guid().IsNull());
  EXPECT_EQ(item.ExtInfo(), nullptr);
  EXPECT_TRUE(item.IsEmpty());
}

TEST(QdBase_Item, AssignmentKeepsAPetExtensionOfTheSameKind) {
  QdBase_Item source = GoldenItem();
  source.State(QdBase_Item::kStatePet);
  QdItem_PetInfo* pet = nullptr;
  source.GetExtInfo(pet);
  pet->SetName(L"Rex");
  QdBase_Item target;
  target.State(QdBase_Item::kStatePet);
  const QdItem_ExtInfo* kept = target.ExtInfo();
  target = source;
  // The target already has a pet, so its object is filled in place and pointers to it stay valid.
  // The copy constructor below makes an object of its own.
  EXPECT_EQ(target.ExtInfo(), kept);
  ASSERT_TRUE(target.GetExtInfo(pet));
  EXPECT_EQ(pet->GetName(), L"Rex");
  QdBase_Item copy(source);
  ASSERT_TRUE(copy.GetExtInfo(pet));
  EXPECT_NE(copy.ExtInfo(), source.ExtInfo());
  // The source has no extension, so the target's is dropped.
  target = GoldenItem();
  EXPECT_EQ(target.ExtInfo(), nullptr);
  copy.Swap(target);
  EXPECT_EQ(copy.ExtInfo(), nullptr);
  EXPECT_TRUE(target.GetExtInfo(pet));
}

TEST(QdBase_Item, UseTimeCountsFromItsSetting) {
  StartGameClock(2024, 3, 1);
  QdBase_Item item = GoldenItem();
  EXPECT_EQ(item.GetUseExpireTime(), 0);
  // Unit 3 is refused and leaves the item without a limit.
  EXPECT_FALSE(item.SetUseTime(3, 7));
  EXPECT_FALSE(item.EnchantInfo().IsTimeLimit());
  // The 9-bit field keeps the period's low bits: 600 reads 88.
  ASSERT_TRUE(item.SetUseTime(2, 600));
  EXPECT_EQ(item.EnchantInfo().GetUseTimePeriod(), 88u);
  item.EnchantInfo().SetExpired(true);
  // Setting a new time also clears the expired mark.
  ASSERT_TRUE(item.SetUseTime(2, 7));
  EXPECT_FALSE(item.EnchantInfo().IsExpired());
  // The time runs from the clock's 1 March, not from the creation date of 15 March the item
  // started with.
  EXPECT_EQ(item.GetUseTimeLeft(), 7 * 86400);
  EXPECT_FALSE(item.IsUseTimeOver());
  StartGameClock(2024, 3, 8);
  EXPECT_TRUE(item.IsUseTimeOver());
  // An unknown unit expires at the creation date.
  item.EnchantInfo().SetUseTimeUnit(3);
  // Setting the use time moved the creation date to 1 March, seven days before the clock's 8
  // March.
  EXPECT_EQ(item.GetUseExpireTime(), Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000) - 7 * 86400);
}

TEST(SHourStamp, HoursAreTheLow25Bits) {
  EXPECT_EQ(SHourStamp{0xFFFFFFFFu}.GetHours(), 0x01FFFFFFu);
  // Bits 31 and 25 lie above the hours and are dropped, leaving 5.
  EXPECT_EQ(SHourStamp{0x82000005u}.GetHours(), 5u);
}

TEST(QdItemWrapper, MarksFollowAssignment) {
  QdItemWrapper wrapper;
  EXPECT_TRUE(wrapper.Guid().IsNull());
  QdBase_Item item = GoldenItem();
  wrapper.AssignMarked(&item);
  EXPECT_TRUE(wrapper.IsChanged());
  EXPECT_FALSE(wrapper.IsRemoved());
  EXPECT_EQ(wrapper.ItemNo(), 1000001);
  QdBase_Item empty;
  // Assigning an empty item is what marks the wrapper as removed.
  wrapper.AssignMarked(&empty);
  EXPECT_TRUE(wrapper.IsRemoved());
  wrapper.SetPosMarked({2, 7});
  // Copying carries over the position and the marks, and Clear resets both.
  QdItemWrapper copy = wrapper;
  EXPECT_EQ(copy.Pos(), SItemPos(2, 7));
  EXPECT_TRUE(copy.IsRemoved());
  copy.Clear();
  EXPECT_EQ(copy.Pos(), SItemPos::NullData());
  EXPECT_FALSE(copy.IsChanged());
  QdItemWrapper placed(item, {1, 3});
  EXPECT_EQ(placed.ItemNo(), 1000001);
  // Constructing with an item and a position sets no mark, unlike the marked setters.
  EXPECT_FALSE(placed.IsChanged());
}

TEST(UnpackDate32, FieldsFromTheLowBitUp) {
  // 2024-03-15 10:20.
  const uint32_t packed = 24 | 3u << 7 | 15u << 11 | 10u << 16 | 20u << 21;
  // The year is stored as an offset from 2000, so 24 reads as 2024. No seconds were packed, and
  // they read as 0.
  EXPECT_EQ(UnpackDate32(packed).str(), L"2024-3-15 10:20:0");
}

}  // namespace
