#include "xui/widgets/CXUI_Full_Form.h"

#include <algorithm>
#include <utility>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"

namespace XUI {

int32_t CXUI_Full_Form::VType() const { return TYPE_FULL_FORM; }

void CXUI_Full_Form::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  if (name == L"X" || name == L"Y") designLocation_ = POINT2(Location().x, Location().y);
  if (name == L"W" || name == L"H") designSize_ = VGetSize();
}

void CXUI_Full_Form::VScale(float factor) {
  SetScale(factor + factor * 0.0013f);
  VSetLocation(static_cast<int32_t>(static_cast<float>(designLocation_.x) * factor),
               static_cast<int32_t>(static_cast<float>(designLocation_.y) * factor), true);
  SetSize(static_cast<int32_t>(static_cast<float>(designSize_.x) * factor) + 1,
          static_cast<int32_t>(static_cast<float>(designSize_.y) * factor) + 1, true);
  // A window scales relative to its geometry: the form is fitted at its
  // creation and at every call, so its children start again from the
  // layout's geometry each time instead of growing by the factor again.
  RestoreChildDesign();
  for (CXUI_Wnd* child : Children()) child->VScale(factor);
}

void CXUI_Full_Form::RestoreChildDesign() {
  std::vector<ChildDesign> seen;
  RestoreDesignBelow(*this, seen);
  childDesign_ = std::move(seen);
}

// A window met for the first time is at its layout geometry (the form's
// first fit comes after the layout made it); only windows still below the
// form are kept.
void CXUI_Full_Form::RestoreDesignBelow(CXUI_Wnd& window, std::vector<ChildDesign>& seen) {
  for (CXUI_Wnd* child : window.Children()) {
    const auto known = std::find_if(childDesign_.begin(), childDesign_.end(),
                                    [child](const ChildDesign& design) { return design.window == child; });
    if (known != childDesign_.end()) {
      child->SetSize(known->size.x, known->size.y, false);
      child->VSetLocation3(known->location, false);
    }
    seen.push_back(known != childDesign_.end() ? *known : ChildDesign{child, child->Location(), child->VGetSize()});
    RestoreDesignBelow(*child, seen);
  }
}

void CXUI_Full_Form::VAlign() {
  // A form without a design size cannot be fitted; it keeps its geometry.
  if (Parent() != nullptr || designSize_.x <= 0 || designSize_.y <= 0) return;
  const POINT2 screen = Globals().screenSize;
  const float sx = static_cast<float>(screen.x) / static_cast<float>(designSize_.x);
  const float sy = static_cast<float>(screen.y) / static_cast<float>(designSize_.y);
  VScale(std::max(sx, sy));
  VSetLocation((screen.x - Width()) / 2, (screen.y - Height()) / 2, true);
}

void CXUI_Full_Form::VOnCall() {
  CXUI_Wnd::VOnCall();
  VAlign();
}

void CXUI_Full_Form::VSetLocation3(int32_t x, int32_t y, int32_t z, bool notify) {
  if (Parent() != nullptr) {
    CXUI_Wnd::VSetLocation3(x, y, z, notify);
    return;
  }
  StoreLocation(POINT3INT(x, y, z), notify);
}

}  // namespace XUI
