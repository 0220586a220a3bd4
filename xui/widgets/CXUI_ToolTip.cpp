#include "xui/widgets/CXUI_ToolTip.h"

#include <algorithm>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/widgets/CXUI_Config.h"

namespace XUI {

CXUI_ToolTip::CXUI_ToolTip() {
  drawIndices_.fill(-1);
  VSetLocation3(0, 0, 0, true);
}

CXUI_ToolTip::~CXUI_ToolTip() { ReleaseImages(); }

int32_t CXUI_ToolTip::VType() const { return TYPE_TOOL_TIP; }

void CXUI_ToolTip::VClose() { closePending_ = true; }

bool CXUI_ToolTip::VTick(uint32_t now) {
  if (!CXUI_Form::VTick(now)) return false;
  if (closePending_) {
    closePending_ = false;
    Close(true);
  }
  return true;
}

void CXUI_ToolTip::VOnCall() {
  if (closePending_) {
    Close(true);
    closePending_ = false;
  }
  CXUI_Form::VOnCall();
}

void CXUI_ToolTip::ReleaseImages() {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  for (ResourceHandle& image : images_) {
    if (image != 0 && resources != nullptr) resources->ReleaseResource(image);
    image = 0;
  }
}

void CXUI_ToolTip::LoadImages() {
  ReleaseImages();
  const CXUI_Config* config = Globals().config;
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (config == nullptr || resources == nullptr) return;
  const std::wstring paths[SHEETS] = {config->ToolTipBody(), config->ToolTipTopBottom(), config->ToolTipLeftRight(),
                                      config->ToolTipCorner()};
  for (int i = 0; i < SHEETS; ++i) images_[static_cast<size_t>(i)] = resources->GetResource(paths[i]);
}

void CXUI_ToolTip::VRefresh() {
  CXUI_Form::VRefresh();
  CXUI_Wnd::VRegistAttr(L"USE_OFFSCREEN", L"0");
  LoadImages();
  drawIndices_.fill(-1);
}

bool CXUI_ToolTip::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsEnable() || closePending_) return false;
  if (VisitChildren([&](CXUI_Wnd* child) { return child->VPeekEvent(message, movement, code); })) return true;
  return HandleInput(message, movement, code);
}

bool CXUI_ToolTip::VDisplay() {
  if (closePending_ || !CXUI_Form::VDisplay()) return false;
  const int32_t w = Width();
  const POINT2 text = StyleTextSize();
  if (text.y != lastTextSize_.y) {
    SetInvalidate(true);
    SetSize(w, std::max(Height(), text.y), true);
    lastTextSize_ = text;
  }
  const int32_t h = Height();
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (renderer == nullptr) return true;
  const POINT3INT at = TotalLocation();
  const int32_t cw = corner_.x;
  const int32_t ch = corner_.y;
  struct Piece {
    Sheet sheet;
    POINT2 imageSize;
    SUVInfo cell;
    POINT2 size;
    POINT2 position;
  };
  const Piece pieces[9] = {
      {BODY, POINT2(32, 32), UVInfo(), POINT2(w - 2 * cw, h - 2 * ch), POINT2(at.x + cw, at.y + ch)},
      {CORNER, POINT2(24, 24), SUVInfo(2, 2, 1), POINT2(cw, ch), POINT2(at.x, at.y)},
      {CORNER, POINT2(24, 24), SUVInfo(2, 2, 2), POINT2(cw, ch), POINT2(at.x + w - cw, at.y)},
      {CORNER, POINT2(24, 24), SUVInfo(2, 2, 3), POINT2(cw, ch), POINT2(at.x, at.y + h - ch)},
      {CORNER, POINT2(24, 24), SUVInfo(2, 2, 4), POINT2(cw, ch), POINT2(at.x + w - cw, at.y + h - ch)},
      {EDGE_TB, POINT2(12, 24), SUVInfo(1, 2, 1), POINT2(w - 2 * cw, ch), POINT2(at.x + cw, at.y)},
      {EDGE_TB, POINT2(12, 24), SUVInfo(1, 2, 2), POINT2(w - 2 * cw, ch), POINT2(at.x + cw, at.y + h - ch)},
      {EDGE_LR, POINT2(24, 12), SUVInfo(2, 1, 1), POINT2(cw, h - 2 * ch), POINT2(at.x, at.y + ch)},
      {EDGE_LR, POINT2(24, 12), SUVInfo(2, 1, 2), POINT2(cw, h - 2 * ch), POINT2(at.x + w - cw, at.y + ch)},
  };
  SDrawRecord record;
  record.grayscale = GrayScale();
  record.twinkleLit = Twinkle() && TwinkleLit() && !IgnoresTwinkle();
  record.alpha = Alpha();
  record.clip = ClipRect();
  for (size_t i = 0; i < 9; ++i) {
    const Piece& piece = pieces[i];
    ResourceHandle& image = images_[piece.sheet];
    // A sheet the skin does not name is skipped, as the static form does.
    if (image == 0) continue;
    record.imageSize = piece.imageSize;
    record.uv = piece.cell;
    record.cellSize = piece.size;
    record.position = POINT3INT(piece.position.x, piece.position.y, at.z);
    renderer->VRenderSprite(image, drawIndices_[i], record, true);
  }
  return true;
}

void CXUI_ToolTip::VRebuildText() {
  const int32_t w = Width();
  SetTextPos(POINT2(0, 0));
  const POINT2 size = LayOutText(w - 2 * corner_.x);
  SetTextPos(corner_);
  SetSize(w, size.y + 2 * corner_.y, true);
  SetInvalidate(true);
}

CXUI_Wnd* CXUI_ToolTip::VClone() {
  CXUI_ToolTip* copy = new CXUI_ToolTip;
  copy->CopyFormFrom(*this);
  copy->lastTextSize_ = lastTextSize_;
  // The copy loads its own images, so the two never release one handle twice.
  copy->LoadImages();
  copy->corner_ = corner_;
  copy->closePending_ = closePending_;
  return copy;
}

}  // namespace XUI
