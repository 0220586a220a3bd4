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
class CXUI_List;
class CXUI_Wnd;
}
class QdBase_Item;
class QdInventory;
struct lua_State;
struct tagMarketArticle;
struct tagMarketSaleEntry;
struct tagMarketSearchCond;
struct tagMarketShop;
struct tagShopArticle;
struct tagShopRegItem;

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
  // The player's shop on the registration page "FRM_SALE_REG": its
  // grade buttons, the open button's caption and one line a slot of the
  // grade; false when the page cannot be drawn or the grade's item is
  // missing (the choice is then undone).
  static bool RefreshSaleRegTab();
  static void RefreshShopOpenButton();
  static void lwRevertMarketGrade();
  static void lwFixGradeRadioBtn();
  // The grade of the page's checked style button.
  static int32_t GetCheckedMarketGrade();
  // The shop's confirmation dialog, carrying the request it sends.
  static void lwRequestShopStateChange(const Kt::Stream& kPacket);
  // The message of a result code (its low byte); true for 0.
  static bool ShowMarketResult(int32_t iCode);
  // Renames the shop or changes its grade (16146); a free grade asks first.
  static void SendShopInfoChange(XUI::CXUI_Wnd* pkForm, const std::wstring& kNewName, int32_t iGrade,
                                 bool bGradeChanged);
  // The name of a new free shop goes with its opening.
  static void SendFreeShopName();
  // The registration window's item form as an article: the dropped
  // item and its price; false, with its message, when either is missing.
  static bool BuildItemArticle(XUI::CXUI_Wnd* pkForm, tagShopRegItem& kArticle, tagShopArticle& kOut);
  // The currency form as an article of the kind (1 cash offered for game
  // money, 2 game money for cash); false, with its message, when the
  // amount or the price is missing or the player holds too little.
  static bool BuildMoneyArticle(XUI::CXUI_Wnd* pkForm, int32_t iKind, tagShopRegItem& kArticle,
                                tagShopArticle& kOut);
  // A line of the registration list for the article; false when the list
  // takes no more.
  static bool AddRegListLine(XUI::CXUI_List* pkList, const tagShopArticle& kArticle);
  // Paid grades need no grade item while the player has the market's
  // premium service.
  static bool GetOpenMarketPremium();
  // The player's inventory; null without the player or the inventory.
  static QdInventory* PlayerInventory();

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
