/*
 * Checks the skill settings that are read from an action's text parameters and the decisions made
 * from them. An Init function turns the text into numbered parameters on the action, and the later
 * checks read those, so Init has to run before the check it serves. The tests cover cancelling,
 * transits, animation speed, order times, slot repeats, the attack timer, weapon hiding and slot
 * speed. Factors are compared as floats and worked out from cast times in milliseconds and
 * animation lengths in seconds.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/files/XmlText.h"

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillSettings.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/world/actions/QdActionSlot.h"

namespace {

class SkillChecksTest : public SkillFixture {
 protected:
  bool Cancels(QdAction* current, const char* next) {
    // The next action is made anew on each call, so a match with the cancel list rests on its
    // name.
    return skilllib::CheckCancelAction(&me.actor, current, MakeAction("", 1, next));
  }
  // A skill of this number whose action is named and whose definition casts
  // for the time given.
  void AddCastSkill(int32_t skillNo, const std::wstring& actionName, int32_t castMs) {
    // The caller has to build the table after the last added skill and before making an action
    // that looks its skill up.
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.kActionName = actionName;
    skill.iCastTime = castMs;
    skills.Add(skill);
  }
};

}  // namespace

TEST_F(SkillChecksTest, CancelTypesDecideWhichNextActionsCancel) {
  // Type 1 lets any action cancel, so the name list is not needed and is left empty.
  QdAction* any = MakeAction("CANCEL_TYPE=\"1\" CANCEL_ACTION_NAME1=\"a_dash\"");
  skilllib::InitCancelType(any);
  EXPECT_EQ(skillparam::GetText(any, skillparam::CANCEL_ACTION_NAME), "");
  EXPECT_TRUE(Cancels(any, "a_walk"));

  // Type 2 lets only the listed names cancel; effect number 0 asks for no effect.
  QdAction* listed = MakeAction("CANCEL_TYPE=\"2\" CANCEL_ACTION_NAME1=\"a_dash\" CANCEL_ACTION_EFFECT_NO1=\"0\"");
  skilllib::InitCancelType(listed);
  EXPECT_TRUE(Cancels(listed, "a_dash"));
  EXPECT_FALSE(Cancels(listed, "a_run"));

  bool hasEffect = false;
  SkillServices::Get().hasEffect = [&](IActionActor*, int32_t effect) { return effect == 1234 && hasEffect; };
  // Type 3 lets everything cancel except a listed action while the actor has the effect beside it.
  // Without effect 1234 even a_dash2 passes; once the actor has it, a_dash4 is refused.
  QdAction* unless = MakeAction("CANCEL_TYPE=\"3\" CANCEL_ACTION_NAME1=\"a_dash2\" CANCEL_ACTION_EFFECT_NO1=\"1234\"");
  skilllib::InitCancelType(unless);
  EXPECT_TRUE(Cancels(unless, "a_dash2"));
  EXPECT_TRUE(Cancels(unless, "a_other"));
  hasEffect = true;
  QdAction* unless2 = MakeAction("CANCEL_TYPE=\"3\" CANCEL_ACTION_NAME1=\"a_dash4\" CANCEL_ACTION_EFFECT_NO1=\"1234\"");
  skilllib::InitCancelType(unless2);
  EXPECT_FALSE(Cancels(unless2, "a_dash4"));

  // A type outside the known ones is stored as 0, which lets nothing cancel.
  QdAction* bad = MakeAction("CANCEL_TYPE=\"7\"");
  skilllib::InitCancelType(bad);
  EXPECT_EQ(skillparam::GetInt(bad, skillparam::CANCEL_TYPE), 0);
  EXPECT_FALSE(Cancels(bad, "a_other2"));
}

TEST_F(SkillChecksTest, TransitTypeTwoRefusesListedActionsAndJumpsInTheAir) {
  QdAction* idle = MakeAction("", 1, "a_idle");
  QdAction* walk = MakeAction("", 1, "a_walk");
  QdAction* skill = MakeAction("TRANSIT_CHECK_TYPE=\"2\" TRANSIT_CHECK_PREV_ACTION_NAME1=\"a_idle\" "
                               "TRANSIT_CHECK_PREV_ACTION_NAME2=\"a_jump\"");
  skilllib::InitTransitCheck(skill);
  me.actor.onFloor = true;
  EXPECT_FALSE(skilllib::CheckTransitAction(&me.actor, skill, idle));
  EXPECT_TRUE(skilllib::CheckTransitAction(&me.actor, skill, walk));
  // Off the floor the answer no longer rests on the list alone: a_walk, accepted a moment ago, is
  // refused, and so is a missing previous action.
  me.actor.onFloor = false;
  EXPECT_FALSE(skilllib::CheckTransitAction(&me.actor, skill, walk));
  EXPECT_FALSE(skilllib::CheckTransitAction(&me.actor, skill, nullptr));

  QdAction* five = MakeAction("TRANSIT_CHECK_TYPE=\"5\"");
  skilllib::InitTransitCheck(five);
  // The actor is still off the floor, where type 2 refused, yet type 5 accepts a_idle.
  EXPECT_TRUE(skilllib::CheckTransitAction(&me.actor, five, idle));
}

TEST_F(SkillChecksTest, SpeedFactorOfTheFirstSlotFollowsTheReducedCastTime) {
  struct Case {
    int32_t castMs;
    float expected;
  };
  // Reduction 50 %, a two-second animation.
  const Case cases[] = {{1000, 4.0f}, {500, 8.0f}};
  // The reduction is in ten-thousandths: 5000 is 50 %.
  me.unit.SetAbil(2304, 5000, false, false);
  me.actor.animationLengths["slot0"] = 2.0f;
  int32_t skillNo = 500;
  for (const Case& c : cases) AddCastSkill(skillNo++, L"a_cast" + std::to_wstring(c.castMs), c.castMs);
  // Built once after all skills are added, and before the second loop makes actions that look them
  // up by name.
  skills.Build();
  for (const Case& c : cases) {
    const std::wstring name = L"a_cast" + std::to_wstring(c.castMs);
    QdAction* action = MakeAction("", 1, std::string(name.begin(), name.end()));
    // Makes sure the action found its skill; otherwise the factor below would be checked against
    // the wrong cast time.
    ASSERT_EQ(action->GetSkillAbil(2019), c.castMs);
    skilllib::InitAniSpeedFactor(&me.actor, action);
    EXPECT_FLOAT_EQ(skillparam::GetFloat(action, skillparam::ANI_SPEED_FACTOR), c.expected) << c.castMs;
  }
}

TEST_F(SkillChecksTest, SpeedFactorCountsTheAddedCastTimeOnceOnTheReducedTime) {
  struct Case {
    int32_t castMs;
    int32_t reduction;
    int32_t addMs;
    float expected;
  };
  // A three-second animation. The action carries the skill state's added
  // cast time as its 2019 add, as an actor numbering it does.
  const Case cases[] = {
      {2000, 0, -500, 2.0f},            // 3 / 2 s over 1500 / 2000
      {1000, 5000, 200, 3.0f / 0.7f},   // 1000 - 500 + 200 = 700 ms
      {1000, 0, -1500, 30.0f},          // reduced below 0 counts as 0: 3 / 1 s x 10
      {1500, 0, 0, 2.0f},
  };
  me.actor.animationLengths["slot0"] = 3.0f;
  int32_t skillNo = 620;
  for (const Case& c : cases) {
    AddCastSkill(skillNo, L"a_addcast" + std::to_wstring(skillNo), c.castMs);
    ++skillNo;
  }
  skills.Build();
  skillNo = 620;
  for (const Case& c : cases) {
    me.unit.SetAbil(2304, c.reduction, false, false);
    // The same addition is on the unit's skill state and on the action, but it may count only
    // once. Taken twice, the first case would have 2000 - 1000 = 1000 ms and a factor of 3, not 2.
    me.unit.GetSkill().SetCastTimeAdd(c.addMs);
    const std::string name = "a_addcast" + std::to_string(skillNo++);
    QdAction* action = MakeAction("", 1, name);
    action->SetAbil2019Add(c.addMs);
    skilllib::InitAniSpeedFactor(&me.actor, action);
    EXPECT_FLOAT_EQ(skillparam::GetFloat(action, skillparam::ANI_SPEED_FACTOR), c.expected) << name;
  }
}

TEST_F(SkillChecksTest, OrderTimesNameTheirEventKinds) {
  struct Case {
    const char* text;
    int32_t kind;
  };
  // A slot time is 100 plus the number after "ANI_SLOT", so slot 12 gives 112. With no number it
  // gives 100, the same as slot 0, and unknown text gives 0.
  const Case cases[] = {{"ENTER", 5}, {"MSG_SC_START", 8}, {"CLEANUP", 2}, {"ANI_SLOT12", 112},
                        {"ANI_SLOT", 100}, {"SOON", 0}};
  for (const Case& c : cases) EXPECT_EQ(skilllib::OrderEventKind(c.text), c.kind) << c.text;

  QdAction* action = MakeAction("ORDER_ACTION_TIME_1=\"ENTER\" ORDER_ACTION_TARGET_1=\"SC\" "
                                "ORDER_ACTION_NAME_1=\"a_one\" ORDER_ACTION_TIME_2=\"ANI_SLOT1\" "
                                "ORDER_ACTION_TARGET_2=\"X\" ORDER_ACTION_NAME_2=\"a_two\"");
  skilllib::InitOrderAction(action);
  // Order n keeps its kind at 11030 + n, its target at 11020 + n and its name at 11040 + n. The
  // target "SC" is stored as 1 and the unknown "X" as 0.
  EXPECT_EQ(skillparam::GetInt(action, 11031), 5);
  EXPECT_EQ(skillparam::GetInt(action, 11021), 1);
  EXPECT_EQ(skillparam::GetText(action, 11041), "a_one");
  EXPECT_EQ(skillparam::GetInt(action, 11032), 101);
  EXPECT_EQ(skillparam::GetInt(action, 11022), 0);
}

TEST_F(SkillChecksTest, SlotsRepeatAndWaitForTheFloor) {
  QdAction* action = Perform(me, "REPEAT_ANISLOT0_ON_SKILL_LV1=\"3\" MEET_FLOOR_THEN_NEXT_ANI_SLOT=\"0\"", 2);
  skilllib::InitRepeatAniSlot(action);
  skilllib::InitMeetFloorThenNextAniSlot(action);
  // The setting counts plays and the parameter counts replays: three plays are the first one and 2
  // more.
  EXPECT_EQ(skillparam::GetInt(action, skillparam::SlotRepeatKey(0)), 2);
  EXPECT_EQ(skillparam::GetInt(action, skillparam::SlotMeetFloorKey(0)), 1);
  skillparam::SetInt(action, skillparam::SLOT_WAITS_FOR_FLOOR, 1);
  me.actor.onFloor = false;
  // 4 stands for repeats that are left and 2 for waiting on the floor; both hold here.
  EXPECT_EQ(skilllib::GetAniSlotFlowFlags(&me.actor, action), 2 | 4);
  // Two calls use up both replays, so only the floor wait, 2, remains.
  skilllib::RepeatAniSlot(4, &me.actor, action);
  skilllib::RepeatAniSlot(4, &me.actor, action);
  EXPECT_EQ(skilllib::GetAniSlotFlowFlags(&me.actor, action), 2);
  me.actor.onFloor = true;
  // With the actor on the floor no flag is left, and the update may go on to the next slot.
  EXPECT_EQ(skilllib::GetAniSlotFlowFlags(&me.actor, action), 0);
  EXPECT_EQ(me.actor.Count("PlayCurrentSlot"), 2);
}

TEST_F(SkillChecksTest, AttackTimerNeedsBothTimes) {
  // The tick is missing here. Init still answers true, but the timer does not start even for the
  // matching event, 5 for "ENTER".
  QdAction* half = MakeAction("WHEN_ATTACK_TIMER_START=\"ENTER\" ATTACK_TIMER_TIME=\"2\"");
  EXPECT_TRUE(skilllib::InitAttackTimerStart(half));
  EXPECT_FALSE(skilllib::StartAttackTimer(half, 5));
  EXPECT_TRUE(half->GetTimers().empty());
  QdAction* full = MakeAction("WHEN_ATTACK_TIMER_START=\"MSG_HIT\" ATTACK_TIMER_TIME=\"2\" ATTACK_TIMER_TICK=\"0.5\"");
  skilllib::InitAttackTimerStart(full);
  // This timer waits for "MSG_HIT", which is event 6, so event 5 leaves it alone.
  EXPECT_FALSE(skilllib::StartAttackTimer(full, 5));
  EXPECT_TRUE(skilllib::StartAttackTimer(full, 6));
  EXPECT_EQ(full->GetTimers().size(), 1u);
}

TEST_F(SkillChecksTest, WeaponIsHiddenOnceAndShownOnce) {
  QdAction* action = Perform(me, "");
  // Two hides count once; a show with nothing hidden is not passed on.
  struct Step {
    bool hide;
    int count;
  };
  // The first and last steps hide and the third shows. The second hide and the second show change
  // nothing, which gives the two hides and one show that reach the actor.
  const Step steps[] = {{true, 1}, {true, 1}, {false, 0}, {false, 0}, {true, 1}};
  for (const Step& step : steps) {
    EXPECT_TRUE(skilllib::SetHideWeapon(&me.actor, action, step.hide));
    EXPECT_EQ(me.actor.GetPartsHideCount(6), step.count) << (step.hide ? "hide" : "show");
  }
  EXPECT_EQ(me.actor.Count("HideParts 6 1"), 2);
  EXPECT_EQ(me.actor.Count("HideParts 6 0"), 1);
  EXPECT_FALSE(skilllib::SetHideWeapon(nullptr, action, true));
  EXPECT_FALSE(skilllib::SetHideWeapon(&me.actor, nullptr, true));
}

TEST_F(SkillChecksTest, SlotSpeedComesFromTheCurrentSlotsAnimation) {
  QdAction* action = Perform(me, "", 2);
  TiXmlDocument document;
  // Slot 1 leaves SPEED out on purpose, to show the default of 1.
  ASSERT_TRUE(Kt::ParseXmlText(R"(<SLOT><ITEM NAME="slot0" ANIMATION="7" SPEED="1.5"/>
                                      <ITEM NAME="slot1" ANIMATION="8"/></SLOT>)",
                               document));
  QdActionSlot slots;
  ASSERT_TRUE(slots.ParseXml(document.RootElement()));
  // The actor's own animation values do not count.
  me.actor.animationInfo["SPEED"] = "3";
  // Without a slot table the answer is 0 and not the default speed of 1.
  EXPECT_FLOAT_EQ(skilllib::GetAniSlotSpeed(&me.actor, action), 0.0f);
  me.actor.actionSlot = &slots;
  EXPECT_FLOAT_EQ(skilllib::GetAniSlotSpeed(&me.actor, action), 1.5f);
  ASSERT_TRUE(action->SetSlot(1));
  EXPECT_FLOAT_EQ(skilllib::GetAniSlotSpeed(&me.actor, action), 1.0f);
  EXPECT_FLOAT_EQ(skilllib::GetAniSlotSpeed(nullptr, action), 0.0f);
  EXPECT_FLOAT_EQ(skilllib::GetAniSlotSpeed(&me.actor, nullptr), 0.0f);
  // The table is a local of this test, while the actor belongs to the fixture and outlives it, so
  // the pointer is cleared first.
  me.actor.actionSlot = nullptr;
}
