// The program's status-effect wiring: an effect notice for a registered
// pilot reaches its real actor through the installed port, the program's
// status-effect world and the actor's face.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <new>
#include <utility>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/QdLocalManager.h"
#include "client/app/SSlotEx.h"
#include "client/features/statuseffects/StatusEffectInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStatusEffectPort.h"
#include "client/net/records/SEffectNotify.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/NiPointer.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// A pilot over the test's unit, which it lets go unreleased.
class BridgePilot : public QdPilot {
 public:
  explicit BridgePilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // Cleared before the base destructor runs, which then finds no unit. The unit belongs to the
  // test and outlives the pilot's hold on it.
  ~BridgePilot() override { m_pkUnit = nullptr; }
};

// What the tests set program-wide is put back, and the pilot leaves the
// registry, whatever a test stopped at.
class ProgramStatusEffectsTest : public ::testing::Test {
 protected:
  // Initializers run in the order of the members' declaration. The services, seams and world are
  // therefore saved before the recorder is built and before the body installs the program's own,
  // and the unit exists before the pilot that takes its address.
  ProgramStatusEffectsTest()
      : m_kSavedServices(ActorServices::Get()),
        m_kSavedSeams(worldobject::Seams()),
        m_pkSavedWorld(IStatusEffectWorld::GetCurrent()),
        m_pkPilot(new BridgePilot(&m_kUnit)),
        m_spActor(new QdActor) {
    InstallStatusEffects();
    InstallClientActorServices();
    statuseffecttest::MakeStatusEffects(m_kServices);
    m_kServices.AddDocument("se_stone", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="STUN"/></STATUS_EFFECT>)");
    EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}}}));
    // The pilot is seated before it is named the player's, so the GUID already stands for a
    // registered pilot.
    Seat(m_pkPilot, m_spActor, m_kUnit.GetID());
    EXPECT_TRUE(Pilots().SetPlayerPilot(m_kUnit.GetID()));
  }
  // Taken down in the reverse sense: actor from pilot, pilot from registry, then the definitions,
  // and the saved services last. Removing a pilot tells the status effects through a hook in
  // ActorServices, which therefore has to be in place until then.
  ~ProgramStatusEffectsTest() override {
    m_spActor->SetPilot(nullptr);
    Pilots().ClearPlayer();
    // The result is not checked, since a test may already have removed the pilot.
    Pilots().RemovePilot(m_kUnit.GetID());
    QdLocalManager::DestroySingleton();
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    setest::ClearEffects();
    IStatusEffectWorld::SetCurrent(m_pkSavedWorld);
    ActorServices::Get() = m_kSavedServices;
    worldobject::Seams() = m_kSavedSeams;
  }

  static QdPilotMan& Pilots() { return QdPilotMan::Get(); }
  static QdClientStatusEffectWorld& Faces() { return QdClientStatusEffectWorld::Instance(); }
  // As the add-unit workers hand pilots in.
  static void Register(const Kt::GUID& kGuid, QdPilot* pkPilot) {
    // The flag is up for this one insertion only and is down again before the test goes on.
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
    g_iUseAddUnitThread = 0;
  }
  // The pilot with the actor as its world object, registered.
  static void Seat(QdPilot* pkPilot, QdActor* pkActor, const Kt::GUID& kGuid) {
    // Pilot and actor are linked both ways before the registration, so whoever finds the pilot in
    // the registry finds its actor too.
    pkPilot->SetWorldObject(pkActor);
    pkActor->SetPilot(pkPilot);
    Register(kGuid, pkPilot);
  }
  // The actor answers as the local player's.
  static void SeePlayers() {
    // These seams stay in force until the destructor puts the saved ones back, so a test calls
    // this at most for itself.
    worldobject::Seams().pilotGuid = [](const QdPilot* pkPilot) { return pkPilot->GetGuid(); };
    worldobject::Seams().isMyPlayer = [](const Kt::GUID& kGuid) { return Pilots().IsMyPlayer(kGuid); };
  }
  // A local input with the key sequence 5000, off.
  static QdLocalManager* MakeLocalInput() {
    auto* pkInput = new QdLocalManager;
    TiXmlDocument kDocument;
    kDocument.Parse(R"(<INPUT><SLOTEX UKEY="5000" KEY="1030^1031" PARAM="500"/></INPUT>)");
    EXPECT_TRUE(pkInput->ParseXml(kDocument.RootElement()));
    // From here the input is the program's singleton, and the fixture's DestroySingleton ends it.
    // A test must not delete the pointer it gets back.
    QdLocalManager::SetSelf(pkInput);
    return pkInput;
  }
  void DefineConfusion() {
    statuseffecttest::MakeStatusEffects(m_kServices);
    // INPUT_ID 5000 names the sequence that MakeLocalInput defines with UKEY 5000. The two numbers
    // have to stay equal for the effect to find it.
    m_kServices.AddDocument("se_confuse", R"(<STATUS_EFFECT TYPE="Confuse">
      <ITEM TYPE="INPUT_SLOT" INPUT_ID="5000" INPUT_ENABLE="TRUE"/><ITEM TYPE="INPUTDIR_REVERSE"/></STATUS_EFFECT>)");
    // The stone effect is listed again beside the new one, because one test shows both at the same
    // time.
    EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}}, {10200, 2, 60000, L"se_confuse", {}}}));
  }
  SEffectNotify Notice(int32_t iEffectNo) const {
    SEffectNotify kNotify;
    kNotify.kKey.kTargetGuid = m_kUnit.GetID();
    kNotify.kKey.iEffectNo = iEffectNo;
    // InfoOf carries this into iKey, and the actor shows it as iEffectKey. The start and end times
    // keep the record's defaults.
    kNotify.iValueA = 77;  // the key
    kNotify.iValueC = 3;
    return kNotify;
  }

  ActorServices m_kSavedServices;
  WorldObjectSeams m_kSavedSeams;
  IStatusEffectWorld* m_pkSavedWorld;
  ClientServicesRecorder m_kServices;
  FakeUnit m_kUnit;
  BridgePilot* m_pkPilot;
  NiPointer<QdActor> m_spActor;
};

TEST_F(ProgramStatusEffectsTest, ANoticeForThePlayerShowsItsEffectOnTheActorUntilTheActorDropsThemAll) {
  ASSERT_NE(Ports().statusEffects, nullptr);
  Ports().statusEffects->ApplyEffectNotify(Notice(10100));
  ASSERT_EQ(m_spActor->GetStatusEffects().size(), 1u);
  const QdActor::SStatusEffect& kShown = m_spActor->GetStatusEffects().front();
  EXPECT_EQ(kShown.iEffectNo, 10100);
  EXPECT_EQ(kShown.iEffectKey, 77) << "its scripts are given the effect's key";
  EXPECT_EQ(kShown.kXmlID, "se_stone");
  EXPECT_TRUE(m_spActor->IsStun());
  // The notice reaches the unit's own effect manager as well as the actor's display.
  EXPECT_NE(m_kUnit.GetEffectMgr().FindEffect(10100, true), nullptr);
  // Death takes every shown effect off through the actor's own hook.
  ActorServices::Get().removeAllStatusEffects(m_spActor);
  EXPECT_TRUE(m_spActor->GetStatusEffects().empty());
  EXPECT_FALSE(m_spActor->IsStun());
}

TEST_F(ProgramStatusEffectsTest, AnEffectByNameIsOneInstanceTheActorRemovesByItsNumber) {
  const int32_t iInstance = ActorServices::Get().addStatusEffectByName(m_spActor, "se_stone");
  ASSERT_GE(iInstance, 0);
  ASSERT_EQ(m_spActor->GetStatusEffects().size(), 1u);
  // iKey is the number of this one showing and is what removal asks for. It differs from
  // iEffectKey, which holds the key from the notice.
  EXPECT_EQ(m_spActor->GetStatusEffects().front().iKey, iInstance);
  // A name without a document gives -1, which can never be mistaken for an instance, as those
  // start at 0.
  EXPECT_EQ(ActorServices::Get().addStatusEffectByName(m_spActor, "se_missing"), -1);
  ActorServices::Get().removeStatusEffect(m_spActor, iInstance);
  EXPECT_TRUE(m_spActor->GetStatusEffects().empty());
}

TEST_F(ProgramStatusEffectsTest, AnActorWithoutARegisteredPilotGetsNoEffect) {
  NiPointer<QdActor> spStranger = new QdActor;
  EXPECT_FALSE(ActorServices::Get().addStatusEffect(spStranger, 10100, 1));
  EXPECT_EQ(ActorServices::Get().addStatusEffectByName(spStranger, "se_stone"), -1);
  // The same call with the seated actor succeeds, so the missing pilot is what made the ones above
  // fail.
  EXPECT_TRUE(ActorServices::Get().addStatusEffect(m_spActor, 10100, 1));
  EXPECT_EQ(m_spActor->GetStatusEffects().size(), 1u);
}

// The local player's effect switches the local input: a key sequence on
// and the movement keys reversed while it shows.
TEST_F(ProgramStatusEffectsTest, ThePlayersEffectSwitchesTheLocalInputWhileItShows) {
  DefineConfusion();
  SeePlayers();
  QdLocalManager* pkInput = MakeLocalInput();
  Ports().statusEffects->ApplyEffectNotify(Notice(10200));
  // MakeLocalInput defines a single sequence and leaves it off, so front() is the one the effect
  // has switched on.
  EXPECT_TRUE(pkInput->Sequences().front()->bEnabled);
  EXPECT_TRUE(pkInput->IsReverseMove());
  ActorServices::Get().removeAllStatusEffects(m_spActor);
  EXPECT_FALSE(pkInput->Sequences().front()->bEnabled);
  EXPECT_FALSE(pkInput->IsReverseMove());
}

// The world lets go of the actor first, then the registry of the pilot.
TEST_F(ProgramStatusEffectsTest, ThePlayersEffectsComeOffWhenTheRegistryLetsItsPilotGo) {
  DefineConfusion();
  SeePlayers();
  QdLocalManager* pkInput = MakeLocalInput();
  Ports().statusEffects->ApplyEffectNotify(Notice(10200));
  Ports().statusEffects->ApplyEffectNotify(Notice(10100));
  ASSERT_EQ(m_spActor->GetStatusEffects().size(), 2u);
  ASSERT_TRUE(pkInput->IsReverseMove());
  // The actor no longer knows its pilot when the registry removes it, and its effects must still
  // come off.
  m_spActor->SetPilot(nullptr);
  ASSERT_TRUE(Pilots().RemovePilot(m_kUnit.GetID()));
  EXPECT_TRUE(m_spActor->GetStatusEffects().empty());
  EXPECT_FALSE(m_spActor->IsStun());
  EXPECT_FALSE(pkInput->Sequences().front()->bEnabled);
  EXPECT_FALSE(pkInput->IsReverseMove());
}

TEST_F(ProgramStatusEffectsTest, ANewActorOfThePilotTakesOverTheEffectsOfTheOldOne) {
  Ports().statusEffects->ApplyEffectNotify(Notice(10100));
  ASSERT_TRUE(m_spActor->IsStun());
  NiPointer<QdActor> spNew = new QdActor;
  // The unit and its pilot stay; only the actor is exchanged. Nothing here removes or adds an
  // effect by hand.
  m_spActor->SetPilot(nullptr);
  m_pkPilot->SetWorldObject(spNew);
  spNew->SetPilot(m_pkPilot);
  // The checks on both actors come after this look-up. The test does not claim that the effects
  // have moved before it.
  IStatusEffectPilot* pkFace = Faces().FindPilot(m_kUnit.GetID());
  ASSERT_NE(pkFace, nullptr);
  EXPECT_TRUE(m_spActor->GetStatusEffects().empty()) << "the old actor lets its effects go";
  EXPECT_FALSE(m_spActor->IsStun());
  ASSERT_EQ(spNew->GetStatusEffects().size(), 1u) << "the unit's effect shows on the new actor";
  EXPECT_EQ(spNew->GetStatusEffects().front().iEffectNo, 10100);
  EXPECT_TRUE(spNew->IsStun());
  ASSERT_NE(pkFace->GetActor(), nullptr);
  EXPECT_EQ(pkFace->GetActor()->GetStatusEffectInstances().size(), 1u);
  // The new actor goes at the end of this body, before the fixture removes the pilot, so the pilot
  // is given the fixture's actor back.
  spNew->SetPilot(nullptr);
  m_pkPilot->SetWorldObject(m_spActor);
}

// A pilot whose storage is always the same place, as an allocator may
// hand a freed pilot's memory to the next one.
class ReusedPilot : public BridgePilot {
 public:
  using BridgePilot::BridgePilot;
  static void* operator new(size_t uiSize) {
    // The store has the size of a BridgePilot, so a ReusedPilot that gained members of its own
    // would be refused instead of written past the end.
    if (uiSize > sizeof(s_acStore)) throw std::bad_alloc();
    return s_acStore;
  }
  // Nothing is given back, since the store is static. The pilot's destructor still runs before
  // this, and only one such pilot may live at a time.
  static void operator delete(void*) {}

 private:
  alignas(BridgePilot) static inline unsigned char s_acStore[sizeof(BridgePilot)];
};

TEST_F(ProgramStatusEffectsTest, APilotMadeAgainAtTheSameAddressStartsWithoutTheOldEffects) {
  FakeUnit kUnit;
  NiPointer<QdActor> spActor = new QdActor;
  QdPilot* pkFirst = new ReusedPilot(&kUnit);
  Seat(pkFirst, spActor, kUnit.GetID());
  ASSERT_GE(ActorServices::Get().addStatusEffectByName(spActor, "se_stone"), 0);
  ASSERT_TRUE(spActor->IsStun());
  spActor->SetPilot(nullptr);
  ASSERT_TRUE(Pilots().RemovePilot(kUnit.GetID()));
  QdPilot* pkSecond = new ReusedPilot(&kUnit);
  // The whole test rests on this: at a different address, old effects could not be mistaken for
  // the new pilot's.
  ASSERT_EQ(pkSecond, pkFirst);
  Seat(pkSecond, spActor, kUnit.GetID());
  IStatusEffectPilot* pkFace = Faces().FindPilot(kUnit.GetID());
  ASSERT_NE(pkFace, nullptr);
  ASSERT_NE(pkFace->GetActor(), nullptr);
  EXPECT_TRUE(pkFace->GetActor()->GetStatusEffectInstances().empty());
  EXPECT_TRUE(spActor->GetStatusEffects().empty());
  EXPECT_FALSE(spActor->IsStun());
  // The unit is local to this test, so its pilot has to leave the registry before the unit goes.
  spActor->SetPilot(nullptr);
  Pilots().RemovePilot(kUnit.GetID());
}

// Look-ups run inside the manager's work on a face; none of them may take
// a face away, even one whose pilot has left the registry unannounced.
TEST_F(ProgramStatusEffectsTest, ALookUpLeavesEveryFaceItDidNotAskFor) {
  FakeUnit kUnit;
  NiPointer<QdActor> spActor = new QdActor;
  auto* pkPilot = new BridgePilot(&kUnit);
  Seat(pkPilot, spActor, kUnit.GetID());
  IStatusEffectPilot* pkFace = Faces().FindPilot(kUnit.GetID());
  ASSERT_NE(pkFace, nullptr);
  // With the hook taken out, the removal below goes unannounced and the face stays behind without
  // its pilot.
  auto fnForget = std::move(ActorServices::Get().forgetEffectPilot);
  ActorServices::Get().forgetEffectPilot = nullptr;
  spActor->SetPilot(nullptr);
  // The result is kept and asserted only after the hook is back, because a failed ASSERT returns
  // at once and would leave the hook empty.
  const bool bRemoved = Pilots().RemovePilot(kUnit.GetID());
  ActorServices::Get().forgetEffectPilot = std::move(fnForget);
  ASSERT_TRUE(bRemoved);
  // This asks for a different pilot. If the look-up cleared out stale faces on the way, pkFace
  // would no longer be valid below.
  ASSERT_NE(Faces().FindPilot(m_kUnit.GetID()), nullptr);
  IStatusEffectActor* pkActorFace = pkFace->GetActor();
  ASSERT_NE(pkActorFace, nullptr);
  EXPECT_TRUE(pkActorFace->GetStatusEffectInstances().empty());
  // The removal could not announce itself, so the face is dropped by hand; the world that holds it
  // is shared by all the tests.
  Faces().ForgetPilot(kUnit.GetID());
}

}  // namespace
