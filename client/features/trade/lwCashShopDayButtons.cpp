// The cash shop's period buttons: a goods cell's buttons of its articles'
// periods, the one chosen with its price, and the texts of a period and a
// price.
#include <cstdint>
#include <string>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kDayButtons = 3;
constexpr int32_t kCellInputs = 4;
// The third button is kept for the unlimited article, except of this kind.
constexpr uint8_t kNoUnlimitedKind = 2;
constexpr int32_t kRenewKind = 3;

void ChooseButton(XUI::CXUI_CheckButton& kButton) {
  kButton.SetCheckState(true);
  kButton.SetClickLock(true);
}

}  // namespace

std::wstring lwCashShop::MakeDayText(const tagCashShopArticle& kArticle) {
  if (kArticle.iPeriod == 0) return TTW(178);
  std::wstring kUnit;
  switch (kArticle.byTimeUnit) {
    case 0: kUnit = TTW(176); break;
    case 1: kUnit = TTW(90004); break;
    case 2: kUnit = TTW(174); break;
    case 4: kUnit = TTW(50413); break;
    default: break;
  }
  return std::to_wstring(kArticle.iPeriod) + kUnit;
}

std::wstring lwCashShop::MakePriceText(const tagCashShopArticle& kArticle, int32_t iKind) {
  const uint32_t dwPrice = iKind == kRenewKind ? kArticle.RenewPrice() : kArticle.BuyPrice();
  const int32_t iShopType = QdCashShop::Instance().GetShopType();
  std::wstring kCurrency;
  if (iShopType == 0) kCurrency = TTW(403062);
  if (iShopType == 1) kCurrency = TTW(1819);
  return std::to_wstring(dwPrice) + L" " + kCurrency;
}

void lwCashShop::SetDayButtons(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods, int32_t iKind) {
  for (int32_t n = 0; n < kCellInputs; ++n) ShowChild(pkCell, L"FRM_INPUT" + std::to_wstring(n), false);
  XUI::CXUI_Wnd* pkInput = FindChild(pkCell, L"FRM_INPUT" + std::to_wstring(kGoods.kArticles.size()));
  if (pkInput == nullptr) {
    UIScriptServices().AddWarnData(L"CAN'T CashShop FRM_INPUT", 1, 0);
    return;
  }
  pkInput->VVisible(true);
  auto kNext = kGoods.kArticles.begin();
  int32_t iButtons = kDayButtons;
  for (int32_t i = 0; i < iButtons; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkInput, L"CBTN_DAY" + std::to_wstring(i));
    if (pkButton == nullptr) continue;
    while (kNext != kGoods.kArticles.end() && iKind == kRenewKind && !kNext->second.HasRenewPrice()) ++kNext;
    if (kNext == kGoods.kArticles.end()) {
      pkButton->VVisible(false);
      pkButton->VSetText(L"");
      continue;
    }
    const tagCashShopArticle& kArticle = kNext->second;
    ++kNext;
    XUI::CXUI_CheckButton* pkTarget = pkButton;
    int32_t iPlace = i;
    if (kGoods.byKind != kNoUnlimitedKind && kArticle.iPeriod == 0) {
      // The unlimited article takes the last button; this button waits for
      // the next article.
      iPlace = kDayButtons - 1;
      pkTarget = FindCheckButton(pkInput, L"CBTN_DAY" + std::to_wstring(iPlace));
      --iButtons;
      --i;
      if (pkTarget == nullptr) continue;
    }
    pkTarget->VVisible(true);
    const auto kBytes = kArticle.ToBytes();
    pkTarget->ClearCustomData();
    pkTarget->SetCustomData(kBytes.data(), kBytes.size());
    pkTarget->VSetText(MakeDayText(kArticle));
    // Only the first button is chosen, whichever button the unlimited
    // article took.
    if (iPlace != 0 && kGoods.kArticles.size() != 1) continue;
    ChooseButton(*pkTarget);
    if (XUI::CXUI_Wnd* pkDay = FindChild(pkCell, L"FRM_DAY")) {
      pkDay->VSetText(MakePriceText(kArticle, iKind));
      pkDay->ClearCustomData();
      pkDay->SetCustomData(kBytes.data(), kBytes.size());
    }
  }
}

void lwCashShop::ResetDayButtons(XUI::CXUI_Wnd* pkInput) {
  for (int32_t i = 0; i < kDayButtons; ++i) {
    XUI::CXUI_CheckButton* pkButton = FindCheckButton(pkInput, L"CBTN_DAY" + std::to_wstring(i));
    if (pkButton == nullptr) continue;
    pkButton->VSetText(L"");
    pkButton->SetClickLock(false);
    pkButton->SetCheckState(false);
    pkButton->VVisible(false);
  }
}
