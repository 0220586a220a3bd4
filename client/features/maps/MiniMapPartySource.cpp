/*
 * Gives the minimap the party's members through a callback held in one shared instance, or an
 * empty list while the callback is unset.
 */
#include "client/features/maps/MiniMapPartySource.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

MiniMapPartySource& MiniMapPartySource::Get() { return Kt::TSingleton<MiniMapPartySource>::Instance(); }

std::vector<tagPartyMember> MiniMapPartySource::Members() {
  // Tested first, since calling an empty std::function throws.
  return Get().members ? Get().members() : std::vector<tagPartyMember>();
}

std::vector<std::string> MiniMapPartySource::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(MiniMapPartySource, members);
}

NEUTRAL_TABLE(MiniMapPartySource, "MiniMapPartySource", [] { return MiniMapPartySource::Get().NeutralEntries(); });
