#include "rules/skills/EffectDamageRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/tests/DamageTestUnit.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// A unit that keeps learned skills.
class LinkedSkillHolder : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};

// Skill 900101 (physical, bit 2 of its flag word). Effects on the caster:
// 7001 every skill (kind 1 and 3 flat -300, kind 3 rate +50 %), 7002 the
// listed skills (900101 in the second group; flat -200), 7003 every skill
// but the listed (900101; flat -10000). Effect 7004 (every skill, kind 6
// flat 10) serves a second unit.
class EffectDamageRulesTest : public ::testing::Test {
 protected:
  EffectDamageRulesTest() {
    skills_.Add(900101, {{2011, 0x1000002}});
    skills_.Add(900201, {{2011, 0x1000000}, {3128, 1}});
    skills_.Build();
    AddEffectDef(7001, {{41000, 1}, {41101, -300}, {41121, -300}, {41122, 5000}});
    AddEffectDef(7002, {{41000, 2}, {42011, 900101}, {41101, -200}, {41121, -200}});
    AddEffectDef(7003, {{41000, 3}, {42001, 900101}, {41101, -10000}, {41121, -10000}});
    AddEffectDef(7004, {{41000, 1}, {43121, 10}});
    AddEffectDef(7005, {{41000, 2}, {42101, 900101}, {41101, -5}});
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(effectRows_, effectAbils_));
  }
  ~EffectDamageRulesTest() override {
    caster_.GetEffectMgr().Clear();
    Hub().GetEffectDefMgr().Clear();
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  void AddEffectDef(int32_t effectNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    row.f4[0] = 1;
    row.f6 = 5000;
    row.abilRows[0] = effectNo;
    effectRows_[tagTBL_KEY<int>(effectNo)] = row;
    effectAbils_[tagTBL_KEY<int>(effectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(effectNo, abils);
  }
  static CEffect* Put(CUnit& unit, int32_t effectNo) {
    SEffectCreateInfo info;
    info.iType = 1;
    info.iEffectNo = effectNo;
    uint8_t result = 0;
    return unit.GetEffectMgr().AddEffect(info, result);
  }
  static const CSkillDef* Skill(int32_t skillNo) { return Hub().GetSkillDefMgr().GetDef(skillNo); }

  DamageSkillDefs skills_;
  CEffectDefMgr::CONT_ROW effectRows_;
  CEffectDefMgr::CONT_ABIL_ROW effectAbils_;
  DamageTestUnit caster_{UT_PLAYER};
  DamageTestUnit target_{UT_MONSTER};
};

TEST_F(EffectDamageRulesTest, EffectModifiersFollowTheSkillLists) {
  EXPECT_EQ(CS_ApplyEffectMod(3, 900101, &caster_, 100), 100);  // no effects
  for (int32_t effectNo : {7001, 7002, 7003, 7005}) ASSERT_NE(Put(caster_, effectNo), nullptr) << effectNo;
  // Kind 3: 100 + 50 - 300 - 200 = -350 becomes 1; kind 1 gives 0.
  EXPECT_EQ(CS_ApplyEffectMod(3, 900101, &caster_, 100), 1);
  EXPECT_EQ(CS_ApplyEffectMod(1, 900101, &caster_, 100), 0);
  EXPECT_EQ(CS_ApplyEffectMod(3, 900101, &caster_, 2000), 2000 + 1000 - 500);
  EXPECT_EQ(CS_ApplyEffectMod(7, 900101, &caster_, 100), 100);
  EXPECT_EQ(CS_ApplyEffectMod(3, 999999, &caster_, 100), 100);  // no definition: no effect counts

  CEffect* listed = caster_.GetEffectMgr().GetEffect(7002);
  CEffect* excluded = caster_.GetEffectMgr().GetEffect(7003);
  CEffect* beyond = caster_.GetEffectMgr().GetEffect(7005);
  EXPECT_TRUE(CS_IsSkillInEffectList(900101, listed));  // found in the group after an empty one
  EXPECT_FALSE(CS_IsEffectForSkill(900101, excluded));
  EXPECT_TRUE(CS_IsEffectForSkill(900201, excluded));
  EXPECT_FALSE(CS_IsSkillInEffectList(900101, beyond));  // 42101 is never read
}

// A value at the end of the 64-bit range (damage from a packet) keeps its
// rate and flat parts within the range instead of an undefined product.
TEST_F(EffectDamageRulesTest, EffectModifiersOfExtremeValuesStayInRange) {
  ASSERT_NE(Put(caster_, 7001), nullptr);
  // Kind 3: the value, its half and -300, held to the range.
  EXPECT_EQ(CS_ApplyEffectMod(3, 900101, &caster_, INT64_MAX), INT64_MAX);
  // The negative end: a negative result becomes 1 for kind 3.
  EXPECT_EQ(CS_ApplyEffectMod(3, 900101, &caster_, INT64_MIN), 1);
  EXPECT_EQ(CS_GetEffectModValue(&caster_, 41122, caster_.GetEffectMgr().GetEffect(7001), INT64_MAX),
            INT64_MAX / 2);
}

TEST_F(EffectDamageRulesTest, KindSixCarriesItsAmountInTheEffect) {
  CEffect* effect = Put(target_, 7004);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(CS_ApplyEffectMod(6, 900101, &target_, 100), 100);  // nothing carried yet
  EXPECT_EQ(CS_ApplyEffectMod(6, 900101, &target_, 100), 110);
  int64_t carried = 0;
  EXPECT_EQ(effect->GetCustomData().Get(15001, carried), 0);
  EXPECT_EQ(carried, 20);
  target_.GetEffectMgr().Clear();
}

TEST_F(EffectDamageRulesTest, ReflectionDrawsThreeRollsAndRecordsTheAttackersHitPoints) {
  const CSkillDef* skill = Skill(900101);
  QdActionResult result;
  caster_.Set({{101, 100}});
  target_.Set({{3914, 10000}});
  {
    ScriptedRandom draws({0});
    EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, &result, skill, true, false, false), 60);
    EXPECT_EQ(draws.Draws(), 3);
  }
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, &result, skill, true, false, false), 60);
  EXPECT_EQ(result.GetAbil(526), 120);
  EXPECT_EQ(result.GetAbil(552), 0);  // 40 after the first, then never below 0
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 5000000000LL, nullptr, skill, true, false, false), 2147483647);

  // No skill, or one that forbids reflection, reflects nothing unless asked.
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, nullptr, nullptr, true, false, false), 0);
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, nullptr, Skill(900201), true, false, false), 0);
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, nullptr, nullptr, true, false, true), 60);

  DamageTestUnit sub(UT_SUB_PLAYER);
  ScriptedRandom none({0});
  EXPECT_EQ(CS_GetReflectDamage(&sub, &target_, 60, nullptr, skill, true, false, false), 0);
  caster_.Set({{4204, 1}});
  EXPECT_EQ(CS_GetReflectDamage(&caster_, &target_, 60, nullptr, skill, true, false, false), 0);
  EXPECT_EQ(none.Draws(), 0);
}

TEST_F(EffectDamageRulesTest, SuspendedOwnRandomDrawsFromTheProgram) {
  caster_.SetUseOwnRandom(true);
  target_.Set({{3914, 10000}});
  ScriptedRandom draws({0});
  CS_GetReflectDamage(&caster_, &target_, 60, nullptr, Skill(900101), true, true, false);
  EXPECT_EQ(draws.Draws(), 3);
  EXPECT_TRUE(caster_.IsUseOwnRandom());
}

TEST_F(EffectDamageRulesTest, CriticalAndReducedDamage) {
  caster_.Set({{1, 10}});
  target_.Set({{1, 10}});
  EXPECT_EQ(CS_GetCriticalDamage(1000, &caster_, &target_), 1000);  // factor at least 10000
  caster_.Set({{7153, 20000}});
  target_.Set({{9063, 9000}});  // counts at most 7000
  EXPECT_EQ(CS_GetCriticalDamage(1000, &caster_, &target_), 1300);
  EXPECT_EQ(CS_GetCriticalDamage(0, &caster_, &target_), 0);
  caster_.Set({{7153, 30000}});
  EXPECT_EQ(CS_GetCriticalDamage(INT64_MAX / 2, &caster_, &target_), INT64_MAX);  // saturated
  EXPECT_EQ(CS_ReduceByRate(1000, 20000), 10);
  EXPECT_EQ(CS_ReduceByRate(1, 5000), 1);
  EXPECT_EQ(CS_ReduceByRate(1000, 0), 1000);
}

TEST_F(EffectDamageRulesTest, LinkedSkillsAddTheLearnedLevelsBonus) {
  skills_.Add(920101, {{7291, 40}, {2080, 500}, {255, 30}});
  skills_.Add(920102, {{7291, 80}, {2080, 600}, {255, 60}, {7281, 9}});
  skills_.Add(920001, {{580, 920101}, {581, 930101}, {583, 920101}});
  skills_.Build();
  LinkedSkillHolder holder;
  holder.GetMySkill().AddSkill(920102, 0);
  int32_t power = 1, rate = 2, randomRate = 3;
  CS_AddLinkedSkillBonus(true, &holder, Skill(920001), power, rate, randomRate);
  EXPECT_EQ(power, 81);  // the learned level of the line, once: the list ends at 582
  EXPECT_EQ(rate, 602);
  EXPECT_EQ(randomRate, 63);
  CS_AddLinkedSkillBonus(false, &holder, Skill(920001), power, rate, randomRate);
  EXPECT_EQ(power, 90);
  CS_AddLinkedSkillBonus(true, &caster_, Skill(920001), power, rate, randomRate);  // learns no skills
  EXPECT_EQ(power, 90);
}

TEST_F(EffectDamageRulesTest, HealValueAndBlocking) {
  skills_.Add(900301, {{2082, 3}}, 0, 50);
  skills_.Add(900401, {{2082, 4}}, 0, 50);
  skills_.Build();
  caster_.Set({{3188, 1000}, {7181, 70}});
  EXPECT_EQ(CS_GetHealValue(&caster_, Skill(900301)), 55);  // no item at (7, 6): the skill's own
  EXPECT_EQ(CS_GetHealValue(&caster_, Skill(900401)), 77);  // the unit's own
  EXPECT_EQ(CS_GetHealValue(nullptr, Skill(900301)), 0);
  EXPECT_EQ(CS_ApplyHealBonus(nullptr, 9), 9);

  target_.Set({{4009, 4}});
  EXPECT_TRUE(CS_CanBlock(&target_, Skill(900101)));
  target_.Set({{3680, 1}});
  EXPECT_FALSE(CS_CanBlock(&target_, Skill(900101)));
  target_.Set({{3680, 0}, {4009, 2}});
  EXPECT_FALSE(CS_CanBlock(&target_, Skill(900101)));
  EXPECT_FALSE(CS_CanBlock(nullptr, Skill(900101)));
}

}  // namespace
