// The skill sets: the sequence of one set played step by step, whether a
// set may be used, its cool time and names, the window's pending edits;
// and effects put on the current action's targets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdSkillSetPlayer.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetInfo.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "engine/system/NiSystemClock.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/skills/CSkillDef.h"

namespace {

// Each callback that returns a value returns true, so the script refuses nothing and a refused
// action was refused by the actor. The Act_Set prefix has to match the SCRIPT attribute written in
// AddSkill.
constexpr const char* kSkillSetScripts = R"(
function Act_Set_OnCheckCanEnter(actor, action) return true end
function Act_Set_OnEnter(actor, action) return true end
function Act_Set_OnLeave(actor, action, cancel) return true end
function Act_Set_OnTargetListModified(actor, action, flag) end
function Act_Set_OnUpdate(actor, accumTime, frameTime) return true end
)";

// A set of (skill, delay) slots; slots not named stay empty.
SSkillSet MakeSet(uint8_t setNo, std::vector<std::pair<int32_t, uint8_t>> slots) {
  SSkillSet set;
  set.bySetNo = setNo;
  // A set has ten slots; further pairs are ignored and do not write past the arrays.
  for (size_t i = 0; i < slots.size() && i < 10; ++i) {
    set.iSkillNo[i] = slots[i].first;
    set.byDelay[i] = slots[i].second;
  }
  return set;
}

// Gives the tests a hand-driven clock, permissive action scripts and a list of the skills sent to
// the skill-use service. Time moves only through clock.Advance, which lets the tests check limits
// to the millisecond.
class ActorSkillSetTest : public ActorTest {
 protected:
  ActorSkillSetTest() {
    clock.SetTick(100000);
    // Reads the system time once before the advance, so that the following 1000 ms count as time
    // already passed.
    NiSystemSeconds();
    clock.Advance(1000);  // the application's time is past 0
    ActorServices::Get().useSkill = [this](int32_t skillNo) { used.push_back(skillNo); };
  }
  // Registers a skill row and an action of the same name, which is how a skill number leads to its
  // action. Tests call skills.Build() after the last AddSkill and before they use the skills. The
  // name is widened character by character, so it has to be plain ASCII.
  void AddSkill(int32_t skillNo, const std::string& action, const std::string& type, uint8_t level = 1,
                int32_t coolTime = 0) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.byLevel = level;
    skill.iCoolTime = coolTime;
    skill.kAbils = {{551, -1}};  // no global cool time
    skill.kActionName = std::wstring(action.begin(), action.end());
    skills.Add(skill);
    AddActionXml(action, "<ACTION ID=\"" + action + "\" TYPE=\"" + type + "\"><FSM SCRIPT=\"Act_Set\"/></ACTION>");
  }
  // Lists the skill numbers in step order; a step that only waits shows up as 0.
  static std::vector<int32_t> StepSkills(const QdSkillSetPlayer& player) {
    std::vector<int32_t> skills;
    for (const QdSkillSetPlayer::SStep& step : player.GetSteps()) skills.push_back(step.iSkillNo);
    return skills;
  }

  Kt::ManualClock clock;
  ActionScripts scripts{kSkillSetScripts};
  std::vector<int32_t> used;
};

}  // namespace

// Used slots become steps in slot order; a slot with a delay but no skill
// is a step that is dropped when it comes up.
TEST_F(ActorSkillSetTest, APreparedSetGivesOneStepPerUsedSlot) {
  QdSkillSetPlayer player;
  // The second slot has neither skill nor delay and yields no step, while the third has a delay of
  // 3 and does. Four slots therefore give three steps.
  player.SetSkillSets({{3, MakeSet(3, {{1001, 5}, {0, 0}, {0, 3}, {1002, 0}})}});
  EXPECT_FALSE(player.PrepareSkillSet(4));
  ASSERT_TRUE(player.PrepareSkillSet(3));
  EXPECT_EQ(player.GetState(), 3);
  EXPECT_EQ(StepSkills(player), (std::vector<int32_t>{1001, 0, 1002}));
  EXPECT_FALSE(player.PrepareSkillSet(3)) << "one sequence at a time";

  ASSERT_TRUE(player.Start(10.0f));
  // Delays are in tenths of a second and count from Start: 10.0 plus 5 tenths is 10.5. A step is
  // due at exactly that time, not only after it.
  EXPECT_FLOAT_EQ(player.GetSteps().front().fFireTime, 10.5f);
  int32_t skill = 0;
  EXPECT_FALSE(player.Pop(false, 10.49f, skill));
  ASSERT_TRUE(player.Pop(false, 10.5f, skill));
  EXPECT_EQ(skill, 1001);
  EXPECT_EQ(player.GetPhase(), QdSkillSetPlayer::PHASE_TAKEN);
  EXPECT_FALSE(player.Pop(true, 99.0f, skill)) << "a taken step waits for the next start";

  player.Start(20.0f);
  // The taken step 1001 is gone by now, so the front is the empty step with its delay of 3: 20.0
  // plus 0.3.
  EXPECT_FLOAT_EQ(player.GetSteps().front().fFireTime, 20.3f);
  // Dropping the empty step uses up this call, which returns false. The next call at the same time
  // yields 1002, whose own delay is 0.
  EXPECT_FALSE(player.Pop(true, 20.3f, skill)) << "the empty step is dropped";
  ASSERT_TRUE(player.Pop(true, 20.3f, skill));
  EXPECT_EQ(skill, 1002);
  player.Start(30.0f);
  EXPECT_FALSE(player.Ready(true, 30.0f));
  EXPECT_EQ(player.GetState(), 0) << "a played-out sequence lets the next be prepared";
  EXPECT_TRUE(player.PrepareSkillSet(3));
  // Clear reports whether there was a sequence to drop, hence true once and false on the second
  // call.
  EXPECT_TRUE(player.Clear());
  EXPECT_EQ(player.GetState(), 0);
  EXPECT_FALSE(player.Clear());
}

// The window's step reserves the first skill's action at once; back to
// idle, the next step waits its delay and then goes to the skill use.
TEST_F(ActorSkillSetTest, PlayingASetReservesTheFirstStepAndTheUpdateFiresTheNext) {
  AddSkill(1001, "a_set_first", "SKILL");
  AddSkill(1002, "a_set_second", "SKILL");
  AddSkill(100, "a_set_idle", "IDLE");
  skills.Build();
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  actor.GetSkillSetPlayer().SetSkillSets({{1, MakeSet(1, {{1001, 0}, {1002, 20}})}});
  ASSERT_TRUE(actor.GetSkillSetPlayer().PrepareSkillSet(1));
  ASSERT_TRUE(actor.PlaySkillSetStep(&actor));
  ASSERT_NE(actor.GetReservedTransitAction(), nullptr);
  EXPECT_EQ(actor.GetReservedTransitAction()->GetID(), "a_set_first");
  EXPECT_TRUE(actor.HasSkillSetSteps());

  // Entering the idle action starts the wait for the second step. Its delay of 20 tenths is 2000
  // ms, counted from this moment.
  QdAction* idle = QdActionPool::Instance().CreateAction("a_set_idle");
  ASSERT_NE(idle, nullptr);
  idle->SetEnable(true);
  idle->SetActionParam(QdActor::PARAM_STEP);
  ASSERT_TRUE(actor.DoAction(idle, true));
  EXPECT_EQ(actor.GetSkillSetPlayer().GetPhase(), QdSkillSetPlayer::PHASE_STARTED);
  // Takes the reserved first action away, so that the updates below are left with the second step
  // alone.
  actor.ClearReservedAction();
  // 1999 ms is one short of the delay, so nothing fires; the single millisecond added next makes
  // the step due.
  clock.Advance(1999);
  actor.Update(1.0f, 0.1f);
  EXPECT_TRUE(used.empty());
  clock.Advance(1);
  actor.Update(1.1f, 0.1f);
  // The second step goes out through the useSkill service, unlike the first, which was reserved as
  // an action. Firing the last step also empties the sequence.
  EXPECT_EQ(used, std::vector<int32_t>{1002});
  EXPECT_FALSE(actor.HasSkillSetSteps());
}

// A sequence whose action cannot start must not stay behind, since a prepared sequence blocks the
// next PrepareSkillSet.
TEST_F(ActorSkillSetTest, ARefusedOwnActionClearsTheSequence) {
  AddSkill(1001, "a_set_first", "SKILL");
  skills.Build();
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  QdActor& actor = *mine.actor;
  actor.GetSkillSetPlayer().SetSkillSets({{1, MakeSet(1, {{1001, 0}})}});
  ASSERT_TRUE(actor.GetSkillSetPlayer().PrepareSkillSet(1));
  mine.unit.Set(101, 0);  // a dead player's actions are refused
  ActorServices::Get().isActivitySkill = [] { return false; };
  QdAction* action = QdActionPool::Instance().CreateAction("a_set_first");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  action->SetActionParam(QdActor::PARAM_STEP);
  // When DoAction refuses, the action still belongs to the caller and has to go back to the pool;
  // when it accepts, the actor keeps it.
  if (!actor.DoAction(action, false)) QdActionPool::Instance().ReleaseAction(action);
  EXPECT_FALSE(actor.HasSkillSetSteps());
  EXPECT_EQ(actor.GetSkillSetPlayer().GetState(), 0);
}

TEST_F(ActorSkillSetTest, TheCodesOfASetFollowItsTableRow) {
  ActorCharacter mine;
  QdActor& actor = *mine.actor;
  std::map<uint8_t, SSkillSet> sets;
  for (uint8_t setNo = 1; setNo <= 7; ++setNo) sets[setNo] = MakeSet(setNo, {{1001, 0}});
  actor.GetSkillSetPlayer().SetSkillSets(sets);
  EXPECT_EQ(actor.CheckUseSkillSet(&mine.unit, 1), 1) << "no table";
  // A row is set number, kind of condition and value. Kind 1 goes by class: with value 2, classes
  // 5 and 28 pass while 4 and 29 get code 4. Kind 2 goes by the unlocked count: set 2 fails at 0
  // and set 3 fails at 1, both with code 5. Kind 3 adds a level: at level 40, set 5 fails with 3
  // unlocked and passes with 4, but at level 29, below the row's 30, it passes with 3.
  const std::vector<SSkillSetRow> rows = {{1, 1, 2}, {2, 2, 0}, {3, 2, 0}, {4, 3, 30}, {5, 3, 30}, {6, 3, 30}};
  ActorServices::Get().skillSetTable = [&rows](std::vector<SSkillSetRow>& out) {
    out = rows;
    return true;
  };
  struct SCase {
    int32_t classNo;
    int32_t unlocked;
    int32_t level;
    int32_t setNo;
    int32_t code;
  };
  // Sets 1 to 7 are given to the player and rows exist for 1 to 6. Set 9 is therefore unknown to
  // the player, code 2, and set 7 is known but has no row, code 3.
  const SCase cases[] = {
      {5, 3, 40, 9, 2},  {5, 3, 40, 7, 3},  {5, 3, 40, 1, 0},  {4, 3, 40, 1, 4},  {28, 3, 40, 1, 0},
      {29, 3, 40, 1, 4}, {5, 3, 40, 2, 0},  {5, 3, 40, 3, 0},  {5, 1, 40, 3, 5},  {5, 0, 40, 2, 5},
      {5, 3, 40, 4, 0},  {5, 3, 40, 5, 5},  {5, 4, 40, 5, 0},  {5, 4, 40, 6, 5},  {5, 1, 40, 4, 5},
      {5, 3, 29, 5, 0},
  };
  for (const SCase& entry : cases) {
    mine.unit.Set(2, entry.classNo);
    mine.unit.Set(65010, entry.unlocked);
    mine.unit.Set(1, entry.level);
    EXPECT_EQ(actor.CheckUseSkillSet(&mine.unit, entry.setNo), entry.code)
        << "class " << entry.classNo << " unlocked " << entry.unlocked << " level " << entry.level << " set "
        << entry.setNo;
  }
  // A null unit has its own code, 6, even though the set and its row exist.
  EXPECT_EQ(actor.CheckUseSkillSet(nullptr, 1), 6);
}

// The cool time is looked up under each slot's own skill number.
TEST_F(ActorSkillSetTest, TheSetsCoolTimeIsTheLongestLeftOfItsOwnSkills) {
  AddSkill(2001, "a_set_cool", "SKILL", 1, 3000);
  AddSkill(2002, "a_set_cool2", "SKILL", 2, 9000);
  AddSkill(2101, "a_set_cool3", "SKILL", 1, 1500);
  skills.Build();
  ActorCharacter mine;
  QdActor& actor = *mine.actor;
  QdSkillSetPlayer& player = actor.GetSkillSetPlayer();
  player.SetSkillSets({{1, MakeSet(1, {{2001, 0}, {2101, 0}})}, {2, MakeSet(2, {{2002, 0}})}});
  // Starts at a value that no check expects, so the 0 read below has to have been written by the
  // call.
  uint32_t ms = 77;
  EXPECT_FALSE(player.GetSkillSetCoolTime(nullptr, 1, ms));
  EXPECT_FALSE(player.GetSkillSetCoolTime(&actor, 3, ms));
  // A known set returns true even when nothing is cooling; false is for a null actor or an unknown
  // set, not for a time of 0.
  ASSERT_TRUE(player.GetSkillSetCoolTime(&actor, 1, ms));
  EXPECT_EQ(ms, 0u);
  actor.StartSkillCoolTime(2001);
  actor.StartSkillCoolTime(2101);
  clock.Advance(1000);
  ASSERT_TRUE(player.GetSkillSetCoolTime(&actor, 1, ms));
  // After 1000 ms skill 2001 has 3000 - 1000 = 2000 left and skill 2101 has 1500 - 1000 = 500, and
  // the longer one counts.
  EXPECT_EQ(ms, 2000u);
  ASSERT_TRUE(player.GetSkillSetCoolTime(&actor, 2, ms));
  EXPECT_EQ(ms, 0u) << "level 2 shares the entry of its key skill, which is not its own number";
  clock.Advance(5000);
  ASSERT_TRUE(player.GetSkillSetCoolTime(&actor, 1, ms));
  EXPECT_EQ(ms, 0u) << "run out";
}

TEST_F(ActorSkillSetTest, NamesComeFromTheSkillTreesDefinitionWithTheLevel) {
  CSkillDef learned;
  learned.SkillNo = 3003;
  learned.NameNo = 50;
  learned.Level = 3;
  CSkillDef plain;
  plain.SkillNo = 3100;
  plain.NameNo = 60;
  plain.Level = 0;
  // Skill 3001 is looked up under key 3000 and other numbers are their own key, so the name of
  // 3001 comes from a definition with a different number.
  ActionSeams::Get().keySkillNo = [](int32_t skillNo) { return skillNo == 3001 ? 3000 : skillNo; };
  ActionSeams::Get().skillTreeNode = [&](int32_t key, SActionSkillTreeNode& node) {
    if (key == 3000) node.pkDef = &learned;
    if (key == 3100) node.pkDef = &plain;
    return node.pkDef != nullptr;
  };
  QdSkillSetPlayer player;
  player.SetSkillSets({{1, MakeSet(1, {{3001, 0}, {0, 4}, {4444, 0}, {3100, 0}})}});
  std::vector<std::wstring> names;
  EXPECT_FALSE(player.GetSkillSetNames(2, names));
  ASSERT_TRUE(player.GetSkillSetNames(1, names));
  // Four slots give two names: the empty slot and 4444, which has no tree node, are left out
  // without a placeholder. The level 3 definition gets a second text after its name, the level 0
  // one does not.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"t50 t2243", L"t60"}));
}

// Committing merges by set number: set 1 is not pending and stays, set 2 is replaced along with
// its delay, and set 3 is added.
TEST_F(ActorSkillSetTest, CommittingReplacesTheActiveSetsOfThePendingNumbers) {
  QdSkillSetPlayer player;
  player.SetSkillSets({{1, MakeSet(1, {{11, 1}})}, {2, MakeSet(2, {{21, 1}})}});
  player.SetPendingSkillSets({{2, MakeSet(2, {{22, 2}})}, {3, MakeSet(3, {{31, 3}})}});
  // The result is false although the sets are merged, so it does not mean that nothing was
  // changed.
  EXPECT_FALSE(player.CommitSkillSets());
  ASSERT_EQ(player.GetSkillSets().size(), 3u);
  // Copied out: the packed record leaves the numbers unaligned.
  const auto first = [&player](uint8_t setNo) { return int32_t{player.FindSkillSet(setNo)->iSkillNo[0]}; };
  EXPECT_EQ(first(1), 11);
  EXPECT_EQ(first(2), 22);
  EXPECT_EQ(int32_t{player.FindSkillSet(2)->byDelay[0]}, 2);
  EXPECT_EQ(first(3), 31);
  // A commit leaves the pending sets in place; they go away when an empty map is set.
  EXPECT_EQ(player.GetPendingSkillSets().size(), 2u);
  player.SetPendingSkillSets({});
  EXPECT_TRUE(player.GetPendingSkillSets().empty());
}

TEST_F(ActorSkillSetTest, EffectsGoOnTheTargetsResultOfTheRunningInstance) {
  AddSkill(2001, "a_set_hit", "SKILL");
  skills.Build();
  ActorCharacter caster;
  ActorCharacter target;
  ActorCharacter stranger;
  QdActor& actor = *caster.actor;
  EXPECT_FALSE(actor.AddEffectToAction(&target.pilot, 7, 1, 0)) << "no action";
  QdAction* action = QdActionPool::Instance().CreateAction("a_set_hit");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  action->SetActionParam(QdActor::PARAM_STEP);
  action->SetActionInstanceID(42);
  ASSERT_TRUE(actor.DoAction(action, true));
  EXPECT_FALSE(actor.AddEffectToAction(&target.pilot, 7, 1, 42)) << "no targets";
  // The action starts without targets. An effect is attached to the result of a target already in
  // this list, and AddEffectToAction does not add the target itself.
  action->GetTargetList().GetTargets().emplace_back(target.pilot.GetGuid(), 0);
  // Each refusal breaks one condition: a different instance number, a pilot that is not in the
  // target list, and a null pilot.
  EXPECT_FALSE(actor.AddEffectToAction(&target.pilot, 7, 1, 41));
  EXPECT_FALSE(actor.AddEffectToAction(&stranger.pilot, 7, 1, 42));
  EXPECT_FALSE(actor.AddEffectToAction(nullptr, 7, 1, 42));
  ASSERT_TRUE(actor.AddEffectToAction(&target.pilot, 7, 1, 42));
  ASSERT_TRUE(actor.AddEffectToAction(&target.pilot, 8, 2, 42));
  ASSERT_TRUE(actor.AddEffectToAction(&target.pilot, 7, 3, 42));
  ASSERT_TRUE(actor.AddEffectToAction(&target.pilot, 9, 4, 42));
  // Removal goes by effect number and takes both entries of 7, with 1 and with 3. The remaining
  // entries keep the order in which they were added: 8, then 9.
  actor.RemoveEffectFromAction(&target.pilot, 7);
  const QdActionResult& result = action->GetTargetList().GetTargets()[0].kResult;
  ASSERT_EQ(result.GetAttachedEffectCount(), 2);
  EXPECT_EQ(*result.GetAttachedEffect(0), std::make_pair(8, 2));
  EXPECT_EQ(*result.GetAttachedEffect(1), std::make_pair(9, 4));
}

// Creations closer than 60 ms or in one frame are logged, never refused.
TEST_F(ActorSkillSetTest, FastCreationsAreLoggedButMade) {
  AddSkill(2001, "a_set_fast", "SKILL");
  skills.Build();
  int32_t frame = 10;
  ActorServices::Get().frameNumber = [&frame] { return frame; };
  ActorCharacter character;
  QdActor& actor = *character.actor;
  EngineLogCapture log(9);
  // Each action goes straight back to the pool, so only the time and frame remembered by the actor
  // link one creation to the next.
  const auto make = [&actor] {
    QdAction* action = actor.CreateAction("a_set_fast", true, nullptr, 0, 0);
    EXPECT_NE(action, nullptr);
    QdActionPool::Instance().ReleaseAction(action);
  };
  // The first creation has no earlier one to be measured against, so it only records its time and
  // logs nothing.
  make();
  EXPECT_EQ(actor.GetLastTransitTime(), clock.Tick());
  EXPECT_FALSE(log.Saw("Too Fast Transition"));
  clock.Advance(100);
  // 100 ms would be long enough, but the frame is still 10. The message ends with the elapsed
  // milliseconds and the frames passed, here 100 and 0.
  make();  // same frame
  EXPECT_TRUE(log.Saw("Too Fast Transition( -> a_set_fast) 100, 0"));
  frame = 11;
  clock.Advance(59);
  make();
  EXPECT_TRUE(log.Saw("Too Fast Transition( -> a_set_fast) 59, 1"));
  frame = 12;
  clock.Advance(60);
  make();
  // Exactly 60 ms in a new frame is accepted. The search is for the numbers alone, because the
  // messages logged earlier would still match the general text.
  EXPECT_FALSE(log.Saw(" 60, 1"));
}
