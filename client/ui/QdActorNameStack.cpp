/*
 * Manages the texts, marks and titles that hang under an actor's name node, along with its shop,
 * party and expedition balloons. The scene objects are made by Ensure on first use, placed at the
 * height the caller passes and detached by Remove. When the name node changes, Rehang moves them
 * to the new one. The balloons belong to their managers and are looked up by actor on each call,
 * so no pointer to them is kept here.
 */
#include "client/ui/QdActorNameStack.h"

#include <algorithm>

#include "client/actor/ActorNameRules.h"
#include "client/actor/IActor.h"
#include "client/ui/QdAchievementTitle.h"
#include "client/ui/QdDuelTitle.h"
#include "client/ui/QdEffectCountDown.h"
#include "client/ui/QdElementMark.h"
#include "client/ui/QdGuardianMark.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdTextObject.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/QdVendorBalloonMgr.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiNode.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

XUI::CXUI_Font* StackFont(const wchar_t* pcName) { return XUI::CXUI_FontManager::Instance().GetFont(pcName); }

// The element sheet's cells are square.
constexpr float kElementCellSize = 32.0f;

}  // namespace

// With bMake false this only searches, so an empty title can reach an existing balloon but never
// creates one. The return type is deduced, so this definition has to stand above its uses.
template <class Mgr>
auto* QdActorNameStack::OwnBalloon(Mgr& kMgr, bool bMake) {
  auto* pkBalloon = kMgr.FindNodeOf(&m_kOwner);
  if (pkBalloon != nullptr || !bMake) return pkBalloon;
  pkBalloon = kMgr.CreateNode();
  if (pkBalloon != nullptr) pkBalloon->SetActor(&m_kOwner);
  return pkBalloon;
}

template <class Mgr>
void QdActorNameStack::DestroyOwnBalloon(Mgr& kMgr) {
  if (auto* pkBalloon = kMgr.FindNodeOf(&m_kOwner)) kMgr.DestroyNode(pkBalloon);
}

// Clearing the pointers alone would not take the objects out of the scene, as the parent node
// holds its own reference. An object type added to this class needs a line here and in HangUnder.
QdActorNameStack::~QdActorNameStack() {
  Remove(m_spNameText);
  Remove(m_spGuardianMark);
  Remove(m_spElementMark);
  Remove(m_spGuildName);
  Remove(m_spGuildMark);
  Remove(m_spAchievementTitle);
  Remove(m_spGifTitle);
  Remove(m_spDuelTitle);
  Remove(m_spCountDown);
  Remove(m_spCustomCount);
  DestroyOwnBalloon(QdVendorBalloonMgr::Instance());
  DestroyOwnBalloon(QdPartyBalloonMgr::Instance());
  DestroyOwnBalloon(QdExpeditionBalloonMgr::Instance());
}

QdVendorBalloon* QdActorNameStack::ShopBalloon() const { return QdVendorBalloonMgr::Instance().FindNodeOf(&m_kOwner); }

QdPartyBalloon* QdActorNameStack::PartyBalloon() const { return QdPartyBalloonMgr::Instance().FindNodeOf(&m_kOwner); }

QdExpeditionBalloon* QdActorNameStack::ExpeditionBalloon() const {
  return QdExpeditionBalloonMgr::Instance().FindNodeOf(&m_kOwner);
}

// False means the actor has no name node, and nothing is made. An object that already exists
// counts as success without looking at the node.
template <class T>
bool QdActorNameStack::Ensure(NiPointer<T>& spObject) {
  if (spObject) return true;
  NiNode* pkNameNode = m_kOwner.GetNameRootNode();
  if (pkNameNode == nullptr) return false;
  spObject = new T;
  pkNameNode->AttachChild(spObject, true);
  return true;
}

// An object leaves the node it hangs under, which after a mount change
// may no longer be the current name node.
template <class T>
void QdActorNameStack::Remove(NiPointer<T>& spObject) {
  if (!spObject) return;
  if (NiNode* pkParent = spObject->GetParent()) pkParent->DetachChild(spObject);
  spObject = nullptr;
}

template <class T>
void QdActorNameStack::MoveUnder(NiPointer<T>& spObject, NiNode* pkNode) {
  // Also returns when the object is detached and the new node is null.
  if (!spObject || spObject->GetParent() == pkNode) return;
  // A second reference holds the object while its old parent gives up its own.
  const NiPointer<T> spKept = spObject;
  if (NiNode* pkParent = spObject->GetParent()) pkParent->DetachChild(spObject);
  // With a null node the object stays detached but keeps its text and settings, ready for the next
  // Rehang.
  if (pkNode != nullptr) pkNode->AttachChild(spObject, true);
}

void QdActorNameStack::Rehang() { HangUnder(m_kOwner.GetNameRootNode()); }

void QdActorNameStack::HangUnder(NiNode* pkNode) {
  MoveUnder(m_spNameText, pkNode);
  MoveUnder(m_spGuardianMark, pkNode);
  MoveUnder(m_spElementMark, pkNode);
  MoveUnder(m_spGuildName, pkNode);
  MoveUnder(m_spGuildMark, pkNode);
  MoveUnder(m_spAchievementTitle, pkNode);
  MoveUnder(m_spGifTitle, pkNode);
  MoveUnder(m_spDuelTitle, pkNode);
  MoveUnder(m_spCountDown, pkNode);
  MoveUnder(m_spCustomCount, pkNode);
}

// Changes the height alone and keeps x and y. The object must exist, so callers get past Ensure
// first.
void QdActorNameStack::PlaceAt(NiAVObject* pkObject, float fZ) {
  NiPoint3 kTranslate = pkObject->GetTranslate();
  kTranslate.z = fZ;
  pkObject->SetTranslate(kTranslate);
}

float QdActorNameStack::SetNameLine(const std::wstring& kShown, float fZ) {
  // The font is fetched before Ensure, so without it no empty text object is left under the node.
  // The caller gets a width of 0 in either failure.
  XUI::CXUI_Font* pkFont = StackFont(L"Font_Name");
  if (pkFont == nullptr) return 0.0f;
  if (!Ensure(m_spNameText)) {
    client::AssertLine("QdActor::UpdateName", __LINE__, "m_spNameText");
    return 0.0f;
  }
  m_spNameText->SetText(kShown, pkFont);
  PlaceAt(m_spNameText, fZ);
  return static_cast<float>(m_spNameText->GetTextWidth());
}

// Kind 0 means no mark and removes the object; another kind reuses or creates it.
void QdActorNameStack::SetGuardianMark(uint8_t byKind, float fOffset, float fZ) {
  if (byKind == 0) {
    Remove(m_spGuardianMark);
    return;
  }
  if (!Ensure(m_spGuardianMark)) return;
  m_spGuardianMark->SetMark(byKind, fOffset);
  PlaceAt(m_spGuardianMark, fZ);
}

void QdActorNameStack::SetElementMark(uint8_t byCell, float fZ) {
  // Read before Ensure, which fills the pointer. It limits loading the sheet to the call that
  // creates the mark.
  const bool bMade = m_spElementMark != nullptr;
  if (!Ensure(m_spElementMark)) return;
  if (!bMade) m_spElementMark->SetTexture(QdElementMark::DEFAULT_SHEET, kElementCellSize, kElementCellSize);
  // The mark is placed by the width of the name, so SetNameLine has to come first. Without a name
  // the mark keeps its former cell and height.
  if (!m_spNameText) return;
  // The offset is the name's width plus 2: 60 gives 62, and a negative width counts as 0.
  m_spElementMark->SetCell(byCell, static_cast<float>(std::max(m_spNameText->GetTextWidth(), 0)) + 2.0f);
  PlaceAt(m_spElementMark, fZ);
}

void QdActorNameStack::SetElementMarkHidden(bool bHidden) {
  if (m_spElementMark) m_spElementMark->SetAppCulled(bHidden);
}

bool QdActorNameStack::HasFont(const char* pcFont) const {
  // Widens the name char by char, without decoding, which is enough for ASCII font names.
  return StackFont(std::wstring(pcFont, pcFont + std::char_traits<char>::length(pcFont)).c_str()) != nullptr;
}

// Works like SetNameLine with its own font, and sets the colour as well.
float QdActorNameStack::SetGuildName(const std::wstring& kName, const NiColorA& kColor, float fZ) {
  XUI::CXUI_Font* pkFont = StackFont(L"Font_GuildName");
  if (pkFont == nullptr) return 0.0f;
  if (!Ensure(m_spGuildName)) {
    client::AssertLine("QdActor::UpdateName", __LINE__, "m_spGuildNameText");
    return 0.0f;
  }
  m_spGuildName->SetText(kName, pkFont);
  m_spGuildName->SetColor(kColor);
  PlaceAt(m_spGuildName, fZ);
  return static_cast<float>(m_spGuildName->GetTextWidth());
}

void QdActorNameStack::SetGuildMark(uint8_t byEmblem, uint8_t byStar, float fOffset, float fZ) {
  if (!Ensure(m_spGuildMark)) return;
  m_spGuildMark->SetMark(byEmblem, byStar, fOffset);
  PlaceAt(m_spGuildMark, fZ);
}

void QdActorNameStack::RemoveGuild() {
  Remove(m_spGuildName);
  Remove(m_spGuildMark);
}

// A glyph takes precedence over the text. If the font is missing, or there is neither glyph nor
// text, an existing title keeps its former content and is only moved to the new height.
void QdActorNameStack::SetAchievementTitle(const SAchievementTitle& kTitle, float fZ) {
  if (!Ensure(m_spAchievementTitle)) {
    client::AssertLine("QdActor::UpdateName", __LINE__, "m_spAchievementTitle");
    return;
  }
  if (kTitle.usGlyph != 0) {
    if (XUI::CXUI_Font* pkFont = StackFont(L"AchievementsTitleFont")) {
      // Switched before SetTitle, which builds the plate according to this setting. Glyph titles
      // go without one and are drawn at 1.5 times the size.
      m_spAchievementTitle->SetBackground(false);
      m_spAchievementTitle->SetTitle(pkFont, GlyphTitleText(L"AchievementsTitleFont", kTitle.usGlyph), 0xFFFFFFFF,
                                     0xFFFFFFFF);
      m_spAchievementTitle->SetScale(1.5f);
    }
  } else if (XUI::CXUI_Font* pkFont = StackFont(L"Font_TitleName"); pkFont != nullptr && !kTitle.kText.empty()) {
    m_spAchievementTitle->SetBackground(true);
    m_spAchievementTitle->SetTitle(pkFont, kTitle.kText, kTitle.uiOutline, kTitle.uiText);
    m_spAchievementTitle->SetScale(1.0f);
  }
  PlaceAt(m_spAchievementTitle, fZ);
}

void QdActorNameStack::RemoveAchievementTitle() { Remove(m_spAchievementTitle); }

// Glyph 0 removes the title. This object is separate from the achievement title, so both can show
// at once.
void QdActorNameStack::SetGifTitle(uint16_t usGlyph, float fZ) {
  if (usGlyph == 0) {
    Remove(m_spGifTitle);
    return;
  }
  if (!Ensure(m_spGifTitle)) {
    client::AssertLine("QdActor::UpdateName", __LINE__, "m_spGIFTitle");
    return;
  }
  if (XUI::CXUI_Font* pkFont = StackFont(L"GIFTitleFont")) {
    m_spGifTitle->SetBackground(false);
    m_spGifTitle->SetTitle(pkFont, GlyphTitleText(L"GIFTitleFont", usGlyph), 0xFFFFFFFF, 0xFFFFFFFF);
    m_spGifTitle->SetScale(1.5f);
  }
  PlaceAt(m_spGifTitle, fZ);
}

void QdActorNameStack::SetDuelTitle(uint16_t usWins, float fZ) {
  if (!Ensure(m_spDuelTitle)) return;
  m_spDuelTitle->SetWins(usWins);
  PlaceAt(m_spDuelTitle, fZ);
}

// A count of 0 removes the object, so the caller needs no separate call to end the countdown.
void QdActorNameStack::SetCountDown(uint16_t usSeconds, float fZ) {
  if (usSeconds == 0) {
    Remove(m_spCountDown);
    return;
  }
  if (!Ensure(m_spCountDown)) return;
  m_spCountDown->SetCount(usSeconds);
  PlaceAt(m_spCountDown, fZ);
}

// For an empty text the result tells whether there was a count to remove, so clearing twice gives
// true and then false. Otherwise true means the object exists and was placed, even if the font was
// missing.
bool QdActorNameStack::SetCustomCount(const std::wstring& kText, float fX, float fZ) {
  if (kText.empty()) {
    const bool bHad = m_spCustomCount != nullptr;
    Remove(m_spCustomCount);
    return bHad;
  }
  if (!Ensure(m_spCustomCount)) {
    client::AssertLine("QdActor::UpdateCustomCount", __LINE__, "m_spCustomCountText");
    return false;
  }
  if (XUI::CXUI_Font* pkFont = StackFont(L"Font_Name")) {
    pkFont->SetMode(1);
    m_spCustomCount->SetText(kText, pkFont);
    m_spCustomCount->SetScale(5.0f);
    // Sets x alone; PlaceAt below then sets z and leaves this x in place.
    NiPoint3 kTranslate = m_spCustomCount->GetTranslate();
    kTranslate.x = fX;
    m_spCustomCount->SetTranslate(kTranslate);
  }
  PlaceAt(m_spCustomCount, fZ);
  return true;
}

// An empty title is still passed to a balloon that exists, which gets the change that way; without
// a balloon nothing happens.
void QdActorNameStack::SetShopTitle(const std::wstring& kTitle, const Kt::GUID& kOwner) {
  if (QdVendorBalloon* pkBalloon = OwnBalloon(QdVendorBalloonMgr::Instance(), !kTitle.empty()))
    pkBalloon->SetNewTitle(kTitle, kOwner);
}

void QdActorNameStack::SetGroupTitle(EGroup eGroup, const std::wstring& kTitle, const Kt::GUID& kGroup, bool bShown) {
  // A group other than GROUP_PARTY goes to the expedition manager. Both branches must yield the
  // same pointer type, so the expedition balloon has to convert to QdPartyBalloon.
  QdPartyBalloon* pkBalloon = eGroup == GROUP_PARTY
                                  ? OwnBalloon(QdPartyBalloonMgr::Instance(), !kTitle.empty())
                                  : OwnBalloon(QdExpeditionBalloonMgr::Instance(), !kTitle.empty());
  if (pkBalloon != nullptr) pkBalloon->SetNewTitle(kTitle, kGroup, bShown);
}

// The element mark is left out, as SetElementMarkHidden controls it separately, and the balloons
// aren't touched either. The state isn't stored: an object made later doesn't take it over.
void QdActorNameStack::SetHidden(bool bHidden) {
  NiAVObject* const apkObjects[] = {m_spNameText,         m_spGuildName, m_spGuildMark, m_spGuardianMark,
                                    m_spAchievementTitle, m_spGifTitle,  m_spCustomCount, m_spDuelTitle,
                                    m_spCountDown};
  for (NiAVObject* pkObject : apkObjects)
    if (pkObject != nullptr) pkObject->SetAppCulled(bHidden);
}

void QdActorNameStack::SetAlpha(float fAlpha) {
  for (QdTextObject* pkText : {m_spNameText.operator->(), m_spGuildName.operator->()}) {
    if (pkText == nullptr) continue;
    // Reads the colour back and changes its alpha alone, so the guild name keeps the colour set by
    // SetGuildName.
    NiColorA kColor = pkText->GetColor();
    kColor.a = fAlpha;
    pkText->SetColor(kColor);
  }
  // Titles and countdown take the alpha directly. The marks, the duel title and the custom count
  // keep theirs.
  if (m_spAchievementTitle) m_spAchievementTitle->SetAlpha(fAlpha);
  if (m_spGifTitle) m_spGifTitle->SetAlpha(fAlpha);
  if (m_spCountDown) m_spCountDown->SetAlpha(fAlpha);
}

// Gives the world position, not the height under the name node. On false kOut is left unchanged.
bool QdActorNameStack::GetNameLinePosition(NiPoint3& kOut) const {
  if (!m_spNameText) return false;
  kOut = m_spNameText->GetWorldTranslate();
  return true;
}

bool QdActorNameStack::IsQuestDialogOpen() const { return OverlayServices().IsInQuestDialog(); }
