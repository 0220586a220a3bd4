/*
 * Drives an actor through the life of an action: admission, waiting in the queue, entering,
 * merging, cancelling and leaving. A test writes skill rows and action XML, builds the skill
 * table, and only then takes copies from the action pool and offers them to the actor. An accepted
 * copy belongs to the actor, whether it runs at once or waits, while a refused one stays with the
 * caller, who releases it. The local player's actions must also meet class, weapon, cost and cool
 * time requirements and are broadcast when entered; those of other characters may wait in a queue
 * played against the clock. Refusal texts, broadcasts and log lines are collected by the fixture
 * and read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "rules/skills/CSkillDef.h"

namespace {

// The hooks that answer grant entering and leaving, so a refusal in these tests comes from the
// actor's own rules and not from a script. The prefix Act_Ok is the SCRIPT name AddSkillAction
// writes into the XML.
constexpr const char* kAcceptingScripts = R"(
function Act_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Ok_OnEnter(actor, action) return true end
function Act_Ok_OnLeave(actor, action, cancel) return true end
function Act_Ok_OnTargetListModified(actor, action, flag) end
)";

// Definitions have to be complete before skills.Build(), and Build has to run before Make.
// AttackWithARevive calls Build itself, so a test that needs further actions adds them before
// calling it.
class ActorActionTest : public ActorTest {
 protected:
  // An action of the type under a skill of the number, with the skill's
  // abilities.
  void AddSkillAction(const std::string& name, int32_t skillNo, const std::string& type,
                      std::vector<std::pair<int32_t, int32_t>> abils = {}, uint8_t skillType = 0,
                      int32_t weaponLimit = 0) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    // The skill's type number is separate from the TYPE word in the XML: the cool time test gives
    // types 1 and 2 to actions that are both TYPE SKILL.
    skill.byType = skillType;
    skill.kActionName = std::wstring(name.begin(), name.end());
    skill.kAbils = std::move(abils);
    skill.iWeaponLimit = weaponLimit;
    skills.Add(skill);
    AddActionXml(name, "<ACTION ID=\"" + name + "\" TYPE=\"" + type + "\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
  }
  // A pool copy as the actor makes it: a plain step.
  static QdAction* Make(const std::string& name) {
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    if (action == nullptr) return nullptr;
    // Enabled is the normal state of an offered action; the test for leaving switches it off to
    // show that a disabled successor is not let in.
    action->SetEnable(true);
    action->SetActionParam(QdActor::PARAM_STEP);
    return action;
  }
  // DoAction, releasing a refused action as its callers do.
  static bool Do(QdActor& actor, const std::string& name, bool force = false) {
    QdAction* action = Make(name);
    EXPECT_NE(action, nullptr) << name;
    if (action == nullptr) return false;
    // True covers an action put in the queue as well as one entered. In both cases the actor now
    // holds the copy, so releasing it here would leave the actor with a returned action.
    if (actor.DoAction(action, force)) return true;
    QdActionPool::Instance().ReleaseAction(action);
    return false;
  }

  // The caster's running attack holds one hit on the target: a revive
  // that sets its hit points to 500 when it lands.
  bool AttackWithARevive(ActorCharacter& caster, ActorCharacter& target) {
    AddSkillAction("a_attack", 2001, "SKILL");
    skills.Build();
    // Both units are registered because the hit names its target by GUID alone, and landing it has
    // to find the unit again.
    Register(caster);
    Register(target);
    if (!Do(*caster.actor, "a_attack")) return false;
    QdActionTargetList hits(caster.Guid(), 1, 2001);
    QdActionTargetInfo hit(target.Guid(), 0);
    // A revive that sets a fixed value is easy to tell from no hit: the target's 1000 hit points
    // become 500 only when the hit lands.
    hit.kResult.SetRevive(true);
    hit.kResult.SetRemainHP(500);
    hits.Add(hit);
    // The list is put on the action already running, so nothing lands yet; the tests then choose
    // what triggers the landing.
    caster.actor->GetAction()->SetTargetList(hits);
    return true;
  }

  ActionScripts scripts{kAcceptingScripts};
};

}  // namespace

TEST_F(ActorActionTest, FrozenActorsTakeOnlyTheFreezeActions) {
  AddSkillAction("a_frozen_idle", 100000101, "IDLE");
  AddSkillAction("a_frozen_other", 100000201, "IDLE");
  AddSkillAction("a_frozen_hit", 100001901, "EFFECT");
  AddSkillAction("a_walk", 100, "MOVE");
  skills.Build();
  struct SCase {
    bool bWide;
    const char* pcCurrent;
    const char* pcNext;
    bool bAdmitted;
  };
  // The narrow freeze admits a_frozen_idle alone, and only while it is not already running. The
  // wide one admits all three frozen actions, even the idle over itself. Neither lets a_walk
  // through.
  const SCase kCases[] = {
      {false, nullptr, "a_frozen_idle", true},
      {false, "a_frozen_idle", "a_frozen_idle", false},
      {false, nullptr, "a_frozen_other", false},
      {false, nullptr, "a_frozen_hit", false},
      {false, nullptr, "a_walk", false},
      {true, "a_frozen_idle", "a_frozen_idle", true},
      {true, nullptr, "a_frozen_other", true},
      {true, nullptr, "a_frozen_hit", true},
      {true, nullptr, "a_walk", false},
  };
  for (const SCase& entry : kCases) {
    // Each row gets a new character, so neither the freeze nor the running action of one row
    // reaches the next.
    ActorCharacter remote;
    Register(remote);
    // The current action is started before the freeze, so the freeze rules judge nothing but the
    // next one.
    if (entry.pcCurrent != nullptr) ASSERT_TRUE(Do(*remote.actor, entry.pcCurrent));
    remote.actor->SetFreezeState(true, false, entry.bWide);
    EXPECT_EQ(Do(*remote.actor, entry.pcNext), entry.bAdmitted)
        << (entry.bWide ? "wide " : "") << (entry.pcCurrent ? entry.pcCurrent : "-") << " -> " << entry.pcNext;
  }
}

TEST_F(ActorActionTest, UnfreezingClearsEveryBitAndTheActionShiftLockHoldsUnmarkedActions) {
  AddSkillAction("a_walk", 100, "MOVE");
  skills.Build();
  ActorCharacter remote;
  remote.actor->SetFreezeState(true, false, true);
  // The wide freeze sets two bits, 1 + 2 = 3. The unfreezing call below passes false for wide and
  // must still clear both, or the actor would stay half frozen.
  EXPECT_EQ(remote.actor->GetFreezeState(), 3);
  remote.actor->SetFreezeState(false, false, false);
  EXPECT_EQ(remote.actor->GetFreezeState(), 0);
  remote.actor->SetActionLock(true);
  EXPECT_FALSE(Do(*remote.actor, "a_walk"));
  // The same action that was just refused passes once it is marked, without the force argument.
  QdAction* marked = Make("a_walk");
  marked->SetIgnoreNotActionShift(true);
  EXPECT_TRUE(remote.actor->DoAction(marked, false));
}

TEST_F(ActorActionTest, RemoteActionsWithATermWaitInTheQueue) {
  AddSkillAction("a_attack", 2001, "SKILL");
  AddSkillAction("a_hit", 2002, "EFFECT");
  skills.Build();
  ActorCharacter remote;
  QdAction* timed = Make("a_attack");
  // A term above zero is what sends this action to the queue; the copy made further down has none
  // and is entered directly.
  timed->SetActionTerm(120);
  EXPECT_TRUE(remote.actor->DoAction(timed, false));
  EXPECT_EQ(remote.actor->GetAction(), nullptr);
  ASSERT_EQ(remote.actor->GetActionQueue().size(), 1u);
  EXPECT_EQ(remote.actor->GetActionQueue().front().pkAction, timed);

  QdAction* now = Make("a_attack");
  // Clearing the queue gives up the timed action, so its pointer must not be used after this line.
  remote.actor->ClearActionQueue();
  EXPECT_TRUE(remote.actor->DoAction(now, false));
  EXPECT_EQ(remote.actor->GetAction(), now);

  // A synchronising actor queues what arrives until an effect clears it.
  remote.actor->SetSync(true);
  // The copy has no term, yet it waits because the actor is synchronising; Do reports true since a
  // queued action counts as accepted.
  EXPECT_TRUE(Do(*remote.actor, "a_attack"));
  EXPECT_EQ(remote.actor->GetActionQueue().size(), 1u);
  // The effect goes past the waiting attack: it empties the queue, ends the synchronising and is
  // entered at once.
  EXPECT_TRUE(Do(*remote.actor, "a_hit"));
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());
  EXPECT_FALSE(remote.actor->IsSync());
  EXPECT_EQ(remote.actor->GetActionID(), "a_hit");
}

// What the server announces for another's character goes through its
// queue once, whatever its term.
TEST_F(ActorActionTest, AnnouncedActionsOfAnotherPassThroughTheQueueOnce) {
  AddSkillAction("a_attack", 2001, "SKILL");
  skills.Build();
  ActorCharacter remote;
  Register(remote);
  QdAction* announced = Make("a_attack");
  // With a start position set, the queue can play the action on the first call; without one it
  // would hold it back for a frame.
  announced->SetActionStartPos(NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(remote.pilot.ProcessAction(announced, true));
  EXPECT_EQ(remote.actor->GetAction(), nullptr);
  ASSERT_EQ(remote.actor->GetActionQueue().size(), 1u);
  EXPECT_EQ(remote.actor->GetActionQueue().front().pkAction, announced);
  EXPECT_FALSE(announced->GetRecord());
  EXPECT_TRUE(announced->HasFlag(QdAction::FLAG_IGNORE_NOT_ACTION_SHIFT));

  // False here means that an action was started and nothing is left waiting.
  EXPECT_FALSE(remote.actor->ProcessActionQueue());
  EXPECT_EQ(remote.actor->GetAction(), announced);
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());

  // Without the server's word another's action is entered as before.
  QdAction* local = Make("a_attack");
  EXPECT_TRUE(remote.pilot.ProcessAction(local, false));
  EXPECT_EQ(remote.actor->GetAction(), local);
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());
}

TEST_F(ActorActionTest, ParametersThreeFiveAndSevenAreNeverEntered) {
  AddSkillAction("a_attack", 2001, "SKILL");
  skills.Build();
  ActorCharacter remote;
  // These two parameters are refused outright, even with no action running.
  for (uint8_t param : {3, 7}) {
    QdAction* action = Make("a_attack");
    action->SetActionParam(param);
    EXPECT_FALSE(remote.actor->DoAction(action, false)) << int(param);
    QdActionPool::Instance().ReleaseAction(action);
  }
  ASSERT_TRUE(Do(*remote.actor, "a_attack"));
  QdAction* update = Make("a_attack");
  update->SetActionParam(QdActor::PARAM_TARGET_UPDATE);
  update->SetActionInstanceID(77);
  // A false return does not mean that nothing happened: the update's data, such as the instance
  // number 77, has moved into the running action. The update itself is still the caller's to
  // release.
  EXPECT_FALSE(remote.actor->DoAction(update, false));
  EXPECT_EQ(remote.actor->GetAction()->GetActionInstanceID(), 77);  // merged into the running one
  QdActionPool::Instance().ReleaseAction(update);
}

TEST_F(ActorActionTest, OnlyMovingLetsIdleMoveAndTriggerActionsThrough) {
  AddSkillAction("a_idle", 1, "IDLE");
  AddSkillAction("a_run", 2, "MOVE");
  AddSkillAction("a_attack", 2001, "SKILL");
  AddSkillAction("a_lever", 2003, "SKILL");
  skills.Build();
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  // Ability 2 holds the unit's class. The local player's class is checked against the skill, so
  // without a valid one each action here would be refused for that reason.
  mine.unit.Set(2, 1);
  mine.actor->SetOnlyMoveAction(true);
  EXPECT_TRUE(Do(*mine.actor, "a_idle"));
  EXPECT_TRUE(Do(*mine.actor, "a_run"));
  EXPECT_FALSE(Do(*mine.actor, "a_attack"));
  QdAction* lever = Make("a_lever");
  // The lever is a SKILL like the refused attack; the flag alone lets it through while only moving
  // is allowed.
  lever->SetFlag(QdAction::FLAG_KIND_OF_TRIGGER_ACTION, true);
  {
    EngineLogCapture log(10);
    EXPECT_TRUE(mine.actor->DoAction(lever, false));
    // The instance number is given out at run time, so it is read from the action, which the actor
    // keeps as its current one after accepting it.
    const std::string sent = "[QdActor] BroadCast a_lever Action(2003," + std::to_string(lever->GetActionInstanceID()) +
                             ",2,0,1,1)(";
    EXPECT_TRUE(log.Saw(sent)) << log.Text();
    EXPECT_TRUE(log.Saw(") - current a_lever\n")) << log.Text();
  }
  // The local player's entered actions go to the server.
  ASSERT_EQ(registry.broadcasts.size(), 3u);
  // Three broadcasts stand for idle, run and lever; the refused attack sent none, so the lever is
  // the last entry.
  EXPECT_EQ(registry.broadcasts.back().kAction, "a_lever");
  EXPECT_EQ(registry.broadcasts.back().byParam, QdActor::PARAM_STEP);
}

TEST_F(ActorActionTest, ClassBitsOnlyForClassesOneToSixtyThree) {
  // The table's class mask holds bits 0 to 31.
  AddSkillAction("a_attack", 2001, "SKILL");
  skills.Build();
  // Class N needs bit N, not N - 1: class 31 meets the highest bit of the mask, and 32 already has
  // none. Zero, negative numbers and those from 64 on are refused as well.
  const struct {
    int32_t iClass;
    bool bPasses;
  } kCases[] = {{3, true}, {31, true}, {32, false}, {64, false}, {0, false}, {-1, false}, {100, false}};
  for (const auto& entry : kCases) {
    ActorCharacter mine;
    MakeLocalPlayer(mine);
    mine.unit.Set(2, entry.iClass);
    // The collected lines outlive the loop's characters, so they are emptied for each row;
    // otherwise a passing class would still show an earlier warning.
    lines.clear();
    QdAction* action = Make("a_attack");
    EXPECT_EQ(mine.actor->CheckRequirementForAction(action, true), entry.bPasses) << entry.iClass;
    EXPECT_EQ(lines, entry.bPasses ? std::vector<std::string>{} : std::vector<std::string>{"warn t238"});
    QdActionPool::Instance().ReleaseAction(action);
  }
}

// The weapon's bit is W-1 modulo 32, for no weapon and negative numbers too.
TEST_F(ActorActionTest, WeaponMasksTestTheWeaponsBitModuloThirtyTwo) {
  AddSkillAction("a_any", 2001, "SKILL");
  AddSkillAction("a_sword", 2002, "SKILL", {}, 0, 0x1);
  AddSkillAction("a_bow", 2003, "SKILL", {}, 0, 0x2);
  AddSkillAction("a_high", 2004, "SKILL", {}, 0, 0x40000000);
  skills.Build();
  // With limit 0 any weapon passes. Weapon 33 gives (33 - 1) mod 32 = 0, the sword's bit, and -30
  // gives -31, which is 1 modulo 32, the bow's. Weapon 0 gives -1, bit 31, so it misses a_high,
  // whose mask is bit 30, while -1 gives -2 and hits it. INT32_MIN - 1 has to wrap round: its low
  // five bits are 31, so the sword fails.
  const struct {
    const char* pcAction;
    int32_t iWeapon;
    bool bPasses;
  } kCases[] = {{"a_any", 0, true},    {"a_any", -3, true},  {"a_sword", 1, true},  {"a_sword", 0, false},
                {"a_sword", -1, false}, {"a_sword", 33, true}, {"a_sword", 2, false}, {"a_bow", 2, true},
                {"a_bow", 1, false}, {"a_sword", -31, true}, {"a_bow", -30, true}, {"a_sword", -63, true},
                {"a_high", -1, true}, {"a_high", 31, true}, {"a_high", 0, false}, {"a_sword", INT32_MIN, false},
                {"a_high", INT32_MIN + 31, true}};
  for (const auto& entry : kCases) {
    ActorCharacter mine;
    MakeLocalPlayer(mine);
    mine.unit.Set(2, 1);
    mine.actor->SetEquippedWeaponType(entry.iWeapon);
    QdAction* action = Make(entry.pcAction);
    EXPECT_EQ(mine.actor->CheckRequirementForAction(action, false), entry.bPasses)
        << entry.pcAction << " " << entry.iWeapon;
    QdActionPool::Instance().ReleaseAction(action);
  }
}

TEST_F(ActorActionTest, SingleModePassesEveryRequirement) {
  AddSkillAction("a_attack", 2001, "SKILL");
  skills.Build();
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  // Class 64 alone would be refused with text 238. The single line seen is 242, so the stun is
  // tested first and the check stops at the first failure.
  mine.unit.Set(2, 64);
  mine.actor->SetStun(true);
  QdAction* action = Make("a_attack");
  EXPECT_FALSE(mine.actor->CheckRequirementForAction(action, true));
  EXPECT_EQ(lines, std::vector<std::string>{"warn t242"});
  // Neither the class nor the stun has changed; single mode by itself turns the same check into a
  // pass.
  ActionSeams::Get().singleMode = [] { return true; };
  EXPECT_TRUE(mine.actor->CheckRequirementForAction(action, true));
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(ActorActionTest, CostsCompareStrictlyAndRatesKeepTheirFractions) {
  ActorCharacter mine;
  struct SCase {
    const char* pcWhat;
    std::vector<std::pair<uint16_t, int32_t>> kSkill;
    std::vector<std::pair<uint16_t, int32_t>> kUnit;
    bool bPasses;
    const char* pcLine;
  };
  // Rates count in ten-thousandths: 5000 of a maximum of 1000 is 500, and 7500 of the flat 500 is
  // 375. The share of maximum hit points is not added to the flat cost, since 500 points would
  // then not cover it. Ability 810 silences the plain shortage of ability 105 but not the one
  // against the skill's floor in 2107: 25 covers the cost of 20 but stays below 30, and the
  // warning still comes.
  const SCase kCases[] = {
      {"hp equal", {}, {{101, 500}}, true, nullptr},
      {"hp one short", {}, {{101, 499}}, false, "warn t62"},
      {"half of max hp", {{2103, 5000}}, {{7003, 1000}, {101, 500}}, true, nullptr},
      {"half of max hp, one short", {{2103, 5000}}, {{7003, 1000}, {101, 499}}, false, "warn t62"},
      {"cost cut by a quarter", {}, {{3073, 7500}, {101, 375}}, true, nullptr},
      {"mp short", {}, {{101, 1000}, {105, 10}}, false, "warn t35"},
      {"mp short, silent", {}, {{101, 1000}, {105, 10}, {810, 1}}, false, nullptr},
      {"below the skill's mp floor, told however silent", {{2107, 30}}, {{101, 1000}, {105, 25}, {810, 1}}, false,
       "warn t35"},
      {"energy short", {{3504, 30}}, {{101, 1000}, {105, 100}, {3502, 29}, {3500, 1}}, false, "warn t41003"},
      {"energy without pool", {{3504, 30}}, {{101, 1000}, {105, 100}, {3502, 40}}, false, nullptr},
      {"half of the energy rate", {{3505, 100}}, {{101, 1000}, {105, 100}, {3502, 50}, {3500, 1}}, true, nullptr},
  };
  for (const SCase& entry : kCases) {
    CSkillDef skill;
    skill.Abil7271 = 500;
    skill.Abil7261 = 20;
    // The qualified name calls the base class's setter directly, not one that CSkillDef may have
    // of its own.
    for (const auto& [type, value] : entry.kSkill) skill.CAbilObject::SetAbil(type, value);
    ActorTestUnit unit(UT_PLAYER);
    // Set before the row's own values, so that a row may replace it. 20 equals the flat cost, so
    // rows that leave it alone pass this part with nothing to spare.
    unit.Set(105, 20);
    for (const auto& [type, value] : entry.kUnit) unit.Set(type, value);
    lines.clear();
    EXPECT_EQ(mine.actor->CheckNextActionCost(&skill, &unit, true, false), entry.bPasses) << entry.pcWhat;
    EXPECT_EQ(lines, entry.pcLine != nullptr ? std::vector<std::string>{entry.pcLine} : std::vector<std::string>{})
        << entry.pcWhat;
  }
}

// A unique summon is refused while the summon list holds one of its class,
// whether or not that summon stands in the world yet.
TEST_F(ActorActionTest, AUniqueSummonIsRefusedByTheClassesOfTheSummonList) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  CSkillDef skill;
  skill.CAbilObject::SetAbil(6411, 1);
  skill.CAbilObject::SetAbil(2, 700);
  ActorTestUnit unit(UT_PLAYER);
  unit.Set(101, 1000);
  // The list entry is made from a new GUID with no actor behind it, so it is the listed class, 701
  // or 700, that decides, not a summon standing in the world.
  ASSERT_TRUE(unit.AddSummonUnit(Kt::GUID::Create(), 701, 0, CUnit::kMaxSummonUnits));
  lines.clear();
  EXPECT_TRUE(mine.actor->CheckNextActionCost(&skill, &unit, true, false)) << "another class";
  ASSERT_TRUE(unit.AddSummonUnit(Kt::GUID::Create(), 700, 0, CUnit::kMaxSummonUnits));
  EXPECT_FALSE(mine.actor->CheckNextActionCost(&skill, &unit, true, false));
  EXPECT_EQ(lines, std::vector<std::string>{"warn t792102"});
  lines.clear();
  // The third argument asks for the warning; the refusal itself stays the same without it.
  EXPECT_FALSE(mine.actor->CheckNextActionCost(&skill, &unit, false, false));
  EXPECT_TRUE(lines.empty()) << "silent when not asked";
}

TEST_F(ActorActionTest, RefusalTextsFromDataTakeTheEffectNameWithoutFormatting) {
  AddSkillAction("a_needs", 2001, "SKILL", {{221, 555}});
  skills.Build();
  // Text 93 is replaced by a pattern full of format marks, while the other texts keep the form t
  // and number.
  ActorServices::Get().text = [](int32_t textNo) {
    return textNo == 93 ? std::wstring(L"Needs %s (%d%n)") : L"t" + std::to_wstring(textNo);
  };
  ActorServices::Get().effectName = [](int32_t effectNo) {
    return effectNo == 555 ? std::wstring(L"Rage%s%n") : std::wstring();
  };
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.unit.Set(2, 1);
  QdAction* action = Make("a_needs");
  EXPECT_FALSE(mine.actor->CheckRequirementForAction(action, true));
  // Only the first %s of the text gives way to the name. The %s and %n that come with the name,
  // and the %d%n after it, stay as they are; a printf call would look for arguments that nobody
  // passed.
  EXPECT_EQ(lines, std::vector<std::string>{"warn Needs Rage%s%n (%d%n)"});
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(ActorActionTest, CoolTimeRefusesUntilItRunsOutAndTheGlobalOneSparesExemptSkills) {
  // Skill type 1 reads as ability 2022 = 1: exempt from the global cool time.
  AddSkillAction("a_attack", 2001, "SKILL", {}, 2);
  AddSkillAction("a_quick", 2002, "SKILL", {}, 1);
  AddSkillAction("a_other", 2003, "SKILL", {}, 2);
  skills.Build();
  Kt::ManualClock clock;
  // The clock is fixed before the cool time starts, so its end depends on the ticks set here and
  // not on how long the test takes.
  clock.SetTick(5000);
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.unit.Set(2, 1);
  mine.actor->StartSkillCoolTime(2001);  // the global cool time only: the skill has none of its own
  // Both actions are only checked and never handed to DoAction, so the test still owns them and
  // releases them at the end.
  QdAction* quick = Make("a_quick");
  QdAction* other = Make("a_other");
  EXPECT_TRUE(mine.actor->CheckRequirementForAction(quick, false));
  other->SetActionInstanceID(77);
  {
    // The refusal names the action by id, number, instance, parameter and enable flag.
    EngineLogCapture log(12);
    EXPECT_FALSE(mine.actor->CheckRequirementForAction(other, false));
    const std::string kFields = "Action : a_other,2003,77," + std::to_string(int(QdActor::PARAM_STEP)) + ",1\n";
    EXPECT_TRUE(log.Saw("CoolTime  Actor : ")) << log.Text();
    EXPECT_TRUE(log.Saw(kFields)) << log.Text();
  }
  // 101 ticks later the global cool time is over. The actor gets its cool time update before the
  // check is asked again, as it would in a running frame.
  clock.SetTick(5101);
  mine.actor->UpdateCastingAndCoolTime();
  EXPECT_TRUE(mine.actor->CheckRequirementForAction(other, false));
  for (QdAction* action : {quick, other}) QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(ActorActionTest, TheQueueReplaysEachActionAndMoveRecordWhenItsTermHasPassed) {
  AddSkillAction("a_attack", 2001, "SKILL");
  AddSkillAction("a_walk", 2002, "MOVE");
  skills.Build();
  Kt::ManualClock clock;
  clock.SetTick(1000);
  ActorCharacter remote;
  // Both start where the actor stands.
  QdAction* first = Make("a_attack");
  // The term of the first entry does not delay it, since nothing was played before it. The second
  // waits its 50 ms from the moment the first was played.
  first->SetActionTerm(100);
  first->SetActionStartPos(NiPoint3(1.0f, 0.0f, 0.0f));
  QdAction* second = Make("a_walk");
  second->SetActionTerm(50);
  second->SetActionStartPos(NiPoint3(1.0f, 0.0f, 0.0f));
  ASSERT_TRUE(remote.actor->DoAction(first, false));
  ASSERT_TRUE(remote.actor->DoAction(second, false));
  EXPECT_EQ(remote.actor->GetActionQueue().size(), 2u);
  // The first is due at once; the next waits at least for the next millisecond.
  EXPECT_TRUE(remote.actor->ProcessActionQueue());
  EXPECT_EQ(remote.actor->GetActionID(), "a_attack");
  // The first action was played at 1000 and the second has term 50, so 1049 is the last tick at
  // which it still waits and 1050 the first at which it runs.
  clock.SetTick(1049);
  EXPECT_TRUE(remote.actor->ProcessActionQueue());
  EXPECT_EQ(remote.actor->GetActionID(), "a_attack");
  clock.SetTick(1050);
  EXPECT_FALSE(remote.actor->ProcessActionQueue());
  EXPECT_EQ(remote.actor->GetActionID(), "a_walk");
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());

  // A movement record from the pilot waits its own term after the last
  // entry played, then only turns the actor (the low four bits are its
  // moving bits); no action is started for it.
  remote.pilot.SetActorDirection(0x28, 30, NiPoint3(10.0f, 20.0f, 30.0f));
  ASSERT_EQ(remote.actor->GetActionQueue().size(), 1u);
  clock.SetTick(1079);
  EXPECT_TRUE(remote.actor->ProcessActionQueue());
  EXPECT_NE(remote.actor->GetDirection(), 8);
  clock.SetTick(1080);
  // The queue is empty after this call and the answer is still true; the false at 1050 came from
  // an action that started and left nothing waiting.
  EXPECT_TRUE(remote.actor->ProcessActionQueue()) << "nothing was played";
  EXPECT_EQ(remote.actor->GetDirection(), 8);
  EXPECT_EQ(remote.actor->GetActionID(), "a_walk");
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());
}

// A queued action without a start position waits one frame, with the
// queue's assertion, and then starts where the actor stands.
TEST_F(ActorActionTest, AQueuedActionWithoutAStartWaitsAFrame) {
  AddSkillAction("a_attack", 2001, "SKILL");
  skills.Build();
  Kt::ManualClock clock;
  clock.SetTick(1000);
  ActorCharacter remote;
  QdAction* action = Make("a_attack");
  action->SetActionTerm(100);
  ASSERT_TRUE(remote.actor->DoAction(action, false));
  ASSERT_EQ(remote.actor->GetActionQueue().size(), 1u);
  {
    // The first capture lives in its own block, so the one made after it sees just the lines of
    // the second call and can show that the assertion does not come twice.
    EngineLogCapture asserts(16);
    EXPECT_TRUE(remote.actor->ProcessActionQueue());
    EXPECT_TRUE(asserts.Saw(") m_bSync\n")) << asserts.Text();
  }
  EXPECT_EQ(remote.actor->GetActionID(), "");
  EXPECT_FALSE(remote.actor->IsSync());
  // The action is kept, not dropped, and the actor has not become a synchronising one; the next
  // call finds the same entry and plays it.
  EXPECT_EQ(remote.actor->GetActionQueue().size(), 1u);
  EngineLogCapture asserts(16);
  EXPECT_FALSE(remote.actor->ProcessActionQueue());
  EXPECT_EQ(remote.actor->GetActionID(), "a_attack");
  EXPECT_TRUE(remote.actor->GetActionQueue().empty());
  EXPECT_EQ(remote.actor->GetPos(), NiPoint3::ZERO);
  EXPECT_FALSE(asserts.Saw("m_bSync")) << asserts.Text();
}

TEST_F(ActorActionTest, ACancelledActionMakesWayForTheNextOne) {
  AddSkillAction("a_attack", 2001, "SKILL");
  AddSkillAction("a_idle", 1, "IDLE");
  skills.Build();
  ActorCharacter remote;
  ASSERT_TRUE(Do(*remote.actor, "a_attack"));
  remote.actor->GetAction()->SetActionInstanceID(9);
  // The action number matches but instance 8 is not the running 9. Both have to agree, or a late
  // cancel would end a newer run of the same skill.
  remote.actor->CancelAction(2001, 8, "a_idle", false);  // another instance: kept
  EXPECT_EQ(remote.actor->GetActionID(), "a_attack");
  remote.actor->CancelAction(2001, 9, "a_idle", false);
  EXPECT_EQ(remote.actor->GetActionID(), "a_idle");
}

// The trigger the actor stands in hears the action it waits for once per
// entry; a trigger that does not take the action is asked again.
TEST_F(ActorActionTest, TheCurrentTriggerFiresOnceForTheActionItWaitsFor) {
  AddSkillAction("a_open", 3001, "IDLE");
  skills.Build();
  std::vector<std::string> asked;
  bool takes = false;
  ActorServices::Get().fireTriggerAction = [&](QdTrigger*, QdActor*, const std::string& actionId) {
    asked.push_back(actionId);
    return takes;
  };
  ActorCharacter character;
  QdActor& actor = *character.actor;
  // Any pointer that is not null will do, because the fake service ignores it. It must never be
  // dereferenced as a QdTrigger.
  auto* trigger = reinterpret_cast<QdTrigger*>(&asked);  // only passed on
  actor.SetCurrentTrigger(trigger);
  actor.FireTriggerAction();
  EXPECT_TRUE(asked.empty()) << "no action, nothing to fire";
  ASSERT_TRUE(Do(actor, "a_open"));
  actor.FireTriggerAction();
  EXPECT_FALSE(actor.IsTriggerProcessed());
  takes = true;
  // The first of these two calls is taken and marks the trigger processed, so the second does not
  // ask. With the refused call before them that makes two entries, not three.
  actor.FireTriggerAction();
  actor.FireTriggerAction();
  EXPECT_EQ(asked, (std::vector<std::string>{"a_open", "a_open"}));
  EXPECT_TRUE(actor.IsTriggerProcessed());
  // Setting the same pointer again still counts as a new entry and takes the processed mark off.
  actor.SetCurrentTrigger(trigger);  // entered again
  actor.FireTriggerAction();
  EXPECT_EQ(asked.size(), 3u);
}

// The local player's actor gives the world its position each frame while
// it acts, unless its action says otherwise.
TEST_F(ActorActionTest, TheLocalPlayerTellsTheWorldWhereItIsWhileItActs) {
  // No line of the test hands this world to an actor, so it is built before the characters and
  // stays in place for each Update below.
  class PlayerWorld : public FakeActionWorld {
   public:
    void SetPlayerPosition(const NiPoint3& position) override { positions.push_back(position); }
    std::vector<NiPoint3> positions;
  } world;
  AddSkillAction("a_stand", 3002, "IDLE");
  skills.Build();
  ActorCharacter other;
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.unit.Set(2, 1);  // a class the skill allows
  mine.actor->Update(0.1f, 0.1f);
  EXPECT_TRUE(world.positions.empty()) << "no action yet";
  ASSERT_TRUE(Do(*mine.actor, "a_stand"));
  ASSERT_TRUE(Do(*other.actor, "a_stand"));
  other.actor->Update(0.2f, 0.1f);
  EXPECT_TRUE(world.positions.empty()) << "only the local player's";
  mine.actor->Update(0.2f, 0.1f);
  EXPECT_EQ(world.positions.size(), 1u);
  // The flag belongs to the running action, not to the actor: with it set, the next update adds no
  // position and the count stays at 1.
  mine.actor->GetAction()->SetFlag(QdAction::FLAG_NO_SMALL_AREA_CHECK, true);
  mine.actor->Update(0.3f, 0.1f);
  EXPECT_EQ(world.positions.size(), 1u);
}

TEST_F(ActorActionTest, TheLocalPlayersEnteredActionTurnsItAlongItsMovingDirectionUnlessItStands) {
  AddSkillAction("a_stand", 3002, "IDLE");
  AddSkillAction("a_dash", 3003, "MOVE");
  skills.Build();
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.unit.Set(2, 1);  // a class the skills allow
  // Both actions are entered with this same moving direction, so the different result comes from
  // their types, IDLE and MOVE.
  mine.actor->SetMovingDir(NiPoint3(1.0f, 0.0f, 0.0f));
  ASSERT_TRUE(Do(*mine.actor, "a_stand"));
  EXPECT_EQ(mine.actor->GetLookingDir(), NiPoint3::ZERO) << "standing keeps the facing";
  ASSERT_TRUE(Do(*mine.actor, "a_dash"));
  EXPECT_EQ(mine.actor->GetLookingDir(), NiPoint3(1.0f, 0.0f, 0.0f));
}

// An action that follows the input takes the direction of the keys held
// when the local player's actor gets it; others keep the actor's direction.
TEST_F(ActorActionTest, AnActionThatFollowsTheInputTakesTheHeldKeysDirection) {
  AddSkillAction("a_stand", 3002, "IDLE");
  AddSkillAction("a_swing", 3004, "IDLE");
  // The same action, following the input.
  AddActionXml("a_swing", R"(<ACTION ID="a_swing" TYPE="IDLE"><FSM SCRIPT="Act_Ok" MOVE_SYNC_INPUT_DIR="TRUE"/></ACTION>)");
  skills.Build();
  struct SCase {
    const char* pcAction;
    uint8_t byActionDirection;
    bool bMyActor;
    uint8_t byExpected;
  };
  // The expected value is either 6, the keys held, or 8, the actor's own. The action's 2 is never
  // the result: for an action that follows the input it only says that there is a direction to
  // replace.
  const SCase kCases[] = {
      {"a_swing", 2, true, 6},   // the keys held, not the action's own
      {"a_swing", 0, true, 8},   // without a direction the keys are not asked
      {"a_stand", 2, true, 8},   // not following the input
      {"a_swing", 2, false, 8},  // replayed for another client's actor
  };
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.unit.Set(2, 1);  // a class the skill allows
  registry.heldDirection = 6;
  for (const SCase& kCase : kCases) {
    SCOPED_TRACE(std::string(kCase.pcAction) + " " + std::to_string(kCase.byActionDirection) + " " +
                 std::to_string(kCase.bMyActor));
    // The direction is put back for each row, so an expected 8 means that the action left it alone
    // and not that it is a leftover of the row before.
    mine.actor->SetDirection(8);
    QdAction* action = Make(kCase.pcAction);
    ASSERT_NE(action, nullptr);
    action->SetDirection(kCase.byActionDirection);
    EXPECT_TRUE(mine.actor->ProcessAction(action, kCase.bMyActor, true));
    EXPECT_EQ(mine.actor->GetDirection(), kCase.byExpected);
  }
}

TEST_F(ActorActionTest, TheReservedActionShownIsTheFirstReserved) {
  AddSkillAction("a_stand", 3002, "IDLE");
  AddSkillAction("a_dash", 3003, "MOVE");
  skills.Build();
  ActorCharacter character;
  QdActor& actor = *character.actor;
  EXPECT_EQ(actor.GetReservedTransitAction(), nullptr);
  ASSERT_NE(actor.ReserveTransitAction("a_stand", 0), nullptr);
  // The second reservation joins the first and does not replace it, so the one shown is still
  // a_stand; clearing then removes both.
  ASSERT_NE(actor.ReserveTransitAction("a_dash", 0), nullptr);
  ASSERT_NE(actor.GetReservedTransitAction(), nullptr);
  EXPECT_EQ(actor.GetReservedTransitAction()->GetID(), "a_stand");
  actor.ClearReservedAction();
  EXPECT_EQ(actor.GetReservedTransitAction(), nullptr);
}

// What the leaving action hit lands before the next one enters; an action
// that may not leave keeps its hits.
TEST_F(ActorActionTest, LeavingAnActionLandsWhatItHit) {
  // Added before AttackWithARevive, whose Build call has to find this action in the table too.
  AddSkillAction("a_walk", 2002, "MOVE");
  ActorCharacter target;  // outlives the caster, whose action lands on it
  ActorCharacter caster;
  ASSERT_TRUE(AttackWithARevive(caster, target));
  QdAction* current = caster.actor->GetAction();
  // With no next action the current one may not leave, so its hits stay pending and the target
  // keeps its 1000 hit points.
  EXPECT_FALSE(caster.actor->LeaveCurrentAction(nullptr));
  EXPECT_EQ(target.unit.GetAbil(101), 1000);
  QdAction* disabled = Make("a_walk");
  disabled->SetEnable(false);
  // False has a second meaning here: the leaving was granted and the hits have landed, but the
  // disabled successor stops the change. A caller cannot tell from the result alone whether hits
  // were applied.
  EXPECT_FALSE(caster.actor->LeaveCurrentAction(disabled)) << "granted, but the next one is not enabled";
  QdActionPool::Instance().ReleaseAction(disabled);
  EXPECT_TRUE(current->GetTargetList().IsActionEffectApplied());
  EXPECT_EQ(target.unit.GetAbil(101), 500);
}

// A target update merged into the running action lands the hits of the
// list it replaces.
TEST_F(ActorActionTest, AMergedTargetUpdateLandsTheHitsItReplaces) {
  // Declared first and so destroyed last: the caster's action may still reach the target while the
  // caster is taken down.
  ActorCharacter target;
  ActorCharacter caster;
  ASSERT_TRUE(AttackWithARevive(caster, target));
  // The update brings no hits of its own. Taking over its list would lose the pending revive, so
  // that one has to land first, and the 500 at the end shows that it did.
  QdAction* update = Make("a_attack");
  update->SetActionParam(QdActor::PARAM_TARGET_UPDATE);
  EXPECT_FALSE(caster.actor->DoAction(update, false));
  // Merging copies from the update without keeping it, so after the false return it is released
  // here like a refused action.
  QdActionPool::Instance().ReleaseAction(update);
  EXPECT_EQ(target.unit.GetAbil(101), 500);
}
