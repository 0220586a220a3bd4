// The actor component: an actor built through the store from a KFM file,
// its sequences as properties, and three values inherited from a master.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/entity/tests/AssetFiles.h"
#include "engine/scene/NiNode.h"

namespace {

using Actor = NiActorComponent;

// Puts an actor component beside a transformation component in one entity and keeps a pointer to
// it, so that tests can update through the entity and inspect the component directly.
struct Staged {
  explicit Staged(Actor* actor) : entity(new NiGeneralEntity("Guard", NiTemplateId(), 2)), component(actor) {
    entity->AddComponent(new NiTransformationComponent, false);
    entity->AddComponent(component, false);
  }
  // The parent is null and the time is fixed at 0.5, so repeated calls differ only in the store
  // and the state left behind.
  void Update(NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) { entity->UpdateFrame(nullptr, 0.5f, errors, store); }

  NiPointer<NiGeneralEntity> entity;
  NiPointer<Actor> component;
};

// Writes the model and the sequence file before the KFM file that names them. Each call writes the
// same names and so answers the same path, which the test of setting an unchanged path relies on.
std::string GuardPath() {
  assettest::WriteFixture("engine/entity/tests/data/root_node.nif.hex", "guard_model.nif");
  assettest::WriteFixture("engine/animation/tests/data/minimal_sequence.kf.hex", "guard_idle.kf");
  return assettest::WriteActor("guard.kfm", "guard_model.nif", "guard_idle.kf");
}

// Follows one component from empty, through its first update, to a change of path.
TEST(ActorComponent, BuildsTheActorAndShowsItsSequences) {
  assettest::HandlerSet set;
  Staged staged(new Actor);
  // Starts at 9 so that the 0 expected below can only come from the call.
  uint32_t count = 9;
  ASSERT_TRUE(staged.component->GetElementCount(Actor::SEQUENCE_IDS, count));
  EXPECT_EQ(count, 0u);
  NiPointer<NiObject> marker = new NiNode;
  // Starts as a real object for the same reason: the call must answer true and also overwrite it
  // with null.
  NiObject* root = marker;
  ASSERT_TRUE(staged.component->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, root, 0));
  EXPECT_EQ(root, nullptr);

  staged.component->SetString(Actor::KFM_FILE_PATH, GuardPath().c_str(), 0);
  // Set after the path, because a new path resets the active sequence, as the end of this test
  // shows.
  staged.component->SetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, 7, 0);
  staged.Update(set.errors, set.store);
  ASSERT_TRUE(staged.component->GetActorManager());
  // The id set before the actor existed is applied once the update has built it.
  EXPECT_EQ(staged.component->GetActorManager()->GetTargetAnimation(), 7u);
  ASSERT_TRUE(staged.component->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, root, 0));
  EXPECT_EQ(root, staged.component->GetActorManager()->GetNIFRoot());
  ASSERT_TRUE(staged.component->GetElementCount(Actor::SEQUENCE_NAMES, count));
  EXPECT_EQ(count, 1u);
  NiFixedString name;
  uint32_t id = 0;
  ASSERT_TRUE(staged.component->GetString(Actor::SEQUENCE_NAMES, name, 0));
  EXPECT_STREQ(name, "Idle");
  ASSERT_TRUE(staged.component->GetUnsignedInt(Actor::SEQUENCE_IDS, id, 0));
  EXPECT_EQ(id, 7u);
  // The file has one sequence, so index 1 is the first past the end.
  EXPECT_FALSE(staged.component->GetString(Actor::SEQUENCE_NAMES, name, 1));
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);

  // The same path again changes nothing; a new one drops the actor and the
  // active sequence.
  NiActorManager* built = staged.component->GetActorManager();
  staged.component->SetString(Actor::KFM_FILE_PATH, GuardPath().c_str(), 0);
  EXPECT_EQ(staged.component->GetActorManager(), built);
  staged.component->SetString(Actor::KFM_FILE_PATH, "\\other.kfm", 0);
  EXPECT_EQ(staged.component->GetActorManager(), nullptr);
  staged.component->GetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, id, 0);
  EXPECT_EQ(id, Actor::NO_SEQUENCE);
}

TEST(ActorComponent, AFailureIsReportedOnceAndAMissingStoreRetriesSilently) {
  assettest::HandlerSet set;
  Staged staged(new Actor);
  staged.component->SetString(Actor::KFM_FILE_PATH, GuardPath().c_str(), 0);
  // A missing store is neither reported nor remembered as a failure, so the next update, with a
  // store, still builds the actor.
  staged.Update(set.errors, nullptr);
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);
  staged.Update(set.errors, set.store);
  EXPECT_TRUE(staged.component->GetActorManager());

  Staged broken(new Actor);
  // The path is well formed but no file is written for it, so the load itself has to fail.
  broken.component->SetString(Actor::KFM_FILE_PATH, assettest::AssetPath("nobody.kfm").c_str(), 0);
  set.errors->ClearErrors();
  broken.Update(set.errors, set.store);
  // The second update must add nothing: the count of 2 below is one report from the handler and
  // one from the component, not two rounds of them.
  broken.Update(set.errors, set.store);
  // The handler's report, then the component's, once.
  ASSERT_EQ(set.errors->GetErrorCount(), 2u);
  EXPECT_STREQ(set.errors->GetErrorMessage(1), "The actor manager could not be created from the specified KFM file.");
  EXPECT_STREQ(set.errors->GetEntityName(1), "Guard");
  EXPECT_STREQ(set.errors->GetPropertyName(1), "KFM File Path");
}

// Uses components outside any entity and never loads a file, so only the passing on of values is
// tested.
TEST(ActorComponent, AnInheritingCloneShowsItsMastersValuesUntilItsMasterIsDropped) {
  NiPointer<Actor> master = new Actor;
  master->SetString(Actor::KFM_FILE_PATH, "\\guard.kfm", 0);
  master->SetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, 3, 0);
  master->SetBool(Actor::ACCUMULATE_TRANSFORMS, true, 0);
  NiPointer<Actor> clone = static_cast<Actor*>(master->Clone(true));
  // Reads the three values through the public getters, as a user of the component sees them, and
  // turns a null path into an empty string so that the results can be compared.
  const auto Values = [](Actor& actor) {
    NiFixedString path;
    uint32_t id = 0;
    bool accumulate = false;
    actor.GetString(Actor::KFM_FILE_PATH, path, 0);
    actor.GetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, id, 0);
    actor.GetBool(Actor::ACCUMULATE_TRANSFORMS, accumulate, 0);
    return std::make_tuple(std::string(path ? path : ""), id, accumulate);
  };
  EXPECT_EQ(Values(*clone), std::make_tuple(std::string("\\guard.kfm"), 3u, true));
  for (const NiFixedString& name : {Actor::KFM_FILE_PATH, Actor::ACTIVE_SEQUENCE_ID, Actor::ACCUMULATE_TRANSFORMS}) {
    bool own = true;
    ASSERT_TRUE(clone->IsPropertyOwn(name, own));
    EXPECT_FALSE(own);
  }
  // The clone reads through to its master, so a change made after cloning shows without an update.
  master->SetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, 4, 0);
  EXPECT_EQ(std::get<1>(Values(*clone)), 4u);

  // Never updated, the clone's stored copies are its initial values, which
  // dropping the master freezes.
  NiPointer<Actor> synced = static_cast<Actor*>(master->Clone(true));
  // With no store nothing can be loaded, but the update still copies the master's path, the id 4
  // and the flag into the component.
  synced->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  clone->SetMaster(nullptr);
  EXPECT_EQ(Values(*clone), std::make_tuple(std::string(""), Actor::NO_SEQUENCE, false));
  // An update copies the effective values, which dropping the master keeps
  // whatever the master does next.
  synced->SetMaster(nullptr);
  // The id goes from 4 to 5 only after the master was dropped, so the 4 expected next shows that
  // the copy is used.
  master->SetUnsignedInt(Actor::ACTIVE_SEQUENCE_ID, 5, 0);
  EXPECT_EQ(Values(*synced), std::make_tuple(std::string("\\guard.kfm"), 4u, true));
  // Allowed because the clone lost its own master above, so no loop arises.
  master->SetMaster(clone);
  EXPECT_EQ(master->GetMaster(), clone);
  // The master now hangs below the clone, so this would close a loop; it is refused and the clone
  // stays without a master.
  clone->SetMaster(master);
  EXPECT_EQ(clone->GetMaster(), nullptr);
}

}  // namespace
