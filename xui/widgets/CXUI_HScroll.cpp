/*
 * Keeps an integer value and the horizontal place of a child window in step. Setting a value moves
 * the thumb through SetThumbFromValue, and moving the thumb by input recomputes the value through
 * SetValueFromThumb. Either path can raise changePending_, which VTick turns into one
 * ON_SCROLL_VALUE_CHANGED, while VPeekEvent fires ON_SCROLL_MOVE straight away. MIN and MAX must
 * be registered before CUR, which is checked against them.
 */
#include "xui/widgets/CXUI_HScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"

namespace XUI {

void CXUI_HScroll::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"BTN") {
    thumbId_ = value;
    thumb_ = GetControl(thumbId_);
  } else if (name == L"MIN") {
    min_ = number;
  } else if (name == L"MAX") {
    max_ = number;
  } else if (name == L"CUR") {
    SetValue(number);
  }
}

CXUI_Wnd* CXUI_HScroll::GetThumb() {
  if (thumb_ == nullptr) thumb_ = GetControl(thumbId_);
  return thumb_;
}

int32_t CXUI_HScroll::Track() { return Width() - (GetThumb() != nullptr ? thumb_->Width() : 0); }

int32_t CXUI_HScroll::SetValue(int32_t value) {
  if (value == value_) return 1;
  if (value < min_ || value > max_) return E_FAIL;
  value_ = value;
  // The thumb stands on whole pixels, and SetThumbFromValue reads the value back from it, so the
  // stored value can differ from the one passed in. With 0 to 100 and a track of 40, 33 puts the
  // thumb at 13 and is kept as 32.
  SetThumbFromValue();
  changePending_ = true;
  return 0;
}

void CXUI_HScroll::SetThumbFromValue() {
  // The value maps to the thumb as (value - minimum) / (maximum - minimum),
  // the same both ways.
  const int32_t span = max_ - min_;
  float ratio = 0.0f;
  if (value_ > min_ && span > 0) ratio = std::min(1.0f, static_cast<float>(value_ - min_) / static_cast<float>(span));
  if (GetThumb() == nullptr) return;
  const int32_t x = static_cast<int32_t>(std::ceil(static_cast<float>(Track()) * ratio - 0.5f));
  thumb_->VSetLocation(x, thumb_->Location().y, true);
  SetValueFromThumb();
}

int32_t CXUI_HScroll::SetValueFromThumb() {
  if (GetThumb() == nullptr) return 0;
  const int32_t track = Track();
  // A track of 0 leaves the thumb nowhere to go: the value is the minimum.
  const float ratio = track > 0 ? static_cast<float>(thumb_->Location().x) / static_cast<float>(track) : 0.0f;
  int32_t v = min_ + static_cast<int32_t>(static_cast<float>(max_ - min_) * ratio);
  if (v <= min_) v = min_;
  if (v != value_) {
    value_ = v;
    changePending_ = true;
  }
  return v;
}

void CXUI_HScroll::MoveThumb(int32_t x) {
  x = std::min(std::max(x, 0), Track());
  thumb_->VSetLocation3(x, thumb_->Location().y, thumb_->Location().z, true);
}

bool CXUI_HScroll::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsMouseOver()) return false;
  if (GetThumb() == nullptr) return HandleInput(message, movement, code);
  int32_t thumbCode = code;
  const bool thumbTook = thumb_->VPeekEvent(message, movement, thumbCode);
  // Scripts run meanwhile may have taken the thumb away.
  if (GetThumb() == nullptr) return true;
  if (thumbTook) {
    if (!(IsEnable() && message == MSG_MOUSE_MOVE && thumb_->IsMouseDown())) return true;
    MoveThumb(thumb_->Location().x + movement.x);
  } else {
    const bool took = HandleInput(message, movement, code);
    if (GetThumb() == nullptr || !(took && IsEnable() && IsMouseDown() && message == MSG_BUTTON_DOWN)) return true;
    // Brings the thumb's left edge under the cursor: a thumb at 10 whose total location is 110 and
    // a click at 150 give 10 + 40 = 50, before MoveThumb limits it to the track.
    MoveThumb(thumb_->Location().x + (Globals().mousePos.x - thumb_->TotalLocation().x));
  }
  SetValueFromThumb();
  FireEvent(ON_SCROLL_MOVE);
  return true;
}

void CXUI_HScroll::VRemoveAllChild(bool closed) {
  CXUI_Wnd::VRemoveAllChild(closed);
  thumb_ = nullptr;
}

bool CXUI_HScroll::VTick(uint32_t now) {
  if (!CXUI_Wnd::VTick(now)) return false;
  // A held thumb delays the report, so a drag over many values ends in one event. The flag drops
  // before the event fires, so a value set by its handler is reported on a later tick.
  if (changePending_ && (GetThumb() == nullptr || !thumb_->IsMouseDown())) {
    changePending_ = false;
    FireEvent(ON_SCROLL_VALUE_CHANGED);
  }
  return true;
}

void CXUI_HScroll::VRefresh() {
  CXUI_Wnd::VRefresh();
  SetThumbFromValue();
  changePending_ = false;
}

CXUI_Wnd* CXUI_HScroll::VClone() {
  CXUI_HScroll* copy = new CXUI_HScroll;
  copy->CopyFrom(*this);
  copy->min_ = min_;
  copy->max_ = max_;
  // Only the id is copied, so the clone looks up its own thumb.
  copy->thumbId_ = thumbId_;
  return copy;
}

}  // namespace XUI
