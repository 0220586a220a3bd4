/*
 * Checks what registering the window and list item classes publishes to Lua, and how the published
 * functions answer. The early tests take the names in a state before and after Register and
 * compare the difference with fixed name lists, then check the placeholder names against the same
 * lists. The later ones open a window from layout text, run script calls on it and read the error
 * or the log they leave.
 */
#include <lua.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/UIScriptPlaceholders.h"
#include "client/uiscript/lwUIListItem.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/uiscript/tests/UIScriptNameLists.h"

namespace {

using uiscripttest::UIScriptTest;

std::set<std::string> GlobalNamesOf(lua_State* L) {
  std::set<std::string> names;
  // A nil key starts the walk. Each step leaves key and value on the stack; popping just the value
  // keeps the key, which lua_next needs to find the next entry.
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    // The type is tested first because lua_tostring turns a number key into a string in place,
    // which would confuse the following lua_next.
    if (lua_type(L, -2) == LUA_TSTRING) names.insert(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
  return names;
}

// The keys of a class's table that are no metamethods.
std::set<std::string> MethodNamesOf(lua_State* L, const char* className) {
  std::set<std::string> names;
  // The class's table lies in the registry under the class name. With the key pushed above it the
  // table is at -2, which is where lua_next looks for it.
  lua_getfield(L, LUA_REGISTRYINDEX, className);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    const std::string key = lua_tostring(L, -2);
    if (key.compare(0, 2, "__") != 0) names.insert(key);
    lua_pop(L, 1);
  }
  // The walk's last step has already removed its key, so this pops the table and leaves the stack
  // as it was found.
  lua_pop(L, 1);
  return names;
}

// A bare state: the base library, then one registration.
class FreshState {
 public:
  // The standard libraries are opened before a test takes its first snapshot, so their names do
  // not count as added.
  FreshState() : L(luaL_newstate()) { luaL_openlibs(L); }
  ~FreshState() { lua_close(L); }
  lua_State* L;
};

TEST(UIScriptRegistrationTest, PublishesEachNameOnce) {
  FreshState state;
  const std::set<std::string> before = GlobalNamesOf(state.L);
  lwUIWnd::Register(state.L);
  std::set<std::string> added;
  for (const std::string& name : GlobalNamesOf(state.L)) {
    if (before.count(name) == 0) added.insert(name);
  }
  std::set<std::string> expectedGlobals(uiscripttest::WindowLayerGlobalNames().begin(),
                                        uiscripttest::WindowLayerGlobalNames().end());
  // A set drops duplicates, so a name listed twice makes the size fall short of 255. The check
  // comes before the two extra names go in and therefore counts the list alone.
  ASSERT_EQ(expectedGlobals.size(), 255u) << "a name of the list stands twice";
  expectedGlobals.insert({"UIWnd", "LOCALE"});
  EXPECT_EQ(added, expectedGlobals);
  const std::set<std::string> expectedMethods(uiscripttest::UIWndMethodNames().begin(),
                                              uiscripttest::UIWndMethodNames().end());
  // The icon, world map and cash-shop tooltip methods come with their own
  // libraries.
  ASSERT_EQ(expectedMethods.size(), 298u);
  EXPECT_EQ(MethodNamesOf(state.L, "UIWnd"), expectedMethods);

  // A second snapshot, taken after the window class is in, so that the difference holds just what
  // the list item adds: one global.
  const std::set<std::string> beforeItems = GlobalNamesOf(state.L);
  lwUIListItem::Register(state.L);
  std::set<std::string> addedItems;
  for (const std::string& name : GlobalNamesOf(state.L)) {
    if (beforeItems.count(name) == 0) addedItems.insert(name);
  }
  EXPECT_EQ(addedItems, std::set<std::string>{"UIListItem"});
  // The parentheses around the set keep the macro from splitting its arguments at the comma
  // between the braces.
  EXPECT_EQ(MethodNamesOf(state.L, "UIListItem"), (std::set<std::string>{"GetWnd", "IsNil"}));
}

TEST(UIScriptRegistrationTest, EveryPlaceholderIsAPublishedNameOfItsOwn) {
  std::set<std::string> published(uiscripttest::UIWndMethodNames().begin(), uiscripttest::UIWndMethodNames().end());
  published.insert(uiscripttest::WindowLayerGlobalNames().begin(), uiscripttest::WindowLayerGlobalNames().end());
  std::set<std::string> seen;
  for (const std::string& name : PlaceholderNames()) {
    EXPECT_TRUE(published.count(name)) << name;
    // The insert reports false for a name already in the set, which is how a repeated placeholder
    // is caught.
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
  }
  // These names have a real implementation. They are checked after the loop because seen is
  // complete only then.
  for (const char* built : {"GetControl", "SetCustomDataAsInt", "DisplayPerBarMsg", "SetPilotBar", "UpdateOrthoZoom",
                            "AddTestPacket", "SendEmotion", "GetUKeynoToKeyStr", "ExploreTypingHistory", "GetUIWnd",
                            "CallUI", "SetupMove"}) {
    EXPECT_EQ(seen.count(built), 0u) << built;
  }
}

TEST(UIScriptRegistrationTest, TheLayersOwnGlobalsAndMovingWindowMethodsAreBuilt) {
  const std::set<std::string> own(uiscripttest::OwnGlobalNames().begin(), uiscripttest::OwnGlobalNames().end());
  ASSERT_EQ(own.size(), 195u) << "a name of the list stands twice";
  const std::set<std::string> published(uiscripttest::WindowLayerGlobalNames().begin(),
                                        uiscripttest::WindowLayerGlobalNames().end());
  // Kept in a variable so that begin and end below come from one and the same container.
  const std::vector<std::string> placeholderList = PlaceholderNames();
  const std::set<std::string> placeholders(placeholderList.begin(), placeholderList.end());
  for (const std::string& name : own) {
    EXPECT_TRUE(published.count(name)) << name;
    EXPECT_EQ(placeholders.count(name), 0u) << name;
  }
  for (const char* method : {"SetupMove", "SwapMovePoint", "SetPauseTime", "GetPauseTime"}) {
    EXPECT_EQ(placeholders.count(method), 0u) << method;
  }
}

TEST(UIScriptRegistrationTest, NationCodesJoinAnEarlierLocaleTable) {
  FreshState state;
  // The table exists before registration: a foreign key must survive, while a nation code with a
  // different value, here 99, must be overwritten with 1.
  luaL_dostring(state.L, "LOCALE = { MINE = 'kept', NC_KOREA = 99 }");
  lwUIWnd::Register(state.L);
  // Counts the keys other than MINE, which must be 26, and makes sure that no value is 23: the
  // codes tested go from 24 for NC_ENGLAND to 25 for NC_RUSSIA. The literals join into one line of
  // Lua, so the space at the end of each is needed.
  luaL_dostring(state.L,
                "local n, has23 = 0, false for k, v in pairs(LOCALE) do if k ~= 'MINE' then n = n + 1 end "
                "if v == 23 then has23 = true end end "
                "ok = n == 26 and not has23 and LOCALE.MINE == 'kept' and LOCALE.NC_KOREA == 1 and "
                "LOCALE.NC_DEVELOP == 63 and LOCALE.NC_ENGLAND == 24 and LOCALE.NC_RUSSIA == 25");
  lua_getglobal(state.L, "ok");
  // If either chunk fails, ok stays nil, which reads as false, so a script error fails the test
  // too.
  EXPECT_TRUE(lua_toboolean(state.L, -1));
}

TEST_F(UIScriptTest, ClassValuesAreCheckedWhereverTheyAreRead) {
  LoadLayout(R"(<XUI><FORM ID="FRM_A" W="10" H="10"/></XUI>)");
  Give("w", Open(L"FRM_A"));
  // The message speaks of the first argument even where the bad value follows the window, as in
  // w:CopyCustomData(7), or where the argument is left out, as in w:SetParent().
  for (const char* call : {"UIWnd.GetLocation(5)", "UIWnd(5)", "w:CopyCustomData(7)", "UIListItem('x')",
                           "w:SetParent()"}) {
    EXPECT_NE(ErrorOf(call).find("no class at first argument. (forgot ':' expression ?)"), std::string::npos)
        << call;
  }
  EXPECT_TRUE(Is("TextOf(UIWnd(w:GetSelf()):GetID()) == 'FRM_A'"));
  // Drops what was logged up to here, so the warning found below must come from the next line.
  TakeLog();
  // A userdata that is no window handle (another class's value) makes a nil
  // window, with the constructor's warning.
  EXPECT_TRUE(Is("UIWnd(GUID()):IsNil() and UIWnd(w):IsNil() and UIListItem(w):IsNil()"));
  EXPECT_NE(TakeLog().find("[WARNING](lwUIWnd::lwUIWnd-"), std::string::npos);
}

TEST_F(UIScriptTest, APlaceholderLogsItsNameOnceAndAnswersNothing) {
  LoadLayout(R"(<XUI><FORM ID="FRM_A" W="10" H="10"/></XUI>)");
  Give("w", Open(L"FRM_A"));
  // Counting with select tells no result from a nil result: a returned nil would count as 1.
  EXPECT_TRUE(Is("select('#', MissionRankingRewardItem('X')) == 0"));
  Is("MissionRankingRewardItem('Y')");
  const std::string log = TakeLog();
  EXPECT_NE(log.find("MissionRankingRewardItem is not built yet"), std::string::npos);
  // The first and the last place of the text are the same, so two calls logged it once.
  EXPECT_EQ(log.find("MissionRankingRewardItem is not built yet"),
            log.rfind("MissionRankingRewardItem is not built yet"));
}

// The post window's log refresh is the layer's own: it answers nothing and
// says nothing.
TEST_F(UIScriptTest, TheMessageLogRefreshAnswersNothingSilently) {
  LoadLayout(R"(<XUI><FORM ID="FRM_A" W="10" H="10"/></XUI>)");
  Give("w", Open(L"FRM_A"));
  EXPECT_TRUE(Is("select('#', w:RefreshMessageLog()) == 0"));
  EXPECT_EQ(TakeLog().find("RefreshMessageLog"), std::string::npos);
}

}  // namespace
