#pragma once
// A script element that became a window ("SCRIPT" without text).
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_Script : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Script; }
  int32_t VType() const override { return TYPE_SCRIPT; }
  CXUI_Wnd* VClone() override {
    CXUI_Script* copy = new CXUI_Script;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
