// The party option window drawn from the installed party's option, through
// the script function the community installs.
#include "client/features/community/PartyOptionWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/community/tests/PartyWindowTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The two edits sit directly in the window, while the check buttons sit one level deeper in
// FRM_ITEM. Ticked() goes through FRM_ITEM for that reason, so a button moved out of that form is
// no longer found.
constexpr const char* kOptionLayout = R"(<XUI>
  <FORM ID="SFRM_PARTY_OPTION" W="300" H="300">
    <EDIT ID="EDT_CHARNAME_1" W="100" H="20"/><EDIT ID="EDT_CHARNAME_2" W="100" H="20"/>
    <FORM ID="FRM_ITEM" W="300" H="200">
      <CHECK_BUTTON ID="CHK_OPTION1" W="10" H="10"/><CHECK_BUTTON ID="CHK_OPTION2" W="10" H="10"/>
      <CHECK_BUTTON ID="CHK_OPTION4" W="10" H="10"/><CHECK_BUTTON ID="CHK_OPTION5" W="10" H="10"/>
      <CHECK_BUTTON ID="BTN_FIELD" W="10" H="10"/><CHECK_BUTTON ID="BTN_MISSION" W="10" H="10"/>
      <CHECK_BUTTON ID="BTN_INDUN" W="10" H="10"/><CHECK_BUTTON ID="BTN_HIDDEN" W="10" H="10"/>
      <CHECK_BUTTON ID="BTN_CHAOS" W="10" H="10"/>
      <FORM ID="SFRM_BG_INPUT_CONTINENT" W="10" H="10"/><FORM ID="SFRM_BG_INPUT_AREA" W="10" H="10"/>
      <FORM ID="SFRM_BG_INPUT_LEVEL" W="10" H="10"/>
    </FORM></FORM>
</XUI>)";

// Ticked() joins the ids in this order, so the expected strings in the tests must list them the
// same way. A button added to the layout is not reported until it is listed here too.
const wchar_t* const kTicks[] = {L"CHK_OPTION1", L"CHK_OPTION2", L"CHK_OPTION4", L"CHK_OPTION5", L"BTN_FIELD",
                                 L"BTN_MISSION", L"BTN_INDUN",   L"BTN_HIDDEN",  L"BTN_CHAOS"};

class PartyOptionWindowTest : public friendtest::FriendTest {
 protected:
  // The recording chunk runs after Init because it needs the running script state. It stands in
  // for the four named script functions and appends calls such as OnSelectParty_Level(7) to the
  // global "calls", which shows both the order and the argument of what a refresh triggers.
  void SetUp() override {
    FriendTest::SetUp();
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk(
                  {"OnSelectParty_Continent", "SetPartyAttribute", "OnSelectParty_Area", "OnSelectParty_Level"})),
              "");
  }
  // The first edit gets the text "stale" so that a refresh has to overwrite it to pass. A fatal
  // assertion in this helper leaves the helper but not the calling test, so a layout that fails to
  // load also shows up as trouble further on.
  void Open(const char* layout = kOptionLayout) {
    ASSERT_TRUE(Load(layout));
    manager->Activate(L"SFRM_PARTY_OPTION", false, L"");
    Window()->GetControl(L"EDT_CHARNAME_1")->VSetText(L"stale");
  }
  // The script state goes down before the base fixture, the reverse of SetUp.
  void TearDown() override {
    QdScripting::Terminate();
    FriendTest::TearDown();
  }
  XUI::CXUI_Wnd* Window() { return manager->FindActive(L"SFRM_PARTY_OPTION"); }
  // The ticked buttons of the item frame, in the table's order.
  std::wstring Ticked() {
    std::wstring ticked;
    for (const wchar_t* id : kTicks) {
      // The cast result is used without a check, so the open layout must hold a check button for
      // each id in kTicks. The test with an empty FRM_ITEM therefore does not call Ticked().
      auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(Window()->GetControl(L"FRM_ITEM")->GetControl(id));
      if (check->GetCheckState()) ticked += std::wstring(ticked.empty() ? L"" : L" ") + id;
    }
    return ticked;
  }
  // Changes just the fake source; the window shows the new values after the next refresh.
  // Continent 3 and level 40 are fixed, which is why they recur in the expected calls. An area of
  // 0 stands for a party without its own area.
  void JoinParty(uint32_t item, uint32_t publicTitle, int32_t attribute, int32_t area) {
    party.party = friendtest::GuidOf(L'9');
    party.name = L"Wolves";
    party.option = SPartyOption(SPartyOption::kDefaultExp, item, publicTitle);
    party.option.Title = L"come";
    party.option.Attribute = attribute;
    party.option.Continent = 3;
    party.option.Area = area;
    party.option.Level = 40;
  }

  // As a fixture member it is installed before SetUp runs and taken back after TearDown, so the
  // refresh functions find this party during the whole test.
  partytest::FakePartySource party;
};

TEST_F(PartyOptionWindowTest, OutsideAPartyTheWindowShowsTheDefaults) {
  Open();
  // The level is set without joining a party. It still arrives as OnSelectParty_Level(7), while
  // continent and attribute fall back to 1.
  party.option.Level = 7;
  ASSERT_EQ(friendtest::RunScript("RefreshPartyTitleWnd()"), "");
  EXPECT_EQ(Window()->GetControl(L"EDT_CHARNAME_1")->Text(), L"");
  EXPECT_EQ(Window()->GetControl(L"EDT_CHARNAME_2")->Text(), L"");
  EXPECT_EQ(Ticked(), L"CHK_OPTION2 CHK_OPTION4 BTN_FIELD");
  // No area is asked for outside a party.
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "OnSelectParty_Continent(1)SetPartyAttribute(1)OnSelectParty_Level(7)");
}

TEST_F(PartyOptionWindowTest, InAPartyTheWindowShowsItsOption) {
  struct Case {
    uint32_t item;
    uint32_t publicTitle;
    int32_t attribute;
    int32_t area;
    const wchar_t* ticked;
    const char* calls;
  };
  // The first two numbers choose between pairs of buttons: 0x30000 ticks CHK_OPTION2, 0x20000 and
  // 0x10000 tick CHK_OPTION1; 0x1000000 ticks CHK_OPTION4 and 0x2000000 ticks CHK_OPTION5. In the
  // second row area 0 finds no entry in the empty area table, so no area call is expected.
  const Case cases[] = {
      {0x30000, 0x1000000, 2, 5, L"CHK_OPTION2 CHK_OPTION4 BTN_MISSION",
       "OnSelectParty_Continent(3)SetPartyAttribute(2)OnSelectParty_Area(5)OnSelectParty_Level(40)"},
      {0x20000, 0x2000000, 0, 0, L"CHK_OPTION1 CHK_OPTION5 BTN_FIELD",
       "OnSelectParty_Continent(3)SetPartyAttribute(0)OnSelectParty_Level(40)"},
      {0x10000, 0x1000000, 5, 1, L"CHK_OPTION1 CHK_OPTION4 BTN_CHAOS",
       "OnSelectParty_Continent(3)SetPartyAttribute(5)OnSelectParty_Area(1)OnSelectParty_Level(40)"},
      // A kind without a button ticks none.
      {0x30000, 0x1000000, 7, 2, L"CHK_OPTION2 CHK_OPTION4",
       "OnSelectParty_Continent(3)SetPartyAttribute(7)OnSelectParty_Area(2)OnSelectParty_Level(40)"},
  };
  Open();
  // The window stays open between the rows, so a refresh must also clear the ticks of the row
  // before. The last row shows it: BTN_CHAOS was ticked by attribute 5 and has to be gone for
  // attribute 7.
  for (const Case& c : cases) {
    JoinParty(c.item, c.publicTitle, c.attribute, c.area);
    // The recorder appends, so the string is emptied before each refresh.
    ASSERT_EQ(friendtest::RunScript("calls = ''"), "");
    ASSERT_EQ(friendtest::RunScript("RefreshPartyTitleWnd()"), "");
    EXPECT_EQ(Window()->GetControl(L"EDT_CHARNAME_1")->Text(), L"Wolves");
    EXPECT_EQ(Window()->GetControl(L"EDT_CHARNAME_2")->Text(), L"come");
    EXPECT_EQ(Ticked(), c.ticked) << c.attribute;
    EXPECT_EQ(friendtest::ScriptGlobal("calls"), c.calls) << c.attribute;
  }
}

// Without an area of its own the window picks the continent's area whose
// number is the attribute: (1, 1) outside a party, (2, 3) in the mission
// party of continent 3 without an area.
TEST_F(PartyOptionWindowTest, WithoutAnAreaTheContinentsAreaOfTheAttributeIsPicked) {
  // Each pair is the area's number and then the area itself. Outside a party continent 1 and
  // attribute 1 lead to the entry {1, 480101}.
  party.areas[1] = {{0, 401322}, {1, 480101}, {2, 480102}};
  party.areas[3] = {{0, 401322}, {2, 480302}};
  party.option.Level = 7;
  Open();
  ASSERT_EQ(friendtest::RunScript("RefreshPartyTitleWnd()"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("calls"),
            "OnSelectParty_Continent(1)SetPartyAttribute(1)OnSelectParty_Area(480101)OnSelectParty_Level(7)");
  // Area 0 forces the lookup: attribute 2 in continent 3 finds {2, 480302}.
  JoinParty(0x30000, 0x1000000, 2, 0);
  ASSERT_EQ(friendtest::RunScript("calls = ''"), "");
  ASSERT_EQ(friendtest::RunScript("RefreshPartyTitleWnd()"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("calls"),
            "OnSelectParty_Continent(3)SetPartyAttribute(2)OnSelectParty_Area(480302)OnSelectParty_Level(40)");
}

// The script's own area picks: by number, the first area for 0 when asked,
// and nothing (0) for a number or continent without an area.
TEST_F(PartyOptionWindowTest, TheScriptPicksAContinentsAreaByNumber) {
  // Number 2 appears twice, and the expected 480302 shows that the first entry wins. No window is
  // open here, so the pick works without one.
  party.areas[3] = {{0, 401322}, {2, 480302}, {2, 480399}};
  const struct {
    const char* call;
    const char* area;
    const char* calls;
  } cases[] = {{"SetPartyOptionArea(2, 3, false)", "480302", "OnSelectParty_Area(480302)"},
               {"SetPartyOptionArea(0, 3, true)", "401322", "OnSelectParty_Area(401322)"},
               {"SetPartyOptionArea(5, 3, true)", "0", ""},
               {"SetPartyOptionArea(0, 4, true)", "0", ""}};
  for (const auto& c : cases) {
    // One chunk holds two Lua statements, which need no separator: it empties the record, then
    // keeps the function's return value in "picked". In the third case the flag is true but the
    // number is 5, and the result is still 0.
    ASSERT_EQ(friendtest::RunScript(std::string("calls = '' picked = ") + c.call), "") << c.call;
    EXPECT_EQ(friendtest::ScriptGlobal("picked"), c.area) << c.call;
    EXPECT_EQ(friendtest::ScriptGlobal("calls"), c.calls) << c.call;
  }
}

// First the refresh runs with no window open and must record no call. Then the layout makes
// EDT_CHARNAME_1 a plain form: the description is already written when the refresh finds no edit
// for the name, and it stops before the script calls.
TEST_F(PartyOptionWindowTest, AClosedWindowOrAMissingEditChangesNothing) {
  JoinParty(0x30000, 0x1000000, 2, 5);
  PartyOptionWindow::RefreshPartyTitleWnd();
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "");
  Open(R"(<XUI><FORM ID="SFRM_PARTY_OPTION" W="300" H="300"><FORM ID="EDT_CHARNAME_1" W="100" H="20"/>
    <EDIT ID="EDT_CHARNAME_2" W="100" H="20"/><FORM ID="FRM_ITEM" W="300" H="200"/></FORM></XUI>)");
  PartyOptionWindow::RefreshPartyTitleWnd();
  EXPECT_EQ(Window()->GetControl(L"EDT_CHARNAME_2")->Text(), L"come") << "the description is set first";
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "") << "the name is no edit";
}

}  // namespace
