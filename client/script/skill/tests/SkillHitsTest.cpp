#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillHits.h"
#include "client/script/lwGUID.h"
#include "client/script/skill/tests/SkillFixture.h"

namespace {

class SkillHitsTest : public SkillFixture {
 protected:
  // The action's target list holds `other` with a result of the value.
  void TargetOther(QdAction* action, int32_t value, bool critical = false) {
    QdActionTargetInfo entry(other.Guid(), 2);
    entry.kResult.SetValue(value);
    entry.kResult.SetCritical(critical);
    action->GetTargetList().Add(entry);
  }
};

}  // namespace

TEST_F(SkillHitsTest, DividedDamageShowsEqualSharesAndTheRemainderLast) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 4001;
  skill.kActionName = L"a_triple";
  skill.kAbils = {{2089, 3}};
  skills.Add(skill);
  skills.Build();
  QdAction* action = Perform(me, "", 1, "a_triple");
  skillparam::SetInt(action, skillparam::USE_DMG_EFFECT, 1);
  TargetOther(action, 100);
  skilllib::SkillHelpFunc_DoDividedDamage(&me.actor, action, 0);
  skilllib::SkillHelpFunc_DoDividedDamage(&me.actor, action, 1);
  EXPECT_EQ(action->GetTargetList().GetTargetInfo(0)->kResult.GetValue(), 100);
  skilllib::SkillHelpFunc_DoDividedDamage(&me.actor, action, 2);
  EXPECT_EQ(action->GetTargetList().GetTargetInfo(0)->kResult.GetValue(), 34);
  // The weapon sound on every hit, the hit effect with each.
  EXPECT_EQ(CountEvents("WeaponSound other a_triple"), 3);
  EXPECT_EQ(other.actor.Count("AttachParticleToPoint 12 e_dmg"), 3);
}

TEST_F(SkillHitsTest, HitPauseOnlyWhenNoDamageHoldIsExactlyFalse) {
  struct Case {
    const char* fsm;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"", {}},
      {"NO_DAMAGE_HOLD=\"TRUE\"", {}},
      {"NO_DAMAGE_HOLD=\"FALSE\"", {"AnimSpeed me 0.01 145", "Shake me 5 72", "Shake other 5 145"}},
      {"NO_DAMAGE_HOLD=\"FALSE\" DAMAGE_HOLD_TIME=\"0.3\"", {"AnimSpeed me 0.01 300", "Shake me 5 150", "Shake other 5 300"}},
  };
  for (const Case& c : cases) {
    events.clear();
    Perform(me, c.fsm);
    QdActionTargetInfo entry(other.Guid(), 2);
    skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &other.actor, entry);
    EXPECT_EQ(events, c.events) << c.fsm;
  }
}

TEST_F(SkillHitsTest, HitEffectIdsAndPlaces) {
  struct Case {
    const char* fsm;
    bool critical;
    const char* line;
  };
  const Case cases[] = {
      {"HIT_TARGET_EFFECT_ID=\"e_mine\"", false, "AttachParticleToPoint 12 e_mine"},
      {"HIT_TARGET_EFFECT_ID=\"e_mine\"", true, "AttachParticleToPoint 12 e_dmg_cri"},
      {"CRITICAL_HIT_TARGET_EFFECT_ID=\"e_big\"", true, "AttachParticleToPoint 12 e_big"},
  };
  for (const Case& c : cases) {
    other.actor.calls.clear();
    Perform(me, c.fsm);
    QdActionTargetInfo entry(other.Guid(), 2);
    entry.kResult.SetCritical(c.critical);
    skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &other.actor, entry);
    EXPECT_EQ(other.actor.calls, std::vector<std::string>{c.line}) << c.fsm;
  }
  other.actor.calls.clear();
  Perform(me, "NO_DEFAULT_HIT_EFFECT=\"TRUE\"");
  skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &other.actor, QdActionTargetInfo(other.Guid(), 0));
  // Never on itself.
  skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &me.actor, QdActionTargetInfo(me.Guid(), 0));
  EXPECT_TRUE(other.actor.calls.empty());
  EXPECT_TRUE(me.actor.calls.empty());
}

TEST_F(SkillHitsTest, AMaleCharacterTakesTheFemaleSoundWhenNoMaleOneIsSet) {
  me.actor.abils[3] = 1;
  QdAction* action = MakeAction("HIT_SOUND_ID=\"hit\" HIT_SOUND_ID_FEMALE=\"she\"");
  skilllib::SkillHelpFunc_PlayHitSound(&me.actor, action);
  EXPECT_EQ(me.actor.calls, (std::vector<std::string>{"AttachSound hit", "AttachSound she"}));
  me.actor.calls.clear();
  me.actor.abils[3] = 2;
  skilllib::SkillHelpFunc_PlayHitSound(&me.actor, action);
  EXPECT_EQ(me.actor.calls, std::vector<std::string>{"AttachSound hit"});
}

TEST_F(SkillHitsTest, MonsterMeleeKeepsItsListForLightningAndSkipsTheApplyWhenTold) {
  QdAction* action = Perform(other, "");
  TargetOther(action, 10);
  other.actor.params["lightning"] = "true";
  skillparam::SetInt(action, skillparam::MONSTER_MELEE_NOT_APPLIED, 1);
  skilllib::Act_Mon_Melee_DoDamage(&other.actor, action);
  EXPECT_EQ(action->GetTargetList().size(), 1);
  EXPECT_FALSE(action->GetTargetList().IsActionEffectApplied());
  other.actor.params["lightning"] = "TRUE";
  skilllib::Act_Mon_Melee_DoDamage(&other.actor, action);
  EXPECT_TRUE(action->GetTargetList().empty());
}

TEST_F(SkillHitsTest, OnlyTargetsThatWereStruckShowTheHit) {
  struct Case {
    const char* name;
    void (*outcome)(QdActionResult&);
    int shown;
  };
  const Case cases[] = {
      {"hit", [](QdActionResult&) {}, 1},
      {"blocked after the hit", [](QdActionResult& r) { r.SetBlocked(2); }, 1},
      {"missed", [](QdActionResult& r) { r.SetMissed(true); }, 0},
      {"dodged", [](QdActionResult& r) { r.SetDodged(true); }, 0},
      {"blocked", [](QdActionResult& r) { r.SetBlocked(1); }, 0},
  };
  for (const Case& c : cases) {
    other.actor.calls.clear();
    events.clear();
    QdAction* action = Perform(me, "");
    skillparam::SetInt(action, skillparam::USE_DMG_EFFECT, 1);
    QdActionTargetInfo entry(other.Guid(), 2);
    c.outcome(entry.kResult);
    action->GetTargetList().Add(entry);
    skilllib::SkillHelpFunc_DefaultHitOneTime(&me.actor, action, true);
    EXPECT_EQ(other.actor.Count("AttachParticleToPoint 12 e_dmg"), c.shown) << c.name;
    EXPECT_EQ(CountEvents("WeaponSound other"), c.shown) << c.name;
  }
}

// A "hit" re-targets the action: the search answers 0 whatever it finds, so
// the list decides whether the modified targets go to the server.
TEST_F(SkillHitsTest, AHitSendsTheModifiedTargetsWhenItsSearchFindsOne) {
  Put("otherGuid", lwGUID(other.Guid()));
  struct Case {
    const char* search;
    size_t broadcasts;
  };
  const Case cases[] = {
      {"function Skill_Test_OnFindTarget(actor, found, list) return 0 end", 0},
      {"function Skill_Test_OnFindTarget(actor, found, list) "
       "found:AddTarget(otherGuid, 0, results:GetResult(otherGuid, true)) return 0 end",
       1},
  };
  Run("results = NewActionResultVector()");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    registry.broadcasts.clear();
    QdAction* action = Perform(me, "");
    skillparam::SetInt(action, skillparam::USE_TARGET_LIST_MODIFY, 1);
    skillparam::SetHitCount(action, 2);
    Run(c.search);
    EXPECT_TRUE(skilllib::SkillFunc_ProcessHitMsg(&me.actor, action));
    EXPECT_EQ(registry.broadcasts.size(), c.broadcasts);
    EXPECT_TRUE(action->GetTargetList().empty());
  }
  Run("DeleteActionResultVector(results)");
}
