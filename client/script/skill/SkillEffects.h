#pragma once
// Skill effects: one effect placed from seven named parameters, the groups
// attached per event kind and per animation slot, and their removal.
#include <cstdint>
#include <string>

class IActionActor;
class QdAction;

namespace skilllib {

// The names of one effect entry: prefix P and suffix X give P"ID"X and its
// six siblings.
struct SEffectNames {
  std::string id, node, scale, type, horizontal, vertical, distance;
  static SEffectNames Of(const std::string& prefix, const std::string& suffix);
};

bool AttachParamEffect(IActionActor* actor, QdAction* action, int32_t slotKey, const SEffectNames& names);
bool ProcessEventEffect(IActionActor* actor, QdAction* action, int32_t kind);
bool ProcessEffPosMsg(IActionActor* actor, QdAction* action);
void ProcessAniSlotEffect(IActionActor* actor, QdAction* action, int32_t slot);
// Phase 3: the next slot has started; phase 2: clean-up.
bool DetachAniSlotEffect(IActionActor* actor, QdAction* action, int32_t slot, int32_t phase);
void ProcessLinkageEffect(IActionActor* actor, QdAction* action, int32_t kind);
// Takes off the effects the events attached (casting completed, "fire",
// "hit" and every "effpos" group), exactly the keys each group counted.
void DetachEventEffects(IActionActor* actor, QdAction* action);

}  // namespace skilllib
