#pragma once
// A script carrier ("SCRIPT"): never drawn, never takes input.
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_Script : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Script; }
  int32_t VType() const override { return TYPE_SCRIPT; }
  bool VDisplay() override { return false; }
  bool VPeekEvent(int32_t, POINT3INT, int32_t&) override { return false; }
  CXUI_Wnd* VClone() override {
    CXUI_Script* copy = new CXUI_Script;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
