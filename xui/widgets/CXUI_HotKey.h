#pragma once
// A hot-key element that became a window ("HOTKEY").
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_HotKey : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_HotKey; }
  int32_t VType() const override { return TYPE_HOTKEY; }
  CXUI_Wnd* VClone() override {
    CXUI_HotKey* copy = new CXUI_HotKey;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
