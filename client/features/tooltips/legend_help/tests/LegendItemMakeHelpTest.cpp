// The legend help document, its two windows and the reload and script
// functions the program joins to them.
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/book/QdBookRecommendItems.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/tooltips/legend_help/LegendHelpInstall.h"
#include "client/features/tooltips/legend_help/LegendHowToStep.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kLegendSword = 900;  // named "Dragon\nBlade"
constexpr int32_t kOre = 901;
constexpr int32_t kLegendRing = 910;  // no definition

// The document is written out of order and with duplicates: step 2 stands before step 1, step 1
// comes twice and so does item 900. Item 910 has a title text but no step, which gives the tests
// an item that is known and still has nothing to list.
constexpr const char* kDocument = R"(<LEGEND_ITEM_MAKE_HELP>
  <ITEM NO="900" DESC_TT="50" TITLE_TT="0">
    <STEP ID="2" TYPE="MAKE" EXT_VAL="0" EXT_VAL2="0" SRC1="901/30" SRC2="902/1" RESULT="903/1"/>
    <STEP ID="1" TYPE="TRADE" EXT_VAL="7001" EXT_VAL2="8" SRC1="904/2" SRC2="905/3" RESULT="901/1"/>
    <STEP ID="1" TYPE="MAKE" SRC1="1/1" SRC2="1/1" RESULT="1/1"/>
  </ITEM>
  <ITEM NO="910" TITLE_TT="60"/>
  <ITEM NO="900" DESC_TT="99"/>
</LEGEND_ITEM_MAKE_HELP>)";

// Fixture with the two windows, their texts, two item definitions and a player behind the script
// services. The services and the definition tables are global, so what SetUp puts there TearDown
// takes out again before the members die.
class LegendItemMakeHelpTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The list row has FRM_ITEM01_CUR and FRM_ITEM02_CUR but no third one, and the small window
    // has no images, button or held-count windows. Both windows must still open with these gaps;
    // adding a FRM_ITEM03_CUR to the row would change what the large window test finds in the
    // count windows.
    ASSERT_TRUE(Load(R"(<XUI>
      <FORM ID="ROW_LEGEND_STEP" W="200" H="40">
        <FORM ID="FRM_STEP_TEXT" W="50" H="10"/><BUTTON ID="BTN_HOWTO" W="20" H="10"/>
        <FORM ID="FRM_HOWTO_TEXT" W="50" H="10"/>
        <IMG ID="IMG_ITEM01" W="40" H="40"/><IMG ID="IMG_ITEM02" W="40" H="40"/>
        <IMG ID="IMG_ITEM03" W="40" H="40"/>
        <FORM ID="FRM_ITEM01_MAX" W="20" H="10"/><FORM ID="FRM_ITEM02_MAX" W="20" H="10"/>
        <FORM ID="FRM_ITEM03_MAX" W="20" H="10"/>
        <FORM ID="FRM_ITEM01_CUR" W="20" H="10"/><FORM ID="FRM_ITEM02_CUR" W="20" H="10"/></FORM>
      <FORM ID="FRM_HELP_SUPER_GROUND_ITEM" W="300" H="300">
        <FORM ID="SFRM_ITEM_INFO" W="300" H="60">
          <FORM ID="SFRM_ITEM" W="40" H="40"><ICON ID="ICON_ITEM" W="40" H="40"/></FORM>
          <FORM ID="FRM_ITEM_TEXT" W="100" H="10"/><FORM ID="SFRM_ITEM_DESC" W="100" H="10"/>
          <BUTTON ID="BTN_DETAIL_DESC" W="20" H="10"/></FORM>
        <LIST ID="LIST_SUPER_ITEM" W="200" H="200" ELEMENT_ID="ROW_LEGEND_STEP"/></FORM>
      <FORM ID="FRM_IN_SUPER_GROUND_ITEM" W="200" H="60">
        <FORM ID="FRM_STEP_TEXT" W="50" H="10"/><FORM ID="FRM_HOWTO_TEXT" W="50" H="10"/>
        <FORM ID="FRM_ITEM01_MAX" W="20" H="10"/><FORM ID="FRM_ITEM02_MAX" W="20" H="10"/>
        <FORM ID="FRM_ITEM03_MAX" W="20" H="10"/></FORM></XUI>)"));
    texts.Set(362, L"Step %d");
    texts.Set(50, L"Forged in fire");
    texts.Set(60, L"Ring of Ages");
    TiXmlDocument strings;
    // The character reference becomes a real line break when the attribute is parsed. A break
    // typed directly into the attribute could be normalised as white space, and the title check
    // would then prove nothing.
    strings.Parse(R"(<?xml version="1.0" encoding="utf-8"?><STRING_TABLE_LOCAL>
      <TEXT ID="700" Text="Dragon&#x0A;Blade"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    // The sword takes its name from text 700. The ring gets no definition on purpose, so opening
    // its help can be seen to fail.
    items.Add(kLegendSword, 700);
    items.Add(kOre, 700, 0, {{5014, 100000000}});  // counted by amount
    items.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    services.player = &player;
    SetUIScriptServices(&services);
  }
  void TearDown() override {
    // The services object is a member of the fixture, so the global pointer to it is reset before
    // the fixture is destroyed.
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    XuiTest::TearDown();
  }
  // The parsed document lives just for this call, so whatever a test finds in the help afterwards
  // has been copied out of the XML. The result is that of ParseXml: false for a bad document, even
  // when parts of it were kept.
  static bool Read(QdLegendItemMakeHelpMng& help, const char* text) {
    TiXmlDocument document;
    document.Parse(text);
    return help.ParseXml(document.RootElement());
  }
  static std::vector<uint8_t> DataOf(const XUI::CXUI_Wnd* window) {
    std::vector<uint8_t> data;
    window->GetCustomDataVector(data);
    return data;
  }

  // A number listed here shows as "tt" and the number, for example tt799117, so an expected text
  // tells which number was looked up. Set gives a number wording of its own where the content
  // matters.
  TooltipTestTexts texts{{799117, 70050, 799118, 70051}};
  TooltipTestItems items;
  FakeUnit player;
  TooltipTestPlayer services;
  // A separate object, not the one Instance() returns, so most tests leave the program's help
  // untouched.
  QdLegendItemMakeHelpMng help;
};

TEST_F(LegendItemMakeHelpTest, TheDocumentKeepsTheFirstOfEachNumberAndId) {
  // Duplicates are dropped without making the document false; the result stays true although one
  // step and one item are not taken.
  EXPECT_TRUE(Read(help, kDocument));
  const SLegendHelpItem* sword = help.Find(kLegendSword);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->iDescText, 50) << "the second item 900 is not taken";
  ASSERT_EQ(help.GetStepCount(kLegendSword), 2);
  const SLegendMakeStep& trade = sword->kSteps.at(1);
  EXPECT_EQ(trade.iKind, SLegendMakeStep::kTrade) << "the first step 1";
  EXPECT_EQ(trade.iExtValue, 7001);
  EXPECT_EQ(trade.kSource2.iItemNo, 905);
  EXPECT_EQ(trade.kSource2.iCount, 3);
  // A known item without steps and an unknown item both count 0, so the count alone does not tell
  // whether an item has help; Find does.
  EXPECT_EQ(help.GetStepCount(kLegendRing), 0);
  EXPECT_EQ(help.GetStepCount(12345), 0);
  QdLegendItemMakeHelpMng other;
  EXPECT_FALSE(Read(other, "<SUPER_GROUND_ENTER_SETTING><ITEM NO=\"1\"/></SUPER_GROUND_ENTER_SETTING>"));
  EXPECT_EQ(other.Find(1), nullptr) << "another root reads nothing";
  EXPECT_FALSE(other.ParseXml(nullptr));
}

// Each malformed step makes the document false; the step is kept with what
// was read before the bad attribute.
TEST_F(LegendItemMakeHelpTest, AMalformedStepIsKeptWithTheFieldsReadBeforeIt) {
  struct Case {
    const char* step;
    int32_t kind;
    int32_t extValue;
    int32_t source1;
    int32_t result;
  };
  // The expected values show the reading order: kind, EXT_VAL, SRC1, SRC2, RESULT. A bad SRC1
  // leaves the kind and 5 in place and both sources at 0. A missing RESULT leaves 901 and 902
  // read. The lower-case "make" stops at the kind, so even EXT_VAL stays 0 and the kind stays -1.
  const Case cases[] = {
      {R"(<STEP ID="4" TYPE="MAKE" EXT_VAL="5" SRC1="901" SRC2="902/1" RESULT="903/1"/>)", 1, 5, 0, 0},
      {R"(<STEP ID="4" TYPE="MAKE" EXT_VAL="5" SRC1="901/1/2" SRC2="902/1" RESULT="903/1"/>)", 1, 5, 0, 0},
      {R"(<STEP ID="4" TYPE="MAKE" EXT_VAL="5" SRC1="901/1" SRC2="902/1"/>)", 1, 5, 901, 0},
      {R"(<STEP ID="4" TYPE="make" EXT_VAL="5" SRC1="901/1" SRC2="902/1" RESULT="903/1"/>)", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new help for each case, because the cases share item 900 and step 4 and the first of a
    // number is the one kept.
    QdLegendItemMakeHelpMng fresh;
    const std::string text = std::string("<LEGEND_ITEM_MAKE_HELP><ITEM NO=\"900\">") + c.step + "</ITEM></LEGEND_ITEM_MAKE_HELP>";
    EXPECT_FALSE(Read(fresh, text.c_str())) << c.step;
    ASSERT_EQ(fresh.GetStepCount(kLegendSword), 1) << c.step;
    const SLegendMakeStep& step = fresh.Find(kLegendSword)->kSteps.at(4);
    EXPECT_EQ(step.iKind, c.kind) << c.step;
    EXPECT_EQ(step.iExtValue, c.extValue) << c.step;
    EXPECT_EQ(step.kSource1.iItemNo, c.source1) << c.step;
    // SRC2 is well formed in each case, so it is 902 exactly when reading got past SRC1.
    EXPECT_EQ(step.kSource2.iItemNo, c.source1 != 0 ? 902 : 0) << c.step;
    EXPECT_EQ(step.kResult.iItemNo, c.result) << c.step;
  }
  QdLegendItemMakeHelpMng other;
  // An unknown element, inside an item or beside it, makes the result false but does not end the
  // reading: item 6 stands after both of them and is still found.
  EXPECT_FALSE(Read(other, "<LEGEND_ITEM_MAKE_HELP><ITEM NO=\"5\"><LOOT/></ITEM><BOX/><ITEM NO=\"6\"/></LEGEND_ITEM_MAKE_HELP>"));
  EXPECT_NE(other.Find(5), nullptr) << "read on past an unknown element";
  EXPECT_NE(other.Find(6), nullptr);
}

TEST_F(LegendItemMakeHelpTest, TheLargeWindowListsEveryStepInIdOrder) {
  Read(help, kDocument);
  ASSERT_TRUE(help.OpenBigUI(kLegendSword));
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_HELP_SUPER_GROUND_ITEM");
  ASSERT_NE(window, nullptr);
  XUI::CXUI_Wnd* info = window->GetControl(L"SFRM_ITEM_INFO");
  // Custom data holds numbers as four bytes, lowest first: 900 is 0x384 and so reads 84 03 00 00.
  // The detail button carries the same number, which its script function later takes from it.
  EXPECT_EQ(DataOf(info->GetControl(L"SFRM_ITEM")->GetControl(L"ICON_ITEM")), vtest::HexBytes("84 03 00 00"));
  EXPECT_EQ(info->GetControl(L"FRM_ITEM_TEXT")->Text(), L"DragonBlade") << "line breaks removed";
  EXPECT_EQ(info->GetControl(L"SFRM_ITEM_DESC")->Text(), L"Forged in fire");
  EXPECT_EQ(DataOf(info->GetControl(L"BTN_DETAIL_DESC")), vtest::HexBytes("84 03 00 00"));
  auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_SUPER_ITEM"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->VGetItemCount(), 2);
  // Step 1 comes first although the document writes it after step 2, since the steps are kept in a
  // map ordered by id.
  XUI::CXUI_Wnd* first = list->FirstItem()->pWnd;
  EXPECT_EQ(first->GetControl(L"FRM_STEP_TEXT")->Text(), L"Step 1");
  EXPECT_EQ(first->GetControl(L"BTN_HOWTO")->Text(), L"tt799117");
  EXPECT_EQ(first->GetControl(L"FRM_HOWTO_TEXT")->Text(), L"tt70050");
  // Three numbers of four bytes each: kind 0 for a trade, 0x1b59 = 7001 from EXT_VAL and 8 from
  // EXT_VAL2. ShowHowTo reads this layout back from the row, so the two must change together.
  EXPECT_EQ(DataOf(first), vtest::HexBytes("00 00 00 00 59 1b 00 00 08 00 00 00")) << "kind, quest, text";
  EXPECT_EQ(DataOf(first->GetControl(L"IMG_ITEM03")), vtest::HexBytes("85 03 00 00"));
  EXPECT_EQ(first->GetControl(L"FRM_ITEM01_MAX")->Text(), L"2");
  EXPECT_EQ(first->GetControl(L"FRM_ITEM02_MAX")->Text(), L"3");
  EXPECT_EQ(first->GetControl(L"FRM_ITEM01_CUR")->GetCustomDataSize(), 0u) << "the third count window is missing";
  XUI::CXUI_Wnd* second = list->NextItem(list->FirstItem())->pWnd;
  EXPECT_EQ(second->GetControl(L"FRM_STEP_TEXT")->Text(), L"Step 2");
  EXPECT_EQ(second->GetControl(L"BTN_HOWTO")->Text(), L"tt799118");
  EXPECT_EQ(DataOf(second), vtest::HexBytes("01 00 00 00 00 00 00 00 00 00 00 00"));
  // The window is already open here. A list that was not emptied first would show 4 rows instead
  // of 2.
  ASSERT_TRUE(help.OpenBigUI(kLegendSword));
  EXPECT_EQ(list->VGetItemCount(), 2) << "opened again, the list starts over";
}

TEST_F(LegendItemMakeHelpTest, TheLargeWindowClosesForAnItemWithoutHelp) {
  Read(help, kDocument);
  ASSERT_TRUE(help.OpenBigUI(kLegendSword));
  // The window is open for the sword at this point. Asking for an unknown item must close it as
  // well as answer false, or the sword's steps would stay on screen.
  EXPECT_FALSE(help.OpenBigUI(12345));
  EXPECT_EQ(manager->FindOpen(L"FRM_HELP_SUPER_GROUND_ITEM"), nullptr);
  // The ring's own title text, 60, does not help: without an item definition the large window is
  // refused.
  EXPECT_FALSE(help.OpenBigUI(kLegendRing)) << "its name needs a definition";
  EXPECT_FALSE(help.OpenSmallUI(kLegendRing, 1)) << "no steps";
  EXPECT_FALSE(help.OpenSmallUI(12345, 1));
}

TEST_F(LegendItemMakeHelpTest, TheSmallWindowShowsTheAskedTheFirstOrTheLastStep) {
  Read(help, kDocument);
  struct Case {
    int32_t asked;
    const wchar_t* shown;
    const char* data;
  };
  // An id that exists is shown as asked. With steps 1 and 2, an asked 0 or -3 falls back to the
  // last step, 2, while 7, which is above the ids there are, falls back to the first, 1.
  const Case cases[] = {{2, L"Step 2", "84 03 00 00 02 00 00 00"},
                        {0, L"Step 2", "84 03 00 00 02 00 00 00"},
                        {-3, L"Step 2", "84 03 00 00 02 00 00 00"},
                        {7, L"Step 1", "84 03 00 00 01 00 00 00"},
                        {1, L"Step 1", "84 03 00 00 01 00 00 00"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(help.OpenSmallUI(kLegendSword, c.asked)) << c.asked;
    XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetControl(L"FRM_STEP_TEXT")->Text(), c.shown) << c.asked;
    // The window's data is the item number and the id of the step shown, not of the one asked for:
    // an asked 7 is stored as 1.
    EXPECT_EQ(DataOf(window), vtest::HexBytes(c.data)) << c.asked;
  }
  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM");
  EXPECT_EQ(window->GetControl(L"FRM_ITEM01_MAX")->Text(), L"2");
  EXPECT_EQ(window->GetControl(L"FRM_HOWTO_TEXT")->Text(), L"tt70050");
}

TEST_F(LegendItemMakeHelpTest, HeldCountsAreThoseInTheBags) {
  auto window = MakeWnd({});
  // The dash marks a text nobody has written yet, which tells "left unchanged" apart from a count
  // of 0.
  window->VSetText(L"-");
  QdBase_Item ore;
  ore.SetItemNo(kOre);
  ore.SetCount(12);
  // Two stacks in different slots, 12 and 5, must add up to 17; a lookup that stopped at the first
  // stack would show 12.
  ASSERT_EQ(player.GetInven()->SetItemDirect(ore, SItemPos(1, 0)), Kt::S_OK);
  ore.SetCount(5);
  ASSERT_EQ(player.GetInven()->SetItemDirect(ore, SItemPos(1, 3)), Kt::S_OK);
  QdLegendItemMakeHelpMng::UpdateItemCount(window.get(), kOre);
  EXPECT_EQ(window->Text(), L"17");
  QdLegendItemMakeHelpMng::UpdateItemCount(window.get(), 902);
  EXPECT_EQ(window->Text(), L"0");
  services.player = nullptr;
  window->VSetText(L"-");
  QdLegendItemMakeHelpMng::UpdateItemCount(window.get(), kOre);
  EXPECT_EQ(window->Text(), L"-") << "no player: unchanged";
  QdLegendItemMakeHelpMng::UpdateItemCount(nullptr, kOre);
}

// A making opens the making's page of the help book in the detail view
// whatever the rest; a trade whose quest runs shows it in the quest list; a
// row without data does nothing.
TEST_F(LegendItemMakeHelpTest, TheHowToOfAStepFollowsItsKindAndQuest) {
  // A player whose quest log the test can fill, so that quest 7001 counts as running.
  class QuestPlayer : public FakeUnit {
   public:
    const QdMyQuest* GetMyQuest() const override { return &quests; }
    QdMyQuest quests;
  } questPlayer;
  ASSERT_NE(questPlayer.quests.AddIngQuest(7001, 1), nullptr);
  services.player = &questPlayer;
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FORM_MY_QUEST_LIST" W="100" H="100"/><FORM ID="FRM_HELP_BIG" W="100" H="100"/></XUI>)"));
  TiXmlDocument book;
  book.Parse("<HELP><HELP_OBJECT ID='11' Condition='OpenUI' Value='legend'/></HELP>");
  g_kHelpSystem.Initialize(&book, nullptr);
  // Gives the id stored in the open detail view, or 0 when that view is not open. The tests below
  // use 0 for "nothing was shown".
  const auto shownHelp = [this] {
    const XUI::CXUI_Wnd* detail = manager->FindOpen(L"FRM_HELP_BIG");
    int32_t id = 0;
    if (detail != nullptr) detail->CopyCustomDataTo(&id, sizeof(id));
    return id;
  };
  // Calls the how-to on a row holding the given bytes; an empty string leaves the row without
  // custom data.
  const auto howTo = [](const char* data) {
    auto row = std::make_unique<xuitest::TestWnd>();
    if (*data != '\0') row->SetCustomDataVector(vtest::HexBytes(data));
    legendstep::ShowHowTo(row.get());
  };
  howTo("");
  howTo("02 00 00 00 59 1b 00 00 00 00 00 00");
  EXPECT_EQ(shownHelp(), 0) << "no kind, or a kind of neither";
  EXPECT_EQ(manager->FindActive(L"FORM_MY_QUEST_LIST"), nullptr);
  // The row also names quest 7001, which is running, but kind 1 goes to the help and not to the
  // quest list. The object was loaded as the first document of Initialize, and the how-to searches
  // the second.
  howTo("01 00 00 00 59 1b 00 00 08 00 00 00");
  EXPECT_EQ(shownHelp(), 0) << "object 11 outside the help book";
  g_kHelpSystem.Initialize(nullptr, &book);
  howTo("01 00 00 00 59 1b 00 00 08 00 00 00");
  EXPECT_EQ(shownHelp(), 11) << "the help book's object in the detail view";
  howTo("00 00 00 00 59 1b 00 00 08 00 00 00");
  EXPECT_NE(manager->FindActive(L"FORM_MY_QUEST_LIST"), nullptr) << "quest 7001 runs";
  legendstep::ShowHowTo(nullptr);
  // The help system is global and would otherwise carry object 11 into later tests.
  g_kHelpSystem.Clear();
}

// At namespace scope so that the hook, a lambda without captures, can set it.
bool g_bReloadedBefore = false;

// The reload key empties the help before its document is read again, and
// runs what was hooked before.
TEST_F(LegendItemMakeHelpTest, TheReloadKeyEmptiesTheHelpAndKeepsTheEarlierHook) {
  ProgramInstallScope installed;
  g_bReloadedBefore = false;
  SetInterfaceReloadHook([] { g_bReloadedBefore = true; });
  InstallLegendHelp();
  // The second call must not take the hook of the first one for the earlier hook: chained to
  // itself, it would call itself without end when the key is pressed.
  InstallLegendHelp();
  QdLegendItemMakeHelpMng& program = QdLegendItemMakeHelpMng::Instance();
  Read(program, kDocument);
  ASSERT_EQ(program.GetStepCount(kLegendSword), 2);
  ASSERT_NE(GetInterfaceReloadHook(), nullptr);
  GetInterfaceReloadHook()();
  EXPECT_EQ(program.GetStepCount(kLegendSword), 0);
  EXPECT_TRUE(g_bReloadedBefore) << "installed twice, the earlier hook still runs, and no hook runs itself";
  // Instance() and the factory outlive the test, so both are emptied by hand.
  program.ClearItems();
  QdXmlObjectFactory::Instance().Clear();
}

// The program's row hands out the help itself and never a new object, so a
// document that reads badly never deletes it; the scripts reach it.
TEST_F(LegendItemMakeHelpTest, TheProgramReadsTheDocumentIntoTheHelpAndScriptsOpenIt) {
  ProgramInstallScope installed;
  InstallLegendHelp();
  // Starts as true so that the false below can only come from Create.
  bool isNew = true;
  QdIXmlObject* made = QdXmlObjectFactory::Instance().Create("LEGEND_ITEM_MAKE_HELP", nullptr, isNew);
  EXPECT_EQ(made, &QdLegendItemMakeHelpMng::Instance());
  EXPECT_FALSE(isNew);
  QdLegendItemMakeHelpMng& program = QdLegendItemMakeHelpMng::Instance();
  program.ClearItems();
  Read(program, kDocument);
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  // Kept in a variable and not asserted at once: an ASSERT returns from the test and would skip
  // the clean-up further down. The check follows after that clean-up.
  const bool started = QdScripting::Init();
  if (started) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    // The chunk defines DirectOpenUI and CommonMsgBox itself, and they just record their argument,
    // so the test sees what the program's functions ask the scripts to do. If the chunk fails, its
    // error message is on top of the stack and is printed.
    EXPECT_EQ(luaL_dostring(L, "opened = nil; function DirectOpenUI(name) opened = name end\n"
                               "told = nil; function CommonMsgBox(text) told = text end\n"
                               "unknown = CallMakeHelpBigUI(1)\n"
                               "answered = CallMakeHelpBigUI(900)"), 0) << lua_tostring(L, -1);
    // The script is not told whether the window opened.
    lua_getglobal(L, "unknown");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_getglobal(L, "answered");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 2);
    // A trade whose quest does not run tells where it is given.
    auto row = std::make_unique<xuitest::TestWnd>();
    // Kind 0 with 0x1b5a = 7002, a quest this player does not have, and text 0x3c = 60. The
    // message must therefore be text 60, "Ring of Ages".
    row->SetCustomDataVector(vtest::HexBytes("00 00 00 00 5a 1b 00 00 3c 00 00 00"));
    lua_tinker::push(L, lwUIWnd(row.get()));
    lua_setglobal(L, "row");
    EXPECT_EQ(luaL_dostring(L, "CallMakeHelpHowToCurrentStep(row)"), 0) << lua_tostring(L, -1);
    lua_getglobal(L, "told");
    EXPECT_STREQ(lua_tostring(L, -1), "Ring of Ages");
    lua_pop(L, 1);
    XUI::CXUI_Wnd* big = manager->FindActive(L"FRM_HELP_SUPER_GROUND_ITEM");
    // A plain test instead of an ASSERT, again so that the clean-up runs; the EXPECT after the
    // block reports a missing window.
    if (big != nullptr) {
      lua_tinker::push(L, lwUIWnd(big->GetControl(L"SFRM_ITEM_INFO")->GetControl(L"BTN_DETAIL_DESC")));
      lua_setglobal(L, "detail");
      EXPECT_EQ(luaL_dostring(L, "CallMakeHelpDetailDesc(detail); CallMakeHelpSmallUI(900, 0)"), 0)
          << lua_tostring(L, -1);
      lua_getglobal(L, "opened");
      EXPECT_STREQ(lua_tostring(L, -1), "OPEN_BOOK_RECOMMAND_ITEM");
      lua_pop(L, 1);
    }
    EXPECT_NE(big, nullptr);
  }
  // Read before the book is closed, so that the check below sees the number the detail button's
  // call left behind.
  const int32_t recommended = g_iBookRecommendItemNo;
  QdBookRecommendItems::OnCloseBookUI();
  program.ClearItems();
  QdScripting::Terminate();
  QdXmlObjectFactory::Instance().Clear();
  ASSERT_TRUE(started);
  EXPECT_EQ(recommended, kLegendSword);
  // Step 0 was asked for, which opens the small window at the last step.
  EXPECT_NE(manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM"), nullptr);
}

}  // namespace
