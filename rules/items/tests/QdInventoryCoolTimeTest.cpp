/*
 * Checks when an item may be used again: how long a cool time lasts, whom it blocks, how it is
 * shortened and how it survives saving and loading. An entry belongs to the item, or to its group
 * when it has one, so items of a group block each other. Most calls take the current time as an
 * argument, which lets the tests choose it freely; loading instead sets end times on the game
 * clock.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// Items: 30 (cool 10000, use kinds 1, no group), 31 and 32 (group 5, cool
// 600000, saved), 33 (group 6, cool 600000, not saved), 34 (no cool time),
// 40..64 (groups 40..64, cool 600000, saved).
class QdInventoryCoolTimeTest : public ::testing::Test {
 protected:
  // In these pairs 2012 is the cool time, 112 the use kinds as bits, 118 the group and 592 the
  // saved mark.
  QdInventoryCoolTimeTest() {
    Add(30, {{2012, 10000}, {112, 1}});
    Add(31, {{2012, 600000}, {112, 3}, {118, 5}, {592, 1}});
    Add(32, {{2012, 400000}, {112, 3}, {118, 5}, {592, 1}});
    Add(33, {{2012, 600000}, {112, 3}, {118, 6}});
    Add(34, {{112, 1}});
    for (int32_t itemNo = 40; itemNo < 65; ++itemNo) Add(itemNo, {{2012, 600000}, {112, 1}, {118, itemNo}, {592, 1}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
  }

  void Add(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdInventory inventory_;
};

TEST_F(QdInventoryCoolTimeTest, CoolTimesBlockTheirItemOrGroup) {
  struct Case {
    int32_t rate;
    uint32_t duration;
  };
  // The rate is a reduction in parts of 10000: 2500 turns 10000 into 7500, and -5000 lengthens it
  // to 15000. Above 10000 the result stops at 0 instead of wrapping round, and the entry is still
  // made.
  for (const Case& c : {Case{0, 10000}, Case{2500, 7500}, Case{12000, 0}, Case{-5000, 15000}}) {
    inventory_.ClearCoolTimes();
    inventory_.AddCoolTime(30, 1, 1000, c.rate);
    SItemCoolTime entry;
    ASSERT_TRUE(inventory_.GetCoolTime(30, entry)) << c.rate;
    EXPECT_EQ(entry.dwDuration, c.duration) << c.rate;
    EXPECT_EQ(entry.dwEndTime, 1000 + c.duration) << c.rate;
  }
  inventory_.ClearCoolTimes();
  inventory_.AddCoolTime(30, 2, 1000, 0);  // no common use kind
  SItemCoolTime entry;
  EXPECT_FALSE(inventory_.GetCoolTime(30, entry));
  inventory_.AddCoolTime(34, 1, 1000, 0);  // no cool time
  EXPECT_FALSE(inventory_.GetCoolTime(34, entry));

  inventory_.AddCoolTime(30, 1, 1000, 0);
  // The entry ends at 11000, and that moment is already free. Kind 2 shares no bit with the item's
  // kind 1, so it is not blocked even earlier.
  EXPECT_FALSE(inventory_.CheckCoolTime(30, 1, 10999));
  EXPECT_TRUE(inventory_.CheckCoolTime(30, 1, 11000));
  EXPECT_TRUE(inventory_.CheckCoolTime(30, 2, 5000));
  // Item number 0 passes as free, while the unknown number 999 below is refused and logged.
  EXPECT_TRUE(inventory_.CheckCoolTime(0, 1, 5000));

  // Two items of one group share its entry; the first duration stays.
  inventory_.AddCoolTime(31, 1, 0, 0);
  // Item 32 lasts 400000 from 100, so the shared end becomes 400100 although the duration stays at
  // item 31's 600000.
  inventory_.AddCoolTime(32, 1, 100, 0);
  ASSERT_TRUE(inventory_.GetCoolTime(31, entry));
  EXPECT_EQ(entry.dwDuration, 600000u);
  EXPECT_EQ(entry.dwEndTime, 400100u);
  EXPECT_EQ(entry.bySaved, 1);
  EXPECT_FALSE(inventory_.CheckCoolTime(32, 2, 400099));

  RuleLogCapture log;
  EXPECT_FALSE(inventory_.GetCoolTime(0, entry));
  EXPECT_TRUE(log.Saw(L"[QdInventory::GetCoolTime]-[1267]  Cannot get ItemDef[0]"));
  EXPECT_FALSE(inventory_.CheckCoolTime(999, 1, 0));
  EXPECT_TRUE(log.Saw(L"[QdInventory::CheckCoolTime]-[1229]  Cannot get ItemDef[999]"));
}

TEST_F(QdInventoryCoolTimeTest, ReduceShortensWhatIsLeft) {
  inventory_.AddCoolTime(30, 1, 0, 0);      // ends at 10000
  inventory_.AddCoolTime(33, 1, 0, 0);      // ends at 600000
  inventory_.ReduceCoolTimes(2000, 5000);   // 8000 left -> 4000
  SItemCoolTime entry;
  ASSERT_TRUE(inventory_.GetCoolTime(30, entry));
  EXPECT_EQ(entry.dwEndTime, 6000u);
  EXPECT_EQ(entry.dwDuration, 10000u);
  ASSERT_TRUE(inventory_.GetCoolTime(33, entry));
  // 598000 were left at 2000, and half of that is 299000. Only the end moves; the duration stays
  // as it was.
  EXPECT_EQ(entry.dwEndTime, 2000u + 299000u);
  inventory_.ReduceCoolTimes(7000, 5000);  // ended: untouched
  ASSERT_TRUE(inventory_.GetCoolTime(30, entry));
  EXPECT_EQ(entry.dwEndTime, 6000u);
}

TEST_F(QdInventoryCoolTimeTest, SaveBlobsHoldLongSavedGroupTimes) {
  inventory_.AddCoolTime(31, 1, 0, 0);  // group 5: 600000 left at 0
  inventory_.AddCoolTime(33, 1, 0, 0);  // group 6: not saved
  uint8_t blob[QdInventory::kCoolTimeBlobSize];
  // The filler shows which bytes a save leaves alone.
  std::memset(blob, 0xee, sizeof(blob));
  inventory_.SaveCoolTimes(300000, blob);  // exactly 300000 left: not saved
  EXPECT_EQ(blob[0], 0xee);
  inventory_.SaveCoolTimes(299999, blob);
  // Group 5, use kinds 3, duration 600000 and time left 300001, packed without padding, low byte
  // first.
  const uint8_t expected[13] = {5, 0, 0, 0, 3, 0xc0, 0x27, 0x09, 0, 0xe1, 0x93, 0x04, 0};
  EXPECT_EQ(std::memcmp(blob, expected, sizeof(expected)), 0);
  EXPECT_EQ(blob[13], 0xee);  // the rest of the blob is left as it was
  EXPECT_EQ(blob[255], 0xee);

  Kt::ManualClock clock;
  clock.SetTick(0);
  QdInventory loaded;
  // The first argument is the time gone by since the save. It comes off the 300001 left, and the
  // remainder is counted from the current game clock, so the old end time is not reused.
  loaded.LoadCoolTimes(1000, blob);
  SItemCoolTime entry;
  ASSERT_TRUE(loaded.GetCoolTime(31, entry));
  EXPECT_EQ(entry.dwDuration, 600000u);
  EXPECT_EQ(entry.dwEndTime - Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(), 300001u - 1000u);
  QdInventory late;
  // More time has passed than was left, so no entry is made.
  late.LoadCoolTimes(600000, blob);
  EXPECT_FALSE(late.GetCoolTime(31, entry));

  QdInventory many;
  for (int32_t itemNo = 40; itemNo < 65; ++itemNo) many.AddCoolTime(itemNo, 1, 0, 0);
  std::memset(blob, 0, sizeof(blob));  // a zero-filled column
  many.SaveCoolTimes(0, blob);
  // Starts at -1 so that the 0 expected below must come from the blob.
  int32_t last = 0, past = -1;
  // Of the 25 groups 40 to 64 the blob takes 19 entries of 13 bytes, 247 in all. The last, at
  // index 18, is group 58, and the space after it keeps its zeros.
  std::memcpy(&last, blob + 18 * 13, 4);
  std::memcpy(&past, blob + 19 * 13, 4);
  EXPECT_EQ(last, 58);
  EXPECT_EQ(past, 0);
}

}  // namespace
