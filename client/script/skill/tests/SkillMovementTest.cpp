/*
 * Tests how a skill moves its actor. A "move_start" event reads a numbered movement group from the
 * FSM attributes into the action's parameters from 11000 on, and UpdateSkillMove then turns those
 * into the actor's movingDelta or position each frame. Parameter 11000 is 1 while the movement
 * runs and 0 once it has ended. Some tests go through the event, others write the parameters
 * themselves to try the frame step or the goal alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/script/RuntimeGlobals.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillMovement.h"
#include "client/script/skill/tests/SkillFixture.h"

namespace {

// The clock lambda captures nothing, so the time it returns is kept out here.
float g_fSkillMoveAppTime = 0.0f;

class SkillMovementTest : public SkillFixture {
 protected:
  void TearDown() override {
    // The clock is static state of RuntimeGlobals and would otherwise be left set for later tests.
    RuntimeGlobals::SetApplicationClock(nullptr);
    SkillFixture::TearDown();
  }
  void SetUp() override {
    SkillFixture::SetUp();
    // Ground everywhere, 20 below the ray's start.
    world.rayAnswer = [](const NiPoint3& start, const NiPoint3&) { return start - NiPoint3(0.0f, 0.0f, 20.0f); };
  }
  // Starts movement group 1 of a skill of the local player.
  QdAction* Start(const std::string& group) {
    QdAction* action = Perform(me, "MOVE_GOAL_POS_TARGET_1=\"SELF\" MOVE_GOAL_POS_DIST_DIR_1=\"SELF\" " + group);
    // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed start
    // is reported here and the test goes on.
    EXPECT_TRUE(skilllib::SkillFunc_OnEvent(&me.actor, "move_start", 0));
    EXPECT_EQ(skillparam::GetInt(action, 11000), 1) << group;
    return action;
  }
  static bool Finite(const NiPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
};

}  // namespace

TEST_F(SkillMovementTest, EveryTypeStaysFiniteAndEndsWithoutTimeOrSpeed) {
  // Each row leaves a speed or a time at zero or unset, and the update below gets a frame time of
  // 0 as well. A division by one of them would show up as an infinite or NaN coordinate.
  const char* const groups[] = {
      "MOVE_TYPE_1=\"I\" MOVE_GOAL_POS_DIST_1=\"100\" MOVE_COMPLETE_TIME_1=\"0\"",
      "MOVE_TYPE_1=\"V\" MOVE_SPEED_1=\"0\"",
      "MOVE_TYPE_1=\"SEEK\" MOVE_GOAL_POS_DIST_1=\"100\" MOVE_SPEED_1=\"0\"",
      "MOVE_TYPE_1=\"TELEPORT\"",
  };
  for (const char* group : groups) {
    // The groups share one actor, so each starts again from the same place and at rest.
    me.actor.position = NiPoint3(1.0f, 2.0f, 0.0f);
    me.actor.movingDelta = NiPoint3(0.0f, 0.0f, 0.0f);
    QdAction* action = Start(group);
    skilllib::UpdateSkillMove(&me.actor, action, 0.0f, 0.0f);
    EXPECT_TRUE(Finite(me.actor.movingDelta)) << group;
    EXPECT_TRUE(Finite(me.actor.position)) << group;
    skilllib::SkillFunc_OnEvent(&me.actor, "move_stop", 0);
    skilllib::SetSkillMoving(&me.actor, action, false);
    EXPECT_EQ(skillparam::GetInt(action, 11000), 0) << group;
  }
}

// Once its time is up the straight movement only stops: the actor stays
// where the earlier frames' deltas took it, even short of the goal. Its
// times are the application's; the world's clock runs apart here.
TEST_F(SkillMovementTest, StraightMovementStopsWhenItsTimeIsUpWithoutPlacingTheActor) {
  g_fSkillMoveAppTime = 10.0f;
  RuntimeGlobals::SetApplicationClock([] { return g_fSkillMoveAppTime; });
  // Far from the application's 10, so that a start time taken from the wrong clock would be
  // noticed.
  world.accumTime = 500.0f;
  me.actor.position = NiPoint3(0.0f, 0.0f, 0.0f);
  QdAction* action = Start("MOVE_TYPE_1=\"I\" MOVE_GOAL_POS_DIST_1=\"100\" MOVE_COMPLETE_TIME_1=\"0.5\"");
  RuntimeGlobals::SetApplicationClock(nullptr);
  EXPECT_FLOAT_EQ(skillparam::GetFloat(action, 11004), 10.0f);
  // The end is the start plus the complete time: 10 + 0.5.
  EXPECT_FLOAT_EQ(skillparam::GetFloat(action, 11005), 10.5f);
  world.accumTime = 0.0f;
  skilllib::UpdateSkillMove(&me.actor, action, 10.25f, 0.25f);
  // The delta is a speed per second: 100 units in 0.5 seconds make 200, along x because the actor
  // looks that way.
  EXPECT_NEAR(me.actor.movingDelta.x, 200.0f, 1e-2f);
  me.actor.position = NiPoint3(40.0f, 0.0f, 0.0f);
  // 11.0 is past the end at 10.5. The actor was set to 40, short of the goal at 100, and has to
  // stay there with its delta back at zero.
  skilllib::UpdateSkillMove(&me.actor, action, 11.0f, 0.75f);
  EXPECT_EQ(skillparam::GetInt(action, 11000), 0);
  EXPECT_EQ(me.actor.position, NiPoint3(40.0f, 0.0f, 0.0f));
  EXPECT_EQ(me.actor.movingDelta, NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST_F(SkillMovementTest, SeekSnapsToTheGoalWhenOneFrameReachesIt) {
  third.actor.position = NiPoint3(6.0f, 0.0f, 0.0f);
  QdAction* action = Perform(me, "");
  skillparam::SetInt(action, 11008, 3);
  skillparam::SetInt(action, 11000, 1);
  skillparam::SetFloat(action, 11016, 300.0f);
  skillparam::SetInt(action, 11010, 1);
  // The goal is looked up from this character when the update runs, so its position of 6 is what
  // the actor lands on.
  skillparam::SetGuid(action, 11011, third.Guid());
  skilllib::UpdateSkillMove(&me.actor, action, 0.0f, 0.016f);
  EXPECT_EQ(skillparam::GetInt(action, 11000), 0);
  // The snap writes the position itself, and the movement ends in the same call.
  EXPECT_EQ(me.actor.position, NiPoint3(6.0f, 0.0f, 0.0f));
}

TEST_F(SkillMovementTest, TeleportMovesAtMostItsReachInOneFrame) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 7001;
  skill.kActionName = L"a_blink";
  skill.kAbils = {{5501, 200}};
  skills.Add(skill);
  skills.Build();
  QdAction* action = Perform(me, "", 1, "a_blink");
  skillparam::SetInt(action, 11008, 5);
  skillparam::SetInt(action, 11000, 1);
  skillparam::SetPoint(action, 11001, NiPoint3(500.0f, 0.0f, 0.0f));
  skilllib::UpdateSkillMove(&me.actor, action, 0.0f, 0.5f);
  EXPECT_EQ(skillparam::GetInt(action, 11000), 0);
  // The goal is 500 away but ability 5501 allows 200. The delta is per second, so it is multiplied
  // by the frame time again: 400 * 0.5 = 200. The movement ends although the goal was not reached.
  EXPECT_NEAR(me.actor.movingDelta.x * 0.5f, 200.0f, 1e-3f);
}

TEST_F(SkillMovementTest, AMissingGroupStillCountsItsEvent) {
  QdAction* action = Perform(me, "MOVE_TYPE_2=\"TELEPORT\" MOVE_GOAL_POS_TARGET_2=\"SELF\" MOVE_GOAL_POS_DIST_DIR_2=\"SELF\"");
  // The first event looks for group 1, finds none and starts nothing, but is counted in 11003.
  // That is why the second event reads group 2 and starts it.
  skilllib::SkillFunc_OnEvent(&me.actor, "move_start", 0);
  EXPECT_EQ(skillparam::GetInt(action, 11000), 0);
  skilllib::SkillFunc_OnEvent(&me.actor, "move_start", 0);
  EXPECT_EQ(skillparam::GetInt(action, 11000), 1);
  EXPECT_EQ(skillparam::GetInt(action, 11003), 2);
}

TEST_F(SkillMovementTest, FollowedGoalsReAimAsStored) {
  third.actor.position = NiPoint3(100.0f, 0.0f, 0.0f);
  third.actor.movingDir = NiPoint3(1.0f, 0.0f, 0.0f);
  QdAction* action = Perform(me, "");
  skillparam::SetInt(action, 11010, 1);
  skillparam::SetGuid(action, 11011, third.Guid());
  skillparam::SetPoint(action, 11015, NiPoint3(1.0f, 0.0f, 0.0f));
  skillparam::SetFloat(action, 11013, 10.0f);
  // (vertical 0, horizontal 90 degrees): the horizontal turn is about up.
  skillparam::SetPoint(action, 11012, NiPoint3(0.0f, 1.5707963f, 0.0f));
  // The goal is the followed character's place plus 10 units along the stored direction after its
  // turn: x turned by 90 degrees about up becomes y, which gives (100, ±10, 0). The test leaves
  // the side open.
  const NiPoint3 goal = skilllib::GetSkillMoveGoalPos(action);
  EXPECT_NEAR(goal.x, 100.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(goal.y), 10.0f, 1e-3f);
  EXPECT_NEAR(goal.z, 0.0f, 1e-3f);
}
