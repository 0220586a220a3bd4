/*
 * Drives the cash shop's client side: asking to enter, handling the server's answers, taking gifts
 * and leaving. Entering takes a round trip: CallCashShop checks the conditions, marks the shop
 * open and sends the request, and the window appears only when RecvCashShopPacket passes the
 * answer to OnEnterAnswer. Lists and prices live in the QdCashShop singleton, which the handlers
 * update before they redraw. What entering sets up, the open mark, the input locks, the chat
 * station and the background window, is undone by ExitCashShop.
 */
#include "client/features/trade/lwCashShop.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/net/DispatchLog.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kVendorRunningWarning = 799454;
constexpr int32_t kShopForbiddenWarning = 1935;
// A pair of a goods number and its three counts.
constexpr uint64_t kLimitedPairBytes = 16;
// The texts of 16209, 16213 and 16217 are their type less this.
constexpr int32_t kBuyDoneTextBase = 14271;

// The screen the chat serves in the shop and the input type its chat
// windows are laid out for; leaving, a flagged house's screen, anywhere
// else the field's. The mode lines are sent in stays the player's.
constexpr int32_t kShopChatStation = 2;
constexpr uint32_t kShopChatInputType = 1;
constexpr int32_t kHouseChatStation = 3;
constexpr int32_t kFieldChatStation = 0;

int32_t LeavingChatStation() {
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  // A house whose flag is 0 counts as the field, like having no current house.
  return pkHouse != nullptr && pkHouse->GetHomeFlag() != 0 ? kHouseChatStation : kFieldChatStation;
}

void MessageBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// Bit 0x1 forbids the shop unless 0x80 or 0x2000 allows it; 0x80000 always forbids it.
bool GroundAllowsShop(IDispatchRegistry& kRegistry) {
  // For example, ground with 0x1 and 0x80 lets the shop open, and adding 0x80000 closes it again.
  return (!kRegistry.IsGroundAttr(0x1) || kRegistry.IsGroundAttr(0x80 | 0x2000)) && !kRegistry.IsGroundAttr(0x80000);
}

// Reads the count's records until one fails; those read whole stay. The
// least record size bounds what a count can make the list reserve.
template <typename T, typename ReadOne>
bool ReadList(Kt::Stream& kPacket, uint64_t uiLeast, std::vector<T>& kOut, ReadOne fnRead) {
  uint32_t uiCount = 0;
  if (!kPacket.Pop(uiCount)) return false;
  // A count of 1000000 with 400 bytes left and a least size of 40 reserves room for 10 records,
  // not a million. The loop still runs by the count and ends at the first record that cannot be
  // read.
  kOut.reserve(std::min<uint64_t>(uiCount, kPacket.RemainSize() / uiLeast));
  for (uint32_t i = 0; i < uiCount; ++i) {
    // Each record is read into a fresh entry and added only once complete, so a half-read one
    // never enters the list.
    T kEntry;
    if (!fnRead(kEntry)) return false;
    kOut.push_back(std::move(kEntry));
  }
  return true;
}

}  // namespace

// Returns true only for code 0; any other code is reported here, so callers need no message of
// their own. The value is used by code 19 alone, whose text has it filled in, which is why most
// callers pass 0.
bool lwCashShop::CheckResult(uint32_t dwCode, int32_t iValue) {
  if (dwCode == 0) return true;
  if (dwCode == 11) {
    AddWarnDataTT(700144, 0);
    AddWarnDataTT(1919, 0);
  } else if (dwCode >= 12 && dwCode <= 14) {
    // Codes 12 to 14 give texts 1932 to 1934, one above what the general rule below would give.
    MessageBox(static_cast<int32_t>(1920 + dwCode));
  } else if (dwCode == 15) {
    MessageBox(1939);
  } else if (dwCode == 19) {
    CallScript("CommonMsgBoxByText", lwWString(FormatTTW(790217, 260, iValue)), 1);
  } else if (dwCode >= 20 && dwCode <= 22) {
    // Indexed by the code less 20, and the texts are not in rising order: 20 gives 3571, 21 gives
    // 3570.
    const int32_t aiTexts[] = {3571, 3570, 3572};
    MessageBox(aiTexts[dwCode - 20]);
  } else if (dwCode <= 0x7FFFFFFFu - 1919) {
    MessageBox(static_cast<int32_t>(1919 + dwCode));
  } else {
    DispatchDebugLine("[lwCashShop] result code %u has no text\n", dwCode);
  }
  return false;
}

void lwCashShop::CallCashShop() {
  // A player whose vendor GUID is set is turned away first, before the script check runs.
  if (const auto* pkPlayer = dynamic_cast<const QdPlayer*>(LocalPlayerUnit());
      pkPlayer != nullptr && pkPlayer->GetVendorGuid().IsNotNull()) {
    AddWarnDataTT(kVendorRunningWarning, 0);
    return;
  }
  if (!CallLuaFuncBool("CheckActionForEnterCashShop")) return;
  IDispatchRegistry* pkRegistry = Ports().registry;
  if (pkRegistry == nullptr || !pkRegistry->HasWorld() || !GroundAllowsShop(*pkRegistry)) {
    AddWarnDataTT(kShopForbiddenWarning, 0);
    return;
  }
  // Marked open before the answer is known. An answer without a result takes the mark back, and so
  // does ExitCashShop.
  QdHomeListMgr::Instance().SetCashShopOpen(true);
  Kt::Stream kPacket(kEnterRequest);
  kPacket.Push(QdCashShop::Instance().GetCatalogueGuid());
  g_kNetwork.SendPacket(kPacket);
}

void lwCashShop::RecvCashShopPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case 16209:
    case 16213:
    case 16217: OnBuyResult(wType, kPacket); break;
    case 16221: OnEnterAnswer(kPacket); break;
    case 16225: OnGiftTaken(kPacket); break;
    case 16229:
    case 16236: {
      uint32_t dwResult = 0;
      // These two answers carry just a result; CheckResult has already shown the message when it
      // is not 0.
      if (kPacket.Pop(dwResult) && CheckResult(dwResult, 0)) MessageBox(wType == 16229 ? 1906 : 1847);
      break;
    }
    case 16246: OnStaticBuyAnswer(kPacket); break;
    case 16247: ExitCashShop(); break;
    case 16248: OnLimitedTable(kPacket); break;
    default: break;
  }
}

// A failed answer keeps the stored lists and still opens the shop.
void lwCashShop::OnEnterAnswer(Kt::Stream& kPacket) {
  uint32_t dwResult = 0;
  if (!kPacket.Pop(dwResult)) {
    DispatchDebugLine("[lwCashShop] enter answer without a result\n");
    QdHomeListMgr::Instance().SetCashShopOpen(false);
    return;
  }
  if (dwResult == 0) {
    QdCashShop& kShop = QdCashShop::Instance();
    std::vector<tagCashShopGift> kGifts;
    std::vector<tagCashShopRank> kRanks;
    // The ranks follow the gifts in the packet, so they are read only if every gift was. After a
    // cut gift list the position is unknown, and the rank list is stored empty.
    const bool bWhole =
        ReadList(kPacket, tagCashShopGift::kLeastBytes, kGifts,
                 [&](tagCashShopGift& kGift) { return kGift.ReadFromPacket(kPacket); }) &&
        ReadList(kPacket, tagCashShopRank::kLeastBytes, kRanks, [&](tagCashShopRank& kRank) {
          return kPacket.Pop(kRank.kName, tagCashShopRank::kNameUnits) && kPacket.Pop(kRank.i64Amount);
        });
    if (!bWhole) DispatchDebugLine("[lwCashShop] enter answer cut short; the records read whole are kept\n");
    kShop.SetGiftList(kGifts);
    kShop.SetRankList(std::move(kRanks));
  } else {
    CheckResult(dwResult, 0);
  }
  QdCashShop::Instance().PrepareEnter();
  if (XUI::CXUI_Wnd* pkGifts = FindActiveWindow(L"FRM_GIFT_RECV")) pkGifts->Close(false);
  // With the shop already open, only the stored data is renewed and the gift window closed; the
  // steps below would otherwise take the locks and reset the tabs a second time.
  if (XUI::CXUI_Wnd* pkShop = FindActiveWindow(kShopWindow); pkShop != nullptr && !pkShop->IsClosed()) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager != nullptr) pkManager->Activate(L"FRM_CASH_SHOP_BG", false, L"");
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  kChat.SetChatStation(kShopChatStation);
  kChat.ArrangeChatWindows(kShopChatInputType);
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // Both flag values are locked under one id; ReleaseInputLock gives back the same two.
  kPilots.LockPlayerInput({kShopInputLock, true});
  kPilots.LockPlayerInput({kShopInputLock, false});
  XUI::CXUI_Wnd* pkShop = pkManager != nullptr ? pkManager->Activate(kShopWindow, false, L"") : nullptr;
  if (pkShop == nullptr) return;
  SetPreviewViewMode(true);
  if (XUI::CXUI_Wnd* pkInfo = pkShop->GetControl(L"SFRM_INFO")) {
    ClearSlotSelectButtons(*pkInfo);
    ResetTitleTabs(*pkInfo);
  }
  XUI::CXUI_Wnd* pkSelected = RefreshTopTabs(pkShop);
  // After a failed answer the list is drawn empty, although the stored ranks stay.
  FillRankList(pkShop, dwResult == 0 ? QdCashShop::Instance().GetRankList() : std::vector<tagCashShopRank>());
  FillBestList(pkShop);
  // The tab RefreshTopTabs picked is handed to the script's click handler, so opening the shop
  // runs the same path as a click on that tab.
  CallScript("UI_Click_CashShop_Tab", lwUIWnd(pkSelected));
}

// The buy kind of 16209 (12 empties the basket, 14 its checked entries)
// applies whatever the result.
void lwCashShop::OnBuyResult(uint16_t wType, Kt::Stream& kPacket) {
  uint32_t dwResult = 0;
  int32_t iValue = 0;
  // Both numbers must be there even on success; a shorter packet changes nothing, the basket
  // included.
  if (!kPacket.Pop(dwResult) || !kPacket.Pop(iValue)) {
    DispatchDebugLine("[lwCashShop] purchase result cut short\n");
    return;
  }
  uint8_t byKind = 0;
  // Only 16209 is read for a kind. If the byte is missing, bKind stays false and the basket is
  // left alone.
  const bool bKind = wType == 16209 && kPacket.Pop(byKind);
  if (CheckResult(dwResult, iValue)) {
    // 16209 gives text 1938, 16213 gives 1942 and 16217 gives 1946.
    AddWarnDataTT(wType - kBuyDoneTextBase, 0);
    ClearPreviewEquipIcon();
  }
  if (bKind && byKind == 12) DeleteSelectBasketItem(true);
  if (bKind && byKind == 14) DeleteSelectBasketItem(false);
}

// A cut table replaces both copies with an empty one.
void lwCashShop::OnLimitedTable(Kt::Stream& kPacket) {
  CONT_CASHSHOP_TABLE3 kTable;
  uint32_t uiCount = 0;
  // The count is checked here against 16 bytes a record, the four 32-bit values read below, so the
  // single reads are not tested again.
  if (kPacket.PopCount(uiCount, kLimitedPairBytes)) {
    for (uint32_t i = 0; i < uiCount; ++i) {
      int32_t iGoodsNo = 0;
      SCashShopRecord3 kLimited;
      kPacket.Pop(iGoodsNo);
      kPacket.Pop(kLimited.iValue1);
      kPacket.Pop(kLimited.iValue2);
      kPacket.Pop(kLimited.iValue3);
      // If a goods number comes twice, the later record wins.
      kTable[iGoodsNo] = kLimited;
    }
  } else {
    DispatchDebugLine("[lwCashShop] limited-sale table cut short; the tables are emptied\n");
  }
  // The shop's table is set before the list is redrawn, and the move into the table manager comes
  // last because it gives up kTable's contents.
  QdCashShop::Instance().SetLimitedTable(kTable);
  if (XUI::CXUI_Wnd* pkShop = FindActiveWindow(kShopWindow)) RefreshLimitedList(FindChild(pkShop, L"FRM_LIMITED"));
  Kt::TSingleton<CTableDataManager>::Instance().SetCashShopTable3(std::move(kTable));
}

void lwCashShop::RecvGift(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkButton = kWnd.GetWnd();
  // The gift's GUID is stored on the cell around the button, not on the button. A cell without one
  // sends nothing.
  XUI::CXUI_Wnd* pkCell = pkButton != nullptr ? pkButton->Parent() : nullptr;
  Kt::GUID kGift;
  static_assert(sizeof kGift == 16, "a gift cell holds the 16 bytes of its identifier");
  if (pkCell == nullptr || !pkCell->CopyCustomDataTo(&kGift, sizeof kGift) || kGift.IsNull()) return;
  Kt::Stream kPacket(kTakeGiftRequest);
  kPacket.Push(kGift);
  g_kNetwork.SendPacket(kPacket);
}

void lwCashShop::OnGiftTaken(Kt::Stream& kPacket) {
  uint32_t dwResult = 0;
  Kt::GUID kGift;
  if (!kPacket.Pop(dwResult) || !kPacket.Pop(kGift)) {
    DispatchDebugLine("[lwCashShop] take-gift answer cut short\n");
    return;
  }
  // A refused gift stays in the list; it is removed only on success.
  if (!CheckResult(dwResult, 0)) return;
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.RemoveReceivedGift(kGift);
  XUI::CXUI_Wnd* pkShop = FindActiveWindow(kShopWindow);
  if (pkShop == nullptr) return;
  // Drawn after the removal, so both the page and the bar's count are without the taken gift.
  ShowGiftPage(pkShop, true, 0);
  if (XUI::CXUI_Wnd* pkPageBar = FindChild(pkShop, L"FRM_PAGE")) {
    SetPageBar(*pkPageBar, static_cast<int32_t>(std::min<size_t>(kShop.GetReceivedGifts().size(), INT32_MAX)),
               kGiftList);
  }
}

void lwCashShop::ReleaseInputLock() {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  kPilots.UnlockPlayerInput({kShopInputLock, true});
  kPilots.UnlockPlayerInput({kShopInputLock, false});
}

// Also runs when the server sends 16247, and the exit request goes out in that case too.
void lwCashShop::ExitCashShop() {
  ReleaseInputLock();
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // Set before the chat windows are arranged again below, the same order as on entering.
  kChat.SetChatStation(LeavingChatStation());
  if (XUI::CXUI_Wnd* pkBackground = FindActiveWindow(L"FRM_CASH_SHOP_BG")) pkBackground->Close(false);
  // Entering only laid the windows out for the shop's input type, so the chat's own type is still
  // there to restore the layout from.
  kChat.ArrangeChatWindows(kChat.GetChatInputType());
  QdClientPartyMgr::Instance().RefreshPartyUI();
  if (CUnit* pkPlayer = LocalPlayerUnit()) {
    for (const uint16_t wAbil : {50, 51, 52}) pkPlayer->SetAbil64(wAbil, 0, false, false);
  }
  QdHomeListMgr::Instance().SetCashShopOpen(false);
  ClearPreviewObject();
  // Sent last, when the local side has already been taken down; no answer is waited for.
  g_kNetwork.SendPacket(Kt::Stream(kExitRequest));
}

// Resets only the mileage gain and the current price; buy type and shop type keep their values.
void lwCashShop::ClearCashShopInfo() {
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.SetMileageGain(0);
  kShop.SetCurPrice(0);
}

// Buy type 0 means paying with cash; CurrentBuyType gives the raw number.
bool lwCashShop::IsCashBuyType() { return QdCashShop::Instance().GetBuyType() == 0; }

int32_t lwCashShop::GetShopType() { return QdCashShop::Instance().GetShopType(); }

int32_t lwCashShop::CurrentBuyType() { return QdCashShop::Instance().GetBuyType(); }
