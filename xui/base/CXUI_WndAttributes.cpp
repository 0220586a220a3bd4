// Layout attributes, setters, copying and custom data of the base window.
#include <algorithm>
#include <cstring>
#include <map>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/Clock.h"
#include "platform/crt/Integer.h"
#include "xui/AttributeNumbers.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_TextTable_Base.h"

namespace XUI {
namespace {

bool Bool(const std::wstring& value) { return Int(value) != 0; }

float Float(const std::wstring& value) { return Kt::vstring(value).ToFloat(); }

uint32_t Hex(const std::wstring& value) { return crt::wcstoul(value.c_str(), nullptr, 16); }

float Fraction(const std::wstring& value) { return std::max(0.0f, std::min(1.0f, Float(value))); }

}  // namespace

void CXUI_Wnd::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  using Reader = void (*)(CXUI_Wnd&, const std::wstring&);
  static const std::map<std::wstring, Reader> readers = {
      {L"PRIORITY", [](CXUI_Wnd& w, const std::wstring& v) { w.priority_ = std::min(Int(v), 100); }},
      {L"ID", [](CXUI_Wnd& w, const std::wstring& v) { w.id_ = v; }},
      {L"BTN_TYPE", [](CXUI_Wnd& w, const std::wstring& v) { w.buttonType_ = Int(v); }},
      {L"X", [](CXUI_Wnd& w, const std::wstring& v) { w.VSetLocation3(Coordinate(v), w.location_.y, 0, true); }},
      {L"Y", [](CXUI_Wnd& w, const std::wstring& v) { w.VSetLocation3(w.location_.x, Coordinate(v), 0, true); }},
      {L"Z",
       [](CXUI_Wnd& w, const std::wstring& v) { w.VSetLocation3(w.location_.x, w.location_.y, Coordinate(v), true); }},
      {L"W", [](CXUI_Wnd& w, const std::wstring& v) { w.SetSize(Coordinate(v), w.size_.y, true); }},
      {L"H", [](CXUI_Wnd& w, const std::wstring& v) { w.SetSize(w.size_.x, Coordinate(v), true); }},
      {L"ALIGN_X", [](CXUI_Wnd& w, const std::wstring& v) { w.alignX_ = Int(v); }},
      {L"ALIGN_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.alignY_ = Int(v); }},
      {L"UNIQUE_EXIST_TYPE", [](CXUI_Wnd& w, const std::wstring& v) { w.uniqueType_ = v; }},
      {L"IS_ABSOLUTE_X", [](CXUI_Wnd& w, const std::wstring& v) { w.absoluteX_ = Bool(v); }},
      {L"IS_ABSOLUTE_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.absoluteY_ = Bool(v); }},
      {L"INPUT_KEY_REAL", [](CXUI_Wnd& w, const std::wstring& v) { w.translateKeys_ = w.translateKeys_ || Bool(v); }},
      {L"TEXT",
       [](CXUI_Wnd& w, const std::wstring& v) {
         CXUI_TextTable_Base* table = Globals().textTable;
         if (!v.empty() && table != nullptr) w.VSetText(table->VText(Int(v)));
       }},
      {L"FONT", [](CXUI_Wnd& w, const std::wstring& v) { w.SetFontName(v); }},
      {L"T_X", [](CXUI_Wnd& w, const std::wstring& v) { w.textPos_.x = Int(v); }},
      {L"T_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.textPos_.y = Int(v); }},
      {L"T_BOLD", [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_BOLD); }},
      {L"T_ITALIC", [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_ITALIC); }},
      {L"T_UNDERLINE",
       [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_UNDERLINE); }},
      {L"T_OUTLINE", [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_OUTLINE); }},
      {L"T_CENTER", [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_CENTER); }},
      {L"T_Y_CENTER",
       [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_Y_CENTER); }},
      {L"T_RIGHT", [](CXUI_Wnd& w, const std::wstring& v) { if (Bool(v)) w.SetFontFlag(w.fontFlags_ | FONT_RIGHT); }},
      {L"IMG", [](CXUI_Wnd& w, const std::wstring& v) { w.SetDefaultImgName(v); }},
      {L"IMG_X", [](CXUI_Wnd& w, const std::wstring& v) { w.imageOffset_.x = Int(v); }},
      {L"IMG_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.imageOffset_.y = Int(v); }},
      {L"IMG_W", [](CXUI_Wnd& w, const std::wstring& v) { w.SetImgSize(POINT2(Int(v), w.imageSize_.y)); }},
      {L"IMG_H", [](CXUI_Wnd& w, const std::wstring& v) { w.SetImgSize(POINT2(w.imageSize_.x, Int(v))); }},
      {L"U", [](CXUI_Wnd& w, const std::wstring& v) { w.uv_.U = Int(v); }},
      {L"V", [](CXUI_Wnd& w, const std::wstring& v) { w.uv_.V = Int(v); }},
      {L"UV_INDEX", [](CXUI_Wnd& w, const std::wstring& v) { w.uv_.Index = Int(v); }},
      {L"TOOL_TIP_TEXT", [](CXUI_Wnd& w, const std::wstring& v) { w.toolTip_ = v; }},
      {L"CAN_DRAG", [](CXUI_Wnd& w, const std::wstring& v) { w.canDrag_ = Bool(v); }},
      {L"CAN_CLIP", [](CXUI_Wnd& w, const std::wstring& v) { w.canClip_ = Bool(v); }},
      {L"ALIVE_TIME", [](CXUI_Wnd& w, const std::wstring& v) { w.aliveTime_ = Unsigned(v); }},
      {L"TICK_TIME", [](CXUI_Wnd& w, const std::wstring& v) { w.tickTime_ = Unsigned(v); }},
      {L"ALIVE_TIME_IGNORE_MOUSE_OVER", [](CXUI_Wnd& w, const std::wstring& v) { w.aliveIgnoresMouse_ = Bool(v); }},
      {L"USE_DRAW_RECT", [](CXUI_Wnd& w, const std::wstring& v) { w.useDrawRect_ = Bool(v); }},
      {L"USE_ALPHA_ANI",
       [](CXUI_Wnd& w, const std::wstring& v) {
         w.alphaAnimation_ = Bool(v);
         if (!w.alphaAnimation_) w.SetAlpha(1.0f);
       }},
      {L"IS_ENABLE", [](CXUI_Wnd& w, const std::wstring& v) { w.enabled_ = Bool(v); }},
      {L"IS_CLOSED", [](CXUI_Wnd& w, const std::wstring& v) { w.closed_ = Bool(v); }},
      {L"IS_VISIBLE", [](CXUI_Wnd& w, const std::wstring& v) { w.VVisible(Bool(v)); }},
      {L"CAN_COLOR_CHANGE", [](CXUI_Wnd& w, const std::wstring& v) { w.canColorChange_ = Bool(v); }},
      {L"COLOR_TYPE", [](CXUI_Wnd& w, const std::wstring& v) { w.colorType_ = Int(v); }},
      {L"IGNORE_PARENT_RECT", [](CXUI_Wnd& w, const std::wstring& v) { w.ignoreParentRect_ = Bool(v); }},
      {L"NO_WORD_WRAP", [](CXUI_Wnd& w, const std::wstring& v) { w.noWordWrap_ = Bool(v); }},
      {L"FONT_COLOR", [](CXUI_Wnd& w, const std::wstring& v) { w.SetFontColor(static_cast<uint32_t>(Int(v))); }},
      {L"FONT_COLOR_HEX", [](CXUI_Wnd& w, const std::wstring& v) { w.SetFontColor(Hex(v)); }},
      {L"OUTLINE_COLOR_HEX", [](CXUI_Wnd& w, const std::wstring& v) { w.outlineColor_ = Hex(v); }},
      {L"ALPHA",
       [](CXUI_Wnd& w, const std::wstring& v) { w.maxAlpha_ = static_cast<float>(Int(v) / 255.0); }},
      {L"USE_OFFSCREEN", [](CXUI_Wnd& w, const std::wstring& v) { w.useOffscreen_ = Bool(v); }},
      {L"PASS_EVENT", [](CXUI_Wnd& w, const std::wstring& v) { w.passEvent_ = Bool(v); }},
      {L"EFFECT", [](CXUI_Wnd& w, const std::wstring& v) { w.effect_ = Int(v); }},
      {L"SPEED", [](CXUI_Wnd& w, const std::wstring& v) { w.speed_ = static_cast<uint8_t>(Int(v) & 0xFF); }},
      {L"NO_FOCUS", [](CXUI_Wnd& w, const std::wstring& v) { w.noFocus_ = Bool(v); }},
      {L"TYPING_EFFECT", [](CXUI_Wnd& w, const std::wstring& v) { w.typingEffect_ = Bool(v); }},
      {L"IGNORE_TWINKLE", [](CXUI_Wnd& w, const std::wstring& v) { w.ignoreTwinkle_ = Bool(v); }},
      {L"EDIT_DONT_LOSTFOCUS", [](CXUI_Wnd& w, const std::wstring& v) { w.keepFocus_ = Bool(v); }},
      {L"HIDE_OTHER", [](CXUI_Wnd& w, const std::wstring& v) { w.hideOthers_ = Bool(v); }},
      {L"NOT_HIDE", [](CXUI_Wnd& w, const std::wstring& v) { w.notHide_ = Bool(v); }},
      {L"CALL_SOUND", [](CXUI_Wnd& w, const std::wstring& v) { w.callSound_ = v; }},
      {L"CLOSE_SOUND", [](CXUI_Wnd& w, const std::wstring& v) { w.closeSound_ = v; }},
      {L"USE_INPUTTIME_CHECK", [](CXUI_Wnd& w, const std::wstring& v) { w.inputTimeCheck_ = Bool(v); }},
      {L"SCALE_CENTER_X", [](CXUI_Wnd& w, const std::wstring& v) { w.scaleCenterX_ = Fraction(v); }},
      {L"SCALE_CENTER_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.scaleCenterY_ = Fraction(v); }},
      {L"ROTATION_CENTER_X", [](CXUI_Wnd& w, const std::wstring& v) { w.rotationCenterX_ = Fraction(v); }},
      {L"ROTATION_CENTER_Y", [](CXUI_Wnd& w, const std::wstring& v) { w.rotationCenterY_ = Fraction(v); }},
  };
  const auto found = readers.find(name);
  if (found != readers.end()) found->second(*this, value);
}

// --- Setters -------------------------------------------------------------------

void CXUI_Wnd::SetFontFlag(uint32_t flags) {
  if (flags == fontFlags_) return;
  fontFlags_ = flags;
  VRebuildText();
}

void CXUI_Wnd::SetFontColor(uint32_t argb) {
  if (argb == fontColor_) return;
  fontColor_ = argb;
  recreateTextObject_ = true;
  VRebuildText();
}

void CXUI_Wnd::SetFontName(const std::wstring& name) {
  if (name != fontName_) fontName_ = name;
}

void CXUI_Wnd::ReleaseImage() {
  if (image_ != 0 && Globals().resourceManager != nullptr) Globals().resourceManager->ReleaseResource(image_);
  image_ = 0;
  drawIndex_ = -1;
}

void CXUI_Wnd::SetDefaultImgName(const std::wstring& path) {
  ReleaseImage();
  imagePath_ = path;
  if (Globals().resourceManager != nullptr) image_ = Globals().resourceManager->GetResource(path);
  SetInvalidate(true);
}

void CXUI_Wnd::SetDefaultImg(ResourceHandle image) {
  ReleaseImage();
  imagePath_.clear();
  image_ = image;
  SetInvalidate(true);
}

void CXUI_Wnd::SetUVInfo(const SUVInfo& uv) {
  if (uv == uv_) return;
  uv_ = uv;
  SetInvalidate(true);
}

void CXUI_Wnd::SetUVIndex(int32_t index) {
  SetUVInfo(SUVInfo(uv_.U, uv_.V, index));
  SetInvalidate(true);
}

void CXUI_Wnd::SetImgSize(POINT2 size) {
  if (size == imageSize_) return;
  imageSize_ = size;
  SetInvalidate(true);
}

void CXUI_Wnd::SetGrayScale(bool gray) {
  if (gray == grayscale_) return;
  grayscale_ = gray;
  SetInvalidate(true);
}

bool CXUI_Wnd::SetColor(int32_t color) {
  if (color == currentColor_) return false;
  drawnColor_ = currentColor_;
  currentColor_ = color;
  SetInvalidate(true);
  return true;
}

void CXUI_Wnd::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  SetInvalidate(true);
}

void CXUI_Wnd::SetScaleCenter(float x, float y) {
  scaleCenterX_ = x;
  scaleCenterY_ = y;
}

void CXUI_Wnd::SetRotationCenter(float x, float y) {
  rotationCenterX_ = x;
  rotationCenterY_ = y;
}

void CXUI_Wnd::VRefresh() {
  if (canColorChange_ && colorType_ > 0) {
    SetColor(static_cast<int32_t>(Globals().UIColor(colorType_)));
    colorChanged_ = true;
  }
  // A child's refresh may add or remove siblings (a builder makes its
  // copies and drops its template): walk a snapshot, skipping the removed.
  const ChildList snapshot = children_;
  for (CXUI_Wnd* child : snapshot) {
    if (std::find(children_.begin(), children_.end(), child) != children_.end()) child->VRefresh();
  }
}

void CXUI_Wnd::VRefreshColor() {
  for (CXUI_Wnd* child : children_) child->VRefreshColor();
  if (canColorChange_ && colorType_ > 0) {
    SetColor(static_cast<int32_t>(Globals().UIColor(colorType_)));
    colorChanged_ = true;
  }
  SetInvalidateFlag(true);
}

// --- Copying -------------------------------------------------------------------

void CXUI_Wnd::CopyFrom(CXUI_Wnd& source) {
  parent_ = source.parent_;
  enabled_ = source.enabled_;
  VSetLocation3(source.location_, true);
  VSetSize(source.VGetSize(), true);
  textPos_ = source.textPos_;
  fontName_ = source.fontName_;
  toolTip_ = source.toolTip_;
  id_ = source.id_;
  canDrag_ = source.canDrag_;
  canClip_ = source.canClip_;
  VVisible(source.visible_);
  absoluteX_ = source.absoluteX_;
  absoluteY_ = source.absoluteY_;
  SetFontFlag(source.fontFlags_);
  SetFontColor(source.fontColor_);
  alignX_ = source.alignX_;
  alignY_ = source.alignY_;
  imageOffset_ = source.imageOffset_;
  SetImgSize(source.imageSize_);
  SetAlpha(source.alpha_);
  SetMaxAlpha(source.maxAlpha_);
  VSetText(source.text_);
  styleText_ = source.styleText_;
  SetUVInfo(source.uv_);
  pressPosition_ = source.pressPosition_;
  SetDefaultImgName(source.imagePath_);
  drawIndex_ = source.drawIndex_;
  ownerState_ = source.ownerState_;
  buttonType_ = source.buttonType_;
  canColorChange_ = source.canColorChange_;
  colorType_ = source.colorType_;
  VRefreshColor();
  noWordWrap_ = source.noWordWrap_;
  outlineColor_ = source.outlineColor_;
  passEvent_ = source.passEvent_;
  ignoreParentRect_ = source.ignoreParentRect_;
  wheel_ = source.wheel_;
  scale_ = source.scale_;
  SetScaleCenter(source.scaleCenterX_, source.scaleCenterY_);
  rotation_ = source.rotation_;
  SetRotationCenter(source.rotationCenterX_, source.rotationCenterY_);
  hideOthers_ = source.hideOthers_;
  notHide_ = source.notHide_;
  callSound_ = source.callSound_;
  closeSound_ = source.closeSound_;
  namedScripts_ = source.namedScripts_;
  eventFlags_ = source.eventFlags_;
  eventScripts_ = source.eventScripts_;
  tickTime_ = source.tickTime_;
  for (CXUI_Wnd* child : source.children_) {
    CXUI_Wnd* copy = child->VClone();
    if (copy != nullptr && !VRegistChild(copy)) delete copy;
  }
  twinkle_ = source.twinkle_;
  SetTwinklePhase(source.twinkleLit_);
  twinkleStart_ = source.twinkleStart_;
  SetTwinkleTime(source.twinkleTime_);
  SetTwinkleInterval(source.twinkleInterval_);
  clickedWhileTwinkling_ = source.clickedWhileTwinkling_;
  ignoreTwinkle_ = source.ignoreTwinkle_;
  inputTimeCheck_ = source.inputTimeCheck_;
  noFocus_ = source.noFocus_;
  temporaryChild_ = source.temporaryChild_;
  deleteTemporaryChildren_ = source.deleteTemporaryChildren_;
  timeStamp_ = Kt::TimeGetTime();
}

// --- Custom data -------------------------------------------------------------

void CXUI_Wnd::SetCustomData(const void* src, size_t len) {
  if (src == nullptr) return;
  customData_.clear();
  const uint8_t* bytes = static_cast<const uint8_t*>(src);
  if (len > 0) customData_.assign(bytes, bytes + len);
}

bool CXUI_Wnd::GetCustomDataVector(std::vector<uint8_t>& out) const {
  if (customData_.empty()) return false;
  out = customData_;
  return true;
}

bool CXUI_Wnd::CopyCustomDataTo(void* dst, size_t len) const {
  if (len == 0 || len != customData_.size()) return false;
  std::memcpy(dst, customData_.data(), len);
  return true;
}

void CXUI_Wnd::SetCustomDataAsStr(const std::wstring& text) {
  // UTF-16 code units, little-endian, as the bytes are read on Windows.
  customData_.clear();
  customData_.reserve(text.size() * 2);
  const auto put = [this](uint32_t unit) {
    customData_.push_back(static_cast<uint8_t>(unit & 0xFF));
    customData_.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
  };
  for (const wchar_t ch : text) {
    const uint32_t cp = static_cast<uint32_t>(ch);
    if (cp < 0x10000) {
      put(cp);
    } else {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
}

void CXUI_Wnd::GetCustomDataAsStr(std::wstring& out) const {
  if (customData_.size() < 2 || customData_.size() % 2 != 0) return;
  std::wstring text;
  const size_t count = customData_.size() / 2;
  const auto unit = [this](size_t i) { return static_cast<uint32_t>(customData_[2 * i] | (customData_[2 * i + 1] << 8)); };
  for (size_t i = 0; i < count; ++i) {
    const uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      text += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else {
      text += static_cast<wchar_t>(u);
    }
  }
  out = text;
}

void CXUI_Wnd::SetCustomDataAsPacket(const Kt::Stream& stream) { customData_ = stream.Data(); }

void CXUI_Wnd::GetCustomDataAsPacket(Kt::Stream& stream) const {
  if (!customData_.empty()) stream.Data() = customData_;
  stream.PosAdjust();
}

}  // namespace XUI
