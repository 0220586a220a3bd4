// The program's status-effect wiring: an effect notice for a registered
// pilot reaches its real actor through the installed port, the program's
// status-effect world and the actor's face.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdLocalManager.h"
#include "client/app/SSlotEx.h"
#include "client/features/statuseffects/StatusEffectInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStatusEffectPort.h"
#include "client/net/records/SEffectNotify.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/NiPointer.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// A pilot over the test's unit, which it lets go unreleased.
class BridgePilot : public QdPilot {
 public:
  explicit BridgePilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~BridgePilot() override { m_pkUnit = nullptr; }
};

class ProgramStatusEffectsTest : public ::testing::Test {
 protected:
  ProgramStatusEffectsTest() : m_pkPilot(new BridgePilot(&m_kUnit)), m_spActor(new QdActor) {
    InstallStatusEffects();
    InstallClientActorServices();
    m_kServices.AddDocument("se_stone", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="STUN"/></STATUS_EFFECT>)");
    EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}}}));
    m_pkPilot->SetWorldObject(m_spActor);
    m_spActor->SetPilot(m_pkPilot);
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(m_kUnit.GetID(), m_pkPilot));
    g_iUseAddUnitThread = 0;
    EXPECT_TRUE(Pilots().SetPlayerPilot(m_kUnit.GetID()));
  }
  ~ProgramStatusEffectsTest() override {
    m_spActor->SetPilot(nullptr);
    Pilots().ClearPlayer();
    Pilots().RemovePilot(m_kUnit.GetID());
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    setest::ClearEffects();
    IStatusEffectWorld::SetCurrent(nullptr);
    ActorServices::Get() = ActorServices();
  }

  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  SEffectNotify Notice(int32_t iEffectNo) const {
    SEffectNotify kNotify;
    kNotify.kKey.kTargetGuid = m_kUnit.GetID();
    kNotify.kKey.iEffectNo = iEffectNo;
    kNotify.iValueC = 3;
    return kNotify;
  }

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
  EXPECT_EQ(kShown.iValue, 3);
  EXPECT_EQ(kShown.kXmlID, "se_stone");
  EXPECT_TRUE(m_spActor->IsStun());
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
  EXPECT_EQ(m_spActor->GetStatusEffects().front().iKey, iInstance);
  EXPECT_EQ(ActorServices::Get().addStatusEffectByName(m_spActor, "se_missing"), -1);
  ActorServices::Get().removeStatusEffect(m_spActor, iInstance);
  EXPECT_TRUE(m_spActor->GetStatusEffects().empty());
}

TEST_F(ProgramStatusEffectsTest, AnActorWithoutARegisteredPilotGetsNoEffect) {
  NiPointer<QdActor> spStranger = new QdActor;
  EXPECT_FALSE(ActorServices::Get().addStatusEffect(spStranger, 10100, 1));
  EXPECT_EQ(ActorServices::Get().addStatusEffectByName(spStranger, "se_stone"), -1);
  EXPECT_TRUE(ActorServices::Get().addStatusEffect(m_spActor, 10100, 1));
  EXPECT_EQ(m_spActor->GetStatusEffects().size(), 1u);
}

// The local player's effect switches the local input: a key sequence on
// and the movement keys reversed while it shows.
TEST_F(ProgramStatusEffectsTest, ThePlayersEffectSwitchesTheLocalInputWhileItShows) {
  m_kServices.AddDocument("se_confuse", R"(<STATUS_EFFECT TYPE="Confuse">
      <ITEM TYPE="INPUT_SLOT" INPUT_ID="5000" INPUT_ENABLE="TRUE"/><ITEM TYPE="INPUTDIR_REVERSE"/></STATUS_EFFECT>)");
  EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}}, {10200, 2, 60000, L"se_confuse", {}}}));
  worldobject::Seams().pilotGuid = [](const QdPilot* pkPilot) { return pkPilot->GetGuid(); };
  worldobject::Seams().isMyPlayer = [](const Kt::GUID& kGuid) { return Pilots().IsMyPlayer(kGuid); };
  auto* pkInput = new QdLocalManager;
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<INPUT><SLOTEX UKEY="5000" KEY="1030^1031" PARAM="500"/></INPUT>)");
  ASSERT_TRUE(pkInput->ParseXml(kDocument.RootElement()));
  QdLocalManager::SetSelf(pkInput);
  Ports().statusEffects->ApplyEffectNotify(Notice(10200));
  EXPECT_TRUE(pkInput->Sequences().front()->bEnabled);
  EXPECT_TRUE(pkInput->IsReverseMove());
  ActorServices::Get().removeAllStatusEffects(m_spActor);
  EXPECT_FALSE(pkInput->Sequences().front()->bEnabled);
  EXPECT_FALSE(pkInput->IsReverseMove());
  QdLocalManager::DestroySingleton();
  worldobject::Seams() = WorldObjectSeams();
}

}  // namespace
