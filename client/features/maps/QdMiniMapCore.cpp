/*
 * Keeps a minimap's picture, zoom, centre and icon records, and turns world positions into window
 * pixels. A position passes through ProjectToView, then ViewPtToScreenPt, which applies zoom and
 * centre, then ToWindowPt. PrepareDraw has to run before Draw: it hides removed icons, lets the
 * derived class place the current ones in Update and clears the dirty flag, while Draw just
 * submits the map and the icon batches. RemoveIcon only queues a GUID under the lock, and the next
 * PrepareDraw acts on it.
 */
#include "client/features/maps/QdMiniMapCore.h"

#include <algorithm>

#include "client/ui/Qd2DString.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr float kProjectionTolerance = 1e-5f;

void DrawMiniMapElements(QdRenderer* pkRenderer, NiScreenElements* pkElements) {
  auto* pkData = static_cast<NiScreenElementsData*>(pkElements->GetModelData());
  if (pkData && pkData->BoundNeedsUpdate()) pkData->UpdateBound();
  Qd2DString::DrawToRenderer(pkRenderer, pkElements, 0, Qd2DString::DrawInfo());
}

}  // namespace

// Names its own Clear because the derived part is already destroyed here; a derived class that
// overrides Clear must do its own cleanup in its own destructor.
QdMiniMapCore::~QdMiniMapCore() { QdMiniMapCore::Clear(); }

bool QdMiniMapCore::SetMapTexture(const std::string& kPath) {
  if (kPath.empty()) return false;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kPath);
  if (!spTexture) return false;
  m_fTextureW = static_cast<float>(spTexture->GetWidth());
  m_fTextureH = static_cast<float>(spTexture->GetHeight());
  // A 1024 by 1024 texture gives aspect 0.75 and offset (1024 - 768) / 2 = 128; a 1024 by 768 one
  // gives 1.0 and (768 - 1024) / 2 = -128.
  m_fAspect = m_fTextureW / m_fTextureH * 0.75f;
  m_iVerticalOffset = static_cast<int32_t>((m_fTextureH - m_fTextureW * m_fAspect) * 0.5f);
  auto* pkData = new NiScreenElementsData(false, false, 1, 1, 1, 4, 1, 2, 1);
  const int32_t iPolygon = pkData->Insert(4);
  NiPointer<NiScreenElements> spImage = new NiScreenElements(pkData);
  if (iPolygon < 0) return false;
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(spTexture);
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  pkTexturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  spImage->AttachProperty(pkTexturing);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  spImage->AttachProperty(pkAlpha);
  auto* pkDepth = new NiZBufferProperty;
  // Without the depth test the map is drawn whatever depth is already in the buffer.
  pkDepth->SetZBufferTest(false);
  pkDepth->SetZBufferWrite(true);
  spImage->AttachProperty(pkDepth);
  spImage->UpdateProperties();
  // Half the visible share of the texture: zoom 0.5 gives 0.25, so the quad takes rows 0.25 to
  // 0.75 at full width.
  const float h = (1.0f - m_fZoomFactor) / 2.0f;
  pkData->SetRectangle(iPolygon, 0.1f, 0.1f, 0.1f, 0.1f);
  pkData->SetTextures(iPolygon, 0, 0.0f, 0.5f - h, 1.0f, 0.5f + h);
  // Assigned last, so a failure above leaves the previous picture in place.
  m_spMapTexture = spTexture;
  m_spMapImage = spImage;
  return true;
}

bool QdMiniMapCore::ViewPtToScreenPt(const NiPoint2& kView, NiPoint2& kUV) const {
  // Only logs; the calculation goes on with the zoom as it is.
  if (m_fZoomFactor < 0.0f || m_fZoomFactor > DEFAULT_LIMIT_ZOOM_FACTOR)
    NiLogger(16, "[ASSERT](%s-%d) m_fZoomFactor >= 0.0f && m_fZoomFactor <= DEFAULT_LIMIT_ZOOM_FACTOR\n",
             "QdMiniMapBase::ViewPtToScreenPt", __LINE__);
  const float h = (1.0f - m_fZoomFactor) * 0.5f;
  const float fLeft = m_kCentre.x - h, fTop = m_kCentre.y - h;
  // View y runs upwards, the centre and the texture downwards. With zoom 0.5 and centre (0.5,
  // 0.5), view point (0.6, 0.7) has fDown 0.3 and lands at (0.7, 0.1).
  const float fDown = 1.0f - kView.y;
  const bool bVisible = !(kView.x < fLeft || kView.x > fLeft + 2.0f * h) && !(fDown < fTop || fDown > fTop + 2.0f * h);
  kUV.x = (kView.x - fLeft) / (2.0f * h);
  kUV.y = (fDown - fTop) / (2.0f * h);
  return bVisible;
}

POINT2 QdMiniMapCore::ToWindowPt(const POINT2& kOrigin, const NiPoint2& kUV) const {
  return POINT2(static_cast<int32_t>(static_cast<float>(kOrigin.x) + static_cast<float>(GetSize().x) * kUV.x),
                static_cast<int32_t>(static_cast<float>(kOrigin.y) + static_cast<float>(GetSize().y) * kUV.y));
}

bool QdMiniMapCore::ProjectToView(const NiPoint3& kWorld, NiPoint2& kView) const {
  return m_spCamera && m_spCamera->ProjectWorldPoint(kWorld, kView.x, kView.y, kProjectionTolerance);
}

POINT2 QdMiniMapCore::ObjectToWindowPt(const NiPoint3* pkPosition, const POINT2& kOrigin) const {
  NiPoint2 kView, kUV;
  if (!pkPosition || !ProjectToView(*pkPosition, kView) || !ViewPtToScreenPt(kView, kUV)) return POINT2(0, 0);
  return ToWindowPt(kOrigin, kUV);
}

// Keeps the visible square inside the picture: at zoom 0.5 the centre may lie in 0.25 to 0.75, at
// zoom 0 only at 0.5.
void QdMiniMapCore::ClampCentre() {
  const float h = (1.0f - m_fZoomFactor) * 0.5f;
  m_kCentre.x = std::min(std::max(m_kCentre.x, h), 1.0f - h);
  m_kCentre.y = std::min(std::max(m_kCentre.y, h), 1.0f - h);
}

void QdMiniMapCore::Zoom(float fDelta) {
  if (!m_spCamera || !m_bInitialised) return;
  // The upper limit of 0.8 leaves a visible square 0.2 wide; at 1 its width would be 0, and
  // ViewPtToScreenPt divides by it.
  m_fZoomFactor = std::min(std::max(m_fZoomFactor + fDelta, 0.0f), DEFAULT_LIMIT_ZOOM_FACTOR);
  SetDirty(true);
  // After the zoom change, because the range allowed for the centre depends on it.
  UpdateCentre();
}

void QdMiniMapCore::SetShow(bool bShow) {
  if (bShow == IsVisible()) return;
  Show(bShow);
  if (bShow) return;
  // The records stay, so their quads can be used again when the map is shown.
  for (const auto& kEntry : m_kIcons) CollapseIcon(kEntry.second);
}

void QdMiniMapCore::RemoveIcon(const Kt::GUID& kGuid) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kIconLock);
  m_kRemovals.push_back(kGuid);
}

void QdMiniMapCore::RefreshIcon(const Kt::GUID& kGuid) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kIconLock);
  const auto kFound = m_kIcons.find(kGuid);
  if (kFound != m_kIcons.end()) kFound->second.bChanged = true;
}

void QdMiniMapCore::PrepareDraw(QdRenderer* pkRenderer, const POINT2& kOrigin) {
  if (!pkRenderer || !m_bInitialised || !m_spMapImage || s_kIconTextures.empty()) return;
  // Collapses all icons first, so one that Update does not place again stays hidden instead of
  // lingering at its old spot.
  if (IsDirty()) {
    for (auto& kEntry : m_kIcons) {
      kEntry.second.bChanged = true;
      CollapseIcon(kEntry.second);
    }
  }
  // The back buffer's size: a window drawn to a texture of its own asks
  // for its minimap while that texture is the target.
  NiRenderTargetGroup* pkScreen = pkRenderer->GetDefaultRenderTargetGroup();
  if (!pkScreen) return;
  const float fScreenW = static_cast<float>(pkScreen->GetWidth(0));
  const float fScreenH = static_cast<float>(pkScreen->GetHeight(0));
  {
    // Done before Update, so a GUID removed and wanted again in the same frame can be placed once
    // more. An unknown GUID is skipped, and the record of a known one stays in m_kIcons.
    std::lock_guard<std::recursive_mutex> kGuard(m_kIconLock);
    for (const Kt::GUID& kGuid : m_kRemovals) {
      const auto kFound = m_kIcons.find(kGuid);
      if (kFound != m_kIcons.end()) CollapseIcon(kFound->second);
    }
    m_kRemovals.clear();
  }
  Update(pkRenderer, fScreenW, fScreenH, kOrigin);
  // Cleared after Update, which reads the flag to decide what to place; a SetDirty(true) made
  // inside Update therefore lasts for that pass only.
  SetDirty(false);
  m_bCollapsed = false;
}

void QdMiniMapCore::Close() {
  // Repeated calls do nothing until a PrepareDraw has run to its end and reset the flag.
  if (m_bCollapsed) return;
  for (const auto& kEntry : m_kIcons) CollapseIcon(kEntry.second);
  SetDirty(true);
  m_bCollapsed = true;
}

void QdMiniMapCore::Draw(QdRenderer* pkRenderer) {
  if (!pkRenderer || !m_bInitialised) return;
  // The map goes first so that the icons lie over it; their batches follow in ascending order of
  // texture ID.
  if (m_spMapImage) DrawMiniMapElements(pkRenderer, m_spMapImage);
  for (const auto& kEntry : s_kIconTextures)
    if (kEntry.second.spBatch) DrawMiniMapElements(pkRenderer, kEntry.second.spBatch);
}

void QdMiniMapCore::Clear() {
  m_bInitialised = false;
  m_spMapImage = nullptr;
  m_spMapTexture = nullptr;
  m_spCamera = nullptr;
  // Needed because the icon batches are static and outlive this minimap; quads not handed back
  // would remain in them. The shared tables themselves are kept.
  RemoveAllIcons();
  m_kAnimations.clear();
}

void QdMiniMapCore::RemoveAllIcons() {
  for (const auto& kEntry : m_kIcons) {
    const SIcon& kIcon = kEntry.second;
    // A record with polygon -1 or no batch has no quad to give back.
    if (kIcon.iPolygon >= 0 && kIcon.pkBatch)
      static_cast<NiScreenElementsData*>(kIcon.pkBatch->GetModelData())->Remove(kIcon.iPolygon);
  }
  m_kIcons.clear();
}

bool QdMiniMapCore::LoadMap(const std::string& kImage) {
  RemoveAllIcons();
  {
    std::lock_guard<std::recursive_mutex> kGuard(m_kIconLock);
    m_kRemovals.clear();
  }
  // The icon file is read only after the picture has loaded. When either fails, the old icons are
  // already gone.
  return SetMapTexture(kImage) && ParseMiniMapIconXml();
}
