/*
 * Stores a mark number and a text width and turns them into a camera-facing quad only when the
 * mark is next drawn. SetMark merely drops a stale node; DrawOverlay rebuilds it from the sheet
 * loaded in the constructor and draws it at the geometry's world position. ShowResultNotice stands
 * apart from the mark: it reads a message and hands a line to the overlay services.
 */
#include "client/ui/QdGuardianMark.h"

#include "base/text/Stream.h"
#include "base/text/StreamRecords.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "xui/text/StyleMarkup.h"

NiImplementTypeRecord(QdGuardianMark, NiGeometry);

namespace {

QdOverlayProperties& GuardianMarkProperties() {
  static QdOverlayProperties s_kShared;
  // Create runs on each access, not just the first, so a use after ReleaseShared asks for the set
  // again.
  s_kShared.Create(QdOverlayProperties::MarkSettings());
  return s_kShared;
}

}  // namespace

QdGuardianMark::QdGuardianMark() : QdOverlayGeometry(200.0f, false) {
  if (NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(SHEET)) m_spSheet = new NiScreenTexture(pkTexture);
}

QdGuardianMark::~QdGuardianMark() = default;

void QdGuardianMark::ReleaseShared() { GuardianMarkProperties().Release(); }

NiBillboardNode* QdGuardianMark::MarkNode() const { return m_spMarkNode; }

void QdGuardianMark::SetMark(uint8_t ucMark, float fTextOffset) {
  // The cell depends on the mark and its place on the text width, so a change of either makes the
  // quad stale. Equal values keep the node.
  if (ucMark != m_ucMark || fTextOffset != m_fTextOffset) m_spMarkNode = nullptr;
  m_ucMark = ucMark;
  m_fTextOffset = fTextOffset;
}

void QdGuardianMark::DrawOverlay() {
  IWorld* pkWorld = IWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!pkCamera) return;
  NiTexture* pkTexture = m_spSheet ? m_spSheet->GetTexture() : nullptr;
  // Marks count from 1 and cells from 0: mark 6 gives 5, so column 1, row 1. Mark 0 would give
  // column -1, which the test below keeps out.
  const int32_t iColumn = (m_ucMark - 1) % COLUMNS, iRow = (m_ucMark - 1) / COLUMNS;
  if (!m_spMarkNode && m_ucMark != 0 && CellInSheet(pkTexture, CELL_WIDTH, CELL_HEIGHT, iColumn, iRow)) {
    const QdOverlayQuad kQuad = NameSideQuad(pkTexture, CELL_WIDTH, CELL_HEIGHT, iColumn, iRow, m_fTextOffset, 1.0f, true);
    m_spMarkNode = BuildOverlayBillboard(BuildOverlayShape({kQuad}, pkTexture, GuardianMarkProperties(), false));
  }
  DrawOverlayBillboard(QdRenderer::Instance(), pkCamera, m_spMarkNode, GuardianMarkProperties(), GetWorldTranslate());
}

// The name comes from another player: its braces are escaped before it
// joins the markup of the warning line.
int32_t ShowResultNotice(Kt::Stream& kMessage) {
  int32_t iResult = 0;
  if (!kMessage.Pop(iResult)) return iResult;
  if (iResult != 13 && iResult != 81 && iResult != 82 && iResult != 83) return iResult;
  std::wstring kName;
  int16_t sValue = 0;
  // Both fields must be read before anything is shown; a message cut short after code 13 answers
  // 13, not 0.
  if (!Kt::PopWholeText(kMessage, kName) || !kMessage.Pop(sValue)) return iResult;
  kName = XUI::EscapeMarkup(kName);
  std::wstring kText;
  // A value of -3 takes 99001 and 0 takes 99003, both with the name alone; 5 takes 99002, which
  // also gets the number.
  if (sValue < 0) kText = FormatTTW(99001, 260, kName);
  else if (sValue > 0) kText = FormatTTW(99002, 260, kName, sValue);
  else kText = FormatTTW(99003, 260, kName);
  OverlayServices().AddWarnData(kText, 4, false);
  return 0;
}
