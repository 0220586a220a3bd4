/*
 * Gives scripts their combat queries by unwrapping script handles into plain pointers and passing
 * these to the rules' free functions. Install ties script names to the functions here, and the
 * skill result routines share one template that turns their integer answer into a boolean. The
 * random item query is the one part that keeps state: it fills a cache from the item table as
 * calls come in and picks from it. PlayAction goes another way, through the current pilot registry
 * to the player's actor.
 */
#include "client/script/feature/CombatGlobals.h"

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/Random.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/script/values/lwActionResultVector.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CombatRates.h"
#include "rules/skills/DamageRules.h"
#include "rules/skills/SkillResults.h"

namespace {

// Bounds the index p * 2 + k, not p or k alone: p 31 with k 1 gives 63 and fits, p 31 with k 18
// gives 80 and is refused.
constexpr int32_t kRandomItemLists = 80;

// The item numbers known on the first call and the lists of the pairs asked
// for, kept for the run. Numbers, not definitions: a table refill may free
// the definitions, which are looked up again when a list is made.
struct RandomItemCache {
  std::vector<int32_t> kItemNos;
  std::vector<int32_t> akLists[kRandomItemLists];
};

// Built on first use, so no start-up order between source files matters. The reference stays valid
// for the run.
RandomItemCache& RandomItems() {
  static RandomItemCache kCache;
  return kCache;
}

const CItemDefMgr& ItemDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }

using SkillResultFn = int32_t (*)(int32_t, CUnit*, const UNIT_PTR_ARRAY&, QdActionResultVector&);

// The skill scripts' form of a result routine: a null target list or result
// vector gives false without asking the rules.
template <SkillResultFn pfnResult>
bool SkillResult(int32_t iSkillNo, lwUnit kCaster, lwUNIT_PTR_ARRAY kTargets, lwActionResultVector kResults) {
  if (kTargets.IsNil() || kResults.IsNil()) return false;
  // The null test above must stay first, because both handles are dereferenced here. Any non-zero
  // answer counts as true, so 3 and -1 both give true.
  return pfnResult(iSkillNo, kCaster.Get(), *kTargets.Get(), *kResults.Get()) != 0;
}

// The default routine takes a fifth argument that SkillResultFn has no place for. This adapter
// fills it with null, so the routine can be used as a template argument like the numbered ones.
int32_t DefaultSkillResult(int32_t iSkillNo, CUnit* pkCaster, const UNIT_PTR_ARRAY& kTargets,
                           QdActionResultVector& kResults) {
  return CS_GetSkillResultDefault(iSkillNo, pkCaster, kTargets, kResults, nullptr);
}

}  // namespace

int32_t CombatGlobals::GetSkillPower(lwUnit, int32_t) { return CS_GetSkillPower(); }

int32_t CombatGlobals::CheckDamage(lwUnit kCaster, lwUnit kTarget, int32_t iDamage, bool bPhysical,
                                   lwActionResult kResult, int32_t iSkillRate) {
  // The damage is widened with its sign before it becomes unsigned, so -1 arrives as 64 set bits
  // and not as 4294967295.
  const int64_t i64Damage = CS_CheckDamage(kCaster.Get(), kTarget.Get(), static_cast<uint64_t>(int64_t{iDamage}),
                                           bPhysical, kResult.Resolve(), iSkillRate, false, nullptr);
  // The cut to 32 bits is made on unsigned values: 0x100000005 comes back as 5.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(i64Damage)));
}

bool CombatGlobals::GetDmgResult(int32_t iSkillNo, lwUnit kCaster, lwUnit kTarget, int32_t iRate, int32_t iAdd,
                                 lwActionResult kResult) {
  // The rules take the result by reference here, so a null one must stop the call; CheckDamage
  // passes its pointer on as it is.
  QdActionResult* pkResult = kResult.Resolve();
  return pkResult != nullptr && CS_GetDmgResult(iSkillNo, kCaster.Get(), kTarget.Get(), iRate, iAdd, *pkResult);
}

float CombatGlobals::GetTotalElementalResistRate(lwUnit kCaster, lwUnit kTarget, int32_t iElement) {
  // The leading :: picks the rules' free function. Without it the name would mean this member.
  return ::GetTotalElementalResistRate(kCaster.Get(), kTarget.Get(), iElement);
}

int32_t CombatGlobals::NewCalcValueToRate(int32_t iRatingAbil, int32_t iRating, int32_t iRateAbil, int32_t iFlat,
                                          int32_t iLevelA, int32_t iLevelB) {
  return CS_CalcRate(iRatingAbil, iRating, iRateAbil, iFlat, iLevelA, iLevelB, nullptr);
}

// Builds the list for the pair on demand, then draws from it. The first argument is ignored. The
// bound of 32 on p also keeps the shift 1u << p defined.
int32_t CombatGlobals::GetRandomItemNo(int32_t, int32_t k, int32_t p) {
  // k bounded first: p * 2 + k must not wrap.
  if (p < 0 || p >= 32 || k < 0 || k >= kRandomItemLists) return 0;
  // For example p 3 and k 1 use list 7.
  const int32_t iList = p * 2 + k;
  if (iList >= kRandomItemLists) return 0;
  RandomItemCache& kCache = RandomItems();
  // Empty doubles as "not read yet", so an item table without entries on one call is read again on
  // the next. Once filled, the numbers are not refreshed.
  if (kCache.kItemNos.empty()) {
    for (const auto& [kKey, pkDef] : ItemDefs().GetContDef()) kCache.kItemNos.push_back(kKey.key);
  }
  std::vector<int32_t>& kList = kCache.akLists[iList];
  // A list that found no match stays empty and is searched for again on the next call.
  if (kList.empty()) {
    for (int32_t iItemNo : kCache.kItemNos) {
      const CItemDef* pkDef = ItemDefs().GetDef(iItemNo);
      // The ability must equal the one bit exactly: for p 3 it must be 8, and an item with 24 is
      // left out. The null test comes first because a kept number may no longer have a definition.
      if (pkDef == nullptr || pkDef->GetAbil(5002) != static_cast<int32_t>(1u << p) || !pkDef->CanEquip()) continue;
      const int32_t iKind = pkDef->GetAbil(5005);
      if (iKind == k || iKind == 3) kList.push_back(iItemNo);
    }
  }
  // Leaves before the draw, so the random range below is at least 1.
  if (kList.empty()) return 0;
  return kList[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(kList.size())))];
}

int32_t CombatGlobals::GetPetResNo(int32_t, int32_t) { return 0; }

float CombatGlobals::GetItemPickUpLimitDistance() { return 200.0f; }

// The actor is found through the player's GUID, and the action name is looked up by skill number.
// Both must exist before the action is reserved.
void CombatGlobals::PlayAction(int32_t iSkillNo) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  Kt::GUID kPlayer;
  if (pkRegistry == nullptr || !pkRegistry->GetPlayerPilotGuid(kPlayer)) return;
  IActionActor* pkActor = pkRegistry->FindActor(kPlayer);
  const std::wstring kName = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(iSkillNo);
  if (pkActor != nullptr && !kName.empty()) pkActor->ReserveTransitAction(MB(kName), 0);
}

void CombatGlobals::Install() {
  using lua_tinker::Body;
  lwBase::SetBody("GetItemPickUpLimitDistance", Body<&GetItemPickUpLimitDistance>::Call);
  lwBase::SetBody("GetRandomItemNo", Body<&GetRandomItemNo>::Call);
  lwBase::SetBody("GetPetResNoFromLevel", Body<&GetPetResNo>::Call);
  // Two script names share this one body, which ignores its arguments and answers 0.
  lwBase::SetBody("GetPetResNoFromGrade", Body<&GetPetResNo>::Call);
  lwBase::SetBody("CS_GetSkillResultDefault", Body<&SkillResult<&DefaultSkillResult>>::Call);
  lwBase::SetBody("CS_GetSkillPower", Body<&GetSkillPower>::Call);
  lwBase::SetBody("CS_GetSkillResult103201201", Body<&SkillResult<&CS_GetSkillResult103201201>>::Call);
  lwBase::SetBody("CS_GetSkillResult106000101", Body<&SkillResult<&CS_GetSkillResult106000101>>::Call);
  lwBase::SetBody("CS_GetSkillResult105300501", Body<&SkillResult<&CS_GetSkillResult105300501>>::Call);
  lwBase::SetBody("GetTotalElementalResistRate", Body<&GetTotalElementalResistRate>::Call);
  lwBase::SetBody("NewCalcValueToRate", Body<&NewCalcValueToRate>::Call);
  lwBase::SetBody("PlayAction", Body<&PlayAction>::Call);
  lwBase::SetBody("CS_CheckDamage", Body<&CheckDamage>::Call);
  lwBase::SetBody("CS_GetDmgResult", Body<&GetDmgResult>::Call);
  // The option functions are raw Lua functions and are bound in their own step.
  InstallSkillOptions();
}
