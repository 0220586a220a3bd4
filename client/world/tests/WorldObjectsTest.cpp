#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "client/world/tests/WorldFixture.h"
#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/StandInItemModels.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/world/QdWorldHandOver.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiPointLight.h"

namespace {

// A world with its sixteen object groups under a bare scene root.
class WorldObjects : public WorldFixture {
 protected:
  WorldObjects() {
    Load("<WORLD ID='w'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  }

  // A unit and pilot a worker would have built.
  static std::pair<CUnit*, QdPilot*> Built(const Kt::GUID& kGuid) {
    return {new WorldTestUnit(UT_MONSTER, kGuid), new QdPilot};
  }
  void Enqueue(const Kt::GUID& kGuid) {
    auto [pkUnit, pkPilot] = Built(kGuid);
    world->EnqueueAddUnit(pkUnit, pkPilot, 1.5f);
  }

  const Kt::GUID a = Kt::GUID::Create();
  const Kt::GUID b = Kt::GUID::Create();
  const Kt::GUID c = Kt::GUID::Create();
};

}  // namespace

TEST_F(WorldObjects, LifetimeMakesTheWorldCurrent) {
  EXPECT_EQ(QdWorld::GetWorld(), world.get());
  EXPECT_EQ(IWorld::GetCurrent(), world.get());
  EXPECT_EQ(QdDrawWorld::GetInstance(), world.get());
  // A second world takes over; the first one's end leaves it current.
  auto pkOld = std::move(world);
  world = std::make_unique<QdWorld>();
  pkOld.reset();
  EXPECT_EQ(QdWorld::GetWorld(), world.get());
  world.reset();
  EXPECT_EQ(QdWorld::GetWorld(), nullptr);
  EXPECT_EQ(IWorld::GetCurrent(), nullptr);
  EXPECT_EQ(QdDrawWorld::GetInstance(), nullptr);
  EXPECT_EQ(QdEffectWorld::GetCurrent(), nullptr);
}

// The current world's end takes the program-wide pieces of the map with it:
// the linked planes and what the parts beside it hold; an old
// world that is no longer current leaves them to the new one.
TEST_F(WorldObjects, TheCurrentWorldsEndTakesTheMapsProgramWidePiecesWithIt) {
  g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup();
  auto spOld = std::move(world);
  world = std::make_unique<QdWorld>();
  spOld.reset();
  EXPECT_EQ(g_kLinkedPlaneGroupMan.GroupCount(), 1u);
  EXPECT_EQ(std::find(services.calls.begin(), services.calls.end(), "release-parts"), services.calls.end());
  world.reset();
  EXPECT_EQ(g_kLinkedPlaneGroupMan.GroupCount(), 0u);
  const auto kReleased = std::find(services.calls.begin(), services.calls.end(), "release-parts");
  ASSERT_NE(kReleased, services.calls.end());
  EXPECT_NE(std::find(kReleased, services.calls.end(), "clear-caches"), services.calls.end()) << "the caches go last";
}

// Effects reach the current world for its camera and its particle slots.
TEST_F(WorldObjects, EffectsSeeTheCurrentWorld) {
  QdEffectWorld* pkEffects = QdEffectWorld::GetCurrent();
  ASSERT_NE(pkEffects, nullptr);
  EXPECT_EQ(pkEffects->GetCamera(), world->GetCameraMan().GetCamera());
  NiPointer<NiNode> spEffect = new NiNode;
  const int32_t iSlot = pkEffects->AttachParticle(spEffect, NiPoint3(1.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_EQ(world->GetParticles().count(iSlot), 1u);
  EXPECT_EQ(spEffect->GetParent(), world->GetObjectGroup(QdWorld::OGT_PARTICLE));
  pkEffects->DetachParticle(iSlot);
  EXPECT_EQ(spEffect->GetParent(), nullptr);
  QdEffectWorld::RaycastHit kHit;
  EXPECT_FALSE(pkEffects->Raycast(NiPoint3(0.0f, 0.0f, 100.0f), NiPoint3(0.0f, 0.0f, -1.0f), 3, 1, 1000.0f, 0, kHit))
      << "no physics scene, no hit";
}

TEST_F(WorldObjects, ANewWorldHasNoDifficultySet) { EXPECT_EQ(world->GetDifficultyLevel(), -1); }

TEST_F(WorldObjects, GroundAttributes) {
  struct SCase {
    int32_t iAttr;
    int32_t iMask;
    bool bExpected;
  } kCases[] = {{0, 0, true}, {1, 0, false}, {2, 0, true}, {6, 2, true}, {6, 1, false}, {2048, 2048, true}};
  for (const SCase& kCase : kCases) {
    world->SetAttr(kCase.iAttr);
    EXPECT_EQ(world->IsGroundAttr(kCase.iMask), kCase.bExpected) << kCase.iAttr << " & " << kCase.iMask;
  }
}

TEST_F(WorldObjects, ContainersByGroup) {
  WorldTestObject* pkPlayer = Place(a, QdWorld::OGT_PLAYER, 1);
  WorldTestObject* pkUnit = Place(a, QdWorld::OGT_OBJECT);
  ASSERT_NE(pkPlayer, nullptr);
  ASSERT_NE(pkUnit, nullptr) << "one GUID may be once in each container";
  EXPECT_EQ(world->FindObject(a), pkUnit) << "object units are searched first";
  EXPECT_EQ(world->GetObjects(0).size(), 1u);
  EXPECT_EQ(world->GetObjects(1).size(), 1u);
  EXPECT_EQ(pkPlayer->GetParent(), world->GetObjectGroup(QdWorld::OGT_PLAYER));
  EXPECT_EQ(pkPlayer->GetObjectGroup(), QdWorld::OGT_PLAYER);
  EXPECT_EQ(world->FindObject(b), nullptr);
  EXPECT_TRUE(world->ContainsObject(pkPlayer));

  EXPECT_EQ(Place(a, QdWorld::OGT_MONSTER), nullptr);
  EXPECT_EQ(world->GetObjects(1).size(), 1u);
  EXPECT_EQ(clientServices.errors.size(), 1u);
  EXPECT_NE(clientServices.errors[0].find("QdWorld::AddObject : Guid"), std::string::npos);
  EXPECT_EQ(Place(b, QdWorld::OGT_NONE), nullptr);
  EXPECT_EQ(Place(b, 16), nullptr);

  EXPECT_TRUE(world->RemoveObject(a, true));
  EXPECT_EQ(world->FindObject(a), pkPlayer);
  EXPECT_FALSE(world->RemoveObject(c, false));
}

TEST_F(WorldObjects, FloorPlacementByGroup) {
  services.floorZ = 40.0f;
  struct SCase {
    int32_t iGroup;
    float fZ;
  } kCases[] = {{QdWorld::OGT_DROPBOX, 15.0f}, {QdWorld::OGT_PLAYER, 40.0f}, {QdWorld::OGT_PUPPET, 3.0f}};
  for (const SCase& kCase : kCases) {
    NiPointer<WorldTestObject> spObject = new WorldTestObject;
    NiPoint3 kPosition(1.0f, 2.0f, 3.0f);
    ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), spObject, &kPosition, kCase.iGroup}));
    EXPECT_FLOAT_EQ(kPosition.z, kCase.fZ) << kCase.iGroup;
    EXPECT_FLOAT_EQ(spObject->GetTranslate().z, kCase.fZ) << kCase.iGroup;
  }
  // A flying monster 3054 + 10 units above the floor.
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* pkUnit = kUnits.CreateUnit(UT_MONSTER, Kt::GUID::Create());
  ASSERT_NE(pkUnit, nullptr);
  pkUnit->SetAbil(3053, 1, false, false);
  pkUnit->SetAbil(3054, 40, false, false);
  {
    QdPilot kPilot;  // gives its unit back to the factory
    kPilot.SetUnit(pkUnit);
    NiPointer<WorldTestObject> spFlyer = new WorldTestObject;
    spFlyer->SetPilot(&kPilot);
    NiPoint3 kPosition(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(world->AddObject({pkUnit->GetID(), spFlyer, &kPosition, QdWorld::OGT_MONSTER}));
    EXPECT_FLOAT_EQ(kPosition.z, 90.0f);
    world->RemoveAllObject(false);
    spFlyer->SetPilot(nullptr);
  }
  kUnits.ReleaseFlush();
}

// Puppets and map objects stand in the map's lights (a point light only
// within its reach); placing updates selectively and runs an actor's
// init script.
TEST_F(WorldObjects, PlacedObjectsTakeTheMapsLightsAndAnActorsInitScript) {
  NiPointer<NiNode> spLights = new NiNode;
  NiAmbientLight* pkAmbient = new NiAmbientLight;
  NiDirectionalLight* pkSun = new NiDirectionalLight;
  NiPointLight* pkLamp = new NiPointLight;
  // Attenuation 1 + d: it reaches 99 units.
  pkLamp->SetConstantAttenuation(1.0f);
  pkLamp->SetLinearAttenuation(1.0f);
  NiNode* pkNested = new NiNode;
  spLights->AttachChild(pkAmbient);
  spLights->AttachChild(pkNested);
  pkNested->AttachChild(pkSun);
  spLights->AttachChild(pkLamp);
  spLights->Update(0.0f, true);
  world->SetNamedRoot("lights", spLights);
  auto Lights = [](NiDynamicEffect* pkLight, NiNode* pkNode) {
    return pkLight->GetAffectedNodeList().FindPos(pkNode) != nullptr;
  };
  struct SCase {
    int32_t iGroup;
    float fX;
    bool bLit, bLamp;
  } kCases[] = {{QdWorld::OGT_PUPPET, 50.0f, true, true},
                {QdWorld::OGT_OBJECT, 150.0f, true, false},
                {QdWorld::OGT_MONSTER, 0.0f, false, false}};
  for (const SCase& kCase : kCases) {
    NiPointer<WorldTestObject> spObject = new WorldTestObject;
    NiPoint3 kAt(kCase.fX, 0.0f, 0.0f);
    ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), spObject, &kAt, kCase.iGroup}));
    EXPECT_EQ(Lights(pkAmbient, spObject), kCase.bLit) << kCase.iGroup;
    EXPECT_EQ(Lights(pkSun, spObject), kCase.bLit) << kCase.iGroup;
    EXPECT_EQ(Lights(pkLamp, spObject), kCase.bLamp) << kCase.iGroup;
    const uint16_t usSelective = NiAVObject::SELECTIVE_UPDATE_MASK | NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                                 NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK | NiAVObject::SELECTIVE_RIGID_MASK;
    EXPECT_EQ(spObject->GetFlags() & usSelective, usSelective);
    QdWorld::DetachLightsFromObject(spLights, spObject, QdWorld::kAllLightKinds);
    EXPECT_FALSE(Lights(pkAmbient, spObject) || Lights(pkSun, spObject) || Lights(pkLamp, spObject));
  }
  // Kind 2 alone: the directional light only.
  NiPointer<WorldTestObject> spOnlySun = new WorldTestObject;
  QdWorld::AttachLightsToObject(spLights, spOnlySun, 2);
  EXPECT_TRUE(Lights(pkSun, spOnlySun));
  EXPECT_FALSE(Lights(pkAmbient, spOnlySun));
  // A subtree that is no world object (a house interior's root) takes them
  // the same way.
  NiPointer<NiNode> spInterior = new NiNode;
  QdWorld::AttachLightsToObject(spLights, spInterior, QdWorld::kAllLightKinds);
  EXPECT_TRUE(Lights(pkAmbient, spInterior));
  EXPECT_TRUE(Lights(pkSun, spInterior));

  NiPointer<NameRecordingActor> spActor = new NameRecordingActor;
  TiXmlDocument kDefinition;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLDOBJECT><SCRIPT><ITEM NAME='guard_init' TYPE='INIT'/></SCRIPT></WORLDOBJECT>",
                               kDefinition));
  ASSERT_TRUE((new QdIWorldObjectBase)->ParseXml(kDefinition.RootElement(), spActor, false));
  NiPoint3 kAt(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), spActor, &kAt, QdWorld::OGT_NPC}));
  EXPECT_EQ(services.actorScripts, std::vector<std::string>{"guard_init"});
  NiPointer<WorldTestObject> spObject = new WorldTestObject;
  ASSERT_TRUE((new QdIWorldObjectBase)->ParseXml(kDefinition.RootElement(), spObject, false));
  ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), spObject, &kAt, QdWorld::OGT_PET}));
  EXPECT_EQ(services.actorScripts.size(), 1u) << "an object that is no actor runs none";
  world->RemoveAllObject(false);
}

// Players and summons arrive wearing their class's coloured shadow (a
// class of rank four a second one); other kinds wear none.
TEST_F(WorldObjects, PlayersAndSummonsArriveWithTheirColourShadow) {
  struct ShadowActor : QdActor {
    bool AttachTo(int32_t iSlot, const char* pcTarget, NiAVObject* pkObject) override {
      attached.push_back(std::to_string(iSlot) + " " + pcTarget + " " + static_cast<const char*>(pkObject->GetName()));
      return true;
    }
    std::vector<std::string> attached;
  };
  struct KeptSeams {
    ActorUtilSeams kSeams = ActorUtilSeams::Get();
    ~KeptSeams() { ActorUtilSeams::Get() = kSeams; }
  } kKept;
  // The effects the map's data would give.
  ActorUtilSeams::Get().makeParticle = [](const std::string& kName, float) -> NiPointer<NiAVObject> {
    NiPointer<NiAVObject> spEffect = new NiNode;
    spEffect->SetName(kName.c_str());
    return spEffect;
  };
  struct SCase {
    int32_t iGroup;
    int32_t iClassNo;
    std::vector<std::string> kAttached;
  } kCases[] = {
      {QdWorld::OGT_PLAYER, 1, {"9812341 char_root e_ef_colorshadow_battler"}},
      {QdWorld::OGT_SUMMONED, 22,
       {"9812341 char_root e_ef_colorshadow_battler", "9812342 char_root e_ef_colorshadow_classRank4"}},
      {QdWorld::OGT_MONSTER, 1, {}},
  };
  for (const SCase& kCase : kCases) {
    SCOPED_TRACE(kCase.iGroup);
    CUnit* pkUnit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, Kt::GUID::Create());
    ASSERT_NE(pkUnit, nullptr);
    pkUnit->SetAbil(2, kCase.iClassNo, false, false);
    QdPilot kPilot;  // gives its unit back to the factory
    kPilot.SetUnit(pkUnit);
    NiPointer<ShadowActor> spActor = new ShadowActor;
    spActor->SetPilot(&kPilot);
    NiPoint3 kAt(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(world->AddObject({pkUnit->GetID(), spActor, &kAt, kCase.iGroup}));
    EXPECT_EQ(spActor->attached, kCase.kAttached);
    world->RemoveObject(pkUnit->GetID(), true);
    spActor->SetPilot(nullptr);
  }
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// A removed object leaves the scene and goes to the workers to be freed;
// the local player's actor is let go of here, and the summoner window
// forgets it.
TEST_F(WorldObjects, RemovedObjectsButTheLocalPlayersAreFreedByTheWorkers) {
  services.myPlayer = b;
  NiPointer<WorldTestObject> spMonster = Place(a, QdWorld::OGT_MONSTER);
  NiPointer<WorldTestObject> spMine = Place(b, QdWorld::OGT_PLAYER);
  ASSERT_TRUE(spMonster != nullptr && spMine != nullptr);
  ASSERT_TRUE(world->RemoveObject(a, false));
  ASSERT_TRUE(world->RemoveObject(b, false));
  EXPECT_EQ(services.deferredDeletes, std::vector<Kt::GUID>{a});
  EXPECT_EQ(spMonster->GetParent(), nullptr);
  EXPECT_EQ(spMine->GetParent(), nullptr);
  EXPECT_EQ(services.calls.back(), "summoner:reset");
  // Unlinking alone frees nothing.
  Place(c, QdWorld::OGT_MONSTER);
  ASSERT_TRUE(world->RemoveObject(c, true));
  EXPECT_EQ(services.deferredDeletes.size(), 1u);
}

TEST_F(WorldObjects, BulkRemovalKeepsWhatItShould) {
  Place(a, QdWorld::OGT_MONSTER, 4);
  Place(b, QdWorld::OGT_MONSTER, 5);
  Place(c, QdWorld::OGT_NPC, 2);
  world->RemoveAllGradeMonster(0);
  world->RemoveAllGradeMonster(5);
  EXPECT_TRUE(world->GetRemoveOnNextUpdate().empty());
  world->RemoveAllMonster();
  EXPECT_EQ(world->GetRemoveOnNextUpdate(), std::set<Kt::GUID>{a}) << "bosses stay";
  world->RemoveObjectOnNextUpdate(a);
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.debugLines, "RemoveObjectOnNextUpdate Already Exist In Container\n"));
  world->processRemoveObjectList(1);
  EXPECT_EQ(world->FindObject(a), nullptr);
  EXPECT_EQ(services.removedPilots, std::vector<Kt::GUID>{a});

  world->RemoveAllObject(true);
  EXPECT_EQ(world->FindObject(b), nullptr);
  EXPECT_NE(world->FindObject(c), nullptr) << "NPCs are map objects";
  world->RemoveAllObject(false);
  EXPECT_EQ(world->FindObject(c), nullptr);
}

// Only an object whose pilot the registry holds freezes: it leaves the
// scene and its pilot takes nothing more; unfreezing puts an actor back
// with its pilot free again, and lets anything else go.
TEST_F(WorldObjects, FreezeAndUnfreeze) {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  NiPointer<NameRecordingActor> spActor = new NameRecordingActor;
  NiPoint3 kAt(1.0f, 2.0f, 3.0f);
  ASSERT_TRUE(world->AddObject({a, spActor, &kAt, QdWorld::OGT_PLAYER}));
  world->FreezeObject(a);
  EXPECT_NE(world->FindObject(a), nullptr) << "no pilot in the registry";
  auto* pkPilot = new QdPilot;
  ASSERT_TRUE(kPilots.InsertPilot(a, pkPilot));
  spActor->SetPilot(pkPilot);
  world->FreezeObject(a);
  EXPECT_TRUE(pkPilot->IsFrozen());
  EXPECT_EQ(world->FindObject(a), nullptr);
  EXPECT_EQ(spActor->GetParent(), nullptr);
  EXPECT_EQ(world->GetFrozenObjects().size(), 1u);
  world->UnfreezeObject(a);
  world->processUnfreezeObject(0);
  EXPECT_EQ(world->FindObject(a), spActor);
  EXPECT_EQ(spActor->GetParent(), world->GetObjectGroup(QdWorld::OGT_PLAYER));
  EXPECT_FALSE(pkPilot->IsFrozen());

  NiPointer<WorldTestObject> spPlain = Place(b, QdWorld::OGT_PLAYER, 1);
  ASSERT_NE(spPlain, nullptr);
  auto* pkPlainPilot = new QdPilot;
  ASSERT_TRUE(kPilots.InsertPilot(b, pkPlainPilot));
  spPlain->SetPilot(pkPlainPilot);
  world->FreezeObject(b);
  world->UnfreezeObject(b);
  world->processUnfreezeObject(1);
  EXPECT_EQ(world->FindObject(b), nullptr) << "an object that is no actor is let go";
  EXPECT_TRUE(world->GetFrozenObjects().empty());
  spActor->SetPilot(nullptr);
  spPlain->SetPilot(nullptr);
  kPilots.RemovePilot(a);
  kPilots.RemovePilot(b);
}

TEST_F(WorldObjects, AddUnitQueueTakesEntriesInOrder) {
  EngineLogCapture failures(8);
  Enqueue(a);
  Enqueue(a);
  Enqueue(b);
  world->EnqueueAddUnit(nullptr, nullptr, 0.0f);
  EXPECT_EQ(world->GetAddUnitQueueSize(), 3u);
  EXPECT_TRUE(failures.Saw(" guid already in AddUnitQueue\n"));

  EXPECT_TRUE(world->RemoveUnitFromAddUnitQueue(a));
  EXPECT_EQ(world->GetAddUnitQueueSize(), 2u) << "only the first entry of the GUID";
  EXPECT_FALSE(world->RemoveUnitFromAddUnitQueue(c));
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.debugLines,
                                          "QdWorld::RemoveUnitFromAddUnitQueue() GUID:" + MB(c.str()) + " Finished\n"));

  // a is reserved and placed, b's reservation has gone: freed. a is the
  // local player: the map move is complete for the scripts.
  services.reserved = {a};
  services.myPlayer = a;
  world->processAddUnitQueue(0);
  EXPECT_EQ(services.placed, std::vector<Kt::GUID>{a});
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "text:UI_MapMoveComplete()"), 1);
  EXPECT_EQ(services.destroyed, (std::vector<Kt::GUID>{a, b})) << "the first a by its removal";
  EXPECT_TRUE(services.reserved.empty());
  EXPECT_EQ(world->GetAddUnitQueueSize(), 0u);
}

// A failed placement keeps its GUID reserved until a removal request drops it.
TEST_F(WorldObjects, AFailedPlacementKeepsTheReservationAndReEntryIsSafe) {
  Enqueue(a);
  Enqueue(b);
  Enqueue(c);
  services.reserved = {a, b, c};
  services.refusedUnits = {a};
  // Placing b flushes a packet that removes c from the queue.
  services.onAddUnit = [this](CUnit& kUnit) {
    if (kUnit.GetID() == b) world->RemoveUnitFromAddUnitQueue(c);
  };
  world->processAddUnitQueue(2);
  EXPECT_EQ(services.placed, (std::vector<Kt::GUID>{a, b}));
  EXPECT_EQ(services.destroyed, (std::vector<Kt::GUID>{a, c})) << "c by the removal from within b's placement";
  EXPECT_EQ(services.reserved, (std::set<Kt::GUID>{a, c})) << "a's reservation stays after its failure";
  EXPECT_EQ(world->GetAddUnitQueueSize(), 0u);
  // With the workers on, the queued units go with the world; with them off
  // the queue is left as it stands.
  Enqueue(b);
  world.reset();
  EXPECT_EQ(services.destroyed.back(), b) << "queued units go with the world";
  world = std::make_unique<QdWorld>();
  auto [pkLeftUnit, pkLeftPilot] = Built(c);
  world->EnqueueAddUnit(pkLeftUnit, pkLeftPilot, 1.5f);
  services.useAddUnitThread = false;
  const size_t uiDestroyed = services.destroyed.size();
  world.reset();
  EXPECT_EQ(services.destroyed.size(), uiDestroyed) << "the workers off: the queued unit is left alone";
  services.useAddUnitThread = true;
  services.DestroyPilotAndUnit(pkLeftUnit, pkLeftPilot);
}

// Units two workers finished together enter on two frames; one the server
// removes while its worker still builds it loses its reservation then and
// is freed, never placed, once it is queued.
TEST_F(WorldObjects, EachFramePlacesOneQueuedUnitAndARemovalMidBuildFreesItsUnit) {
  ClientServices& kClient = Kt::TSingleton<ClientServices>::Instance();
  auto fnRecorded = kClient.outputDebug;
  kClient.outputDebug = nullptr;  // the recorder's line list is for one thread
  std::thread kOne([this] { Enqueue(a); });
  std::thread kTwo([this] { Enqueue(b); });
  kOne.join();
  kTwo.join();
  kClient.outputDebug = fnRecorded;
  services.reserved = {a, b, c};
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(services.placed.size(), 1u);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(services.placed.size(), 2u);
  EXPECT_EQ(world->GetAddUnitQueueSize(), 0u);

  world->RemoveObjectOnNextUpdate(c);
  world->Update(0.0f, 0.1f);
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.debugLines,
                                          "processRemoveObjectList " + MB(c.str()) + " from reserved list\n"));
  Enqueue(c);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(services.placed.size(), 2u);
  EXPECT_EQ(services.destroyed, std::vector<Kt::GUID>{c});
}

namespace {

// The item models the equipment workers build: one recipe per item number.
class EquipQueueModels {
 public:
  EquipQueueModels() {
    for (int32_t iItemNo = 1; iItemNo <= 64; ++iItemNo) {
      StandInItemModel::SRecipe kRecipe;
      kRecipe.iItemNo = iItemNo;
      kRecipe.iLimit = 8;
      kRecipe.kAttachTo = "dummy";
      models.recipes[iItemNo] = kRecipe;
    }
    ActorServices::Get().itemModels = [this] { return &models; };
  }
  ~EquipQueueModels() { ActorServices::Get().itemModels = nullptr; }
  EquipQueueModels(const EquipQueueModels&) = delete;
  EquipQueueModels& operator=(const EquipQueueModels&) = delete;

  std::vector<int32_t> Cached() {
    std::vector<int32_t> kCached = models.cached;
    std::sort(kCached.begin(), kCached.end());
    return kCached;
  }

  StandInItemModels models;
};

}  // namespace

// Two workers hand their units and models over at once; the models of
// actors that are gone go back to the item models, none lost.
TEST_F(WorldObjects, WorkersFillTheQueuesTogether) {
  // The recorder's line list is for one thread; the debugger output takes both.
  Kt::TSingleton<ClientServices>::Instance().outputDebug = nullptr;
  EquipQueueModels kModels;
  std::vector<Kt::GUID> kGuids;
  for (int i = 0; i < 64; ++i) kGuids.push_back(Kt::GUID::Create());
  auto kWorker = [this, &kGuids, &kModels](size_t uiFirst) {
    for (size_t i = uiFirst; i < kGuids.size(); i += 2) {
      Enqueue(kGuids[i]);
      const int32_t iItemNo = static_cast<int32_t>(i) + 1;
      EXPECT_TRUE(HandOverEquipModel(kGuids[i], iItemNo, false, kModels.models.Build(iItemNo)));
    }
  };
  std::thread kOne(kWorker, 0);
  std::thread kTwo(kWorker, 1);
  kOne.join();
  kTwo.join();
  EXPECT_EQ(world->GetAddUnitQueueSize(), 64u);
  EXPECT_EQ(world->GetEquipQueueSize(), 64u);
  EXPECT_TRUE(kModels.models.cached.empty());
  world->UpdateEquipQueue();
  EXPECT_EQ(world->GetEquipQueueSize(), 0u);
  std::vector<int32_t> kAll(64);
  for (int32_t i = 0; i < 64; ++i) kAll[i] = i + 1;
  EXPECT_EQ(kModels.Cached(), kAll) << "the models of missing actors go back";
}

// A model still queued when its world ends goes back; without a world a
// worker's model goes back at once. A worker that built nothing hands over
// nothing to give back.
TEST_F(WorldObjects, QueuedModelsGoBackWithTheirWorldAndWithoutOne) {
  EquipQueueModels kModels;
  ASSERT_TRUE(HandOverEquipModel(a, 7, true, kModels.models.Build(7)));
  ASSERT_TRUE(HandOverEquipModel(b, 8, false, nullptr));
  EXPECT_EQ(world->GetEquipQueueSize(), 2u);
  world.reset();
  EXPECT_EQ(kModels.Cached(), std::vector<int32_t>{7});
  EXPECT_FALSE(HandOverEquipModel(a, 9, false, kModels.models.Build(9)));
  EXPECT_FALSE(HandOverEquipModel(a, 10, false, nullptr));
  EXPECT_EQ(kModels.Cached(), (std::vector<int32_t>{7, 9}));
}

TEST_F(WorldObjects, ObjectGroupsAndParticleSlots) {
  NiPointer<NiNode> spNode = new NiNode;
  EXPECT_FALSE(world->AttachToObjectGroup(16, spNode, true));
  EXPECT_FALSE(world->AttachToObjectGroup(-1, spNode, true));
  EXPECT_FALSE(world->AttachToObjectGroup(3, nullptr, true));
  spNode->SetName("puppet_a");
  EXPECT_TRUE(world->AttachToObjectGroup(QdWorld::OGT_PUPPET, spNode, true));
  EXPECT_EQ(world->FindInPuppetGroup("puppet_a"), spNode);
  EXPECT_TRUE(world->DetachFromObjectGroup(QdWorld::OGT_PUPPET, spNode));
  EXPECT_EQ(world->FindInPuppetGroup("puppet_a"), nullptr);

  NiPointer<NiNode> spFirst = new NiNode;
  NiPointer<NiNode> spSecond = new NiNode;
  const NiPoint3 kAt(4.0f, 5.0f, 6.0f);
  EXPECT_EQ(world->AttachParticle(spFirst, kAt, 0.0f), 1);
  EXPECT_EQ(world->AttachParticle(spSecond, kAt, 0.0f), 2);
  EXPECT_EQ(world->AttachParticle(nullptr, kAt, 0.0f), 3) << "a null object still takes its slot";
  EXPECT_EQ(spFirst->GetParent(), world->GetObjectGroup(QdWorld::OGT_PARTICLE));
  EXPECT_EQ(spFirst->GetTranslate(), kAt);
  world->DetachParticle(2);
  world->DetachParticle(2);
  world->DetachParticle(99);
  EXPECT_EQ(world->AttachParticle(spSecond, kAt, 0.0f), 2) << "a freed slot comes first";
  EXPECT_EQ(world->AttachParticle(new NiNode, kAt, 0.0f), 4);
  services.finishedParticles = {spFirst};
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetParticles().count(1), 0u) << "finished particles go at the update";
  EXPECT_EQ(spFirst->GetParent(), nullptr);
  EXPECT_EQ(world->AttachParticle(spFirst, kAt, 0.0f), 1) << "its slot is free again";
  world->DetachAllParticle();
  EXPECT_TRUE(world->GetParticles().empty());
  EXPECT_EQ(world->AttachParticle(spFirst, kAt, 0.0f), 1) << "numbering starts again";
}

// Only direct children of a group count, the first of a name wins, and a
// group number outside the sixteen finds nothing.
TEST_F(WorldObjects, FindsAGroupsDirectChildByName) {
  NiPointer<NiNode> spFirst = new NiNode;
  NiPointer<NiNode> spSecond = new NiNode;
  NiPointer<NiNode> spNested = new NiNode;
  spFirst->SetName("gate");
  spSecond->SetName("gate");
  spNested->SetName("deep");
  spSecond->AttachChild(spNested, true);
  ASSERT_TRUE(world->AttachToObjectGroup(QdWorld::OGT_PARTICLE, spFirst, true));
  ASSERT_TRUE(world->AttachToObjectGroup(QdWorld::OGT_PARTICLE, spSecond, true));

  NiAVObject* pkFound = spNested;
  EXPECT_TRUE(world->FindRootChild(QdWorld::OGT_PARTICLE, "gate", pkFound));
  EXPECT_EQ(pkFound, spFirst);
  struct Miss {
    int32_t iGroup;
    const char* pcName;
  };
  for (const Miss& kMiss : {Miss{QdWorld::OGT_PARTICLE, "deep"}, Miss{QdWorld::OGT_PUPPET, "gate"},
                            Miss{-1, "gate"}, Miss{16, "gate"}, Miss{QdWorld::OGT_PARTICLE, nullptr}}) {
    pkFound = spFirst;
    EXPECT_FALSE(world->FindRootChild(kMiss.iGroup, kMiss.pcName, pkFound)) << kMiss.iGroup;
    EXPECT_EQ(pkFound, nullptr) << kMiss.iGroup;
  }
}

// Projectiles find the world through the current world and hang their
// scenes into its object groups.
TEST_F(WorldObjects, ProjectilesFindTheirRootsAndMissionLevelInTheWorld) {
  IProjectileWorld* pkProjectileWorld = IProjectileWorld::GetCurrent();
  ASSERT_EQ(pkProjectileWorld, static_cast<IProjectileWorld*>(world.get()));
  NiPointer<NiNode> spScene = new NiNode;
  pkProjectileWorld->AttachToRoot(QdWorld::OGT_PARTICLE, spScene, false);
  EXPECT_EQ(spScene->GetParent(), world->GetObjectGroup(QdWorld::OGT_PARTICLE));
  NiPointer<NiNode> spStray = new NiNode;
  pkProjectileWorld->AttachToRoot(16, spStray, false);
  pkProjectileWorld->AttachToRoot(-1, spStray, false);
  EXPECT_EQ(spStray->GetParent(), nullptr) << "only the sixteen roots take a scene";
  EXPECT_EQ(pkProjectileWorld->GetMissionLevel(), -1) << "no level before the map's is known";
  world->SetDifficultyLevel(3);
  EXPECT_EQ(pkProjectileWorld->GetMissionLevel(), 3);
}

TEST_F(WorldObjects, HiddenActorLists) {
  world->SaveHideActorClassNo(3, true);
  world->SaveHideActorType(2, true);
  world->ClearSaveHideActor();
  EXPECT_FALSE(world->IsHiddenClassNo(3));
  EXPECT_TRUE(world->IsHiddenType(2)) << "the unit types stay";
  world->SaveHideActorType(2, false);
  EXPECT_FALSE(world->IsHiddenType(2));
}

// An actor placed among the players knows it; in any other group it does
// not, also when it was a player's before.
TEST_F(WorldObjects, AnActorKnowsWhetherItStandsAmongThePlayers) {
  struct Case {
    int32_t iGroup;
    bool bPlayerGroup;
  };
  NiPointer<QdActor> spActor = new QdActor;
  for (const Case& kCase : {Case{QdWorld::OGT_PLAYER, true}, Case{QdWorld::OGT_MONSTER, false}}) {
    const Kt::GUID kGuid = Kt::GUID::Create();
    NiPoint3 kPosition(1.0f, 2.0f, 3.0f);
    ASSERT_TRUE(world->AddObject(QdWorld::SAddObjectInfo{kGuid, spActor, &kPosition, kCase.iGroup}));
    EXPECT_EQ(spActor->IsPlayerGroup(), kCase.bPlayerGroup) << kCase.iGroup;
    world->RemoveObject(kGuid, true);
  }
}
