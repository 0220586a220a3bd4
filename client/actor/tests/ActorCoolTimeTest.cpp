/*
 * Drives an actor's timers with a clock moved by hand, so that each boundary is met to the
 * millisecond: cool times, cast bars, toggles, the combo window, the freeze timer and slowed
 * animation. Skill rows go into the shared table first and Build follows before an actor starts a
 * skill. Starting a skill writes entries into the actor's cool time map, and
 * UpdateCastingAndCoolTime takes out those that have run out. The remaining tests cover sequence
 * id conversion, ignored effects and the normal attack's id.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "client/world/actions/ActionSeams.h"

namespace {

class ActorCoolTimeTest : public ActorTest {
 protected:
  // The clock starts away from zero, so a start time of 1000 in an entry shows that it was read
  // from the clock and not left at a default.
  ActorCoolTimeTest() { clock.SetTick(1000); }

  // Only adds the row. The caller runs skills.Build() once its rows are in, because levels and
  // links join several rows.
  void AddSkill(int32_t skillNo, uint8_t level, uint8_t type, int32_t coolTime,
                std::vector<std::pair<int32_t, int32_t>> abils = {}, int32_t castTime = 0) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.byLevel = level;
    skill.byType = type;
    skill.iCoolTime = coolTime;
    skill.iCastTime = castTime;
    skill.kAbils = std::move(abils);
    skills.Add(skill);
  }
  // The result points into the actor's own map, or is null when the key has no entry. Look it up
  // again after an update, which may have erased the entry. Key 0 is the global cool time.
  const QdActor::SSkillCoolTime* Entry(const QdActor& actor, int32_t key) const {
    const auto found = actor.GetCoolTimes().find(key);
    return found != actor.GetCoolTimes().end() ? &found->second : nullptr;
  }

  Kt::ManualClock clock;
};

}  // namespace

// Levels 1 and 2 share the entry under 2001. Restarted at 2000 with length 3000, it is still there
// at 5000 and gone at 5001, so the end itself still counts as cooling.
TEST_F(ActorCoolTimeTest, EveryLevelSharesOneEntryThatRunsUntilJustPastItsDuration) {
  // The global cool time is switched off (ability 551 of -1) to watch the
  // skill's own entry.
  AddSkill(2001, 1, 0, 3000, {{551, -1}});
  // Level 2 has a longer time of its own, yet the entry keeps 3000: the length is read from the
  // key skill's row, not from the level that was started.
  AddSkill(2002, 2, 0, 5000, {{551, -1}});
  skills.Build();
  ActorCharacter mine;
  mine.actor->StartSkillCoolTime(2001);
  clock.SetTick(2000);
  mine.actor->StartSkillCoolTime(2002);  // level 2 restarts the level-1 entry
  const QdActor::SSkillCoolTime* entry = Entry(*mine.actor, 2001);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->dwStartTime, 2000u);
  EXPECT_EQ(entry->dwDuration, 3000u);
  EXPECT_EQ(mine.actor->GetCoolTimes().size(), 1u);
  uint32_t start = 0;
  uint32_t length = 0;
  const IActionActor& face = *mine.actor;
  ASSERT_TRUE(face.FindKeySkillCoolTime(2001, start, length)) << "the entry is kept under the key skill";
  EXPECT_EQ(std::make_pair(start, length), std::make_pair(2000u, 3000u));
  EXPECT_FALSE(face.FindKeySkillCoolTime(2002, start, length)) << "a level is not a key";
  // Starts as true, so the false found below must have been written by the call. The flag tells
  // whether the global entry, rather than the skill's own, is what blocks.
  bool other = true;
  EXPECT_TRUE(mine.actor->IsInCoolTime(2002, other));
  EXPECT_FALSE(other);
  clock.SetTick(5000);
  mine.actor->UpdateCastingAndCoolTime();
  EXPECT_NE(Entry(*mine.actor, 2001), nullptr);
  clock.SetTick(5001);
  mine.actor->UpdateCastingAndCoolTime();
  EXPECT_EQ(Entry(*mine.actor, 2001), nullptr);
}

TEST_F(ActorCoolTimeTest, AFullReductionLeavesNoOwnEntryButTheGlobalOne) {
  AddSkill(2001, 1, 2, 3000, {{551, 700}});
  skills.Build();
  ActorCharacter mine;
  // The reduction is in ten-thousandths: 10000 takes away all of the 3000 ms, and an own length of
  // zero makes no entry. The 700 ms of the global entry are not reduced.
  mine.unit.Set(3421, 10000);
  mine.actor->StartSkillCoolTime(2001);
  EXPECT_EQ(Entry(*mine.actor, 2001), nullptr);
  const QdActor::SSkillCoolTime* global = Entry(*mine.actor, 0);
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->dwDuration, 700u);
  EXPECT_EQ(global->iSkillNo, 0) << "the global entry belongs to no skill";
  bool other = false;
  EXPECT_TRUE(mine.actor->IsInCoolTime(2001, other));
  EXPECT_TRUE(other);
}

// A learned skill of a linked family gets its own length, or the skill's,
// even when the skill keeps no entry of its own.
TEST_F(ActorCoolTimeTest, LinkedFamiliesGetAnEntryOfTheirOwnLengthOrTheSkills) {
  // The linked row's length wins when positive, as 800 does over 3000. At 0 or -1 the skill's own
  // length is used, and a negative one counts as 0. The linked entry exists even with length 0,
  // unlike the skill's own.
  const struct {
    int32_t iCool;
    int32_t iLinkedCool;
    bool bOwnEntry;
    uint32_t uiLinked;
  } kCases[] = {{3000, 0, true, 3000}, {3000, 800, true, 800}, {0, 0, false, 0},
                {0, 500, false, 500},  {-5, 0, false, 0},      {-5, -1, false, 0}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(std::to_string(kCase.iCool) + " " + std::to_string(kCase.iLinkedCool));
    // Ability 270 names the linked key skill, and ability 281 on that skill's row gives its
    // length.
    AddSkill(2001, 1, 0, kCase.iCool, {{551, -1}, {270, 6001}});
    AddSkill(6001, 1, 1, 0, {{281, kCase.iLinkedCool}});
    skills.Build();
    ActorCharacter mine;
    mine.unit.GetMySkill().AddSkill(6001, 0);
    mine.actor->StartSkillCoolTime(2001);
    EXPECT_EQ(Entry(*mine.actor, 2001) != nullptr, kCase.bOwnEntry);
    const QdActor::SSkillCoolTime* linked = Entry(*mine.actor, 6001);
    ASSERT_NE(linked, nullptr);
    // The entry is filed under 6001 but records the skill that started it.
    EXPECT_EQ(linked->iSkillNo, 2001);
    EXPECT_EQ(linked->dwStartTime, 1000u);
    EXPECT_EQ(linked->dwDuration, kCase.uiLinked);
  }
}

// The exact product is 2,000,000 * 2500 = 5,000,000,000, above the 4,294,967,295 an unsigned
// 32-bit integer holds. A quarter off leaves 1,500,000 ms.
TEST_F(ActorCoolTimeTest, ReductionsUseWideIntegersAndCutTheRemainingShare) {
  // 3421 at 2500 of a 2,000,000 ms cool time: the product overflows 32 bits.
  AddSkill(2001, 1, 0, 2000000, {{551, -1}});
  AddSkill(2101, 1, 0, 500, {{551, -1}});
  skills.Build();
  ActorCharacter mine;
  mine.unit.Set(3421, 2500);
  mine.actor->StartSkillCoolTime(2001);
  mine.actor->StartSkillCoolTime(2101);
  ASSERT_NE(Entry(*mine.actor, 2001), nullptr);
  EXPECT_EQ(Entry(*mine.actor, 2001)->dwDuration, 1500000u);
  // Only the clock moves here; no update runs. The short entry has therefore expired but is still
  // in the map when the reduction goes over it.
  clock.SetTick(1000 + 1000000);
  mine.actor->ReduceSkillCoolTimes(5000);
  // 500,000 ms remained: the start moves back by half of that.
  EXPECT_EQ(Entry(*mine.actor, 2001)->dwStartTime, 1000u - 250000u);
  // The expired entry keeps its start.
  EXPECT_EQ(Entry(*mine.actor, 2101)->dwStartTime, 1000u);
}

TEST_F(ActorCoolTimeTest, RebuildingEarlyAfterBootStartsBeforeTheClocksZeroAndStillRunsOut) {
  AddSkill(2001, 1, 0, 10000, {{551, -1}});
  skills.Build();
  ActorCharacter mine;
  ActorServices& services = ActorServices::Get();
  services.serverTime = [] { return 50000u; };
  // Of the three only 2001 has a row in the skill table; number 0 and the unknown 9999 give no
  // entry, so one is left after the rebuild.
  for (const auto& [skillNo, end] : {std::pair{2001, 53000u}, std::pair{0, 60000u}, std::pair{9999, 60000u}}) {
    mine.unit.GetSkill().AddCoolTime(skillNo, end, 0);
  }
  clock.SetTick(1000);
  mine.actor->RebuildSkillCoolTimes();
  ASSERT_EQ(mine.actor->GetCoolTimes().size(), 1u);
  // The server's end is 3000 ms away out of 10000, so 7000 have passed already. The start becomes
  // 1000 - 7000, which wraps, and the entry still ends at tick 4000.
  EXPECT_EQ(Entry(*mine.actor, 2001)->dwStartTime, static_cast<uint32_t>(1000 + 3000 - 10000));
  clock.SetTick(4000);
  mine.actor->UpdateCastingAndCoolTime();
  EXPECT_NE(Entry(*mine.actor, 2001), nullptr);
  clock.SetTick(4001);
  mine.actor->UpdateCastingAndCoolTime();
  EXPECT_EQ(Entry(*mine.actor, 2001), nullptr);
}

TEST_F(ActorCoolTimeTest, CastTimesShrinkByTheUnitsRateAndShowTheBarForTheLocalPlayer) {
  AddSkill(2001, 1, 0, 0, {}, 1000);
  skills.Build();
  AddActionXml("a_cast", R"(<ACTION ID="a_cast"/>)");
  // The windows go with the test, however it ends.
  struct SLayoutKept {
    ~SLayoutKept() {
      XUI::CXUI_Manager::Instance().ReleaseAllControl();
      XUI::CXUI_Manager::Instance().ClearTemplates();
    }
  } kLayout;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="SKILL_CASTTIME_BAR" W="100" H="20"><FORM ID="BG_BAR" W="100" H="20">
      <ANI_BAR ID="ANIBAR" W="100" H="10"/></FORM></FORM></XUI>)"));
  std::vector<int32_t> bars;
  ActorServices::Get().restartBar = [&bars](XUI::CXUI_Wnd*, int32_t length) { bars.push_back(length); };
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  // Half of the cast time in ten-thousandths: 1000 ms become 500, both in the actor and in the
  // length given to the bar.
  mine.unit.Set(2304, 5000);
  mine.actor->SkillCastingConfirmed(2001);  // no current action: nothing
  EXPECT_EQ(mine.actor->GetCastingSkillNo(), 0);
  QdAction* action = mine.actor->CreateAction("a_cast");
  ASSERT_NE(action, nullptr);
  // The confirmation is matched against the current action's number, which is why 1999 is ignored
  // further down and 2001 is taken.
  action->SetActionNo(2001);
  mine.actor->CastingComplete(action);
  mine.actor->SkillCastingConfirmed(1999);  // another skill: ignored
  EXPECT_EQ(mine.actor->GetCastingSkillNo(), 0);
  mine.actor->SkillCastingConfirmed(2001);
  EXPECT_EQ(mine.actor->GetCastingSkillNo(), 2001);
  EXPECT_EQ(mine.actor->GetCastingTime(), 500u);
  EXPECT_EQ(bars, std::vector<int32_t>{500});
  XUI::CXUI_Wnd* bar = XUI::CXUI_Manager::Instance().FindActive(L"SKILL_CASTTIME_BAR");
  ASSERT_NE(bar, nullptr);
  // A bar a script hid is shown again by the next cast.
  bar->VVisible(false);
  mine.actor->SkillCastingConfirmed(2001);
  EXPECT_TRUE(bar->VIsVisible());
  EXPECT_EQ(bars, (std::vector<int32_t>{500, 500}));
  mine.actor->CutSkillCasting(2001);
  EXPECT_TRUE(bar->IsClosed());
}

TEST_F(ActorCoolTimeTest, TogglesComboWindowAndFreezeTimers) {
  AddSkill(2001, 1, 0, 0);
  AddSkill(2002, 2, 0, 0);
  skills.Build();
  ActorCharacter mine;
  // Both levels switch the same state, so turning level 2 off also turns level 1 off.
  mine.actor->ActionToggleStateChange(2001, true);
  mine.actor->ActionToggleStateChange(2002, true);
  EXPECT_TRUE(mine.actor->GetActionToggleState(2002));
  mine.actor->ActionToggleStateChange(2002, false);
  EXPECT_FALSE(mine.actor->GetActionToggleState(2001));

  // The attack ends at tick 1000. A window of 0.5 seconds is open up to and including 1500 and
  // shut at 1501.
  mine.actor->SetNormalAttackEndTime();
  clock.SetTick(1500);
  EXPECT_TRUE(mine.actor->CanNowConnectToNextComboAttack(0.5f));
  clock.SetTick(1501);
  EXPECT_FALSE(mine.actor->CanNowConnectToNextComboAttack(0.5f));

  // -1 means that no freeze has begun, which keeps it apart from 0, a freeze begun in this very
  // tick. Begun at 1501, it has lasted 99 ms at 1600.
  EXPECT_EQ(mine.actor->GetNormalAttackFreezeElapsedTime(), -1);
  mine.actor->StartNormalAttackFreeze();
  clock.SetTick(1600);
  EXPECT_EQ(mine.actor->GetNormalAttackFreezeElapsedTime(), 99);
}

TEST_F(ActorCoolTimeTest, AComboWindowOfAnyNumberIsHeldToTheTimersRange) {
  ActorCharacter mine;
  mine.actor->SetNormalAttackEndTime();
  clock.Advance(10);
  // With 10 ms gone, 0.02 s is still open and 0.005 s is not. Converting a float outside an
  // integer's range is undefined in C++, so huge and infinite values must be held to the range
  // first; NaN counts as shut.
  const struct {
    float seconds;
    bool open;
  } cases[] = {{std::numeric_limits<float>::infinity(), true},
               {3.0e38f, true},
               {-3.0e38f, false},
               {-std::numeric_limits<float>::infinity(), false},
               {std::numeric_limits<float>::quiet_NaN(), false},
               {0.02f, true},
               {0.005f, false}};
  for (const auto& c : cases) EXPECT_EQ(mine.actor->CanNowConnectToNextComboAttack(c.seconds), c.open) << c.seconds;
}

// A toggle skill whose casting completed registers through the action
// interface: it is switched on (once) instead of starting a cool time.
TEST_F(ActorCoolTimeTest, ARegisteredKeySkillIsSwitchedOnWithoutACoolTime) {
  AddSkill(2001, 1, 4, 3000);
  AddSkill(2002, 2, 4, 3000);
  skills.Build();
  ActorCharacter mine;
  IActionActor& face = *mine.actor;
  // Two levels register one after the other. The second must leave the shared state on instead of
  // flipping it back.
  face.RegisterKeySkill(2002);
  face.RegisterKeySkill(2001);
  EXPECT_TRUE(mine.actor->GetActionToggleState(2001));
  // The interface looks up the number exactly as given, while GetActionToggleState first goes from
  // a level to its key skill.
  EXPECT_TRUE(face.IsToggleSkillOn(2001));
  EXPECT_FALSE(face.IsToggleSkillOn(2002)) << "kept under the key skill only";
  EXPECT_TRUE(mine.actor->GetCoolTimes().empty());
  mine.actor->ActionToggleStateChange(2001, false);
  EXPECT_FALSE(mine.actor->GetActionToggleState(2002)) << "one entry for every level";
  EXPECT_FALSE(face.IsToggleSkillOn(2001));
}

TEST(ActorSequenceIDs, ClassIdsFromBaseIdsAndBack) {
  const struct {
    int32_t iBase;
    int32_t iClass;
    int32_t iBaseClass;
    int32_t iKind;
  } kCases[] = {{150, 22150, 3, 2}, {150, 150, 1, 0}, {1000000, 1000000, 3, 2}, {999999, 1021999, 3, 2}};
  for (const auto& entry : kCases) {
    EXPECT_EQ(QdActor::ToClassSequenceID(entry.iBase, entry.iBaseClass, entry.iKind), entry.iClass) << entry.iBase;
    // The way back is tried only up to 999999; a class id above that could be a shifted base id or
    // one that was never shifted.
    if (entry.iClass <= 999999) {
      EXPECT_EQ(QdActor::ToBaseSequenceID(entry.iClass, entry.iBaseClass, entry.iKind), entry.iBase);
    }
  }
  NiPointer<QdActor> lonely = new QdActor;
  EXPECT_EQ(lonely->ToClassSequence(150), 150);  // no pilot: base ids
}

TEST_F(ActorCoolTimeTest, ASpeedPeriodSlowsTheAnimationClockForItsLength) {
  ActorCharacter mine;
  world.accumTime = 10.0f;
  EXPECT_EQ(mine.actor->AdvanceAnimationTime(10.0f), 10.0f);
  // For two seconds the clock runs at half speed: 11 gives 10.5 and 12 gives 11. After that it
  // gains a full second per second again, without catching up on the second it lost.
  mine.actor->SetAnimSpeedInPeriod(0.5f, 2000);
  EXPECT_FLOAT_EQ(mine.actor->AdvanceAnimationTime(11.0f), 10.5f);
  EXPECT_FLOAT_EQ(mine.actor->AdvanceAnimationTime(12.0f), 11.0f);
  EXPECT_FLOAT_EQ(mine.actor->AdvanceAnimationTime(13.0f), 12.0f);  // the period is over
  mine.actor->SetAnimSpeedInPeriod(0.0f, -1000);                    // no end
  EXPECT_FLOAT_EQ(mine.actor->AdvanceAnimationTime(100.0f), 12.0f);
}

// An effect is listed as ignored once, and only when the actor does not
// ignore it already: without a unit every effect is ignored.
TEST_F(ActorCoolTimeTest, AnIgnoredEffectIsListedOnceAndOnlyWhenNotIgnoredAlready) {
  AddSkill(2001, 1, 0, 0);
  skills.Build();
  ActorCharacter mine;
  EXPECT_FALSE(mine.actor->IsIgnoreEffect(2001));
  mine.actor->AddIgnoreEffect(2001);
  mine.actor->AddIgnoreEffect(2001);
  EXPECT_EQ(mine.actor->GetIgnoreEffects(), std::list<int32_t>{2001});
  EXPECT_TRUE(mine.actor->IsIgnoreEffect(2001));
  mine.actor->RemoveIgnoreEffect(2001);
  EXPECT_TRUE(mine.actor->GetIgnoreEffects().empty());
  NiPointer<QdActor> bare = new QdActor;
  EXPECT_TRUE(bare->IsIgnoreEffect(2001));
  bare->AddIgnoreEffect(2001);
  EXPECT_TRUE(bare->GetIgnoreEffects().empty());
}

// The normal attack's action id lives on the pilot (text value 1045): an
// actor without one keeps nothing, an empty id takes it away.
TEST_F(ActorCoolTimeTest, TheNormalAttackIdIsThePilotsTextValue) {
  ActorCharacter mine;
  EXPECT_EQ(mine.actor->GetNormalAttackActionID(), "");
  mine.actor->SetNormalAttackActionID("a_fist");
  ASSERT_NE(mine.pilot.GetAbilText(1045), nullptr);
  EXPECT_EQ(*mine.pilot.GetAbilText(1045), "a_fist");
  EXPECT_EQ(mine.actor->GetNormalAttackActionID(), "a_fist");
  // Written to the pilot behind the actor's back; the getter sees it because it reads the pilot on
  // each call.
  mine.pilot.SetAbilText(1045, "a_claw", 0);
  EXPECT_EQ(mine.actor->GetNormalAttackActionID(), "a_claw") << "a value set again replaces the old";
  mine.actor->SetNormalAttackActionID("");
  EXPECT_EQ(mine.pilot.GetAbilText(1045), nullptr);
  EXPECT_EQ(mine.actor->GetNormalAttackActionID(), "");
  NiPointer<QdActor> bare = new QdActor;
  bare->SetNormalAttackActionID("a_fist");
  EXPECT_EQ(bare->GetNormalAttackActionID(), "");
}

