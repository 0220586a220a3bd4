/*
 * Steps an actor's physics links, trigger calls and summon list from Lua and compares the results
 * with what the C++ objects recorded. The fixture stands one player actor in a physics scene whose
 * extra source and destination append a line to a shared list, so a test sees exactly which steps
 * a script call caused, and in which order. Scripts know the actor as "a" and a value over no
 * actor as "none". Teardown runs in the reverse order of setup: the actor's links go first, then
 * the scene, then the SDK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActor.h"
#include "client/world/QdTrigger.h"
#include "engine/physics/NiPhysXDest.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXSrc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/player/QdPlayer.h"

namespace {

// Sources and destinations that note each step they are given.
class NotingSrc : public NiPhysXSrc {
 public:
  // The list is the fixture's own member; the links only refer to it, so it has to exist as long
  // as the scene may step them.
  explicit NotingSrc(std::vector<std::string>& notes) : m_kNotes(notes) {}
  void SampleSceneGraph(float time, const NiTransform&, float, bool force) override {
    // std::to_string writes six decimals, so a forced step at 2.5 is noted as "src 2.500000
    // forced".
    m_kNotes.push_back("src " + std::to_string(time) + (force ? " forced" : ""));
  }
  void ApplyToActors(float, float) override {}

 private:
  std::vector<std::string>& m_kNotes;
};

class NotingDest : public NiPhysXDest {
 public:
  explicit NotingDest(std::vector<std::string>& notes) : m_kNotes(notes) {}
  void SampleActors(float, const NiTransform&, float, bool force) override {
    m_kNotes.push_back(std::string("dest sample") + (force ? " forced" : ""));
  }
  // Sampling and applying are noted separately, so one update that does both leaves two lines
  // whose order can be checked.
  void ApplyToSceneGraph(float time) override { m_kNotes.push_back("dest " + std::to_string(time)); }

 private:
  std::vector<std::string>& m_kNotes;
};

// An actor standing in a physics scene that holds one noting source and
// one noting destination besides the actor's own links.
class ActorScriptPhysicsLinksTest : public ActorScriptFixture {
 protected:
  void SetUp() override {
    ActorScriptFixture::SetUp();
    PhysicsStandIn::Reset();
    // The SDK is given the address of the fixture's allocator, which is a member so that it is
    // still there when TearDown releases the SDK.
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(sdk->createScene(NxSceneDesc()));
    NiPointer<NotingSrc> src = new NotingSrc(notes);
    src->SetActive(true);
    scene->AddSource(src);
    NiPointer<NotingDest> dest = new NotingDest(notes);
    dest->SetActive(true);
    scene->AddDestination(dest);
    actor = ActorOf(AddCharacter(1, UT_PLAYER));
    actor->InitPhysX(scene, 1);
    Put("a", lwActor(actor));
    Put("none", lwActor());
  }
  void TearDown() override {
    actor->ReleasePhysX();
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
    ActorScriptFixture::TearDown();
  }

  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NiPointer<NiPhysXScene> scene;
  // Ten summons of classes 10 to 19, each through the script.
  void AddTenSummons() {
    for (uint8_t id = 10; id < 20; ++id) {
      // A GUID can't be spelled in the script text, so the global is replaced before each call,
      // while the class number is spliced in as digits. The GUIDs all differ, so no summon is a
      // repeat of an earlier one.
      Put("summoned", lwGUID(Guid(id)));
      Run("a:AddSummonUnit(summoned, " + std::to_string(id) + ", false)");
    }
  }

  QdActor* actor = nullptr;
  std::vector<std::string> notes;
};

}  // namespace

TEST_F(ActorScriptPhysicsLinksTest, TheActorsSceneStepsItsLinksOnlyWhileTheyAreSwitchedOn) {
  // Both links are active, yet nothing is noted, because the scene's own update switches are still
  // off.
  Run("a:UpdatePhysicalSrc(2.5, true) a:UpdatePhysicalDest(2.5, false)");
  EXPECT_TRUE(notes.empty()) << "both switched off";
  scene->SetUpdateSources(true);
  // The call on "none" must neither fail nor step anything: its time of 3 would show up as a
  // second line.
  Run("a:UpdatePhysicalSrc(2.5, true) none:UpdatePhysicalSrc(3, false)");
  EXPECT_EQ(notes, std::vector<std::string>{"src 2.500000 forced"});
  notes.clear();
  scene->SetUpdateDestinations(true);
  Run("a:UpdatePhysicalDest(4, false) none:UpdatePhysicalDest(5, true)");
  EXPECT_EQ(notes, (std::vector<std::string>{"dest sample", "dest 4.000000"}));
  // Without its physics the actor steps nothing.
  actor->ReleasePhysX();
  // Cleared after the release, so that only what the next two calls add is checked. The scene's
  // switches are both still on, which leaves the missing links as the reason for the empty list.
  notes.clear();
  Run("a:UpdatePhysicalSrc(6, true) a:UpdatePhysicalDest(6, true)");
  EXPECT_TRUE(notes.empty());
}

TEST_F(ActorScriptPhysicsLinksTest, OnlyATriggerWithAMovingObjectCarriesTheActor) {
  {
    // The script state has to know the trigger class before trigger values are put into it. The
    // block ends the lock before the scripts run.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwTrigger::RegisterWrapper(guard.GetState());
  }
  QdTrigger still;
  Put("still", lwTrigger(&still));
  Put("nothing", lwTrigger());
  // Entering answers false without a moving object, whereas updating answers true even for a
  // trigger that has none. Neither leaves the actor riding or changes its delta.
  ExpectValues({
      {"a:ApplyMovingObject_OnEnter(still)", "false"},
      {"a:ApplyMovingObject_OnEnter(nothing)", "false"},
      {"none:ApplyMovingObject_OnEnter(still)", "false"},
      {"a:ApplyMovingObject_OnUpdate(still)", "true"},
      {"a:IsOnRidingObject()", "false"},
      {"none:IsOnRidingObject()", "false"},
  });
  EXPECT_EQ(actor->GetPhysics().kMovingObjectDelta, NiPoint3::ZERO);
}

// A player whose own maximum is larger than the scripts' fixed list size.
class WideSummoner : public QdPlayer {
 public:
  // Twelve is more than the ten summons added, so the unit's own limit can't be what stops the
  // list at eight.
  size_t GetMaxSummonUnitCount() const override { return 12; }
};

TEST_F(ActorScriptPhysicsLinksTest, ScriptsAddSummonsUpToEightWhateverTheUnitsMaximum) {
  auto* unit = new WideSummoner;
  unit->Init();
  unit->SetID(Guid(2));
  // The unit is exchanged before the first summon, so the reported maximum of 12 is this unit's.
  actor->GetPilot()->SetUnit(unit);
  AddTenSummons();
  ExpectValues({
      {"a:GetMaxSummonUnitCount()", "12"},
      {"a:GetSummonUnitCount()", "8"},
  });
}

TEST_F(ActorScriptPhysicsLinksTest, TheSummonListHoldsUpToTheUnitsMaximum) {
  // With the ordinary player unit the maximum is 8 itself, so the ninth and tenth summons are
  // turned away.
  AddTenSummons();
  ExpectValues({
      {"a:GetMaxSummonUnitCount()", "8"},
      {"a:GetSummonUnitCount()", "8"},
      {"none:GetMaxSummonUnitCount()", "0"},
  });
}
