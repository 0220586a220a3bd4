#include "xui/widgets/CXUI_Tab_Element.h"

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

CXUI_Tab_Element::CXUI_Tab_Element() { SetUVInfo(SUVInfo(2, 2, 1)); }

CXUI_Tab_Element::~CXUI_Tab_Element() {
  if (tabImage_ != 0 && Globals().resourceManager != nullptr) Globals().resourceManager->ReleaseResource(tabImage_);
}

int32_t CXUI_Tab_Element::VType() const { return TYPE_TAB_ELEMENT; }

void CXUI_Tab_Element::LoadTabImage(const std::wstring& path) {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (resources == nullptr) return;
  if (tabImage_ != 0) resources->ReleaseResource(tabImage_);
  tabImagePath_ = path;
  tabImage_ = resources->GetResource(path);
}

void CXUI_Tab_Element::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Control::VRegistAttr(name, value);
  if (name == L"TAB_IMG") LoadTabImage(value);
  if (name == L"TAB_IMG_W") tabImageSize_.x = crt::_wtoi(value.c_str());
  if (name == L"TAB_IMG_H") tabImageSize_.y = crt::_wtoi(value.c_str());
}

int32_t CXUI_Tab_Element::StateCell() const {
  if (IsMouseOver()) return 2;
  return IsMouseDown() ? 3 : 1;
}

bool CXUI_Tab_Element::VDisplay() {
  if (!CXUI_Control::VDisplay()) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (tabImage_ == 0 || renderer == nullptr) return true;
  const SUVInfo& uv = UVInfo();
  SDrawRecord record;
  record.grayscale = GrayScale();
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  record.alpha = Alpha();
  record.clip = ClipRect();
  record.position = TotalLocation();
  record.imageSize = tabImageSize_;
  record.cellSize = uv.U != 0 && uv.V != 0 ? POINT2(tabImageSize_.x / uv.U, tabImageSize_.y / uv.V) : tabImageSize_;
  record.uv = SUVInfo(uv.U, uv.V, StateCell());
  renderer->VRenderSprite(tabImage_, DrawIndexSlot(), record, true);
  return true;
}

CXUI_Wnd* CXUI_Tab_Element::VClone() {
  CXUI_Tab_Element* copy = new CXUI_Tab_Element;
  copy->CopyFrom(*this);
  copy->LoadTabImage(tabImagePath_);
  copy->tabImageSize_ = tabImageSize_;
  return copy;
}

}  // namespace XUI
