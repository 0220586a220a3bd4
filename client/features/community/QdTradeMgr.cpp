/*
 * Runs one trade of items and coins between the player and a partner. NewTradeStart resets the
 * state and notes the GUIDs; ModifyItem and OnConfirmButton then send the player's whole half to
 * the server. Its notifications come back through the Recv_ methods, where ApplySide matches the
 * sender's GUID to a side, stores that half and redraws it, and the result notification clears the
 * state and closes the windows. Each side's items are held twice, as a list in m_kTradeInfo and as
 * a map keyed by item GUID: ApplySide replaces both, while ModifyItem changes only the player's
 * map.
 */
#include "client/features/community/QdTradeMgr.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t LOG_CHANNEL = 9;
constexpr int32_t REFUSAL_TEXT_BASE = 400710;
constexpr int32_t TOO_MANY_ITEMS_TEXT = 400703;

void TradeWarn(const std::wstring& kText) { QdChatMgrClient::Instance().AddWarnData(kText, 1, 0); }

// The id of the character's pilot; empty without one.
std::wstring PilotId(const Kt::GUID& kGuid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  // A dynamic_cast of null gives null, so a missing registry, an unknown GUID and a pilot of
  // another type all end in the empty id.
  const auto* pkPilot = dynamic_cast<const QdIXmlObject*>(registry != nullptr ? registry->FindPilot(kGuid) : nullptr);
  return pkPilot != nullptr ? UNI(pkPilot->GetID()) : std::wstring();
}

std::wstring NamedText(int32_t iTextNo, const std::wstring& kId) {
  return kId.empty() ? TTW(iTextNo) : TTW(iTextNo) + L" : " + kId;
}

// What the player sees of a trade's end; empty for the results shown
// without a word.
std::wstring ResultText(int32_t iResult, const std::wstring& kId) {
  switch (iResult) {
    case QdTradeMgr::TR_SUCCESS: return TTW(400714);
    case 5: return NamedText(400715, kId);
    case 6: return TTW(400716);
    case 7: return NamedText(400717, kId);
    case 8: return NamedText(400718, kId);
    case 10: return TTW(400719);
    case 11: return TTW(400728);
    case 12: return TTW(400729);
    // Other codes, such as 9, give no text; the result handler then skips the warning but still
    // ends the trade.
    default: return std::wstring();
  }
}

void CloseTradeWindows() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (const wchar_t* pcId : {L"SFRM_TRADE", L"SFRM_MSG_TRADE", L"SFRM_MSG_TRADE_REQUEST"}) pkManager->Close(pcId);
}

}  // namespace

CUnit* QdTradeMgr::PlayerUnit() { return IPilotRegistry::CurrentPlayerUnit(); }

QdTradeMgr& QdTradeMgr::Instance() {
  static QdTradeMgr kInstance;
  return kInstance;
}

void QdTradeMgr::NewTradeStart(const Kt::GUID& kTradeGuid, const Kt::GUID& kOtherGuid) {
  // Cleared before the GUIDs are checked, so a refused start leaves no trade at all rather than
  // the previous one.
  ClearTradeInfo();
  if (kTradeGuid.IsNull() || kOtherGuid.IsNull()) {
    NiLogger(LOG_CHANNEL, "[NewTradeStart] GUID Is Null kTradeGuid:%s  kOtherGuid:%s\n", MB(kTradeGuid.str()).c_str(),
             MB(kOtherGuid.str()).c_str());
    return;
  }
  m_kTradeInfo.kTradeGuid = kTradeGuid;
  m_kTradeInfo.kOtherGuid = kOtherGuid;
  // ApplySide recognises the player's own half by this GUID.
  if (const CUnit* pkUnit = PlayerUnit()) m_kTradeInfo.kMyGuid = pkUnit->GetID();
}

void QdTradeMgr::ClearTradeInfo() {
  m_kTradeInfo.Clear();
  m_kMyItems.clear();
  m_kOtherItems.clear();
}

void QdTradeMgr::ModifyItem(const SItemPos& pos, const QdBase_Item* pkItem, bool bRemove) {
  if (pkItem == nullptr) {
    NiLogger(LOG_CHANNEL, "[ModifyItem] pkItem Is Null\n");
    return;
  }
  if (m_kTradeInfo.kTradeGuid.IsNull()) {
    NiLogger(LOG_CHANNEL, "[ModifyItem] TradeGuid Is Null\n");
    return;
  }
  // A removal that finds nothing, like an addition past the limit, returns before anything is
  // sent, so the server hears only of changes that were accepted.
  if (bRemove) {
    if (m_kMyItems.erase(pkItem->Guid()) == 0) {
      NiLogger(LOG_CHANNEL, "[ModifyItem] Cannot Find Item. Guid Is %s\n", MB(pkItem->Guid().str()).c_str());
      return;
    }
  } else if (m_kMyItems.size() >= MAX_TRADE_ITEMS) {
    TradeWarn(TTW(TOO_MANY_ITEMS_TEXT));
    return;
  } else {
    // An item already in the map keeps its first entry, position included, because emplace does
    // not overwrite; the half is sent again all the same.
    m_kMyItems.emplace(pkItem->Guid(), tagTradeItem{pos, *pkItem});
  }
  tagExchangeData kData;
  kData.tradeGuid = m_kTradeInfo.kTradeGuid;
  if (const CUnit* pkUnit = PlayerUnit()) kData.senderGuid = pkUnit->GetID();
  // The full set goes out, not just the changed item. Both flags are false: the half is sent as
  // not ready, and not from the ready button.
  kData.items = MyItems();
  kData.coins = GetInputCoin();
  SendItems(kData, false, false);
}

void QdTradeMgr::OnConfirmButton(bool bReady) {
  if (!bReady) return;
  const int64_t iCoins = GetInputCoin();
  tagExchangeData kData;
  if (!MakePacketStruct(kData)) {
    NiLogger(LOG_CHANNEL, "[OnConfirmButton] MakePacketStruct Is Fail\n");
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkTrade = pkManager != nullptr ? pkManager->FindActive(L"SFRM_TRADE") : nullptr;
  // A missing window or button skips the lock but not the request.
  if (auto* pkReady = dynamic_cast<XUI::CXUI_CheckButton*>(pkTrade != nullptr ? pkTrade->GetControl(L"CBTN_READY")
                                                                               : nullptr)) {
    // No second press before the server answers.
    pkReady->SetClickLock(true);
    pkReady->SetClosed(true);
  }
  // Replaces the stored coins that MakePacketStruct filled in with the amount now typed in the
  // window.
  kData.coins = iCoins;
  // Asks for the opposite of the last reported state: with myReady false the packet carries 1,
  // with true 0. myReady itself does not change here; ApplySide sets it when the server's
  // notification arrives.
  SendItems(kData, !m_kTradeInfo.myReady, true);
}

std::vector<tagTradeItem> QdTradeMgr::MyItems() const {
  std::vector<tagTradeItem> kItems;
  for (const auto& kEntry : m_kMyItems) kItems.push_back(kEntry.second);
  return kItems;
}

bool QdTradeMgr::MakePacketStruct(tagExchangeData& out) const {
  // The trade GUID and coins are written before the checks, so after a false return the struct is
  // only partly filled and must not be sent.
  out.tradeGuid = m_kTradeInfo.kTradeGuid;
  out.coins = m_kTradeInfo.coins;
  if (m_kTradeInfo.kTradeGuid.IsNull()) {
    NiLogger(LOG_CHANNEL, "[MakePacketStruct] m_kTradeInfo.kTradeGuid Is Null\n");
    return false;
  }
  const CUnit* pkUnit = PlayerUnit();
  if (pkUnit == nullptr) {
    NiLogger(LOG_CHANNEL, "[MakePacketStruct] GetPlayerUnit Is Null\n");
    return false;
  }
  out.senderGuid = pkUnit->GetID();
  // Taken from the list last stored by ApplySide, not from the map that ModifyItem edits.
  out.items = m_kTradeInfo.myList;
  return true;
}

const QdBase_Item* QdTradeMgr::GetTradeItem(uint32_t index, bool bMine) const {
  const CONT_TRADE_ITEM& kItems = bMine ? m_kMyItems : m_kOtherItems;
  if (index >= kItems.size()) return nullptr;
  auto it = kItems.begin();
  std::advance(it, index);
  // Points into the map, so it holds only until that entry is erased or the side is cleared, which
  // ApplySide does for each new half.
  return &it->second.item;
}

bool QdTradeMgr::SendItems(const tagExchangeData& kData, bool bReady, bool bFromReadyButton) const {
  Kt::Stream kPacket(PT_C_M_REQ_EXCHANGE_ITEM_ITEM);
  // The body comes first, then the ready byte, then the byte telling whether the ready button sent
  // it. Turning ready on ends in 1, 1; ModifyItem ends in 0, 0.
  kData.WriteToPacket(kPacket);
  kPacket.Push(static_cast<uint8_t>(bReady ? 1 : 0));
  kPacket.Push(static_cast<uint8_t>(bFromReadyButton ? 1 : 0));
  return g_kNetwork.SendPacket(kPacket);
}

void QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM(Kt::Stream* pkPacket) {
  if (pkPacket == nullptr) {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM] Packet Is NULL\n");
    return;
  }
  int32_t iResult = 0;
  if (!pkPacket->Pop(iResult)) return;
  if (iResult != TR_SUCCESS) {
    // The refusal's text is the base plus the result; a result past the
    // texts' range names none.
    const int64_t iText = int64_t{REFUSAL_TEXT_BASE} + iResult;
    // Result 5 gives text 400715. The sum is made in 64 bits because a result near INT32_MAX would
    // overflow a 32-bit one. A number out of range shows no warning, but the refusal is still
    // logged.
    if (iText >= 0 && iText <= INT32_MAX) TradeWarn(TTW(static_cast<int32_t>(iText)));
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM] iRet Is not TR_SUCCESS\n");
    return;
  }
  tagExchangeData kData;
  bool bReady = false;
  // Must be copied before ReadFromPacket moves the original on: EmptyUnreadSide reads the trade
  // and sender GUIDs again from the start of the body.
  Kt::Stream kHead(*pkPacket);
  if (!kData.ReadFromPacket(*pkPacket) || !pkPacket->Pop(bReady)) {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM] Packet Is Broken\n");
    EmptyUnreadSide(kHead);
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // Without an open trade window the half is dropped before anything is stored.
  if (pkManager == nullptr || pkManager->FindActive(L"SFRM_TRADE") == nullptr) {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM] Can't find ui SFRM_TRADE\n");
    return;
  }
  ApplySide(kData, bReady);
}

// A half whose items cannot be read leaves its side with none; the rest of
// the trade stays as it was.
void QdTradeMgr::EmptyUnreadSide(Kt::Stream& kHead) {
  Kt::GUID kTradeGuid;
  Kt::GUID kSender;
  if (!kHead.Pop(kTradeGuid) || !kHead.Pop(kSender)) return;
  int32_t iSide = MY_SIDE;
  // Items alone are emptied; the ready flags stay. A sender that is neither party changes nothing.
  if (kSender == m_kTradeInfo.kMyGuid) {
    m_kTradeInfo.myList.clear();
    m_kMyItems.clear();
  } else if (kSender == m_kTradeInfo.kOtherGuid) {
    iSide = OTHER_SIDE;
    m_kTradeInfo.otherList.clear();
    m_kOtherItems.clear();
  } else {
    return;
  }
  if (XUI::CXUI_Wnd* pkSdw = SidePanel("Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM", iSide)) ClearFreeIcons(pkSdw, 0);
}

void QdTradeMgr::ApplySide(const tagExchangeData& kData, bool bReady) {
  int32_t iSide = MY_SIDE;
  CONT_TRADE_ITEM* pkItems = &m_kMyItems;
  if (kData.senderGuid == m_kTradeInfo.kMyGuid) {
    m_kTradeInfo.myList = kData.items;
    m_kTradeInfo.myReady = bReady;
  } else if (kData.senderGuid == m_kTradeInfo.kOtherGuid) {
    iSide = OTHER_SIDE;
    pkItems = &m_kOtherItems;
    m_kTradeInfo.otherList = kData.items;
    m_kTradeInfo.otherReady = bReady;
    // A change on the partner's half withdraws the player's ready state.
    if (!bReady) m_kTradeInfo.myReady = false;
  } else {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM] Cannot Find Guid %s\n",
             MB(kData.senderGuid.str()).c_str());
    return;
  }
  // Kept before the window is drawn, so a missing panel loses no item.
  pkItems->clear();
  // Should two entries share an item GUID, the map keeps the first, while the list in m_kTradeInfo
  // holds both.
  for (const tagTradeItem& kEntry : kData.items) pkItems->emplace(kEntry.item.Guid(), kEntry);
  XUI::CXUI_Wnd* pkSdw = SidePanel("Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM", iSide);
  if (pkSdw == nullptr) return;
  UpdateWnd(pkSdw, iSide, bReady, false);
  // A half that is not ready also resets the other side's buttons. For the player's own half, this
  // second call is what reopens the ready button that OnConfirmButton locked.
  if (!bReady) {
    const int32_t iOtherSide = iSide == MY_SIDE ? OTHER_SIDE : MY_SIDE;
    XUI::CXUI_Wnd* pkOtherSdw = SidePanel("Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM", iOtherSide);
    if (pkOtherSdw == nullptr) return;
    UpdateWnd(pkOtherSdw, iOtherSide, false, false);
  }
  // Empties the slots behind the last item; the occupied ones are not touched here.
  ClearFreeIcons(pkSdw, kData.items.size());
  DiplayCoin(pkSdw, kData.coins, iSide);
}

void QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(Kt::Stream* pkPacket) {
  if (pkPacket == nullptr) {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY] Packet Is NULL\n");
    return;
  }
  Kt::GUID kGuid;
  if (!pkPacket->Pop(kGuid)) return;
  int32_t iSide = 0;
  // Draws the side as ready and confirmed, which locks both of its buttons. The ready flags in
  // m_kTradeInfo are not changed, and a GUID that GetSdwUI refuses draws nothing.
  if (XUI::CXUI_Wnd* pkSdw = GetSdwUI(kGuid, iSide)) UpdateWnd(pkSdw, iSide, true, true);
}

void QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT(Kt::Stream* pkPacket) {
  int32_t iResult = 0;
  // A result that cannot be read still ends the trade, so no stale state or window stays behind.
  if (pkPacket == nullptr || !pkPacket->Pop(iResult)) {
    NiLogger(LOG_CHANNEL, "[Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT] Packet Is NULL\n");
    ClearTradeInfo();
    CloseTradeWindows();
    return;
  }
  UIScriptServices().CloseToolTips();
  std::wstring kId;
  Kt::GUID kNamed;
  // The GUID is optional: when it is absent, the id stays empty and NamedText shows the bare text.
  if (iResult != TR_SUCCESS && pkPacket->Pop(kNamed)) kId = PilotId(kNamed);
  ClearTradeInfo();
  const std::wstring kText = ResultText(iResult, kId);
  if (!kText.empty()) TradeWarn(kText);
  CloseTradeWindows();
}
