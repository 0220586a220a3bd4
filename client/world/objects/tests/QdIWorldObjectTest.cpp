/*
 * Exercises what a world object does with the things attached to it: placing them at a bone or a
 * point, finding them again, fading or detaching them, and emptying both of its maps. The fixture
 * cases build an object with a model, attach something, then read back the maps, the scene parent
 * and the fades that the fake world recorded. The plain TEST cases run without the fixture, so the
 * one that replaces seams has to restore the defaults itself. The remaining cases cover effect
 * slots, the GUID and the debug dump.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/tests/WorldObjectFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/tests/EngineLogCapture.h"

using WorldObjectAttach = WorldObjectFixture;

TEST_F(WorldObjectAttach, ASecondObjectUnderAKeyFadesTheFirstOutBeforeItIsStored) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAVObject> first = Effect();
  NiPointer<NiAVObject> second = Effect();
  ASSERT_TRUE(object->AttachTo(7, "Bone0", first));
  // A new attachment starts culled, and its scene parent is the world's group 12 rather than the
  // bone it was attached to. The size check before the index keeps a short group list from being
  // read past its end.
  EXPECT_TRUE(first->GetAppCulled());
  ASSERT_GT(world.groups.size(), 12u);
  EXPECT_EQ(first->GetParent(), world.groups[12]);

  ASSERT_TRUE(object->AttachTo(7, "Bone0", second));
  // Reusing key 7 hands the first effect to the world's fade with 0.4 as its time, while the map
  // entry already belongs to the second.
  ASSERT_EQ(world.fadedOut.size(), 1u);
  EXPECT_EQ(world.fadedOut[0].first, first);
  EXPECT_FLOAT_EQ(world.fadedOut[0].second, 0.4f);
  EXPECT_EQ(object->GetAttachedObjects().at(7), second);
  EXPECT_EQ(second->GetParent(), world.groups[12]);
}

// Covers three refusals: a bone name the model lacks, a null object, and a world object without a
// definition, which has no bones to search. A refused call must leave no entry behind, hence the
// empty map at the end.
TEST_F(WorldObjectAttach, RefusesWithoutWorldNodeOrObject) {
  NiPointer<TestWorldObject> object = MakeObject();
  EXPECT_FALSE(object->AttachTo(1, "NoSuchBone", Effect()));
  EXPECT_FALSE(object->AttachTo(1, "Bone0", nullptr));
  NiPointer<TestWorldObject> bare = new TestWorldObject;
  EXPECT_FALSE(bare->AttachTo(1, "Bone0", Effect()));
  EXPECT_TRUE(object->GetAttachedObjects().empty());
}

TEST_F(WorldObjectAttach, WithoutAWorldAttachingLogsAndFails) {
  NiPointer<TestWorldObject> object = MakeObject();
  IWorld* previous = IWorld::GetCurrent();
  IWorld::SetCurrent(nullptr);
  EngineLogCapture asserts(16);
  // These checks are EXPECT and not ASSERT because a fatal failure would return here and leave the
  // current world null for the tests that follow.
  EXPECT_EQ(object->GetWorld(), nullptr);
  EXPECT_FALSE(object->AttachTo(1, "Bone0", Effect()));
  IWorld::SetCurrent(previous);
  EXPECT_TRUE(asserts.Saw("g_pkWorld"));
}

TEST_F(WorldObjectAttach, FinishedEffectsGoAtUpdateOtherObjectsStay) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAVObject> effect = Effect();
  // This node is made directly and not through Effect(), so it is missing from the fixture's
  // effects map and isEffect answers false for it.
  NiPointer<NiAVObject> plain = new NiNode;
  ASSERT_TRUE(object->AttachTo(1, "Bone0", effect));
  ASSERT_TRUE(object->AttachTo(2, "Bone0", plain));
  object->Update(1.0f, 0.1f);
  EXPECT_EQ(object->GetAttachedObjects().size(), 2u);

  // Setting the flag plays the part of the effect running out. The next Update drops slot 1 and
  // sends the effect to the world's fade, while slot 2 stays because a plain node never counts as
  // finished.
  effects[effect].bFinished = true;
  object->Update(2.0f, 0.1f);
  EXPECT_EQ(object->GetAttachedObjects().count(1), 0u);
  EXPECT_EQ(object->GetAttachedObjects().count(2), 1u);
  ASSERT_EQ(world.fadedOut.size(), 1u);
  EXPECT_EQ(world.fadedOut[0].first, effect);
}

TEST_F(WorldObjectAttach, AReleaseWithoutAFadeTakesTheObjectOutOfTheScene) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAVObject> effect = Effect();
  ASSERT_TRUE(object->AttachTo(1, "Bone0", effect));
  // A null object has to be accepted without effect.
  QdIWorldObject::ReleaseAttached(nullptr, false);
  // A world without a fade manager.
  struct NoFadeWorld : FakeWorld {
    // Returning false tells the caller that no fade was started. The detach must then take the
    // effect from its parent at once, since nothing else would remove it later.
    bool FadeOutObject(NiAVObject*, float) override { return false; }
  } noFade;
  object->DetachFrom(1);
  EXPECT_EQ(effect->GetParent(), nullptr);
}

// Each row gives the expected map. A plain node goes to the first map only when it lies far enough
// behind the player: at 131 it is 31 behind and qualifies, at 130 it is 30 behind and does not, so
// the limit lies from 30 up to just under 31. For an effect the depth does not matter in these
// rows: its depth-test flag alone picks the map.
TEST_F(WorldObjectAttach, APointAttachmentChoosesItsMapByDistanceBehindThePlayer) {
  struct Case {
    bool effect;
    bool zTest;
    float objectDepth;
    bool firstMap;
  };
  // The camera looks along x from the origin; the player stands 100 ahead.
  const Case cases[] = {
      {false, false, 100.0f, false}, {false, false, 131.0f, true}, {true, false, 131.0f, false},
      {true, true, 100.0f, true},    {true, true, 131.0f, true},   {false, false, 130.0f, false},
  };
  world.camera = new NiCamera;
  // The update brings the camera's world transform up to date before depths are measured along its
  // view direction.
  world.camera->Update(0.0f);
  playerPosition = NiPoint3(100.0f, 0.0f, 0.0f);
  for (const Case& c : cases) {
    // A new object for each row keeps slot 3 empty, so no earlier attachment is replaced or
    // counted.
    NiPointer<TestWorldObject> object = MakeObject();
    NiPointer<NiAVObject> attached = c.effect ? Effect(c.zTest) : NiPointer<NiAVObject>(new NiNode);
    ASSERT_TRUE(object->AttachToPoint(3, NiPoint3(c.objectDepth, 5.0f, 0.0f), attached));
    EXPECT_EQ(object->GetAttachedObjects().count(3), c.firstMap ? 1u : 0u) << c.objectDepth << " " << c.effect;
    EXPECT_EQ(object->GetAttachedObjectsNoZTest().count(3), c.firstMap ? 0u : 1u);
    EXPECT_FLOAT_EQ(attached->GetWorldTranslate().x, c.objectDepth);
  }
}

// The choice of map depends on the player's position, so when the seam reports no player the
// attach fails, even for an effect.
TEST_F(WorldObjectAttach, APointAttachmentNeedsThePlayer) {
  hasPlayer = false;
  NiPointer<TestWorldObject> object = MakeObject();
  EXPECT_FALSE(object->AttachToPoint(3, NiPoint3(1.0f, 0.0f, 0.0f), Effect()));
}

TEST_F(WorldObjectAttach, LookupsBySlotAndTextKey) {
  NiPointer<TestWorldObject> object = MakeObject();
  // With nothing in slot 5 the answer is the zero point, so a caller cannot tell an empty slot
  // from a node at the origin.
  EXPECT_EQ(object->GetParticleNodeWorldPos(5, "Bone0"), NiPoint3::ZERO);
  NiPointer<NiNode> effect = new NiNode;
  effect->SetName("fx_a");
  NiPointer<NiNode> inner = new NiNode;
  inner->SetName("dummy");
  inner->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  effect->AttachChild(inner);
  effect->AddExtraData("PARTICLE_TEXT_KEY_NAME", new NiStringExtraData("swing"));
  ASSERT_TRUE(object->AttachTo(5, "Bone0", effect));
  // World positions are derived from local ones during an update; without this call the lookup of
  // "dummy" would not yet see the translation set above.
  effect->Update(0.0f);
  EXPECT_EQ(object->GetParticleNodeWorldPos(5, "dummy"), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(object->FindAttachedByTextKey("swing"), effect);
  EXPECT_EQ(object->FindAttachedByTextKey("other"), nullptr);
  // The name given to FindAttachedObject excludes rather than selects: an object already called
  // "fx_a" is passed over, and any other name returns what the slot holds.
  EXPECT_EQ(object->FindAttachedObject(5, "fx_a"), nullptr);
  EXPECT_EQ(object->FindAttachedObject(5, "fx_b"), effect);
}

// Objects handed over from another (a rider's effects on his mount) can
// leave one slot in both maps; a name passes over the first for the second.
TEST(WorldObject, ANamedLookupGoesOnToTheSecondMap) {
  struct HandedOver : TestWorldObject {
    // Writes straight into the chosen map, which lets the test put one slot number in both without
    // going through an attach.
    void Hold(bool bNoZTest, int32_t iSlot, NiAVObject* pkObject) { AttachedObjectsToEdit(bNoZTest)[iSlot] = pkObject; }
  };
  NiPointer<HandedOver> object = new HandedOver;
  NiPointer<NiNode> near = new NiNode;
  near->SetName("fx_a");
  NiPointer<NiNode> overlay = new NiNode;
  overlay->SetName("fx_b");
  object->Hold(false, 5, near);
  object->Hold(true, 5, overlay);

  EXPECT_EQ(object->FindAttachedObject(5, "fx_a"), overlay);
  EXPECT_EQ(object->FindAttachedObject(5, "fx_b"), near);
  // Without a name nothing is excluded, so the first map wins.
  EXPECT_EQ(object->FindAttachedObject(5, nullptr), near);
  // Now both entries carry the excluded name, and the lookup runs out of maps and returns null.
  overlay->SetName("fx_a");
  EXPECT_EQ(object->FindAttachedObject(5, "fx_a"), nullptr);
  EXPECT_EQ(object->FindAttachedObject(6, "fx_c"), nullptr);
}

TEST_F(WorldObjectAttach, AlphaGroupsReachEveryAlphaPropertyBelow) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiNode> effect = new NiNode;
  NiPointer<NiTriShape> shape = new NiTriShape;
  // The shape holds the reference that keeps this property alive, so the raw pointer stays valid
  // for the final check.
  auto* alpha = new NiAlphaProperty;
  shape->AttachProperty(alpha);
  effect->AttachChild(shape);
  ASSERT_TRUE(object->AttachTo(4, "Bone0", effect));
  // The value has to travel from the attached node to its child shape and on to that shape's
  // property; the node itself has no alpha property.
  object->SetParticleAlphaGroup(4, 9);
  EXPECT_EQ(alpha->GetExtraValue(), 9);
}

TEST_F(WorldObjectAttach, ReleasingAllEmptiesBothMaps) {
  NiPointer<TestWorldObject> object = MakeObject();
  ASSERT_TRUE(object->AttachTo(1, "Bone0", Effect()));
  ASSERT_TRUE(object->AttachToPoint(2, NiPoint3(0.0f, 0.0f, 0.0f), Effect()));
  object->BeforeCleanUp();
  EXPECT_TRUE(object->GetAttachedObjects().empty());
  EXPECT_TRUE(object->GetAttachedObjectsNoZTest().empty());
}

// An object without a definition must still answer: pointers are null, both scales are 1 and
// scripts are empty. Setters are dropped quietly, so the mouse-over script is still absent after
// being set.
TEST(WorldObject, WithoutADefinitionEveryForwardAnswersEmpty) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  EXPECT_EQ(object->GetNIFRoot(), nullptr);
  EXPECT_EQ(object->GetMainNIFRoot(), nullptr);
  EXPECT_EQ(object->GetActorManager(), nullptr);
  EXPECT_EQ(object->GetActionSlot(), nullptr);
  EXPECT_EQ(object->GetABVShape(0), nullptr);
  EXPECT_FLOAT_EQ(object->GetScale(), 1.0f);
  EXPECT_FLOAT_EQ(object->GetEffectScale(), 1.0f);
  EXPECT_TRUE(object->GetInitScript().empty());
  EXPECT_FALSE(object->HasMouseOverScript());
  EXPECT_FALSE(object->SetSubWorldObjectBase(nullptr));
  object->SetMouseOverScript("over");
  EXPECT_FALSE(object->HasMouseOverScript());
}

// Two objects never take one effect slot: a rider's effects hang on his pet
// beside the pet's own.
TEST(WorldObject, EffectSlotsStartAtAMillionAndNoTwoObjectsShareOne) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  NiPointer<TestWorldObject> other = new TestWorldObject;
  const int32_t first = object->TakeNextEffectSlot();
  // Only a lower bound is checked because the counter is shared by the whole process and earlier
  // tests may have advanced it. The later values are therefore compared with the first one taken.
  EXPECT_GE(first, QdIWorldObject::kFirstEffectSlot);
  EXPECT_EQ(other->TakeNextEffectSlot(), first + 1);
  EXPECT_EQ(object->TakeNextEffectSlot(), first + 2);
}

// Actors built on the workers take slots while the main thread does.
TEST(WorldObject, ThreadsTakingEffectSlotsNeverShareOne) {
  constexpr int kThreads = 4;
  constexpr int kEach = 20000;
  std::vector<std::vector<int32_t>> kTaken(kThreads);
  std::vector<std::thread> kWorkers;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread appends only to its own inner vector, and the outer one is sized before any
    // thread starts, so the collecting needs no lock and the slot counter is the only thing
    // contended.
    kWorkers.emplace_back([&kTaken, t] {
      for (int i = 0; i < kEach; ++i) kTaken[t].push_back(QdIWorldObject::TakeNextEffectSlot());
    });
  }
  for (std::thread& kWorker : kWorkers) kWorker.join();
  std::set<int32_t> kAll;
  for (const std::vector<int32_t>& kSlots : kTaken) kAll.insert(kSlots.begin(), kSlots.end());
  // A set drops duplicates, so a single slot given out twice would leave fewer than 4 * 20000 =
  // 80000 entries.
  EXPECT_EQ(kAll.size(), static_cast<size_t>(kThreads * kEach));
}

TEST(WorldObject, TheGuidIsThePilotsOrItsOwn) {
  NiPointer<TestWorldObject> object = new TestWorldObject;
  const Kt::GUID own = Kt::GUID::Create();
  const Kt::GUID pilots = Kt::GUID::Create();
  object->SetGuid(own);
  EXPECT_EQ(object->GetGuid(), own);
  EXPECT_FALSE(object->IsMyActor());
  // The replaced seam ignores the pilot it is given, which is why the address of a local int can
  // stand for one below: it is never dereferenced here.
  worldobject::Seams().pilotGuid = [pilots](const QdPilot*) { return pilots; };
  worldobject::Seams().isMyPlayer = [pilots](const Kt::GUID& guid) { return guid == pilots; };
  int token = 0;
  object->SetPilot(reinterpret_cast<QdPilot*>(&token));
  EXPECT_EQ(object->GetGuid(), pilots);
  EXPECT_TRUE(object->IsMyActor());
  // The seams are global, so leaving these lambdas in place would change the answers in later
  // tests.
  worldobject::Seams() = WorldObjectSeams();
}

TEST(WorldObject, TheDebugDumpIndentsEachLevelByATab) {
  ClientServicesRecorder recorder;
  NiPointer<NiNode> root = new NiNode;
  root->SetName("root");
  root->SetTranslate(NiPoint3(1.0f, 0.0f, 0.0f));
  NiNode* child = new NiNode;
  child->SetName("hand");
  child->SetTranslate(NiPoint3(0.0f, 2.0f, 0.0f));
  root->AttachChild(child);
  // Fills in the world positions that the dump prints: the child's is the root's (1,0,0) plus its
  // own (0,2,0), giving (1,2,0).
  root->Update(0.0f, false);
  QdIWorldObject::OutputAVObjectInfo(root, 0);
  EXPECT_EQ(recorder.debugLines,
            (std::vector<std::string>{
                "OutputAVObjectInfo ObjectName : root Local : (1.000000,0.000000,0.000000) World : "
                "(1.000000,0.000000,0.000000)\n",
                "\tOutputAVObjectInfo ObjectName : hand Local : (0.000000,2.000000,0.000000) World : "
                "(1.000000,2.000000,0.000000)\n"}));
}
