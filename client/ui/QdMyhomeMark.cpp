/*
 * Draws an icon beside a point in the world as a single camera-facing quad. The constructor loads
 * the icon, and the first visible draw builds the billboard, which is then reused. The engine
 * reaches Draw through DrawOverlay, which supplies the current renderer, its camera and the mark's
 * world position. Scale and side offset are worked into the quad when it is built, not when it is
 * drawn.
 */
#include "client/ui/QdMyhomeMark.h"

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"

NiImplementTypeRecord(QdMyhomeMark, NiGeometry);

namespace {

constexpr float kCellTexels = 24.0f;

// Create does nothing while the properties exist, so calling this on each use is cheap, and after
// ReleaseSharedStates the next use makes them anew.
QdOverlayProperties& MarkProperties() {
  static QdOverlayProperties s_kShared;
  s_kShared.Create(QdOverlayProperties::MarkSettings());
  return s_kShared;
}

NiScreenTexture* LoadIcon() {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(QdMyhomeMark::ICON_IMAGE);
  return pkTexture ? new NiScreenTexture(pkTexture) : nullptr;
}

}  // namespace

QdMyhomeMark::QdMyhomeMark() : QdOverlayGeometry(200.0f, false), m_spIconTexture(LoadIcon()) {}

QdMyhomeMark::~QdMyhomeMark() = default;

// A billboard already built keeps its old place until RebuildMark is called.
QdMyhomeMark* QdMyhomeMark::SetSideOffset(float fOffset) {
  m_fSideOffset = fOffset;
  return this;
}

void QdMyhomeMark::RebuildMark() {
  if (!m_spIconTexture) return;
  m_spBillboard = nullptr;
  BuildBillboard(m_spBillboard, m_spIconTexture, 0.0f, 0.0f, true);
}

NiBillboardNode* QdMyhomeMark::BuildBillboard(NiPointer<NiBillboardNode>& spOut, NiScreenTexture* pkTexture, float u,
                                              float v, bool bAnchorLeft) const {
  spOut = nullptr;
  if (!pkTexture) return nullptr;
  // At scale 1 the factor is 0.2 * 2 * 0.8 = 0.32, so the 24 texels become a square of 7.68 units.
  const float fSize = kCellTexels * (m_fScale * 0.2f * 2.0f * 0.8f);
  const float fSideShift = m_fSideOffset * (m_fScale * 0.24f) / 2.0f;
  QdOverlayQuad kQuad;
  // The quad's x is its left edge. At scale 1 an offset of 100 gives a shift of 12: on the left
  // the square runs from -19.68 to -12, on the right from 12 to 19.68.
  kQuad.x = bAnchorLeft ? -fSize - fSideShift : fSideShift;
  // The quad's y is its top edge, so half the size centres it vertically on the anchor.
  kQuad.y = fSize / 2.0f;
  kQuad.width = fSize;
  kQuad.height = fSize;
  CellUV(pkTexture->GetTexture(), kCellTexels * u, kCellTexels * v, kCellTexels, kCellTexels, kQuad);
  spOut = BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkTexture->GetTexture(), MarkProperties(), false));
  return spOut;
}

void QdMyhomeMark::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kPosition) {
  if (!m_bShow || !pkRenderer || !pkCamera) return;
  // A mark whose icon did not load has no billboard to build, and the check below ends the draw.
  if (!m_spBillboard && m_spIconTexture) BuildBillboard(m_spBillboard, m_spIconTexture, 0.0f, 0.0f, true);
  if (!m_spBillboard) return;
  QdOverlayProperties& kShared = MarkProperties();
  DrawOverlayBillboard(pkRenderer, pkCamera, m_spBillboard, kShared, kPosition);
}

NiBillboardNode* QdMyhomeMark::Billboard() const { return m_spBillboard; }

void QdMyhomeMark::ReleaseSharedStates() { MarkProperties().Release(); }

void QdMyhomeMark::DrawOverlay() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  Draw(pkRenderer, pkRenderer ? pkRenderer->GetCamera() : nullptr, GetWorldTranslate());
}
