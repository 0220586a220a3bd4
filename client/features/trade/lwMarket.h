#pragma once
// The market window's side of the market: the one handler of the market's
// answers, the tabs, the list lines, and the requests the window sends.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/features/trade/QdMaketPage.h"

namespace Kt {
class GUID;
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}
class QdBase_Item;
struct lua_State;
struct tagMarketArticle;
struct tagMarketSaleEntry;
struct tagMarketSearchCond;
struct tagMarketShop;

class lwMarket {
 public:
  static constexpr uint16_t kMarketEntered = 16159;
  static constexpr const wchar_t* kMarketWindow = L"FRM_AUCTION_MAIN";
  // The player stands while the market is open.
  static constexpr int32_t kMarketInputLock = 22;
  // Held, the shift key turns a click into a search for the line's item.
  static constexpr int32_t kShiftKey = 42;
  // Items for which an amount of one money is offered for the other.
  static constexpr int32_t kGoldCurrencyItem = 73000230;
  static constexpr int32_t kCashCurrencyItem = 73000220;
  static bool IsCurrencyItem(int32_t iItemNo) { return iItemNo == kGoldCurrencyItem || iItemNo == kCashCurrencyItem; }
  // Regions whose market trades items only: no currency articles, one
  // registration form.
  static bool IsItemOnlyRegion();
  enum ETab : int32_t { TAB_SHOP_LIST = 0, TAB_SEARCH = 1, TAB_SHOP_ITEMS = 2, TAB_SALE_REG = 3, TAB_SALE_LIST = 4 };

  // The market's script globals, once at start.
  static void RegisterWrapper(lua_State* L);

  // Every answer but the entry is dropped unread while the market window
  // or one of its pages is missing.
  static void RecvMarketPacket(uint16_t wType, Kt::Stream& kPacket);

  // A purchase of count pieces of a shop's article (16114).
  static void SendBuyRequest(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid, int32_t iCount);
  // The stored search condition again, as it was last sent.
  static void SendSearchRequest();
  // The condition becomes the stored one, then goes out.
  static void SendSearchRequest(const tagMarketSearchCond& kCond);
  static void RequestMyShopInfo();
  static void RequestShopList();
  // The registration window's price edits get the three coins; a missing
  // edit ends the filling.
  static void ShowMinimumCost(int64_t i64Gold, int64_t i64Silver, int64_t i64Copper);
  // Clears the market's own state when the market is entered.
  static void ClearOpenMarket();

  static void MarketTabChange(int32_t iTab);
  static void TabChangeState(int32_t iTab);
  static void ShowTab(int32_t iTab);

  // The three lists, from their managers' current pages.
  static void DrawShopList();
  static void DrawSearchList();
  static void DrawShopItemList();
  // The first line of the list group whose selection mark shows.
  static XUI::CXUI_Wnd* SelectedLine(const wchar_t* pcGroup);
  // "first - last / total" of a list's current page.
  static std::wstring PageInfoText(const QdMaketPage<10>& kPage);

  static void DrawShopLine(XUI::CXUI_Wnd* pkLine, const tagMarketShop& kShop);
  static void DrawShopItemLine(XUI::CXUI_Wnd* pkLine, const tagMarketArticle& kArticle);
  static void DrawSearchLine(XUI::CXUI_Wnd* pkLine, const tagMarketShop& kShop, const tagMarketArticle& kArticle);
  // The icon, name and price of an article, as its line shows them.
  static void DrawArticle(XUI::CXUI_Wnd* pkLine, const QdBase_Item& kItem, uint8_t byMoneyKind, int64_t i64Price);
  // The sold list's page (8 lines); a negative page draws nothing.
  static void DrawSoldList(int32_t iPage);
  static void AddSoldListLine(XUI::CXUI_Wnd* pkLine, const tagMarketSaleEntry& kEntry);

  static void SetLineItemIcon(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const QdBase_Item& kItem);
  static void SetLineItemIconByNo(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, int32_t iItemNo);
  static void SetLineText(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const std::wstring& kText, bool bFit);
  static void SetLineMoney(XUI::CXUI_Wnd* pkLine, const std::wstring& kMoneyFrame, const std::wstring& kCashFrame,
                           uint8_t byMoneyKind, int64_t i64Value);
  static void SetLineItemName(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const QdBase_Item& kItem, bool bFit,
                              bool bLineBreak);
  static void HideLineBgTypes(XUI::CXUI_Wnd* pkLine);
  // (left, right) of "left : right"; nothing when either is 0.
  static std::optional<std::pair<float, float>> CalcExchangeRate(int64_t i64Count, int64_t i64Price);
  // Printed with the decimals, trailing zeros and a trailing point cut.
  static std::wstring FormatRate(float fValue, int32_t iDecimals);

 private:
  static void OnMarketEntered();
  static void OnSearchResult(Kt::Stream& kPacket);
  static void OnEnterShop(Kt::Stream& kPacket);
  static void OnBuyResult(Kt::Stream& kPacket);
  static void OnShopInfoChange(Kt::Stream& kPacket);
};
