// The wanted quests: one item per quest with its monster, state and clear
// progress, the selected quest's rewards, the rebuild that stops at a
// missing item or monster, the button and the accept and report requests.
#include "client/features/contentquest/QdWantedQuestWindow.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/book/tests/BookClassTable.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/tests/ContentQuestTestSupport.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/tests/RecordingModelView.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"

namespace contentquest {
namespace {

// Builds the tables that wanted quests depend on, offers quests to the player and checks the
// wanted window's items, details, button, packets and model view. Each quest leads to a monster
// definition for the name and to a row of table 79 for the hunt count and reward item, so these
// tables must be filled before the window is called. Calling the window fills one item per quest
// and then selects the first, whose quest the request works from. Derived fixtures add an actor
// icon or a recording view to the same set-up.
const std::wstring kWhite = L"{C=0xFFFFFFFF/}";

// Takes a path of control names parted by slashes and looks each part up inside the one before,
// since items and money fields are nested windows. A gap anywhere gives the marker text.
std::wstring Text(const wchar_t* pwcPath) {
  XUI::CXUI_Wnd* pkWnd = Open(L"FRM_WANTED_QUEST");
  std::wstring kPath = pwcPath;
  // The window is tested before the search, so a missing parent ends the loop and the position is
  // used only after it has been set.
  for (size_t uiAt; pkWnd != nullptr && (uiAt = kPath.find(L'/')) != std::wstring::npos;) {
    pkWnd = pkWnd->GetControl(kPath.substr(0, uiAt));
    kPath = kPath.substr(uiAt + 1);
  }
  XUI::CXUI_Wnd* pkControl = pkWnd != nullptr ? pkWnd->GetControl(kPath) : nullptr;
  return pkControl != nullptr ? pkControl->Text() : L"<none>";
}

// Goes straight through window and item, so both must exist. Text above is the one to use where
// they may not.
XUI::CXUI_Wnd* Control(const std::wstring& kItem, const wchar_t* pwcID) {
  return Open(L"FRM_WANTED_QUEST")->GetControl(kItem)->GetControl(pwcID);
}

// The monsters 9100 ("Ogre") and 9101 ("Troll"); 9102 has no definition.
// Wanted rows: 3130 counts 5 and gives 20011 (20016 to classes 51 and 52),
// 3131 counts 0 and gives 20021, 3132 counts 2.
class WantedQuestWindowTest : public WindowTest {
 protected:
  // The pilot manager stands before the test's player, as in the program:
  // made later it would take the current registry over.
  static void SetUpTestSuite() { QdPilotMan::Get(); }
  void SetUp() override {
    WindowTest::SetUp();
    CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
    TiXmlDocument kStrings;
    kStrings.Parse(R"(<?xml version="1.0" encoding="utf-8"?><STRING_TABLE_LOCAL>
      <TEXT ID="701" Text="Ogre"/><TEXT ID="702" Text="Troll"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(kTables.ParseDefStringNode(kStrings.FirstChild()));
    DefTables kSlots;
    auto& kRows = tabletest::At<79>(kSlots);
    // In each row the second value is the number to hunt, the third the reward item and the sixth
    // the item for classes 51 and 52. Zero there means that the quest has no separate item for
    // them.
    const int32_t aaiRows[3][7] = {{0, 5, 20011, 0, 0, 20016, 0}, {0, 0, 20021, 0, 0, 0, 0}, {0, 2, 20031, 0, 0, 0, 0}};
    for (int32_t k = 0; k < 3; ++k) {
      tagTblDefTable079 kRow;
      std::copy(std::begin(aaiRows[k]), std::end(aaiRows[k]), kRow.value);
      // The rows are keyed by quest number, 3130 to 3132.
      kRows.emplace(tagTBL_KEY<int>(kFirstWanted + k), kRow);
    }
    ASSERT_TRUE(tabletest::Fill(kTables, kSlots));
    CMonsterDefMgr::CONT_ROW kMonsters;
    CMonsterDefMgr::CONT_ABIL_ROW kAbils;
    // Stops at two monsters on purpose: quest 3132 is about 9102, which stays undefined for the
    // test of the broken rebuild. The names are joined by number, 701 for 9100 and 702 for 9101.
    for (int32_t k = 0; k < 2; ++k) {
      tagTblDefMonster& kRow = kMonsters[tagTBL_KEY<int>(9100 + k)];
      kRow.monsterNo = 9100 + k;
      kRow.nameNo = 701 + k;
      kRow.abilRows[0] = 9100 + k;
      kAbils[tagTBL_KEY<int>(9100 + k)] = AbilRowOf<tagTblDefMonsterAbil>(9100 + k, {{1, 30}});
    }
    Monsters().Build(kMonsters, kAbils);
  }
  // The monsters and tables sit in singletons, so they are emptied here for the tests that follow.
  // The base then destroys the windows.
  void TearDown() override {
    Monsters().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    WindowTest::TearDown();
  }
  static CMonsterDefMgr& Monsters() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr(); }
  // Sets the offered quests and marks the list as built. The built flag is also what turns a later
  // build request down.
  void Offer(std::vector<int32_t> kQuests) {
    Quests().SetWantedQuest(kQuests);
    Quests().SetWantedQuestBuilt(true);
  }
  // Adds a running quest under type 13, the wanted kind, in the given state.
  void Take(int32_t iQuestNo, uint8_t byState) {
    tagUserQuestState kState(iQuestNo, byState);
    ASSERT_NE(Quests().AddIngQuest(&kState, 13), nullptr);
  }
};

TEST_F(WantedQuestWindowTest, EachQuestShowsItsMonsterStateAndProgressAndTheFirstIsSelected) {
  // The quests are offered in reverse, so finding the Ogre in item 0 shows that the window orders
  // them itself.
  Offer({kFirstWanted + 1, kFirstWanted});
  Take(kFirstWanted + 1, 3);
  // Two clears against the 5 of the table row give the bar its 2/5.
  Quests().AddClearCount(kFirstWanted);
  Quests().AddClearCount(kFirstWanted);
  QdWantedQuestWindow::CallWantedQuestUI();
  ASSERT_NE(Open(L"FRM_WANTED_QUEST"), nullptr);
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM0/FRM_MONSTER_NAME"), L"Ogre");
  // A state text is wrapped in colour tags: its own colour in front and white behind, so that the
  // colour does not run on.
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM0/FRM_QUEST_STATE"), L"{C=0xFF00FF00/}new" + kWhite);
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM1/FRM_MONSTER_NAME"), L"Troll");
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM1/FRM_QUEST_STATE"), L"{C=0xFFFFFF00/}ing" + kWhite);
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(Control(L"FRM_WANTED_QUEST_ITEM0", L"ANB_PERCENT"));
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(pkBar->Max(), 5);
  EXPECT_EQ(pkBar->Now(), 2);
  EXPECT_EQ(pkBar->Text(), L"2/5");
  // Each item carries its own record, which is how a click on it can be turned into a quest
  // number.
  EXPECT_EQ(ContentQuestRecords::ReadWantedQuestRecord(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_WANTED_QUEST_ITEM1"))
                .iQuestNo,
            kFirstWanted + 1);
  // The first item's quest in the details.
  EXPECT_EQ(Text(L"BTN_ACCEPT"), L"{C=0xFF482E26/}take{C=0xFF9e2100/}[F1]");
  EXPECT_FALSE(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_MARK")->VIsVisible());
  EXPECT_EQ(Text(L"FRM_QUEST_INFO"), L"Hunt it");
  EXPECT_EQ(Text(L"FRM_EXP/FRM_EXP_NUM"), L"300");
  // Money 1234 is split by hundreds into 12 silver and 34 bronze.
  EXPECT_EQ(Text(L"FRM_GOLD/FRM_SILVER_NUM"), L"12");
  EXPECT_EQ(Text(L"FRM_GOLD/FRM_BRONZE_NUM"), L"34");
  // The number is the hunt count of the table row, not an amount of the item.
  EXPECT_EQ(Text(L"FRM_ITEM/FRM_ITEM_DESC"), L"x5");
  EXPECT_EQ(Text(L"FRM_CLEAR_COUNT"), L"Cleared 2");
  std::vector<uint8_t> kBytes;
  ASSERT_TRUE(Control(L"FRM_ITEM", L"ICN_ITEM")->GetCustomDataVector(kBytes));
  // 2B 4E is 0x4E2B, or 20011, the item for a player outside classes 51 and 52.
  EXPECT_EQ(kBytes, vtest::HexBytes("2B 4E 00 00"));
}

// The Ogre's number names the actor "m9100", whose file registers the
// fifth cell of an 8 x 4 icon picture; the Troll's number names no actor.
class WantedMonsterIconTest : public XmlFolderOn<WantedQuestWindowTest> {
 protected:
  // The chain has to be complete before the window is called: monster number to actor name through
  // the class table, actor name to icon name through the registration, and icon name to picture
  // cell through the resource file.
  void SetUp() override {
    XmlFolderOn::SetUp();
    ClientSwitches().bUsePack = false;
    // Drops any loader left from earlier, so that the next use starts afresh and finds the path
    // file written below.
    QdXmlLoader::Destroy();
    WriteXml("path.xml", "<PATH><ACTOR ID='m9100'>m9100.xml</ACTOR></PATH>");
    ReadBookClassTable("<CLASS><ITEM NO='9100' ID='m9100'/></CLASS>");
    QdResourceIcon::Instance().RegistObjectIcon(L"m9100", L"M9100.XML", L"ICON_MON");
    TiXmlDocument kIcons;
    kIcons.Parse("<RESOURCE_ICON><IMG_LIST><IMG ID='ICONS' MAX_X='8' MAX_Y='4'>icons.dds</IMG></IMG_LIST>"
                 "<ICON ID='ICON_MON' IMG_ID='ICONS' IDX='5'/></RESOURCE_ICON>");
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
  }
  // Takes down the shared loader, icons and class table before the base removes its folder. An
  // empty class table replaces the one that names the Ogre's actor.
  void TearDown() override {
    QdXmlLoader::Destroy();
    QdResourceIcon::Instance().Clear();
    ReadBookClassTable("<CLASS/>");
    XmlFolderOn::TearDown();
  }
  // The control must exist and be an icon, as the result of the cast is used at once.
  static const XUI::CXUI_Icon& MonsterIcon(const wchar_t* pwcItem) {
    return *dynamic_cast<XUI::CXUI_Icon*>(Control(pwcItem, L"ICN_MONSTER"));
  }
};

TEST_F(WantedMonsterIconTest, EachItemShowsTheIconItsMonstersActorRegisters) {
  Offer({kFirstWanted + 1, kFirstWanted});
  QdWantedQuestWindow::CallWantedQuestUI();
  ASSERT_NE(Open(L"FRM_WANTED_QUEST"), nullptr);
  // Makes sure that item 0 is the Ogre before its icon is examined, since the quests were offered
  // the other way round.
  ASSERT_EQ(Text(L"FRM_WANTED_QUEST_ITEM0/FRM_MONSTER_NAME"), L"Ogre");
  const XUI::CXUI_Icon& kOgre = MonsterIcon(L"FRM_WANTED_QUEST_ITEM0");
  EXPECT_TRUE(kOgre.VIsVisible());
  EXPECT_EQ(uint32_t{kOgre.IconInfo().key}, 9100u);
  EXPECT_EQ(int32_t{kOgre.IconInfo().group}, 225);
  // The picture's 8 by 4 cells and the index 5 come from the resource text in the set-up.
  EXPECT_EQ(kOgre.UVInfo().U, 8);
  EXPECT_EQ(kOgre.UVInfo().V, 4);
  EXPECT_EQ(kOgre.UVInfo().Index, 5);
  // No actor for the Troll's number: its icon is left as the layout made it.
  EXPECT_EQ(uint32_t{MonsterIcon(L"FRM_WANTED_QUEST_ITEM1").IconInfo().key}, 0u);
}

TEST_F(WantedQuestWindowTest, ACountOfZeroAndAClassOfItsOwnChangeTheRewardLine) {
  Offer({kFirstWanted, kFirstWanted + 1});
  // Set before the window is called, because the class decides which item the details show.
  m_kPlayer.player.SetAbil(4009, 51, false, false);
  QdWantedQuestWindow::CallWantedQuestUI();
  std::vector<uint8_t> kBytes;
  ASSERT_TRUE(Control(L"FRM_ITEM", L"ICN_ITEM")->GetCustomDataVector(kBytes));
  // 30 4E is 20016, the class item, in place of the usual 20011.
  EXPECT_EQ(kBytes, vtest::HexBytes("30 4E 00 00"));
  // The second quest counts nothing: its bar keeps what it had.
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(Control(L"FRM_WANTED_QUEST_ITEM1", L"ANB_PERCENT"));
  // No table row has the count 9, so finding it after the second call proves that the bar was left
  // alone.
  pkBar->SetMax(9);
  QdWantedQuestWindow::SelectWantedQuest(lwUIWnd(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_WANTED_QUEST_ITEM1")));
  // A count of 0 is worded as any instead of being shown as x0.
  EXPECT_EQ(Text(L"FRM_ITEM/FRM_ITEM_DESC"), L"any");
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(pkBar->Max(), 9);
}

TEST_F(WantedQuestWindowTest, ACompletedQuestShowsItsMarkAndNothingToPress) {
  // The second quest stays open on purpose, since the window does not open once all offered quests
  // are completed.
  Offer({kFirstWanted, kFirstWanted + 1});
  Quests().AddEndQuest(kFirstWanted, L"test");
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM0/FRM_QUEST_STATE"), L"{C=0xFF009CFF/}done" + kWhite);
  // The key hint after the second colour tag is empty here, where an acceptable quest shows F1.
  EXPECT_EQ(Text(L"BTN_ACCEPT"), L"{C=0xFF482E26/}done{C=0xFF9e2100/}");
  EXPECT_TRUE(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_MARK")->VIsVisible());
  QdWantedQuestWindow::SendReqWantedQuestFunc();
  EXPECT_TRUE(m_kPackets.Sent().empty());
}

TEST_F(WantedQuestWindowTest, NothingOpensWhenEveryQuestIsCompleted) {
  Offer({kFirstWanted, kFirstWanted + 1});
  Quests().AddEndQuest(kFirstWanted, L"test");
  Quests().AddEndQuest(kFirstWanted + 1, L"test");
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(Open(L"FRM_WANTED_QUEST"), nullptr);
}

TEST_F(WantedQuestWindowTest, TheRebuildStopsAtAMissingItemOrMonsterWithoutSelecting) {
  // The text set here is a marker. Selecting a quest would write the button's text, so finding it
  // unchanged shows that no selection took place.
  XUI::CXUI_Manager::Instance().Activate(L"FRM_WANTED_QUEST", false, L"")->GetControl(L"BTN_ACCEPT")->VSetText(L"was");
  // Quest 3132 stands second and its monster is undefined, so the first item is filled and the
  // rebuild ends before the selection.
  Offer({kFirstWanted, kFirstWanted + 2});
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM0/FRM_MONSTER_NAME"), L"Ogre");
  EXPECT_EQ(Text(L"BTN_ACCEPT"), L"was");
  // The quest that ends the rebuild now stands third. The two before it are still filled, and
  // again nothing is selected.
  Offer({kFirstWanted, kFirstWanted + 1, kFirstWanted + 2});
  Take(kFirstWanted + 2, 3);
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(Text(L"FRM_WANTED_QUEST_ITEM1/FRM_MONSTER_NAME"), L"Troll");
  EXPECT_EQ(Text(L"BTN_ACCEPT"), L"was");
}

TEST_F(WantedQuestWindowTest, TheSelectedQuestIsAcceptedOrReportedWhereTheGroundAllows) {
  Offer({kFirstWanted, kFirstWanted + 1});
  QdWantedQuestWindow::CallWantedQuestUI();
  QdWantedQuestWindow::SelectWantedQuest(lwUIWnd(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_WANTED_QUEST_ITEM1")));
  QdWantedQuestWindow::SendReqWantedQuestFunc();
  EXPECT_EQ(Open(L"FRM_WANTED_QUEST"), nullptr);
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // 3B 0C is 3131, the quest of the item picked, not of the one selected on opening.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes("19 3B 3B 0C 00 00"));
  // Lets the manager finish the closing of the window before it is opened again.
  XUI::CXUI_Manager::Instance().VDisplay();

  Take(kFirstWanted, 240);
  // Opening again selects the first item anew, so the request below is about 3130 and not the 3131
  // picked earlier.
  QdWantedQuestWindow::CallWantedQuestUI();
  m_kPackets.Sent().clear();
  {
    QdWorld kWorld;
    // This ground refuses the report with a log line and no packet. The selection survives, so the
    // same call succeeds once the block has ended.
    kWorld.SetAttr(0x04);
    QdWantedQuestWindow::SendReqWantedQuestFunc();
    EXPECT_TRUE(m_kPackets.Sent().empty());
    EXPECT_EQ(m_kReport.texts, (std::vector<int32_t>{19936}));
  }
  QdWantedQuestWindow::SendReqWantedQuestFunc();
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // State 240 makes it a report, with its own opcode, and 3A 0C is 3130.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes("1A 3B 3A 0C 00 00"));
  QdWantedQuestWindow::SendReqBuildWantedQuest();
  EXPECT_EQ(m_kPackets.Sent().back(), vtest::HexBytes("18 3B"));
}

TEST_F(WantedQuestWindowTest, TheButtonAnnouncesAQuestToTakeExceptOnGroundsWithoutIt) {
  EXPECT_FALSE(QdWantedQuestWindow::IsCanBuildWantedQuest());
  // Building needs the wanted quests to be open and no list built yet. Once a list is offered,
  // building is refused and running becomes possible.
  Quests().SetWantedQuestOpen(true);
  EXPECT_TRUE(QdWantedQuestWindow::IsCanBuildWantedQuest());
  Offer({kFirstWanted});
  EXPECT_FALSE(QdWantedQuestWindow::IsCanBuildWantedQuest());
  EXPECT_TRUE(QdWantedQuestWindow::IsCanRunWantedQuest());
  QdWantedQuestWindow::CallWantedQuestBtn(true);
  XUI::CXUI_Wnd* pkButton = Open(L"BTN_WANTED_QUEST");
  ASSERT_NE(pkButton, nullptr);
  EXPECT_TRUE(pkButton->Twinkle());
  // In state 3 the quest is under way, so the button has nothing left to announce and would close.
  Take(kFirstWanted, 3);
  {
    QdWorld kWorld;
    kWorld.SetAttr(0x80);
    QdWantedQuestWindow::CallWantedQuestBtn(false);
    // On this ground the call leaves the button as it is, although the quest no longer calls for
    // it. Only the call after the world is gone closes it.
    EXPECT_NE(Open(L"BTN_WANTED_QUEST"), nullptr);
  }
  QdWantedQuestWindow::CallWantedQuestBtn(false);
  EXPECT_EQ(Open(L"BTN_WANTED_QUEST"), nullptr);
}

// The view "QuestWanted" as the window layer would have made it.
class WantedViewServices : public QdUIScriptServices {
 public:
  // Other names get null, so the window reaches the recording view only when it asks for exactly
  // this one.
  UIModelView* FindUIModel(const std::string& kName) override {
    return kName == "QuestWanted" ? &view : nullptr;
  }
  uiscripttest::RecordingModelView view;
};

class WantedActorTest : public WantedQuestWindowTest {
 protected:
  // The actor's node is put in place first, so the view already has a root whose position can be
  // read back. The services are swapped after the base set-up.
  void SetUp() override {
    WantedQuestWindowTest::SetUp();
    m_kServices.view.actors["WantedActor"] = new NiNode;
    SetUIScriptServices(&m_kServices);
  }
  // The services object is a member and dies with the test, so the global pointer is turned back
  // before anything else is taken down.
  void TearDown() override {
    SetUIScriptServices(m_pkSavedServices);
    WantedQuestWindowTest::TearDown();
  }
  NiPoint3 ActorAt() { return m_kServices.view.ActorRoot("WantedActor")->GetTranslate(); }

  // Saved when the fixture is constructed, which is before the set-up replaces the services.
  QdUIScriptServices* m_pkSavedServices = &UIScriptServices();
  WantedViewServices m_kServices;
};

TEST_F(WantedActorTest, TheMonsterToHuntTakesItsPoseBeforeTheMovedCamera) {
  Offer({kFirstWanted});
  QdWantedQuestWindow::CallWantedQuestUI();
  EXPECT_EQ(m_kServices.view.ops,
            (std::vector<std::string>{"AddActorByID WantedActor m_ogre 0", "SetTargetAnimation WantedActor 7"}));
  EXPECT_EQ(m_kServices.view.Camera()->GetTranslate(), NiPoint3(10.0f, 20.0f, 30.0f));
  EXPECT_EQ(ActorAt(), NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST_F(WantedActorTest, AHuntedMonsterWithoutAPlaceIsLoweredInItsView) {
  Offer({kFirstWanted});
  QdWantedQuestWindow::CallWantedQuestUI();
  // Completed only after the window has opened, because a list with all quests completed opens
  // nothing. The first call has also moved the camera already.
  Quests().AddEndQuest(kFirstWanted, L"test");
  m_kServices.view.ops.clear();
  QdWantedQuestWindow::SelectWantedQuest(lwUIWnd(Open(L"FRM_WANTED_QUEST")->GetControl(L"FRM_WANTED_QUEST_ITEM0")));
  // A completed quest's monster stands still, so the actor is added and no animation follows.
  EXPECT_EQ(m_kServices.view.ops, (std::vector<std::string>{"AddActorByID WantedActor m_ogre 0"}));
  // The actor's root is lowered by 25 here, while the quest still to be hunted left it at the
  // origin.
  EXPECT_EQ(ActorAt(), NiPoint3(0.0f, 0.0f, -25.0f));
  EXPECT_EQ(m_kServices.view.Camera()->GetTranslate(), NiPoint3(10.0f, 20.0f, 30.0f)) << "where it was moved";
}

}  // namespace
}  // namespace contentquest
