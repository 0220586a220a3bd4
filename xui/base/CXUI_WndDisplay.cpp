// Display of a window: its image, its text and the per-frame animations.
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/StyleMarkup.h"

namespace XUI {

bool CXUI_Wnd::VDisplay() {
  if (!visible_) return false;
  CXUI_Globals& g = Globals();
  if (offscreenForm_ != nullptr) {
    if (g.renderer != nullptr) g.renderer->VRenderOffscreen(offscreenForm_);
    return false;
  }
  FireEvent(ON_DISPLAY);
  AlphaStep();
  EffectStep();
  VisitChildren([](CXUI_Wnd* child) {
    child->VDisplay();
    return false;
  });
  FireEvent(ON_AFTER_DISPLAY);
  // Taken away by a script meanwhile: nothing of it is drawn.
  if (IsDisposed()) return true;
  if (g.renderer != nullptr) {
    DisplayText();
    DisplayImage();
  }
  FireEvent(ON_OUT_DISPLAY);
  return true;
}

bool CXUI_Wnd::VPrepareDisplay(SDrawRecord&) { return true; }

// The size itself when a count is 0.
POINT2 CXUI_Wnd::CellSizeOf(POINT2 imageSize, const SUVInfo& uv) {
  return uv.U != 0 && uv.V != 0 ? POINT2(imageSize.x / uv.U, imageSize.y / uv.V) : imageSize;
}

void CXUI_Wnd::AlphaStep() {
  if (alpha_ != maxAlpha_) SetAlpha(maxAlpha_ < alpha_ + 0.2f ? maxAlpha_ : alpha_ + 0.2f);
  if (!alphaAnimation_) SetAlpha(maxAlpha_);
}

void CXUI_Wnd::DisplayText() {
  if (styleText_.CharCount() == 0) return;
  const POINT3INT position(totalLocation_.x + textPos_.x, totalLocation_.y + textPos_.y, 0);
  CXUI_Style_String plain = styleText_;
  plain.RebuildPlainText();
  DrawText(position, plain.PlainText(), fontName_, fontFlags_, false);
}

void CXUI_Wnd::DisplayImage() {
  if (image_ == 0) return;
  SDrawRecord record = PlainImageRecord(uv_, CellSizeOf(imageSize_, uv_));
  record.alpha = alpha_;
  StepDrawColor(record);
  if (canColorChange_) record.colorChanged = colorChanged_;
  record.scaleCenterX = scaleCenterX_;
  record.scaleCenterY = scaleCenterY_;
  record.rotation = rotation_;
  record.rotationCenterX = rotationCenterX_;
  record.rotationCenterY = rotationCenterY_;
  VPrepareDisplay(record);
  Globals().renderer->VRenderSprite(image_, drawIndex_, record, true);
}

void CXUI_Wnd::StepDrawColor(SDrawRecord& record) {
  colorChanged_ = currentColor_ != drawnColor_;
  if (!colorChanged_) return;
  drawnColor_ = currentColor_;
  record.color = currentColor_;
}

void CXUI_Wnd::DrawPlainImage(ResourceHandle image, const SUVInfo& uv, int32_t& drawIndex) {
  if (image == 0 || Globals().renderer == nullptr) return;
  Globals().renderer->VRenderSprite(image, drawIndex, PlainImageRecord(uv, CellSizeOf(imageSize_, uv)), true);
}

SDrawRecord CXUI_Wnd::PlainImageRecord(const SUVInfo& uv, POINT2 cellSize) const {
  SDrawRecord record;
  record.position = totalLocation_ + POINT3INT(imageOffset_.x, imageOffset_.y, 0);
  record.uv = uv;
  record.cellSize = cellSize;
  record.imageSize = imageSize_;
  record.clip = clipRect_;
  record.grayscale = grayscale_;
  if (AnyAncestorCanClip()) {
    if (record.position.x < 0) {
      record.cut.left = -record.position.x;
      record.position.x = 0;
    }
    if (record.position.y < 0) {
      record.cut.top = -record.position.y;
      record.position.y = 0;
    }
  }
  record.twinkleLit = twinkle_ && twinkleLit_ && !ignoreTwinkle_;
  record.scale = scale_;
  return record;
}

void CXUI_Wnd::DrawText(POINT3INT position, const std::wstring& text, const std::wstring& fontName, uint32_t flags,
                        bool useMaxAlpha) {
  CXUI_Globals& g = Globals();
  if (text.empty() || g.renderer == nullptr) return;
  STextDrawRecord record;
  record.text = text;
  record.fontName = fontName;
  record.position = position;
  record.clip = clipRect_;
  record.alpha = useMaxAlpha ? maxAlpha_ : alpha_;
  record.outlineColor = outlineColor_;
  record.fontFlags = flags;
  if (CXUI_FontManager::Instance().GetFont(fontName) != nullptr) {
    if (textObject_ == nullptr) {
      textObject_ = CXUI_FontManager::Instance().Create2DString(styleText_);
      ApplyTypingEffect();
    } else {
      textObject_->SetStyledText(styleText_, -1, false);
    }
  }
  record.textObject = textObject_;
  g.renderer->VRenderText(record);
}

void CXUI_Wnd::DrawStyleText(POINT3INT position, const CXUI_Style_String& text, uint32_t flags, bool useMaxAlpha) {
  CXUI_Globals& g = Globals();
  if (g.renderer == nullptr) return;
  CXUI_Style_String plain = text;
  if (!plain.RebuildPlainText()) return;
  STextDrawRecord record;
  record.text = plain.PlainText();
  record.fontName = fontName_;
  record.position = position;
  record.clip = clipRect_;
  record.alpha = useMaxAlpha ? maxAlpha_ : alpha_;
  record.outlineColor = outlineColor_;
  record.fontFlags = flags;
  if (textObject_ == nullptr) {
    textObject_ = CXUI_FontManager::Instance().Create2DString(text);
    ApplyTypingEffect();
  } else {
    textObject_->SetStyledText(text, -1, false);
  }
  record.textObject = textObject_;
  g.renderer->VRenderText(record);
}

void CXUI_Wnd::ApplyTypingEffect() {
  if (textObject_ == nullptr) return;
  textObject_->SetTypingEffect(typingEffect_);
  if (typingEffect_) textObject_->StartTypingEffect();
}

void CXUI_Wnd::VReleaseOffscreen() {
  for (CXUI_Wnd* child : children_) child->VReleaseOffscreen();
  if (!useOffscreen_ || offscreenSurface_ == 0) return;
  if (Globals().resourceManager != nullptr) Globals().resourceManager->ReleaseResource(offscreenSurface_);
  offscreenSurface_ = 0;
  SetInvalidateFlag(true);
}

// --- Text ------------------------------------------------------------------

void CXUI_Wnd::VSetText(const std::wstring& text) {
  if (text == text_) return;
  text_ = text;
  VRebuildText();
}

void CXUI_Wnd::SetPlainText(const std::wstring& text) { VSetText(EscapeMarkup(text)); }

POINT2 CXUI_Wnd::LayOutText(int32_t width) {
  if (recreateTextObject_) {
    DeleteTextObject();
    recreateTextObject_ = false;
  }
  styleTextSize_ = BuildStyleString(fontName_, text_, styleText_, width);
  return styleTextSize_;
}

void CXUI_Wnd::VRebuildText() {
  LayOutText(-1);
  if (fontFlags_ & FONT_Y_CENTER) {
    const POINT2 measured = CXUI_FontManager::Instance().CalcTextSize(styleText_);
    textPos_.y = (Height() - measured.y) / 2;
  }
  SetInvalidate(true);
}

POINT2 CXUI_Wnd::BuildStyleString(const std::wstring& fontName, const std::wstring& text, CXUI_Style_String& out,
                                  int32_t width) {
  if (width == -1) width = Width();
  if (width == 0) return POINT2(0, 0);
  out.Clear();
  CXUI_Font* font = CXUI_FontManager::Instance().GetFont(fontName);
  if (font == nullptr) return POINT2(0, 0);
  const CXUI_Style_String styled(tagTextStyle{static_cast<int32_t>(fontFlags_), fontColor_, font}, text);
  if (noWordWrap_) {
    out = styled;
    out.RebuildPlainText();
  } else {
    const bool aligned = (fontFlags_ & (FONT_CENTER | FONT_RIGHT)) != 0;
    styled.Wrap(width, true, out, aligned ? 0 : textPos_.x);
    out.SetRawText(text);
    out.RebuildPlainText();
    out.Layout();
  }
  return out.GetSize();
}

}  // namespace XUI
