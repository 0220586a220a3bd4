#include "client/features/trade/TradeInstall.h"

#include "client/features/trade/Calculator.h"
#include "client/features/trade/MailScripts.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/UIShopPort.h"
#include "client/features/trade/lwMarket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"

void InstallTrade() {
  AddScriptRegistration(&RegisterCalculatorScripts);
  AddScriptRegistration(&RegisterMailScripts);
  AddScriptRegistration(&lwMarket::RegisterWrapper);
  Ports().Install(EPacketReceiver::Mail,
                  [](uint16_t wType, Kt::Stream& kPacket) { QdMailMgr::Instance().ProcessPacket(wType, kPacket); });
  Ports().Install(EPacketReceiver::Market, &lwMarket::RecvMarketPacket);
  UIShopPort::Install();
}
