#pragma once
// A key-script carrier ("HOTKEY"): never drawn, never takes input.
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_HotKey : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_HotKey; }
  int32_t VType() const override { return TYPE_HOTKEY; }
  bool VDisplay() override { return false; }
  bool VPeekEvent(int32_t, POINT3INT, int32_t&) override { return false; }
  CXUI_Wnd* VClone() override {
    CXUI_HotKey* copy = new CXUI_HotKey;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
