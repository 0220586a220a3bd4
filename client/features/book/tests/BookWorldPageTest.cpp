// The book's world page: the monsters of a map gathered from its bags and
// shown two a row, the boss panel, the guards of the page and its small map.
#include "client/features/book/QdBookWorldPage.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/book/BookInstall.h"
#include "client/features/book/tests/BookClassTable.h"
#include "client/features/book/tests/BookInstallScope.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/book/QdBookNpcs.h"
#include "client/features/maps/tests/MapMonsterTables.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "base/text/TextConvert.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "xui/widgets/CXUI_Icon.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace book {
namespace {

// BK_WORLD_ROW and BK_NPC_ROW stand outside the book's form because the two lists name them by
// ELEMENT_ID as the layout of their rows. A row has two slots, numbered 0 and 1, each with a
// portrait ICN_ICON and a mark IMG_CHECK. The ids are looked up by name in the tests, so a renamed
// control must change in both places.
constexpr const char* kPageLayout =
    "<XUI><FORM ID='BK_WORLD_ROW' W='200' H='20'>"
    "<FORM ID='FRM_MON0' W='100' H='20'><ICON ID='ICN_ICON' W='10' H='10'/><FORM ID='IMG_CHECK' W='10' H='10'/></FORM>"
    "<FORM ID='FRM_MON1' W='100' H='20'><ICON ID='ICN_ICON' W='10' H='10'/><FORM ID='IMG_CHECK' W='10' H='10'/></FORM>"
    "</FORM><FORM ID='BK_NPC_ROW' W='200' H='20'>"
    "<FORM ID='FRM_NPC0' W='100' H='20'><ICON ID='ICN_ICON' W='10' H='10'/><FORM ID='IMG_CHECK' W='10' H='10'/></FORM>"
    "<FORM ID='FRM_NPC1' W='100' H='20'><ICON ID='ICN_ICON' W='10' H='10'/><FORM ID='IMG_CHECK' W='10' H='10'/></FORM>"
    "</FORM><FORM ID='FRM_BOOK_WORLD_TEST' W='400' H='400'><FORM ID='FRM_WORLD' W='400' H='380'>"
    "<FORM ID='FRM_MAP_COMMENT' W='100' H='20'/>"
    "<LIST ID='LST_NPC' W='200' H='100' ELEMENT_ID='BK_NPC_ROW'/>"
    "<FORM ID='FRM_NPC_COMMENT' W='100' H='20'/><ICON ID='ICN_NPC0' W='20' H='20'/>"
    "<LIST ID='LST_MONSTER' W='200' H='100' ELEMENT_ID='BK_WORLD_ROW'/>"
    "<FORM ID='FRM_BOSS' W='100' H='40'><ICON ID='ICN_BOSS' W='20' H='20'/><FORM ID='FRM_BOSS_NAME' W='100' H='20'/>"
    "</FORM><FORM ID='FRM_MINIMAP' W='100' H='100'/></FORM></FORM></XUI>";

constexpr int32_t kOpenMap = 12;

// The player's map is 12 (the only one opened besides the always open
// one); maps 0x400 and 0x1 have no small map.
class WorldServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return &m_kPlayer; }
  bool IsOpenGround(int32_t iMapNo) override { return iMapNo == kOpenMap || iMapNo == 13; }
  // Answers true for any number, so a map is never refused here; what differs is the flag word,
  // nonzero just for 14 and 15. The key is made from the number, as in MAP12 for map 12.
  bool MapInfo(int32_t iMapNo, UIMapInfo& kInfo) override {
    kInfo.attr = iMapNo == 14 ? 0x400 : iMapNo == 15 ? 0x1 : 0;
    kInfo.keyName = L"MAP" + std::to_wstring(iMapNo);
    return true;
  }
  // Builds the path from the key alone, so a test can tell from the image name which map was asked
  // for: 12 gives mini/MAP12.dds.
  std::wstring MiniMapPath(const std::wstring& kKey) override { return L"mini/" + kKey + L".dds"; }

 private:
  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
};

// One line of test data for Define. iNo serves as monster number, name text number, ability row
// and class number at once, so one number can be followed through all the tables. iGrade 0 is a
// regular monster and 3 the boss in the tests below; a nonzero iHidden keeps the monster out of
// the book.
struct Monster {
  int32_t iNo;
  const wchar_t* pcName;
  int32_t iGrade;
  int32_t iHidden;
};

// Opens a small book form and keeps its world page for the tests. A test first adds maps to
// m_kTables, then monsters through Define or NPCs through PlaceNpcs, and calls FillTables once
// these rows are in; the monster tests install their bags after that. Only then is the page filled
// and its lists read back. Much of the data lands in singletons, which is why TearDown has to
// empty them.
class BookWorldPageTest : public XmlFolderOn<xuitest::XuiTest> {
 protected:
  // The base comes first, since it makes the XML folder and moves the working folder beside it,
  // which WriteXml and loose files rely on. The layout must be loaded before the form in it can be
  // activated. Packs are switched off so that files written by a test are the ones read.
  void SetUp() override {
    XmlFolderOn::SetUp();
    ASSERT_TRUE(Load(kPageLayout));
    XUI::CXUI_Wnd* pkBook = manager->Activate(L"FRM_BOOK_WORLD_TEST", false, L"");
    ASSERT_NE(pkBook, nullptr);
    m_pkPage = pkBook->GetControl(L"FRM_WORLD");
    SetUIScriptServices(&m_kServices);
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
  }
  // The singletons outlive the test, so monsters, bags, icons, tables and NPCs left in them would
  // show up in the next one. The services pointer and g_pkTT are put back because they may point
  // at members of this fixture, which die with it. The base goes last, as it returns to the old
  // working folder.
  void TearDown() override {
    SetUIScriptServices(nullptr);
    QdXmlLoader::Destroy();
    QdResourceIcon::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag() = QdMonsterBag();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdWorldNpcMgr>::Instance() = QdWorldNpcMgr();
    g_pkTT = m_pkSavedTexts;
    XmlFolderOn::TearDown();
  }

  // Each monster's class is its number, its actor "m<number>" in its own
  // file with an icon of its own.
  void Define(const std::initializer_list<Monster>& kMonsters) {
    // Rows and abilities are gathered for the whole list first, since Build takes both containers
    // together with the name strings.
    CMonsterDefMgr::CONT_ROW kRows;
    CMonsterDefMgr::CONT_ABIL_ROW kAbils;
    std::string kClasses = "<CLASS>";
    std::string kPaths = "<PATH>";
    for (const Monster& kMonster : kMonsters) {
      tagTblDefMonster kRow;
      kRow.monsterNo = kMonster.iNo;
      kRow.nameNo = kMonster.iNo;
      kRow.abilRows[0] = kMonster.iNo;
      kRows[tagTBL_KEY<int>(kMonster.iNo)] = kRow;
      // The ability row carries what the page asks about a monster: 2030 the class number, 4007
      // the grade, 50003 the hidden mark. 50001 is 77 for each monster, a value the boss test
      // finds again on the boss icon.
      kAbils[tagTBL_KEY<int>(kMonster.iNo)] = AbilRowOf<tagTblDefMonsterAbil>(
          kMonster.iNo, {{2030, kMonster.iNo}, {4007, kMonster.iGrade}, {50003, kMonster.iHidden}, {50001, 77}});
      tagTblDefStrings kName;
      kName.textNo = kMonster.iNo;
      kName.text = kMonster.pcName;
      m_kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(kMonster.iNo)] = kName;
      const std::string kNo = std::to_string(kMonster.iNo);
      // The portrait is reached in steps: number 2001 gives class item 2001 with the id m2001,
      // path.xml gives that id the file m2001.xml, and the icon registry ties the actor to
      // ICON_MON. A break in one of the steps leaves the monster without its icon.
      kClasses += "<ITEM NO='" + kNo + "' ID='m" + kNo + "'/>";
      kPaths += "<ACTOR ID='m" + kNo + "'>m" + kNo + ".xml</ACTOR>";
      QdResourceIcon::Instance().RegistObjectIcon(L"m" + std::to_wstring(kMonster.iNo),
                                                  L"M" + std::to_wstring(kMonster.iNo) + L".XML", L"ICON_MON");
    }
    // Takes the strings from m_kTables directly, so the names must be added in the loop above and
    // need not wait for FillTables.
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Build(
        kRows, kAbils, m_kTables.At<tablepos::kDefStrings>()));
    WriteXml("path.xml", kPaths + "</PATH>");
    ReadBookClassTable(kClasses + "</CLASS>");
    TiXmlDocument kIcons;
    kIcons.Parse("<RESOURCE_ICON><IMG_LIST><IMG ID='ICONS' MAX_X='8' MAX_Y='4'>icons.dds</IMG></IMG_LIST>"
                 "<ICON ID='ICON_MON' IMG_ID='ICONS' IDX='5'/></RESOURCE_ICON>");
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
  }
  // Hands the rows gathered in m_kTables to the table singleton. AddMap, AddMission, AddStageSet,
  // Define and PlaceNpcs write to m_kTables, so the tests call this after them.
  void FillTables() { ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), m_kTables)); }

  // Expects LST_MONSTER to exist and to be a list; the cast result is dereferenced at once.
  XUI::CXUI_List& List() const { return *dynamic_cast<XUI::CXUI_List*>(m_pkPage->GetControl(L"LST_MONSTER")); }
  std::wstring Entry(int iRow, const wchar_t* pcSlot) const {
    XUI::tagListItem* pkRow = List().VGetItemAt(iRow);
    // The marker text keeps a row that does not exist apart from a slot that exists but is empty,
    // which gives an empty string.
    return pkRow != nullptr ? pkRow->pWnd->GetControl(pcSlot)->Text() : L"<no row>";
  }
  // The value starts at 0, so a window from which nothing is copied reads the same as one holding
  // 0. Where that difference matters, the data size has to be checked as well.
  static int32_t IntData(XUI::CXUI_Wnd* pkWnd) {
    int32_t iValue = 0;
    pkWnd->CopyCustomDataTo(&iValue, sizeof iValue);
    return iValue;
  }

  // NPCs of GUIDs 1 to 4 on the map: the guide (no description), one
  // whose actor has no icon, one without a name string and the smith; each
  // named actor has the icon of its own id.
  void PlaceNpcs(int32_t iMapNo) {
    struct Npc {
      int32_t iName;
      const wchar_t* pcName;
      const char* pcActor;
      int32_t iDescription;
      bool bIcon;
    };
    // The order matters: GUIDs are dealt out in it and the page is expected to list in it. Hermit
    // stands between two listed NPCs so that a gap left by skipping it would be seen.
    const Npc akNpcs[] = {{3101, L"Guide", "npc_guide", 0, true},
                          {3102, L"Hermit", "npc_hermit", 902202, false},
                          {3103, nullptr, "npc_nameless", 902203, true},
                          {3104, L"Smith\nof the\nvillage", "npc_smith", 902204, true}};
    QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
    uint32_t uiGuid = 0;
    for (const Npc& kNpc : akNpcs) {
      tagNpcPlacement kPlacement;
      kPlacement.iNameNo = kNpc.iName;
      kPlacement.iDescriptionNo = kNpc.iDescription;
      // Counting starts at 1 because the null GUID stands for no NPC. Guide gets 1, Hermit 2, the
      // nameless one 3 and Smith 4; the tests name them by these numbers.
      kPlacement.kGuid.Data1 = ++uiGuid;
      kPlacement.kActorID = kNpc.pcActor;
      ASSERT_TRUE(kNpcs.AddNpc(kPlacement));
      // Without a row in the strings, name number 3103 leads to no text, which is the case the
      // nameless NPC is there for.
      if (kNpc.pcName != nullptr) {
        tagTblDefStrings kName;
        kName.textNo = kNpc.iName;
        kName.text = kNpc.pcName;
        m_kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(kNpc.iName)] = kName;
      }
      const std::wstring kActor = UNI(kNpc.pcActor);
      if (kNpc.bIcon) QdResourceIcon::Instance().RegistObjectIcon(kActor, kActor + L".xml", L"ICON_NPC");
    }
    ASSERT_TRUE(kNpcs.AddWorld("w_npc_town", iMapNo));
    TiXmlDocument kIcons;
    kIcons.Parse("<RESOURCE_ICON><IMG_LIST><IMG ID='NPCS' MAX_X='4' MAX_Y='2'>npcs.dds</IMG></IMG_LIST>"
                 "<ICON ID='ICON_NPC' IMG_ID='NPCS' IDX='6'/></RESOURCE_ICON>");
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
    // Only Smith's description has a text. The lookup is a member of the fixture, so g_pkTT may
    // point to it no longer than the test runs; TearDown restores the earlier pointer.
    m_kTexts.SetText(902204, L"Mends blades.");
    g_pkTT = &m_kTexts;
  }
  XUI::CXUI_List& NpcList() const { return *dynamic_cast<XUI::CXUI_List*>(m_pkPage->GetControl(L"LST_NPC")); }
  XUI::CXUI_Wnd* NpcEntry(int iRow, const wchar_t* pcSlot) const {
    XUI::tagListItem* pkRow = NpcList().VGetItemAt(iRow);
    // Gives null for a row that does not exist, so a test checks the row count before it uses the
    // slot.
    return pkRow != nullptr ? pkRow->pWnd->GetControl(pcSlot) : nullptr;
  }
  static uint32_t IconKey(XUI::CXUI_Wnd* pkIcon) { return dynamic_cast<XUI::CXUI_Icon*>(pkIcon)->IconInfo().key; }

  DefTables m_kTables;
  WorldServices m_kServices;
  // The inner FRM_WORLD, not the activated form around it; this is the window SetWorldPage
  // expects.
  XUI::CXUI_Wnd* m_pkPage = nullptr;
  QdTextLookup m_kTexts;
  // Read when the fixture is built, before PlaceNpcs can redirect g_pkTT, so it holds the pointer
  // that was there before the test.
  QdTextLookup* m_pkSavedTexts = g_pkTT;
};

// Map 12 has no missions: its own bag gives seven listed monsters (a second
// "Slime" and a monster kept out of the book are not), in four rows, the
// regular ones ascending before those of a further set; the boss fills the
// boss panel.
TEST_F(BookWorldPageTest, AMapWithoutMissionsListsItsOwnBagTwoARowANameOnce) {
  maptest::AddMap(m_kTables, kOpenMap, {});
  Define({{2001, L"Slime", 0, 0}, {2002, L"Bat", 0, 0}, {2003, L"Wolf", 0, 0}, {2004, L"Crab", 0, 0},
          {2005, L"Toad", 0, 0}, {2006, L"Mole", 0, 0}, {2007, L"Owl", 0, 0}, {2008, L"Slime", 0, 0},
          {2009, L"Ghost", 0, 1}, {2010, L"King", 3, 0}});
  FillTables();
  maptest::MonsterBagTables kBags;
  // The numbers are given in falling order so that the rising order on the page can't come from
  // the input. Of the ten monsters 2008 goes as a repeated name, 2009 as hidden and 2010 to the
  // boss panel. The six left in set 0 fill rows 0 to 2, and Owl from set 2 opens row 3.
  kBags.Add(kOpenMap, 0, {2008, 2006, 2005, 2004, 2003, 2002, 2001, 2009});
  kBags.Add(kOpenMap, 2, {2007});
  kBags.Add(kOpenMap, 1, {2010});
  ASSERT_TRUE(kBags.Install());
  // Six rows are there beforehand, more than the four needed, with a text in the last one. The
  // count of four afterwards shows that the old rows were dropped and not just written over.
  for (int i = 0; i < 6; ++i) List().AddItem(L"", 0);
  List().VGetItemAt(5)->pWnd->GetControl(L"FRM_MON1")->VSetText(L"stale");

  ASSERT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, kOpenMap, QdBookWorldPage::kMonsterMode));
  ASSERT_EQ(List().VGetItemCount(), 4);
  EXPECT_EQ(Entry(0, L"FRM_MON0"), L"Slime");
  EXPECT_EQ(Entry(0, L"FRM_MON1"), L"Bat");
  EXPECT_EQ(Entry(2, L"FRM_MON1"), L"Mole");
  EXPECT_EQ(Entry(3, L"FRM_MON0"), L"Owl");
  EXPECT_EQ(Entry(3, L"FRM_MON1"), L"");
  XUI::CXUI_Wnd* pkSlime = List().VGetItemAt(0)->pWnd->GetControl(L"FRM_MON0");
  // The slot keeps the monster's number as its data. 2001 and not 2008 shows which of the two
  // Slimes was kept: the lower number, met first in rising order.
  EXPECT_EQ(IntData(pkSlime), 2001);
  EXPECT_EQ(pkSlime->GetControl(L"IMG_CHECK")->UVInfo().Index, 1);
  // The portrait's picture is missing here and loads as the error image.
  EXPECT_TRUE(pkSlime->GetControl(L"ICN_ICON")->VVisibleFlag());

  XUI::CXUI_Wnd* pkBoss = m_pkPage->GetControl(L"FRM_BOSS");
  EXPECT_TRUE(pkBoss->VVisibleFlag());
  // The panel and the name both carry the monster number, while the icon carries the 77 that
  // Define stored under 50001.
  EXPECT_EQ(IntData(pkBoss), 2010);
  EXPECT_EQ(IntData(pkBoss->GetControl(L"ICN_BOSS")), 77);
  EXPECT_EQ(pkBoss->GetControl(L"FRM_BOSS_NAME")->Text(), L"King");
  EXPECT_EQ(IntData(pkBoss->GetControl(L"FRM_BOSS_NAME")), 2010);
}

// Map 13's mission reaches bags 200 and 201, which share monster 2001; its
// own bag counts only for a map without missions; no boss hides the panel.
TEST_F(BookWorldPageTest, AMapWithMissionsListsTheirBagsEachMonsterOnce) {
  // The chain runs from map 13 to mission 7, from there to stage set 70, and from the set to bag
  // 201 and bag 200. The zeros fill unused places.
  maptest::AddMap(m_kTables, 13, {7});
  maptest::AddMission(m_kTables, 7, {70, 0, 0, 0, 0, 0});
  maptest::AddStageSet(m_kTables, 70, 201, {200, 0, 0, 0, 0, 0, 0, 0});
  Define({{2001, L"Slime", 0, 0}, {2002, L"Bat", 0, 0}, {2003, L"Wolf", 0, 0}});
  FillTables();
  maptest::MonsterBagTables kBags;
  kBags.Add(200, 0, {2001});
  kBags.Add(201, 0, {2001, 2003});
  // Bat is the counter-check: if the map's own bag were counted too, it would sit between Slime
  // and Wolf and push Wolf into a second row.
  kBags.Add(13, 0, {2002});
  ASSERT_TRUE(kBags.Install());

  ASSERT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, 13, QdBookWorldPage::kMonsterMode));
  ASSERT_EQ(List().VGetItemCount(), 1);
  EXPECT_EQ(Entry(0, L"FRM_MON0"), L"Slime");
  EXPECT_EQ(Entry(0, L"FRM_MON1"), L"Wolf");
  EXPECT_FALSE(m_pkPage->GetControl(L"FRM_BOSS")->VVisibleFlag());
}

// A null page, map 0 and a map that is not open are refused with false. An unknown mode on an open
// map is not a refusal: the call returns true and leaves the page as it was, which the text set
// beforehand shows.
TEST_F(BookWorldPageTest, APageIsFilledOnlyForAnOpenMapAndAKnownMode) {
  maptest::AddMap(m_kTables, kOpenMap, {});
  FillTables();
  EXPECT_FALSE(QdBookWorldPage::SetWorldPage(nullptr, kOpenMap, QdBookWorldPage::kMonsterMode));
  EXPECT_FALSE(QdBookWorldPage::SetWorldPage(m_pkPage, 0, QdBookWorldPage::kMonsterMode));
  EXPECT_FALSE(QdBookWorldPage::SetWorldPage(m_pkPage, 99, QdBookWorldPage::kMonsterMode));
  m_pkPage->VSetText(L"before");
  EXPECT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, kOpenMap, 2));
  EXPECT_EQ(m_pkPage->Text(), L"before");
}

// Mode 1 lists the map's NPCs two a row in the world map's order: the NPC
// whose actor has no icon takes no slot, the one without a name string
// keeps its slot with an empty text and no GUID; the old rows go.
TEST_F(BookWorldPageTest, TheNpcPageListsTheNpcsWithPortraitsTwoARow) {
  maptest::AddMap(m_kTables, kOpenMap, {});
  // An ASSERT inside a helper leaves only the helper. This wrapper ends the test as well, so it
  // does not go on with half the NPCs placed.
  ASSERT_NO_FATAL_FAILURE(PlaceNpcs(kOpenMap));
  FillTables();
  for (int i = 0; i < 3; ++i) NpcList().AddItem(L"", 0);

  ASSERT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, kOpenMap, QdBookWorldPage::kNpcMode));
  // Three NPCs have a portrait, which makes two rows with the last slot blank. The three rows
  // added above must be gone.
  ASSERT_EQ(NpcList().VGetItemCount(), 2);
  XUI::CXUI_Wnd* pkGuide = NpcEntry(0, L"FRM_NPC0");
  EXPECT_EQ(pkGuide->Text(), L"Guide");
  Kt::GUID kGuid;
  ASSERT_TRUE(pkGuide->CopyCustomDataTo(&kGuid, sizeof kGuid));
  EXPECT_EQ(kGuid.Data1, 1u);
  // The icon's key is the NPC's name number, here 3101 for Guide, so it tells whose portrait is
  // shown.
  EXPECT_EQ(IconKey(pkGuide->GetControl(L"ICN_ICON")), 3101u);
  EXPECT_EQ(pkGuide->GetControl(L"IMG_CHECK")->UVInfo().Index, 1);
  XUI::CXUI_Wnd* pkNameless = NpcEntry(0, L"FRM_NPC1");
  EXPECT_EQ(pkNameless->Text(), L"");
  // The slot holds a four-byte zero in place of a GUID. IntData alone would also read 0 from a
  // slot without data, hence the check of the size.
  EXPECT_EQ(pkNameless->GetCustomDataSize(), 4u);
  EXPECT_EQ(IntData(pkNameless), 0);
  EXPECT_EQ(NpcEntry(1, L"FRM_NPC0")->Text(), L"Smith\nof the\nvillage");
  EXPECT_EQ(NpcEntry(1, L"FRM_NPC1")->Text(), L"");

  // A map without a definition keeps the list as it was.
  EXPECT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, 13, QdBookWorldPage::kNpcMode));
  EXPECT_EQ(NpcList().VGetItemCount(), 2);
}

// A picked NPC names the page (its first line break a blank) and shows its
// description and portrait; the null GUID or an unknown NPC changes
// nothing; an NPC whose actor has no icon hides the portrait.
TEST_F(BookWorldPageTest, APickedNpcShowsItsNameDescriptionAndPortrait) {
  maptest::AddMap(m_kTables, kOpenMap, {});
  ASSERT_NO_FATAL_FAILURE(PlaceNpcs(kOpenMap));
  FillTables();
  // The page must be filled before a click, because the click finds its NPC through the GUID
  // stored in the slot.
  ASSERT_TRUE(QdBookWorldPage::SetWorldPage(m_pkPage, kOpenMap, QdBookWorldPage::kNpcMode));
  XUI::CXUI_Wnd* pkComment = m_pkPage->GetControl(L"FRM_NPC_COMMENT");
  XUI::CXUI_Wnd* pkPortrait = m_pkPage->GetControl(L"ICN_NPC0");

  // Row 1, slot 0 is Smith with GUID 4. His name has two line breaks and only the first becomes a
  // blank.
  QdBookNpcs::OnClickBookNPC(NpcEntry(1, L"FRM_NPC0"));
  EXPECT_EQ(m_pkPage->Text(), L"Smith of the\nvillage");
  EXPECT_EQ(pkComment->Text(), L"Mends blades.");
  EXPECT_EQ(IconKey(pkPortrait), 3104u);
  EXPECT_TRUE(pkPortrait->VVisibleFlag());

  // Three clicks that must leave Smith on the page: the nameless slot without a GUID, no window at
  // all, and GUID 99, which no placed NPC has.
  QdBookNpcs::OnClickBookNPC(NpcEntry(0, L"FRM_NPC1"));
  QdBookNpcs::OnClickBookNPC(nullptr);
  XUI::CXUI_Wnd* pkGuide = NpcEntry(0, L"FRM_NPC0");
  Kt::GUID kStranger;
  kStranger.Data1 = 99;
  pkGuide->SetCustomData(&kStranger, sizeof kStranger);
  QdBookNpcs::OnClickBookNPC(pkGuide);
  EXPECT_EQ(m_pkPage->Text(), L"Smith of the\nvillage");
  EXPECT_EQ(pkComment->Text(), L"Mends blades.");

  Kt::GUID kHermit;
  kHermit.Data1 = 2;
  // Guide's slot now carries Hermit's GUID but still shows Guide's text. The page is then titled
  // Guide, so the name is taken from the slot, while the portrait follows the GUID and is hidden.
  pkGuide->SetCustomData(&kHermit, sizeof kHermit);
  QdBookNpcs::OnClickBookNPC(pkGuide);
  EXPECT_EQ(m_pkPage->Text(), L"Guide");
  EXPECT_FALSE(pkPortrait->VVisibleFlag());
  Kt::GUID kGuideGuid;
  kGuideGuid.Data1 = 1;
  // With its own GUID back the slot shows Guide again. This comes after Hermit on purpose, as the
  // portrait must return from hidden; description number 0 empties the comment.
  pkGuide->SetCustomData(&kGuideGuid, sizeof kGuideGuid);
  QdBookNpcs::OnClickBookNPC(pkGuide);
  EXPECT_EQ(pkComment->Text(), L"") << "no description";
  EXPECT_TRUE(pkPortrait->VVisibleFlag());
}

// No tables are filled here: flags, key and path come from WorldServices alone. The picture is 512
// by 512 while the window is 512 by 384, so the window's size does not simply follow the
// picture's.
TEST_F(BookWorldPageTest, TheSmallMapShowsTheMapsPictureUnlessItsFlagsForbidIt) {
  XUI::CXUI_Wnd* pkMini = m_pkPage->GetControl(L"FRM_MINIMAP");
  QdBookWorldPage::SetBookMiniMap(pkMini, kOpenMap);
  EXPECT_TRUE(pkMini->VVisibleFlag());
  EXPECT_EQ(pkMini->ImgName(), L"mini/MAP12.dds");
  EXPECT_EQ(pkMini->Width(), 512);
  EXPECT_EQ(pkMini->Height(), 384);
  EXPECT_FLOAT_EQ(pkMini->Scale(), 0.58f);
  EXPECT_EQ(pkMini->ImgSize(), POINT2(512, 512));
  EXPECT_EQ(pkMini->Location().x, 0);
  EXPECT_EQ(pkMini->Location().y, 156);
  for (const int32_t iMapNo : {14, 15}) {
    // Shows the small map again before each forbidden one, so that the hidden state is the work of
    // the next call and not left over from the round before.
    QdBookWorldPage::SetBookMiniMap(pkMini, kOpenMap);
    QdBookWorldPage::SetBookMiniMap(pkMini, iMapNo);
    EXPECT_FALSE(pkMini->VVisibleFlag()) << iMapNo;
  }
  QdBookWorldPage::SetBookMiniMap(pkMini, 0);
  EXPECT_FALSE(pkMini->VVisibleFlag());
}

}  // namespace
}  // namespace book

namespace book {
namespace {

// Through the book's installed script functions: the loaded world's map 50
// lies in area 40; map 60's custom boss map is 61, map 70's is 50.
class BookWorldScriptTest : public ::testing::Test {
 protected:
  // The loaded map is a plain member, so a test can change it between calls; 0 means that no world
  // is loaded.
  class LoadedWorld : public QdUIScriptServices {
   public:
    int32_t WorldMapNo() override { return iMapNo; }
    int32_t iMapNo = 50;
  };

  // The installs come before Init, which starts the scripts, and the test's own Lua functions
  // after it, when there is a state to define them in. Both finders answer 0 for no result.
  // UI_Set_Book_MapNavi only writes its arguments into the global navi, where Navi picks them up.
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        "<XUI><FORM ID='FRM_BOOK_NAVI_TEST' W='400' H='400'><FORM ID='IMG_LEFT_PAGE' W='200' H='300'/>"
        "<FORM ID='FRM_WORLD' W='200' H='300'><BUTTON ID='BTN_MY_LOC' W='20' H='20'/></FORM></FORM></XUI>"));
    SetUIScriptServices(&m_kWorld);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallBook();
    ASSERT_TRUE(QdScripting::Init());
    QdScripting::DoString(
        "function FindCustomBossByMapNo(m) if m == 60 then return 61 elseif m == 70 then return 50 end return 0 end "
        "function FindPMAP_NO(c) if c == 50 then return 40 end return 0 end "
        "navi = '' function UI_Set_Book_MapNavi(w, m, z) navi = w:GetID():GetStr() .. ' ' .. m .. ' ' .. z end",
        EScriptSource::Literal);
  }
  void TearDown() override {
    QdScripting::Terminate();
    SetUIScriptServices(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // The lock is held for as long as the Lua stack is used. The text is copied before the pop,
  // because Lua may free a string that is no longer on the stack; a nil value reads as empty.
  static std::string Navi() {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "navi");
    const char* pcNavi = lua_tostring(kGuard.GetState(), -1);
    const std::string kNavi = pcNavi != nullptr ? pcNavi : "";
    lua_pop(kGuard.GetState(), 1);
    return kNavi;
  }

  LoadedWorld m_kWorld;
  BookInstallScope m_kInstall;
};

// The rows fix the order of the questions. Without a world the boss map is not considered, so 60
// stays 60. With map 50 loaded, its area 40 is compared first, then the custom boss map is tried,
// and a 0 from that leaves the map asked: 80 stays 80.
TEST_F(BookWorldScriptTest, TheMonsterPageShowsTheLoadedMapForItsAreaElseTheCustomBossMap) {
  struct Case {
    int32_t iWorld;
    int32_t iAsked;
    int32_t iShown;
  };
  const Case kCases[] = {
      {0, 60, 60},   // no world: the map asked
      {50, 40, 50},  // the loaded map's area: the loaded map
      {50, 60, 61},  // another map with a custom boss map
      {50, 50, 50},  // the loaded map itself, no boss map
      {50, 70, 50},  // a boss map that is the loaded map
      {50, 80, 80},  // neither
  };
  for (const Case& kCase : kCases) {
    m_kWorld.iMapNo = kCase.iWorld;
    EXPECT_EQ(QdBookWorldPage::ChooseMonsterMap(kCase.iAsked), kCase.iShown) << kCase.iWorld << " " << kCase.iAsked;
  }
}

TEST_F(BookWorldScriptTest, TheOwnLocationButtonMovesTheNavigationToTheLoadedMap) {
  XUI::CXUI_Wnd* pkBook = XUI::CXUI_Manager::Instance().Activate(L"FRM_BOOK_NAVI_TEST", false, L"");
  ASSERT_NE(pkBook, nullptr);
  // The function is given only the button and must find the book's left page from it. The recorded
  // text is the window's id, the loaded map 50 and a last argument of 0.
  QdScripting::DoString("ClickSearchMyLoc(GetUIWnd('FRM_BOOK_NAVI_TEST'):GetControl('FRM_WORLD'):GetControl('BTN_MY_LOC'))",
                        EScriptSource::Literal);
  EXPECT_EQ(Navi(), "IMG_LEFT_PAGE 50 0");
  // navi is emptied first, so an empty result proves that the navigation was not called. The form
  // itself is passed, which lies in no page.
  QdScripting::DoString("navi = '' ClickSearchMyLoc(GetUIWnd('FRM_BOOK_NAVI_TEST'))", EScriptSource::Literal);
  EXPECT_EQ(Navi(), "") << "a button outside a page of the book";
}

// The NPC details are a script function; a missing window does nothing.
TEST_F(BookWorldScriptTest, TheNpcDetailsAreReachedFromScriptsAndIgnoreAMissingWindow) {
  // The word done is added after OnClickBookNPC; a script error there would end the chunk and
  // leave it out.
  QdScripting::DoString("local w = GetUIWnd('NO_SUCH_WND') navi = tostring(SetWorldPage(w, 12, 1)) OnClickBookNPC(w) navi = navi .. ' done'",
                        EScriptSource::Literal);
  EXPECT_EQ(Navi(), "false done");
}

}  // namespace
}  // namespace book
