/*
 * Checks two decisions about skills: whether a unit may use one (CheckSkillFilter) and whether a
 * learned passive one applies to it (CheckPassive). The fixture fills the skill, effect, item and
 * table managers, which are shared singletons, and a test then changes the player's class, level,
 * effects or weapon and asks again. Refusals are observed through the result structure, through
 * the log text and through the learned-skill list, from which some refusals remove the skill.
 */
#include <gtest/gtest.h>

#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/SSkillCheckResult.h"
#include "rules/skills/tests/MySkillFixture.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

// A player or pet that keeps its learned skills.
class PassiveHolder : public QdControlUnit {
 public:
  explicit PassiveHolder(EUnitType type) : type_(type) {}
  EUnitType UnitType() const override { return type_; }
  // The qualified CUnit::SetAbil calls bypass virtual dispatch, so changing class and level here
  // cannot run an override in a derived class. The class goes to ability 2 and the level to
  // ability 1; only the outcome of the level is returned.
  bool ChangeClassLevel(const tagTypeValue& key) override {
    CUnit::SetAbil(2, key.iType, false, false);
    return CUnit::SetAbil(1, key.sValue, false, false);
  }
  bool SetLevelLimit(int16_t) override { return false; }

 private:
  EUnitType type_;
};

// Skills of the learned-skill fixture plus: 700101 waives its checks but
// needs effect 801; 700201 needs 801 and 901, with a gap hiding 1001;
// 710101 passive for classes 3 and 5 from level 10; 710201 the same with
// item kind 4 at the weapon position. Items 95 (kind 4) and 96 (kind 1).
// Effect 1201 installs a filter that forbids 710101.
class CUnitSkillChecks : public MySkillFixture {
 protected:
  CUnitSkillChecks() {
    Add(700101, 1, 1, {{2600, 1}, {221, 801}});
    // Entry 223 is 0 and ends the list, so 1001 in entry 224 is never asked for.
    Add(700201, 1, 1, {{221, 801}, {222, 901}, {223, 0}, {224, 1001}});
    Add(710101, 1, 1, {}, 10, kLine1002Classes);
    Add(710201, 1, 1, {}, 10, kLine1002Classes);
    // Must be set before Build is given the rows. It asks for kind 4, which item 95 has and item
    // 96 does not.
    rows_[tagTBL_KEY<int>(710201)].m96[0] = 4;
    EXPECT_TRUE(Hub().GetSkillDefMgr().Build(rows_, abils_));
    UnitEffectDefRows effects;
    for (int32_t effectNo : {801, 901, 1001}) effects.Add(effectNo, 1, {});
    effects.Add(1201, 1, {{210, 1}, {211, 710101}});  // forbids 710101
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW itemAbils;
    for (const auto& [itemNo, kind] : {std::pair<int32_t, int32_t>{95, 4}, {96, 1}}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
      itemAbils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5011, kind}});
    }
    Hub().GetItemDefMgr().Build(items, itemAbils);
    DefTables tables;
    // One row, for key 3, is enough: the weapon test passes with class 5. The passive check needs
    // the table to be there, not a row for the player's class.
    tabletest::At<tablepos::kDefUpgradeClass>(tables)[tagTBL_KEY<int>(3)] = tagTblDefUpgradeClass();
    EXPECT_TRUE(tabletest::Fill(Tables(), tables));
  }
  ~CUnitSkillChecks() override {
    Tables().Clear();
    // The player is a member and is destroyed only after this body has run. Its effects are
    // cleared here so that they do not outlive the definitions cleared on the next line.
    player.GetEffectMgr().Clear();
    Hub().GetEffectDefMgr().Clear();
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }
  static void Wield(CUnit& unit, int32_t itemNo) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    unit.GetInven()->SetItemDirect(item, SItemPos(7, 6));
  }

  PassiveHolder player{UT_PLAYER};
};

TEST_F(CUnitSkillChecks, RequiredEffectsAreReadUpToTheFirstGap) {
  RuleLogCapture log;
  // Starts with nonzero values so that the 0 expected after the waived check must have been
  // written by the call.
  SSkillCheckResult result{9, 9};
  EXPECT_TRUE(player.CheckSkillFilter(700101, &result, 0));  // waived
  EXPECT_EQ(result.iReason, 0);
  EXPECT_FALSE(player.CheckSkillFilter(700201, &result, 0));
  EXPECT_EQ(result.iReason, 1);
  // The first missing effect is the one reported: 801 at first, then 901 once 801 is on the unit.
  EXPECT_EQ(result.iNo, 801);
  player.AddEffect(801, 0, nullptr, nullptr, 1);
  EXPECT_FALSE(player.CheckSkillFilter(700201, &result, 0));
  EXPECT_EQ(result.iNo, 901);
  player.AddEffect(901, 0, nullptr, nullptr, 1);
  // Passing null for the result is allowed when the caller wants only the answer.
  EXPECT_TRUE(player.CheckSkillFilter(700201, nullptr, 0));  // 1001 lies after the gap
  EXPECT_FALSE(player.CheckSkillFilter(999999, &result, 0));
  EXPECT_TRUE(log.Saw(L" Cannot get skilldef [999999]"));
}

TEST_F(CUnitSkillChecks, FiltersOfTheUnitsEffectsDecideLast) {
  SSkillCheckResult result;
  EXPECT_TRUE(player.CheckSkillFilter(710101, &result, 0));
  ASSERT_NE(player.AddEffect(1201, 0, nullptr, nullptr, 1), nullptr);
  EXPECT_FALSE(player.CheckSkillFilter(710101, &result, 0));
  EXPECT_EQ(result.iReason, 2);
  // For reason 2 the number is that of the forbidding effect, not of the skill that was asked
  // about.
  EXPECT_EQ(result.iNo, 1201);
  player.DeleteEffect(1201, false);
  EXPECT_TRUE(player.CheckSkillFilter(710101, &result, 0));
}

TEST_F(CUnitSkillChecks, PassiveSkillsFollowClassAndLevel) {
  RuleLogCapture log;
  player.GetMySkill().AddSkill(710101, 0);
  player.SetAbil(2, 3, false, false);
  player.SetAbil(1, 12, false, false);
  EXPECT_TRUE(player.CheckPassive(710101));
  player.SetAbil(1, 9, false, false);
  EXPECT_FALSE(player.CheckPassive(710101));
  EXPECT_TRUE(log.Saw(L"[CUnit::CheckPassive]-[3268]  Player has unauthorized Passive Skill Cause[LevelLimit], SkillNo[710101]"));
  // Failing the level limit also removes the skill from the learned list; raising the level again
  // does not bring it back.
  EXPECT_FALSE(player.GetMySkill().IsExist(710101, false));
  player.SetAbil(2, 0, false, false);  // class 0 has no bit
  player.SetAbil(1, 12, false, false);
  // The skill is no longer learned at this point, yet the class check still runs and logs, so
  // CheckPassive does not depend on the skill being in the list.
  EXPECT_FALSE(player.CheckPassive(710101));
  EXPECT_TRUE(log.Saw(L"Cause[ClassLimit], SkillNo[710101]"));
}

TEST_F(CUnitSkillChecks, WithoutTheUpgradeClassTableAPlayerLosesItsPassiveSkill) {
  RuleLogCapture log;
  // Class 3 and level 12 would pass with the table in place, so the missing table alone causes the
  // refusal and the loss of the skill.
  Tables().Clear();
  player.SetAbil(2, 3, false, false);
  player.SetAbil(1, 12, false, false);
  player.GetMySkill().AddSkill(710101, 0);
  EXPECT_FALSE(player.CheckPassive(710101));
  EXPECT_TRUE(log.Saw(L"[CUnit::CheckPassive]-[3250]  Cannot Get CONT_DEFUPGRADECLASS...."));
  EXPECT_FALSE(player.GetMySkill().IsExist(710101, false));
  PassiveHolder pet(UT_PET);
  EXPECT_TRUE(pet.CheckPassive(710101)) << "a pet is not judged by class";
}

TEST_F(CUnitSkillChecks, PassiveSkillsMayNeedAWeaponKind) {
  player.SetAbil(2, 5, false, false);
  player.SetAbil(1, 12, false, false);
  player.GetMySkill().AddSkill(710201, 0);
  // Unlike a class or level failure, a missing weapon only suspends the skill: it stays learned
  // and applies as soon as item 95 is wielded.
  EXPECT_FALSE(player.CheckPassive(710201));  // nothing wielded: kept learned
  EXPECT_TRUE(player.GetMySkill().IsExist(710201, false));
  Wield(player, 95);
  EXPECT_TRUE(player.CheckPassive(710201));
  PassiveHolder other(UT_PLAYER);
  other.SetAbil(2, 5, false, false);
  other.SetAbil(1, 12, false, false);
  Wield(other, 96);
  EXPECT_FALSE(other.CheckPassive(710201));
}

TEST_F(CUnitSkillChecks, PetsPassAndOtherKindsFail) {
  RuleLogCapture log;
  PassiveHolder pet(UT_PET);
  // The pet has no class, level or weapon set and still passes a skill that asks for all three.
  EXPECT_TRUE(pet.CheckPassive(710201));
  // The definition is looked up before the pet exemption, so an unknown skill number fails for a
  // pet too.
  EXPECT_FALSE(pet.CheckPassive(999998));
  EXPECT_TRUE(log.Saw(L"[CUnit::CheckPassive]-[3235]  Cannot Get SkillDef SkillNo[999998]"));
  BaseUnit monster(UT_MONSTER);
  EXPECT_FALSE(monster.CheckPassive(710101));
}

}  // namespace
