#include "client/features/community/TradeScriptPort.h"

#include "client/features/community/QdTradeMgr.h"

void TradeScriptPort::NewTradeStart(const Kt::GUID& trade, const Kt::GUID& other) {
  QdTradeMgr::Instance().NewTradeStart(trade, other);
}

void TradeScriptPort::ConfirmTrade(bool ready) { QdTradeMgr::Instance().OnConfirmButton(ready); }

Kt::GUID TradeScriptPort::TradeGuid() { return QdTradeMgr::Instance().GetTradeGuid(); }

void TradeScriptPort::SetTradeGuid(const Kt::GUID& trade) { QdTradeMgr::Instance().SetTradeGuid(trade); }

void TradeScriptPort::ClearTradeInfo() { QdTradeMgr::Instance().ClearTradeInfo(); }
