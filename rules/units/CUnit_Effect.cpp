// Effects on a unit: adding with immunities, resistance and replacement,
// deleting by caster, the bulk clears and the equipment's effects.
#include <algorithm>
#include <list>
#include <set>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDef.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/skills/QdSkillFilter.h"
#include "rules/tables/TableLog.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"

namespace {

// Keys under which the caster travels inside SActArg: AddEffectFor writes them, AddEffectRecord
// reads the type for the immunity test and AnnounceAddedEffect reads the GUID.
constexpr int32_t kArgCasterGuid = 1001;
constexpr int32_t kArgCasterType = 1002;
constexpr int32_t kArgAnnounced = 11;

const CEffectDef* UnitEffectDef(int32_t effectNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(effectNo);
}

// The mask keeps the shift within 0 to 31, so bit 33 tests the same bit as 1, and the unsigned
// cast keeps bit 31 from being smeared by the sign.
bool HasBit(int32_t mask, int32_t bit) { return (static_cast<uint32_t>(mask) >> (bit & 31) & 1u) != 0; }

// Monsters may be immune to players' effects by class and by whether the
// effect ticks.
bool IsImmuneToPlayer(const CUnit& unit, const CEffectDef& def) {
  // An effect without a positive duration is never stopped here. Otherwise 3148 holds the class
  // mask for ticking effects and 3147 the one for the rest.
  if (def.GetDurationTime() <= 0) return false;
  const int32_t mask = def.GetInterval() > 0 ? unit.GetAbil(3148) : unit.GetAbil(3147);
  return (def.m_sType == 1 && (mask & 0x1)) || (def.m_sType == 2 && (mask & 0x2));
}

// The keys of the effects (ordinary, then item effects) the test picks.
template <class Pick>
std::vector<int32_t> PickEffectKeys(const QdUnitEffectMgr& effects, Pick pick) {
  // Only keys are collected, so callers can delete afterwards without changing the container under
  // this iterator.
  std::vector<int32_t> keys;
  QdUnitEffectMgr::SIterator it;
  effects.FirstEffect(it);
  while (CEffect* effect = effects.NextEffect(it)) {
    if (pick(*effect)) keys.push_back(effect->GetEffectKey());
  }
  return keys;
}

}  // namespace

CEffect* CUnit::AddEffect(SEffectCreateInfo& info) {
  // Each outside call starts with an empty list; the same list then follows the whole chain of
  // substitutes.
  std::vector<int32_t> tried;
  return AddEffectRecord(info, tried);
}

CEffect* CUnit::AddEffect(int32_t effectNo, int32_t value, const SActArg* args, CUnit* caster, uint8_t effectType) {
  std::vector<int32_t> tried;
  return AddEffectFor(effectNo, value, args, caster, effectType, tried);
}

// Builds the creation record for AddEffectRecord. Without args the flags become 0x2, which skips
// the superseded effect, the extra duration and the announcement there; an effectType of 0 becomes
// 4.
CEffect* CUnit::AddEffectFor(int32_t effectNo, int32_t value, const SActArg* args, CUnit* caster,
                             uint8_t effectType, std::vector<int32_t>& tried) {
  if (effectNo < 1 || UnitType() == UT_SUB_PLAYER) return nullptr;
  SEffectCreateInfo info;
  info.iType = effectType != 0 ? effectType : 4;
  info.iEffectNo = effectNo;
  info.iValue = value;
  if (args != nullptr) {
    info.kActArg = *args;
    info.dwFlags = 0x1;
  } else {
    info.dwFlags = 0x2;
  }
  if (caster != nullptr) {
    // The caster must be in the arguments before AddEffectRecord runs, as the player immunity is
    // judged from them.
    info.kActArg.Set(kArgCasterGuid, caster->GetID());
    info.kActArg.Set(kArgCasterType, static_cast<int32_t>(caster->UnitType()));
  }
  CEffect* effect = AddEffectRecord(info, tried);
  if (effect != nullptr && caster != nullptr) {
    // Registers the caster that DeleteEffect later pops; the effect is deleted only once no
    // casters are left.
    effect->AddCaster(caster->GetID());
    effect->SetCaster(caster->GetID());
    RemoveFilterEffects(caster, effectNo);
  }
  return effect;
}

// Runs the refusals first (monster immunity, the resistance draw, then two bit masks) and touches
// the effect manager only when all of them pass. A null result therefore covers an unknown
// definition, a refusal, and an effect whose duration was cancelled out.
CEffect* CUnit::AddEffectRecord(SEffectCreateInfo& info, std::vector<int32_t>& tried) {
  if (info.iEffectNo < 1 || UnitType() == UT_SUB_PLAYER) return nullptr;
  int32_t casterType = 0;
  info.kActArg.Get(kArgCasterType, casterType);
  const CEffectDef* def = UnitEffectDef(info.iEffectNo);
  if (def == nullptr) {
    rulelog::VerifyInfo(4, "CUnit::AddEffect", 1264,
                        L" EffectDef Cannot find EffectNo[" + std::to_wstring(info.iEffectNo) + L"]");
    return nullptr;
  }
  if (IsUnitType(UT_MONSTER) && casterType == UT_PLAYER && IsImmuneToPlayer(*this, *def)) return nullptr;
  const int32_t resistFamily = def->GetAbil(3890);
  if (resistFamily > 0) {
    // Maps any number of a family of ten to its member ending in 3: 4217 / 10 * 10 + 3 = 4213.
    // That ability holds the resistance rate.
    const int32_t rate = GetAbil(static_cast<uint16_t>(resistFamily / 10 * 10 + 3));
    // A draw not above the rate resists: a rate of 0 still resists the
    // draw 0, and 9999 or more resists every draw.
    if (Kt::RandomBelow(10000) <= rate) {
      // Must be recorded before the recursion, since the nested call checks its own substitute
      // against this list.
      tried.push_back(info.iEffectNo);
      const int32_t substitute = def->GetAbil(3891);
      // A definition naming itself, or a cycle of substitutes, would recurse
      // until the stack runs out.
      if (substitute != 0 && std::find(tried.begin(), tried.end(), substitute) == tried.end()) {
        const SActArg args = info.kActArg;
        // The substitute is cast by this unit on itself, which overwrites the original caster in
        // the copied arguments. Its effect is not handed back: the caller still gets null for the
        // effect it asked for.
        AddEffectFor(substitute, 0, &args, this, 0, tried);
      }
      return nullptr;
    }
  }
  const int32_t immunity = GetAbil(4007);
  // The unit's 4007 chooses the bit and the definition's 562 is the mask: a value of 5 blocks
  // definitions with 0x20 set.
  if (immunity > 0 && HasBit(def->GetAbil(562), immunity % 32)) return nullptr;
  // Here the roles are reversed: the unit holds the mask and the definition's type chooses the
  // bit, so type 2 is blocked by 0x4.
  if (def->m_sType != 0 && HasBit(GetAbil(2010), def->m_sType % 32)) return nullptr;

  uint8_t flags = 0;
  CEffect* effect = m_kEffect.AddEffect(info, flags);
  if (effect == nullptr) return nullptr;
  if (info.dwFlags & 0x1) {
    int32_t superseded = 0;
    info.kActArg.Get(QdUnitEffectMgr::kSupersededKey, superseded);
    // Taken out before the announcement, which writes all the arguments into its message.
    info.kActArg.Remove(QdUnitEffectMgr::kSupersededKey);
    if (superseded > 0) DeleteSuperseded(superseded, info.iEffectNo);
    const int32_t extra = def->m_sType == 2 ? GetAbil(3197) : GetAbil(3196);
    // Only timed effects can be cancelled out: a duration of 5000 with an extra of -5000 leaves 0
    // and is refused, while a duration of 0 passes whatever the extra is. An effect that this call
    // did not create is left in place.
    if (def->GetDurationTime() > 0 && def->GetDurationTime() + extra <= 0) {
      // The extra duration leaves nothing: the effect does not stay.
      if (flags & QdUnitEffectMgr::kCreated) m_kEffect.DeleteEffect(effect->GetEffectKey());
      return nullptr;
    }
    if (extra != 0) {
      effect->SetAddedDuration(extra);
      // The end time is counted again from the start, because the extra is applied after the
      // manager has handled the effect.
      effect->SetEndTime(effect->GetStartTime() + effect->GetDurationTime());
    }
    // Set before the announcement so that it goes out with the flags; DeleteEffect makes the same
    // distinction on 2022 in its own message.
    if (effect->GetAbil(2022) != 3) flags |= 0x2;
    if (IsUsable() && !(flags & QdUnitEffectMgr::kKept)) AnnounceAddedEffect(*effect, info, flags);
  }
  AddCurseEffect(effect);
  // The counterpart of the false call in DeleteEffect and DeleteSuperseded; leaving either side
  // out would put the skill filters out of step with the effects.
  m_kSkill.UpdateSkillFilter(true, info.iEffectNo);
  return effect;
}

void CUnit::DeleteSuperseded(int32_t key, int32_t newEffectNo) {
  // Deleting by this number would take away the effect that was just added.
  if (key == newEffectNo) {
    tablelog::Post(tablelog::kCautionLog, 3, "CUnit::AddEffect", 1357,
                   L"CANNOT DELETE because of NewEffectNo == DeleteEffectNo, EffectNo=" + std::to_wstring(key));
    return;
  }
  Kt::Stream message(UM_EFFECT_DELETED);
  message.Push(key);
  message.Push(uint8_t{1});
  message.Push(int32_t{1});
  NotifyStream(message);
  m_kSkill.UpdateSkillFilter(false, key);
  // Goes straight to the manager instead of through DeleteEffect, so casters still registered on
  // the old effect do not hold it back.
  m_kEffect.DeleteEffect(key);
}

void CUnit::AnnounceAddedEffect(const CEffect& effect, const SEffectCreateInfo& info, uint8_t flags) {
  Kt::GUID caster;
  info.kActArg.Get(kArgCasterGuid, caster);
  int32_t announced = 0;
  info.kActArg.Get(kArgAnnounced, announced);
  Kt::Stream message(UM_EFFECT_ADDED);
  // The order of the pushes is the layout of the message, with the arguments last; whoever reads
  // it has to follow the same order.
  message.Push(effect.GetEffectKey());
  message.Push(effect.GetEffectNo());
  message.Push(caster);
  message.Push(announced);
  message.Push(info.iValue);
  message.Push(flags);
  info.kActArg.WriteToPacket(message);
  NotifyStream(message);
}

// Removes one caster per call: with two registered, the first call returns false and the second
// deletes. When no effect is found, the key itself is still passed on as the effect number to the
// filters and the manager.
bool CUnit::DeleteEffect(int32_t key, bool sameFamily) {
  if (key == 0) return false;
  int32_t number = key;
  if (CEffect* effect = GetEffect(key, sameFamily)) {
    effect->PopCaster();
    if (effect->GetCasterCount() > 0) return false;
    Kt::Stream message(UM_EFFECT_DELETED);
    message.Push(effect->GetEffectKey());
    message.Push(static_cast<uint8_t>(effect->GetAbil(2022) == 3 ? 0 : 1));
    NotifyStream(message);
    // With sameFamily the effect found may bear another number than the key, so the deletion uses
    // the number of the effect itself.
    number = effect->GetEffectNo();
  }
  m_kSkill.UpdateSkillFilter(false, number);
  return m_kEffect.DeleteEffect(number);
}

bool CUnit::CancelEffect(int32_t key, bool sameFamily) {
  CEffect* effect = GetEffect(key, sameFamily);
  if (effect == nullptr) {
    effect = m_kEffect.FindItemEffectByNo(key, sameFamily);
    // The cast also turns a null search result into null, so a miss and an effect of another class
    // both end here.
    if (dynamic_cast<CItemEffect*>(effect) == nullptr) return false;
    key = effect->GetEffectKey();
  }
  // Only effects whose 2022 is 1 or 6 can be cancelled, and a positive 3123 forbids even those.
  if (effect->GetAbil(3123) > 0) return false;
  const int32_t type = effect->GetAbil(2022);
  if (type != 1 && type != 6) return false;
  return DeleteEffect(key, sameFamily);
}

void CUnit::DeleteMarkedEffects() {
  // Walks a copy, so a deletion that alters m_kCurseEffects cannot disturb the loop.
  const std::set<int32_t> marked = m_kCurseEffects;
  for (const int32_t effectNo : marked) DeleteEffect(effectNo, false);
  m_kCurseEffects.clear();
}

// Without now the call only leaves a pending mark. Otherwise it takes types 1 and 2, and 5 on
// request; a positive 592 protects an effect in every case, while a nonzero 3121 protects it only
// when all is false.
void CUnit::ClearEffect(bool now, bool all, bool withType5) {
  if (!now) {
    m_kEffect.SetClearEffectPending(true);
    return;
  }
  const std::vector<int32_t> keys = PickEffectKeys(m_kEffect, [all, withType5](CEffect& effect) {
    const uint8_t type = effect.GetType();
    if (type != 1 && type != 2 && !(type == 5 && withType5)) return false;
    return effect.GetAbil(592) <= 0 && (all || effect.GetAbil(3121) == 0);
  });
  for (const int32_t key : keys) DeleteEffect(key, false);
  m_kEffect.SetClearEffectPending(false);
  // Type 2 was part of this pass, so a waiting curse clear is dropped as well.
  m_kEffect.SetClearCursePending(false);
  m_kEffect.SetDamaged(false);
}

// The narrower clear: type 2 only, without the 592 protection of ClearEffect, and a pending full
// clear stays pending.
void CUnit::ClearCurseEffect(bool now) {
  if (!now) {
    m_kEffect.SetClearCursePending(true);
    return;
  }
  const std::vector<int32_t> keys = PickEffectKeys(
      m_kEffect, [](CEffect& effect) { return effect.GetType() == 2 && effect.GetAbil(3121) == 0; });
  for (const int32_t key : keys) {
    tablelog::Post(tablelog::kInfoLog, 9, "CUnit::ClearCurseEffect", 2997,
                   L" Effect deleted [" + std::to_wstring(key) + L"]");
    DeleteEffect(key, false);
  }
  m_kEffect.SetClearCursePending(false);
  m_kEffect.SetDamaged(false);
}

void CUnit::ResetItemEffects() {
  // Sent with -1 alone instead of the full record of AnnounceAddedEffect, and ahead of the effects
  // that are then added again.
  Kt::Stream message(UM_EFFECT_ADDED, int32_t{-1});
  NotifyStream(message);
  AddEquipItemEffects();
}

void CUnit::AddEquipItemEffects() {
  std::list<QdItemWrapper> items;
  m_kInven.GetItemList(7, items, false);  // without a worn container the sets still refresh
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const QdItemWrapper& item : items) {
    if (item.EnchantInfo().IsBroken()) continue;
    for (uint16_t abil = 2051; abil <= 2060; ++abil) {
      const int32_t effectNo = defs.GetAbil(item.ItemNo(), abil);
      // The list ends at its first empty place: 70, 0, 80 adds only 70.
      if (effectNo <= 0) break;
      SEffectCreateInfo info;
      info.iType = 4;
      info.iEffectNo = effectNo;
      AddEffect(info);
    }
  }
  RefreshSetItemEffects();
}

void CUnit::RefreshSetItemEffects() {
  std::set<int32_t> kept;
  std::set<int32_t> dropped;
  for (const int32_t kind : {7, 11}) {
    std::list<QdItemWrapper> items;
    m_kInven.GetItemList(kind, items, false);
    CollectSetItemEffects(items, kept, dropped);
  }
  // Deletion comes first on purpose of order: a number that one container drops and the other
  // keeps ends up present. Adding first would lose it.
  for (const int32_t effectNo : dropped) DeleteEffect(effectNo, false);
  for (const int32_t effectNo : kept) {
    SEffectCreateInfo info;
    info.iType = 4;
    info.iEffectNo = effectNo;
    info.dwFlags = 0x1;
    AddEffect(info);
  }
}

void CUnit::CollectSetItemEffects(const std::list<QdItemWrapper>& items, std::set<int32_t>& kept,
                                  std::set<int32_t>& dropped) const {
  const CItemSetDefMgr& sets = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr();
  // A set of numbers, so several worn pieces of one item set are judged once.
  std::set<int32_t> setNos;
  CONT_EQUIP_ITEM equipped;
  for (const QdItemWrapper& item : items) {
    equipped.emplace(item.ItemNo(), item);
    const int32_t setNo = sets.GetItemSetNo(item.ItemNo());
    if (setNo != 0) setNos.insert(setNo);
  }
  for (const int32_t setNo : setNos) {
    const CItemSetDef* def = sets.GetDef(setNo);
    if (def == nullptr) continue;
    bool complete = false;
    const CItemSetDef* step = sets.GetWornStep(*def, equipped, this, complete);
    if (step == nullptr) continue;
    // Compares the full set's list with the worn step, place by place: with 501, 502 in the set
    // and 501, 0 in the step, 501 is kept and 502 dropped.
    for (uint16_t abil = 2051; abil <= 2060; ++abil) {
      const int32_t effectNo = def->GetAbil(abil);
      if (effectNo == 0) break;
      (effectNo == step->GetAbil(abil) ? kept : dropped).insert(effectNo);
    }
  }
}

void CUnit::SetSocketCardEffect(bool add, int32_t key1, int32_t key2) {
  const int32_t cardItemNo = QdInventoryUtil::FindSocketCardItem(key1, key2);
  if (cardItemNo == 0) return;
  // A card gives the single effect in 2051, not a list as worn items do.
  const int32_t effectNo = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetAbil(cardItemNo, 2051);
  if (effectNo <= 0) return;
  if (!add) {
    DeleteEffect(effectNo, false);
    return;
  }
  SEffectCreateInfo info;
  info.iType = 4;
  info.iEffectNo = effectNo;
  AddEffect(info);
}

void CUnit::RefreshEffectAbils() {
  std::vector<uint16_t> types;
  SAbilIterator it;
  // Collected first, as RecalcAbil writes abilities; its flag of 0 keeps the refresh silent.
  for (m_kEffect.FirstAbil(&it); m_kEffect.NextAbil(&it);) types.push_back(it.wType);
  for (const uint16_t type : types) RecalcAbil(type, 0);
}

void CUnit::RemoveFilterEffects(CUnit* caster, int32_t key) {
  const QdSkillFilter* filter = m_kSkill.GetSkillFilter(key);
  // Filters of type 1 and 2 remove nothing. Type 4 removes only effects of the same caster, so
  // without a caster it removes none.
  if (filter == nullptr || filter->GetType() <= 2) return;
  for (const int32_t effectNo : filter->GetNoList()) {
    const CEffect* effect = GetEffect(effectNo, true);
    if (effect == nullptr) continue;
    if (filter->GetType() == 4 && (caster == nullptr || effect->GetCaster() != caster->GetID())) continue;
    DeleteEffect(effectNo, true);
  }
}
