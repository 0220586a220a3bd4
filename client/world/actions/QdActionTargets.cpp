/*
 * Finds the targets of an action, filters them and has a script work out the result for each.
 * CreateActionTargetList drives the full path: a search by skill definition, native state or
 * script fills a temporary list, Call_Skill_Result_Func evaluates the units found, and the valid
 * ones become the action's own targets. The definition's search ends in FindTargets, which gathers
 * candidates from the world and copies the acceptable ones to the output. CheckTargetExist runs a
 * search alone, on a pooled copy. IsTargetable judges a single actor against the same target type
 * bits.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionResultVector.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"
#include "client/script/values/lwUnit.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSM_Base.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/skills/EffectDamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/units/CUnit.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

constexpr uint32_t kUnitPlayer = 0x1;
constexpr uint32_t kUnitMonster = 0x2;
constexpr uint32_t kUnitPet = 0x8;
constexpr uint32_t kUnitSummoned = 0x40;
constexpr uint32_t kUnitEntity = 0x100;
constexpr uint32_t kUnitObject = 0x200;
constexpr uint32_t kUnitSubPlayer = 0x1000;

// Without a script state the caller gets a value-initialised R, which is 0 for the int32_t calls
// here, the same as a search that found nothing.
template <typename R, typename... A>
R CallSearchScript(const std::string& name, const A&... args) {
  // The lock lives to the end of the function, so it covers the whole script call and not just the
  // check for a state.
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() == nullptr) return R();
  return lua_tinker::call<R>(guard.GetState(), name.c_str(), args...);
}

float Distance(const NiPoint3& a, const NiPoint3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A search size through the caster's skill modifiers, as a whole number.
float ModifiedSize(int32_t kind, int32_t actionNo, CUnit* unit, float size) {
  // The cast drops the fraction before the modifiers are applied: 62.9 goes in as 62.
  return static_cast<float>(CS_ApplyEffectMod(kind, actionNo, unit, static_cast<int64_t>(size)));
}

// One shared bit is enough; the unit need not have all the types in the mask.
bool IsOneOf(const CUnit& unit, uint32_t types) { return (unit.UnitType() & types) != 0; }

// The collision groups a skill of the target type searches for the caster.
uint32_t SearchGroups(int32_t targetType, const CUnit& caster, const IActionWorld* world) {
  // Bits are only ever added from here on, so in single mode the result cannot be 0 and
  // FindTargets does not stop for lack of groups.
  uint32_t groups = ActionSeams::SingleMode() ? 0x100C : 0;
  const bool playerSide = IsOneOf(caster, kUnitPlayer | kUnitPet | kUnitSubPlayer);
  if ((targetType & 0x2) != 0) {
    // The order of these branches matters, as only the first match applies. These ground
    // conditions come first and widen the search for casters of every type.
    if (world != nullptr && (world->IsGroundAttr(8226) || world->GetDynamicAttr() != 0)) {
      groups |= 0x1100C;
    } else if (world != nullptr && world->IsGroundAttr(4) && IsOneOf(caster, kUnitPlayer | kUnitSubPlayer) &&
               caster.GetAbil(505) > 0) {
      groups |= 0x8;
    } else if (playerSide) {
      // With the extra groups of the next line this becomes 0x1100C, the same set as the ground
      // rule above. Without them, a skill that also has bit 0x4 ends at 0x1008 | 0x4 = 0x100C for
      // a player.
      groups |= 0x1008;
      if (caster.GetAbil(1103) > 0 || caster.GetAbil(505) > 0) groups |= 0x10004;
    } else if (caster.IsUnitType(kUnitMonster)) {
      groups |= 0x10004;
    } else if (IsOneOf(caster, kUnitEntity | kUnitSummoned)) {
      groups |= 0x100C;
    }
  }
  // Added on top of the groups chosen above. A player-side or entity caster gets 0x4 where a
  // monster gets 0x8; other casters gain nothing here.
  if ((targetType & (0x4 | 0x1 | 0x40)) != 0) {
    if (IsOneOf(caster, kUnitPlayer | kUnitEntity | kUnitPet | kUnitSubPlayer)) {
      groups |= 0x4;
    } else if (caster.IsUnitType(kUnitMonster)) {
      groups |= 0x8;
    }
  }
  if ((targetType & (0x80 | 0x100)) != 0) groups |= 0x4;
  if ((targetType & 0x800) != 0) groups |= 0x10000;
  return groups;
}

bool CarriesEffect(const CUnit& unit, int32_t effectNo) { return unit.GetEffect(effectNo, false) != nullptr; }

// A target without an actor is still recorded, with index 0.
void AddSearchTarget(QdActionTargetList& output, const Kt::GUID& guid, const IActionActor* actor) {
  output.Add(QdActionTargetInfo(guid, actor != nullptr ? actor->GetABVIndex() : 0));
}

bool IsInTargetList(const QdActionTargetList& list, const Kt::GUID& guid) {
  for (const QdActionTargetInfo& info : list.GetTargets()) {
    if (info.kTarget == guid) return true;
  }
  return false;
}

// True when one unit is the other's caller or both have the same caller. The null checks matter
// because two units without a caller hold equal null GUIDs and would otherwise count as related.
bool SameOwnerLine(const CUnit& caster, const CUnit& target) {
  const Kt::GUID& casterOwner = caster.GetCaller();
  const Kt::GUID& targetOwner = target.GetCaller();
  return (casterOwner.IsNotNull() && casterOwner == target.GetID()) ||
         (targetOwner.IsNotNull() && targetOwner == caster.GetID()) ||
         (casterOwner.IsNotNull() && casterOwner == targetOwner);
}

}  // namespace

// Returns the size of the whole output list, not the number added: a list that came in with 2
// entries and gains 3 returns 5. Failures return 0 even if the list already held entries.
int32_t QdAction::FindTargets(int32_t actionNo, EFindType findType, const NiPoint3& start, const NiPoint3& direction,
                              float sizeA, float sizeB, float sizeC, const QdActionTargetList* preset,
                              int32_t maxTargets, bool unique, QdActionTargetList* output, IActionPilot* casterPilot,
                              bool recordArea) {
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (registry == nullptr || output == nullptr) return 0;
  if (casterPilot == nullptr) casterPilot = registry->GetPlayerPilot();
  IActionActor* caster = casterPilot != nullptr ? casterPilot->GetActor() : nullptr;
  CUnit* casterUnit = casterPilot != nullptr ? casterPilot->GetUnit() : nullptr;
  if (caster == nullptr || casterUnit == nullptr || world == nullptr) return 0;
  const CSkillDef* skill = ActionSkillDef(actionNo);
  if (skill == nullptr) {
    NiLogger(8, "[QdAction] %d action no, can't find SkillDef\n", actionNo);
    return 0;
  }
  // A maxTargets of 0 means the skill's own limit, so a caller cannot use 0 to ask for no limit.
  const int32_t maximum = maxTargets != 0 ? maxTargets : skill->GetAbil(1007);
  if (maximum == 0) {
    client::OutputDebug("[Warnning] [QdAction::FindTargets] iActionNo:%d MaxTarget is 0\n", actionNo);
    return 0;
  }
  const bool excludeEffect = skill->GetAbil(2250) != 0;
  const int32_t effectNo = skill->GetEffectNo();
  // From here on the sizes are the modified ones, both for the world queries and for the recorded
  // area.
  sizeB = ModifiedSize(2, actionNo, casterUnit, sizeB);
  sizeA = ModifiedSize(1, actionNo, casterUnit, sizeA);
  sizeC = ModifiedSize(1, actionNo, casterUnit, sizeC);

  const Kt::GUID casterGuid = casterPilot->GetGuid();
  QdSortedObjectList candidates;
  // The preset is read completely before anything is appended, so the same list may serve as
  // preset and output, as in FindTargetsByDef. Its entries become candidates again, and with
  // unique set the final loop drops them as already listed.
  if (preset != nullptr) {
    for (const QdActionTargetInfo& info : preset->GetTargets()) {
      const IActionPilot* pilot = registry->FindPilot(info.kTarget);
      const IActionActor* actor = pilot != nullptr ? pilot->GetActor() : nullptr;
      if (actor == nullptr) continue;
      AddSortedObject(candidates, info.kTarget, Distance(caster->GetWorldTranslate(), actor->GetWorldTranslate()));
    }
  }
  const int32_t targetType = skill->TargetType;
  if (targetType == 0) return 0;
  // An exact comparison: a skill whose only target is its caster needs no world search. Type 3
  // also includes the caster but goes through the search below.
  if (targetType == 1) {
    if (!IsInSortedObject(candidates, casterGuid)) AddSearchTarget(*output, casterGuid, caster);
    return output->size();
  }
  // Covers a caster called by the local player, with that player as the one target. For any other
  // caster the code falls through, and as SearchGroups has no rule for 1024 (0x400), the search
  // ends with group 0 outside single mode.
  if (targetType == 1024) {
    const CUnit* playerUnit = registry->GetPlayerUnit();
    if (playerUnit != nullptr && casterUnit->GetCaller() == playerUnit->GetID()) {
      const IActionPilot* playerPilot = registry->GetPlayerPilot();
      const Kt::GUID playerGuid = playerPilot->GetGuid();
      if (!IsInSortedObject(candidates, playerGuid) && !(excludeEffect && CarriesEffect(*playerUnit, effectNo))) {
        AddSearchTarget(*output, playerGuid, playerPilot->GetActor());
      }
      return output->size();
    }
  }
  const uint32_t groups = SearchGroups(targetType, *casterUnit, world);
  if (groups == 0) {
    client::OutputDebug("[Warnning] [QdAction::FindTargets] iActionNo:%d uiGroup is 0\n", actionNo);
    return 0;
  }
  const int32_t kinds = skill->GetAbil(2090) != 0 ? skill->GetAbil(2090) : 1;
  // Each shape uses only some of the sizes: the wide and bar queries take A and B, in opposite
  // order, while the sphere and range queries take C alone. The range query has no direction
  // either.
  switch (findType) {
    case FIND_WIDE:
      world->RayCheckObjectWidely(candidates, actionNo, start, direction, groups, sizeA, sizeB, kinds, unique, caster);
      break;
    case FIND_FLOOR_SPHERE:
      world->RayCheckObjectFloorSphere(candidates, actionNo, start, direction, groups, sizeC, kinds, unique, caster);
      break;
    case FIND_RANGE:
      world->RayCheckObjectRange(candidates, actionNo, start, groups, sizeC, kinds, unique, caster);
      break;
    case FIND_BAR:
      world->RayCheckObjectBar(candidates, actionNo, start, direction, groups, sizeB, sizeA, kinds, unique, caster);
      break;
  }
  // The caster joins at distance 0 if the query did not already report it, and must still pass the
  // filters below.
  if ((targetType & 0x1) != 0 && !IsInSortedObject(candidates, casterGuid)) {
    AddSortedObject(candidates, casterGuid, 0.0f);
  }
  int32_t examined = 0;
  int32_t appended = 0;
  for (const SActionTargetCandidate& candidate : candidates) {
    // With unique set, the limit counts targets added; otherwise it counts candidates looked at.
    // With a limit of 3 and one of the first three filtered out, a unique search goes on to a
    // fourth candidate, while the other stops with two targets.
    if (unique ? appended >= maximum : examined >= maximum) break;
    ++examined;
    const IActionPilot* pilot = registry->FindPilot(candidate.kGuid);
    const CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
    if (unit == nullptr || unit->GetAbil(4204) > 0) continue;
    if (unique && IsInTargetList(*output, candidate.kGuid)) continue;
    if (excludeEffect && CarriesEffect(*unit, effectNo)) continue;
    // The pilot cannot be null here, because a missing pilot leaves unit null and the candidate
    // was skipped above.
    AddSearchTarget(*output, candidate.kGuid, pilot->GetActor());
    ++appended;
  }
  // Monster casters are not recorded, nor are searches that returned early above.
  if (recordArea && IsOneOf(*casterUnit, kUnitPlayer | kUnitPet | kUnitSummoned | kUnitEntity | kUnitSubPlayer) &&
      ActionSeams::Get().recordSearchArea) {
    ActionSeams::Get().recordSearchArea(casterGuid, actionNo, findType, direction, start, sizeA, sizeB, sizeC);
  }
  return output->size();
}

bool QdAction::IsHiddenActor(const IActionActor* actor) {
  return actor != nullptr && (actor->IsHide() || actor->IsHalfHidden());
}

// Works in three stages whose order matters: the type bits build up an answer, then hidden and
// dead states can refuse, and last the couple and guild rules replace whatever was built. A null
// caster stands for the local player.
bool QdAction::IsTargetable(int32_t actionNo, IActionActor* target, IActionActor* caster) {
  if (target == nullptr) return false;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (caster == nullptr && registry != nullptr) caster = registry->GetPlayerActor();
  const IActionPilot* casterPilot = caster != nullptr ? caster->GetPilot() : nullptr;
  const IActionPilot* targetPilot = target->GetPilot();
  CUnit* casterUnit = casterPilot != nullptr ? casterPilot->GetUnit() : nullptr;
  CUnit* targetUnit = targetPilot != nullptr ? targetPilot->GetUnit() : nullptr;
  if (casterUnit == nullptr || targetUnit == nullptr) return false;
  if (targetUnit->IsUnitType(kUnitObject)) {
    // Objects need their attribute bit 0x1 set. The next line also refuses an object that shares a
    // positive value of ability 505 with the caster; a value of 0 on both sides does not count as
    // shared.
    if ((target->GetObjectAttributeFlags() & 0x1) == 0) return false;
    if (targetUnit->GetAbil(505) > 0 && targetUnit->GetAbil(505) == casterUnit->GetAbil(505)) return false;
  }
  const CSkillDef* skill = ActionSkillDef(actionNo);
  if (skill == nullptr) {
    NiLogger(8, "[QdAction] %d action no, can't find SkillDef\n", actionNo);
    return false;
  }
  const int32_t type = skill->TargetType;
  const bool isCaster = targetPilot->GetGuid() == casterPilot->GetGuid();
  // The summon, couple and guild categories set the answer outright; the
  // others only ever admit.
  bool result = isCaster && (type & 0x1) != 0;
  // Replaces the caster's own admission from the line above, so it has to come before the tests
  // that can still turn the answer to true.
  if ((type & 0x800) != 0) result = casterUnit->IsSummonUnit(targetUnit->GetID(), false);
  // In single mode everyone except the caster counts as an enemy, whatever IsEnemy would say.
  const bool enemy = ActionSeams::SingleMode() ? !isCaster : caster->IsEnemy(target);
  if (enemy && (type & 0x2) != 0) result = true;
  if (!enemy && (type & 0x40) != 0 && !isCaster) result = true;
  bool friendly = false;
  // Party membership is asked only for a player under local control. For other casters, and for
  // targets outside the party, friendship depends on the ground attribute below.
  if (caster->IsUnderMyControl() && casterUnit->IsUnitType(kUnitPlayer)) {
    friendly = ActionSeams::Get().isPartyMember && ActionSeams::Get().isPartyMember(targetUnit->GetID());
  }
  if (!friendly) {
    const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
    friendly = world != nullptr && world->IsGroundAttr(2) && !enemy;
  }
  // Being friendly does not admit the caster itself unless bit 0x1 is set as well.
  if (friendly && (type & 0x4) != 0 && (!isCaster || (type & 0x1) != 0)) result = true;
  // Admits a target even when IsEnemy is false, if both units share a positive value of ability
  // 1103. Two units with 5 match, two with 0 do not, and a unit and its caller are kept apart from
  // this rule.
  if ((type & 0x2) != 0 && casterUnit->GetAbil(1103) > 0 && targetUnit != casterUnit &&
      targetUnit->GetAbil(1103) == casterUnit->GetAbil(1103) && !SameOwnerLine(*casterUnit, *targetUnit)) {
    result = true;
  }
  // This refusal and the next return at once, so the couple and guild rules below cannot bring a
  // hidden or wrongly dead or living target back.
  if (IsHiddenActor(target) && (type & 0x10) == 0) return false;
  // Bit 0x20 turns the life check round: with it only dead units pass, without it only living
  // ones.
  if ((type & 0x20) == 0 ? targetUnit->IsDead() : !targetUnit->IsDead()) return false;
  const bool casterIsPlayer = casterUnit->IsUnitType(kUnitPlayer);
  if ((type & 0x80) != 0) {
    const Kt::GUID& couple = casterUnit->GetCoupleGuid();
    // Overwrites the answer so far. If type has both 0x80 and 0x100, the guild rule below
    // overwrites this one in turn and decides alone.
    result = casterIsPlayer && couple.IsNotNull() &&
             (isCaster ? (type & 0x1) != 0 : couple == targetUnit->GetID());
  }
  if ((type & 0x100) != 0) {
    // Only the caster itself must be in a guild: two players of no guild
    // share the null GUID.
    const Kt::GUID& guild = casterUnit->GetGuildGuid();
    result = casterIsPlayer && (isCaster ? (type & 0x1) != 0 && guild.IsNotNull()
                                         : targetUnit->IsUnitType(kUnitPlayer) && guild == targetUnit->GetGuildGuid());
  }
  return result;
}

// Turns the skill's shape and size abilities into one FindTargets call. Shapes 1 and 2 search a
// bar, the others a range around a start point moved forward from the actor by ability 591.
int32_t QdAction::FindTargetsByDef(IActionActor* actor, QdAction* action, QdActionTargetList& list) {
  if (actor == nullptr) return 0;
  if (action == nullptr) action = this;
  const CSkillDef* skill = action->GetSkillDef() != nullptr ? action->GetSkillDef() : ActionSkillDef(m_iActionNo);
  if (skill == nullptr) return 0;
  CUnit* unit = actor->GetUnit();
  const float range = unit != nullptr ? static_cast<float>(CS_GetHealValue(unit, skill)) : 0.0f;
  float width = static_cast<float>(skill->GetAbil(545));
  float sizeC = width;
  NiPoint3 direction = actor->GetLookingDir();
  NiPoint3 start = actor->GetPos() + direction * static_cast<float>(skill->GetAbil(591));
  const int32_t shape = skill->GetAbil(541);
  // Shape 0 searches with the skill's range as radius and ignores the width.
  if (shape == 0) {
    sizeC = range;
  } else if (shape == 3) {
    // Shape 3 moves the centre a full range ahead. With a unit looking direction, an offset of 50
    // and a range of 300, the centre lies 350 in front of the actor; a width of 0 then makes the
    // radius 300 too.
    direction = direction * range;
    start = start + direction;
    if (width <= 0.0f) width = sizeC = range;
  } else if ((shape == 1 || shape == 2) && width == 0.0f) {
    // A bar of width 0 gets a default, since the width is one of the two sizes its query uses.
    width = 40.0f;
  }
  const EFindType findType = shape == 1 || shape == 2 ? FIND_BAR : FIND_RANGE;
  // The 0 leaves the target limit to the skill, and the list is both preset and output, so targets
  // already in it are kept and not added twice.
  return FindTargets(action->GetActionNo(), findType, start, direction, range, width, sizeC, &list, 0, true, &list,
                     actor->GetPilot(), true);
}

int32_t QdAction::FindTargetsInFront(QdAction* action, IActionActor* actor, QdActionTargetList& list) {
  if (action == nullptr || actor == nullptr) return 0;
  const NiPoint3 facing = actor->GetLookingDir();
  // The search starts 10 units ahead of the actor, given a looking direction of length 1. Without
  // a unit or skill definition the range is 0.
  const NiPoint3 start = actor->GetPos() + facing * 10.0f;
  const CSkillDef* skill = action->GetSkillDef();
  CUnit* unit = actor->GetUnit();
  const float range = unit != nullptr && skill != nullptr ? static_cast<float>(CS_GetHealValue(unit, skill)) : 0.0f;
  return FindTargets(action->GetActionNo(), FIND_WIDE, start, facing * 10.0f, range, 30.0f, 0.0f, &list, 0, true,
                     &list, actor->GetPilot(), true);
}

// Picks the first source available: the native state, then the definition's search, then the
// script function named after scriptName. The native state is this object's own, even when the
// action passed in is another one.
int32_t QdAction::FillTargetsByCallback(IActionActor* actor, QdAction* action, QdActionTargetList& list,
                                        bool byDefFlag, const std::string& scriptName) {
  if (m_pkNativeState != nullptr) return m_pkNativeState->OnFindTarget(actor, action, &list);
  if (byDefFlag) return FindTargetsByDef(actor, action, list);
  return CallSearchScript<int32_t>(scriptName + "_OnFindTarget", lwActor(actor), lwAction(action),
                                   lwActionTargetList(&list));
}

// Returns 0 on every path; the outcome is in the action's target list. forced skips the check for
// local control but still needs an actor.
int32_t QdAction::CreateActionTargetList(IActionActor* actor, QdAction* action, bool withoutResults, bool forced) {
  if (!forced && (actor == nullptr || !actor->IsUnderMyControl())) return 0;
  if (actor == nullptr) return 0;
  if (action == nullptr) action = this;
  // Old targets go first, so a search that finds nothing leaves the list empty and not stale.
  ClearTargetList();
  QdActionTargetList found(actor->GetPilotGuid(), action->GetActionInstanceID(), action->GetActionNo());
  // The definition's search comes before a native state here, unlike the
  // existence check.
  if (HasFlag(FLAG_USE_CFUNC_ONTARGET)) {
    FindTargetsByDef(actor, action, found);
  } else {
    // The flag was already tested above, hence false: only the native state or the script is left
    // to choose from.
    FillTargetsByCallback(actor, action, found, false, m_kScriptName);
  }
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (registry == nullptr) return 0;
  UNIT_PTR_ARRAY units;
  QdActionResultVector results;
  for (const QdActionTargetInfo& info : found.GetTargets()) {
    const IActionPilot* pilot = registry->FindPilot(info.kTarget);
    const IActionActor* target = pilot != nullptr ? pilot->GetActor() : nullptr;
    // A target that has lost its pilot, actor or unit since the search is skipped, as the script
    // needs a unit to evaluate.
    if (target == nullptr || pilot->GetUnit() == nullptr) continue;
    units.Add(pilot->GetUnit(), false, false, false);
    // Without results, targets are added at once with a null result, and neither the script nor
    // the caster stamp below is reached.
    if (withoutResults) {
      AddTarget(info.kTarget, target->GetABVIndex(), nullptr);
    } else {
      results.GetResult(info.kTarget, true);
    }
  }
  if (withoutResults) return 0;
  SetCasterStamp(actor->GetCasterStamp());
  if (!units.empty()) Call_Skill_Result_Func(actor->GetPilot(), units, results);
  // Runs after the script, so an entry it marked invalid is dropped here. The actor is looked up
  // again, and a unit without one is still added with index 0.
  for (const auto& entry : units) {
    const CUnit* unit = entry.m_pkUnit;
    const QdActionResult* result = results.GetResult(unit->GetID(), false);
    if (result == nullptr || result->GetInvalid()) continue;
    const IActionPilot* pilot = registry->FindPilot(unit->GetID());
    const IActionActor* target = pilot != nullptr ? pilot->GetActor() : nullptr;
    AddTarget(unit->GetID(), target != nullptr ? target->GetABVIndex() : 0, result);
  }
  return 0;
}

// Searches with a temporary copy and a local list, so this action's own targets stay untouched.
// The flag and native state still come from this object, while the script name comes from the
// copy.
bool QdAction::CheckTargetExist(IActionActor* actor, const std::string& name) {
  QdActionPool& pool = QdActionPool::Instance();
  QdAction* copy = pool.CreateAction(name);
  if (copy == nullptr) return false;
  QdActionTargetList list(actor != nullptr ? actor->GetPilotGuid() : Kt::GUID(), copy->GetActionInstanceID(),
                          copy->GetActionNo());
  const int32_t count =
      FillTargetsByCallback(actor, copy, list, HasFlag(FLAG_USE_CFUNC_ONTARGET), copy->GetScriptName());
  // The copy goes back to the pool only after the search has finished with it; just the count is
  // used from here on.
  pool.ReleaseAction(copy);
  return count >= 1;
}

int32_t QdAction::Call_Skill_Result_Func(IActionPilot* pilot, UNIT_PTR_ARRAY& units, QdActionResultVector& results) {
  for (const auto& entry : units) {
    // Every entry starts as valid, before the caster is checked. A unit the script says nothing
    // about therefore keeps a valid result, and so do all units if no script runs.
    if (QdActionResult* result = results.GetResult(entry.m_pkUnit->GetID(), true)) result->SetInvalid(false);
  }
  CUnit* casterUnit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  if (casterUnit == nullptr) return 0;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const bool ownedByPlayer = casterUnit->IsUnitType(kUnitEntity) && registry != nullptr &&
                             registry->IsMyPlayer(casterUnit->GetCaller());
  // For player-side casters, and entities called by the local player, the function is named after
  // the base skill number; other casters use the action number as it is. The script receives the
  // unreduced action number either way.
  const int32_t skillNo = IsOneOf(*casterUnit, kUnitPlayer | kUnitPet | kUnitSubPlayer) || ownedByPlayer
                              ? ActionSkillDefMgr().GetBaseSkillNo(m_iActionNo)
                              : m_iActionNo;
  char name[32];
  // The prefix has 14 characters and an unsigned 32-bit number at most 10, so with the terminator
  // 25 of the 32 bytes are used.
  std::snprintf(name, sizeof name, "GetSkillResult%u", static_cast<unsigned>(skillNo));
  const int32_t value = CallSearchScript<int32_t>(name, lwUnit(casterUnit), lwUNIT_PTR_ARRAY(&units), m_iActionNo,
                                                  lwActionResultVector(&results));
  // Both stay the caller's: script values kept past the call read nil.
  ScriptBorrowRegistry::Leave(&results);
  // CreateActionTargetList passes two locals that end with its call, so a script value still
  // pointing at them would dangle.
  ScriptBorrowRegistry::Leave(&units);
  return value;
}
