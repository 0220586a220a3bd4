/*
 * Tests the briefing from the XML table to the windows on screen. The fixture writes the table to
 * a file, loads it into the manager singleton and opens the button bar; the tests then page
 * through SetBriefingLoadUI and look at the buttons, the page window and the pop-ups. Since the
 * singleton, the text lookup and the screen size outlive a test, SetUp saves or sets them and
 * TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/briefing/BriefingScriptGlobals.h"
#include "client/features/briefing/QdBriefingLoadUIMgr.h"
#include "client/script/QdTextLookup.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

// FRM_MINIMAP is 10 wide here, so a width of 64 in a test can only come from IMG_W in the table.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="FRM_LOADING_HELP_BTN_BAR" W="100" H="20">
    <BUTTON ID="BTN_NEXT" W="10" H="10"/><BUTTON ID="BTN_PREV" W="10" H="10"/></FORM>
  <FORM ID="FRM_BRIEFING_SCREEN" W="300" H="200"><FORM ID="FRM_NUMBER" W="10" H="10"/>
    <FORM ID="FRM_TITLE" W="10" H="10"/><FORM ID="FRM_CONTENT" W="10" H="10"/><FORM ID="FRM_MINIMAP" W="10" H="10"/></FORM>
  <FORM ID="FRM_POP_COPY" W="20" H="20"/>
  <FORM ID="FRM_POP_SINGLE" W="20" H="20"/>
</XUI>)";

// Attacker map 7 (pages 1 and 2, then a second map 7 that is dropped; a
// pop-up misplaced under the map), defender map 7 with page 3.
constexpr const char* kTable = R"(<BATTLE_MAP_LOAD_BRIEFING_TABLE>
  <ATTACKER>
    <BATTLE_MAP MAPNO="7" IMG_PATH="map7.dds" IMG_W="64" IMG_H="48">
      <POP_UI NAME="FRM_POP_SINGLE" X="1" Y="1"/>
      <BRIEFING TICK="1" IDX="11" TITLE_TTW="501" CONTENT_TTW="502">
        <POP_UI NAME="FRM_POP_COPY" X="0" Y="0" IS_COPY="1"/></BRIEFING>
      <BRIEFING TICK="2" IDX="12" TITLE_TTW="503">
        <POP_UI NAME="FRM_POP_COPY" X="10" Y="20" IS_COPY="1"/><POP_UI NAME="FRM_POP_SINGLE" X="5" Y="5"/></BRIEFING>
      <BRIEFING TICK="2" IDX="99"/>
    </BATTLE_MAP>
    <BATTLE_MAP MAPNO="7"><BRIEFING TICK="9"/></BATTLE_MAP>
    <BRIEFING TICK="4"/>
  </ATTACKER>
  <DEFENDER><BATTLE_MAP MAPNO="7"><BRIEFING TICK="3" IDX="33"/></BATTLE_MAP></DEFENDER>
</BATTLE_MAP_LOAD_BRIEFING_TABLE>)";

// Lets BriefingTest hold the folder fixture as a member: the using lines make its methods callable
// from outside, and the empty TestBody fills in the pure virtual one of the test base class.
class Folder : public XmlFolderTest {
 public:
  using XmlFolderTest::SetUp;
  using XmlFolderTest::TearDown;
  using XmlFolderTest::WriteXml;
  void TestBody() override {}
};

// The table of the attacking side on a 1280 x 1024 screen.
class BriefingTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    // The globals are saved before anything is changed, so that TearDown can restore them.
    savedTexts = g_pkTT;
    savedScreen = XUI::Globals().screenSize;
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    folder.SetUp();
    folder.WriteXml("BriefingLoadTable.xml", kTable);
    ASSERT_TRUE(QdBriefingLoadUIMgr::Instance().LoadFile("BriefingLoadTable.xml"));
    QdBriefingLoadUIMgr::Instance().SetAttacker(true);
    // Each text spells its own number, so an expected "<502>" shows which text id reached the
    // window.
    for (const int32_t iText : {92, 76015, 501, 502, 503}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    g_pkTT = &texts;
    XUI::Globals().screenSize = POINT2(1280, 1024);
    ASSERT_NE(manager->Activate(L"FRM_LOADING_HELP_BTN_BAR", false, std::wstring()), nullptr);
  }
  // The copies are closed while the window manager still exists, before XuiTest::TearDown. g_pkTT
  // must go back too, since it points at the member texts, which ends with the fixture.
  void TearDown() override {
    QdBriefingLoadUIMgr::Instance().ClosePopUIs();
    QdBriefingLoadUIMgr::Instance().Clear();
    QdBriefingLoadUIMgr::Instance().SetAttacker(false);
    XUI::Globals().screenSize = savedScreen;
    g_pkTT = savedTexts;
    folder.TearDown();
    XuiTest::TearDown();
  }
  // Relies on the bar that SetUp activated: the result of FindOpen is used without a check. An
  // unknown id or a control of another type gives null.
  XUI::CXUI_Button* Button(const wchar_t* pcId) {
    return dynamic_cast<XUI::CXUI_Button*>(manager->FindOpen(L"FRM_LOADING_HELP_BTN_BAR")->GetControl(pcId));
  }
  // Gives -1 when the window holds no custom data of this size, which the tests tell apart from
  // the stored values 0 and 1.
  static int32_t CustomInt(const XUI::CXUI_Wnd& kWnd) {
    int32_t iValue = -1;
    return kWnd.CopyCustomDataTo(&iValue, sizeof iValue) ? iValue : -1;
  }
  bool IsOpen(const wchar_t* pcId) { return manager->FindOpen(pcId) != nullptr; }

  Folder folder;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  POINT2 savedScreen;
};

TEST_F(BriefingTest, EachSideReadsItsFirstMapAndPagesAndDropsMisplacedOnes) {
  SBattleMapBriefing kMap;
  ASSERT_TRUE(QdBriefingLoadUIMgr::Instance().GetBattleMap(7, kMap));
  EXPECT_EQ(kMap.kImgPath, L"map7.dds");
  ASSERT_EQ(kMap.kPages.size(), 2u);
  EXPECT_EQ(kMap.kPages.at(2).iIdx, 12) << "the first page of a key stays";
  EXPECT_EQ(kMap.kPages.at(1).kPopUIs.size(), 1u);
  // The same map number now answers from the other table, whose only page has key 3 and IDX 33.
  QdBriefingLoadUIMgr::Instance().SetAttacker(false);
  ASSERT_TRUE(QdBriefingLoadUIMgr::Instance().GetBattleMap(7, kMap));
  EXPECT_EQ(kMap.kPages.begin()->second.iIdx, 33);
  // The new file has another root element, so loading fails; the lookup after it shows that the
  // pages loaded before are gone as well.
  folder.WriteXml("BriefingLoadTable.xml", "<BRIEFING_TABLE><ATTACKER/></BRIEFING_TABLE>");
  EXPECT_FALSE(QdBriefingLoadUIMgr::Instance().LoadFile("BriefingLoadTable.xml"));
  EXPECT_FALSE(QdBriefingLoadUIMgr::Instance().GetBattleMap(7, kMap));
}

TEST_F(BriefingTest, TheLastPageTurnsTheNextButtonIntoABlinkingEnd) {
  ASSERT_TRUE(SetBriefingLoadUI(7, 1));
  EXPECT_FALSE(Button(L"BTN_PREV")->IsEnable());
  EXPECT_EQ(Button(L"BTN_NEXT")->Text(), L"<92>");
  EXPECT_EQ(CustomInt(*Button(L"BTN_NEXT")), 0);
  EXPECT_FALSE(Button(L"BTN_NEXT")->Twinkle());
  XUI::CXUI_Wnd* pkScreen = manager->FindOpen(L"FRM_BRIEFING_SCREEN");
  ASSERT_NE(pkScreen, nullptr);
  // The number shown is the page's IDX, 11, and not its key, 1.
  EXPECT_EQ(pkScreen->GetControl(L"FRM_NUMBER")->Text(), L"11");
  EXPECT_EQ(pkScreen->GetControl(L"FRM_CONTENT")->Text(), L"<502>");
  EXPECT_EQ(pkScreen->GetControl(L"FRM_MINIMAP")->Width(), 64);

  // The page window is called: hidden, the next page shows it again.
  pkScreen->VVisible(false);
  ASSERT_TRUE(SetBriefingLoadUI(7, 2));
  EXPECT_EQ(manager->FindOpen(L"FRM_BRIEFING_SCREEN"), pkScreen);
  EXPECT_TRUE(pkScreen->VIsVisible());
  EXPECT_TRUE(Button(L"BTN_PREV")->IsEnable());
  EXPECT_EQ(Button(L"BTN_NEXT")->Text(), L"<76015>");
  EXPECT_EQ(CustomInt(*Button(L"BTN_NEXT")), 1);
  EXPECT_TRUE(Button(L"BTN_NEXT")->Twinkle());
  EXPECT_EQ(Button(L"BTN_NEXT")->TwinkleInterval(), 330u);
  EXPECT_EQ(pkScreen->GetControl(L"FRM_TITLE")->Text(), L"<503>");

  // Neither 5 nor -2 is a key of map 7. Only -1 and 0 have a meaning of their own, so -2 is looked
  // up like any other page and fails.
  for (const int32_t iPage : {5, -2}) EXPECT_FALSE(SetBriefingLoadUI(7, iPage)) << iPage;
  EXPECT_FALSE(SetBriefingLoadUI(8, 1)) << "a map without a briefing";
  // Ending the briefing closes the page window and undoes what the last page did to the next
  // button: its text, its custom data and its blink interval.
  ASSERT_TRUE(SetBriefingLoadUI(7, 0));
  EXPECT_FALSE(IsOpen(L"FRM_BRIEFING_SCREEN"));
  EXPECT_EQ(Button(L"BTN_NEXT")->Text(), L"<92>");
  EXPECT_EQ(CustomInt(*Button(L"BTN_NEXT")), -1) << "no custom data";
  EXPECT_EQ(Button(L"BTN_NEXT")->TwinkleInterval(), 500u);
}

// The two keys are the largest and the smallest int32_t. A step that wrapped from 2147483647 would
// land on -2147483648, which is a page here, and the first would no longer count as the last page.
TEST_F(BriefingTest, PagesAtTheEndsOfTheNumbersHaveNoNeighbourBeyondThem) {
  folder.WriteXml("BriefingLoadTable.xml", R"(<BATTLE_MAP_LOAD_BRIEFING_TABLE><ATTACKER><BATTLE_MAP MAPNO="8">
    <BRIEFING TICK="2147483647" IDX="1"/><BRIEFING TICK="-2147483648" IDX="2"/>
  </BATTLE_MAP></ATTACKER></BATTLE_MAP_LOAD_BRIEFING_TABLE>)");
  ASSERT_TRUE(QdBriefingLoadUIMgr::Instance().LoadFile("BriefingLoadTable.xml"));
  for (const int32_t iPage : {INT32_MAX, INT32_MIN}) {
    ASSERT_TRUE(SetBriefingLoadUI(8, iPage)) << iPage;
    EXPECT_EQ(CustomInt(*Button(L"BTN_NEXT")), 1) << iPage << " is the last page";
    EXPECT_FALSE(Button(L"BTN_PREV")->IsEnable()) << iPage;
  }
}

TEST_F(BriefingTest, CopiesTakeTheFirstFreeNumberAndStartAgainAfterClosing) {
  ASSERT_TRUE(SetBriefingLoadUI(7, 1));
  // Page 1 took number 0 and its copy stays open when the page turns, so the copy of page 2 gets
  // number 1.
  ASSERT_TRUE(SetBriefingLoadUI(7, 2));
  EXPECT_TRUE(IsOpen(L"FRM_BRIEFING_OBJ0"));
  EXPECT_TRUE(IsOpen(L"FRM_BRIEFING_OBJ1"));
  XUI::CXUI_Wnd* pkFirst = manager->FindOpen(L"FRM_BRIEFING_OBJ0");
  // The 1024 x 768 layout is centred on the 1280 x 1024 screen: (1280 - 1024) / 2 = 128 across and
  // (1024 - 768) / 2 = 128 down. The pop-up at 10, 20 therefore lands at 138, 148.
  EXPECT_EQ(pkFirst->Location().x, 128);
  EXPECT_EQ(pkFirst->Location().y, 128);
  XUI::CXUI_Wnd* pkSecond = manager->FindOpen(L"FRM_BRIEFING_OBJ1");
  EXPECT_EQ(pkSecond->Location().x, 138);
  EXPECT_EQ(pkSecond->Location().y, 148);
  CloseBriefingOBJUI();
  EXPECT_FALSE(IsOpen(L"FRM_BRIEFING_OBJ0"));
  EXPECT_FALSE(IsOpen(L"FRM_BRIEFING_OBJ1"));
  EXPECT_TRUE(IsOpen(L"FRM_POP_SINGLE")) << "a single pop-up stays";
  manager->VDisplay();  // the closed copies leave the active list
  ASSERT_TRUE(SetBriefingLoadUI(7, 1));
  EXPECT_TRUE(IsOpen(L"FRM_BRIEFING_OBJ0"));
  EXPECT_FALSE(IsOpen(L"FRM_BRIEFING_OBJ1"));
}

TEST_F(BriefingTest, WithoutAPlayerTheSideStaysAsItWas) {
  // Page -1 takes the side from the player. There is none in this test, so the call fails and the
  // side set by SetUp remains.
  EXPECT_FALSE(SetBriefingLoadUI(7, -1));
  EXPECT_TRUE(QdBriefingLoadUIMgr::Instance().IsAttacker());
}

}  // namespace
