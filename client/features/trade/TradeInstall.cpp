#include "client/features/trade/TradeInstall.h"

#include "client/features/trade/Calculator.h"
#include "client/features/trade/lwMarket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"

void InstallTrade() {
  AddScriptRegistration(&RegisterCalculatorScripts);
  Ports().Install(EPacketReceiver::Market, &lwMarket::RecvMarketPacket);
}
