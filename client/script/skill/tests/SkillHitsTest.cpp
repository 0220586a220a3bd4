/*
 * Calls the hit functions directly and reads back what the recording actors and services noted:
 * effects and sounds attached, shakes, animation speeds and broadcasts. The input comes from three
 * places: the FSM attributes of the attacker's current action, numeric parameters set on that
 * action, and target entries filled by hand. Where a loop runs several cases, the recorders are
 * emptied first, since they would otherwise still hold the lines of the case before.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/lwGUID.h"
#include "client/script/skill/SkillHits.h"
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

// Ability 2089 splits the damage into 3 hits: 100 / 3 gives 33 for hits 0 and 1, and hit 2 gets
// 100 - 66 = 34. After hit 1 the entry holds the full 100 again, so the last hit can still work
// from the total; it then leaves its own 34 in the entry.
TEST_F(SkillHitsTest, DividedDamageShowsEqualSharesAndTheRemainderLast) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 4001;
  // This name joins the skill to its action, so Perform below has to use the same one.
  skill.kActionName = L"a_triple";
  skill.kAbils = {{2089, 3}};
  skills.Add(skill);
  skills.Build();
  QdAction* action = Perform(me, "", 1, "a_triple");
  // SkillFunc_InitUseDmgEffect is not run here, so the switch for the hit effect is set by hand.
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
  // The hold time is turned from seconds into whole milliseconds, 145 when none is given. The
  // target shakes for all of it and the attacker for half, rounded down: 0.3 gives 300 and 150,
  // 145 gives 72. The value 1e12 is cut to 2147483647, whose half is 1073741823. A missing
  // attribute means no pause, just like "TRUE".
  const Case cases[] = {
      {"", {}},
      {"NO_DAMAGE_HOLD=\"TRUE\"", {}},
      {"NO_DAMAGE_HOLD=\"FALSE\"", {"AnimSpeed me 0.01 145", "Shake me 5 72", "Shake other 5 145"}},
      {"NO_DAMAGE_HOLD=\"FALSE\" DAMAGE_HOLD_TIME=\"0.3\"", {"AnimSpeed me 0.01 300", "Shake me 5 150", "Shake other 5 300"}},
      // A long hold is kept as given; only what an int cannot hold is cut.
      {"NO_DAMAGE_HOLD=\"FALSE\" DAMAGE_HOLD_TIME=\"90\"",
       {"AnimSpeed me 0.01 90000", "Shake me 5 45000", "Shake other 5 90000"}},
      {"NO_DAMAGE_HOLD=\"FALSE\" DAMAGE_HOLD_TIME=\"1e12\"",
       {"AnimSpeed me 0.01 2147483647", "Shake me 5 1073741823", "Shake other 5 2147483647"}},
  };
  for (const Case& c : cases) {
    events.clear();
    // The damage function is handed no action; it reads these attributes from the attacker's
    // current one, so Perform has to come first.
    Perform(me, c.fsm);
    QdActionTargetInfo entry(other.Guid(), 2);
    skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &other.actor, entry);
    EXPECT_EQ(events, c.events) << c.fsm;
  }
}

// A hit re-targets through the search, which answers 0 whatever it finds:
// the linkage effect and the modified list follow what the list holds.
TEST_F(SkillHitsTest, AHitReTargetsAndSendsOnlyWhatItsSearchFound) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 4002;
  skill.kActionName = L"a_linked";
  skill.kAbils = {{3608, 1}};
  skills.Add(skill);
  skills.Build();
  me.actor.abils[3607] = 1;
  QdAction* action = Perform(me, "USE_LINKAGE_SOUND=\"ding\"", 1, "a_linked");
  skillparam::SetInt(action, skillparam::USE_TARGET_LIST_MODIFY, 1);
  skillparam::SetHitCount(action, 3);
  action->SetActionParam(2);
  Put("otherGuid", lwGUID(other.Guid()));
  // This search leaves the list empty, so the hit succeeds but sends no broadcast and plays no
  // linkage sound. The definition further down replaces it for the second hit.
  Run("function Skill_Test_OnFindTarget(actor, action, list) return 0 end");
  EXPECT_TRUE(skilllib::SkillFunc_ProcessHitMsg(&me.actor, action));
  EXPECT_TRUE(registry.broadcasts.empty());
  EXPECT_EQ(me.actor.Count("AttachSound ding"), 0);
  // The results sit in a global because the search runs later, inside the C++ call, and must still
  // reach them. They are deleted only after that call.
  Run("results = NewActionResultVector()");
  Run("function Skill_Test_OnFindTarget(actor, found, list) "
      "found:AddTarget(otherGuid, 0, results:GetResult(otherGuid, true)) return 1 end");
  EXPECT_TRUE(skilllib::SkillFunc_ProcessHitMsg(&me.actor, action));
  Run("DeleteActionResultVector(results)");
  // One broadcast for two hits: the first had nothing to send.
  ASSERT_EQ(registry.broadcasts.size(), 1u);
  EXPECT_EQ(registry.broadcasts[0].kAction, action->GetID());
  EXPECT_EQ(me.actor.Count("AttachSound ding"), 1);
  // The hit empties the list once it is done, so its targets do not carry over to the next one.
  EXPECT_TRUE(action->GetTargetList().empty());
}

TEST_F(SkillHitsTest, HitEffectIdsAndPlaces) {
  struct Case {
    const char* fsm;
    bool critical;
    const char* line;
  };
  // A critical hit looks only at its own attribute. In the second row e_mine is set but the
  // critical one is missing, so the default e_dmg_cri appears and not e_mine.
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
    // The whole list is compared, so a second effect beside the expected one would fail too.
    EXPECT_EQ(other.actor.calls, std::vector<std::string>{c.line}) << c.fsm;
  }
  other.actor.calls.clear();
  // With the default switched off and no effect id of its own, the action shows nothing on the
  // target.
  Perform(me, "NO_DEFAULT_HIT_EFFECT=\"TRUE\"");
  skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &other.actor, QdActionTargetInfo(other.Guid(), 0));
  // Never on itself.
  skilllib::SkillHelpFunc_DefaultDoDamage(&me.actor, &me.actor, QdActionTargetInfo(me.Guid(), 0));
  EXPECT_TRUE(other.actor.calls.empty());
  EXPECT_TRUE(me.actor.calls.empty());
}

TEST_F(SkillHitsTest, AMaleCharacterTakesTheFemaleSoundWhenNoMaleOneIsSet) {
  me.actor.abils[3] = 1;
  // The action is passed to the sound function directly, so it need not be the actor's current
  // one.
  QdAction* action = MakeAction("HIT_SOUND_ID=\"hit\" HIT_SOUND_ID_FEMALE=\"she\"");
  skilllib::SkillHelpFunc_PlayHitSound(&me.actor, action);
  // The common sound comes first and the female one is added to it. With ability 3 at 2, below,
  // the common sound plays alone.
  EXPECT_EQ(me.actor.calls, (std::vector<std::string>{"AttachSound hit", "AttachSound she"}));
  me.actor.calls.clear();
  me.actor.abils[3] = 2;
  skilllib::SkillHelpFunc_PlayHitSound(&me.actor, action);
  EXPECT_EQ(me.actor.calls, std::vector<std::string>{"AttachSound hit"});
}

TEST_F(SkillHitsTest, MonsterMeleeKeepsItsListForLightningAndSkipsTheApplyWhenTold) {
  QdAction* action = Perform(other, "");
  TargetOther(action, 10);
  // The text is compared with its case: "true" keeps the target list after the attack, while
  // "TRUE" further down lets it be emptied.
  other.actor.params["lightning"] = "true";
  skillparam::SetInt(action, skillparam::MONSTER_MELEE_NOT_APPLIED, 1);
  skilllib::Act_Mon_Melee_DoDamage(&other.actor, action);
  EXPECT_EQ(action->GetTargetList().size(), 1);
  // This has to be checked before the second attack, which empties the list.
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
  // The block value decides: 1 means the blow was stopped and nothing shows, 2 means it was
  // blocked after the hit and still counts as struck. The first row leaves the result untouched,
  // which is a plain hit.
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
    // The effect is recorded by the target's actor and the weapon sound by the services, hence the
    // two places to look; both must follow the same outcome.
    EXPECT_EQ(other.actor.Count("AttachParticleToPoint 12 e_dmg"), c.shown) << c.name;
    EXPECT_EQ(CountEvents("WeaponSound other"), c.shown) << c.name;
  }
}
