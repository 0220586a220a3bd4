/*
 * Abstract interface through which scripts drive a trade without knowing the manager's class;
 * trades are named by GUID, items go in by position and are taken back by index.
 */
#pragma once
// The trade manager's calls the window scripts make; installed by the
// community windows.
#include <cstdint>

#include "base/text/GUID.h"

class QdBase_Item;
struct SItemPos;

class ITradeScriptPort {
 public:
  virtual ~ITradeScriptPort() = default;

  virtual void NewTradeStart(const Kt::GUID& trade, const Kt::GUID& other) = 0;
  virtual void ConfirmTrade(bool ready) = 0;
  virtual Kt::GUID TradeGuid() = 0;
  virtual void SetTradeGuid(const Kt::GUID& trade) = 0;
  virtual void ClearTradeInfo() = 0;
  virtual bool IsTradeLocked() = 0;
  virtual bool PutTradeItem(const SItemPos& position) = 0;
  virtual void TakeBackTradeItem(uint32_t index) = 0;
  // The item comes back through the reference, apart from the bool result.
  virtual bool TradeItem(uint32_t index, bool mine, QdBase_Item& item) = 0;
};
