// Every frame: the update of the UI side and the drawing of the window
// layer over the world, offscreen windows first.
#include "client/ui/Qd2DString.h"
#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIScript.h"
#include "client/ui/QdUIServices.h"
#include "client/ui/QdUISound.h"
#include "client/ui/stUIOffscreen.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiRenderedTexture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Doubles the side from 1 until it covers the size: 300 gives 512, 256 stays 256 and 0 gives 1.
uint32_t PowerOfTwoAtLeast(int32_t iSize) {
  uint32_t uiSide = 1;
  while (uiSide < static_cast<uint32_t>(iSize)) uiSide <<= 1;
  return uiSide;
}

}  // namespace

bool QdUIScene::Update(float fAccumTime, float fFrameTime) {
  const int32_t iLevel = DrawLevel();
  // Levels 1 and 3 advance the UI, while DrawUI draws windows above 1. So 2 draws a UI that stands
  // still, 1 runs it unseen and 0 does neither.
  if (iLevel == 1 || iLevel == 3) {
    // The frame time, as the sound player's sources are advanced by it.
    QdUISound::Instance().Update(fFrameTime, *m_pkServices);
    m_kOverlays.Update(fAccumTime, fFrameTime);
    NiPoint3 kPlayer;
    if (!m_kPositionBoundWndMap.empty() && m_pkServices->GetPlayerPosition(kPlayer)) {
      // Check returns true for an entry that has run its script or was marked done; erase hands
      // back the next iterator, so the walk goes on.
      for (auto kIt = m_kPositionBoundWndMap.begin(); kIt != m_kPositionBoundWndMap.end();)
        kIt = kIt->second.Check(kPlayer) ? m_kPositionBoundWndMap.erase(kIt) : std::next(kIt);
    }
    XUI::CXUI_Manager::Instance().VTickActive();
    for (auto& kEntry : m_kMiniMapContainer)
      if (kEntry.second && kEntry.second->IsVisible()) kEntry.second->Refresh(0, 0);
  }
  // The cursor's idle time is kept at every draw level, as the pointer is in use even when the UI
  // is not updated.
  const uint32_t uiNow = m_pkServices->NowMs();
  if (m_bMouseInput) {
    m_bMouseInput = false;
    m_uiLastMouseTime = uiNow;
    m_kCursor.ShowCursor(0);
  } else if (uiNow - m_uiLastMouseTime > 15000) {
    // When HideCursor returns false the wait starts over, so the next try comes more than 15000
    // later. When it returns true the time is left alone, and the call repeats each frame until
    // the mouse is used.
    if (!m_kCursor.HideCursor(0)) m_uiLastMouseTime = uiNow;
  }
  return true;
}

// Draws in layers: offscreen windows into their textures, then overlays, debug text, windows and
// the input-method overlay on the default target. The order of the calls is the order on screen.
void QdUIScene::DrawUI(QdRenderer* pkRenderer, float fFrameTime) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!pkEngine) return;
  if (DrawLevel() > 1) {
    SetUIRenderState(pkRenderer);
    // Has to finish before the default target is begun, as it begins and ends a target of its own.
    // It also leaves the draw list empty for the windows below.
    RunOffscreenPass(pkRenderer);
    pkRenderer->BeginUsingDefaultRenderTargetGroup(0);
    pkRenderer->SetBackgroundColor(NiColorA(0.5f, 0.5f, 0.5f, 0.0f));
    pkEngine->SetScreenSpaceCameraData(nullptr);
    IWorld* pkWorld = IWorld::GetCurrent();
    m_kOverlays.Draw(pkRenderer, pkWorld ? pkWorld->GetCamera() : nullptr, fFrameTime);
    DrawDebugText(pkRenderer);
    // The windows queue their draw objects here; they reach the screen only when the draw list is
    // drawn below.
    XUI::CXUI_Manager::Instance().VDisplay();
    // Must follow VDisplay, which is when the windows draw their minimaps. Run earlier, it would
    // find none drawn yet.
    CloseUndrawnMiniMaps();
    // At level 2 the list is filled but not drawn. The script is asked at level 3 only and can
    // still refuse the drawing for this frame.
    if (DrawLevel() > 2 && QdUIScript::CallBool("DrawUI")) m_kDrawList.Draw(pkRenderer);
    if (pkEngine->GetRenderState()) pkEngine->GetRenderState()->SetRenderState(136, 1);
    DrawImeOverlay(pkRenderer, fFrameTime);
    pkRenderer->EndUsingRenderTargetGroup();
  }
  // A second pass outside the level test, so the frame rate shows even with the UI hidden.
  pkRenderer->BeginUsingDefaultRenderTargetGroup(0);
  pkEngine->SetScreenSpaceCameraData(nullptr);
  m_pkServices->DrawFrameRate(pkRenderer);
  pkRenderer->EndUsingRenderTargetGroup();
  // Emptied whether or not it was drawn, so this frame's objects don't pile onto the next one's.
  ClearDrawList();
  m_kMiniMapsDrawn.clear();
}

void QdUIScene::DrawDebugText(QdRenderer* pkRenderer) {
  // Without a scene ID, the font or any text, nothing is drawn and no string object is made.
  if (GetID().empty()) return;
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  if (!pkFont) return;
  const std::wstring kText = m_pkServices->DebugText();
  if (kText.empty()) return;
  if (!m_spDebugText) m_spDebugText = std::make_unique<Qd2DString>();
  m_spDebugText->SetText(XUI::tagTextStyle{0, 0xFF00FF00, pkFont}, kText, -1, false);
  m_spDebugText->Draw(pkRenderer, 10, 50, NiColorA(0, 1, 0, 1), NiColorA(0, 0, 0, 1), false, 0);
}

void QdUIScene::RunOffscreenPass(QdRenderer* pkRenderer) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!m_bUseOffscreen || !pkEngine || !pkEngine->GetRenderState()) return;
  NiDX9StateCache& kState = *pkEngine->GetRenderState();
  // State 206 is switched on for this pass alone and off again after the loop, so a return added
  // in between would leak it into the later drawing.
  kState.SetRenderState(206, 1);
  kState.SetRenderState(207, 2);
  kState.SetRenderState(208, 2);
  // The loop walks its own copy of the list, so a change to the active list while a window draws
  // itself doesn't upset the iteration.
  const XUI::CXUI_Manager::WndList kWindows = XUI::CXUI_Manager::Instance().GetActiveList();
  for (XUI::CXUI_Wnd* pkWindow : kWindows) {
    if (!pkWindow->VIsVisible() || !pkWindow->OffscreenFormEnabled()) continue;
    // Last frame's form is taken off first, so the window holds none while DrawOffscreen has it
    // display itself.
    pkWindow->SetOffscreenForm(nullptr);
    stUIOffscreen* pkOffscreen = DrawOffscreen(pkRenderer, pkWindow);
    // A window of zero size or without a texture loses its offscreen flag, so later passes skip it
    // until something sets the flag again.
    if (!pkOffscreen) pkWindow->SetOffscreenFormEnabled(false);
    pkWindow->SetOffscreenForm(pkOffscreen);
  }
  kState.SetRenderState(206, 0);
}

// Returns the window's cached record, repainting its texture only when the record is new or the
// window was invalidated. Records are keyed by window ID and owned by the map.
stUIOffscreen* QdUIScene::DrawOffscreen(QdRenderer* pkRenderer, XUI::CXUI_Wnd* pkWindow) {
  if (!pkWindow || pkWindow->Width() == 0 || pkWindow->Height() == 0) return nullptr;
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  bool bRedraw = false;
  // A reference into the map, so the new record assigned below is stored at once.
  stUIOffscreen*& pkRecord = m_kOffscreenMap[pkWindow->ID()];
  if (!pkRecord) {
    pkRecord = new stUIOffscreen;
    bRedraw = true;
  }
  // The window's flag is cleared only when the script agrees; otherwise it stays set and is tried
  // again next frame.
  if (QdUIScript::CallBool("InvalidateUI") && pkWindow->InvalidateFlag()) {
    bRedraw = true;
    pkWindow->SetInvalidateFlag(false);
  }
  const POINT3INT kLocation = pkWindow->Location();
  if (!bRedraw) {
    // A window that merely moved keeps its picture; only the place of the record changes.
    pkRecord->x = kLocation.x;
    pkRecord->y = kLocation.y;
    return pkRecord;
  }
  // Moved to the origin so its content starts at the texture's corner. From here on each way out
  // must put the old location back.
  pkWindow->VSetLocation3(0, 0, kLocation.z, true);
  // The texture is kept until the window's size changes. A window of 300 by 200 gets one of 512 by
  // 256, while the record keeps 300 by 200.
  if (!pkRecord->renderTexture || pkRecord->width != pkWindow->Width() || pkRecord->height != pkWindow->Height()) {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eAlphaFmt = 2;
    kPrefs.m_eMipMapped = 0;
    pkRecord->renderTexture = pkEngine ? NiRenderedTexture::Create(PowerOfTwoAtLeast(pkWindow->Width()),
                                                                   PowerOfTwoAtLeast(pkWindow->Height()), pkEngine,
                                                                   kPrefs)
                                       : nullptr;
    if (!pkRecord->renderTexture) {
      pkWindow->VSetLocation3(kLocation, true);
      return nullptr;
    }
  }
  pkRecord->width = pkWindow->Width();
  pkRecord->height = pkWindow->Height();
  // One target group serves all windows; each gets its own texture's buffer attached before
  // drawing.
  if (!m_spOffscreenTarget) m_spOffscreenTarget = NiRenderTargetGroup::Create(1, pkEngine);
  if (m_spOffscreenTarget) m_spOffscreenTarget->AttachBuffer(pkRecord->renderTexture->GetBuffer(), 0);
  pkWindow->VDisplay();
  // Zero alpha leaves the parts the window doesn't paint transparent.
  pkRenderer->SetBackgroundColor(NiColorA(0, 0, 0, 0));
  if (m_spOffscreenTarget && pkRenderer->BeginUsingRenderTargetGroup(m_spOffscreenTarget, 7)) {
    m_kDrawList.Draw(pkRenderer);
    pkRenderer->EndUsingRenderTargetGroup();
  }
  // Cleared even if the target could not be begun, or these objects, placed for the origin, would
  // turn up in the next window's texture.
  ClearDrawList();
  pkWindow->VSetLocation3(kLocation, true);
  pkRecord->x = kLocation.x;
  pkRecord->y = kLocation.y;
  return pkRecord;
}

void QdUIScene::SetUseOffscreen(bool bUse) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(QdRenderer::Instance());
  // Without a device the switch is refused and the old setting stays.
  if (!pkEngine || !pkEngine->GetD3DDevice()) return;
  m_bUseOffscreen = bUse;
  // Forms are dropped in both directions: once switched off, RunOffscreenPass returns before it
  // touches them, and an old form would stay on the window.
  for (XUI::CXUI_Wnd* pkWindow : XUI::CXUI_Manager::Instance().GetActiveList())
    if (pkWindow->VIsVisible() && pkWindow->OffscreenFormEnabled()) pkWindow->SetOffscreenForm(nullptr);
}

stUIOffscreen* QdUIScene::FindOffscreen(const std::wstring& kWindow) const {
  // Uses find rather than the index operator, so asking for a window never adds an empty record.
  const auto kFound = m_kOffscreenMap.find(kWindow);
  return kFound == m_kOffscreenMap.end() ? nullptr : kFound->second;
}

void QdUIScene::ReleaseOffscreenTextures() {
  // The windows drop their pointers first: the records go with their
  // textures, and a window keeping one would draw a freed record.
  for (XUI::CXUI_Wnd* pkWindow : XUI::CXUI_Manager::Instance().GetActiveList()) pkWindow->SetOffscreenForm(nullptr);
  for (auto& kEntry : m_kOffscreenMap) delete kEntry.second;
  // With the map empty, the next DrawOffscreen makes a new record, which forces a full repaint.
  m_kOffscreenMap.clear();
}

void QdUIScene::OnDeviceReset() {
  XUI::CXUI_Manager::Instance().VReleaseOffscreen();
  // After this the offscreen pass builds its textures anew, and the minimaps are released and
  // refreshed in the same go.
  ReleaseOffscreenTextures();
  RefreshMiniMaps(true);
}
