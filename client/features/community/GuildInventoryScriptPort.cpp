/*
 * Answers the guild inventory's questions by passing each on to the guild manager's single
 * instance, and holds no state of its own.
 */
#include "client/features/community/GuildInventoryScriptPort.h"

#include <cstdint>

#include "client/features/community/QdClientGuildMgr.h"

namespace {

QdClientGuildMgr& GuildStore() { return QdClientGuildMgr::Instance(); }

}  // namespace

void GuildInventoryScriptPort::SetGuildInventoryView(int32_t kind) { GuildStore().SetGuildInventoryView(kind); }

int32_t GuildInventoryScriptPort::GuildInventoryView() { return GuildStore().GetGuildInventoryView(); }

bool GuildInventoryScriptPort::GuildInventoryItemAt(const SItemPos& position, QdBase_Item& item) {
  // GetItem's result of 0 becomes true here, any other result false.
  return GuildStore().GetGuildInventory().GetItem(position, item) == 0;
}

bool GuildInventoryScriptPort::GuildInventorySlots(int32_t page, int32_t& slots) {
  // The range is checked before the cast to one byte, which would turn page 256 into page 0. On
  // false, slots is left as it was.
  if (!GuildStore().HaveGuildInventory() || page < 0 || page > UINT8_MAX) return false;
  slots = GuildStore().GetGuildInventory().GetMaxIDX(static_cast<uint8_t>(page));
  return true;
}

int64_t GuildInventoryScriptPort::GuildMoney() { return GuildStore().GetGuildInventory().GetMoney(); }
