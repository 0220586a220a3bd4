/*
 * Draws a leader's title balloon over an actor and turns a click on it into a join request.
 * SetActor clears everything and so comes before SetNewTitle, which loads the pictures and lays
 * out the text. Draw then places the plate and stores its rectangle, and ProcessInput tests the
 * mouse against that rectangle, so the click area is the one last drawn. The Kind supplies the
 * images, the offsets and the group calls; PARTY's listing and join calls go through
 * OverlayServices.
 */
#include "client/ui/QdPartyBalloon.h"

#include "client/actor/IActor.h"
#include "client/app/QdInput.h"
#include "client/ui/ClipScreenRect.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

NiScreenTexture* LoadBalloonPicture(const char* pcPath) {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(pcPath);
  return pkTexture ? new NiScreenTexture(pkTexture) : nullptr;
}

bool InsideRect(const win32::RECT& kRect, int32_t x, int32_t y) {
  return kRect.left <= x && x < kRect.right && kRect.top <= y && y < kRect.bottom;
}

}  // namespace

// The values follow the order of Kind's fields: the icon is 39 x 33 at (26, 12) and the text
// starts at (67, 20), both from the plate's top-left corner.
const QdPartyBalloon::Kind QdPartyBalloon::PARTY = {
    "../Data/6_UI/community/PartyTitleBalloon.dds",
    "../Data/6_UI/community/PartyIcon.tga",
    26,
    12,
    39,
    33,
    67,
    20,
    "QdPartyBalloon::SetNewTitle",
    [](const CUnit& kPlayer) -> const Kt::GUID& { return kPlayer.GetPartyGuid(); },
    [](const Kt::GUID& kGroup, SListedGroup& kOut) { return OverlayServices().FindListedParty(kGroup, kOut); },
    [](const Kt::GUID& kGroup) { OverlayServices().RequestJoinParty(kGroup); }};

QdPartyBalloon::QdPartyBalloon() : QdPartyBalloon(PARTY) {}

// Only a reference is kept, so the Kind must outlive the balloon; PARTY is static.
QdPartyBalloon::QdPartyBalloon(const Kind& kKind) : m_kKind(kKind) {}

// Defined here, where Qd2DString is complete, as the unique_ptr needs the full type to delete it.
QdPartyBalloon::~QdPartyBalloon() = default;

void QdPartyBalloon::PreloadImages(const Kind& kKind) {
  QdNifMan::Instance().GetTexture(kKind.plateImage);
  QdNifMan::Instance().GetTexture(kKind.iconImage);
}

void QdPartyBalloon::LoadPictures() {
  if (!m_spPlate) m_spPlate = LoadBalloonPicture(m_kKind.plateImage);
  if (!m_spIcon) m_spIcon = LoadBalloonPicture(m_kKind.iconImage);
}

void QdPartyBalloon::Clear() {
  m_spPlate = nullptr;
  m_spIcon = nullptr;
  m_kTitle.clear();
  m_spText.reset();
  m_kGroup.Clear();
  m_kScreenRect = win32::RECT();
  m_bMouseOver = false;
  m_pkActor = nullptr;
}

void QdPartyBalloon::SetActor(IActor* pkActor) {
  Clear();
  m_pkActor = pkActor;
}

bool QdPartyBalloon::SetNewTitle(const std::wstring& kTitle, const Kt::GUID& kGroup, bool bShown) {
  LoadPictures();
  // Without a text the call goes on even for the same title, so a layout that failed for want of a
  // font is tried again.
  if (m_spText && kTitle == m_kTitle && kGroup == m_kGroup && bShown == m_bShown) return false;
  m_kTitle = kTitle;
  m_kGroup = kGroup;
  m_bShown = bShown;
  // An empty title keeps the former text object, but Draw and ProcessInput both stop at the empty
  // title.
  if (kTitle.empty()) return false;
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat");
  if (!pkFont) {
    client::AssertLine(m_kKind.function, __LINE__, "pkFont");
    return false;
  }
  const XUI::tagTextStyle kStyle{0, 0xFFFFFFFF, pkFont};
  if (m_spText) m_spText->SetText(kStyle, kTitle, -1, false);
  else m_spText = std::make_unique<Qd2DString>(kStyle, kTitle);
  return true;
}

// The plate is rebuilt every frame: a 28-pixel cap, a one-pixel slice
// repeated across the title and 40 pixels more, and the other cap.
int32_t QdPartyBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera) {
  if (m_kTitle.empty() || !m_bShown || !m_spPlate || !m_spIcon || !pkRenderer || !pkCamera || !m_spText ||
      !m_pkActor)
    return 0;
  const POINT2 kScreen(static_cast<int32_t>(pkRenderer->GetTargetWidth()),
                       static_cast<int32_t>(pkRenderer->GetTargetHeight()));
  NiNode* pkAnchor = m_pkActor->GetNameRootNode();
  if (kScreen.x == 0 || kScreen.y == 0 || !pkAnchor) return 0;
  if (m_pkActor->HasPilot() && (m_pkActor->GetUnitAbil(1002) != 0 || m_pkActor->GetUnitAbil(1003) != 0)) return 0;
  if ((pkCamera->GetWorldLocation() - m_pkActor->GetPos()).Length() > MAX_DISTANCE) return 0;
  float sx = 0, sy = 0;
  if (!pkCamera->ProjectWorldPoint(pkAnchor->GetWorldTranslate() + NiPoint3(0, 0, 12), sx, sy, 1e-5f)) return 0;
  const float px = static_cast<float>(kScreen.x) * sx, py = static_cast<float>(kScreen.y) * (1 - sy);
  const POINT2 kText = m_spText->GetSize();
  // Half the plate in whole pixels: an odd width puts the extra pixel right.
  const auto x = static_cast<int32_t>(px - static_cast<float>((kText.x + 96) / 2));
  // The plate's bottom ends one text height above the projected point: with a 14-pixel text the
  // top is 71 pixels above it and the bottom 14.
  const auto y = static_cast<int32_t>(py - static_cast<float>(kText.y + 57));

  m_spPlate->RemoveAllScreenRects();
  AddClippedScreenRect(m_spPlate, x, y, 28, 57, 0, 0, kScreen);
  // The slices run from x + 28 up to x + text width + 68, where the right cap begins; a 104-pixel
  // title takes 144 of them and makes the plate 28 + 144 + 28 = 200 wide.
  for (int32_t i = 0; i < kText.x + 40; ++i) AddClippedScreenRect(m_spPlate, x + 28 + i, y, 1, 57, 28, 0, kScreen);
  AddClippedScreenRect(m_spPlate, x + kText.x + 68, y, 28, 57, 29, 0, kScreen);
  m_spPlate->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkRenderer, m_spPlate, 0, Qd2DString::DrawInfo());
  m_kScreenRect = win32::RECT{x, y, x + kText.x + 96, y + 57};

  const POINT3INT& kMouse = XUI::Globals().mousePos;
  // Tested after this frame's rectangle is stored, so the icon's state follows a moving balloon
  // without a frame's delay.
  m_bMouseOver = InsideRect(m_kScreenRect, kMouse.x, kMouse.y);
  m_spIcon->RemoveAllScreenRects();
  AddClippedScreenRect(m_spIcon, x + m_kKind.iconX, y + m_kKind.iconY, m_kKind.iconWidth, m_kKind.iconHeight, 0, 0,
                       kScreen);
  m_spIcon->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkRenderer, m_spIcon, m_bMouseOver ? 1 : 0, Qd2DString::DrawInfo());
  m_spText->Draw(pkRenderer, x + m_kKind.textX, y + m_kKind.textY, NiColorA(1, 1, 1, 1), NiColorA(0, 0, 0, 1), false, 0);
  return 1;
}

bool QdPartyBalloon::ProcessInput(const QdInput& kInput) {
  if (m_kTitle.empty() || kInput.GetUKey() != CLICK_KEY) return false;
  const POINT3INT& kMouse = XUI::Globals().mousePos;
  if (!InsideRect(m_kScreenRect, kMouse.x, kMouse.y)) return false;
  CUnit* pkPlayer = OverlayServices().PlayerUnit();
  if (!pkPlayer || m_kKind.playerGroup(*pkPlayer).IsNotNull()) return false;
  SListedGroup kListed;
  if (!m_kKind.findListed(m_kGroup, kListed)) return false;
  // Needs a free place and a top option byte of exactly 1: 0x01000005 passes, 0x02000000 does not,
  // and 5 of 5 members is full.
  if (kListed.members >= kListed.maxMembers || (kListed.option & 0xFF000000u) != 0x1000000u) return false;
  m_kKind.requestJoin(m_kGroup);
  return true;
}
