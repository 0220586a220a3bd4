/*
 * Drives the card mixing window, from picking a card to sending the request. CallCardMixer creates
 * the mixer in the shared mixer table and opens the window, and OpenCardMixerWithItem turns a card
 * from the bags into a recipe and fills the controls. StartCardMixer checks that recipe again and
 * starts the animation; UpdateCardMixer advances it and sends the request when the bar is full.
 * The recipe, insurance choice and mixing flag live in the mixer, which is looked up anew on each
 * call, so after CloseCardMixer removes it the other calls find nothing to work on.
 */
#include "client/features/item_mixing/CardMixerWnd.h"

#include <map>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/QdItemMixBase.h"
#include "client/features/item_mixing/QdMixerTable.h"
#include "client/features/item_mixing/QdMonsterCardMixer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/DefResRow.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

using mixui::Child;
using mixui::Forget;
using mixui::SetText;
using mixui::Show;
using mixui::Store;

constexpr const wchar_t* kWindowId = L"SFRM_MONSTERCARD_MIXER";
constexpr uint16_t kCustomTypeAbil = 5019;
constexpr uint16_t kCardGradeAbil = 5023;
// Used in two ways that must agree: as the ability value that marks an item as a card, and as the
// category by which ShowCardsTab searches the bags.
constexpr int32_t kCardType = 118;
constexpr int32_t kInsuranceType = 119;
// The highest grade that may still be mixed: a card of grade 4 passes and one of grade 5 is
// refused.
constexpr int32_t kMaxCardGrade = 4;
constexpr int32_t kPositionIcon = 253;
constexpr int32_t kItemNoIcon = 254;
constexpr int32_t kGetFocusEvent = 32;

// Null when the window is not active. It is looked up each time and not kept, so a window closed
// between two calls cannot leave a stale pointer here.
XUI::CXUI_Wnd* ActiveWindow() { return XUI::CXUI_Manager::Instance().FindActive(kWindowId); }

// The silent flag lets a refresh run the same checks as a player's click without putting warnings
// on the screen.
void Warn(int32_t iTextNo, bool bSilent) {
  if (!bSilent) AddWarnDataTT(iTextNo, false);
}

void FitName(XUI::CXUI_Wnd* pkControl, int32_t iItemNo) { FitMixName(pkControl, MixPlayer::ItemName(iItemNo)); }

XUI::CXUI_Wnd* CardSlot(XUI::CXUI_Wnd* pkWindow, int i) {
  return Child(pkWindow, (L"FRM_MATERIAL_SLOT_" + std::to_wstring(i)).c_str());
}

// The icon's record names what it holds: a position (253) or the item
// number (254); any other icon holds nothing and the slot stays unfilled.
void FillCardSlot(XUI::CXUI_Wnd* pkSlot, const SMixMaterial& kCard) {
  // A missing icon and an icon of another kind are treated differently. Without the icon the bag
  // picture and the name are still filled; with another kind the function clears the icon and
  // stops before them.
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(Child(pkSlot, L"ICN_MATERIAL"));
  if (pkIcon != nullptr) {
    const int32_t iKind = pkIcon->IconInfo().group;
    if (iKind == kPositionIcon) {
      Store(pkIcon, &kCard.kPos, sizeof kCard.kPos);
    } else if (iKind == kItemNoIcon) {
      Store(pkIcon, &kCard.iItemNo, sizeof kCard.iItemNo);
    } else {
      pkIcon->ClearCustomData();
      return;
    }
  }
  Store(Child(pkSlot, L"ICN_MATERIAL_BAG"), &kCard.iItemNo, sizeof kCard.iItemNo);
  FitName(Child(pkSlot, L"FRM_ITEM_NAME"), kCard.iItemNo);
}

void FillResult(XUI::CXUI_Wnd* pkWindow, int32_t iItemNo) {
  XUI::CXUI_Wnd* pkFrame = Child(pkWindow, L"FRM_RESULT_ITEM");
  Store(Child(pkFrame, L"ICN_SRC"), &iItemNo, sizeof iItemNo);
  FitName(Child(pkFrame, L"FRM_ITEM_NAME"), iItemNo);
}

// Brings the insurance controls in line with the mixer. The held count alone decides: with one or
// more held the position is stored and the remove button shows, with zero the icon is emptied and
// the register button shows.
void RefreshInsuranceFrame(const QdMonsterCardMixer& kMixer) {
  XUI::CXUI_Wnd* pkFrame = Child(ActiveWindow(), L"FRM_INSURANCE_SCROLL");
  if (pkFrame == nullptr) return;
  const int32_t iDefault = kMixer.GetDefaultInsItemNo();
  Store(Child(pkFrame, L"ICN_RATEUP_BAG"), &iDefault, sizeof iDefault);
  const SMixMaterial& kInsurance = kMixer.GetInsurance();
  const bool bHeld = kInsurance.iHeld != 0;
  if (bHeld) {
    Store(Child(pkFrame, L"ICN_RATEUP"), &kInsurance.kPos, sizeof kInsurance.kPos);
  } else {
    Forget(Child(pkFrame, L"ICN_RATEUP"));
  }
  Show(Child(pkFrame, L"BTN_DEREG"), bHeld);
  Show(Child(pkFrame, L"BTN_REG"), !bHeld);
}

// The insurance item to use: the one taken before while it is held, else
// the first insurance item of the bags. False when there is none.
bool FindInsurance(const QdInventory& kInven, SMixMaterial& kInsurance) {
  // Nothing was chosen before, so one is picked from the bags. The map is sorted by item number,
  // so with items 700 and 900 held the choice is 700, wherever they lie. The inventory calls
  // return 0 on success.
  if (kInsurance.IsEmpty()) {
    std::map<int32_t, int32_t> kItems;
    if (kInven.GetItemsByCategory(kInsuranceType, kItems, false) != 0 || kItems.empty()) return false;
    kInsurance.iItemNo = kItems.begin()->first;
    kInsurance.iHeld = kItems.begin()->second;
    kInsurance.iNeeded = 1;
    return kInven.GetFirstItem(kInsurance.iItemNo, kInsurance.kPos, true, false) == 0;
  }
  QdBase_Item kAt;
  const bool bStillThere = kInven.GetItem(kInsurance.kPos, kAt) == 0 && kAt.ItemNo() != 0;
  // If the remembered place is empty, another stack with the same item number is looked for and
  // the position moves to it. A different insurance item is not tried here, so the search fails
  // when that number has run out.
  if (!bStillThere && kInven.GetFirstItem(kInsurance.iItemNo, kInsurance.kPos, true, false) != 0) return false;
  // Counted again because the number held may have changed since the item was chosen.
  kInsurance.iHeld = kInven.GetTotalCount(kInsurance.iItemNo, true);
  return true;
}

// An animated bar is cleared and set back to 0 here; other kinds of bar, and a null pointer, go on
// to ResetMixBar.
void ResetBar(XUI::CXUI_Wnd* pkBar) {
  if (auto* pkAniBar = dynamic_cast<XUI::CXUI_AniBar*>(pkBar)) {
    pkAniBar->ClearCustomData();
    pkAniBar->SetNow(0);
    return;
  }
  ResetMixBar(pkBar);
}

void ResetGear(XUI::CXUI_Wnd* pkGear) {
  if (pkGear == nullptr) return;
  pkGear->ClearCustomData();
  pkGear->SetUVIndex(1);
}

// The inventory opens on the tab of the bag holding the first card.
void ShowCardsTab() {
  XUI::CXUI_Wnd* pkInventory = XUI::CXUI_Manager::Instance().Call(L"Inv", false, L"");
  const QdInventory* pkInven = MixPlayer::Inventory();
  std::map<int32_t, int32_t> kCards;
  // Stops if the inventory window, the inventory itself or a card is missing. By then the
  // inventory window has already been called up, so it still opens for a player without cards,
  // just on no particular tab.
  if (pkInventory == nullptr || pkInven == nullptr || pkInven->GetItemsByCategory(kCardType, kCards, false) != 0 ||
      kCards.empty()) {
    return;
  }
  SItemPos kPos;
  if (pkInven->GetFirstItem(kCards.begin()->first, kPos, true, false) != 0) return;
  static const wchar_t* const kTabs[][2] = {{L"SFRM_EQUIP_BG", L"CBTN_EQUIP"},
                                            {L"SFRM_CONSUM_BG", L"CBTN_CONSUM"},
                                            {L"SFRM_ETC_BG", L"CBTN_ETC"},
                                            {L"SFRM_CASH_BG", L"CBTN_CASH"}};
  // The bag number picks the table row, so it has to be 1 to 4 before it is used as an index: bag
  // 3 reads row 2, the SFRM_ETC_BG tab.
  if (kPos.x < 1 || kPos.x > 4) return;
  XUI::CXUI_Wnd* pkTitle = Child(pkInventory, L"SFRM_TITLE");
  XUI::CXUI_Wnd* pkTab = Child(Child(pkTitle, kTabs[kPos.x - 1][0]), kTabs[kPos.x - 1][1]);
  if (pkTab != nullptr) pkTab->FireEvent(kGetFocusEvent);
}

}  // namespace

// Null until CallCardMixer has created the mixer and again after CloseCardMixer has removed it, so
// callers test the result before they use it.
QdMonsterCardMixer* FindCardMixer() {
  return dynamic_cast<QdMonsterCardMixer*>(Kt::TSingleton<QdMixerTable>::Instance().Find(QdMonsterCardMixer::kMixType));
}

// Checks run from the item to the mixer: the item must exist, be a card and have a grade that can
// be mixed. Only then is the mixer touched, so a refused item leaves the current recipe as it was.
void OpenCardMixerWithItem(const SItemPos& kPos, bool bSilent) {
  QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem;
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0 || kItem.ItemNo() == 0) {
    Warn(790487, bSilent);
    return;
  }
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return;
  if (pkDef->GetAbil(kCustomTypeAbil) != kCardType) {
    Warn(1712, bSilent);
    return;
  }
  if (pkDef->GetAbil(kCardGradeAbil) > kMaxCardGrade) {
    Warn(790485, bSilent);
    return;
  }
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  // While a mix is running the recipe must not change, because UpdateCardMixer sends the request
  // from the same mixer when the bar ends.
  if (pkMixer == nullptr || pkMixer->IsMixing()) return;
  // Cleared before the recipe is set, so that the test further down sees a lack found for this
  // card and not one left from an earlier card.
  pkMixer->SetLackMaterial(false);
  if (!pkMixer->SetCardRecipe(kItem.ItemNo())) {
    Warn(790490, bSilent);
    return;
  }
  // Separate from the failure above: the recipe was accepted but there are too few materials for
  // it. The window is emptied so that it does not go on showing the previous cards.
  if (pkMixer->IsLackMaterial()) {
    Warn(790484, bSilent);
    ClearCardMixerUI(ActiveWindow(), pkMixer->GetDefaultInsItemNo());
    return;
  }
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (pkWindow == nullptr) return;
  FillCardSlot(CardSlot(pkWindow, 0), pkMixer->GetCard1());
  FillCardSlot(CardSlot(pkWindow, 1), pkMixer->GetCard2());
  // The result is ignored on purpose of the flow: insurance is optional, so a missing one only
  // switches it off and the cards and result are still shown.
  RefreshCardInsurance(*pkMixer, bSilent);
  FillResult(pkWindow, pkMixer->GetResultItemNo());
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) pkMix->SetEnable(true);
}

// Empties the window and tries to set up the same mix again. Clearing the controls leaves the
// mixer's own data alone, so the first card's item number can still be read and looked up in the
// bags. If none is left, the mixer is reset too.
void RefreshCardMixerAfterMix() {
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  if (pkMixer == nullptr) return;
  ClearCardMixerUI(ActiveWindow(), pkMixer->GetDefaultInsItemNo());
  const QdInventory* pkInven = MixPlayer::Inventory();
  SItemPos kPos;
  if (pkInven != nullptr && !pkMixer->GetCard1().IsEmpty() &&
      pkInven->GetFirstItem(pkMixer->GetCard1().iItemNo, kPos, true, false) == 0) {
    OpenCardMixerWithItem(kPos, true);
    return;
  }
  pkMixer->ResetCardMixer();
}

// Makes the mixer's insurance match its use flag and the bags, then redraws the frame. It returns
// false only when there is no inventory or when insurance is wanted but none can be found.
bool RefreshCardInsurance(QdMonsterCardMixer& kMixer, bool bSilent) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  if (!kMixer.IsUseInsurance()) {
    kMixer.Insurance().Clear();
    RefreshInsuranceFrame(kMixer);
    return true;
  }
  // The search works on a copy, so the mixer receives the new position and count only once the
  // search has succeeded.
  SMixMaterial kInsurance = kMixer.Insurance();
  if (!FindInsurance(*pkInven, kInsurance)) {
    kMixer.Insurance().Clear();
    // The flag is switched off along with the item. If it stayed on, the next click on the toggle
    // would turn insurance off instead of trying again.
    kMixer.SetUseInsurance(false);
    RefreshInsuranceFrame(kMixer);
    Warn(790486, bSilent);
    return false;
  }
  kMixer.Insurance() = kInsurance;
  RefreshInsuranceFrame(kMixer);
  return true;
}

// Resets the controls only and leaves the mixer as it is. The default insurance item stays visible
// in its bag icon, since it shows what can be used and not what was chosen.
void ClearCardMixerUI(XUI::CXUI_Wnd* pkWindow, int32_t iDefaultInsItemNo) {
  if (pkWindow == nullptr) return;
  ResetBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"));
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  ResetGear(Child(pkBackground, L"IMG_GEAR_L"));
  ResetGear(Child(pkBackground, L"IMG_GEAR_R"));
  for (int i = 0; i < 2; ++i) {
    XUI::CXUI_Wnd* pkSlot = CardSlot(pkWindow, i);
    Forget(Child(pkSlot, L"ICN_MATERIAL"));
    Forget(Child(pkSlot, L"SFRM_MATERIAL_BG"));
    SetText(Child(pkSlot, L"FRM_ITEM_NAME"), std::wstring());
  }
  XUI::CXUI_Wnd* pkInsurance = Child(pkWindow, L"FRM_INSURANCE_SCROLL");
  Store(Child(pkInsurance, L"ICN_RATEUP_BAG"), &iDefaultInsItemNo, sizeof iDefaultInsItemNo);
  Forget(Child(pkInsurance, L"ICN_RATEUP"));
  // Both buttons are hidden while no card is set. RefreshInsuranceFrame later shows exactly one of
  // them.
  Show(Child(pkInsurance, L"BTN_REG"), false);
  Show(Child(pkInsurance, L"BTN_DEREG"), false);
  XUI::CXUI_Wnd* pkResult = Child(pkWindow, L"FRM_RESULT_ITEM");
  Forget(Child(pkResult, L"ICN_SRC"));
  SetText(Child(pkResult, L"FRM_ITEM_NAME"), std::wstring());
  // Undoes the disabling done by StartCardMixer, so the button works again after a mix.
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) pkMix->SetEnable(true);
}

void ShowCardMixSuccess(const CItemDef* pkDef, const QdBase_Item& kItem) {
  // Tested before the window is called up, so an item that cannot be shown does not open an empty
  // success window.
  if (pkDef == nullptr || kItem.IsEmpty() || FindDefResRow(pkDef->GetResNo()) == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS", false, L"");
  if (pkWindow == nullptr) return;
  if (XUI::CXUI_Wnd* pkIcon = Child(pkWindow, L"ICN_ITEM")) {
    lwUIWnd(pkIcon).SetCustomDataAsSItem(kItem);
    if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkIcon)) {
      UIItemUseGlobals::SetItemIconImage(*pkImage, kItem.ItemNo(), 1.5f);
    }
  }
  const std::wstring kName = MixPlayer::ItemName(kItem.ItemNo());
  // The window and its icon are already set at this point; without a name only the message text is
  // left unchanged.
  if (kName.empty()) return;
  std::wstring kText = TTW(790489);
  ReplaceAll(kText, L"#NAME#", Kt::vstring(kName));
  pkWindow->VSetText(kText);
}

void CallCardMixer() {
  // The mixer must exist before the window is cleared, because the default insurance number is
  // read from it.
  if (!Kt::TSingleton<QdMixerTable>::Instance().Create(QdMonsterCardMixer::kMixType)) return;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  if (pkWindow == nullptr) return;
  ClearCardMixerUI(pkWindow, FindCardMixer()->GetDefaultInsItemNo());
  TheUIScene().RegistPositionBoundWnd(kWindowId, L"CloseUI");
  ShowCardsTab();
}

void StartCardMixer() {
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  if (pkMixer == nullptr || pkMixer->IsMixing()) return;
  // The recipe is rebuilt from the bags as they are now, so cards moved or used since they were
  // picked are noticed before the mix starts. The tests below depend on this refresh.
  RefreshCardMixerAfterMix();
  if (pkMixer->GetCard1().IsEmpty() || pkMixer->GetCard2().IsEmpty()) {
    AddWarnDataTT(790491, false);
    return;
  }
  // The refresh ran silently, so a lack of materials ends the start without a message.
  if (pkMixer->IsLackMaterial()) return;
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkWindow == nullptr || pkUnit == nullptr) return;
  // A purse equal to the cost is enough. The money is only compared here; nothing is taken from
  // it.
  if (pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < pkMixer->GetCost()) {
    CallScript("CommonMsgBoxByTextTable", 403078, 1);
    return;
  }
  // One time reading serves both gears and the bar, so all three start from the same moment.
  const float fNow = RuntimeGlobals::GetAccumTime();
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  StartMixGear(Child(pkBackground, L"IMG_GEAR_L"), fNow);
  StartMixGear(Child(pkBackground, L"IMG_GEAR_R"), fNow);
  StartMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"), kMixSeconds, fNow);
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) pkMix->SetEnable(false);
  // From here on a second start, a new card and the insurance toggle are refused until
  // UpdateCardMixer clears the flag.
  pkMixer->SetMixing(true);
  PlayUISound(L"Item_Mix_Mixing");
}

void UpdateCardMixer(XUI::CXUI_Wnd* pkWindow) {
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  if (pkMixer == nullptr || !pkMixer->IsMixing() || pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_L"));
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_R"));
  // Until the bar reports its end each call stops here. The request goes out only after that, so
  // closing the window during the animation removes the mixer and nothing is sent.
  if (!AdvanceMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"))) return;
  pkMixer->SendMixRequest();
  pkMixer->SetMixing(false);
}

void ToggleCardMixerInsurance() {
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  if (pkMixer == nullptr) return;
  // Refused during a mix, so the insurance shown at the start is still the one in the mixer when
  // the request is sent.
  if (pkMixer->IsMixing()) {
    AddWarnDataTT(790488, false);
    return;
  }
  // The flag is flipped first because RefreshCardInsurance acts on it. If no insurance item is
  // found, that call turns it off again and warns.
  pkMixer->SetUseInsurance(!pkMixer->IsUseInsurance());
  RefreshCardInsurance(*pkMixer, false);
}

// Has no effect without a mixer. The controls are not redrawn here; the new number appears the
// next time the window is cleared or its insurance frame refreshed.
void SetCardMixerDefaultInsItemNo(int32_t iItemNo) {
  if (QdMonsterCardMixer* pkMixer = FindCardMixer()) pkMixer->SetDefaultInsItemNo(iItemNo);
}

void CloseCardMixer() {
  // The sound is stopped by the same name StartCardMixer plays it under, so the two strings must
  // stay equal or it would go on after closing.
  QdUISound::StopSoundByIDScript("Item_Mix_Mixing");
  Kt::TSingleton<QdMixerTable>::Instance().Remove(QdMonsterCardMixer::kMixType);
}
