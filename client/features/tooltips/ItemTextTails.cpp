/*
 * Appends lines that several item texts share, built from numbered interface texts and a few
 * abilities of the item's definition. The description, price, notice and stack functions leave the
 * text untouched when their condition fails, so a caller can run them in a row without testing
 * first. A price comes from the tooltip's source if it has one, and otherwise from an open shop
 * window.
 */
#include "client/features/tooltips/ItemTextTails.h"

#include <cstdint>

#include "base/text/vstring.h"

#include "client/features/enhance/antique/ExchangeTables.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOpenStore.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/store/QdStore.h"
#include "rules/tables/DefString.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr size_t kPriceUnits = 29;
constexpr int32_t kExchangeItemKind = 6;

bool IsOpen(const wchar_t* id) {
  XUI::CXUI_Wnd* window = nullptr;
  // IsActivate needs somewhere to put the window; only its answer is used here.
  return XUI::CXUI_Manager::Instance().IsActivate(id, window);
}

bool IsShopOpen() {
  for (const wchar_t* id : {L"FRM_SHOP", L"FRM_SHOP_CP", L"FRM_SHOP_JOB", L"FRM_SHOP_STOCK"}) {
    if (IsOpen(id)) return true;
  }
  return false;
}

int64_t ShopUnitPrice(const QdBase_Item& item, const CItemDef& def, StockGoodsPrice goodsPrice) {
  const QdStore* store = IsOpen(L"FRM_SHOP_STOCK") ? UIOpenStore::Find() : nullptr;
  tagTblDefStore goods;
  // GetGoods answers 0 when it has filled the goods. With any other shop window open, or goods the
  // store does not list, the definition's price stands.
  if (store == nullptr || store->GetGoods(item.ItemNo(), goods) != 0) return def.GetPrice();
  return goodsPrice == StockGoodsPrice::kStock ? QdStore::GoodsStockPrice(goods) : QdStore::GoodsPrice(goods);
}

}  // namespace

void AppendItemNameLine(const CItemDef& def, int32_t itemNo, const std::wstring& colour, std::wstring& body) {
  const wchar_t* name = nullptr;
  if (GetDefString(def.GetNameNo(), name)) {
    body += TTW(40102) + colour + name;
    if (UIScriptServices().VisibleClassNo()) body += std::to_wstring(itemNo);
  }
  body += TTW(40011) + L"\n";
}

std::wstring MakeItemLevelRangeLine(const CItemDef& def) {
  std::wstring line = TTW(799681);
  ReplaceAll(line, L"#MIN#", Kt::vstring(def.GetAbil(2025)));
  ReplaceAll(line, L"#MAX#", Kt::vstring(def.GetAbil(563)));
  return line + L"\n";
}

void AppendItemDescription(const CItemDef& def, bool apart, std::wstring& text) {
  const wchar_t* description = nullptr;
  // Number 0 means that the item has no description, so it is never looked up.
  if (def.GetAbil(5001) == 0 || !GetDefString(def.GetAbil(5001), description)) return;
  text += (apart ? L"\n" : L"") + TTW(40050) + TTW(40051) + description + L"\n";
}

bool ShowsConsumableSections(const CItemDef& def, const IntKey& options) {
  return def.IsType(4) && (options.value & kItemTextHideConsumable) == 0;
}

void AppendItemPriceText(const QdBase_Item& item, const CItemDef& def, const ToolTipSource& source,
                         StockGoodsPrice goodsPrice, std::wstring& text) {
  std::wstring price;
  if (!source.IsEmpty()) {
    // The money price wins; the second price is shown only when moneyPrice is 0, and then times
    // ten, so 25 is written as 250.
    price = source.moneyPrice != 0 ? MakeMoneyText(source.moneyPrice, true, true)
                                   : FormatTTW(5006, kPriceUnits, source.secondPrice * 10);
  } else if (IsShopOpen()) {
    const int64_t unitPrice = ShopUnitPrice(item, def, goodsPrice);
    // A unit price of 0 gets a fixed text in place of an amount and returns before GetSellPrice is
    // asked.
    if (unitPrice == 0) {
      text += L"\n" + TTW(40105) + TTW(5014) + L"\n";
      return;
    }
    int64_t value = 0;
    // The player's premium may raise what the shop pays.
    const CUnit* pkPlayer = UIScriptServices().PlayerUnit();
    GetSellPrice(item, value, unitPrice, item.Count(), pkPlayer != nullptr ? pkPlayer->GetPremiumService() : nullptr);
    price = MakeMoneyText(value, true, true);
  } else {
    return;
  }
  text += L"\n" + TTW(40052) + TTW(40053) + price + L"\n";
}

void AppendExchangeNotice(int32_t itemNo, std::wstring& text) {
  if (ExchangeTables::IsExchangeMaterial(itemNo, kExchangeItemKind)) text += L"\n" + TTW(750010) + TTW(750011) + L"\n";
}

void AppendConsumableNotice(const CItemDef& def, const IntKey& options, std::wstring& text) {
  // Starts on a new line but adds no break after text 4999.
  if (ShowsConsumableSections(def, options)) text += L"\n{C=0xFFFFA500/}" + TTW(4999);
}

void AppendStackLine(const CItemDef& def, const IntKey& options, std::wstring& text) {
  // An item gets the line only if it cannot be equipped, the option bit is clear and ability 5010
  // is at least 2.
  if (def.CanEquip() || (options.value & kItemTextHideStack) != 0 || def.GetAbil(5010) <= 1) return;
  text += TTW(1306) + TTW(5015) + TTW(40011) + L"\n";
}
