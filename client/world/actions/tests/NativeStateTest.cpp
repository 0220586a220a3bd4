/*
 * Drives the native action states directly: a test looks a state up by name and calls its OnEnter,
 * OnUpdate, OnEvent or OnLeave with a fake actor and a pooled action. The states keep their
 * progress in the action's numbered params, so tests prepare and read these, along with the calls,
 * walks and positions the actor recorded. Time comes in as an OnUpdate argument or through
 * world.accumTime, so nothing waits on a real clock. Script globals, ability values and the
 * replaceable seam functions supply the remaining input. A false from OnUpdate ends the action,
 * often after it has named the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/text/Stream.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSMFuncMgr.h"
#include "client/world/actions/QdActionFSM_Base.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "testing/Fixture.h"

namespace {

// The definitions made here lack USE_CFUNC, so their actions carry no native state of their own.
// State and action are therefore paired freely by each test, which lets one a_idle action go
// through both Act_Idle and Act_Idle_Bear.
class NativeStateTest : public ActionTest {
 protected:
  NativeStateTest() {
    for (const char* name : {"a_idle", "a_run", "a_jump", "a_walk", "a_dash", "a_dash_jump", "a_melee_01",
                             "a_dash_attack", "a_skill", "a_effect"}) {
      // Each definition gets five slots because the states select slots by index, up to slot 4 for
      // the double jump.
      AddActionXml(name, std::string("<ACTION ID=\"") + name + "\"><SLOT NAME=\"s0\"/><SLOT NAME=\"s1\"/>" +
                             "<SLOT NAME=\"s2\"/><SLOT NAME=\"s3\"/><SLOT NAME=\"s4\"/><FSM SCRIPT=\"Act_Test\"/>" +
                             "</ACTION>");
    }
  }
  // The seams are shared by the whole process. Resetting them keeps a handler that captured a
  // test's local variable, such as the casting counter, from being called after that variable is
  // gone.
  ~NativeStateTest() override { SkillFuncSeams::Get() = SkillFuncSeams(); }

  static QdActionFSM_Base* State(const char* name) { return QdActionFSMFuncMgr::Instance().GetFSM(name); }
  // Every action made here is remembered for TearDown, so a test must not release one itself. The
  // actions outlive the actors local to the test body.
  QdAction* Make(const std::string& name) {
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    made.push_back(action);
    return action;
  }
  void TearDown() override {
    for (QdAction*& action : made) QdActionPool::Instance().ReleaseAction(action);
  }

  std::vector<QdAction*> made;
};

}  // namespace

TEST_F(NativeStateTest, StatesAreFoundByTheirExactNames) {
  // The count is exact: registering or removing a native state means changing this number too.
  EXPECT_EQ(QdActionFSMFuncMgr::Instance().GetCount(), 15u);
  EXPECT_NE(State("Act_Idle"), nullptr);
  EXPECT_NE(State("CommonSkillAction"), nullptr);
  // The lookup neither trims spaces nor folds case, and an unknown name gives null. Idle, run and
  // dash have a bear variant, but walk has none.
  EXPECT_EQ(State("Act_Idle "), nullptr);
  EXPECT_EQ(State("act_idle"), nullptr);
  EXPECT_EQ(State("Act_Walk_Bear"), nullptr);
  // A definition naming a native state keeps it only with USE_CFUNC.
  AddActionXml("a_native", R"(<ACTION ID="a_native" USE_CFUNC="TRUE"><FSM SCRIPT="Act_Run"/></ACTION>)");
  AddActionXml("a_scripted", R"(<ACTION ID="a_scripted"><FSM SCRIPT="Act_Run"/></ACTION>)");
  EXPECT_EQ(Make("a_native")->GetNativeState(), State("Act_Run"));
  EXPECT_EQ(Make("a_scripted")->GetNativeState(), nullptr);
}

TEST_F(NativeStateTest, IdlePlaysItsLoopsThenOneVariant) {
  FakeActionActor actor;
  actor.unitType = UT_MONSTER;
  QdAction* idle = Make("a_idle");
  {
    // The scripted draw of 0 fixes the loop count at four; the block limits it to OnEnter, where
    // the count is drawn.
    ScriptedRandom random({0});
    ASSERT_TRUE(State("Act_Idle")->OnEnter(&actor, idle));
  }
  EXPECT_EQ(idle->GetParamInt(4), 4);
  EXPECT_EQ(idle->GetParam(2), "4.000000");
  actor.animationDone = true;
  // With the animation reported as done, each update finishes one loop. Of the four, three play
  // with 1 and the last plays with 0 and raises param 6, which the following update clears again.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(State("Act_Idle")->OnUpdate(&actor, idle, 1.0f, 0.1f));
  EXPECT_EQ(actor.Count("PlayCurrentSlot 1"), 3);
  EXPECT_EQ(actor.Count("PlayCurrentSlot 0"), 1);
  EXPECT_EQ(idle->GetParamInt(6), 1);
  EXPECT_TRUE(State("Act_Idle")->OnUpdate(&actor, idle, 1.0f, 0.1f));
  EXPECT_EQ(idle->GetParamInt(6), 0);
}

TEST_F(NativeStateTest, IdleLeavesForRunAndFall) {
  FakeActionActor actor;
  QdAction* idle = Make("a_idle");
  ASSERT_TRUE(State("Act_Idle")->OnEnter(&actor, idle));
  // A remote actor with a direction runs and keeps idling this frame.
  actor.direction = 2;
  EXPECT_TRUE(State("Act_Idle")->OnUpdate(&actor, idle, 1.0f, 0.1f));
  EXPECT_TRUE(actor.Has("ReserveTransitAction a_run 2"));
  // The count stays at one because the bear idle, given the same direction, asks for no run.
  EXPECT_TRUE(State("Act_Idle_Bear")->OnUpdate(&actor, idle, 1.0f, 0.1f));
  EXPECT_EQ(actor.Count("ReserveTransitAction a_run"), 1);
  // In the air and falling: the idle ends into a jump in its falling slot.
  actor.direction = 0;
  actor.onFloor = false;
  actor.velocity = NiPoint3(0.0f, 0.0f, -5.0f);
  EXPECT_FALSE(State("Act_Idle")->OnUpdate(&actor, idle, 1.0f, 0.1f));
  EXPECT_EQ(idle->GetNextActionName(), "a_jump");
  // OnLeave receives the action that comes next, not the one being left, so the idle has to be the
  // actor's current action for the call. The state then prepares the jump itself: its slot and its
  // broadcast flag.
  actor.current = idle;
  QdAction* jump = Make("a_jump");
  EXPECT_TRUE(State("Act_Idle")->OnLeave(&actor, jump, false));
  actor.current = nullptr;
  EXPECT_EQ(jump->GetCurrentSlot(), 2u);
  EXPECT_TRUE(jump->GetDoNotBroadCast());
}

TEST_F(NativeStateTest, BattleIdleEndsAfterThreeSeconds) {
  FakeActionActor actor;
  QdAction* idle = Make("a_idle");
  ASSERT_TRUE(State("Act_Idle")->OnEnter(&actor, idle));
  idle->SetSlot(1);
  // The three seconds run from this first update at 10.0. At 13.0 exactly three have passed and
  // the idle stays; 13.01 is past the limit and ends it into a new a_idle.
  EXPECT_TRUE(State("Act_Idle")->OnUpdate(&actor, idle, 10.0f, 0.1f));
  EXPECT_TRUE(State("Act_Idle")->OnUpdate(&actor, idle, 13.0f, 0.1f));
  EXPECT_FALSE(State("Act_Idle")->OnUpdate(&actor, idle, 13.01f, 0.1f));
  EXPECT_EQ(idle->GetNextActionName(), "a_idle");
}

TEST_F(NativeStateTest, WalkSpeedFollowsTheUnitAndSingleMode) {
  FakeActionActor actor;
  actor.abils = {{7083, 100}, {7081, 50}};
  QdAction* walk = Make("a_walk");
  ASSERT_TRUE(State("Act_Walk")->OnUpdate(&actor, walk, 1.0f, 0.1f));
  ASSERT_EQ(actor.walks.size(), 1u);
  // The walk moves at 0.6 of ability 7083: 100 gives 60. The animation rate does not use that
  // reduced speed: it is 100 / 50 = 2, not 60 / 50.
  EXPECT_FLOAT_EQ(actor.walks[0].speed, 60.0f);
  EXPECT_FLOAT_EQ(actor.animSpeed, 2.0f);
  ActionSeams::Get().singleMode = [] { return true; };
  ASSERT_TRUE(State("Act_Walk")->OnUpdate(&actor, walk, 1.0f, 0.1f));
  // Single mode multiplies the walk by 1.2, so 60 becomes 72. The mode is read at each update,
  // with no new entry needed.
  EXPECT_FLOAT_EQ(actor.walks[1].speed, 72.0f);
}

TEST_F(NativeStateTest, SynchronisedRunLandsExactlyOnItsTarget) {
  FakeActionActor actor;
  actor.abils = {{7083, 100}};
  QdAction* run = Make("a_run");
  // A point in param 0 is what makes the run synchronised; OnEnter notes it by setting param 3 to
  // 1.
  run->SetParamAsPoint(0, NiPoint3(100.0f, 0.0f, 0.0f));
  ASSERT_TRUE(State("Act_Run")->OnEnter(&actor, run));
  EXPECT_EQ(run->GetParamInt(3), 1);
  EXPECT_TRUE(State("Act_Run")->OnUpdate(&actor, run, 1.0f, 0.1f));
  EXPECT_FLOAT_EQ(actor.movingDelta.x, 100.0f);
  // At 97 the run is 3 short of its target. It sets the position to the target itself and ends, so
  // no rounding error remains between the actor and the point it was sent to.
  actor.position = NiPoint3(97.0f, 0.0f, 0.0f);
  EXPECT_FALSE(State("Act_Run")->OnUpdate(&actor, run, 1.1f, 0.1f));
  EXPECT_EQ(actor.position, NiPoint3(100.0f, 0.0f, 0.0f));
  // Past the target the run also lands on it.
  actor.position = NiPoint3(120.0f, 0.0f, 0.0f);
  EXPECT_FALSE(State("Act_Run")->OnUpdate(&actor, run, 1.2f, 0.1f));
  EXPECT_EQ(actor.position, NiPoint3(100.0f, 0.0f, 0.0f));
}

// The local player's free run takes the held key's direction as it enters,
// before the turn and the request that follow the entry; a run of another
// actor, or without a direction, takes it at its first step.
TEST_F(NativeStateTest, TheLocalPlayersRunTakesItsDirectionOnEntering) {
  // The second and third rows each change one value of the first, so each condition is shown to be
  // needed by itself.
  const struct {
    bool mine;
    uint8_t direction;
    const char* calls;
  } cases[] = {{true, 2, "TakeMovingDirection 2"}, {true, 0, ""}, {false, 2, ""}};
  for (const auto& entry : cases) {
    // to_string prints the uint8_t direction as a number; streaming it would print a character.
    SCOPED_TRACE(std::to_string(entry.mine) + " " + std::to_string(entry.direction));
    FakeActionActor actor;
    actor.mine = entry.mine;
    actor.direction = entry.direction;
    QdAction* run = Make("a_run");
    ASSERT_TRUE(State("Act_Run")->OnEnter(&actor, run));
    std::string calls;
    for (const std::string& call : actor.calls) {
      // Matches are joined, not just detected, so taking the direction twice would also fail the
      // comparison.
      if (call.rfind("TakeMovingDirection", 0) == 0) calls += call;
    }
    EXPECT_EQ(calls, entry.calls);
  }
}

TEST_F(NativeStateTest, ForcedRunSpeedAndTheRunRefusals) {
  FakeActionActor actor;
  actor.abils = {{7083, 80}, {7081, 75}};
  actor.direction = 1;
  QdAction* run = Make("a_run");
  // A value in param 4 replaces the speed from ability 7083, so 150 is used and not 80. The
  // animation follows the forced speed: 150 / 75 = 2.
  run->SetParamInt(4, 150);
  ASSERT_TRUE(State("Act_Run")->OnUpdate(&actor, run, 1.0f, 0.1f));
  EXPECT_FLOAT_EQ(actor.walks[0].speed, 150.0f);
  EXPECT_FLOAT_EQ(actor.animSpeed, 2.0f);
  AddActionXml("a_running", R"(<ACTION ID="a_running"/>)");
  actor.current = Make("a_running");
  EXPECT_TRUE(State("Act_Run")->OnEnter(&actor, run));
  // With a_running as the current action the plain run may enter, while the bear run refuses.
  EXPECT_FALSE(State("Act_Run_Bear")->OnEnter(&actor, run));
  actor.current = Make("a_run");
  // A run does not restart over a current a_run, unless the actor is following.
  EXPECT_FALSE(State("Act_Run")->OnCheckCanEnter(&actor, run));
  actor.following = true;
  EXPECT_TRUE(State("Act_Run")->OnCheckCanEnter(&actor, run));
  actor.current = nullptr;
}

TEST_F(NativeStateTest, JumpForceTravelsWithTheActionRequest) {
  ActionScripts scripts("jumpForce = 300");
  ActionTestCharacter character;
  FakeActionActor& actor = character.actor;
  actor.abils = {{7083, 100}};
  actor.current = Make("a_idle");
  QdAction* jump = Make("a_jump");
  jump->SetParamFloat(4, 12.5f);
  jump->SetParamInt(7, 0);
  Kt::Stream sent;
  // The jump appends param 4 as a four-byte float and then param 7 as a four-byte integer. The
  // receiver reads them in that order, so both sides have to change together.
  State("Act_Jump")->OnOverridePacket(&actor, jump, sent);
  const vtest::Bytes tail = vtest::HexBytes("00004841 00000000");
  // Just the unread bytes, from the read position to the write position, are compared.
  EXPECT_EQ(vtest::Bytes(sent.Data().begin() + sent.RdPos(), sent.Data().begin() + sent.WrPos()), tail);

  QdAction* received = Make("a_jump");
  auto packet = std::make_unique<Kt::Stream>();
  packet->Push(tail.data(), tail.size());
  received->SetParamAsPacket(std::move(packet));
  ASSERT_TRUE(State("Act_Jump")->OnCheckCanEnter(&actor, received));
  ASSERT_TRUE(State("Act_Jump")->OnEnter(&actor, received));
  // The received 12.5 wins over the script's jumpForce of 300, so both ends jump with the sender's
  // force.
  EXPECT_FLOAT_EQ(received->GetParamFloat(4), 12.5f);

  // A force that is no sane number is not used: the default follows.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1.0e9f}) {
    QdAction* hostile = Make("a_jump");
    auto badPacket = std::make_unique<Kt::Stream>();
    badPacket->Push(bad);
    badPacket->Push(int32_t{0});
    hostile->SetParamAsPacket(std::move(badPacket));
    ASSERT_TRUE(State("Act_Jump")->OnCheckCanEnter(&actor, hostile));
    ASSERT_TRUE(State("Act_Jump")->OnEnter(&actor, hostile));
    EXPECT_FLOAT_EQ(hostile->GetParamFloat(4), 300.0f) << bad;
  }
  actor.current = nullptr;
}

TEST_F(NativeStateTest, JumpsNeedMovementAndDoubleJumpsHalveTheForce) {
  ActionScripts scripts("jumpForce = 300");
  ActionTestCharacter character;
  FakeActionActor& actor = character.actor;
  actor.current = Make("a_idle");
  QdAction* jump = Make("a_jump");
  // Without ability 7083 the actor cannot move and the jump is refused; single mode lifts that
  // condition.
  EXPECT_FALSE(State("Act_Jump")->OnCheckCanEnter(&actor, jump));
  ActionSeams::Get().singleMode = [] { return true; };
  EXPECT_TRUE(State("Act_Jump")->OnCheckCanEnter(&actor, jump));
  ActionSeams::Get().singleMode = nullptr;

  actor.abils = {{7083, 100}, {3068, 1}};
  actor.params["DOUBLE_JUMP"] = "TRUE";
  actor.current = Make("a_jump");
  // The second jump is granted while leaving a jump in slot 1. OnLeave writes jump_again into
  // param 1 of the new action, and OnEnter later reads it there.
  actor.current->SetSlot(1);
  QdAction* second = Make("a_jump");
  second->SetEnable(true);
  EXPECT_TRUE(State("Act_Jump")->OnLeave(&actor, second, false));
  EXPECT_EQ(second->GetParam(1), "jump_again");
  // Off the floor, the mark in param 1 is what lets a jump enter. The second has it and starts
  // with 300 / 2 = 150 in slot 4; the third, left unmarked, is refused.
  actor.onFloor = false;
  ASSERT_TRUE(State("Act_Jump")->OnEnter(&actor, second));
  EXPECT_TRUE(actor.Has("StartJump 150"));
  EXPECT_EQ(second->GetCurrentSlot(), 4u);
  // A third jump from the double jump gets no second chance in the air.
  actor.current = second;
  QdAction* third = Make("a_jump");
  third->SetEnable(true);
  EXPECT_TRUE(State("Act_Jump")->OnLeave(&actor, third, false));
  EXPECT_EQ(third->GetParam(1), "null");
  EXPECT_FALSE(State("Act_Jump")->OnEnter(&actor, third));
  EXPECT_EQ(third->GetCurrentSlot(), 2u);
  actor.current = nullptr;
}

TEST_F(NativeStateTest, DashStopsExactlyAtItsReach) {
  ActionScripts scripts("function GetDashSpeed() return 1000 end function GetDashFreezeTime() return 0.2 end");
  FakeActionActor actor;
  actor.mine = true;
  QdAction* dash = Make("a_dash");
  world.accumTime = 5.0f;
  ASSERT_TRUE(State("Act_Dash")->OnEnter(&actor, dash));
  EXPECT_FLOAT_EQ(dash->GetParamFloat(1), 1000.0f);
  // Height is left out of the distance: 60 and 80 give 100, and the 7 adds nothing. With a reach
  // of 130, 30 remain, and 30 / 0.05 gives the speed of 600 expected below.
  actor.position = NiPoint3(60.0f, 80.0f, 7.0f);  // 100 from the start in the plane
  ASSERT_TRUE(State("Act_Dash")->OnUpdate(&actor, dash, 5.05f, 0.05f));
  // 1000 * 0.05 would reach 150; the frame stops it at 130.
  EXPECT_FLOAT_EQ(actor.walks.back().speed, 600.0f);
  EXPECT_FLOAT_EQ(dash->GetParamFloat(1), 550.0f);
  // A frame without time moves nothing and divides by nothing.
  ASSERT_TRUE(State("Act_Dash")->OnUpdate(&actor, dash, 5.05f, 0.0f));
  EXPECT_TRUE(std::isfinite(actor.walks.back().speed));
  // The freeze begins here, shown by param 4. At 5.61 it has lasted 0.21, more than the script's
  // 0.2, and the dash ends.
  ASSERT_TRUE(State("Act_Dash")->OnUpdate(&actor, dash, 5.4f, 0.05f));
  EXPECT_EQ(dash->GetParamInt(4), 1);
  EXPECT_FALSE(State("Act_Dash")->OnUpdate(&actor, dash, 5.61f, 0.05f));
  EXPECT_EQ(dash->GetParam(2), "end");
}

TEST_F(NativeStateTest, MeleeDuringADashBecomesTheDashAttack) {
  ActionScripts scripts("function GetDashSpeed() return 500 end");
  ActionTestCharacter character;
  FakeActionActor& actor = character.actor;
  character.pilot.baseClass = 1;
  QdAction* dash = Make("a_dash");
  actor.current = dash;
  QdAction* melee = Make("a_melee_01");
  // The dash refuses to be left whether or not it converts the melee, so the return value cannot
  // tell the cases apart; param 2 does.
  EXPECT_FALSE(State("Act_Dash")->OnLeave(&actor, melee, false));
  EXPECT_EQ(dash->GetParam(2), "null");
  actor.weaponType = 3;
  EXPECT_FALSE(State("Act_Dash")->OnLeave(&actor, melee, false));
  EXPECT_EQ(dash->GetParam(2), "ToDashAttack!");
  EXPECT_EQ(dash->GetNextActionName(), "a_dash_attack");
  // The mark left by OnLeave ends the dash at its next update, which is when the dash attack named
  // there can follow.
  EXPECT_FALSE(State("Act_Dash")->OnUpdate(&actor, dash, 1.0f, 0.05f));
  EXPECT_EQ(dash->GetParam(2), "end");
  // The bear variant converts nothing.
  QdAction* bearDash = Make("a_dash");
  actor.current = bearDash;
  EXPECT_FALSE(State("Act_Dash_Bear")->OnLeave(&actor, melee, false));
  EXPECT_EQ(bearDash->GetParam(2), "null");
  actor.current = nullptr;
}

TEST_F(NativeStateTest, DividedDamageHitsAddUpToTheTotal) {
  skills.Add({7001, 1, 1, 0x2, 0, L"a_skill", {}});
  skills.Build();
  ActionTestCharacter caster;
  ActionTestCharacter target(UT_MONSTER);
  target.unit.SetAbil(101, 500, false, false);
  caster.actor.mine = true;
  // The target list is given GUIDs alone, so both characters must be registered for the state to
  // reach their actors.
  registry.Add(caster);
  registry.Add(target);
  QdAction* skill = Make("a_skill");
  QdActionResult result;
  result.SetValue(100);
  skill->AddTarget(target.Guid(), 0, &result);
  skill->GetTargetList().SetCasterGUID(caster.Guid());
  skill->GetTargetList().SetActionNo(7001);
  caster.actor.current = skill;
  ASSERT_TRUE(State("Skill_Wolf_Rush_Play")->OnEnter(&caster.actor, skill));
  nativestate::SkillHelpFunc_SetDividedHitCount(skill, 3);
  // The event deals the first part and the updates at 0.2 and 0.4 the others. 100 / 3 is 33, and
  // the last hit takes what is left, 100 - 66 = 34, so no damage is lost to rounding.
  EXPECT_TRUE(State("Skill_Wolf_Rush_Play")->OnEvent(&caster.actor, "hit", 0));
  for (float t : {0.2f, 0.4f}) EXPECT_TRUE(State("Skill_Wolf_Rush_Play")->OnUpdate(&caster.actor, skill, t, 0.1f));
  std::vector<int32_t> numbers;
  for (const auto& number : target.actor.damageNumbers) numbers.push_back(number.iValue);
  EXPECT_EQ(numbers, (std::vector<int32_t>{33, 33, 34}));
  // Param 4 reads 2 after three hits here and after a single one below: it marks the damage as
  // dealt and does not count hits.
  EXPECT_EQ(skill->GetParamInt(4), 2);
  EXPECT_EQ(target.actor.Count("AttachParticleToPoint 12 e_dmg"), 3);
  // A hit count below one deals the whole damage at once.
  QdAction* whole = Make("a_skill");
  whole->AddTarget(target.Guid(), 0, &result);
  whole->GetTargetList().SetCasterGUID(caster.Guid());
  whole->GetTargetList().SetActionNo(7001);
  // Param 10008 holds the divided hit count. Zero must not be used as a divisor, so the end event
  // deals the full 100.
  whole->SetParamInt(10008, 0);
  caster.actor.current = whole;
  target.actor.damageNumbers.clear();
  EXPECT_TRUE(State("Skill_Wolf_Rush_Play")->OnEvent(&caster.actor, "end", 0));
  ASSERT_EQ(target.actor.damageNumbers.size(), 1u);
  EXPECT_EQ(target.actor.damageNumbers[0].iValue, 100);
  EXPECT_EQ(whole->GetParamInt(4), 2);
  caster.actor.current = nullptr;
}

TEST_F(NativeStateTest, BlitzFliesTowardsItsTargetAndNeedsGroundForExplosions) {
  FakeActionActor actor;
  QdAction* blitz = Make("a_skill");
  actor.current = blitz;
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnEnter(&actor, blitz));
  EXPECT_EQ(actor.position, NiPoint3(0.0f, 0.0f, 150.0f));
  // A target on the start leaves the actor in place.
  for (int32_t key : {30, 31, 32}) blitz->SetParamFloat(key, blitz->GetParamFloat(key + 3));
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnUpdate(&actor, blitz, 0.0f, 0.1f));
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnUpdate(&actor, blitz, 0.2f, 0.1f));
  EXPECT_EQ(actor.position, NiPoint3(0.0f, 0.0f, 150.0f));
  blitz->SetParamFloat(30, 100.0f);
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnUpdate(&actor, blitz, 0.3f, 0.1f));
  // The actor goes beyond the target's x of 100: the target gives the direction and is not where
  // the flight stops.
  EXPECT_FLOAT_EQ(actor.position.x, 180.0f);
  // Over a void no explosion shows and none is counted.
  blitz->SetSlot(2);
  blitz->SetParamInt(4, 2);
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnUpdate(&actor, blitz, 0.5f, 0.1f));
  EXPECT_EQ(blitz->GetParamInt(8), 0);
  // Once the ray finds ground, the same slot and params give one explosion, counted in param 8,
  // with one sound.
  world.rayHit = NiPoint3(1.0f, 2.0f, 3.0f);
  ASSERT_TRUE(State("Skill_Blitz_Play")->OnUpdate(&actor, blitz, 0.6f, 0.1f));
  EXPECT_EQ(blitz->GetParamInt(8), 1);
  EXPECT_EQ(world.sounds, std::vector<std::string>{"Missile"});
  actor.current = nullptr;
}

TEST_F(NativeStateTest, CommonSkillActionCompletesCastingUnlessParamOne) {
  int completed = 0;
  SkillFuncSeams::Get().onCastingCompleted = [&completed](IActionActor*, QdAction*) { ++completed; };
  FakeActionActor actor;
  QdAction* skill = Make("a_skill");
  skill->SetActionParam(1);
  EXPECT_TRUE(State("CommonSkillAction")->OnEnter(&actor, skill));
  EXPECT_EQ(completed, 0);
  skill->SetActionParam(2);
  EXPECT_TRUE(State("CommonSkillAction")->OnEnter(&actor, skill));
  EXPECT_EQ(completed, 1);
  // The action param is still 2 here, so it is the refused entry that keeps the casting from being
  // completed.
  SkillFuncSeams::Get().onEnter = [](IActionActor*, QdAction*) { return false; };
  EXPECT_FALSE(State("CommonSkillAction")->OnEnter(&actor, skill));
  EXPECT_EQ(completed, 1);
}

TEST_F(NativeStateTest, AutoFireQueuesTheAttackOncePerDelay) {
  ActionScripts scripts("function GetAutoFireDelayTime(class) return 0.5 end");
  ActionTestCharacter character;
  FakeActionActor& actor = character.actor;
  actor.mine = true;
  actor.normalAttack = "a_melee_01";
  ActionSeams::Get().keyIsDown = [](uint32_t ukey) { return ukey == 1045; };
  // The last fire time lives as long as the program: each run starts later.
  static float base = 100.0f;
  base += 10.0f;
  // Shots fall at 0.0 and 0.6. At 0.2 and 0.4 the delay of 0.5 has not passed, and the repeated
  // 0.6 comes no time after the second shot.
  for (float t : {0.0f, 0.2f, 0.4f, 0.6f, 0.6f}) {
    world.accumTime = base + t;
    nativestate::Act_Idle_DoAutoFire(&actor);
  }
  EXPECT_EQ(actor.Count("ReserveTransitAction a_melee_01"), 2);
}
