/*
 * Draws one cell of an icon sheet as a billboard beside a name. SetTexture loads the sheet and
 * stores the cell size, SetCell chooses the cell and the side offset, and DrawOverlay builds the
 * quad when no billboard is held. A null m_spBillboard is therefore the signal to rebuild. The
 * render properties are shared by the instances.
 */
#include "client/ui/QdElementMark.h"

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"

NiImplementTypeRecord(QdElementMark, NiGeometry);

namespace {

QdOverlayProperties& ElementMarkProperties() {
  static QdOverlayProperties s_kShared;
  return s_kShared;
}

}  // namespace

QdElementMark::QdElementMark() : QdOverlayGeometry(200.0f, false) {}

QdElementMark::~QdElementMark() = default;

void QdElementMark::ReleaseShared() { ElementMarkProperties().Release(); }

NiBillboardNode* QdElementMark::Billboard() const { return m_spBillboard; }

void QdElementMark::SetTexture(const std::string& kPath, float fCellWidth, float fCellHeight) {
  if (fCellWidth == 0.0f && fCellHeight == 0.0f) return;
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetExtraValue(1);
  AttachProperty(pkAlpha);
  UpdateProperties();
  UpdateEffects();
  m_ucCell = 0;
  m_fOffset = 0.0f;
  // A sheet already held stays, whatever path a later call gives.
  if (!m_spSheet) {
    if (NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kPath.empty() ? DEFAULT_SHEET : kPath))
      m_spSheet = new NiScreenTexture(pkTexture);
  }
  m_fCellWidth = fCellWidth;
  m_fCellHeight = fCellHeight;
}

void QdElementMark::SetCell(uint8_t ucCell, float fOffset) {
  // Dropping the billboard only on a real change lets the caller repeat the same values without
  // the cost of a new shape.
  if (ucCell != m_ucCell || fOffset != m_fOffset) m_spBillboard = nullptr;
  m_ucCell = ucCell;
  m_fOffset = fOffset;
}

// The cell's row counts cells per row of the sheet; a cell outside the
// sheet, or a sheet without whole cells, builds nothing.
void QdElementMark::DrawOverlay() {
  IWorld* pkWorld = IWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!pkCamera) return;
  NiTexture* pkTexture = m_spSheet ? m_spSheet->GetTexture() : nullptr;
  if (!m_spBillboard && pkTexture && m_fCellWidth > 0.0f) {
    // On a sheet 256 wide, cells 32 wide make 8 per row, so cell 10 lands in column 10 % 8 = 2 and
    // row 10 / 8 = 1. A cell wider than the sheet makes iPerRow 0; the tests below then avoid a
    // division by zero.
    const auto iPerRow = static_cast<int32_t>(static_cast<float>(pkTexture->GetWidth()) / m_fCellWidth);
    const int32_t iColumn = iPerRow > 0 ? m_ucCell % iPerRow : 0;
    const int32_t iRow = iPerRow > 0 ? m_ucCell / iPerRow : 0;
    if (CellInSheet(pkTexture, m_fCellWidth, m_fCellHeight, iColumn, iRow)) {
      ElementMarkProperties().Create(QdOverlayProperties::MarkSettings());
      const QdOverlayQuad kQuad =
          NameSideQuad(pkTexture, m_fCellWidth, m_fCellHeight, iColumn, iRow, m_fOffset, m_fScale, true);
      m_spBillboard = BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkTexture, ElementMarkProperties(), false));
    }
  }
  DrawOverlayBillboard(QdRenderer::Instance(), pkCamera, m_spBillboard, ElementMarkProperties(), GetWorldTranslate());
}
