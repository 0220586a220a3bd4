// The program's world services as the world reaches them: the frame's steps
// their owners install, picking, and the actors' own parameters.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/ActorTestPilot.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdPlayerLevelCache.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/lwGUID.h"
#include "client/world/QdShineStone.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/ui/QdBalloon.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "client/world/home/HomeServices.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "client/net/state/PetInventory.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/npc/QdNpcEventMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

class WorldServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { QdWorldServices::Set(&m_kServices); }
  void TearDown() override {
    QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::SampleServerTime, nullptr);
    QdWorldServices::Set(nullptr);
  }

  QdClientWorldServices m_kServices;
};

// The world's warning lines reach the chat log at the level each asks for
// (it picks the notice's colours), without the window flag.
TEST_F(WorldServicesTest, WarningLinesKeepTheirLevel) {
  nettest::ChatLineRecorder kReport;
  IDispatchReport* pkKept = Ports().report;
  Ports().report = &kReport;
  m_kServices.AddWarning(L"[DEV]Pickup Unit: box", 0);
  m_kServices.AddWarning(L"closed", 1);
  Ports().report = pkKept;
  EXPECT_EQ(kReport.lines, (std::vector<std::wstring>{L"warn [DEV]Pickup Unit: box 0", L"warn closed 1"}));
}

// The server time sample comes before the world's own gates: it runs even
// while no script opens the world's frame.
TEST_F(WorldServicesTest, AWorldFrameRunsTheInstalledStepWithTheWorldsTime) {
  float fSeen = -1.0f;
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::SampleServerTime,
                                          [&fSeen](float fTime, float) { fSeen = fTime; });
  auto spWorld = std::make_unique<QdWorld>();
  spWorld->Update(0.0f, 0.25f);
  spWorld->Update(0.0f, 0.25f);
  EXPECT_FLOAT_EQ(fSeen, 0.5f);
}

// A world balloon that notes the camera and the time it is drawn with.
class NotedBalloon : public QdBalloon {
 public:
  int32_t GetKind() const override { return 0; }
  void Draw(QdRenderer*, NiCamera* pkCamera, float fTime) override { kDraws.emplace_back(pkCamera, fTime); }
  bool IsWorldSpace() const override { return true; }

  std::vector<std::pair<NiCamera*, float>> kDraws;
};

// The world's text pass draws the program's world balloons with its camera.
TEST_F(WorldServicesTest, TheWorldTextPassDrawsTheWorldBalloons) {
  NotedBalloon* pkBalloon = nullptr;
  ASSERT_TRUE(g_kBalloonMan3D.CreateNode(pkBalloon));
  NiPointer<NiCamera> spCamera = new NiCamera;
  auto spWorld = std::make_unique<QdWorld>();
  spWorld->DrawContent(QdDrawWorld::WORLD_TEXTS, nullptr, spCamera, 0.25f);
  const std::vector<std::pair<NiCamera*, float>> kDraws = pkBalloon->kDraws;
  g_kBalloonMan3D.Clear();
  EXPECT_EQ(kDraws, (std::vector<std::pair<NiCamera*, float>>{{spCamera, 0.25f}}));
}

// The frame's player step keeps where the local player's actor stands; with
// no local player the last position stays.
TEST_F(WorldServicesTest, ThePlayerStepKeepsTheLocalPlayersLastPosition) {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const Kt::GUID kGuid = Kt::GUID::Create();
  NiPointer<QdActor> spActor = new QdActor;
  spActor->NiAVObject::SetTranslate(NiPoint3(10.0f, 20.0f, 30.0f));
  spActor->NiAVObject::Update(0.0f);
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, kGuid));
  pkPilot->SetWorldObject(spActor);
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(kPilots.InsertPilot(kGuid, pkPilot));
  g_iUseAddUnitThread = 0;
  ASSERT_TRUE(kPilots.SetPlayerPilot(kGuid));
  g_kLastPlayerPos = NiPoint3(0.0f, 0.0f, 0.0f);
  m_kServices.RunFrameStep(QdWorldServices::EFrameStep::PlayerPosition, 1.0f, 0.1f);
  const NiPoint3 kStored = g_kLastPlayerPos;
  pkPilot->SetWorldObject(nullptr);
  kPilots.RemovePilot(kGuid);
  kPilots.ClearPlayer();
  m_kServices.RunFrameStep(QdWorldServices::EFrameStep::PlayerPosition, 2.0f, 0.1f);
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  EXPECT_EQ(kStored, NiPoint3(10.0f, 20.0f, 30.0f));
  EXPECT_EQ(g_kLastPlayerPos, NiPoint3(10.0f, 20.0f, 30.0f)) << "no local player: kept";
}

// Level-gated portals compare with the level the character had when it was
// chosen, not its level now; while none was chosen none stays hidden.
TEST_F(WorldServicesTest, TheSelectedCharacterLevelIsTheOneRecordedAtItsEntry) {
  QdPlayerLevelCache::Clear();
  EXPECT_EQ(m_kServices.GetSelectedCharacterLevel(), std::numeric_limits<int32_t>::max());
  QdPlayerLevelCache::SetLevel(37);
  EXPECT_EQ(m_kServices.GetSelectedCharacterLevel(), 37);
  QdPlayerLevelCache::SetLevel(0);
  EXPECT_EQ(m_kServices.GetSelectedCharacterLevel(), 0);
  QdPlayerLevelCache::Clear();
}

// The map's NPC events answer for the local player: each NPC they name
// with its hidden flag; without a local player nothing is answered.
TEST_F(WorldServicesTest, NpcEventsAnswerForTheLocalPlayer) {
  TiXmlDocument kDocument;
  kDocument.Parse("<NPC_EVENT ID='4'><CONDITION/><ACTIVATE_ACTION>"
                  "<NPC NPC_GUID='11111111-2222-3333-4444-555555555555' HIDDEN='TRUE'/></ACTIVATE_ACTION>"
                  "</NPC_EVENT>");
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const Kt::GUID kGuid = Kt::GUID::Create();
  // The events, the player and his unit go however the test ends.
  struct SCleared {
    QdPilotMan& kPilots;
    const Kt::GUID& kGuid;
    ~SCleared() {
      kPilots.ClearPlayer();
      kPilots.RemovePilot(kGuid);
      Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
      Kt::TSingleton<QdNpcEventMgr>::Instance().Clear();
    }
  } kCleared{kPilots, kGuid};
  QdNpcEventMgr& kEvents = Kt::TSingleton<QdNpcEventMgr>::Instance();
  ASSERT_TRUE(kEvents.ParseNpcEvent(kDocument.RootElement(), 10));
  std::vector<std::pair<Kt::GUID, bool>> kAnswer;
  EXPECT_FALSE(m_kServices.GetNpcEventVisibility(10, kAnswer)) << "no local player";

  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, kGuid));
  {
    apptest::KeepValue<std::atomic<int32_t>> kThread(g_iUseAddUnitThread);
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(kPilots.InsertPilot(kGuid, pkPilot));
  }
  ASSERT_TRUE(kPilots.SetPlayerPilot(kGuid));
  EXPECT_TRUE(m_kServices.GetNpcEventVisibility(10, kAnswer));
  ASSERT_EQ(kAnswer.size(), 1u);
  EXPECT_EQ(kAnswer[0].first, Kt::GUID(std::string("11111111-2222-3333-4444-555555555555")));
  EXPECT_TRUE(kAnswer[0].second);
  kAnswer.clear();
  EXPECT_FALSE(m_kServices.GetNpcEventVisibility(11, kAnswer)) << "no events on that map";
}

// The dropper hides the box it holds through the world object it sees; the
// box takes the hidden state and the picking passes it by.
TEST_F(WorldServicesTest, ADropBoxHeldByItsDropperCannotBePicked) {
  QdGroundItemBox kUnit;
  kUnit.SetID(Kt::GUID::Create());
  ActorTestPilot kPilot(&kUnit);
  NiPointer<QdDropBox> spBox = new QdDropBox;
  spBox->SetPilot(&kPilot);
  NiPointer<QdActor> spActor = new QdActor;
  EXPECT_TRUE(m_kServices.CanBePicked(*spBox));
  EXPECT_TRUE(m_kServices.CanBePicked(*spActor));
  ASSERT_TRUE(spActor->AddDropItem(spBox));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_HIDE);
  EXPECT_TRUE(spBox->GetAppCulled());
  EXPECT_FALSE(m_kServices.CanBePicked(*spBox));
}

// An actor is out of reach while hidden, while its unit marks it (1002 or
// 1003) and from world-event state 3 on.
TEST_F(WorldServicesTest, AnActorAnswersWhetherItCanBePicked) {
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  const struct {
    uint16_t wAbil;
    int32_t iState;
    bool bHide;
    bool bPickable;
  } kCases[] = {
      {0, -1, false, true}, {1002, -1, false, false}, {1003, -1, false, false},
      {0, 2, false, true},  {0, 3, false, false},     {0, -1, true, false},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(testing::Message() << kCase.wAbil << " " << kCase.iState << " " << kCase.bHide);
    CUnit* pkUnit = kUnits.CreateUnit(UT_MONSTER, Kt::GUID::Create());
    ASSERT_NE(pkUnit, nullptr);
    if (kCase.wAbil != 0) pkUnit->SetAbil(kCase.wAbil, 1);
    QdPilot kPilot;
    kPilot.SetUnit(pkUnit);
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetPilot(&kPilot);
    if (kCase.iState >= 0) spActor->QdIWorldObject::SetWorldEventStateID(kCase.iState, 0, true);
    if (kCase.bHide) spActor->SetHide(true);
    EXPECT_EQ(m_kServices.CanBePicked(*spActor), kCase.bPickable);
    spActor->SetPilot(nullptr);
    kPilot.SetUnit(nullptr);
    kUnits.ReleaseUnit(pkUnit);
  }
  kUnits.ReleaseFlush();
}

TEST_F(WorldServicesTest, ActorParametersAreTheActorsOwn) {
  NiPointer<QdActor> spActor = new QdActor;
  NiPointer<QdDropBox> spBox = new QdDropBox;
  m_kServices.SetActorParam(*spActor, "GATE", "open");
  m_kServices.SetActorParam(*spBox, "GATE", "open");
  EXPECT_EQ(spActor->GetParam("GATE"), "open");
  EXPECT_EQ(m_kServices.GetActorParam(*spActor, "GATE"), "open");
  EXPECT_EQ(m_kServices.GetActorParam(*spBox, "GATE"), "") << "an object that is no actor has none";
}

// The server puts an actor in place only while its own flag allows it;
// other objects always.
TEST_F(WorldServicesTest, ForcedPositionsFollowTheActorsFlag) {
  NiPointer<QdActor> spActor = new QdActor;
  NiPointer<QdDropBox> spBox = new QdDropBox;
  EXPECT_TRUE(m_kServices.IsForcePosition(*spActor)) << "a new actor";
  spActor->SetForcePos(false);
  EXPECT_FALSE(m_kServices.IsForcePosition(*spActor));
  EXPECT_TRUE(m_kServices.IsForcePosition(*spBox));
}

// A timed effect is listed under its skill's name with its duration and
// warnings; a handed-over effect must ask to be listed, an effect without
// skill is not listed, and one whose skill has no name comes without one.
TEST_F(WorldServicesTest, TheEffectTimeListNamesAnEffectAfterItsSkill) {
  QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  CEffectDefMgr::CONT_ROW kEffects;
  CEffectDefMgr::CONT_ABIL_ROW kAbils;
  const auto kAdd = [&](int32_t iNo, std::initializer_list<std::pair<int32_t, int32_t>> kAbilities) {
    tagTBL_DEF_EFFECT kRow;
    kRow.f1[0] = iNo;
    kRow.f6 = 45000;
    kRow.abilRows[0] = iNo;
    kEffects[tagTBL_KEY<int>(iNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(iNo, kAbilities);
  };
  kAdd(986601, {{3141, 1}, {3142, 1}});
  kAdd(986602, {});
  kAdd(986603, {{3141, 1}});
  kAdd(986605, {});
  ASSERT_TRUE(kDefs.GetEffectDefMgr().Build(kEffects, kAbils));
  CSkillDefMgr::CONT_ROW kSkills;
  for (const int32_t iNo : {986601, 986602, 986605}) {
    tagTblDefSkill kSkill;
    kSkill.m0 = iNo;
    kSkill.m5[0] = iNo == 986605 ? 986691 : 986690;
    kSkills[tagTBL_KEY<int>(iNo)] = kSkill;
  }
  kDefs.GetSkillDefMgr().Build(kSkills, {});
  TiXmlDocument kDocument;
  kDocument.Parse("<STRING_TABLE_LOCAL><TEXT ID=\"986690\" Text=\"Burning\"/></STRING_TABLE_LOCAL>");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
  QdWorldServices::SEffectTimeDef kDef;
  ASSERT_TRUE(m_kServices.FindEffectTimeDef(986601, true, kDef));
  EXPECT_EQ(kDef.kName, L"Burning");
  EXPECT_TRUE(kDef.bNamed);
  EXPECT_EQ(kDef.iDuration, 45000);
  EXPECT_EQ(kDef.iWarnFlags, 1);
  EXPECT_TRUE(m_kServices.FindEffectTimeDef(986602, false, kDef)) << "found by its number";
  EXPECT_FALSE(m_kServices.FindEffectTimeDef(986602, true, kDef)) << "handed over without asking to be listed";
  EXPECT_FALSE(m_kServices.FindEffectTimeDef(986603, true, kDef)) << "no skill";
  EXPECT_FALSE(m_kServices.FindEffectTimeDef(986604, false, kDef)) << "no effect";
  QdWorldServices::SEffectTimeDef kUnnamed;
  ASSERT_TRUE(m_kServices.FindEffectTimeDef(986605, false, kUnnamed)) << "a skill whose name is not found";
  EXPECT_FALSE(kUnnamed.bNamed);
  kDefs.GetEffectDefMgr().Clear();
  kDefs.GetSkillDefMgr().Clear();
}

// The effect-time list's items live in the window: added under a name,
// known by number in list order, paired with an entry's name, duration and
// owner, shown in their bars, removed one by one or by owner; the list is as
// high as its items and its custom data counts the flashes to show.
TEST_F(WorldServicesTest, TheEffectTimeListKeepsItsItemsInTheWindow) {
  ASSERT_TRUE(apptest::LoadEffectTimeList());
  ASSERT_TRUE(m_kServices.CallEffectTimeList());
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(XUI::CXUI_Manager::Instance().FindActive(L"LST_EFFECT_TIME"));
  ASSERT_NE(pkList, nullptr);
  m_kServices.ClearEffectTimeList();  // a repeated run finds the list it left
  const int32_t iFirst = m_kServices.AddEffectTimeItem(L"Burning");
  const int32_t iSecond = m_kServices.AddEffectTimeItem(L"Frozen");
  ASSERT_GE(iFirst, 0);
  ASSERT_GE(iSecond, 0);
  EXPECT_EQ(m_kServices.GetEffectTimeItems(), (std::vector<int32_t>{iFirst, iSecond}));
  XUI::tagListItem* pkFirst = pkList->FirstItem();
  XUI::tagListItem* pkSecond = pkList->NextItem(pkFirst);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(pkFirst->kKey, L"Burning");
  m_kServices.FitEffectTimeList();
  EXPECT_EQ(pkList->Height(), 40);
  const auto kBar = [](XUI::tagListItem* pkItem) {
    return dynamic_cast<XUI::CXUI_AniBar*>(pkItem->pWnd->GetControl(L"BAR_TIME"));
  };
  const Kt::GUID kOwner = Kt::GUID::Create();
  m_kServices.PairEffectTimeItem(iFirst, L"Frozen", 90000, kOwner);
  EXPECT_EQ(pkFirst->kKey, L"Frozen");
  EXPECT_EQ(kBar(pkFirst)->Max(), 90000);
  Kt::GUID kHeld;
  ASSERT_TRUE(pkFirst->pWnd->CopyCustomDataTo(&kHeld, sizeof(kHeld)));
  EXPECT_EQ(kHeld, kOwner);
  m_kServices.ShowEffectTimeItem(iFirst, L"Frozen 00:59:00", 90000, 59000);
  EXPECT_EQ(kBar(pkFirst)->Text(), L"Frozen 00:59:00");
  EXPECT_EQ(kBar(pkFirst)->Now(), 59000);
  EXPECT_TRUE(kBar(pkSecond)->Text().empty()) << "the other item's bar is left alone";
  EXPECT_EQ(m_kServices.RemoveEffectTimeItemsOf(kOwner), std::vector<int32_t>{iFirst});
  EXPECT_EQ(m_kServices.GetEffectTimeItems(), std::vector<int32_t>{iSecond});
  m_kServices.FitEffectTimeList();
  EXPECT_EQ(pkList->Height(), 20);
  m_kServices.RemoveEffectTimeItem(iFirst);
  EXPECT_EQ(m_kServices.GetEffectTimeItems(), std::vector<int32_t>{iSecond}) << "an item gone is not found again";
  m_kServices.RemoveEffectTimeItem(iSecond);
  EXPECT_TRUE(m_kServices.GetEffectTimeItems().empty());
  m_kServices.SetEffectTimeFlashes(4);
  EXPECT_EQ(m_kServices.GetEffectTimeFlashes(), 4);
  int32_t iHeld = 0;
  ASSERT_TRUE(pkList->CopyCustomDataTo(&iHeld, sizeof(iHeld)));
  EXPECT_EQ(iHeld, 4);
  m_kServices.SetEffectTimeFlashes(0);
  m_kServices.CloseEffectTimeList();
  EXPECT_TRUE(pkList->IsClosed());
}

// A world text is laid out only in a font the window library has.
TEST_F(WorldServicesTest, WorldTextsAskTheWindowLibraryForTheirFont) {
  XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
  // A repeated run finds the font its first run made.
  if (kFonts.GetFont(L"Font_WorldTextTest") == nullptr) {
    EXPECT_FALSE(m_kServices.HasFont(L"Font_WorldTextTest"));
    kFonts.RegisterFont(L"Font_WorldTextTest", new uitest::TenPixelFont(L"Font_WorldTextTest"));
  }
  EXPECT_TRUE(m_kServices.HasFont(L"Font_WorldTextTest"));
  EXPECT_TRUE(m_kServices.HasFont(L"font_worldtexttest")) << "names compare without case";
}

// The emporia gates cut their logos from the guild emblem sheet: 16 cells a
// row, each a sixteenth of the sheet in texture coordinates.
TEST_F(WorldServicesTest, TheGateLogosCutTheGuildEmblemSheet) {
  float fCell = 0.0f;
  int32_t iPerRow = 0;
  m_kServices.GetGuildMarkAtlas(fCell, iPerRow);
  EXPECT_EQ(fCell, 0.0625f);
  EXPECT_EQ(iPerRow, 16);
}

// What the gate name plates draw: each name, where, and into which
// texture's target.
struct SGateNameDraw {
  std::wstring kText;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t uiColor = 0;
};
std::vector<SGateNameDraw>& GateNameDraws() {
  static std::vector<SGateNameDraw> s_kDraws;
  return s_kDraws;
}

class GateNameString : public XUI::CXUI_2DString {
 public:
  explicit GateNameString(const XUI::CXUI_Style_String& kText) : m_kText(kText.RawText()), m_kSize(kText.GetSize()) {}
  void DrawToBuffer(void*, int32_t x, int32_t y, uint32_t uiColor, uint32_t, bool, uint32_t) override {
    GateNameDraws().push_back({m_kText, x, y, uiColor});
  }
  void SetStyledText(const XUI::CXUI_Style_String&, int32_t, bool) override {}
  void SetText(const XUI::tagTextStyle&, const std::wstring& kText, int32_t, bool) override { m_kText = kText; }
  void SetTypingEffect(bool) override {}
  void StartTypingEffect() override {}
  POINT2 GetSize() override { return m_kSize; }

 private:
  std::wstring m_kText;
  POINT2 m_kSize;
};

XUI::CXUI_2DString* MakeGateNameString(const XUI::CXUI_Style_String& kText) { return new GateNameString(kText); }

// A plate of four corners, or three, without texture coordinates.
NiTriShape* GatePlate(uint16_t usVertices) {
  auto* pkShape = new NiTriShape(new NiTriShapeData(usVertices, new NiPoint3[usVertices]{}, nullptr, nullptr, nullptr,
                                                    0, 0, 1, new uint16_t[3]{0, 1, 2}));
  pkShape->Update(0.0f);
  return pkShape;
}

// A gate's name goes into its plate in "Font_GuildName", centred across
// 256 texels: the first time into a 256 x 32 render texture made for the
// plate (its name drawn again next frame), then into that texture. The
// target in use is taken up again; without the font or outside a frame
// nothing is drawn and the gates wait.
TEST_F(WorldServicesTest, TheGuildNameIsDrawnIntoTheGatesNamePlate) {
  using EGateName = QdWorldServices::EGateName;
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
  struct FontsAfter {
    ~FontsAfter() {
      XUI::CXUI_FontManager::Instance().Clear();
      XUI::CXUI_FontManager::Instance().Init(nullptr, nullptr);
    }
  } kRestore;
  kFonts.Clear();
  ASSERT_TRUE(kFonts.Init(&MakeGateNameString, nullptr));
  GateNameDraws().clear();
  NiPointer<NiTriShape> spPlate = GatePlate(4);
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spPlate, L"Owls"), EGateName::NotNow) << "no font";
  ASSERT_NE(kFonts.RegisterFont(L"Font_GuildName", new uitest::TenPixelFont(L"Font_GuildName")), nullptr);
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spPlate, L"Owls"), EGateName::NotNow) << "outside a frame";
  EXPECT_TRUE(GateNameDraws().empty());

  NiDX9Renderer* pkEngine = kRenderer.Renderer();
  ASSERT_TRUE(pkEngine->BeginFrame());
  NiRenderTargetGroup* pkScreen = pkEngine->GetDefaultRenderTargetGroup();
  ASSERT_TRUE(pkEngine->BeginUsingRenderTargetGroup(pkScreen, 7));
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spPlate, L"Owls"), EGateName::TextureMade);
  EXPECT_EQ(pkEngine->GetCurrentRenderTargetGroup(), pkScreen) << "the screen's target taken up again";
  auto* pkTexturing = static_cast<NiTexturingProperty*>(spPlate->FindProperty(NiProperty::TEXTURING));
  ASSERT_NE(pkTexturing, nullptr);
  NiPointer<NiRenderedTexture> spMade = NiDynamicCast<NiRenderedTexture>(pkTexturing->GetBaseTexture());
  ASSERT_NE(spMade, nullptr);
  EXPECT_EQ(spMade->GetWidth(), 256u);
  EXPECT_EQ(spMade->GetHeight(), 32u);
  const NiPoint2* pkCorners = spPlate->GetModelData()->GetTextures();
  ASSERT_NE(pkCorners, nullptr);
  EXPECT_EQ(pkCorners[0], NiPoint2(1, 1));
  EXPECT_EQ(pkCorners[3], NiPoint2(0, 0));
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spPlate, L"Owls"), EGateName::Drawn);
  EXPECT_EQ(pkTexturing->GetBaseTexture(), spMade) << "drawn into the texture it has";
  ASSERT_EQ(GateNameDraws().size(), 2u);
  for (const SGateNameDraw& kDraw : GateNameDraws()) {
    EXPECT_EQ(kDraw.kText, L"Owls");
    EXPECT_EQ(kDraw.x, (256 - 40) / 2);
    EXPECT_EQ(kDraw.y, 0);
  }
  // No plate to draw on: nothing waits for it.
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiTriShape> spTriangle = GatePlate(3);
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spNode, L"Owls"), EGateName::Drawn);
  EXPECT_EQ(m_kServices.DrawGuildNameTag(nullptr, L"Owls"), EGateName::Drawn);
  EXPECT_EQ(m_kServices.DrawGuildNameTag(spTriangle, L"Owls"), EGateName::Drawn);
  EXPECT_EQ(spTriangle->FindProperty(NiProperty::TEXTURING), nullptr);
  EXPECT_EQ(GateNameDraws().size(), 2u);
  pkEngine->EndUsingRenderTargetGroup();
  pkEngine->EndFrame();
}

// The last Control-picked GUID lives in the scripts: what the world hands
// them comes back; without the functions it is the null GUID.
TEST_F(WorldServicesTest, TheControlPickedGuidIsKeptByTheScripts) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  const Kt::GUID kPicked = Kt::GUID::Create();
  EXPECT_TRUE(m_kServices.GetPickupActorGuid().IsNull());
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwGUID::RegisterWrapper(kGuard.GetState());
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "function SetPickupActorGuid(g) picked = g end "
                                "function GetPickupActorGuid() return picked end");
  }
  m_kServices.SetPickupActorGuid(kPicked);
  EXPECT_EQ(m_kServices.GetPickupActorGuid(), kPicked);
  QdScriptState::Instance().Close();
}

// A gate is the script function's answer; a missing gate or one that fails
// is false, a global that is no function is read as the answer itself (a
// number other than 0 is true), and the script stack is left as found.
TEST_F(WorldServicesTest, AFrameGateIsTheScriptFunctionsAnswer) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "function GateOpen() return true end function GateShut() return false end "
                                "function GateFails() error('broken') end GateNumber = 1");
  }
  const struct {
    const char* pcGate;
    bool bAnswer;
  } akCases[] = {{"GateOpen", true},     {"GateShut", false},   {"GateFails", false},
                 {"GateNumber", true},   {"GateMissing", false}, {"GateOpen", true}};
  for (const auto& kCase : akCases) {
    EXPECT_EQ(m_kServices.CallGate(kCase.pcGate), kCase.bAnswer) << kCase.pcGate;
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    EXPECT_EQ(lua_gettop(kGuard.GetState()), 0) << kCase.pcGate;
  }
  QdScriptState::Instance().Close();
  EXPECT_FALSE(m_kServices.CallGate("GateOpen")) << "no script state";
}

// A script text runs as a chunk: the map move's completion reaches the
// scripts' function.
TEST_F(WorldServicesTest, AScriptTextRunsAsAChunk) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "moved = 0 function UI_MapMoveComplete() moved = moved + 1 end");
  }
  m_kServices.RunScriptText("UI_MapMoveComplete()");
  m_kServices.RunScriptText(nullptr);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "moved");
    EXPECT_EQ(lua_tointeger(kGuard.GetState(), -1), 1);
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
}

// A gate the scripts lack is reported at every call, as any call by name
// of a function that is not there.
TEST_F(WorldServicesTest, AMissingFrameGateIsReportedAtEveryCall) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "reports = 0 function _ALERT(text) "
                                "if text:find('GateNeverWritten', 1, true) then reports = reports + 1 end end");
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(m_kServices.CallGate("GateNeverWritten"));
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "reports");
    EXPECT_EQ(lua_tointeger(kGuard.GetState(), -1), 3);
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
}

// The interior's refusals show as the scripted text-table box, with the
// box's flag set.
TEST_F(WorldServicesTest, TheInteriorsMessageGoesToTheScriptedTextTableBox) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "function CommonMsgBoxByTextTable(n, b) shown = tostring(n) .. ',' .. tostring(b) end");
  }
  QdClientWorldServices::InstallHomeSeam();
  HomeServices::Get().textTableBox(201511);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "shown");
    const char* pcShown = lua_tostring(kGuard.GetState(), -1);
    EXPECT_STREQ(pcShown != nullptr ? pcShown : "", "201511,true");
    lua_pop(kGuard.GetState(), 1);
  }
  HomeServices::Get() = HomeServices();
  QdScriptState::Instance().Close();
}

// The interior moves the loaded map's minimap camera (its MinimapCamera
// entity); without a map there is none.
TEST_F(WorldServicesTest, TheInteriorMovesTheLoadedMapsMinimapCamera) {
  QdClientWorldServices::InstallHomeSeam();
  ASSERT_TRUE(HomeServices::Get().minimapCamera);
  EXPECT_EQ(HomeServices::Get().minimapCamera(), nullptr);
  {
    auto spWorld = std::make_unique<QdWorld>();
    NiPointer<NiScene> spScene = new NiScene("map");
    auto* pkEntity = new NiGeneralEntity("minimap_camera", NiTemplateId(), 3);
    pkEntity->SetObjectType("MinimapCamera");
    pkEntity->AddComponent(new NiTransformationComponent, false);
    pkEntity->AddComponent(new NiCameraComponent, false);
    spScene->AddEntity(pkEntity);
    ASSERT_TRUE(spWorld->BuildGsaScene(spScene));
    ASSERT_NE(spWorld->GetMiniMapCamera(), nullptr);
    EXPECT_EQ(HomeServices::Get().minimapCamera(), spWorld->GetMiniMapCamera());
  }
  EXPECT_EQ(HomeServices::Get().minimapCamera(), nullptr);
  HomeServices::Get() = HomeServices();
}

}  // namespace

// Without its files a stone is neither a model nor a volume: the world then
// logs it and keeps the stone only placed.
TEST_F(WorldServicesTest, AStoneWithoutItsFilesHasNoModelAndNoPhysics) {
  EngineLogCapture kLog(8);
  NiPointer<QdShineStone> spStone = new QdShineStone;
  EXPECT_FALSE(m_kServices.BuildShineStone(*spStone));
  EXPECT_EQ(spStone->GetPhysXScene(), nullptr);
  EXPECT_EQ(spStone->GetNIFRoot(), nullptr);
  EXPECT_TRUE(kLog.Saw("Can't Get ShineStonePhysX\n"));
}

// The local player's pet coming back takes the inventory kept for it; a
// copy kept for another pet is not handed over, and either way it goes.
TEST_F(WorldServicesTest, APetBackInTheWorldTakesTheInventoryKeptForIt) {
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  for (const bool bOwnCopy : {true, false}) {
    SCOPED_TRACE(bOwnCopy);
    CUnit* pkPet = kUnits.CreateUnit(UT_PET, Kt::GUID::Create());
    ASSERT_NE(pkPet, nullptr);
    QdPilot kPilot;
    kPilot.SetUnit(pkPet);
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetPilot(&kPilot);
    QdInventory& kKept = CreatePetInven();
    kKept.SetOwnerGuid(bOwnCopy ? pkPet->GetID() : Kt::GUID::Create());
    QdBase_Item kItem;
    kItem.SetItemNo(77);
    kItem.Guid(Kt::GUID::Create());
    ASSERT_EQ(kKept.AddItemDirect(kItem, QdInventory::kPetSlot), Kt::S_OK);
    m_kServices.OnMyPetArrived(*spActor);
    Kt::GUID kHeld;
    EXPECT_EQ(pkPet->GetInven()->GetItemGuid(QdInventory::kPetSlot, kHeld) == Kt::S_OK && kHeld == kItem.Guid(),
              bOwnCopy);
    EXPECT_EQ(GetPetInven(), nullptr);
    spActor->SetPilot(nullptr);
    kPilot.SetUnit(nullptr);
    kUnits.ReleaseUnit(pkPet);
  }
  kUnits.ReleaseFlush();
}
