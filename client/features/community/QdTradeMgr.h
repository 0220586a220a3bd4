#pragma once
// The one trade in progress between the player and a partner: each side's
// items and coins, the trade requests, the server's notifications and the
// trade window they drive.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/community/tagExchangeData.h"
#include "client/features/community/tagTradeInfo.h"
#include "client/features/community/tagTradeItem.h"

class CUnit;

namespace XUI {
class CXUI_Wnd;
}

class QdTradeMgr {
 public:
  static constexpr uint16_t PT_C_M_REQ_EXCHANGE_ITEM_ITEM = 13214;
  static constexpr uint16_t PT_M_C_NFY_EXCHANGE_ITEM_ITEM = 13215;
  static constexpr uint16_t PT_M_C_NFY_EXCHANGE_ITEM_READY = 13217;
  static constexpr uint16_t PT_M_C_NFY_EXCHANGE_ITEM_RESULT = 13218;
  static constexpr int32_t TR_SUCCESS = 4;
  static constexpr size_t MAX_TRADE_ITEMS = 10;
  static constexpr int32_t MY_SIDE = 1;
  static constexpr int32_t OTHER_SIDE = 2;

  virtual ~QdTradeMgr() = default;
  static QdTradeMgr& Instance();

  void NewTradeStart(const Kt::GUID& kTradeGuid, const Kt::GUID& kOtherGuid);
  void ClearTradeInfo();
  const Kt::GUID& GetTradeGuid() const { return m_kTradeInfo.kTradeGuid; }
  void SetTradeGuid(const Kt::GUID& kTradeGuid) { m_kTradeInfo.kTradeGuid = kTradeGuid; }
  const tagTradeInfo& GetTradeInfo() const { return m_kTradeInfo; }

  // Puts the item up, or takes it back, and sends the player's half.
  void ModifyItem(const SItemPos& pos, const QdBase_Item* pkItem, bool bRemove);
  // Toggles the ready state the server last reported; false does nothing.
  void OnConfirmButton(bool bReady);
  // The request body of the player's half; the caller sets the coins.
  bool MakePacketStruct(tagExchangeData& out) const;
  // The item of the index-th entry of a side in key order; null past the end.
  const QdBase_Item* GetTradeItem(uint32_t index, bool bMine) const;

  void Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM(Kt::Stream* pkPacket);
  void Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(Kt::Stream* pkPacket);
  void Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT(Kt::Stream* pkPacket);

  // The trade window: a side's panel (side 1 the player's, 2 the
  // partner's), null without a trade or for a stranger.
  XUI::CXUI_Wnd* GetSdwUI(const Kt::GUID& kGuid, int32_t& iSide) const;
  // The coins typed on the player's half, in copper: a negative part
  // refuses the whole amount, and it is kept within the money held.
  int64_t GetInputCoin() const;
  bool DiplayCoin(XUI::CXUI_Wnd* pkSdw, int64_t iCoins, int32_t iSide) const;
  void UpdateWnd(XUI::CXUI_Wnd* pkSdw, int32_t iSide, bool bReady, bool bConfirmed) const;

 private:
  using CONT_TRADE_ITEM = std::map<Kt::GUID, tagTradeItem>;

  static CUnit* PlayerUnit();
  // The player's items in key order.
  std::vector<tagTradeItem> MyItems() const;

  bool SendItems(const tagExchangeData& kData, bool bReady, bool bFromReadyButton) const;
  void ApplySide(const tagExchangeData& kData, bool bReady);
  void EmptyUnreadSide(Kt::Stream& kHead);
  void ClearFreeIcons(XUI::CXUI_Wnd* pkSdw, size_t first) const;
  // The side's panel in the open trade window; a missing window is logged
  // under the caller's name.
  XUI::CXUI_Wnd* SidePanel(const char* pcCaller, int32_t iSide) const;

  CONT_TRADE_ITEM m_kMyItems;
  CONT_TRADE_ITEM m_kOtherItems;
  tagTradeInfo m_kTradeInfo;
};
