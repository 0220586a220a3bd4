#pragma once
// A gauge bar ("ANI_BAR"): draws part of its bar image in proportion to a
// value, follows changes smoothly or over a set duration, and reports when
// it fills up.
#include <cstdint>
#include <string>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_AniBar : public CXUI_Wnd {
 public:
  ~CXUI_AniBar() override;

  CXUI_Wnd* VCreate() override { return new CXUI_AniBar; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  bool VDisplay() override;
  bool VTick(uint32_t now) override;
  CXUI_Wnd* VClone() override;

  bool SetBarImage(const std::wstring& path);
  void SetMax(int32_t max);
  int32_t Max() const { return max_; }
  void SetNow(int32_t value);
  int32_t Now() const { return value_; }
  void SetCurrent(int32_t current);
  int32_t Current() const { return current_; }
  void SetDuration(uint32_t ms);
  void SetStartTime(uint32_t tick) { startTime_ = tick; }
  uint32_t StartTime() const { return startTime_; }
  // BAR_TYPE: 1 counts down and closes its parent when full.
  int32_t BarType() const { return barType_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }
  void SetCloseTime(uint32_t ms) { closeTime_ = ms; }
  uint32_t CloseTime() const { return closeTime_; }
  uint32_t EndTime() const { return endTime_; }
  void SetFullFired(bool fired) { fullFired_ = fired; }
  bool FullFired() const { return fullFired_; }
  float Fraction() const { return fraction_; }

 private:
  int32_t max_ = 0;
  int32_t value_ = 0;
  int32_t current_ = 0;
  std::wstring barImagePath_;
  ResourceHandle barImage_ = 0;
  POINT2 barImageSize_;
  int32_t barDrawIndex_ = -1;
  int32_t barCount_ = 1;
  uint32_t startTime_ = 0;
  uint32_t closeTime_ = 0;
  uint32_t endTime_ = 0;
  uint32_t duration_ = 0;
  float remainingSmooth_ = 0.0f;
  int32_t barType_ = 0;
  bool fullFired_ = false;
  float fraction_ = 0.0f;
  bool smooth_ = true;
  bool reverse_ = false;
  bool vertical_ = false;
};

}  // namespace XUI
