#pragma once
// A fading warning text ("WARNING"): centred text only, no image, never
// takes input; its alive time runs out even under the pointer.
#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Warning : public CXUI_Wnd {
 public:
  CXUI_Warning();

  CXUI_Wnd* VCreate() override { return new CXUI_Warning; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t, POINT3INT, int32_t&) override { return false; }
  CXUI_Wnd* VClone() override;
};

}  // namespace XUI
