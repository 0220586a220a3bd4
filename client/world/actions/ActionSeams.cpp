/*
 * Keeps the shared action hooks and wraps three yes-or-no ones so that an unset hook reads as
 * false. The other hooks have no wrapper here, so their callers must test them before calling.
 */
#include "client/world/actions/ActionSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"

ActionSeams& ActionSeams::Get() { return Kt::TSingleton<ActionSeams>::Instance(); }

// The hook is tested first because calling an empty std::function throws std::bad_function_call.
bool ActionSeams::SingleMode() { return Get().singleMode && Get().singleMode(); }

bool ActionSeams::BoundKeyDown(uint32_t ukey) { return Get().boundKeyDown && Get().boundKeyDown(ukey); }

bool ActionSeams::KeyIsDown(uint32_t ukey) { return Get().keyIsDown && Get().keyIsDown(ukey); }

std::vector<std::string> ActionSeams::NeutralEntries() const {
  // A new hook has to be named here as well to show up when left empty.
  return NEUTRAL_ENTRIES_OF(ActionSeams, singleMode, frameNumber, increaseResourceCounter, releaseXmlDocument,
                            skillTreeNode, keySkillNo, recordSearchArea, forwardToProjectile, addChatLog,
                            addModeChatLine, isPartyMember, defenceStage, graphicValue, boundKeyDown, keyIsDown,
                            comboNewActionEnter, comboAddNextAction, comboClearNextAction, comboReset,
                            useCameraHeightAdjust);
}

NEUTRAL_TABLE(ActionSeams, "ActionSeams", [] { return ActionSeams::Get().NeutralEntries(); });
