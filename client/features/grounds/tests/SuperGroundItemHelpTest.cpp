// The items' help of a super ground's mode: the small help window opened on
// an item of the mode's list, the walk through the list past items without
// help, and the four script functions over the player's super ground.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <lua.hpp>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"
#include "client/features/grounds/SuperGroundProgress.h"
#include "client/features/grounds/SuperGroundScriptGlobals.h"
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"
#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Mode 1 lists 500, 600 and 700, mode 2 starts with 600, mode 3 lists
// items without help only. 600 and 800 have no help.
constexpr const char* kGrounds = R"(<SUPER_GROUND_ENTER_SETTING>
  <SUPER_GROUND TITLE="11" DESC="12" SUPER_GROUND_NO="7">
    <MODE_1 TITLE="21"><DEFAULT_CLASS_ITEM ITEM_1="500" ITEM_2="600" ITEM_3="700"/></MODE_1>
    <MODE_2 TITLE="22"><DEFAULT_CLASS_ITEM ITEM_1="600" ITEM_2="500"/></MODE_2>
    <MODE_3 TITLE="23"><DEFAULT_CLASS_ITEM ITEM_1="600" ITEM_2="800"/></MODE_3>
  </SUPER_GROUND>
</SUPER_GROUND_ENTER_SETTING>)";

// Item 500 has two steps, which gives the step functions somewhere to go, and 700 has one. The
// titles 60 and 61 are the texts set in SetUp.
constexpr const char* kHelp = R"(<LEGEND_ITEM_MAKE_HELP>
  <ITEM NO="500" TITLE_TT="60"><STEP ID="1" TYPE="MAKE" SRC1="1/1" SRC2="1/1" RESULT="500/1"/>
    <STEP ID="2" TYPE="TRADE" SRC1="1/1" SRC2="1/1" RESULT="1/1"/></ITEM>
  <ITEM NO="700" TITLE_TT="61"><STEP ID="1" TYPE="MAKE" SRC1="1/1" SRC2="1/1" RESULT="700/1"/></ITEM>
</LEGEND_ITEM_MAKE_HELP>)";

// The walk tests use the fixture's own grounds manager. Arriving and the script functions go to
// the manager's singleton, so the tests for those read the grounds into it as well.
class SuperGroundItemHelpTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The first form is the small help window. The other two are the ones opened when the player
    // arrives in a super ground.
    ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_IN_SUPER_GROUND_ITEM" W="200" H="60"/>
      <FORM ID="FRM_SUPER_GND_TITLE" W="10" H="10"/><FORM ID="FRM_SUPER_GROUND_NAME" W="10" H="10"/></XUI>)"));
    texts.SetText(60, L"Sky Blade");
    texts.SetText(61, L"Moon Ring");
    g_pkTT = &texts;
    Parse(kGrounds, [this](const TiXmlElement* root) { grounds.ParseXml(root); });
    // The help has no manager of its own in the fixture: it goes into the singleton, where the
    // grounds manager looks it up.
    Parse(kHelp, [](const TiXmlElement* root) { QdLegendItemMakeHelpMng::Instance().ParseXml(root); });
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdLegendItemMakeHelpMng::Instance().ClearItems();
    QdSuperGroundEnterUIMgr::Instance().Clear();
    // The state is shared by the whole program. A ground number left in it would spoil the "in no
    // super ground" check of a later test.
    SuperGroundProgress::ClearSuperGroundState();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  // The root element lives only as long as the local document, so the callback must read what it
  // needs and keep no pointer to it.
  template <typename F>
  static void Parse(const char* text, F read) {
    TiXmlDocument document;
    document.Parse(text);
    read(document.RootElement());
  }
  // The small window, when open, forgets what it shows.
  void Forget() const {
    // The window stays open and loses only its data. Shown then gives 0, 0 until a later call
    // writes a new item.
    if (XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM")) window->ClearCustomData();
  }
  // The item and step the small window shows; 0, 0 when it shows none.
  std::vector<int32_t> Shown() const {
    const XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM");
    if (window == nullptr) return {0, 0};
    std::vector<uint8_t> data;
    window->GetCustomDataVector(data);
    Kt::Stream stream;
    // An empty vector may have a null data pointer, so it is not pushed. The pops then find
    // nothing and both numbers stay 0.
    if (!data.empty()) stream.Push(data.data(), data.size());
    int32_t item = 0;
    int32_t step = 0;
    // The order is fixed by the window's data: the item first, then the step.
    stream.Pop(item);
    stream.Pop(step);
    return {item, step};
  }
  void StartScripts() {
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterSuperGroundScript);
    ASSERT_TRUE(QdScripting::Init());
  }
  // Turns the value of one Lua expression into text, so a boolean comes back as "true" or "false".
  // An error comes back as its message, which then shows up in the failed comparison.
  static std::string Run(const std::string& chunk) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    if (luaL_dostring(L, ("return tostring(" + chunk + ")").c_str()) != 0) return lua_tostring(L, -1);
    // Copied before the pop, because Lua owns the string and may free it once it has left the
    // stack.
    const std::string result = lua_tostring(L, -1);
    lua_pop(L, 1);
    return result;
  }

  QdSuperGroundEnterUIMgr grounds;
  QdTextLookup texts;
  ProgramInstallScope installed;
};

TEST_F(SuperGroundItemHelpTest, TheWalkGoesRoundTheListPastItemsWithoutHelp) {
  struct Case {
    int32_t mode;
    int32_t item;
    int32_t step;
    std::vector<int32_t> shown;
  };
  // Step 0 shows the item itself or nothing and does not search; 1 and -1 search onward from it.
  // In mode 1, item 0 with step 0 stops at 600, which has no help, while step 1 starts at 600 and
  // reaches 500.
  const std::vector<Case> cases = {
      {0, 0, 0, {500, 1}},    // item 0: the list's first
      {0, 700, 0, {700, 1}},  //
      {0, 500, -1, {700, 1}}, // back from the first to the last
      {0, 700, 1, {500, 1}},  // forward from the last to the first
      {0, 500, 1, {700, 1}},  // 600 has no help: passed
      {0, 700, -1, {500, 1}}, //
      {0, 600, 0, {0, 0}},    // no help and no step: nothing
      {0, 999, 1, {0, 0}},    // not in the list
      {1, 0, 0, {0, 0}},      // the list's first has no help
      {1, 0, 1, {500, 1}},    //
      {2, 600, 1, {0, 0}},    // no item has help: the walk ends
      {3, 0, 0, {0, 0}},      // no such mode
      {-1, 0, 0, {0, 0}},     //
  };
  for (const Case& c : cases) {
    // Without this, a case that shows nothing would still read the item of the case before it.
    Forget();
    grounds.ShowItemHelp(7, c.mode, c.item, c.step);
    EXPECT_EQ(Shown(), c.shown) << "mode " << c.mode << " item " << c.item << " step " << c.step;
  }
  Forget();
  grounds.ShowItemHelp(8, 0, 0, 0);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 0})) << "no such super ground";
}

TEST_F(SuperGroundItemHelpTest, HelpIsThereWhenTheListsFirstItemHasSome) {
  EXPECT_TRUE(grounds.HasItemHelp(7, 0));
  // Mode 1 does hold 500, which has help, but as its second item. Only the first item, 600, counts
  // here.
  EXPECT_FALSE(grounds.HasItemHelp(7, 1));
  EXPECT_FALSE(grounds.HasItemHelp(7, 3));
  EXPECT_FALSE(grounds.HasItemHelp(8, 0));
}

TEST_F(SuperGroundItemHelpTest, ArrivingShowsTheHelpOfTheModesFirstItem) {
  // Arriving asks the singleton, so the grounds read into the fixture's manager in SetUp would not
  // be found.
  Parse(kGrounds, [](const TiXmlElement* root) { QdSuperGroundEnterUIMgr::Instance().ParseXml(root); });
  // Super ground 7, mode 0, floor 0, 3 monsters, 4 floors.
  const vtest::Bytes bytes = vtest::HexBytes("07 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 04 00 00 00");
  Kt::Stream state;
  state.Push(bytes.data(), bytes.size());
  // The 20 bytes are five 32-bit numbers. Mode 0 lists 500 first, so its help opens at step 1
  // without a further call.
  ASSERT_TRUE(SuperGroundProgress::RecvSuperGroundState(state));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{500, 1}));
}

TEST_F(SuperGroundItemHelpTest, TheScriptsAskAboutThePlayersSuperGround) {
  Parse(kGrounds, [](const TiXmlElement* root) { QdSuperGroundEnterUIMgr::Instance().ParseXml(root); });
  StartScripts();
  EXPECT_EQ(Run("IsHaveItemHelp()"), "false") << "in no super ground";
  // State() hands out the live state, so the test can place the player without a packet. The mode
  // of a cleared state is 0, and its first item has help.
  SuperGroundProgress::State().iSuperGroundNo = 7;
  EXPECT_EQ(Run("IsHaveItemHelp()"), "true");
  SuperGroundProgress::State().iMode = 1;
  // The first item of mode 1 is 600, which has no help.
  EXPECT_EQ(Run("IsHaveItemHelp()"), "false");
  SuperGroundProgress::State().iMode = 0;
  Run("CallCurrentSuperGroundItemMiniHelp()");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{500, 1}));

  XUI::CXUI_Wnd* window = manager->FindActive(L"FRM_IN_SUPER_GROUND_ITEM");
  ASSERT_NE(window, nullptr);
  {
    // The block gives the lock back before Run takes it again.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::push(guard.GetState(), lwUIWnd(window));
    lua_setglobal(guard.GetState(), "help");
  }
  // The function is told only the window and the direction; the current item, 500, is read from
  // the window's data. Going back from the first item wraps round to 700, and going forward from
  // there wraps to 500 again.
  Run("NextSuperGroundItem(help, -1)");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{700, 1}));
  Run("NextSuperGroundItem(help, 1)");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{500, 1}));
  // The help's own steps: 500 has two.
  Run("NextSuperGroundItemStep(help, 1)");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{500, 2}));
  Run("NextSuperGroundItemStep(help, -1)");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{500, 1}));
  // This removes the item the step function starts from, so there is nothing it could show.
  window->ClearCustomData();
  Run("NextSuperGroundItemStep(help, 1)");
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 0})) << "a window without its item shows no help";
}

}  // namespace
