#include "xui/widgets/CXUI_Full_Form.h"

#include <algorithm>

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
  for (CXUI_Wnd* child : Children()) child->VScale(factor);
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
