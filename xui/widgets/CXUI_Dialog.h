#pragma once
// A dialog form ("DIALOG"): a form that reads only the window's attributes.
#include "xui/base/WndType.h"
#include "xui/widgets/CXUI_Form.h"

namespace XUI {

class CXUI_Dialog : public CXUI_Form {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Dialog; }
  int32_t VType() const override { return TYPE_DIALOG; }
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override {
    CXUI_Wnd::VRegistAttr(name, value);
  }
  CXUI_Wnd* VClone() override {
    CXUI_Dialog* copy = new CXUI_Dialog;
    copy->CopyFormFrom(*this);
    return copy;
  }
};

}  // namespace XUI
