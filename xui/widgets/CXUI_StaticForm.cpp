#include "xui/widgets/CXUI_StaticForm.h"

#include <algorithm>

#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/widgets/CXUI_Config.h"

namespace XUI {
namespace {

const wchar_t* const kPathNames[4] = {L"IMG_BODY", L"IMG_TB", L"IMG_LR", L"IMG_CORNER"};
const wchar_t* const kWidthNames[4] = {L"BODY_W", L"TB_W", L"LR_W", L"CORNER_W"};
const wchar_t* const kHeightNames[4] = {L"BODY_H", L"TB_H", L"LR_H", L"CORNER_H"};

}  // namespace

CXUI_StaticForm::CXUI_StaticForm() {
  drawIndices_.fill(-1);
  VSetLocation3(0, 0, 0, true);
}

CXUI_StaticForm::~CXUI_StaticForm() { ReleaseImages(); }

int32_t CXUI_StaticForm::VType() const { return TYPE_STATIC_FORM; }

void CXUI_StaticForm::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Form::VRegistAttr(name, value);
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"STATIC_NUM") style_ = number;
  for (size_t i = 0; i < SHEETS; ++i) {
    if (name == kPathNames[i]) paths_[i] = value;
    if (name == kWidthNames[i]) sizes_[i].x = number;
    if (name == kHeightNames[i]) sizes_[i].y = number;
  }
}

void CXUI_StaticForm::ReleaseImages() {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  for (ResourceHandle& image : images_) {
    if (image != 0 && resources != nullptr) resources->ReleaseResource(image);
    image = 0;
  }
}

void CXUI_StaticForm::LoadImages() {
  ReleaseImages();
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (resources == nullptr) return;
  if (style_ == 0) {
    for (size_t i = 0; i < SHEETS; ++i) images_[i] = resources->GetResource(paths_[i]);
    return;
  }
  const CXUI_Config* config = Globals().config;
  if (config == nullptr) return;
  for (size_t i = 0; i < SHEETS; ++i) {
    const int32_t field = 1 + 3 * static_cast<int32_t>(i);
    std::wstring text;
    if (!config->GetStyleValue(style_, field, text)) continue;
    images_[i] = resources->GetResource(text);
    if (config->GetStyleValue(style_, field + 1, text)) sizes_[i].x = crt::_wtoi(text.c_str());
    if (config->GetStyleValue(style_, field + 2, text)) sizes_[i].y = crt::_wtoi(text.c_str());
  }
}

void CXUI_StaticForm::VRefresh() {
  CXUI_Form::VRefresh();
  LoadImages();
  drawIndices_.fill(-1);
}

bool CXUI_StaticForm::VDisplay() {
  if (!CXUI_Form::VDisplay()) return false;
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (renderer == nullptr) return true;
  const POINT3INT at = TotalLocation();
  const int32_t x = at.x;
  const int32_t y = at.y;
  const int32_t w = Width();
  const int32_t h = Height();
  const POINT2 corner = sizes_[CORNER];
  const POINT2 tb = sizes_[EDGE_TB];
  const POINT2 lr = sizes_[EDGE_LR];
  const int32_t cw = std::min(corner.x / 2, w / 2);
  const int32_t ch = std::min(corner.y / 2, h / 2);

  SDrawRecord record;
  record.grayscale = GrayScale();
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  record.alpha = Alpha();
  record.clip = ClipRect();
  record.color = Color();
  if (CanColorChange()) record.colorChanged = ColorChanged();
  size_t piece = 0;
  const auto draw = [&](Sheet sheet, SUVInfo cell, POINT2 size, POINT2 position, win32::RECT cut) {
    const size_t index = piece++;
    if (images_[sheet] == 0) return;
    // A piece partly left of or above the screen is cropped there.
    if (position.x < 0) {
      cut.left = std::min(size.x, -position.x);
      position.x = 0;
    }
    if (position.y < 0) {
      cut.top = std::min(size.y, -position.y);
      position.y = 0;
    }
    record.imageSize = sizes_[sheet];
    record.uv = cell;
    record.cellSize = size;
    record.cut = cut;
    record.position = POINT3INT(position.x, position.y, at.z);
    renderer->VRenderSprite(images_[sheet], drawIndices_[index], record, true);
  };

  int32_t left = std::min(lr.x / 2, corner.x / 2);
  int32_t top = tb.y / 2;
  POINT2 body(w - 2 * left, h - 2 * top);
  if (w - corner.x < 1) {
    body.y -= corner.y;
    top = corner.y / 2;
  }
  if (h - corner.y < 1) {
    body.x -= corner.x;
    left = corner.x / 2;
  }
  if (body.x > 0 && body.y > 0) {
    draw(BODY, UVInfo(), body, POINT2(x + left, y + top), win32::RECT());
  } else {
    ++piece;
  }

  const int32_t halfW = corner.x / 2;
  const int32_t halfH = corner.y / 2;
  draw(CORNER, SUVInfo(2, 2, 1), POINT2(cw, ch), POINT2(x, y), win32::RECT());
  {
    win32::RECT cut;
    POINT2 size(cw, ch);
    if (cw < halfW) {
      cut.left = halfW - cw;
      size.x = halfW;
    }
    draw(CORNER, SUVInfo(2, 2, 2), size, POINT2(x + w - cw, y), cut);
  }
  {
    win32::RECT cut;
    POINT2 size(cw, ch);
    if (ch < halfH) {
      cut.top = halfH - ch;
      size.y = halfH;
    }
    draw(CORNER, SUVInfo(2, 2, 3), size, POINT2(x, y + h - ch), cut);
  }
  {
    win32::RECT cut;
    POINT2 size(cw, ch);
    if (cw < halfW) {
      cut.left = halfW - cw;
      size.x = halfW;
    }
    if (ch < halfH) {
      cut.top = halfH - ch;
      size.y = halfH;
    }
    draw(CORNER, SUVInfo(2, 2, 4), size, POINT2(x + w - cw, y + h - ch), cut);
  }
  const int32_t edgeWidth = w - corner.x < 1 ? 0 : w - corner.x;
  const int32_t edgeHeight = std::min(tb.y / 2, h / 2);
  draw(EDGE_TB, SUVInfo(1, 2, 1), POINT2(edgeWidth, edgeHeight), POINT2(x + halfW, y), win32::RECT());
  {
    win32::RECT cut;
    POINT2 size(edgeWidth, edgeHeight);
    if (size.y < tb.y / 2) {
      cut.top = tb.y / 2 - size.y;
      size.y = tb.y / 2;
    }
    draw(EDGE_TB, SUVInfo(1, 2, 2), size, POINT2(x + halfW, y + h + cut.top - tb.y / 2), cut);
  }
  const int32_t sideWidth = std::min(lr.x / 2, w / 2);
  const int32_t sideHeight = h - corner.y < 1 ? 0 : h - corner.y;
  draw(EDGE_LR, SUVInfo(2, 1, 1), POINT2(sideWidth, sideHeight), POINT2(x, y + halfH), win32::RECT());
  {
    win32::RECT cut;
    POINT2 size(sideWidth, sideHeight);
    if (size.x < lr.x / 2) {
      cut.left = lr.x / 2 - size.x;
      size.x = lr.x / 2;
    }
    draw(EDGE_LR, SUVInfo(2, 1, 2), size, POINT2(x + w + cut.left - lr.x / 2, y + halfH), cut);
  }
  return true;
}

CXUI_Wnd* CXUI_StaticForm::VClone() {
  CXUI_StaticForm* copy = new CXUI_StaticForm;
  copy->CopyFormFrom(*this);
  copy->style_ = style_;
  copy->paths_ = paths_;
  copy->sizes_ = sizes_;
  copy->LoadImages();
  return copy;
}

}  // namespace XUI
