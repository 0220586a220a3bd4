#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The personal shop's visit question.
constexpr int32_t kVisitShopBox = 65;
// The question before a held trigger's action.
constexpr int32_t kHeldTriggerBox = 85;

}  // namespace

// The box stays open: its layout script closes it.
void lwUIWnd::OnOk() const {
  if (window_ == nullptr) return;
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(window_->Parent());
  if (box == nullptr) return;
  const XUI::CXUI_MsgBox::CallRecord record = box->Record();
  switch (record.kind) {
    case kVisitShopBox:
      UIScriptServices().RequestVendorEnter(record.owner);
      break;
    case kHeldTriggerBox:
      UIScriptServices().ConfirmHeldTrigger();
      break;
    case UIMessageBoxes::kQuitBoxType:
      UIScriptServices().ConfirmQuit();
      break;
    default:
      break;
  }
}
