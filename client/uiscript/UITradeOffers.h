#pragma once
// The offers of the item convert and soul-stone trade windows: the scripts
// register them by location, a slot steps its amount within what the
// player's materials allow, and a slot's tooltip shows its item.
#include <cstdint>

#include "base/text/Stream.h"
#include "client/uiscript/UITradeOfferRecords.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

struct SItemMakingInfo;
struct lua_State;

namespace UITradeOffers {

// A slot's custom data: the offer raw, the amount, the sent flag.
template <typename Offer>
struct TradeSlot {
  Offer offer;
  int32_t amount = 0;
  uint8_t sent = 0;
};

// Data shorter than the record reads as an empty offer of amount 0.
template <typename Offer>
TradeSlot<Offer> ReadTradeSlot(const XUI::CXUI_Wnd& window) {
  TradeSlot<Offer> slot;
  Kt::Stream data;
  window.GetCustomDataAsPacket(data);
  TradeSlot<Offer> read;
  if (data.Pop(read.offer) && data.Pop(read.amount) && data.Pop(read.sent)) slot = read;
  return slot;
}

template <typename Offer>
void WriteTradeSlot(XUI::CXUI_Wnd& window, const TradeSlot<Offer>& slot) {
  Kt::Stream data;
  data.Push(slot.offer);
  data.Push(slot.amount);
  data.Push(slot.sent);
  window.SetCustomDataVector(data.Data());
}

void Register(lua_State* L);

// False when the same offer is already there; an empty one is not kept.
bool AddItem_ConvertItem(int32_t location, int32_t itemNo, int32_t makingNo);
// An offer whose GUID text does not parse is not kept.
void AddSoulStoneTradeItem(const char* guid, int32_t location, int32_t itemNo, int32_t materialNo,
                           int32_t materialCount);
// How often the player's materials (bags and further containers) allow the
// making, at most the limit; 1 without the definition or the player. A
// material met twice counts only what its first slot left.
int32_t GetCanMaxTradeMaking(int32_t makingNo, int32_t limit);
int32_t SoulStoneMaxCount(const SSoulStoneOffer& offer, int32_t limit);
// The amount steps by the step and wraps at 0 and at the maximum.
void IncItem_ConvertItemWnd(lwUIWnd slot, int32_t step);
void IncSoulStoneTradeItemWnd(lwUIWnd slot, int32_t step);
void CallItem_ConvertToolTip(lwUIWnd slot);
void CallSoulStoneTradeToolTip(lwUIWnd slot);
void CallSimpleItemToolTip(lwUIWnd window, int32_t itemNo);

// The requests the send functions put into their packets; false, with the
// request cleared, without the player's unit or inventory.
bool BuildConvertRequest(const SItemMakingInfo& making, SMakingRequest& request, int32_t count);
bool BuildSoulStoneRequest(const SSoulStoneOffer& offer, SSoulStoneRequest& request, int32_t count);

}  // namespace UITradeOffers
