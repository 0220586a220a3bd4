#pragma once
// The trade installed for one test: the receivers, the shop port, the
// personal chat line and the reviver it installs are put back when the
// scope ends, even after a failed assertion. Its script registrations stay:
// they only add functions to the states opened after them.
#include <functional>
#include <string>

#include "base/text/GUID.h"
#include "client/net/ports/DispatchPorts.h"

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
};

}  // namespace markettest
