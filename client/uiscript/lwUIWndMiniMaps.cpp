// The window methods that make and draw the UI scene's minimaps.
#include <initializer_list>

#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Maps that never show a minimap.
constexpr int32_t kMapsWithoutMiniMap[] = {9010502, 9020201, 9020601, 9030401, 9010701};
// Ground attributes that forbid it.
constexpr int32_t kGroundsWithoutMiniMap = 128 | 512 | 1024;
// Mode 1 lays the window out to the map's minimap height first.
constexpr int32_t kFitToMap = 1;
// The parent frames the minimap 6 pixels taller.
constexpr int32_t kParentMargin = 6;

bool MiniMapRefused(int32_t iMapNo) {
  for (int32_t iRefused : kMapsWithoutMiniMap)
    if (iMapNo == iRefused) return true;
  return (UIScriptServices().GroundAttr() & kGroundsWithoutMiniMap) != 0;
}

void FitToMiniMapHeight(XUI::CXUI_Wnd& kWindow, int32_t iHeight) {
  kWindow.SetSize(kWindow.Width(), iHeight, true);
  XUI::CXUI_Wnd* pkParent = kWindow.Parent();
  if (!pkParent) return;
  pkParent->SetSize(pkParent->Width(), kWindow.Height() + kParentMargin, true);
  if (XUI::CXUI_Wnd* pkDescription = pkParent->GetControl(L"FRM_CLICK_DESCRIPTION"))
    pkDescription->VSetLocation(pkDescription->Location().x, pkParent->Height() - pkDescription->Height(), true);
}

POINT2 PlaceInParent(const XUI::CXUI_Wnd& kWindow) { return POINT2(kWindow.Location().x, kWindow.Location().y); }

bool CursorInside(XUI::CXUI_Wnd& kWindow) {
  const POINT3INT& kCursor = XUI::Globals().mousePos;
  const POINT3INT kAt = kWindow.TotalLocation();
  return kCursor.x >= kAt.x && kCursor.x < kAt.x + kWindow.Width() && kCursor.y >= kAt.y &&
         kCursor.y < kAt.y + kWindow.Height();
}

QdMiniMapBase* AlwaysOnMiniMap(const char* name) {
  QdMiniMapBase* miniMap = name ? TheUIScene().FindMiniMap(name) : nullptr;
  return miniMap && miniMap->IsAlwaysOn() ? miniMap : nullptr;
}

}  // namespace

bool lwUIWnd::InitMiniMap(const char* name, int32_t mode) {
  int32_t iHeight = 0;
  if (!window_ || !name || !UIScriptServices().CurrentMiniMapHeight(iHeight) ||
      MiniMapRefused(UIScriptServices().WorldMapNo()))
    return false;
  if (mode == kFitToMap) FitToMiniMapHeight(*window_, iHeight);
  if (mode == 0 || mode == kFitToMap) TheUIScene().AddMiniMap(name, window_->VGetSize(), PlaceInParent(*window_), nullptr);
  return true;
}

void lwUIWnd::DrawMiniMap(const char* name) {
  if (window_ && name) TheUIScene().DrawMiniMap(name, PlaceInParent(*window_));
}

void lwUIWnd::DrawMiniMapUI(const char* name, lwUIWnd target) {
  if (name) TheUIScene().DrawMiniMapUI(name, target.GetWnd());
}

void lwUIWnd::MouseClickMiniMap(const char* name, lwPoint2 point) {
  QdMiniMapBase* miniMap = window_ ? AlwaysOnMiniMap(name) : nullptr;
  if (miniMap) miniMap->OnClick(PlaceInParent(*window_), point());
}

void lwUIWnd::SetMiniMapTriggerIconUI(const char* name, lwUIWnd target) {
  QdMiniMapBase* miniMap = window_ && name && target.GetWnd() ? TheUIScene().FindMiniMap(name) : nullptr;
  if (miniMap) miniMap->SetTriggerIcon(target.GetWnd(), PlaceInParent(*window_));
}

void lwUIWnd::SetShowMiniMap(const char* name, bool show) {
  if (name) TheUIScene().SetShowMiniMap(name, show);
}

float lwUIWnd::GetZoomMiniMap(const char* name) const {
  const QdMiniMapBase* miniMap = name ? TheUIScene().FindMiniMap(name) : nullptr;
  return miniMap ? miniMap->GetZoomFactor() : 0.0f;
}

void lwUIWnd::ZoomMiniMap(const char* name, float delta) {
  if (QdMiniMapBase* miniMap = name ? TheUIScene().FindMiniMap(name) : nullptr) miniMap->Zoom(delta);
}

void lwUIWnd::ZoomMiniMapFixedFactor(const char* name, float zoom) {
  QdMiniMapBase* miniMap = name ? TheUIScene().FindMiniMap(name) : nullptr;
  if (!miniMap) return;
  miniMap->Zoom(zoom - miniMap->GetZoomFactor());
  miniMap->SetFixedView(true);
}

void lwUIWnd::CloseMiniMap(const char* name) {
  if (name) TheUIScene().CloseMiniMap(name);
}

void lwUIWnd::CloneMiniMap(const char* /*name*/, const char* /*source*/) {}

void lwUIWnd::SetWndSize(const char* /*name*/, lwPoint2 /*size*/) {}

void lwUIWnd::MouseOverMiniMap(const char* name, lwPoint2 point, const char* toolTipForm) {
  QdMiniMapBase* miniMap = window_ && CursorInside(*window_) ? AlwaysOnMiniMap(name) : nullptr;
  if (miniMap) miniMap->OnMouseOver(PlaceInParent(*window_), point(), toolTipForm ? toolTipForm : "");
}
