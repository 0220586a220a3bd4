/*
 * Connects the script layer to the test's own services, texts and log file, and disconnects it
 * again afterwards. SetUp publishes addresses of fixture members through global pointers, so
 * TearDown has to clear them before the fixture goes away. The helpers run Lua text, hand windows
 * to scripts as globals and read back log lines or errors. Those that touch the Lua state directly
 * hold its lock while doing so.
 */
#include "client/uiscript/tests/UIScriptFixture.h"

#include <lua.hpp>

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/script/LuaValue.h"
#include "client/script/lwWString.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"

namespace uiscripttest {
namespace {

// SetUp turns these channels on and TearDown turns the same ones off, so a new channel needs
// adding here alone.
constexpr int kCapturedChannels[] = {8, 9, 12, 16};

// Scripts of the tests read a "WideString" through this.
std::string TextOfWideString(lwWString text) { return MB(text.GetWString()); }

// Interface texts "T<number>" for the numbers the layer uses, and a few
// formats.
void FillInterfaceTexts(QdTextLookup& texts) {
  // Both ends belong to the range: {113, 115} gives T113, T114 and T115.
  const std::pair<int32_t, int32_t> ranges[] = {
      {46, 61},         {113, 115},       {174, 177},       {224, 224},       {2000, 2012},     {2404, 2410},
      {20000, 20001},   {30000, 30060},   {30253, 30255},   {400105, 400106}, {420030, 420030}, {450025, 450025},
      {710037, 710037}, {792002, 792011}, {799502, 799504}, {799665, 799675}};
  for (const auto& range : ranges) {
    for (int32_t number = range.first; number <= range.second; ++number) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
  }
  texts.SetText(460001, L"Channel %d");
  texts.SetText(790200, L"Key %s");
  texts.SetText(25021, L"#SKILLTYPE#/#SKILLNAME# +#EXP#");
}

}  // namespace

void UIScriptTest::SetUp() {
  InstallUIScriptLibrary();
  SetUIScriptServices(&script_);
  FillInterfaceTexts(texts_);
  g_pkTT = &texts_;
  logPath_ = dir_ / "log.txt";
  // The log goes to the file before the channels are turned on, so the captured lines land where
  // TakeLog reads them.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(logPath_));
  for (int channel : kCapturedChannels) NiLogger::SetOutputToDebugger(channel, true);
  uitest::UISceneTest::SetUp();
  // A window asks for its call and close sounds, named or not.
  sound_.emplace();
  ASSERT_TRUE(ParseUI("<UI/>"));
  // Collects the texts a script passes to _ALERT in the global table alerts, in call order.
  RunScript("alerts = {} function _ALERT(text) alerts[#alerts + 1] = text end");
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::def(guard.GetState(), "TextOf", &TextOfWideString);
  }
  script_.player = &player_;
  // Moves the read mark past the lines of the setup itself.
  TakeLog();
}

void UIScriptTest::TearDown() {
  // Stops the sound before the scene, in the reverse of the order they were started.
  sound_.reset();
  uitest::UISceneTest::TearDown();
  for (int channel : kCapturedChannels) NiLogger::SetOutputToDebugger(channel, false);
  win32::DebugOutput::SendToStandardError();
  g_pkTT = nullptr;
  SetUIScriptServices(nullptr);
}

void UIScriptTest::LoadLayout(const std::string& xml) {
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(xml));
}

XUI::CXUI_Wnd* UIScriptTest::Open(const wchar_t* id) {
  return XUI::CXUI_Manager::Instance().Activate(id, false, L"");
}

bool UIScriptTest::Is(const std::string& expression) {
  // The prefix makes the text a chunk with a result, so the expression must be a single Lua
  // expression and not a statement.
  const std::string text = "return " + expression;
  return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
}

void UIScriptTest::Give(const std::string& name, XUI::CXUI_Wnd* window) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  lua_tinker::push(L, window);
  // Takes the pushed value off the stack again, so the stack is left as it was.
  lua_setglobal(L, name.c_str());
}

std::string UIScriptTest::TakeLog() {
  const std::string all = vtest::ReadFile(logPath_);
  // The file is read whole each time and cut at the last mark: with 100 bytes read before and 130
  // now, the last 30 are returned. The min keeps substr in range if the file has become shorter.
  const std::string fresh = all.substr(std::min(logRead_, all.size()));
  logRead_ = all.size();
  return fresh;
}

std::string UIScriptTest::ErrorOf(const std::string& text) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  const int top = lua_gettop(L);
  std::string error;
  // A text that does not compile is not run; either failure leaves its error value on top of the
  // stack. An error value that has no string form becomes "?", so it cannot be mistaken for
  // success.
  if (luaL_loadstring(L, text.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
    const char* message = lua_tostring(L, -1);
    error = message != nullptr ? message : "?";
  }
  // Drops the error value after it has been copied, since the string belongs to Lua.
  lua_settop(L, top);
  return error;
}

}  // namespace uiscripttest
