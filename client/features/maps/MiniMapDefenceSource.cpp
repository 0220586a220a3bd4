/*
 * Hands the minimap its guardian list through a callback held in one shared instance, or an empty
 * list while that callback is unset.
 */
#include "client/features/maps/MiniMapDefenceSource.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

MiniMapDefenceSource& MiniMapDefenceSource::Get() { return Kt::TSingleton<MiniMapDefenceSource>::Instance(); }

std::vector<SGuardianPos> MiniMapDefenceSource::Guardians() {
  // The test comes first because calling an empty std::function throws.
  return Get().guardians ? Get().guardians() : std::vector<SGuardianPos>();
}

std::vector<std::string> MiniMapDefenceSource::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(MiniMapDefenceSource, guardians);
}

NEUTRAL_TABLE(MiniMapDefenceSource, "MiniMapDefenceSource",
              [] { return MiniMapDefenceSource::Get().NeutralEntries(); });
