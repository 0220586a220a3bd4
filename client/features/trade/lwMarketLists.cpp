// The market's three lists, filled from their managers' current pages, and
// the lines of shops and articles.
#include <algorithm>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIServiceGlobals.h"
#include "platform/crt/Format.h"
#include "rules/items/CItemDef.h"
#include "rules/items/MoneyParts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {


// Both groups and the shop page use the same list id, so the group's name alone picks the list.
// The cast turns a child of another widget type into null, and the two callers, FillList and
// SelectedLine, test for null before they touch the list.
XUI::CXUI_List* FindList(const wchar_t* pcGroup) {
  XUI::CXUI_Wnd* pkGroup = FindChild(FindChild(FindActiveWindow(lwMarket::kMarketWindow), L"FRM_SEARCH"), pcGroup);
  return dynamic_cast<XUI::CXUI_List*>(FindChild(pkGroup, L"LIST_AUCTION_ITEMS"));
}

// Pages count from 0. With 3 pages, page 7 becomes 2 and page -1 becomes 0. With no pages the
// upper bound is skipped, because it would be -1.
void ClampPage(QdMaketPage<10>& kPage) {
  int32_t iPage = std::max(kPage.GetCurPage(), 0);
  if (kPage.GetPageCount() > 0) iPage = std::min(iPage, kPage.GetPageCount() - 1);
  kPage.SetCurPage(iPage);
}

// As many lines as entries: new ones cloned from the template at the end,
// surplus ones taken from the front.
std::vector<XUI::CXUI_Wnd*> LinesFor(XUI::CXUI_List& kList, size_t uCount) {
  while (static_cast<size_t>(kList.VGetItemCount()) < uCount) kList.AddItem(L"", 0);
  while (static_cast<size_t>(kList.VGetItemCount()) > uCount) kList.DeleteItem(kList.FirstItem());
  // The windows are collected only once the count is right: a pointer taken earlier could belong
  // to a line that DeleteItem then removes. With 10 lines and 7 entries the three front lines go
  // and the other seven are reused in list order.
  std::vector<XUI::CXUI_Wnd*> kLines;
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    kLines.push_back(pkItem->pWnd);
  }
  return kLines;
}

// An empty page clears the list only on the first page.
template <typename Entry, typename Draw>
void FillList(const wchar_t* pcGroup, const std::vector<Entry>& kEntries, int32_t iPage, Draw kDraw) {
  XUI::CXUI_List* pkList = FindList(pcGroup);
  if (pkList == nullptr) return;
  if (kEntries.empty()) {
    if (iPage == 0) pkList->ClearList();
    return;
  }
  // LinesFor ends only when lines and entries are equal in number, so one index serves both
  // vectors. A reused line still shows its former entry, so kDraw has to overwrite or hide
  // whatever may differ.
  const std::vector<XUI::CXUI_Wnd*> kLines = LinesFor(*pkList, kEntries.size());
  for (size_t i = 0; i < kLines.size(); ++i) kDraw(kLines[i], kEntries[i]);
}

// In an item-only region a currency item is drawn like an ordinary item.
bool ShowsCurrency(int32_t iItemNo) { return lwMarket::IsCurrencyItem(iItemNo) && !lwMarket::IsItemOnlyRegion(); }

// Grade 2 shows FRM_ITEM_BGTYPE2, grade 0 shows no background. This only ever shows a frame, so
// HideLineBgTypes must run first on a reused line, as both callers do.
void ShowGradeBackground(XUI::CXUI_Wnd* pkLine, int32_t iGrade) {
  if (iGrade != 0) ShowChild(pkLine, L"FRM_ITEM_BGTYPE" + std::to_wstring(iGrade), true);
}

// The article's GUID travels with the line as custom data, so a click on the line can be traced to
// its article. The null test is needed because DrawShopItemLine passes its line on unchecked.
void SetArticleGuid(XUI::CXUI_Wnd* pkLine, const Kt::GUID& kGuid) {
  if (pkLine != nullptr) pkLine->SetCustomData(&kGuid, sizeof(kGuid));
}

void DrawItem(XUI::CXUI_Wnd* pkLine, const QdBase_Item& kItem) {
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  // Icon, name, grade and level are left alone for an item number without a definition;
  // DrawArticle still writes the price afterwards.
  if (pkDef == nullptr) return;
  lwMarket::SetLineItemIcon(pkLine, L"IMG_ICON", kItem);
  lwMarket::SetLineItemName(pkLine, L"FRM_ITEM_NAME", kItem, true, false);
  SetChildText(pkLine, L"FRM_ITEM_DISPLAY_GRADE", UIServiceGlobals::ChangeIndexToSysEmoFont(pkDef->GetAbil(5033)).GetWString());
  SetChildText(pkLine, L"FRM_ITEM_LEVEL", TTW(224) + std::to_wstring(pkDef->GetAbil(2025)));
}

// A currency offered for the other: the amount and its rate to the price.
void DrawCurrency(XUI::CXUI_Wnd* pkLine, const QdBase_Item& kItem, int64_t i64Price) {
  const int32_t iItemNo = kItem.ItemNo();
  const bool bGold = iItemNo == lwMarket::kGoldCurrencyItem;
  // For the gold item only the gold part of the split price enters the rate, so smaller coins do
  // not change it; for the other currency the price is used as it is.
  const int64_t i64Value = bGold ? MoneyParts::Split(i64Price).gold : i64Price;
  // When no rate can be calculated, both sides are shown as zero.
  const std::pair<float, float> kRate =
      lwMarket::CalcExchangeRate(kItem.Count(), i64Value).value_or(std::make_pair(0.0f, 0.0f));
  const std::wstring& kLabel = TTW(bGold ? 403256 : 403257);
  const std::wstring kText = crt::Format(L"[%s]%d %s (%s : %s)", kLabel, static_cast<int32_t>(kItem.Count()),
                                        kLabel, lwMarket::FormatRate(kRate.first, 4),
                                        lwMarket::FormatRate(kRate.second, 4));
  lwMarket::SetLineText(pkLine, L"FRM_ITEM_NAME", L"{C=" + TTW(4106) + L"/}" + kText, true);
  lwMarket::SetLineItemIconByNo(pkLine, L"IMG_ICON", iItemNo);
  // Grade and level are written although a currency has neither, because a reused line may still
  // show those of an item.
  SetChildText(pkLine, L"FRM_ITEM_DISPLAY_GRADE", L"");
  SetChildText(pkLine, L"FRM_ITEM_LEVEL", L"-");
}

}  // namespace

void lwMarket::DrawShopList() {
  QdMarketShopMgr& kShops = QdMarketShopMgr::Instance();
  // Clamping comes before FillPageList, which reads the manager's current page. After a shorter
  // result the page may lie past the end: page 4 of 2 pages becomes page 1.
  ClampPage(kShops);
  std::vector<tagMarketShop> kPage;
  kShops.FillPageList(kPage);
  FillList(L"FRM_SHOP_LIST_GROUP", kPage, kShops.GetCurPage(), &DrawShopLine);
}

void lwMarket::DrawSearchList() {
  QdMarKetSearchMgr& kSearch = QdMarKetSearchMgr::Instance();
  ClampPage(kSearch);
  std::vector<QdMarKetSearchMgr::Result> kPage;
  kSearch.FillPageList(kPage);
  FillList(L"FRM_SEARCH_LIST_GROUP", kPage, kSearch.GetCurPage(),
           [](XUI::CXUI_Wnd* pkLine, const QdMarKetSearchMgr::Result& kResult) {
             // A result is a pair of shop and article, while FillList hands over one entry, so the
             // pair is taken apart here.
             DrawSearchLine(pkLine, kResult.first, kResult.second);
           });
}

// The visited shop shows all its articles, without pages.
void lwMarket::DrawShopItemList() {
  // Page 0 is passed so that a shop without articles clears the list instead of keeping the lines
  // of the shop visited before.
  FillList(L"FRM_SHOP_ITEM_GROUP", QdMarketShopMgr::Instance().Articles(), 0, &DrawShopItemLine);
}

// The answer shapes more than the lists: in these regions the registration window itself is the
// item form, and its kind buttons are not consulted.
bool lwMarket::IsItemOnlyRegion() {
  constexpr int32_t kItemOnlyRegions[] = {1, 4, 6, 7, 8, 10, 11, 13, 15, 25};
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  return std::find(std::begin(kItemOnlyRegions), std::end(kItemOnlyRegions), iRegion) != std::end(kItemOnlyRegions);
}

// The selection is stored nowhere else: a line counts as selected while its FRM_ITEM_CLICK mark is
// visible, and the first such line wins. Null means either no list or no selected line.
XUI::CXUI_Wnd* lwMarket::SelectedLine(const wchar_t* pcGroup) {
  XUI::CXUI_List* pkList = FindList(pcGroup);
  if (pkList == nullptr) return nullptr;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    XUI::CXUI_Wnd* pkMark = FindChild(pkItem->pWnd, L"FRM_ITEM_CLICK");
    if (pkMark != nullptr && pkMark->VIsVisible()) return pkItem->pWnd;
  }
  return nullptr;
}

std::wstring lwMarket::PageInfoText(const QdMaketPage<10>& kPage) {
  const int32_t iTotal = kPage.GetTotalCount();
  const int32_t iPage = kPage.GetCurPage();
  // Numbers shown to the player count from 1. With 23 entries, page 0 reads 1 to 10 and page 2,
  // the last one, reads 21 to 23. An empty result reads 0 to 0, which is why the 1 is added only
  // when there are entries.
  const int32_t iFirst = iPage * 10 + (iTotal != 0 ? 1 : 0);
  const int32_t iLast = iPage + 1 < kPage.GetPageCount() ? (iPage + 1) * 10 : iTotal;
  return FormatTTW(403056, 0, iFirst, iLast, iTotal);
}

void lwMarket::DrawShopLine(XUI::CXUI_Wnd* pkLine, const tagMarketShop& kShop) {
  if (pkLine == nullptr) return;
  HideLineBgTypes(pkLine);
  pkLine->SetOwnerGuid(kShop.kOwnerGuid);
  ShowGradeBackground(pkLine, kShop.iGrade);
  SetChildText(pkLine, L"FRM_SHOP_NAME", kShop.kShopName);
  // The grade names are consecutive texts: grade 0 is 403014, grade 2 is 403016.
  SetChildText(pkLine, L"FRM_SHOP_LANK", TTW(403014 + kShop.iGrade));
  SetChildText(pkLine, L"FRM_SHOP_HP", std::to_wstring(kShop.iPoints));
  SetChildText(pkLine, L"FRM_SHOP_SELLER", kShop.kSecondText);
}

// Only the article's GUID is stored here; unlike a search line, this one gets no owner GUID.
void lwMarket::DrawShopItemLine(XUI::CXUI_Wnd* pkLine, const tagMarketArticle& kArticle) {
  SetArticleGuid(pkLine, kArticle.kItemGuid);
  DrawArticle(pkLine, kArticle.kItem, kArticle.byMoneyType, kArticle.i64Price);
}

// A search line carries two identities: the article's GUID as custom data and the shop owner's as
// owner GUID, since neighbouring lines may come from different shops.
void lwMarket::DrawSearchLine(XUI::CXUI_Wnd* pkLine, const tagMarketShop& kShop, const tagMarketArticle& kArticle) {
  if (pkLine == nullptr) return;
  SetArticleGuid(pkLine, kArticle.kItemGuid);
  pkLine->SetOwnerGuid(kShop.kOwnerGuid);
  HideLineBgTypes(pkLine);
  ShowGradeBackground(pkLine, kShop.iGrade);
  SetChildText(pkLine, L"FRM_SHOP_NAME", kShop.kShopName);
  SetChildText(pkLine, L"FRM_SHOP_HP", std::to_wstring(kShop.iPoints));
  DrawArticle(pkLine, kArticle.kItem, kArticle.byMoneyType, kArticle.i64Price);
}

// Lines of the visited shop, of the search and of the player's own registration list all end here.
// The price is written for currencies and items alike, after the branch.
void lwMarket::DrawArticle(XUI::CXUI_Wnd* pkLine, const QdBase_Item& kItem, uint8_t byMoneyKind, int64_t i64Price) {
  if (ShowsCurrency(kItem.ItemNo())) {
    DrawCurrency(pkLine, kItem, i64Price);
  } else {
    DrawItem(pkLine, kItem);
  }
  SetLineMoney(pkLine, L"FRM_ITEM_MONEY1", L"FRM_ITEM_MONEY2", byMoneyKind, i64Price);
}
