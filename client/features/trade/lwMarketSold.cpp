/*
 * Shows the player's sold articles page by page and requests the money for the one selected.
 * Entries come from QdMarket's sale list, and each drawn line keeps its article's GUID as custom
 * data. A click moves a visible mark to one line, and RequestSoldReceive later finds the line by
 * that mark and reads the GUID back. The selection thus lives in the windows, not in a variable.
 */
#include "client/features/trade/lwMarketSold.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tagMarketSaleEntry.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Equal to the page size, so one filled page never has more entries than there are lines.
constexpr int32_t kSoldLines = QdMarket::kSalePageSize;
constexpr uint16_t kSoldReceiveRequest = 16126;

std::wstring SoldLineId(int32_t iLine) { return L"FRM_SOLD_ITEM" + std::to_wstring(iLine); }

XUI::CXUI_Wnd* SoldTab() { return FindChild(FindActiveWindow(lwMarket::kMarketWindow), L"FRM_SALE_LIST"); }

}  // namespace

// A negative page or a page that cannot be filled returns early and leaves the lines as drawn.
void lwMarket::DrawSoldList(int32_t iPage) {
  XUI::CXUI_Wnd* pkTab = SoldTab();
  if (iPage < 0 || pkTab == nullptr) return;
  std::vector<tagMarketSaleEntry> kEntries;
  if (!QdMarket::Instance().FillSalePage(iPage, kEntries)) return;
  for (int32_t i = 0; i < kSoldLines; ++i) {
    XUI::CXUI_Wnd* pkLine = FindChild(pkTab, SoldLineId(i));
    if (pkLine == nullptr) return;
    if (static_cast<size_t>(i) < kEntries.size()) {
      AddSoldListLine(pkLine, kEntries[static_cast<size_t>(i)]);
    } else {
      // Lines past the last entry are hidden, so a short last page shows nothing of the page
      // before.
      pkLine->VVisible(false);
    }
  }
}

void lwMarket::AddSoldListLine(XUI::CXUI_Wnd* pkLine, const tagMarketSaleEntry& kEntry) {
  const tagShopArticle& kArticle = kEntry.kArticle;
  // Stored as raw bytes; RequestSoldReceive copies back the same size, so both must use the same
  // GUID type.
  pkLine->SetCustomData(&kArticle.kItemGuid, sizeof(kArticle.kItemGuid));
  DrawArticle(pkLine, kArticle.kItem, kArticle.byMoneyType, kArticle.i64Price);
  SetChildText(pkLine, L"FRM_ITEM_CHARGE", std::to_wstring(kEntry.iFeePercent) + L"%");
  SetLineMoney(pkLine, L"FRM_ITEM_MONEY3", L"FRM_ITEM_MONEY4", kArticle.byMoneyType, kEntry.NetAmount());
  SetChildText(pkLine, L"FRM_ITEM_BUYER", kEntry.kBuyerName);
  pkLine->VVisible(true);
}

namespace lwMarketSold {

void DrawSoldPage() { lwMarket::DrawSoldList(QdMarket::Instance().m_iSalePage); }

void NextSoldPageInfo() { lwMarket::DrawSoldList(QdMarket::Instance().m_iSalePage + 1); }

// On page 0 this asks for page -1, which DrawSoldList ignores.
void PrevSoldPageInfo() { lwMarket::DrawSoldList(QdMarket::Instance().m_iSalePage - 1); }

void DrawSoldPageInfo(lwUIWnd kTarget) {
  XUI::CXUI_Wnd* pkTarget = kTarget.GetWnd();
  if (pkTarget == nullptr) return;
  const QdMarket& kMarket = QdMarket::Instance();
  const int32_t iCount = static_cast<int32_t>(kMarket.m_kSaleList.size());
  const int32_t iFirst = kMarket.m_iSalePage * kSoldLines;
  const int32_t iLast = std::min(iFirst + kSoldLines, iCount);
  // Positions are shown from 1, and an empty list reads 0, 0, 0. On page 1 the first number is
  // kSoldLines + 1, and the last is capped by the count.
  pkTarget->VSetText(FormatTTW(403056, 260, iCount != 0 ? iFirst + 1 : 0, iLast, iCount));
}

void BuildItemCheckUpdate(lwUIWnd kLine) {
  XUI::CXUI_Wnd* pkLine = kLine.GetWnd();
  XUI::CXUI_Wnd* pkTab = pkLine != nullptr ? pkLine->Parent() : nullptr;
  if (pkTab == nullptr) return;
  for (int32_t i = 0; i < kSoldLines; ++i) {
    XUI::CXUI_Wnd* pkOther = FindChild(pkTab, SoldLineId(i));
    if (pkOther == nullptr) return;
    // Every mark is cleared before the clicked line gets its own, which keeps the selection to one
    // entry.
    ShowChild(pkOther, L"FRM_ITEM_CLICK", false);
  }
  XUI::CXUI_Wnd* pkButton = FindChild(pkTab, L"BTN_SELL_LIST_GETITEM");
  if (pkButton == nullptr) return;
  pkButton->SetEnable(true);
  ShowChild(pkLine, L"FRM_ITEM_CLICK", true);
}

void RequestSoldReceive(lwUIWnd kTab) {
  XUI::CXUI_Wnd* pkTab = kTab.GetWnd();
  if (pkTab == nullptr) return;
  for (int32_t i = 0; i < kSoldLines; ++i) {
    XUI::CXUI_Wnd* pkLine = FindChild(pkTab, SoldLineId(i));
    XUI::CXUI_Wnd* pkMark = FindChild(pkLine, L"FRM_ITEM_CLICK");
    if (pkMark == nullptr) return;
    Kt::GUID kGuid;
    // Lines without a visible mark or a readable GUID are passed over; the first one that has both
    // is requested and ends the loop.
    if (!pkMark->VIsVisible() || !pkLine->CopyCustomDataTo(&kGuid, sizeof(kGuid))) continue;
    Kt::Stream kPacket(kSoldReceiveRequest);
    kPacket.Push(kGuid);
    g_kNetwork.SendPacket(kPacket);
    QdMarket& kMarket = QdMarket::Instance();
    // Remembers which entry the request was for, as the market now waits for its answer.
    kMarket.m_kPendingGuid = kGuid;
    kMarket.m_bRequestWait = true;
    // Disabled until a line is clicked again, so a repeated press does not send the same request
    // twice.
    EnableChild(pkTab, L"BTN_SELL_LIST_GETITEM", false);
    return;
  }
}

}  // namespace lwMarketSold
