/*
 * Steps a skill by hand, one SkillFunc_OnUpdate call per frame, while the fake actor's
 * animationDone and onFloor say what the animation and the ground are doing. The update answers
 * true while the skill goes on and false once it has ended. These actions are not entered first,
 * so the tests set the due slot and call the init functions themselves. The decoration actor is
 * tried through its own process function.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillSettings.h"
#include "client/script/skill/tests/SkillFixture.h"

namespace {

class SkillUpdateTest : public SkillFixture {};

}  // namespace

TEST_F(SkillUpdateTest, SlotsStartOnceAndTheSkillEndsAfterItsLast) {
  QdAction* action = Perform(me,
                             "EFFECT_CNT_WHEN_ANI_SLOT0=\"1\" EFFECT_ID_WHEN_ANI_SLOT0_1=\"fx\" "
                             "EFFECT_TARGET_NODE_WHEN_ANI_SLOT0_1=\"n\"",
                             2);
  // Never entered: no slot start is due.
  EXPECT_TRUE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
  EXPECT_EQ(me.actor.Count("AttachParticleS 200001"), 0);
  // The parameter holds the number of the slot to start. The next update uses it up, so two
  // updates attach the effect only once.
  skillparam::SetInt(action, skillparam::SLOT_START_DUE, 0);
  EXPECT_TRUE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
  EXPECT_TRUE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
  EXPECT_EQ(me.actor.Count("AttachParticleS 200001"), 1);
  // The flag stays set, so the first update moves on to slot 1 and the following one, with no slot
  // left, ends the skill and writes the marker. Later updates keep answering false.
  me.actor.animationDone = true;
  EXPECT_TRUE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
  EXPECT_EQ(action->GetCurrentSlot(), 1u);
  EXPECT_FALSE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
  EXPECT_EQ(skillparam::GetText(action, skillparam::END_MARKER), "end");
  EXPECT_FALSE(skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f));
}

TEST_F(SkillUpdateTest, SpinTurnsByDegreesPerSecondOfTheFrame) {
  QdAction* action = Perform(me, "SPIN_DEG_PER_SEC=\"90\"");
  // The update reads the stored parameter, so the attribute has to be taken over first.
  skilllib::SkillFunc_InitSpinDegPerSec(action);
  skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.5f);
  // 90 degrees per second over half a second are 45 degrees, kept in radians.
  EXPECT_NEAR(me.actor.rotation, 45.0f * 0.017453292f, 1e-6f);
}

TEST_F(SkillUpdateTest, AFloorWaitHoldsTheSlotUntilTheActorLands) {
  QdAction* action = Perform(me, "MEET_FLOOR_THEN_NEXT_ANI_SLOT=\"0\"", 2);
  skilllib::InitMeetFloorThenNextAniSlot(action);
  skillparam::SetInt(action, skillparam::SLOT_START_DUE, 0);
  me.actor.onFloor = false;
  // The animation is finished from the start, so only the missing floor can hold slot 0.
  me.actor.animationDone = true;
  skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f);
  skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f);
  EXPECT_EQ(action->GetCurrentSlot(), 0u);
  me.actor.onFloor = true;
  skilllib::SkillFunc_OnUpdate(&me.actor, action, 0.0f, 0.1f);
  EXPECT_EQ(action->GetCurrentSlot(), 1u);
}

TEST_F(SkillUpdateTest, ADecorationActorThatCannotBePlacedIsDiscarded) {
  std::vector<Kt::GUID> discarded;
  bool worldTakesIt = false;
  SkillServices& services = SkillServices::Get();
  services.newEntityPilot = [&](const Kt::GUID&, int32_t) { return static_cast<IActionActor*>(&third.actor); };
  services.addToWorld = [&](IActionActor*, const NiPoint3&) { return worldTakesIt; };
  services.registerPilot = [](const Kt::GUID&) { return true; };
  services.discardPilot = [&](const Kt::GUID& guid) { discarded.push_back(guid); };
  // The decoration action's name is handed to this current action as its next one, which the last
  // check reads.
  Perform(third, "");
  QdAction* action = MakeAction("DECO_ACTOR_CLASS_NO=\"7\" DECO_ACTOR_ACTIONTIME=\"5\" DECO_ACTOR_ACTION_NAME=\"a_deco\"");
  skilllib::InitDecoActor(&me.actor, action);
  // At 4 the action time of 5 is not reached and no actor is made. At 5 one is made, the world
  // refuses it and it is discarded, so a single discard is expected after both calls.
  EXPECT_FALSE(skilllib::ProcessDecoActor(&me.actor, action, 4));
  EXPECT_FALSE(skilllib::ProcessDecoActor(&me.actor, action, 5));
  EXPECT_EQ(discarded.size(), 1u);
  worldTakesIt = true;
  // A failed placing does not use up the attempt: the same time tries again and now succeeds,
  // without another discard.
  EXPECT_TRUE(skilllib::ProcessDecoActor(&me.actor, action, 5));
  EXPECT_EQ(discarded.size(), 1u);
  EXPECT_EQ(third.actor.current->GetNextActionName(), "a_deco");
}
