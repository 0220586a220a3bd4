/*
 * Runs a push button as a small state machine whose state, 1 to 6, picks both the image cell and
 * the text colour. VPeekEvent feeds input to the base class, VTick derives the state from the
 * enable, mouse and twinkle flags, SetState applies the colour and requests a redraw, and VDisplay
 * draws the cell. Colours come from attributes, then VRefresh overwrites them from the config if
 * there is one. Each button holds its own image handle and releases it through ReleaseButtonImage.
 */
#include "xui/widgets/CXUI_Button.h"

#include "xui/AttributeNumbers.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/widgets/CXUI_Config.h"

namespace XUI {
namespace {

POINT2 CellOf(POINT2 image, const SUVInfo& uv) {
  // A grid without columns or rows would divide by 0, so the whole image serves as the cell.
  // Otherwise a 200 x 100 image on a 2 x 2 grid has cells of 100 x 50.
  if (uv.U == 0 || uv.V == 0) return image;
  return POINT2(image.x / uv.U, image.y / uv.V);
}

}  // namespace

CXUI_Button::CXUI_Button() {
  textColors_.fill(0xFFFFFFFF);
  SetUVInfo(SUVInfo(2, 2, 1));
  SetFontColor(textColors_[0]);
}

CXUI_Button::~CXUI_Button() { ReleaseButtonImage(); }

int32_t CXUI_Button::VType() const { return TYPE_BUTTON; }

uint32_t CXUI_Button::TextColor(int32_t state) const {
  // States count from 1 and table entries from 0, so state 4 reads entry 3.
  return state >= 1 && state <= 6 ? textColors_[static_cast<size_t>(state - 1)] : 0xFFFFFFFF;
}

bool CXUI_Button::SetTextColor(int32_t index, uint32_t colour) {
  if (index < 0 || index >= static_cast<int32_t>(textColors_.size())) return false;
  // Changes the table alone: the text takes the new colour when SetState next enters that state,
  // and a VRefresh with a config replaces it.
  textColors_[static_cast<size_t>(index)] = colour;
  return true;
}

void CXUI_Button::SetGrid() {
  // Both flags are looked at together, so their attributes may come in either order: vertical
  // first gives 1 x 4 and then 1 x 6, twinkle first gives 2 x 3 and then 1 x 6. With neither flag
  // the grid stays as it is.
  if (vertical_) {
    SetUVInfo(SUVInfo(1, twinkleImage_ ? 6 : 4, 1));
  } else if (twinkleImage_) {
    SetUVInfo(SUVInfo(2, 3, 1));
  }
}

void CXUI_Button::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  if (name == L"BTN_IMG") {
    imagePath_ = value;
    if (Globals().resourceManager != nullptr) {
      // A second BTN_IMG would lose the first handle: give it back.
      ReleaseButtonImage();
      image_ = Globals().resourceManager->GetResource(value);
    }
  } else if (name == L"BTN_IMG_W") {
    imageSize_.x = Int(value);
  } else if (name == L"BTN_IMG_H") {
    imageSize_.y = Int(value);
  } else if (name == L"BTN_UP_TEXT_COLOR") {
    // The twinkle states 5 and 6 have no attribute of their own and share the normal colour.
    textColors_[0] = textColors_[4] = textColors_[5] = Unsigned(value);
  } else if (name == L"BTN_OVER_TEXT_COLOR") {
    textColors_[1] = Unsigned(value);
  } else if (name == L"BTN_DOWN_TEXT_COLOR") {
    textColors_[2] = Unsigned(value);
  } else if (name == L"BTN_DIS_TEXT_COLOR") {
    textColors_[3] = Unsigned(value);
  } else if (name == L"BTN_ENABLE_CHANGE_COLOR") {
    changeColor_ = Int(value) != 0;
  } else if (name == L"BTN_T_INVERTBOLD") {
    invertBold_ = Int(value) != 0;
  } else if (name == L"BTN_T_COLOR_TYPE") {
    colorType_ = Int(value);
  } else if (name == L"BTN_VERTICAL_IMG") {
    vertical_ = Int(value) != 0;
    if (vertical_) SetGrid();
  } else if (name == L"BTN_USE_TWINKLEIMG") {
    twinkleImage_ = Int(value) != 0;
    if (twinkleImage_) SetGrid();
  } else if (name == L"BTN_DOWN_IDX") {
    downIndex_ = Int(value);
  }
}

void CXUI_Button::SetButtonImage(const std::wstring& path, int32_t width, int32_t height) {
  ReleaseButtonImage();
  imagePath_ = path;
  if (Globals().resourceManager != nullptr) image_ = Globals().resourceManager->GetResource(path);
  // One positive side is enough to replace both, so 64 and 0 store a height of 0; with neither
  // positive the old size stays.
  if (width > 0 || height > 0) imageSize_ = POINT2(width, height);
}

void CXUI_Button::ReleaseButtonImage() {
  if (image_ == 0) return;
  if (Globals().resourceManager != nullptr) Globals().resourceManager->ReleaseResource(image_);
  // Cleared even when the manager is already gone, so a second call does nothing.
  image_ = 0;
  imageDrawIndex_ = -2;
}

void CXUI_Button::VDisable(bool disabled) { SetEnable(!disabled); }

void CXUI_Button::VRefresh() {
  CXUI_Wnd::VRefresh();
  const CXUI_Config* config = Globals().config;
  if (config != nullptr) {
    for (int32_t i = 0; i < 6; ++i) {
      // Replaces all six entries, including those the attributes filled, so colours from a layout
      // last only where there is no config.
      textColors_[static_cast<size_t>(i)] = static_cast<uint32_t>(config->GetDefaultTextColor(i));
    }
  }
  if (!changeColor_) return;
  if (colorType_ != 0 && config != nullptr) {
    for (int32_t i = 0; i < 6; ++i) {
      // A set the config does not hold answers -1 for each entry, which becomes 0xFFFFFFFF here.
      textColors_[static_cast<size_t>(i)] = static_cast<uint32_t>(config->GetTextColor(colorType_, i));
    }
  }
  SetFontColor(textColors_[0]);
}

void CXUI_Button::SetState(int32_t state) {
  // VTick calls this on each pass, so returning early avoids a redraw per tick.
  if (state == state_) return;
  if (changeColor_) SetFontColor(TextColor(state));
  state_ = state;
  SetInvalidate(true);
}

bool CXUI_Button::VTick(uint32_t now) {
  CXUI_Globals& g = Globals();
  if (!VIsVisible() || IsClosed()) {
    // Clears the shared pointer only while it names this button, as another window may have taken
    // it since. The press is dropped too, so the button does not come back pressed.
    if (IsMouseOver() && g.mouseOver == this) g.mouseOver = nullptr;
    VSetMouseDown(false);
    return false;
  }
  if (!CXUI_Wnd::VTick(now) || !VIsVisibleAll()) return false;
  // The first match wins: disabled, pressed, under the mouse, twinkling, normal. A downIndex_ of 0
  // or less gives a press no cell of its own, so the button looks as it does without one.
  int32_t state = 1;
  if (!IsEnable()) {
    state = 4;
  } else if (IsMouseDown() && downIndex_ > 0) {
    state = downIndex_;
  } else if (IsMouseOver()) {
    state = 2;
  } else if (Twinkle() && twinkleImage_) {
    state = TwinkleLit() ? 6 : 5;
  }
  SetState(state);
  return true;
}

bool CXUI_Button::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (VIsVisible() && !IsClosed() && IsEnable()) return HandleInput(message, movement, code);
  VSetMouseDown(false);
  return false;
}

void CXUI_Button::VOnClose() {
  CXUI_Wnd::VOnClose();
  VSetMouseDown(false);
}

bool CXUI_Button::VDisplay() {
  if (!CXUI_Wnd::VDisplay()) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (image_ == 0 || renderer == nullptr) return true;
  SDrawRecord record;
  record.position = TotalLocation();
  record.imageSize = imageSize_;
  record.uv = SUVInfo(UVInfo().U, UVInfo().V, state_);
  record.cellSize = CellOf(imageSize_, UVInfo());
  record.clip = ClipRect();
  record.alpha = Alpha();
  record.grayscale = GrayScale();
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  renderer->VRenderSprite(image_, imageDrawIndex_, record, true);
  return true;
}

void CXUI_Button::CopyButtonFrom(CXUI_Button& source) {
  CopyFrom(source);
  // Has to run before the draw index is copied, because releasing an image resets that index.
  ReleaseButtonImage();
  imagePath_ = source.imagePath_;
  // Fetched anew by name instead of sharing the source's handle, since both buttons will release
  // theirs.
  if (Globals().resourceManager != nullptr) image_ = Globals().resourceManager->GetResource(imagePath_);
  imageDrawIndex_ = source.imageDrawIndex_;
  imageSize_ = source.imageSize_;
  state_ = source.state_;
  changeColor_ = source.changeColor_;
  invertBold_ = source.invertBold_;
  colorType_ = source.colorType_;
  twinkleImage_ = source.twinkleImage_;
  vertical_ = source.vertical_;
  downIndex_ = source.downIndex_;
  textColors_ = source.textColors_;
}

CXUI_Wnd* CXUI_Button::VClone() {
  CXUI_Button* copy = new CXUI_Button;
  copy->CopyButtonFrom(*this);
  return copy;
}

}  // namespace XUI
