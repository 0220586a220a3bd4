#include "client/features/trade/tests/TradeInstallScope.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/trade/TradeInstall.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace markettest {

TradeInstallScope::TradeInstallScope()
    : m_kPorts(Ports()), m_pkShops(FeaturePorts().shops), m_fnPersonalLine(ChatSeams::Get().personalLine) {
  InstallTrade();
}

// No reviver is installed before the trade's in a test program.
TradeInstallScope::~TradeInstallScope() {
  QdClientUIScriptServices::InstallReviver(nullptr);
  ChatSeams::Get().personalLine = m_fnPersonalLine;
  FeaturePorts().shops = m_pkShops;
  Ports() = m_kPorts;
}

}  // namespace markettest
