/*
 * Draws a duel win count as a camera-facing mark with two digits, or as a single big mark from 100
 * wins on. SetWins prepares the nodes and rebuilds the digits when the count changes, and Draw
 * builds any node it still lacks. All titles share one set of render properties.
 */
#include "client/ui/QdDuelTitle.h"

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"

NiImplementTypeRecord(QdDuelTitle, NiGeometry);

namespace {

// Create runs on each access, not just the first, so use after ReleaseSharedProperties goes
// through it again.
QdOverlayProperties& DuelTitleProperties() {
  static QdOverlayProperties s_kShared;
  s_kShared.Create(QdOverlayProperties::MarkSettings());
  return s_kShared;
}

// Null when the texture cannot be had; BuildDuelQuad then gives no node.
NiScreenTexture* LoadDuelImage(const char* pcPath) {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(pcPath);
  return pkTexture ? new NiScreenTexture(pkTexture) : nullptr;
}

// The whole image as one quad of the size, its top-left at (x, y).
NiNode* BuildDuelQuad(NiScreenTexture* pkImage, float x, float y, float fSize) {
  if (!pkImage) return nullptr;
  QdOverlayQuad kQuad;
  kQuad.x = x;
  kQuad.y = y;
  kQuad.width = fSize;
  kQuad.height = fSize;
  return BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkImage->GetTexture(), DuelTitleProperties(), false));
}

}  // namespace

QdDuelTitle::QdDuelTitle()
    : QdOverlayGeometry(60.0f, false),
      m_spMarkImage(LoadDuelImage(MARK_IMAGE)),
      m_spDigitImage(LoadDuelImage(DIGIT_IMAGE)),
      m_spBigMarkImage(LoadDuelImage(BIG_MARK_IMAGE)) {}

QdDuelTitle::~QdDuelTitle() = default;

// Releases the set for all titles at once, not for a single one.
void QdDuelTitle::ReleaseSharedProperties() { DuelTitleProperties().Release(); }

NiNode* QdDuelTitle::MarkNode() const { return m_spMarkNode; }

NiNode* QdDuelTitle::DigitsNode() const { return m_spDigitsNode; }

NiNode* QdDuelTitle::BigMarkNode() const { return m_spBigMarkNode; }

// The mark built here is 13 x 13; one that Draw builds first is 10 x 10.
void QdDuelTitle::SetWins(uint16_t usWins) {
  if (!m_spBigMarkNode) m_spBigMarkNode = BuildDuelQuad(m_spBigMarkImage, -10, 5, 20);
  if (!m_spMarkNode) m_spMarkNode = BuildDuelQuad(m_spMarkImage, -18, 0, 13);
  // An unchanged count keeps its digits, so repeated calls build no new geometry.
  if (m_spDigitImage && usWins != m_usWins) {
    m_usWins = usWins;
    BuildDigits(-3, -1);
  }
}

// Tens above 9 show 0 and 0: from 100 on the big mark stands alone.
void QdDuelTitle::BuildDigits(float x, float y) {
  // 47 splits into 4 and 7, and 7 into 0 and 7.
  int32_t iTens = m_usWins / 10, iUnits = m_usWins % 10;
  if (iTens > 9) iTens = iUnits = 0;
  m_spDigitsNode = BuildOverlayBillboard(
      BuildOverlayShape(DigitQuads(x, y, iTens, iUnits), m_spDigitImage->GetTexture(), DuelTitleProperties(), false));
}

void QdDuelTitle::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kPosition) {
  // A count of zero shows nothing at all.
  if (!pkRenderer || !pkCamera || m_usWins == 0) return;
  if (m_usWins >= 100) {
    if (!m_spBigMarkNode) m_spBigMarkNode = BuildDuelQuad(m_spBigMarkImage, -10, 5, 20);
    DrawOverlayBillboard(pkRenderer, pkCamera, m_spBigMarkNode, DuelTitleProperties(), kPosition);
    return;
  }
  if (!m_spMarkNode) m_spMarkNode = BuildDuelQuad(m_spMarkImage, -18, 0, 10);
  DrawOverlayBillboard(pkRenderer, pkCamera, m_spMarkNode, DuelTitleProperties(), kPosition);
  // Needs the digit image, because BuildDigits reads its texture unchecked.
  if (!m_spDigitsNode && m_spDigitImage) BuildDigits(-3, -1);
  DrawOverlayBillboard(pkRenderer, pkCamera, m_spDigitsNode, DuelTitleProperties(), kPosition);
}

void QdDuelTitle::DrawOverlay() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  // Without a renderer the camera is null as well, and Draw returns at once.
  Draw(pkRenderer, pkRenderer ? pkRenderer->GetCamera() : nullptr, GetWorldTranslate());
}
