/*
 * Checks running effects against a small set of effect and item definitions. The fixture loads
 * these into the singleton definition hub and starts the singleton game clock at a fixed date,
 * since effects look both up by themselves. Each test then fills an SEffectCreateInfo through
 * InfoOf, hands it to Begin and reads the effect's state, either at once or after calls of Update.
 * The last test works on a bare effect and its lists without Begin.
 */
#include "rules/skills/CEffect.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// Effects: 1507 (type 1, interval 100, duration 1000), 1603 (level 3, saved),
// 2001 (type 1, duration 60000, expiry date through ability 209), 5000
// (type 6, the item effect). Items: 80 (group 7, ends after hour 30 % 24 =
// 6), 81 (group 7), 82 (group 8).
class CEffectTest : public ::testing::Test {
 protected:
  CEffectTest() {
    AddEffect(1507, 1, 100, 1000, {});
    AddEffect(1603, 1, 0, 0, {{1, 3}, {592, 1}});
    AddEffect(2001, 1, 0, 60000, {{209, 1}});
    AddEffect(5000, 6, 0, 0, {});
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(effects_, effectAbils_));
    AddItem(80, {{207, 7}, {5625, 30}, {1, 4}});
    AddItem(81, {{207, 7}});
    AddItem(82, {{207, 8}});
    Hub().GetItemDefMgr().Build(items_, itemAbils_);
    StartClockAt(5, 10);
  }
  // The hub is a singleton that outlives the fixture, so the effect definitions are emptied before
  // the next test builds its own.
  ~CEffectTest() override { Hub().GetEffectDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  // The date is fixed at 1 March 2024, so tests name the hour and minute and can compare the day
  // with 1 or 2.
  static void StartClockAt(uint16_t hour, uint16_t minute) {
    const win32::SYSTEMTIME start{2024, 3, 0, 1, hour, minute, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  }

  // The effect number also serves as the number of its ability row, which ties the two tables
  // together without a separate numbering.
  void AddEffect(int32_t effectNo, int16_t type, int16_t interval, int32_t duration,
                 std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    row.f4[0] = type;
    row.f4[1] = interval;
    row.f6 = duration;
    row.abilRows[0] = effectNo;
    effects_[tagTBL_KEY<int>(effectNo)] = row;
    effectAbils_[tagTBL_KEY<int>(effectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(effectNo, abils);
  }
  void AddItem(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    itemAbils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }
  static SEffectCreateInfo InfoOf(int32_t type, int32_t effectNo) {
    SEffectCreateInfo info;
    info.iType = type;
    info.iEffectNo = effectNo;
    info.iStartTime = 1000;
    return info;
  }

  // As a member it exists before the constructor body calls StartClockAt, so the game clock begins
  // with the manual clock in place.
  Kt::ManualClock clock_;
  CEffectDefMgr::CONT_ROW effects_;
  CEffectDefMgr::CONT_ABIL_ROW effectAbils_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW itemAbils_;
};

TEST_F(CEffectTest, LevelsAndGroups) {
  // The row of 1507 lists no ability 1, so its level 7 comes from the number's last digits; 1500
  // gives 0 the same way.
  EXPECT_EQ(CEffect::GetLevel(1507), 7);
  EXPECT_EQ(CEffect::GetLevel(1500), 0);
  EXPECT_EQ(CEffect::GetLevel(1603), 3);
  CEffect effect;
  effect.Begin(InfoOf(1, 1507), false);
  EXPECT_EQ(effect.GetLevel(), 7);
  EXPECT_TRUE(effect.IsSameEffect(1507, false));
  // With true as the second argument the hundreds decide: 1599 and 1507 share 15, while 1607 has
  // 16.
  EXPECT_TRUE(effect.IsSameEffect(1599, true));
  EXPECT_FALSE(effect.IsSameEffect(1599, false));
  EXPECT_FALSE(effect.IsSameEffect(1607, true));
  EXPECT_EQ(effect.GetSaveMode(), 0);
  EXPECT_EQ(effect.GetEndTime(), 1000 + 1000);
  CEffect saved;
  saved.Begin(InfoOf(1, 1603), false);
  EXPECT_EQ(saved.GetLevel(), 3);
  // Ability 592 in the row of 1603 turns saving on; 1507 has none and answers 0 above.
  EXPECT_EQ(saved.GetSaveMode(), 1);
}

TEST_F(CEffectTest, UpdateTicksAndExpires) {
  CEffect effect;
  effect.Begin(InfoOf(1, 1507), false);
  // One call gives at most one tick and carries the rest on: 250 less the interval of 100 leaves
  // 150. The next call, with no time passing, spends another 100 and leaves 50.
  EXPECT_EQ(effect.Update(250, 0), CEffect::kTicked);
  EXPECT_EQ(effect.GetTickTime(), 150);
  EXPECT_EQ(effect.Update(0, 0), CEffect::kTicked);
  EXPECT_EQ(effect.GetTickTime(), 50);
  EXPECT_EQ(effect.Update(50, 0), 0);  // exactly the interval: no tick
  EXPECT_EQ(effect.GetElapsedTime(), 300);
  // The result is masked because the 700 also cause a tick. Elapsed time is now 300 + 700 = 1000,
  // and only the 1001 of the next call exceeds the duration.
  EXPECT_EQ(effect.Update(700, 0) & CEffect::kExpired, 0);  // elapsed equals the duration
  EXPECT_EQ(effect.Update(1, 0) & CEffect::kExpired, CEffect::kExpired);
}

// An invalid type leaves the effect cleared; an effect without a definition
// begins with a duration of 0 and never expires by duration.
TEST_F(CEffectTest, AnInvalidTypeStaysClearedAndNoDefinitionNeverExpires) {
  CEffect effect;
  RuleLogCapture log;
  // Type 4 is refused before anything is stored, so the number and type stay 0 although 1507 has a
  // definition.
  effect.Begin(InfoOf(4, 1507), false);
  EXPECT_TRUE(log.Saw(L"Bad Parameter SActArg is NULL Type[4], EffectNo[1507]"));
  EXPECT_EQ(effect.GetEffectNo(), 0);
  EXPECT_EQ(effect.GetType(), 0);
  CEffect undefined;
  undefined.Begin(InfoOf(1, 9999), false);
  EXPECT_EQ(undefined.GetEffectNo(), 9999);
  EXPECT_TRUE(log.Saw(L"Critical Error Not Found EffectDef, EffectNo = 9999"));
  EXPECT_EQ(undefined.GetEndTime(), 1000) << "the start time plus a duration of 0";
  EXPECT_EQ(undefined.Update(1000000, 0) & CEffect::kExpired, 0);
  // The slots before the effect's own operations answer 0.
  IGObject& base = undefined;
  EXPECT_EQ(base.Reserved1(), 0);
  EXPECT_EQ(base.Reserved2(5), 0);
  EXPECT_EQ(base.Reserved3(5), 0);
  EXPECT_EQ(base.Reserved4(5, 6), 0);
}

TEST_F(CEffectTest, ExpiryDatesFromDurationAndItemHours) {
  CEffect dated;
  dated.Begin(InfoOf(1, 2001), false);
  EXPECT_EQ(dated.GetExpireTime().hour, 5);
  // The clock stands at 5:10 and the duration of 60000 ms adds one minute.
  EXPECT_EQ(dated.GetExpireTime().minute, 11);
  EXPECT_EQ(dated.GetSaveMode(), 0);

  SEffectCreateInfo info = InfoOf(6, 5000);
  // The item number travels in the action argument; the effect number 5000 only names the shared
  // item effect definition.
  info.kActArg.Set(SActArg::kItemNo, 80);
  CItemEffect item;
  item.Begin(info, false);
  EXPECT_EQ(item.GetItemNo(), 80);
  EXPECT_EQ(item.GetEffectKey(), 80);
  // The level is ability 1 of item 80, not a part of the effect number 5000.
  EXPECT_EQ(item.GetLevel(), 4);
  EXPECT_EQ(item.GetAbil(2022), 6);
  EXPECT_EQ(item.GetExpireTime().day, 1);
  // Hour 30 % 24 = 6 is still included, so the end is 7:00, later on the same day as the start at
  // 5:10.
  EXPECT_EQ(item.GetExpireTime().hour, 7);
  EXPECT_EQ(item.GetExpireTime().minute, 0);
  int32_t itemNo = 0;
  EXPECT_EQ(item.GetActArg(SActArg::kItemNo, itemNo), Kt::E_FAIL);  // removed on begin
  // Item effects are compared by the item's group in ability 207: 80 and 81 both have 7, 82 has 8.
  EXPECT_TRUE(item.IsSameEffect(81, true));
  EXPECT_FALSE(item.IsSameEffect(82, true));

  // At 7:30 the end at 7:00 has already passed today, so it moves to the next day.
  StartClockAt(7, 30);
  CItemEffect late;
  late.Begin(info, false);
  EXPECT_EQ(late.GetExpireTime().day, 2);
  EXPECT_EQ(late.GetExpireTime().hour, 7);
}

TEST_F(CEffectTest, CasterGuidAndLinkedLists) {
  CEffect effect;
  Kt::GUID a, b;
  a.Data1 = 1;
  b.Data1 = 2;
  effect.AddCaster(a);
  effect.AddCaster(a);
  EXPECT_TRUE(effect.HasCaster(a));
  EXPECT_FALSE(effect.RemoveCaster(b));
  // The GUID was added twice, yet one pop removes it, so a repeated caster is held once. The
  // second pop below meets an empty list and must do no harm.
  effect.PopCaster();
  EXPECT_FALSE(effect.HasCaster(a));
  effect.PopCaster();
  EXPECT_TRUE(effect.AddGuid(b));
  EXPECT_FALSE(effect.AddGuid(b));
  EXPECT_EQ(effect.GetGuidAt(0), b);
  EXPECT_TRUE(effect.GetGuidAt(1).IsNull());
  effect.AddLinkedEffect(0);
  effect.AddLinkedEffect(1507);
  // Index 0 holds 1507, which shows that the linked effect 0 was not stored.
  EXPECT_EQ(effect.GetLinkedEffect(0), 1507);
  EXPECT_EQ(effect.FindLinkedEffect(1599, true), 1507);
  EXPECT_EQ(effect.FindLinkedEffect(1599, false), 0);
  effect.SetValue(5);
  EXPECT_EQ(effect.AddValue(3), 8);
  const CEffect copy(effect);
  EXPECT_EQ(copy.GetLinkedEffects().size(), 1u);
  EXPECT_EQ(copy.GetValue(), 8);

  SActArg args;
  int32_t value = -1;
  // A failed Get leaves the output as it was, so a caller's preset value survives.
  EXPECT_EQ(args.Get(3, value), Kt::E_FAIL);
  EXPECT_EQ(value, -1);
  args.Set(3, 9);
  // A second Set replaces the value under the same key, which is why one Remove succeeds and the
  // next fails.
  args.Set(3, 10);
  EXPECT_EQ(args.Get(3, value), 0);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(args.Remove(3), 0);
  EXPECT_EQ(args.Remove(3), Kt::E_FAIL);
}

}  // namespace
