// The "World" methods that switch debug lines, levels of detail, physics
// groups and reload the damage numbers.
#include <gtest/gtest.h>

#include <memory>

#include "client/actor/QdActor.h"
#include "client/app/QdClientSwitches.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/tests/BoneLevelModel.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Publishes the world to Lua as the global scene, which each test turns into a World value with
// ToWorld. The world can be dropped in the middle of a test to see how a value that outlives it
// behaves.
class WorldDetailScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallWorldScriptClass();
    ScriptFixture::SetUp();
    world = std::make_unique<QdWorld>();
    world->SetID("w_test");
    QdScriptState::Lock lock(QdScriptState::Instance());
    lua_tinker::push(lock.GetState(), lua_tinker::Handle<QdIScene>{world.get()});
    lua_setglobal(lock.GetState(), "scene");
  }
  void TearDown() override {
    world.reset();
    // The level is a switch of the whole program, not of the world, so it would carry over into
    // the next test.
    ClientSwitches().iWorldLODLevel = 0;
    ScriptFixture::TearDown();
  }

  // An actor placed in the world under the object kind.
  QdActor* Place(int32_t kind, QdWorld::EObjectGroup group) {
    // The local reference ends with this call. The returned plain pointer is good only while the
    // world keeps the actor.
    NiPointer<QdActor> actor = new QdActor;
    actor->SetObjectKind(kind);
    QdWorld::SAddObjectInfo info;
    info.kGuid = Kt::GUID::Create();
    info.pkObject = actor;
    info.iGroup = group;
    EXPECT_TRUE(world->AddObject(info));
    return actor;
  }

  ClientServicesRecorder services;
  std::unique_ptr<QdWorld> world;
};

TEST_F(WorldDetailScriptTest, DebugLinesAndTheLowPolygonFlagFollowTheScripts) {
  // The tree has level-of-detail data and the rock is a plain node without any. Both must take the
  // low polygon flag; only the logged line differs.
  NiPointer<NiLODNode> tree = new NiLODNode;
  tree->SetLODData(new NiRangeLODData);
  tree->SetTranslate(NiPoint3(1.0f, 2.0f, 3.5f));
  world->AddLODNode("tree", tree);
  world->AddLODNode("rock", new NiNode);
  Run("w = ToWorld(scene) w:SetShowWorldInfo(true) w:SetShowActorInfo(true)");
  EXPECT_TRUE(world->IsShowWorldInfo());
  EXPECT_TRUE(world->IsShowActorInfo());
  Run("w:SetShowActorInfo(false)");
  EXPECT_FALSE(world->IsShowActorInfo());
  EXPECT_TRUE(world->IsShowWorldInfo());
  {
    EngineLogCapture missing(9);
    EngineLogCapture found(19);
    Run("w:SetActiveLowPolygon(true, 2)");
    EXPECT_TRUE(found.Saw("rock node has no LODData\n")) << found.Text();
    EXPECT_TRUE(found.Saw("tree node has lod data, translate 1.000000, 2.000000, 3.500000\n")) << found.Text();
  }
  EXPECT_TRUE(world->IsLowPolygon("tree"));
  EXPECT_TRUE(world->IsLowPolygon("rock"));
  EXPECT_EQ(ClientSwitches().iWorldLODLevel, 2);
  // The 5 is ignored, because a level is taken only when the flag is switched on.
  Run("w:SetActiveLowPolygon(false, 5)");
  EXPECT_FALSE(world->IsLowPolygon("tree"));
  EXPECT_FALSE(world->IsLowPolygon("rock"));
  EXPECT_EQ(ClientSwitches().iWorldLODLevel, 2) << "switching off leaves the level";
  // The value w stays in Lua after the world is gone. SetWorldLODLevel still works then, since it
  // needs no world, but SetActiveLowPolygon with 9 must not reach the switch, so the level ends at
  // 7.
  world.reset();
  Run("w:SetWorldLODLevel(7) w:SetShowWorldInfo(true) w:SetActiveLowPolygon(true, 9)");
  EXPECT_EQ(ClientSwitches().iWorldLODLevel, 7) << "the level is the program's, kept without a world";
}

TEST_F(WorldDetailScriptTest, OnlyTheActorsOfTheNamedKindChangeTheirPhysicsGroup) {
  QdActor* player = Place(1, QdWorld::OGT_PLAYER);
  QdActor* monster = Place(4, QdWorld::OGT_MONSTER);
  QdActor* other = Place(3, QdWorld::OGT_MONSTER);
  const uint32_t before = QdActor::kDefaultActiveGroup;
  // The second argument is a bit position: 3 sets 1 << 3, which is 0x8, and further down 0 with
  // false clears the lowest bit. The first argument picks the object kind, so the player's group
  // stays as it was.
  Run("w = ToWorld(scene) w:SetActivePhysXGroup(4, 3, true)");
  EXPECT_EQ(monster->GetActiveGroup(), before | 0x8u);
  EXPECT_EQ(player->GetActiveGroup(), before);
  Run("w:SetActivePhysXGroup(1, 0, false)");
  EXPECT_EQ(player->GetActiveGroup(), before & ~1u);
  EXPECT_EQ(monster->GetActiveGroup(), before | 0x8u);
  Run("w:SetActivePhysXGroup(3, 3, true)");
  // The actor of kind 3 is in the world and the call names its kind, yet its group must not
  // change.
  EXPECT_EQ(other->GetActiveGroup(), before) << "kind 3 is not one the method serves";
}

TEST_F(WorldDetailScriptTest, ModelsWithMoreBoneLevelsThanAskedTakeTheLevel) {
  struct Case {
    const char* call;
    int playerLevel;
    int monsterLevel;
  };
  // The second argument picks the kind: 0 for every object, 1 for players, 2 for monsters. The
  // models have three bone levels, 0 to 2, so level 2 is taken and level 3 leaves them at 0.
  const Case cases[] = {
      {"w:SetBoneLODLevel(2, 2)", 0, 2},   // monsters only
      {"w:SetBoneLODLevel(1, 1)", 1, 0},   // players only
      {"w:SetBoneLODLevel(1, 0)", 1, 1},   // every object
      {"w:SetBoneLODLevel(3, 0)", 0, 0},   // no model has a fourth level
      {"w:SetBoneLODLevel(2, 5)", 0, 0},   // no such kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // A new world with new actors for each case, so a level left by the case before cannot pass
    // for a result. The global scene has to be set again, as it still refers to the old world.
    world = std::make_unique<QdWorld>();
    QdScriptState::Lock lock(QdScriptState::Instance());
    lua_tinker::push(lock.GetState(), lua_tinker::Handle<QdIScene>{world.get()});
    lua_setglobal(lock.GetState(), "scene");
    QdActor* actors[2] = {Place(1, QdWorld::OGT_PLAYER), Place(4, QdWorld::OGT_MONSTER)};
    for (QdActor* actor : actors) {
      auto* base = new QdIWorldObjectBase;
      actor->SetWorldObjectBase(base);
      ASSERT_TRUE(base->SetActorManager(bonelevels::ModelWithBoneLevels(), actor, 1.0f, false, NiQuaternion(1, 0, 0, 0)));
      // The expected levels hold only for models with exactly three levels, so the case stops here
      // if the model differs.
      ASSERT_EQ(base->GetBoneLODCount(), 3u);
    }
    Run(std::string("w = ToWorld(scene) ") + c.call);
    EXPECT_EQ(actors[0]->GetWorldObjectBase()->GetBoneLOD(), c.playerLevel);
    EXPECT_EQ(actors[1]->GetWorldObjectBase()->GetBoneLOD(), c.monsterLevel);
  }
}

TEST_F(WorldDetailScriptTest, TheDamageNumbersTakeTheirTuningAgain) {
  // The world has no damage numbers until MakeDamageNumMan is called, and the reload must cope
  // with that.
  Run("w = ToWorld(scene) w:InitDmgNum()");  // none yet: nothing
  Run("g_fDmgNumScaleTime = 0.25");
  // The numbers read the Lua global when they are made, so 0.25 has to be set first.
  QdDamageNumMan& numbers = world->MakeDamageNumMan();
  EXPECT_FLOAT_EQ(numbers.GetScaleTime(DNK_EXP), 0.25f);
  Run("g_fDmgNumScaleTime = 0.75");
  // Changing the global alone has no effect: the value read earlier is kept until InitDmgNum reads
  // it again, which then gives 0.75.
  EXPECT_FLOAT_EQ(numbers.GetScaleTime(DNK_EXP), 0.25f);
  Run("w:InitDmgNum()");
  EXPECT_FLOAT_EQ(numbers.GetScaleTime(DNK_EXP), 0.75f);
}

}  // namespace
