#pragma once
// A tab strip ("TAB"); switching is done by scripts.
#include "xui/base/WndType.h"
#include "xui/widgets/CXUI_Control.h"

namespace XUI {

class CXUI_Tab : public CXUI_Control {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Tab; }
  int32_t VType() const override { return TYPE_TAB; }
  CXUI_Wnd* VClone() override {
    CXUI_Tab* copy = new CXUI_Tab;
    copy->CopyFrom(*this);
    return copy;
  }
};

}  // namespace XUI
