/*
 * Keeps the hooks in one shared instance and reports the unfilled ones by name to the neutral
 * registry.
 */
#include "client/features/community/GuildSeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

GuildSeams& GuildSeams::Get() { return Kt::TSingleton<GuildSeams>::Instance(); }

std::vector<std::string> GuildSeams::NeutralEntries() const {
  // A hook added to the struct must be named here too, or the list misses it.
  return NEUTRAL_ENTRIES_OF(GuildSeams, addNotice, removeNotices, refreshEmporiaBoard, setThrowButton);
}

NEUTRAL_TABLE(GuildSeams, "GuildSeams", [] { return GuildSeams::Get().NeutralEntries(); });
