/*
 * Attaches the effects described by an action's FSM parameters and checks the actor's record for
 * key, node, name and scale. The key ties the steps together: attaching derives it from the event
 * or slot and the entry number, and detaching has to arrive at the same one. The last two tests
 * call AttachParamEffect directly with key 7, to cover where an effect goes and how far it is
 * moved.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillEffects.h"
#include "client/script/skill/tests/SkillFixture.h"

namespace {

using skilllib::AttachParamEffect;
using skilllib::SEffectNames;

class SkillEffectsTest : public SkillFixture {};

// Builds the parameter names of one entry: Entry(1) reads E_ID_1, E_TYPE_1 and so on.
SEffectNames Entry(int i) { return SEffectNames::Of("E_", "_" + std::to_string(i)); }

}  // namespace

TEST_F(SkillEffectsTest, EventGroupsAttachUntilAnEntryFails) {
  // There is no EFFECT_CNT here, which counts as one entry. The entry number is the end of the
  // key, so entry 1 of the hit event gets 100301.
  QdAction* absent = Perform(me, "EFFECT_ID_WHEN_HIT_MSG_1=\"fx\" EFFECT_TARGET_NODE_WHEN_HIT_MSG_1=\"hand\"");
  EXPECT_TRUE(skilllib::ProcessEventEffect(&me.actor, absent, 6));
  EXPECT_EQ(me.actor.calls, std::vector<std::string>{"AttachParticleS 100301 hand fx 1.000000"});
  EXPECT_EQ(skillparam::GetInt(absent, skillparam::HIT_EFFECTS), 1);

  me.actor.calls.clear();
  // Entry 2 has a node but no effect name, so it fails and the complete entry 3 is never tried.
  QdAction* gap = Perform(me,
                          "EFFECT_CNT_WHEN_HIT_MSG=\"3\" EFFECT_ID_WHEN_HIT_MSG_1=\"a\" "
                          "EFFECT_TARGET_NODE_WHEN_HIT_MSG_1=\"n\" EFFECT_TARGET_NODE_WHEN_HIT_MSG_2=\"n\" "
                          "EFFECT_ID_WHEN_HIT_MSG_3=\"c\" EFFECT_TARGET_NODE_WHEN_HIT_MSG_3=\"n\"");
  skilllib::ProcessEventEffect(&me.actor, gap, 6);
  EXPECT_EQ(me.actor.calls, std::vector<std::string>{"AttachParticleS 100301 n a 1.000000"});
  // Event 3 has no effect group and is turned down.
  EXPECT_FALSE(skilllib::ProcessEventEffect(&me.actor, gap, 3));
}

// Each event moves to the group of the next number: the first attaches the two entries of MSG1,
// the second looks for MSG2, finds nothing and is still counted.
TEST_F(SkillEffectsTest, EffPosGroupsCountEveryEventAndCleanUpTakesExactlyTheirKeys) {
  QdAction* action = Perform(me,
                             "EFFECT_CNT_WHEN_EFFECT_MSG1=\"2\" EFFECT_ID_WHEN_EFFECT_MSG1_1=\"a\" "
                             "EFFECT_TARGET_NODE_WHEN_EFFECT_MSG1_1=\"n\" EFFECT_ID_WHEN_EFFECT_MSG1_2=\"b\" "
                             "EFFECT_TARGET_NODE_WHEN_EFFECT_MSG1_2=\"n\" FIRE_CASTER_EFFECT_CNT=\"0\"");
  EXPECT_TRUE(skilllib::ProcessEffPosMsg(&me.actor, action));
  EXPECT_TRUE(me.actor.Has("AttachParticleS 100401 n a 1.000000"));
  EXPECT_TRUE(me.actor.Has("AttachParticleS 100402 n b 1.000000"));
  // The key just below the first entry holds how many effects the group attached.
  EXPECT_EQ(skillparam::GetInt(action, 100400), 2);
  me.actor.calls.clear();
  EXPECT_TRUE(skilllib::ProcessEffPosMsg(&me.actor, action));
  EXPECT_TRUE(me.actor.calls.empty());
  EXPECT_EQ(skillparam::GetInt(action, skillparam::EFFPOS_EVENT_COUNT), 2);

  // The fire event has a count of 0 and attaches nothing, so clean-up must detach exactly the two
  // keys of the first group.
  skilllib::ProcessEventEffect(&me.actor, action, 1);
  skilllib::DetachEventEffects(&me.actor, action);
  EXPECT_EQ(me.actor.calls, (std::vector<std::string>{"DetachFrom 100401", "DetachFrom 100402"}));
}

// Both effects start in slot 1 under 200101 and 200102. "ANI_DONE" comes due when the next slot is
// processed, "CLEANUP" only at the end.
TEST_F(SkillEffectsTest, SlotEffectsLeaveWhenTheirDetachTimeComes) {
  QdAction* action = Perform(me,
                             "EFFECT_CNT_WHEN_ANI_SLOT1=\"2\" EFFECT_ID_WHEN_ANI_SLOT1_1=\"a\" "
                             "EFFECT_TARGET_NODE_WHEN_ANI_SLOT1_1=\"n\" EFFECT_ID_WHEN_ANI_SLOT1_2=\"b\" "
                             "EFFECT_TARGET_NODE_WHEN_ANI_SLOT1_2=\"n\" EFFECT_DETACH_TIME_ANI_SLOT1_1=\"ANI_DONE\" "
                             "EFFECT_DETACH_TIME_ANI_SLOT1_2=\"CLEANUP\"",
                             3);
  skilllib::ProcessAniSlotEffect(&me.actor, action, 1);
  // Counted by prefix, which covers both keys.
  EXPECT_EQ(me.actor.Count("AttachParticleS 2001"), 2);
  me.actor.calls.clear();
  // Slot 2 has no effects of its own and still takes off the "ANI_DONE" one.
  skilllib::ProcessAniSlotEffect(&me.actor, action, 2);
  EXPECT_EQ(me.actor.calls, std::vector<std::string>{"DetachFrom 200101"});
  me.actor.calls.clear();
  // Clean-up takes both: the "ANI_DONE" one again, which finds nothing.
  skilllib::DetachAniSlotEffect(&me.actor, action, 1, 2);
  EXPECT_EQ(me.actor.calls, (std::vector<std::string>{"DetachFrom 200101", "DetachFrom 200102"}));
}

// Type 4 puts the effect at a point through the actor, type 5 through the world placement service,
// and an entry without a type goes on its node. Types 0 and 1 fail here because no node is given.
// 10004 acts as type 4, but for the local player only.
TEST_F(SkillEffectsTest, PlacementByTypeNodeAndDistance) {
  struct Case {
    const char* fsm;
    bool attached;
    const char* line;  // the actor's record, or the world placement's
  };
  const Case cases[] = {
      {"E_ID_1=\"fx\" E_TYPE_1=\"4\"", true, "AttachParticleToPointS 7 fx"},
      {"E_ID_1=\"fx\" E_TYPE_1=\"5\"", true, "Place 5 7 fx 0"},
      {"E_ID_1=\"fx\" E_TYPE_1=\"1\"", false, ""},
      {"E_ID_1=\"fx\" E_TYPE_1=\"0\"", false, ""},
      {"E_ID_1=\"fx\" E_TARGET_NODE_1=\"n\"", true, "AttachParticleS 7 n fx 1.000000"},
      {"E_ID_1=\"fx\" E_TARGET_NODE_1=\"n\" E_SCALE_1=\"2.5\"", true, "AttachParticleS 7 n fx 2.500000"},
      {"E_ID_1=\"fx\" E_TYPE_1=\"10004\"", true, "AttachParticleToPointS 7 fx"},
      {"E_TARGET_NODE_1=\"n\"", false, ""},
  };
  for (const Case& c : cases) {
    QdAction* action = MakeAction(c.fsm);
    // Both logs start empty in every case: the first case and the 10004 one expect the same line,
    // and a leftover would satisfy the later one.
    me.actor.calls.clear();
    events.clear();
    EXPECT_EQ(AttachParamEffect(&me.actor, action, 7, Entry(1)), c.attached) << c.fsm;
    // For the failing cases only the return value is checked.
    if (c.attached) EXPECT_TRUE(me.actor.Has(c.line) || HasEvent(c.line)) << c.fsm;
  }
  // Only the local player's actors show the 10000 types.
  EXPECT_FALSE(AttachParamEffect(&other.actor, MakeAction("E_ID_1=\"fx\" E_TYPE_1=\"10004\""), 7, Entry(1)));
  EXPECT_TRUE(other.actor.calls.empty());
}

// The fixture's direction is +x and the actor stands at x = 10. A distance of 0.5 is under one
// unit and changes nothing, 20 gives 30, and 20 turned by 180 degrees gives -10. With distance 0
// the angle has nothing to turn.
TEST_F(SkillEffectsTest, OffsetsShorterThanAUnitAddNothing) {
  me.actor.position = NiPoint3(10.0f, 0.0f, 0.0f);
  struct Case {
    const char* fsm;
    float x;
  };
  const Case cases[] = {
      {"E_ID_1=\"fx\" E_TYPE_1=\"4\" E_DIST_1=\"0.5\"", 10.0f},
      {"E_ID_1=\"fx\" E_TYPE_1=\"4\" E_DIST_1=\"20\"", 30.0f},
      {"E_ID_1=\"fx\" E_TYPE_1=\"4\" E_DIST_1=\"0\" E_HORIZ_DEG_1=\"90\"", 10.0f},
      {"E_ID_1=\"fx\" E_TYPE_1=\"4\" E_DIST_1=\"20\" E_HORIZ_DEG_1=\"180\"", -10.0f},
  };
  for (const Case& c : cases) {
    me.actor.particlePoints.clear();
    ASSERT_TRUE(AttachParamEffect(&me.actor, MakeAction(c.fsm), 7, Entry(1))) << c.fsm;
    ASSERT_EQ(me.actor.particlePoints.size(), 1u);
    // The tolerance covers the rounding of the turned direction.
    EXPECT_NEAR(me.actor.particlePoints[0].x, c.x, 1e-3f) << c.fsm;
  }
}
