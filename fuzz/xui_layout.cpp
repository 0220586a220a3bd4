// Window layouts: the bytes as the XML text of a layout, read into window
// templates by a fresh window manager's layout reader; then every top-level
// window is opened, clicked at its middle, ticked, displayed and closed, as
// a game opens and uses the windows of its layouts. The windows' scripts
// are words naming what window scripts can do to windows, so that a layout
// can take windows away while their own events run.
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// "remove_all", "clear_outside" and "close" on the window itself, or with
// "parent_" on its parent; "close_all" and "release_all" on every window.
bool RunLayoutFuzzScript(const std::string& script, XUI::CXUI_Wnd* window) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  std::istringstream words(script);
  for (std::string word; window != nullptr && words >> word;) {
    const bool parental = word.rfind("parent_", 0) == 0;
    XUI::CXUI_Wnd* target = parental ? window->Parent() : window;
    const std::string action = parental ? word.substr(7) : word;
    if (action == "close_all" && manager != nullptr) manager->CloseAll();
    if (action == "release_all" && manager != nullptr) manager->ReleaseAllControl();
    if (target == nullptr) continue;
    if (action == "remove_all") target->VRemoveAllChild(false);
    if (action == "clear_outside") target->DeleteTemporaryChildren();
    if (action == "close") target->VClose();
  }
  return true;
}

void ClickLayoutFuzzWindow(XUI::CXUI_Manager& manager, const XUI::CXUI_Wnd& window) {
  const win32::RECT& rect = window.HitRect();
  const POINT3INT middle((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, 0);
  manager.VProcessInput(XUI::MSG_MOUSE_MOVE, middle - XUI::Globals().mousePos, 0, nullptr);
  manager.VProcessInput(XUI::MSG_BUTTON_DOWN, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
  manager.VProcessInput(XUI::MSG_BUTTON_UP, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XUI::CXUI_Manager kManager;
  if (!kManager.Reader().ParseText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  XUI::Globals().scriptHook = &RunLayoutFuzzScript;
  std::vector<std::wstring> ids;
  for (const auto& child : kManager.Reader().Root().children) ids.push_back(child.first);
  for (const std::wstring& id : ids) kManager.Activate(id, false, L"");
  for (const std::wstring& id : ids) {
    // Looked up afresh: a click may close or release windows.
    if (const XUI::CXUI_Wnd* window = kManager.FindActive(id)) ClickLayoutFuzzWindow(kManager, *window);
  }
  kManager.VTickActive();
  kManager.VDisplay();
  kManager.CloseAll();
  kManager.VDisplay();
  XUI::Globals().scriptHook = nullptr;
  return 0;
}
