// Window layouts: the bytes as the XML text of a layout, read into window
// templates by a fresh window manager's layout reader; then every top-level
// window is opened, ticked and closed, as a game opens the windows of its
// layouts.
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "xui/manager/CXUI_Manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XUI::CXUI_Manager kManager;
  if (!kManager.Reader().ParseText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  std::vector<std::wstring> ids;
  for (const auto& child : kManager.Reader().Root().children) ids.push_back(child.first);
  for (const std::wstring& id : ids) kManager.Activate(id, false, L"");
  kManager.VTickActive();
  kManager.CloseAll();
  return 0;
}
