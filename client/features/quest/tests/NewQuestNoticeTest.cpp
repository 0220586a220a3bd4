// The new-quest notice: which quests of the player's own level it lists,
// the scenario button and the other button of "FRM_NEW_QUEST_NOTICE", and
// the questions its scripts ask.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/render/tests/RendererFixture.h"
#include "testing/TempDir.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// Drives the new-quest notice code against a live window manager, quest manager and pilot
// registry, and reads the results back from the windows it changed. The base fixture loads the
// layout and makes a level 37 player current; LoadQuests then fills the quest table, and a call to
// NewQuestNoticeGlobals turns the quests into buttons or list items. Two derived fixtures stack on
// it, one opening the list window, the next adding an NPC with an icon. The managers are shared by
// the whole process, so SetUp runs base first, and TearDown drops its own state before calling the
// base.
constexpr int32_t kLevelAbil = 1;
// The level match is exact, so the quest rows use 37 for a hit and 36 for a near miss.
constexpr int32_t kPlayerLevel = 37;

// BUILD copies FRM_ITEM three times as FRM_ITEM0 to FRM_ITEM2, the names ButtonShown puts
// together. ELEMENT_ID makes NFY_ITEM the form of each list item, so the controls looked up on an
// item's window must be declared there.
constexpr const char* kNoticeLayout = R"(<XUI>
  <FORM ID="FRM_NEW_QUEST_NOTICE" W="100" H="40">
    <FORM ID="FRM_ITEM" W="30" H="30"/>
    <BUILD ID="BLD_BTN" TARGET_ID="FRM_ITEM" X_COUNT="3" Y_COUNT="1" X_GAB="32" Y_GAB="0"/>
  </FORM>
  <FORM ID="SFRM_NEW_QUEST" W="200" H="200">
    <LIST ID="QUEST_LIST" W="200" H="150" ELEMENT_ID="NFY_ITEM"/>
    <BUTTON ID="BTN_DETAIL" W="40" H="20"/>
  </FORM>
  <FORM ID="NFY_ITEM" W="200" H="20">
    <FORM ID="FRM_CHECK" W="20" H="20"><FORM ID="FRM_CHECK_ICON" W="10" H="10"/></FORM>
    <FORM ID="FRM_NAME" W="200" H="20" FONT="TenPixels"/>
    <FORM ID="FRM_GROUP_NAME" W="140" H="20" FONT="TenPixels"/>
    <BUTTON ID="BTN_REMOTE_ACCEPT" W="20" H="20"/>
    <ICON ID="ICON_NPC" W="20" H="20"/>
    <ICON ID="ICON_NEAR_QUEST" W="20" H="20"/>
  </FORM>
</XUI>)";

// The clock is handed over as a plain function pointer, which can carry no state, so the time it
// returns has to live outside the fixture. It keeps its value between tests; a test sets it before
// the first call that reads it.
float s_fNow = 0.0f;
float ManualClock() { return s_fNow; }

class NewQuestNoticeTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kNoticeLayout));
    InstallQuest();
    m_kPlayer.SetAbil(kLevelAbil, kPlayerLevel, false, false);
    m_kPilot.unit = &m_kPlayer;
    // The registry points to the pilot and the pilot to the unit. All three are fixture members,
    // so these pointers hold until the fixture is destroyed.
    m_kRegistry.pilot = &m_kPilot;
    // The pilot manager, made first, makes its own registry the current one.
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&m_kRegistry);
  }
  void TearDown() override {
    // The current registry is a member of this fixture, so the global pointer has to be cleared
    // before the fixture goes, or it would dangle into the next test.
    IPilotRegistry::SetCurrent(nullptr);
    // These are the numbers the fixtures here load between them. A test may have loaded fewer, or
    // removed them itself, and the same calls are still made.
    for (int32_t iQuestNo : {1961, 1962, 1963, 903}) QdQuestMan::Instance().RemoveQuest(iQuestNo);
    questtest::ClearTestQuestTable();
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }
  // Quest 1961 of the scenario type and 1962 of another, both of the
  // player's level, unless a type is given; 1963 a level below.
  static void LoadQuests(int32_t iScenarioType = 2, int32_t iOtherType = 1) {
    // Quest 903 gets the player's level and the same type as 1962, so when it is missing from a
    // list its number is the reason, not its row.
    questtest::LoadTestQuests({{1961, iScenarioType}, {1962, iOtherType}, {1963, 1}, {903, 1}}, {},
                              [](tagTblDefQuestReward& kRow) {
                                // f2 is the quest number and f4[4] the level it is offered at:
                                // 1963 gets 36, the other three 37.
                                kRow.f4[4] = kRow.f2 == 1963 ? kPlayerLevel - 1 : kPlayerLevel;
                                kRow.f20[0] = -1;  // every class
                              });
  }
  // Gives false for a hidden button, but also when the notice is not open or has no such button. A
  // test that expects false must therefore check separately that the notice is there.
  bool ButtonShown(int i) {
    XUI::CXUI_Wnd* pkNotice = manager->FindActive(L"FRM_NEW_QUEST_NOTICE");
    XUI::CXUI_Wnd* pkButton = pkNotice != nullptr ? pkNotice->GetControl(L"FRM_ITEM" + std::to_wstring(i)) : nullptr;
    return pkButton != nullptr && pkButton->VIsVisible();
  }

  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
};

TEST_F(NewQuestNoticeTest, OnlyQuestsOfThePlayersOwnLevelAreListedAndNeverTheReservedOnes) {
  LoadQuests();
  // Four quests are loaded and two come back: 1963 drops out by its level of 36, and 903 although
  // its level fits. Comparing whole vectors also fixes the order, lowest number first.
  const auto kList = NewQuestNoticeGlobals::BuildNewQuestList(0, 0, false);
  std::vector<int32_t> kNumbers;
  for (const auto& [iQuestNo, pkQuest] : kList) kNumbers.push_back(iQuestNo);
  EXPECT_EQ(kNumbers, (std::vector<int32_t>{1961, 1962}));
  EXPECT_EQ(NewQuestNoticeGlobals::BuildNewQuestList(0, 0, true).size(), 1u) << "the scenario quest alone";
  // The quests stay loaded, so the empty list and the false answer come from the missing player
  // alone. With a player and the same quests OnTickCheckQuestModify answers true, as the last test
  // shows.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_TRUE(NewQuestNoticeGlobals::BuildNewQuestList(0, 0, false).empty()) << "no player";
  EXPECT_FALSE(NewQuestNoticeGlobals::OnTickCheckQuestModify(0, 0, false));
}

TEST_F(NewQuestNoticeTest, TheNoticeShowsTheButtonOfEachKindListedAndHidesTheRest) {
  struct Case {
    int32_t iScenarioType;
    int32_t iOtherType;
    bool bScenario;
    bool bOther;
  };
  // Type 2 counts as scenario and type 1 as other. {2, 2} therefore leaves button 1 without a
  // quest, and {1, 1} leaves button 0 without one. The third button has no kind of its own and
  // stays hidden in each case.
  for (const Case& kCase : {Case{2, 1, true, true}, Case{2, 2, true, false}, Case{1, 1, false, true}}) {
    LoadQuests(kCase.iScenarioType, kCase.iOtherType);
    NewQuestNoticeGlobals::CheckNewQuestNfy(0, 7);
    EXPECT_EQ(ButtonShown(0), kCase.bScenario) << kCase.iScenarioType << kCase.iOtherType;
    EXPECT_EQ(ButtonShown(1), kCase.bOther) << kCase.iScenarioType << kCase.iOtherType;
    EXPECT_FALSE(ButtonShown(2));
    XUI::CXUI_Wnd* pkNotice = manager->FindActive(L"FRM_NEW_QUEST_NOTICE");
    ASSERT_NE(pkNotice, nullptr);
    int32_t iValue = 0;
    // The 7 passed to CheckNewQuestNfy ends up as custom data on button 1, even in the {2, 2}
    // case, where that button is hidden.
    EXPECT_TRUE(pkNotice->GetControl(L"FRM_ITEM1")->CopyCustomDataTo(&iValue, sizeof(iValue)));
    EXPECT_EQ(iValue, 7);
    // Closing the notice and removing the quests lets the next case start from nothing, so a
    // button seen there was shown by that case.
    manager->Close(L"FRM_NEW_QUEST_NOTICE");
    for (int32_t iQuestNo : {1961, 1962, 1963, 903}) QdQuestMan::Instance().RemoveQuest(iQuestNo);
  }
}

// Adds an open quest list with two items, 1961 and 1962. The item windows belong to the list;
// m_kItems only points at them, and is good as long as the list keeps those windows.
class NewQuestListTest : public NewQuestNoticeTest {
 protected:
  void SetUp() override {
    NewQuestNoticeTest::SetUp();
    XUI::CXUI_Wnd* pkWnd = manager->Activate(L"SFRM_NEW_QUEST", false, L"");
    ASSERT_NE(pkWnd, nullptr);
    m_pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"QUEST_LIST"));
    ASSERT_NE(m_pkList, nullptr);
    // The number given to AddItem becomes the item's custom data. The click test never fills the
    // list from quests, so the 1962 it finds on BTN_DETAIL comes from here.
    for (int32_t iQuestNo : {1961, 1962}) m_kItems.push_back(m_pkList->AddItem(L"", iQuestNo)->pWnd);
    ASSERT_NE(m_kItems[1], nullptr);
  }
  // The clock and the text lookup are global pointers, and m_kTexts dies with the fixture, so both
  // are reset here, also after tests that never set them.
  void TearDown() override {
    RuntimeGlobals::SetApplicationClock(nullptr);
    g_pkTT = nullptr;
    NewQuestNoticeTest::TearDown();
  }
  // An item's state is read from the picture cell of its check form: in the tests below 1 is an
  // item at rest, 2 a hovered one and 3 the chosen one.
  int32_t Cell(int i) { return m_kItems[i]->GetControl(L"FRM_CHECK")->UVInfo().Index; }
  bool Ticked(int i) { return m_kItems[i]->GetControl(L"FRM_CHECK")->GetControl(L"FRM_CHECK_ICON")->VIsVisible(); }

  QdTextLookup m_kTexts;
  XUI::CXUI_List* m_pkList = nullptr;
  std::vector<XUI::CXUI_Wnd*> m_kItems;
};

TEST_F(NewQuestListTest, TheListHoldsAnItemForEachQuestWithItsNumberAndTitle) {
  questtest::TenPixelFontScope kFont;
  m_kTexts.SetText(questtest::TestQuestTitle(1962), L"Wolves");
  m_kTexts.SetText(questtest::TestQuestTitle(1961), L"A long road through the hills");
  g_pkTT = &m_kTexts;
  LoadQuests();
  // A third item makes the list longer than the result, so the count of 1 below also shows that
  // the refill drops surplus items.
  m_pkList->AddItem(L"", 0);
  // With false the list window leaves scenario quests out, whereas BuildNewQuestList with false
  // returns both kinds. The two flags must not be taken for the same filter.
  NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, false);
  ASSERT_EQ(m_pkList->VGetItemCount(), 1) << "the scenario quest is left out";
  XUI::CXUI_Wnd* pkItem = m_pkList->FirstItem()->pWnd;
  EXPECT_EQ(QdQuestManUtil::CustomNumber(pkItem), 1962);
  EXPECT_EQ(pkItem->GetControl(L"FRM_NAME")->Text(), L"Wolves");
  EXPECT_FALSE(pkItem->GetControl(L"FRM_GROUP_NAME")->VIsVisible());
  // The accept button is greyed because the quest cannot be taken remotely; CheckRemoteAcceptQuest
  // answers false for the same quests in the last test.
  EXPECT_TRUE(pkItem->GetControl(L"BTN_REMOTE_ACCEPT")->GrayScale());
  NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, true);
  ASSERT_EQ(m_pkList->VGetItemCount(), 1);
  pkItem = m_pkList->FirstItem()->pWnd;
  EXPECT_EQ(QdQuestManUtil::CustomNumber(pkItem), 1961);
  // Ten letters and three dots at ten pixels each make 130; one more letter would reach 140.
  // FRM_NAME itself is 200 wide, so the cut does not come from the width of the title's form.
  EXPECT_EQ(pkItem->GetControl(L"FRM_NAME")->Text(), L"A long roa...") << "under 140 pixels with the dots";
}

// Maps 10 (group 3), 20 and 21 (group 5), 30 (group 7), 40 (group -2, the
// row's 16 bits read signed); quest 1961's place is group 3, 1962's group 5,
// and 1962 of group 9 has no map.
TEST_F(NewQuestListTest, TheNearIconTellsWhetherTheQuestLiesInThePresentMapsGroup) {
  struct Case {
    int32_t iHere;  // 0: no world
    int32_t iGroup1962;
    bool bColour1961, bColour1962;
    int32_t iData1961, iData1962;  // -1: unchanged
  };
  // From map 10 (group 3) quest 1961 is near and keeps map 10, while 1962 is greyed and points to
  // 20, the lowest map of group 5. From 21 the present map itself is stored, not 20. Map 30
  // matches neither quest, yet both still get a map. Group 9 has no map, and map 99 has no row, so
  // the data stays at -1, as it does without a world.
  const Case kCases[] = {
      {10, 5, true, false, 10, 20},  {21, 5, false, true, 10, 21}, {30, 5, false, false, 10, 20},
      {30, 9, false, false, 10, -1}, {99, 5, false, false, -1, -1}, {0, 5, false, false, -1, -1},
      {40, -2, false, true, 10, 40},
  };
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  for (const Case& kCase : kCases) {
    const std::string kWhat = std::to_string(kCase.iHere) + "/" + std::to_string(kCase.iGroup1962);
    questtest::LoadTestQuests({{1961, 1}, {1962, 1}}, {}, [&kCase](tagTblDefQuestReward& kRow) {
      kRow.f4[4] = kPlayerLevel;
      kRow.f20[0] = -1;
      kRow.f18[1] = kRow.f2 == 1961 ? 3 : kCase.iGroup1962;
    });
    DefTables kTables;
    // The manager is filled from a whole set of tables, so the quest rows LoadTestQuests has just
    // put there are copied into the set first and survive the fill.
    tabletest::At<tablepos::kDefQuestReward>(kTables) = kManager.Table<tablepos::kDefQuestReward>();
    // Map 21 goes in before 20, yet 20 is expected for group 5 when seen from outside it, so the
    // order of insertion does not decide.
    for (auto [iMapNo, iGroup] :
         {std::pair{40, -2}, std::pair{30, 7}, std::pair{21, 5}, std::pair{20, 5}, std::pair{10, 3}}) {
      tagTblDefMap& kRow = tabletest::At<16>(kTables)[tagTBL_KEY<int>(iMapNo)];
      kRow.mapNo = iMapNo;
      // In 16 bits -2 is 0xFFFE. Read as unsigned it would be 65534, and map 40 would no longer
      // match a quest of group -2.
      kRow.f8[0] = static_cast<int16_t>(iGroup);
    }
    ASSERT_TRUE(tabletest::Fill(kManager, kTables));
    std::unique_ptr<QdWorld> pkWorld;
    // The world is not passed to the call; having one alive with a map number is how the call
    // learns the present map. Case 0 therefore makes none.
    if (kCase.iHere != 0) {
      pkWorld = std::make_unique<QdWorld>();
      pkWorld->SetMapNo(kCase.iHere);
    }
    const int32_t iBefore = -1;
    for (XUI::CXUI_Wnd* pkItem : m_kItems) {
      // Colour on and data -1 are set beforehand, so a grey icon was greyed by the call and a
      // remaining -1 means no map was stored.
      pkItem->GetControl(L"ICON_NEAR_QUEST")->SetGrayScale(false);
      pkItem->GetControl(L"ICON_NEAR_QUEST")->SetCustomData(&iBefore, sizeof(iBefore));
    }
    // The list already holds two items and two quests are listed, so the same two windows serve
    // again. The checks rely on that when they read m_kItems after the refill.
    NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, false);
    ASSERT_EQ(m_pkList->VGetItemCount(), 2) << kWhat;
    XUI::CXUI_Wnd* pkIcons[2] = {m_kItems[0]->GetControl(L"ICON_NEAR_QUEST"),
                                 m_kItems[1]->GetControl(L"ICON_NEAR_QUEST")};
    EXPECT_EQ(QdQuestManUtil::CustomNumber(m_kItems[0]), 1961) << kWhat;
    EXPECT_EQ(!pkIcons[0]->GrayScale(), kCase.bColour1961) << kWhat;
    EXPECT_EQ(!pkIcons[1]->GrayScale(), kCase.bColour1962) << kWhat;
    EXPECT_EQ(QdQuestManUtil::CustomNumber(pkIcons[0]), kCase.iData1961) << kWhat;
    EXPECT_EQ(QdQuestManUtil::CustomNumber(pkIcons[1]), kCase.iData1962) << kWhat;
    pkWorld.reset();
    for (int32_t iQuestNo : {1961, 1962}) QdQuestMan::Instance().RemoveQuest(iQuestNo);
  }
}

TEST_F(NewQuestListTest, TheChosenItemKeepsItsMarkAgainstHoversAndNamesTheDetailsQuest) {
  NewQuestNoticeGlobals::OnOverQuestNfyListItem(lwUIWnd(m_kItems[0]));
  EXPECT_EQ(Cell(0), 2);
  // Item 0 was only hovered, so choosing item 1 sends it from cell 2 back to 1, while item 1 goes
  // to 3 and gets the tick.
  NewQuestNoticeGlobals::OnClickQuestNfyListItem(lwUIWnd(m_kItems[1]));
  EXPECT_EQ(Cell(0), 1);
  EXPECT_EQ(Cell(1), 3);
  EXPECT_TRUE(Ticked(1));
  EXPECT_FALSE(Ticked(0));
  int32_t iDetail = 0;
  ASSERT_TRUE(m_pkList->Parent()->GetControl(L"BTN_DETAIL")->CopyCustomDataTo(&iDetail, sizeof(iDetail)));
  EXPECT_EQ(iDetail, 1962);
  // Hovering the chosen item leaves it at cell 3, and hovering item 0 afterwards raises that one
  // to 2 without resetting item 1.
  NewQuestNoticeGlobals::OnOverQuestNfyListItem(lwUIWnd(m_kItems[1]));
  NewQuestNoticeGlobals::OnOverQuestNfyListItem(lwUIWnd(m_kItems[0]));
  EXPECT_EQ(Cell(1), 3);
  EXPECT_EQ(Cell(0), 2);
}

TEST_F(NewQuestListTest, AGroupedQuestsTitleAndGroupTakeTurnsEachInterval) {
  RuntimeGlobals::SetApplicationClock(&ManualClock);
  XUI::CXUI_Wnd* pkName = m_kItems[0]->GetControl(L"FRM_NAME");
  XUI::CXUI_Wnd* pkGroup = m_kItems[0]->GetControl(L"FRM_GROUP_NAME");
  s_fNow = 10.0f;
  NewQuestNoticeGlobals::OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd(m_kItems[0]), 1.0f);
  EXPECT_TRUE(pkName->VIsVisible()) << "a quest without a group keeps its title";
  const int32_t iGroupText = 5;
  // A non-zero number on the group form is what marks the quest as grouped; before this the same
  // call left the title alone.
  pkGroup->SetCustomData(&iGroupText, sizeof(iGroupText));
  NewQuestNoticeGlobals::OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd(m_kItems[0]), 0.0f);
  EXPECT_TRUE(pkName->VIsVisible()) << "no interval, no turn";
  // The time is still 10.0, so neither of the two calls before used up a turn. This one swaps
  // title and group, and the next interval counts from here.
  NewQuestNoticeGlobals::OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd(m_kItems[0]), 1.0f);
  EXPECT_FALSE(pkName->VIsVisible());
  EXPECT_TRUE(pkGroup->VIsVisible());
  s_fNow = 10.5f;
  NewQuestNoticeGlobals::OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd(m_kItems[0]), 1.0f);
  EXPECT_FALSE(pkName->VIsVisible());
  // At 10.5 only half the interval had passed. 11.0 is exactly one interval after the turn at
  // 10.0, and that is enough. These values are exact in a float, so no rounding blurs the limit.
  s_fNow = 11.0f;
  NewQuestNoticeGlobals::OnTickChangeTextToQuestNameAndQuestGroup(lwUIWnd(m_kItems[0]), 1.0f);
  EXPECT_TRUE(pkName->VIsVisible());
  EXPECT_FALSE(pkGroup->VIsVisible());
}

// The guide (kind 7001, actor "npc_guide") stands on map 7101; the actor's
// icon is cell 6 of a 4 x 2 sheet of 24 x 12 pixels.
class NewQuestNpcIconTest : public NewQuestListTest {
 protected:
  static constexpr const char* kGuide = "0A000000-0000-0000-0000-000000000001";
  // This GUID is never added to the NPC manager, so it stands for a client the world map does not
  // know.
  static constexpr const char* kStranger = "0B000000-0000-0000-0000-000000000002";
  void SetUp() override {
    NewQuestListTest::SetUp();
    ASSERT_TRUE(m_kRenderer.IsReady());
    // 24 x 12 pixels of four bytes each make 1152 bytes. The size matches the sheet described
    // below: 4 cells of 6 across and 2 of 6 down.
    vtest::WriteFile(m_kDir / "npcs.tga", vtest::TgaBytes(24, 12, std::string(4u * 24 * 12, '\x40')));
    tagNpcPlacement kNpc;
    kNpc.kGuid = Kt::GUID(std::string(kGuide));
    kNpc.iNameNo = 1;
    kNpc.iKindNo = 7001;
    kNpc.kActorID = "npc_guide";
    QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
    ASSERT_TRUE(kNpcs.AddNpc(kNpc));
    ASSERT_TRUE(kNpcs.AddWorld("w_npc_icon", 7101));
    // The icon is found in steps: the placement's actor ID leads to the name GUIDE, GUIDE to the
    // image NPCS and cell 6, and NPCS to the picture in the temporary directory. A name that
    // differs in one place breaks the chain.
    ASSERT_TRUE(QdResourceIcon::Instance().RegistObjectIcon(L"npc_guide", L"npc\\guide.xml", L"GUIDE"));
    const std::string kIcons = "<RESOURCE_ICON><IMG_LIST><IMG ID=\"NPCS\" WIDTH=\"6\" HEIGHT=\"6\" MAX_X=\"4\" "
                               "MAX_Y=\"2\">" + (m_kDir / "npcs.tga") +
                               "</IMG></IMG_LIST><ICON ID=\"GUIDE\" IMG_ID=\"NPCS\" IDX=\"6\"/></RESOURCE_ICON>";
    TiXmlDocument kDocument;
    kDocument.Parse(kIcons.c_str());
    ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kDocument.FirstChild()));
  }
  void TearDown() override {
    // These managers outlive the test, so the NPC, the icons and what QdNifMan holds are dropped
    // here. The renderer is a member and still exists at this point, since members are destroyed
    // only after TearDown.
    Kt::TSingleton<QdWorldNpcMgr>::Instance() = QdWorldNpcMgr();
    QdResourceIcon::Instance().Clear();
    QdNifMan::Instance().DeleteAll();
    NewQuestListTest::TearDown();
  }
  // Quests 1962 (offered by the given NPC) and 1963 are of the player's
  // level and of no scenario.
  static void LoadOfferedBy(const char* pcNpc) {
    questtest::LoadTestQuests({{1962, 1}, {1963, 1}},
                              {{1962, std::string("<CLIENTS><CLIENT>") + pcNpc + "</CLIENT></CLIENTS>"}},
                              [](tagTblDefQuestReward& kRow) {
                                kRow.f4[4] = kPlayerLevel;
                                kRow.f20[0] = -1;
                              });
  }
  // Steps i items on from the first and gives null when the list is shorter or the item has no
  // window. The tests check for null before they read the icon.
  XUI::CXUI_Wnd* NpcIcon(int i) {
    XUI::tagListItem* pkItem = m_pkList->FirstItem();
    for (; pkItem != nullptr && i > 0; --i) pkItem = m_pkList->NextItem(pkItem);
    return pkItem != nullptr && pkItem->pWnd != nullptr ? pkItem->pWnd->GetControl(L"ICON_NPC") : nullptr;
  }

  vtest::TempDir m_kDir;
  // Textures load only with a device.
  vtest::ClientRenderer m_kRenderer{64, 64, false};
};

TEST_F(NewQuestNpcIconTest, AQuestShowsItsClientNpcsIconAsTheWorldMapDrawsIt) {
  LoadOfferedBy(kGuide);
  NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, false);
  ASSERT_EQ(m_pkList->VGetItemCount(), 2);
  XUI::CXUI_Wnd* pkIcon = NpcIcon(0);
  ASSERT_NE(pkIcon, nullptr);
  EXPECT_TRUE(pkIcon->VIsVisible());
  EXPECT_EQ(pkIcon->UVInfo(), XUI::SUVInfo(4, 2, 6));
  EXPECT_EQ(pkIcon->ImgSize(), POINT2(24, 12)) << "the whole sheet, cut by the cells";
  auto* pkRecord = dynamic_cast<XUI::CXUI_Icon*>(pkIcon);
  ASSERT_NE(pkRecord, nullptr);
  // Copied out of the packed record, as values.
  const uint32_t uiKey = pkRecord->IconInfo().key;
  // EXPECT_EQ takes its arguments by reference, and a field of a packed record cannot be bound to
  // one, hence the copies.
  const int32_t iGroup = pkRecord->IconInfo().group, iCell = pkRecord->IconInfo().icon;
  EXPECT_EQ(uiKey, 7001u);
  EXPECT_EQ(iGroup, 225);
  EXPECT_EQ(iCell, 6);
  ASSERT_NE(NpcIcon(1), nullptr);
  EXPECT_FALSE(NpcIcon(1)->VIsVisible()) << "no client NPC";
}

TEST_F(NewQuestNpcIconTest, AnNpcOffTheWorldMapLeavesTheIconHiddenAMissingPictureShowsTheErrorImage) {
  LoadOfferedBy(kStranger);
  NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, false);
  ASSERT_NE(NpcIcon(0), nullptr);
  EXPECT_FALSE(NpcIcon(0)->VIsVisible()) << "not on the world map";
  QdQuestMan::Instance().RemoveQuest(1962);
  questtest::ClearTestQuestTable();
  // The first call in this test showed no icon from the sheet, because its client was unknown. The
  // picture goes before the guide's icon is first shown, so the load has to fail.
  std::filesystem::remove(m_kDir / "npcs.tga");
  LoadOfferedBy(kGuide);
  NewQuestNoticeGlobals::CallQuestNfyUI(0, 0, false);
  ASSERT_NE(NpcIcon(0), nullptr);
  EXPECT_TRUE(NpcIcon(0)->VIsVisible()) << "a missing picture loads as the error image";
}

TEST_F(NewQuestNoticeTest, NothingListedShowsNoNoticeAndNoQuestIsTakenFromAfar) {
  // No quest is loaded yet, so the notice must not open at all, rather than open with its buttons
  // hidden.
  NewQuestNoticeGlobals::CheckNewQuestNfy(0, 0);
  EXPECT_EQ(manager->FindActive(L"FRM_NEW_QUEST_NOTICE"), nullptr);
  LoadQuests();
  EXPECT_TRUE(NewQuestNoticeGlobals::OnTickCheckQuestModify(0, 0, false));
  EXPECT_FALSE(NewQuestNoticeGlobals::CheckRemoteAcceptQuest(0, 0, false)) << "neither quest allows it";
}

}  // namespace
