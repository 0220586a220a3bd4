#pragma once
// The trade manager's calls the window scripts make; installed by the
// community windows.
#include "base/text/GUID.h"

class ITradeScriptPort {
 public:
  virtual ~ITradeScriptPort() = default;

  virtual void NewTradeStart(const Kt::GUID& trade, const Kt::GUID& other) = 0;
  virtual void ConfirmTrade(bool ready) = 0;
  virtual Kt::GUID TradeGuid() = 0;
  virtual void SetTradeGuid(const Kt::GUID& trade) = 0;
  virtual void ClearTradeInfo() = 0;
};
