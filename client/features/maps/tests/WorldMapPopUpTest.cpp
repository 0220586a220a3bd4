// The world map's pop-up over forms of the program's window manager: the
// sub forms found anywhere below the form, the town and field pages' frames, the map's picture and texts, controls kept
// and reused from page to page, the icon grid and the release of controls
// reused under new IDs.
#include "client/features/maps/QdWorldMapPopUpUI.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cwchar>
#include <list>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/render/QdNifMan.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_LayoutReader.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace worldmappopup {
namespace {

constexpr const char* kPopUpLayout = R"(<XUI>
  <FORM ID="FRM_WORLDMAP_POPUP" W="1024" H="768">
    <FORM ID="FRM_SUB_WORLDMAP" W="10" H="10"><FORM ID="Close" W="20" H="20"/></FORM>
    <FORM ID="FRM_SUB_FIELD" W="10" H="10"><FORM ID="FRM_TEXT_MAPNAME" W="10" H="10" IS_VISIBLE="0"/>
      <FORM ID="FRM_TEXT_POSITION" W="10" H="10" IS_VISIBLE="0"/></FORM>
    <FORM ID="FRM_FRAME" W="10" H="10">
      <FORM ID="FRM_SUB_TOWN" W="10" H="10"><FORM ID="FRM_TEXT_MAPNAME" W="10" H="10" IS_VISIBLE="0"/></FORM>
    </FORM>
  </FORM>
  <FORM ID="FRM_POPUP_ICON" W="10" H="10"><ICON ID="MAIN_ICON" W="10" H="10"/></FORM>
  <FORM ID="FRM_POPUP_IMAGE" W="10" H="10"/></XUI>)";

// Town 7101 named by its number, field 2001 by its NAME_DEFSTR, dungeon
// 3001 without a page.
constexpr const char* kWorlds = R"(<WORLDMAP><WORLD ID="Island01" TYPE="MAP">
  <SHARD ID="7101" TYPE="TOWN" IMG="../Data/town.tga" LOCATION_TTW="902212"/>
  <SHARD ID="2001" TYPE="FIELD" IMG="../Data/town.tga" NAME_DEFSTR="902210"/>
  <SHARD ID="3001" TYPE="DUNGEON" IMG="../Data/town.tga"/>
</WORLD></WORLDMAP>)";

class WorldMapPopUpTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    texts.SetText(902212, L"East coast");
    g_pkTT = &texts;
    std::string kPixels;
    for (int i = 0; i < 40 * 20; ++i) kPixels += std::string("\x10\x20\x30\xff", 4);
    vtest::WriteFile(dir_ / "Data/town.tga", vtest::TgaBytes(40, 20, kPixels));
    vtest::WriteFile(dir_ / "Data/icon.tga", vtest::TgaBytes(20, 10, kPixels.substr(0, 20 * 10 * 4)));
    TiXmlDocument kStrings;
    kStrings.Parse(R"(<TEXT ID="902210" Text="North Field"/><TEXT ID="7101" Text="Harbour"/>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
    TiXmlDocument kDocument;
    kDocument.Parse(kWorlds);
    ASSERT_TRUE(WorldMap().ParseXml(kDocument.FirstChildElement()));
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    ASSERT_TRUE(kWindows.Reader().ParseText(kPopUpLayout));
    form = kWindows.Activate(L"FRM_WORLDMAP_POPUP", false, L"");
    ASSERT_NE(form, nullptr);
    sub = form->GetControl(L"FRM_SUB_WORLDMAP");
  }
  void TearDown() override {
    popUp.Term();
    WorldMap().Reset();
    Kt::TSingleton<QdWorldNpcMgr>::Instance() = QdWorldNpcMgr();
    QdResourceIcon::Instance().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    QdNifMan::Instance().DeleteAll();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    g_pkTT = nullptr;
    UISceneTest::TearDown();
  }
  static QdWorldMapUI& WorldMap() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }
  bool Open(int32_t iMapNo) {
    WorldMap().SetSelectedMapNo(iMapNo);
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    return popUp.Initialize(form, kWindows.Activate(L"FRM_POPUP_ICON", false, L""),
                            kWindows.Activate(L"FRM_POPUP_IMAGE", false, L""));
  }
  // The town's texts stand in a frame of the form.
  XUI::CXUI_Wnd* Page(const wchar_t* pcPage) const {
    XUI::CXUI_Wnd* pkPage = form->GetControl(pcPage);
    return pkPage ? pkPage : form->GetControl(L"FRM_FRAME")->GetControl(pcPage);
  }
  XUI::CXUI_Wnd* Text(const wchar_t* pcPage, const wchar_t* pcText) const { return Page(pcPage)->GetControl(pcText); }

  QdTextLookup texts;
  QdWorldMapPopUpUI popUp;
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* sub = nullptr;
};

TEST_F(WorldMapPopUpTest, ATownGetsTheNarrowPageItsPictureAndTexts) {
  ASSERT_TRUE(Open(7101));
  EXPECT_EQ(sub->Width(), 447);
  EXPECT_EQ(sub->Height(), 668);
  EXPECT_EQ(sub->Location().x, 288);
  EXPECT_EQ(sub->Location().y, 50);
  EXPECT_EQ(sub->GetControl(L"Close")->Location().x, 369);
  EXPECT_EQ(sub->GetControl(L"Close")->Location().y, 43);
  EXPECT_FALSE(Page(L"FRM_SUB_FIELD")->VIsVisible());
  EXPECT_TRUE(Page(L"FRM_SUB_TOWN")->VIsVisible());
  // The 40 x 20 picture centred on (223, 143).
  XUI::CXUI_Wnd* pkImage = sub->GetControl(L"MAP_IMAGE");
  ASSERT_NE(pkImage, nullptr);
  EXPECT_EQ(pkImage->Location().x, 203);
  EXPECT_EQ(pkImage->Location().y, 133);
  EXPECT_EQ(pkImage->Location().z, 2);
  EXPECT_EQ(pkImage->ImgSize(), POINT2(40, 20));
  EXPECT_EQ(pkImage->ImgName(), L"../Data/town.tga");
  EXPECT_TRUE(pkImage->VIsVisible());
  // Without a NAME_DEFSTR the map's own number names it.
  EXPECT_EQ(Text(L"FRM_SUB_TOWN", L"FRM_TEXT_MAPNAME")->Text(), L"Harbour");
  EXPECT_TRUE(Text(L"FRM_SUB_TOWN", L"FRM_TEXT_MAPNAME")->VIsVisible());
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_POPUP_IMAGE"), nullptr) << "the templates close again";
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_POPUP_ICON"), nullptr);
}

// A page drawn offscreen gives its image back once built, so that the next
// frame draws the new page, not the one before.
TEST_F(WorldMapPopUpTest, EveryPageGivesBackTheOffscreenImageOfTheOneBefore) {
  sub->VRegistAttr(L"USE_OFFSCREEN", L"1");
  for (int32_t iMapNo : {7101, 2001}) {
    const XUI::ResourceHandle uiImage = scene_->VCreateOffscreen(POINT2(64, 32), 1, 0xFFFFFF, 1.0f);
    ASSERT_NE(uiImage, 0u);
    sub->SetOffscreenSurface(uiImage);
    sub->SetInvalidateFlag(false);
    ASSERT_TRUE(Open(iMapNo));
    EXPECT_EQ(sub->OffscreenSurface(), 0u) << iMapNo;
    EXPECT_TRUE(sub->InvalidateFlag()) << iMapNo;
  }
  // A dungeon builds no page and keeps the image it has.
  const XUI::ResourceHandle uiImage = scene_->VCreateOffscreen(POINT2(64, 32), 1, 0xFFFFFF, 1.0f);
  sub->SetOffscreenSurface(uiImage);
  ASSERT_TRUE(Open(3001));
  EXPECT_EQ(sub->OffscreenSurface(), uiImage);
}

TEST_F(WorldMapPopUpTest, AFieldGetsTheWidePageAndReusesThePicture) {
  ASSERT_TRUE(Open(7101));
  XUI::CXUI_Wnd* pkImage = sub->GetControl(L"MAP_IMAGE");
  ASSERT_TRUE(Open(2001));
  EXPECT_EQ(sub->Width(), 950);
  EXPECT_EQ(sub->Location().x, 37);
  EXPECT_EQ(sub->GetControl(L"Close")->Location().x, 871);
  EXPECT_EQ(sub->GetControl(L"Close")->Location().y, 42);
  EXPECT_TRUE(Page(L"FRM_SUB_FIELD")->VIsVisible());
  EXPECT_FALSE(Page(L"FRM_SUB_TOWN")->VIsVisible());
  EXPECT_EQ(sub->GetControl(L"MAP_IMAGE"), pkImage);
  EXPECT_EQ(popUp.ImageCtrls().size(), 1u);
  EXPECT_EQ(Text(L"FRM_SUB_FIELD", L"FRM_TEXT_MAPNAME")->Text(), L"North Field");
  EXPECT_EQ(Text(L"FRM_SUB_FIELD", L"FRM_TEXT_POSITION")->Text(), L"");
  EXPECT_TRUE(Text(L"FRM_SUB_FIELD", L"FRM_TEXT_POSITION")->VIsVisible());
}

TEST_F(WorldMapPopUpTest, ADungeonOrAMapWithoutShardLeavesThePageAsItWas) {
  ASSERT_TRUE(Open(7101));
  for (int32_t iMapNo : {3001, 4444}) {
    ASSERT_TRUE(Open(iMapNo));
    EXPECT_EQ(popUp.GetMapNo(), iMapNo);
    EXPECT_EQ(sub->Width(), 447) << iMapNo;
    EXPECT_TRUE(sub->GetControl(L"MAP_IMAGE")->VIsVisible()) << iMapNo;
  }
}

// A grid of 5 across, cells of 50, rows wrapping every 200 pixels: icon 7
// at column 2, row 1; icon 22 at column 2, row 4, wrapped back to row 0's
// place and hidden. The icon child carries the key, group 225 and the
// icon's cell.
TEST_F(WorldMapPopUpTest, GridIconsArePlacedWrappedAndCarryTheirIdentity) {
  ASSERT_TRUE(Open(7101));
  QdResourceIcon::Icon kIcon;
  kIcon.iIndex = 3;
  QdResourceIcon::IconImage kImage;
  kImage.uiWidth = 40;
  kImage.uiHeight = 40;
  kImage.uiMaxX = 4;
  kImage.uiMaxY = 2;
  kImage.kPath = L"../Data/icon.tga";
  // The templates closed with the page: opened again for the icons.
  XUI::CXUI_Manager::Instance().Activate(L"FRM_POPUP_ICON", false, L"");
  const struct {
    int32_t index, x, y;
    bool shown;
  } kCases[] = {{7, 203, 427, true}, {22, 203, 377, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    auto kCursor = popUp.IconCtrls().end();
    const std::wstring kID = L"ICON_NPC_" + std::to_wstring(c.index);
    ASSERT_TRUE(popUp.AddGridIcon(kIcon, kImage, c.index, kID, kCursor, "MAIN_ICON", 900001 + c.index,
                                  NiPoint3(103, 377, 5), 50, 50, 5));
    XUI::CXUI_Wnd* pkControl = sub->GetControl(kID);
    ASSERT_NE(pkControl, nullptr);
    EXPECT_EQ(pkControl->Location().x, c.x);
    EXPECT_EQ(pkControl->Location().y, c.y);
    EXPECT_EQ(pkControl->Location().z, 5);
    EXPECT_EQ(pkControl->ImgSize(), POINT2(40, 40));
    EXPECT_EQ(pkControl->UVInfo().Index, 3);
    EXPECT_EQ(pkControl->VIsVisible(), c.shown);
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkControl->GetControl(L"MAIN_ICON"));
    ASSERT_NE(pkIcon, nullptr);
    // Copied out of the packed record, as values.
    const uint32_t uiKey = pkIcon->IconInfo().key;
    const int32_t iGroup = pkIcon->IconInfo().group, iCell = pkIcon->IconInfo().icon;
    EXPECT_EQ(uiKey, uint32_t(900001 + c.index));
    EXPECT_EQ(iGroup, 225);
    EXPECT_EQ(iCell, 3);
  }
  auto kCursor = popUp.IconCtrls().end();
  kImage.kPath = L"../Data/missing.tga";
  EXPECT_FALSE(popUp.AddGridIcon(kIcon, kImage, 0, L"ICON_NPC_0", kCursor, "MAIN_ICON", 1, NiPoint3(103, 377, 5), 50,
                                 50, 5));
  EXPECT_EQ(popUp.IconCtrls().size(), 2u);
}

// NPCs 0 to iCount - 1 placed on the town, in that order, of kind 1000 + i
// and actor "npc_i"; every actor but the one left out has the icon.
void PlaceTownNpcs(int32_t iCount, int32_t iWithoutIcon) {
  QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
  for (int32_t i = 0; i < iCount; ++i) {
    tagNpcPlacement kNpc;
    kNpc.iNameNo = 1;
    kNpc.iKindNo = 1000 + i;
    kNpc.kGuid.Data1 = static_cast<uint32_t>(i + 1);
    kNpc.kActorID = "npc_" + std::to_string(i);
    ASSERT_TRUE(kNpcs.AddNpc(kNpc));
    if (i != iWithoutIcon)
      QdResourceIcon::Instance().RegistObjectIcon(L"npc_" + std::to_wstring(i),
                                                  L"npc\\" + std::to_wstring(i) + L".xml", L"GUIDE");
  }
  ASSERT_TRUE(kNpcs.AddWorld("w_town", 7101));
  TiXmlDocument kIcons;
  kIcons.Parse(R"(<RESOURCE_ICON><IMG_LIST><IMG ID="NPCS" WIDTH="40" HEIGHT="40" MAX_X="4" MAX_Y="2">../Data/icon.tga</IMG>
      </IMG_LIST><ICON ID="GUIDE" IMG_ID="NPCS" IDX="6"/></RESOURCE_ICON>)");
  ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
}

// 26 NPCs, the fourth without an icon: 25 icons, the first 20 shown in four
// rows of five, icons 20 to 24 hidden on the cells of 0 to 4; the NPC after
// the one without an icon takes its cell; the icon child keys by kind.
TEST_F(WorldMapPopUpTest, ATownShowsTwentyNpcIconsWithoutGaps) {
  ASSERT_NO_FATAL_FAILURE(PlaceTownNpcs(26, 3));
  ASSERT_TRUE(Open(7101));
  for (int32_t n = 0; n < 25; ++n) {
    SCOPED_TRACE(n);
    XUI::CXUI_Wnd* pkIcon = sub->GetControl(L"ICON_NPC_" + std::to_wstring(n));
    ASSERT_NE(pkIcon, nullptr);
    EXPECT_EQ(pkIcon->Location().x, 103 + 50 * (n % 5));
    EXPECT_EQ(pkIcon->Location().y, 377 + (50 * (n / 5)) % 200);
    EXPECT_EQ(pkIcon->VIsVisible(), n < 20);
    auto* pkMain = dynamic_cast<XUI::CXUI_Icon*>(pkIcon->GetControl(L"MAIN_ICON"));
    ASSERT_NE(pkMain, nullptr);
    const uint32_t uiKey = pkMain->IconInfo().key;
    EXPECT_EQ(uiKey, static_cast<uint32_t>(n < 3 ? 1000 + n : 1001 + n));
  }
  EXPECT_EQ(sub->GetControl(L"ICON_NPC_25"), nullptr);
  // A second opening reuses the icons.
  ASSERT_TRUE(Open(7101));
  EXPECT_EQ(popUp.IconCtrls().size(), 25u);
}

TEST_F(WorldMapPopUpTest, ATownMakesAtMostFortyNpcIcons) {
  ASSERT_NO_FATAL_FAILURE(PlaceTownNpcs(45, -1));
  ASSERT_TRUE(Open(7101));
  EXPECT_NE(sub->GetControl(L"ICON_NPC_39"), nullptr);
  EXPECT_EQ(sub->GetControl(L"ICON_NPC_40"), nullptr);
  EXPECT_EQ(popUp.IconCtrls().size(), 40u);
}

// The placed NPCs as the pages read them: by GUID on any map, by map in
// the manager's order, appended to what the list held.
TEST_F(WorldMapPopUpTest, TheWorldMapAnswersThePlacedNpcs) {
  QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
  tagNpcPlacement kNpc;
  kNpc.iNameNo = 5;
  kNpc.iKindNo = 77;
  kNpc.iDescriptionNo = 902212;
  kNpc.iType = tagNpcPlacement::CREATURE;
  kNpc.kGuid.Data1 = 9;
  kNpc.kLocation = NiPoint3(1.5f, -2.0f, 3.0f);
  kNpc.kActorID = "npc_guide";
  kNpc.kScript = "Guide";
  kNpc.bHideMinimap = true;
  ASSERT_TRUE(kNpcs.AddNpc(kNpc));
  ASSERT_TRUE(kNpcs.AddWorld("w_town", 7101));
  SNpcCreateInfo kInfo;
  ASSERT_TRUE(WorldMap().GetNpcInfo(kNpc.kGuid, kInfo));
  EXPECT_EQ(kInfo.KID, 77);
  EXPECT_EQ(kInfo.DESCRIPTION, 902212);
  EXPECT_EQ(kInfo.TYPE, 3);
  EXPECT_EQ(kInfo.Location, NiPoint3(1.5f, -2.0f, 3.0f));
  EXPECT_EQ(kInfo.ACTOR, L"npc_guide");
  EXPECT_EQ(kInfo.SCRIPT, L"Guide");
  EXPECT_FALSE(kInfo.HIDE_MINIMAP) << "not taken from the placement";
  EXPECT_TRUE(kInfo.Name.empty());
  Kt::GUID kOther;
  kOther.Data1 = 10;
  EXPECT_FALSE(WorldMap().GetNpcInfo(kOther, kInfo));
  std::list<SNpcCreateInfo> kList;
  EXPECT_FALSE(WorldMap().GetNpcsOfMap(7102, kList));
  kList.emplace_back();
  EXPECT_FALSE(WorldMap().GetNpcsOfMap(7102, kList)) << "no map, whatever the list held";
  ASSERT_TRUE(WorldMap().GetNpcsOfMap(7101, kList));
  ASSERT_EQ(kList.size(), 2u);
  EXPECT_EQ(kList.back().GUID, kNpc.kGuid);
}

// A control reused under another ID is released by that ID, not by the
// one it was first registered under.
TEST_F(WorldMapPopUpTest, ReleasingRemovesControlsReusedUnderNewIDs) {
  ASSERT_TRUE(Open(7101));
  XUI::CXUI_Manager::Instance().Activate(L"FRM_POPUP_ICON", false, L"");
  QdWorldMapPopUpUI::Registry& kIcons = popUp.IconCtrls();
  auto kCursor = kIcons.end();
  XUI::CXUI_Wnd* pkFirst = popUp.MakeImageControl(0, kIcons, kCursor, L"ICON_A", NiPoint3(1, 2, 3), POINT2(0, 0),
                                                  "../Data/icon.tga", XUI::SUVInfo(1, 1, 1), true);
  ASSERT_NE(pkFirst, nullptr);
  kCursor = kIcons.begin();
  XUI::CXUI_Wnd* pkAgain = popUp.MakeImageControl(0, kIcons, kCursor, L"icon_b", NiPoint3(4, 5, 6), POINT2(0, 0),
                                                  "../Data/icon.tga", XUI::SUVInfo(1, 1, 1), true);
  EXPECT_EQ(pkAgain, pkFirst);
  EXPECT_EQ(kCursor, kIcons.end());
  EXPECT_EQ(sub->GetControl(L"ICON_B"), pkFirst);
  EXPECT_EQ(pkFirst->ImgSize(), POINT2(20, 10)) << "the picture's size";
  const size_t uiChildren = sub->GetChildCount();
  popUp.ReleaseAllControl();
  EXPECT_EQ(sub->GetControl(L"ICON_B"), nullptr);
  EXPECT_EQ(sub->GetControl(L"MAP_IMAGE"), nullptr);
  EXPECT_EQ(sub->GetChildCount(), uiChildren - 2);
  EXPECT_TRUE(popUp.IconCtrls().empty());
  EXPECT_TRUE(popUp.ImageCtrls().empty());
  // Made again on the next page.
  ASSERT_TRUE(Open(7101));
  EXPECT_NE(sub->GetControl(L"MAP_IMAGE"), nullptr);
}

// An actor's icon by its path or its ID, registered as the XML loader does
// (the actor's name, its file's path): the exact key, or the first key
// holding it without regard to case; an icon whose picture is unknown, or
// no icon, gives nothing.
// The program's icon tables, emptied again however a test ends; the icons
// given are read beside the NPC picture "ICON_PATH_NPC".
class WorldMapActorIconTest : public ::testing::Test {
 protected:
  void TearDown() override { QdResourceIcon::Instance().Clear(); }
  static bool ReadIcons(const std::string& kIcons) {
    TiXmlDocument kDocument;
    kDocument.Parse(("<RESOURCE_ICON><IMG_LIST><IMG ID=\"ICON_PATH_NPC\" WIDTH=\"32\" HEIGHT=\"32\" MAX_X=\"8\" "
                     "MAX_Y=\"8\">npc.dds</IMG></IMG_LIST>" +
                     kIcons + "</RESOURCE_ICON>")
                        .c_str());
    return QdResourceIcon::Instance().ParseXml(kDocument.FirstChild());
  }
};

TEST_F(WorldMapActorIconTest, AnActorsIconComesWithItsPicture) {
  QdResourceIcon& kIcons = QdResourceIcon::Instance();
  ASSERT_TRUE(ReadIcons(R"(<ICON ID="GUIDE" IMG_ID="ICON_PATH_NPC" IDX="12"/><ICON ID="LOST" IMG_ID="NO_PICTURE" IDX="2"/>)"));
  kIcons.RegistObjectIcon(L"npc_guide", L"Actor/npc_guide.xml", L"GUIDE");
  kIcons.RegistObjectIcon(L"npc_lost", L"Actor/npc_lost.xml", L"LOST");
  QdResourceIcon::Icon kIcon;
  QdResourceIcon::IconImage kImage;
  ASSERT_TRUE(GetIconInfoByActorID(kIcon, kImage, L"NPC_GUIDE"));
  EXPECT_EQ(kIcon.iIndex, 12);
  EXPECT_EQ(kImage.kPath, L"npc.dds");
  EXPECT_EQ(kImage.uiMaxX, 8u);
  kIcon = {};
  ASSERT_TRUE(GetIconInfoByActorPath(kIcon, kImage, L"Actor/npc_guide.xml"));
  EXPECT_EQ(kIcon.kID, L"GUIDE");
  EXPECT_EQ(kIcon.iIndex, 12);
  EXPECT_FALSE(GetIconInfoByActorID(kIcon, kImage, L"npc_lost"));
  EXPECT_FALSE(GetIconInfoByActorPath(kIcon, kImage, L"Actor/npc_lost.xml"));
  EXPECT_FALSE(GetIconInfoByActorID(kIcon, kImage, L"npc_nobody"));
  EXPECT_FALSE(GetIconInfoByActorPath(kIcon, kImage, L"Actor/npc_nobody.xml"));
}

// An actor ID is looked up among the actors' names, a path among the files'
// paths: an actor whose file is named otherwise keeps its icon, and neither
// key finds the other's table.
TEST_F(WorldMapActorIconTest, AnActorIDIsLookedUpByNameAPathByPath) {
  QdResourceIcon& kIcons = QdResourceIcon::Instance();
  ASSERT_TRUE(ReadIcons(R"(<ICON ID="KEEPER" IMG_ID="ICON_PATH_NPC" IDX="5"/><ICON ID="SMITH" IMG_ID="ICON_PATH_NPC" IDX="6"/>)"));
  kIcons.RegistObjectIcon(L"npc_keeper", L"Actor/Town/keeper_01.xml", L"KEEPER");
  kIcons.RegistObjectIcon(L"npc_smith", L"Actor/Town/npc_keeper_old.xml", L"SMITH");
  struct Case {
    const wchar_t* key;
    bool byID;
    int32_t index;  // 0: not found
  };
  const Case cases[] = {
      {L"npc_keeper", true, 5},                 // the name, though another file holds it in its path
      {L"NPC_SMITH", true, 6},                  // the name again, without regard to case
      {L"Actor/Town/keeper_01.xml", true, 0},   // a path is no actor's name
      {L"Actor/Town/keeper_01.xml", false, 5},
      {L"npc_keeper_old", false, 6},            // a part of a path
      {L"npc_smith", false, 0},                 // a name is no path
  };
  for (const Case& c : cases) {
    QdResourceIcon::Icon kIcon;
    QdResourceIcon::IconImage kImage;
    const bool bFound = c.byID ? GetIconInfoByActorID(kIcon, kImage, c.key) : GetIconInfoByActorPath(kIcon, kImage, c.key);
    EXPECT_EQ(bFound, c.index != 0) << std::string(c.key, c.key + wcslen(c.key)) << " " << c.byID;
    if (bFound) {
      EXPECT_EQ(kIcon.iIndex, c.index);
    }
  }
}

}  // namespace
}  // namespace worldmappopup
