/*
 * Checks the texts a dungeon portal shows for its entry conditions, and then the whole window that
 * World_Dungeon_Portal opens. LevelText and QuestAndItemText are called directly with prepared
 * entries. For the window, a fake trigger supplies the entry, map, ID and monsters through
 * script_.dungeonTrigger, while Lua passes plain trigger and actor objects that must be registered
 * before the script runs.
 */
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/feature/lwTrigger.h"
#include "client/uiscript/UIDungeonPortal.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

// A portal to map 7001 that asks for the entry conditions it is given.
class PortalTrigger : public UIDungeonTrigger {
 public:
  explicit PortalTrigger(const UIDungeonEntry& entry) : entry_(entry) {}
  // Names two important monsters, so a third icon has nothing to show. Names not listed here give
  // an empty string.
  std::string Param(const std::string& name) const override {
    if (name == "SHOW_PARTY_UI") return "TRUE";
    if (name == "IMPORTANT_MONSTER_0") return "300";
    if (name == "IMPORTANT_MONSTER_1") return "301";
    return "";
  }
  int32_t MapNo() const override { return 7001; }
  std::wstring ID() const override { return L"portal_a"; }
  // Ignores the actor and hands out the prepared entry, so the test decides which conditions are
  // met.
  bool EntryConditions(IActionActor*, UIDungeonEntry& entry) const override {
    entry = entry_;
    return true;
  }

 private:
  UIDungeonEntry entry_;
};

class DungeonPortalTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Each text first becomes its own number in angle brackets, so an expected string tells which
    // text was used. The templates below replace some of them, with + standing for a condition
    // that is met and - for one that isn't.
    for (int32_t n : {401252, 401253, 401254, 401255, 401256, 401257, 401259, 401260, 401261, 401262, 401263, 401264,
                      401265, 401266, 401267, 401268, 3360, 3361, 20000, 20001, 40140}) {
      texts_.SetText(n, L"<" + std::to_wstring(n) + L">");
    }
    texts_.SetText(401252, L"Lv#COLOR#");
    texts_.SetText(401261, L"[#MIN#-#MAX#]");
    texts_.SetText(401253, L"Party #LEVEL#/#PARTY#");
    texts_.SetText(401254, L"Q#COLOR##LEVEL# #TITLE# #TYPE#");
    texts_.SetText(401255, L"q#COLOR##LEVEL# #TITLE# #TYPE#");
    texts_.SetText(401256, L"I#COLOR##NAME# #TYPE#");
    texts_.SetText(401257, L"i#COLOR##NAME# #TYPE#");
    texts_.SetText(401263, L"own #COUNT#");
    texts_.SetText(401265, L"use #COUNT#");
    texts_.SetText(401259, L"+");
    texts_.SetText(401260, L"-");
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
};

TEST_F(DungeonPortalTest, LevelLinesShowOnlyTheLimitsThatAreSet) {
  // A minimum of 0 and a maximum of 0 or of 100 and more count as no limit: 10 to 120 gives [10-],
  // and 0 to 100 gives text 401262 instead of brackets. A minimum of -3 still brings the brackets,
  // but its number is left out.
  const struct {
    bool met;
    int32_t minimum, maximum;
    const wchar_t* text;
  } cases[] = {{true, 0, 100, L"Lv+<401262>"},
               {false, 5, 0, L"Lv-[5-]"},
               {true, 0, 99, L"Lv+[-99]"},
               {true, 10, 120, L"Lv+[10-]"},
               {true, -3, 0, L"Lv+[-]"}};
  for (const auto& c : cases) {
    UIDungeonEntry entry;
    entry.levelMet = c.met;
    entry.minLevel = c.minimum;
    entry.maxLevel = c.maximum;
    EXPECT_EQ(UIDungeonPortal::LevelText(entry), c.text) << c.minimum << " " << c.maximum;
  }
}

TEST_F(DungeonPortalTest, QuestsAndItemsAreJoinedByGroup) {
  CAbilObject definition;
  script_.itemDefs = {{50, &definition}, {51, &definition}};
  UIDungeonEntry entry;
  // Text 401267 joins quests inside a group and 401268 joins the groups. Just the first quest uses
  // the Q template; later ones use q, even in a new group. The type 0x5 has the bits of 0x1 and
  // 0x4, so both type names appear with a slash.
  entry.questGroups = {{{true, 11, 0x1, 20, L"Rats", }, {false, 12, 0x4, 25, L"Wolves"}}, {{true, 13, 0x5, 30, L"Boss"}}};
  // Item 99 has no definition and leaves no trace, not even a joining text, so the group separator
  // follows item 50 directly.
  entry.itemGroups = {{{true, 50, 2, 5, true}, {false, 99, 1, 5, false}}, {{false, 51, 3, 7, false}}};
  // Adds the quest numbers in parentheses, such as (11).
  script_.visibleClassNo = true;
  EXPECT_EQ(UIDungeonPortal::QuestAndItemText(entry),
            L"Q+20 Rats (11) <20000> <401267>q-25 Wolves (12) <20001> <401268>q+30 Boss (13) <20000>/<20001>\n\n"
            L"I+Item50 own 2 <3360> <401268>i-Item51 use 3");
}

TEST_F(DungeonPortalTest, ThePortalFillsTheEntryWindow) {
  // BLD_MON makes three icons from ICN_MON, found later as ICN_MON0 to ICN_MON2.
  LoadLayout(
      "<XUI><FORM ID=\"FRM_DUNGEON_ENTER\" W=\"300\" H=\"400\"><FORM ID=\"FRM_TXT_TITLE\" W=\"9\" H=\"9\"/>"
      "<FORM ID=\"FRM_TXT_LEVEL\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_TXT_PARTY\" W=\"9\" H=\"9\"/>"
      "<FORM ID=\"FRM_TXT_QUEST\" W=\"9\" H=\"9\"/><ICON ID=\"ICN_MON\" W=\"40\" H=\"40\"/>"
      "<BUILD ID=\"BLD_MON\" TARGET_ID=\"ICN_MON\" X_COUNT=\"3\" Y_COUNT=\"1\" X_GAB=\"42\"/>"
      "<FORM ID=\"SFRM_DESCRIPTION\" W=\"200\" H=\"9\" FONT=\"Font_Text\"/><BUTTON ID=\"BTN_OK\" W=\"9\" H=\"9\"/>"
      "</FORM></XUI>");
  UIDungeonEntry entry;
  entry.levelMet = true;
  entry.rowLevel = 3;
  entry.rowParty = 4;
  // The entry is captured by copy, and each call builds a new trigger that belongs to the caller.
  script_.dungeonTrigger = [entry] { return std::make_unique<PortalTrigger>(entry); };
  {
    // The lock covers the registration and is released at the closing brace, before the script
    // runs. A class is added before an object of it is pushed, so that Lua knows its methods.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::AddClass<lwTrigger>(guard.GetState(), "Trigger");
    lua_tinker::push(guard.GetState(), lwTrigger());
    lua_setglobal(guard.GetState(), "trigger");
    lua_tinker::AddClass<lwActor>(guard.GetState(), "Actor");
    lua_tinker::push(guard.GetState(), lwActor());
    lua_setglobal(guard.GetState(), "actor");
  }
  // The Lua function stores the map number it is called with. As shown starts at 0, reading 7001
  // proves that the portal made the call.
  RunScript("shown = 0 function OnCall_DungeonEnterParty(w, map) shown = map end World_Dungeon_Portal(trigger, actor)");
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_DUNGEON_ENTER");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Is("shown == 7001"));
  EXPECT_TRUE(window->OwnerGuid().IsNotNull());
  EXPECT_EQ(window->GetControl(L"FRM_TXT_LEVEL")->Text(), L"Lv+<401262>");
  EXPECT_EQ(window->GetControl(L"FRM_TXT_PARTY")->Text(), L"Party 3/4");
  for (int i = 0; i < 3; ++i) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_MON" + std::to_wstring(i)));
    ASSERT_NE(icon, nullptr);
    // Monster 300 shows icon 301 and monster 301 shows icon 302; the unused third icon is hidden.
    EXPECT_EQ(icon->VIsVisible(), i < 2) << i;
    const int32_t resource = icon->IconInfo().icon;  // a packed field: copied before comparing
    if (i < 2) EXPECT_EQ(resource, 301 + i);
  }
  EXPECT_FALSE(window->GetControl(L"SFRM_DESCRIPTION")->VIsVisible());
  std::wstring id;
  window->GetControl(L"BTN_OK")->GetCustomDataAsStr(id);
  EXPECT_EQ(id, L"portal_a");

  // Removes the first window, so that the search below could find just one opened by the second
  // run.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  script_.dungeonTrigger = nullptr;
  RunScript("World_Dungeon_Portal(trigger, actor)");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_DUNGEON_ENTER"), nullptr) << "no portal behind it";
}

}  // namespace
