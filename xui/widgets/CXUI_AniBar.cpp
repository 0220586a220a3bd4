/*
 * Draws a gauge whose shown level follows the value it was last given. SetNow sets the target,
 * VTick moves current_ towards it by an even fall, a timed fill or a jump, and VDisplay turns the
 * level into a cropped cell of the bar image. SetDuration derives the end time from the start
 * time, so SetStartTime has to come before it. The bar holds its own image handle, which
 * SetBarImage swaps and the destructor gives back.
 */
#include "xui/widgets/CXUI_AniBar.h"

#include <algorithm>
#include <cmath>

#include "xui/AttributeNumbers.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

CXUI_AniBar::~CXUI_AniBar() {
  if (barImage_ != 0 && Globals().resourceManager != nullptr) Globals().resourceManager->ReleaseResource(barImage_);
}

int32_t CXUI_AniBar::VType() const { return TYPE_ANI_BAR; }

void CXUI_AniBar::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  if (name == L"BAR_IMG") {
    SetBarImage(value);
  } else if (name == L"BAR_IMG_W") {
    barImageSize_.x = Int(value);
  } else if (name == L"BAR_IMG_H") {
    barImageSize_.y = Int(value);
  } else if (name == L"BAR_COUNT") {
    barCount_ = Int(value);
  } else if (name == L"BAR_TYPE") {
    barType_ = Int(value);
  } else if (name == L"BAR_SMOOTH") {
    smooth_ = Int(value) != 0;
  } else if (name == L"BAR_REVERSE") {
    reverse_ = Int(value) != 0;
  } else if (name == L"BAR_IS_VERTICAL") {
    vertical_ = Int(value) != 0;
  }
}

bool CXUI_AniBar::SetBarImage(const std::wstring& path) {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (resources == nullptr) return false;
  // The new image is fetched before the old one is released, so a failed lookup leaves the bar
  // with its old path and handle.
  const ResourceHandle image = resources->GetResource(path);
  if (image == 0) return false;
  if (barImage_ != 0) resources->ReleaseResource(barImage_);
  barImagePath_ = path;
  barImage_ = image;
  return true;
}

void CXUI_AniBar::SetMax(int32_t max) {
  if (max != max_) SetInvalidate(true);
  max_ = max;
}

void CXUI_AniBar::SetNow(int32_t value) {
  if (value != value_) {
    // A new target restarts the smoothing span that VTick counts down while the bar falls.
    remainingSmooth_ = 1000.0f;
    SetInvalidate(true);
  }
  value_ = value;
}

void CXUI_AniBar::SetCurrent(int32_t current) {
  if (current != current_) SetInvalidate(true);
  current_ = current;
}

void CXUI_AniBar::SetDuration(uint32_t ms) {
  duration_ = ms;
  endTime_ = startTime_ + ms;
}

bool CXUI_AniBar::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (VIsVisible() && !IsClosed() && IsEnable()) HandleInput(message, movement, code);
  return false;
}

bool CXUI_AniBar::VTick(uint32_t now) {
  // Taken before the base tick, so the span still counts from the previous tick if that call moves
  // the last tick time.
  const uint32_t elapsed = now - LastTickTime();
  if (!CXUI_Wnd::VTick(now)) return false;
  if (!smooth_) {
    SetCurrent(value_);
    return false;
  }
  if (current_ == value_) return true;
  if (endTime_ == 0 && current_ > value_) {
    // Dividing by the time left keeps the fall even: from 100 to 50 with ticks 100 apart, the
    // first step is 50 x 100 / 1000 = 5 and the next 45 x 100 / 900 = 5.
    const float step = static_cast<float>(static_cast<uint32_t>(current_ - value_) * elapsed) / remainingSmooth_;
    int32_t next = static_cast<int32_t>(static_cast<float>(current_) - step);
    remainingSmooth_ -= static_cast<float>(elapsed);
    if (remainingSmooth_ <= 0.0f) remainingSmooth_ = 1000.0f;
    if (next <= value_) next = value_;
    SetCurrent(next);
    return true;
  }
  // The signed difference survives a wrap of the tick counter: an end of 0x10 seen at 0xFFFFFFF0
  // is still 32 ahead.
  if (static_cast<int32_t>(endTime_ - now) <= 0) {
    SetCurrent(value_);
    endTime_ = 0;
    return true;
  }
  // Before the start the bar is empty; a duration of 0 counts as 1.
  const int32_t sinceStart = std::max(0, static_cast<int32_t>(now - startTime_));
  const float part = static_cast<float>(sinceStart) / static_cast<float>(std::max<uint32_t>(duration_, 1));
  // The fill aims at the maximum, not at the value: with a maximum of 200 and a duration of 1000,
  // the bar shows 50 after 250. A value of 100 is passed just after 500, where the level is
  // clamped and the timing ends.
  int32_t next = static_cast<int32_t>(static_cast<float>(max_) * part);
  if (next > value_) {
    next = value_;
    endTime_ = 0;
  }
  SetCurrent(next);
  return true;
}

bool CXUI_AniBar::VDisplay() {
  if (!CXUI_Wnd::VDisplay() || max_ < 1 || value_ < 1) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (barImage_ == 0 || renderer == nullptr) return true;
  AlphaStep();
  // A bar count below 1 counts as 1, and a segment is at least 1 wide, so
  // nothing divides by 0.
  const int32_t count = std::max(1, barCount_);
  float fraction = 0.0f;
  int32_t segment = 0;
  bool full = false;
  if (barType_ == 2 || barType_ == 3) {
    // These two types show the target itself, so smoothing does not affect them and they never
    // count as full.
    fraction = static_cast<float>(value_) / static_cast<float>(max_);
  } else {
    // With a maximum of 100 and 4 segments, per is 25, and a level of 60 gives segment 2 and a
    // fraction of 10 / 25 = 0.4. At 100 the remainder is 0, so the full flag adds one whole
    // segment to give 1 instead of an empty bar.
    const int32_t per = std::max(1, max_ / count);
    segment = current_ / per;
    full = segment == count;
    fraction = static_cast<float>(current_ % per + (full ? per : 0)) / static_cast<float>(per);
  }
  fraction_ = fraction;
  // Fires once; the flag stays set until SetFullFired clears it.
  if (!fullFired_ && full && fraction >= 0.99999f) {
    FireEvent(ON_BAR_FULL);
    fullFired_ = true;
  }
  fraction = std::min(fraction, 1.0f);
  if (barType_ == 1) fraction = 1.0f - fraction;

  SDrawRecord record;
  record.grayscale = GrayScale();
  record.imageSize = barImageSize_;
  if (vertical_) {
    record.cellSize = POINT2(barImageSize_.x / count, static_cast<int32_t>(static_cast<float>(barImageSize_.y) * fraction));
    if (reverse_) record.cellSize.y = -record.cellSize.y;
  } else {
    record.cellSize = POINT2(static_cast<int32_t>(static_cast<float>(barImageSize_.x) * fraction), barImageSize_.y / count);
    if (reverse_) record.cellSize.x = -record.cellSize.x;
  }
  if (barType_ == 2) {
    const float step = 1.0f / static_cast<float>(count);
    int32_t n = 0;
    while (static_cast<float>(n) * step < fraction) ++n;
    // With 4 cells and a fraction of 0.6, n stops at 3 and cell 2 is chosen. The clamp to 1 above
    // keeps n from running past the count.
    SetUVIndex(count - n + 1);
  } else if (barType_ != 3) {
    // Cells count from 1, hence segment + 1; a full bar stays on the last cell, as one more would
    // lie outside the image.
    SetUVInfo(SUVInfo(UVInfo().U, UVInfo().V, full ? segment : segment + 1));
  }
  record.uv = UVInfo();
  record.position = TotalLocation();
  record.clip = ClipRect();
  record.alpha = Alpha();
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  renderer->VRenderSprite(barImage_, barDrawIndex_, record, true);
  return true;
}

CXUI_Wnd* CXUI_AniBar::VClone() {
  CXUI_AniBar* copy = new CXUI_AniBar;
  copy->CopyFrom(*this);
  copy->value_ = value_;
  copy->max_ = max_;
  copy->current_ = current_;
  copy->barImageSize_ = barImageSize_;
  // The copy fetches a handle of its own, because each bar releases its handle when destroyed.
  copy->SetBarImage(barImagePath_);
  copy->barDrawIndex_ = barDrawIndex_;
  copy->barCount_ = barCount_;
  copy->startTime_ = startTime_;
  copy->closeTime_ = closeTime_;
  copy->SetDuration(duration_);
  copy->remainingSmooth_ = remainingSmooth_;
  copy->barType_ = barType_;
  copy->fullFired_ = fullFired_;
  copy->fraction_ = fraction_;
  copy->reverse_ = reverse_;
  copy->smooth_ = smooth_;
  copy->vertical_ = vertical_;
  return copy;
}

}  // namespace XUI
