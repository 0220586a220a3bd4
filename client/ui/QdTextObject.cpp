/*
 * Lays out a styled string the first time a text arrives with a font, reuses that string object
 * for later texts, and draws it at the object's world position through the renderer's current
 * camera. Until a string exists the bound has zero radius and drawing does nothing.
 */
#include "client/ui/QdTextObject.h"

#include "client/ui/Qd2DString.h"
#include "client/world/render/QdRenderer.h"
#include "xui/text/tagTextStyle.h"

NiImplementTypeRecord(QdTextObject, NiGeometry);

namespace {

constexpr float kTextBoundRadius = 10.0f;
constexpr int32_t kCentredStyle = 16;

}  // namespace

QdTextObject::QdTextObject() : QdOverlayGeometry(kTextBoundRadius, true) {}

QdTextObject::~QdTextObject() = default;

void QdTextObject::SetText(const std::wstring& kText, XUI::CXUI_Font* pkFont) {
  if (!pkFont) return;
  if (!m_spText) {
    m_spText = std::make_unique<Qd2DString>(XUI::tagTextStyle{kCentredStyle, 0xFFFFFFFF, pkFont}, kText);
    return;
  }
  // Only the text is compared, so the font of this call takes effect only together with a changed
  // text.
  if (m_spText->StyledText() != kText) m_spText->SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, kText, -1, false);
}

int32_t QdTextObject::GetTextWidth() const { return m_spText ? m_spText->GetSize().x : -1; }

void QdTextObject::ComputeWorldBound() {
  NiBound kBound;
  kBound.SetCenterAndRadius(GetWorldTranslate(), m_spText ? kTextBoundRadius : 0.0f);
  SetWorldBound(kBound);
}

void QdTextObject::DrawOverlay() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiCamera* pkCamera = pkRenderer ? pkRenderer->GetCamera() : nullptr;
  if (!m_spText || !pkCamera) return;
  m_spText->Draw3DWithShadow(pkRenderer, pkCamera, GetWorldTranslate(), m_kColor, GetScale(), m_bShadow);
}
