/*
 * Adds a lasting checked flag to the button and draws from a cell of its own. Two states run side
 * by side: the base class's state follows the mouse and affects the text colour, while checkState_
 * follows the checked and enable flags and picks the cell drawn. SetCheckState and VDisable both
 * go through RecomputeCheckState, which keeps cell, colour and outline in step. Display and tick
 * call CXUI_Wnd directly, passing over the push button's versions.
 */
#include "xui/widgets/CXUI_CheckButton.h"

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

int32_t CXUI_CheckButton::VType() const { return TYPE_CHECK_BUTTON; }

void CXUI_CheckButton::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Button::VRegistAttr(name, value);
  if (name == L"BTN_CLICK_LOCK") clickLock_ = crt::_wtoi(value.c_str()) != 0;
}

void CXUI_CheckButton::RecomputeCheckState(bool boldFirst) {
  const int32_t old = checkState_;
  checkState_ = checked_ ? 3 : 1;
  if (!IsEnable()) checkState_ = 4;
  const auto color = [this]() {
    if (ChangesColor()) SetFontColor(checkState_ - 1 <= 5 ? TextColor(checkState_) : 0xFFFFFFFF);
  };
  const auto bold = [this, old]() {
    // The outline flips only on entering or leaving cell 3. Disabling a checked button goes from 3
    // to 4 and flips it, enabling goes back to 3 and restores it, and an unchecked one going from
    // 1 to 4 keeps its outline.
    if (InvertsBold() && ((old == 3) != (checkState_ == 3))) SetFontFlag(FontFlags() ^ FONT_OUTLINE);
  };
  if (boldFirst) {
    bold();
    color();
  } else {
    color();
    bold();
  }
}

void CXUI_CheckButton::SetCheckState(bool checked) {
  checked_ = checked;
  RecomputeCheckState(false);
}

void CXUI_CheckButton::VDisable(bool disabled) {
  // Has to come first, as the recomputation reads the enable flag.
  SetEnable(!disabled);
  RecomputeCheckState(true);
}

bool CXUI_CheckButton::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsEnable()) return false;
  if (!HandleInput(message, movement, code)) return false;
  // The input still counts as handled, but neither the check nor the state changes.
  if (clickLock_ || IsDoubleClick()) return true;
  if (message == MSG_BUTTON_DOWN && IsMouseOver() && code == BUTTON_LEFT) SetCheckState(!checked_);
  int32_t state = 1;
  // Reads the flag after the toggle above: a press that checks the button gives 3, while one that
  // unchecks it falls through to 2.
  if (IsMouseDown() && checked_) {
    state = 3;
  } else if (IsMouseOver()) {
    state = 2;
  }
  // The button was enabled on entry, so this applies when handling the input disabled it.
  if (!IsEnable()) state = 4;
  SetState(state);
  return true;
}

bool CXUI_CheckButton::VDisplay() {
  if (!CXUI_Wnd::VDisplay()) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (ButtonImage() == 0 || renderer == nullptr) return true;
  SDrawRecord record;
  record.grayscale = GrayScale();
  record.imageSize = ButtonImageSize();
  const SUVInfo& uv = UVInfo();
  record.cellSize = uv.U != 0 && uv.V != 0 ? POINT2(record.imageSize.x / uv.U, record.imageSize.y / uv.V)
                                           : record.imageSize;
  // Draws checkState_ and not State(), so moving the mouse over the button does not change its
  // cell.
  record.uv = SUVInfo(uv.U, uv.V, checkState_);
  record.position = TotalLocation();
  record.clip = ClipRect();
  record.alpha = Alpha();
  // The base step, the flag taken whenever the colour changed.
  StepDrawColor(record);
  if (ColorChanged()) record.colorChanged = true;
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  ResourceHandle image = ButtonImage();
  renderer->VRenderSprite(image, DrawIndexSlot(), record, true);
  return true;
}

bool CXUI_CheckButton::VTick(uint32_t now) {
  if (VIsVisible() && !IsClosed()) return CXUI_Wnd::VTick(now);
  CXUI_Globals& g = Globals();
  if (IsMouseOver() && g.mouseOver == this) g.mouseOver = nullptr;
  VSetMouseDown(false);
  return false;
}

CXUI_Wnd* CXUI_CheckButton::VClone() {
  CXUI_CheckButton* copy = new CXUI_CheckButton;
  copy->CopyButtonFrom(*this);
  copy->SetCheckState(checked_);
  copy->clickLock_ = clickLock_;
  copy->selected_ = selected_;
  return copy;
}

}  // namespace XUI
