/*
 * Checks how an action's enter, leave, update, timer and casting callbacks combine the script's
 * answer with the rules of the action itself. The scripts record calls and often answer false, so
 * a test sees both that a script ran and whether its refusal counted. Actions come from the pool
 * by name after their XML has been added, and the fake actor's underControl switch separates the
 * local actor from remote ones. Broadcasts, effects and started actions are read back from the
 * recording fakes.
 */
#include <gtest/gtest.h>

#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Script callbacks that record their calls and answer false where a
// result is read.
constexpr const char* kRefusingScripts = R"(
function Act_Test_OnCheckCanEnter(actor, action) Record('check') return false end
function Act_Test_OnEnter(actor, action) Record('enter') return false end
function Act_Test_OnLeave(actor, action, cancel) Record('leave') return false end
function Act_Die_OnCheckCanEnter(actor, action) Record('die') return false end
function Act_Test_OnTimer(actor, time, action, id) Record(string.format('%.1f', time)) return true end
function Act_Stop_OnTimer(actor, time, action, id) Record('tick') return false end
function Act_Test_OnUpdate(actor, accum, frame, action) return false end
function Act_Test_OnCastingCompleted(actor, action) Record('cast') end
)";

class ActionCallbackTest : public ActionTest {
 protected:
  QdAction* Make(const std::string& name) { return QdActionPool::Instance().CreateAction(name); }
  void Release(QdAction*& action) { QdActionPool::Instance().ReleaseAction(action); }

  void AddScripted(const std::string& name, const std::string& script, const std::string& flags = "") {
    AddActionXml(name, "<ACTION ID=\"" + name + "\" " + flags + "><FSM SCRIPT=\"" + script + "\"/></ACTION>");
  }
};

}  // namespace

TEST_F(ActionCallbackTest, RemoteActorsEnterWhateverTheScriptSays) {
  ActionScripts scripts(kRefusingScripts);
  AddScripted("a_test", "Act_Test", "CHECK_CAN_ENTER=\"TRUE\"");
  AddScripted("a_die", "Act_Die", "CHECK_CAN_ENTER=\"TRUE\"");
  AddScripted("a_free", "Act_Test");
  FakeActionActor actor;
  QdAction* test = Make("a_test");
  QdAction* die = Make("a_die");
  QdAction* free = Make("a_free");
  // The script answers false here, yet a remote actor enters; the recorded calls below show that
  // it was asked all the same.
  EXPECT_TRUE(test->CheckCanEnter(&actor, test));
  // Act_Die is the exception: its refusal holds for a remote actor too.
  EXPECT_FALSE(die->CheckCanEnter(&actor, die));
  EXPECT_TRUE(test->Enter(&actor, test));
  EXPECT_TRUE(test->Leave(&actor, test, false));
  // Without CHECK_CAN_ENTER the script is not asked and the time stays.
  world.accumTime = 5.0f;
  EXPECT_TRUE(free->CheckCanEnter(&actor, free));
  EXPECT_EQ(free->GetActionEnterTime(), 0.0f);
  EXPECT_EQ(scripts.Calls(), "check die enter leave");

  // Once the actor is under local control, the script's false becomes the answer of the enter
  // check, of Enter and of Leave.
  actor.underControl = true;
  EXPECT_FALSE(test->CheckCanEnter(&actor, test));
  EXPECT_FALSE(test->Enter(&actor, test));
  EXPECT_FALSE(test->Leave(&actor, test, false));
  for (QdAction* action : {test, die, free}) Release(action);
}

TEST_F(ActionCallbackTest, MonsterInAnEffectRefusesIdleUntilTheEffectEnds) {
  AddScripted("a_idle", "Act_Idle", "TYPE=\"IDLE\"");
  AddScripted("a_hit", "Act_Hit", "TYPE=\"EFFECT\"");
  FakeActionActor monster;
  monster.unitType = UT_MONSTER;
  QdAction* idle = Make("a_idle");
  monster.current = Make("a_hit");
  // An action of type EFFECT that has not finished blocks a monster from going idle.
  EXPECT_FALSE(idle->CheckCanEnter(&monster, idle));
  // The effect's update reports its end.
  monster.current->Update(&monster, 0.0f, 0.0f);
  EXPECT_TRUE(monster.current->IsFinished());
  EXPECT_TRUE(idle->CheckCanEnter(&monster, idle));
  Release(idle);
}

TEST_F(ActionCallbackTest, TimersTickAtTheirIntervalsAndEndAtTheirDuration) {
  ActionScripts scripts(kRefusingScripts);
  AddScripted("a_test", "Act_Test");
  AddScripted("a_stop", "Act_Stop");
  FakeActionActor actor;
  QdAction* action = Make("a_test");
  world.accumTime = 10.0f;
  // An interval of zero or less is refused, so no timer starts that could tick without advancing.
  EXPECT_FALSE(action->StartTimer(1.0f, 0.0f, 1));
  EXPECT_FALSE(action->StartTimer(1.0f, -0.3f, 1));
  // Started at 10.0 with a duration of 1.0 and an interval of 0.3, the timer is due at 10.3, 10.6
  // and 10.9; the next tick at 11.2 would lie past its end at 11.0.
  ASSERT_TRUE(action->StartTimer(1.0f, 0.3f, 7));
  action->UpdateTimer(&actor, 10.5f);
  EXPECT_EQ(scripts.Calls(), "10.3");
  // One update makes up for both ticks due since the last, and the script receives the due times,
  // not 10.95.
  action->UpdateTimer(&actor, 10.95f);
  EXPECT_EQ(scripts.Calls(), "10.3 10.6 10.9");
  EXPECT_EQ(action->GetTimers().size(), 1u);
  action->UpdateTimer(&actor, 11.0f);
  EXPECT_TRUE(action->GetTimers().empty());
  EXPECT_EQ(scripts.Calls(), "10.3 10.6 10.9");

  // A false tick ends the timer even with more ticks due.
  QdAction* stop = Make("a_stop");
  // By 11.0 three ticks are due, but the script's false after the first leaves a single call.
  ASSERT_TRUE(stop->StartTimer(1.0f, 0.3f, 1));
  stop->UpdateTimer(&actor, 11.0f);
  EXPECT_EQ(scripts.Calls(), "10.3 10.6 10.9 tick");
  EXPECT_TRUE(stop->GetTimers().empty());
  Release(action);
  Release(stop);
}

TEST_F(ActionCallbackTest, EndedActionContinuesWithItsNextOrASpecialIdle) {
  ActionScripts scripts(kRefusingScripts);
  AddActionXml("a_test", R"(<ACTION ID="a_test" NEXT="a_battle_idle"><FSM SCRIPT="Act_Test"/></ACTION>)");
  AddScripted("a_SpecificIdle", "Act_Idle");
  AddScripted("a_plain", "Act_Test");
  ActionTestCharacter character;
  FakeActionActor& actor = character.actor;
  // With ability 4220 set to 1, the a_battle_idle named in NEXT is replaced by a_SpecificIdle,
  // both as the stored next name and as the action started.
  character.unit.SetAbil(4220, 1, false, false);
  QdAction* action = Make("a_test");
  EXPECT_FALSE(action->Update(&actor, 1.0f, 0.1f));
  EXPECT_EQ(action->GetNextActionName(), "a_SpecificIdle");
  EXPECT_EQ(actor.processed, std::vector<std::string>{"a_SpecificIdle"});
  // Without a next action nothing starts and the current one stays.
  QdAction* plain = Make("a_plain");
  EXPECT_FALSE(plain->Update(&actor, 1.0f, 0.1f));
  EXPECT_EQ(actor.processed.size(), 1u);
  Release(action);
  Release(plain);
}

TEST_F(ActionCallbackTest, CastingCompletedStartsCoolTimeOnlyForTheLocalActor) {
  ActionScripts scripts(kRefusingScripts);
  skills.Add({2001, 1, 1, 2, 0, L"a_test", {}});
  skills.Build();
  AddScripted("a_test", "Act_Test");
  ActionTestCharacter character;
  QdAction* action = Make("a_test");
  // For a remote actor the script is called and the action param is 2, but no cool time starts and
  // nothing is broadcast.
  action->CastingCompleted(&character.actor, action);
  EXPECT_EQ(action->GetActionParam(), 2);
  EXPECT_EQ(character.actor.Count("StartSkillCoolTime"), 0);
  EXPECT_TRUE(registry.broadcasts.empty());

  character.actor.underControl = true;
  // The counter is program-wide: the number it gives next follows a probe's.
  QdAction probe;
  // The probe takes number N, so the action must receive N + 1 whatever earlier tests used up.
  probe.SetActionInstanceID();
  action->CastingCompleted(&character.actor, action);
  EXPECT_TRUE(character.actor.Has("StartSkillCoolTime 2001"));
  EXPECT_EQ(action->GetActionInstanceID(), probe.GetActionInstanceID() + 1) << "a new instance number";
  EXPECT_EQ(action->GetTargetList().GetActionInstanceID(), action->GetActionInstanceID());
  ASSERT_EQ(registry.broadcasts.size(), 1u);
  EXPECT_EQ(scripts.Calls(), "cast cast");
  Release(action);
}

TEST_F(ActionCallbackTest, TargetListBroadcastRestoresTheActionParam) {
  AddScripted("a_test", "Act_Test");
  FakeActionPilot pilot;
  QdAction* action = Make("a_test");
  action->SetActionParam(3);
  action->BroadCastTargetListModify(&pilot, false);
  EXPECT_TRUE(registry.broadcasts.empty());
  action->BroadCastTargetListModify(&pilot, true);
  ASSERT_EQ(registry.broadcasts.size(), 1u);
  // The broadcast goes out with param 5, and the action's own 3 is back afterwards.
  EXPECT_EQ(registry.broadcasts[0].byParam, 5);
  EXPECT_EQ(action->GetActionParam(), 3);
  Release(action);
}

TEST_F(ActionCallbackTest, ABroadcastIsLoggedWithTheFrameAndEnablesTheAction) {
  AddScripted("a_test", "Act_Test");
  FakeActionPilot pilot;
  ActionSeams::Get().frameNumber = [] { return 4711; };
  QdAction* action = Make("a_test");
  action->SetActionParam(2);
  {
    EngineLogCapture log(10);
    action->BroadCast(&pilot);
    // The 2 is the action param set above and 4711 the frame number from the hook.
    EXPECT_TRUE(log.Saw("[QdAction] BroadCast Action(0,0,2,0)(4711)\n")) << log.Text();
  }
  EXPECT_TRUE(action->GetEnable());
  EXPECT_EQ(registry.broadcasts.size(), 1u);
  Release(action);
}

TEST_F(ActionCallbackTest, CleanUpKillsWhenTheActionWasTheLastOne) {
  skills.Add({2001, 1, 1, 2, 0, L"a_test", {}});
  skills.Build();
  AddScripted("a_test", "Act_Test");
  ActionTestCharacter character;
  // Ability 3090 holds the number of the action being cleaned up, which marks it as the last one;
  // the clean-up then adds effect 100002101.
  character.unit.SetAbil(3090, 2001, false, false);
  character.unit.SetAbil(101, 1, false, false);
  character.unit.SetAbil(7003, 900, false, false);
  character.unit.SetAbil(3652, 4, false, false);
  QdAction* action = Make("a_test");
  action->CleanUp(&character.actor, action);
  ASSERT_EQ(character.actor.effects.size(), 1u);
  EXPECT_EQ(character.actor.effects[0].iEffectNo, 100002101);
  // The gauge receives the value of ability 7003, and ability 3652 is reset from 4 to 0.
  EXPECT_TRUE(character.actor.Has("SetEnergyGaugeValue 900"));
  EXPECT_EQ(character.unit.GetAbil(3652), 0);
  ActionSeams::Get().singleMode = [] { return true; };
  // In single mode the clean-up adds no second effect, so the count stays at 1.
  action->CleanUp(&character.actor, action);
  EXPECT_EQ(character.actor.effects.size(), 1u);
  Release(action);
}
