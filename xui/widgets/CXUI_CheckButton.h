#pragma once
// A button that keeps a checked state ("CHECK_BUTTON"), toggled by a left
// press and shown as a cell of the button image.
#include "xui/widgets/CXUI_Button.h"

namespace XUI {

class CXUI_CheckButton : public CXUI_Button {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_CheckButton; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  bool VDisplay() override;
  bool VTick(uint32_t now) override;
  CXUI_Wnd* VClone() override;
  void VDisable(bool disabled) override;

  void SetCheckState(bool checked);
  bool GetCheckState() const { return checked_; }
  // The tab a set of check buttons has selected; scripts set and clear it.
  void SetSelected(bool selected) { selected_ = selected; }
  bool IsSelected() const { return selected_; }
  void SetClickLock(bool on) { clickLock_ = on; }
  bool IsClickLock() const { return clickLock_; }
  // The cell shown: 1 unchecked, 3 checked, 4 disabled.
  int32_t CheckCell() const { return checkState_; }

 private:
  void RecomputeCheckState(bool boldFirst);

  bool checked_ = false;
  bool selected_ = false;
  bool clickLock_ = false;
  int32_t checkState_ = 1;
};

}  // namespace XUI
