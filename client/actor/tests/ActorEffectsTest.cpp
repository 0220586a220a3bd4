/*
 * Checks how an actor takes on, runs and ends its effects, by replacing the outside services with
 * lambdas that write each call as a line of text. The fixture first fills the skill and effect
 * tables, then installs those hooks, so a test can act on an actor and compare the recorded lines,
 * order included. Effects enter either by number through AddEffect, which consults the tables, or
 * as a ready SStatusEffect instance through AddStatusEffect. Time moves only when a test sets the
 * world clock or passes a time to an update call, so durations and tick periods can be checked at
 * their exact limits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/tests/EffectDefRows.h"

namespace {

constexpr int32_t kStatus = 500;
// Has an effect row but no skill entry: the tests hand it straight to AddStatusEffect and never
// send it through Add.
constexpr int32_t kTicking = 600;

// Death and revival are action effects (type 2); 500 a status effect.
class ActorEffectsTest : public ActorTest {
 protected:
  ActorEffectsTest() {
    // The skill filter reads the effects as skills.
    for (int32_t effectNo : {QdActor::kEffectDie, QdActor::kEffectDie2, 10100, kStatus}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = effectNo;
      skills.Add(skill);
    }
    skills.Build();
    UnitEffectDefRows effects;
    for (int32_t effectNo : {QdActor::kEffectDie, QdActor::kEffectDie2, 10100}) effects.Add(effectNo, 2, {});
    effects.Add(kStatus, 1, {});
    effects.Add(kTicking, 1, {});
    // The period is in milliseconds while the update calls take seconds, so 2000 gives ticks at
    // 2.0 and 4.0. It has to be in the row before Build is given the rows.
    effects.rows[tagTBL_KEY<int>(kTicking)].f4[1] = 2000;  // every 2 s
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
    ActorServices& services = ActorServices::Get();
    services.addStatusEffect = [this](QdActor*, int32_t effectNo, int32_t value) {
      calls.push_back("add " + std::to_string(effectNo) + " " + std::to_string(value));
      return true;
    };
    services.addStatusEffectByName = [this](QdActor*, const std::string& name) {
      calls.push_back("add " + name);
      // Stands for the instance number of the new effect; the god time test expects the same 77
      // back when the effect is removed.
      return 77;
    };
    services.removeStatusEffect = [this](QdActor*, int32_t instance) {
      calls.push_back("remove " + std::to_string(instance));
    };
    services.removeAllStatusEffects = [this](QdActor*) { calls.push_back("remove all"); };
    services.statusEffectScript = [this](const std::string& function, QdActor*, int32_t effectNo, double value) {
      // The value is cut to a whole number, so a tick at 2.0 reads "Se_OnTick 600 2".
      calls.push_back(function + " " + std::to_string(effectNo) + " " + std::to_string(static_cast<int>(value)));
    };
    services.launchDropBox = [this](const Kt::GUID&, const NiPoint3&, float) {
      calls.push_back("launch");
      return true;
    };
  }

  // Sends an effect through the full AddEffect path with fixed arguments. The 3 is the value that
  // reaches the status effect service, as in "add 500 3".
  bool Add(QdActor& actor, int32_t effectNo) {
    return actor.AddEffect(effectNo, 3, 0.0f, Kt::GUID::NullData(), 1, 0, false, nullptr);
  }

  // What the hooks saw, oldest first. Tests clear it after their setup so that a comparison covers
  // just the step under test.
  std::vector<std::string> calls;
};

// A ground box of the dropper, as a world object with its pilot.
using DroppedBox = UnitActorCharacter<QdGroundItemBox>;

}  // namespace

TEST_F(ActorEffectsTest, StatusEffectsGoToTheirManagerAndUnknownOnesAreRefused) {
  ActorCharacter character(UT_MONSTER);
  EXPECT_TRUE(Add(*character.actor, kStatus));
  // 999 is in neither table, and the single recorded call below shows that it is refused before
  // the service is reached.
  EXPECT_FALSE(Add(*character.actor, 999));
  EXPECT_EQ(calls, std::vector<std::string>{"add 500 3"});
  NiPointer<QdActor> bare = new QdActor;  // no pilot: ignored
  EXPECT_FALSE(Add(*bare, kStatus));
}

TEST_F(ActorEffectsTest, AnEffectTakenIsLoggedToTheClientLogAndTheDebugger) {
  ActorCharacter character(UT_MONSTER);
  character.unit.SetName(L"Ria");
  std::vector<std::string> debugLines;
  Kt::TSingleton<ClientServices>::Instance().outputDebug = [&debugLines](const std::string& text) {
    debugLines.push_back(text);
  };
  // Has to exist before the effect is added, since it is the capture that the line is looked up in
  // afterwards.
  EngineLogCapture log(12);
  EXPECT_TRUE(Add(*character.actor, kStatus));
  const std::string line = "QdActor::AddEffect EffectNo : 500 CasterGUID : " + MB(Kt::GUID::NullData().str()) +
                           " ActorGUID : " + MB(character.actor->GetPilotGuid().str()) + " ActorName : Ria\n";
  EXPECT_TRUE(log.Saw(line)) << log.Text();
  EXPECT_EQ(debugLines, std::vector<std::string>{line});
  // An ignored effect is not written.
  NiPointer<QdActor> bare = new QdActor;
  EXPECT_FALSE(Add(*bare, kStatus));
  EXPECT_EQ(debugLines.size(), 1u);
  // The hook holds a reference to debugLines, which dies with this test, while the singleton lives
  // on. Left in place, it would write to a destroyed vector on the next debug output.
  Kt::TSingleton<ClientServices>::Instance().outputDebug = nullptr;
}

TEST_F(ActorEffectsTest, DeathTakesItsVariantHidesTheNameAndLetsBoxesFallButForGradeThree) {
  // The same death is run twice: with grade 0 the held box is launched and the count falls to 0,
  // with grade 3 nothing is launched and the count stays 1.
  for (int32_t grade : {0, 3}) {
    ActorCharacter character(UT_MONSTER);
    character.unit.Set(516, 1);
    character.unit.Set(4007, grade);
    DroppedBox box;
    ASSERT_TRUE(character.actor->AddDropItem(box.actor));
    EXPECT_FALSE(character.actor->AddDropItem(box.actor));  // held already
    EXPECT_TRUE(box.actor->GetAppCulled());
    // Needed on the second pass, which would otherwise still hold the lines of the first.
    calls.clear();
    EXPECT_TRUE(Add(*character.actor, QdActor::kEffectDie));
    // The effect asked for is kEffectDie, but the stack ends up holding kEffectDie2 in its place.
    EXPECT_NE(character.actor->GetActionEffectStack()->FindEffectById(QdActor::kEffectDie2), nullptr);
    EXPECT_EQ(character.actor->GetActionEffectStack()->FindEffectById(QdActor::kEffectDie), nullptr);
    EXPECT_TRUE(character.actor->IsNoName());
    EXPECT_TRUE(character.actor->GetReserveFlag());
    const std::vector<std::string> expected =
        grade == 3 ? std::vector<std::string>{"remove all"} : std::vector<std::string>{"remove all", "launch"};
    EXPECT_EQ(calls, expected) << grade;
    EXPECT_EQ(character.actor->GetDropItemCount(), grade == 3 ? 1u : 0u);
    // Revival shows the name again.
    EXPECT_TRUE(Add(*character.actor, 10100));
    EXPECT_FALSE(character.actor->IsNoName());
  }
}

TEST_F(ActorEffectsTest, AnotherPlayersDeathGoesToTheChatLogUnderItsMode) {
  ActorCharacter other(UT_PLAYER);
  other.unit.SetName(L"Ria");
  ActorCharacter mine(UT_PLAYER);
  // Has to come before the deaths: whether a player's death is logged depends on who the local
  // player is.
  MakeLocalPlayer(mine);
  lines.clear();
  EXPECT_TRUE(Add(*other.actor, QdActor::kEffectDie));
  EXPECT_EQ(lines, std::vector<std::string>{"note 12 Riat700012"});
  // The local player's own death and a monster's are not logged.
  lines.clear();
  ActorCharacter monster(UT_MONSTER);
  EXPECT_TRUE(Add(*mine.actor, QdActor::kEffectDie));
  EXPECT_TRUE(Add(*monster.actor, QdActor::kEffectDie));
  EXPECT_TRUE(lines.empty());
}

TEST_F(ActorEffectsTest, BoxesAboveTheLevelStayHeldUntilALaterCallLetsThemFall) {
  ActorCharacter character(UT_MONSTER);
  DroppedBox first;
  DroppedBox second;
  ASSERT_TRUE(character.actor->AddDropItem(first.actor));
  ASSERT_TRUE(character.actor->AddDropItem(second.actor));
  // Both boxes are of level 0: a maximum below it holds them back.
  character.actor->DoDropItems(-2, 0, 0.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(character.actor->GetDropItemCount(), 2u);
  EXPECT_TRUE(first.actor->GetAppCulled());
  // The second argument limits how many boxes fall: both are within level 0 now, yet one is
  // launched and one stays held.
  character.actor->DoDropItems(0, 1, 0.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"launch"});
  EXPECT_EQ(character.actor->GetDropItemCount(), 1u);
  // A maximum of -1 does not hold back a level 0 box as -2 did, so it acts as no level limit, and
  // a count of 0 does not stop the fall either. The last box goes, which makes two launches in
  // all.
  character.actor->DoDropItems(-1, 0, 0.0f);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(character.actor->GetDropItemCount(), 0u);
}

TEST_F(ActorEffectsTest, GodTimeShowsOneEffectAndEndsAfterItsDuration) {
  ActorCharacter character;
  // Set first, so that the later false and the return to true can be put down to the god time.
  character.actor->SetCanHit(true);
  EXPECT_TRUE(character.actor->GetCanHit());
  world.accumTime = 10.0f;
  character.actor->StartGodTime(5.0f);
  EXPECT_FALSE(character.actor->GetCanHit()) << "nothing hits it while the god time lasts";
  world.accumTime = 12.0f;
  // Moves the end from 10 + 5 = 15 to 12 + 5 = 17 without adding a second effect.
  character.actor->StartGodTime(5.0f);  // restarts the time only
  EXPECT_EQ(calls, std::vector<std::string>{"add se_semi_transparent"});
  EXPECT_TRUE(character.actor->IsGodTime());
  // Past the first end of 15 but short of 17, so the god time lasts only because of the restart.
  world.accumTime = 16.9f;
  character.actor->Update(16.9f, 0.1f);
  EXPECT_TRUE(character.actor->IsGodTime());
  world.accumTime = 17.0f;
  // The end itself counts as over: at exactly 17.0 the update ends the god time, removes its
  // effect and lets the actor be hit again.
  character.actor->Update(17.0f, 0.1f);
  EXPECT_FALSE(character.actor->IsGodTime());
  EXPECT_TRUE(character.actor->GetCanHit());
  EXPECT_EQ(calls.back(), "remove 77");
  EXPECT_EQ(character.actor->GetGodTimeEffect(), -1);
}

TEST_F(ActorEffectsTest, StatusEffectScriptsBeginTickAndEnd) {
  ActorCharacter character(UT_PET);
  QdActor& actor = *character.actor;
  QdActor::SStatusEffect ticking;
  ticking.iKey = 3000;  // its particle slot key passes 32 bits
  ticking.iEffectNo = kTicking;
  ticking.iEffectKey = 9;
  ticking.kScript = "Se";
  actor.AddStatusEffect(ticking);
  // The slot key is the instance key times a million: 3000 gives 3,000,000,000, more than the
  // 2,147,483,647 a signed 32-bit number can hold.
  EXPECT_EQ(actor.GetKeptEffectSlots(), std::set<int64_t>{3000000000LL});
  // With a 2 s period, 1.9 and 3.9 are too early and 2.0 and 4.0 each tick once. A tick's script
  // is passed the current time, whereas begin and end are passed iEffectKey, here 9.
  for (float time : {1.9f, 2.0f, 3.9f, 4.0f}) actor.UpdateStatusEffectTick(time, 0.1f);
  actor.RemoveStatusEffect(3000);
  actor.UpdateStatusEffectTick(10.0f, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Se_Begin 600 9", "Se_OnTick 600 2", "Se_OnTick 600 4", "Se_End 600 9"}));
  EXPECT_TRUE(actor.GetKeptEffectSlots().empty());

  // Arriving late, the first tick comes at the next frame.
  calls.clear();
  ticking.iKey = 3001;
  actor.AddStatusEffect(ticking);
  actor.UpdateStatusEffectTick(100.0f, 0.1f);
  // Fifty periods fit into the first 100 s, but they are not made up for: one tick runs at 100.0,
  // and one second later the next is not yet due.
  actor.UpdateStatusEffectTick(101.0f, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Se_Begin 600 9", "Se_OnTick 600 100"}));

  // A tick's script that ends its own effect and starts another: the walk
  // goes on over what is left.
  QdActor::SStatusEffect later = ticking;
  later.iKey = 3004;
  bool bChanged = false;
  ActorServices::Get().statusEffectScript = [&](const std::string& function, QdActor*, int32_t, double) {
    calls.push_back(function);
    // Removing and adding below call this same hook again for "Se_End" and "Se_Begin". The name
    // check and the flag, set before those calls, keep the change to a single time.
    if (function == "Se_OnTick" && !bChanged) {
      bChanged = true;
      actor.RemoveStatusEffect(3002);
      actor.AddStatusEffect(later);
    }
  };
  calls.clear();
  actor.RemoveStatusEffect(3001);
  ticking.iKey = 3002;
  actor.AddStatusEffect(ticking);
  ticking.iKey = 3003;
  actor.AddStatusEffect(ticking);
  actor.UpdateStatusEffectTick(200.0f, 0.1f);
  // The first "Se_End" is 3001 being cleared away, followed by the begins of 3002 and 3003. The
  // tick of 3002 then ends it and begins 3004, and just one more tick follows although 3003 and
  // 3004 are both listed by then.
  EXPECT_EQ(calls, (std::vector<std::string>{"Se_End", "Se_Begin", "Se_Begin", "Se_OnTick", "Se_End", "Se_Begin",
                                             "Se_OnTick"}));
  actor.RemoveStatusEffect(3003);
  actor.RemoveStatusEffect(3004);

  // "_End" runs while its instance is still listed; removing it again from
  // there ends nothing twice.
  QdActor::SStatusEffect ending = ticking;
  ending.iKey = 3005;
  ending.kXmlID = "se_ending";
  actor.AddStatusEffect(ending);
  calls.clear();
  ActorServices::Get().statusEffectScript = [&](const std::string& function, QdActor*, int32_t, double) {
    if (function != "Se_End") return;
    calls.push_back(actor.CheckStatusEffectExist("se_ending") ? "listed" : "gone");
    // Asks for the removal that is already under way. If it ran the end script again, this hook
    // would call itself without end; the single "listed" below shows that it does not.
    actor.RemoveStatusEffect(3005);
  };
  actor.RemoveStatusEffect(3005);
  EXPECT_EQ(calls, std::vector<std::string>{"listed"});
  EXPECT_FALSE(actor.CheckStatusEffectExist("se_ending"));

  // Without a script: nothing runs. Parameters address the first instance
  // of the number.
  calls.clear();
  QdActor::SStatusEffect silent;
  silent.iKey = 1;
  silent.iEffectNo = kStatus;
  silent.kXmlID = "se_quiet";
  silent.kStartActionID = "a_quiet";
  silent.iSetEffectID = 44;
  silent.kParamValue = "p";
  actor.AddStatusEffect(silent);
  silent.iKey = 2;
  actor.AddStatusEffect(silent);
  actor.SetStatusEffectParam(kStatus, "k", "v");
  actor.RemoveStatusEffect(1);
  // "v" was stored on instance 1, the first with this number, and went away with it. The lookup
  // now lands on instance 2, which was never given the value.
  EXPECT_EQ(actor.GetStatusEffectParam(kStatus, "k"), "");
  EXPECT_TRUE(actor.CheckStatusEffectExist("se_quiet"));
  EXPECT_TRUE(actor.CheckStatusEffectTypeExist(1));
  // Instance 2 carries the same action ID, so the saved values are still found after instance 1
  // has gone.
  EXPECT_EQ(actor.GetStartEffectSave("a_quiet"), 44);
  EXPECT_EQ(actor.GetStartParamID("a_quiet"), "p");
  EXPECT_EQ(actor.GetStartParamID("a_other"), "");
  EXPECT_TRUE(calls.empty());
}

// Each particle key of an effect takes a slot of its own, below every
// fixed or animation slot and apart from every other actor's.
TEST_F(ActorEffectsTest, StatusEffectParticleKeysTakeSlotsOfTheirOwn) {
  ActorCharacter one;
  ActorCharacter other;
  const int64_t key = QdActor::KeptEffectSlot(5000);
  // The first request for a key assigns a slot, and later requests return the same one until it is
  // released.
  const int32_t slot = one.actor->StatusEffectSlot(key);
  EXPECT_LT(slot, 0);
  EXPECT_EQ(one.actor->StatusEffectSlot(key), slot);
  EXPECT_NE(one.actor->StatusEffectSlot(key + 1), slot);
  // The same key on another actor gives a different number, so a slot number alone tells the
  // actors' particles apart.
  EXPECT_NE(other.actor->StatusEffectSlot(key), slot);
  int32_t released = 0;
  // Hands the slot number back through the second argument and forgets the key, so a repeated
  // release reports false.
  EXPECT_TRUE(one.actor->ReleaseStatusEffectSlot(key, released));
  EXPECT_EQ(released, slot);
  EXPECT_FALSE(one.actor->ReleaseStatusEffectSlot(key, released)) << "released once";
}
