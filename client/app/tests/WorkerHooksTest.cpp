// The program's side of the add-unit worker's hooks: the pilot registry's
// reservations, the current world's queue, ground boxes of the local player
// and the owners of pets and sub-players.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdClientWorkerHooks.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// An object whose overrides do nothing, so a test can make one without a renderer, an action or a
// definition file.
class BuiltObject : public QdIWorldObject {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
};

// The hooks, the services and the add-unit mode are all process-wide, so SetUp installs them for
// each test and TearDown puts back the defaults. The tests call the hooks through ClientHooks()
// and then look at the singletons behind them.
class WorkerHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdWorldServices::Set(&m_kServices);
    InstallClientWorkerHooks();
    g_iUseAddUnitThread = 1;
  }
  void TearDown() override {
    // The pilots go first, while the services and hooks are still installed. RemovePilot has to
    // accept a guid whose pilot is already gone, since the last test removes the player's pilot
    // itself before this loop meets it again.
    for (const Kt::GUID& kGuid : m_kRegistered) QdPilotMan::Get().RemovePilot(kGuid);
    QdPilotMan::Get().ClearPlayer();
    ClientHooks() = QdClientHooks();
    QdWorldServices::Set(nullptr);
    g_iUseAddUnitThread = 0;
    // Flushed last, when no registered pilot points to a unit any more.
    Units().ReleaseFlush();
  }
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

  // A registered pilot of a new unit of the type.
  CUnit* Registered(EUnitType eType) {
    // The pilot is registered under the same guid as its unit, so a test can look it up by the
    // unit's GetID(). Once InsertPilot succeeds the registry keeps the pilot; if it fails the
    // pilot is deleted here. ADD_FAILURE does not leave the test, so callers must check for null.
    const Kt::GUID kGuid = Kt::GUID::Create();
    CUnit* pkUnit = Units().CreateUnit(eType, kGuid);
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(pkUnit);
    if (!QdPilotMan::Get().InsertPilot(kGuid, pkPilot)) {
      ADD_FAILURE() << "not registered";
      delete pkPilot;
      return nullptr;
    }
    m_kRegistered.push_back(kGuid);
    return pkUnit;
  }

  QdClientWorldServices m_kServices;
  // Guids that TearDown takes out of the registry. Registered() adds its own; a test whose pilot
  // is registered by the world's frame has to add the guid by hand.
  std::vector<Kt::GUID> m_kRegistered;
};

// The whole road: the add-unit group builds the pilot, the world's next
// frame places it and registers it, and the reservation ends.
TEST_F(WorkerHooksTest, AnAnnouncedUnitIsBuiltOnAWorkerAndPlacedByTheWorldsFrame) {
  ClientServicesRecorder kRecorder;
  kRecorder.files["ClassNo.xml"] = "<CLASS><ITEM NO='7' ID='wolf'/></CLASS>";
  QdPilotMan::Get().ReadClassID("ClassNo.xml");
  std::vector<NiPointer<BuiltObject>> kMade;
  // The seam stands in for the loading of a real object. The lambda holds kMade by reference, so
  // the seam is reset at the end of the test, before kMade is gone. kMade also keeps a reference
  // to the object, so the pointer comparisons below stay valid.
  Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [&kMade](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
    kMade.push_back(new BuiltObject);
    return kMade.back();
  };
  auto spWorld = std::make_unique<QdWorld>();
  const Kt::GUID kGuid = Kt::GUID::Create();
  CUnit* pkUnit = Units().CreateUnit(UT_MONSTER, kGuid);
  // The 7 is the NO of the row in ClassNo.xml above.
  pkUnit->SetAbil(2, 7, false, false);
  pkUnit->SetAbil(101, 100, false, false);

  // The world going hands the placed object to the deletion worker.
  apptest::StoppedDeletionWorker kStopped;
  QdClientWorkerThread kGroup(QdClientWorkerThread::ADD_UNIT);
  ASSERT_TRUE(kGroup.Start(1, -1));
  ASSERT_TRUE(kGroup.DoAddUnit(pkUnit, spWorld.get(), 0));
  // This holds however far the worker has got: building the pilot does not end the reservation,
  // only placing it in processAddUnitQueue does.
  EXPECT_TRUE(QdPilotMan::Get().IsReservedPilot(kGuid));
  ASSERT_TRUE(apptest::RunWorksPostedSoFar(kGroup));
  // The posted work has already run by now. Joining before the queue is read means no worker can
  // still be changing it.
  kGroup.SetStop(true);
  kGroup.Join();
  ASSERT_EQ(spWorld->GetAddUnitQueueSize(), 1u);
  EXPECT_EQ(QdPilotMan::Get().FindPilot(kGuid), nullptr) << "not before it is placed";

  spWorld->processAddUnitQueue(0);
  // Noted before the assertions, so TearDown removes the pilot even if one of them leaves the test
  // early.
  m_kRegistered.push_back(kGuid);
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  ASSERT_NE(pkPilot, nullptr);
  ASSERT_EQ(kMade.size(), 1u);
  EXPECT_EQ(pkPilot->GetWorldObject(), kMade[0]);
  EXPECT_EQ(spWorld->FindObject(kGuid), kMade[0]);
  EXPECT_FALSE(QdPilotMan::Get().IsReservedPilot(kGuid));
  spWorld.reset();
  Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
}

// The hooks keep no list of their own: what they insert shows in QdPilotMan, and what they remove
// is gone from it. A reserved guid does not count as a pilot; hasPilot is true only once a pilot
// is registered.
TEST_F(WorkerHooksTest, AReservationIsTheRegistrysAndEndsWithItsRemoval) {
  const QdClientHooks& kHooks = ClientHooks();
  const Kt::GUID kGuid = Kt::GUID::Create();
  ASSERT_TRUE(kHooks.insertReservedPilot(kGuid, UT_MONSTER));
  EXPECT_TRUE(QdPilotMan::Get().IsReservedPilot(kGuid));
  EXPECT_TRUE(kHooks.isReservedPilot(kGuid));
  EXPECT_FALSE(kHooks.hasPilot(kGuid));
  kHooks.removeReservedPilot(kGuid);
  EXPECT_FALSE(QdPilotMan::Get().IsReservedPilot(kGuid));
  const CUnit* pkPlaced = Registered(UT_MONSTER);
  ASSERT_NE(pkPlaced, nullptr);
  EXPECT_TRUE(kHooks.hasPilot(pkPlaced->GetID()));
}

// A unit built for the current world waits in its queue; one built for a
// world that has gone is freed with its pilot.
TEST_F(WorkerHooksTest, ABuiltUnitGoesToTheCurrentWorldsQueueOrIsFreed) {
  const QdClientHooks& kHooks = ClientHooks();
  // A QdWorld becomes the current world when it is constructed and stops being so when it is
  // destroyed; the hook follows both.
  EXPECT_EQ(kHooks.currentWorld(), nullptr);
  auto spWorld = std::make_unique<QdWorld>();
  EXPECT_EQ(kHooks.currentWorld(), spWorld.get());

  CUnit* pkUnit = Units().CreateUnit(UT_MONSTER, Kt::GUID::Create());
  kHooks.addUnit(spWorld.get(), pkUnit, new QdPilot, 1.5f);
  EXPECT_EQ(spWorld->GetAddUnitQueueSize(), 1u);

  const size_t uiReleased = Units().GetReleaseCount();
  // A made-up address that only differs from the current world's. The hook must compare it and
  // never follow it, because a world that has gone cannot be read.
  auto* pkGone = reinterpret_cast<QdWorld*>(0x1000);
  const Kt::GUID kLate = Kt::GUID::Create();
  // The late unit is reserved first, to show that freeing it also ends its reservation. Otherwise
  // the guid would stay reserved for a unit that no longer exists.
  ASSERT_TRUE(kHooks.insertReservedPilot(kLate, UT_MONSTER));
  kHooks.addUnit(pkGone, Units().CreateUnit(UT_MONSTER, kLate), new QdPilot, 1.5f);
  EXPECT_EQ(Units().GetReleaseCount(), uiReleased + 1);
  EXPECT_FALSE(kHooks.isReservedPilot(kLate));
  EXPECT_EQ(spWorld->GetAddUnitQueueSize(), 1u);
  spWorld.reset();
  EXPECT_EQ(kHooks.currentWorld(), nullptr);
}

// The world drains its add-unit queue only while the switch is exactly 1.
TEST_F(WorkerHooksTest, TheQueueIsDrainedOnlyWithTheWorkersOn) {
  // Mode 2 is a setting of its own, in which definitions load no models, so a plain non-zero check
  // would be wrong here.
  for (const int32_t iSwitch : {0, 1, 2}) {
    g_iUseAddUnitThread = iSwitch;
    EXPECT_EQ(m_kServices.UseAddUnitThread(), iSwitch == 1) << iSwitch;
  }
}

TEST_F(WorkerHooksTest, ABoxIsThePlayersWhenItMayTakeIt) {
  const QdClientHooks& kHooks = ClientHooks();
  CUnit* pkPlayer = Registered(UT_PLAYER);
  ASSERT_NE(pkPlayer, nullptr);
  auto spWorld = std::make_unique<QdWorld>();
  auto* pkBox = dynamic_cast<QdGroundItemBox*>(Units().CreateUnit(UT_GROUNDBOX, Kt::GUID::Create()));
  ASSERT_NE(pkBox, nullptr);
  // The player's pilot is registered but not yet set as the local one, so even a box without
  // owners is not his.
  EXPECT_FALSE(kHooks.isMyDropBox(spWorld.get(), pkBox)) << "no local player";
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(pkPlayer->GetID()));
  // A box without owners is anyone's, one with owners belongs to those listed: the player as
  // second of two owners may take it, a lone stranger's box is not his. The empty case has to come
  // first, because SetOwners is skipped for it and the box must still be as created.
  const struct {
    std::vector<Kt::GUID> kOwners;
    bool bMine;
  } kCases[] = {{{}, true}, {{Kt::GUID::Create(), pkPlayer->GetID()}, true}, {{Kt::GUID::Create()}, false}};
  for (const auto& kCase : kCases) {
    if (!kCase.kOwners.empty()) pkBox->SetOwners(kCase.kOwners);
    EXPECT_EQ(kHooks.isMyDropBox(spWorld.get(), pkBox), kCase.bMine) << kCase.kOwners.size();
  }
  EXPECT_FALSE(kHooks.isMyDropBox(nullptr, pkBox)) << "no world";
  EXPECT_FALSE(kHooks.isMyDropBox(spWorld.get(), pkPlayer)) << "not a box";
  // The box has no registered pilot, so TearDown would not reach it.
  Units().ReleaseUnit(pkBox);
}

// linkOwner works out the link anew at each call. For a pet it looks up the caller, who must be a
// player already added to the world; for a player it looks up the sub-player he names and writes
// the link into that one.
TEST_F(WorkerHooksTest, PetsAndSubPlayersLearnTheirOwnersBeforeTheyAreBuilt) {
  const QdClientHooks& kHooks = ClientHooks();
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Registered(UT_PLAYER));
  auto* pkSub = dynamic_cast<QdSubPlayer*>(Registered(UT_SUB_PLAYER));
  ASSERT_NE(pkPlayer, nullptr);
  ASSERT_NE(pkSub, nullptr);

  auto* pkPet = dynamic_cast<QdPet*>(Units().CreateUnit(UT_PET, Kt::GUID::Create()));
  ASSERT_NE(pkPet, nullptr);
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), nullptr) << "no caller";
  pkPet->SetCaller(pkPlayer->GetID());
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), nullptr) << "the caller is not in the world yet";
  pkPlayer->SetAddedToWorld(true);
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), pkPlayer);
  // With the caller out of the world again, the next call has to clear the owner set just before,
  // not leave it standing.
  pkPlayer->SetAddedToWorld(false);
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), nullptr) << "an earlier link is not kept";
  pkPet->SetCaller(pkSub->GetID());
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), nullptr) << "the caller's unit is no player";
  pkPet->SetCaller(pkPlayer->GetID());
  pkPlayer->SetAddedToWorld(true);
  kHooks.linkOwner(pkPet);
  EXPECT_EQ(pkPet->GetOwner(), pkPlayer);
  pkPlayer->SetAddedToWorld(false);

  auto* pkNewPlayer = dynamic_cast<QdPlayer*>(Units().CreateUnit(UT_PLAYER, Kt::GUID::Create()));
  ASSERT_NE(pkNewPlayer, nullptr);
  kHooks.linkOwner(pkNewPlayer);
  EXPECT_EQ(pkSub->GetOwner(), nullptr) << "no sub-player named";
  pkNewPlayer->SetSubPlayerGuid(pkPlayer->GetID());
  kHooks.linkOwner(pkNewPlayer);
  EXPECT_EQ(pkSub->GetOwner(), nullptr) << "the named unit is no sub-player";
  pkNewPlayer->SetSubPlayerGuid(pkSub->GetID());
  kHooks.linkOwner(pkNewPlayer);
  EXPECT_EQ(pkSub->GetOwner(), pkNewPlayer);
  // pkSub lives on until TearDown while pkNewPlayer is released below, so the link is cut first.
  pkSub->SetOwner(nullptr);
  pkPet->SetOwner(nullptr);
  Units().ReleaseUnit(pkPet);
  Units().ReleaseUnit(pkNewPlayer);
}

// A player leaving the world takes along the links his pet and his
// sub-player hold to his unit, which goes with him.
TEST_F(WorkerHooksTest, APlayerWhoLeavesIsNoLongerTheOwnerOfHisPetOrSubPlayer) {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(Registered(UT_PLAYER));
  auto* pkSub = dynamic_cast<QdSubPlayer*>(Registered(UT_SUB_PLAYER));
  auto* pkPet = dynamic_cast<QdPet*>(Registered(UT_PET));
  ASSERT_NE(pkPlayer, nullptr);
  ASSERT_NE(pkSub, nullptr);
  ASSERT_NE(pkPet, nullptr);
  // The item in the pet slot bears the pet unit's guid, which ties the player to this pet; the
  // sub-player is tied by the guid he names. Both links back to him are then set by hand.
  QdBase_Item kPetItem;
  kPetItem.SetItemNo(77);
  kPetItem.Guid(pkPet->GetID());
  ASSERT_EQ(pkPlayer->GetInven()->AddItemDirect(kPetItem, QdInventory::kPetSlot), Kt::S_OK);
  pkPlayer->SetAddedToWorld(true);
  pkPet->SetOwner(pkPlayer);
  pkPlayer->SetSubPlayerGuid(pkSub->GetID());
  pkSub->SetOwner(pkPlayer);

  // Held by a smart pointer, so the object outlives RemovePilot and its guid can still be read
  // afterwards.
  NiPointer<BuiltObject> spObject = new BuiltObject;
  spObject->SetGuid(pkPlayer->GetID());
  spObject->SetPilot(QdPilotMan::Get().FindPilot(pkPlayer->GetID()));
  m_kServices.RemovePilot(*spObject, true);
  EXPECT_EQ(QdPilotMan::Get().FindPilot(spObject->GetGuid()), nullptr);
  // The pet and the sub-player keep their own pilots, so their units can still be asked.
  EXPECT_EQ(pkPet->GetOwner(), nullptr);
  EXPECT_EQ(pkSub->GetOwner(), nullptr);
}

}  // namespace
