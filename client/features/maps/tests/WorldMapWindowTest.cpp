// The world map window over a form of the program's window manager: icons
// for the pictures and shards of the world shown, names, the arrow and its
// bobbing, moving between worlds, and the release.
#include "client/features/maps/QdWorldMapUI.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/maps/WorldMapWindowScripts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/render/QdNifMan.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_LayoutReader.h"

namespace worldmapwindow {
namespace {

// Four forms with different parts to play: SFRM_WORLDMAP is the window under test,
// SFRM_WORLDMAP_BARE lacks FRM_SUB_WORLDMAP so that setting up on it must fail,
// FRM_WORLDMAP_ICON_STATE is the template with its highlight hidden at first, and
// FRM_WORLDMAP_INFORMATION is what a click on a shard without a child opens.
constexpr const char* kWorldMapLayout = R"(<XUI>
  <FORM ID="SFRM_WORLDMAP" W="800" H="600"><FORM ID="FRM_SUB_WORLDMAP" W="800" H="600"/>
    <FORM ID="FRM_TEXT" W="100" H="20"/></FORM>
  <FORM ID="SFRM_WORLDMAP_BARE" W="800" H="600"/>
  <FORM ID="FRM_WORLDMAP_ICON_STATE" W="10" H="10"><FORM ID="OVER_IMG" W="10" H="10" IS_VISIBLE="0"/></FORM>
  <FORM ID="FRM_WORLDMAP_INFORMATION" W="100" H="100"/></XUI>)";

// Shard 101 leads down to "Fields"; 102 takes its size (16 x 8) from its
// picture and names no text.
constexpr const char* kWorldMapWorlds = R"(<WORLDMAP>
  <WORLD ID="Island01" TYPE="MAP">
    <SHARD ID="101" IMG="../Data/shard.tga" OVER_IMG="../Data/over.tga" IMG_X="10" IMG_Y="20" IMG_WIDTH="40"
           IMG_HEIGHT="30" CHILD="Fields" NAME_DEFSTR="902210"/>
    <SHARD ID="102" IMG="../Data/shard.tga" IMG_X="100" IMG_Y="20"/>
    <BGFORM ID="BG" IMG="../Data/shard.tga"/>
    <FONT TTW="902211" POS_X="5.7" POS_Y="6" POS_Z="7"/>
  </WORLD>
  <WORLD ID="Fields" TYPE="MAP" PARENT="Island01"><SHARD ID="201" IMG="../Data/shard.tga"/></WORLD>
</WORLDMAP>)";

// A clock the tests set by hand, so the arrow's motion depends on the chosen times and not on how
// fast the test runs. It starts at 1.0, the time at which the arrow's first leg begins.
class ClockServices : public QdUIScriptServices {
 public:
  bool AppTime(float& fSeconds) override {
    fSeconds = now;
    return true;
  }
  float now = 1.0f;
};

// Gives each test a world map that has read its worlds but is not yet set up on a form; the tests
// call Initialize themselves. Text table, strings, pictures and clock must be in place before that
// call, because names and sizes are taken from them.
class WorldMapWindowTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    SetUIScriptServices(&services);
    texts.SetText(902211, L"The Isles");
    // The global points at a member of the fixture, so TearDown has to clear it before the fixture
    // goes away.
    g_pkTT = &texts;
    std::string kPixels;
    // One four-byte pixel repeated 128 times, 512 bytes in all. The 8 x 4 arrow picture below
    // takes the first 128 of them.
    for (int i = 0; i < 16 * 8; ++i) kPixels += std::string("\x10\x20\x30\xff", 4);
    vtest::WriteFile(dir_ / "Data/shard.tga", vtest::TgaBytes(16, 8, kPixels));
    vtest::WriteFile(dir_ / "Data/6_ui/map/mapArrowSimple.tga", vtest::TgaBytes(8, 4, kPixels.substr(0, 8 * 4 * 4)));
    TiXmlDocument kStrings;
    kStrings.Parse(R"(<TEXT ID="902210" Text="North Field"/>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
    TiXmlDocument kDocument;
    kDocument.Parse(kWorldMapWorlds);
    ASSERT_TRUE(worldMap.ParseXml(kDocument.FirstChildElement()));
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kWorldMapLayout));
    form = XUI::CXUI_Manager::Instance().Activate(L"SFRM_WORLDMAP", false, L"");
    ASSERT_NE(form, nullptr);
    // The map whose shard the arrow marks; 101 is the key of the shard with the child world.
    worldMap.SetMapNo(101);
  }
  void TearDown() override {
    // The world map lets go of its windows first, while the form that holds them is still open;
    // only then does the manager close everything.
    worldMap.Term();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    QdNifMan::Instance().DeleteAll();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    g_pkTT = nullptr;
    SetUIScriptServices(nullptr);
    UISceneTest::TearDown();
  }
  // The window of a shard by world and shard key. An unknown key throws from at(), so a misspelt
  // name fails the test at once; the window itself may be null and is checked by the callers that
  // need it.
  XUI::CXUI_Wnd* ShardWnd(const wchar_t* pcWorld, const wchar_t* pcShard) const {
    return worldMap.GetIconWnd(worldMap.GetWorlds().at(pcWorld).Shards.at(pcShard).WndID);
  }

  ClockServices services;
  QdTextLookup texts;
  QdWorldMapUI worldMap;
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(WorldMapWindowTest, TheFirstWorldGetsItsIconsNamesTextAndArrow) {
  ASSERT_TRUE(worldMap.Initialize(form));
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Island01");
  XUI::CXUI_Wnd* pkNorth = ShardWnd(L"Island01", L"101");
  XUI::CXUI_Wnd* pkSouth = ShardWnd(L"Island01", L"102");
  ASSERT_NE(pkNorth, nullptr);
  ASSERT_NE(pkSouth, nullptr);
  EXPECT_EQ(pkNorth->Parent(), worldMap.GetSubForm());
  EXPECT_EQ(pkNorth->Location().x, 10);
  EXPECT_EQ(pkNorth->Location().y, 20);
  EXPECT_EQ(pkNorth->Width(), 40);
  EXPECT_EQ(pkNorth->ImgName(), L"../Data/shard.tga");
  EXPECT_EQ(pkNorth->Text(), L"North Field");
  // The picture is 16 wide, so 16 / 2 = 8; the shard's stated width of 40 would give 20.
  EXPECT_EQ(pkNorth->TextPos().x, 8) << "half the picture's own width";
  EXPECT_EQ(pkNorth->TextPos().y, -2);
  EXPECT_TRUE(pkSouth->VIsVisible());
  // Shard 102 has no NAME_DEFSTR, so its window exists and shows but carries no text.
  EXPECT_EQ(pkSouth->Text(), L"");
  EXPECT_EQ(worldMap.GetWorlds().at(L"Island01").Shards.at(L"102").IMG_WIDTH, 16);
  XUI::CXUI_Wnd* pkText = form->GetControl(L"FRM_TEXT");
  EXPECT_EQ(pkText->Text(), L"The Isles");
  // POS_X is 5.7 and the place is a whole number: the fraction is cut off, not rounded up to 6.
  EXPECT_EQ(pkText->Location().x, 5);
  // Over the middle of shard 101 (30, 35): the 8 x 4 arrow at (26, 31).
  XUI::CXUI_Wnd* pkArrow = worldMap.GetArrowWnd();
  ASSERT_NE(pkArrow, nullptr);
  EXPECT_EQ(pkArrow->Location().x, 26);
  EXPECT_EQ(pkArrow->Location().y, 31);
  EXPECT_EQ(pkArrow->ImgName(), L"../Data/6_ui/map/mapArrowSimple.tga");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_WORLDMAP_ICON_STATE"), nullptr) << "the template closes again";
}

// The pictures' form keeps its children by z, highest first, as adding
// them does: the arrow (z 1) before the shards and the picture (z 0),
// on the first showing and on every later one.
TEST_F(WorldMapWindowTest, TheArrowLeadsThePicturesByItsZ) {
  ASSERT_TRUE(worldMap.Initialize(form));
  ASSERT_NE(worldMap.GetArrowWnd(), nullptr);
  EXPECT_EQ(worldMap.GetSubForm()->GetChildAt(0), worldMap.GetArrowWnd());
  // Showing the same world again takes the path that reuses windows, where the order could get
  // lost even though the first showing had it right.
  ASSERT_TRUE(worldMap.ShowWorld(L"Island01"));
  EXPECT_EQ(worldMap.GetSubForm()->GetChildAt(0), worldMap.GetArrowWnd());
}

// Each open empties the NPC tables and fills them again from what the map
// files placed: the lookups answer after an open, each NPC once per map.
TEST_F(WorldMapWindowTest, TheNpcLookupsAnswerAfterEachOpen) {
  TiXmlDocument kStrings;
  // The map file names the NPC by text number, so the text must be in the string table before
  // ReadMapXml or Initialize can turn it into a name.
  kStrings.Parse(R"(<TEXT ID="903001" Text="Smith Oda"/>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
  const Kt::GUID kSmith(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  // The same NPC stands on maps 7 and 8, which gives two entries under one name and one GUID.
  for (const int32_t iMapNo : {7, 8}) {
    TiXmlDocument kMap;
    kMap.Parse(R"(<WORLD><NPC NAME="903001" GUID="11111111-2222-3333-4444-555555555555"/></WORLD>)");
    ASSERT_TRUE(worldMap.ReadMapXml(kMap.FirstChildElement(), "xml/map.xml", iMapNo));
  }
  // The second round is the real check: tables that were filled again without being emptied would
  // hold four entries instead of two.
  for (int iOpen = 0; iOpen < 2; ++iOpen) {
    SCOPED_TRACE(iOpen);
    ASSERT_TRUE(worldMap.Initialize(form));
    const auto& kByName = worldMap.GetNpcMapsByName();
    ASSERT_EQ(kByName.size(), 2u);
    // Names are looked up in capitals, though the text itself reads "Smith Oda".
    EXPECT_EQ(kByName.count(L"SMITH ODA"), 2u);
    EXPECT_EQ(worldMap.GetNpcMapsByGuid().size(), 2u);
    EXPECT_EQ(worldMap.GetNpcMapsByGuid().count(kSmith), 2u);
  }
}

// Each refresh hides and reuses the records' windows: a hundred keep the
// same count.
TEST_F(WorldMapWindowTest, RefreshesReuseTheRecordsWindows) {
  ASSERT_TRUE(worldMap.Initialize(form));
  const size_t uiIcons = worldMap.GetIconWndCount();
  // Shard 201 of "Fields" is not among the four, so a world gets its windows when it is first
  // shown and not when the file is read.
  EXPECT_EQ(uiIcons, 4u) << "a picture, two shards, the arrow";
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(worldMap.ShowWorld(L"Island01"));
  EXPECT_EQ(worldMap.GetIconWndCount(), uiIcons);
  // The form's own child count is compared as well, since windows dropped from the records but
  // left on the form would not show in the first count.
  EXPECT_EQ(worldMap.GetSubForm()->GetChildCount(), uiIcons);
}

// Shard 101 starts at (10, 20) and is 40 x 30, so it covers x 10 to 49 and y 20 to 49. The points
// clicked lie on both sides of that edge.
TEST_F(WorldMapWindowTest, ClicksGoDownOrOpenTheMapAndOutSideGoesUp) {
  ASSERT_TRUE(worldMap.Initialize(form));
  worldMap.MouseClick(POINT2(50, 20));
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Island01") << "the right edge is outside";
  // The last pixel inside shard 101. Its CHILD makes the click change the world instead of opening
  // a map.
  worldMap.MouseClick(POINT2(49, 49));
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Fields");
  // The window of the world left behind is kept and only hidden, ready for the way back.
  EXPECT_FALSE(ShardWnd(L"Island01", L"101")->VIsVisible());
  EXPECT_TRUE(ShardWnd(L"Fields", L"201")->VIsVisible());
  worldMap.OutSide();
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Island01");
  worldMap.OutSide();
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Island01") << "no parent";
  // The last row of shard 102: y 20 plus a height of 8 covers 20 to 27. The height comes from the
  // picture, so this also checks that the size read from it is used for clicks. Without a CHILD
  // the shard's key becomes the selected map number.
  worldMap.MouseClick(POINT2(100, 27));
  EXPECT_EQ(worldMap.GetSelectedMapNo(), 102);
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_WORLDMAP_INFORMATION"), nullptr);
}

TEST_F(WorldMapWindowTest, HoveringAShardShowsItsHighlight) {
  ASSERT_TRUE(worldMap.Initialize(form));
  XUI::CXUI_Wnd* pkOver = ShardWnd(L"Island01", L"101")->GetControl(L"OVER_IMG");
  ASSERT_NE(pkOver, nullptr);
  worldMap.MouseOver(POINT2(12, 22));
  EXPECT_TRUE(pkOver->VIsVisible());
  EXPECT_EQ(pkOver->ImgName(), L"../Data/over.tga");
  // The highlight takes the shard's 40 pixels; the template's own OVER_IMG is only 10 wide.
  EXPECT_EQ(pkOver->Width(), 40);
  // The highlight lies over the whole shard, so it has to let events through to what is below it.
  EXPECT_TRUE(pkOver->PassEvent());
  // A point in no shard: leaving must hide the highlight again, not just stop showing new ones.
  worldMap.MouseOver(POINT2(0, 0));
  EXPECT_FALSE(pkOver->VIsVisible());
}

// 20 pixels down in 0.3 s, then back up.
TEST_F(WorldMapWindowTest, TheArrowBobs) {
  ASSERT_TRUE(worldMap.Initialize(form));
  struct Step {
    float now;
    int32_t y;
  } const steps[] = {{1.076f, 36}, {1.31f, 51}, {1.386f, 45}, {1.62f, 31}, {1.696f, 36}};
  for (const Step& step : steps) {
    services.now = step.now;
    worldMap.Pulse();
    EXPECT_EQ(worldMap.GetArrowWnd()->Location().y, step.y) << step.now;
  }
}

// A key too long for a map number opens no map, though its first ten
// digits would; a shard that names no picture stays hidden and unnamed,
// though its key names a text.
TEST_F(WorldMapWindowTest, LongKeysOpenNoMapAndUnreadPicturesStayHidden) {
  TiXmlDocument kDocument;
  // The first key has eleven digits; its first ten, 1234567890, still fit in 32 bits, so a reader
  // that stopped early would accept them. The second key equals the number of a text that SetUp
  // loaded, so a wrong fallback to the key would show "North Field".
  kDocument.Parse(R"(<WORLDMAP><WORLD ID="Island01" TYPE="MAP">
      <SHARD ID="12345678901" IMG="../Data/shard.tga" IMG_X="0" IMG_Y="0" IMG_WIDTH="10" IMG_HEIGHT="10"/>
      <SHARD ID="902210" IMG="" IMG_X="50" IMG_Y="0" IMG_WIDTH="10" IMG_HEIGHT="10"/>
    </WORLD></WORLDMAP>)");
  QdWorldMapUI other;
  // An ASSERT that fails returns from the test at once, so a destructor makes the Term call on
  // every way out. Declared after the map, it runs before the map is destroyed and before TearDown
  // closes the form.
  struct Release {
    QdWorldMapUI& map;
    ~Release() { map.Term(); }
  } const kRelease{other};
  ASSERT_TRUE(other.ParseXml(kDocument.FirstChildElement()));
  ASSERT_TRUE(other.Initialize(form));
  other.MouseClick(POINT2(5, 5));
  // The click at (5, 5) lies inside the first shard, so the 0 comes from the refused key and not
  // from a miss.
  EXPECT_EQ(other.GetSelectedMapNo(), 0);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"FRM_WORLDMAP_INFORMATION"), nullptr);
  XUI::CXUI_Wnd* pkUnread = other.GetIconWnd(other.GetWorlds().at(L"Island01").Shards.at(L"902210").WndID);
  // The shard still gets a window of its own; only its showing is held back.
  ASSERT_NE(pkUnread, nullptr);
  EXPECT_FALSE(pkUnread->VIsVisible());
  EXPECT_EQ(pkUnread->Text(), L"");
}

// Released windows are forgotten: nothing later reaches them.
TEST_F(WorldMapWindowTest, ReleasedWindowsAreForgotten) {
  // The bare form has no FRM_SUB_WORLDMAP. The failed set-up must leave no sub form behind, and
  // the next Initialize on a proper form must still work.
  EXPECT_FALSE(worldMap.Initialize(XUI::CXUI_Manager::Instance().Activate(L"SFRM_WORLDMAP_BARE", false, L"")));
  EXPECT_EQ(worldMap.GetSubForm(), nullptr);
  ASSERT_TRUE(worldMap.Initialize(form));
  // Kept aside before the release, so that the form's children can still be counted once the world
  // map has forgotten it.
  XUI::CXUI_Wnd* pkSubForm = worldMap.GetSubForm();
  worldMap.ReleaseAllControl();
  EXPECT_EQ(pkSubForm->GetChildCount(), 0u);
  EXPECT_EQ(worldMap.GetIconWndCount(), 0u);
  EXPECT_EQ(worldMap.GetArrowWnd(), nullptr);
  worldMap.Pulse();
  worldMap.MouseOver(POINT2(12, 22));
  // The point lies in shard 101, whose child is "Fields". Staying on "Island01" shows that the
  // click was ignored once the windows were gone.
  worldMap.MouseClick(POINT2(12, 22));
  EXPECT_EQ(worldMap.GetCurWorldID(), L"Island01");
  // The record of the shard stays, but its window id is emptied, so a later look-up cannot find a
  // window that no longer belongs to it.
  EXPECT_TRUE(worldMap.GetWorlds().at(L"Island01").Shards.at(L"101").WndID.empty());
}

// The program's window scripts reach the program's world map.
class WorldMapScriptsTest : public WorldMapWindowTest {
 protected:
  void SetUp() override {
    WorldMapWindowTest::SetUp();
    TiXmlDocument kDocument;
    kDocument.Parse(kWorldMapWorlds);
    ASSERT_TRUE(Program().ParseXml(kDocument.FirstChildElement()));
    // Started again with the window library and the world map's methods.
    registrations = ScriptRegistrationList();
    // The script system is stopped before the registrations change and started after them, so the
    // new state is built with the window library and the world map's methods.
    QdScripting::Terminate();
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterWorldMapWindowScripts);
    QdScriptSettings kSettings;
    kSettings.folder = dir_ / "script/";
    QdScripting::Configure(kSettings);
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    // The singleton outlives the test. It gives up its windows before the base class closes them,
    // and is then reset so that no worlds carry over into the next test.
    Program().Term();
    Program().Reset();
    SetScriptRegistrations(registrations);
    WorldMapWindowTest::TearDown();
  }
  std::vector<ScriptRegistrationFn> registrations;
  static QdWorldMapUI& Program() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }
  static void Run(const char* pcText) { QdScripting::DoString(pcText, EScriptSource::Literal); }
};

TEST_F(WorldMapScriptsTest, WindowMethodsDriveTheProgramsWorldMap) {
  // select('#', ...) counts the values a call returns, nil included, so 0 means that InitWorldMap
  // returned nothing at all and not merely nil.
  Run("answers = select('#', GetUIWnd('SFRM_WORLDMAP'):InitWorldMap())");
  ASSERT_NE(Program().GetSubForm(), nullptr);
  {
    // The braces end the lock before the next Run, which uses the same script state.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "answers");
    EXPECT_EQ(lua_tonumber(kGuard.GetState(), -1), 0) << "the set-up's answer stays with the program";
    // lua_getglobal pushed one value; taking it off leaves the stack as it was found.
    lua_pop(kGuard.GetState(), 1);
  }
  Run("GetUIWnd('SFRM_WORLDMAP'):MouseClickWorldMap(Point2(49, 49))");
  EXPECT_EQ(Program().GetCurWorldID(), L"Fields");
  Run("GetUIWnd('SFRM_WORLDMAP'):OutSideWorldMap()");
  EXPECT_EQ(Program().GetCurWorldID(), L"Island01");
  Run("GetUIWnd('SFRM_WORLDMAP'):TermWorldMap()");
  EXPECT_EQ(Program().GetSubForm(), nullptr);
}

}  // namespace
}  // namespace worldmapwindow
