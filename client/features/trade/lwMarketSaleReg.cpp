// The registration page of the player's shop: the grade's style buttons,
// the open button, the list of registered articles and the requests that
// change the shop.
#include <array>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketShop.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr const wchar_t* kConfirmDialog = L"SFRM_CONFIRM_OPEN";
constexpr int32_t kFreeGradeBoxType = 36;

void ShowResultText(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

// The same range that GetCheckedMarketGrade returns, 0 to 2.
bool IsSaleGrade(int32_t iGrade) { return iGrade >= 0 && iGrade <= 2; }

// The registered articles in GUID order, then empty lines up to the grade's slots.
bool FillRegList(XUI::CXUI_List& kList) {
  const QdMarket& kMarket = QdMarket::Instance();
  // The list is rebuilt from nothing, since lines are only appended below and old ones would stay
  // in front.
  kList.ClearList();
  int32_t iGrade = kMarket.m_kMyShop.Header().iGrade;
  // Before a shop exists the current grade decides the number of slots; in the other states the
  // grade in the shop's header does. With header grade 0 and current grade 2, the page shows the
  // slots of grade 2.
  if (kMarket.m_iShopState == QdMarket::STATE_NONE && kMarket.GetCurrentMarketGrade() != iGrade) {
    iGrade = kMarket.GetCurrentMarketGrade();
  }
  auto it = kMarket.m_kMyShop.Articles().begin();
  // The slot count bounds the loop, not the articles: articles beyond it get no line. A failed
  // line stops the filling and leaves the lines added so far.
  for (int32_t i = 0; i < QdMarket::GetMaxRegCount(iGrade); ++i) {
    if (it != kMarket.m_kMyShop.Articles().end()) {
      if (!lwMarket::AddRegListLine(&kList, (it++)->second)) return false;
    } else if (kList.AddItem(L"", 0) == nullptr) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Null while there is no player unit, so each caller tests the result before using it.
QdInventory* lwMarket::PlayerInventory() {
  CUnit* pkPlayer = LocalPlayerUnit();
  return pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
}

bool lwMarket::GetOpenMarketPremium() {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(LocalPlayerUnit());
  if (pkPlayer == nullptr) return false;
  const QdPremiumService& kPremium = pkPlayer->GetPremiumServices();
  // Both must hold: premium time is left and the open market service is among the player's
  // services. SendShopInfoChange then asks for no grade item.
  return kPremium.GetRemainSec() > 0 && kPremium.GetService<S_PST_OpenmarketState>() != nullptr;
}

bool lwMarket::RefreshSaleRegTab() {
  const QdMarket& kMarket = QdMarket::Instance();
  XUI::CXUI_Wnd* pkMain = FindActiveWindow(kMarketWindow);
  XUI::CXUI_Wnd* pkResult = FindChild(pkMain, L"BTN_SALE_RESULT");
  if (pkResult == nullptr) return false;
  // Set before the page is looked up, so the button follows the sale list even when the rest
  // cannot be refreshed.
  pkResult->SetEnable(!kMarket.m_kSaleList.empty());
  XUI::CXUI_Wnd* pkPage = FindChild(pkMain, L"FRM_SALE_REG");
  if (pkPage == nullptr) return false;
  lwMarketShop::GradeButtons akButtons;
  QdInventory* pkInventory = PlayerInventory();
  if (pkInventory == nullptr || !lwMarketShop::FindGradeButtons(pkPage, akButtons)) {
    lwRevertMarketGrade();
    return false;
  }
  // A false result ends the refresh before the open button and the list are touched.
  if (!lwMarketShop::KeepsGradeChoice(akButtons, *pkInventory)) return false;
  RefreshShopOpenButton();
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkPage, L"LIST_AUCTION_REG_ITEM"));
  return pkList != nullptr && FillRegList(*pkList);
}

void lwMarket::RefreshShopOpenButton() {
  const bool bOpen = QdMarket::Instance().m_iShopState == QdMarket::STATE_OPEN;
  SetChildText(lwMarketShop::SaleRegPage(), L"BTN_SHOP_OPEN", TTW(bOpen ? 403068 : 403023));
}

// The market's grade is reverted first, because the button to check is taken from the grade that
// holds afterwards.
void lwMarket::lwRevertMarketGrade() {
  lwMarketShop::GradeButtons akButtons;
  if (PlayerInventory() == nullptr || !lwMarketShop::FindGradeButtons(lwMarketShop::SaleRegPage(), akButtons)) return;
  QdMarket::Instance().RevertMarketGrade();
  lwMarketShop::CheckGradeButton(akButtons, QdMarket::Instance().GetCurrentMarketGrade(),
                                 "lwMarket::lwRevertMarketGrade()");
}

// Unlike lwRevertMarketGrade, this leaves the market's grade alone and only brings the buttons
// back in line with it.
void lwMarket::lwFixGradeRadioBtn() {
  lwMarketShop::GradeButtons akButtons;
  if (PlayerInventory() == nullptr || !lwMarketShop::FindGradeButtons(lwMarketShop::SaleRegPage(), akButtons)) return;
  lwMarketShop::CheckGradeButton(akButtons, QdMarket::Instance().GetCurrentMarketGrade(),
                                 "lwMarket::lwFixGradeRadioBtn()");
}

// Buttons count from 1 and grades from 0: CBTN_SHOP_STYLE2 gives 1, CBTN_SHOP_STYLE3 gives 2. The
// first button is not read; grade 0 is the answer whenever neither of the others is checked or
// found.
int32_t lwMarket::GetCheckedMarketGrade() {
  XUI::CXUI_Wnd* pkPage = lwMarketShop::SaleRegPage();
  XUI::CXUI_CheckButton* pkSecond = FindCheckButton(pkPage, L"CBTN_SHOP_STYLE2");
  if (pkSecond == nullptr) return 0;
  if (pkSecond->GetCheckState()) return 1;
  XUI::CXUI_CheckButton* pkThird = FindCheckButton(pkPage, L"CBTN_SHOP_STYLE3");
  return pkThird != nullptr && pkThird->GetCheckState() ? 2 : 0;
}

void lwMarket::lwRequestShopStateChange(const Kt::Stream& kPacket) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Call(kConfirmDialog, false, L"") : nullptr;
  XUI::CXUI_Wnd* pkBack = FindChild(pkDialog, L"SFRM_BG_COLOR");
  XUI::CXUI_Wnd* pkName = FindChild(pkBack, L"SFRM_MARKET_NAME");
  XUI::CXUI_Wnd* pkGrade = FindChild(pkBack, L"SFRM_MARKET_GRADE");
  XUI::CXUI_Wnd* pkPoint = FindChild(pkBack, L"SFRM_MARKET_POINT");
  // All three text fields are required before the first is written, so the dialog is not left half
  // filled.
  if (pkName == nullptr || pkGrade == nullptr || pkPoint == nullptr) return;
  const tagMarketShopHeader& kHeader = QdMarket::Instance().m_kMyShop.Header();
  pkName->VSetText(kHeader.kShopName);
  // A grade outside 0 to 2 has no name text; it is reported, and name, points and packet are still
  // set.
  if (IsSaleGrade(kHeader.iGrade)) {
    pkGrade->VSetText(TTW(403014 + kHeader.iGrade));
  } else {
    _QdMessageBox("lwMarket::lwRequestShopStateChange()", "Unknown iGrade value");
  }
  pkPoint->VSetText(std::to_wstring(kHeader.iPoints));
  // Nothing is sent here: the request is only attached to the dialog that asks for confirmation.
  pkDialog->SetCustomDataAsPacket(kPacket);
}

bool lwMarket::ShowMarketResult(int32_t iCode) {
  // Only the low byte of the code counts. Codes without a case of their own pick their text by
  // offset: code 1 shows 403120, code 4 shows 403123.
  const uint8_t byCode = static_cast<uint8_t>(iCode);
  switch (byCode) {
    case 0: return true;
    case 11: ShowResultText(403018); break;
    case 12: ShowResultText(20023); break;
    case 13:
      // This text contains a number, so it is formatted and converted here instead of being named
      // by its table id.
      CallScript("CommonMsgBox", MB(FormatTTW(403268, 260, QdMarket::Instance().m_iMaxSaleEntries)).c_str(), 1);
      break;
    default: ShowResultText(403119 + byCode); break;
  }
  return false;
}

void lwMarket::SendShopInfoChange(XUI::CXUI_Wnd* pkForm, const std::wstring& kNewName, int32_t iGrade,
                                  bool bGradeChanged) {
  if (pkForm == nullptr) return;
  const XUI::CXUI_Edit* pkEdit = FindEdit(pkForm, L"EDT_SHOP_NAME");
  QdInventory* pkInventory = PlayerInventory();
  if (pkInventory == nullptr) {
    ShowMarketResult(1);
    return;
  }
  SItemPos kGradeItem;
  // The grade item is looked up only without premium, and only when the grade changes or the new
  // name is empty. If the inventory lacks it, the player sees the message for code 4 and nothing
  // is sent.
  if (!GetOpenMarketPremium() && (bGradeChanged || kNewName.empty()) &&
      !QdMarket::FindGradeItem(*pkInventory, iGrade, kGradeItem)) {
    ShowMarketResult(4);
    return;
  }
  Kt::Stream kPacket = lwMarketShop::ShopInfoChangeRequest(lwMarketShop::kPaidChange, kGradeItem,
                                                           pkEdit != nullptr ? pkEdit->EditText() : L"", iGrade);
  // A change to another grade goes out at once, while grade 0 first asks yes or no and hands the
  // packet to the box.
  if (iGrade != 0) {
    g_kNetwork.SendPacket(kPacket);
    return;
  }
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(403254)).c_str(), lwPacket(&kPacket, false), true,
                                        kFreeGradeBoxType, nullptr, true);
}

void lwMarket::SendFreeShopName() {
  const tagMarketShopHeader& kHeader = QdMarket::Instance().m_kMyShop.Header();
  // Only a shop of grade 0 gets this request. The edit field must exist, yet the name sent is the
  // one in the shop's header.
  if (kHeader.iGrade != 0 || FindEdit(lwMarketShop::SaleRegPage(), L"EDT_SHOP_NAME") == nullptr) return;
  g_kNetwork.SendPacket(lwMarketShop::ShopInfoChangeRequest(lwMarketShop::kFreeName, SItemPos(), kHeader.kShopName, 0));
}

bool lwMarket::AddRegListLine(XUI::CXUI_List* pkList, const tagShopArticle& kArticle) {
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->AddItem(L"", 0) : nullptr;
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return false;
  // Stored so that DelRegListItem can read the GUID back from the selected line; both sides must
  // use the same size.
  pkItem->pWnd->SetCustomData(&kArticle.kItemGuid, sizeof(kArticle.kItemGuid));
  DrawArticle(pkItem->pWnd, kArticle.kItem, kArticle.byMoneyType, kArticle.i64Price);
  return true;
}
