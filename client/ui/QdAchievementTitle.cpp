/*
 * Builds and draws a title text with an optional plate behind it. SetTitle lays out the text,
 * loads the background picture when first needed and fits a new plate to the text's size;
 * DrawOverlay then draws both at the object's world position. The background switch is read while
 * the title is being built, so it has to be set before SetTitle. All titles share one set of plate
 * properties.
 */
#include "client/ui/QdAchievementTitle.h"

#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/ui/UIColor.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "xui/text/tagTextStyle.h"

NiImplementTypeRecord(QdAchievementTitle, NiGeometry);

namespace {

constexpr float kPlateThird = 0.33333334f;

// Create runs on every access, so a plate built or drawn after ReleaseSharedProperties requests
// the properties again.
QdOverlayProperties& TitlePlateProperties() {
  static QdOverlayProperties s_kShared;
  s_kShared.Create(QdOverlayProperties::MarkSettings());
  return s_kShared;
}

}  // namespace

QdAchievementTitle::QdAchievementTitle() : QdOverlayGeometry(10.0f, true) {}

QdAchievementTitle::~QdAchievementTitle() = default;

void QdAchievementTitle::ReleaseSharedProperties() { TitlePlateProperties().Release(); }

NiBillboardNode* QdAchievementTitle::Plate() const { return m_spPlate; }

POINT2 QdAchievementTitle::GetTitleSize() const { return m_spText ? m_spText->GetSize() : POINT2(0, 0); }

void QdAchievementTitle::SetTitle(XUI::CXUI_Font* pkFont, const std::wstring& kText, uint32_t uiBackgroundArgb,
                                  uint32_t uiTextArgb) {
  // Cleared first, so the return for an empty text leaves the title not ready.
  m_bReady = false;
  m_kTextColour = ColorFromArgb(uiTextArgb);
  m_kBackgroundTint = ColorFromArgb(uiBackgroundArgb);
  m_kTitle = kText;
  if (kText.empty()) return;
  if (!m_spText) m_spText = std::make_unique<Qd2DString>(XUI::tagTextStyle{16, 0xFFFFFFFF, pkFont}, kText);
  m_spText->SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, kText, -1, false);
  // With the background off no plate is built, and switching it on later shows none for this text
  // until SetTitle runs again.
  if (m_bBackground) {
    // The picture is kept for later titles. If the texture can't be had, the title still becomes
    // ready, without a new plate, and the next call tries again.
    if (!m_spBackgroundPicture) {
      if (NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(BACKGROUND_IMAGE))
        m_spBackgroundPicture = new NiScreenTexture(pkTexture);
    }
    if (m_spBackgroundPicture)
      m_spPlate = BuildPlate(m_spBackgroundPicture->GetTexture(), m_spText->GetSize(), m_fPlateScale);
  }
  m_bReady = true;
}

// Nine parts around the text, one unit behind it: corners of a third of
// the image, edges and centre stretched between them.
NiBillboardNode* QdAchievementTitle::BuildPlate(NiTexture* pkTexture, const POINT2& kTextSize, float fPlateScale) {
  if (!pkTexture) return nullptr;
  // Converts pixels to world units, 0.24 per pixel at scale 1. A text of 100 by 20 gives a plate
  // of 24 by 4.8; an image 96 wide gives corners 7.68 wide and leaves 8.64 for the middle column.
  const float c = fPlateScale * 0.2f * 2.0f * 0.6f;
  const float fPW = static_cast<float>(kTextSize.x) * c;
  const float fPH = static_cast<float>(kTextSize.y) * c;
  const float fCW = static_cast<float>(pkTexture->GetWidth()) / 3.0f * c;
  const float fCH = static_cast<float>(pkTexture->GetHeight()) / 3.0f * c;
  const float afLeft[3] = {0.0f, fCW, fPW - fCW};
  const float afWidth[3] = {fCW, fPW - 2 * fCW, fCW};
  const float afDown[3] = {0.0f, fCH, fPH - fCH};
  const float afHeight[3] = {fCH, fPH - 2 * fCH, fCH};
  auto* pkPlate = new NiBillboardNode;
  pkPlate->SetMode(NiBillboardNode::RIGID_FACE_CAMERA);
  for (int i = 0; i < 9; ++i) {
    // Parts run row by row from the top left: part 5 is row 1, column 2, the right edge.
    const int iRow = i / 3, iColumn = i % 3;
    QdOverlayQuad kPart;
    kPart.x = -fPW / 2 + afLeft[iColumn];
    // The top edge sits at 0.9 of half the height, so the plate hangs slightly low: for a height
    // of 4.8 it starts at 2.16 instead of 2.4. Rows go down, hence the subtraction.
    kPart.y = 0.9f * fPH / 2 - afDown[iRow];
    kPart.z = -1.0f;
    kPart.width = afWidth[iColumn];
    kPart.height = afHeight[iRow];
    const float su = static_cast<float>(iColumn) * kPlateThird, sv = static_cast<float>(iRow) * kPlateThird;
    kPart.uv0 = NiPoint2(su, sv);
    kPart.uv1 = NiPoint2(su + kPlateThird, sv + kPlateThird);
    pkPlate->AttachChild(BuildOverlayShape({kPart}, pkTexture, TitlePlateProperties(), false));
  }
  return pkPlate;
}

void QdAchievementTitle::DrawOverlay() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiCamera* pkCamera = pkRenderer ? pkRenderer->GetCamera() : nullptr;
  if (!m_spText || !pkCamera) return;
  const NiPoint3 kAt = GetWorldTranslate();
  // The ready flag holds back the plate alone; the text below needs just its object. The plate is
  // drawn first so that the text comes over it.
  if (m_bBackground && m_bReady && m_spPlate)
    DrawOverlayBillboard(pkRenderer, pkCamera, m_spPlate, TitlePlateProperties(), kAt, m_kBackgroundTint);
  m_spText->Draw3DWithShadow(pkRenderer, pkCamera, kAt, m_kTextColour, GetScale(), m_bShadow);
}
