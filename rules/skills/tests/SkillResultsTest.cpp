/*
 * Checks the routines that turn a skill, a caster and a list of targets into one result per unit,
 * along with the delay, the damage reaction and the passing of damage to a guardian. The fixture
 * defines a few skills and three targets; each test then sets abilities on the units and calls a
 * routine, which writes to the result vector or to the units themselves. Where chance matters,
 * ScriptedRandom fixes the draw, so it has to exist before the call. Chances and rates count 10000
 * as the whole.
 */
#include "rules/skills/SkillResults.h"

#include <gtest/gtest.h>

#include <iterator>

#include "rules/skills/DamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/skills/tests/DamageTestUnit.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// Skill 910101: physical, attack 100..100 of the caster. Skill 910201:
// delay from the skill and the target (522 = 2, 2042 = 300). Skill 910301:
// 50 % of the target's maximum MP. Skill 910401: no power at all.
class SkillResultsTest : public ::testing::Test {
 protected:
  SkillResultsTest() {
    skills_.Add(910101, {{2011, 0x1000000}});
    skills_.Add(910201, {{522, 2}, {2042, 300}});
    skills_.Add(910301, {{2075, 5000}});
    skills_.Add(910401, {});
    skills_.Build();
    caster_.Set({{7233, 100}, {7223, 100}});
    // Their order in the list matters: later tests reach the third entry by position, and sure
    // criticals are spent from the front.
    for (DamageTestUnit* target : {&first_, &second_, &third_}) {
      target->Set({{101, 1000}});
      targets_.Add(target, false, false, false);
    }
  }
  const CSkillDef* Skill(int32_t skillNo) {
    return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  }
  // With false, GetResult answers null for a unit without a result, so use this only where one
  // must exist; true makes a missing one.
  QdActionResult& ResultOf(const CUnit& unit) { return *results_.GetResult(unit.GetID(), false); }

  DamageSkillDefs skills_;
  DamageTestUnit caster_{UT_PLAYER};
  DamageTestUnit first_, second_, third_;
  UNIT_PTR_ARRAY targets_;
  QdActionResultVector results_;
};

TEST_F(SkillResultsTest, EmptyListsAndMissingSkills) {
  // An empty list succeeds before the skill is looked up: 999901 has no definition, yet the answer
  // is 1. With targets the same number gives 0.
  EXPECT_EQ(CS_GetSkillResultDefault(999901, &caster_, UNIT_PTR_ARRAY(), results_, nullptr), 1);
  RuleLogCapture log;
  EXPECT_EQ(CS_GetSkillResultDefault(999901, &caster_, targets_, results_, nullptr), 0);
  EXPECT_TRUE(log.Saw(L"Cannot Get SkillDef, SkillNo[999901]"));
  EXPECT_EQ(CS_GetSkillResult105300501(999901, &caster_, targets_, results_), 0);
  EXPECT_EQ(CS_GetSkillResult1100028011(999901, &caster_, targets_, results_), 0);
  EXPECT_EQ(CS_GetSkillPower(), 0);
}

TEST_F(SkillResultsTest, DefaultRoutineBlocksHitsAndSkips) {
  first_.Set({{3912, 10000}});  // always blocked
  std::next(targets_.begin(), 2)->m_bFlag = true;
  ScriptedRandom draws({0});
  EXPECT_EQ(CS_GetSkillResultDefault(910101, &caster_, targets_, results_, nullptr), 1);
  EXPECT_EQ(ResultOf(first_).GetBlocked(), 1);
  EXPECT_FALSE(ResultOf(first_).GetMissed());
  EXPECT_EQ(ResultOf(first_).GetValue(), 0);
  EXPECT_EQ(ResultOf(second_).GetValue(), 100);
  // The entry flagged above is passed over entirely: it gets no result at all, not one of value 0.
  EXPECT_EQ(results_.GetResult(third_.GetID(), false), nullptr);
}

TEST_F(SkillResultsTest, SecondStrikeReplacesTheValue) {
  caster_.Set({{532, 10000}, {579, 10000}});  // always, at twice the rate
  second_.Set({{1, 50}});                      // never hit: no second strike
  ScriptedRandom draws({0});
  EXPECT_EQ(CS_GetSkillResult103201201(910101, &caster_, targets_, results_), 1);
  // 100 at twice the rate is 200; a second strike added to the first would have made 300.
  EXPECT_EQ(ResultOf(first_).GetValue(), 200);
  EXPECT_EQ(ResultOf(first_).GetAbil(108), 2);
  EXPECT_TRUE(ResultOf(second_).GetMissed());
  EXPECT_EQ(ResultOf(second_).GetAbil(108), 0);

  QdActionResult alone;
  // Without a caster the call still answers true, so callers have to look at the invalid mark in
  // the result.
  EXPECT_TRUE(CS_GetDmgResult(910101, nullptr, &first_, 10000, 0, alone));
  EXPECT_TRUE(alone.GetInvalid());
}

TEST_F(SkillResultsTest, SureCriticalsAreSpentOnePerTarget) {
  caster_.Set({{4211, 2}, {7153, 20000}});
  ScriptedRandom draws({5000});
  EXPECT_EQ(CS_GetSkillResultDefault(910101, &caster_, targets_, results_, nullptr), 1);
  EXPECT_TRUE(ResultOf(first_).GetCritical());
  EXPECT_TRUE(ResultOf(second_).GetCritical());
  // The two sure criticals went to the first two targets; the third depends on the draw of 5000
  // and gets none.
  EXPECT_FALSE(ResultOf(third_).GetCritical());
  EXPECT_EQ(ResultOf(first_).GetValue(), 200);
  EXPECT_EQ(caster_.GetAbil(4211), 0);
}

TEST_F(SkillResultsTest, DamageDelayFromSkillAndTarget) {
  first_.Set({{2042, 200}});
  // 300 from the skill and 200 from the target add up to 500.
  EXPECT_EQ(SetDamageDelay(Skill(910201), &caster_, &first_), 500);
  EXPECT_EQ(first_.GetDelay(), 500u);
  EXPECT_EQ(first_.GetState(), 0x11000Du);
  EXPECT_EQ(first_.GetStateRecord().iKind, 2);
  EXPECT_EQ(first_.GetStateRecord().kGuid, caster_.GetID());
  EXPECT_EQ(SetDamageDelay(Skill(910401), &caster_, &second_), 450);
  second_.GetStateRecord().iKind = 6;  // a unit that is down keeps its cause
  // The blow now comes from first_, but the record still names the caster from the call before.
  SetDamageDelay(Skill(910401), &first_, &second_);
  EXPECT_EQ(second_.GetStateRecord().kGuid, caster_.GetID());
  RuleLogCapture log;
  EXPECT_EQ(SetDamageDelay(nullptr, &caster_, &first_), 0);
  EXPECT_TRUE(log.Saw(L"Cannot Get SkillDef"));
}

TEST_F(SkillResultsTest, DamageActionByChance) {
  QdActionResult result;
  // Flag word 1: no forced reaction, but a damage action is allowed.
  first_.Set({{3092, 5000}, {3039, 1}});
  second_.Set({{3039, 1}});
  {
    // 4999 is the highest draw that succeeds against a chance of 5000; the 5000 scripted further
    // down already fails.
    ScriptedRandom draws({4999});
    CS_SetDamageAction(&caster_, &first_, Skill(910201), &result);
  }
  EXPECT_TRUE(result.GetDamageAction());
  EXPECT_TRUE(first_.IsInDamageAction());
  EXPECT_EQ(first_.GetDelay(), 300u);
  ScriptedRandom draws({5000});
  CS_SetDamageAction(&caster_, &second_, Skill(910201), &result);  // chance 0
  EXPECT_FALSE(result.GetNoDamageAction());
  // The same result object was true after the first call, so each call must set this mark afresh.
  EXPECT_FALSE(result.GetDamageAction());
  CS_SetDamageAction(&caster_, &first_, Skill(910201), &result);
  // A chance that existed and was lost is marked, unlike the chance of 0 above, which leaves both
  // marks unset. The attacker is recorded all the same, and the earlier reaction of first_ ends.
  EXPECT_TRUE(result.GetNoDamageAction());
  EXPECT_EQ(first_.GetAttackerGuid(), caster_.GetID());
  EXPECT_FALSE(first_.IsInDamageAction());
  // Without the flag word the reaction is forced, whatever the chance.
  QdActionResult forced;
  CS_SetDamageAction(&caster_, &third_, Skill(910201), &forced);
  EXPECT_TRUE(forced.GetDamageAction());
  // A negative flag word is below the limit: the chance decides.
  QdActionResult negative;
  second_.Set({{3092, 10000}, {3039, static_cast<int32_t>(0x80000100u)}});
  CS_SetDamageAction(&caster_, &second_, Skill(910201), &negative);
  EXPECT_TRUE(negative.GetDamageAction());
  EXPECT_TRUE(second_.IsInDamageAction());
}

// A forced reaction adds the skill's action effect only when the target may
// take it: the effect must have a definition and the target's requirements.
TEST_F(SkillResultsTest, ForcedActionEffectPassesTheTargetsSkillCheck) {
  skills_.Add(910501, {{2071, 910601}});
  skills_.Add(910502, {{2071, 999903}});
  skills_.Add(910503, {{2071, 910603}});
  skills_.Add(910601, {});
  skills_.Add(910603, {{221, 7777}});  // needs effect 7777 on the unit
  // The fixture has already built its skills, so those added here need another Build before Skill
  // can find them.
  skills_.Build();
  QdActionResult taken;
  CS_SetDamageAction(&caster_, &third_, Skill(910501), &taken);
  EXPECT_TRUE(taken.GetDamageAction());
  ASSERT_EQ(taken.GetEffectNum(), 1);
  EXPECT_EQ(taken.GetEffect(0), 910601);
  RuleLogCapture log;
  // 910502 names an effect without a definition, 910503 one whose requirement third_ does not
  // meet. Both lose only the effect; the reaction itself stands.
  for (int32_t skillNo : {910502, 910503}) {
    QdActionResult refused;
    CS_SetDamageAction(&caster_, &third_, Skill(skillNo), &refused);
    EXPECT_TRUE(refused.GetDamageAction()) << skillNo;
    EXPECT_EQ(refused.GetEffectNum(), 0) << skillNo;
  }
  EXPECT_TRUE(log.Saw(L" Cannot get skilldef [999903]"));
}

TEST_F(SkillResultsTest, RouletteGivesEveryTargetOneOutcome) {
  struct Case {
    uint32_t draw;
    int32_t outcome;
  };
  // The draws sit on the edges of the outcomes: 2000 still gives 5 and 2001 already gives 4.
  for (const Case& c : {Case{2000, 5}, Case{2001, 4}, Case{10001, 0}, Case{8001, 1}}) {
    QdActionResultVector results;
    ScriptedRandom draws({c.draw});
    EXPECT_EQ(CS_GetSkillResult106000101(0, &caster_, targets_, results), 1);
    for (const tagUNIT_PTR_HELPER& entry : targets_) {
      EXPECT_EQ(results.GetResult(entry.m_pkUnit->GetID(), false)->GetAbil(525), c.outcome) << c.draw;
    }
    // One draw serves all three targets, which is why they share an outcome.
    EXPECT_EQ(draws.Draws(), 1);
  }
}

TEST_F(SkillResultsTest, MaximumManaShareAndStaggerWithoutDamage) {
  first_.Set({{7023, 1000}});
  EXPECT_EQ(CS_GetSkillResult1100028011(910301, &caster_, targets_, results_), 1);
  EXPECT_EQ(ResultOf(first_).GetValue(), 250);
  // second_ has no ability 7023, so its share is taken from 0.
  EXPECT_EQ(ResultOf(second_).GetValue(), 0);

  QdActionResultVector results;
  ScriptedRandom draws({9999});
  first_.Set({{1, 50}});  // fifty levels above the caster: never hit
  EXPECT_EQ(CS_GetSkillResult105300501(910401, &caster_, targets_, results), 1);
  EXPECT_TRUE(results.GetResult(first_.GetID(), false)->GetMissed());
  // A skill without power still leaves a result for a target that was not missed, with value 0.
  EXPECT_EQ(results.GetResult(second_.GetID(), false)->GetValue(), 0);
}

TEST_F(SkillResultsTest, LinkedDamageGoesToTheGuardian) {
  DamageTestUnit guardian;
  first_.SetGuardianGuid(guardian.GetID());
  first_.Set({{3061, 2000}});
  second_.SetGuardianGuid(second_.GetID());  // its own guardian: nothing moves
  // CS_ApplyResultLinks works on results that already exist, so they are made here by hand.
  results_.GetResult(first_.GetID(), true)->SetValue(100);
  results_.GetResult(second_.GetID(), true)->SetValue(100);
  QdActionResult* restored = results_.GetResult(third_.GetID(), true);
  restored->SetValue(55);
  std::next(targets_.begin(), 2)->m_bRestore = true;
  CS_ApplyResultLinks(targets_, results_);
  EXPECT_EQ(ResultOf(first_).GetValue(), 0);
  EXPECT_EQ(ResultOf(first_).GetAbil(3060), 1);
  EXPECT_EQ(ResultOf(second_).GetValue(), 100);
  QdActionResult& taken = ResultOf(guardian);
  // 2000 of 10000 is taken off on the way: 100 less 20 % leaves 80. The guardian is not in the
  // target list; its result comes from the link step.
  EXPECT_EQ(taken.GetValue(), 80);
  EXPECT_TRUE(taken.GetGuardianDamage());
  EXPECT_EQ(taken.GetAbil(3039), 101);
  EXPECT_EQ(restored->GetValue(), 0);
  // The 1000 is the value of ability 101 that the fixture gave each target; the 55 set before is
  // dropped.
  EXPECT_EQ(restored->GetRemainHP(), 1000);
  EXPECT_TRUE(restored->GetSetHPOnly());
  first_.SetAttackerGuid(guardian.GetID());
  first_.SetInDamageAction(true);
  first_.Init();  // a unit made anew keeps no link
  EXPECT_EQ(first_.GetGuardianGuid(), Kt::GUID());
  EXPECT_EQ(first_.GetAttackerGuid(), Kt::GUID());
  EXPECT_FALSE(first_.IsInDamageAction());
}

}  // namespace
