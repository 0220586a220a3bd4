#pragma once
// The guild inventory as the window scripts and icons read it; installed
// by the community windows.
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class IGuildInventoryScriptPort {
 public:
  virtual ~IGuildInventoryScriptPort() = default;

  virtual void SetGuildInventoryView(int32_t kind) = 0;
  virtual int32_t GuildInventoryView() = 0;
  virtual bool GuildInventoryItemAt(const SItemPos& position, QdBase_Item& item) = 0;
  virtual bool GuildInventorySlots(int32_t page, int32_t& slots) = 0;
  virtual int64_t GuildMoney() = 0;
};
