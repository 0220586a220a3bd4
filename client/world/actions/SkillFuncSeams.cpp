/*
 * Gives out the one shared set of skill hooks and registers a function that names those still
 * unfilled.
 */
#include "client/world/actions/SkillFuncSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

SkillFuncSeams& SkillFuncSeams::Get() { return Kt::TSingleton<SkillFuncSeams>::Instance(); }

std::vector<std::string> SkillFuncSeams::NeutralEntries() const {
  // The hooks are listed by hand: a new one must be added here to appear in the list.
  return NEUTRAL_ENTRIES_OF(SkillFuncSeams, onUpdate, onLeave, onTimer, onFindTarget, onTargetListModified, onEvent,
                            onOverridePacket, defaultHitOneTime, tryMustChangeActorAction, tryMustChangeSubPlayerAction,
                            onEnter, onCheckCanEnter, onCleanUp, onCastingCompleted);
}

NEUTRAL_TABLE(SkillFuncSeams, "SkillFuncSeams", [] { return SkillFuncSeams::Get().NeutralEntries(); });
