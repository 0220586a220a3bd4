/*
 * Hands out the one shared hook table and lists the hooks in it that are still empty.
 */
#include "client/world/objects/WorldObjectSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

namespace worldobject {

WorldObjectSeams& Seams() { return Kt::TSingleton<WorldObjectSeams>::Instance(); }

// The hook is tested before the call because calling an empty std::function throws; a null object
// or an empty hook gives false.
bool IsEffect(NiAVObject* object) { return object != nullptr && Seams().isEffect && Seams().isEffect(object); }

}  // namespace worldobject

std::vector<std::string> WorldObjectSeams::NeutralEntries() const {
  // The names are written out by hand: a hook added to the struct has to be added here too, or it
  // stays out of the list.
  return NEUTRAL_ENTRIES_OF(WorldObjectSeams, isEffect, isEffectFinished, isEffectZTest, followNode, updateEffect,
                            setEffectGeneration, makeEffect, addFadeIn, addFadeOut, isFadingOut, playSound, detachSounds, loadNif,
                            loadActorManager, returnActorManager, readActionSlot, copyActionSlot, addUnitMode,
                            pilotGuid, isMyPlayer, playerPosition, callObjectScript, petCaller, updateGeometryFlags,
                            regroupGeometry);
}

NEUTRAL_TABLE(WorldObjectSeams, "WorldObjectSeams", [] { return worldobject::Seams().NeutralEntries(); });
