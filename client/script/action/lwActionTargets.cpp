// Target search, the action's target list and GUID container, broadcasting
// and the skill queries of "Action".
#include "client/script/action/lwActionMethods.h"
#include "client/script/action/lwActionResultMethods.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/projectile/ProjectileSkillRange.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/EffectDamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/units/CUnit.h"

namespace {

// The ability of a skill that holds its fire-type bits.
constexpr uint16_t kFireTypeAbil = 561;
// The abilities that name a skill's precedent skills.
constexpr uint16_t kFirstPrecedentAbil = 231;
// The end is inclusive: 231 to 240 makes ten slots, and the loop in CheckLearnedPrecedentSkill
// counts on it.
constexpr uint16_t kLastPrecedentAbil = 240;

// Common core of FindTargets, FindTargetsEx and FindTargetsEx2, which differ only in where the
// action number and the caster come from. The found list is required; a candidates value over
// nothing is passed on as null.
int32_t SearchTargets(int32_t actionNo, int32_t kind, const lwFindTargetParam& param,
                      const lwActionTargetList& candidates, const lwActionTargetList& found, IActionPilot* caster) {
  // Scripts send the kind as a plain integer, so it is checked against both ends of the enum
  // before the cast below. A kind outside FIND_WIDE to FIND_BAR answers 0 without searching.
  if (found.Get() == nullptr || kind < QdAction::FIND_WIDE || kind > QdAction::FIND_BAR) return 0;
  return QdAction::FindTargets(actionNo, static_cast<QdAction::EFindType>(kind), param.kPos, param.kDir,
                               param.fLength, param.fWidth, param.fRadius, candidates.Get(), param.iMaxTargets,
                               param.bNoDuplication, found.Get(), caster, true);
}

// The one presence check behind the target getters below. They read null as "no such entry",
// whether the action is missing or the index has nothing behind it.
const QdActionTargetInfo* TargetAt(const lwAction& self, int32_t index) {
  return self.Get() != nullptr ? self.Get()->GetTargetList().GetTargetInfo(index) : nullptr;
}

}  // namespace

namespace lwActionMethods {

// Searches under the action's own number and with no caster, so a value over no action answers 0.
int32_t FindTargets(const lwAction& self, int32_t kind, lwFindTargetParam param, lwActionTargetList candidates,
                    lwActionTargetList found) {
  if (self.Get() == nullptr) return 0;
  return SearchTargets(self.Get()->GetActionNo(), kind, param, candidates, found, nullptr);
}

// The action value is not used: the number comes from the script, so this also works on a value
// over no action.
int32_t FindTargetsEx(const lwAction&, int32_t actionNo, int32_t kind, lwFindTargetParam param,
                      lwActionTargetList candidates, lwActionTargetList found) {
  return SearchTargets(actionNo, kind, param, candidates, found, nullptr);
}

// Same search as FindTargetsEx, with a caster pilot handed along. A pilot value over nothing makes
// the two calls identical.
int32_t FindTargetsEx2(const lwAction&, int32_t actionNo, int32_t kind, lwFindTargetParam param,
                       lwActionTargetList candidates, lwActionTargetList found, lwPilot caster) {
  return SearchTargets(actionNo, kind, param, candidates, found, caster.Get());
}

// The action is both the object called and its own second argument. The actor is passed on even
// when its value is over nothing.
void CreateActionTargetList(const lwAction& self, lwActor actor, bool withoutResults, bool evenIfNotMine) {
  if (QdAction* action = self.Get()) action->CreateActionTargetList(actor.Get(), action, withoutResults, evenIfNotMine);
}

bool CheckTargetExist(const lwAction& self, lwActor actor, const char* actionName) {
  return self.Get() != nullptr && actionName != nullptr && self.Get()->CheckTargetExist(actor.Get(), actionName);
}

void AddTarget(const lwAction& self, lwGUID guid, int32_t abvShapeIndex, lwActionResult result) {
  // Resolved before the list grows: the result may be one of its entries.
  const QdActionResult* source = lwActionResultMethods::Resolve(result);
  // The copy on the stack stays valid while the list grows, where a pointer into the list could be
  // left dangling. Without a source it is only a filler: the call below then passes null, so "no
  // result" stays distinct from "a default result".
  const QdActionResult copy = source != nullptr ? *source : QdActionResult();
  if (QdAction* action = self.Get()) {
    // Only the low byte of the shape index is kept: 3 stays 3, 256 becomes 0 and -1 becomes 255.
    action->AddTarget(guid.GetGUID(), static_cast<uint8_t>(abvShapeIndex & 0xFF), source != nullptr ? &copy : nullptr);
  }
}

void ClearTargetList(const lwAction& self) {
  if (QdAction* action = self.Get()) action->ClearTargetList();
}

int32_t GetTargetCount(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetTargetList().size() : 0;
}

lwGUID GetTargetGUID(const lwAction& self, int32_t index) {
  const QdActionTargetInfo* entry = TargetAt(self, index);
  return entry != nullptr ? lwGUID(entry->kTarget) : lwGUID();
}

// The answer is built from the list's address and the index, not from a copy of the entry, so it
// must not be kept longer than the action's list exists.
lwActionTargetInfo GetTargetInfo(const lwAction& self, int32_t index) {
  if (TargetAt(self, index) == nullptr) return lwActionTargetInfo();
  return lwActionTargetInfo(&self.Get()->GetTargetList(), index);
}

// Like GetTargetInfo, this names an entry by list and index. AddTarget accepts such a value, which
// is why it copies the result before adding.
lwActionResult GetTargetActionResult(const lwAction& self, int32_t index) {
  if (TargetAt(self, index) == nullptr) return lwActionResult();
  return lwActionResult::InList(&self.Get()->GetTargetList(), index);
}

int32_t GetTargetABVShapeIndex(const lwAction& self, int32_t index) {
  const QdActionTargetInfo* entry = TargetAt(self, index);
  return entry != nullptr ? entry->byABVIndex : 0;
}

// Goes from the entry's GUID to the pilot, then to its actor, then to the world position of the
// entry's shape. A missing link gives the origin, which a script cannot tell from a real position
// there.
lwPoint3 GetTargetSpherePos(const lwAction& self, int32_t index) {
  const QdActionTargetInfo* entry = TargetAt(self, index);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = entry != nullptr && registry != nullptr ? registry->FindPilot(entry->kTarget) : nullptr;
  const IActionActor* actor = pilot != nullptr ? pilot->GetActor() : nullptr;
  if (actor == nullptr) return lwPoint3(0.0f, 0.0f, 0.0f);
  return lwPoint3(actor->GetABVShapeWorldPos(entry->byABVIndex));
}

lwActionTargetList GetTargetList(const lwAction& self) {
  return lwActionTargetList(self.Get() != nullptr ? &self.Get()->GetTargetList() : nullptr);
}

// A value over no list leaves the current targets as they are; ClearTargetList is the call for
// emptying them.
void SetTargetList(const lwAction& self, lwActionTargetList list) {
  QdAction* action = self.Get();
  if (action == nullptr || list.Get() == nullptr) return;
  // The own list given back: copy it first, since setting empties the own list.
  const QdActionTargetList source = *list.Get();
  action->SetTargetList(source);
}

void SetTargetActionResult(const lwAction& self, lwActionResultVector results, bool valuesOnly) {
  if (self.Get() != nullptr && results.Get() != nullptr) self.Get()->SetTargetActionResult(*results.Get(), valuesOnly);
}

void ClearGUIDContainer(const lwAction& self) {
  if (QdAction* action = self.Get()) action->ClearGUIDContainer();
}

void AddNewGUID(const lwAction& self, lwGUID guid) {
  if (QdAction* action = self.Get()) action->AddNewGUID(guid.GetGUID());
}

void RemoveGUID(const lwAction& self, lwGUID guid) {
  if (QdAction* action = self.Get()) action->RemoveGUID(guid.GetGUID());
}

bool CheckGUIDExist(const lwAction& self, lwGUID guid) {
  return self.Get() != nullptr && self.Get()->CheckGUIDExist(guid.GetGUID());
}

int32_t GetTotalGUIDInContainer(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetTotalGUIDInContainer() : 0;
}

// The GUID is filled through an out parameter and used only when the container reports success;
// otherwise the script gets an empty lwGUID value.
lwGUID GetGUIDInContainer(const lwAction& self, int32_t index) {
  Kt::GUID guid;
  if (self.Get() == nullptr || !self.Get()->GetGUIDInContainer(index, guid)) return lwGUID();
  return lwGUID(guid);
}

void BroadCast(const lwAction& self, lwPilot pilot) {
  if (QdAction* action = self.Get()) action->BroadCast(pilot.Get());
}

void BroadCastTargetListModify(const lwAction& self, lwPilot pilot, bool evenIfEmpty) {
  if (QdAction* action = self.Get()) action->BroadCastTargetListModify(pilot.Get(), evenIfEmpty);
}

void SetDoNotBroadCast(const lwAction& self, bool set) {
  if (QdAction* action = self.Get()) action->SetDoNotBroadCast(set);
}

bool GetDoNotBroadCast(const lwAction& self) { return self.Get() != nullptr && self.Get()->GetDoNotBroadCast(); }

void SetAutoBroadCastWhenCastingCompleted(const lwAction& self, bool set) {
  if (QdAction* action = self.Get()) action->SetAutoBroadCastWhenCastingCompleted(set);
}

void SetNoBroadCastTargetList(const lwAction& self, bool set) {
  if (QdAction* action = self.Get()) action->SetNoBroadCastTargetList(set);
}

// The units and results are passed by reference, so both must be present before they are
// dereferenced. The pilot travels as a pointer and is not checked here.
int32_t Call_Skill_Result_Func(const lwAction& self, lwPilot pilot, lwUNIT_PTR_ARRAY units,
                               lwActionResultVector results) {
  if (self.Get() == nullptr || units.Get() == nullptr || results.Get() == nullptr) return 0;
  return self.Get()->Call_Skill_Result_Func(pilot.Get(), *units.Get(), *results.Get());
}

// The caster is looked up by GUID in the current registry on each call, so GetEffectCasterGuid can
// still answer when no registry exists.
lwActor GetEffectCaster(const lwAction& self) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (self.Get() == nullptr || registry == nullptr) return lwActor();
  return lwActor(registry->FindActor(self.Get()->GetEffectCasterGuid()));
}

lwGUID GetEffectCasterGuid(const lwAction& self) {
  return self.Get() != nullptr ? lwGUID(self.Get()->GetEffectCasterGuid()) : lwGUID();
}

// The type is narrowed to 16 bits, so 65537 would read ability 1.
int32_t GetAbil(const lwAction& self, int32_t type) {
  return self.Get() != nullptr ? self.Get()->GetSkillAbil(static_cast<uint16_t>(type)) : 0;
}

int32_t GetSkillNo(const lwAction& self) {
  const CSkillDef* skill = self.Get() != nullptr ? self.Get()->GetSkillDef() : nullptr;
  return skill != nullptr ? skill->SkillNo : 0;
}

int32_t GetParentSkillNo(const lwAction& self) {
  const CSkillDef* skill = self.Get() != nullptr ? self.Get()->GetSkillDef() : nullptr;
  return skill != nullptr ? skill->ParentSkill : 0;
}

// The fallback is 1, not the 0 of GetSkillNo and GetParentSkillNo: an action without a skill
// definition reads as level one.
int32_t GetSkillLevel(const lwAction& self) {
  const CSkillDef* skill = self.Get() != nullptr ? self.Get()->GetSkillDef() : nullptr;
  return skill != nullptr ? skill->Level : 1;
}

// A skillNo of 0 means the action's own skill. The actor must have a unit, since the unit's type
// decides whether the summoner's bonus applies.
int32_t GetSkillRange(const lwAction& self, int32_t skillNo, lwActor actor, bool withSummonerBonus) {
  // Needed even when skillNo names another skill, because the bonus at the end is worked out under
  // this action's number.
  if (self.Get() == nullptr) return 0;
  const CSkillDef* skill = skillNo != 0 ? ActionSkillDef(skillNo) : self.Get()->GetSkillDef();
  const CUnit* unit = actor.Get() != nullptr ? actor.Get()->GetUnit() : nullptr;
  if (skill == nullptr || unit == nullptr) return 0;
  const int32_t range = GetSkillRangeForActor(skill, actor.Get());
  // A summoned entity reaches as far as its summoner's effects carry it.
  if (!withSummonerBonus || !unit->IsUnitType(UT_ENTITY)) return range;
  // The summoner is found through the entity's caller GUID. If the registry, the pilot or its unit
  // is missing, the plain range stands.
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* summoner = registry != nullptr ? registry->FindPilot(unit->GetCaller()) : nullptr;
  CUnit* summonerUnit = summoner != nullptr ? summoner->GetUnit() : nullptr;
  if (summonerUnit == nullptr) return range;
  // The range computed for the entity goes in as the base value and the summoner's effects modify
  // it; the cast drops any fraction.
  return static_cast<int32_t>(CS_ApplyEffectMod(1, self.Get()->GetActionNo(), summonerUnit, range));
}

// Every bit of the mask must be set, not just one. With mask 6, an ability of 7 gives 6 and
// passes, while an ability of 2 gives 2 and fails. Mask 0 always passes, even without an action.
bool IsSkillFireType(const lwAction& self, int32_t mask) { return (GetAbil(self, kFireTypeAbil) & mask) == mask; }

int32_t GetTranslateSkillCnt(const lwAction& self) {
  return self.Get() != nullptr ? self.Get()->GetTranslateSkillCnt() : 0;
}

int32_t GetActionNoByActionID(const lwAction&, const char* actionName) {
  return actionName != nullptr ? SkillNoOfActionName(actionName) : 0;
}

// Takes no action value, only a name. An unknown name or a skill without a definition answers
// false, while a known skill with no precedents answers true.
bool CheckLearnedPrecedentSkill(const char* actionName) {
  const int32_t skillNo = actionName != nullptr ? SkillNoOfActionName(actionName) : 0;
  const CSkillDef* skill = skillNo != 0 ? ActionSkillDef(skillNo) : nullptr;
  if (skill == nullptr) return false;
  for (uint16_t type = kFirstPrecedentAbil; type <= kLastPrecedentAbil; ++type) {
    const int32_t precedent = skill->GetAbil(type);
    // An empty slot is skipped rather than ending the loop, so a precedent in 232 still counts
    // when 231 is 0.
    if (precedent == 0) continue;
    // The precedent's number is first turned into its key number, by which the tree finds nodes. A
    // precedent with no node does not block; one whose node is neither learned nor planned does.
    const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(precedent));
    if (node != nullptr && !node->IsLearnedOrPlanned()) return false;
  }
  return true;
}

}  // namespace lwActionMethods
