/*
 * Receives the market's answers and sends several of its requests. RecvMarketPacket passes each
 * answer by its type to the manager holding that data, then redraws the list or re-enables the
 * button concerned. Entering the market opens the window, clears the old state and asks for the
 * player's shop. Searches go through a condition stored in the search manager, which lets a
 * purchase repeat the last search. The managers and the window are shared, so the current tab
 * influences how an answer is handled.
 */
#include "client/features/trade/lwMarket.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/ShowShopResultMsg.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarketReg.h"
#include "client/features/trade/lwMarketShop.h"
#include "client/features/trade/tagShopBuyRequest.h"
#include "client/features/trade/tagShopBuyResult.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint16_t kMyShopInfoRequest = 16134;
constexpr uint16_t kShopListRequest = 16165;

// The main window alone is not enough: the search, sale list and registration pages must exist
// too, since the answers are drawn on them.
bool HasMarketWindow() {
  XUI::CXUI_Wnd* pkMain = FindActiveWindow(lwMarket::kMarketWindow);
  return pkMain != nullptr && pkMain->GetControl(L"FRM_SEARCH") != nullptr &&
         pkMain->GetControl(L"FRM_SALE_LIST") != nullptr && pkMain->GetControl(L"FRM_SALE_REG") != nullptr;
}

void Send(uint16_t wType) { g_kNetwork.SendPacket(Kt::Stream(wType)); }

// The answers to a request that made the window wait.
bool EndsTheWait(uint16_t wType) {
  // 16105, for example, ends the wait, while the search result 16113 does not.
  return wType == 16105 || wType == 16109 || wType == 16117 || wType == 16129 || wType == 16145;
}

}  // namespace

void lwMarket::RecvMarketPacket(uint16_t wType, Kt::Stream& kPacket) {
  // Handled ahead of the window test, because this answer is the one that opens the window.
  if (wType == kMarketEntered) {
    OnMarketEntered();
    return;
  }
  if (!HasMarketWindow()) return;
  QdMarket& kMarket = QdMarket::Instance();
  switch (wType) {
    case 16105:
      // The registration window is closed before the result is read, whatever that result is.
      if (XUI::CXUI_Wnd* pkReg = FindActiveWindow(L"SFRM_ARTICLE_REG_WIN")) lwMarketReg::CloseAddRegWindow(pkReg);
      kMarket.OnRecvRegArticle(kPacket);
      break;
    case 16109:
      kMarket.OnRecvDelRegArticle(kPacket);
      // The button is enabled again after success and failure alike; the sold-item and
      // shop-opening answers do the same for theirs.
      EnableChild(FindActiveWindow(kMarketWindow), L"BTN_ACTION", true);
      break;
    case 16113: OnSearchResult(kPacket); break;
    case 16117: OnBuyResult(kPacket); break;
    case 16129:
      kMarket.OnRecvSoldReceive(kPacket);
      EnableChild(FindChild(FindActiveWindow(kMarketWindow), L"FRM_SALE_LIST"), L"BTN_SELL_LIST_GETITEM", true);
      break;
    case 16133: kMarket.OnRecvMinimumCost(kPacket); break;
    case 16137: kMarket.OnRecvMyShopInfo(kPacket); break;
    case 16145:
      kMarket.OnRecvShopOpen(kPacket);
      EnableChild(FindChild(FindActiveWindow(kMarketWindow), L"FRM_SALE_REG"), L"BTN_SHOP_OPEN", true);
      break;
    case 16149: OnShopInfoChange(kPacket); break;
    case 16153: OnEnterShop(kPacket); break;
    case 16157: kMarket.OnRecvShopState(kPacket); break;
    case 16164:
      kMarket.OnRecvShopClose(kPacket);
      lwMarketShop::ClearShopRegUI(lwUIWnd(FindChild(FindActiveWindow(kMarketWindow), L"FRM_SALE_REG")));
      break;
    case 16167:
      QdMarketShopMgr::Instance().OnRecvShopList(kPacket);
      DrawShopList();
      break;
    case 16168: kMarket.OnRecvSaleLog(kPacket); break;
    default: break;
  }
  // Lowered after the handler has run, so the flag is still up while the answer is being
  // processed.
  if (EndsTheWait(wType)) kMarket.m_bRequestWait = false;
}

// The window is activated first, then the old state is cleared before the new request goes out and
// the shop list tab is chosen.
void lwMarket::OnMarketEntered() {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Activate(kMarketWindow, false, L"");
  ClearOpenMarket();
  RequestMyShopInfo();
  MarketTabChange(TAB_SHOP_LIST);
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  kPilots.LockPlayerInput({kMarketInputLock, true});
  kPilots.LockPlayerInput({kMarketInputLock, false});
}

// Whatever the result, the results' tab shows what the manager holds.
void lwMarket::OnSearchResult(Kt::Stream& kPacket) {
  QdMarKetSearchMgr::Instance().OnRecvSearchResult(kPacket);
  MarketTabChange(TAB_SEARCH);
  DrawSearchList();
}

void lwMarket::OnEnterShop(Kt::Stream& kPacket) {
  // When the manager does not accept the answer, the current tab and its list stay as they are.
  if (!QdMarketShopMgr::Instance().OnRecvEnterShop(kPacket)) return;
  MarketTabChange(TAB_SHOP_ITEMS);
  DrawShopItemList();
}

// The tab shown when the answer comes decides the list it is applied to.
void lwMarket::OnBuyResult(Kt::Stream& kPacket) {
  // Away from the search tab the shop manager reads the packet and the shop's items are redrawn.
  // On the search tab the result is read here instead.
  if (QdMarket::Instance().m_byCurTab != TAB_SEARCH) {
    QdMarketShopMgr::Instance().OnRecvBuyResult(kPacket);
    DrawShopItemList();
    return;
  }
  tagShopBuyResult kResult;
  if (!kResult.ReadFromPacket(kPacket) || !ShowShopResultMsg(kResult.byResult)) return;
  // The search is sent again so that the list is fetched anew after the purchase; a failed one
  // stops above and leaves the list alone.
  SendSearchRequest();
  CallScript("CommonMsgBoxByTextTable", 403075, 1);
}

void lwMarket::OnShopInfoChange(Kt::Stream& kPacket) {
  // Starts at 1, the value that ends the handler, so the form is cleared and redrawn only if the
  // manager sets something else.
  uint8_t byFlag = 1;
  QdMarket::Instance().OnRecvShopInfoChange(kPacket, byFlag);
  if (byFlag == 1) return;
  XUI::CXUI_Wnd* pkPage = FindChild(FindActiveWindow(kMarketWindow), L"FRM_SALE_REG");
  lwMarketShop::ClearShopRegUI(lwUIWnd(pkPage));
  RefreshSaleRegTab();
  CallScript("CommonMsgBoxByTextTable", 403204, 1);
}

// The calculator keeps the count within the article's, which a 16-bit count holds.
void lwMarket::SendBuyRequest(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid, int32_t iCount) {
  // The count travels in 16 bits: 65535 still fits, but 65536 would be cast to 0. Zero and
  // negative counts are dropped as well, without a message.
  if (iCount <= 0 || iCount > UINT16_MAX) return;
  tagShopBuyRequest kRequest;
  kRequest.kOwnerGuid = kShopGuid;
  kRequest.kItemGuid = kArticleGuid;
  kRequest.wCount = static_cast<uint16_t>(iCount);
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  g_kNetwork.SendPacket(kPacket);
}

void lwMarket::SendSearchRequest(const tagMarketSearchCond& kCond) {
  // Stored first, because the overload without parameters writes the packet from the stored
  // condition.
  QdMarKetSearchMgr::Instance().SetSearchCond(kCond);
  SendSearchRequest();
}

void lwMarket::SendSearchRequest() {
  Kt::Stream kPacket;
  QdMarKetSearchMgr::Instance().GetSearchCond().WriteToPacket(kPacket);
  g_kNetwork.SendPacket(kPacket);
}

void lwMarket::ShowMinimumCost(int64_t i64Gold, int64_t i64Silver, int64_t i64Copper) {
  XUI::CXUI_Wnd* pkWindow = FindActiveWindow(L"SFRM_ARTICLE_REG_WIN");
  if (pkWindow == nullptr) return;
  // Filled in the order gold, silver, copper: if the silver edit is missing, gold is already set
  // and copper is left untouched.
  const std::pair<const wchar_t*, int64_t> akEdits[] = {
      {L"EDT_SELL_GOLD", i64Gold}, {L"EDT_SELL_SILVER", i64Silver}, {L"EDT_SELL_COPPER", i64Copper}};
  for (const auto& [pcId, i64Value] : akEdits) {
    auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkWindow->GetControl(pcId));
    if (pkEdit == nullptr) return;
    pkEdit->SetEditText(std::to_wstring(i64Value), false);
  }
}

void lwMarket::RequestMyShopInfo() { Send(kMyShopInfoRequest); }

void lwMarket::RequestShopList() { Send(kShopListRequest); }

// The two wait flags are lowered explicitly after Clear, so a wait left from an earlier visit does
// not carry over into this one.
void lwMarket::ClearOpenMarket() {
  QdMarket& kMarket = QdMarket::Instance();
  kMarket.Clear();
  kMarket.m_bSearchWait = false;
  kMarket.m_bRequestWait = false;
}
