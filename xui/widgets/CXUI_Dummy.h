#pragma once
// A window that only holds others ("DUMMY").
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"

namespace XUI {

class CXUI_Dummy : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Dummy; }
  int32_t VType() const override { return TYPE_DUMMY; }
  CXUI_Wnd* VClone() override {
    CXUI_Dummy* copy = new CXUI_Dummy;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
