#include "client/ui/QdTextBalloon.h"

#include "client/actor/IActor.h"
#include "client/ui/Qd2DString.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/StyleMarkup.h"

int32_t QdTextBalloon::ms_iForcedPattern = 0;

// The text's markup is read: a player's chat line comes with its braces
// escaped where it arrives, behind the client's own colour tag.
void QdTextBalloon::SetText(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag) {
  int32_t iID = iType;
  if (iType == 2 && m_pkOwner) {
    if (ms_iForcedPattern != 0) iID = ms_iForcedPattern;
    else if (m_pkOwner->HasPilot() && m_pkOwner->GetUnitAbil(651) != 0) iID = m_pkOwner->GetUnitAbil(651);
  }
  SetPattern(iID);
  BuildText(kText, iLifeMs, bFlag);
  Qd2DString* pkName = m_pkOwner ? GetText(2) : nullptr;
  if (pkName && pkName->GetSize().x > Width()) {
    SetContentSize(pkName->GetSize().x, Height());
    SnapSize();
  }
}

// The name is a player's own text: its braces are escaped.
void QdTextBalloon::RebuildNameLine() {
  if (!m_pkOwner) return;
  RemoveText(2);
  if (!m_pkOwner->HasPilot()) return;
  // The balloon's font becomes the font manager's current one.
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().SetDefaultFont(FontName());
  if (!pkFont) return;
  std::wstring kName = m_pkOwner->GetUnitName();
  for (size_t i = kName.find(L'\n'); i != std::wstring::npos; i = kName.find(L'\n')) kName.erase(i, 1);
  const XUI::CXUI_Style_String kStyled(XUI::tagTextStyle{1, 0xFFFFFFFF, pkFont}, XUI::EscapeMarkup(kName));
  auto* pkText = new Qd2DString(kStyled, true, false, -1, false);
  const BalloonUtil::PieceRect kLeftTop = Pattern().GetPiece(BalloonUtil::PIECE_LEFT_TOP);
  const float fLineHeight = static_cast<float>(pkFont->LineHeight());
  AddText(2, pkText,
          NiPoint3(kLeftTop.size.x + Pattern().nameOffset.x,
                   kLeftTop.size.y + Pattern().nameOffset.y - (fLineHeight + 3.0f), 0),
          NiColorA(1, 1, 0, 1), NiColorA(0, 0, 0, 1), true, 1.0f);
}

// Centred above the anchor with the tail at the bottom; not beyond 1000
// units from the camera.
void QdTextBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float) {
  if (!IsDrawable() || !m_pkOwner || !pkRenderer || !pkCamera) return;
  if ((pkCamera->GetWorldLocation() - m_pkOwner->GetPos()).Length() > MAX_DISTANCE) return;
  NiNode* pkAnchor = m_pkOwner->GetNameRootNode();
  float sx = 0, sy = 0;
  if (!pkAnchor || !pkCamera->ProjectWorldPoint(pkAnchor->GetWorldTranslate(), sx, sy, 1e-5f)) return;
  const auto W = static_cast<float>(pkRenderer->GetTargetWidth()), H = static_cast<float>(pkRenderer->GetTargetHeight());
  const float s = PopScale();
  if (s <= 0.0f) return;
  const auto w = static_cast<int32_t>(static_cast<float>(Width()) * s);
  const auto h = static_cast<int32_t>(static_cast<float>(Height()) * s);
  const auto ax = static_cast<int32_t>(W * sx), ay = static_cast<int32_t>((1 - sy) * H);
  DrawFramed(pkRenderer, pkCamera, POINT2(ax - (w + Pattern().frameWidth) / 2, ay - (h + Pattern().frameHeight)), w, h,
             true, s == 1.0f);
}
