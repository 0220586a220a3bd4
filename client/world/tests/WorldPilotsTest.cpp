/*
 * Drives QdWorld's static pilot factory and a loaded world through a shared fixture, whose hook
 * for making world objects records each request and returns a test object. Units come either from
 * the fixture's own list or from the unit factory. Pilots are found by GUID in a registry that
 * outlives a single test. World objects keep a plain pointer to their pilot, so tests that lend a
 * pilot drop the world first and then clear that pointer. Hooks and global switches that a test
 * changes are put back before the locals they capture go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdObjectUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Only the last byte varies, so two ids are equal exactly when their bytes are. A test that reuses
// a number names the same unit, which several tests do on purpose.
Kt::GUID PilotGuid(uint8_t uiLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = uiLast;
  return kGuid;
}

// A pilot of a unit the test keeps.
class BorrowingPilot : public QdPilot {
 public:
  // Sets the member directly, so nothing else of the pilot or the unit changes. The unit must
  // outlive the pilot's use.
  explicit BorrowingPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // Runs before the base destructor, which therefore finds no unit to act on; the test's list
  // still owns it.
  ~BorrowingPilot() override { m_pkUnit = nullptr; }
};

// The registry's class table holds classes 1, 7 and the ground box's own
// class 400001 with its pickable 410001; the objects it makes record the
// definition and pilot kind asked for.
class WorldPilots : public WorldFixture {
 protected:
  // Unit kinds and the class table have to be in place before a test makes its first pilot.
  // Classes missing from the table, such as 9 and 99, serve the tests as the failing case.
  WorldPilots() {
    RegisterUnitKinds(Units());
    clientServices.files["ClassNo.xml"] =
        "<CLASS><ITEM NO='1' ID='fighter'/><ITEM NO='7' ID='wolf'/>"
        "<ITEM NO='400001' ID='box'/><ITEM NO='410001' ID='pickable_box'/></CLASS>";
    Pilots().ReadClassID("ClassNo.xml");
    // The hook captures this fixture, so it must not stay installed after the fixture is gone; the
    // destructor replaces it.
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string& kID, int32_t,
                                                                     const char* pcKind) -> QdIWorldObject* {
      // A request without a pilot kind is written with a dash, so class 7 gives "wolf:MONSTER" for
      // a monster and "wolf:-" for a ground box.
      asked.push_back(kID + ":" + (pcKind != nullptr ? pcKind : "-"));
      made.push_back(new WorldTestObject);
      return made.back();
    };
  }
  // Pilots and world go here, in the body, while the units list is still alive: members are
  // destroyed only after the body ends. Swapping that order would leave pilots pointing at freed
  // units. The default seams come back last.
  ~WorldPilots() override {
    Pilots().ClearAllPilots();
    Pilots().ClearPlayer();
    world.reset();
    Units().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
  }
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  // Makes a unit the fixture owns, outside the factory. Ability 2 holds the class number that the
  // pilot's definition is looked up by, so 7 leads to "wolf". The returned pointer stays valid
  // when the list grows, because the list holds owning pointers and not the units themselves.
  CUnit* Unit(EUnitType eType, uint8_t uiId, int32_t iClassNo) {
    units.push_back(std::make_unique<WorldTestUnit>(eType, PilotGuid(uiId)));
    units.back()->SetAbil(2, iClassNo);
    return units.back().get();
  }

  std::vector<std::unique_ptr<CUnit>> units;
  std::vector<std::string> asked;  // definition id and pilot kind
  // These references keep the made objects alive after their pilot or the world has let them go.
  std::vector<NiPointer<WorldTestObject>> made;
};

// Walks the unit types and compares the recorded request with the expected one, then covers the
// three refusals: no unit, a GUID already taken and an unknown class.
TEST_F(WorldPilots, ThePilotKindFollowsTheUnitType) {
  const struct {
    EUnitType eType;
    const char* pcAsked;
  } kCases[] = {{UT_MONSTER, "wolf:MONSTER"}, {UT_BOSSMONSTER, "wolf:MONSTER"}, {UT_PET, "wolf:PET"},
                {UT_NPC, "wolf:NPC"},         {UT_SUMMONED, "wolf:SUMMONED"},    {UT_OBJECT, "wolf:OBJECT"},
                {UT_MYHOME, "wolf:MYHOME"},   {UT_SUB_PLAYER, "wolf:SUB_PLAYER"}, {UT_ENTITY, "wolf:-"},
                {UT_CUSTOM_UNIT, "wolf:-"},   {UT_GROUNDBOX, "wolf:-"}};
  uint8_t uiId = 10;
  for (const auto& kCase : kCases) {
    asked.clear();
    bool bCreated = false;
    // Each case needs a fresh id, since a GUID that already has a pilot is refused. The eleven
    // cases take 11 to 21.
    CUnit* pkUnit = Unit(kCase.eType, ++uiId, 7);
    QdPilot* pkPilot = QdWorld::CreatePilot(pkUnit, bCreated);
    EXPECT_NE(pkPilot, nullptr) << kCase.pcAsked;
    EXPECT_TRUE(bCreated);
    // Comparing with a one-element list also proves that one object was asked for, not two.
    EXPECT_EQ(asked, std::vector<std::string>{kCase.pcAsked});
  }
  // Starts as true so that the false afterwards shows the call wrote it.
  bool bCreated = true;
  EXPECT_EQ(QdWorld::CreatePilot(nullptr, bCreated), nullptr);
  EXPECT_FALSE(bCreated);
  // Id 11 belongs to the first case's monster, whose pilot is still registered.
  EXPECT_EQ(QdWorld::CreatePilot(Unit(UT_MONSTER, 11, 7), bCreated), nullptr) << "the GUID has a pilot";
  EXPECT_FALSE(bCreated);
  // Id 40 is unused, so the class number is the sole reason for the refusal.
  EXPECT_EQ(QdWorld::CreatePilot(Unit(UT_MONSTER, 40, 99), bCreated), nullptr) << "a class not in the table";
  EXPECT_FALSE(bCreated);
}

// The class shown depends on who owns the box: no owners, or a list with the local player in it,
// gives the pickable class; a list of other players gives the plain one.
TEST_F(WorldPilots, ABoxThePlayerMayPickShowsAsItsPickableClass) {
  bool bCreated = false;
  // Made before Load, so there is neither a world nor a local player yet; a box must still get its
  // pilot then.
  CUnit* pkNoWorld = Unit(UT_GROUNDBOX, 1, 7);
  ASSERT_NE(QdWorld::CreatePilot(pkNoWorld, bCreated), nullptr);
  Load("<WORLD/>");
  ASSERT_NE(Pilots().NewPilot(PilotGuid(2), 1, 1, nullptr), nullptr);
  ASSERT_TRUE(Pilots().SetPlayerPilot(PilotGuid(2)));
  // Owner lists are compared with the id of the unit under the player's pilot, so that id is read
  // back from the unit.
  const Kt::GUID kPlayer = Pilots().GetPlayerUnit()->GetID();
  const struct {
    std::vector<Kt::GUID> kOwners;
    const char* pcAsked;
  } kCases[] = {{{}, "pickable_box:-"}, {{PilotGuid(50), kPlayer}, "pickable_box:-"}, {{PilotGuid(50)}, "box:-"}};
  uint8_t uiId = 20;
  for (const auto& kCase : kCases) {
    asked.clear();
    auto* pkBox = dynamic_cast<QdGroundItemBox*>(Units().CreateUnit(UT_GROUNDBOX, PilotGuid(++uiId)));
    ASSERT_NE(pkBox, nullptr);
    // The owners must be set before the pilot is made, because the class is chosen at that moment.
    pkBox->SetOwners(kCase.kOwners);
    EXPECT_NE(QdWorld::CreatePilot(pkBox, bCreated), nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{kCase.pcAsked});
    Units().ReleaseUnit(pkBox);
  }
}

TEST_F(WorldPilots, AnActorIsHiddenByItsClassOrItsUnitType) {
  Load("<WORLD/>");
  NiPointer<QdActor> spActor = new QdActor;
  EXPECT_FALSE(world->IsHiddenActor(nullptr));
  world->SaveHideActorClassNo(7, true);
  EXPECT_FALSE(world->IsHiddenActor(spActor)) << "no pilot";
  // Class 7 matches the class hidden above and the type is the one hidden further down, so the
  // same actor serves both rules.
  BorrowingPilot kPilot(Unit(UT_MONSTER, 3, 7));
  spActor->SetPilot(&kPilot);
  EXPECT_TRUE(world->IsHiddenActor(spActor));
  world->SaveHideActorClassNo(7, false);
  EXPECT_FALSE(world->IsHiddenActor(spActor));
  // Class 7 has just been shown again, so from here the unit type alone can hide the actor.
  world->SaveHideActorType(UT_MONSTER, true);
  world->ClearSaveHideActor();
  EXPECT_TRUE(world->IsHiddenActor(spActor)) << "clearing leaves the hidden types";
  // The pilot is a later local and is destroyed before the actor's reference, so the actor must
  // forget it first.
  spActor->SetPilot(nullptr);
}

}  // namespace

namespace {

// Places four actors in the same group with differing types and health, so the outcome follows
// from the unit and not from the group. Asking for UT_MONSTER also reaches the boss monster, while
// a monster with no health and a player are passed over.
TEST_F(WorldPilots, AnActionIsQueuedOnTheLivingActorsOfTheUnitType) {
  clientServices.AddDocument("a_cheer", "<ACTION ID='a_cheer'/>");
  Load("<WORLD/>");
  struct SPlaced {
    EUnitType eType;
    int32_t iHP;
    bool bQueued;
    std::unique_ptr<BorrowingPilot> spPilot;
    NiPointer<QdActor> spActor;
  };
  SPlaced akPlaced[] = {{UT_MONSTER, 100, true, nullptr, nullptr},
                        {UT_BOSSMONSTER, 100, true, nullptr, nullptr},
                        {UT_MONSTER, 0, false, nullptr, nullptr},
                        {UT_PLAYER, 100, false, nullptr, nullptr}};
  uint8_t uiId = 60;
  for (SPlaced& kPlaced : akPlaced) {
    CUnit* pkUnit = Unit(kPlaced.eType, ++uiId, 7);
    // Ability 101 is the health; 0 makes the third unit a dead one.
    pkUnit->SetAbil(101, kPlaced.iHP);
    kPlaced.spPilot = std::make_unique<BorrowingPilot>(pkUnit);
    kPlaced.spActor = new QdActor;
    kPlaced.spActor->SetPilot(kPlaced.spPilot.get());
    NiPoint3 kPosition;
    QdWorld::SAddObjectInfo kInfo{pkUnit->GetID(), kPlaced.spActor, &kPosition, QdWorld::OGT_MONSTER};
    ASSERT_TRUE(world->AddObject(kInfo));
  }
  world->ReserveTransitActionToActors("a_cheer", UT_MONSTER);
  for (SPlaced& kPlaced : akPlaced) {
    const QdAction* pkQueued = kPlaced.spActor->GetReservedTransitAction();
    EXPECT_EQ(pkQueued != nullptr, kPlaced.bQueued) << kPlaced.eType << " " << kPlaced.iHP;
    if (pkQueued != nullptr) EXPECT_EQ(pkQueued->GetID(), "a_cheer");
  }
  // The order matters: the world lets go of the actors, each actor drops its pilot and the test's
  // reference, and only then is the pool emptied, so that no queued action remains when its
  // template goes.
  world.reset();
  for (SPlaced& kPlaced : akPlaced) {
    kPlaced.spActor->SetPilot(nullptr);
    kPlaced.spActor = nullptr;
  }
  QdActionPool::Instance().Destroy();  // the template it loaded
}

}  // namespace

namespace {

// Counts the clean-up calls and still does the base class's work, so the object behaves as usual.
class CleanedObject : public WorldTestObject {
 public:
  bool BeforeCleanUp() override {
    ++cleanUps;
    return WorldTestObject::BeforeCleanUp();
  }
  int cleanUps = 0;
};

TEST_F(WorldPilots, DestroyingAPilotAndUnitFreesTheObjectAndAForeignUnit) {
  // This pilot lives on the stack. With a null unit the call must leave it alone, since deleting
  // it would be an error.
  QdPilot kKept;
  QdWorld::DestroyPilotAndUnit(nullptr, &kKept);  // nothing: the pilot stays the caller's
  NiPointer<CleanedObject> spObject = new CleanedObject;
  auto* pkPilot = new QdPilot;
  pkPilot->SetWorldObject(spObject);
  spObject->SetPilot(pkPilot);
  // The pilot is not given this unit, which makes it foreign: the call has to give it back on its
  // own, apart from what the pilot holds.
  CUnit* pkForeign = Units().CreateUnit(UT_MONSTER, PilotGuid(90));
  ASSERT_NE(pkForeign, nullptr);
  ASSERT_TRUE(Units().RegistUnit(pkForeign));
  QdWorld::DestroyPilotAndUnit(pkForeign, pkPilot);
  EXPECT_EQ(spObject->GetPilot(), nullptr);
  EXPECT_EQ(spObject->cleanUps, 1);
  EXPECT_EQ(Units().FindUnit(PilotGuid(90)), nullptr) << "the foreign unit left the factory's registry";
  // The object waits in the delete queue, which no thread runs here.
  EXPECT_EQ(spObject->GetRefCount(), 2u);
  // Emptying the queue drops its reference: of the two counted before, the test's own is left.
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
  EXPECT_EQ(spObject->GetRefCount(), 1u);
}

}  // namespace

namespace {

// Places one actor in each of four groups, runs both sweeps through member pointers and checks
// every actor after each. The NPC and the object belong to neither sweep and must stay untouched
// both times.
TEST_F(WorldPilots, TheRefreshSweepsRebuildTheNamePlatesOfTheirGroupOnly) {
  Load("<WORLD/>");
  struct SPlaced {
    EUnitType eType;
    int32_t iGroup;
    std::unique_ptr<BorrowingPilot> spPilot;
    NiPointer<NameRecordingActor> spActor;
  };
  SPlaced akPlaced[] = {{UT_PLAYER, QdWorld::OGT_PLAYER, nullptr, nullptr},
                        {UT_MONSTER, QdWorld::OGT_MONSTER, nullptr, nullptr},
                        {UT_NPC, QdWorld::OGT_NPC, nullptr, nullptr},
                        {UT_OBJECT, QdWorld::OGT_OBJECT, nullptr, nullptr}};
  uint8_t uiId = 80;
  for (SPlaced& kPlaced : akPlaced) {
    CUnit* pkUnit = Unit(kPlaced.eType, ++uiId, 7);
    kPlaced.spPilot = std::make_unique<BorrowingPilot>(pkUnit);
    kPlaced.spActor = new NameRecordingActor;
    kPlaced.spActor->SetPilot(kPlaced.spPilot.get());
    NiPoint3 kPosition;
    QdWorld::SAddObjectInfo kInfo{pkUnit->GetID(), kPlaced.spActor, &kPosition, kPlaced.iGroup};
    ASSERT_TRUE(world->AddObject(kInfo));
  }
  const struct {
    void (QdWorld::*pfnSweep)();
    int32_t iRefreshed;
  } kSweeps[] = {{&QdWorld::RefreshPlayers, QdWorld::OGT_PLAYER}, {&QdWorld::RefreshMonsterNames, QdWorld::OGT_MONSTER}};
  for (const auto& kSweep : kSweeps) {
    // Names recorded while placing or by the sweep before would spoil the count, so each sweep
    // starts from empty lists.
    for (SPlaced& kPlaced : akPlaced) kPlaced.spActor->names.clear();
    (world.get()->*kSweep.pfnSweep)();
    for (SPlaced& kPlaced : akPlaced) {
      // Exactly one rebuild is expected in the sweep's own group; a second one would fail as well.
      const std::vector<std::wstring> kExpected =
          kPlaced.iGroup == kSweep.iRefreshed ? std::vector<std::wstring>{L""} : std::vector<std::wstring>{};
      EXPECT_EQ(kPlaced.spActor->names, kExpected) << kSweep.iRefreshed << " " << kPlaced.iGroup;
    }
  }
  world.reset();
  for (SPlaced& kPlaced : akPlaced) kPlaced.spActor->SetPilot(nullptr);
}

// The monster sweep asks every placed map object, and only those, for its
// quest mark again.
TEST_F(WorldPilots, TheMonsterSweepRefreshesTheQuestMarksOfMapObjects) {
  Load("<WORLD/>");
  std::vector<const QdActor*> kAsked;
  ActorServices& kServices = ActorServices::Get();
  // Answers yes for any object, so that the quest check does not keep an object from being asked
  // for its mark.
  kServices.hasObjectQuest = [](int32_t) { return true; };
  // Returning no mark is enough here: the test looks at who was asked, not at what is shown.
  kServices.makeQuestMark = [&kAsked](QdActor& kObject) -> std::unique_ptr<IActorQuestMark> {
    kAsked.push_back(&kObject);
    return nullptr;
  };
  struct SPlaced {
    int32_t iGroup;
    std::unique_ptr<BorrowingPilot> spPilot;
    NiPointer<QdObject> spObject;
  };
  // The third is the same kind of object with the same unit type but stands in the monster group,
  // so it shows that the group decides who is asked.
  SPlaced akPlaced[] = {{QdWorld::OGT_OBJECT, nullptr, new QdObject},
                        {QdWorld::OGT_OBJECT, nullptr, new QdObject},
                        {QdWorld::OGT_MONSTER, nullptr, new QdObject}};
  uint8_t uiId = 95;
  for (SPlaced& kPlaced : akPlaced) {
    CUnit* pkUnit = Unit(UT_OBJECT, uiId++, 7);
    kPlaced.spPilot = std::make_unique<BorrowingPilot>(pkUnit);
    kPlaced.spObject->SetPilot(kPlaced.spPilot.get());
    NiPoint3 kPosition;
    ASSERT_TRUE(world->AddObject({pkUnit->GetID(), kPlaced.spObject, &kPosition, kPlaced.iGroup}));
  }
  // Placing may already have asked for marks; only the sweep's own requests are to be counted.
  kAsked.clear();
  world->RefreshMonsterNames();
  // The sets leave the order of the sweep open. The size check that follows catches an object
  // asked twice, which a set would hide.
  std::set<const QdActor*> kExpected{akPlaced[0].spObject, akPlaced[1].spObject};
  EXPECT_EQ(std::set<const QdActor*>(kAsked.begin(), kAsked.end()), kExpected);
  EXPECT_EQ(kAsked.size(), 2u);
  world.reset();
  for (SPlaced& kPlaced : akPlaced) kPlaced.spObject->SetPilot(nullptr);
  // The mark hook holds a reference to a local list, so both hooks are cleared before the test
  // returns.
  kServices.hasObjectQuest = nullptr;
  kServices.makeQuestMark = nullptr;
}

// Only the placed NPCs show their saved quest marks again.
TEST_F(WorldPilots, TheQuestSweepAsksEveryPlacedNpcForItsQuests) {
  Load("<WORLD/>");
  CUnit* pkPlayer = Unit(UT_PLAYER, 90, 1);
  ActorServices::Get().playerUnit = [pkPlayer]() -> const CUnit* { return pkPlayer; };
  std::vector<Kt::GUID> kAsked;
  NpcServices::Get().npcQuests = [&kAsked](const Kt::GUID& kNpc) {
    kAsked.push_back(kNpc);
    return std::vector<NpcServices::SQuestEntry>();
  };
  struct SPlaced {
    int32_t iGroup;
    std::unique_ptr<BorrowingPilot> spPilot;
    NiPointer<QdActor> spActor;
  };
  // The third is an NPC by actor and unit type yet stands in the monster group, so it must not be
  // asked.
  SPlaced akPlaced[] = {{QdWorld::OGT_NPC, nullptr, new QdActorNpc}, {QdWorld::OGT_NPC, nullptr, new QdActorNpc},
                        {QdWorld::OGT_MONSTER, nullptr, new QdActorNpc}};
  uint8_t uiId = 91;
  for (SPlaced& kPlaced : akPlaced) {
    CUnit* pkUnit = Unit(UT_NPC, uiId++, 7);
    kPlaced.spPilot = std::make_unique<BorrowingPilot>(pkUnit);
    kPlaced.spActor->SetPilot(kPlaced.spPilot.get());
    NiPoint3 kPosition;
    ASSERT_TRUE(world->AddObject({pkUnit->GetID(), kPlaced.spActor, &kPosition, kPlaced.iGroup}));
  }
  world->RefreshNpcQuestInfo();
  // The list is compared whole and in order: 91 and 92, not 93. As it was not cleared after
  // placing, it also shows that placing asked nothing.
  EXPECT_EQ(kAsked, (std::vector<Kt::GUID>{PilotGuid(91), PilotGuid(92)}));
  world.reset();
  for (SPlaced& kPlaced : akPlaced) kPlaced.spActor->SetPilot(nullptr);
  ActorServices::Get().playerUnit = nullptr;
  NpcServices::Get().npcQuests = nullptr;
}

// A player queued to leave takes its sub-player along, unlinked from it;
// a sub-player left alone, or a player queued twice, queues nothing more.
TEST_F(WorldPilots, APlayerLeavingOnTheNextUpdateTakesItsSubPlayerAlong) {
  Load("<WORLD/>");
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Units().CreateUnit(UT_PLAYER, PilotGuid(120)));
  auto* pkSub = dynamic_cast<QdSubPlayer*>(Units().CreateUnit(UT_SUB_PLAYER, PilotGuid(121)));
  ASSERT_NE(pkPlayer, nullptr);
  ASSERT_NE(pkSub, nullptr);
  // The casts give the list one element type. Each new pilot passes to the registry, which the
  // fixture clears at the end.
  for (CUnit* pkUnit : {static_cast<CUnit*>(pkPlayer), static_cast<CUnit*>(pkSub)}) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(pkUnit);
    ASSERT_TRUE(Pilots().InsertPilot(pkUnit->GetID(), pkPilot));
  }
  // The link has two halves, the sub-player's GUID in the player and the owner pointer in the
  // sub-player; leaving must undo both.
  pkPlayer->SetSubPlayerGuid(pkSub->GetID());
  pkSub->SetOwner(pkPlayer);

  world->RemoveObjectOnNextUpdate(PilotGuid(120));
  EXPECT_EQ(world->GetRemoveOnNextUpdate(), (std::set<Kt::GUID>{PilotGuid(120), PilotGuid(121)}));
  EXPECT_TRUE(pkPlayer->GetSubPlayerGuid().IsNull());
  EXPECT_EQ(pkSub->GetOwner(), nullptr);
  // The link is gone by now and the queue is a set, so the second call changes nothing.
  world->RemoveObjectOnNextUpdate(PilotGuid(120));
  EXPECT_EQ(world->GetRemoveOnNextUpdate().size(), 2u);
  Kt::GUID kSub;
  EXPECT_FALSE(Pilots().DetachSubPlayer(PilotGuid(121), kSub)) << "a sub-player has no sub-player";
  EXPECT_TRUE(kSub.IsNull());
}

// A summon leaving the map leaves the local player's summon list; a
// sub-player of group 15 forgets its caller and owner; what another unit
// summoned leaves the list alone.
TEST_F(WorldPilots, ASummonLeavingTheMapLeavesItsCallersRecords) {
  Load("<WORLD/>");
  world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  auto* pkMine = dynamic_cast<QdPlayer*>(Units().CreateUnit(UT_PLAYER, PilotGuid(130)));
  CUnit* pkSummon = Units().CreateUnit(UT_SUMMONED, PilotGuid(131));
  auto* pkSub = dynamic_cast<QdSubPlayer*>(Units().CreateUnit(UT_SUB_PLAYER, PilotGuid(132)));
  ASSERT_TRUE(pkMine != nullptr && pkSummon != nullptr && pkSub != nullptr);
  for (CUnit* pkUnit : {static_cast<CUnit*>(pkMine), pkSummon, static_cast<CUnit*>(pkSub)}) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(pkUnit);
    ASSERT_TRUE(Pilots().InsertPilot(pkUnit->GetID(), pkPilot));
  }
  Pilots().SetPlayerPilot(PilotGuid(130));
  // Entry 133 has no unit behind it. It is there to show that the summon's leaving takes out its
  // own entry and keeps the others.
  ASSERT_TRUE(pkMine->AddSummonUnit(PilotGuid(131), 7, 0, 8));
  ASSERT_TRUE(pkMine->AddSummonUnit(PilotGuid(133), 7, 0, 8));
  pkSub->SetCaller(PilotGuid(130));
  pkSub->SetOwner(pkMine);
  ASSERT_NE(Place(PilotGuid(131), QdWorld::OGT_SUMMONED), nullptr);
  ASSERT_NE(Place(PilotGuid(132), QdWorld::OGT_SUMMONED), nullptr);

  ASSERT_TRUE(world->RemoveObject(PilotGuid(131), false));
  ASSERT_EQ(pkMine->GetSummonUnitCount(), 1u);
  EXPECT_EQ(pkMine->GetSummonUnit(0), PilotGuid(133));
  // The sub-player was not entered in the summon list, so the list still has one entry while the
  // caller and the owner are cleared.
  ASSERT_TRUE(world->RemoveObject(PilotGuid(132), false));
  EXPECT_TRUE(pkSub->GetCallerGuid().IsNull());
  EXPECT_EQ(pkSub->GetOwner(), nullptr);
  EXPECT_EQ(pkMine->GetSummonUnitCount(), 1u);
}

// A map object of the description stands in the world as an object unit
// under its own pilot, with its way points, flags and speed, on its way;
// one that cannot be made leaves nothing registered.
TEST_F(WorldPilots, AMapObjectOfTheDescriptionStandsInTheWorldOnItsWay) {
  Load("<WORLD/>");
  world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  std::vector<NiPointer<QdObject>> kObjects;
  // The fixture's hook makes plain test objects; way points need a real map object. The references
  // kept here also let the test look at the object afterwards.
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&kObjects](const std::string&, int32_t,
                                                                        const char*) -> QdIWorldObject* {
    kObjects.push_back(new QdObject);
    return kObjects.back();
  };
  TiXmlDocument kElement;
  ASSERT_TRUE(Kt::ParseXmlText("<OBJECT CLASS_NO='7'><WayPoint POINT='1,2,3' TIME='2'/><WayPoint POINT='4,5,6'/></OBJECT>",
                               kElement));
  ASSERT_TRUE(world->AddMapObject(PilotGuid(90), 7, QdObject::FLAG_RIDABLE, 150, kElement.RootElement()));
  const QdPilot* pkPilot = Pilots().FindPilot(PilotGuid(90));
  ASSERT_NE(pkPilot, nullptr);
  auto* pkUnit = dynamic_cast<QdObjectUnit*>(pkPilot->GetUnit());
  ASSERT_NE(pkUnit, nullptr);
  EXPECT_EQ(pkUnit->GetObjectFlag(), static_cast<int32_t>(QdObject::FLAG_RIDABLE));
  EXPECT_EQ(pkUnit->GetAbil(QdObject::kAbilSpeed), 150);
  EXPECT_EQ(world->GetObjects(0).count(PilotGuid(90)), 1u) << "among the object units";
  // The size is checked inside the expression, so a missing object fails the test instead of
  // reading past the end of the list.
  EXPECT_EQ(kObjects.size() == 1 ? kObjects[0]->GetWayPoints().size() : 0u, 2u);

  // Whatever the add-unit switch, the map object's pilot ends registered.
  const int32_t iKeptSwitch = g_iUseAddUnitThread;
  for (const int32_t iSwitch : {1, 2}) {
    g_iUseAddUnitThread = iSwitch;
    // Gives ids 93 and 94, clear of the ids 90 to 92 used by the other cases.
    const Kt::GUID kGuid = PilotGuid(static_cast<uint8_t>(92 + iSwitch));
    EXPECT_TRUE(world->AddMapObject(kGuid, 7, 0, 100, kElement.RootElement())) << iSwitch;
    EXPECT_NE(Pilots().FindPilot(kGuid), nullptr) << iSwitch;
  }
  g_iUseAddUnitThread = iKeptSwitch;

  // Class 9 is not in the table, so this fails before there is an object to take back.
  EXPECT_FALSE(world->AddMapObject(PilotGuid(91), 9, 0, 100, nullptr)) << "no pilot of class 9";
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                   const char*) -> QdIWorldObject* {
    made.push_back(new WorldTestObject);
    return made.back();
  };
  // Here the class is known and an object is made, so the failure comes later and what was already
  // made must be undone. The checks below look in both the registry and the world.
  EXPECT_FALSE(world->AddMapObject(PilotGuid(92), 7, 0, 100, nullptr)) << "an object without way points";
  EXPECT_EQ(Pilots().FindPilot(PilotGuid(92)), nullptr);
  EXPECT_EQ(world->FindObject(PilotGuid(92)), nullptr);
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
  world->RemoveAllObject(false);
}

// The flying actor takes both conditions: ability 3053 equal to 1, and a monster, boss monster or
// summoned unit. The value 2 gives flight kind 0, and so does a pet with the value 1.
TEST_F(WorldPilots, AFlyingMonsterOrSummonedUnitGetsAFlyingMonsterActor) {
  std::vector<NiPointer<QdActorMonster>> kMonsters;
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&kMonsters](const std::string&, int32_t,
                                                                         const char*) -> QdIWorldObject* {
    kMonsters.push_back(new QdActorMonster);
    return kMonsters.back();
  };
  const struct {
    EUnitType eType;
    int32_t iFlying;
    int32_t iFlightKind;
  } kCases[] = {{UT_MONSTER, 1, 1},   {UT_BOSSMONSTER, 1, 1}, {UT_SUMMONED, 1, 1},
                {UT_MONSTER, 0, 0},   {UT_MONSTER, 2, 0},     {UT_PET, 1, 0}};
  uint8_t uiId = 100;
  for (const auto& kCase : kCases) {
    CUnit* pkUnit = Unit(kCase.eType, ++uiId, 7);
    // Must be set before the pilot is made, since the result is checked right after creation.
    pkUnit->SetAbil(3053, kCase.iFlying);
    bool bCreated = false;
    QdPilot* pkPilot = QdWorld::CreatePilot(pkUnit, bCreated);
    ASSERT_TRUE(bCreated);
    auto* pkMonster = dynamic_cast<QdActorMonster*>(pkPilot->GetWorldObject());
    ASSERT_NE(pkMonster, nullptr);
    EXPECT_EQ(pkMonster->GetFlightKind(), kCase.iFlightKind) << kCase.eType << " " << kCase.iFlying;
  }
  Pilots().ClearAllPilots();
  // The local references still hold the actors after the pilots are gone, so their pilot pointers
  // are cleared before anything can follow them.
  for (const NiPointer<QdActorMonster>& spMonster : kMonsters) spMonster->SetPilot(nullptr);
}

}  // namespace

namespace {

// Records what the position handler reports and lets a test decide, through one flag, whether the
// server may move an actor.
class PositionServices : public RecordingWorldServices {
 public:
  void BufferReservedPacket(const Kt::GUID& kGuid, const Kt::Stream& kPacket) override {
    // Stores the bytes themselves, so the record does not depend on the packet's lifetime.
    buffered.emplace_back(kGuid, kPacket.Data());
  }
  bool IsForcePosition(QdIWorldObject&) override { return forcePosition; }
  void OnMyPositionChanged(const Kt::GUID& kGuid, uint8_t byKind) override { myMoves.emplace_back(kGuid, byKind); }
  std::vector<std::pair<Kt::GUID, Kt::Stream::Bytes>> buffered;
  std::vector<std::pair<Kt::GUID, uint8_t>> myMoves;
  bool forcePosition = true;
};

// Packet 63 by hand: type, kind, GUID bytes, x, y, z (floats, little end).
Kt::Stream PositionPacket(const Kt::GUID& kGuid, float fZ) {
  Kt::Stream kPacket;
  // The first two bytes are the type 63 with the low byte first, and the 3 is the kind. After them
  // come 16 GUID bytes and three floats of 4 bytes.
  const uint8_t abyHead[] = {63, 0, 3};
  kPacket.Push(abyHead, sizeof(abyHead));
  kPacket.Push(&kGuid, sizeof(kGuid));
  const float afPoint[] = {10.0f, 20.0f, fZ};
  kPacket.Push(afPoint, sizeof(afPoint));
  uint16_t usType = 0;
  // The handler expects the type to have been read already, so it is popped here and reading goes
  // on at the kind.
  kPacket.Pop(usType);
  return kPacket;
}

}  // namespace

TEST_F(WorldPilots, TheServerPutsAnActorAboveItsNewPlace) {
  PositionServices kServices;
  Load("<WORLD/>");
  CUnit* pkUnit = Unit(UT_MONSTER, 60, 7);
  // The handler finds its target by GUID in the registry, so the pilot is made there and then
  // given the test's unit and actor.
  QdPilot* pkPilot = Pilots().NewPilot(pkUnit->GetID(), 7, 1, nullptr);
  ASSERT_NE(pkPilot, nullptr);
  pkPilot->SetUnit(pkUnit);
  NiPointer<PositionRecordingActor> spActor = new PositionRecordingActor;
  pkPilot->SetWorldObject(spActor);
  Kt::Stream kPacket = PositionPacket(pkUnit->GetID(), 100.0f);
  world->Recv_PT_M_C_UNIT_POS_CHANGE(kPacket);
  // The sent height 100 becomes 125: the actor is put 25 above the place in the packet, and the
  // unit takes the same height.
  EXPECT_EQ(spActor->placedAt, std::vector<NiPoint3>{NiPoint3(10, 20, 125)});
  EXPECT_EQ(pkUnit->GetPos().z, 125.0f);
  EXPECT_TRUE(kServices.myMoves.empty()) << "not the local player";

  // The local player's move hands the packet's kind (3) on.
  spActor->SetPilot(pkPilot);
  // In the first part the actor had no pilot or GUID set by the test. Now it gets both, and the
  // hook names that GUID as the local player's, so the move is reported.
  const Kt::GUID kMine = pkUnit->GetID();
  spActor->SetGuid(kMine);
  worldobject::Seams().isMyPlayer = [kMine](const Kt::GUID& kGuid) { return kGuid == kMine; };
  Kt::Stream kMyMove = PositionPacket(kMine, 100.0f);
  world->Recv_PT_M_C_UNIT_POS_CHANGE(kMyMove);
  worldobject::Seams().isMyPlayer = nullptr;
  spActor->SetPilot(nullptr);
  ASSERT_EQ(kServices.myMoves.size(), 1u);
  EXPECT_EQ(kServices.myMoves[0], std::make_pair(kMine, uint8_t{3}));

  // An accepted packet would have put the actor at 325. The two earlier placements and the height
  // 125 show that neither actor nor unit followed.
  kServices.forcePosition = false;
  Kt::Stream kKept = PositionPacket(pkUnit->GetID(), 300.0f);
  world->Recv_PT_M_C_UNIT_POS_CHANGE(kKept);
  EXPECT_EQ(spActor->placedAt.size(), 2u) << "an actor the server may not move stays";
  EXPECT_EQ(pkUnit->GetPos().z, 125.0f);
  // The pilot stays registered until the fixture clears it, so it first lets go of the local actor
  // and of the unit the fixture owns.
  pkPilot->SetWorldObject(nullptr);
  pkPilot->SetUnit(nullptr);

  const Kt::GUID kWaiting = PilotGuid(61);
  // This GUID is marked as reserved and has no pilot. The packet is neither applied nor kept for
  // later.
  kServices.reserved.insert(kWaiting);
  Kt::Stream kEarly = PositionPacket(kWaiting, 5.0f);
  world->Recv_PT_M_C_UNIT_POS_CHANGE(kEarly);
  EXPECT_TRUE(kServices.buffered.empty()) << "a unit still being built is placed where its record says";

  Kt::Stream kShort = PositionPacket(kWaiting, 5.0f);
  // Cutting one byte leaves the last float incomplete, so the handler must notice the missing data
  // before it uses the position.
  kShort.Data().resize(kShort.Data().size() - 1);
  EngineLogCapture kLog(8);
  world->Recv_PT_M_C_UNIT_POS_CHANGE(kShort);
  EXPECT_TRUE(kLog.Saw("[QdWorld] UnitPosChange: a short packet is dropped")) << "a cut packet is dropped";
}

namespace {

// Returns a list the test prepares and notes which map was asked about.
class NpcEventServices : public RecordingWorldServices {
 public:
  bool GetNpcEventVisibility(int32_t iMapNo, std::vector<std::pair<Kt::GUID, bool>>& kOut) override {
    askedMap = iMapNo;
    kOut = answer;
    return true;
  }
  std::vector<std::pair<Kt::GUID, bool>> answer;
  int32_t askedMap = 0;
};

}  // namespace

TEST_F(WorldPilots, NpcEventsShowAndHideTheirNpcs) {
  NpcEventServices kServices;
  Load("<WORLD/>");
  world->SetMapNo(9018);
  CUnit* pkUnit = Unit(UT_NPC, 70, 7);
  QdPilot* pkPilot = Pilots().NewPilot(pkUnit->GetID(), 7, 1, nullptr);
  ASSERT_NE(pkPilot, nullptr);
  NiPointer<QdActor> spNpc = new QdActor;
  pkPilot->SetWorldObject(spNpc);
  // True in this list means hidden: the first NPC becomes culled. Id 71 has no pilot, so its entry
  // must pass without effect.
  kServices.answer = {{pkUnit->GetID(), true}, {PilotGuid(71), false}};
  world->RefreshNpcEventVisibility();
  EXPECT_EQ(kServices.askedMap, 9018);
  EXPECT_TRUE(spNpc->GetAppCulled());
  // The same NPC with false is shown again, so the refresh works in both directions.
  kServices.answer = {{pkUnit->GetID(), false}};
  world->RefreshNpcEventVisibility();
  EXPECT_FALSE(spNpc->GetAppCulled());
  // The registered pilot outlives this test's body, so the local actor is taken from it first.
  pkPilot->SetWorldObject(nullptr);
}

// A world-event record hides an NPC through its pilot's actor: the actor's
// own hidden flag follows, which picking reads.
TEST_F(WorldPilots, AnActorIsHiddenThroughItsPilot) {
  Load("<WORLD/>");
  auto* pkPilot = new QdPilot;
  NiPointer<QdActor> spActor = new QdActor;
  pkPilot->SetWorldObject(spActor);
  const int32_t iKeptSwitch = g_iUseAddUnitThread;
  // The switch is on just for the registration; it goes back at once, so the hiding calls run with
  // the previous setting.
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(PilotGuid(80), pkPilot));
  g_iUseAddUnitThread = iKeptSwitch;
  // Hiding sets two things, the actor's own flag and the culling of its node, and both are
  // checked.
  EXPECT_TRUE(world->SetActorHidden(PilotGuid(80), true));
  EXPECT_TRUE(spActor->IsHide());
  EXPECT_TRUE(spActor->GetAppCulled());
  EXPECT_TRUE(world->SetActorHidden(PilotGuid(80), false));
  EXPECT_FALSE(spActor->IsHide());
  EXPECT_FALSE(world->SetActorHidden(PilotGuid(81), true)) << "no pilot";
  pkPilot->SetWorldObject(nullptr);
  // The local actor has been detached before this, so taking the pilot out of the registry leaves
  // the actor to the test's reference.
  EXPECT_TRUE(Pilots().RemovePilot(PilotGuid(80)));
}
