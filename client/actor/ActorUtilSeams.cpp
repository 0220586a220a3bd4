/*
 * Gives the actor utilities one shared table of hooks and lists by name those still empty.
 */
#include "client/actor/ActorUtilSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "engine/scene/NiAVObject.h"

ActorUtilSeams& ActorUtilSeams::Get() { return Kt::TSingleton<ActorUtilSeams>::Instance(); }

std::vector<std::string> ActorUtilSeams::NeutralEntries() const {
  // A hook added to the struct must be added here too.
  return NEUTRAL_ENTRIES_OF(ActorUtilSeams, makeParticle, deleteObject, jobSkillTool, guideGuid, achievementNo);
}

NEUTRAL_TABLE(ActorUtilSeams, "ActorUtilSeams", [] { return ActorUtilSeams::Get().NeutralEntries(); });
