#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/ValueGauge.h"
#include "client/app/QdClientNetwork.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "client/world/skill/QdSkillTree.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiNode.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/tests/FurnitureFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdNpc.h"
#include "client/actor/QdActorPet.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

Kt::GUID PlacedGuid(uint8_t uiLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = uiLast;
  return kGuid;
}

// A world whose spawn root holds "char_spawn_1" at (40, 50, 60) (or no
// spawn node), the floor at z = -5; the registry makes name-recording
// actors of classes 1 and 7.
class WorldPlacing : public WorldFixture {
 protected:
  WorldPlacing() {
    RegisterUnitKinds(Kt::TSingleton<QdTotalObjectMgr>::Instance());
    clientServices.files["ClassNo.xml"] = "<CLASS><ITEM NO='1' ID='fighter'/><ITEM NO='7' ID='wolf'/><ITEM NO='1000' ID='house'/><ITEM NO='10000' ID='double'/></CLASS>";
    Pilots().ReadClassID("ClassNo.xml");
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
      made.push_back(new NameRecordingActor);
      return made.back();
    };
    services.floorZ = -5.0f;
  }
  ~WorldPlacing() override {
    // The house hooks of a test capture its locals, gone by now (also when
    // an assertion ended the test early); the interior's teardown calls them.
    HomeServices::Get() = HomeServices();
    world.reset();
    for (NameRecordingActor* pkActor : made) pkActor->SetPilot(nullptr);
    made.clear();
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
    // The action templates a test's arrivals loaded.
    QdActionPool::Instance().Destroy();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  void LoadWithSpawn(bool bSpawn) {
    Load("<WORLD/>");
    NiPointer<NiNode> spRoot = new NiNode;
    auto* pkSpawns = new NiNode;
    pkSpawns->SetName("char_spawns");
    spRoot->AttachChild(pkSpawns);
    if (bSpawn) {
      auto* pkSpawn = new NiNode;
      pkSpawn->SetName("char_spawn_1");
      pkSpawn->SetTranslate(NiPoint3(40.0f, 50.0f, 60.0f));
      pkSpawns->AttachChild(pkSpawn);
    }
    spRoot->Update(0.0f, true);
    world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  }

  // A unit of the factory; the pilot that takes it gives it back.
  static CUnit* Unit(EUnitType eType, uint8_t uiId, int32_t iClassNo, const POINT3& kPos) {
    CUnit* pkUnit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(eType, PlacedGuid(uiId));
    // A player's class goes through its class table, which no test loads.
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(pkUnit)) {
      pkPlayer->SetClassOrLevelRaw(2, iClassNo);
    } else {
      pkUnit->SetAbil(2, iClassNo, false, false);
    }
    pkUnit->SetAbil(101, 100, false, false);
    pkUnit->SetPos(kPos);
    return pkUnit;
  }

  // The skill table holds one skill: the number with its action's name.
  static void OneSkill(ActionSkillTable& kSkills, int32_t iSkillNo, const wchar_t* pcAction) {
    ActionSkillTable::SSkill kSkill;
    kSkill.iSkillNo = iSkillNo;
    kSkill.kActionName = pcAction;
    kSkills.Add(kSkill);
    kSkills.Build();
  }

  std::vector<NiPointer<NameRecordingActor>> made;
};

TEST_F(WorldPlacing, ANewUnitStandsOnTheFloorUnderItsPositionAndTakesItsKind) {
  LoadWithSpawn(true);
  EngineLogCapture information(12);
  ActorServices::Get().frameNumber = [] { return 4321; };
  QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, 1, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
  ActorServices::Get().frameNumber = nullptr;
  ASSERT_NE(pkObject, nullptr);
  EXPECT_TRUE(information.Saw("[QdWorld] AddUnit(" + MB(PlacedGuid(1).str()) + ")(" + std::to_string(UT_MONSTER) +
                              ",new)(4321)\n"))
      << "the arrival is logged with the application's frame";
  EXPECT_EQ(world->FindObject(PlacedGuid(1)), pkObject);
  EXPECT_EQ(pkObject->GetTranslate(), NiPoint3(1.0f, 2.0f, -5.0f));
  EXPECT_EQ(pkObject->GetObjectGroup(), QdWorld::OGT_MONSTER);
  EXPECT_EQ(pkObject->GetObjectKind(), 4);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->names, std::vector<std::wstring>{L""}) << "the name plate is built once";
}

TEST_F(WorldPlacing, AUnitAtTheOriginGoesToTheFirstSpawnPoint) {
  EngineLogCapture failures(8);
  for (const bool bSpawn : {true, false}) {
    SCOPED_TRACE(bSpawn);
    LoadWithSpawn(bSpawn);
    QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, bSpawn ? 2 : 3, 7, POINT3(0.0f, 0.0f, 0.0f)),
                                              nullptr, 0.0f);
    ASSERT_NE(pkObject, nullptr);
    const NiPoint3 kExpected = bSpawn ? NiPoint3(40.0f, 50.0f, -5.0f) : NiPoint3(0.0f, 0.0f, -5.0f);
    EXPECT_EQ(pkObject->GetTranslate(), kExpected);
  }
  EXPECT_TRUE(failures.Saw("can't find spawn char_spawn_1 name in"));
}

// With the add-unit workers on, new pilots are not registered where they are
// made: the placing registers one the world made and one a worker made,
// and leaves one its caller registered as it is.
TEST_F(WorldPlacing, WithTheWorkersOnThePlacingRegistersTheNewPilot) {
  LoadWithSpawn(true);
  // Put back however the test ends: a later test must not find the workers on.
  struct SWorkersOn {
    const int32_t iKept = g_iUseAddUnitThread;
    SWorkersOn() { g_iUseAddUnitThread = 1; }
    ~SWorkersOn() { g_iUseAddUnitThread = iKept; }
  } kWorkersOn;
  ASSERT_NE(world->AddUnit(Unit(UT_MONSTER, 70, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f), nullptr);
  EXPECT_NE(Pilots().FindPilot(PlacedGuid(70)), nullptr);

  CUnit* pkBuilt = Unit(UT_MONSTER, 71, 7, POINT3(1.0f, 2.0f, 3.0f));
  bool bCreated = false;
  QdPilot* pkPilot = QdWorld::CreatePilot(pkBuilt, bCreated);
  ASSERT_NE(pkPilot, nullptr);
  EXPECT_EQ(Pilots().FindPilot(PlacedGuid(71)), nullptr) << "a worker's pilot is not registered when made";
  ASSERT_NE(world->AddUnit(pkBuilt, pkPilot, 0.0f), nullptr);
  EXPECT_EQ(Pilots().FindPilot(PlacedGuid(71)), pkPilot);

  EngineLogCapture kRegistry(9);
  CUnit* pkOwn = Unit(UT_MONSTER, 72, 7, POINT3(1.0f, 2.0f, 3.0f));
  QdPilot* pkOwnPilot = QdWorld::CreatePilot(pkOwn, bCreated);
  ASSERT_NE(pkOwnPilot, nullptr);
  ASSERT_TRUE(Pilots().InsertPilot(PlacedGuid(72), pkOwnPilot));
  ASSERT_NE(world->AddUnit(pkOwn, pkOwnPilot, 0.0f), nullptr);
  EXPECT_EQ(Pilots().FindPilot(PlacedGuid(72)), pkOwnPilot);
  EXPECT_FALSE(kRegistry.Saw("already exist")) << "registered once";
}

TEST_F(WorldPlacing, ASecondAddMovesTheObjectPlacedBefore) {
  LoadWithSpawn(true);
  QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, 4, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
  ASSERT_NE(pkObject, nullptr);
  CUnit* pkAgain = Unit(UT_MONSTER, 4, 7, POINT3(9.0f, 8.0f, 7.0f));
  EXPECT_EQ(world->AddUnit(pkAgain, nullptr, 0.0f), pkObject);
  EXPECT_EQ(Pilots().FindPilot(PlacedGuid(4))->GetUnit(), pkAgain);
  EXPECT_EQ(made.size(), 1u) << "no second actor";
  EXPECT_EQ(made[0]->names.size(), 2u) << "its name plate built again";
}

// Announced again, only the kinds of actor that walk the map are moved to
// the new place and get their name plate anew; a home stays as it is.
TEST_F(WorldPlacing, ASecondAddMovesOnlyTheWalkingKinds) {
  LoadWithSpawn(true);
  struct Case {
    EUnitType eType;
    uint8_t byId;
    bool bMoved;
  };
  for (const Case& kCase : {Case{UT_NPC, 30, true}, Case{UT_MYHOME, 31, false}}) {
    made.clear();
    QdIWorldObject* pkObject =
        world->AddUnit(Unit(kCase.eType, kCase.byId, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
    ASSERT_NE(pkObject, nullptr) << kCase.eType;
    ASSERT_EQ(made.size(), 1u);
    const size_t uiNames = made[0]->names.size();
    EXPECT_EQ(world->AddUnit(Unit(kCase.eType, kCase.byId, 7, POINT3(90.0f, 80.0f, 3.0f)), nullptr, 0.0f), pkObject);
    EXPECT_EQ(made[0]->names.size(), uiNames + (kCase.bMoved ? 1u : 0u)) << kCase.eType;
  }
}

// A walking kind placed again hands its pilot to the gauge over it, which
// reads the unit again; a kind left in place keeps its gauge as it was.
TEST_F(WorldPlacing, ASecondAddHandsThePilotToTheActorsGauge) {
  LoadWithSpawn(true);
  class PilotGauge : public ValueGauge {
   public:
    PilotGauge() : ValueGauge(2) {}
    void Refresh(CUnit* pkUnit) override { refreshed.push_back(pkUnit); }
    std::vector<CUnit*> refreshed;
  };
  struct Case {
    EUnitType eType;
    uint8_t byId;
    bool bHanded;
  };
  for (const Case& kCase : {Case{UT_BOSSMONSTER, 40, true}, Case{UT_NPC, 41, true}, Case{UT_MYHOME, 42, false}}) {
    made.clear();
    CUnit* pkUnit = Unit(kCase.eType, kCase.byId, 7, POINT3(1.0f, 2.0f, 3.0f));
    QdIWorldObject* pkObject = world->AddUnit(pkUnit, nullptr, 0.0f);
    ASSERT_NE(pkObject, nullptr) << kCase.eType;
    ASSERT_EQ(made.size(), 1u);
    PilotGauge kGauge;
    made[0]->SetHPGaugeBar(&kGauge);
    EXPECT_EQ(world->AddUnit(Unit(kCase.eType, kCase.byId, 7, POINT3(90.0f, 80.0f, 3.0f)), nullptr, 0.0f), pkObject);
    const CUnit* pkPilotUnit = pkObject->GetPilot() != nullptr ? pkObject->GetPilot()->GetUnit() : nullptr;
    EXPECT_EQ(kGauge.refreshed, kCase.bHanded ? std::vector<CUnit*>{const_cast<CUnit*>(pkPilotUnit)}
                                               : std::vector<CUnit*>{})
        << kCase.eType;
    if (kCase.bHanded) EXPECT_NE(pkPilotUnit, nullptr);
    made[0]->SetHPGaugeBar(nullptr);
  }
}

// A sub-player placed after its player links the two; placed before, it
// stays alone.
TEST_F(WorldPlacing, ASubPlayerArrivingAfterItsPlayerIsLinkedToIt) {
  LoadWithSpawn(true);
  struct Case {
    bool bPlayerFirst;
    bool bLinked;
  };
  uint8_t uiId = 20;
  for (const Case& kCase : {Case{true, true}, Case{false, false}}) {
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)));
    auto* pkSub = dynamic_cast<QdSubPlayer*>(Unit(UT_SUB_PLAYER, uiId + 1, 10000, POINT3(2.0f, 1.0f, 1.0f)));
    ASSERT_NE(pkPlayer, nullptr);
    ASSERT_NE(pkSub, nullptr);
    // A sub-player's class is its own record's, which a packet would bring.
    pkSub->CUnit::SetAbil(2, QdSubPlayer::kClass, false, false);
    pkSub->SetCaller(pkPlayer->GetID());
    for (CUnit* pkUnit : kCase.bPlayerFirst ? std::vector<CUnit*>{pkPlayer, pkSub} : std::vector<CUnit*>{pkSub, pkPlayer}) {
      ASSERT_NE(world->AddUnit(pkUnit, nullptr, 0.0f), nullptr);
    }
    EXPECT_EQ(pkPlayer->GetSubPlayerGuid() == pkSub->GetID(), kCase.bLinked);
    EXPECT_EQ(pkSub->GetOwner() == pkPlayer, kCase.bLinked);
    uiId += 2;
  }
}

TEST_F(WorldPlacing, TheLocalPlayerArrivesOnce) {
  EngineLogCapture information(12);
  // The skill tree tells its pet view each time it is rebuilt, which needs
  // skill definitions.
  ActionSkillTable skills;
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 90000101;
  skills.Add(skill);
  skills.Build();
  std::vector<CUnit*> analysed;
  QdSkillTree::PetSkillViewRefresh() = [&analysed](CUnit* pkUnit) { analysed.push_back(pkUnit); };
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  QdIWorldObject* pkPlayer = world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f);
  ASSERT_NE(pkPlayer, nullptr);
  EXPECT_EQ(Pilots().GetPlayerActor(), pkPlayer) << "the registry's player is the placed actor";
  EXPECT_EQ(analysed, std::vector<CUnit*>{Pilots().GetPlayerUnit()}) << "the skill tree is the player's";
  EXPECT_EQ(pkPlayer->GetObjectKind(), 1);
  CUnit* pkAgain = Unit(UT_PLAYER, 5, 1, POINT3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(world->AddUnit(pkAgain, nullptr, 0.0f), nullptr);
  EXPECT_TRUE(information.Saw("[QdWorld] My Unit Recv AddUnit!!"));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(pkAgain);
  EXPECT_EQ(world->AddUnit(nullptr, nullptr, 0.0f), nullptr);
  EXPECT_EQ(analysed.size(), 1u);
  QdSkillTree::PetSkillViewRefresh() = nullptr;
  g_kSkillTree.ClearNodes();
}

}  // namespace

namespace {

// An actor that shows a model root of its own.
class ModelActor : public NameRecordingActor {
 public:
  ModelActor() : root(new NiNode) {}
  NiAVObject* GetNIFRoot() const override { return root; }
  NiPointer<NiNode> root;
};

}  // namespace

// The scale of ability 3045 in ten-thousandths, and the facing of ability
// 3180 on a full turn per 180 (90 is a half turn); 3189 with a caller that
// has no actor falls back to 3180.
TEST_F(WorldPlacing, AbilitiesScaleAndTurnTheNewActor) {
  LoadWithSpawn(true);
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                   const char*) -> QdIWorldObject* {
    made.push_back(new ModelActor);
    return made.back();
  };
  const struct {
    int32_t iScale;
    int32_t iFacing;
    int32_t iAsCaller;
    float fScale;
    float fAxisX;
  } kCases[] = {{15000, 0, 0, 1.5f, 1.0f}, {0, 0, 0, 1.0f, 1.0f}, {0, 90, 0, 1.0f, -1.0f}, {0, 90, 1, 1.0f, -1.0f}};
  uint8_t uiId = 80;
  for (const auto& kCase : kCases) {
    CUnit* pkUnit = Unit(UT_MONSTER, ++uiId, 7, POINT3(1.0f, 2.0f, 3.0f));
    pkUnit->SetAbil(3045, kCase.iScale, false, false);
    pkUnit->SetAbil(3180, kCase.iFacing, false, false);
    pkUnit->SetAbil(3189, kCase.iAsCaller, false, false);
    pkUnit->SetCaller(PlacedGuid(200));  // no actor of its own
    auto* pkActor = dynamic_cast<ModelActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
    ASSERT_NE(pkActor, nullptr) << kCase.iScale;
    EXPECT_FLOAT_EQ(pkActor->root->GetScale(), kCase.fScale) << kCase.iScale;
    const NiPoint3 kAxis = pkActor->GetRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(kAxis.x, kCase.fAxisX, 1e-5f) << kCase.iFacing << " " << kCase.iAsCaller;
  }
}

// A map object placed while it plays no animation stands idle; an actor of
// another kind keeps its animation.
TEST_F(WorldPlacing, AMapObjectWithoutAnAnimationStandsIdle) {
  LoadWithSpawn(true);
  std::vector<NiPointer<QdObject>> kObjects;
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&kObjects](const std::string&, int32_t,
                                                                        const char*) -> QdIWorldObject* {
    kObjects.push_back(new QdObject);
    return kObjects.back();
  };
  auto* pkObject =
      dynamic_cast<QdObject*>(world->AddUnit(Unit(UT_OBJECT, 95, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f));
  ASSERT_NE(pkObject, nullptr);
  EXPECT_EQ(pkObject->GetTargetAnimationName(), "idle_01");
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                   const char*) -> QdIWorldObject* {
    made.push_back(new NameRecordingActor);
    return made.back();
  };
  auto* pkMonster =
      dynamic_cast<QdActor*>(world->AddUnit(Unit(UT_MONSTER, 96, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f));
  ASSERT_NE(pkMonster, nullptr);
  EXPECT_NE(pkMonster->GetTargetAnimationName(), "idle_01");
  world->RemoveAllObject(false);
  for (const NiPointer<QdObject>& spObject : kObjects) spObject->SetPilot(nullptr);
}

// A unit type without an object group is refused; the caller keeps pilot
// and unit.
TEST_F(WorldPlacing, AUnitTypeWithoutAnObjectGroupIsNotPlaced) {
  LoadWithSpawn(true);
  WorldTestUnit kOdd(static_cast<EUnitType>(0x20), PlacedGuid(90));
  kOdd.SetPos(POINT3(1.0f, 2.0f, 3.0f));
  NiPointer<NameRecordingActor> spActor = new NameRecordingActor;
  auto* pkPilot = new QdPilot;
  pkPilot->SetWorldObject(spActor);
  spActor->SetPilot(pkPilot);
  EXPECT_EQ(world->AddUnit(&kOdd, pkPilot, 0.0f), nullptr);
  EXPECT_EQ(world->FindObject(PlacedGuid(90)), nullptr);
  spActor->SetPilot(nullptr);
  delete pkPilot;
  // The unit goes back while it still lives.
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// A dead player arrives in its death pose: the death action waits with its
// idle state and no idle is queued.
TEST_F(WorldPlacing, ADeadPlayerArrivesLyingDead) {
  ActionSkillTable kSkills;
  OneSkill(kSkills, 100002101, L"a_die");
  clientServices.AddDocument("a_die", "<ACTION ID='a_die' TYPE='MOVE'/>");
  LoadWithSpawn(true);
  CUnit* pkUnit = Unit(UT_PLAYER, 91, 1, POINT3(1.0f, 1.0f, 1.0f));
  pkUnit->SetAbil(101, 0, false, false);
  auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
  ASSERT_NE(pkActor, nullptr);
  const QdAction* pkQueued = pkActor->GetReservedTransitAction();
  ASSERT_NE(pkQueued, nullptr);
  EXPECT_EQ(pkQueued->GetActionNo(), 100002101);
  EXPECT_EQ(pkQueued->GetParam(1), "DIE_IDLE");
  pkActor->ClearReservedAction();
  QdActionPool::Instance().Destroy();  // the template it loaded
}

// A frozen unit announced again is moved and comes back with the next
// frame, its pilot taking input again.
TEST_F(WorldPlacing, AFrozenUnitAnnouncedAgainComesBack) {
  LoadWithSpawn(true);
  QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, 92, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
  ASSERT_NE(pkObject, nullptr);
  world->FreezeObject(PlacedGuid(92));
  ASSERT_EQ(world->FindObject(PlacedGuid(92)), nullptr);
  EXPECT_TRUE(Pilots().FindPilot(PlacedGuid(92))->IsFrozen());
  EXPECT_EQ(world->AddUnit(Unit(UT_MONSTER, 92, 7, POINT3(9.0f, 8.0f, 7.0f)), nullptr, 0.0f), pkObject);
  world->processUnfreezeObject(0);
  EXPECT_EQ(world->FindObject(PlacedGuid(92)), pkObject);
  EXPECT_FALSE(Pilots().FindPilot(PlacedGuid(92))->IsFrozen());
}

TEST_F(WorldPlacing, AnInteriorsHouseUnitIsHandedToTheInterior) {
  LoadWithSpawn(true);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkOtherHouse = Unit(UT_MYHOME, 20, 1, POINT3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(world->AddUnit(pkOtherHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(pkHome->GetMyHome(), nullptr) << "a house of the town is not the interior's";
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(pkHome->GetMyHome(), pkHouse);
  EXPECT_EQ(pkHome->GetHomeGuid(), PlacedGuid(21));
}

TEST_F(WorldPlacing, TheInteriorLetsGoOfItsHouseUnitWhenTheUnitLeaves) {
  // Removing the unit alone, and the whole map's teardown.
  for (const bool bTeardown : {false, true}) {
    SCOPED_TRACE(bTeardown ? "teardown" : "removal");
    const int32_t iHouse = bTeardown ? 22 : 21;
    LoadWithSpawn(true);
    QdHome* pkHome = world->CreateHome();
    ASSERT_NE(world->AddUnit(Unit(UT_MYHOME, iHouse, 1000, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f), nullptr);
    ASSERT_NE(pkHome->GetMyHome(), nullptr);
    if (bTeardown) {
      world->RemoveAllObject(false);
    } else {
      EXPECT_TRUE(world->RemoveObject(PlacedGuid(iHouse), false));
    }
    EXPECT_EQ(pkHome->GetMyHome(), nullptr);
    pkHome->CancelArrange();
    pkHome->RemoveAllFurniture();
    EXPECT_FALSE(pkHome->IsMyHome());
  }
}

TEST_F(WorldPlacing, TheArrivingHouseUnitBuildsItsInteriorFromItsBag) {
  using Bytes = std::vector<uint8_t>;
  constexpr int32_t kTable = 83001, kVase = 83002;
  FurnitureItems items;
  // The floor's tiles: blocks of 40 x 40 facing up.
  NiPointer<NiNode> spFloorBlock = new NiNode;
  spFloorBlock->AttachChild(UpQuad(20.0f, 0.0f));
  items.Define({{70000540, {{5040, 3}}}, {70000550, {{5040, 5}}}, {kTable, {{5040, 1}}}, {kVase, {{5040, 2}}}},
               {{70000550, "<FURNITURE NAME='floor'><MESH>" + items.WriteMesh("floor.nif", spFloorBlock) +
                               "</MESH></FURNITURE>"}});
  // Placement records by item number: a table, and a vase on a host that is not there.
  const Bytes kTableRecord = {0x03, 0x00, 0, 0, 0x48, 0xC2, 0, 0, 0x70, 0xC2, 0, 0, 0, 0, 0x0E, 0x01,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  Bytes kVaseRecord = kTableRecord;
  kVaseRecord[16] = 0x77;  // some other piece's GUID
  kVaseRecord[32] = 1;
  HomeServices::Get().itemInfoBytes = [&](const QdBase_Item& kItem, int16_t iKind, Bytes& kOut) {
    if (iKind != 3) return false;
    kOut = kItem.ItemNo() == kTable ? kTableRecord : kVaseRecord;
    return true;
  };
  LoadWithSpawn(true);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  auto* pkMyHome = dynamic_cast<QdMyHome*>(pkHouse);
  ASSERT_NE(pkMyHome, nullptr);
  services.myPlayer = Kt::GUID::Create();
  pkMyHome->SetOwnerGuid(services.myPlayer);
  const Kt::GUID kTableGuid = PutInHouse(*pkMyHome, kTable, 0);
  PutInHouse(*pkMyHome, kVase, 2);
  std::vector<std::string> scripts;
  HomeServices::Get().callScript = [&](const char* pcFunction) { scripts.push_back(pcFunction); };
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(scripts, std::vector<std::string>{"OnCallHomeInOwnerAndUserUI"}) << "the house window opens once built";

  ASSERT_NE(pkHome->GetWall(QdWall::TYPE_FLOOR), nullptr) << "the default tiles";
  EXPECT_EQ(pkHome->GetFloorTile()->GetItemNo(), 70000550);
  EXPECT_EQ(pkHome->GetRoomSize().x, 200);
  auto* pkTable = dynamic_cast<QdFurniture*>(pkHome->FindFurniture(kTableGuid));
  ASSERT_NE(pkTable, nullptr);
  EXPECT_EQ(pkTable->GetParent(), pkHome->GetWall(QdWall::TYPE_FLOOR)->GetRoot());
  // It stands on the floor under its record's (-50, -60, 0), a unit above the tiles.
  EXPECT_NEAR(pkTable->GetWorldTranslate().x, -50.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().y, -60.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().z, 1.0f, 1e-3f);
  // 270 degrees in the record: three of the engine's quarter turns.
  NiMatrix3 kThreeQuarters;
  kThreeQuarters.SetAxisRotation(3.0f * 1.5707964f, 0.0f, 0.0f, 1.0f);
  const NiPoint3 kTurned = pkTable->GetWorldRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  const NiPoint3 kExpected = kThreeQuarters * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kTurned.x, kExpected.x, 1e-4f);
  EXPECT_NEAR(kTurned.y, kExpected.y, 1e-4f);
  EXPECT_NEAR(std::fabs(kTurned.y), 1.0f, 1e-4f);
  // The vase's host is missing: its removal is the first request.
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0].size(), 20u);
  EXPECT_EQ(items.recorder.sent[0][19], 2);
  EXPECT_TRUE(pkHome->GetWaitList().empty());
}

TEST_F(WorldPlacing, ANewPieceIsAskedForFromThePlayersBagWhereItIsHeld) {
  using Bytes = std::vector<uint8_t>;
  constexpr int32_t kLamp = 83003;
  FurnitureItems items;
  items.Define({{70000540, {{5040, 3}}}, {70000550, {{5040, 5}}}, {kLamp, {{5040, 1}}}});
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  CUnit* pkPlayer = Pilots().GetPlayerUnit();
  ASSERT_NE(pkPlayer, nullptr);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  auto* pkMyHome = dynamic_cast<QdMyHome*>(pkHouse);
  ASSERT_NE(pkMyHome, nullptr);
  services.myPlayer = PlacedGuid(5);
  pkMyHome->SetOwnerGuid(services.myPlayer);
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  ASSERT_EQ(pkHome->GetMyHome(), pkHouse);

  // The lamp lies in the player's bag 2, slot 7.
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(pkPlayer->GetInven()->GetContainer(2, pkBag), 0);
  QdBase_Item kItem;
  kItem.SetItemNo(kLamp);
  kItem.SetCount(1);
  kItem.Guid(Kt::GUID::Create());
  ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(2, 7)), 0);
  ASSERT_TRUE(pkHome->BeginArrangeNewFurniture(kLamp, kItem.Guid()));
  QdFurniture* pkHeld = pkHome->GetArrangingFurniture();
  ASSERT_NE(pkHeld, nullptr);
  pkHeld->SetRotate(3);
  const size_t uiBefore = items.recorder.sent.size();
  ASSERT_TRUE(pkHome->SendPlaceFurniture(pkHeld, Kt::GUID(), 0));
  ASSERT_EQ(items.recorder.sent.size(), uiBefore + 1);

  // 17231: house GUID, the item's (bag, slot), x, y, z, degrees, parent, attach point.
  Bytes kExpected = {0x4F, 0x43};
  const Kt::GUID kHouse = PlacedGuid(21);
  kExpected.insert(kExpected.end(), reinterpret_cast<const uint8_t*>(&kHouse),
                   reinterpret_cast<const uint8_t*>(&kHouse) + 16);
  kExpected.insert(kExpected.end(), {2, 7});
  const NiPoint3 kAt = pkHeld->GetWorldTranslate();
  for (const float fAxis : {kAt.x, kAt.y, kAt.z}) {
    const auto* pbyAxis = reinterpret_cast<const uint8_t*>(&fAxis);
    kExpected.insert(kExpected.end(), pbyAxis, pbyAxis + 4);
  }
  kExpected.insert(kExpected.end(), {0x0E, 0x01});  // 270 degrees
  kExpected.insert(kExpected.end(), 17, 0x00);
  EXPECT_EQ(items.recorder.sent.back(), kExpected);

  // A piece whose item is not in the player's bag is never asked for.
  ASSERT_EQ(pkBag->SetItemDirect(QdBase_Item(), SItemPos(2, 7)), 0);
  EXPECT_FALSE(pkHome->SendPlaceFurniture(pkHeld, Kt::GUID(), 0));
  EXPECT_EQ(items.recorder.sent.size(), uiBefore + 1);
  pkHome->CancelArrange();
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, ABagItemDroppedInTheHouseIsAppliedHeldOrRefused) {
  constexpr int32_t kWallTile = 70000540, kFloorTile = 70000550, kTable = 83004, kVase = 83005;
  constexpr int32_t kSmallHouse = 83006, kBigHouse = 83007, kSameSizeHouse = 83008, kNarrowHouse = 83009;
  constexpr int32_t kNoHousingType = 83010;
  // Every piece but the last carries the interior housing type (0x400); the
  // house items are known by their equip limit (5002 = 2), whatever their
  // housing type (5040).
  constexpr int16_t kHousing = 0x400;
  FurnitureItems items;
  items.Define({{kWallTile, {{5040, 3}}, kHousing},
                {kFloorTile, {{5040, 5}}, kHousing},
                {kTable, {{5040, 1}}, kHousing},
                {kVase, {{5040, 2}}, kHousing},
                {kSmallHouse, {{5002, 2}, {6103, 200}, {6104, 200}}, kHousing},
                {kBigHouse, {{5040, 4}, {5002, 2}, {6103, 300}, {6104, 300}}, kHousing},
                {kSameSizeHouse, {{5002, 2}, {6103, 200}, {6104, 200}}, kHousing},
                {kNarrowHouse, {{5040, 4}, {5002, 2}, {6103, 100}, {6104, 300}}, kHousing},
                {kNoHousingType, {{5040, 1}}, 0x2000}});
  std::vector<int32_t> boxes;
  std::vector<std::string> closed, called;
  HomeServices& kHooks = HomeServices::Get();
  kHooks.textTableBox = [&](int32_t iText) { boxes.push_back(iText); };
  kHooks.closeWindow = [&](const char* pcWindow) { closed.push_back(pcWindow); };
  kHooks.callWindow = [&](const char* pcWindow) { called.push_back(pcWindow); };
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  CUnit* pkPlayer = Pilots().GetPlayerUnit();
  ASSERT_NE(pkPlayer, nullptr);
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(pkPlayer->GetInven()->GetContainer(2, pkBag), 0);
  uint8_t bySlot = 0;
  for (const int32_t iItemNo :
       {kWallTile, kFloorTile, kTable, kVase, kBigHouse, kSameSizeHouse, kNarrowHouse, kNoHousingType}) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    kItem.Guid(Kt::GUID::Create());
    ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(2, bySlot++)), 0);
  }
  const SItemPos kWallTileAt(2, 0), kFloorTileAt(2, 1), kTableAt(2, 2), kVaseAt(2, 3), kBigAt(2, 4), kSameAt(2, 5);
  const SItemPos kNarrowAt(2, 6), kNoHousingAt(2, 7);
  // An interior whose world has no home: an item it does not take is
  // refused as such, one it takes as not the player's house.
  EXPECT_FALSE(QdHome::DropBagItemWithoutHome(SItemPos(2, 9))) << "an empty slot";
  EXPECT_TRUE(QdHome::DropBagItemWithoutHome(kNoHousingAt));
  EXPECT_TRUE(QdHome::DropBagItemWithoutHome(kTableAt));
  EXPECT_EQ(boxes, (std::vector<int32_t>{405174, 405173}));
  boxes.clear();
  QdHome* pkHome = world->CreateHome();
  EXPECT_FALSE(pkHome->DropBagItem(kTableAt)) << "no house unit: an ordinary drop";
  auto* pkMyHome = dynamic_cast<QdMyHome*>(Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f)));
  ASSERT_NE(pkMyHome, nullptr);
  pkMyHome->SetOwnerGuid(Kt::GUID::Create());
  pkMyHome->SetPartItem(22, kWallTile);
  pkMyHome->SetPartItem(1, kSmallHouse);
  ASSERT_NE(world->AddUnit(pkMyHome, nullptr, 0.0f), nullptr);
  EXPECT_FALSE(pkHome->DropBagItem(SItemPos(2, 9))) << "an empty slot";

  EXPECT_TRUE(pkHome->DropBagItem(kNoHousingAt));
  EXPECT_EQ(boxes, std::vector<int32_t>{405174}) << "not an interior housing item, before the owner is asked";
  boxes.clear();
  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  EXPECT_EQ(boxes, std::vector<int32_t>{405173}) << "someone else's house";
  services.myPlayer = PlacedGuid(5);
  pkMyHome->SetOwnerGuid(services.myPlayer);
  pkMyHome->SetAbil(6106, 1);
  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  EXPECT_EQ(boxes.back(), 799789) << "a house for sale";
  pkMyHome->SetAbil(6106, 0);

  EXPECT_TRUE(pkHome->DropBagItem(kNoHousingAt));
  EXPECT_EQ(boxes.back(), 405174) << "not an interior housing item in the player's own house";

  // House parts: the one applied already and a house narrower than the
  // present one are refused; the others (a larger and an equal house) are
  // asked for (17271) and the bag closes.
  const size_t uiSent = items.recorder.sent.size();
  EXPECT_TRUE(pkHome->DropBagItem(kWallTileAt));
  EXPECT_EQ(boxes.back(), 405171);
  EXPECT_TRUE(pkHome->DropBagItem(kNarrowAt));
  EXPECT_EQ(boxes.back(), 405172);
  EXPECT_EQ(items.recorder.sent.size(), uiSent);
  EXPECT_TRUE(closed.empty());
  for (const SItemPos& kPart : {kFloorTileAt, kSameAt, kBigAt}) {
    EXPECT_TRUE(pkHome->DropBagItem(kPart));
    ASSERT_FALSE(items.recorder.sent.empty());
    const std::vector<uint8_t>& kSent = items.recorder.sent.back();
    ASSERT_GE(kSent.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(kSent.begin(), kSent.begin() + 4),
              (std::vector<uint8_t>{0x77, 0x43, kPart.x, kPart.y}));
  }
  EXPECT_EQ(items.recorder.sent.size(), uiSent + 3);
  EXPECT_EQ(closed, (std::vector<std::string>{"Inv", "Inv", "Inv"}));
  EXPECT_EQ(pkHome->GetArrangingFurniture(), nullptr);

  // A decoration needs a piece to stand on; a piece is held for placing.
  EXPECT_TRUE(pkHome->DropBagItem(kVaseAt));
  EXPECT_EQ(boxes.back(), 405170);
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  ASSERT_NE(pkHome->GetArrangingFurniture(), nullptr);
  EXPECT_EQ(pkHome->GetArrangingFurniture()->GetItemNo(), kTable);
  EXPECT_EQ(called, std::vector<std::string>{"FRM_MYHOME_EDIT_MODE"});
  EXPECT_EQ(closed.size(), 4u);
  // In arrange mode a drop only closes the bag.
  const size_t uiBoxes = boxes.size();
  EXPECT_TRUE(pkHome->DropBagItem(kVaseAt));
  EXPECT_EQ(closed.size(), 5u);
  EXPECT_EQ(boxes.size(), uiBoxes);
  EXPECT_EQ(pkHome->GetArrangingFurniture()->GetItemNo(), kTable);
  pkHome->CancelArrange();
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, AWalkingMonsterStartsAsFarAlongAsItCameSinceItWasAnnounced) {
  ActionSkillTable kSkills;
  OneSkill(kSkills, 500, L"a_walk_right");
  LoadWithSpawn(true);
  // Speed 100 and half a second since the announcement: 50 along.
  services.seconds = 100.5f;
  const struct {
    float fTargetX;
    bool bWalks;
    float fStandX;
  } kCases[] = {{40.0f, false, 10.0f}, {90.0f, true, 60.0f}};
  uint8_t uiId = 20;
  for (const auto& kCase : kCases) {
    CUnit* pkUnit = Unit(UT_MONSTER, ++uiId, 7, POINT3(10.0f, 0.0f, 3.0f));
    pkUnit->SetAbil(7081, 100, false, false);
    pkUnit->SetOpeningSkillNo(500);
    pkUnit->SetGoalPos(POINT3(kCase.fTargetX, 0.0f, 3.0f));
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 100.0f));
    ASSERT_NE(pkActor, nullptr);
    EXPECT_FLOAT_EQ(pkActor->GetTranslate().x, kCase.fStandX) << kCase.fTargetX;
    EXPECT_EQ(pkActor->GetWalkingToTarget(), kCase.bWalks) << kCase.fTargetX;
    if (kCase.bWalks) EXPECT_EQ(pkActor->GetWalkingTargetLoc(), NiPoint3(90.0f, 0.0f, 3.0f));
  }
  // Announced without a time, nothing has been walked.
  CUnit* pkUnit = Unit(UT_MONSTER, 30, 7, POINT3(10.0f, 0.0f, 3.0f));
  pkUnit->SetAbil(7081, 100, false, false);
  pkUnit->SetOpeningSkillNo(500);
  pkUnit->SetGoalPos(POINT3(40.0f, 0.0f, 3.0f));
  auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
  ASSERT_NE(pkActor, nullptr);
  EXPECT_TRUE(pkActor->GetWalkingToTarget());
  EXPECT_FLOAT_EQ(pkActor->GetTranslate().x, 10.0f);
}

TEST_F(WorldPlacing, AMonsterWhosePacketsWereHeldBeforeItsAnnouncementStartsWhereItStands) {
  ActionSkillTable kSkills;
  OneSkill(kSkills, 500, L"a_walk_right");
  LoadWithSpawn(true);
  // The announcement came at 10000; the first held packet at the clock's start.
  services.seconds = 10000.5f;
  const struct {
    float fTargetX;
    bool bWalks;
  } kCases[] = {{10.0f, false}, {90.0f, true}};
  uint8_t uiId = 40;
  for (const auto& kCase : kCases) {
    const Kt::GUID kGuid = PlacedGuid(++uiId);
    ASSERT_TRUE(Pilots().InsertReservedPilot(kGuid, UT_MONSTER));
    const Kt::Stream kHeld(1);
    ASSERT_TRUE(Pilots().BufferReservedPilotPacket(kGuid, &kHeld, 0));
    ASSERT_LT(Pilots().GetReservedPacketTime(kGuid), 10000.0f);
    CUnit* pkUnit = Unit(UT_MONSTER, uiId, 7, POINT3(10.0f, 0.0f, 3.0f));
    pkUnit->SetAbil(7081, 100, false, false);
    pkUnit->SetOpeningSkillNo(500);
    pkUnit->SetGoalPos(POINT3(kCase.fTargetX, 0.0f, 3.0f));
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 10000.0f));
    Pilots().RemoveReservedPilot(kGuid);
    Pilots().FlushReservedPilotPacket(kGuid);
    ASSERT_NE(pkActor, nullptr);
    const NiPoint3 kAt = pkActor->GetTranslate();
    EXPECT_TRUE(std::isfinite(kAt.x) && std::isfinite(kAt.y) && std::isfinite(kAt.z)) << kCase.fTargetX;
    EXPECT_FLOAT_EQ(kAt.x, 10.0f) << kCase.fTargetX;
    EXPECT_EQ(pkActor->GetWalkingToTarget(), kCase.bWalks) << kCase.fTargetX;
  }
}

TEST_F(WorldPlacing, APlayerWithAnExtraGuidWearsItsLookRecordAsDefaultItems) {
  LoadWithSpawn(true);
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, 60, 1, POINT3(1.0f, 1.0f, 1.0f)));
  ASSERT_NE(pkPlayer, nullptr);
  const int32_t aiPositions[] = {0, 1, 2, 21, 22, 23, 24};
  for (int32_t i = 0; i < 7; ++i) ASSERT_TRUE(pkPlayer->SetLookSlot(aiPositions[i], 101 + i));
  pkPlayer->SetExtraGuid(PlacedGuid(99));
  auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkPlayer, nullptr, 0.0f));
  ASSERT_NE(pkActor, nullptr);
  // Item n of the record is the default of its part: 1, 3 and 2 go to the
  // parts 1, 4 and 2, the rest in order.
  const struct {
    int32_t iLimit;
    int32_t iItemNo;
  } kParts[] = {{1, 101}, {4, 103}, {2, 102}, {0x200000, 104}, {0x400000, 105}, {0x800000, 106}, {0x1000000, 107}};
  for (const auto& kPart : kParts) EXPECT_EQ(pkActor->GetDefaultItem(kPart.iLimit), kPart.iItemNo) << kPart.iLimit;
  EXPECT_TRUE(pkPlayer->IsAddedToWorld());

  // Without the extra GUID the record is not read.
  auto* pkOther = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, 61, 1, POINT3(2.0f, 1.0f, 1.0f)));
  ASSERT_TRUE(pkOther->SetLookSlot(0, 201));
  auto* pkOtherActor = dynamic_cast<QdActor*>(world->AddUnit(pkOther, nullptr, 0.0f));
  ASSERT_NE(pkOtherActor, nullptr);
  EXPECT_EQ(pkOtherActor->GetDefaultItem(1), 0);
}

// A player leaving the map is let go by its party's and its guild's records
// of who is here; a player of neither reaches none of them.
TEST_F(WorldPlacing, APlayerLeavingTheMapLeavesItsPartyAndGuildRecords) {
  LoadWithSpawn(true);
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, 64, 1, POINT3(1.0f, 1.0f, 1.0f)));
  ASSERT_NE(pkPlayer, nullptr);
  pkPlayer->SetPartyGuid(PlacedGuid(200));
  pkPlayer->SetGuildGuid(PlacedGuid(201));
  ASSERT_NE(world->AddUnit(pkPlayer, nullptr, 0.0f), nullptr);
  auto* pkLoner = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, 65, 1, POINT3(2.0f, 1.0f, 1.0f)));
  ASSERT_NE(world->AddUnit(pkLoner, nullptr, 0.0f), nullptr);
  services.calls.clear();
  ASSERT_TRUE(world->RemoveObject(PlacedGuid(64), false));
  const std::string kMember = MB(PlacedGuid(64).str());
  // The minimaps take the map data again as soon as the entry is gone.
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"miniMaps", "partyLeft:" + MB(PlacedGuid(200).str()) + "," + kMember,
                                      "guildLeft:" + MB(PlacedGuid(201).str()) + "," + kMember}));
  services.calls.clear();
  ASSERT_TRUE(world->RemoveObject(PlacedGuid(65), false));
  EXPECT_EQ(services.calls, std::vector<std::string>{"miniMaps"});
}

TEST_F(WorldPlacing, TheLocalPlayersArrivalReachesChatSkillOptionsInterfaceAndSummoner) {
  // The skill options, made at start-up, are read from the player's own
  // folder.
  QdSkillOptionMan::Instance().Create();
  std::vector<Kt::GUID> optionOwners;
  QdSkillOptionMan::UserDataFolder() = [&optionOwners](const Kt::GUID& kOwner) {
    optionOwners.push_back(kOwner);
    return std::string();
  };
  LoadWithSpawn(true);
  services.calls.clear();
  Pilots().SetPlayerPilot(PlacedGuid(62));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 62, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"chatList", "miniMaps", "summoner:reset"}));
  EXPECT_EQ(optionOwners, std::vector<Kt::GUID>{PlacedGuid(62)});
  // Another player's arrival reaches none of them.
  services.calls.clear();
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 63, 1, POINT3(2.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(optionOwners.size(), 1u);
  QdSkillOptionMan::UserDataFolder() = nullptr;
  QdSkillOptionMan::Instance().Release();
  g_kSkillTree.ClearNodes();
}

// The local player's unit keeps the channel of its recent map: the one the
// client is on when it arrives on an ordinary ground, the one of the last
// ordinary ground when it arrives on an instanced one (or on a map of no
// definition: an ordinary one).
TEST_F(WorldPlacing, TheLocalPlayerKeepsTheChannelOfTheLastOrdinaryGround) {
  DefTables kTables;
  tagTblDefMap kRow;
  kRow.mapNo = 30;
  kRow.f2[1] = 0x2;
  tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(30), kRow);
  kRow.mapNo = 31;
  kRow.f2[1] = 0x20000;
  tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(31), kRow);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  const struct {
    int32_t iMapNo;
    int16_t sConnected;
    int16_t sKept;
  } kCases[] = {{30, 4, 4}, {31, 8, 4}, {31, 9, 4}, {29, 6, 6}, {31, 2, 6}, {30, 2, 2}};
  uint8_t uiId = 100;
  for (const auto& kCase : kCases) {
    LoadWithSpawn(true);
    world->SetMapNo(kCase.iMapNo);
    g_kNetwork.SetConnectedChannel(kCase.sConnected);
    Pilots().SetPlayerPilot(PlacedGuid(uiId));
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId++, 1, POINT3(1.0f, 1.0f, 1.0f)));
    ASSERT_NE(pkPlayer, nullptr);
    ASSERT_NE(world->AddUnit(pkPlayer, nullptr, 0.0f), nullptr);
    EXPECT_EQ(pkPlayer->GetRecentChannel(), kCase.sKept) << kCase.iMapNo << " on " << kCase.sConnected;
  }
  // Another player's arrival keeps nothing.
  auto* pkOther = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId, 1, POINT3(2.0f, 1.0f, 1.0f)));
  ASSERT_NE(world->AddUnit(pkOther, nullptr, 0.0f), nullptr);
  EXPECT_EQ(pkOther->GetRecentChannel(), 0);
  g_kNetwork.SetConnectedChannel(0);
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, MapRulesMarkAnArrivingPlayer) {
  const struct {
    int32_t iAttr;
    bool bKnown;
    int32_t iSpeed;
    int32_t iHidden;
    int32_t iEventSpeed;
  } kCases[] = {
      {0x2000, false, 0, 1, 0},   // a battle square hides a player it does not know
      {0x2000, true, 0, 0, 0},    // and not one it knows
      {0x180000, false, 3, 0, 3}, // a running community event gives its speed
      {0x180000, false, 0, 0, 0}, // none runs
      {0x182000, false, 3, 0, 0}, // the attributes must be exactly those
  };
  uint8_t uiId = 70;
  for (const auto& kCase : kCases) {
    LoadWithSpawn(true);
    world->SetAttr(kCase.iAttr);
    services.eventSpeed = kCase.iSpeed;
    services.battleSquare.clear();
    if (kCase.bKnown) services.battleSquare.insert(PlacedGuid(uiId));
    CUnit* pkUnit = Unit(UT_PLAYER, uiId++, 1, POINT3(1.0f, 1.0f, 1.0f));
    ASSERT_NE(world->AddUnit(pkUnit, nullptr, 0.0f), nullptr);
    EXPECT_EQ(pkUnit->GetAbil(1002), kCase.iHidden) << kCase.iAttr;
    EXPECT_EQ(pkUnit->GetAbil(7083), kCase.iEventSpeed) << kCase.iAttr;
  }
}

// The party's progress-map value goes from the master to the local player,
// or from the local player to the master and the server.
TEST_F(WorldPlacing, TheProgressMapValueIsHandedBetweenThePartyMasterAndTheLocalPlayer) {
  auto& sent = clientServices.sent;
  const std::vector<uint8_t> kPacket7 = {0x67, 0x53, 7, 0, 0, 0};  // 21351, then 7
  struct Case {
    const char* pcName;
    bool bParty;
    bool bMaster;
    int32_t iMasterValue;
    std::vector<std::string> kCalls;
    size_t uiSent;
    int32_t iMine;
  };
  const Case kCases[] = {
      {"no party", false, false, 0, {}, 0, 0},
      {"the local player leads", true, true, 0, {}, 1, 7},
      {"the master has a value", true, false, 4, {"progressMap:4"}, 0, 0},
      {"the master has none", true, false, 0, {}, 1, 7},
  };
  uint8_t uiId = 80;
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    LoadWithSpawn(true);
    sent.clear();
    services.progressMapValue = 7;
    const Kt::GUID kMine = PlacedGuid(uiId);
    const Kt::GUID kMaster = kCase.bMaster ? kMine : PlacedGuid(uiId + 1);
    services.partyMaster = kCase.bParty ? kMaster : Kt::GUID();
    // The local player arrives first; the master's arrival hands the value.
    Pilots().SetPlayerPilot(kMine);
    CUnit* pkMine = Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f));
    services.calls.clear();
    ASSERT_NE(world->AddUnit(pkMine, nullptr, 0.0f), nullptr);
    if (!kCase.bMaster) {
      CUnit* pkMaster = Unit(UT_PLAYER, uiId + 1, 1, POINT3(3.0f, 1.0f, 1.0f));
      pkMaster->SetAbil(59100, kCase.iMasterValue, false, false);
      ASSERT_NE(world->AddUnit(pkMaster, nullptr, 0.0f), nullptr);
    }
    std::vector<std::string> kProgress;
    for (const std::string& kCall : services.calls) {
      if (kCall.rfind("progressMap:", 0) == 0) kProgress.push_back(kCall);
    }
    EXPECT_EQ(kProgress, kCase.kCalls);
    ASSERT_EQ(sent.size(), kCase.uiSent);
    if (kCase.uiSent != 0) EXPECT_EQ(std::vector<uint8_t>(sent[0].begin(), sent[0].end()), kPacket7);
    EXPECT_EQ(pkMine->GetAbil(59100), kCase.iMine);
    uiId += 2;
  }
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, OnlyPlayersSlideDownSlopes) {
  LoadWithSpawn(true);
  const struct {
    EUnitType eType;
    bool bGrounded;
  } kCases[] = {{UT_PLAYER, false}, {UT_MONSTER, true}, {UT_NPC, true}, {UT_SUMMONED, true}};
  uint8_t uiId = 90;
  for (const auto& kCase : kCases) {
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(Unit(kCase.eType, uiId++, 7, POINT3(1.0f, 1.0f, 1.0f)),
                                                          nullptr, 0.0f));
    ASSERT_NE(pkActor, nullptr) << kCase.eType;
    EXPECT_EQ(pkActor->IsNoSlopeSlide(), kCase.bGrounded) << kCase.eType;
  }
}

TEST_F(WorldPlacing, TheLocalPlayersSummonJoinsItsListAndLeavesItsCaller) {
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(100));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 100, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  CUnit* pkPlayer = Pilots().GetPlayerUnit();
  ASSERT_NE(pkPlayer, nullptr);
  // Another player's summon stays its caller's.
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 101, 1, POINT3(2.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  const struct {
    uint8_t uiId;
    uint8_t uiCaller;
    bool bMine;
  } kCases[] = {{102, 100, true}, {103, 101, false}};
  for (const auto& kCase : kCases) {
    CUnit* pkSummon = Unit(UT_SUMMONED, kCase.uiId, 7, POINT3(3.0f, 1.0f, 1.0f));
    pkSummon->SetCaller(PlacedGuid(kCase.uiCaller));
    services.calls.clear();
    ASSERT_NE(world->AddUnit(pkSummon, nullptr, 0.0f), nullptr);
    EXPECT_EQ(pkPlayer->IsSummonUnit(PlacedGuid(kCase.uiId), false), kCase.bMine) << int(kCase.uiId);
    EXPECT_EQ(pkSummon->HasCaller(), !kCase.bMine) << int(kCase.uiId);
    // Only the local player's summon shows in the summon list.
    const bool bListed = std::count(services.calls.begin(), services.calls.end(), "summonList") == 1;
    EXPECT_EQ(bListed, kCase.bMine) << int(kCase.uiId);
  }
  // A summon that leaves the world leaves the local player's list.
  EXPECT_TRUE(world->RemoveObject(PlacedGuid(102), false));
  EXPECT_FALSE(pkPlayer->IsSummonUnit(PlacedGuid(102), false));
  g_kSkillTree.ClearNodes();
}

// A sub-player wears its player's default items, whichever of the two
// arrives first.
TEST_F(WorldPlacing, ASubPlayerWearsItsPlayersLook) {
  LoadWithSpawn(true);
  uint8_t uiId = 110;
  for (const bool bPlayerFirst : {true, false}) {
    SCOPED_TRACE(bPlayerFirst);
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)));
    auto* pkSub = dynamic_cast<QdSubPlayer*>(Unit(UT_SUB_PLAYER, uiId + 1, 10000, POINT3(2.0f, 1.0f, 1.0f)));
    pkSub->CUnit::SetAbil(2, QdSubPlayer::kClass, false, false);
    pkSub->SetCaller(pkPlayer->GetID());
    ASSERT_TRUE(pkPlayer->SetLookSlot(21, 304));
    pkPlayer->SetExtraGuid(PlacedGuid(99));
    if (!bPlayerFirst) pkPlayer->SetSubPlayerGuid(pkSub->GetID());
    QdActor* pkPlayerActor = nullptr;
    QdActor* pkSubActor = nullptr;
    for (CUnit* pkUnit : bPlayerFirst ? std::vector<CUnit*>{pkPlayer, pkSub} : std::vector<CUnit*>{pkSub, pkPlayer}) {
      auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
      ASSERT_NE(pkActor, nullptr);
      (pkUnit == pkPlayer ? pkPlayerActor : pkSubActor) = pkActor;
    }
    EXPECT_EQ(pkPlayerActor->GetDefaultItem(0x200000), 304);
    EXPECT_EQ(pkSubActor->GetDefaultItem(0x200000), 304);
    EXPECT_EQ(pkSub->GetOwner(), pkPlayer);
    uiId += 2;
  }
}

// The unit's facing code is the low byte of its front direction: a fresh
// unit's (0, 1, 0) reads 0x100, no code, and looks as code 8 does.
TEST_F(WorldPlacing, ANewActorLooksByTheLowByteOfItsUnitsFrontDirection) {
  LoadWithSpawn(true);
  uint8_t uiId = 150;
  const auto Looking = [&](int32_t iFront, bool bSet) {
    CUnit* pkUnit = Unit(UT_MONSTER, ++uiId, 7, POINT3(1.0f, 2.0f, 3.0f));
    if (bSet) pkUnit->SetFrontDirection(iFront);
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
    return pkActor != nullptr ? pkActor->GetLookingDir() : NiPoint3(9.0f, 9.0f, 9.0f);
  };
  const NiPoint3 kFresh = Looking(0, false);
  EXPECT_EQ(kFresh, Looking(8, true));
  EXPECT_EQ(Looking(0x0101, true), Looking(1, true));
  EXPECT_EQ(Looking(0x0102, true), Looking(2, true));
  EXPECT_NE(Looking(1, true), Looking(2, true));
}

TEST_F(WorldPlacing, AnNpcOfTheFreeKindMovesFreely) {
  LoadWithSpawn(true);
  uint8_t uiId = 120;
  for (const uint8_t byKind : {uint8_t{1}, QdNpc::kDeadNpcType}) {
    auto* pkNpc = dynamic_cast<QdNpc*>(Unit(UT_NPC, uiId, 7, POINT3(1.0f, 1.0f, 1.0f)));
    ASSERT_NE(pkNpc, nullptr);
    ASSERT_TRUE(pkNpc->Create(PlacedGuid(uiId), L"npc", L"wolf", L"NPC_CLICK", POINT3(1.0f, 1.0f, 1.0f), 7, 0, byKind, 0));
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkNpc, nullptr, 0.0f));
    ASSERT_NE(pkActor, nullptr);
    EXPECT_EQ(pkActor->GetPhysics().bFreeMove, byKind == QdNpc::kDeadNpcType) << int(byKind);
    ++uiId;
  }
}

// On a house map the frame reaches the house the local player owns (not
// the player itself, nor another player's house); elsewhere nothing.
TEST_F(WorldPlacing, OnAHouseMapTheLocalPlayersHouseTakesTheFrame) {
  uint8_t uiId = 135;
  for (const int32_t iAttr : {2048, 0}) {
    SCOPED_TRACE(iAttr);
    LoadWithSpawn(true);
    world->SetAttr(iAttr);
    world->SetRunMode(1);
    const Kt::GUID kPlayer = PlacedGuid(uiId);
    Pilots().SetPlayerPilot(kPlayer);
    ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
    ASSERT_NE(world->AddUnit(Unit(UT_MYHOME, uiId + 1, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f), nullptr);
    CUnit* pkOwned = Unit(UT_MYHOME, uiId + 2, 7, POINT3(1.0f, 2.0f, 3.0f));
    dynamic_cast<QdMyHome*>(pkOwned)->SetOwnerGuid(kPlayer);
    ASSERT_NE(world->AddUnit(pkOwned, nullptr, 0.0f), nullptr);
    services.updatedHouses.clear();
    world->UpdateWorld(1.0f, 0.016f);
    const std::vector<Kt::GUID> kExpected = iAttr == 2048 ? std::vector<Kt::GUID>{PlacedGuid(uiId + 2)}
                                                          : std::vector<Kt::GUID>{};
    EXPECT_EQ(services.updatedHouses, kExpected);
    uiId += 3;
  }
  g_kSkillTree.ClearNodes();
}

// A key the world leaves goes to the interior and, on a house map, to the
// house the local player owns; a key of a map script goes nowhere else.
TEST_F(WorldPlacing, KeysTheWorldLeavesReachTheInteriorAndThePlayersHouse) {
  uint8_t uiId = 150;
  for (const int32_t iAttr : {2048, 0}) {
    SCOPED_TRACE(iAttr);
    Load("<WORLD ID='w'><INPUT><SLOT KEY='1030' SCRIPT='OnMapKey'/></INPUT></WORLD>");
    world->SetAttr(iAttr);
    world->CreateHome();
    const Kt::GUID kPlayer = PlacedGuid(uiId);
    Pilots().SetPlayerPilot(kPlayer);
    ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
    ASSERT_NE(world->AddUnit(Unit(UT_MYHOME, uiId + 1, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f), nullptr);
    CUnit* pkOwned = Unit(UT_MYHOME, uiId + 2, 7, POINT3(1.0f, 2.0f, 3.0f));
    dynamic_cast<QdMyHome*>(pkOwned)->SetOwnerGuid(kPlayer);
    ASSERT_NE(world->AddUnit(pkOwned, nullptr, 0.0f), nullptr);
    services.calls.clear();
    services.inputHouses.clear();
    for (const uint32_t uiKey : {1031u, 1030u}) {
      QdInput kKey;
      kKey.SetUKey(uiKey);
      kKey.SetPressed(true);
      EXPECT_FALSE(world->ProcessInput(&kKey));
    }
    EXPECT_EQ(services.calls, (std::vector<std::string>{"homeInput:1031", "input:OnMapKey:1"}));
    const std::vector<Kt::GUID> kExpected = iAttr == 2048 ? std::vector<Kt::GUID>{PlacedGuid(uiId + 2)}
                                                          : std::vector<Kt::GUID>{};
    EXPECT_EQ(services.inputHouses, kExpected);
    world->ReleaseHome();
    uiId += 3;
  }
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, ATownHouseWearsItsUnitsLookAndTheInteriorRefreshesItsWindow) {
  LoadWithSpawn(true);
  for (const bool bHouse : {true, false}) {
    SCOPED_TRACE(bHouse);
    services.houses = bHouse;
    services.calls.clear();
    CUnit* pkUnit = Unit(UT_MYHOME, bHouse ? 130 : 131, 7, POINT3(1.0f, 1.0f, 1.0f));
    ASSERT_NE(world->AddUnit(pkUnit, nullptr, 0.0f), nullptr);
    EXPECT_EQ(services.calls, std::vector<std::string>{"dressHouse"});
    EXPECT_EQ(pkUnit->GetAbil(3), bHouse ? 1 : 0);
  }
}

namespace {

// Pets and boxes get their own kinds of object; everything else the
// name-recording actor.
class WorldArrivals : public WorldPlacing {
 protected:
  WorldArrivals() {
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
      QdIWorldObject* pkObject = nullptr;
      if (nextKind == UT_PET) {
        pkObject = new QdActorPet;
      } else if (nextKind == UT_GROUNDBOX) {
        pkObject = new QdDropBox;
      } else {
        made.push_back(new NameRecordingActor);
        return made.back();
      }
      others.push_back(pkObject);
      return pkObject;
    };
  }
  ~WorldArrivals() override {
    world.reset();
    for (QdIWorldObject* pkObject : others) pkObject->SetPilot(nullptr);
    for (NameRecordingActor* pkActor : made) pkActor->SetPilot(nullptr);
    Pilots().ClearAllPilots();
    others.clear();
    // A falling box asks the particle manager for its effect; its cache goes
    // while the engine still stands.
    QdParticleMan::Instance().Release();
  }

  // A pet's class goes through its class table, which no test loads.
  static QdPet* PetUnit(uint8_t uiId, const Kt::GUID& kCaller) {
    auto* pkPet = dynamic_cast<QdPet*>(Unit(UT_PET, uiId, 7, POINT3(2.0f, 1.0f, 1.0f)));
    pkPet->CUnit::SetAbil(2, 7, false, false);
    pkPet->SetCaller(kCaller);
    return pkPet;
  }

  QdIWorldObject* Arrive(CUnit* pkUnit) {
    nextKind = pkUnit->UnitType();
    return world->AddUnit(pkUnit, nullptr, 0.0f);
  }

  uint32_t nextKind = 0;
  std::vector<NiPointer<QdIWorldObject>> others;
};

// A pet's owner is its caller once that player is in the world; a player
// arriving after its pet links the pet its inventory names.
TEST_F(WorldArrivals, APetIsLinkedToItsOwnerWhicheverArrivesFirst) {
  LoadWithSpawn(true);
  uint8_t uiId = 140;
  for (const bool bPlayerFirst : {true, false}) {
    SCOPED_TRACE(bPlayerFirst);
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)));
    QdPet* pkPet = PetUnit(uiId + 1, pkPlayer->GetID());
    QdBase_Item kPetItem;
    kPetItem.SetItemNo(1);
    kPetItem.Guid(pkPet->GetID());
    ASSERT_EQ(pkPlayer->GetInven()->AddItemDirect(kPetItem, QdInventory::kPetSlot), Kt::S_OK);
    for (CUnit* pkUnit : bPlayerFirst ? std::vector<CUnit*>{pkPlayer, pkPet} : std::vector<CUnit*>{pkPet, pkPlayer}) {
      ASSERT_NE(Arrive(pkUnit), nullptr);
      if (pkUnit == pkPet) EXPECT_EQ(pkPet->GetOwner() != nullptr, bPlayerFirst) << "at the pet's arrival";
    }
    EXPECT_EQ(pkPet->GetOwner(), pkPlayer);
    uiId += 2;
  }
}

// A player that leaves lets go of its pet (which would point at a freed
// unit) and takes its sub-player out of the world with it.
TEST_F(WorldArrivals, APlayerLeavingLetsGoOfItsPetAndTakesItsSubPlayer) {
  LoadWithSpawn(true);
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, 170, 1, POINT3(1.0f, 1.0f, 1.0f)));
  QdPet* pkPet = PetUnit(171, pkPlayer->GetID());
  QdBase_Item kPetItem;
  kPetItem.SetItemNo(1);
  kPetItem.Guid(pkPet->GetID());
  ASSERT_EQ(pkPlayer->GetInven()->AddItemDirect(kPetItem, QdInventory::kPetSlot), Kt::S_OK);
  auto* pkSub = dynamic_cast<QdSubPlayer*>(Unit(UT_SUB_PLAYER, 172, 10000, POINT3(2.0f, 1.0f, 1.0f)));
  ASSERT_NE(pkSub, nullptr);
  pkSub->CUnit::SetAbil(2, QdSubPlayer::kClass, false, false);
  pkSub->SetCaller(pkPlayer->GetID());
  for (CUnit* pkUnit : std::vector<CUnit*>{pkPlayer, pkPet, pkSub}) ASSERT_NE(Arrive(pkUnit), nullptr);
  ASSERT_EQ(pkPet->GetOwner(), pkPlayer);
  ASSERT_EQ(pkPlayer->GetSubPlayerGuid(), pkSub->GetID());

  EXPECT_TRUE(world->RemoveObject(PlacedGuid(170), false));
  EXPECT_EQ(pkPet->GetOwner(), nullptr);
  EXPECT_EQ(world->FindObject(PlacedGuid(172)), nullptr) << "the sub-player goes with its player";
  EXPECT_NE(world->FindObject(PlacedGuid(171)), nullptr) << "the pet stays";
}

TEST_F(WorldArrivals, OnlyTheLocalPlayersPetGetsBackWhatWasKeptForIt) {
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(150));
  ASSERT_NE(Arrive(Unit(UT_PLAYER, 150, 1, POINT3(1.0f, 1.0f, 1.0f))), nullptr);
  ASSERT_NE(Arrive(Unit(UT_PLAYER, 151, 1, POINT3(1.0f, 2.0f, 1.0f))), nullptr);
  uint8_t uiId = 152;
  for (const uint8_t uiOwner : {150, 151}) {
    services.calls.clear();
    QdPet* pkPet = PetUnit(uiId++, PlacedGuid(uiOwner));
    auto* pkActor = dynamic_cast<QdActor*>(Arrive(pkPet));
    ASSERT_NE(pkActor, nullptr);
    EXPECT_EQ(services.calls == std::vector<std::string>{"myPet"}, uiOwner == 150) << int(uiOwner);
    EXPECT_FALSE(pkActor->IsLockBidirection());
  }
  g_kSkillTree.ClearNodes();
}

// A monster keeps the box it dropped until it falls; a player's box and a
// box of a fallen monster fall at once.
TEST_F(WorldArrivals, ADroppedBoxIsHeldByALivingMonsterAndFallsOtherwise) {
  LoadWithSpawn(true);
  const struct {
    EUnitType eDropper;
    int32_t iHP;
    bool bHeld;
  } kCases[] = {{UT_MONSTER, 100, true}, {UT_MONSTER, 0, false}, {UT_PLAYER, 100, false}};
  uint8_t uiId = 160;
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.eDropper * 1000 + kCase.iHP);
    CUnit* pkDropperUnit = Unit(kCase.eDropper, uiId, kCase.eDropper == UT_PLAYER ? 1 : 7, POINT3(5.0f, 6.0f, 7.0f));
    auto* pkDropper = dynamic_cast<QdActor*>(Arrive(pkDropperUnit));
    ASSERT_NE(pkDropper, nullptr);
    pkDropperUnit->SetAbil(101, kCase.iHP, false, false);
    CUnit* pkBoxUnit = Unit(UT_GROUNDBOX, uiId + 1, 7, POINT3(20.0f, 6.0f, 7.0f));
    pkBoxUnit->SetCaller(pkDropperUnit->GetID());
    auto* pkBox = dynamic_cast<QdDropBox*>(Arrive(pkBoxUnit));
    ASSERT_NE(pkBox, nullptr);
    EXPECT_EQ(pkDropper->GetDropItemCount(), kCase.bHeld ? 1u : 0u);
    EXPECT_EQ(pkBox->GetAppCulled(), kCase.bHeld);
    EXPECT_EQ(pkBox->GetDropHeight() > 0.0f, !kCase.bHeld) << "a fall started";
    uiId += 2;
  }
}

// A box's time on the ground counts from its drop in world time, however
// long the world has run before.
TEST_F(WorldArrivals, ABoxDroppedLateInTheWorldsTimeStaysItsFullTime) {
  LoadWithSpawn(true);
  world->Update(0.0f, 40.0f);
  ASSERT_FLOAT_EQ(world->GetAccumTime(), 40.0f);
  CUnit* pkBoxUnit = Unit(UT_GROUNDBOX, 180, 7, POINT3(20.0f, 6.0f, 7.0f));
  auto* pkBox = dynamic_cast<QdDropBox*>(Arrive(pkBoxUnit));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_FLOAT_EQ(pkBox->GetDropTime(), 40.0f);
  EXPECT_TRUE(pkBox->Update(world->GetAccumTime() + 0.016f, 0.016f));
  EXPECT_FALSE(pkBox->IsRemoveReserved());
  EXPECT_FALSE(pkBox->Update(world->GetAccumTime() + 31.5f, 0.016f)) << "after its 31 seconds it goes";
}

}  // namespace

// With camera adjusting on, the keypad moves the follow camera's
// adjustment 5 a frame while a key is held; off, nothing moves.
TEST_F(WorldPlacing, TheKeypadTunesTheFollowCamerasAdjustment) {
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(170));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 170, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  auto* pkFollow = dynamic_cast<QdCameraModeFollow*>(world->GetCameraMan().GetCameraMode());
  ASSERT_NE(pkFollow, nullptr);
  const QdCameraInfo kBefore = pkFollow->GetAdjustInfo().m_kAdjust;
  services.keysDown = {72, 73};
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(pkFollow->GetAdjustInfo().m_kAdjust.m_fCameraZ, kBefore.m_fCameraZ);
  world->GetScriptMarks().bUseCameraAdjust = true;
  world->UpdateDebugInput();
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(pkFollow->GetAdjustInfo().m_kAdjust.m_fCameraZ, kBefore.m_fCameraZ + 10.0f);
  EXPECT_FLOAT_EQ(pkFollow->GetAdjustInfo().m_kAdjust.m_fTargetZ, kBefore.m_fTargetZ + 10.0f);
  g_kSkillTree.ClearNodes();
}
