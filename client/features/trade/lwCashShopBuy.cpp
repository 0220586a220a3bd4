// The purchase of one goods: its buy dialog and the confirmation.
#include <array>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MoneyAbils.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopBuyRequest.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kNoCashWarning = 1900;
constexpr int32_t kNoMileageWarning = 790216;
constexpr int32_t kNoArticleBox = 1909;
constexpr int32_t kMileageGainText = 790212;
constexpr int32_t kBuyBoxType = 27;
constexpr int32_t kOpenBuy = 1;
constexpr int32_t kConfirmBuy = 2;

struct Balances {
  int64_t i64Cash = 0;
  int64_t i64Mileage = 0;
};

Balances PlayerBalances() {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return {};
  return {pkPlayer->GetAbil64(kAbilCash), pkPlayer->GetAbil64(kAbilMileage)};
}

// The balance the buy type pays from; false, with its warning, when it does
// not cover the price.
bool CoversPrice(const Balances& kFunds, int64_t i64Price, int64_t& i64Balance) {
  const bool bCash = lwCashShop::IsCashBuyType();
  i64Balance = bCash ? kFunds.i64Cash : kFunds.i64Mileage;
  if (i64Balance >= i64Price) return true;
  AddWarnDataTT(bCash ? kNoCashWarning : kNoMileageWarning, 0);
  return false;
}

// The first article with a period, else the last one.
tagCashShopArticle ChosenArticle(const tagCashShopGoods& kGoods) {
  tagCashShopArticle kChosen;
  for (const auto& [kKey, kArticle] : kGoods.kArticles) {
    kChosen = kArticle;
    if (kArticle.iPeriod != 0) break;
  }
  return kChosen;
}

bool ArticleOf(const XUI::CXUI_Wnd& kWnd, tagCashShopArticle& kOut) {
  std::array<uint8_t, tagCashShopArticle::kBytes> kBytes{};
  if (!kWnd.CopyCustomDataTo(kBytes.data(), kBytes.size())) return false;
  kOut = tagCashShopArticle::FromBytes(kBytes);
  return true;
}

void OpenGoodsBuyDialog(int32_t iGoodsNo) {
  tagCashShopGoods kGoods;
  const QdCashShop& kShop = QdCashShop::Instance();
  if (iGoodsNo <= 0 || (!kShop.FindShownGoods(iGoodsNo, kGoods) && !kShop.FindGoods(iGoodsNo, kGoods))) return;
  if (kGoods.kArticles.empty()) {
    CallScript("CommonMsgBoxByTextTable", kNoArticleBox, 1);
    return;
  }
  lwCashShop::OpenBuyDialog(kGoods, ChosenArticle(kGoods));
}

// A purchase that earns mileage is asked for first; the box sends it.
void ConfirmBuy(XUI::CXUI_Wnd& kClicked, int32_t iGoodsNo, const Balances& kFunds) {
  tagCashShopArticle kArticle;
  if (iGoodsNo <= 0 || !ArticleOf(kClicked, kArticle)) return;
  int64_t i64Balance = 0;
  if (!CoversPrice(kFunds, kArticle.BuyPrice(), i64Balance)) return;
  XUI::CXUI_Wnd* pkDialog = FindActiveWindow(lwCashShop::kBuyDialog);
  if (pkDialog == nullptr) return;
  int64_t i64Mileage = 0;
  if (XUI::CXUI_Wnd* pkUse = pkDialog->GetControl(L"CBTN_USER_DP")) pkUse->CopyCustomDataTo(&i64Mileage, sizeof i64Mileage);
  const QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopBuyRequest kRequest(kShop.GetCatalogueGuid());
  kRequest.kEntries.push_back({static_cast<uint32_t>(iGoodsNo), kArticle.byTimeUnit, kArticle.iPeriod});
  kRequest.i64Mileage = lwCashShop::IsCashBuyType() ? i64Mileage : 0;
  kRequest.byBuyKind = kConfirmBuy;
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  if (kShop.GetMileageGain() > 0 && lwCashShop::IsCashBuyType()) {
    const std::wstring kText = FormatTTW(kMileageGainText, 200, kShop.GetMileageGain());
    ShowCommonMsgYesNoBox(kText, 96, 97, &kPacket, true, kBuyBoxType, nullptr, true);
  } else {
    g_kNetwork.SendPacket(kPacket);
  }
  if (XUI::CXUI_Wnd* pkParent = kClicked.Parent()) pkParent->Close(false);
}

}  // namespace

void lwCashShop::OpenBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle) {
  if (kArticle.iPeriod <= 0 && kArticle.byTimeUnit == 0) return;
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.SetBuyType(kArticle.byMileage != 0 ? 1 : 0);
  const int64_t i64Price = kArticle.BuyPrice();
  int64_t i64Balance = 0;
  if (!CoversPrice(PlayerBalances(), i64Price, i64Balance)) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Activate(kBuyDialog, true, L"") : nullptr;
  if (pkDialog == nullptr) return;
  const std::array<uint8_t, tagCashShopArticle::kBytes> kBytes = kArticle.ToBytes();
  if (XUI::CXUI_Wnd* pkBuy = pkDialog->GetControl(L"BTN_BUY")) pkBuy->SetCustomData(kBytes.data(), kBytes.size());
  pkDialog->SetCustomData(&kGoods.iGoodsNo, sizeof kGoods.iGoodsNo);
  kShop.SetCurPrice(i64Price);
  kShop.SetMileageGain(QdCashShop::CalcMileage(i64Price, kGoods.iMileagePercent));
  SetFitTextToWnd(pkDialog->GetControl(L"FRM_NAME"), kGoods.kName, L"...", 0);
  SetChildText(pkDialog, L"FRM_COST", std::to_wstring(i64Price));
  SetChildText(pkDialog, L"FRM_CASH", std::to_wstring(i64Balance));
  SetChildText(pkDialog, L"FRM_TOTAL", std::to_wstring(i64Balance - i64Price));
}

void lwCashShop::BuyCashItemOnClick(lwUIWnd kWnd, int32_t iKind, int32_t iGoodsNo) {
  XUI::CXUI_Wnd* pkClicked = kWnd.GetWnd();
  if (iKind == 0 || pkClicked == nullptr || pkClicked->Parent() == nullptr) return;
  if (iGoodsNo == 0 && !pkClicked->Parent()->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo)) iGoodsNo = 0;
  const Balances kFunds = PlayerBalances();
  if (iKind == kOpenBuy) OpenGoodsBuyDialog(iGoodsNo);
  if (iKind == kConfirmBuy) ConfirmBuy(*pkClicked, iGoodsNo, kFunds);
}
