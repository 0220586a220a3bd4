/*
 * Builds and tears down the window library around each test and records the scripts it runs. SetUp
 * hands the fakes and RecordScript to a new manager; input helpers then go through that manager,
 * while MakeWnd creates windows outside it. Script runs and the answer given to them live in
 * function statics, because the hook is a plain function.
 */
#include "XuiFixture.h"

#include "base/text/TextConvert.h"

namespace xuitest {

std::vector<ScriptRun>& ScriptRuns() {
  static std::vector<ScriptRun> runs;
  return runs;
}

bool& ScriptResult() {
  static bool result = false;
  return result;
}

bool RecordScript(const std::string& script, XUI::CXUI_Wnd* window) {
  ScriptRuns().push_back({script, window != nullptr ? window->ID() : L""});
  return ScriptResult();
}

std::string ScriptLog() {
  std::string log;
  for (const ScriptRun& run : ScriptRuns()) log += run.script + "@" + MB(run.window) + " ";
  return log;
}

void XuiTest::SetUp() {
  // Reset before the manager is made, so that nothing Init stores in the globals is wiped.
  XUI::Globals() = XUI::CXUI_Globals();
  ScriptRuns().clear();
  ScriptResult() = false;
  manager = std::make_unique<XUI::CXUI_Manager>();
  XUI::tagXUIInitDesc desc;
  desc.resourceManager = &resources;
  desc.renderer = &renderer;
  desc.mediaPlayer = &media;
  desc.hotKeyModifier = &modifiers;
  desc.textTable = &textTable;
  desc.scriptHook = &RecordScript;
  // Only the address is used, as a non-null handle for both window and instance.
  static int window;
  desc.gameWindow = &window;
  desc.instance = &window;
  ASSERT_TRUE(manager->Init(desc, false));
}

void XuiTest::TearDown() {
  // The manager goes first, while the globals it worked with are still in place.
  manager.reset();
  XUI::Globals() = XUI::CXUI_Globals();
}

std::unique_ptr<TestWnd> XuiTest::MakeWnd(const std::vector<std::pair<std::wstring, std::wstring>>& attributes) {
  auto window = std::make_unique<TestWnd>();
  for (const auto& attribute : attributes) window->VRegistAttr(attribute.first, attribute.second);
  return window;
}

bool XuiTest::Load(const std::string& xml) { return manager->Reader().ParseText(xml); }

void XuiTest::MoveTo(int32_t x, int32_t y) {
  // The manager takes movements, not positions: from (10,10), going to (100,100) sends (90,90).
  const POINT3INT at = XUI::Globals().mousePos;
  manager->VProcessInput(XUI::MSG_MOUSE_MOVE, POINT3INT(x - at.x, y - at.y, 0), 0, nullptr);
}

void XuiTest::Click(int32_t x, int32_t y, int32_t button) {
  MoveTo(x, y);
  manager->VProcessInput(XUI::MSG_BUTTON_DOWN, POINT3INT(), button, nullptr);
  manager->VProcessInput(XUI::MSG_BUTTON_UP, POINT3INT(), button, nullptr);
}

bool InitProgramManager() {
  // Static, because the program's manager keeps running with these objects after this function
  // returns.
  static FakeResources resources;
  static FakeRenderer renderer;
  static FakeMedia media;
  static XUI::CXUI_HotKeyModifier modifiers;
  static int window;
  XUI::tagXUIInitDesc desc;
  desc.resourceManager = &resources;
  desc.renderer = &renderer;
  desc.mediaPlayer = &media;
  desc.hotKeyModifier = &modifiers;
  desc.scriptHook = &RecordScript;
  desc.gameWindow = &window;
  desc.instance = &window;
  return XUI::CXUI_Manager::Instance().Init(desc, false);
}

}  // namespace xuitest
