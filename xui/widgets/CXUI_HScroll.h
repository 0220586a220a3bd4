#pragma once
// A horizontal slider ("HSCROLL") holding a value between a minimum and a
// maximum, shown by a thumb child that is dragged or moved by clicking the
// track. Reports moves at once and value changes on the next tick.
#include <cstdint>
#include <string>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_HScroll : public CXUI_Wnd {
 public:
  static constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005);

  CXUI_Wnd* VCreate() override { return new CXUI_HScroll; }
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  // The thumb goes with the other children.
  void VRemoveAllChild(bool closed) override;
  CXUI_Wnd* VClone() override;
  virtual void SetThumbFromValue();
  virtual int32_t SetValueFromThumb();

  // 0 set, 1 unchanged, E_FAIL outside [minimum, maximum].
  int32_t SetValue(int32_t value);
  int32_t GetValue() const { return value_; }
  int32_t GetMax() const { return max_; }
  void SetMin(int32_t min) { min_ = min; }
  void SetMax(int32_t max) { max_ = max; }
  bool ChangePending() const { return changePending_; }
  CXUI_Wnd* GetThumb();

 private:
  int32_t Track();
  void MoveThumb(int32_t x);

  int32_t min_ = 0;
  int32_t max_ = 100;
  std::wstring thumbId_;
  int32_t value_ = 0;
  bool changePending_ = false;
  CXUI_Wnd* thumb_ = nullptr;
};

}  // namespace XUI
