#include "client/ui/QdUISpriteObject.h"

void QdUISpriteObject::SetScaleCenter(float x, float y) {
  m_fScaleCenterX = x;
  m_fScaleCenterY = y;
}

void QdUISpriteObject::SetRotationCenter(float x, float y) {
  m_fRotationCenterX = x;
  m_fRotationCenterY = y;
}

void QdUISpriteObject::MarkRectUpdated(uint32_t uiIndex) {
  if (m_kUpdated.size() <= uiIndex) m_kUpdated.resize(uiIndex + 1, false);
  m_kUpdated[uiIndex] = true;
}

Qd2DString::DrawInfo QdUISpriteObject::MakeDrawInfo() const {
  Qd2DString::DrawInfo kInfo;
  kInfo.scale = GetScale();
  kInfo.scaleCenterX = m_fScaleCenterX;
  kInfo.scaleCenterY = m_fScaleCenterY;
  kInfo.rotation = m_fRotation;
  kInfo.rotationCenterX = m_fRotationCenterX;
  kInfo.rotationCenterY = m_fRotationCenterY;
  return kInfo;
}

uint32_t QdUISpriteObject::DrawFlags() const { return (GetGrayScale() ? 1u : 0u) | (GetTwinkle() ? 2u : 0u); }

void QdUISpriteObject::HideStaleRects() {
  if (!m_pkScreen || m_kUpdated.empty()) return;
  const uint32_t uiCount = m_pkScreen->GetNumScreenRects();
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (i < m_kUpdated.size() && m_kUpdated[i]) continue;
    NiScreenTexture::ScreenRect& kRect = m_pkScreen->GetScreenRect(i);
    if (kRect.m_usPixWidth == 0 && kRect.m_usPixHeight == 0) continue;
    kRect.m_usPixWidth = 0;
    kRect.m_usPixHeight = 0;
    m_pkScreen->AddChangeFlags(3);
  }
}

void QdUISpriteObject::DrawScreen(QdRenderer* pkContext, const Qd2DString::DrawInfo& kInfo) {
  if (!m_pkScreen) return;
  HideStaleRects();
  Qd2DString::DrawToRenderer(pkContext, m_pkScreen, DrawFlags(), kInfo);
}

void QdUISpriteObject::Draw(QdRenderer* pkContext) { DrawScreen(pkContext, MakeDrawInfo()); }
