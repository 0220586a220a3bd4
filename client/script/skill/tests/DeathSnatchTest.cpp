/*
 * Checks the death snatch skill through its C++ functions and through the script globals built on
 * them. The cast's action holds the cast state and the guids of its hands, while each hand plays
 * an action of its own with a current and a next state. A step only writes the next state;
 * UpdateNextState makes it current and UpdateCurrentState carries it out, so the tests call them
 * in that order. Times are passed in by hand, which makes the positions along a flight exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/script/skill/DeathSnatch.h"
#include "client/script/skill/SkillServices.h"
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
    // The skill action lists the hand by guid alone; this entry lets the world turn that guid back
    // into the actor.
    world.actors[third.Guid()] = &third.actor;
    deathsnatch::AddSkillActorGuid(skill, third.Guid());
    return handAction;
  }
};

}  // namespace

TEST_F(DeathSnatchTest, PublishesItsGlobalsUnderThreePrefixes) {
  // The underscore that ends each pattern keeps the groups apart: a Skill_DeathSnatchHandMove_
  // name does not match '^Skill_DeathSnatch_'. The totals are exact, so adding or removing a
  // global means changing them here.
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
  // The first hand stands at (count - 1) / 2 gaps and each further one a gap lower: two hands 20
  // apart give 10 and -10. The first case names no gap and so shows the default of 30; the last
  // names no count and so has one hand, straight ahead.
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
  // Only the upper end is bounded on loading: 1000 becomes 32, while -5 is kept as it is and is
  // dealt with when the hands are made.
  const Case cases[] = {{"HAND_COUNT=\"1000\"", 32}, {"", 1}, {"HAND_COUNT=\"-5\"", -5}, {"HAND_COUNT=\"4\"", 4}};
  for (const Case& c : cases) {
    QdAction* skill = MakeAction(c.fsm);
    deathsnatch::LoadHandCount(skill);
    EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::HAND_COUNT), c.count) << c.fsm;
  }
  int made = 0;
  SkillServices::Get().newPilot = [&](const Kt::GUID&, int32_t) {
    ++made;
    // No pilot is handed back, so the test counts attempts. SKILL_ACTOR_COUNT below still reaches
    // 32, which shows that it counts the tries and not the hands that came into being.
    return static_cast<IActionActor*>(nullptr);
  };
  QdAction* skill = MakeAction("");
  // Writes 1000 past LoadHandCount, so the limit of 32 seen here is the one CreateAllSkillActor
  // applies itself.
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
  // The slot is the index plus 11, held at the largest int32: 2147483636 + 11 is exactly
  // 2147483647, and anything higher would overflow and so stays there.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "11"}, {"3", "14"}, {"-11", "0"}, {"2147483636", "2147483647"}, {"2147483647", "2147483647"}};
  for (const auto& [index, slot] : cases)
    EXPECT_EQ(Eval(std::string("Skill_DeathSnatch_GetSkillActorGuidSlotIndex(") + index + ")"), slot) << index;
}

TEST_F(DeathSnatchTest, AFlightTakesATenthOfASecondAndThenClings) {
  QdAction* hand = Perform(third, "");
  third.actor.position = NiPoint3(0.0f, 0.0f, 0.0f);
  hand->SetParamAsPoint(deathsnatch::FLY_DIRECTION, NiPoint3(1.0f, 0.0f, 0.0f));
  // Direction times range sets the end point: (1, 0, 0) * 100 puts it at x = 100.
  deathsnatch::SetInt(hand, deathsnatch::SKILL_RANGE, 100);
  deathsnatch::StartFlyingToTargetState(&third.actor, hand);
  // Makes FLYING the current state and takes 10.0 as the start time from which the positions below
  // are measured.
  deathsnatch::UpdateNextState(&third.actor, hand, 10.0f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_STATE), deathsnatch::FLYING);
  // 0.05 s of the 0.1 s flight is half the way, x = 50; at 10.099 it is 99 hundredths.
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.05f);
  EXPECT_NEAR(third.actor.position.x, 50.0f, 1e-2f);
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.099f);
  EXPECT_NEAR(third.actor.position.x, 99.0f, 1e-1f);
  // -1 means no state is waiting: adopting FLYING cleared the field, and the flight is not over
  // yet.
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), -1);
  // 0.11 s is past the end; the position stops at 100 and does not run on to 110.
  deathsnatch::UpdateCurrentState(&third.actor, hand, 10.11f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::ATTACHED);
  EXPECT_NEAR(third.actor.position.x, 100.0f, 1e-2f);
}

TEST_F(DeathSnatchTest, TheReturnEndsAfterItsTwentiethAndShakesTheCasterCamera) {
  // Three slots are needed because the return moves the hand's action to slot 2.
  QdAction* hand = Perform(third, "", 3);
  third.actor.position = NiPoint3(100.0f, 0.0f, 0.0f);
  hand->SetParamAsPoint(deathsnatch::FLY_START_POS, NiPoint3(0.0f, 0.0f, 0.0f));
  deathsnatch::SetFlag(hand, deathsnatch::SHAKE_CAMERA, true);
  // The return is requested as a next state, the way a step does it, and UpdateNextState then
  // starts it at 5.0.
  deathsnatch::SetInt(hand, deathsnatch::HAND_NEXT_STATE, deathsnatch::FLYING_BACK);
  deathsnatch::UpdateNextState(&third.actor, hand, 5.0f);
  EXPECT_EQ(hand->GetCurrentSlot(), 2u);
  // Half of the 0.05 s return: the hand is midway between 100 and its start point 0, and no quake
  // has been asked for yet.
  deathsnatch::UpdateCurrentState(&third.actor, hand, 5.025f);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(third.actor.position.x, 50.0f, 1e-1f);
  // Past 5.05 the hand rests on its start point, the camera shakes once and BACK is requested.
  deathsnatch::UpdateCurrentState(&third.actor, hand, 5.06f);
  EXPECT_EQ(events, std::vector<std::string>{"Quake 0.2 7 3 1 1"});
  EXPECT_NEAR(third.actor.position.x, 0.0f, 1e-2f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::BACK);
}

TEST_F(DeathSnatchTest, LoadingEndsTheHandWhenTheCasterIsGone) {
  QdAction* hand = Perform(third, "");
  deathsnatch::StartLoadingState(&third.actor, hand);
  // The hand's action names no caster that can be found, so the update answers false and marks the
  // hand FINISHED; the second call shows that it stays so.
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
  // The table is built before Perform, so that the action named a_snatch finds its skill
  // definition.
  skills.Build();
  registry.player = &me.pilot;
  QdAction* skill = Perform(me, "", 1, "a_snatch");
  QdAction* hand = Hand(skill);
  QdActionTargetList found;
  // With no previous position stored there is no path to sweep, and one query at the hand's place
  // is all.
  deathsnatch::FindTargetAtSkillActor(skill, &found, 0);
  EXPECT_EQ(world.queries.size(), 1u);
  world.queries.clear();
  // With a previous position of x = 5 and the hand now at 20, a second query of type 3 follows the
  // first.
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
  // Fire sends the hands and Hit moves the caster on; the two together play the caster's next slot
  // once.
  Run("Skill_DeathSnatch_ProcessTextKeyEvent_Fire(caster, skill) Skill_DeathSnatch_ProcessTextKeyEvent_Hit(caster, skill)");
  EXPECT_EQ(me.actor.Count("PlayNext"), 1);
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "1");
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::FLYING);
  // The hand is now FLYING, so the wait below must leave the cast in state 1.
  deathsnatch::UpdateNextState(&third.actor, hand, 0.0f);
  Run("Skill_DeathSnatch_Update_WaitHandReachTargetActionState(caster, skill, 0, 0)");
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "1");
  // Sets the state directly in place of a whole flight. With its only hand attached the cast goes
  // on to state 2.
  deathsnatch::SetInt(hand, deathsnatch::HAND_STATE, deathsnatch::ATTACHED);
  Run("Skill_DeathSnatch_Update_WaitHandReachTargetActionState(caster, skill, 0, 0)");
  EXPECT_EQ(Eval("Skill_DeathSnatch_GetActionState(skill)"), "2");
}

// Each nil actor or action argument calls the debug-break hook once; other
// arguments do not.
TEST_F(DeathSnatchTest, NilActorsAndActionsCallTheDebugBreakHook) {
  QdAction* skill = Perform(me, "");
  Put("caster", lwActor(&me.actor));
  Put("skill", lwAction(skill));
  // These are wrappers that hold nothing, which is not the same as a plain nil: the
  // DeleteSkillActor(nil) case expects no break.
  Put("noActor", lwActor());
  Put("noAction", lwAction());
  // Breaks are counted per argument and not per call, so an empty actor and an empty action
  // together give 2.
  const std::pair<const char*, int> cases[] = {
      {"Skill_DeathSnatch_GetActionState(noAction)", 1},
      {"Skill_DeathSnatch_GetActionState(skill)", 0},
      {"Skill_DeathSnatch_FireAllHand(noActor, noAction)", 2},
      {"Skill_DeathSnatch_FireAllHand(caster, skill)", 0},
      {"Skill_DeathSnatch_InitSkillActorAction(caster, skill, noActor)", 1},
      {"Skill_DeathSnatchHandMove_FlyToTarget(noActor, noAction, 1)", 2},
      {"Skill_DeathSnatch_DeleteSkillActor(nil)", 0},
      {"Skill_DeathSnatch_GetSkillActorGuidSlotIndex(2)", 0},
  };
  for (const auto& [call, breaks] : cases) {
    // A new capture for each case keeps the lines of one call out of the next count.
    ChannelLines asserts(16);
    Run(call);
    EXPECT_EQ(asserts.Count("[ASSERT](lwSetBreak-"), breaks) << call;
  }
}

// After the hook the functions go on: a nil wrapper's operations give their
// neutral results and the rest of the work is done.
TEST_F(DeathSnatchTest, ANilCasterOrHandStillAdvancesTheCast) {
  // Three slots leave room for Fire to move the action on from slot 0.
  QdAction* skill = Perform(me, "HAND_COUNT=\"1\" HIDE_WEAPON=\"TRUE\"", 3);
  deathsnatch::LoadScriptParams(skill);
  QdAction* hand = Hand(skill);
  deathsnatch::FireAllHand(nullptr, skill);
  EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::CAST_STATE), 1);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::FLYING);
  // Without a caster to play the next slot, the action itself is stepped from slot 0 to 1.
  deathsnatch::Fire(nullptr, skill);
  EXPECT_EQ(skill->GetCurrentSlot(), 1u);
  // The flag is kept on the action, so it is set although there is no actor whose weapon could be
  // hidden.
  deathsnatch::HideWeapon(nullptr, skill, true);
  EXPECT_TRUE(deathsnatch::GetFlag(skill, deathsnatch::WEAPON_HIDDEN));
  EXPECT_TRUE(deathsnatch::UpdateWaitDrawAnimDone(nullptr, skill)) << "a nil caster's animation is never done";
  EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::CAST_STATE), 1);
  // The wait looks only at the hands, so the cast reaches state 2 without a caster.
  deathsnatch::SetInt(hand, deathsnatch::HAND_STATE, deathsnatch::ATTACHED);
  deathsnatch::UpdateWaitHandReachTarget(nullptr, skill);
  EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::CAST_STATE), 2);

  // The hand's own steps without the hand.
  hand->SetParamAsPoint(deathsnatch::FLY_START_POS, NiPoint3(4.0f, 5.0f, 6.0f));
  deathsnatch::FlyToTarget(nullptr, hand, 3.0f);
  EXPECT_EQ(hand->GetParamAsPoint(deathsnatch::FLY_START_POS), NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(deathsnatch::GetFloat(hand, deathsnatch::FLY_START_TIME), 3.0f);
  // 3.2 is past the flight's end at 3.0 + 0.1, so ATTACHED is requested even with no hand to move.
  deathsnatch::UpdateFlyingPosition(nullptr, hand, 3.2f);
  EXPECT_EQ(deathsnatch::GetInt(hand, deathsnatch::HAND_NEXT_STATE), deathsnatch::ATTACHED);

  // A caster's text key with a nil action still plays the caster's next slot.
  deathsnatch::ProcessTextKeyEvent(&me.actor, nullptr);
  // The calls above had no caster, so this is the first and only PlayNext that me receives.
  EXPECT_EQ(me.actor.Count("PlayNext"), 1);
}

TEST_F(DeathSnatchTest, ANilCastersHandStartsAtTheZeroPoint) {
  QdAction* skill = Perform(me, "HAND_CLASS_NO=\"7\"");
  deathsnatch::LoadScriptParams(skill);
  std::vector<NiPoint3> starts;
  // Any actor will do as the new hand, since the test looks only at the place where it is put into
  // the world.
  SkillServices::Get().newPilot = [&](const Kt::GUID&, int32_t) { return static_cast<IActionActor*>(&other.actor); };
  SkillServices::Get().addObjectToWorld = [&](const Kt::GUID&, IActionActor*, const NiPoint3& at, int32_t) {
    starts.push_back(at);
    return true;
  };
  deathsnatch::AddSkillActor(nullptr, skill, 0);
  EXPECT_EQ(starts, std::vector<NiPoint3>{NiPoint3(0.0f, 0.0f, 0.0f)});
  EXPECT_EQ(deathsnatch::GetInt(skill, deathsnatch::SKILL_ACTOR_COUNT), 1);
}
