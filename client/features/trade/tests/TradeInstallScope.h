#pragma once
// The trade installed for one test: the receivers, the shop port, the
// personal chat line, the reviver and the script registrations it
// installs are put back when the scope ends, even after a failed
// assertion.
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"

class IUIShopPort;

namespace markettest {

class TradeInstallScope {
 public:
  TradeInstallScope();
  ~TradeInstallScope();
  TradeInstallScope(const TradeInstallScope&) = delete;
  TradeInstallScope& operator=(const TradeInstallScope&) = delete;

 private:
  DispatchPorts m_kPorts;
  IUIShopPort* m_pkShops = nullptr;
  std::function<void(const Kt::GUID&, const std::wstring&, uint8_t, const std::wstring&, int32_t, bool)> m_fnPersonalLine;
  QdClientUIScriptServices::Reviver m_fnReviver;
  std::vector<ScriptRegistrationFn> m_kScripts;
};

}  // namespace markettest
