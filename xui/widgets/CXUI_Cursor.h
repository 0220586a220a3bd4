#pragma once
// The mouse cursor drawn by the game ("CURSOR"): one window for the whole
// library that follows the mouse, shows a cell of the cursor sheet for the
// cursor kind and the left button, and reports clicks to the cursor click
// hook (icon drag and drop).
#include <cstdint>

#include "xui/base/CXUI_Wnd.h"
#include "xui/base/tagIconRecord.h"

namespace XUI {

class CXUI_Cursor : public CXUI_Wnd {
 public:
  // The library's cursor, made on first use and never destroyed.
  static CXUI_Cursor& Instance();

  CXUI_Wnd* VCreate() override { return &Instance(); }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRefresh() override;
  CXUI_Wnd* VClone() override { return nullptr; }

  void SetCursorState(int32_t kind) { kind_ = kind; }
  int32_t CursorState() const { return kind_; }
  void ReleaseCursorImage();
  // The icon record the cursor carries; group 0 carries nothing.
  const tagIconRecord& CarriedIcon() const { return carried_; }
  void SetCarriedIcon(const tagIconRecord& record) { carried_ = record; }
  // The cell of the 2 x 4 sheet drawn now.
  int32_t Cell() const { return (IsMouseDown() ? 2 : 1) + 2 * kind_; }

 private:
  CXUI_Cursor() = default;

  int32_t kind_ = 0;
  int32_t leftState_ = 0;
  int32_t rightState_ = 0;
  tagIconRecord carried_;
};

}  // namespace XUI
