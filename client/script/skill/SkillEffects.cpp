/*
 * Attaches the particle effects configured in a skill's parameters and detaches them again. An
 * event or slot start selects a group, AttachGroup builds the parameter names of each entry, and
 * AttachParamEffect reads them and lets Place attach the effect by type. A group's base key on the
 * action holds its count, and base + i is the attach slot of entry i, so the detach functions find
 * the effects again from the count alone. They therefore rely on the action's parameters still
 * being there.
 */
#include "client/script/skill/SkillEffects.h"

#include <algorithm>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillRotation.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"

namespace skilllib {

namespace {

constexpr int32_t kLinkageEffectSlot = 20110720;
constexpr int32_t kLocalOnlyTypes = 10000;
// Entry keys run from base + 1 to base + 99, so a larger configured count is cut.
constexpr int32_t kMaxGroupEntries = 99;
// At most this many "effpos" groups fit below the counter key.
constexpr int32_t kMaxEffPosGroups = 9;

// An entry's name is the prefix, a field, the suffix and the entry number: entry 2 of kind 4 reads
// its id from EFFECT_ID_WHEN_FIRE_MSG_2.
struct SEventGroup {
  int32_t kind;
  const char* countName;
  const char* prefix;
  const char* suffix;
  int32_t base;
};

const SEventGroup kEventGroups[] = {
    {1, "FIRE_CASTER_EFFECT_CNT", "FIRE_CASTER_EFFECT_", "_", skillparam::CASTER_EFFECTS},
    {2, "CLEANUP_CASTER_EFFECT_CNT", "CLEANUP_CASTER_EFFECT_", "_", skillparam::CLEANUP_CASTER_EFFECTS},
    {4, "EFFECT_CNT_WHEN_FIRE_MSG", "EFFECT_", "_WHEN_FIRE_MSG_", skillparam::FIRE_EFFECTS},
    {6, "EFFECT_CNT_WHEN_HIT_MSG", "EFFECT_", "_WHEN_HIT_MSG_", skillparam::HIT_EFFECTS},
    {17, "EFFECT_CNT_WHEN_MOVE_START", "EFFECT_", "_WHEN_MOVE_START_", skillparam::MOVE_START_EFFECTS},
    {18, "EFFECT_CNT_WHEN_MOVE_END", "EFFECT_", "_WHEN_MOVE_END_", skillparam::MOVE_END_EFFECTS},
};

const SEventGroup* EventGroup(int32_t kind) {
  for (const SEventGroup& group : kEventGroups) {
    if (group.kind == kind) return &group;
  }
  return nullptr;
}

// Attaches entries 1 to count; the first one that is not attached ends the
// group. A group keeps below the next group's keys.
void AttachGroup(IActionActor* actor, QdAction* action, int32_t base, int32_t wanted, const std::string& prefix,
                 const std::string& suffix) {
  const int32_t count = std::min(wanted, kMaxGroupEntries);
  // The count is stored before attaching and is not lowered when the group stops early. With three
  // wanted and no id for entry 2, only entry 1 is attached but 3 is stored, so detaching also
  // visits slots 2 and 3.
  skillparam::SetInt(action, base, count);
  for (int32_t i = 1; i <= count; ++i) {
    if (!AttachParamEffect(actor, action, base + i, SEffectNames::Of(prefix, suffix + std::to_string(i)))) return;
  }
}

NiPoint3 Offset(const IActionActor& actor, float horizontal, float vertical, float distance) {
  if (distance == 0.0f) return NiPoint3(0.0f, 0.0f, 0.0f);
  return TurnHorizontalThenVertical(actor.GetLookingDir(), horizontal, vertical) * distance;
}

// Types 1, 4 and the default attach directly and always succeed. Types 2, 3, 5, 6 and 7 need the
// placeEffect service; without it the result is false, which also ends the group in AttachGroup.
bool Place(IActionActor& actor, int32_t type, int32_t slot, const std::string& node, const std::string& id,
           float scale, const NiPoint3& offset) {
  // Offsets of a unit or less are not used (a distance of 0 adds nothing).
  const NiPoint3 used = offset.Length() > 1.0f ? offset : NiPoint3(0.0f, 0.0f, 0.0f);
  SkillServices& services = SkillServices::Get();
  switch (type) {
    case 1:
      actor.AttachParticleToPointS(slot, actor.GetNodeTranslate(node) + used, id, scale);
      return true;
    case 4:
      actor.AttachParticleToPointS(slot, actor.GetPos() + used, id, scale);
      return true;
    case 2:
    case 3:
    case 6:
      return services.placeEffect && services.placeEffect(&actor, type, slot, node, actor.GetNodeTranslate(node) + used,
                                                          id, scale);
    case 5: {
      // Type 5 may come without a node and then uses the actor's position.
      const NiPoint3 at = node.empty() ? actor.GetPos() : actor.GetNodeTranslate(node);
      return services.placeEffect && services.placeEffect(&actor, type, slot, node, at + used, id, scale);
    }
    case 7: {
      // The ground search always takes the offset, the unit looking
      // direction when no distance is given.
      const NiPoint3 step = offset.SqrLength() > 0.0f ? offset : actor.GetLookingDir();
      return services.placeEffect && services.placeEffect(&actor, type, slot, node, actor.GetPos() + step, id, scale);
    }
    default:
      // Any other type, 0 included, attaches to the node itself and ignores the offset.
      actor.AttachParticleS(slot, node, id, scale);
      return true;
  }
}

}  // namespace

SEffectNames SEffectNames::Of(const std::string& prefix, const std::string& suffix) {
  return {prefix + "ID" + suffix,       prefix + "TARGET_NODE" + suffix, prefix + "SCALE" + suffix,
          prefix + "TYPE" + suffix,     prefix + "HORIZ_DEG" + suffix,   prefix + "VERT_DEG" + suffix,
          prefix + "DIST" + suffix};
}

bool AttachParamEffect(IActionActor* actor, QdAction* action, int32_t slotKey, const SEffectNames& names) {
  if (actor == nullptr || action == nullptr || names.id.empty() || names.node.empty()) return false;
  const std::string id = Text(action, names.id);
  const std::string node = Text(action, names.node);
  int32_t type = Int(action, names.type);
  // Type 10004 acts as 4 on the client that controls the actor. Elsewhere the result is false, so
  // the later entries of the same group are not attached there either.
  if (type >= kLocalOnlyTypes && type <= kLocalOnlyTypes + 6) {
    if (!actor->IsUnderMyControl()) return false;
    type -= kLocalOnlyTypes;
  }
  // Types 4 and 5 can do without a node, as they can use the actor's position; all others need
  // one.
  if (id.empty() || (node.empty() && type != 4 && type != 5)) return false;
  const std::string scaleText = Text(action, names.scale);
  // The text is tested first so that a missing scale means 1.0 while a written 0 stays 0.
  const float scale = scaleText.empty() ? 1.0f : Float(action, names.scale);
  // This node name overrides type and offset. An actor at (0, 0, 100) looking along x gets the
  // effect at (30, 0, 72).
  if (node == "__FRONT_ACTOR") {
    NiPoint3 front = actor->GetPos() + actor->GetLookingDir() * 30.0f;
    front.z -= 28.0f;
    actor->AttachParticleToPointS(slotKey, front, id, scale);
    return true;
  }
  const NiPoint3 offset =
      Offset(*actor, Float(action, names.horizontal), Float(action, names.vertical), Float(action, names.distance));
  return Place(*actor, type, slotKey, node, id, scale, offset);
}

bool ProcessEventEffect(IActionActor* actor, QdAction* action, int32_t kind) {
  if (action == nullptr) return false;
  if (const SEventGroup* group = EventGroup(kind)) {
    const std::string countText = Text(action, group->countName);
    // A missing count means one entry, so a single effect needs no count parameter. True tells
    // that the kind has a group, not that anything was attached.
    const int32_t count = countText.empty() ? 1 : Int(action, group->countName);
    AttachGroup(actor, action, group->base, count, group->prefix, group->suffix);
    return true;
  }
  if (kind != 10) return false;
  const int32_t k = skillparam::GetInt(action, skillparam::EFFPOS_EVENT_COUNT);
  const std::string countName = Indexed("EFFECT_CNT_WHEN_EFFECT_MSG", k);
  // Unlike the groups above, a missing count here means no effects for this event.
  if (k < 1 || k > kMaxEffPosGroups || Text(action, countName).empty()) return false;
  // Nine entries at most: the tenth key would be the next group's count.
  const int32_t count = std::min(Int(action, countName), kMaxEffPosGroups);
  AttachGroup(actor, action, skillparam::EffPosGroupKey(k), count, "EFFECT_", Indexed("_WHEN_EFFECT_MSG", k) + "_");
  return true;
}

bool ProcessEffPosMsg(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return false;
  // Counted up before use, so the first event reads group 1. The count goes on past 9, but those
  // events attach nothing.
  skillparam::SetInt(action, skillparam::EFFPOS_EVENT_COUNT,
                     skillparam::GetInt(action, skillparam::EFFPOS_EVENT_COUNT) + 1);
  ProcessEventEffect(actor, action, 10);
  return true;
}

void ProcessAniSlotEffect(IActionActor* actor, QdAction* action, int32_t slot) {
  const int32_t count = Int(action, Indexed("EFFECT_CNT_WHEN_ANI_SLOT", slot));
  if (count > 0) {
    AttachGroup(actor, action, skillparam::SlotEffectKey(slot), count, "EFFECT_",
                Indexed("_WHEN_ANI_SLOT", slot) + "_");
  }
  // The new slot's effects are attached first; then the previous slot loses only the entries
  // marked ANI_DONE.
  if (slot > 0) DetachAniSlotEffect(actor, action, slot - 1, 3);
}

// Phase 3 detaches only entries marked ANI_DONE; phase 2 detaches every entry with a detach time,
// ANI_DONE included. Entries without one stay, unless the action parameter is 1, and then they go
// in phase 2.
bool DetachAniSlotEffect(IActionActor* actor, QdAction* action, int32_t slot, int32_t phase) {
  if (slot < 0 || actor == nullptr || action == nullptr) return false;
  const int32_t base = skillparam::SlotEffectKey(slot);
  const int32_t count = std::min(skillparam::GetInt(action, base), kMaxGroupEntries);
  if (count <= 0) return false;
  for (int32_t i = 1; i <= count; ++i) {
    const std::string when = Text(action, Indexed("EFFECT_DETACH_TIME_ANI_SLOT", slot, "_", i));
    if (when.empty() && action->GetActionParam() != 1) continue;
    const int32_t due = (phase != 2 && when == "ANI_DONE") ? 3 : 2;
    if (due == phase) actor->DetachFrom(base + i, true);
  }
  return true;
}

void ProcessLinkageEffect(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || kind != 6) return;
  const int32_t step = actor->GetAbil(3607);
  // Shown at most once per action, and only when both abilities are above 0.
  if (action->GetSkillAbil(3608) <= 0 || step <= 0 || skillparam::GetInt(action, skillparam::LINKAGE_EFFECT_SHOWN) > 0) {
    return;
  }
  // Set before the texts are read, so an action without a sound or effect is not looked at again
  // on later hits.
  skillparam::SetInt(action, skillparam::LINKAGE_EFFECT_SHOWN, 1);
  const std::string sound = Text(action, "USE_LINKAGE_SOUND");
  if (!sound.empty()) actor->AttachSound(0, sound, 0.0f, 80.0f, 100.0f);
  // The actor's step chooses both the effect and the node it appears at.
  const std::string effect = Text(action, Indexed("USE_LINKAGE_EFFECT_PT", step));
  if (effect.empty()) return;
  const NiPoint3 at = actor->GetNodeTranslate(Text(action, Indexed("USE_LINKAGE_EFFECT_TARGET_PT", step)));
  actor->AttachParticleToPointS(kLinkageEffectSlot, at, effect, 1.0f);
}

// Covers the caster, fire, hit and effpos groups. Clean-up, move and slot effects are left
// attached.
void DetachEventEffects(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  auto detachGroup = [&](int32_t base) {
    const int32_t count = std::min(skillparam::GetInt(action, base), kMaxGroupEntries);
    for (int32_t i = 1; i <= count; ++i) actor->DetachFrom(base + i, true);
  };
  detachGroup(skillparam::CASTER_EFFECTS);
  detachGroup(skillparam::FIRE_EFFECTS);
  detachGroup(skillparam::HIT_EFFECTS);
  // The event counter may be above 9, but only the first nine groups have keys.
  const int32_t groups = std::min(skillparam::GetInt(action, skillparam::EFFPOS_EVENT_COUNT), kMaxEffPosGroups);
  for (int32_t g = 1; g <= groups; ++g) detachGroup(skillparam::EffPosGroupKey(g));
}

}  // namespace skilllib
