// The purchase of one goods: its buy, renew and gift dialogs and their
// confirmations.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "base/filter/CLocal.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MoneyAbils.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopBuyRequest.h"
#include "client/features/trade/tagCashShopGiftRequest.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kNoCashWarning = 1900;
constexpr int32_t kNoMileageWarning = 790216;
constexpr int32_t kNoRenewCashWarning = 1848;
constexpr int32_t kRefusedCommentWarning = 700144;
constexpr int32_t kNoReceiverWarning = 1901;
constexpr int32_t kSelfGiftWarning = 1902;
constexpr int32_t kSaleEndedBox = 1908;
constexpr int32_t kNoArticleBox = 1909;
constexpr int32_t kMileageGainText = 790212;
constexpr int32_t kRegionOneAskText = 790209;
constexpr int32_t kRenewQuestionText = 1846;
constexpr int32_t kUnlimitedText = 178;
constexpr int32_t kBuyBoxType = 27;
constexpr int32_t kStaticBuyBoxType = 51;
constexpr uint32_t kCommentFilter = 1024;
constexpr uint16_t kStaticBuyPacket = 16243;
constexpr uint16_t kRenewPacket = 16234;
constexpr uint16_t kStaticRenewPacket = 16244;
// Opening kinds are odd and confirming kinds even. A dialog of several goods derives its confirm
// kind as its opening kind plus 1, so 9, 11 and 13 must stay directly below 10, 12 and 14.
constexpr int32_t kOpenBuy = 1;
constexpr int32_t kConfirmBuy = 2;
constexpr int32_t kOpenRenew = 3;
constexpr int32_t kConfirmRenew = 4;
constexpr int32_t kOpenGift = 5;
constexpr int32_t kConfirmGift = 6;
constexpr int32_t kOpenPreviewBuy = 9;
constexpr int32_t kConfirmPreviewBuy = 10;
constexpr int32_t kOpenBasketBuy = 11;
constexpr int32_t kConfirmBasketBuy = 12;
constexpr int32_t kOpenCheckedBuy = 13;
constexpr int32_t kConfirmCheckedBuy = 14;
constexpr int32_t kConfirmStaticBuy = 16;
constexpr int32_t kConfirmStaticRenew = 18;
// Building a dialog has three results: -1 for success, 0 for a failure without a message and a
// positive number for the warning text to show. Success therefore cannot be 0.
constexpr int32_t kBuiltWell = -1;

struct Balances {
  int64_t i64Cash = 0;
  int64_t i64Mileage = 0;
};

// Both balances come back as 0 without a player, so a positive price is then not covered.
Balances PlayerBalances() {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return {};
  return {pkPlayer->GetAbil64(kAbilCash), pkPlayer->GetAbil64(kAbilMileage)};
}

// Region 1 pays cash purchases from both balances, mileage first.
bool InRegionOne() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == 1; }

int64_t BothBalances(const Balances& kFunds) {
  int64_t i64Sum = 0;
  // A sum beyond 64 bits counts as INT64_MAX. Wrapped to a negative number it would fail the
  // comparison with the price.
  return __builtin_add_overflow(kFunds.i64Cash, kFunds.i64Mileage, &i64Sum) ? INT64_MAX : i64Sum;
}

// The balance the buy type pays from; its warning when it does not cover the
// price, else kBuiltWell.
int32_t FundsFault(const Balances& kFunds, int64_t i64Price, int64_t& i64Balance,
                   int32_t iCashWarning = kNoCashWarning) {
  const bool bCash = lwCashShop::IsCashBuyType();
  // The balance is handed back even when it is too small. One equal to the price covers it.
  i64Balance = bCash ? kFunds.i64Cash : kFunds.i64Mileage;
  if (i64Balance >= i64Price) return kBuiltWell;
  return bCash ? iCashWarning : kNoMileageWarning;
}

bool CoversPrice(const Balances& kFunds, int64_t i64Price, int64_t& i64Balance,
                 int32_t iCashWarning = kNoCashWarning) {
  const int32_t iFault = FundsFault(kFunds, i64Price, i64Balance, iCashWarning);
  if (iFault == kBuiltWell) return true;
  AddWarnDataTT(iFault, 0);
  return false;
}

// In region 1 a buy or renew may use both balances, a gift only the cash.
bool OpeningCovers(const Balances& kFunds, int64_t i64Price, bool bGift, int64_t& i64Balance) {
  if (!InRegionOne()) return CoversPrice(kFunds, i64Price, i64Balance);
  // The cash alone is handed back, although both balances may pay. With 300 cash, 200 mileage and
  // a price of 450, a buy passes on the sum of 500, while a gift fails on the 300.
  i64Balance = kFunds.i64Cash;
  if ((bGift ? kFunds.i64Cash : BothBalances(kFunds)) >= i64Price) return true;
  AddWarnDataTT(kNoCashWarning, 0);
  return false;
}

// The first article with a period, else the last one; a renew keeps only
// renewable articles and has none without them.
std::optional<tagCashShopArticle> ChosenArticle(const tagCashShopGoods& kGoods, bool bRenew) {
  std::optional<tagCashShopArticle> kChosen;
  // Articles are visited in the container's order. Periods 0, 7 and 30 give the 7, since the loop
  // stops at the first period that is not 0; a lone 0 is kept.
  for (const auto& [kKey, kArticle] : kGoods.kArticles) {
    if (bRenew && !kArticle.HasRenewPrice()) continue;
    kChosen = kArticle;
    if (kArticle.iPeriod != 0) break;
  }
  return kChosen;
}

bool ArticleOf(const XUI::CXUI_Wnd* pkWnd, tagCashShopArticle& kOut) {
  std::array<uint8_t, tagCashShopArticle::kBytes> kBytes{};
  // The window must hold an article in the byte form FillBuyDialog writes on the buy button. On
  // failure the output keeps what the caller put there.
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(kBytes.data(), kBytes.size())) return false;
  kOut = tagCashShopArticle::FromBytes(kBytes);
  return true;
}

int64_t MileageToUse(XUI::CXUI_Wnd* pkDialog) {
  int64_t i64Mileage = 0;
  XUI::CXUI_Wnd* pkUse = FindChild(pkDialog, L"CBTN_USER_DP");
  if (pkUse == nullptr || !pkUse->CopyCustomDataTo(&i64Mileage, sizeof i64Mileage)) return 0;
  // Mileage can only go towards a cash purchase, so an amount left on the control counts as 0 when
  // the purchase is paid in mileage.
  return lwCashShop::IsCashBuyType() ? i64Mileage : 0;
}

std::wstring EditTextOf(XUI::CXUI_Wnd* pkDialog, const wchar_t* pcId) {
  const XUI::CXUI_Edit* pkEdit = FindEdit(pkDialog, pcId);
  // A missing edit reads as empty text, so a gift without a name field is turned down for having
  // no receiver.
  return pkEdit != nullptr ? pkEdit->EditText() : std::wstring();
}

bool CommentRefused(const std::wstring& kComment) {
  // The word filter works on a copy, so the character check, and later the request, get the
  // comment as it was typed.
  std::wstring kChecked = kComment;
  return QdCilentFilterString::Instance().Filter(kChecked, false, Kt::QdFilterString::kBadWords) ||
         Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kCommentFilter, kComment);
}

// The question of a purchase that earns mileage; empty when it earns none.
std::wstring MileageGainQuestion() {
  const QdCashShop& kShop = QdCashShop::Instance();
  // The gain was stored earlier, when the dialog was filled or the total computed. Empty text
  // doubles as the answer that nothing needs asking, which callers test.
  if (kShop.GetMileageGain() <= 0 || !lwCashShop::IsCashBuyType()) return {};
  return FormatTTW(kMileageGainText, 200, kShop.GetMileageGain());
}

// The static purchase window's box also tells the server the window is done.
void AskWithPacket(const std::wstring& kText, const Kt::Stream& kPacket, bool bStatic = false) {
  CallOkCancelBox(kText, 96, 97, &kPacket, true, bStatic ? kStaticBuyBoxType : kBuyBoxType, nullptr, true);
}

// Asked first when it earns mileage or region 1 wants it confirmed; the box
// sends it. Otherwise it goes at once.
void AskOrSend(const Kt::Stream& kPacket, bool bStatic = false) {
  // The mileage question takes precedence, and region 1's own question appears only without it.
  std::wstring kText = MileageGainQuestion();
  if (kText.empty() && InRegionOne()) kText = TTW(kRegionOneAskText);
  if (kText.empty()) {
    g_kNetwork.SendPacket(kPacket);
    // Without a box nothing else reports the static window as done, so it happens here. With one,
    // the box's type takes care of it.
    if (bStatic) lwCashShop::OnCloseStaticCashItemBuy();
    return;
  }
  AskWithPacket(kText, kPacket, bStatic);
}

const wchar_t* DialogOf(int32_t iKind) {
  if (iKind == kOpenRenew || iKind == kConfirmRenew) return lwCashShop::kRenewDialog;
  if (iKind == kOpenGift || iKind == kConfirmGift) return lwCashShop::kGiftDialog;
  return lwCashShop::kBuyDialog;
}

void OpenGoodsDialog(int32_t iKind, int32_t iGoodsNo, XUI::CXUI_Wnd* pkParent) {
  tagCashShopGoods kGoods;
  const QdCashShop& kShop = QdCashShop::Instance();
  if (iGoodsNo <= 0 || (!kShop.FindShownGoods(iGoodsNo, kGoods) && !kShop.FindGoods(iGoodsNo, kGoods))) return;
  if (iKind == kOpenRenew && lwCashShop::IsSaleEnded(kGoods)) {
    CallScript("CommonMsgBoxByTextTable", kSaleEndedBox, 1);
    return;
  }
  tagCashShopArticle kArticle;
  // With a day control beside the clicked button, the article it holds decides. Only without such
  // a control is one picked from the goods.
  if (XUI::CXUI_Wnd* pkDay = FindChild(pkParent, L"FRM_DAY")) {
    // A day control without an article leaves an empty one, which opens nothing.
    ArticleOf(pkDay, kArticle);
  } else {
    const std::optional<tagCashShopArticle> kChosen = ChosenArticle(kGoods, iKind == kOpenRenew);
    if (!kChosen) {
      CallScript("CommonMsgBoxByTextTable", kNoArticleBox, 1);
      return;
    }
    kArticle = *kChosen;
  }
  lwCashShop::OpenBuyDialog(kGoods, kArticle, iKind);
}

void ShowDialogTotals(XUI::CXUI_Wnd* pkDialog, const Balances& kFunds, int64_t i64Price, int64_t i64Balance) {
  SetChildText(pkDialog, L"FRM_COST", std::to_wstring(i64Price));
  if (!InRegionOne()) {
    SetChildText(pkDialog, L"FRM_CASH", std::to_wstring(i64Balance));
    SetChildText(pkDialog, L"FRM_TOTAL", std::to_wstring(i64Balance - i64Price));
    return;
  }
  // Mileage pays first and cash the rest. With 1000 cash, 300 mileage and a price of 500, the
  // mileage part is 300, leaving 800 cash and 0 mileage. At a price of 200 the part is 200,
  // leaving 1000 and 100.
  const int64_t i64MileagePart = std::min(kFunds.i64Mileage, i64Price);
  SetChildText(pkDialog, L"FRM_CASH", std::to_wstring(kFunds.i64Cash));
  SetChildText(pkDialog, L"FRM_TOTAL_TOL", std::to_wstring(kFunds.i64Cash - (i64Price - i64MileagePart)));
  SetChildText(pkDialog, L"FRM_TOTAL_HAPPYCOIN", std::to_wstring(kFunds.i64Mileage - i64MileagePart));
}

tagCashShopBuyRequest BuyRequestOf(int32_t iGoodsNo, const tagCashShopArticle& kArticle, int64_t i64Mileage,
                                   int32_t iKind) {
  tagCashShopBuyRequest kRequest(QdCashShop::Instance().GetCatalogueGuid());
  kRequest.kEntries.push_back({static_cast<uint32_t>(iGoodsNo), kArticle.byTimeUnit, kArticle.iPeriod});
  kRequest.i64Mileage = i64Mileage;
  kRequest.byBuyKind = static_cast<uint8_t>(iKind);
  return kRequest;
}

// Kind 2 confirms the shop's buy dialog, 16 the static purchase window.
void ConfirmBuy(XUI::CXUI_Wnd& kClicked, int32_t iKind, int32_t iGoodsNo, const Balances& kFunds) {
  tagCashShopArticle kArticle;
  // The article comes from the clicked button, where FillBuyDialog stored it for the shop's
  // dialog, and not from the goods. A button without one buys nothing.
  if (iGoodsNo <= 0 || !ArticleOf(&kClicked, kArticle)) return;
  int64_t i64Balance = 0;
  // The funds are tested again here, as the balances may have changed while the dialog stood open.
  // BuyCashItemOnClick reads them anew at each click.
  if (!OpeningCovers(kFunds, kArticle.BuyPrice(), false, i64Balance)) return;
  const bool bStatic = iKind == kConfirmStaticBuy;
  XUI::CXUI_Wnd* pkDialog = FindActiveWindow(bStatic ? lwCashShop::kStaticBuyWindow : lwCashShop::kBuyDialog);
  if (pkDialog == nullptr) return;
  Kt::Stream kPacket;
  BuyRequestOf(iGoodsNo, kArticle, MileageToUse(pkDialog), iKind)
      .WriteToPacket(kPacket, bStatic ? kStaticBuyPacket : tagCashShopBuyRequest::kBuyPacket);
  AskOrSend(kPacket, bStatic);
  // Closed last, because the mileage to use is read from the open dialog while the request is
  // built.
  if (XUI::CXUI_Wnd* pkParent = kClicked.Parent()) pkParent->Close(false);
}

// "7 days" of the period, or unlimited.
std::wstring RenewPeriodText(const tagCashShopArticle& kArticle) {
  // A period of 0 means unlimited whatever the unit. Otherwise the number is followed by its
  // unit's word; a unit other than 0, 1 or 2 leaves the number bare.
  if (kArticle.iPeriod == 0) return TTW(kUnlimitedText);
  std::wstring kText = std::to_wstring(kArticle.iPeriod);
  if (kArticle.byTimeUnit == 0) kText += TTW(176);
  if (kArticle.byTimeUnit == 1) kText += TTW(90004);
  if (kArticle.byTimeUnit == 2) kText += TTW(174);
  return kText;
}

// A renew is always asked for; the box sends it. Kind 4 confirms the shop's
// renew dialog, 18 the static purchase window.
void ConfirmRenew(XUI::CXUI_Wnd& kClicked, int32_t iKind, int32_t iGoodsNo, const Balances& kFunds) {
  tagCashShopArticle kArticle;
  if (iGoodsNo <= 0 || !ArticleOf(&kClicked, kArticle)) return;
  int64_t i64Balance = 0;
  if (!CoversPrice(kFunds, kArticle.RenewPrice(), i64Balance, kNoRenewCashWarning)) return;
  if (XUI::CXUI_Wnd* pkParent = kClicked.Parent()) pkParent->Close(false);
  const bool bStatic = iKind == kConfirmStaticRenew;
  XUI::CXUI_Wnd* pkDialog = FindActiveWindow(bStatic ? lwCashShop::kStaticBuyWindow : lwCashShop::kRenewDialog);
  if (pkDialog == nullptr) return;
  const QdCashShop& kShop = QdCashShop::Instance();
  Kt::Stream kPacket;
  // This packet is put together by hand, its type first, unlike a buy, whose request writes its
  // own. The order of the pushes is its layout: goods, unit, period, the item's position, mileage,
  // catalogue.
  kPacket.Push(bStatic ? kStaticRenewPacket : kRenewPacket);
  kPacket.Push(static_cast<uint32_t>(iGoodsNo));
  kPacket.Push(kArticle.byTimeUnit);
  kPacket.Push(kArticle.iPeriod);
  kPacket.Push(kShop.GetRenewItemPos());
  kPacket.Push(MileageToUse(pkDialog));
  kPacket.Push(kShop.GetCatalogueGuid());
  // The text starts with the period being bought. At most one addition follows: the gain question
  // or, when there is none, region 1's.
  std::wstring kText = RenewPeriodText(kArticle) + TTW(kRenewQuestionText);
  const std::wstring kGain = MileageGainQuestion();
  if (!kGain.empty()) {
    kText += kGain;
  } else if (InRegionOne()) {
    kText += L" " + TTW(kRegionOneAskText);
  }
  AskWithPacket(kText, kPacket, bStatic);
}

// The receiver's fault, 0 when the gift may go to that name.
int32_t ReceiverFault(const std::wstring& kName) {
  if (kName.empty()) return kNoReceiverWarning;
  const CUnit* pkPlayer = LocalPlayerUnit();
  // Without a player there is no name to compare, so the receiver passes.
  return pkPlayer != nullptr && kName == pkPlayer->GetName() ? kSelfGiftWarning : 0;
}

void ConfirmGift(XUI::CXUI_Wnd& kClicked, int32_t iGoodsNo, const Balances& kFunds) {
  XUI::CXUI_Wnd* pkDialog = kClicked.Parent();
  tagCashShopGiftRequest kRequest(QdCashShop::Instance().GetCatalogueGuid());
  kRequest.kReceiver = EditTextOf(pkDialog, L"EDT_NAME");
  kRequest.kComment = EditTextOf(pkDialog, L"EDT_COMMENT");
  // Comment, receiver, article and funds are checked in that order. Each failure returns before
  // the dialog closes, so the typed text stays for another try.
  if (CommentRefused(kRequest.kComment)) {
    AddWarnDataTT(kRefusedCommentWarning, 0);
    return;
  }
  if (const int32_t iFault = ReceiverFault(kRequest.kReceiver)) {
    AddWarnDataTT(iFault, 0);
    return;
  }
  tagCashShopArticle kArticle;
  int64_t i64Balance = 0;
  // The funds come last in the condition, so their warning appears only when goods and article
  // were found.
  if (iGoodsNo <= 0 || !ArticleOf(&kClicked, kArticle) || !CoversPrice(kFunds, kArticle.BuyPrice(), i64Balance)) {
    return;
  }
  kRequest.dwGoodsNo = static_cast<uint32_t>(iGoodsNo);
  kRequest.byTimeUnit = kArticle.byTimeUnit;
  kRequest.iPeriod = kArticle.iPeriod;
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  AskOrSend(kPacket);
  pkDialog->Close(false);
}

bool IsPreviewKind(int32_t iKind) { return iKind == kOpenPreviewBuy || iKind == kConfirmPreviewBuy; }

// The preview set (kind 9 or 10, no slots), the basket's goods (11 or 12)
// or its checked entries (13 or 14) with their slots; false for none.
bool BasketGoodsOf(int32_t iKind, std::vector<int32_t>& kSlots, std::vector<tagCashShopGoods>& kGoods) {
  if (IsPreviewKind(iKind)) return QdCashShop::Instance().GetPreviewGoods(kGoods);
  if (iKind == kOpenCheckedBuy || iKind == kConfirmCheckedBuy) return lwCashShop::GetCheckedBasketGoods(kSlots, kGoods);
  return QdCashShop::Instance().GetBasketGoods(kSlots, kGoods);
}

// Their total; the mileage it earns stored as the gain.
int64_t BasketTotalOf(int32_t iKind) {
  // MileageGainQuestion reads that gain, so this must run before it, as ConfirmBasketBuy does.
  if (IsPreviewKind(iKind)) return QdCashShop::Instance().GetPreviewTotal();
  if (iKind == kOpenCheckedBuy || iKind == kConfirmCheckedBuy) return lwCashShop::GetCheckedBasketTotal();
  return QdCashShop::Instance().GetBasketTotal();
}

// The goods' icon, part mark and equip test on a dialog or row.
void DrawDialogGoods(XUI::CXUI_Wnd* pkWnd, const tagCashShopGoods& kGoods) {
  lwCashShop::DrawPartsImage(pkWnd, kGoods);
  lwCashShop::DrawGoodsIconAndGold(pkWnd, kGoods, 1.0f, lwCashShop::kGoodsIconSize);
  lwCashShop::EquipTest(pkWnd, 0, kGoods, false);
}

// A preview row names its goods; a basket row its slot and goods, or
// nothing once the slots ran out.
void SetRowData(XUI::CXUI_Wnd& kRow, int32_t iKind, const std::optional<int32_t>& kSlot, int32_t iGoodsNo) {
  // A preview row holds one number, a basket row two with the slot first: slot 2 with goods 500 is
  // stored as {2, 500}.
  if (IsPreviewKind(iKind)) {
    kRow.SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  } else if (kSlot) {
    const std::array<int32_t, 2> kSlotGoods{*kSlot, iGoodsNo};
    kRow.SetCustomData(kSlotGoods.data(), sizeof kSlotGoods);
  }
}

// One row of a buy-all dialog of the kind; false when the goods cannot be
// bought as it lies.
bool AddBasketRow(XUI::CXUI_List& kList, int32_t iKind, const std::optional<int32_t>& kSlot, int32_t iGoodsNo) {
  // The row joins the list before its goods are checked. A false result makes OpenBasketBuyDialog
  // close the whole window, so an unfinished row does not stay on screen.
  XUI::tagListItem* pkItem = kList.AddItem(std::wstring(), 0);
  tagCashShopGoods kGoods;
  if (pkItem == nullptr || pkItem->pWnd == nullptr || !QdCashShop::Instance().FindGoods(iGoodsNo, kGoods) ||
      kGoods.kArticles.empty()) {
    return false;
  }
  const tagCashShopArticle& kFirst = kGoods.kArticles.begin()->second;
  // The first article must name a period or a unit other than 0, the same rule FillBuyDialog
  // applies.
  if (kFirst.iPeriod <= 0 && kFirst.byTimeUnit == 0) return false;
  lwCashShop::SetDayButtons(pkItem->pWnd, kGoods, kFirst.BuyPrice(), kOpenBuy);
  SetRowData(*pkItem->pWnd, iKind, kSlot, iGoodsNo);
  if (XUI::CXUI_Wnd* pkName = pkItem->pWnd->GetControl(L"FRM_NAME")) {
    pkName->SetCustomData(&iKind, sizeof iKind);
    SetFitTextToWnd(pkName, kGoods.kName, L"...", 0);
  }
  DrawDialogGoods(pkItem->pWnd, kGoods);
  return true;
}

int32_t BuildBasketDialog(XUI::CXUI_Wnd& kDialog, int32_t iKind, const Balances& kFunds) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kDialog.GetControl(L"LIST_PREVIEW_ITEM"));
  if (pkList == nullptr) return 0;
  // An opening kind of 11 stores 12 on the dialog, the kind that confirms it.
  const int32_t iConfirmKind = iKind + 1;
  kDialog.SetCustomData(&iConfirmKind, sizeof iConfirmKind);
  std::vector<int32_t> kSlots;
  std::vector<tagCashShopGoods> kGoods;
  QdCashShop& kShop = QdCashShop::Instance();
  if (!BasketGoodsOf(iKind, kSlots, kGoods)) return 0;
  const int64_t i64Total = BasketTotalOf(iKind);
  kShop.SetCurPrice(i64Total);
  int64_t i64Balance = 0;
  if (const int32_t iFault = FundsFault(kFunds, i64Total, i64Balance); iFault != kBuiltWell) return iFault;
  lwCashShop::SetMileageUseVisible(!lwCashShop::IsCashBuyType(), &kDialog);
  SetChildText(&kDialog, L"FRM_CASH", std::to_wstring(i64Balance));
  SetChildText(&kDialog, L"FRM_COST", std::to_wstring(i64Total));
  SetChildText(&kDialog, L"FRM_TOTAL", std::to_wstring(i64Balance - i64Total));
  size_t uiNextSlot = 0;
  for (const tagCashShopGoods& kEntry : kGoods) {
    if (kEntry.iGoodsNo == 0) continue;
    std::optional<int32_t> kSlot;
    // Slots are used up one per goods that is not skipped, so the n-th kept goods gets the n-th
    // slot. The preview has no slots, which leaves each of its rows without one.
    if (uiNextSlot < kSlots.size()) kSlot = kSlots[uiNextSlot++];
    if (!AddBasketRow(*pkList, iKind, kSlot, kEntry.iGoodsNo)) return 0;
  }
  return kBuiltWell;
}

// A dialog that cannot be built closes again, with its warning if any.
void OpenBasketBuyDialog(int32_t iKind, const Balances& kFunds) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Activate(lwCashShop::kBuyAllDialog, true, L"") : nullptr;
  if (pkDialog == nullptr) return;
  const int32_t iFault = BuildBasketDialog(*pkDialog, iKind, kFunds);
  if (iFault == kBuiltWell) return;
  pkDialog->Close(false);
  if (iFault > 0) AddWarnDataTT(iFault, 0);
}

void ConfirmBasketBuy(int32_t iKind, const Balances& kFunds) {
  std::vector<int32_t> kSlots;
  std::vector<tagCashShopGoods> kGoods;
  QdCashShop& kShop = QdCashShop::Instance();
  BasketGoodsOf(iKind, kSlots, kGoods);
  int64_t i64Balance = 0;
  if (!CoversPrice(kFunds, BasketTotalOf(iKind), i64Balance)) return;
  XUI::CXUI_Wnd* pkDialog = FindActiveWindow(lwCashShop::kBuyAllDialog);
  if (pkDialog == nullptr) return;
  tagCashShopBuyRequest kRequest(kShop.GetCatalogueGuid());
  for (const tagCashShopGoods& kEntry : kGoods) {
    // The first article decides unit and period, the same one AddBasketRow started the row with.
    // Goods without articles are sent with an empty article's values.
    const tagCashShopArticle kFirst = kEntry.kArticles.empty() ? tagCashShopArticle() : kEntry.kArticles.begin()->second;
    kRequest.kEntries.push_back({static_cast<uint32_t>(kEntry.iGoodsNo), kFirst.byTimeUnit, kFirst.iPeriod});
  }
  kRequest.i64Mileage = MileageToUse(pkDialog);
  kRequest.byBuyKind = static_cast<uint8_t>(iKind);
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  // Only a mileage gain raises a question here; region 1 adds none of its own, unlike AskOrSend.
  const std::wstring kText = MileageGainQuestion();
  if (kText.empty()) {
    g_kNetwork.SendPacket(kPacket);
  } else {
    AskWithPacket(kText, kPacket);
  }
  pkDialog->Close(false);
}

}  // namespace

namespace {

// A coin is paid from the balance its article names, whatever the region.
bool CoinCovers(const Balances& kFunds, int64_t i64Price) {
  int64_t i64Balance = 0;
  return CoversPrice(kFunds, i64Price, i64Balance);
}

void ShowCoinTotals(XUI::CXUI_Wnd* pkDialog, const Balances& kFunds, int64_t i64Price) {
  SetChildText(pkDialog, L"FRM_COST", std::to_wstring(i64Price));
  SetChildText(pkDialog, L"FRM_CASH", std::to_wstring(kFunds.i64Cash));
  SetChildText(pkDialog, L"FRM_TOTAL", std::to_wstring(kFunds.i64Cash - i64Price));
}

void FillBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle, int32_t iKind, bool bCoin) {
  // An article with no period and unit 0 counts as none. This is what stops a dialog when a day
  // control held no article. Period 7 with unit 0 passes, and so does period 0 with unit 1.
  if (kArticle.iPeriod <= 0 && kArticle.byTimeUnit == 0) return;
  QdCashShop& kShop = QdCashShop::Instance();
  // The buy type has to be set before the funds are tested, because it selects the balance and the
  // warning.
  kShop.SetBuyType(kArticle.byMileage != 0 ? 1 : 0);
  const int64_t i64Price = iKind == kOpenRenew ? kArticle.RenewPrice() : kArticle.BuyPrice();
  const Balances kFunds = PlayerBalances();
  int64_t i64Balance = 0;
  // Tested before the dialog is activated, so a player who cannot pay sees only the warning.
  if (bCoin ? !CoinCovers(kFunds, i64Price) : !OpeningCovers(kFunds, i64Price, iKind == kOpenGift, i64Balance)) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Activate(DialogOf(iKind), true, L"") : nullptr;
  if (pkDialog == nullptr) return;
  const std::array<uint8_t, tagCashShopArticle::kBytes> kBytes = kArticle.ToBytes();
  lwCashShop::SetDayButtons(pkDialog, kGoods, i64Price, iKind);
  // The confirm reads two things back: the article from the clicked button and the goods number
  // from its parent window. Both must be in place for the purchase to go through.
  if (XUI::CXUI_Wnd* pkBuy = pkDialog->GetControl(L"BTN_BUY")) pkBuy->SetCustomData(kBytes.data(), kBytes.size());
  pkDialog->SetCustomData(&kGoods.iGoodsNo, sizeof kGoods.iGoodsNo);
  kShop.SetCurPrice(i64Price);
  // The goods' own share and the shop's bonus are added up. The confirm later reads this gain to
  // decide whether to ask first.
  kShop.SetMileageGain(QdCashShop::CalcMileage(i64Price, kGoods.iMileagePercent) + kShop.CalcBonusMileage(i64Price));
  // A gift stops here with the cursor in the name field; the name, totals and mileage controls
  // below are for buying and renewing.
  if (iKind == kOpenGift) {
    if (XUI::CXUI_Edit* pkName = FindEdit(pkDialog, L"EDT_NAME")) pkName->VSetEditFocus(true);
    return;
  }
  SetFitTextToWnd(pkDialog->GetControl(L"FRM_NAME"), kGoods.kName, L"...", 0);
  lwCashShop::SetMileageUseVisible(!lwCashShop::IsCashBuyType(), pkDialog);
  if (bCoin) {
    ShowCoinTotals(pkDialog, kFunds, i64Price);
  } else {
    ShowDialogTotals(pkDialog, kFunds, i64Price, i64Balance);
  }
  DrawDialogGoods(pkDialog, kGoods);
}

}  // namespace

void lwCashShop::OpenBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle, int32_t iKind) {
  FillBuyDialog(kGoods, kArticle, iKind, false);
}

void lwCashShop::OpenCoinBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle) {
  FillBuyDialog(kGoods, kArticle, kOpenBuy, true);
}

void lwCashShop::BuyCashItemOnClick(lwUIWnd kWnd, int32_t iKind, int32_t iGoodsNo) {
  XUI::CXUI_Wnd* pkClicked = kWnd.GetWnd();
  if (iKind == 0 || pkClicked == nullptr || pkClicked->Parent() == nullptr) return;
  // A goods number of 0 stands for the one stored on the parent window. When none is stored it
  // stays 0, and the kinds for one goods then open or send nothing.
  if (iGoodsNo == 0 && !pkClicked->Parent()->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo)) iGoodsNo = 0;
  const Balances kFunds = PlayerBalances();
  // Kinds without a case, such as 15 and 17, do nothing. The kinds for several goods ignore the
  // goods number.
  switch (iKind) {
    case kOpenBuy: case kOpenRenew: case kOpenGift: OpenGoodsDialog(iKind, iGoodsNo, pkClicked->Parent()); break;
    case kConfirmBuy: case kConfirmStaticBuy: ConfirmBuy(*pkClicked, iKind, iGoodsNo, kFunds); break;
    case kConfirmRenew: case kConfirmStaticRenew: ConfirmRenew(*pkClicked, iKind, iGoodsNo, kFunds); break;
    case kConfirmGift: ConfirmGift(*pkClicked, iGoodsNo, kFunds); break;
    case kOpenPreviewBuy: case kOpenBasketBuy: case kOpenCheckedBuy: OpenBasketBuyDialog(iKind, kFunds); break;
    case kConfirmPreviewBuy: case kConfirmBasketBuy: case kConfirmCheckedBuy: ConfirmBasketBuy(iKind, kFunds); break;
    default: break;
  }
}

bool lwCashShop::IsSaleEnded(const tagCashShopGoods& kGoods) {
  Kt::PackedTime kEnd;
  // The sale end is stored as a plain number and its bytes are copied over the packed time, with
  // no conversion.
  std::memcpy(static_cast<void*>(&kEnd), &kGoods.dwSaleEnd, sizeof kEnd);
  Kt::TimeStamp kNow;
  // Goods without an end, or a clock without a time, count as still on sale. The end moment itself
  // still belongs to the sale, since only an earlier end has passed.
  return !kEnd.IsNull() && Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(kNow) && kEnd < Kt::PackedTime(kNow);
}
