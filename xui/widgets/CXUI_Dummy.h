#pragma once
// An invisible grouping window ("DUMMY"): shows its children only when
// asked, lets events through after creation and handles the pointer without
// taking the keyboard focus; dragging it drags its parent.
#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Dummy : public CXUI_Wnd {
 public:
  CXUI_Dummy();
  ~CXUI_Dummy() override;

  CXUI_Wnd* VCreate() override { return new CXUI_Dummy; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  CXUI_Wnd* VClone() override;
  virtual bool VHandlePointer(int32_t message, POINT3INT movement, int32_t code);

  // The dummy under the pointer (one for the library).
  static CXUI_Dummy*& Hovered();

 private:
  bool showChildren_ = false;
};

}  // namespace XUI
