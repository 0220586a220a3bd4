/*
 * Hands out the one shared set of world hooks and reports those still unfilled.
 */
#include "client/world/WorldSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiTexture.h"

WorldSeams& WorldSeams::Get() { return Kt::TSingleton<WorldSeams>::Instance(); }

std::vector<std::string> WorldSeams::NeutralEntries() const {
  // The names are listed by hand: a hook added to the struct must be added here too, or it goes
  // unreported.
  return NEUTRAL_ENTRIES_OF(WorldSeams, buildPortalAccess, portalTablesLoaded, defaultPortalAccess, texture, setCameraMode, showProgressMap,
                            playSubSound, createActorManager);
}

NEUTRAL_TABLE(WorldSeams, "WorldSeams", [] { return WorldSeams::Get().NeutralEntries(); });
