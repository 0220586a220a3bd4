/*
 * Forwards the window scripts' questions about the guild inventory to one installed port, which
 * holds the view, items, slots and money. With no port, setting the view does nothing and the
 * questions answer 0 or false.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/IGuildInventoryScriptPort.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

// The pointer is borrowed, not owned: the port has to outlive its installation.
IGuildInventoryScriptPort*& GuildInventoryPort() {
  static IGuildInventoryScriptPort* s_pkPort = nullptr;
  return s_pkPort;
}

}  // namespace

void QdClientUIScriptServices::InstallGuildInventoryPort(IGuildInventoryScriptPort* pkPort) {
  GuildInventoryPort() = pkPort;
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallGuildInventoryPort, [] { return GuildInventoryPort() != nullptr; });

void QdClientUIScriptServices::SetGuildInventoryView(int32_t iKind) {
  if (GuildInventoryPort() != nullptr) GuildInventoryPort()->SetGuildInventoryView(iKind);
}

int32_t QdClientUIScriptServices::GuildInventoryView() {
  return GuildInventoryPort() != nullptr ? GuildInventoryPort()->GuildInventoryView() : 0;
}

// With no port kItem is left as the caller passed it, so it should be read only after true.
bool QdClientUIScriptServices::GuildInventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) {
  return GuildInventoryPort() != nullptr && GuildInventoryPort()->GuildInventoryItemAt(kPosition, kItem);
}

bool QdClientUIScriptServices::GuildInventorySlots(int32_t iPage, int32_t& iSlots) {
  return GuildInventoryPort() != nullptr && GuildInventoryPort()->GuildInventorySlots(iPage, iSlots);
}

int64_t QdClientUIScriptServices::GuildMoney() {
  return GuildInventoryPort() != nullptr ? GuildInventoryPort()->GuildMoney() : 0;
}
