#include "client/ui/QdBoardBalloon.h"

#include <algorithm>

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

QdOverlayProperties& SharedBoardProperties() {
  static QdOverlayProperties s_kShared;
  QdOverlayProperties::Settings kSettings;
  kSettings.extraValue = 1;
  s_kShared.Create(kSettings);
  return s_kShared;
}

}  // namespace

void QdBoardBalloon::ReleaseSharedProperties() { SharedBoardProperties().Release(); }

bool QdBoardBalloon::Init(const std::string& kImagePath, const NiPoint3& kAdjust, float fScale) {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kImagePath);
  if (!pkTexture) return false;
  // The adjust point places the board: drawing at the origin would stack
  // every sign of a map in one spot.
  m_kPosition = kAdjust;
  m_fScale = std::max(fScale, 0.01f);
  m_spImage = new NiScreenTexture(pkTexture);
  m_spBillboard = BuildBillboard();
  if (!m_spBillboard) return false;
  SetShown(true);
  return true;
}

NiNode* QdBoardBalloon::BuildBillboard() const {
  NiTexture* pkTexture = m_spImage ? m_spImage->GetTexture() : nullptr;
  if (!pkTexture || m_fScale < 0.01f) return nullptr;
  const float hw = static_cast<float>(pkTexture->GetWidth()) * m_fScale * 0.5f;
  const float hh = static_cast<float>(pkTexture->GetHeight()) * m_fScale * 0.5f;
  QdOverlayQuad kQuad;
  kQuad.x = -hw;
  kQuad.y = hh;
  kQuad.width = 2 * hw;
  kQuad.height = 2 * hh;
  return BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkTexture, SharedBoardProperties(), true));
}

void QdBoardBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float) {
  if (!IsDrawable() || !m_spBillboard || m_spBillboard->GetArrayCount() == 0 || !pkRenderer) return;
  SharedBoardProperties().depth->SetZBufferTest(true);
  DrawOverlayBillboard(pkRenderer, pkCamera, m_spBillboard, SharedBoardProperties(), m_kPosition);
  DrawTexts(pkRenderer, pkCamera, m_kPosition);
}
