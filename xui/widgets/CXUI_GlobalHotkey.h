#pragma once
// A global hot-key element that became a window ("GLOBAL_HOTKEY").
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_GlobalHotkey : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_GlobalHotkey; }
  int32_t VType() const override { return TYPE_HOTKEY; }
  CXUI_Wnd* VClone() override {
    CXUI_GlobalHotkey* copy = new CXUI_GlobalHotkey;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
