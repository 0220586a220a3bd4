#pragma once
// The cash shop window's side: the one handler of the shop's answers, the
// result messages, entering and leaving, and the purchase of one goods.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/tables/CashShopRecords.h"

namespace Kt {
class PackedTime;
class Stream;
}  // namespace Kt
class lwUIWnd;
namespace XUI {
class CXUI_Wnd;
}
struct tagCashShopArticle;
struct tagCashShopCategory;
struct tagCashShopGift;
struct tagCashShopGoods;
struct tagCashShopPreviewEntry;
struct tagCashShopRank;
struct lua_State;

class lwCashShop {
 public:
  static constexpr const wchar_t* kShopWindow = L"FRM_CASH_SHOP";
  static constexpr const wchar_t* kBuyDialog = L"SFRM_CASHSHOP_BUY";
  static constexpr const wchar_t* kRenewDialog = L"SFRM_CASHSHOP_RENEW";
  static constexpr const wchar_t* kGiftDialog = L"SFRM_GIFT_SEND";
  static constexpr const wchar_t* kBuyAllDialog = L"SFRM_CASHSHOP_ALL_BUY";
  static constexpr const wchar_t* kStaticBuyWindow = L"SFRM_CASH_OUT_BUY";
  // The player stands while the shop is open.
  static constexpr int32_t kShopInputLock = 11;
  static constexpr uint16_t kEnterRequest = 16218;
  static constexpr uint16_t kExitRequest = 16230;
  static constexpr uint16_t kTakeGiftRequest = 16222;
  // The list on screen: goods, gift box, limited sales, none.
  static constexpr int32_t kGoodsList = 0;
  static constexpr int32_t kGiftList = 7;
  static constexpr int32_t kLimitedList = 8;
  static constexpr int32_t kNoList = 9;
  // The top tab of the gift box.
  static constexpr int32_t kGiftBoxTab = 7;
  // The cell a goods picture is drawn on, in pixels.
  static constexpr int32_t kGoodsIconSize = 70;
  // The page bar's number buttons: pages show in groups of this many.
  static constexpr int32_t kNumberButtons = 5;
  // A limited sale's state, kept by its cell.
  static constexpr int32_t kSaleNone = 0;
  static constexpr int32_t kSaleFinished = 1;
  static constexpr int32_t kSaleWaiting = 2;
  static constexpr int32_t kSaleSoldOut = 3;
  static constexpr int32_t kSaleLastHour = 4;
  static constexpr int32_t kSaleNearlySoldOut = 5;
  static constexpr int32_t kSaleSellingFast = 6;
  static constexpr int32_t kSaleOn = 7;

  // The shop's script globals, once at start.
  static void RegisterWrapper(lua_State* L);

  static void RecvCashShopPacket(uint16_t wType, Kt::Stream& kPacket);
  // The message of a result code; true only for 0.
  static bool CheckResult(uint32_t dwCode, int32_t iValue);

  static void CallCashShop();
  // A goods into or out of the basket, each once the player agrees in the
  // box; the box's answer adds or removes it.
  static void ConfirmBasketRegItem(lwUIWnd kWnd);
  static void ConfirmBasketDeRegItem(lwUIWnd kWnd);
  static void AddBasketGoods(int32_t iGoodsNo);
  static void RemoveBasketGoods(int32_t iSlot, int32_t iGoodsNo);
  // The basket slots whose icon the player checked (and that still show
  // their goods); false for none.
  static bool GetCheckedBasketGoods(std::vector<int32_t>& kSlots, std::vector<tagCashShopGoods>& kGoods);
  // Their buy prices in force; the mileage they earn stored as the gain.
  static int64_t GetCheckedBasketTotal();
  // Empties the basket, or only its checked entries.
  static void DeleteSelectBasketItem(bool bAll);
  // The basket's icons again when its tab is showing.
  static void RefreshBasketView();
  static void RefreshBasketIcons(XUI::CXUI_Wnd* pkInfo);
  // Hides the dialog's four mileage controls (a mileage purchase), or shows
  // its check and cash buttons; nothing unless it has all four.
  static void SetMileageUseVisible(bool bHide, XUI::CXUI_Wnd* pkDialog);
  // Shows or hides the dialog's mileage amount; hiding it forgets the amount.
  static void SetUseMileage(int32_t iFlag, lwUIWnd kDialog);
  // The typed mileage kept to what the player has and the price, and the
  // dialog's totals after it.
  static void UpdateTotalCashExpression(lwUIWnd kDialog);
  // The buy (kind 1), renew (3) or gift (5) dialog of one goods at the
  // article: its price against the balance the article pays from, and the
  // goods number for the confirm.
  static void OpenBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle, int32_t iKind = 1);
  // The buy dialog of the gacha's coin: in every region the article's own
  // balance pays, and the totals show the cash.
  static void OpenCoinBuyDialog(const tagCashShopGoods& kGoods, const tagCashShopArticle& kArticle);
  // Leaving: the input lock goes, the chat returns to the house's mode or
  // the ordinary one with its windows laid out again, the party windows are
  // redrawn and the server is told.
  static void ExitCashShop();
  // The lock taken at the enter answer: at the leave and when the
  // connection goes.
  static void ReleaseInputLock();
  static void ClearCashShopInfo();
  static bool IsCashBuyType();
  static int32_t GetShopType();
  static int32_t CurrentBuyType();

  // 0 cash shop and 1 mileage mall show the lists and tabs, 2 only the
  // gacha, 3 only the costume mix; false for another type.
  static bool SetShopType(int32_t iType);
  static void ApplyShopTypeLayout(int32_t iType);
  static void ResetTitleTabs(XUI::CXUI_Wnd& kInfo);
  static void ClearSlotSelectButtons(XUI::CXUI_Wnd& kInfo);
  // Shows exactly the frame of the list kind and returns it; none, and
  // nothing changed, when a frame is missing or the shop type keeps no list.
  static XUI::CXUI_Wnd* ShowListFrame(XUI::CXUI_Wnd* pkShop, int32_t iListKind);
  // The page bar for a list of the count (10 goods, 5 gifts or 4 limited
  // sales a page), its first page chosen; the arrows past five pages.
  static void SetPageBar(XUI::CXUI_Wnd& kPageBar, int32_t iCount, int32_t iListKind);
  // Number buttons for pages first + 1 to end.
  static void SetPageNumberButtons(XUI::CXUI_Wnd& kPageBar, int32_t iEnd, int32_t iFirst, bool bSelectFirst);

  // The top tabs named after the shop type's categories, a disabled
  // category's tab disabled; the tab chosen: the first when it can be, else
  // the first that exists.
  static XUI::CXUI_Wnd* RefreshTopTabs(XUI::CXUI_Wnd* pkShop);
  // Its first goods has both a sale start and a sale end.
  static bool IsLimitedCategory(const tagCashShopCategory& kCategory);
  // A top tab lays its sub-categories on the second tabs and lists the
  // first enabled one; the gift box's tab opens its received gifts, its
  // second tabs received or sent ones; the page bar's buttons turn the
  // list on screen (kind 0 a number, 1 previous or next group, 2 first or
  // last page).
  static void TopCategoryOnClick(lwUIWnd kShop, int32_t iIndex);
  static void SubCategoryOnClick(lwUIWnd kTab, int32_t iSub);
  static void SetCategoryPageClick(lwUIWnd kButton, int32_t iKind);
  // Five gift cells from the list; cells past its end are emptied.
  static void FillGiftList(XUI::CXUI_Wnd* pkShop, const std::vector<tagCashShopGift>& kGifts, bool bReceived);
  static void SetGiftElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGift& kGift, bool bReceived);
  static void ShowGiftPage(XUI::CXUI_Wnd* pkShop, bool bReceived, int32_t iPage);
  // Ten goods cells of the page, in the map's order; cells past its end are
  // emptied.
  static void FillGoodsList(XUI::CXUI_Wnd* pkShop, const std::map<int32_t, tagCashShopGoods>& kGoods, int32_t iPage);
  static void SetGoodsElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods);
  static void ClearGoodsElement(XUI::CXUI_Wnd* pkCell);
  // Four cells of the page of the goods on limited sale (both sale times set
  // and counted in the table), the page bar laid out for them; a page past
  // their end leaves the cells as they were.
  static void FillLimitedList(XUI::CXUI_Wnd* pkShop, const std::map<int32_t, tagCashShopGoods>& kGoods,
                              const CONT_CASHSHOP_TABLE3& kLimited, int32_t iPage);
  static void SetLimitedElement(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods,
                                const SCashShopRecord3& kCounts);
  static void ClearLimitedElement(XUI::CXUI_Wnd* pkCell);
  // The sale cells on screen again with the new counts.
  static void RefreshLimitedList(XUI::CXUI_Wnd* pkList);
  // The sale's state at the game clock's time; none without it.
  static void UpdateLimitedSaleState(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods,
                                     const SCashShopRecord3& kCounts);
  // The ranking's first ten names and amounts; an empty ranking changes
  // nothing.
  static void FillRankList(XUI::CXUI_Wnd* pkShop, const std::vector<tagCashShopRank>& kRanks);
  // Five goods of the best group by display order, each with the buy price
  // in force of its first article; none without such goods.
  static void FillBestList(XUI::CXUI_Wnd* pkShop);
  // The goods' picture on a window of the size a cell (columns x rows
  // cells) at the scale, in the player's look for items drawn by gender or
  // class; hidden without a picture.
  static void DrawGoodsIcon(XUI::CXUI_Wnd* pkIcon, const tagCashShopGoods& kGoods, float fScale, int32_t iSize);
  // The picture on the cell's icon, and its gold mark for goods of a gold
  // item.
  static void DrawGoodsIconAndGold(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods, float fScale,
                                   int32_t iSize);
  // The mark of the part the goods' first item is worn on.
  static void DrawPartsImage(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods);
  // Greys the icon and part mark of goods the player's gender or class
  // cannot wear; the overlay shows it unless hidden. The value is not read.
  static void EquipTest(XUI::CXUI_Wnd* pkCell, int32_t iValue, const tagCashShopGoods& kGoods, bool bHideOverlay);
  // The new, cool, numbered or scripted mark of the goods.
  static void SetGoodsMark(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods);
  // The renew price (kind 3) or buy price in force and the shop type's
  // currency.
  static std::wstring MakePriceText(const tagCashShopArticle& kArticle, int32_t iKind);
  // "7 days" of the article's period; unlimited for none.
  static std::wstring MakeDayText(const tagCashShopArticle& kArticle);
  // The period buttons of the goods' articles, the third kept for the
  // unlimited one. A price below 0: a goods cell, whose frame "FRM_INPUT"
  // and the article count holds them, the first period (or the only one)
  // chosen with its price on the cell's "FRM_DAY". Else a dialog's three
  // buttons and labels, each period with its price, those of the price
  // chosen.
  static void SetDayButtons(XUI::CXUI_Wnd* pkWnd, const tagCashShopGoods& kGoods, int64_t i64Price, int32_t iKind);
  // "7 days / 100 cash": the period, the price and the buy type's currency.
  static std::wstring MakeDayPriceText(const tagCashShopArticle& kArticle, int32_t iKind);
  // The renew price in force for kind 3, else the buy price in force.
  static int64_t PriceInForce(const tagCashShopArticle& kArticle, int32_t iKind);
  // The clicked period chosen for its goods: a cell's price, or a dialog's
  // price, mileage gain and totals (kind 1 or 15 a buy, 3 or 17 a renew,
  // 11 a row of the whole basket, 13 of its checked entries).
  static void DayBtnOnClick(lwUIWnd kButton, int32_t iKind);
  static void ResetDayButtons(XUI::CXUI_Wnd* pkInput);

  // The state of a sale between its start and end (null: open) with the
  // total and remaining counts (a total of 0: not counted) at the time.
  static int32_t SaleStateAt(const Kt::PackedTime& kNow, const Kt::PackedTime& kStart, const Kt::PackedTime& kEnd,
                             int32_t iTotal, int32_t iRemaining);
  // Its frame alone shown, its title from state 4 on.
  static void ShowSaleState(XUI::CXUI_Wnd* pkCell, int32_t iState);
  // "2023.01.05 PM 01:07" in the texts' words; empty for no time.
  static std::wstring FormatSaleDate(const Kt::PackedTime& kTime);

  // The cash inventory panel's 36 places for the tab kind (0 and 1 the two
  // cash containers' icons of the page, another kind the basket's cells),
  // its buttons' texts and its page frame.
  static void SetCashInvPage(XUI::CXUI_Wnd* pkPanel, int32_t iKind, int32_t iPage);
  // The pages of the container's capacity; true past one page. Without a
  // player or inventory false, the count left alone.
  static bool GetCashInvPageCount(int32_t iInvKind, int32_t& iPages);
  static void SelectCashInvType(lwUIWnd kTab, int32_t iKind);
  static void OnClickChangePage(lwUIWnd kButton);
  // The checked items into free slots of the other cash container, one
  // request each; nothing moves unless every one has a slot.
  static void SelectItemMoveToInv(lwUIWnd kPanel);
  // The renew dialog for the one checked timed item.
  static void SelectItemReNew(lwUIWnd kPanel);
  static bool ExistPosInItem(lwUIWnd kWnd, bool bBasket);

  // A cash item bought (a static type and its key) or renewed (an item of
  // the inventory) outside the shop: the request is stored and sent; the
  // server's answer opens the small purchase window for the goods.
  static void OnCallStaticCashItemBuy(int32_t iType, int32_t iIndex);
  static void OnCallStaticCashItemRenew(int32_t iKind, int32_t iSlot);
  // Tells the server the purchase window is done.
  static void OnCloseStaticCashItemBuy();
  // The purchase window's kind, 15 buy or 17 renew; 0 without one.
  static int32_t GetStaticBuyType(lwUIWnd kWnd);
  // The window for the goods, or the message why it cannot be shown.
  static void CallStaticBuyUI(int32_t iGoodsNo, bool bRenew);
  // The preview: a copy of the player's character in the named view, turned
  // about the up axis; a goods cell's goods tried on it, or its furniture
  // shown in the object view; the icon row of what it wears (each icon
  // holds its entry), drawn, with tooltips, and taken off one by one.
  static void AddPreviewActor(const char* pcView, const char* pcActor);
  static void RemovePreviewActor(const char* pcView, const char* pcActor);
  static void RotatePreviewActor(float fAngle);
  static void DoActionCashItem(lwUIWnd kCell);
  static void SetPreviewViewMode(bool bCharacter);
  static void DrawPreviewEquipIcons(const std::vector<tagCashShopPreviewEntry>& kEntries);
  static void ClearPreviewIconImages();
  static void DrawPreviewEquipIcon(lwUIWnd kIcon);
  static void CallPreviewEquipItemToolTip(lwUIWnd kIcon);
  static void ClearPreviewEquipIcon();
  static void OnClickUnRegPreviewItem(lwUIWnd kIcon);
  static void ShowPreviewObject();
  static void ClearPreviewObject();

  // The goods' sale end has passed by the game clock's local time.
  static bool IsSaleEnded(const tagCashShopGoods& kGoods);

  // Takes the gift whose identifier the clicked button's cell holds.
  static void RecvGift(lwUIWnd kWnd);

  // Kinds 1, 3 and 5 open the buy, renew and gift dialog for the goods,
  // 2, 4 and 6 confirm them; 11 opens the whole basket's dialog and 12
  // buys the basket, 13 and 14 the same for its checked entries.
  static void BuyCashItemOnClick(lwUIWnd kWnd, int32_t iKind, int32_t iGoodsNo);

 private:
  static void OnEnterAnswer(Kt::Stream& kPacket);
  static void OnBuyResult(uint16_t wType, Kt::Stream& kPacket);
  static void OnLimitedTable(Kt::Stream& kPacket);
  static void OnGiftTaken(Kt::Stream& kPacket);
  // Whatever the answer, the stored request is spent.
  static void OnStaticBuyAnswer(Kt::Stream& kPacket);
};
