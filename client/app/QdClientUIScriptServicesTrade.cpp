/*
 * Passes the trade window's script calls to one installed port and keeps no trade state of its
 * own. Every call tests the pointer first, so scripts may run before a port exists: commands are
 * then ignored and queries return a neutral value.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/ITradeScriptPort.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

ITradeScriptPort*& TradePort() {
  static ITradeScriptPort* s_pkPort = nullptr;
  return s_pkPort;
}

}  // namespace

// The pointer is stored without taking ownership. Installing null detaches the port, after which
// the calls below fall back to their defaults.
void QdClientUIScriptServices::InstallTradePort(ITradeScriptPort* pkPort) { TradePort() = pkPort; }

NEUTRAL_HOOK(QdClientUIScriptServices, InstallTradePort, [] { return TradePort() != nullptr; });

void QdClientUIScriptServices::NewTradeStart(const Kt::GUID& kTrade, const Kt::GUID& kOther) {
  if (TradePort() != nullptr) TradePort()->NewTradeStart(kTrade, kOther);
}

void QdClientUIScriptServices::ConfirmTrade(bool bReady) {
  if (TradePort() != nullptr) TradePort()->ConfirmTrade(bReady);
}

// Without a port the result is a default-constructed GUID.
Kt::GUID QdClientUIScriptServices::TradeGuid() {
  return TradePort() != nullptr ? TradePort()->TradeGuid() : Kt::GUID();
}

void QdClientUIScriptServices::SetTradeGuid(const Kt::GUID& kTrade) {
  if (TradePort() != nullptr) TradePort()->SetTradeGuid(kTrade);
}

void QdClientUIScriptServices::ClearTradeInfo() {
  if (TradePort() != nullptr) TradePort()->ClearTradeInfo();
}

// False covers both an unlocked trade and an absent port.
bool QdClientUIScriptServices::IsTradeLocked() { return TradePort() != nullptr && TradePort()->IsTradeLocked(); }

bool QdClientUIScriptServices::PutTradeItem(const SItemPos& kPosition) {
  return TradePort() != nullptr && TradePort()->PutTradeItem(kPosition);
}

void QdClientUIScriptServices::TakeBackTradeItem(uint32_t uiIndex) {
  if (TradePort() != nullptr) TradePort()->TakeBackTradeItem(uiIndex);
}

// kItem is filled by the port alone, so without one it keeps the caller's contents and the result
// is false.
bool QdClientUIScriptServices::TradeItem(uint32_t uiIndex, bool bMine, QdBase_Item& kItem) {
  return TradePort() != nullptr && TradePort()->TradeItem(uiIndex, bMine, kItem);
}
