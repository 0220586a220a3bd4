/*
 * Builds up to two camera-facing quads, cut from separate sheets, and draws both at the geometry's
 * world position. SetMark drops what has changed and builds the star at once, while the emblem
 * waits for the next DrawOverlay. The emblem sheet is loaded with the object, the star sheet only
 * when a star is first needed. Both quads use one property set, shared by all guild marks until
 * ReleaseShared.
 */
#include "client/ui/QdGuildMark.h"

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"

NiImplementTypeRecord(QdGuildMark, NiGeometry);

namespace {

QdOverlayProperties& GuildMarkProperties() {
  static QdOverlayProperties s_kShared;
  s_kShared.Create(QdOverlayProperties::MarkSettings());
  return s_kShared;
}

NiScreenTexture* LoadGuildSheet(const char* pcPath) {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(pcPath);
  return pkTexture ? new NiScreenTexture(pkTexture) : nullptr;
}

// A cell beside the guild name; null for a cell outside the sheet.
NiBillboardNode* BuildGuildCell(NiScreenTexture* pkSheet, int32_t iColumn, int32_t iRow, float fOffset, bool bLeft) {
  NiTexture* pkTexture = pkSheet ? pkSheet->GetTexture() : nullptr;
  // The sheet may have failed to load, so the texture can be null here; the check comes before the
  // quad is cut from it.
  if (!CellInSheet(pkTexture, QdGuildMark::CELL_SIZE, QdGuildMark::CELL_SIZE, iColumn, iRow)) return nullptr;
  const QdOverlayQuad kQuad =
      NameSideQuad(pkTexture, QdGuildMark::CELL_SIZE, QdGuildMark::CELL_SIZE, iColumn, iRow, fOffset, 1.0f, bLeft);
  return BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkTexture, GuildMarkProperties(), false));
}

}  // namespace

QdGuildMark::QdGuildMark() : QdOverlayGeometry(200.0f, false), m_spEmblemSheet(LoadGuildSheet(EMBLEM_SHEET)) {}

QdGuildMark::~QdGuildMark() = default;

void QdGuildMark::ReleaseShared() { GuildMarkProperties().Release(); }

NiBillboardNode* QdGuildMark::EmblemNode() const { return m_spEmblemNode; }

NiBillboardNode* QdGuildMark::StarNode() const { return m_spStarNode; }

void QdGuildMark::SetMark(uint8_t ucEmblem, uint8_t ucStar, float fTextOffset) {
  // The comparisons need the old values, so the fields are assigned only at the end. A new text
  // width makes both quads stale, because each is placed by it.
  if (ucEmblem != m_ucEmblem || fTextOffset != m_fTextOffset) m_spEmblemNode = nullptr;
  if (ucStar != m_ucStar || fTextOffset != m_fTextOffset) {
    m_spStarNode = nullptr;
    if (ucStar != 0) {
      if (!m_spStarSheet) m_spStarSheet = LoadGuildSheet(STAR_SHEET);
      // Star 6 gives 5, so column 1, row 1. The new width is passed directly because m_fTextOffset
      // still holds the old one.
      m_spStarNode = BuildGuildCell(m_spStarSheet, (ucStar - 1) % 4, (ucStar - 1) / 4, fTextOffset, false);
    }
  }
  m_fTextOffset = fTextOffset;
  m_ucEmblem = ucEmblem;
  m_ucStar = ucStar;
}

void QdGuildMark::DrawOverlay() {
  IWorld* pkWorld = IWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!pkCamera) return;
  // Unlike star 0, emblem 0 is a real cell, the first. Emblem 37 lies in column 5 (37 & 15), row 2
  // (37 >> 4). If no cell can be built the node stays null and the next draw tries again.
  if (!m_spEmblemNode)
    m_spEmblemNode = BuildGuildCell(m_spEmblemSheet, m_ucEmblem & 15, m_ucEmblem >> 4, m_fTextOffset, true);
  for (NiBillboardNode* pkNode : {static_cast<NiBillboardNode*>(m_spEmblemNode), static_cast<NiBillboardNode*>(m_spStarNode)})
    DrawOverlayBillboard(QdRenderer::Instance(), pkCamera, pkNode, GuildMarkProperties(), GetWorldTranslate());
}
