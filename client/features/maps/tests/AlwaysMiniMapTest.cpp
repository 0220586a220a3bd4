// The always-on minimap over a world: who gets which icon, where, and the
// picture OpenGL draws of it.
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/features/maps/MiniMapPackets.h"
#include "client/features/maps/MiniMapObjectList.h"
#include "client/features/maps/MiniMapBattleSquareSource.h"
#include "client/features/maps/MiniMapCommunitySource.h"
#include "client/features/maps/MiniMapDefenceSource.h"
#include "client/features/maps/MiniMapHillSource.h"
#include "client/features/maps/MiniMapPartySource.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/files/XmlText.h"
#include "client/app/QdClientSwitches.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/QdResourceIcon.h"
#include "client/ui/QdUIScene.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/scene/NiSourceTexture.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/script/QdScripting.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/home/QdHouse.h"
#include "rules/player/QdMyHome.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/scene/NiScreenElementsData.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_LayoutReader.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"
#include "testing/TempDir.h"

namespace alwaysminimap {
namespace {

QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

// A pilot over a unit the test owns.
class BorrowingPilot : public QdPilot {
 public:
  explicit BorrowingPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~BorrowingPilot() override { m_pkUnit = nullptr; }
};

// A player with a couple partner or in a party.
class LinkedUnit : public FakeUnit {
 public:
  LinkedUnit(const Kt::GUID& kPartner, const Kt::GUID& kParty)
      : FakeUnit(UT_PLAYER), m_kPartner(kPartner), m_kParty(kParty) {}
  const Kt::GUID& GetCoupleGuid() const override { return m_kPartner; }
  const Kt::GUID& GetPartyGuid() const override { return m_kParty; }

 private:
  Kt::GUID m_kPartner, m_kParty;
};

// The party the minimap reads for one test, forgotten after it.
class ScopedParty {
 public:
  explicit ScopedParty(std::vector<tagPartyMember> kMembers) {
    MiniMapPartySource::Get().members = [kMembers] { return kMembers; };
  }
  ~ScopedParty() { MiniMapPartySource::Get().members = nullptr; }
};

tagPartyMember PartyMember(const Kt::GUID& kChar, int32_t iGroundNo, const POINT3& kPos) {
  tagPartyMember kMember;
  kMember.CharGuid = kChar;
  kMember.Location = SPartyLocation(iGroundNo, Kt::GUID(), 1);
  kMember.Pos = kPos;
  return kMember;
}

// The player's picture fills a texture of its own (its four animation
// cells alike); NPCs and monsters take the first two cells of a strip.
constexpr const char* kIconXml = R"(<MAPICON_PATH>
  <MAPICON ID="1" PATH="../Data/player.tga" ICON_W="16" ICON_H="16" U="2" V="2"/>
  <MAPICON ID="2" PATH="../Data/units.tga" ICON_W="16" ICON_H="16" U="4" V="1"/>
  <TYPE_TO_INDEX TYPE="1" INDEX="1" ICON="1"/>
  <TYPE_TO_INDEX TYPE="3" INDEX="1" ICON="1"/>
  <TYPE_TO_INDEX TYPE="4" INDEX="2" ICON="1"/>
  <TYPE_TO_INDEX TYPE="6" INDEX="1" ICON="2"/>
  <TYPE_TO_INDEX TYPE="7" INDEX="2" ICON="2"/>
  <TYPE_TO_INDEX TYPE="68" INDEX="3" ICON="2"/>
  <TYPE_TO_INDEX TYPE="69" INDEX="4" ICON="2"/>
  <TYPE_TO_INDEX TYPE="53" INDEX="3" ICON="1"/>
</MAPICON_PATH>)";

constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

std::string Bgra(uint32_t rgb) {
  return std::string{char(rgb & 0xFF), char(rgb >> 8 & 0xFF), char(rgb >> 16 & 0xFF), char(0xFF)};
}

std::string Filled(int iPixels, uint32_t rgb) {
  std::string kBytes;
  for (int i = 0; i < iPixels; ++i) kBytes += Bgra(rgb);
  return kBytes;
}

// A strip of 64 x 16: blue, yellow, then green cells.
std::string UnitStrip() {
  std::string kBytes;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) kBytes += Bgra(x < 16 ? kBlue : x < 32 ? kYellow : kGreen);
  return kBytes;
}

class AlwaysMiniMapTest : public uitest::UISceneTest {
 protected:
  explicit AlwaysMiniMapTest(bool bDrawing = false) : UISceneTest(bDrawing, 1024, 768) {}
  void SetUp() override {
    UISceneTest::SetUp();
    vtest::WriteFile(dir_ / "Data/player.tga", vtest::TgaBytes(32, 32, Filled(32 * 32, kRed)));
    vtest::WriteFile(dir_ / "Data/units.tga", vtest::TgaBytes(64, 16, UnitStrip()));
    vtest::WriteFile(dir_ / "Data/map.tga", vtest::TgaBytes(128, 64, Filled(128 * 64, kGreen)));
    TiXmlDocument kDocument;
    kDocument.Parse(kIconXml);
    ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kDocument.FirstChildElement()));
    world = std::make_unique<QdWorld>();
    // Straight down on the origin, 200 units across: a world point (x, y)
    // is the view point (0.5 + x / 200, 0.5 + y / 200).
    camera = new NiCamera;
    camera->SetViewFrustum(NiViewFrustum(-100.0f, 100.0f, 100.0f, -100.0f, 1.0f, 5000.0f, true));
    camera->SetTranslate(NiPoint3(0.0f, 0.0f, 1000.0f));
    camera->Update(0.0f);
    camera->LookAtWorldPoint(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f));
    camera->Update(0.0f);
    miniMap.SetScreenPos(kOrigin);
  }
  void TearDown() override {
    for (const Kt::GUID& kGuid : pilotedGuids) Pilots().RemovePilot(kGuid);
    if (playerGuid != Kt::GUID()) Pilots().ClearPlayer();
    miniMap.Clear();
    // The scene's minimaps hold quads of the shared batches.
    scene_->ReleaseAllMiniMaps();
    for (auto& spActor : actors) spActor->SetPilot(nullptr);
    actors.clear();
    pilots.clear();
    world.reset();
    QdMiniMapCore::ReleaseIconTables();
    QdResourceIcon::Instance().Clear();
    UISceneTest::TearDown();
  }
  QdMiniMapData MapData() {
    QdMiniMapData kData;
    kData.size = POINT2(100, 80);
    kData.camera = camera;
    kData.image = "../Data/map.tga";
    return kData;
  }
  QdActor* Add(int32_t iKind, int32_t iGroup, const NiPoint3& kPlace, int32_t iHitPoints = 100) {
    units.push_back(std::make_unique<FakeUnit>(iKind == 2 ? UT_NPC : iKind == 1 ? UT_PLAYER : UT_MONSTER));
    units.back()->SetAbil(101, iHitPoints, false, false);
    pilots.push_back(std::make_unique<BorrowingPilot>(units.back().get()));
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetObjectKind(iKind);
    spActor->SetPilot(pilots.back().get());
    spActor->SetGuid(units.back()->GetID());
    NiPoint3 kPosition = kPlace;
    EXPECT_TRUE(world->AddObject(QdWorld::SAddObjectInfo{units.back()->GetID(), spActor, &kPosition, iGroup}));
    Place(*spActor, kPlace);
    actors.push_back(spActor);
    return spActor;
  }
  QdActor* AddPlayer(const NiPoint3& kPlace, std::unique_ptr<FakeUnit> spUnit = nullptr) {
    QdActor* pkActor = AddPiloted(kPlace, spUnit ? std::move(spUnit) : std::make_unique<FakeUnit>(UT_PLAYER));
    playerGuid = pkActor->GetGuid();
    EXPECT_TRUE(Pilots().SetPlayerPilot(playerGuid));
    return pkActor;
  }
  // A player's actor whose pilot the pilot registry holds.
  QdActor* AddPiloted(const NiPoint3& kPlace, std::unique_ptr<FakeUnit> spUnit) {
    units.push_back(std::move(spUnit));
    const Kt::GUID kGuid = units.back()->GetID();
    auto* pkPilot = new BorrowingPilot(units.back().get());
    NiPointer<QdActor> spActor = new QdActor;
    spActor->SetObjectKind(1);
    spActor->SetPilot(pkPilot);
    spActor->SetGuid(kGuid);
    pkPilot->SetWorldObject(spActor);
    const int32_t iThread = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
    g_iUseAddUnitThread = iThread;
    pilotedGuids.push_back(kGuid);
    Place(*spActor, kPlace);
    actors.push_back(spActor);
    return spActor;
  }
  static void Place(QdActor& kActor, const NiPoint3& kPlace) {
    NiAVObject& kNode = kActor;
    kNode.SetTranslate(kPlace);
    kNode.Update(0.0f);
  }
  // More icon types, read as the icon file's entries.
  static void AddIconTypes(const char* pcXml) {
    TiXmlDocument kDocument;
    kDocument.Parse(pcXml);
    ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kDocument.FirstChildElement()));
  }
  int32_t IconOf(const QdActor* pkActor) const {
    const auto kFound = miniMap.GetIcons().find(pkActor->GetGuid());
    return kFound == miniMap.GetIcons().end() ? 0 : kFound->second.iType;
  }
  // The icon's quad on the screen, in pixels.
  static void ExpectPixelRect(const QdMiniMapCore::SIcon& kIcon, float x, float y) {
    float fX = 0, fY = 0, fW = 0, fH = 0;
    ASSERT_TRUE(static_cast<NiScreenElementsData*>(kIcon.pkBatch->GetModelData())
                    ->GetRectangle(kIcon.iPolygon, fX, fY, fW, fH));
    EXPECT_NEAR(fX * 1024.0f, x, 1e-3f);
    EXPECT_NEAR(fY * 768.0f, y, 1e-3f);
    EXPECT_NEAR(fW * 1024.0f, 16.0f, 1e-3f);
    EXPECT_NEAR(fH * 768.0f, 16.0f, 1e-3f);
  }

  const POINT2 kOrigin{10, 20};
  std::unique_ptr<QdWorld> world;
  NiPointer<NiCamera> camera;
  QdAlwaysMiniMap miniMap;
  Kt::GUID playerGuid;
  std::vector<Kt::GUID> pilotedGuids;
  std::vector<std::unique_ptr<FakeUnit>> units;
  std::vector<std::unique_ptr<BorrowingPilot>> pilots;
  std::vector<NiPointer<QdActor>> actors;
};

TEST_F(AlwaysMiniMapTest, InitNeedsThePictureAndTakesSizeAndCamera) {
  QdMiniMapData kData = MapData();
  kData.image = "";
  EXPECT_FALSE(miniMap.Init(kData)) << "no picture";
  EXPECT_FALSE(miniMap.IsInitialised());
  kData.image = "../Data/none.tga";
  EXPECT_TRUE(miniMap.Init(kData)) << "a missing picture loads as the error image";
  ASSERT_TRUE(miniMap.Init(MapData()));
  EXPECT_EQ(miniMap.GetSize().x, 100);
  EXPECT_EQ(miniMap.GetSize().y, 80);
  EXPECT_TRUE(miniMap.IsDirty());
  // A second picture that cannot be had leaves the minimap as it was.
  EXPECT_TRUE(miniMap.Init(kData));
}

// The player at (50, -25) is the view point (0.75, 0.375): the centre
// (0.75, 0.625) stays inside the clamp of zoom 0.5 (0.25 .. 0.75); off the
// map's edge at (150, 0) the centre stops at 0.75.
TEST_F(AlwaysMiniMapTest, TheCentreFollowsThePlayerWithinTheClamp) {
  QdActor* pkPlayer = AddPlayer(NiPoint3(50.0f, -25.0f, 0.0f));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetDirty(false);
  miniMap.UpdateCentre();
  EXPECT_FLOAT_EQ(miniMap.GetCentre().x, 0.75f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().y, 0.625f);
  EXPECT_TRUE(miniMap.IsDirty()) << "the player moved since the last update";
  miniMap.SetDirty(false);
  miniMap.UpdateCentre();
  EXPECT_FALSE(miniMap.IsDirty()) << "standing still";
  Place(*pkPlayer, NiPoint3(90.0f, 90.0f, 0.0f));
  miniMap.UpdateCentre();
  EXPECT_FLOAT_EQ(miniMap.GetCentre().x, 0.75f);
  EXPECT_FLOAT_EQ(miniMap.GetCentre().y, 0.25f);
}

// With the player on the origin the centre is (0.5, 0.5): a world point
// (x, y) lands on the minimap at (60 + x, 60 - 0.8 y).
TEST_F(AlwaysMiniMapTest, EachKindGetsItsIconWhereItStands) {
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  QdActor* pkNpc = Add(2, QdWorld::OGT_NPC, NiPoint3(25.0f, -25.0f, 0.0f));
  QdActor* pkMonster = Add(4, QdWorld::OGT_MONSTER, NiPoint3(-25.0f, 25.0f, 0.0f));
  QdActor* pkDead = Add(4, QdWorld::OGT_MONSTER, NiPoint3(-25.0f, -25.0f, 0.0f), 0);
  QdActor* pkHidden = Add(2, QdWorld::OGT_NPC, NiPoint3(10.0f, 10.0f, 0.0f));
  pkHidden->SetHideMinimap(true);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkPlayer), QdAlwaysMiniMap::kPlayerIcon);
  EXPECT_EQ(IconOf(pkNpc), QdAlwaysMiniMap::kNpcIcon);
  EXPECT_EQ(IconOf(pkMonster), QdAlwaysMiniMap::kMonsterIcon);
  EXPECT_EQ(IconOf(pkDead), 0);
  EXPECT_EQ(IconOf(pkHidden), 0);
  const auto& kIcons = miniMap.GetIcons();
  ExpectPixelRect(kIcons.at(pkPlayer->GetGuid()), 52, 52);
  ExpectPixelRect(kIcons.at(pkNpc->GetGuid()), 77, 72);
  ExpectPixelRect(kIcons.at(pkMonster->GetGuid()), 27, 32);
  // Monsters switched off: no new monster icon.
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_MONSTER, false);
  QdActor* pkLater = Add(4, QdWorld::OGT_MONSTER, NiPoint3(5.0f, 5.0f, 0.0f));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkLater), 0);
}

// The partner's actor gets the couple icon where it stands, unless the
// category is off or the ground has attribute 1 or 2; nothing without an
// actor of the partner.
TEST_F(AlwaysMiniMapTest, TheCouplePartnerShowsWhereItStands) {
  QdActor* pkPartner = AddPiloted(NiPoint3(25.0f, -25.0f, 0.0f), std::make_unique<FakeUnit>(UT_PLAYER));
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<LinkedUnit>(pkPartner->GetGuid(), Kt::GUID()));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  const struct {
    int32_t attr;
    bool shown;
    int32_t icon;
  } kCases[] = {{2, true, 0}, {1, true, 0}, {0, false, 0}, {0x40, true, QdAlwaysMiniMap::kCoupleIcon}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.attr);
    world->SetAttr(c.attr);
    miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_COUPLE, c.shown);
    miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
    EXPECT_EQ(IconOf(pkPartner), c.icon);
  }
  ExpectPixelRect(miniMap.GetIcons().at(pkPartner->GetGuid()), 77, 72);
}

// Party members other than the player are marked where their actors
// stand, or, without a pilot, where they last reported being when that is
// on this ground; nothing outside a party, on ground 0 or with the
// category off. (25, -25) is (77, 72) and (-25, 25) is (27, 32).
TEST_F(AlwaysMiniMapTest, PartyMembersShowWhereTheyStandOrLastReported) {
  QdActor* pkNear = AddPiloted(NiPoint3(25.0f, -25.0f, 0.0f), std::make_unique<FakeUnit>(UT_PLAYER));
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<LinkedUnit>(Kt::GUID(), Kt::GUID::Create()));
  const Kt::GUID kReported = Kt::GUID::Create(), kElsewhere = Kt::GUID::Create();
  ScopedParty kParty({PartyMember(pkPlayer->GetGuid(), 7, POINT3(0, 0, 0)),
                      PartyMember(pkNear->GetGuid(), 8, POINT3(-90, 90, 0)),
                      PartyMember(kReported, 7, POINT3(-25, 25, 0)), PartyMember(kElsewhere, 8, POINT3(0, 0, 0))});
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER, false);
  const auto Marked = [this](const Kt::GUID& kGuid) {
    const auto kFound = miniMap.GetIcons().find(kGuid);
    return kFound != miniMap.GetIcons().end() && kFound->second.iType == QdAlwaysMiniMap::kPartyIcon;
  };
  world->SetMapNo(0);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_FALSE(Marked(pkNear->GetGuid())) << "ground 0";
  world->SetMapNo(7);
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_PARTY, false);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_FALSE(Marked(pkNear->GetGuid())) << "category off";
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_PARTY, true);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ASSERT_TRUE(Marked(pkNear->GetGuid()));
  ExpectPixelRect(miniMap.GetIcons().at(pkNear->GetGuid()), 77, 72);
  ASSERT_TRUE(Marked(kReported));
  ExpectPixelRect(miniMap.GetIcons().at(kReported), 27, 32);
  EXPECT_FALSE(Marked(kElsewhere)) << "on another ground";
  EXPECT_FALSE(Marked(pkPlayer->GetGuid()));
}

// Outside a party no member is marked, whatever the party source lists.
TEST_F(AlwaysMiniMapTest, NoPartyMarksOutsideAParty) {
  QdActor* pkOther = AddPiloted(NiPoint3(25.0f, -25.0f, 0.0f), std::make_unique<FakeUnit>(UT_PLAYER));
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<LinkedUnit>(Kt::GUID(), Kt::GUID()));
  ScopedParty kParty({PartyMember(pkOther->GetGuid(), 7, POINT3(0, 0, 0))});
  world->SetMapNo(7);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkOther), 0);
}

// The quest layer's view of NPCs for one test: each NPC's one quest, whose
// number names the mark state the ordering picks (state = number - 5000).
class ScopedNpcQuests {
 public:
  explicit ScopedNpcQuests(std::map<Kt::GUID, NpcServices::SQuestEntry> kQuests)
      : m_kSaved(NpcServices::Get()) {
    NpcServices& kServices = NpcServices::Get();
    kServices.npcQuests = [kQuests](const Kt::GUID& kNpc) {
      const auto kFound = kQuests.find(kNpc);
      return kFound == kQuests.end() ? std::vector<NpcServices::SQuestEntry>()
                                     : std::vector<NpcServices::SQuestEntry>{kFound->second};
    };
    kServices.chooseQuestMark = [](const std::vector<NpcServices::SQuestEntry>& kEntries) {
      NpcServices::SQuestMarkChoice kChoice;
      if (!kEntries.empty()) kChoice = {kEntries[0].iQuestNo - 5000, kEntries[0].iQuestNo};
      return kChoice;
    };
    kServices.showAllQuests = nullptr;
    kServices.questType = nullptr;
  }
  ~ScopedNpcQuests() { NpcServices::Get() = m_kSaved; }

 private:
  NpcServices m_kSaved;
};

// An NPC with a quest shows its quest mark's icon in place of its own (1 is
// 25, 240 is 24); a state without an icon shows nothing; a quest of kind 1
// below the player's level is no mark; with the category off every NPC
// shows its own icon. (25, -25) is (77, 72).
TEST_F(AlwaysMiniMapTest, NpcsWithQuestsShowTheirMarks) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="25" INDEX="3" ICON="2"/>
      <TYPE_TO_INDEX TYPE="24" INDEX="4" ICON="2"/></MAPICON_PATH>)");
  auto spPlayer = std::make_unique<FakeUnit>(UT_PLAYER);
  spPlayer->SetAbil(1, 30, false, false);
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::move(spPlayer));
  QdActor* pkOffers = Add(2, QdWorld::OGT_NPC, NiPoint3(25.0f, -25.0f, 0.0f));
  QdActor* pkDone = Add(2, QdWorld::OGT_NPC, NiPoint3(-25.0f, 25.0f, 0.0f));
  QdActor* pkOdd = Add(2, QdWorld::OGT_NPC, NiPoint3(10.0f, 10.0f, 0.0f));
  QdActor* pkLow = Add(2, QdWorld::OGT_NPC, NiPoint3(-10.0f, -10.0f, 0.0f));
  QdActor* pkPlain = Add(2, QdWorld::OGT_NPC, NiPoint3(0.0f, 20.0f, 0.0f));
  ScopedNpcQuests kQuests({{pkOffers->GetGuid(), {5001, 1, 40}},
                           {pkDone->GetGuid(), {5240, 3, 40}},
                           {pkOdd->GetGuid(), {5002, 3, 40}},
                           {pkLow->GetGuid(), {5001, 1, 10}}});
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkOffers), 25);
  ExpectPixelRect(miniMap.GetIcons().at(pkOffers->GetGuid()), 77, 72);
  EXPECT_EQ(IconOf(pkDone), 24);
  EXPECT_EQ(miniMap.GetIcons().count(pkOdd->GetGuid()), 0u);
  EXPECT_EQ(IconOf(pkLow), QdAlwaysMiniMap::kNpcIcon);
  EXPECT_EQ(IconOf(pkPlain), QdAlwaysMiniMap::kNpcIcon);

  miniMap.SetCategoryShown(9, false);
  miniMap.RefreshIcons();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  for (const QdActor* pkNpc : {pkOffers, pkDone, pkOdd}) EXPECT_EQ(IconOf(pkNpc), QdAlwaysMiniMap::kNpcIcon);
}

// A quest with minimap icons of its own shows them: the first for an offer
// (1), the third in progress (3); the hand-back state 240 and a quest
// without its own icons keep the fixed table (24; 33 gives 31).
TEST_F(AlwaysMiniMapTest, AQuestsOwnMiniMapIconsTakeThePlaceOfTheFixedOnes) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="62" INDEX="3" ICON="2"/>
      <TYPE_TO_INDEX TYPE="63" INDEX="4" ICON="2"/><TYPE_TO_INDEX TYPE="24" INDEX="5" ICON="2"/>
      <TYPE_TO_INDEX TYPE="31" INDEX="6" ICON="2"/></MAPICON_PATH>)");
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<FakeUnit>(UT_PLAYER));
  QdActor* pkOffers = Add(2, QdWorld::OGT_NPC, NiPoint3(25.0f, -25.0f, 0.0f));
  QdActor* pkBusy = Add(2, QdWorld::OGT_NPC, NiPoint3(-25.0f, 25.0f, 0.0f));
  QdActor* pkBack = Add(2, QdWorld::OGT_NPC, NiPoint3(10.0f, 10.0f, 0.0f));
  QdActor* pkPlain = Add(2, QdWorld::OGT_NPC, NiPoint3(-10.0f, -10.0f, 0.0f));
  ScopedNpcQuests kQuests({{pkOffers->GetGuid(), {5001, 1, 40}},
                           {pkBusy->GetGuid(), {5003, 3, 40}},
                           {pkBack->GetGuid(), {5240, 3, 40}},
                           {pkPlain->GetGuid(), {5033, 1, 40}}});
  NpcServices::Get().questMarks = [](int32_t iQuestNo, NpcServices::SQuestMarks& kMarks) {
    if (iQuestNo == 5033) return false;
    kMarks.aiMiniMapIcons[0] = 62;
    kMarks.aiMiniMapIcons[1] = 70;
    kMarks.aiMiniMapIcons[2] = 63;
    kMarks.aiMiniMapIcons[3] = 71;
    return true;
  };
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkOffers), 62);
  EXPECT_EQ(IconOf(pkBusy), 63);
  EXPECT_EQ(IconOf(pkBack), 24);
  EXPECT_EQ(IconOf(pkPlain), 31);
}

// A living monster that one of the player's quests hunts here shows 85,
// another living one 7, a dead one nothing.
TEST_F(AlwaysMiniMapTest, QuestTargetMonstersShowTheirOwnIcon) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="85" INDEX="3" ICON="2"/></MAPICON_PATH>)");
  constexpr int32_t kHunted = 300, kOther = 301;
  struct Restore {
    std::function<bool(int32_t)> saved = ActorNameServices::Get().isQuestTarget;
    ~Restore() { ActorNameServices::Get().isQuestTarget = saved; }
  } const kRestore;
  ActorNameServices::Get().isQuestTarget = [](int32_t iClass) { return iClass == kHunted; };
  QdActor* pkHunted = Add(4, QdWorld::OGT_MONSTER, NiPoint3(25.0f, -25.0f, 0.0f));
  units.back()->SetAbil(2, kHunted, false, false);
  QdActor* pkOther = Add(4, QdWorld::OGT_MONSTER, NiPoint3(-25.0f, 25.0f, 0.0f));
  units.back()->SetAbil(2, kOther, false, false);
  QdActor* pkDead = Add(4, QdWorld::OGT_MONSTER, NiPoint3(-25.0f, -25.0f, 0.0f), 0);
  units.back()->SetAbil(2, kHunted, false, false);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkHunted), QdAlwaysMiniMap::kQuestTargetIcon);
  EXPECT_EQ(IconOf(pkOther), QdAlwaysMiniMap::kMonsterIcon);
  EXPECT_EQ(IconOf(pkDead), 0);
}

// On PvP grounds (mask 35) the map's objects show their roles by team:
// role 6 is 34 and 35, role 5 36 and 37; other roles or teams nothing,
// nor anything elsewhere or with the category off.
TEST_F(AlwaysMiniMapTest, PvPObjectsShowTheirRolesByTeam) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="34" INDEX="1" ICON="2"/>
      <TYPE_TO_INDEX TYPE="35" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="36" INDEX="3" ICON="2"/>
      <TYPE_TO_INDEX TYPE="37" INDEX="4" ICON="2"/></MAPICON_PATH>)");
  const struct {
    int32_t role, team, icon;
  } kRoles[] = {{6, 1, 34}, {6, 2, 35}, {5, 1, 36}, {5, 2, 37}, {4, 1, 0}, {5, 3, 0}};
  std::vector<QdActor*> kObjects;
  for (const auto& c : kRoles) {
    kObjects.push_back(Add(4, QdWorld::OGT_OBJECT, NiPoint3(-30.0f + 10.0f * float(kObjects.size()), 0.0f, 0.0f)));
    units.back()->SetAbil(4007, c.role, false, false);
    units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, c.team, false, false);
    units.back()->SetAbil(101, 0, false, false);
  }
  ASSERT_TRUE(miniMap.Init(MapData()));
  world->SetAttr(0x40);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(kObjects[0]), 0) << "not a PvP ground";
  world->SetAttr(32);
  miniMap.SetCategoryShown(8, false);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(kObjects[0]), 0) << "category off";
  miniMap.SetCategoryShown(8, true);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  for (size_t i = 0; i < kObjects.size(); ++i) EXPECT_EQ(IconOf(kObjects[i]), kRoles[i].icon) << i;
}

// The battle square's lists for one test, forgotten after it.
class ScopedBattleSquare {
 public:
  ScopedBattleSquare(std::vector<SBSMapMark> kMarks, QdBattleSquare::MemberPosMap kMembers,
                     QdBattleSquare::PointMarkMap kPoints) {
    MiniMapBattleSquareSource& kSource = MiniMapBattleSquareSource::Get();
    kSource.marks = [kMarks] { return kMarks; };
    kSource.members = [kMembers] { return kMembers; };
    kSource.points = [kPoints] { return kPoints; };
  }
  ~ScopedBattleSquare() { MiniMapBattleSquareSource::Get() = MiniMapBattleSquareSource(); }
};

// On a battle-square ground (8192) the listed objects take their listed
// icon, the other team members 52 or 53 by team (54 or 55 with a value)
// and the points 46: where their actors stand, else where listed. Nothing
// elsewhere or with the category off. (25, -25) is (77, 72), (-25, 25)
// (27, 32), (-25, -25) (27, 72) and (25, 25) (77, 32).
TEST_F(AlwaysMiniMapTest, BattleSquareListsShowWhereTheirActorsStandOrAsListed) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="46" INDEX="1" ICON="2"/>
      <TYPE_TO_INDEX TYPE="52" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="55" INDEX="4" ICON="2"/>
      <TYPE_TO_INDEX TYPE="60" INDEX="1" ICON="2"/></MAPICON_PATH>)");
  QdActor* pkStanding = AddPiloted(NiPoint3(25.0f, -25.0f, 0.0f), std::make_unique<FakeUnit>(UT_PLAYER));
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  const Kt::GUID kListedMark = Kt::GUID::Create(), kRed = Kt::GUID::Create(), kBlue = Kt::GUID::Create(),
                 kNoTeam = Kt::GUID::Create(), kPoint = Kt::GUID::Create();
  ScopedBattleSquare kSquare(
      {SBSMapMark{pkStanding->GetGuid(), {-90.0f, 90.0f, 0.0f}, 60}, SBSMapMark{kListedMark, {-25.0f, 25.0f, 0.0f}, 60}},
      {{pkPlayer->GetGuid(), SBSMemberPos{1, {0.0f, 0.0f, 0.0f}, 0}},
       {kRed, SBSMemberPos{1, {-25.0f, -25.0f, 0.0f}, 0}},
       {kBlue, SBSMemberPos{2, {25.0f, 25.0f, 0.0f}, 3}},
       {kNoTeam, SBSMemberPos{0, {25.0f, 25.0f, 0.0f}, 0}}},
      {{kPoint, {-25, 25, 0}}});
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER, false);
  const auto TypeOf = [this](const Kt::GUID& kGuid) {
    const auto kFound = miniMap.GetIcons().find(kGuid);
    return kFound == miniMap.GetIcons().end() ? 0 : kFound->second.iType;
  };
  world->SetAttr(0x4000);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(TypeOf(kListedMark), 0) << "not a battle square";
  world->SetAttr(0x2000);
  miniMap.SetCategoryShown(10, false);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(TypeOf(kListedMark), 0) << "category off";
  miniMap.SetCategoryShown(10, true);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  const struct {
    Kt::GUID guid;
    int32_t icon;
    float x, y;
  } kShown[] = {{pkStanding->GetGuid(), 60, 77, 72}, {kListedMark, 60, 27, 32}, {kRed, 52, 27, 72},
                {kBlue, 55, 77, 32}, {kPoint, 46, 27, 32}};
  for (const auto& c : kShown) {
    SCOPED_TRACE(c.icon);
    ASSERT_EQ(TypeOf(c.guid), c.icon);
    ExpectPixelRect(miniMap.GetIcons().at(c.guid), c.x, c.y);
  }
  EXPECT_EQ(TypeOf(kNoTeam), 0);
  EXPECT_EQ(TypeOf(pkPlayer->GetGuid()), 0);
}

// Members counting more than 1 carry their count in "Font_Text", centred
// 10 pixels over the icon's point, each its own label (two of count 2 both
// show theirs); the labels left from before are dropped. The icons' points
// (35, 80), (85, 40) and (35, 40) put the counts' centres at (35, 70),
// (85, 30) and (35, 30).
TEST_F(AlwaysMiniMapTest, BattleSquareCountsShowOverTheirMembers) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="46" INDEX="1" ICON="2"/>
      <TYPE_TO_INDEX TYPE="48" INDEX="1" ICON="2"/>
      <TYPE_TO_INDEX TYPE="54" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="55" INDEX="3" ICON="2"/></MAPICON_PATH>)");
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  const Kt::GUID kFirst = Kt::GUID::Create(), kSecond = Kt::GUID::Create(), kSingle = Kt::GUID::Create(),
                 kTwelve = Kt::GUID::Create();
  ScopedBattleSquare kSquare({},
                             {{kFirst, SBSMemberPos{1, {-25.0f, -25.0f, 0.0f}, 2}},
                              {kSecond, SBSMemberPos{1, {25.0f, 25.0f, 0.0f}, 2}},
                              {kSingle, SBSMemberPos{2, {25.0f, -25.0f, 0.0f}, 1}},
                              {kTwelve, SBSMemberPos{1, {-25.0f, 25.0f, 0.0f}, 12}}},
                             {});
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  world->SetAttr(0x2000);
  miniMap.AddIconLabel(NiPoint3(0.0f, 0.0f, 0.0f), 7, kOrigin, QdAlwaysMiniMap::kEntranceLabel);
  ASSERT_EQ(miniMap.GetLabels().size(), 1u);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(miniMap.GetIcons().at(kFirst).iType, 54);
  EXPECT_EQ(miniMap.GetIcons().at(kSingle).iType, 55);
  ExpectPixelRect(miniMap.GetIcons().at(kFirst), 27, 72);
  // Each label by its centre: (x, y, text).
  std::vector<std::tuple<int32_t, int32_t, std::wstring>> kShown;
  for (const auto& [iKey, kLabel] : miniMap.GetLabels()) {
    ASSERT_NE(kLabel.spText, nullptr);
    EXPECT_TRUE(kLabel.bVisible && kLabel.bAlwaysShown);
    const POINT2 kSize = kLabel.spText->GetSize();
    kShown.emplace_back(kLabel.kPosition.x + kSize.x / 2, kLabel.kPosition.y + kSize.y / 2,
                        kLabel.spText->StyledText().RawText());
  }
  std::sort(kShown.begin(), kShown.end());
  const std::vector<std::tuple<int32_t, int32_t, std::wstring>> kExpected = {
      {35, 30, L"12"}, {35, 70, L"2"}, {85, 30, L"2"}};
  EXPECT_EQ(kShown, kExpected);
}

// On a ground of attribute 0x100000 every other player shown is of team two
// (53); a hidden one and the player's own are not; elsewhere none is.
TEST_F(AlwaysMiniMapTest, EveryOtherPlayerIsAnOpponentOnAllAgainstAllGrounds) {
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  NiPoint3 kAt(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(world->AddObject(QdWorld::SAddObjectInfo{pkPlayer->GetGuid(), pkPlayer, &kAt, QdWorld::OGT_PLAYER}));
  QdActor* pkOther = Add(1, QdWorld::OGT_PLAYER, NiPoint3(25.0f, -25.0f, 0.0f));
  QdActor* pkHidden = Add(1, QdWorld::OGT_PLAYER, NiPoint3(-25.0f, 25.0f, 0.0f));
  pkHidden->SetHide(true);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  // The player's own icon off: the rule must not give it one either.
  miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER, false);
  world->SetAttr(0x80000);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkOther), 0);
  world->SetAttr(0x100000);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconOf(pkOther), QdAlwaysMiniMap::kTeamTwoIcon);
  ExpectPixelRect(miniMap.GetIcons().at(pkOther->GetGuid()), 77, 72);
  EXPECT_EQ(IconOf(pkHidden), 0);
  EXPECT_EQ(IconOf(pkPlayer), 0);
}

// On team grounds (attribute 2, not 32) a player of the player's team shows
// as 52 or 53 by its team and is marked shown; any other player is taken
// off (its mark cleared), and nobody shows while the player has no team.
// (25, -25) is the pixel (77, 72).
TEST_F(AlwaysMiniMapTest, OnTeamGroundsOnlyTeamMatesShow) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="52" INDEX="2" ICON="1"/></MAPICON_PATH>)");
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  CUnit& kPlayerUnit = *units.back();
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  const struct {
    const char* pcCase;
    int32_t iGround, iOwnTeam, iTeam;
    bool bHidden;
    int32_t iIcon;
    bool bShown;
  } kCases[] = {
      {"team one's mate", 2, 1, 1, false, QdAlwaysMiniMap::kTeamOneIcon, true},
      {"team two's mate", 2, 2, 2, false, QdAlwaysMiniMap::kTeamTwoIcon, true},
      {"the other team", 2, 1, 2, false, 0, false},
      {"no team", 2, 1, 0, false, 0, false},
      {"the player without a team", 2, 0, 2, false, 0, true},
      {"a hidden mate", 2, 1, 1, true, 0, true},
      {"the emporia battle", 2 | 32, 1, 1, false, 0, true},
      {"no team ground", 0, 1, 1, false, 0, true},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcCase);
    world->SetAttr(kCase.iGround);
    kPlayerUnit.SetAbil(QdAlwaysMiniMap::kTeamAbility, kCase.iOwnTeam, false, false);
    QdActor* pkOther = Add(1, QdWorld::OGT_PLAYER, NiPoint3(25.0f, -25.0f, 0.0f));
    units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, kCase.iTeam, false, false);
    pkOther->SetHide(kCase.bHidden);
    // A mark left from before shows whether the rule clears it.
    pkOther->SetMiniMapShown(true);
    miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
    EXPECT_EQ(IconOf(pkOther), kCase.iIcon);
    EXPECT_EQ(pkOther->IsMiniMapShown(), kCase.bShown);
    if (kCase.iIcon != 0) ExpectPixelRect(miniMap.GetIcons().at(pkOther->GetGuid()), 77, 72);
  }
}

// A mate who changes to the other team leaves the map.
TEST_F(AlwaysMiniMapTest, AMateJoiningTheOtherTeamLeavesTheMap) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="52" INDEX="2" ICON="1"/></MAPICON_PATH>)");
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 1, false, false);
  QdActor* pkMate = Add(1, QdWorld::OGT_PLAYER, NiPoint3(25.0f, -25.0f, 0.0f));
  units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 1, false, false);
  world->SetAttr(2);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ExpectPixelRect(miniMap.GetIcons().at(pkMate->GetGuid()), 77, 72);
  units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 2, false, false);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  const QdMiniMapCore::SIcon& kIcon = miniMap.GetIcons().at(pkMate->GetGuid());
  float fX = 1, fY = 1, fW = 1, fH = 1;
  ASSERT_TRUE(
      static_cast<NiScreenElementsData*>(kIcon.pkBatch->GetModelData())->GetRectangle(kIcon.iPolygon, fX, fY, fW, fH));
  EXPECT_EQ(fW, 0.0f);
  EXPECT_EQ(fH, 0.0f);
  EXPECT_FALSE(pkMate->IsMiniMapShown());
}

// The defence mission's guardians for one test, forgotten after it.
class ScopedGuardians {
 public:
  explicit ScopedGuardians(std::vector<SGuardianPos> kGuardians) {
    MiniMapDefenceSource::Get().guardians = [kGuardians] { return kGuardians; };
  }
  ~ScopedGuardians() { MiniMapDefenceSource::Get().guardians = nullptr; }
};

// On defence grounds (attribute 4) of mission level 8 and above, with the
// category on, guardians show 56 for team 1 and 57 for team 2 where listed:
// (25, 25) is the pixel (77, 32), (-25, -25) is (27, 72); other teams none.
TEST_F(AlwaysMiniMapTest, DefenceGuardiansShowByTeamWhereListed) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="56" INDEX="1" ICON="2"/>
    <TYPE_TO_INDEX TYPE="57" INDEX="2" ICON="2"/></MAPICON_PATH>)");
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  const Kt::GUID kOne = Kt::GUID::Create(), kTwo = Kt::GUID::Create(), kNone = Kt::GUID::Create();
  ScopedGuardians kGuardians({{kOne, NiPoint3(25.0f, 25.0f, 0.0f), 0, 1},
                              {kTwo, NiPoint3(-25.0f, -25.0f, 0.0f), 0, 2},
                              {kNone, NiPoint3(10.0f, 0.0f, 0.0f), 0, 0}});
  const struct {
    const char* pcCase;
    int32_t iGround, iLevel;
    bool bShown, bMarked;
  } kCases[] = {
      {"level 7", 4, 7, true, false},
      {"no defence ground", 8, 8, true, false},
      {"the category off", 4, 8, false, false},
      {"level 8", 4 | 8, 8, true, true},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcCase);
    world->SetAttr(kCase.iGround);
    world->SetDifficultyLevel(kCase.iLevel);
    ASSERT_TRUE(miniMap.Init(MapData()));
    miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_MISSION_DEFENCE, kCase.bShown);
    miniMap.UpdateCentre();
    miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
    const auto& kIcons = miniMap.GetIcons();
    EXPECT_EQ(kIcons.count(kNone), 0u);
    if (!kCase.bMarked) {
      EXPECT_EQ(kIcons.count(kOne) + kIcons.count(kTwo), 0u);
      miniMap.Clear();
      continue;
    }
    ASSERT_EQ(kIcons.count(kOne), 1u);
    ASSERT_EQ(kIcons.count(kTwo), 1u);
    EXPECT_EQ(kIcons.at(kOne).iType, 56);
    EXPECT_EQ(kIcons.at(kTwo).iType, 57);
    ExpectPixelRect(kIcons.at(kOne), 77, 32);
    ExpectPixelRect(kIcons.at(kTwo), 27, 72);
  }
}

// A partner the player's unit names but no pilot carries gets no icon.
TEST_F(AlwaysMiniMapTest, ACouplePartnerWithoutActorHasNoIcon) {
  const Kt::GUID kAbsent = Kt::GUID::Create();
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<LinkedUnit>(kAbsent, Kt::GUID()));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(miniMap.GetIcons().count(kAbsent), 0u);
}

// A drop box shows the icon its first item's ability 50702 names, 72 or 73
// only, where it lies: (25, 25) is (77, 32) and (-25, -25) is (27, 72).
TEST_F(AlwaysMiniMapTest, DropBoxesShowTheIconTheirFirstItemNames) {
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<MAPICON_PATH><MAPICON ID="4" PATH="../Data/units.tga" ICON_W="16" ICON_H="16" U="4" V="1"/>
    <TYPE_TO_INDEX TYPE="72" INDEX="1" ICON="4"/><TYPE_TO_INDEX TYPE="73" INDEX="2" ICON="4"/>
    <TYPE_TO_INDEX TYPE="5" INDEX="3" ICON="4"/></MAPICON_PATH>)");
  ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kDocument.FirstChildElement()));
  constexpr int32_t kRare = 80701, kQuest = 80702, kPlain = 80703;
  CItemDefMgr::CONT_ROW kRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  for (const auto& [iItemNo, iIcon] : {std::pair{kRare, 72}, {kQuest, 73}, {kPlain, 5}}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kRow.abilRows[0] = iItemNo;
    kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{50702, iIcon}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  std::vector<NiPointer<QdDropBox>> kBoxes;
  const auto AddBox = [&](std::vector<int32_t> kItems, const NiPoint3& kPlace) {
    NiPointer<QdDropBox> spBox = new QdDropBox;
    for (int32_t iItemNo : kItems) {
      QdBase_Item kItem;
      kItem.SetItemNo(iItemNo);
      spBox->AddItem(kItem);
    }
    NiPoint3 kAt = kPlace;
    EXPECT_TRUE(world->AddObject({Kt::GUID::Create(), spBox, &kAt, QdWorld::OGT_DROPBOX}));
    NiAVObject& kNode = *spBox;
    kNode.SetTranslate(kPlace);
    kNode.Update(0.0f);
    kBoxes.push_back(spBox);
    return spBox->GetGuid();
  };
  const Kt::GUID kRareBox = AddBox({kRare, kPlain}, NiPoint3(25.0f, 25.0f, 0.0f));
  const Kt::GUID kQuestBox = AddBox({kQuest}, NiPoint3(-25.0f, -25.0f, 0.0f));
  const Kt::GUID kPlainBox = AddBox({kPlain, kRare}, NiPoint3(10.0f, 0.0f, 0.0f));
  const Kt::GUID kEmptyBox = AddBox({}, NiPoint3(-10.0f, 0.0f, 0.0f));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  const auto& kIcons = miniMap.GetIcons();
  ASSERT_EQ(kIcons.count(kRareBox), 1u);
  ASSERT_EQ(kIcons.count(kQuestBox), 1u);
  EXPECT_EQ(kIcons.at(kRareBox).iType, 72);
  EXPECT_EQ(kIcons.at(kQuestBox).iType, 73);
  EXPECT_EQ(kIcons.count(kPlainBox), 0u) << "only the first item counts, and 5 is no box icon";
  EXPECT_EQ(kIcons.count(kEmptyBox), 0u);
  ExpectPixelRect(kIcons.at(kRareBox), 77, 32);
  ExpectPixelRect(kIcons.at(kQuestBox), 27, 72);
}

// The player's guild and friends for one test, forgotten after it.
class ScopedCommunity {
 public:
  ScopedCommunity(const Kt::GUID& kGuildMember, const Kt::GUID& kFriend) {
    MiniMapCommunitySource::Get().isGuildMember = [kGuildMember](const Kt::GUID& g) { return g == kGuildMember; };
    MiniMapCommunitySource::Get().isFriend = [kFriend](const Kt::GUID& g) { return g == kFriend; };
  }
  ~ScopedCommunity() { MiniMapCommunitySource::Get() = MiniMapCommunitySource(); }
};

// A house is 43 for sale, 45 when it is the player's, else 42 when its
// ability 6105 lets the player see it (8 anyone, 1 the couple partner, 2 a
// guild member, 4 a friend) and 44 otherwise; it stands at (25, 25), the
// pixel (77, 32).
TEST_F(AlwaysMiniMapTest, HousesShowWhomTheirOwnersLetSeeThem) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="42" INDEX="1" ICON="2"/>
    <TYPE_TO_INDEX TYPE="43" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="44" INDEX="3" ICON="2"/>
    <TYPE_TO_INDEX TYPE="45" INDEX="4" ICON="2"/></MAPICON_PATH>)");
  const Kt::GUID kPartner = Kt::GUID::Create(), kGuildMate = Kt::GUID::Create(), kFriend = Kt::GUID::Create(),
                 kStranger = Kt::GUID::Create();
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f), std::make_unique<LinkedUnit>(kPartner, Kt::GUID()));
  const Kt::GUID kMe = pkPlayer->GetGuid();
  ScopedCommunity kCommunity(kGuildMate, kFriend);
  const struct {
    const char* pcCase;
    Kt::GUID kOwner;
    int32_t iSeenBy, iForSale, iIcon;
  } kCases[] = {
      {"for sale, even the player's own", kMe, 8, 1, 43},
      {"the player's own", kMe, 0, 0, 45},
      {"seen by anyone", kStranger, 8, 0, 42},
      {"seen by nobody", kStranger, 0, 0, 44},
      {"the partner's, seen by the partner", kPartner, 1, 0, 42},
      {"a stranger's, seen by the partner", kStranger, 1, 0, 44},
      {"the partner's, seen by friends", kPartner, 4, 0, 44},
      {"a guild mate's, seen by the guild", kGuildMate, 2, 0, 42},
      {"a friend's, seen by the guild", kFriend, 2, 0, 44},
      {"a friend's, seen by friends", kFriend, 4, 0, 42},
      {"a stranger's, seen by guild and friends", kStranger, 6, 0, 44},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcCase);
    QdMyHome kHome;
    kHome.SetID(Kt::GUID::Create());
    kHome.SetOwnerGuid(kCase.kOwner);
    kHome.SetAbil(6105, kCase.iSeenBy, false, false);
    kHome.SetAbil(6106, kCase.iForSale, false, false);
    BorrowingPilot kPilot(&kHome);
    NiPointer<QdHouse> spHouse = new QdHouse;
    spHouse->SetGuid(kHome.GetID());
    spHouse->SetPilot(&kPilot);
    NiPoint3 kAt(25.0f, 25.0f, 0.0f);
    ASSERT_TRUE(world->AddObject({kHome.GetID(), spHouse, &kAt, QdWorld::OGT_MYHOME}));
    NiAVObject& kNode = *spHouse;
    kNode.SetTranslate(kAt);
    kNode.Update(0.0f);
    ASSERT_TRUE(miniMap.Init(MapData()));
    miniMap.UpdateCentre();
    miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
    const auto& kIcons = miniMap.GetIcons();
    ASSERT_EQ(kIcons.count(kHome.GetID()), 1u);
    EXPECT_EQ(kIcons.at(kHome.GetID()).iType, kCase.iIcon);
    ExpectPixelRect(kIcons.at(kHome.GetID()), 77, 32);
    miniMap.Clear();
    world.reset();
    world = std::make_unique<QdWorld>();
    spHouse->SetPilot(nullptr);
  }
}

Kt::Stream Packet(const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  return kPacket;
}

// The GUID 11223344-5566-7788-99AA-BBCCDDEEFF00 as it travels.
constexpr const char* kWalkerBytes = "44 33 22 11 66 55 88 77 99 aa bb cc dd ee ff 00";

// A unit's ability 50701 names its icon; 68 and 69 follow its team
// (ability 505): 68 for team 1, 69 for any other.
TEST_F(AlwaysMiniMapTest, TheIconAbilityOverridesTheKindsIconByTeam) {
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  struct Case {
    int32_t kind, icon, team, expected;
  } const cases[] = {{2, 0, 0, 6}, {4, 68, 1, 68}, {4, 68, 2, 69}, {2, 69, 1, 68}, {2, 69, 0, 69}, {4, 7, 0, 7}};
  std::vector<QdActor*> kActors;
  for (const Case& c : cases) {
    QdActor* pkActor = Add(c.kind, c.kind == 2 ? QdWorld::OGT_NPC : QdWorld::OGT_MONSTER, NiPoint3(10.0f, 10.0f, 0.0f));
    units.back()->SetAbil(50701, c.icon, false, false);
    units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, c.team, false, false);
    kActors.push_back(pkActor);
  }
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  for (size_t i = 0; i < kActors.size(); ++i) EXPECT_EQ(IconOf(kActors[i]), cases[i].expected) << i;
}

// 15753 names the trigger a player stands in (its name's 32-bit length,
// its characters, then the unit), 15755 the unit that left it. The map's
// triggers need its scene: here the player stands in a trigger of its own.
TEST_F(AlwaysMiniMapTest, TriggerNoticesKeepOrClearAPlayersTrigger) {
  const Kt::GUID kWalker(std::wstring(L"11223344-5566-7788-99AA-BBCCDDEEFF00"));
  QdActor* pkWalker = Add(1, QdWorld::OGT_PLAYER, NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(world->RemoveObject(pkWalker->GetGuid(), true));
  pkWalker->SetGuid(kWalker);
  NiPoint3 kPlace(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(world->AddObject(QdWorld::SAddObjectInfo{kWalker, pkWalker, &kPlace, QdWorld::OGT_PLAYER}));
  QdTrigger kStanding;
  pkWalker->SetCurrentTrigger(&kStanding);
  Kt::Stream kWithoutMiniMap = Packet(kWalkerBytes);
  HandleMiniMapPacket(15755, kWithoutMiniMap);
  EXPECT_EQ(pkWalker->GetCurrentTrigger(), &kStanding) << "no minimap \"MiniMap_Whole\"";
  ASSERT_TRUE(scene_->AddMiniMap("MiniMap_Whole", POINT2(100, 80), kOrigin, new QdAlwaysMiniMap));
  // A name the map has not, and a name of 256 bytes, change nothing.
  Kt::Stream kUnknown = Packet(std::string("08 00 00 00 74 72 67 5f 67 61 74 65 ") + kWalkerBytes);
  HandleMiniMapPacket(15753, kUnknown);
  EXPECT_EQ(pkWalker->GetCurrentTrigger(), &kStanding);
  std::string kLongName = "00 01 00 00";
  for (int i = 0; i < 256; ++i) kLongName += " 61";
  Kt::Stream kLong = Packet(kLongName + " " + kWalkerBytes);
  HandleMiniMapPacket(15753, kLong);
  EXPECT_EQ(pkWalker->GetCurrentTrigger(), &kStanding);
  Kt::Stream kShort = Packet("44 33 22 11 66 55");
  HandleMiniMapPacket(15755, kShort);
  EXPECT_EQ(pkWalker->GetCurrentTrigger(), &kStanding) << "a cut GUID";
  Kt::Stream kOut = Packet(kWalkerBytes);
  HandleMiniMapPacket(15755, kOut);
  EXPECT_EQ(pkWalker->GetCurrentTrigger(), nullptr);
}

// 15751 shows a ping in the big map's first alarm cell not showing yet,
// centred on the point (+6, +4), for a player with a team or a party.
TEST_F(AlwaysMiniMapTest, APingShowsInTheFirstFreeAlarmCell) {
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
    <FORM ID="SFRM_BIG_MAP" W="400" H="300">
      <FORM ID="FRM_ALARM" W="20" H="10" IS_VISIBLE="0"/>
      <BUILD ID="BLD_MINIMAP_ALARM" TARGET_ID="FRM_ALARM" X_COUNT="2" Y_COUNT="1" TRG_CUSTOME_ID="FRM_ALARM_"/>
    </FORM></XUI>)"));
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  // (50, 60): the cell 20 x 10 at (50 - 10 + 6, 60 - 5 + 4).
  const char* kPing = "32 00 00 00 3c 00 00 00";
  Kt::Stream kAlone = Packet(kPing);
  HandleMiniMapPacket(15751, kAlone);
  XUI::CXUI_Wnd* pkBigMap = nullptr;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().IsActivate(L"SFRM_BIG_MAP", pkBigMap));
  XUI::CXUI_Wnd* pkFirst = pkBigMap->GetControl(L"FRM_ALARM_0");
  XUI::CXUI_Wnd* pkSecond = pkBigMap->GetControl(L"FRM_ALARM_1");
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_FALSE(pkFirst->VIsVisible()) << "a player without team or party sees no pings";
  units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 1, false, false);
  ASSERT_EQ(pkPlayer->GetPilot()->GetAbil(QdAlwaysMiniMap::kTeamAbility), 1);
  for (int i = 0; i < 3; ++i) {
    Kt::Stream kPacket = Packet(kPing);
    HandleMiniMapPacket(15751, kPacket);
  }
  EXPECT_TRUE(pkFirst->VIsVisible());
  EXPECT_TRUE(pkSecond->VIsVisible());
  EXPECT_EQ(pkFirst->Location().x, 46);
  EXPECT_EQ(pkFirst->Location().y, 59);
  EXPECT_EQ(pkFirst->UVInfo().Index, 1);
  Kt::Stream kCut = Packet("32 00 00 00 3c 00");
  HandleMiniMapPacket(15751, kCut);
}


class InputServices : public QdUIScriptServices {
 public:
  bool AppTime(float& fSeconds) override {
    fSeconds = now;
    return true;
  }
  bool SendPacket(const Kt::Stream& kPacket) override {
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }
  CUnit* PlayerUnit() override { return player; }
  uint32_t ServerElapsedTime32() override { return 0x01020304; }
  int32_t GroundAttr() override { return groundAttr; }
  float now = 0.0f;
  int32_t groundAttr = 0;
  CUnit* player = nullptr;
  std::vector<vtest::Bytes> sent;
};

// The big map with two alarm cells, two road-sign controls and four link
// lines, and two tooltip forms.
constexpr const char* kBigMapLayout = R"(<XUI>
    <FORM ID="SFRM_BIG_MAP" W="400" H="300">
      <FORM ID="FRM_ALARM" W="20" H="10" IS_VISIBLE="0"/>
      <BUILD ID="BLD_MINIMAP_ALARM" TARGET_ID="FRM_ALARM" X_COUNT="2" Y_COUNT="1" TRG_CUSTOME_ID="FRM_ALARM_"/>
      <FORM ID="FRN_NEW_TRIGGER_ROADSIGN_0" W="8" H="8" IS_VISIBLE="0"/>
      <FORM ID="FRN_NEW_TRIGGER_ROADSIGN_1" W="8" H="8"/>
      <FORM ID="FRM_MINIMAP_LINK" W="200" H="200">
        <FORM ID="FRM_MINIMAP_LINE_0" W="4" H="3"/><FORM ID="FRM_MINIMAP_LINE_1" W="4" H="3"/>
        <FORM ID="FRM_MINIMAP_LINE_2" W="4" H="3"/><FORM ID="FRM_MINIMAP_LINE_3" W="4" H="3"/>
      </FORM>
    </FORM>
    <FORM ID="M_ToolTip" W="100" H="20"/><FORM ID="M_ToolTip2" W="100" H="20"/></XUI>)";

// Clicks, pings and road signs. World (x, y) is the window point
// (60 + x, 60 - 0.8 y) of the minimap at (10, 20).
class MiniMapInputTest : public AlwaysMiniMapTest {
 protected:
  void SetUp() override {
    AlwaysMiniMapTest::SetUp();
    registrations = ScriptRegistrationList();
    SetUIScriptServices(&services);
    // The last ping's time is the program's: a clock going back lets the
    // next one through, so every test's clock starts above this.
    QdAlwaysMiniMap::SendAlarmPing(kOrigin, kOrigin);
    services.now = 100.0f;
    TiXmlDocument kTriggerIcons;
    kTriggerIcons.Parse(R"(<MAPICON_PATH><MAPICON ID="0" PATH="../Data/units.tga" ICON_W="8" ICON_H="8" U="8" V="2"/>
        <MAPICON ID="3" PATH="../Data/units.tga" ICON_W="8" ICON_H="8" U="8" V="2"/></MAPICON_PATH>)");
    ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kTriggerIcons.FirstChildElement()));
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kBigMapLayout));
    bigMap = XUI::CXUI_Manager::Instance().Activate(L"SFRM_BIG_MAP", false, L"");
    ASSERT_NE(bigMap, nullptr);
    sceneRoot = new NiNode;
    world->SetSceneRoots(sceneRoot, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    g_pkTT = nullptr;
    SetBigMapTargetMode(false);
    ManagerGlobals::SetTeleMove(false);
    ClientSwitches().bDebugEnabled = false;
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    AlwaysMiniMapTest::TearDown();
    SetScriptRegistrations(registrations);
  }
  QdActor* AddNpc(const NiPoint3& kPlace) {
    QdActor* pkActor = Add(2, QdWorld::OGT_NPC, kPlace);
    pilots.back()->SetWorldObject(pkActor);
    return pkActor;
  }
  QdTrigger* AddTrigger(const std::string& kID, const std::string& kAttributes, const NiPoint3& kPlace,
                        const std::string& kChildren = "") {
    NiNode* pkNode = new NiNode;
    pkNode->SetName(kID.c_str());
    pkNode->SetTranslate(kPlace);
    sceneRoot->AttachChild(pkNode);
    sceneRoot->Update(0.0f);
    TiXmlDocument kTrigger;
    EXPECT_TRUE(Kt::ParseXmlText("<TRIGGER ID='" + kID + "' " + kAttributes + ">" + kChildren + "</TRIGGER>", kTrigger));
    QdTrigger* pkTrigger = nullptr;
    XmlObjectWorldServices kServices(dir_.Path());
    EXPECT_TRUE(world->ParseXmlForTrigger(*kTrigger.RootElement(), pkTrigger));
    return pkTrigger;
  }
  void JoinTeam() { units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 1, false, false); }

  InputServices services;
  std::vector<ScriptRegistrationFn> registrations;
  QdTextLookup texts;
  XUI::CXUI_Wnd* bigMap = nullptr;
  NiNode* sceneRoot = nullptr;
};

// The window layer zooms and fixes the minimap through the scene's view of
// it: the zoom kept within 0 .. 0.8, the fixed view taken.
TEST_F(MiniMapInputTest, TheScenesViewZoomsAndFixesTheAlwaysOnMiniMap) {
  ASSERT_TRUE(miniMap.Init(MapData()));
  QdMiniMapBase& kSceneView = miniMap;
  kSceneView.Zoom(1.0f);
  EXPECT_FLOAT_EQ(kSceneView.GetZoomFactor(), 0.8f);
  kSceneView.Zoom(-1.5f);
  EXPECT_FLOAT_EQ(kSceneView.GetZoomFactor(), 0.0f);
  kSceneView.SetFixedView(true);
  EXPECT_TRUE(miniMap.IsFixedView());
}

// An icon is hit inside its rectangle, right and bottom edges excluded,
// and only on a map showing a fixed band.
TEST_F(MiniMapInputTest, IconsAreHitInsideTheirRectangleOnlyInFixedView) {
  QdActor* pkNpc = AddNpc(NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(miniMap.Init(MapData()));
  EXPECT_EQ(miniMap.PickActor(kOrigin, POINT2(60, 60), 1), nullptr) << "no fixed view";
  miniMap.SetFixedView(true);
  struct Case {
    POINT2 point;
    bool hit;
  } const cases[] = {{{52, 52}, true}, {{67, 67}, true}, {{60, 60}, true}, {{68, 60}, false},
                     {{60, 68}, false}, {{51, 60}, false}, {{60, 51}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(miniMap.PickActor(kOrigin, c.point, 1), c.hit ? pkNpc : nullptr) << c.point.x << "," << c.point.y;
  // Of two units over one place the later in the table (by GUID) wins; a
  // trigger is hit at its own icon size, 8 x 8.
  QdActor* pkSecond = AddNpc(NiPoint3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(miniMap.PickActor(kOrigin, POINT2(60, 60), 1), pkNpc->GetGuid() < pkSecond->GetGuid() ? pkSecond : pkNpc);
  QdTrigger* pkGate = AddTrigger("trg_pick_gate", "", NiPoint3(-40.0f, 0.0f, 0.0f));
  ASSERT_NE(pkGate, nullptr);
  EXPECT_EQ(miniMap.PickTrigger(kOrigin, POINT2(16, 56), 0), pkGate);
  EXPECT_EQ(miniMap.PickTrigger(kOrigin, POINT2(24, 60), 0), nullptr);
}

// Portal, mission, jump, easy-mission and love-fence triggers get their
// icons where their nodes are; hidden triggers and other kinds none. A
// world point (x, y) puts a 16 x 16 icon's corner at (52 + x, 52 - 0.8 y).
class MiniMapTriggerTest : public MiniMapInputTest {
 protected:
  void SetUp() override {
    MiniMapInputTest::SetUp();
    AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="14" INDEX="1" ICON="2"/>
        <TYPE_TO_INDEX TYPE="15" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="16" INDEX="3" ICON="2"/>
        <TYPE_TO_INDEX TYPE="47" INDEX="4" ICON="2"/><TYPE_TO_INDEX TYPE="70" INDEX="1" ICON="2"/>
        <TYPE_TO_INDEX TYPE="71" INDEX="2" ICON="2"/><TYPE_TO_INDEX TYPE="23" INDEX="3" ICON="2"/>
        </MAPICON_PATH>)");
  }
  // The icons of the type, in GUID order.
  std::vector<const QdMiniMapCore::SIcon*> IconsOfType(int32_t iType) const {
    std::vector<const QdMiniMapCore::SIcon*> kOut;
    for (const auto& kEntry : miniMap.GetIcons())
      if (kEntry.second.iType == iType) kOut.push_back(&kEntry.second);
    return kOut;
  }
};

TEST_F(MiniMapTriggerTest, TriggersShowTheIconOfTheirKind) {
  const struct {
    const char* id;
    const char* attributes;
    NiPoint3 place;
    int32_t icon;
    float x, y;
  } kCases[] = {{"trg_portal", "TYPE='PORTAL'", {-40.0f, 0.0f, 0.0f}, 14, 12, 52},
                {"trg_coin", "TYPE='MISSION_UNUSED_GADACOIN'", {0.0f, 25.0f, 0.0f}, 15, 52, 32},
                {"trg_jump", "TYPE='JUMP'", {20.0f, 0.0f, 0.0f}, 16, 72, 52},
                {"trg_easy", "TYPE='MISSION_EASY'", {-20.0f, -25.0f, 0.0f}, 47, 32, 72},
                {"trg_fence", "TYPE='LOVE_FENCE'", {40.0f, 0.0f, 0.0f}, 70, 92, 52}};
  for (const auto& c : kCases) ASSERT_NE(AddTrigger(c.id, c.attributes, c.place), nullptr);
  ASSERT_NE(AddTrigger("trg_hidden", "TYPE='PORTAL' HIDE_MINIMAP='1'", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_sign", "TYPE='ROADSIGN'", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(miniMap.GetIcons().size(), 5u) << "hidden and road-sign triggers get none";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const auto kIcons = IconsOfType(c.icon);
    ASSERT_EQ(kIcons.size(), 1u);
    ExpectPixelRect(*kIcons[0], c.x, c.y);
  }
}

// A font as wide as the character's place after "0", plus one: "1" is 2
// pixels, "9" 10, "A" 18, "B" 19; 12 high.
class CodeWidthFont : public uitest::TenPixelFont {
 public:
  CodeWidthFont() : TenPixelFont(L"Font_Text_Small") {}
  int32_t CharWidth(wchar_t ch) override { return ch - L'0' + 1; }
};

// Dungeon entrances (teleports whose action enters a dungeon) are numbered
// in the trigger table's order, "1" to "9", then letters from "A" at 10;
// each number is centred on its icon's point. Other
// teleports are not marked.
TEST_F(MiniMapTriggerTest, DungeonEntrancesAreNumbered) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Text_Small", new CodeWidthFont), nullptr);
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="48" INDEX="1" ICON="2"/></MAPICON_PATH>)");
  const std::string kEnter = "<CONDITION TYPE='action' ACTION='Map_EnterDungeon'/>";
  for (int i = 0; i < 11; ++i) {
    const std::string kID = std::string("trg_gate_") + char('a' + i);
    ASSERT_NE(AddTrigger(kID, "TYPE='TELEPORT'", NiPoint3(-40.0f + 8.0f * i, 10.0f, 0.0f), kEnter), nullptr);
  }
  ASSERT_NE(AddTrigger("trg_plain_teleport", "TYPE='TELEPORT'", NiPoint3(0.0f, -30.0f, 0.0f),
                       "<CONDITION TYPE='action' ACTION='Map_Move'/>"), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconsOfType(48).size(), 11u) << "the plain teleport is not marked";
  ASSERT_EQ(miniMap.GetLabels().size(), 11u);
  // The entrances stand left to right in table order: their icons' corners
  // in pixels, in that order, are the points less half an icon.
  std::vector<std::pair<int32_t, int32_t>> kCorners;
  for (const QdMiniMapCore::SIcon* pkIcon : IconsOfType(48)) {
    float fX = 0, fY = 0, fW = 0, fH = 0;
    ASSERT_TRUE(static_cast<NiScreenElementsData*>(pkIcon->pkBatch->GetModelData())
                    ->GetRectangle(pkIcon->iPolygon, fX, fY, fW, fH));
    kCorners.emplace_back(static_cast<int32_t>(std::lround(fX * 1024.0f)),
                          static_cast<int32_t>(std::lround(fY * 768.0f)));
  }
  std::sort(kCorners.begin(), kCorners.end());
  const struct {
    int32_t key;
    int32_t width;
  } kCases[] = {{1, 2}, {2, 3}, {9, 10}, {10, 18}, {11, 19}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const tagMiniMapRenderText& kLabel = miniMap.GetLabels().at(c.key);
    ASSERT_NE(kLabel.spText, nullptr);
    EXPECT_EQ(kLabel.spText->GetSize().x, c.width);
    const auto& kCorner = kCorners[static_cast<size_t>(c.key - 1)];
    EXPECT_EQ(kLabel.kPosition.x, kCorner.first + 8 - c.width / 2);
    EXPECT_EQ(kLabel.kPosition.y, kCorner.second + 8 - 6);
    EXPECT_TRUE(kLabel.bVisible);
    EXPECT_TRUE(kLabel.bAlwaysShown);
  }
}

// An entrance's target (the object its text parameter names) is marked
// once, with the entrance's number under the number + 65280, the two icons
// linked; later frames place the target where it was first found. An
// entrance whose target the map lacks is marked alone.
TEST_F(MiniMapTriggerTest, DungeonEntrancesMarkTheirTargetsWithTheirNumbers) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Text_Small", new CodeWidthFont), nullptr);
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="48" INDEX="1" ICON="2"/></MAPICON_PATH>)");
  const std::string kEnter = "<CONDITION TYPE='action' ACTION='Map_EnterDungeon'/>";
  ASSERT_NE(AddTrigger("trg_gate_a", "TYPE='TELEPORT'", NiPoint3(-40.0f, 0.0f, 0.0f),
                       kEnter + "<ACTION PARAM_STRING='dungeon_a'/>"), nullptr);
  ASSERT_NE(AddTrigger("trg_gate_b", "TYPE='TELEPORT'", NiPoint3(40.0f, 0.0f, 0.0f),
                       kEnter + "<ACTION PARAM_STRING='dungeon_b'/>"), nullptr);
  ASSERT_NE(AddTrigger("trg_gate_c", "TYPE='TELEPORT'", NiPoint3(0.0f, -25.0f, 0.0f),
                       kEnter + "<ACTION PARAM_STRING='nowhere'/>"), nullptr);
  QdActor* pkTargetA = Add(6, QdWorld::OGT_NPC, NiPoint3(-20.0f, 25.0f, 0.0f));
  pkTargetA->SetName("dungeon_a");
  Add(6, QdWorld::OGT_NPC, NiPoint3(20.0f, 25.0f, 0.0f))->SetName("dungeon_b");
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconsOfType(48).size(), 5u) << "three entrances, two targets";
  const struct {
    int32_t key;
    int32_t width;
    float x, y;
  } kLabels[] = {{1, 2, 12, 52}, {2, 3, 92, 52}, {3, 4, 52, 72}, {65281, 2, 32, 32}, {65282, 3, 72, 32}};
  ASSERT_EQ(miniMap.GetLabels().size(), 5u);
  for (const auto& c : kLabels) {
    SCOPED_TRACE(c.key);
    const tagMiniMapRenderText& kLabel = miniMap.GetLabels().at(c.key);
    ASSERT_NE(kLabel.spText, nullptr);
    EXPECT_EQ(kLabel.spText->GetSize().x, c.width) << "the entrance's own number";
    EXPECT_EQ(kLabel.kPosition.x, static_cast<int32_t>(c.x) + 8 - c.width / 2);
  }
  // Each entrance with a target and its target name each other.
  size_t uiLinked = 0;
  for (const auto& kEntry : miniMap.GetIcons()) {
    if (kEntry.second.kLinked == Kt::GUID()) continue;
    ++uiLinked;
    const auto kOther = miniMap.GetIcons().find(kEntry.second.kLinked);
    ASSERT_NE(kOther, miniMap.GetIcons().end());
    EXPECT_EQ(kOther->second.kLinked, kEntry.first);
  }
  EXPECT_EQ(uiLinked, 4u);
  // The target moved: its mark stays where it was found.
  Place(*pkTargetA, NiPoint3(0.0f, 0.0f, 0.0f));
  miniMap.Zoom(0.0f);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_EQ(IconsOfType(48).size(), 5u);
  bool bFound = false;
  for (const QdMiniMapCore::SIcon* pkIcon : IconsOfType(48)) {
    if (pkIcon->kWorld == NiPoint3(-20.0f, 25.0f, 0.0f)) {
      bFound = true;
      ExpectPixelRect(*pkIcon, 32, 32);
    }
  }
  EXPECT_TRUE(bFound);
}

// A tele-jump's icon points at its target (the object its text parameter
// names) in the map's view: worked out once and kept in the trigger. One
// without a target points right and keeps no angle.
TEST_F(MiniMapTriggerTest, TeleJumpsPointAtTheirTargets) {
  AddIconTypes(R"(<MAPICON_PATH><TYPE_TO_INDEX TYPE="17" INDEX="1" ICON="2"/></MAPICON_PATH>)");
  QdTrigger* pkUp = AddTrigger("trg_jump_up", "TYPE='TELEJUMP'", NiPoint3(0.0f, 0.0f, 0.0f),
                               "<ACTION PARAM_STRING='ledge'/>");
  QdTrigger* pkLost = AddTrigger("trg_jump_lost", "TYPE='TELEJUMP'", NiPoint3(20.0f, 0.0f, 0.0f),
                                 "<ACTION PARAM_STRING='gone'/>");
  ASSERT_NE(pkUp, nullptr);
  ASSERT_NE(pkLost, nullptr);
  QdActor* pkLedge = Add(6, QdWorld::OGT_NPC, NiPoint3(-30.0f, 30.0f, 0.0f));
  pkLedge->SetName("ledge");
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  // Up and to the left, as far across as up: three quarters of a turn
  // past the right.
  const float kUpLeft = 3.0f * 3.14159265f / 4.0f;
  EXPECT_NEAR(pkUp->GetJumpAngle(), kUpLeft, 1e-4f);
  EXPECT_EQ(pkLost->GetJumpAngle(), QdTrigger::kNoJumpAngle);
  const auto kIcons = IconsOfType(17);
  ASSERT_EQ(kIcons.size(), 2u);
  std::vector<float> kRotations;
  for (const QdMiniMapCore::SIcon* pkIcon : kIcons) kRotations.push_back(pkIcon->fRotation);
  std::sort(kRotations.begin(), kRotations.end());
  EXPECT_NEAR(kRotations[0], 0.0f, 1e-6f);
  EXPECT_NEAR(kRotations[1], kUpLeft, 1e-4f);
  // Once worked out, the angle stays when the target moves.
  Place(*pkLedge, NiPoint3(30.0f, 0.0f, 0.0f));
  miniMap.Zoom(0.0f);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  EXPECT_NEAR(pkUp->GetJumpAngle(), kUpLeft, 1e-4f);
}

// A king-of-the-hill trigger shows its holder's icon by how far the game
// built it (the level and the links, added): one icon each for 1 to 4, one
// for 5 to 9; nothing without a holder or outside 1 to 9.
TEST_F(MiniMapTriggerTest, HillsShowTheirHoldersIconByTheirLevel) {
  std::string kTypes = "<MAPICON_PATH>";
  for (int32_t iType = 58; iType <= 67; ++iType)
    kTypes += "<TYPE_TO_INDEX TYPE=\"" + std::to_string(iType) + "\" INDEX=\"1\" ICON=\"2\"/>";
  AddIconTypes((kTypes + "</MAPICON_PATH>").c_str());
  const struct {
    const char* id;
    int32_t team, level, icon;
  } kCases[] = {{"hill_a", 1, 1, 58}, {"hill_b", 1, 4, 61}, {"hill_c", 1, 9, 62}, {"hill_d", 2, 1, 63},
                {"hill_e", 2, 5, 67}, {"hill_f", 1, 0, 0},  {"hill_g", 2, 10, 0}, {"hill_h", 0, 3, 0},
                {"hill_i", 3, 3, 0}};
  std::map<std::string, std::pair<int32_t, int32_t>> kHeld;
  float x = -40.0f;
  for (const auto& c : kCases) {
    ASSERT_NE(AddTrigger(c.id, "TYPE='KING_OF_HILL'", NiPoint3(x, 0.0f, 0.0f)), nullptr);
    kHeld[c.id] = {c.team, c.level};
    x += 10.0f;
  }
  ASSERT_TRUE(miniMap.Init(MapData()));
  MiniMapHillSource& kSource = MiniMapHillSource::Get();
  kSource.team = [&kHeld](const std::string& kID) { return kHeld.at(kID).first; };
  kSource.levelSum = [&kHeld](const std::string& kID) { return kHeld.at(kID).second; };
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  kSource = MiniMapHillSource();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const QdTrigger* pkTrigger = QdAlwaysMiniMap::FindTrigger(*world, UNI(c.id));
    ASSERT_NE(pkTrigger, nullptr);
    int32_t iIcon = 0;
    for (const auto& kEntry : miniMap.GetIcons()) {
      if (kEntry.second.kWorld == pkTrigger->GetTriggerNode()->GetWorldTranslate()) iIcon = kEntry.second.iType;
    }
    EXPECT_EQ(iIcon, c.icon);
  }
}

// Portals with a title carry it (ten pixels a character, twelve high) over
// their icon's point, centred, or right of the map's left edge and below the
// point (by half the 16-pixel icon) when it would leave the left or top
// edge, kept inside the right edge; shown only with the scene's show-all
// switch. The map spans (10, 20) to (110, 100); (0, 0) is the point (60, 60),
// (-45, 37.5) (15, 30) and (45, -45) (105, 96).
TEST_F(MiniMapTriggerTest, PortalTitlesShowBesideTheirIcons) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Text_Small",
                                                           new uitest::TenPixelFont(L"Font_Text_Small")),
            nullptr);
  texts.SetText(5101, L"Gate");
  texts.SetText(5102, L"Moor");
  texts.SetText(5103, L"Dock");
  texts.SetText(5104, L"Mine");
  g_pkTT = &texts;
  ASSERT_NE(AddTrigger("trg_title_gate", "TYPE='PORTAL' TITLE_TEXT_ID='5101'", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_title_moor", "TYPE='PARTY_PORTAL' TITLE_TEXT_ID='5102'", NiPoint3(-45.0f, 37.5f, 0.0f)),
            nullptr);
  ASSERT_NE(AddTrigger("trg_title_dock", "TYPE='CHANNEL_PORTAL' TITLE_TEXT_ID='5103'", NiPoint3(45.0f, -45.0f, 0.0f)),
            nullptr);
  ASSERT_NE(AddTrigger("trg_title_mine", "TYPE='MISSION' TITLE_TEXT_ID='5104'", NiPoint3(10.0f, 10.0f, 0.0f)),
            nullptr);
  ASSERT_NE(AddTrigger("trg_untitled", "TYPE='PORTAL'", NiPoint3(-10.0f, -10.0f, 0.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  g_pkTT = nullptr;
  const auto& kLabels = miniMap.GetLabels();
  EXPECT_EQ(kLabels.size(), 3u) << "the mission's title and the untitled portal get none";
  const struct {
    int32_t iTextNo;
    const wchar_t* pcText;
    int32_t x, y;
  } kCases[] = {{5101, L"Gate", 40, 48}, {5102, L"Moor", 11, 38}, {5103, L"Dock", 70, 84}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iTextNo);
    ASSERT_EQ(kLabels.count(kCase.iTextNo), 1u);
    const tagMiniMapRenderText& kLabel = kLabels.at(kCase.iTextNo);
    ASSERT_NE(kLabel.spText, nullptr);
    EXPECT_EQ(kLabel.spText->StyledText().RawText(), kCase.pcText);
    EXPECT_EQ(kLabel.kPosition.x, kCase.x);
    EXPECT_EQ(kLabel.kPosition.y, kCase.y);
    EXPECT_TRUE(kLabel.bVisible);
    EXPECT_FALSE(kLabel.bAlwaysShown);
  }
}

// Trigger icons follow their triggers only while the view is redrawn, and
// on every frame of a ground of attribute 0x100000; none on grounds of
// attribute 2048 or with the category off.
TEST_F(MiniMapTriggerTest, TriggerIconsAreRevisitedOnlyWhileTheViewIsRedrawn) {
  QdTrigger* pkPortal = AddTrigger("trg_moving", "TYPE='PORTAL'", NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(pkPortal, nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ASSERT_EQ(IconsOfType(14).size(), 1u);
  const auto Move = [&](float x) {
    pkPortal->GetTriggerNode()->SetTranslate(NiPoint3(x, 0.0f, 0.0f));
    pkPortal->GetTriggerNode()->Update(0.0f);
  };
  Move(20.0f);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ExpectPixelRect(*IconsOfType(14)[0], 52, 52);
  world->SetAttr(0x100000);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ExpectPixelRect(*IconsOfType(14)[0], 72, 52);
  world->SetAttr(0);
  miniMap.Zoom(0.0f);
  Move(-20.0f);
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  ExpectPixelRect(*IconsOfType(14)[0], 32, 52);

  const struct {
    int32_t attr;
    bool shown;
  } kHiding[] = {{2048, true}, {0, false}};
  for (const auto& c : kHiding) {
    SCOPED_TRACE(c.attr);
    miniMap.Clear();
    world->SetAttr(c.attr);
    miniMap.SetCategoryShown(QdAlwaysMiniMap::SHOW_TRIGGER, c.shown);
    ASSERT_TRUE(miniMap.Init(MapData()));
    miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
    EXPECT_TRUE(IconsOfType(14).empty());
  }
}

// 15750 carries the point from the minimap's origin; one ping each 0.2 s,
// none without a team or party, none while every alarm cell shows.
TEST_F(MiniMapInputTest, ClicksPingAtMostEveryFifthOfASecond) {
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.OnClick(kOrigin, POINT2(60, 60));
  EXPECT_TRUE(services.sent.empty()) << "no team, no party";
  JoinTeam();
  struct Step {
    float now;
    size_t sent;
  } const steps[] = {{100.5f, 1}, {100.6f, 1}, {100.69f, 1}, {100.71f, 2}};
  for (const Step& step : steps) {
    services.now = step.now;
    miniMap.OnClick(kOrigin, POINT2(60, 60));
    EXPECT_EQ(services.sent.size(), step.sent) << step.now;
  }
  EXPECT_EQ(services.sent.front(), vtest::HexBytes("86 3d 32 00 00 00 28 00 00 00"));
  bigMap->GetControl(L"FRM_ALARM_0")->VVisible(true);
  bigMap->GetControl(L"FRM_ALARM_1")->VVisible(true);
  services.now = 102.0f;
  miniMap.OnClick(kOrigin, POINT2(60, 60));
  EXPECT_EQ(services.sent.size(), 2u) << "every alarm cell shows";
}

// In centre-map mode a click's target is the trigger under it, else the
// unit; with the tele-move switch the player stands 80 above it.
TEST_F(MiniMapInputTest, ACentreMapClickMovesThePlayerAboveTheTarget) {
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  AddNpc(NiPoint3(40.0f, 0.0f, 5.0f));
  ASSERT_NE(AddTrigger("trg_click_gate", "", NiPoint3(-40.0f, 20.0f, 7.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetFixedView(true);
  ClientSwitches().bDebugEnabled = true;
  ManagerGlobals::SetTeleMove(true);
  miniMap.OnClick(kOrigin, POINT2(100, 60));
  EXPECT_EQ(pkPlayer->GetTranslate(), NiPoint3(0.0f, 0.0f, 0.0f)) << "not in centre-map mode";
  SetBigMapTargetMode(true);
  struct Case {
    POINT2 point;
    NiPoint3 expected;
  } const cases[] = {{{100, 60}, {40.0f, 0.0f, 85.0f}}, {{20, 44}, {-40.0f, 20.0f, 87.0f}},
                     {{105, 95}, {-40.0f, 20.0f, 87.0f}}};
  for (const Case& c : cases) {
    miniMap.OnClick(kOrigin, c.point);
    EXPECT_EQ(pkPlayer->GetTranslate(), c.expected) << c.point.x << "," << c.point.y;
  }
}


// A big map opened for a teleport item the bag still holds sends 17721
// with the item's place, the server time and the point 80 above the
// target, and closes; another item GUID sends nothing.
TEST_F(MiniMapInputTest, ACentreMapClickAsksTheItemTeleportForThePoint) {
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  services.player = units.back().get();
  AddNpc(NiPoint3(40.0f, 0.0f, 5.0f));
  QdBase_Item kScroll{QdBase_Item::Cleared()};
  const Kt::GUID kScrollGuid(std::wstring(L"11223344-5566-7788-99AA-BBCCDDEEFF00"));
  kScroll.Guid(kScrollGuid);
  kScroll.SetItemNo(20100);
  kScroll.SetCount(1);
  ASSERT_EQ(services.player->GetInven()->AddItemDirect(kScroll, SItemPos(4, 3)), 0);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetFixedView(true);
  SetBigMapTargetMode(true);
  bigMap->SetOwnerGuid(Kt::GUID::Create());
  miniMap.OnClick(kOrigin, POINT2(100, 60));
  EXPECT_TRUE(services.sent.empty()) << "not an item of the bag";
  bigMap->SetOwnerGuid(kScrollGuid);
  miniMap.OnClick(kOrigin, POINT2(100, 60));
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent.front(), vtest::HexBytes("39 45 04 03 04 03 02 01 00 00 20 42 00 00 00 00 00 00 aa 42"));
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_BIG_MAP"), nullptr);
}


// The object list's click teleports to its target in centre-map mode:
// the unit, else a trigger of that ID.
TEST_F(MiniMapInputTest, TheSearchTargetTeleportsInCentreMapMode) {
  QdActor* pkPlayer = AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  AddNpc(NiPoint3(30.0f, 10.0f, 2.0f))->SetID("npc_go_smith");
  ASSERT_NE(AddTrigger("trg_go_gate", "", NiPoint3(-30.0f, 5.0f, 1.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  ClientSwitches().bDebugEnabled = true;
  ManagerGlobals::SetTeleMove(true);
  miniMap.SetSearchTarget(L"npc_go_smith");
  miniMap.TeleportToSearchTarget();
  EXPECT_EQ(pkPlayer->GetTranslate(), NiPoint3(0.0f, 0.0f, 0.0f)) << "not in centre-map mode";
  SetBigMapTargetMode(true);
  miniMap.TeleportToSearchTarget();
  EXPECT_EQ(pkPlayer->GetTranslate(), NiPoint3(30.0f, 10.0f, 82.0f));
  miniMap.SetSearchTarget(L"trg_go_gate");
  miniMap.TeleportToSearchTarget();
  EXPECT_EQ(pkPlayer->GetTranslate(), NiPoint3(-30.0f, 5.0f, 81.0f));
}

// Road-sign triggers place their controls at their window point (origin
// 0, 0) moved by TransX and TransY; a sign off the visible square hides.
TEST_F(MiniMapInputTest, RoadSignsPlaceTheirControlsWhileTheyAreOnTheMap) {
  QdTrigger* pkNear = AddTrigger("trg_sign_a", "TYPE='ROADSIGN'", NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(pkNear, nullptr);
  for (const auto& [pcName, pcValue] : {std::pair{"TEXT_NO", "902200"}, {"WIDTH", "40"}, {"HEIGHT", "20"},
                                        {"TargetIdx", "1"}, {"UVIndex", "2"}, {"TransX", "3"}, {"TransY", "-2"}})
    pkNear->SetParam(pcName, pcValue);
  pkNear->SetParam("WIDTH", "99999999999");
  ASSERT_NE(AddTrigger("trg_sign_b", "TYPE='ROADSIGN'", NiPoint3(90.0f, 90.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_sign_c", "TYPE='ROADSIGN' HIDE_MINIMAP='1'", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_sign_d", "", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  const auto& kSigns = miniMap.GetRoadSigns();
  ASSERT_EQ(kSigns.size(), 2u);
  const QdAlwaysMiniMap::SRoadSign& kSign = kSigns.at("trg_sign_a");
  EXPECT_EQ(kSign.iOrder, 0);
  EXPECT_EQ(kSign.iTextNo, 902200);
  EXPECT_EQ(kSign.iWidth, 0) << "out of range reads 0";
  EXPECT_EQ(kSign.iHeight, 20);
  EXPECT_EQ(kSign.iTargetIdx, 1);
  EXPECT_EQ(kSign.iUVIndex, 2);
  EXPECT_EQ(kSigns.at("trg_sign_b").iOrder, 1);
  miniMap.SetDirty(false);
  miniMap.DrawUI(bigMap);
  XUI::CXUI_Wnd* pkFirst = bigMap->GetControl(L"FRN_NEW_TRIGGER_ROADSIGN_0");
  XUI::CXUI_Wnd* pkSecond = bigMap->GetControl(L"FRN_NEW_TRIGGER_ROADSIGN_1");
  EXPECT_FALSE(pkFirst->VIsVisible()) << "a clean map places nothing";
  miniMap.SetDirty(true);
  miniMap.DrawUI(bigMap);
  EXPECT_TRUE(pkFirst->VIsVisible());
  EXPECT_EQ(pkFirst->Location().x, 53);
  EXPECT_EQ(pkFirst->Location().y, 38);
  EXPECT_FALSE(pkSecond->VIsVisible());
}



// A balloon for each road sign on the map, through the script function
// "AddChild_HelpBalloon" with the sign's window point, sizes, picture and
// text and its control's name.
TEST_F(MiniMapInputTest, RoadSignsOnTheMapGetHelpBalloons) {
  QdTrigger* pkSign = AddTrigger("trg_balloon_a", "TYPE='ROADSIGN'", NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(pkSign, nullptr);
  for (const auto& [pcName, pcValue] : {std::pair{"TEXT_NO", "902202"}, {"WIDTH", "40"}, {"HEIGHT", "20"},
                                        {"TargetIdx", "1"}, {"UVIndex", "2"}, {"TransX", "3"}, {"TransY", "-2"}})
    pkSign->SetParam(pcName, pcValue);
  ASSERT_NE(AddTrigger("trg_balloon_b", "TYPE='ROADSIGN'", NiPoint3(90.0f, 90.0f, 0.0f)), nullptr);
  QdScripting::Terminate();
  InstallUIScriptLibrary();
  QdScriptSettings kSettings;
  kSettings.folder = dir_ / "script/";
  QdScripting::Configure(kSettings);
  ASSERT_TRUE(QdScripting::Init());
  RunScript("function DrawUI() return true end balloons = '' "
            "function AddChild_HelpBalloon(w, x, y, wd, ht, t, uv, txt, name, last) "
            "balloons = balloons .. tostring(w:IsNil()) .. ' ' .. table.concat({x, y, wd, ht, t, uv, txt, name, last}, ' ') .. ';' end");
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.AddRoadSignBalloons(bigMap);
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_getglobal(kGuard.GetState(), "balloons");
  EXPECT_STREQ(lua_tostring(kGuard.GetState(), -1), "false 53 38 40 20 1 2 902202 FRN_NEW_TRIGGER_ROADSIGN_0 0;");
  lua_pop(kGuard.GetState(), 1);
}

// Ends at the window points (origin 0, 0) moved right by 2: A (52, 40),
// B (52, 60), C (77, 20); A to C is 32 long at -acos(25 / 32), turned
// upwards both ways.
TEST_F(MiniMapInputTest, PvPLinkLinesJoinTheirEndsInTheHoldersColour) {
  ASSERT_NE(AddTrigger("trg_link_a", "", NiPoint3(0.0f, 0.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_link_b", "", NiPoint3(0.0f, -25.0f, 0.0f)), nullptr);
  ASSERT_NE(AddTrigger("trg_link_c", "", NiPoint3(25.0f, 25.0f, 0.0f)), nullptr);
  ASSERT_TRUE(miniMap.Init(MapData()));
  const std::vector<SPvPStrongholdLink> kLinks = {
      {1, "trg_link_a", "trg_link_b"}, {2, "trg_link_a", "trg_link_c"}, {1, "trg_link_c", "trg_link_a"},
      {0, "trg_link_b", "trg_link_c"}};
  miniMap.UpdatePvPLinkLines(kLinks);
  XUI::CXUI_Wnd* pkLines = bigMap->GetControl(L"FRM_MINIMAP_LINK");
  struct Expected {
    bool visible;
    const wchar_t* image;
    int32_t x, y, length;
    float degrees;
  } const expected[] = {{true, L"../Data/6_ui/pvp/pvpLnR.tga", 52, 40, 20, 90.0f},
                        {true, L"../Data/6_ui/pvp/pvpLnB.tga", 52, 40, 32, -38.6248f},
                        {true, L"../Data/6_ui/pvp/pvpLnR.tga", 52, 40, 32, -38.6248f},
                        {false, L"", 0, 0, 4, 0.0f}};
  for (size_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    XUI::CXUI_Wnd* pkLine = pkLines->GetControl(L"FRM_MINIMAP_LINE_" + std::to_wstring(n));
    ASSERT_NE(pkLine, nullptr);
    EXPECT_EQ(pkLine->VIsVisible(), expected[n].visible);
    EXPECT_EQ(pkLine->Width(), expected[n].length);
    EXPECT_EQ(pkLine->Height(), 3);
    if (!expected[n].visible) continue;
    EXPECT_EQ(pkLine->ImgName(), expected[n].image);
    EXPECT_EQ(pkLine->Location().x, expected[n].x);
    EXPECT_EQ(pkLine->Location().y, expected[n].y);
    EXPECT_NEAR(pkLine->RotationDeg(), expected[n].degrees, 1e-3f);
    EXPECT_EQ(pkLine->RotationCenterY(), 1.0f);
  }
  // A link whose end is gone keeps its line.
  miniMap.UpdatePvPLinkLines({{0, "trg_link_a", "trg_link_gone"}});
  EXPECT_TRUE(pkLines->GetControl(L"FRM_MINIMAP_LINE_0")->VIsVisible());
}


// The unit under the mouse is named in the caller's form, or in
// "M_ToolTip2" when its icon is of "ICON_PATH_NPC2"; a trigger by its
// title; nothing closes the tooltips.
TEST_F(MiniMapInputTest, TheMouseNamesWhatLiesUnderItInATooltip) {
  texts.SetText(902201, L"North Gate");
  g_pkTT = &texts;
  QdActor* pkSmith = AddNpc(NiPoint3(0.0f, 0.0f, 0.0f));
  pkSmith->SetID("npc_tip_smith");
  units.back()->SetName(L"Smith");
  ASSERT_NE(AddTrigger("trg_tip_gate", "TITLE_TEXT_ID='902201'", NiPoint3(-40.0f, 0.0f, 0.0f)), nullptr);
  TiXmlDocument kIcons;
  kIcons.Parse(R"(<RESOURCE_ICON><IMG_LIST><IMG ID="ICON_PATH_NPC2" WIDTH="256" HEIGHT="256">ui/npc2.dds</IMG>
      </IMG_LIST><ICON ID="NPC_TIP_SMITH" IMG_ID="ICON_PATH_NPC2" IDX="5"/></RESOURCE_ICON>)");
  ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
  QdResourceIcon::Instance().RegistObjectIcon(L"npc_tip_smith", L"Actor/Town/tip_01.xml", L"NPC_TIP_SMITH");
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetFixedView(true);
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  miniMap.OnMouseOver(kOrigin, POINT2(60, 60), "M_ToolTip");
  XUI::CXUI_Wnd* pkSecond = kWindows.FindOpen(L"M_ToolTip2");
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(pkSecond->Text(), L"Smith");
  EXPECT_TRUE(miniMap.IsToolTipShown());
  miniMap.OnMouseOver(kOrigin, POINT2(20, 60), "M_ToolTip");
  XUI::CXUI_Wnd* pkMap = kWindows.FindOpen(L"M_ToolTip");
  ASSERT_NE(pkMap, nullptr);
  EXPECT_EQ(pkMap->Text(), L"North Gate");
  miniMap.OnMouseOver(kOrigin, POINT2(100, 30), "M_ToolTip");
  EXPECT_FALSE(miniMap.IsToolTipShown());
  kWindows.VDisplay();
  EXPECT_EQ(kWindows.FindOpen(L"M_ToolTip"), nullptr);
  EXPECT_EQ(kWindows.FindOpen(L"M_ToolTip2"), nullptr);
}

// Where no unit or trigger lies, the party members reported there on this
// ground are named together; one reported on another ground is not.
TEST_F(MiniMapInputTest, PartyMembersReportedUnderTheMouseAreNamedTogether) {
  TiXmlDocument kPartyIcon;
  kPartyIcon.Parse(R"(<MAPICON_PATH><MAPICON ID="5" PATH="../Data/units.tga" ICON_W="8" ICON_H="8" U="8" V="2"/>
      </MAPICON_PATH>)");
  ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kPartyIcon.FirstChildElement()));
  tagPartyMember kAnn = PartyMember(Kt::GUID::Create(), 7, POINT3(40, 0, 0));
  kAnn.Name = L"Ann";
  tagPartyMember kBo = PartyMember(Kt::GUID::Create(), 7, POINT3(41, 0, 0));
  kBo.Name = L"Bo";
  tagPartyMember kCy = PartyMember(Kt::GUID::Create(), 8, POINT3(40, 0, 0));
  kCy.Name = L"Cy";
  ScopedParty kParty({kAnn, kCy, kBo});
  world->SetMapNo(7);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetFixedView(true);
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  miniMap.OnMouseOver(kOrigin, POINT2(100, 60), "M_ToolTip");
  ASSERT_NE(kWindows.FindOpen(L"M_ToolTip"), nullptr);
  EXPECT_EQ(kWindows.FindOpen(L"M_ToolTip")->Text(), L"AnnBo");
  EXPECT_TRUE(miniMap.IsToolTipShown());
  miniMap.OnMouseOver(kOrigin, POINT2(100, 30), "M_ToolTip");
  EXPECT_FALSE(miniMap.IsToolTipShown());
  miniMap.SetFixedView(false);
  miniMap.OnMouseOver(kOrigin, POINT2(100, 60), "M_ToolTip");
  EXPECT_FALSE(miniMap.IsToolTipShown()) << "no hits without the fixed view";
}

// On a team ground only other teams' players lose their tooltip: an NPC
// without a team keeps its own, and such a player closes the one open.
TEST_F(MiniMapInputTest, OnTeamGroundsOnlyOtherTeamsPlayersGetNoTooltip) {
  services.groundAttr = 2;
  AddPlayer(NiPoint3(90.0f, 90.0f, 0.0f));
  JoinTeam();
  AddNpc(NiPoint3(0.0f, 0.0f, 0.0f));
  units.back()->SetName(L"Smith");
  QdActor* pkEnemy = Add(1, QdWorld::OGT_NPC, NiPoint3(-40.0f, 0.0f, 0.0f));
  pilots.back()->SetWorldObject(pkEnemy);
  units.back()->SetAbil(QdAlwaysMiniMap::kTeamAbility, 2, false, false);
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.SetFixedView(true);
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  miniMap.OnMouseOver(kOrigin, POINT2(60, 60), "M_ToolTip");
  ASSERT_NE(kWindows.FindOpen(L"M_ToolTip"), nullptr);
  EXPECT_EQ(kWindows.FindOpen(L"M_ToolTip")->Text(), L"Smith");
  EXPECT_TRUE(miniMap.IsToolTipShown());
  miniMap.OnMouseOver(kOrigin, POINT2(20, 60), "M_ToolTip");
  EXPECT_FALSE(miniMap.IsToolTipShown());
  kWindows.VDisplay();
  EXPECT_EQ(kWindows.FindOpen(L"M_ToolTip"), nullptr);
}

// The object list's windows: rows of three slots, each an icon and a name.
std::string ObjectListLayout() {
  std::string kSlots;
  for (int i = 0; i < 3; ++i)
    kSlots += "<FORM ID=\"FRM_M_ACTOR_SLOT" + std::to_string(i) + "\" X=\"" + std::to_string(i * 100) +
              "\" W=\"100\" H=\"48\"><FORM ID=\"IMG_ACTOR\" W=\"32\" H=\"32\" IMG=\"ui/none.dds\"/>"
              "<FORM ID=\"FRM_NAME\" Y=\"32\" W=\"100\" H=\"16\"/></FORM>";
  return "<XUI><FORM ID=\"ACTOR_ROW\" W=\"300\" H=\"48\">" + kSlots +
         "</FORM>"
         "<FORM ID=\"SFRM_ACTOR_LIST_0\" W=\"300\" H=\"200\"><LIST ID=\"LST_ACTORS\" W=\"300\" H=\"100\" "
         "ELEMENT_ID=\"ACTOR_ROW\"/></FORM>"
         "<FORM ID=\"SFRM_ACTOR_LIST\" W=\"310\" H=\"200\"><LIST ID=\"LST_ACTORS\" W=\"300\" H=\"100\" "
         "ELEMENT_ID=\"ACTOR_ROW\"/></FORM>"
         "<FORM ID=\"SFRM_BIG_MAP\" X=\"40\" Y=\"30\" W=\"200\" H=\"150\"/></XUI>";
}

class MiniMapObjectListTest : public AlwaysMiniMapTest {
 protected:
  void SetUp() override {
    AlwaysMiniMapTest::SetUp();
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    WriteXml("Windows.xml", ObjectListLayout());
    ASSERT_TRUE(ParseUI("<UI/>"));
    ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"SFRM_BIG_MAP", false, L""), nullptr);
    TiXmlDocument kIcons;
    kIcons.Parse(R"(<RESOURCE_ICON><IMG_LIST><IMG ID="ICON_PATH_NPC" WIDTH="256" HEIGHT="256">ui/npc.dds</IMG>
        <IMG ID="ICON_PATH_MON" WIDTH="256" HEIGHT="256">ui/mon.dds</IMG></IMG_LIST>
        <ICON ID="NPC_LIST_SMITH" IMG_ID="ICON_PATH_NPC" IDX="7"/>
        <ICON ID="MON_LIST_BOAR" IMG_ID="ICON_PATH_MON" IDX="9"/></RESOURCE_ICON>)");
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
    QdResourceIcon::Instance().RegistObjectIcon(L"npc_list_smith", L"Actor/Town/smith_01.xml", L"NPC_LIST_SMITH");
    QdResourceIcon::Instance().RegistObjectIcon(L"npc_list_boar", L"Actor/Field/boar_01.xml", L"MON_LIST_BOAR");
    // An actor is looked up by its name, never by its file: Cora's id is
    // part of this file's path only.
    QdResourceIcon::Instance().RegistObjectIcon(L"cora_old", L"Actor/npc_c_old.xml", L"NPC_LIST_SMITH");
    whole = new QdAlwaysMiniMap;
    ASSERT_TRUE(scene_->AddMiniMap("MiniMap_Whole", POINT2(100, 80), kOrigin, whole));
    ASSERT_TRUE(whole->Init(MapData()));
  }
  void TearDown() override {
    g_pkTT = nullptr;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    AlwaysMiniMapTest::TearDown();
  }
  // An NPC named and with the XML id given, with its pilot's world object.
  QdActor* AddNpc(const std::string& kID, const std::wstring& kName, const NiPoint3& kPlace = NiPoint3(0, 0, 0)) {
    QdActor* pkActor = Add(2, QdWorld::OGT_NPC, kPlace);
    pkActor->SetID(kID);
    units.back()->SetName(kName);
    pilots.back()->SetWorldObject(pkActor);
    return pkActor;
  }
  static XUI::CXUI_List* ListOf(const wchar_t* pcForm) {
    XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().FindActive(pcForm);
    return pkForm ? dynamic_cast<XUI::CXUI_List*>(pkForm->GetControl(L"LST_ACTORS")) : nullptr;
  }
  static XUI::CXUI_Wnd* Slot(XUI::CXUI_List& kList, int32_t iRow, int32_t iSlot) {
    return kList.VGetItemAt(iRow)->pWnd->GetControl(L"FRM_M_ACTOR_SLOT" + std::to_wstring(iSlot));
  }
  static std::wstring SlotID(XUI::CXUI_Wnd* pkSlot) {
    std::wstring kID;
    pkSlot->GetCustomDataAsStr(kID);
    return kID;
  }
  QdAlwaysMiniMap* whole = nullptr;
  QdTextLookup texts;
};

// Four NPCs are two rows of the short list under the big map; the second
// row's last two slots stay hidden. Monsters and NPCs hidden from the
// minimap are not listed; one off the visible square is.
TEST_F(MiniMapObjectListTest, FourNpcsFillTwoRowsOfTheShortList) {
  AddNpc("npc_list_smith", L"Smith");
  Add(4, QdWorld::OGT_MONSTER, NiPoint3(10, 0, 0))->SetID("npc_list_monster");
  AddNpc("npc_list_hidden", L"Hidden")->SetHideMinimap(true);
  AddNpc("npc_list_boar", L"Boar", NiPoint3(90, 90, 0));
  AddNpc("npc_c", L"Cora");
  AddNpc("npc_d", L"Dell");
  MiniMapObjectList::Call(nullptr);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST"), nullptr);
  XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0");
  ASSERT_NE(pkForm, nullptr);
  EXPECT_EQ(pkForm->Location().x, 40);
  EXPECT_EQ(pkForm->Location().y, 180) << "under the big map";
  EXPECT_EQ(pkForm->Height(), 108);
  EXPECT_EQ(pkForm->Width(), 300);
  XUI::CXUI_List* pkList = ListOf(L"SFRM_ACTOR_LIST_0");
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 2);
  // In the unit table's order (by GUID).
  const std::map<std::wstring, std::wstring> kNameOf = {
      {L"npc_list_smith", L"Smith"}, {L"npc_list_boar", L"Boar"}, {L"npc_c", L"Cora"}, {L"npc_d", L"Dell"}};
  std::vector<std::wstring> kExpected;
  for (const auto& kEntry : world->GetObjects(1)) {
    const std::wstring kID = UNI(kEntry.second->GetID());
    if (kNameOf.count(kID)) kExpected.push_back(kID);
  }
  ASSERT_EQ(kExpected.size(), 4u);
  for (int32_t i = 0; i < 4; ++i) {
    XUI::CXUI_Wnd* pkSlot = Slot(*pkList, i / 3, i % 3);
    EXPECT_TRUE(pkSlot->VVisibleFlag()) << i;
    EXPECT_EQ(SlotID(pkSlot), kExpected[static_cast<size_t>(i)]);
    EXPECT_EQ(pkSlot->GetControl(L"FRM_NAME")->Text(), kNameOf.at(SlotID(pkSlot)));
    // The smith's NPC icon gives its picture and cell; the boar's icon is
    // not an NPC's and the others' ids have none: cell 114 on the picture.
    XUI::CXUI_Wnd* pkImage = pkSlot->GetControl(L"IMG_ACTOR");
    const bool bSmith = SlotID(pkSlot) == L"npc_list_smith";
    EXPECT_EQ(pkImage->ImgName(), bSmith ? L"ui/npc.dds" : L"ui/none.dds") << i;
    EXPECT_EQ(pkImage->UVInfo().Index, bSmith ? 7 : 114) << i;
  }
  EXPECT_FALSE(Slot(*pkList, 1, 1)->VVisibleFlag());
  EXPECT_FALSE(Slot(*pkList, 1, 2)->VVisibleFlag());
}

// Seven NPCs take the long list's three rows; one NPC a single short row.
TEST_F(MiniMapObjectListTest, RowsChooseTheFormAndItsHeight) {
  XUI::CXUI_Wnd* pkAnchor = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  ASSERT_NE(pkAnchor, nullptr);
  std::vector<QdAlwaysMiniMap::SObjectListEntry> kList;
  EXPECT_FALSE(MiniMapObjectList::ShowObjectList(pkAnchor, kList));
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0"), nullptr);
  for (int i = 0; i < 7; ++i) kList.push_back({3, L"npc_" + std::to_wstring(i), L"N" + std::to_wstring(i)});
  ASSERT_TRUE(MiniMapObjectList::ShowObjectList(pkAnchor, kList));
  XUI::CXUI_List* pkLong = ListOf(L"SFRM_ACTOR_LIST");
  ASSERT_NE(pkLong, nullptr);
  EXPECT_EQ(pkLong->VGetItemCount(), 3);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST")->Height(), 108);
  EXPECT_EQ(SlotID(Slot(*pkLong, 2, 0)), L"npc_6");
  EXPECT_FALSE(Slot(*pkLong, 2, 1)->VVisibleFlag());
  kList.resize(1);
  ASSERT_TRUE(MiniMapObjectList::ShowObjectList(pkAnchor, kList));
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0")->Height(), 60);
  EXPECT_EQ(ListOf(L"SFRM_ACTOR_LIST_0")->VGetItemCount(), 1);
}

// The loaded world's NPCs go under the window asked for; without a window
// nothing opens.
TEST_F(MiniMapObjectListTest, TheWorldsNpcListOpensUnderTheWindow) {
  AddNpc("npc_list_smith", L"Smith");
  MiniMapObjectList::ShowWorldNpcList(nullptr);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0"), nullptr);
  XUI::CXUI_Wnd* pkAnchor = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  ASSERT_NE(pkAnchor, nullptr);
  MiniMapObjectList::ShowWorldNpcList(pkAnchor);
  XUI::CXUI_List* pkList = ListOf(L"SFRM_ACTOR_LIST_0");
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 1);
  EXPECT_EQ(SlotID(Slot(*pkList, 0, 0)), L"npc_list_smith");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0")->Location().y,
            pkAnchor->Location().y + pkAnchor->Height());
}

// A slot's id sets the target; an id naming nothing keeps it; closing an
// open list clears it, closing none leaves it.
TEST_F(MiniMapObjectListTest, TheSearchTargetFollowsTheSlotsAndTheClose) {
  AddNpc("npc_list_smith", L"Smith");
  AddNpc("npc_hidden", L"Hidden")->SetHideMinimap(true);
  MiniMapObjectList::Call(nullptr);
  XUI::CXUI_List* pkList = ListOf(L"SFRM_ACTOR_LIST_0");
  ASSERT_NE(pkList, nullptr);
  MiniMapObjectList::OnOverItem(Slot(*pkList, 0, 0));
  const QdAlwaysMiniMap::SObjectListEntry& kTarget = whole->GetSearchTarget();
  EXPECT_EQ(kTarget.iKind, 3);
  EXPECT_EQ(kTarget.kID, L"npc_list_smith");
  EXPECT_EQ(kTarget.kName, L"Smith");
  Slot(*pkList, 0, 1)->SetCustomDataAsStr(L"npc_hidden");
  MiniMapObjectList::OnClickItem(Slot(*pkList, 0, 1));
  Slot(*pkList, 0, 1)->SetCustomDataAsStr(L"npc_nobody");
  MiniMapObjectList::OnOverItem(Slot(*pkList, 0, 1));
  EXPECT_EQ(kTarget.kID, L"npc_list_smith") << "hidden NPCs and unknown ids are passed over";
  MiniMapObjectList::Close();
  EXPECT_EQ(kTarget.iKind, 0);
  EXPECT_EQ(kTarget.kID, L"");
  EXPECT_EQ(kTarget.kName, L"");
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ACTOR_LIST_0"), nullptr);
  whole->SetSearchTarget(L"npc_list_smith");
  MiniMapObjectList::Close();
  EXPECT_EQ(kTarget.iKind, 3) << "no list was open";
  MiniMapObjectList::OnOverItem(nullptr);
  EXPECT_EQ(kTarget.iKind, 0) << "no slot, no id";
  whole->SetSearchTarget(L"npc_list_smith");
  MiniMapObjectList::ClearIconInfo();
  EXPECT_EQ(kTarget.iKind, 0);
}

// A trigger with a scene node is a target by its id, named by its title
// text; a unit of the same id comes first.
TEST_F(MiniMapObjectListTest, ATriggerIsATargetByItsTitle) {
  texts.SetText(4711, L"North Gate");
  g_pkTT = &texts;
  NiNode* pkRoot = new NiNode;
  NiNode* pkGate = new NiNode;
  pkGate->SetName("trg_list_gate");
  pkRoot->AttachChild(pkGate);
  world->SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
  TiXmlDocument kTrigger;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='trg_list_gate' TITLE_TEXT_ID='4711'/>", kTrigger));
  QdTrigger* pkTrigger = nullptr;
  {
    XmlObjectWorldServices kServices(dir_.Path());
    ASSERT_TRUE(world->ParseXmlForTrigger(*kTrigger.RootElement(), pkTrigger));
  }
  ASSERT_NE(pkTrigger, nullptr);
  ASSERT_EQ(pkTrigger->GetTitleTextID(), 4711);
  whole->SetSearchTarget(L"trg_list_gate");
  const QdAlwaysMiniMap::SObjectListEntry& kTarget = whole->GetSearchTarget();
  EXPECT_EQ(kTarget.iKind, 7);
  EXPECT_EQ(kTarget.kID, L"trg_list_gate");
  EXPECT_EQ(kTarget.kName, L"North Gate");
  AddNpc("trg_list_gate", L"Gatekeeper");
  whole->SetSearchTarget(L"trg_list_gate");
  EXPECT_EQ(kTarget.iKind, 3);
  EXPECT_EQ(kTarget.kName, L"Gatekeeper");
}

// The searched NPC gets the one marker (type 49) where it stands; without
// a target the marker's quad collapses.
TEST_F(MiniMapObjectListTest, TheSearchedNpcGetsTheMarker) {
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<MAPICON_PATH><MAPICON ID="3" PATH="../Data/units.tga" ICON_W="16" ICON_H="16" U="4" V="1"/>
    <TYPE_TO_INDEX TYPE="49" INDEX="1" ICON="3"/></MAPICON_PATH>)");
  ASSERT_TRUE(QdMiniMapCore::ParseMiniMapIconElement(kDocument.FirstChildElement()));
  AddNpc("npc_list_smith", L"Smith", NiPoint3(50, -25, 0));
  whole->SetSearchTarget(L"npc_list_smith");
  whole->Update(nullptr, 1024, 768, kOrigin);
  const QdMiniMapCore::SIcon* pkMarker = nullptr;
  for (const auto& kEntry : whole->GetIcons())
    if (kEntry.second.iType == 49) pkMarker = &kEntry.second;
  ASSERT_NE(pkMarker, nullptr);
  EXPECT_EQ(pkMarker->kWorld, NiPoint3(50, -25, 0));
  ASSERT_GE(pkMarker->iPolygon, 0);
  float fX = 0, fY = 0, fW = 0, fH = 0;
  auto* pkData = static_cast<NiScreenElementsData*>(pkMarker->pkBatch->GetModelData());
  ASSERT_TRUE(pkData->GetRectangle(pkMarker->iPolygon, fX, fY, fW, fH));
  EXPECT_GT(fW, 0.0f);
  whole->SetSearchTarget(L"");
  whole->Update(nullptr, 1024, 768, kOrigin);
  ASSERT_TRUE(pkData->GetRectangle(pkMarker->iPolygon, fX, fY, fW, fH));
  EXPECT_EQ(fW, 0.0f);
  EXPECT_EQ(fH, 0.0f);
}

class AlwaysMiniMapPixelTest : public AlwaysMiniMapTest {
 protected:
  AlwaysMiniMapPixelTest() : AlwaysMiniMapTest(true) {}
  uint32_t Rgb(uint32_t x, uint32_t y) { return renderer_.Pixel(x, y) & 0xFFFFFF; }
};

// The minimap (10, 20) .. (110, 100) in green; the player's red mark
// (52, 52) .. (68, 68) in its middle, the NPC's blue one (77, 72) ..
// (93, 88), the monster's yellow one (27, 32) .. (43, 48).
TEST_F(AlwaysMiniMapPixelTest, ThePlayersMarkIsInTheMiddleOfTheMap) {
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  Add(2, QdWorld::OGT_NPC, NiPoint3(25.0f, -25.0f, 0.0f));
  Add(4, QdWorld::OGT_MONSTER, NiPoint3(-25.0f, 25.0f, 0.0f));
  ASSERT_TRUE(miniMap.Init(MapData()));
  miniMap.UpdateCentre();
  miniMap.PrepareDraw(&renderer_.Wrapper(), kOrigin);
  BeginFrame();
  // As the overlays' models leave the stages before the windows' draws:
  // reading the vertex colour, and a second stage on.
  NiDX9StateCache& kState = *renderer_.Renderer()->GetRenderState();
  kState.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  kState.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  NiPointer<NiSourceTexture> spDark = SolidTexture(4, 4, 0x00000000);
  bool bCreated = false, bMipmapped = false, bNonPow2 = false;
  kState.SetTexture(1, renderer_.Renderer()->GetTextureBinder()->PrepareTexture(spDark, bCreated, bMipmapped, bNonPow2));
  kState.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
  kState.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
  miniMap.Draw(&renderer_.Wrapper());
  EndFrame();
  EXPECT_EQ(Rgb(11, 21), kGreen);
  EXPECT_EQ(Rgb(109, 99), kGreen);
  EXPECT_NE(Rgb(9, 60), kGreen);
  // Each mark's corners inside (the strip's last row and column a pixel in:
  // the neighbouring cell bleeds into them), the map's green beyond it.
  struct Mark {
    const char* what;
    uint32_t left, top, right, bottom, colour;
  } const marks[] = {{"player", 52, 52, 67, 67, kRed}, {"NPC", 77, 72, 91, 86, kBlue}, {"monster", 27, 32, 41, 46, kYellow}};
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.what);
    EXPECT_EQ(Rgb(mark.left, mark.top), mark.colour);
    EXPECT_EQ(Rgb(mark.right, mark.bottom), mark.colour);
    EXPECT_EQ(Rgb(mark.left - 1, mark.top + 4), kGreen);
    EXPECT_EQ(Rgb(mark.left + 4, mark.top - 1), kGreen);
  }
  EXPECT_EQ(Rgb(68, 60), kGreen) << "right of the player's 16 pixels";
}


// A window's minimap drawn through the UI scene's frame, as the program
// draws it: the map and the player's mark at their places.
TEST_F(AlwaysMiniMapPixelTest, TheScenesFrameDrawsTheMiniMapAWindowAskedFor) {
  AddPlayer(NiPoint3(0.0f, 0.0f, 0.0f));
  auto* pkMiniMap = new QdAlwaysMiniMap;
  pkMiniMap->SetScreenPos(kOrigin);
  ASSERT_TRUE(scene_->AddMiniMap("MiniMap_Whole", POINT2(100, 80), kOrigin, pkMiniMap));
  ASSERT_TRUE(pkMiniMap->Init(MapData()));
  pkMiniMap->UpdateCentre();
  ASSERT_TRUE(scene_->DrawMiniMap("MiniMap_Whole", kOrigin));
  DrawFrame();
  EXPECT_EQ(Rgb(11, 21), kGreen);
  EXPECT_EQ(Rgb(60, 60), kRed);
  EXPECT_NE(Rgb(9, 21), kGreen);
}

}  // namespace
}  // namespace alwaysminimap
