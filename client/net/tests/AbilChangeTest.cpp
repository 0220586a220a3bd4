// Ability changes: storing through the pilot and what each change shows.
#include <string>

#include "client/net/state/ProcessStateChange.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/units/SAbilValue.h"
#include "rules/units/SAbilValue64.h"

namespace {

using nettest::FilledGuid;

// One unit with its pilot and actor, all under GUID 1. The player's GUID matches from the start,
// yet the actor counts as the player's own only after MakeMine, so each test chooses which
// local-player branches run. The unit is declared before the pilot, which takes its address. The
// fakes write into one shared log, so comparing the whole log checks the order of the calls and
// that nothing else was logged.
class AbilChangeTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    AddPilot(unit_, pilot_, actor_, FilledGuid(1));
    ports.playerGuid = FilledGuid(1);
    RecordScripts({"UI_SKILLWND_Refresh_All_New", "SkillSetInit", "CallComboAlramUI", "SetReqInvWearableUpdate",
                   "UpdateLevelUI", "DieElitePattenMonster"});
  }

  // The flags open different branches: myActor the stat lines, underMyControl the refresh of the
  // character view.
  void MakeMine() {
    actor_.myActor = true;
    actor_.underMyControl = true;
    ports.playerPilot = &pilot_;
  }

  nettest::TestUnit unit_;
  nettest::FakePilot pilot_{ports.log, FilledGuid(1), &unit_};
  nettest::FakeActor actor_{ports.log, "me", FilledGuid(1)};
};

// 50 against 50 is a difference of 0, so the store is missing from the log while the gauge is
// still redrawn. With 30 the store comes first, and the gauge still gets the old 50 beside the new
// 30.
TEST_F(AbilChangeTest, AnUnchangedValueIsNotStoredButItsReactionsRun) {
  unit_.SetAbil(101, 50, false, false);
  actor_.underMyControl = true;
  Process_State_Change(pilot_, 1, SAbilValue(101, 50));
  EXPECT_EQ(ports.Log(), "me.hpgauge(50,50,-,0) | charinfoview");
  ports.log.clear();
  Process_State_Change(pilot_, 1, SAbilValue(101, 30));
  EXPECT_EQ(ports.Log(), "pilot.setabil(101,30) | me.hpgauge(50,30,-,0) | charinfoview");
}

// The script takes booleans: in Lua a number 0 would read as true.
TEST_F(AbilChangeTest, TheLevelWindowHearsTrueForType8AndFalseForALevelUp) {
  MakeMine();
  Process_State_Change(pilot_, 1, SAbilValue(8, 5));
  Process_State_Change(pilot_, 1, SAbilValue(1, 2));
  const std::string calls = ScriptCalls();
  EXPECT_NE(calls.find("UpdateLevelUI(true)"), std::string::npos) << calls;
  EXPECT_NE(calls.find("UpdateLevelUI(false)"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("UpdateLevelUI(1)"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("UpdateLevelUI(0)"), std::string::npos) << calls;
}

// Type 7001 lies in the range 7001 to 7003 that also redraws the hit point gauge, so the gauge
// entry is expected although the pilot stores nothing.
TEST_F(AbilChangeTest, EffectSumChangesOnlyTheEffectManager) {
  Process_State_Change(pilot_, 2, SAbilValue(7001, 400));
  EXPECT_EQ(unit_.GetEffectMgr().GetAbil(7001), 400);
  EXPECT_EQ(ports.Log().find("pilot.setabil"), std::string::npos) << ports.Log();
  EXPECT_NE(ports.Log().find("me.hpgauge("), std::string::npos);
}

// Ability 3090 names the death skill. Skill 90 has the action "0": the 0 is stored, then replaced
// by 1, while the gauge still hears 0. Skill 91 has a real action, so the 0 stands and an effect
// plays. The last part has no death skill but a death effect already applied, and the old 40 comes
// back.
TEST_F(AbilChangeTest, AMonsterWhoseDeathSkillActsAsZeroKeepsOneHitPoint) {
  SkillDefRows({{90, 0, "0", 0}, {91, 0, "a_die", 0}});
  nettest::TestUnit monster(UT_MONSTER);
  nettest::FakePilot pilot(ports.log, FilledGuid(2), &monster);
  nettest::FakeActor actor(ports.log, "mob", FilledGuid(2));
  pilot.actor = &actor;
  monster.SetAbil(101, 40, false, false);
  // Set through the base class, past the pilot, so the setup leaves no entry in the log compared
  // below.
  monster.CAbilObject::SetAbil(3090, 90);
  Process_State_Change(pilot, 1, SAbilValue(101, 0));
  EXPECT_EQ(pilot.GetAbil(101), 1);
  EXPECT_EQ(ports.Log(), "pilot.setabil(101,0) | pilot.setabil(101,1) | mob.hpgauge(40,0,-,0)");
  ports.log.clear();
  monster.CAbilObject::SetAbil(3090, 91);
  monster.SetAbil(101, 40, false, false);
  Process_State_Change(pilot, 1, SAbilValue(101, 0));
  EXPECT_EQ(ports.Log(), "pilot.setabil(101,0) | mob.effect(100002101,00,0) | mob.hpgauge(40,0,-,0)");
  ports.log.clear();
  actor.dieEffectApplied = true;
  monster.CAbilObject::SetAbil(3090, 0);
  monster.SetAbil(101, 40, false, false);
  Process_State_Change(pilot, 1, SAbilValue(101, 0));
  EXPECT_EQ(pilot.GetAbil(101), 40) << "a unit already dying goes back to its old hit points";
}

// 51 and 63 are the two ends of the dragonian range, and 64 is the first class past it.
TEST_F(AbilChangeTest, PromotionActionsByClassRange) {
  MakeMine();
  Texts({30151, 30164, 700028});
  Process_State_Change(pilot_, 1, SAbilValue(2, 51));
  Process_State_Change(pilot_, 1, SAbilValue(2, 63));
  Process_State_Change(pilot_, 1, SAbilValue(2, 64));
  std::string actions;
  // A class change logs other things as well, so only the action entries are gathered, in their
  // order.
  for (const std::string& entry : ports.log) {
    if (entry.rfind("me.mustchange(", 0) == 0) actions += entry + " ";
  }
  EXPECT_EQ(actions, "me.mustchange(a_class_promotion_dragonian) me.mustchange(a_class_promotion_dragonian) "
                     "me.mustchange(a_class_promotion_human) ")
      << "51 to 63 only";
  const std::string log = ports.Log();
  EXPECT_NE(log.find("chat11(T30151T700028|1,2,1,0,0)"), std::string::npos);
}

// The caller GUID ties the pet to the player's unit, and the particle appears at that owner's
// actor. Sound, warning and removal are matched as one string, which fixes their order too; the
// particle may stand anywhere in the log.
TEST_F(AbilChangeTest, APetsClassChangeRebuildsItThroughOneQueuedAddUnit) {
  nettest::TestUnit pet(UT_PET);
  pet.SetID(FilledGuid(7));
  pet.SetCaller(FilledGuid(1));
  nettest::FakePilot petPilot(ports.log, FilledGuid(7), &pet);
  nettest::FakeActor petActor(ports.log, "pet", FilledGuid(7));
  petPilot.actor = &petActor;
  actor_.pilot = &pilot_;
  Texts({339});
  Process_State_Change(petPilot, 1, SAbilValue(2, 3));
  ASSERT_EQ(ports.queued.size(), 1u);
  EXPECT_EQ(ports.queued[0].Data()[0], 60);
  EXPECT_NE(ports.Log().find("me.particleat(ef_class_change,8382,"), std::string::npos) << ports.Log();
  EXPECT_NE(ports.Log().find("pet.sound(Pet_Evolution,0,80,180) | warn(T339|2,0) | world.removenext(07)"),
            std::string::npos)
      << ports.Log();
}

// The direct change from 10 to 13 is told as -3 with warning level 0. The level change then moves
// the same stat from 13 to 16 and is told as +3 with level 8.
TEST_F(AbilChangeTest, StatLinesShowOldMinusNewDirectlyAndAfterMinusBeforeOnALevelChange) {
  MakeMine();
  Text(7000, L"%s %+d");
  Text(7041, L"Str");
  pilot_.SetAbil(7041, 10);
  ports.log.clear();
  Process_State_Change(pilot_, 1, SAbilValue(7041, 13));
  // Plays the part of stats that follow the level: storing type 1 raises 7041 by 3. The test on
  // the type ends the nested SetAbil call there; without it the hook would call itself without
  // end.
  pilot_.onSetAbil = [this](uint16_t type, int32_t) {
    if (type == 1) pilot_.SetAbil(7041, pilot_.GetAbil(7041) + 3);
  };
  Process_State_Change(pilot_, 1, SAbilValue(1, 2));
  const std::string log = ports.Log();
  EXPECT_NE(log.find("warn(Str -3\n|0,0)"), std::string::npos) << "a direct change: old minus new; " << log;
  EXPECT_NE(log.find("warn(Str +3\n|8,0)"), std::string::npos) << "a level change: after minus before";
}

// Without an actor only a house keeps the value, in either mode, on the unit
// itself; nothing is shown and nothing goes through the pilot.
TEST_F(AbilChangeTest, WithoutAnActorOnlyAHouseKeepsTheValue) {
  nettest::FakeMyHome home(ports.log, FilledGuid(3));
  const struct {
    const char* name;
    bool house;
    int32_t mode;
    int32_t stored;
  } cases[] = {
      {"a plain change", false, 1, 4},
      {"an effect sum", false, 2, 4},
      {"a house's plain change", true, 1, 9},
      {"a house's effect sum", true, 2, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nettest::TestUnit unit;
    // Each case starts from a new unit holding 4, so 4 at the end means the change was refused and
    // 9 that it was kept.
    unit.SetAbil(4213, 4, false, false);
    nettest::FakePilot pilot(ports.log, FilledGuid(3), &unit);
    if (c.house) pilot.myHome = &home;
    ports.log.clear();
    Process_State_Change(pilot, c.mode, SAbilValue(4213, 9));
    EXPECT_EQ(unit.GetAbil(4213), c.stored);
    // Even mode 2 must leave the effect manager alone, because the missing actor is checked before
    // the mode.
    EXPECT_EQ(unit.GetEffectMgr().GetAbil(4213), 0);
    EXPECT_EQ(ports.Log(), "");
  }
}

// The return comes before the store, so the value stays at 70 and the log stays empty, for a pilot
// without an actor as for a null pilot.
TEST_F(AbilChangeTest, ASixtyFourBitChangeNeedsAnActor) {
  MakeMine();
  unit_.SetAbil64(512, 70, false, false);
  pilot_.actor = nullptr;
  ports.log.clear();
  Process_State_Change64(&pilot_, SAbilValue64(512, 90));
  Process_State_Change64(nullptr, SAbilValue64(512, 90));
  EXPECT_EQ(unit_.GetAbil64(512), 70);
  EXPECT_EQ(ports.Log(), "");
}

// Both abilities start at 0, so the difference equals the new value and the chat line carries it
// in full. The fall of type 567 picks text 700139 and is shown without its sign, as 6000000000.
TEST_F(AbilChangeTest, ExperienceOfTheLocalPlayerIsToldInSixtyFourBits) {
  MakeMine();
  Text(700001, L"exp +%I64d");
  Process_State_Change64(&pilot_, SAbilValue64(512, 5000000000ll));
  EXPECT_EQ(ports.Log(), "pilot.setabil64(512,5000000000) | chat31(exp +5000000000|0,0,1,0,0) | me.exp(705032704) | "
                         "charinfoview");
  ports.log.clear();
  Text(700139, L"spent %I64d");
  Process_State_Change64(&pilot_, SAbilValue64(567, -6000000000ll));
  EXPECT_EQ(ports.Log(), "pilot.setabil64(567,-6000000000) | chat30(spent 6000000000|0,0,1,0,0) | charinfoview");
}

// Two 32-bit values differ by up to 2^32: the difference is exact, and a
// number shown is held to the 32-bit range.
TEST_F(AbilChangeTest, ChangesAcrossTheWholeRangeAreToldWithoutOverflow) {
  MakeMine();
  Text(7000, L"%s %+d");
  Text(7041, L"Str");
  pilot_.SetAbil(7041, -2);
  unit_.SetAbil(105, -998, false, false);
  ports.log.clear();
  EXPECT_TRUE(DispatchFixture("packet_12419_wide_changes.hex"));
  EXPECT_EQ(pilot_.GetAbil(7041), 2147483647);
  EXPECT_EQ(pilot_.GetAbil(105), 2147483647);
  const std::string log = ports.Log();
  EXPECT_NE(log.find("warn(Str -2147483648\n|0,0)"), std::string::npos) << log;
  EXPECT_NE(log.find("me.hpmp(2147483647,0)"), std::string::npos) << log;
}

// A count past the bytes left still runs its rounds: the records the packet
// lacks read as (0, 0). A 32-bit change for a unit not yet built is kept
// for it; a 64-bit one is not.
TEST_F(AbilChangeTest, ACountPastTheBytesLeftReadsDefaultRecords) {
  MakeMine();
  const struct {
    const char* fixture;
    const char* log;
    size_t buffered;
  } cases[] = {
      {"packet_12419_count_past_bytes.hex", "buffer(09,12419)", 1},
      {"packet_12419_second_record_missing.hex",
       "warn(\n|0,0) | pilot.setabil(7041,5) | charinfoview | achievementry(7041) | charinfoview | achievementry(0) | "
       "charinfo",
       0},
      {"packet_12441_count_past_bytes.hex", "", 0},
      {"packet_12441_second_record_missing.hex",
       "pilot.setabil64(7041,5) | charinfoview | pilot.setabil64(0,0) | charinfo", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Back to 3 for each fixture, since an earlier one may have left 5. The log is cleared
    // afterwards because this store writes to it as well.
    pilot_.SetAbil(7041, 3);
    ports.log.clear();
    ports.buffered.clear();
    EXPECT_TRUE(DispatchFixture(c.fixture));
    EXPECT_EQ(ports.Log(), c.log);
    EXPECT_EQ(ports.buffered.size(), c.buffered);
  }
}

}  // namespace
