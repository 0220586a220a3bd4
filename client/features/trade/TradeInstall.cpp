#include "client/features/trade/TradeInstall.h"

#include "client/features/trade/lwMarket.h"
#include "client/net/ports/DispatchPorts.h"

void InstallTrade() { Ports().Install(EPacketReceiver::Market, &lwMarket::RecvMarketPacket); }
