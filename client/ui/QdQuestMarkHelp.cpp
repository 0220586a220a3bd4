/*
 * Draws a help picture and its text at a point projected from the world to the screen. SetHelpText
 * makes the two drawables, and SetPosition gives the point and the hide flag. Draw needs both
 * drawables, so nothing shows until the font and the texture have been found.
 */
#include "client/ui/QdQuestMarkHelp.h"

#include "client/ui/Qd2DString.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiSourceTexture.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// In world units, so the raise shrinks on screen with distance, while the text's drop below the
// edge is in fixed pixels.
constexpr float kRaise = 40.0f;
constexpr int32_t kTextBelowTop = 8;

}  // namespace

QdQuestMarkHelp::QdQuestMarkHelp() = default;

QdQuestMarkHelp::~QdQuestMarkHelp() = default;

void QdQuestMarkHelp::SetHelpText(const std::wstring& kText, const std::string& kTexturePath, float fTextOffset) {
  // An empty text leaves the former text and image as they are.
  if (kText.empty()) return;
  if (XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"FTcts_16")) {
    const XUI::tagTextStyle kStyle{0, 0xFFFFFFFF, pkFont};
    if (m_spText) {
      m_spText->SetText(kStyle, kText, -1, false);
    } else {
      m_spText = std::make_unique<Qd2DString>(kStyle, kText);
    }
  } else {
    client::AssertLine("QdQuestMarkHelp::SetHelpText", __LINE__, "pkFont");
  }
  // The first image found stays; later calls change only the text.
  if (m_spImage) return;
  if (NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kTexturePath)) {
    m_spImage = new NiScreenTexture(pkTexture);
  }
  m_fTextOffset = fTextOffset;
}

void QdQuestMarkHelp::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera) {
  if (!pkRenderer || !pkRenderer->GetDefaultRenderTargetGroup() || !pkCamera || !m_spImage || !m_spText || m_bHide)
    return;
  if ((pkCamera->GetWorldTranslate() - m_kPosition).Length() > kDrawDistance) return;
  float fX = 0.0f, fY = 0.0f;
  if (!pkCamera->ProjectWorldPoint(m_kPosition + NiPoint3(0.0f, 0.0f, kRaise), fX, fY, 1e-5f)) return;
  const float fScreenX = static_cast<float>(pkRenderer->GetTargetWidth()) * fX;
  const float fScreenY = static_cast<float>(pkRenderer->GetTargetHeight()) * (1.0f - fY);

  NiTexture* pkTexture = m_spImage->GetTexture();
  const auto uiWidth = static_cast<uint16_t>(pkTexture->GetWidth());
  const auto uiHeight = static_cast<uint16_t>(pkTexture->GetHeight());
  m_spImage->RemoveAllScreenRects();
  // The top comes before the left in this call: a 200-pixel image centred on 640 starts at 540.
  m_spImage->AddScreenRect(static_cast<int16_t>(fScreenY), static_cast<int16_t>(fScreenX - uiWidth / 2.0f), uiWidth,
                           uiHeight, 0, 0, NiColorA(1, 1, 1, 1));
  m_spImage->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkRenderer, m_spImage, 0, Qd2DString::DrawInfo());

  const POINT2 kTextSize = m_spText->GetSize();
  // Centred like the image, then shifted by the offset: a 100-pixel text at 640 with an offset of
  // 5 starts at 595.
  m_spText->Draw(pkRenderer, static_cast<int32_t>(fScreenX - static_cast<float>(kTextSize.x) / 2.0f + m_fTextOffset),
                 static_cast<int32_t>(fScreenY) + kTextBelowTop, NiColorA(0.95f, 0.92f, 0.78f, 1.0f),
                 NiColorA(0, 0, 0, 1), true, 0);
}
