// Layout and state of a window: where it is, how large, aligned, faded,
// scaled and turned, its input flags, the owner-bound forms, and the screen
// resolution and display modes.
#include "client/uiscript/lwUIWnd.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowPoints.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_HScroll.h"
#include "xui/widgets/CXUI_List.h"

lwPoint2 lwUIWnd::GetLocation() const {
  if (window_ == nullptr) {
    LogNoSelf("GetLocation");
    return lwPoint2();
  }
  return lwPoint2(window_->Location().x, window_->Location().y);
}

lwPoint3 lwUIWnd::GetLocation3() const {
  if (window_ == nullptr) {
    LogNoSelf("GetLocation3");
    return lwPoint3();
  }
  const POINT3INT location = window_->Location();
  return lwPoint3(static_cast<float>(location.x), static_cast<float>(location.y), static_cast<float>(location.z));
}

lwPoint2 lwUIWnd::GetTotalLocation() const {
  if (window_ == nullptr) {
    LogNoSelf("GetTotalLocation");
    return lwPoint2();
  }
  return lwPoint2(window_->TotalLocation().x, window_->TotalLocation().y);
}

lwPoint2 lwUIWnd::GetSize() const { return window_ != nullptr ? lwPoint2(window_->VGetSize()) : lwPoint2(); }

int32_t lwUIWnd::GetWidth() const { return window_ != nullptr ? window_->Width() : 0; }

int32_t lwUIWnd::GetHeight() const { return window_ != nullptr ? window_->Height() : 0; }

int32_t lwUIWnd::GetAlignX() const { return window_ != nullptr ? window_->AlignX() : 0; }

int32_t lwUIWnd::GetAlignY() const { return window_ != nullptr ? window_->AlignY() : 0; }

bool lwUIWnd::GetPriority() const { return window_ != nullptr && window_->Priority() != 0; }

float lwUIWnd::GetAlpha() const { return window_ != nullptr ? window_->Alpha() : 0.0f; }

float lwUIWnd::GetMaxAlpha() const { return window_ != nullptr ? window_->MaxAlpha() : 1.0f; }

float lwUIWnd::GetScale() const { return window_ != nullptr ? window_->Scale() : 0.0f; }

float lwUIWnd::GetSizeScale() const { return window_ != nullptr ? window_->Scale() : 1.0f; }

lwPoint2F lwUIWnd::GetScaleCenter() const {
  return window_ != nullptr ? lwPoint2F(window_->ScaleCenterX(), window_->ScaleCenterY()) : lwPoint2F();
}

float lwUIWnd::GetRotationDeg() const { return window_ != nullptr ? window_->RotationDeg() : 0.0f; }

lwPoint2F lwUIWnd::GetRotationCenter() const {
  return window_ != nullptr ? lwPoint2F(window_->RotationCenterX(), window_->RotationCenterY()) : lwPoint2F();
}

bool lwUIWnd::IsVisible() const {
  if (window_ == nullptr) {
    LogNoSelf("IsVisible");
    return false;
  }
  return window_->VVisibleFlag();
}

bool lwUIWnd::IsFocus() const { return window_ != nullptr && window_->VIsEditFocus(); }

bool lwUIWnd::GetEnable() const { return window_ != nullptr && window_->IsEnable(); }

bool lwUIWnd::GetCanDrag() const { return window_ != nullptr && window_->CanDrag(); }

bool lwUIWnd::IsMouseDown() const {
  if (window_ == nullptr) {
    LogNoSelf("IsMouseDown");
    return false;
  }
  return window_->IsMouseDown();
}

int32_t lwUIWnd::GetState() const { return window_ != nullptr ? window_->EffectState() : 0; }

bool lwUIWnd::IsClickLock() const {
  const auto* button = As<XUI::CXUI_CheckButton>();
  return button != nullptr && button->IsClickLock();
}

int32_t lwUIWnd::GetScrollCur() const {
  const auto* scroll = As<XUI::CXUI_HScroll>();
  return scroll != nullptr ? scroll->GetValue() : 0;
}

int32_t lwUIWnd::GetScrollMax() const {
  const auto* scroll = As<XUI::CXUI_HScroll>();
  return scroll != nullptr ? scroll->GetMax() : 0;
}

void lwUIWnd::AdjustMiddleBtnPos() {
  if (auto* list = As<XUI::CXUI_List>()) {
    list->VAdjustMiddleBtnPos();
  } else if (auto* scroll = As<XUI::CXUI_HScroll>()) {
    scroll->SetThumbFromValue();
  }
}

void lwUIWnd::DownWheal() {
  if (window_ != nullptr) window_->VDownWheal();
}

void lwUIWnd::AdjustToOwnerPos() {
  if (As<XUI::CXUI_Form>() == nullptr) {
    LogNoSelf("AdjustToOwnerPos");
    return;
  }
  float x = 0.0f, y = 0.0f;
  switch (UIScriptServices().OwnerScreenPoint(window_->OwnerGuid(), x, y)) {
    case UIScreenPoint::Missing:
      window_->VClose();
      return;
    case UIScreenPoint::Hidden:
      return;
    case UIScreenPoint::Shown: {
      const POINT2 screen = XUI::Globals().screenSize;
      window_->VSetLocation(static_cast<int32_t>(static_cast<float>(screen.x) * x),
                            static_cast<int32_t>(static_cast<float>(screen.y) * (1.0f - y)), true);
      return;
    }
  }
}

lwPoint2 lwUIWnd::GetResolutionGap() const {
  const POINT2 screen = XUI::Globals().screenSize;
  return lwPoint2(screen.x - 1024, screen.y - 768);
}

int32_t lwUIWnd::GetResolutionModeCount() const {
  return static_cast<int32_t>(UIScriptServices().DisplayModes().size());
}

lwPoint2 lwUIWnd::GetResolutionSize(int32_t index) const {
  const std::vector<UIDisplayMode> modes = UIScriptServices().DisplayModes();
  if (index < 0 || static_cast<size_t>(index) >= modes.size() || modes[static_cast<size_t>(index)].bits != 32) {
    return lwPoint2();
  }
  const UIDisplayMode& mode = modes[static_cast<size_t>(index)];
  return lwPoint2(static_cast<int32_t>(mode.width), static_cast<int32_t>(mode.height));
}

bool lwUIWnd::IsWideResolution(uint32_t width, uint32_t height) const { return IsWideScreenRatio(width, height); }
