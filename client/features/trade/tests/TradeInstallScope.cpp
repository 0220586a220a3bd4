/*
 * Copies the program-wide hooks before installing the trade and writes them back on destruction,
 * so a test can use the installed trade without affecting later ones.
 */
#include "client/features/trade/tests/TradeInstallScope.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/trade/TradeInstall.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace markettest {

TradeInstallScope::TradeInstallScope()
    : m_kPorts(Ports()),
      m_pkShops(FeaturePorts().shops),
      m_fnPersonalLine(ChatSeams::Get().personalLine),
      m_fnReviver(QdClientUIScriptServices::GetReviver()),
      m_kScripts(ScriptRegistrationList()) {
  // Runs after the initializers, which must have copied the earlier state first.
  InstallTrade();
}

TradeInstallScope::~TradeInstallScope() {
  SetScriptRegistrations(m_kScripts);
  QdClientUIScriptServices::InstallReviver(m_fnReviver);
  ChatSeams::Get().personalLine = m_fnPersonalLine;
  FeaturePorts().shops = m_pkShops;
  Ports() = m_kPorts;
}

}  // namespace markettest
