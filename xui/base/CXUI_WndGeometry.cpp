// Location, size, alignment, scale and the window's rectangles.
#include <algorithm>

#include "base/util/Saturate.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"

namespace XUI {
namespace {

// Sums of positions and sizes, held to 32 bits: scripts may set any value.
int32_t SaturatedSum(int64_t a, int64_t b) { return Kt::SaturateToInt32(a + b); }

// Each coordinate held to 0 .. limit.
POINT2 HoldWithin(int32_t x, int32_t y, POINT2 limit) {
  return POINT2(std::max(0, std::min(x, limit.x)), std::max(0, std::min(y, limit.y)));
}

}  // namespace

bool CXUI_Wnd::AnyAncestorCanClip() const {
  for (const CXUI_Wnd* w = this; w != nullptr; w = w->parent_) {
    if (w->canClip_) return true;
  }
  return false;
}

void CXUI_Wnd::VSetLocation3(int32_t x, int32_t y, int32_t z, bool notify) {
  const POINT3INT target(x, y, z);
  if (parent_ != nullptr) {
    if (target != location_) SetInvalidate(true);
    location_ = target;
  } else if (AnyAncestorCanClip()) {
    location_ = target;
  } else {
    // Both corners are held on the screen's last pixel at most: a window
    // ends one pixel short of the right and bottom edges, and one as large
    // as the screen stands at (-1, -1).
    const POINT2 extent = Globals().ScreenExtent();
    const POINT2 last(extent.x - 1, extent.y - 1);
    const POINT2 topLeft = HoldWithin(x, y, last);
    const POINT2 bottomRight = HoldWithin(SaturatedSum(topLeft.x, size_.x), SaturatedSum(topLeft.y, size_.y), last);
    location_ = POINT3INT(SaturatedSum(bottomRight.x, -int64_t{size_.x}), SaturatedSum(bottomRight.y, -int64_t{size_.y}), z);
  }
  if (!notify) return;
  VRefreshRect();
  VRefreshHitRect(POINT2(location_.x, location_.y), size_);
}

void CXUI_Wnd::StoreLocation(POINT3INT location, bool notify) {
  location_ = location;
  if (!notify) return;
  VRefreshRect();
  VRefreshHitRect(POINT2(location_.x, location_.y), size_);
}

void CXUI_Wnd::VSetLocation(int32_t x, int32_t y, bool notify) { VSetLocation3(x, y, location_.z, notify); }

void CXUI_Wnd::VSetLocation3(POINT3INT location, bool notify) {
  VSetLocation3(location.x, location.y, location.z, notify);
}

void CXUI_Wnd::VSetLocation(POINT2 location, bool notify) { VSetLocation3(location.x, location.y, location_.z, notify); }

void CXUI_Wnd::VSetSize(POINT2 size, bool notify) { SetSize(size.x, size.y, notify); }

POINT2& CXUI_Wnd::VGetSize() { return size_; }

void CXUI_Wnd::SetSize(int32_t width, int32_t height, bool notify) {
  size_ = POINT2(width, height);
  for (CXUI_Wnd* child : children_) child->VAlign();
  SetInvalidate(true);
  if (!notify) return;
  VRefreshRect();
  VRefreshHitRect(POINT2(location_.x, location_.y), size_);
}

void CXUI_Wnd::VAlign() {
  const POINT2 extent = Globals().screenSize;
  const POINT2 own = VGetSize();
  if (alignX_ >= 0) {
    const int64_t free = int64_t{parent_ != nullptr ? parent_->Width() : extent.x} - own.x;
    VSetLocation(Kt::SaturateToInt32(alignX_ * free / 100), location_.y, true);
  }
  if (alignY_ >= 0) {
    const int64_t free = int64_t{parent_ != nullptr ? parent_->Height() : extent.y} - own.y;
    VSetLocation(location_.x, Kt::SaturateToInt32(alignY_ * free / 100), true);
  }
}

void CXUI_Wnd::VScale(float factor) {
  scale_ = factor;
  const POINT2 own = VGetSize();
  VSetLocation(Kt::SaturateToInt32(static_cast<float>(location_.x) * factor),
               Kt::SaturateToInt32(static_cast<float>(location_.y) * factor), true);
  SetSize(Kt::SaturateToInt32(static_cast<float>(own.x) * factor), Kt::SaturateToInt32(static_cast<float>(own.y) * factor),
          true);
  for (CXUI_Wnd* child : children_) child->VScale(factor);
}

void CXUI_Wnd::RefreshOwnRect() {
  totalLocation_ = location_;
  for (const CXUI_Wnd* w = parent_; w != nullptr; w = w->parent_) {
    totalLocation_ = POINT3INT(SaturatedSum(totalLocation_.x, w->location_.x), SaturatedSum(totalLocation_.y, w->location_.y),
                               SaturatedSum(totalLocation_.z, w->location_.z));
  }

  win32::RECT rect = Globals().ScreenRect();
  bool clip = canClip_;
  for (CXUI_Wnd* w = parent_; w != nullptr; w = w->parent_) {
    const POINT3INT p = w->totalLocation_;
    const POINT2 s = w->VGetSize();
    rect.left = std::max(rect.left, p.x);
    rect.top = std::max(rect.top, p.y);
    rect.right = std::min(rect.right, SaturatedSum(p.x, s.x));
    rect.bottom = std::min(rect.bottom, SaturatedSum(p.y, s.y));
    clip = clip || w->canClip_ || (w->useDrawRect_ && !ignoreParentRect_);
  }
  rect.left = std::min(rect.left, rect.right);
  rect.top = std::min(rect.top, rect.bottom);
  drawRect_ = rect;
  clipRect_ = clip ? rect : win32::RECT();
}

void CXUI_Wnd::VRefreshRect() {
  RefreshOwnRect();
  for (CXUI_Wnd* child : children_) child->VRefreshRect();
}

void CXUI_Wnd::VRefreshHitRect(POINT2, POINT2 size) {
  for (CXUI_Wnd* child : children_) {
    child->VRefreshHitRect(POINT2(child->location_.x, child->location_.y), child->VGetSize());
  }
  const POINT3INT p = totalLocation_;
  if (ignoreParentRect_) {
    hitRect_ = win32::RECT{p.x, p.y, SaturatedSum(p.x, size.x), SaturatedSum(p.y, size.y)};
    return;
  }
  hitRect_.left = std::max(p.x, drawRect_.left);
  hitRect_.top = std::max(p.y, drawRect_.top);
  hitRect_.right = std::min(SaturatedSum(p.x, size.x), drawRect_.right);
  hitRect_.bottom = std::min(SaturatedSum(p.y, size.y), drawRect_.bottom);
}

bool CXUI_Wnd::GetClipMargins(win32::RECT& out) const {
  const POINT3INT p = totalLocation_;
  out.left = std::max(0, SaturatedSum(clipRect_.left, -int64_t{p.x}));
  out.top = std::max(0, SaturatedSum(clipRect_.top, -int64_t{p.y}));
  out.right = std::max(0, SaturatedSum(SaturatedSum(p.x, size_.x), -int64_t{clipRect_.right}));
  out.bottom = std::max(0, SaturatedSum(SaturatedSum(p.y, size_.y), -int64_t{clipRect_.bottom}));
  return true;
}

bool CXUI_Wnd::VPickWnd(POINT2 point, CXUI_Wnd*& out) {
  if (!visible_ || !enabled_ || !win32::PtInRect(hitRect_, win32::POINT{point.x, point.y})) return false;
  for (CXUI_Wnd* child : children_) {
    if (child->VPickWnd(point, out)) return true;
  }
  out = this;
  return true;
}

bool CXUI_Wnd::IsMouseOver() const {
  const POINT3INT& mouse = Globals().mousePos;
  return win32::PtInRect(hitRect_, win32::POINT{mouse.x, mouse.y});
}

}  // namespace XUI
