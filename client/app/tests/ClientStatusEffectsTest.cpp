// The program's status effects on its actors: effects the servers announce
// for a unit whose pilot is still being built wait for it and apply once its
// actor has loaded, without a later notice for the unit; the effects'
// 64-bit particle slot keys each take one of the actor's own slots.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/RecordingHeadBuffIconList.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/QdNifParticle.h"
#include "engine/scene/NiNode.h"
#include "engine/animation/NiVisController.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddInfo.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int32_t kEffectNo = 10100;
// An effect whose start shows a head icon (ability 50005).
constexpr int32_t kIconEffectNo = 10200;

// An actor whose model is a root with a "head" node.
class HeadActor : public QdActor {
 public:
  HeadActor() : m_spRoot(new NiNode) {
    NiPointer<NiNode> spHead = new NiNode;
    spHead->SetName("head");
    m_spRoot->AttachChild(spHead);
  }
  NiAVObject* GetNIFRoot() const override { return m_spRoot; }

 private:
  NiPointer<NiNode> m_spRoot;
};

class ReservedStatusEffectsTest : public ::testing::Test {
 protected:
  apptest::SavedActorHooks m_kSavedHooks;  // made first, restored last
  void SetUp() override {
    CEffectDefMgr::CONT_ROW kDefs;
    CEffectDefMgr::CONT_ABIL_ROW kAbils;
    tagTBL_DEF_EFFECT kDef;
    kDef.f1[0] = kEffectNo;
    kDef.f4[0] = 1;
    kDef.f6 = 60000;
    kDef.abilRows[0] = kEffectNo;
    kDefs[tagTBL_KEY<int>(kEffectNo)] = kDef;
    kAbils[tagTBL_KEY<int>(kEffectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(kEffectNo, {});
    kDef.f1[0] = kIconEffectNo;
    kDef.abilRows[0] = kIconEffectNo;
    kDefs[tagTBL_KEY<int>(kIconEffectNo)] = kDef;
    kAbils[tagTBL_KEY<int>(kIconEffectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(kIconEffectNo, {{50005, 1}});
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(kDefs, kAbils));
    InstallClientActorServices();
    m_kGuid = Kt::GUID::Create();
    m_pkPilot = new QdPilot;
    m_pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, m_kGuid));
    m_spActor = new HeadActor;
    m_pkPilot->SetWorldObject(m_spActor);
    m_spActor->SetPilot(m_pkPilot);
  }
  void TearDown() override {
    ActorServices& kServices = ActorServices::Get();
    kServices.createHeadBuffIconList = nullptr;
    kServices.removeHeadBuffIconList = nullptr;
    kServices.headBuffIconsEnabled = nullptr;
    m_spActor->SetPilot(nullptr);
    if (!Pilots().RemovePilot(m_kGuid)) delete m_pkPilot;
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    QdStatusEffectMan::Instance().ClearAllReservedEffects();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
  }

  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  bool HasEffect() const { return m_pkPilot->GetUnit()->GetEffectMgr().FindEffect(kEffectNo, true) != nullptr; }
  void Place() {
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(Pilots().InsertPilot(m_kGuid, m_pkPilot));
    g_iUseAddUnitThread = 0;
  }
  // The actor as the status effects see it; null before Place.
  IStatusEffectActor* Face() const {
    IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
    return pkFace != nullptr ? pkFace->GetActor() : nullptr;
  }

  Kt::GUID m_kGuid;
  QdPilot* m_pkPilot = nullptr;
  NiPointer<QdActor> m_spActor;
};

TEST_F(ReservedStatusEffectsTest, AnEffectKeptForAUnitBeingBuiltAppliesWhenItsActorHasLoaded) {
  ASSERT_TRUE(ActorServices::Get().applyReservedEffects);
  SStatusEffectAddInfo kAdd;
  kAdd.kTargetGuid = m_kGuid;
  kAdd.iEffectID = kEffectNo;
  kAdd.dwEndTime = 60000;
  QdStatusEffectMan::Instance().ReserveAddEffect(kAdd);
  EXPECT_FALSE(HasEffect()) << "no pilot yet: the effect waits";
  Place();
  EXPECT_FALSE(HasEffect());
  m_spActor->DoLoadingComplete();
  EXPECT_TRUE(HasEffect());
  // Applied once: nothing is left waiting for the unit.
  m_pkPilot->GetUnit()->DeleteEffect(kEffectNo, false);
  m_spActor->SetLoadingDone(false);
  m_spActor->DoLoadingComplete();
  EXPECT_FALSE(HasEffect());
}

}  // namespace

namespace {

TEST_F(ReservedStatusEffectsTest, ParticleSlotKeysPast32BitsTakeTheActorsOwnSlots) {
  QdWorld kWorld;
  Place();
  IStatusEffectActor* pkActor = Face();
  ASSERT_NE(pkActor, nullptr);
  const int64_t iLate = int64_t{2148} * 1000000;
  NiPointer<QdNifParticle> spFirst = new QdNifParticle;
  NiPointer<QdNifParticle> spSecond = new QdNifParticle;
  ASSERT_TRUE(pkActor->AttachTo(iLate, "head", spFirst));
  ASSERT_TRUE(pkActor->AttachTo(iLate + 1, "head", spSecond));
  const QdIWorldObject::AttachedMap& kAttached = m_spActor->GetAttachedObjects();
  ASSERT_EQ(kAttached.size(), 2u);
  for (const auto& [iSlot, spObject] : kAttached) EXPECT_GE(iSlot, QdIWorldObject::kFirstEffectSlot);
  pkActor->DetachFrom(iLate, false);
  ASSERT_EQ(kAttached.size(), 1u);
  EXPECT_EQ(kAttached.begin()->second, spSecond);
  pkActor->DetachFrom(iLate, false);
  EXPECT_EQ(kAttached.size(), 1u) << "a key detached once holds nothing";
}

}  // namespace

namespace {

// The status effects show and take off the icons over the actor's head
// through the actor's own row.
TEST_F(ReservedStatusEffectsTest, EffectsShowAndTakeOffTheirIconsOnTheActorsRow) {
  RecordingHeadBuffRows kRows;
  kRows.Install(ActorServices::Get());
  QdWorld kWorld;
  Place();
  ASSERT_TRUE(m_spActor->BeforeUse());
  IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
  ASSERT_NE(pkFace, nullptr);
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  for (int32_t iEffect : {kEffectNo, kIconEffectNo}) {
    SStatusEffectAddInfo kAdd;
    kAdd.kTargetGuid = m_kGuid;
    kAdd.iEffectID = iEffect;
    kAdd.dwEndTime = 60000;
    ASSERT_TRUE(kEffects.AddStatusEffectFromInfo(kAdd));
  }
  kEffects.RemoveStatusEffect(pkFace, kIconEffectNo);
  kEffects.RemoveAllStatusEffect(pkFace, true);
  // Each start takes an earlier instance of its effect off first; only the
  // effect that asks for an icon adds one.
  EXPECT_EQ(kRows.log, (std::vector<std::string>{"row1 made", "row1 remove 10100", "row1 remove 10200",
                                                 "row1 add 10200", "row1 remove 10200", "row1 remove all"}));
}

// The effects reach the actor's own members: node rotations of its model,
// its base scale and its tint.
TEST_F(ReservedStatusEffectsTest, TheActorsFaceTurnsToTheActorsOwnMembers) {
  QdWorld kWorld;
  Place();
  IStatusEffectActor* pkActor = Face();
  ASSERT_NE(pkActor, nullptr);
  NiAVObject* pkHead = m_spActor->GetNIFRoot()->FindByName("head");
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(0.5f);
  pkHead->SetRotate(kTurn);
  m_spActor->GetNIFRoot()->Update(0.0f);
  EXPECT_EQ(pkActor->GetNodeWorldRotate("head"), pkHead->GetWorldRotate());
  EXPECT_EQ(pkActor->GetNodeWorldRotate("nowhere"), pkActor->GetRotate());
  EXPECT_EQ(pkActor->GetBaseScale(), 1.0f) << "no definition: base scale 1";
  EXPECT_EQ(pkActor->GetSubPlayerActor(), nullptr) << "a monster has no companion";
  // Each tint fade starts from the last target.
  pkActor->SetDiffuseTransition(NiColor(1.0f, 0.0f, 0.0f), 0.5f);
  pkActor->SetDiffuseTransition(NiColor(0.0f, 0.0f, 1.0f), 0.5f);
  EXPECT_EQ(m_spActor->GetCurrentTintColor(), NiColor(1.0f, 0.0f, 0.0f));
}

// An effect's own sound plays and stops by its id; its particles run their
// record's phase ahead.
TEST(ClientStatusEffectWorldTest, SoundsGoToTheSoundManagerAndPhasesToTheControllers) {
  QdSoundMan& kSounds = QdSoundMan::Instance();
  kSounds.Init({{"se_burning", QdSoundMan::TableEntry{}}});
  QdClientStatusEffectWorld& kWorld = QdClientStatusEffectWorld::Instance();
  kWorld.PlaySound("se_burning", nullptr, 0);
  kWorld.StopSound("se_burning");
  const std::vector<QdSoundMan::Request> kRequests = kSounds.TakeRequests();
  kSounds.Shutdown();
  ASSERT_EQ(kRequests.size(), 2u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::PLAY_ID);
  EXPECT_EQ(kRequests[0].name, "se_burning");
  EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::STOP_ID);

  NiPointer<QdNifParticle> spEffect = new QdNifParticle;
  auto* pkChild = new NiNode;
  spEffect->AttachChild(pkChild);
  auto* pkController = new NiVisController;
  pkController->SetTarget(pkChild);
  kWorld.SetEffectPhase(spEffect, 250);
  EXPECT_FLOAT_EQ(pkController->GetPhase(), 0.25f);
}

}  // namespace
