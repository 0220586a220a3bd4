#pragma once
// A framed pop-up text ("TOOL_TIP") whose height follows its text and whose
// nine-part frame comes from the skin's tooltip images. Closing is one frame
// late: a close request hides it from drawing and input, the next tick or
// call closes it.
#include <array>
#include <cstdint>

#include "xui/widgets/CXUI_Form.h"

namespace XUI {

class CXUI_ToolTip : public CXUI_Form {
 public:
  CXUI_ToolTip();
  ~CXUI_ToolTip() override;

  CXUI_Wnd* VCreate() override { return new CXUI_ToolTip; }
  int32_t VType() const override;
  void VClose() override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  void VOnCall() override;
  CXUI_Wnd* VClone() override;
  void VRebuildText() override;

  bool ClosePending() const { return closePending_; }

 private:
  enum Sheet { BODY, EDGE_TB, EDGE_LR, CORNER, SHEETS };

  void LoadImages();
  void ReleaseImages();

  POINT2 lastTextSize_;
  std::array<ResourceHandle, SHEETS> images_{};
  std::array<int32_t, 9> drawIndices_;
  POINT2 corner_{12, 12};
  bool closePending_ = false;
};

}  // namespace XUI
