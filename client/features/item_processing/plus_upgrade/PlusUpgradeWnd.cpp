/*
 * Finds the plus-upgrade window's controls by name and sets them from the manager's state. No
 * control pointer is kept: each call looks its controls up again from the open window, so a closed
 * or reopened window leaves nothing stale. The manager calls in here after changing its selection,
 * and RefreshSuccessRate reads that selection back, so the state has to be updated before the
 * redraw. The arrow also works the other way, as its drawn height tells the manager whether an
 * upgrade is running.
 */
#include "client/features/item_processing/plus_upgrade/PlusUpgradeWnd.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "platform/crt/Format.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdInventory.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace PlusUpgradeWnd {
namespace {

constexpr const wchar_t* kWindowId = L"SFRM_ITEM_PLUS_UPGRADE";

using mixui::Child;

// The nested lookup relies on Child passing a null parent through as null.
XUI::CXUI_Wnd* Shadow() { return Child(Child(Window(), L"SFRM_COLOR"), L"SFRM_SHADOW"); }

QdItemPlusUpgradeMgr& Mgr() { return Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance(); }

std::wstring Percent(int32_t iValue) { return std::to_wstring(iValue) + L"%"; }

// The player's premium enchant bonus in 1/10000 percent; 0 without it.
int32_t PremiumEnchantBonus() {
  const CUnit* pkUnit = MixPlayer::Unit();
  const QdPremiumService* pkPremium = pkUnit != nullptr ? pkUnit->GetPremiumService() : nullptr;
  const S_PST_AddEnchant* pkBonus = pkPremium != nullptr ? pkPremium->GetService<S_PST_AddEnchant>() : nullptr;
  return pkBonus != nullptr ? pkBonus->Rate : 0;
}

}  // namespace

XUI::CXUI_Wnd* Window() {
  return XUI::CXUI_Manager::Instance().FindOpen(kWindowId);
}

XUI::CXUI_Wnd* MaterialForm(int32_t iSlot) {
  return Child(Shadow(), (L"FRM_MATERIAL" + std::to_wstring(iSlot)).c_str());
}

// Changes nothing unless both buttons exist, so a form never ends up with one switched and the
// other left behind.
void RefreshRegButton(XUI::CXUI_Wnd* pkForm, bool bShowReg) {
  XUI::CXUI_Wnd* pkReg = Child(pkForm, L"BTN_REG");
  XUI::CXUI_Wnd* pkDereg = Child(pkForm, L"BTN_DEREG");
  if (pkReg == nullptr || pkDereg == nullptr) return;
  pkReg->VVisible(bShowReg);
  pkDereg->VVisible(!bShowReg);
}

void ShowBothRegButtons(XUI::CXUI_Wnd* pkForm, bool bShow) {
  for (const wchar_t* pwcId : {L"BTN_REG", L"BTN_DEREG"}) {
    if (XUI::CXUI_Wnd* pkButton = Child(pkForm, pwcId)) pkButton->VVisible(bShow);
  }
}

void ShowAllRegButtons() {
  RefreshRegButton(MaterialForm(1), true);
  RefreshRegButton(MaterialForm(2), true);
}

void HideRegButtons() {
  ShowBothRegButtons(MaterialForm(1), false);
  ShowBothRegButtons(MaterialForm(2), false);
}

// FRM_NOW has two meanings: the premium bonus while no rate-up item is placed, and the summed
// chance of the registered count once one is.
void RefreshSuccessRate() {
  XUI::CXUI_Wnd* pkRate = Child(Shadow(), L"SFRM_SUC_RATE");
  XUI::CXUI_Wnd* pkNow = Child(pkRate, L"FRM_NOW");
  XUI::CXUI_Wnd* pkMax = Child(pkRate, L"FRM_MAX");
  if (pkNow == nullptr || pkMax == nullptr) return;
  SPlusUpgradeRow kRow;
  const bool bRow = Mgr().FindUpgradeRow(kRow);
  // The maximum is the chance summed over the row's full sInsureCount, or 0% without a row.
  const std::wstring kMax = bRow ? Percent(GetPlusSuccessSum(kRow.sInsureCount)) : Percent(0);
  if (Mgr().GetRateUpPos() == SItemPos()) {
    std::wstring kBonus;
    // Dividing by 10000 gives percent with one decimal: a rate of 15000 shows as 1.5%.
    crt::TryFormat(kBonus, L"%.1f", PremiumEnchantBonus() / 10000.0);
    pkNow->VSetText(kBonus + L"%");
    pkMax->VSetText(Mgr().GetRateUpItemNo() != 0 ? kMax : Percent(0));
    return;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem;
  // A position that no longer yields a known item leaves both texts as they were.
  if (pkInven == nullptr || pkInven->GetItem(Mgr().GetRateUpPos(), kItem) != 0 ||
      MixPlayer::ItemDef(kItem.ItemNo()) == nullptr) {
    return;
  }
  pkNow->VSetText(Percent(GetPlusSuccessSum(Mgr().GetRateUpCount())));
  if (bRow) pkMax->VSetText(kMax);
}

void ResetWnd() {
  XUI::CXUI_Wnd* pkShadow = Shadow();
  if (pkShadow == nullptr) return;
  HideRegButtons();
  RefreshSuccessRate();
  if (XUI::CXUI_Wnd* pkArrow = Child(Child(pkShadow, L"FRM_DOWN_ARROW_BG"), L"IMG_ARROW")) {
    // Only the height goes to zero, which IsArrowRunning reads as not running.
    pkArrow->SetImgSize(POINT2(pkArrow->ImgSize().x, 0));
  }
}

// Both ends count as idle: with a control 40 high, image heights 1 to 39 mean running, while 0 is
// not started and 40 is finished.
bool IsArrowRunning() {
  XUI::CXUI_Wnd* pkArrow = Child(Child(Shadow(), L"FRM_DOWN_ARROW_BG"), L"IMG_ARROW");
  return pkArrow != nullptr && pkArrow->ImgSize().y > 0 && pkArrow->ImgSize().y < pkArrow->Height();
}

void ShowConfirmation(const wchar_t* pwcBoxId, int32_t iTextNo, bool bPriority) {
  XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().Activate(pwcBoxId, bPriority, L"");
  XUI::CXUI_Wnd* pkColor = Child(pkBox, L"SFRM_COLOR");
  XUI::CXUI_Wnd* pkText = Child(pkColor, L"SFR_SDW");
  if (pkText == nullptr) return;
  pkText->VSetText(TTW(iTextNo));
  // The text position is counted twice to keep the same margin below as above. A text 90 high at
  // offset 10 in a control 80 high overflows by 90 + 20 - 80 = 30.
  const int32_t iOverflow = Qd2DString::CalcTextSize(pkText->StyleText(), -1, false).y + 2 * pkText->TextPos().y -
                            pkText->Height();
  if (iOverflow <= 0) return;
  // Text, panel and box grow by the same amount, so the frames around the text keep their
  // proportions. Nothing here shrinks them again.
  for (XUI::CXUI_Wnd* pkGrown : {pkText, pkColor, pkBox}) {
    pkGrown->SetSize(pkGrown->Width(), pkGrown->Height() + iOverflow, true);
  }
  // The buttons hang on the box itself and do not follow its growth, so they are moved down by the
  // same overflow.
  for (const wchar_t* pwcId : {L"BTN_TRY_REFINE", L"BTN_CANCLE"}) {
    if (XUI::CXUI_Wnd* pkButton = Child(pkBox, pwcId)) {
      pkButton->VSetLocation(pkButton->Location().x, pkButton->Location().y + iOverflow, true);
    }
  }
}

}  // namespace PlusUpgradeWnd
