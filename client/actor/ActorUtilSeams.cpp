#include "client/actor/ActorUtilSeams.h"

#include "base/util/NeutralEntries.h"

#include "base/memory/TSingleton.h"
#include "engine/scene/NiAVObject.h"

ActorUtilSeams& ActorUtilSeams::Get() { return Kt::TSingleton<ActorUtilSeams>::Instance(); }

std::vector<std::string> ActorUtilSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(ActorUtilSeams, makeParticle, deleteObject, jobSkillTool, guideGuid, achievementNo);
}
