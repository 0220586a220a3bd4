// The program's status effects on its actors: effects the servers announce
// for a unit whose pilot is still being built wait for it and apply once its
// actor has loaded, without a later notice for the unit; the effects'
// 64-bit particle slot keys each take one of the actor's own slots; the
// particles on a rider and on the pet he rides stay with their actor and
// come off where they hang.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/RecordingHeadBuffIconList.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientStatusEffectPilot.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/QdTextLookup.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/DrawWorkflow.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/scene/NiTriShape.h"
#include "client/world/effects/QdFxParticle.h"
#include "platform/fxruntime/FxObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "client/world/effects/QdNifParticle.h"
#include "engine/scene/NiNode.h"
#include "engine/animation/NiVisController.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddArg.h"
#include "client/world/effects/SStatusEffectAddInfo.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int32_t kEffectNo = 10100;
// An effect whose start shows a head icon (ability 50005).
constexpr int32_t kIconEffectNo = 10200;
// An effect shown with the name (ability 50007).
constexpr int32_t kNameEffectNo = 10300;

// A minute-long effect definition of a type, its parameter (ability 2030)
// and abilities, added under its number.
void AddEffectRow(CEffectDefMgr::CONT_ROW& kDefs, CEffectDefMgr::CONT_ABIL_ROW& kAbils, int32_t iNo, int16_t sType,
                  int32_t iParam, const std::vector<std::pair<int32_t, int32_t>>& kAbilities) {
  tagTBL_DEF_EFFECT kDef;
  kDef.f1[0] = iNo;
  kDef.f1[1] = iParam;
  kDef.f4[0] = sType;
  kDef.f6 = 60000;
  kDef.abilRows[0] = iNo;
  kDefs[tagTBL_KEY<int>(iNo)] = kDef;
  tagTBL_DEF_EFFECTABIL kRow = AbilRowOf<tagTBL_DEF_EFFECTABIL>(iNo, {});
  for (size_t i = 0; i < kAbilities.size(); ++i) {
    kRow.abilType[i] = kAbilities[i].first;
    kRow.abilValue[i] = kAbilities[i].second;
  }
  kAbils[tagTBL_KEY<int>(iNo)] = kRow;
}

// An actor whose model is a root with a "head" node.
class HeadActor : public QdActor {
 public:
  HeadActor() : m_spRoot(new NiNode) {
    NiPointer<NiNode> spHead = new NiNode;
    spHead->SetName("head");
    m_spRoot->AttachChild(spHead);
  }
  NiAVObject* GetNIFRoot() const override { return m_spRoot; }
  NiAVObject* GetMainNIFRoot() const override { return m_spRoot; }

 private:
  NiPointer<NiNode> m_spRoot;
};

class ReservedStatusEffectsTest : public ::testing::Test {
 protected:
  apptest::SavedActorHooks m_kSavedHooks;  // made first, restored last
  void SetUp() override {
    CEffectDefMgr::CONT_ROW kDefs;
    CEffectDefMgr::CONT_ABIL_ROW kAbils;
    AddEffectRow(kDefs, kAbils, kEffectNo, 1, 0, {});
    AddEffectRow(kDefs, kAbils, kIconEffectNo, 1, 0, {{50005, 1}});
    AddEffectRow(kDefs, kAbils, kNameEffectNo, 1, 0, {{50007, 1}});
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
  // Placed with its actor loaded: the pilot's face; null when the actor
  // does not load.
  IStatusEffectPilot* PlaceLoaded() {
    Place();
    return m_spActor->BeforeUse() ? QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid) : nullptr;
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
  for (const auto& [iSlot, spObject] : kAttached) EXPECT_LT(iSlot, 0) << "below every other attachment's slots";
  pkActor->DetachFrom(iLate, false);
  ASSERT_EQ(kAttached.size(), 1u);
  EXPECT_EQ(kAttached.begin()->second, spSecond);
  pkActor->DetachFrom(iLate, false);
  EXPECT_EQ(kAttached.size(), 1u) << "a key detached once holds nothing";
}

// The actor's own attachment takes only scene-file particles; an effect's
// particle of the effects runtime hangs on the actor all the same.
TEST_F(ReservedStatusEffectsTest, AnEffectsParticleOfEitherKindHangsOnTheActor) {
  QdWorld kWorld;
  Place();
  IStatusEffectActor* pkActor = Face();
  ASSERT_NE(pkActor, nullptr);
  NiPointer<QdFxParticle> spFx = new QdFxParticle;
  EXPECT_FALSE(m_spActor->AttachTo(1, "head", spFx));
  const int64_t iKey = QdActor::KeptEffectSlot(QdStatusEffectInstance(nullptr, false).GetSerial());
  ASSERT_TRUE(pkActor->AttachTo(iKey, "head", spFx));
  ASSERT_EQ(m_spActor->GetAttachedObjects().size(), 1u);
  EXPECT_EQ(m_spActor->GetAttachedObjects().begin()->second, spFx);
  pkActor->DetachFrom(iKey, false);
  EXPECT_TRUE(m_spActor->GetAttachedObjects().empty());
}

}  // namespace

namespace {

// The status effects show and take off the icons over the actor's head
// through the actor's own row.
TEST_F(ReservedStatusEffectsTest, EffectsShowAndTakeOffTheirIconsOnTheActorsRow) {
  RecordingHeadBuffRows kRows;
  kRows.Install(ActorServices::Get());
  QdWorld kWorld;
  IStatusEffectPilot* pkFace = PlaceLoaded();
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

// Only the local player's effects reach the buff list's hooks: added with
// its key, number, start and end (each start takes an earlier instance off
// first), and removed.
TEST_F(ReservedStatusEffectsTest, TheLocalPlayersEffectsReachTheBuffList) {
  std::vector<std::string> kLog;
  // The hooks go whatever the assertions, before the log they write to.
  struct SBuffHooksReset {
    ~SBuffHooksReset() {
      ClientHooks().addBuff = nullptr;
      ClientHooks().removeBuff = nullptr;
    }
  } kReset;
  ClientHooks().addBuff = [&kLog](int32_t iKey, int32_t iEffectNo, int32_t, bool, int64_t iStart, int64_t iEnd) {
    kLog.push_back("add " + std::to_string(iKey) + " " + std::to_string(iEffectNo) + " " + std::to_string(iStart) +
                   "-" + std::to_string(iEnd));
  };
  ClientHooks().removeBuff = [&kLog](int32_t iEffectNo) { kLog.push_back("remove " + std::to_string(iEffectNo)); };
  QdWorld kWorld;
  IStatusEffectPilot* pkFace = PlaceLoaded();
  ASSERT_NE(pkFace, nullptr);
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  SStatusEffectAddInfo kAdd;
  kAdd.kTargetGuid = m_kGuid;
  kAdd.iEffectID = kEffectNo;
  kAdd.iKey = kEffectNo;
  kAdd.dwStartTime = 1000;
  kAdd.dwEndTime = 61000;
  ASSERT_TRUE(kEffects.AddStatusEffectFromInfo(kAdd));
  kEffects.RemoveStatusEffect(pkFace, kEffectNo);
  EXPECT_TRUE(kLog.empty()) << "another unit's effects stay off the list";
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  ASSERT_TRUE(kEffects.AddStatusEffectFromInfo(kAdd));
  kEffects.RemoveStatusEffect(pkFace, kEffectNo);
  const std::string kNo = std::to_string(kEffectNo);
  EXPECT_EQ(kLog, (std::vector<std::string>{"remove " + kNo, "add " + kNo + " " + kNo + " 1000-61000", "remove " + kNo}));
}

// The effects reach the actor's own members: node places and rotations of
// its main model (a name it lacks gives the origin and no turn, as scripts
// get them), its base scale and its tint.
TEST_F(ReservedStatusEffectsTest, TheActorsFaceTurnsToTheActorsOwnMembers) {
  QdWorld kWorld;
  Place();
  IStatusEffectActor* pkActor = Face();
  ASSERT_NE(pkActor, nullptr);
  NiAVObject* pkHead = m_spActor->GetNIFRoot()->FindByName("head");
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(0.5f);
  pkHead->SetRotate(kTurn);
  pkHead->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  m_spActor->GetNIFRoot()->Update(0.0f);
  NiMatrix3 kActorTurn;
  kActorTurn.SetRotationAboutZ(1.0f);
  m_spActor->NiAVObject::SetRotate(kActorTurn);
  m_spActor->NiAVObject::SetTranslate(NiPoint3(30.0f, 40.0f, 0.0f));
  m_spActor->NiAVObject::Update(0.0f);
  EXPECT_EQ(pkActor->GetNodeWorldRotate("head"), pkHead->GetWorldRotate());
  EXPECT_EQ(pkActor->GetNodeWorldPos("head"), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(pkActor->GetNodeWorldRotate("nowhere"), NiMatrix3::IDENTITY);
  EXPECT_EQ(pkActor->GetNodeWorldPos("nowhere"), NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(pkActor->GetBaseScale(), 1.0f) << "no definition: base scale 1";
  EXPECT_EQ(pkActor->GetSubPlayerActor(), nullptr) << "a monster has no companion";
  // Each tint fade starts from the last target.
  pkActor->SetDiffuseTransition(NiColor(1.0f, 0.0f, 0.0f), 0.5f);
  pkActor->SetDiffuseTransition(NiColor(0.0f, 0.0f, 1.0f), 0.5f);
  EXPECT_EQ(m_spActor->GetCurrentTintColor(), NiColor(1.0f, 0.0f, 0.0f));
}

// The caller the status effects ask about is the unit's summoner, or the
// unit itself when nobody summoned it; a summoner without an actor is none.
TEST_F(ReservedStatusEffectsTest, AnActorsCallerIsItsSummonerOrItself) {
  QdWorld kWorld;
  Place();
  IStatusEffectActor* pkActor = Face();
  ASSERT_NE(pkActor, nullptr);
  EXPECT_EQ(pkActor->GetCallerActor(), pkActor);
  const Kt::GUID kSummonerGuid = Kt::GUID::Create();
  auto* pkSummoner = new QdPilot;
  pkSummoner->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MONSTER, kSummonerGuid));
  NiPointer<QdActor> spSummoner = new HeadActor;
  pkSummoner->SetWorldObject(spSummoner);
  spSummoner->SetPilot(pkSummoner);
  m_pkPilot->GetUnit()->SetCaller(kSummonerGuid);
  EXPECT_EQ(pkActor->GetCallerActor(), nullptr) << "the summoner is not in the registry yet";
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(kSummonerGuid, pkSummoner));
  g_iUseAddUnitThread = 0;
  IStatusEffectPilot* pkSummonerFace = QdClientStatusEffectWorld::Instance().FindPilot(kSummonerGuid);
  ASSERT_NE(pkSummonerFace, nullptr);
  EXPECT_EQ(pkActor->GetCallerActor(), pkSummonerFace->GetActor());
  m_pkPilot->GetUnit()->SetCaller(Kt::GUID());
  spSummoner->SetPilot(nullptr);
  EXPECT_TRUE(Pilots().RemovePilot(kSummonerGuid));
}

// An invisible costume: the actor is unseen by its enemies and wears the
// effect's item while it is shown, and both end with it.
TEST_F(ReservedStatusEffectsTest, AnInvisibleCostumeHidesTheActorAndDressesItWhileShown) {
  ClientServicesRecorder kDocuments;
  statuseffecttest::MakeStatusEffects(kDocuments);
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

// The helmet's display option (bit 0 of ability 50201) hides the actor's
// face-hiding effects while the helmet is not shown and shows them again
// when it is; other effects and other bits leave them as they are.
TEST_F(ReservedStatusEffectsTest, TheHelmetDisplayOptionHidesAndShowsTheFaceHidingEffects) {
  ClientServicesRecorder kDocuments;
  statuseffecttest::MakeStatusEffects(kDocuments);
  kDocuments.AddDocument("se_hide_face", R"(<STATUS_EFFECT TYPE="Face"><ITEM TYPE="HIDE"/></STATUS_EFFECT>)");
  kDocuments.AddDocument("se_stone", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="STUN"/></STATUS_EFFECT>)");
  QdWorld kWorld;
  Place();
  IStatusEffectPilot* pkFace = QdClientStatusEffectWorld::Instance().FindPilot(m_kGuid);
  ASSERT_NE(pkFace, nullptr);
  m_pkPilot->SetAbil(50201, 1);
  QdStatusEffectMan& kEffects = QdStatusEffectMan::Instance();
  for (const auto& [pcID, iEffect] : {std::pair<const char*, int32_t>{"se_hide_face", 1}, {"se_stone", 2}}) {
    SStatusEffectAddArg kArg;
    kArg.pkPilot = pkFace;
    kArg.kDefinitionID = pcID;
    kArg.iEffectID = iEffect;
    kArg.bNewlyAdded = true;
    ASSERT_GE(kEffects.AddStatusEffectToActor(kArg), 0) << pcID;
  }
  auto Shown = [pkFace] {
    std::string kShown;
    for (QdStatusEffectInstance* pkInstance : pkFace->GetActor()->GetStatusEffectInstances())
      kShown += std::string(pkInstance->IsShown() ? "" : "-") + pkInstance->GetDefinition()->GetID() + " ";
    return kShown;
  };
  struct SStep {
    const char* pcWhat;
    int32_t iFlags;
    const char* pcShown;
    bool bHidden;  // the actor's combined hide state
  };
  const SStep akSteps[] = {
      {"the helmet hidden", 0, "-se_hide_face se_stone ", false},
      {"another bit changes nothing of the face", 0x100, "-se_hide_face se_stone ", false},
      {"the helmet shown again", 0x101, "se_hide_face se_stone ", true},
      {"the helmet hidden once more", 0x100, "-se_hide_face se_stone ", false},
  };
  for (const SStep& kStep : akSteps) {
    m_pkPilot->SetAbil(50201, kStep.iFlags);
    EXPECT_EQ(Shown(), kStep.pcShown) << kStep.pcWhat;
    EXPECT_EQ(m_spActor->GetAppCulled(), kStep.bHidden) << kStep.pcWhat;
  }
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

// The local player's notice of a new effect names it by its definition
// strings: ability 4001's, replaced by ability 2030's where that one exists;
// the notice's text is a buff, debuff or named line of the text table.
TEST_F(ReservedStatusEffectsTest, ANewEffectOfTheLocalPlayerIsNoticedByItsDefinitionName) {
  constexpr int32_t kNotice = 10400;
  struct SCase {
    const char* pcName;
    int16_t sType;
    int32_t iSecondName;  // ability 2030, the definition's parameter
    std::vector<std::pair<int32_t, int32_t>> kAbils;
    std::string kWarning;  // empty: no notice
    int32_t iLevel;
  };
  const SCase akCases[] = {
      {"the second name wins", 1, 790402, {{4001, 790401}}, "warn Blaze up", 8},
      {"an absent second name keeps the first", 1, 790409, {{4001, 790401}}, "warn Fire up", 8},
      {"a debuff", 2, 790409, {{4001, 790401}}, "warn Fire down", 1},
      {"the named line", 3, 790402, {{4001, 790401}, {4002, 1}}, "warn Blaze struck", 0},
      {"no second-name ability", 1, 0, {{4001, 790401}}, "", 0},
      {"no name at all", 1, 790408, {{4001, 790409}}, "", 0},
      {"no first name and no call for one", 1, 790402, {}, "", 0},
      {"only the second name, called for", 1, 790402, {{4000, 1}}, "warn Blaze up", 8},
  };
  // Definition strings stay for the run: numbers no other test uses.
  TiXmlDocument kStrings;
  kStrings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="790401" Text="Fire"/><TEXT ID="790402" Text="Blaze"/>)"
                 R"(</STRING_TABLE_LOCAL>)");
  CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(kTables.ParseDefStringNode(kStrings.FirstChild()));
  QdTextLookup kTexts;
  kTexts.SetText(799030, L"#BUFF# up");
  kTexts.SetText(799031, L"#DEBUFF# down");
  kTexts.SetText(401152, L"#NAME# struck");
  nettest::ReportLog kReport;
  struct SReset {
    QdTextLookup* pkTexts;
    IDispatchReport* pkReport;
    ~SReset() {
      g_pkTT = pkTexts;
      Ports().report = pkReport;
    }
  } kReset{g_pkTT, Ports().report};
  g_pkTT = &kTexts;
  Ports().report = &kReport;
  QdWorld kWorld;
  IStatusEffectPilot* pkFace = PlaceLoaded();
  ASSERT_NE(pkFace, nullptr);
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  for (const SCase& kCase : akCases) {
    CEffectDefMgr::CONT_ROW kDefs;
    CEffectDefMgr::CONT_ABIL_ROW kAbils;
    AddEffectRow(kDefs, kAbils, kNotice, kCase.sType, kCase.iSecondName, kCase.kAbils);
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(kDefs, kAbils));
    kReport.log.clear();
    kReport.warnLevels.clear();
    QdStatusEffectMan::Instance().AddStatusEffect(pkFace, Kt::GUID(), kNotice, 0, 0, 0, 0, kNotice, nullptr);
    QdStatusEffectMan::Instance().RemoveStatusEffect(pkFace, kNotice);
    if (kCase.kWarning.empty()) {
      EXPECT_TRUE(kReport.log.empty()) << kCase.pcName;
      continue;
    }
    EXPECT_EQ(kReport.log, std::vector<std::string>{kCase.kWarning}) << kCase.pcName;
    EXPECT_EQ(kReport.warnLevels, std::vector<int32_t>{kCase.iLevel}) << kCase.pcName;
  }
}

// The local player's timed effects are listed under their skill's name,
// each only when its definition asks to be (ability 3141).
TEST_F(ReservedStatusEffectsTest, OnlyAnEffectThatAsksForItGetsTheLocalPlayersTimeBar) {
  constexpr int32_t kListed = 10600;
  constexpr int32_t kUnlisted = 10700;  // another group
  QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  CEffectDefMgr::CONT_ROW kEffects;
  CEffectDefMgr::CONT_ABIL_ROW kAbils;
  CSkillDefMgr::CONT_ROW kSkills;
  AddEffectRow(kEffects, kAbils, kListed, 1, 0, {{3141, 1}});
  AddEffectRow(kEffects, kAbils, kUnlisted, 1, 0, {});
  for (const int32_t iNo : {kListed, kUnlisted}) {
    tagTblDefSkill kSkill;
    kSkill.m0 = iNo;
    kSkill.m5[0] = 986690;
    kSkills[tagTBL_KEY<int>(iNo)] = kSkill;
  }
  ASSERT_TRUE(kDefs.GetEffectDefMgr().Build(kEffects, kAbils));
  kDefs.GetSkillDefMgr().Build(kSkills, {});
  TiXmlDocument kStrings;
  kStrings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="986690" Text="Burning"/></STRING_TABLE_LOCAL>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
  ASSERT_TRUE(apptest::LoadEffectTimeList());
  QdClientWorldServices kServices;
  struct SReset {
    ~SReset() {
      XUI::CXUI_Manager::Instance().Close(L"LST_EFFECT_TIME");
      QdWorldServices::Set(nullptr);
      Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    }
  } kReset;
  QdWorldServices::Set(&kServices);
  QdWorld kWorld;
  IStatusEffectPilot* pkFace = PlaceLoaded();
  ASSERT_NE(pkFace, nullptr);
  ASSERT_TRUE(Pilots().SetPlayerPilot(m_kGuid));
  QdStatusEffectMan& kEffectsMan = QdStatusEffectMan::Instance();
  kEffectsMan.AddStatusEffect(pkFace, Kt::GUID(), kUnlisted, 0, 0, 1000, 61000, kUnlisted, nullptr);
  EXPECT_EQ(kWorld.GetEffectTimeCount(), 0u);
  kEffectsMan.AddStatusEffect(pkFace, Kt::GUID(), kListed, 0, 0, 1000, 61000, kListed, nullptr);
  EXPECT_EQ(kWorld.GetEffectTimeCount(), 1u);
  EXPECT_EQ(kServices.GetEffectTimeItems().size(), 1u);
  kEffectsMan.RemoveStatusEffect(pkFace, kListed);
  kEffectsMan.RemoveStatusEffect(pkFace, kUnlisted);
}

// The local player's dark sight is the map's spot light.
TEST_F(ReservedStatusEffectsTest, TheLocalPlayersDarkSightSwitchesTheMapsSpotLight) {
  ClientServicesRecorder kDocuments;
  statuseffecttest::MakeStatusEffects(kDocuments);
  kDocuments.AddDocument("se_dark", R"(<STATUS_EFFECT><ITEM TYPE="DARK_SIGHT"/></STATUS_EFFECT>)");
  vtest::ClientRenderer kRenderer(64, 64, false);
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
// The begin and end scripts of an effect are given the game-rules effect's
// key (an item effect's own), neither its value nor the instance's serial.
TEST_F(ReservedStatusEffectsTest, AnEffectsScriptsAreGivenTheEffectsKey) {
  std::vector<std::string> kCalls;
  ActorServices::Get().statusEffectScript = [&kCalls](const std::string& kFunction, QdActor*, int32_t iEffectNo,
                                                      double dArgument) {
    kCalls.push_back(kFunction + " " + std::to_string(iEffectNo) + " " + std::to_string(static_cast<int>(dArgument)));
  };
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<STATUS_EFFECT><ITEM TYPE="COLOR" SCRIPT="Se"/></STATUS_EFFECT>)");
  QdStatusEffect kDef;
  kDef.ParseXml(kDocument.FirstChild());
  ASSERT_EQ(kDef.GetScript(), "Se");
  QdClientStatusEffectPilot kFace(*m_pkPilot);
  ASSERT_NE(kFace.GetActor(), nullptr);
  auto* pkInstance = new QdStatusEffectInstance(&kDef, false);
  pkInstance->SetEffectID(kEffectNo);
  pkInstance->SetEffectValue(9);
  pkInstance->SetKey(4321);
  kFace.GetActor()->AddStatusEffectInstance(pkInstance);
  kFace.GetActor()->RemoveStatusEffectInstance(pkInstance);
  EXPECT_EQ(kCalls, (std::vector<std::string>{"Se_Begin 10100 4321", "Se_End 10100 4321"}));
}

TEST(ClientStatusEffectActorTest, TheUnitNodeIsTheNameNodeAndKeptParticlesComeOffByEffect) {
  // A particle that comes off goes to the deletion worker.
  apptest::StoppedDeletionWorker kStopped;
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

// An effect's sound is played at its actor: near the listener it is heard,
// far from it (over three times the sound's reach) it is not made at all.
TEST(ClientStatusEffectWorldTest, AnEffectsSoundPlaysAtItsActor) {
  std::optional<SoundTableStage> kSounds(std::in_place, std::vector<SoundTableFile::Item>{{"se_burning"}});
  NiAudioSystem* pkAudio = NiAudioSystem::GetAudioSystem();
  ASSERT_NE(pkAudio, nullptr);
  ASSERT_NE(pkAudio->GetListener(), nullptr);
  pkAudio->GetListener()->SetTranslate(NiPoint3::ZERO);
  pkAudio->GetListener()->NiAVObject::Update(0.0f);
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  {
    QdPilot kPilot;
    NiPointer<QdActor> spActor = new QdActor;
    kPilot.SetUnit(kUnits.CreateUnit(UT_MONSTER, Kt::GUID::Create()));
    kPilot.SetWorldObject(spActor);
    spActor->SetPilot(&kPilot);
    QdClientStatusEffectPilot kFace(kPilot);
    ASSERT_NE(kFace.GetActor(), nullptr);
    const struct {
      float fDistance;
      size_t uiPlayed;
    } kCases[] = {{100.0f, 1u}, {5000.0f, 0u}};
    for (const auto& kCase : kCases) {
      spActor->NiAVObject::SetTranslate(NiPoint3(kCase.fDistance, 0.0f, 0.0f));
      spActor->NiAVObject::Update(0.0f);
      QdClientStatusEffectWorld::Instance().PlaySound("se_burning", kFace.GetActor(), 2);
      EXPECT_EQ(SoundRequestRecorder::Take().size(), kCase.uiPlayed) << kCase.fDistance;
    }
    spActor->SetPilot(nullptr);
  }
  kUnits.ReleaseFlush();
  kSounds.reset();
}

// A geometry whose textures an effect changed is grouped anew by the drawing
// workflow: its batch number is put back to "none yet".
TEST(ClientStatusEffectWorldTest, AGeometryWithChangedTexturesIsGroupedAnew) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  Lumvexa::Renderer::DrawWorkflow kWorkflow(kRenderer.Renderer());
  ASSERT_TRUE(kWorkflow.SetMode(0));
  NiPointer<NiTriShape> spShape = new NiTriShape;
  ASSERT_NE(kWorkflow.SetRenderTag(spShape, 5), -1);
  auto* pkData = NiDynamicCast<QdBatchRenderExtraData>(spShape->GetExtraData(QdBatchRenderExtraData::NAME));
  ASSERT_NE(pkData, nullptr);
  QdClientStatusEffectWorld::Instance().RefreshGeometry(spShape);
  EXPECT_EQ(pkData->m_iGroup, -1);
  NiPointer<NiNode> spNode = new NiNode;
  QdClientStatusEffectWorld::Instance().RefreshGeometry(spNode);  // no geometry: nothing
  EXPECT_EQ(spNode->GetExtraDataSize(), 0u);
}

// An effect's own sound plays and stops by its id; its particles run their
// record's phase ahead.
TEST(ClientStatusEffectWorldTest, SoundsGoToTheSoundManagerAndPhasesToTheControllers) {
  std::optional<SoundTableStage> kSounds(std::in_place, std::vector<SoundTableFile::Item>{{"se_burning"}});
  QdClientStatusEffectWorld& kWorld = QdClientStatusEffectWorld::Instance();
  kWorld.PlaySound("se_burning", nullptr, 0);
  kWorld.StopSound("se_burning");
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  kSounds.reset();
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

namespace {

// A pet that notes the actions it is asked to make, by name and direction,
// and makes them as any actor does.
class NotingPet : public HeadActor {
 public:
  QdAction* CreateAction(const std::string& kName, bool bFlag, const SInputSlotInfo* pkInput, uint8_t byDirection,
                         int32_t iActionNo) override {
    m_kMade.push_back(kName + " " + std::to_string(byDirection));
    return HeadActor::CreateAction(kName, bFlag, pkInput, byDirection, iActionNo);
  }
  std::vector<std::string> m_kMade;
};

// A player and his riding pet in the registry, each with a "head" node and
// the rider's "char_root", the pet's ride point on the pet itself.
class RidingStatusEffectsTest : public ::testing::Test {
 protected:
  apptest::SavedActorHooks m_kSavedHooks;  // made first, restored last
  void SetUp() override {
    InstallClientActorServices();
    QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
    m_kPetGuid = Kt::GUID::Create();
    auto* pkPetUnit = dynamic_cast<QdPet*>(kUnits.CreateUnit(UT_PET, m_kPetGuid));
    ASSERT_NE(pkPetUnit, nullptr);
    pkPetUnit->ApplyClassDef(QdClassPetDef(PetClassRowOf(30, 0, 2, 1), nullptr));
    m_kRiderGuid = Kt::GUID::Create();
    auto* pkRiderUnit = dynamic_cast<QdPlayer*>(kUnits.CreateUnit(UT_PLAYER, m_kRiderGuid));
    ASSERT_NE(pkRiderUnit, nullptr);
    QdBase_Item kPetItem;
    kPetItem.SetItemNo(1);
    kPetItem.SetCount(1);
    kPetItem.Guid(m_kPetGuid);
    ASSERT_EQ(pkRiderUnit->GetInven()->SetItemDirect(kPetItem, QdInventory::kPetSlot), Kt::S_OK);
    auto* pkCharRoot = new NiNode;
    pkCharRoot->SetName("char_root");
    NiDynamicCast<NiNode>(m_spRider->GetNIFRoot())->AttachChild(pkCharRoot);
    auto* pkRidePoint = new NiNode;
    pkRidePoint->SetName("p_pt_Ride");
    m_spPet->AttachChild(pkRidePoint);
    g_iUseAddUnitThread = 1;
    QdActor* pkRider = m_spRider;
    QdActor* pkPet = m_spPet;
    for (auto [pkActor, pkUnit, kGuid] : {std::make_tuple(pkRider, static_cast<CUnit*>(pkRiderUnit), m_kRiderGuid),
                                          std::make_tuple(pkPet, static_cast<CUnit*>(pkPetUnit), m_kPetGuid)}) {
      auto* pkPilot = new QdPilot;
      pkPilot->SetUnit(pkUnit);
      pkPilot->SetWorldObject(pkActor);
      pkActor->SetPilot(pkPilot);
      pkActor->SetLoadingDone(true);
      EXPECT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
    }
    g_iUseAddUnitThread = 0;
  }
  void TearDown() override {
    m_spRider->SetPilot(nullptr);
    m_spPet->SetPilot(nullptr);
    Pilots().RemovePilot(m_kRiderGuid);
    Pilots().RemovePilot(m_kPetGuid);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }

  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  static IStatusEffectActor* Face(const Kt::GUID& kGuid) {
    IStatusEffectPilot* pkPilot = QdClientStatusEffectWorld::Instance().FindPilot(kGuid);
    return pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  }
  static bool Carries(const QdActor& kActor, const NiAVObject* pkObject) {
    for (const QdIWorldObject::AttachedMap* pkMap :
         {&kActor.GetAttachedObjects(), &kActor.GetAttachedObjectsNoZTest()}) {
      for (const auto& kEntry : *pkMap) {
        if (kEntry.second == pkObject) return true;
      }
    }
    return false;
  }
  // The first particle slot key of an effect that nobody else uses.
  static int64_t FreshKey() { return QdActor::KeptEffectSlot(QdStatusEffectInstance(nullptr, false).GetSerial()); }

  QdWorld m_kWorld;
  Kt::GUID m_kRiderGuid;
  Kt::GUID m_kPetGuid;
  NiPointer<QdActor> m_spRider = new HeadActor;
  NiPointer<NotingPet> m_spPet = new NotingPet;
};

// The rider's particles go through his own attachment: while he rides they
// hang on the pet and come off it, whenever they were attached.
TEST_F(RidingStatusEffectsTest, ARidersParticlesHangOnThePetWhileHeRidesAndComeOffWhereTheyHang) {
  ASSERT_NE(Face(m_kRiderGuid), nullptr);
  IStatusEffectActor& kRider = *Face(m_kRiderGuid);
  const int64_t iBefore = FreshKey();
  const int64_t iWhile = FreshKey();
  NiPointer<QdNifParticle> spBefore = new QdNifParticle;
  NiPointer<QdNifParticle> spWhile = new QdNifParticle;
  ASSERT_TRUE(kRider.AttachTo(iBefore, "head", spBefore));
  ASSERT_TRUE(m_spRider->MountPet());
  EXPECT_TRUE(Carries(*m_spPet, spBefore));
  ASSERT_TRUE(kRider.AttachTo(iWhile, "head", spWhile));
  EXPECT_TRUE(Carries(*m_spPet, spWhile));
  EXPECT_FALSE(Carries(*m_spRider, spWhile));
  kRider.DetachFrom(iBefore, false);
  EXPECT_FALSE(Carries(*m_spPet, spBefore)) << "attached before he mounted";
  EXPECT_FALSE(Carries(*m_spRider, spBefore));
  ASSERT_TRUE(m_spRider->UnmountPet());
  EXPECT_TRUE(Carries(*m_spRider, spWhile)) << "back with him when he gets off";
  EXPECT_FALSE(Carries(*m_spPet, spWhile));
  kRider.DetachFrom(iWhile, false);
  EXPECT_FALSE(Carries(*m_spRider, spWhile));
}

// A pet's own effects keep all their particles when its rider gets off, and
// take them off the pet; the rider's go back with him.
TEST_F(RidingStatusEffectsTest, APetsOwnParticlesStayOnItWhenItsRiderGetsOff) {
  ASSERT_NE(Face(m_kPetGuid), nullptr);
  ASSERT_NE(Face(m_kRiderGuid), nullptr);
  IStatusEffectActor& kPet = *Face(m_kPetGuid);
  IStatusEffectActor& kRider = *Face(m_kRiderGuid);
  auto* pkOwn = new QdStatusEffectInstance(nullptr, false);
  kPet.AddStatusEffectInstance(pkOwn);
  const int64_t iOwn = QdActor::KeptEffectSlot(pkOwn->GetSerial());
  const int64_t iRiders = FreshKey();
  NiPointer<QdNifParticle> spFirst = new QdNifParticle;
  NiPointer<QdNifParticle> spSecond = new QdNifParticle;
  NiPointer<QdNifParticle> spRiders = new QdNifParticle;
  ASSERT_TRUE(kPet.AttachTo(iOwn, "head", spFirst));
  ASSERT_TRUE(kPet.AttachTo(iOwn + 1, "head", spSecond));
  ASSERT_TRUE(m_spRider->MountPet());
  ASSERT_TRUE(kRider.AttachTo(iRiders, "head", spRiders));
  ASSERT_TRUE(m_spRider->UnmountPet());
  for (const NiAVObject* pkOwnParticle : {static_cast<NiAVObject*>(spFirst), static_cast<NiAVObject*>(spSecond)}) {
    EXPECT_TRUE(Carries(*m_spPet, pkOwnParticle));
    EXPECT_FALSE(Carries(*m_spRider, pkOwnParticle));
  }
  EXPECT_TRUE(Carries(*m_spRider, spRiders));
  kPet.DetachFrom(iOwn, false);
  kPet.DetachFrom(iOwn + 1, false);
  kPet.RemoveStatusEffectInstance(pkOwn);
  EXPECT_FALSE(Carries(*m_spPet, spFirst));
  EXPECT_FALSE(Carries(*m_spPet, spSecond));
  EXPECT_TRUE(Carries(*m_spRider, spRiders));
  EXPECT_EQ(m_spRider->GetAttachedObjects().size(), 1u);
}

// A debuff on a rider makes his pet mount again, without a direction of its
// own.
TEST_F(RidingStatusEffectsTest, ADebuffOnARiderStartsThePetsMountAction) {
  constexpr int32_t kDebuffNo = 10500;
  CEffectDefMgr::CONT_ROW kDefs;
  CEffectDefMgr::CONT_ABIL_ROW kAbils;
  AddEffectRow(kDefs, kAbils, kDebuffNo, 2, 0, {});
  CEffectDefMgr& kEffectDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr();
  ASSERT_TRUE(kEffectDefs.Build(kDefs, kAbils));
  struct SReset {
    ~SReset() { Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear(); }
  } kReset;
  IStatusEffectPilot* pkRider = QdClientStatusEffectWorld::Instance().FindPilot(m_kRiderGuid);
  ASSERT_NE(pkRider, nullptr);
  ASSERT_TRUE(m_spRider->MountPet());
  m_spPet->SetDirection(4);
  m_spPet->m_kMade.clear();
  QdStatusEffectMan::Instance().AddStatusEffect(pkRider, Kt::GUID(), kDebuffNo, 0, 0, 0, 0, kDebuffNo, nullptr);
  QdStatusEffectMan::Instance().RemoveStatusEffect(pkRider, kDebuffNo);
  EXPECT_EQ(m_spPet->m_kMade, std::vector<std::string>{"a_mount 0"});
  ASSERT_TRUE(m_spRider->UnmountPet());
}

}  // namespace
