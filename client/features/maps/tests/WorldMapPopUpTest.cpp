// The world map's pop-up over forms of the program's window manager: the
// sub forms found anywhere below the form, the town and field pages' frames, the map's picture and texts, controls kept
// and reused from page to page, the icon grid and the release of controls
// reused under new IDs.
#include "client/features/maps/QdWorldMapPopUpUI.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/tests/UISceneFixture.h"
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

// An actor's icon by its path or its ID: the exact key or the first
// holding it without regard to case; an icon whose picture is unknown, or
// no icon, gives nothing.
TEST(WorldMapActorIconTest, AnActorsIconComesWithItsPicture) {
  QdResourceIcon& kIcons = QdResourceIcon::Instance();
  // The program's tables emptied again however the test ends.
  struct Cleared {
    ~Cleared() { QdResourceIcon::Instance().Clear(); }
  } kCleared;
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<RESOURCE_ICON><IMG_LIST><IMG ID="ICON_PATH_NPC" WIDTH="32" HEIGHT="32" MAX_X="8" MAX_Y="8">npc.dds</IMG></IMG_LIST>
      <ICON ID="GUIDE" IMG_ID="ICON_PATH_NPC" IDX="12"/><ICON ID="LOST" IMG_ID="NO_PICTURE" IDX="2"/></RESOURCE_ICON>)");
  ASSERT_TRUE(kIcons.ParseXml(kDocument.FirstChild()));
  kIcons.RegistObjectIcon(L"npc\\guide.xml", L"npc_guide", L"GUIDE");
  kIcons.RegistObjectIcon(L"npc\\lost.xml", L"npc_lost", L"LOST");
  QdResourceIcon::Icon kIcon;
  QdResourceIcon::IconImage kImage;
  ASSERT_TRUE(GetIconInfoByActorID(kIcon, kImage, L"NPC_GUIDE"));
  EXPECT_EQ(kIcon.iIndex, 12);
  EXPECT_EQ(kImage.kPath, L"npc.dds");
  EXPECT_EQ(kImage.uiMaxX, 8u);
  ASSERT_TRUE(GetIconInfoByActorPath(kIcon, kImage, L"npc\\guide.xml"));
  EXPECT_EQ(kIcon.kID, L"GUIDE");
  EXPECT_FALSE(GetIconInfoByActorID(kIcon, kImage, L"npc_lost"));
  EXPECT_FALSE(GetIconInfoByActorID(kIcon, kImage, L"npc_nobody"));
  EXPECT_FALSE(GetIconInfoByActorPath(kIcon, kImage, L"npc\\nobody.xml"));
}

}  // namespace
}  // namespace worldmappopup
