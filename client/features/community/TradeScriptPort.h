#pragma once
// The window scripts' trade calls, answered by the trade manager.
#include "client/app/ITradeScriptPort.h"

class TradeScriptPort : public ITradeScriptPort {
 public:
  void NewTradeStart(const Kt::GUID& trade, const Kt::GUID& other) override;
  void ConfirmTrade(bool ready) override;
  Kt::GUID TradeGuid() override;
  void SetTradeGuid(const Kt::GUID& trade) override;
  void ClearTradeInfo() override;
  // The ready state the server last reported for the player's half.
  bool IsTradeLocked() override;
  bool PutTradeItem(const SItemPos& position) override;
  void TakeBackTradeItem(uint32_t index) override;
  bool TradeItem(uint32_t index, bool mine, QdBase_Item& item) override;
};
