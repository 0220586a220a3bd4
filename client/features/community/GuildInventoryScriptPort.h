#pragma once
// The window scripts' and icons' guild inventory, answered by the guild
// manager.
#include "client/app/IGuildInventoryScriptPort.h"

class GuildInventoryScriptPort : public IGuildInventoryScriptPort {
 public:
  void SetGuildInventoryView(int32_t kind) override;
  int32_t GuildInventoryView() override;
  bool GuildInventoryItemAt(const SItemPos& position, QdBase_Item& item) override;
  // False without a guild inventory; 0 slots for a page not bought.
  bool GuildInventorySlots(int32_t page, int32_t& slots) override;
  int64_t GuildMoney() override;
};
