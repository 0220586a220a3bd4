#pragma once
// A global key-script carrier ("GLOBAL_HOTKEY").
#include "xui/widgets/CXUI_HotKey.h"

namespace XUI {

class CXUI_GlobalHotkey : public CXUI_HotKey {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_GlobalHotkey; }
  CXUI_Wnd* VClone() override {
    CXUI_GlobalHotkey* copy = new CXUI_GlobalHotkey;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
