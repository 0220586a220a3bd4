/*
 * Drives the window in which a player describes an article and offers it in the shop. CallAddRegUI
 * opens it unless the shop is open, and empties the item form; AddRegItem turns the form into an
 * article, hands it to QdMarket and then closes the window or locks its OK button while an answer
 * is awaited. The other handlers serve the window's controls and the list of registered articles.
 * Nothing is remembered here: the widgets hold the form's contents, QdMarket the shop state and
 * the waiting flag. The region decides whether the window itself or a child frame is the item
 * form.
 */
#include "client/features/trade/lwMarketReg.h"

#include <optional>
#include <string>

#include "base/text/GUID.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagShopArticle.h"
#include "client/features/trade/tagShopRegItem.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr const wchar_t* kRegWindow = L"SFRM_ARTICLE_REG_WIN";
constexpr const wchar_t* kInventoryWindow = L"Inv";
// CallAddRegUI gives the inventory this priority, and CloseAddRegWindow sets it back to 0.
constexpr int32_t kInventoryBesidePriority = 5;
constexpr int64_t kMaxTypedValue = 30000;
// The buttons are named CBTN_REG_TYPE0 to CBTN_REG_TYPE2, and their numbers are the kinds used
// throughout.
constexpr int32_t kKindButtons = 3;

// May be null, so callers test it before they open or close a window.
XUI::CXUI_Manager* Manager() { return XUI::Globals().manager; }

// The item form back to empty, paid in game money; false when a control
// it needs is missing.
bool ResetItemForm(XUI::CXUI_Wnd* pkForm) {
  ShowChild(pkForm, L"FRM_EXPCARD", false);
  XUI::CXUI_Wnd* pkIcon = FindChild(pkForm, L"ICON_ITEM");
  XUI::CXUI_Wnd* pkName = FindChild(pkForm, L"FRM_REG_ITEM_NAME");
  XUI::CXUI_CheckButton* pkGold = FindCheckButton(pkForm, L"CBTN_GOLD_SELL");
  if (pkIcon == nullptr || pkName == nullptr || pkGold == nullptr) return false;
  // The icon's custom data is the record of the dropped item, which RequestMinimumCost reads;
  // clearing only the name would leave the former item in the form.
  pkIcon->ClearCustomData();
  pkName->VSetText(L"");
  pkGold->SetCheckState(true);
  // The cash button and the cash field below are optional: a form without them still counts as
  // reset.
  if (XUI::CXUI_CheckButton* pkCash = FindCheckButton(pkForm, L"CBTN_CASH_SELL")) pkCash->SetCheckState(false);
  XUI::CXUI_Edit* apkCoins[] = {FindEdit(pkForm, L"EDT_SELL_GOLD"), FindEdit(pkForm, L"EDT_SELL_SILVER"),
                                FindEdit(pkForm, L"EDT_SELL_COPPER")};
  // All three coin fields are checked before the first is emptied, so a missing one never leaves
  // the price half cleared.
  for (XUI::CXUI_Edit* pkEdit : apkCoins) {
    if (pkEdit == nullptr) return false;
  }
  for (XUI::CXUI_Edit* pkEdit : apkCoins) pkEdit->SetEditText(L"", false);
  if (XUI::CXUI_Edit* pkCash = FindEdit(pkForm, L"EDT_SELL_CASH")) pkCash->SetEditText(L"", false);
  return true;
}

// The kind of the first checked kind button: its number.
std::optional<int32_t> CheckedKind(XUI::CXUI_Wnd* pkWindow) {
  // Missing buttons are skipped. The optional result keeps kind 0, the item, apart from no kind
  // being checked.
  for (int32_t i = 0; i < kKindButtons; ++i) {
    const XUI::CXUI_CheckButton* pkKind = FindCheckButton(pkWindow, L"CBTN_REG_TYPE" + std::to_wstring(i));
    if (pkKind != nullptr && pkKind->GetCheckState()) return i;
  }
  return std::nullopt;
}

// False when a builder refused the window's article; no kind checked
// leaves it empty.
bool BuildArticle(XUI::CXUI_Wnd* pkWindow, tagShopRegItem& kArticle, tagShopArticle& kOut) {
  // This must choose the same form as CallAddRegUI: the window itself in item-only regions,
  // otherwise one of its two frames.
  if (lwMarket::IsItemOnlyRegion()) return lwMarket::BuildItemArticle(pkWindow, kArticle, kOut);
  const std::optional<int32_t> kKind = CheckedKind(pkWindow);
  if (!kKind) return true;
  if (*kKind == 0) return lwMarket::BuildItemArticle(FindChild(pkWindow, L"FRM_REG_TYPE0"), kArticle, kOut);
  // Kinds 1 and 2 share the frame FRM_REG_TYPE1, so the builder needs the number to tell the
  // currencies apart.
  return lwMarket::BuildMoneyArticle(FindChild(pkWindow, L"FRM_REG_TYPE1"), *kKind, kArticle, kOut);
}

void SetFormatted(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, int32_t iFormat, const std::wstring& kName) {
  SetChildText(pkParent, pcId, FormatTTW(iFormat, 260, kName));
}

}  // namespace

namespace lwMarketReg {

void CallAddRegUI() {
  // While the shop is open nothing can be registered; the player gets a message and no window
  // appears.
  if (QdMarket::Instance().m_iShopState == QdMarket::STATE_OPEN) {
    CallScript("CommonMsgBoxByTextTable", 403114, 1);
    return;
  }
  XUI::CXUI_Manager* pkManager = Manager();
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Activate(kRegWindow, false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  XUI::CXUI_Wnd* pkForm = lwMarket::IsItemOnlyRegion() ? pkWindow : FindChild(pkWindow, L"FRM_REG_TYPE0");
  if (pkForm == nullptr) {
    // Activate has already brought the window up, so it is closed again when its form cannot be
    // found.
    pkWindow->VClose();
    return;
  }
  if (!ResetItemForm(pkForm)) return;
  XUI::CXUI_Wnd* pkOk = FindChild(pkWindow, L"BTN_OK");
  if (pkOk == nullptr) return;
  // AddRegItem may have disabled the button while it waited for an answer, so each opening enables
  // it again.
  pkOk->SetEnable(true);
  if (XUI::CXUI_Wnd* pkInventory = pkManager->Activate(kInventoryWindow, false, L"")) {
    const POINT3INT kAt = pkWindow->Location();
    // The inventory goes to the right of the window, 30 further on: a window at x 100 with width
    // 400 puts it at x 530, at the same height.
    pkInventory->VSetLocation(kAt.x + pkWindow->Width() + 30, kAt.y, true);
    pkInventory->SetPriority(kInventoryBesidePriority);
  }
}

void CloseAddRegUI(lwUIWnd kWindow) { CloseAddRegWindow(kWindow.GetWnd()); }

// A null window is accepted, and the inventory is closed all the same, whether or not CallAddRegUI
// opened it.
void CloseAddRegWindow(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow != nullptr) pkWindow->VClose();
  XUI::CXUI_Manager* pkManager = Manager();
  XUI::CXUI_Wnd* pkInventory = pkManager != nullptr ? pkManager->Call(kInventoryWindow, false, L"") : nullptr;
  if (pkInventory == nullptr) return;
  pkInventory->SetPriority(0);
  pkInventory->VClose();
}

void AddRegItem(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr) return;
  tagShopRegItem kArticle;
  tagShopArticle kOut;
  if (!BuildArticle(pkWindow, kArticle, kOut)) return;
  QdMarket& kMarket = QdMarket::Instance();
  const int32_t iCode = kMarket.AddRegArticle(kArticle, kOut, lwMarket::GetCheckedMarketGrade());
  // On a refusal ShowMarketResult has already told the player why; the window stays open with its
  // input.
  if (!lwMarket::ShowMarketResult(iCode)) return;
  XUI::CXUI_Wnd* pkOk = FindChild(pkWindow, L"BTN_OK");
  // The flag is read after AddRegArticle. While an answer is awaited the window stays and its OK
  // button is disabled, so a second click cannot send the article again.
  if (pkOk == nullptr || !kMarket.m_bRequestWait) {
    CloseAddRegWindow(pkWindow);
    return;
  }
  pkOk->SetEnable(false);
}

// A withdrawal redraws the list, so the walk ends with it.
void DelRegListItem(lwUIWnd kPage) {
  XUI::CXUI_Wnd* pkPage = kPage.GetWnd();
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkPage, L"LIST_AUCTION_REG_ITEM"));
  if (pkList == nullptr) return;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    const XUI::CXUI_Wnd* pkMark = FindChild(pkItem->pWnd, L"FRM_ITEM_CLICK");
    // A line without the mark ends the whole walk, while a line that is merely unselected is
    // skipped below.
    if (pkMark == nullptr) return;
    Kt::GUID kGuid;
    // The size must match what AddRegListLine stored. The empty lines that FillRegList adds for
    // free slots are given no GUID, so there is no article to withdraw behind them.
    if (!pkMark->VIsVisible() || !pkItem->pWnd->CopyCustomDataTo(&kGuid, sizeof(kGuid))) continue;
    if (!lwMarket::ShowMarketResult(QdMarket::Instance().DelRegArticle(kGuid))) continue;
    // The action button belongs to the page's parent; it stays disabled while the answer to the
    // withdrawal is awaited.
    EnableChild(pkPage->Parent(), L"BTN_ACTION", !QdMarket::Instance().m_bRequestWait);
    return;
  }
}

void UpdateRegList(lwUIWnd) {
  // Only in STATE_NONE does FillRegList prefer the current grade to the header's, so here the
  // number of slots can follow the grade.
  if (QdMarket::Instance().m_iShopState == QdMarket::STATE_NONE) lwMarket::RefreshSaleRegTab();
}

// Bytes 8 and 9 of the icon's record are the item's bag and slot.
void RequestMinimumCost(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  XUI::CXUI_Wnd* pkIcon = FindChild(pkWindow, L"ICON_ITEM");
  uint8_t abyRecord[12] = {};
  // The request ends here when the icon holds no item record, since bag and slot could not be
  // read.
  if (pkIcon == nullptr || !pkIcon->CopyCustomDataTo(abyRecord, sizeof(abyRecord))) return;
  Kt::GUID kGuid;
  pkWindow->CopyCustomDataTo(&kGuid, sizeof(kGuid));
  QdMarket::Instance().RequestMinimumCost(SItemPos(abyRecord[8], abyRecord[9]), kGuid);
}

void OnClickChangeRegTabType(lwUIWnd kButton, int32_t iKind) {
  auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(kButton.GetWnd());
  XUI::CXUI_Wnd* pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  if (pkParent == nullptr) return;
  // The check buttons act as a radio group: all are unchecked before the clicked one is checked,
  // so CheckedKind finds exactly that one.
  for (int32_t i = 0; i < kKindButtons; ++i) {
    if (XUI::CXUI_CheckButton* pkKind = FindCheckButton(pkParent, L"CBTN_REG_TYPE" + std::to_wstring(i))) {
      pkKind->SetCheckState(false);
    }
  }
  pkButton->SetCheckState(true);
  XUI::CXUI_Wnd* pkBack = FindChild(pkParent, L"FRM_WINBG");
  XUI::CXUI_Wnd* pkBackItem = FindChild(pkBack, L"FRM_REG_TYPE0");
  XUI::CXUI_Wnd* pkBackMoney = FindChild(pkBack, L"FRM_REG_TYPE1");
  XUI::CXUI_Wnd* pkItem = FindChild(pkParent, L"FRM_REG_TYPE0");
  XUI::CXUI_Wnd* pkMoney = FindChild(pkParent, L"FRM_REG_TYPE1");
  // Each form has a part in the background frame and a part in the window. All four are found
  // before one is switched, so the two layers cannot show different forms.
  if (pkBackItem == nullptr || pkBackMoney == nullptr || pkItem == nullptr || pkMoney == nullptr) return;
  const bool bItem = iKind == 0;
  pkBackItem->VVisible(bItem);
  pkItem->VVisible(bItem);
  pkBackMoney->VVisible(!bItem);
  pkMoney->VVisible(!bItem);
  if (bItem) return;
  ShowChild(pkBackMoney, L"FRM_REG_MONEY_TYPE1", iKind == 1);
  ShowChild(pkBackMoney, L"FRM_REG_MONEY_TYPE2", iKind == 2);
  // Kind 1 is named by text 403256 and kind 2 by 403257, the same texts that label the currencies
  // in the lists.
  const std::wstring& kName = TTW(403255 + iKind);
  SetFormatted(pkBackMoney, L"FRM_ARROW1", 403263, kName);
  SetFormatted(pkBackMoney, L"FRM_TEXT3", 403258, kName);
  SetFormatted(pkBackMoney, L"BTN_SELL_VALUE", 403260, kName);
  // Results and typed numbers belonged to the currency shown before, so both are emptied on the
  // change.
  for (const wchar_t* pcId : {L"FRM_MONEY0", L"FRM_MONEY1", L"FRM_RATE"}) SetChildText(pkBackMoney, pcId, L"");
  for (const wchar_t* pcId : {L"EDT_SELL_VALUE", L"EDT_SELL_COST"}) {
    if (XUI::CXUI_Edit* pkEdit = FindEdit(pkMoney, pcId)) pkEdit->SetEditText(L"", false);
  }
}

void OnClickMoneyChangeRate(lwUIWnd kForm) {
  XUI::CXUI_Wnd* pkForm = kForm.GetWnd();
  const XUI::CXUI_Edit* pkAmount = FindEdit(pkForm, L"EDT_SELL_VALUE");
  const XUI::CXUI_Edit* pkPrice = FindEdit(pkForm, L"EDT_SELL_COST");
  const int32_t iAmount = pkAmount != nullptr ? static_cast<int32_t>(EditNumber(*pkAmount)) : 0;
  const int32_t iPrice = pkPrice != nullptr ? static_cast<int32_t>(EditNumber(*pkPrice)) : 0;
  const std::pair<float, float> kSides =
      lwMarket::CalcExchangeRate(iAmount, iPrice).value_or(std::make_pair(0.0f, 0.0f));
  float fRate = 0.0f;
  // The rate is price over amount: 200 for 50 gives 0.25, written as 25 percent. Equal numbers
  // give 1 without dividing, which also covers two zeros; a single zero leaves the rate at 0.
  if (iAmount == iPrice) {
    fRate = 1.0f;
  } else if (iAmount != 0 && iPrice != 0) {
    fRate = static_cast<float>(iPrice) / static_cast<float>(iAmount);
  }
  XUI::CXUI_Wnd* pkLeft = FindChild(pkForm, L"FRM_MONEY0");
  XUI::CXUI_Wnd* pkRight = FindChild(pkForm, L"FRM_MONEY1");
  // The two sides form one ratio, so they are written together or not at all.
  if (pkLeft != nullptr && pkRight != nullptr) {
    pkLeft->VSetText(lwMarket::FormatRate(kSides.first, 4));
    pkRight->VSetText(lwMarket::FormatRate(kSides.second, 4));
  }
  SetChildText(pkForm, L"FRM_RATE", lwMarket::FormatRate(fRate * 100.0f, 4) + L"%");
}

void OnTickCheckChangeMaxValue(lwUIWnd kEdit) {
  auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(kEdit.GetWnd());
  // Only a larger number is rewritten: 45000 becomes 30000, while 30000 and less leave the field
  // untouched as the player types.
  if (pkEdit != nullptr && EditNumber(*pkEdit) > kMaxTypedValue) {
    pkEdit->SetEditText(std::to_wstring(kMaxTypedValue), false);
  }
}

void ListItemCheckUpdate(lwUIWnd kChild) {
  XUI::CXUI_Wnd* pkChild = kChild.GetWnd();
  // The list is reached by two steps up, so the child must sit directly in its line and the line
  // directly in the list; otherwise nothing changes.
  XUI::CXUI_Wnd* pkLine = pkChild != nullptr ? pkChild->Parent() : nullptr;
  auto* pkList = pkLine != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkLine->Parent()) : nullptr;
  if (pkList == nullptr) return;
  // The check button and the highlight IMG_SELECT change together; a line without the button keeps
  // its highlight as it is.
  auto SetChecked = [](XUI::CXUI_Wnd* pkItemLine, bool bChecked) {
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkItemLine, L"CBTN_ITEM_SELECT");
    if (pkCheck == nullptr) return;
    pkCheck->SetCheckState(bChecked);
    ShowChild(pkItemLine, L"IMG_SELECT", bChecked);
  };
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    SetChecked(pkItem->pWnd, false);
  }
  SetChecked(pkLine, true);
}

}  // namespace lwMarketReg
