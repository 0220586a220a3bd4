/*
 * Passes the scripts' trade calls on to the one trade manager and keeps no state of its own. An
 * item goes up by its inventory position and comes down by its index in the player's half.
 */
#include "client/features/community/TradeScriptPort.h"

#include "client/features/community/IsTradableItem.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

void TradeScriptPort::NewTradeStart(const Kt::GUID& trade, const Kt::GUID& other) {
  QdTradeMgr::Instance().NewTradeStart(trade, other);
}

void TradeScriptPort::ConfirmTrade(bool ready) { QdTradeMgr::Instance().OnConfirmButton(ready); }

Kt::GUID TradeScriptPort::TradeGuid() { return QdTradeMgr::Instance().GetTradeGuid(); }

void TradeScriptPort::SetTradeGuid(const Kt::GUID& trade) { QdTradeMgr::Instance().SetTradeGuid(trade); }

void TradeScriptPort::ClearTradeInfo() { QdTradeMgr::Instance().ClearTradeInfo(); }

bool TradeScriptPort::IsTradeLocked() { return QdTradeMgr::Instance().GetTradeInfo().myReady; }

bool TradeScriptPort::PutTradeItem(const SItemPos& position) {
  QdBase_Item item;
  // The check is handed the item that ModifyItem then puts up, so it must come first; a refused
  // position leaves the trade as it was.
  if (!IsTradableItem(position, IPilotRegistry::CurrentPlayerUnit(), item)) return false;
  QdTradeMgr::Instance().ModifyItem(position, &item, false);
  return true;
}

void TradeScriptPort::TakeBackTradeItem(uint32_t index) {
  QdTradeMgr& trade = QdTradeMgr::Instance();
  // An index without an item in the player's half does nothing.
  if (const QdBase_Item* item = trade.GetTradeItem(index, true)) {
    const QdBase_Item leaving = *item;  // the manager erases its own copy
    trade.ModifyItem(SItemPos(), &leaving, true);
  }
}

bool TradeScriptPort::TradeItem(uint32_t index, bool mine, QdBase_Item& item) {
  const QdBase_Item* found = QdTradeMgr::Instance().GetTradeItem(index, mine);
  // On a miss the caller's item is left as it was.
  if (found == nullptr) return false;
  item = *found;
  return true;
}
