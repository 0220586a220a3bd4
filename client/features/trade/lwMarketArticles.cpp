// Articles built from the registration window: an item of the bag with
// its price, or an amount of one currency offered for the other.
#include <optional>
#include <string>

#include "base/text/TextConvert.h"
#include "client/features/trade/CoinAmount.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagShopArticle.h"
#include "client/features/trade/tagShopRegItem.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// Converts in two places below: the price of kind 1 is typed in gold and multiplied into copper,
// and the amount of kind 2 is multiplied before it is compared with the balance.
constexpr int64_t kCopperPerGold = 10000;

struct CurrencyKind {
  uint16_t wBalanceAbil;
  int32_t iFirstText;
  int32_t iSecondText;
  int32_t iItemNo;
  uint8_t byMoneyType;
};

// The two kinds mirror each other, with the same two texts in swapped order. Another kind has no
// row, and BuildMoneyArticle then refuses it without a message.
std::optional<CurrencyKind> CurrencyOf(int32_t iKind) {
  if (iKind == 1) return CurrencyKind{570, 403256, 403257, lwMarket::kGoldCurrencyItem, 0};
  if (iKind == 2) return CurrencyKind{513, 403257, 403256, lwMarket::kCashCurrencyItem, 1};
  return std::nullopt;
}

void ShowFormatted(int32_t iFormat, int32_t iName) {
  CallScript("CommonMsgBox", MB(FormatTTW(iFormat, 260, TTW(iName))).c_str(), 1);
}

// A missing edit counts as 0, while a text that DecimalAmount rejects gives none. The callers
// refuse both as a price or an amount, so the difference doesn't reach the player.
std::optional<int64_t> EditAmount(XUI::CXUI_Wnd* pkForm, const wchar_t* pcId) {
  const XUI::CXUI_Edit* pkEdit = FindEdit(pkForm, pcId);
  return pkEdit != nullptr ? DecimalAmount(pkEdit->EditText()) : std::optional<int64_t>(0);
}

// The price typed in coins or in cash; none for a missing coin edit or a
// text that is not a plain number of its size.
std::optional<int64_t> TypedPrice(XUI::CXUI_Wnd* pkForm, uint8_t byMoneyType) {
  if (byMoneyType == 1) {
    const std::optional<int64_t> kCash = EditAmount(pkForm, L"EDT_SELL_CASH");
    // Cash prices must fit 32 signed bits: 2147483647 passes, 2147483648 gives none.
    if (kCash && *kCash > INT32_MAX) return std::nullopt;
    return kCash;
  }
  const XUI::CXUI_Edit* pkGold = FindEdit(pkForm, L"EDT_SELL_GOLD");
  const XUI::CXUI_Edit* pkSilver = FindEdit(pkForm, L"EDT_SELL_SILVER");
  const XUI::CXUI_Edit* pkCopper = FindEdit(pkForm, L"EDT_SELL_COPPER");
  if (pkGold == nullptr || pkSilver == nullptr || pkCopper == nullptr) return std::nullopt;
  return CoinAmount(pkGold->EditText(), pkSilver->EditText(), pkCopper->EditText());
}

}  // namespace

// Works through the checks in order and fills kOut only after the last one, so a false result
// leaves kOut untouched. kArticle is written along the way and may hold a position, a money type
// or a price of 0 after a failure.
bool lwMarket::BuildItemArticle(XUI::CXUI_Wnd* pkForm, tagShopRegItem& kArticle, tagShopArticle& kOut) {
  if (pkForm == nullptr) return false;
  kArticle.bySpecialType = 0;
  uint8_t abyRecord[12] = {};
  XUI::CXUI_Wnd* pkIcon = FindChild(pkForm, L"ICON_ITEM");
  if (pkIcon == nullptr) return false;
  pkIcon->CopyCustomDataTo(abyRecord, sizeof(abyRecord));
  // Bytes 8 and 9 of the icon's 12-byte record give the place of the item in the bag.
  kArticle.kItemPos = SItemPos(abyRecord[8], abyRecord[9]);
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return false;
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  // The item is read from the bag now and not taken from the icon, so a slot emptied since the
  // icon was set ends here with result 11.
  if (pkPlayer->GetInven()->GetItem(kArticle.kItemPos, kItem) != Kt::S_OK || kItem.IsEmpty()) {
    ShowMarketResult(11);
    return false;
  }
  const XUI::CXUI_CheckButton* pkGold = FindCheckButton(pkForm, L"CBTN_GOLD_SELL");
  if (pkGold == nullptr) return false;
  const XUI::CXUI_CheckButton* pkCash = FindCheckButton(pkForm, L"CBTN_CASH_SELL");
  // Gold wins when both buttons are checked, and it is also the result when neither is. Cash needs
  // its own button checked and gold unchecked.
  kArticle.byMoneyType = !pkGold->GetCheckState() && pkCash != nullptr && pkCash->GetCheckState() ? 1 : 0;
  // Looked up before the price is read, because TypedPrice answers none for a missing coin edit
  // too and the player would then be told of a bad price.
  if (kArticle.byMoneyType == 0 && (FindEdit(pkForm, L"EDT_SELL_GOLD") == nullptr ||
                                    FindEdit(pkForm, L"EDT_SELL_SILVER") == nullptr ||
                                    FindEdit(pkForm, L"EDT_SELL_COPPER") == nullptr)) {
    return false;
  }
  // A sign, another character or an amount past its size is no price.
  kArticle.i64Price = TypedPrice(pkForm, kArticle.byMoneyType).value_or(0);
  // No price and a price of 0 have become the same value through value_or, so one message covers
  // both.
  if (kArticle.i64Price == 0) {
    CallScript("CommonMsgBoxByTextTable", 403184, 1);
    return false;
  }
  kOut.kItemGuid = kItem.Guid();
  kOut.byMoneyType = kArticle.byMoneyType;
  kOut.i64Price = kArticle.i64Price;
  kOut.bySpecialType = 0;
  kOut.wCount = 0;
  kOut.kItem = kItem;
  return true;
}

// Offers an amount of one currency at a price in the other. The price is checked first, then the
// amount, then the balance, and the first failure shows its message and ends the call with kOut
// unchanged.
bool lwMarket::BuildMoneyArticle(XUI::CXUI_Wnd* pkForm, int32_t iKind, tagShopRegItem& kArticle,
                                 tagShopArticle& kOut) {
  if (pkForm == nullptr) return false;
  kArticle.bySpecialType = static_cast<uint8_t>(iKind);
  CUnit* pkPlayer = LocalPlayerUnit();
  const std::optional<CurrencyKind> kCurrency = CurrencyOf(iKind);
  if (pkPlayer == nullptr || !kCurrency) return false;
  // Prices past 64 bits are refused, not wrapped.
  const std::optional<int64_t> kAmount = EditAmount(pkForm, L"EDT_SELL_VALUE");
  std::optional<int64_t> kPrice = EditAmount(pkForm, L"EDT_SELL_COST");
  int64_t i64Price = 0;
  // Kind 1 types its price in gold: 25 becomes 250000 copper. A price of 922337203685478 gold
  // would pass the 64-bit limit, so it is reset and refused below like an unreadable one.
  if (kPrice && iKind == 1 && __builtin_mul_overflow(*kPrice, kCopperPerGold, &i64Price)) kPrice.reset();
  if (kPrice && iKind != 1) i64Price = *kPrice;
  if (!kPrice || i64Price == 0) {
    ShowFormatted(403264, kCurrency->iFirstText);
    return false;
  }
  // The amount travels in 16 bits: a larger one is cut to them.
  const uint16_t wAmount = kAmount ? static_cast<uint16_t>(*kAmount) : 0;
  if (wAmount == 0) {
    ShowFormatted(403264, kCurrency->iSecondText);
    return false;
  }
  // Kind 2 offers gold while its balance is compared in copper, so an amount of 3 needs 30000. For
  // kind 1 the amount is compared as typed.
  const int64_t i64Needed = iKind == 2 ? int64_t{wAmount} * kCopperPerGold : wAmount;
  if (pkPlayer->GetAbil64(kCurrency->wBalanceAbil) < i64Needed) {
    ShowFormatted(403265, kCurrency->iFirstText);
    return false;
  }
  kArticle.i64Price = i64Price;
  kArticle.wCount = wAmount;
  // No item of the bag backs this article, so it gets a new GUID here and an item built from just
  // the currency's item number and the amount.
  kOut.kItemGuid.Generate();
  kOut.byMoneyType = kCurrency->byMoneyType;
  kOut.i64Price = i64Price;
  kOut.bySpecialType = kArticle.bySpecialType;
  kOut.wCount = kArticle.wCount;
  kOut.kItem = QdBase_Item(QdBase_Item::Cleared{});
  kOut.kItem.SetItemNo(kCurrency->iItemNo);
  kOut.kItem.SetCount(kArticle.wCount);
  return true;
}
