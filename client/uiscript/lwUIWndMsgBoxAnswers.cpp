/*
 * Lets scripts answer and set up message boxes through a window handle. OnOk and OnCancel run on a
 * control whose direct parent is the box, while MsgBoxType and MsgBoxOwnerGuid run on the box
 * itself and write into its record. On any other window the cast fails and the call does nothing.
 */
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

XUI::CXUI_MsgBox* BoxOf(XUI::CXUI_Wnd* control) {
  return control != nullptr ? dynamic_cast<XUI::CXUI_MsgBox*>(control->Parent()) : nullptr;
}

}  // namespace

void lwUIWnd::OnOk() const {
  if (XUI::CXUI_MsgBox* box = BoxOf(window_)) UIMsgBoxAnswers::AnswerOk(*box);
}

void lwUIWnd::OnCancel() const {
  // The cancel answer also takes the control that was used; window_ is non-null here because BoxOf
  // found a box through it.
  if (XUI::CXUI_MsgBox* box = BoxOf(window_)) UIMsgBoxAnswers::AnswerCancel(*box, *window_);
}

void lwUIWnd::MsgBoxType(int32_t type) const {
  if (auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(window_)) box->Record().kind = type;
}

void lwUIWnd::MsgBoxOwnerGuid(lwGUID owner) const {
  if (auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(window_)) box->Record().owner = owner.GetGUID();
}
