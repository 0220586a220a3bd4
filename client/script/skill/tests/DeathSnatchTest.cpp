#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "client/script/skill/DeathSnatch.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActor.h"

namespace {

class DeathSnatchTest : public SkillFixture {
 protected:
  // `third` is a hand of a cast of `me`, listed on the skill action and in
  // the world, playing its hand action.
  QdAction* Hand(QdAction* skill) {
    QdAction* handAction = Perform(third, "");
    world.actors[third.Guid()] = &third.actor;
    deathsnatch::AddSkillActorGuid(skill, third.Guid());
    return handAction;
  }
};

}  // namespace

TEST_F(DeathSnatchTest, PublishesItsGlobalsUnderThreePrefixes) {
  Run("counts = {0, 0, 0} for n, v in pairs(_G) do if type(v) == 'function' then "
      "if n:find('^Skill_DeathSnatch_') then counts[1] = counts[1] + 1 "
      "elseif n:find('^Skill_DeathSnatchHandMove_') then counts[2] = counts[2] + 1 "
      "elseif n:find('^Skill_DeathSnatchFinish_') then counts[3] = counts[3] + 1 end end end");
  EXPECT_EQ(Eval("counts[1]"), "65");
  EXPECT_EQ(Eval("counts[2]"), "38");
  EXPECT_EQ(Eval("counts[3]"), "1");
}

TEST_F(DeathSnatchTest, HandsFanOutSymmetrically) {
  struct Case {
    const char* fsm;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {"HAND_COUNT=\"3\"", {30.0f, 0.0f, -30.0f}},
      {"HAND_COUNT=\"2\" HAND_GAP_ANGLE=\"20\"", {10.0f, -10.0f}},
      {"HAND_GAP_ANGLE=\"45\"", {0.0f}},
  };
  for (const Case& c : cases) {
    QdAction* skill = MakeAction(c.fsm);
    deathsnatch::LoadScriptParams(skill);
    for (size_t i = 0; i < c.angles.size(); ++i) {
      EXPECT_FLOAT_EQ(deathsnatch::GetHandHorizontalRotationAngle(skill, static_cast<int32_t>(i)), c.angles[i]) << c.fsm;
    }
  }
}

TEST_F(DeathSnatchTest, HandCountIsBoundedAndDefaultsToOne) {
  struct Case {
    const char* fsm;
    int32_t count;
  };
  const Case cases[] = {{"HAND_COUNT=\"1000\"", 32}, {"", 1}, {"HAND_COUNT=\"-5\"", -5}, {"HAND_COUNT=\"4\"", 4}};
  for (const Case& c : cases) {
    QdAction* skill = MakeAction(c.fsm);
    deathsnatch::LoadHandCount(skill);
    EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::HAND_COUNT), c.count) << c.fsm;
  }
  int made = 0;
  SkillServices::Get().newPilot = [&](const Kt::GUID&, int32_t) {
    ++made;
    return static_cast<IActionActor*>(nullptr);
  };
  QdAction* skill = MakeAction("");
  deathsnatch::SetInt(skill, deathsnatch::HAND_COUNT, 1000);
  deathsnatch::CreateAllSkillActor(&me.actor, skill);
  EXPECT_EQ(made, 32);
  EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::SKILL_ACTOR_COUNT), 32);
  // A negative count makes no hand at all.
  made = 0;
  QdAction* none = MakeAction("HAND_COUNT=\"-5\"");
  deathsnatch::LoadHandCount(none);
  deathsnatch::CreateAllSkillActor(&me.actor, none);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(deathsnatch::GetInt(none, deathsnatch::SKILL_ACTOR_COUNT), 0);
}

TEST_F(DeathSnatchTest, ASkillActorsSlotIndexStopsAtTheLastNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "11"}, {"3", "14"}, {"-11", "0"}, {"2147483636", "2147483647"}, {"2147483647", "2147483647"}};
  for (const auto& [index, slot] : cases)
    EXPECT_EQ(Eval(std::string("Skill_DeathSnatch_GetSkillActorGuidSlotIndex(") + index + ")"), slot) << index;
}

TEST_F(DeathSnatchTest, AFlightTakesATenthOfASecondAndThenClings) {
  QdAction* hand = Perform(third, "");
  third.actor.position = NiPoint3(0.0f, 0.0f, 0.0f);
  hand->SetParamAsPoint(deathsnatch::FLY_DIRECTION, NiPoint3(1.0f, 0.0f, 0.0f));
  deathsnatch::SetInt(hand, deathsnatch::SKILL_RANGE, 100);
  deathsnatch::StartFlyingToTargetState(&third.actor, hand);
  deathsnatch::UpdateNextState(&third.actor, hand, 10.0f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_STATE), deathsnatch::FLYING);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.05f);
  EXPECT_NEAR(third.actor.position.x, 50.0f, 1e-2f);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.099f);
  EXPECT_NEAR(third.actor.position.x, 99.0f, 1e-1f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), -1);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.11f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::ATTACHED);
  EXPECT_NEAR(third.actor.position.x, 100.0f, 1e-2f);
}

TEST_F(DeathSnatchTest, TheReturnEndsAfterItsTwentiethAndShakesTheCasterCamera) {
  QdAction* hand = Perform(third, "", 3);
  third.actor.position = NiPoint3(100.0f, 0.0f, 0.0f);
  hand->SetParamAsPoint(deathsnatch::FLY_START_POS, NiPoint3(0.0f, 0.0f, 0.0f));
  deathsnatch::SetFlag(hand, deathsnatch::SHAKE_CAMERA, true);
  deathsnatch::SetInt(hand, deathsnatch::HAND_NEXT_STATE, deathsnatch::FLYING_BACK);
  deathsnatch::UpdateNextState(&third.actor, hand, 5.0f);
  EXPECT_EQ(hand->GetCurrentSlot(), 2u);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 5.025f);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(third.actor.position.x, 50.0f, 1e-1f);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 5.06f);
  EXPECT_EQ(events, std::vector<std::string>{"Quake 0.2 7 3 1 1"});
  EXPECT_NEAR(third.actor.position.x, 0.0f, 1e-2f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::BACK);
}

TEST_F(DeathSnatchTest, LoadingEndsTheHandWhenTheCasterIsGone) {
  QdAction* hand = Perform(third, "");
  deathsnatch::StartLoadingState(&third.actor, hand);
  EXPECT_FALSE(deathsnatch::UpdateCurrentState(&third.actor, hand, 0.0f));
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_STATE), deathsnatch::FINISHED);
  EXPECT_FALSE(deathsnatch::UpdateCurrentState(&third.actor, hand, 0.0f));
}

TEST_F(DeathSnatchTest, TheSweepStartsWhereTheHandWasLastFrame) {
  ActionSkillTable::SSkill definition;
  definition.iSkillNo = 9001;
  definition.kActionName = L"a_snatch";
  definition.kAbils = {{1007, 5}};
  definition.iTargetType = 0x2;
  skills.Add(definition);
  skills.Build();
  registry.player = &me.pilot;
  QdAction* skill = Perform(me, "", 1, "a_snatch");
  QdAction* hand = Hand(skill);
  QdActionTargetList found;
  deathsnatch::FindTargetAtSkillActor(skill, &found, 0);
  EXPECT_EQ(world.queries.size(), 1u);
  world.queries.clear();
  hand->SetParamAsPoint(deathsnatch::PREV_ACTOR_POS, NiPoint3(5.0f, 0.0f, 0.0f));
  third.actor.position = NiPoint3(20.0f, 0.0f, 0.0f);
  deathsnatch::FindTargetAtSkillActor(skill, &found, 0);
  ASSERT_EQ(world.queries.size(), 2u);
  EXPECT_EQ(world.queries[1].iFindType, 3);
}

TEST_F(DeathSnatchTest, TextKeysFireTheHandsOnceAndReachedHandsSettleTheCast) {
  QdAction* skill = Perform(me, "HAND_COUNT=\"1\"");
  deathsnatch::LoadScriptParams(skill);
  QdAction* hand = Hand(skill);
  Put("caster", lwActor(&me.actor));
  Put("skill", lwAction(skill));
  Run("Skill_DeathSnatch_ProcessTextKeyEvent_Fire(caster, skill) Skill_DeathSnatch_ProcessTextKeyEvent_Hit(caster, skill)");
  EXPECT_EQ(me.actor.Count("PlayNext"), 1);
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "1");
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::FLYING);
  deathsnatch::UpdateNextState(&third.actor, hand, 0.0f);
  Run("Skill_DeathSnatch_Update_WaitHandReachTargetActionState(caster, skill, 0, 0)");
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "1");
  deathsnatch::SetInt(hand, deathsnatch::HAND_STATE, deathsnatch::ATTACHED);
  Run("Skill_DeathSnatch_Update_WaitHandReachTargetActionState(caster, skill, 0, 0)");
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "2");
}
