/*
 * Shows one kind of mark over one actor at a time. SetOwner wipes the state for a new actor,
 * SetKind then loads the image and builds the caption, and Draw projects the owner's anchor to the
 * screen each time it is called. Draw needs an image, an owner and the enabled flag, while the
 * caption is optional. Nothing here watches the owner's lifetime, so the pointer must stay valid
 * for as long as Draw may be called.
 */
#include "client/ui/QdMarkBalloon.h"

#include "client/actor/IActor.h"
#include "client/script/InterfaceText.h"
#include "client/ui/ClipScreenRect.h"
#include "client/ui/Qd2DString.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"

namespace {

// The caption is a text id, which TTW turns into the string when the mark is built.
struct MarkKind {
  const char* image;
  int32_t caption;
};

// Kind 1 reads entry 0 and kind 2 entry 1; 0 or 3 gives null, which SetKind turns into a mark
// without an image.
const MarkKind* MarkKindOf(uint16_t usKind) {
  static const MarkKind s_akKinds[2] = {{"../Data/6_UI/war/wrBlnR.tga", 70098}, {"../Data/6_UI/war/wrBlnY.tga", 70099}};
  return usKind == 1 || usKind == 2 ? &s_akKinds[usKind - 1] : nullptr;
}

}  // namespace

QdMarkBalloon::QdMarkBalloon() = default;

QdMarkBalloon::~QdMarkBalloon() = default;

// A mark taken into use again deletes the caption of its last owner.
void QdMarkBalloon::SetOwner(IActor* pkOwner) {
  // This also sets the kind to 0, so a SetKind with the previous owner's kind is not taken for a
  // repeat and builds the mark again.
  ClearMark();
  m_iCaptionOffsetY = 0;
  m_pkOwner = pkOwner;
}

void QdMarkBalloon::ClearMark() {
  m_spImage = nullptr;
  m_spCaption.reset();
  m_usKind = 0;
}

void QdMarkBalloon::SetKind(uint16_t usKind) {
  if (usKind == m_usKind) return;
  ClearMark();
  if (const MarkKind* pkKind = MarkKindOf(usKind)) {
    NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(pkKind->image);
    // Screen y grows downwards, so -8 lifts the caption 8 pixels above the centre of the image.
    m_iCaptionOffsetY = -8;
    if (pkTexture) {
      m_spImage = new NiScreenTexture(pkTexture);
      if (XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")) {
        const XUI::CXUI_Style_String kStyled(XUI::tagTextStyle{0, 0xFF000000, pkFont}, TTW(pkKind->caption));
        m_spCaption = std::make_unique<Qd2DString>(kStyled, true, false, static_cast<int32_t>(pkTexture->GetWidth()), true);
      }
    }
  }
  // Stored even when the kind is unknown or its texture was not found, so repeated calls return at
  // the top and do not try the load again until ClearMark or another kind.
  m_usKind = usKind;
}

// 62 pixels above the anchor; the caption is centred on the part of the
// image left on the screen.
void QdMarkBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera) {
  if (!m_spImage || !m_bEnabled || !m_pkOwner || !pkRenderer || !pkCamera) return;
  const POINT2 kScreen(static_cast<int32_t>(pkRenderer->GetTargetWidth()),
                       static_cast<int32_t>(pkRenderer->GetTargetHeight()));
  NiNode* pkAnchor = m_pkOwner->GetNameRootNode();
  if (!pkAnchor) return;
  // The rectangle of the previous draw goes first, otherwise the image would gather one more with
  // each call.
  m_spImage->RemoveAllScreenRects();
  float sx = 0, sy = 0;
  if (!pkCamera->ProjectWorldPoint(pkAnchor->GetWorldTranslate(), sx, sy, 1e-5f)) return;
  NiTexture* pkTexture = m_spImage->GetTexture();
  const auto iw = static_cast<int32_t>(pkTexture->GetWidth()), ih = static_cast<int32_t>(pkTexture->GetHeight());
  // The projected y runs upwards and is flipped. On an 800 x 600 target, an anchor at (0.5, 0.5)
  // with a 64 x 32 image gives x = 400 - 32 = 368 and y = 300 - 32 - 62 = 206.
  POINT2 kPosition(static_cast<int32_t>(static_cast<float>(kScreen.x) * sx - static_cast<float>(iw) / 2),
                   static_cast<int32_t>((1 - sy) * static_cast<float>(kScreen.y) - static_cast<float>(ih) - 62));
  POINT2 kSize(iw, ih), kShift;
  // Position and size are those of the visible part from here on, and the shift goes to the
  // rectangle as its texture offset.
  if (!ClipScreenRect(kPosition, kSize, kShift, POINT2(0, 0), kScreen)) return;
  m_spImage->AddScreenRect(static_cast<int16_t>(kPosition.y), static_cast<int16_t>(kPosition.x),
                           static_cast<uint16_t>(kSize.x), static_cast<uint16_t>(kSize.y),
                           static_cast<uint16_t>(kShift.y), static_cast<uint16_t>(kShift.x), NiColorA(1, 1, 1, 1));
  m_spImage->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkRenderer, m_spImage, 0, Qd2DString::DrawInfo());
  if (!m_spCaption) return;
  const POINT2 kCaption = m_spCaption->GetSize();
  m_spCaption->Draw(pkRenderer, kPosition.x + (kSize.x - kCaption.x) / 2,
                    kPosition.y + (kSize.y - kCaption.y) / 2 + m_iCaptionOffsetY, NiColorA(1, 1, 1, 1),
                    NiColorA(0, 0, 0, 1), false, 0);
}
