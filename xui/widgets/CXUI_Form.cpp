/*
 * Adds a background flag to the plain window: a nonzero NO_BG clears it, zero or non-numeric text
 * sets it, and CopyFormFrom carries it into clones along with the window's own state.
 */
#include "xui/widgets/CXUI_Form.h"

#include "platform/crt/Integer.h"
#include "xui/base/WndType.h"

namespace XUI {

int32_t CXUI_Form::VType() const { return TYPE_FORM; }

void CXUI_Form::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  if (name == L"NO_BG") background_ = crt::_wtoi(value.c_str()) == 0;
}

CXUI_Wnd* CXUI_Form::VClone() {
  CXUI_Form* copy = new CXUI_Form;
  copy->CopyFormFrom(*this);
  return copy;
}

void CXUI_Form::CopyFormFrom(CXUI_Form& source) {
  CopyFrom(source);
  background_ = source.background_;
}

}  // namespace XUI
