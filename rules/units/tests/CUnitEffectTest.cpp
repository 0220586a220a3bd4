/*
 * Follows effects on a unit from the request to their removal. AddEffect looks up the definition,
 * applies immunity and resistance, hands the effect to the unit's effect manager and, with flag
 * 0x1, announces it and lets it replace weaker ones. The fixture loads a small set of effect
 * definitions into the shared QdControlDefMgr, and later tests add items, item sets and card
 * tables that grant those same effects. Random draws and the clock are scripted, so resistance and
 * durations come out the same on each run. Shared managers are emptied again because they outlive
 * a single test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/skills/CEffect.h"
#include "rules/time/QdGameClock.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CUnit.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

// Effects (duration 3000 ms; the definition's type, its ability 2022, is
// also the class):
//   2101 level 1 and 2103 level 3 of family 2101, type 1, class 1;
//   2201 type 2 (curse), class 2; 2301 type 3; 2401 and 2501 resisted through
//   unit ability 3003 and each other's substitute; 2601 type 1 kept by the
//   clears (3121); 2701 type 2 kept by 592; 2801 type 1 marked (3130);
//   2901 type 1, not cancellable (3123); 3001 type 5; 3201 whose skill
//   filter deletes 2101; 3301 whose filter deletes 2201 of the same caster;
//   3401, 3501 and 3601 a chain of substitutes of which 3601 is not resisted;
//   3701 resisted and its own substitute.
class CUnitEffects : public ::testing::Test {
 protected:
  CUnitEffects() {
    defs_.Add(2101, 1, {{1, 1}});
    defs_.Add(2103, 1, {{1, 3}});
    defs_.Add(2201, 2, {});
    defs_.Add(2301, 3, {});
    // 3890 leads to the unit ability that resists the effect, here 3003, and 3891 names the effect
    // to try instead.
    defs_.Add(2401, 1, {{3890, 3000}, {3891, 2501}});
    defs_.Add(2501, 1, {{3890, 3000}, {3891, 2401}});
    defs_.Add(2601, 1, {{3121, 1}});
    defs_.Add(2701, 2, {{592, 1}});
    defs_.Add(2801, 1, {{3130, 1}});
    defs_.Add(2901, 1, {{3123, 1}});
    defs_.Add(3001, 5, {});
    defs_.Add(3201, 1, {{210, 3}, {211, 2101}});
    defs_.Add(3301, 1, {{210, 4}, {211, 2201}});
    defs_.Add(3401, 1, {{3890, 3000}, {3891, 3501}});
    defs_.Add(3501, 1, {{3890, 3000}, {3891, 3601}});
    defs_.Add(3601, 1, {});
    defs_.Add(3701, 1, {{3890, 3000}, {3891, 3701}});
    // EXPECT, not ASSERT: a fatal assertion contains a return that a constructor cannot hold.
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(defs_.rows, defs_.abilRows));
    // The third field is the day of the week, not the day of the month.
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 5, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    unit.SetAbil(101, 100, false, false);
    unit.Attach(&log);
  }
  // The effects are cleared while their definitions are still loaded; the definitions go last.
  // Detaching first also keeps the clearing out of the log.
  ~CUnitEffects() override {
    unit.Detach(&log);
    unit.GetEffectMgr().Clear();
    Hub().GetEffectDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  // Flag 0x1 asks for full processing, 0 for a silent add. The type must not be 0, since such an
  // effect is cleared as soon as it begins.
  CEffect* Add(int32_t effectNo, uint32_t flags) {
    SEffectCreateInfo info;
    info.iType = 4;
    info.iEffectNo = effectNo;
    info.iValue = 5;
    info.dwFlags = flags;
    return unit.AddEffect(info);
  }

  // Declared first, so the manual clock is in place before the unit is built and outlives it.
  Kt::ManualClock clock_;
  UnitEffectDefRows defs_;
  BaseUnit unit{UT_MONSTER};
  UnitMessageLog log;
};

TEST_F(CUnitEffects, RefusedForSubPlayersNumbersBelowOneAndUnknownEffects) {
  RuleLogCapture capture;
  BaseUnit sub(UT_SUB_PLAYER);
  // 2101 is a defined effect, so the refusal comes from the kind of unit and not from the number.
  EXPECT_EQ(sub.AddEffect(2101, 0, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(Add(0, 1), nullptr);
  EXPECT_EQ(Add(9999, 1), nullptr);
  EXPECT_TRUE(capture.Saw(L"[CUnit::AddEffect]-[1264]  EffectDef Cannot find EffectNo[9999]"));
}

// A record of type 0 is taken by the manager; its begin stops and leaves
// the effect cleared (number 0, type 0) in the manager's hands.
TEST_F(CUnitEffects, AnEffectWithoutTypeStaysClearedWithItsManager) {
  RuleLogCapture capture;
  // iType is left at its default of 0, which is what this case is about.
  SEffectCreateInfo info;
  info.iEffectNo = 2101;
  info.dwFlags = 0x1;
  CEffect* effect = unit.AddEffect(info);
  // The caller gets a valid pointer although the effect did not begin, so a result that is not
  // null does not prove a running effect.
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetEffectNo(), 0);
  EXPECT_EQ(effect->GetType(), 0);
  EXPECT_TRUE(capture.Saw(L"Bad Parameter SActArg is NULL Type[0], EffectNo[2101]"));
  EXPECT_EQ(unit.GetEffect(2101, false), nullptr) << "found by its number, which is 0 now";
  EXPECT_EQ(unit.GetEffect(0, false), effect);
}

TEST_F(CUnitEffects, AnnouncesTheAddedEffectWithItsArguments) {
  SEffectCreateInfo info;
  info.iType = 4;
  info.iEffectNo = 2101;
  info.iValue = 5;
  info.dwFlags = 0x1;
  info.kActArg.Set(11, 77);
  ASSERT_NE(unit.AddEffect(info), nullptr);
  vtest::Bytes expected = JoinUnitBytes({UnitU16Bytes(60003), UnitU32Bytes(2101), UnitU32Bytes(2101),
                                         vtest::Bytes(16, 0), UnitU32Bytes(77), UnitU32Bytes(5), {0x03},
                                         UnitU32Bytes(1), UnitU32Bytes(11), UnitU32Bytes(4), UnitU32Bytes(77)});
  // The whole list is compared, which also shows that the add sent no second message.
  EXPECT_EQ(log.messages, std::vector<vtest::Bytes>{expected});
}

TEST_F(CUnitEffects, AStrongerEffectReplacesTheWeakerOneOfItsFamily) {
  Add(2101, 0x1);
  // The first add was announced too; its message is dropped so that the counts below belong to the
  // replacement.
  log.messages.clear();
  CEffect* stronger = Add(2103, 0x1);
  ASSERT_NE(stronger, nullptr);
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  // With true the search goes by family, so 2101 finds effect 2103. FindEffect goes by the exact
  // number and finds nothing.
  EXPECT_EQ(unit.GetEffect(2101, true), stronger);
  const std::vector<vtest::Bytes> deleted = log.OfType(UM_EFFECT_DELETED);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0], JoinUnitBytes({UnitU16Bytes(60004), UnitU32Bytes(2101), {1}, UnitU32Bytes(1)}));
  EXPECT_EQ(log.OfType(UM_EFFECT_ADDED).size(), 1u);
}

TEST_F(CUnitEffects, WithoutFullProcessingNothingIsAnnouncedOrReplacedOrExtended) {
  unit.SetAbil(3196, 1000, false, false);
  Add(2101, 0);
  CEffect* second = Add(2103, 0);
  ASSERT_NE(second, nullptr);
  // Both members of the family stay side by side, and the duration is the plain 3000 without the
  // extra 1000 from 3196.
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_EQ(second->GetDurationTime(), 3000);
  EXPECT_TRUE(log.messages.empty());
}

TEST_F(CUnitEffects, ExtraDurationLengthensOrPreventsTheEffect) {
  unit.SetAbil(3196, 1000, false, false);
  CEffect* longer = Add(2101, 0x1);
  ASSERT_NE(longer, nullptr);
  // 3000 from the definition + 1000 from ability 3196.
  EXPECT_EQ(longer->GetEndTime(), longer->GetStartTime() + 4000);
  unit.SetAbil(3196, -5000, false, false);
  // 3000 - 5000 leaves less than nothing, so the effect is not added at all.
  EXPECT_EQ(Add(2601, 0x1), nullptr);
  EXPECT_EQ(unit.FindEffect(2601), nullptr);  // not left behind
  unit.SetAbil(3197, 500, false, false);  // class 2 reads its own ability
  // 3196 still holds -5000 here. That the effect is added shows that class 2 does not read it.
  EXPECT_NE(Add(2201, 0x1), nullptr);
}

// One draw against one resistance rate, both on a scale where 10000 is certain.
struct ResistCase {
  int32_t rate;
  uint32_t draw;
  bool resisted;
};

// CUnitEffects already is a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CUnitResistance : public CUnitEffects, public ::testing::WithParamInterface<ResistCase> {};

TEST_P(CUnitResistance, DrawsNotAboveTheRateResist) {
  const ResistCase c = GetParam();
  unit.SetAbil(3003, c.rate, false, false);
  // The substitute draws 9999: resisted in its turn only at a rate of 9999
  // or more.
  ScriptedRandom draws{c.draw, 9999};
  Add(2401, 0x1);
  EXPECT_EQ(unit.FindEffect(2401) == nullptr, c.resisted);
  // From a rate of 9999 the substitute is resisted too, and its own substitute is 2401, already
  // tried, so neither effect remains.
  EXPECT_EQ(unit.FindEffect(2501) != nullptr, c.resisted && c.rate < 9999);
}

// A draw equal to the rate resists, which is why even a rate of 0 resists a draw of 0, and 5000
// resists 5000 but not 5001.
INSTANTIATE_TEST_SUITE_P(Rates, CUnitResistance,
                         ::testing::Values(ResistCase{0, 0, true}, ResistCase{0, 1, false},
                                           ResistCase{5000, 4999, true}, ResistCase{5000, 5000, true},
                                           ResistCase{5000, 5001, false}, ResistCase{9999, 9999, true},
                                           ResistCase{10000, 9999, true}));

// A resisted substitute adds its own substitute in turn; the chain ends at an
// effect already resisted in it (a cycle, or a definition naming itself).
TEST_F(CUnitEffects, SubstitutesChainUntilAnEffectAlreadyTried) {
  const struct {
    const char* chain;
    int32_t rate;
    uint32_t firstDraw;
    uint32_t laterDraws;
    int32_t first;
    int32_t added;  // 0: none
    // One draw per resistible effect tried. 3401 and 3501 cost one each and 3601 none, since it
    // has no resistance; the cycle stops before 2401 would draw again.
    int expectedDraws;
  } cases[] = {
      {"three steps", 10000, 0, 0, 3401, 3601, 2},
      {"the second not resisted", 5000, 0, 9999, 3401, 3501, 2},
      {"a cycle of two", 10000, 0, 0, 2401, 0, 2},
      {"its own substitute", 10000, 0, 0, 3701, 0, 1},
  };
  for (const auto& c : cases) {
    // Effects added by the case before would spoil the count below.
    unit.GetEffectMgr().Clear();
    unit.SetAbil(3003, c.rate, false, false);
    ScriptedRandom draws{c.firstDraw, c.laterDraws};
    // The result is null even when a substitute was added: the caller learns that the requested
    // effect failed, not what took its place.
    EXPECT_EQ(Add(c.first, 0x1), nullptr) << c.chain;
    EXPECT_EQ(draws.Draws(), c.expectedDraws) << c.chain;
    EXPECT_EQ(unit.GetEffectMgr().EffectCount(), c.added == 0 ? 0 : 1) << c.chain;
    if (c.added != 0) EXPECT_NE(unit.FindEffect(c.added), nullptr) << c.chain;
  }
}

TEST_F(CUnitEffects, ImmunitiesRefuse) {
  // One bit per class, counted from bit 0: 0x2 covers class 1. Class 2 would need 0x4, so effect
  // 2201 still gets in.
  unit.SetAbil(2010, 0x2, false, false);  // class 1
  EXPECT_EQ(Add(2101, 0x1), nullptr);
  EXPECT_NE(Add(2201, 0x1), nullptr);
  unit.SetAbil(2010, 0, false, false);
  BaseUnit player(UT_PLAYER);
  unit.SetAbil(3147, 0x1, false, false);  // class 1, not ticking, against players
  // The player is passed as the caster. The same effect from a monster is accepted below, so 3147
  // depends on who casts.
  EXPECT_EQ(unit.AddEffect(2101, 0, nullptr, &player, 0), nullptr);
  BaseUnit monster(UT_MONSTER);
  EXPECT_NE(unit.AddEffect(2101, 0, nullptr, &monster, 0), nullptr);
}

TEST_F(CUnitEffects, AnEffectOfTwoCastersGoesWithTheSecond) {
  BaseUnit first;
  BaseUnit second;
  CEffect* effect = unit.AddEffect(2101, 0, nullptr, &first, 0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetCaster(), first.GetID());
  // The second caster joins the running effect, so the same pointer comes back instead of a new
  // effect.
  EXPECT_EQ(unit.AddEffect(2101, 0, nullptr, &second, 0), effect);
  EXPECT_EQ(effect->GetCasterCount(), 2u);
  // False means the effect still stands: this call took away one of its two casters. The next call
  // removes the effect itself, and one deletion is announced in total.
  EXPECT_FALSE(unit.DeleteEffect(2101, false));
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_TRUE(unit.DeleteEffect(2101, false));
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  EXPECT_EQ(log.OfType(UM_EFFECT_DELETED),
            std::vector<vtest::Bytes>{JoinUnitBytes({UnitU16Bytes(60004), UnitU32Bytes(2101), {1}})});
  EXPECT_FALSE(unit.DeleteEffect(0, false));
}

TEST_F(CUnitEffects, ClearingKeepsProtectedAndOtherTypes) {
  for (int32_t effectNo : {2101, 2201, 2301, 2601, 2701, 3001}) Add(effectNo, 0);
  EXPECT_NE(unit.FindEffect(2301), nullptr);
  // With false as the first argument the clear is merely noted as pending, and all six effects
  // stay.
  unit.ClearEffect(false, false, false);
  EXPECT_TRUE(unit.GetEffectMgr().IsClearEffectPending());
  EXPECT_EQ(unit.GetEffectMgr().EffectCount(), 6);
  // Set by hand so that the check below can tell that the clear resets this mark along with the
  // pending one.
  unit.GetEffectMgr().SetDamaged(true);
  unit.ClearEffect(true, false, false);
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  EXPECT_EQ(unit.FindEffect(2201), nullptr);
  // 2301 and 3001 stay because of their types, 2601 because of ability 3121 and 2701 because of
  // 592.
  for (int32_t kept : {2301, 2601, 2701, 3001}) EXPECT_NE(unit.FindEffect(kept), nullptr) << kept;
  EXPECT_FALSE(unit.GetEffectMgr().IsClearEffectPending());
  EXPECT_FALSE(unit.GetEffectMgr().IsDamaged());
  // True as the second argument overrides the protection of 3121 but not that of 592.
  unit.ClearEffect(true, true, false);
  EXPECT_EQ(unit.FindEffect(2601), nullptr);
  EXPECT_NE(unit.FindEffect(2701), nullptr);
}

TEST_F(CUnitEffects, CursesAreClearedAndMarkedEffectsDeletedLater) {
  RuleLogCapture capture;
  Add(2201, 0);
  Add(2801, 0);
  unit.ClearCurseEffect(false);
  EXPECT_TRUE(unit.GetEffectMgr().IsClearCursePending());
  unit.ClearCurseEffect(true);
  EXPECT_EQ(unit.FindEffect(2201), nullptr);
  EXPECT_TRUE(capture.Saw(L"[CUnit::ClearCurseEffect]-[2997]  Effect deleted [2201]"));
  // 2801 is of type 1 and therefore no curse. Its ability 3130 puts it into this set instead, and
  // DeleteMarkedEffects removes it later.
  EXPECT_EQ(unit.GetCurseEffects().count(2801), 1u);
  unit.DeleteMarkedEffects();
  EXPECT_EQ(unit.FindEffect(2801), nullptr);
  EXPECT_TRUE(unit.GetCurseEffects().empty());
}

TEST_F(CUnitEffects, OnlyCancellableBuffsAreCancelled) {
  Add(2901, 0);
  Add(2201, 0);
  Add(2101, 0);
  // Three reasons to refuse: 2901 has ability 3123, 2201 is a curse, and 4444 is not on the unit.
  EXPECT_FALSE(unit.CancelEffect(2901, false));
  EXPECT_FALSE(unit.CancelEffect(2201, false));
  EXPECT_FALSE(unit.CancelEffect(4444, false));
  EXPECT_TRUE(unit.CancelEffect(2101, false));
}

TEST_F(CUnitEffects, WornItemsGiveTheirEffectsUpToTheFirstGap) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW itemAbils;
  for (int32_t itemNo : {97, 98}) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    // Links the item to the ability row of the same number, which is filled in below.
    row.abilRows[0] = itemNo;
    items[tagTBL_KEY<int>(itemNo)] = row;
  }
  // Abilities 2051 to 2054 are read in order, and the 0 in 2053 ends the reading. 2054 therefore
  // gives nothing, although it names an existing effect.
  itemAbils[tagTBL_KEY<int>(97)] =
      AbilRowOf<tagTblDefItemAbil>(97, {{2051, 2101}, {2052, 2201}, {2053, 0}, {2054, 2601}});
  itemAbils[tagTBL_KEY<int>(98)] = AbilRowOf<tagTblDefItemAbil>(98, {{2051, 2801}});
  Hub().GetItemDefMgr().Build(items, itemAbils);
  for (const auto& [itemNo, slot] : {std::pair<int32_t, uint8_t>{97, 6}, {98, 7}}) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    // Item 98 is the broken one; 97 is whole.
    item.EnchantInfo().Set(SEnchantInfo::kBroken, itemNo == 98);
    unit.GetInven()->SetItemDirect(item, SItemPos(7, slot));
  }
  unit.ResetItemEffects();
  ASSERT_FALSE(log.messages.empty());
  // The reset opens with an add message whose effect number is 0xFFFFFFFF, ahead of the effects it
  // then gives.
  EXPECT_EQ(log.messages[0], JoinUnitBytes({UnitU16Bytes(60003), UnitU32Bytes(0xFFFFFFFF)}));
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_NE(unit.FindEffect(2201), nullptr);
  EXPECT_EQ(unit.FindEffect(2601), nullptr);
  EXPECT_EQ(unit.FindEffect(2801), nullptr);  // a broken item gives nothing
}

// Set 5 of items 601, 602 and 603: two worn give effect 2101, three add 2201.
class CUnitSetEffects : public CUnitEffects {
 protected:
  // The effect definitions come from the base fixture, whose constructor has already run.
  CUnitSetEffects() {
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW noAbils;
    for (int32_t itemNo : {601, 602, 603}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
    }
    Hub().GetItemDefMgr().Build(items, noAbils);
    CItemSetDefMgr::CONT_ABIL_ROW options;
    // Two worn pieces give effect 2101 through ability 2051; the third piece adds 2201 through
    // 2052.
    AddSetStep(options, 2, 2051, 2101);
    AddSetStep(options, 3, 2052, 2201);
    tagTblDefItemSet set;
    set.m0[0] = 5;
    const int32_t optionAbilNo = 80;
    const int32_t members[] = {601, 602, 603};
    // The table fields are raw bytes, so the numbers are copied in rather than assigned. 80 must
    // match the key that AddSetStep files the steps under.
    std::memcpy(set.m8, &optionAbilNo, sizeof(optionAbilNo));
    std::memcpy(set.m16, members, sizeof(members));
    CItemSetDefMgr::CONT_ROW sets;
    sets[tagTBL_KEY<int>(5)] = set;
    // The sets are built against the item definitions, so those have to be loaded first.
    EXPECT_TRUE(Hub().GetItemSetDefMgr().Build(sets, options, Hub().GetItemDefMgr()));
  }
  ~CUnitSetEffects() override { Hub().GetItemSetDefMgr().Clear(); }

  static void AddSetStep(CItemSetDefMgr::CONT_ABIL_ROW& options, int32_t count, int32_t type, int32_t value) {
    tagTBL_DEF_ITEM_OPTION_ABILElem step;
    step.m0[0] = count;
    std::memcpy(step.m8, &type, sizeof(type));
    std::memcpy(step.m48, &value, sizeof(value));
    // The first step creates the row for key 80, and later ones are appended to it in the order of
    // the calls.
    options[tagTBL_KEY<int>(80)].f2.push_back(step);
  }
  // Empties the container first, so the list is everything worn there and not an addition. Slots
  // are filled from 1, and the item effects are rebuilt at the end.
  void Wear(uint8_t kind, std::initializer_list<int32_t> itemNos) {
    unit.GetInven()->ClearContainer(kind);
    uint8_t slot = 1;
    for (int32_t itemNo : itemNos) {
      QdBase_Item item;
      item.SetItemNo(itemNo);
      item.SetCount(1);
      unit.GetInven()->SetItemDirect(item, SItemPos(kind, slot++));
    }
    unit.ResetItemEffects();
  }
};

TEST_F(CUnitSetEffects, StepsReachedGiveTheirEffectsAndLeavingAStepTakesThemOff) {
  Wear(7, {601});
  EXPECT_EQ(unit.FindEffect(2101), nullptr);  // below the first step
  Wear(7, {601, 602});
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_EQ(unit.FindEffect(2201), nullptr);
  Wear(7, {601, 602, 603});
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_NE(unit.FindEffect(2201), nullptr);
  // Two of three pieces remain. Which two does not matter: the first step holds with 601 and 603
  // as it did with 601 and 602.
  Wear(7, {601, 603});
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  EXPECT_EQ(unit.FindEffect(2201), nullptr);
}

TEST_F(CUnitSetEffects, SecondSetCountsOnItsOwnAndRefreshesWithNothingWorn) {
  Wear(7, {601});
  // One piece in kind 7 and one in kind 11: two in all, but each kind has reached just one.
  Wear(11, {602});
  EXPECT_EQ(unit.FindEffect(2101), nullptr);  // pieces of the two kinds do not add up
  Wear(7, {});
  // Kind 7 is empty by now, so the effect can come from kind 11 alone.
  Wear(11, {601, 602});
  EXPECT_NE(unit.FindEffect(2101), nullptr);
}

TEST_F(CUnitEffects, SocketCardsGiveTheEffectOfTheirCardItem) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW itemAbils;
  tagTblDefItem row;
  row.m0[0] = 701;
  row.abilRows[0] = 701;
  items[tagTBL_KEY<int>(701)] = row;
  itemAbils[tagTBL_KEY<int>(701)] = AbilRowOf<tagTblDefItemAbil>(701, {{2051, 2101}});
  Hub().GetItemDefMgr().Build(items, itemAbils);
  unit.SetSocketCardEffect(true, 1, 7);  // not in the card table
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  DefTables tables;
  tabletest::At<118>(tables)[QdInventoryUtil::SocketCardKey(1, 7)] = 701;
  // Points at item 702, which has no definition, so this card leads to no effect.
  tabletest::At<118>(tables)[QdInventoryUtil::SocketCardKey(2, 7)] = 702;
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  tabletest::Fill(manager, tables);
  unit.SetSocketCardEffect(true, 2, 7);  // a card item without an effect
  // The two numbers are not interchangeable: (7, 1) does not find the card stored under (1, 7).
  unit.SetSocketCardEffect(true, 7, 1);
  EXPECT_EQ(unit.GetEffectMgr().EffectCount(), 0);
  unit.SetSocketCardEffect(true, 1, 7);
  EXPECT_NE(unit.FindEffect(2101), nullptr);
  // False takes off the effect that the same pair of numbers gave.
  unit.SetSocketCardEffect(false, 1, 7);
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  // The table manager is a singleton, so it is filled with empty tables again before the next test
  // runs.
  tabletest::Fill(manager, DefTables());
}

TEST_F(CUnitEffects, FiltersOfAnAddedEffectDeleteTheEffectsTheyList) {
  BaseUnit caster;
  BaseUnit other;
  unit.AddEffect(2101, 0, nullptr, &other, 0);
  // The filter of 3201 lists 2101 and deletes it although another unit cast it. The filter of 3301
  // also looks at the caster.
  ASSERT_NE(unit.AddEffect(3201, 0, nullptr, &caster, 0), nullptr);
  EXPECT_EQ(unit.FindEffect(2101), nullptr);
  unit.AddEffect(2201, 0, nullptr, &other, 0);
  unit.AddEffect(3301, 0, nullptr, &caster, 0);
  EXPECT_NE(unit.FindEffect(2201), nullptr);  // another caster's
  // Both effects are removed so that the second round starts without them and differs in one
  // point: 2201 now has the same caster as 3301.
  EXPECT_TRUE(unit.DeleteEffect(2201, false));
  EXPECT_TRUE(unit.DeleteEffect(3301, false));
  unit.AddEffect(2201, 0, nullptr, &caster, 0);
  unit.AddEffect(3301, 0, nullptr, &caster, 0);
  EXPECT_EQ(unit.FindEffect(2201), nullptr);
}

TEST_F(CUnitEffects, AddedEffectsAbilitiesAreRecalculated) {
  unit.SetAbil(7001, 100, false, false);
  // Puts 100 into the cache, so the later 150 shows that the refresh made the unit compute the
  // total again.
  EXPECT_EQ(unit.GetAbil(7003), 100);
  // Changes the effects' sum directly; the unit's cached total is refreshed by the next call.
  unit.GetEffectMgr().SetAbil(7001, 50);
  unit.RefreshEffectAbils();
  EXPECT_EQ(unit.GetAbil(7003), 150);
  unit.SetEffectMgrValue(12);
  EXPECT_EQ(unit.GetEffectMgr().GetAcceptKey(), 12);
}

}  // namespace
