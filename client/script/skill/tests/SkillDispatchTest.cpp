/*
 * Sends numbered skill messages to ProcessEtc and SkillFunc_ProcessTrail and checks what each sets
 * off, and for whose actor. Calls to services land in the fixture's events and calls on an actor
 * in its own record, so a test compares both with the exact lines it expects. Where parameters are
 * parsed up front, the matching Init function has to run before the message is sent.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillSettings.h"
#include "client/script/skill/tests/SkillFixture.h"

namespace {

class SkillDispatchTest : public SkillFixture {};

constexpr const char* kTargetQuake = "HIT_TARGET_QUAKE_CAMERA_DURATION=\"1\" HIT_TARGET_QUAKE_CAMERA_FACTOR=\"3\"";

}  // namespace

// The other player's hit comes first and must leave both logs empty. The events are not cleared in
// between, so the final comparison also proves that only one quake came. Duration 1 and factor 3
// are its first two numbers.
TEST_F(SkillDispatchTest, TargetHitsQuakeOnlyTheLocalPlayersView) {
  skilllib::ProcessEtc(&other.actor, MakeAction(kTargetQuake), 13);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(other.actor.calls.empty());
  skilllib::ProcessEtc(&me.actor, MakeAction(kTargetQuake), 13);
  EXPECT_EQ(events, std::vector<std::string>{"Quake 1 3 0 0 0"});
}

// A sub-player is told by unit type 0x1000 and belongs to its callerActor. With no parameters
// given, the quake falls back to duration 0.5 and factor 1.
TEST_F(SkillDispatchTest, MyCamQuakesForTheLocalPlayersOwnSubPlayerOnly) {
  ActionTestCharacter mine(UT_PLAYER);
  mine.actor.unitType = 0x1000;
  mine.actor.callerActor = &me.actor;
  ActionTestCharacter theirs(UT_PLAYER);
  theirs.actor.unitType = 0x1000;
  theirs.actor.callerActor = &other.actor;
  skilllib::ProcessEtc(&theirs.actor, MakeAction(""), 15);
  EXPECT_TRUE(events.empty());
  skilllib::ProcessEtc(&mine.actor, MakeAction(""), 15);
  EXPECT_EQ(events, std::vector<std::string>{"Quake 0.5 1 0 0 0"});
}

// Slot messages are 100 plus the slot: 150 is slot 50 and 201 is slot 101. The effect key is
// 200000 plus 100 times the slot plus the entry, here 205001. Message 201 runs only the order for
// slot 101; the effect listed for that slot stays away.
TEST_F(SkillDispatchTest, SlotKindsRunTheSlotStepsThenTheLastRow) {
  me.actor.subPlayer = &third.actor;
  // An order for "SC" sets the next action's name on what the sub-player is performing, so it
  // needs a current action.
  QdAction* subAction = Perform(third, "");
  const std::string fsm =
      "EFFECT_CNT_WHEN_ANI_SLOT50=\"1\" EFFECT_ID_WHEN_ANI_SLOT50_1=\"fx\" EFFECT_TARGET_NODE_WHEN_ANI_SLOT50_1=\"n\" "
      "ORDER_ACTION_TIME_1=\"ANI_SLOT50\" ORDER_ACTION_TARGET_1=\"SC\" ORDER_ACTION_NAME_1=\"a_sub_one\" "
      "ORDER_ACTION_TIME_2=\"ANI_SLOT101\" ORDER_ACTION_TARGET_2=\"SC\" ORDER_ACTION_NAME_2=\"a_sub_two\" "
      "EFFECT_CNT_WHEN_ANI_SLOT101=\"1\" EFFECT_ID_WHEN_ANI_SLOT101_1=\"fy\" "
      "EFFECT_TARGET_NODE_WHEN_ANI_SLOT101_1=\"n\"";
  QdAction* action = MakeAction(fsm);
  skilllib::InitOrderAction(action);
  skilllib::ProcessEtc(&me.actor, action, 150);
  EXPECT_TRUE(me.actor.Has("AttachParticleS 205001 n fx 1.000000"));
  EXPECT_EQ(subAction->GetNextActionName(), "a_sub_one");
  me.actor.calls.clear();
  skilllib::ProcessEtc(&me.actor, action, 201);
  EXPECT_TRUE(me.actor.calls.empty());
  EXPECT_EQ(subAction->GetNextActionName(), "a_sub_two");
}

// A missing count is taken as one entry. That entry has no effect to show, yet both counters move
// to 1.
TEST_F(SkillDispatchTest, FireWithoutParametersTriesOneEffectAndNothingElse) {
  QdAction* action = Perform(me, "");
  skilllib::ProcessEtc(&me.actor, action, 4);
  EXPECT_TRUE(me.actor.calls.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(skillparam::GetInt(action, skillparam::FIRE_EFFECTS), 1);
  EXPECT_EQ(skillparam::GetInt(action, skillparam::FIRE_EVENT_COUNT), 1);
}

// In slot 0 the first trail, type 6, starts nothing and stops the group, so type 2 behind it is
// not reached. Slot 1 starts type 2 as trail 1 for 0.25 s, logged as 250 ms. Slot 2 starts type 5
// as trail 4 with its own texture.
TEST_F(SkillDispatchTest, TrailsStartPerSlotAndAllEndAtCleanUp) {
  QdAction* action = Perform(me,
                             "USE_TRAIL=\"TRUE\" TRAIL_CNT_WHEN_ANI_SLOT0=\"2\" TRAIL_TYPE_WHEN_ANI_SLOT0_1=\"6\" "
                             "TRAIL_TYPE_WHEN_ANI_SLOT0_2=\"2\" TRAIL_CNT_WHEN_ANI_SLOT1=\"1\" "
                             "TRAIL_TYPE_WHEN_ANI_SLOT1_1=\"2\" TRAIL_TOTAL_TIME_WHEN_ANI_SLOT1_1=\"0.25\" "
                             "TRAIL_CNT_WHEN_ANI_SLOT2=\"1\" TRAIL_TYPE_WHEN_ANI_SLOT2_1=\"5\" "
                             "TRAIL_PATH_WHEN_ANI_SLOT2_1=\"t.dds\"",
                             3);
  skilllib::SkillFunc_InitUseTrail(action);
  skilllib::SkillFunc_ProcessTrail(&me.actor, action, 7);
  EXPECT_TRUE(events.empty());
  action->SetSlot(1);
  skilllib::SkillFunc_ProcessTrail(&me.actor, action, 7);
  action->SetSlot(2);
  skilllib::SkillFunc_ProcessTrail(&me.actor, action, 7);
  // One bit per type: 1 << 2 for type 2 and 1 << 5 for type 5.
  EXPECT_EQ(skillparam::GetInt(action, skillparam::TRAILS_STARTED), 4 | 32);
  // Message 2 cleans up from this mask, not from the current slot, so the trail of slot 1 ends as
  // well.
  skilllib::SkillFunc_ProcessTrail(&me.actor, action, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"StartTrail 1 ../Data/5_Effect/9_Tex/efx_pctrail.dds 250 0",
                                              "StartTrail 4 t.dds 0 0", "EndTrail 1", "EndTrail 4"}));
}

// Message 12 sets the mode and message 2 puts it back to 1. For the other player's actor neither
// does anything, even though the camera is reported in mode 11, the one this skill sets.
TEST_F(SkillDispatchTest, CameraModeOfAnotherPlayersSkillIsNeitherSetNorReset) {
  int32_t mode = 11;
  SkillServices::Get().cameraMode = [&] { return mode; };
  QdAction* theirs = MakeAction("C_CAM_MSG_TYPE_1=\"10001\"");
  skilllib::ProcessEtc(&other.actor, theirs, 12);
  skilllib::ProcessEtc(&other.actor, theirs, 2);
  EXPECT_TRUE(events.empty());
  QdAction* mine = MakeAction("C_CAM_MSG_TYPE_1=\"10001\"");
  skilllib::ProcessEtc(&me.actor, mine, 12);
  skilllib::ProcessEtc(&me.actor, mine, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"CameraMode 11", "CameraMode 1"}));
}
