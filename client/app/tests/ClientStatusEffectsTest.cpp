// The program's status effects on its actors: effects the servers announce
// for a unit whose pilot is still being built wait for it and apply once its
// actor has loaded, without a later notice for the unit; the effects'
// 64-bit particle slot keys each take one of the actor's own slots.
#include <gtest/gtest.h>

#include <tuple>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/RecordingHeadBuffIconList.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientStatusEffectPilot.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/QdNifParticle.h"
#include "engine/scene/NiNode.h"
#include "engine/animation/NiVisController.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddArg.h"
#include "client/world/effects/SStatusEffectAddInfo.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int32_t kEffectNo = 10100;
// An effect whose start shows a head icon (ability 50005).
constexpr int32_t kIconEffectNo = 10200;
// An effect shown with the name (ability 50007).
constexpr int32_t kNameEffectNo = 10300;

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
    kDef.f1[0] = kNameEffectNo;
    kDef.abilRows[0] = kNameEffectNo;
    kDefs[tagTBL_KEY<int>(kNameEffectNo)] = kDef;
    kAbils[tagTBL_KEY<int>(kNameEffectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(kNameEffectNo, {{50007, 1}});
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
    Pilots().ClearPlayer();
    QdStatusEffectMan::Instance().ReleaseDefinitions();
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

// An invisible costume: the actor is unseen by its enemies and wears the
// effect's item while it is shown, and both end with it.
TEST_F(ReservedStatusEffectsTest, AnInvisibleCostumeHidesTheActorAndDressesItWhileShown) {
  ClientServicesRecorder kDocuments;
  kDocuments.AddDocument("se_cloak",
                         R"(<STATUS_EFFECT><ITEM TYPE="INVISIBLE" EQUIP_POS="3" EQUIP_ITEM="503"/></STATUS_EFFECT>)");
  QdWorld kWorld;
  Place();
  IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
  ASSERT_NE(pkFace, nullptr);
  QdStatusEffect* pkDef = QdStatusEffectMan::Instance().GetStatusEffectEx("se_cloak");
  ASSERT_NE(pkDef, nullptr);
  auto Look = [this] {
    int32_t iKind = 0;
    return m_spActor->GetAppearanceItemNo(3, iKind, QdActor::SAppearanceSources());
  };
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.Attach(pkFace, true);
  kInstance.ApplyEquipItem(pkFace->GetActor());
  EXPECT_TRUE(m_spActor->IsHalfHidden());
  EXPECT_EQ(Look(), 503);
  kInstance.Detach(pkFace);
  kInstance.RestoreEquipItem(pkFace->GetActor());
  EXPECT_FALSE(m_spActor->IsHalfHidden());
  EXPECT_EQ(Look(), 0);
}

// An effect shown with the name counts down over it from the effect's
// duration; only its own removal ends the count.
TEST_F(ReservedStatusEffectsTest, AnEffectShownWithTheNameCountsDownUntilItIsRemoved) {
  QdWorld kWorld;
  Place();
  IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
  ASSERT_NE(pkFace, nullptr);
  SStatusEffectAddInfo kAdd;
  kAdd.kTargetGuid = m_kGuid;
  kAdd.iEffectID = kNameEffectNo;
  kAdd.dwEndTime = 60000;
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  ASSERT_TRUE(kEffects.AddStatusEffectFromInfo(kAdd));
  EXPECT_EQ(m_spActor->GetEffectCountDownSeconds(), 60);
  kEffects.RemoveStatusEffect(pkFace, kEffectNo);
  EXPECT_EQ(m_spActor->GetEffectCountDownSeconds(), 60);
  kEffects.RemoveStatusEffect(pkFace, kNameEffectNo);
  EXPECT_EQ(m_spActor->GetEffectCountDownSeconds(), 0);
}

// The local player's dark sight is the map's spot light.
TEST_F(ReservedStatusEffectsTest, TheLocalPlayersDarkSightSwitchesTheMapsSpotLight) {
  ClientServicesRecorder kDocuments;
  kDocuments.AddDocument("se_dark", R"(<STATUS_EFFECT><ITEM TYPE="DARK_SIGHT"/></STATUS_EFFECT>)");
  QdWorld kWorld;
  kWorld.CreateSpotLight();
  Place();
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  SStatusEffectAddArg kArg;
  kArg.pkPilot = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
  ASSERT_NE(kArg.pkPilot, nullptr);
  kArg.kDefinitionID = "se_dark";
  kArg.iEffectID = kEffectNo;
  kArg.bNewlyAdded = true;
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  ASSERT_GE(kEffects.AddStatusEffectToActor(kArg), 0);
  EXPECT_TRUE(kWorld.IsSpotLightOn());
  kEffects.RemoveStatusEffectFromActor(kArg.pkPilot, kEffectNo);
  EXPECT_FALSE(kWorld.IsSpotLightOn());
}

}  // namespace

namespace {

// Skill texts rise from the unit node: the name node, found through the
// actor manager. The particles a transformation attached for an effect
// come off by the effect's number.
TEST(ClientStatusEffectActorTest, TheUnitNodeIsTheNameNodeAndKeptParticlesComeOffByEffect) {
  ActorDresser kDresser;
  QdWorld kWorld;
  NiPointer<QdActor> spBare = new QdActor;
  NiPointer<QdActor> spDressed = new QdActor;
  NiNode* pkRoot = kDresser.Dress(*spDressed);
  ASSERT_NE(pkRoot, nullptr);
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  {
    QdPilot kBarePilot;
    QdPilot kPilot;
    QdActor* pkBare = spBare;
    QdActor* pkDressed = spDressed;
    for (auto [pkActor, pkPilot, pkParent] : {std::make_tuple(pkBare, &kBarePilot, static_cast<NiNode*>(pkBare)),
                                               std::make_tuple(pkDressed, &kPilot, pkRoot)}) {
      auto* pkStar = new NiNode;
      pkStar->SetName("p_ef_star");
      pkStar->SetTranslate(NiPoint3(0.0f, 0.0f, 40.0f));
      pkParent->AttachChild(pkStar);
      pkActor->NiAVObject::SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
      pkActor->NiAVObject::Update(0.0f);
      pkPilot->SetUnit(kUnits.CreateUnit(UT_MONSTER, Kt::GUID::Create()));
      pkPilot->SetWorldObject(pkActor);
      pkActor->SetPilot(pkPilot);
    }
    QdClientStatusEffectPilot kBareFace(kBarePilot);
    QdClientStatusEffectPilot kFace(kPilot);
    ASSERT_NE(kBareFace.GetActor(), nullptr);
    ASSERT_NE(kFace.GetActor(), nullptr);
    NiPoint3 kPos(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(kBareFace.GetActor()->GetUnitNodePos(kPos)) << "no actor manager";
    EXPECT_EQ(kPos, NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(kFace.GetActor()->GetUnitNodePos(kPos));
    EXPECT_EQ(kPos, NiPoint3(5.0f, 0.0f, 40.0f));

    NiPointer<QdNifParticle> spKept = new QdNifParticle;
    EXPECT_TRUE(spDressed->QdIWorldObject::AttachTo(77, "Bone0", spKept));
    spDressed->AddTransformParticle(kEffectNo, 77);
    kFace.GetActor()->DetachEffectParticles(kIconEffectNo);
    EXPECT_EQ(spDressed->GetAttachedObjects().count(77), 1u);
    kFace.GetActor()->DetachEffectParticles(kEffectNo);
    EXPECT_EQ(spDressed->GetAttachedObjects().count(77), 0u);
    spBare->SetPilot(nullptr);
    spDressed->SetPilot(nullptr);
  }
  kUnits.ReleaseFlush();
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
