// Window layouts: the bytes as the XML text of a layout, read into window
// templates by a fresh window manager's layout reader.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "xui/manager/CXUI_Manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XUI::CXUI_Manager kManager;
  kManager.Reader().ParseText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
