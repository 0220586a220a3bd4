/*
 * Keeps a unit's running effects in two containers, one for item effects and one for the rest, and
 * moves them through packets. AddEffect compares a new effect with a related one already there,
 * then refuses it, keeps or restarts the old one, or takes a fresh object from a pool;
 * ReadFromPacket rebuilds effects through it. The containers own their objects, which leave
 * through ReturnToPool. The summary packet drops the times and adds the CAbilObject part, and the
 * stream does not say which form it has, so writer and reader must be given the same flag.
 */
#include "rules/skills/QdUnitEffectMgr.h"

#include <string>
#include <vector>

#include "base/memory/TObjectPool.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/NeutralRegistry.h"
#include "base/util/TimeUnits.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint8_t kTypeNone = 0;
constexpr uint8_t kTypePlaceholder = 4;
// The smallest entry of the record: type, number, value, list count and
// argument 17.
constexpr uint64_t kMinEntrySize = 17;

Kt::TObjectPool<CEffect>& EffectPool() {
  static Kt::TObjectPool<CEffect> pool;
  return pool;
}
Kt::TObjectPool<CItemEffect>& ItemEffectPool() {
  static Kt::TObjectPool<CItemEffect> pool;
  return pool;
}

QdUnitEffectMgr::EffectGone& EffectGoneHook() {
  // One hook serves all managers; as a function's static it is ready at its first use, whenever
  // that comes.
  static QdUnitEffectMgr::EffectGone gone = nullptr;
  return gone;
}

const CEffectDefMgr& EffectDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr(); }

void LogItemNo(int32_t itemNo, uint8_t type, int32_t effectNo, int32_t value, int32_t elapsed, int32_t interval) {
  rulelog::PostText(tablelog::kInfoLog, 5,
                    L"EFFECT_TYPE_ITEM ItemNo == " + std::to_wstring(itemNo) + L" ! Type:" + std::to_wstring(type) +
                        L" EffectNo:" + std::to_wstring(effectNo) + L" Value:" + std::to_wstring(value) + L" Time:" +
                        std::to_wstring(elapsed) + L" Interval:" + std::to_wstring(interval));
}

void LogTypeNone(int32_t effectNo) {
  rulelog::VerifyInfo(5, "QdUnitEffectMgr::AddEffect", __LINE__,
                      L"Effect Type is EFFECT_TYPE_NONE, ID[" + std::to_wstring(effectNo) + L"]");
}

CEffect* FirstMatch(const QdUnitEffectMgr::CONT_EFFECT& effects, int32_t key, bool sameFamily) {
  for (const auto& [at, effect] : effects) {
    if (effect->IsSameEffect(key, sameFamily)) return effect;
  }
  return nullptr;
}

}  // namespace

void QdUnitEffectMgr::SetEffectGoneHook(EffectGone gone) { EffectGoneHook() = gone; }

void QdUnitEffectMgr::ReturnToPool(CEffect* effect) {
  // The hook must run before the object goes back to its pool, as it is handed the pointer. The
  // object's class, not its type field, then picks the pool, so it returns to the one that made
  // it.
  if (EffectGoneHook() != nullptr) EffectGoneHook()(effect);
  if (auto* item = dynamic_cast<CItemEffect*>(effect)) {
    ItemEffectPool().Delete(item);
  } else {
    EffectPool().Delete(effect);
  }
}

void QdUnitEffectMgr::Clear() {
  // Objects are returned before the containers are emptied, because clearing a container of
  // pointers frees none of them.
  for (auto& [key, effect] : m_kEffect) ReturnToPool(effect);
  for (auto& [key, effect] : m_kItemEffect) ReturnToPool(effect);
  m_kEffect.clear();
  m_kItemEffect.clear();
  m_bClearEffectPending = m_bClearCursePending = m_bDamaged = false;
  m_iAcceptKey = 0;
  ClearAbil();
}

CEffect* QdUnitEffectMgr::AddEffect(SEffectCreateInfo& info, uint8_t& result) {
  if (info.iEffectNo <= 0) return nullptr;
  // An effect without a definition skips this check and goes on.
  if (const CEffectDef* def = EffectDefs().GetDef(info.iEffectNo)) {
    int32_t accept = 0;
    info.kActArg.Get(kAcceptKey, accept);
    if (!def->IsAllowedValue(accept)) return nullptr;
  }
  uint8_t type = static_cast<uint8_t>(info.iType);
  if (type == kTypeNone) LogTypeNone(info.iEffectNo);
  // The type from the effect's definition replaces the placeholder, since the type decides the
  // pool and the container below.
  if (type == kTypePlaceholder) type = static_cast<uint8_t>(EffectDefs().GetAbil(info.iEffectNo, 2022));
  int32_t key = info.iEffectNo;
  // An item number among the arguments replaces the effect number as the key, so item effects are
  // filed by item.
  info.kActArg.Get(SActArg::kItemNo, key);

  // Written only from here on: the refusals above leave the caller's value as it was.
  result = 0;
  if (CEffect* existing = FindEffect(key, true)) {
    // With level 3 running, a new level 2 is refused, another level 3 keeps or restarts the old
    // effect, and level 4 goes on to a new object.
    const int32_t level =
        type == CItemEffect::kItemEffectType ? CItemEffect::GetLevel(key) : CEffect::GetLevel(key);
    const int32_t oldLevel = existing->GetLevel();
    if (oldLevel > level) return nullptr;
    if (oldLevel == level) {
      if (EffectDefs().GetAbil(info.iEffectNo, 2050) != 0) {
        result |= kKept;
        return existing;
      }
      existing->Begin(info, true);
      result |= kRestarted;
      return existing;
    }
    // The old effect is not removed here; its key is handed back in the caller's info along with
    // the kSuperseded bit.
    if ((info.dwFlags & 1) != 0) {
      result |= kSuperseded;
      info.kActArg.Set(kSupersededKey, existing->GetEffectKey());
    }
  }

  CEffect* effect = nullptr;
  if (type == CItemEffect::kItemEffectType) {
    effect = ItemEffectPool().New();
  } else {
    effect = EffectPool().New();
  }
  effect->Clear();
  // A key already in the container refuses the new object, which goes back to its pool, and the
  // hook is called for it as well.
  if (!GetContainer(type).emplace(key, effect).second) {
    ReturnToPool(effect);
    return nullptr;
  }
  // The copy carries the resolved type and drops the superseded key, which stays in the caller's
  // info only.
  SEffectCreateInfo begin = info;
  begin.iType = type;
  begin.kActArg.Remove(kSupersededKey);
  effect->Begin(begin, false);
  result |= kCreated;
  return effect;
}

int32_t QdUnitEffectMgr::WrittenItemNo(const CEffect* effect, const char* function) {
  const auto* item = dynamic_cast<const CItemEffect*>(effect);
  if (item == nullptr) {
    rulelog::VerifyInfo(5, function, __LINE__,
                        L"EFFECT_TYPE_ITEM but cannot dynamic_cast<CItemEffect*> EffectID[" +
                            std::to_wstring(effect->GetEffectNo()) + L"]");
  }
  // Zero stands for an object of the wrong class, so the field is written either way and the
  // reader stays in step; ReadFromPacket then refuses that entry.
  const int32_t itemNo = item != nullptr ? item->GetItemNo() : 0;
  if (itemNo == 0) {
    LogItemNo(itemNo, effect->GetType(), effect->GetEffectNo(), effect->GetValue(), effect->GetElapsedTime(),
              effect->GetTickTime());
  }
  return itemNo;
}

// An item effect found by its key (the item number) goes, and then the
// first one whose effect number is the key: only that second one answers true.
bool QdUnitEffectMgr::DeleteEffect(int32_t key) {
  // An ordinary effect with this key ends the call, and the item effects are not looked at.
  auto found = m_kEffect.find(key);
  if (found != m_kEffect.end()) {
    ReturnToPool(found->second);
    m_kEffect.erase(found);
    return true;
  }
  found = m_kItemEffect.find(key);
  if (found != m_kItemEffect.end()) {
    ReturnToPool(found->second);
    m_kItemEffect.erase(found);
  }
  for (auto it = m_kItemEffect.begin(); it != m_kItemEffect.end(); ++it) {
    if (it->second->GetEffectNo() != key) continue;
    ReturnToPool(it->second);
    // The loop must end here, since the erased iterator can no longer be advanced.
    m_kItemEffect.erase(it);
    return true;
  }
  return false;
}

CEffect* QdUnitEffectMgr::GetEffect(int32_t key) const {
  auto found = m_kEffect.find(key);
  if (found != m_kEffect.end()) return found->second;
  found = m_kItemEffect.find(key);
  return found != m_kItemEffect.end() ? found->second : nullptr;
}

CEffect* QdUnitEffectMgr::FindEffect(int32_t key, bool sameFamily) const {
  // Ordinary effects are searched first, so one of them wins over a matching item effect.
  if (CEffect* effect = FirstMatch(m_kEffect, key, sameFamily)) return effect;
  return FirstMatch(m_kItemEffect, key, sameFamily);
}

CEffect* QdUnitEffectMgr::FindPendingEffect(int32_t effectNo, bool sameFamily) const {
  // Across the wrap, now 4294967290 and start 10 give a distance of 16, so that effect is still
  // pending. A start equal to now is not.
  const uint32_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  SIterator it;
  FirstEffect(it);
  while (CEffect* effect = NextEffect(it)) {
    // The clock wraps: a start ahead of now is a positive signed distance.
    if (static_cast<int32_t>(static_cast<uint32_t>(effect->GetStartTime()) - now) <= 0) continue;
    // Item effects match by their exact effect number only, even when the family is asked for.
    const bool ordinary = effect->GetType() != CItemEffect::kItemEffectType;
    if (effect->GetEffectNo() == effectNo || (sameFamily && ordinary && effect->IsSameEffect(effectNo, true))) {
      return effect;
    }
  }
  return nullptr;
}

CEffect* QdUnitEffectMgr::FindItemEffect(int32_t key, bool sameFamily) const {
  return FirstMatch(m_kItemEffect, key, sameFamily);
}

CEffect* QdUnitEffectMgr::FindItemEffectByNo(int32_t effectNo, bool /*sameFamily*/) const {
  for (const auto& [key, effect] : m_kItemEffect) {
    if (effect->GetEffectNo() == effectNo) return effect;
  }
  return nullptr;
}

bool QdUnitEffectMgr::IsItemEffect(int32_t key, bool /*unused*/) const {
  // The key may be an item number, which is the container's own key, or the number of an effect
  // inside.
  return m_kItemEffect.count(key) != 0 || FindItemEffectByNo(key, false) != nullptr;
}

CEffect* QdUnitEffectMgr::NextEffect(SIterator& it) const {
  // One cursor serves both containers: when the ordinary effects run out it moves to the items,
  // and at their end this and further calls give null.
  if (!it.itemPhase && it.pos == m_kEffect.end()) it = {m_kItemEffect.begin(), true};
  if (it.itemPhase && it.pos == m_kItemEffect.end()) return nullptr;
  return (it.pos++)->second;
}

void QdUnitEffectMgr::WriteToPacket(Kt::Stream& stream, bool summary) {
  stream.Push(m_iAcceptKey);
  const size_t countAt = stream.WrPos();
  const uint32_t total = static_cast<uint32_t>(m_kEffect.size() + m_kItemEffect.size());
  // The total is provisional, as types 3, 7 and 8 are skipped below. With five effects, one of
  // them of type 7, 5 is pushed here and overwritten with 4 at countAt.
  stream.Push(total);
  uint32_t written = 0;
  QdGameClock& clock = Kt::TSingleton<QdGameClock>::Instance();
  SIterator it;
  FirstEffect(it);
  while (CEffect* effect = NextEffect(it)) {
    const uint8_t type = effect->GetType();
    if (type == 3 || type == 7 || type == 8) continue;
    if (type == kTypeNone) LogTypeNone(effect->GetEffectNo());
    stream.Push(type);
    stream.Push(effect->GetEffectNo());
    stream.Push(effect->GetValue());
    stream.Push(static_cast<uint32_t>(effect->GetLinkedEffects().size()));
    for (int32_t linked : effect->GetLinkedEffects()) stream.Push(linked);
    if (!summary) {
      if (!effect->GetExpireTime().IsNull()) {
        Kt::TimeStamp now;
        clock.GetLocalTime(now);
        const int64_t seconds = Kt::DiffTimeStamp(effect->GetExpireTime(), now, 10000000);
        // The end time is restated on the server clock in milliseconds and stored in the effect,
        // so writing changes it: 90 seconds left at server time 50000 gives 140000.
        effect->SetEndTime(static_cast<int32_t>(clock.GetServerElapsedTime() + seconds * 1000));
      }
      stream.Push(effect->GetElapsedTime());
      stream.Push(effect->GetTickTime());
      stream.Push(effect->GetStartTime());
      stream.Push(effect->GetEndTime());
      stream.Push(effect->GetExpireTime());
    }
    if (type == CItemEffect::kItemEffectType) stream.Push(WrittenItemNo(effect, "QdUnitEffectMgr::WriteToPacket"));
    // Pushed for each written entry, of item type or not, because the reader expects it at the end
    // of every record.
    int32_t carried = 0;
    effect->GetActArg(kCarriedValue, carried);
    stream.Push(carried);
    ++written;
  }
  if (written != total) stream.ModifyData(countAt, &written, sizeof(written));
  if (summary) CAbilObject::WriteToPacket(stream);
}

// A failed read inside a record does not stop the reader: each record is
// offered with what was read. Only a count the stream cannot hold is not
// walked, so that a peer cannot make the reader spin.
bool QdUnitEffectMgr::ReadFromPacket(Kt::Stream& stream, bool summary) {
  Clear();
  int32_t accept = 0;
  uint32_t count = 0;
  stream.Pop(accept);
  if (!stream.PopCount(count, kMinEntrySize)) count = 0;
  for (uint32_t i = 0; i < count; ++i) {
    SEffectCreateInfo info;
    // The accept value stands once at the head of the packet but goes into each entry's arguments,
    // where AddEffect tests it against the effect's definition.
    if (accept != 0) info.kActArg.Set(kAcceptKey, accept);
    uint8_t type = 0;
    uint32_t listCount = 0;
    stream.Pop(type);
    stream.Pop(info.iEffectNo);
    stream.Pop(info.iValue);
    std::vector<int32_t> linked;
    if (stream.PopCount(listCount, sizeof(int32_t)) && listCount != 0) {
      linked.resize(listCount);
      stream.Pop(linked.data(), listCount * sizeof(int32_t));
    }
    info.iType = type;
    if (!summary) {
      stream.Pop(info.iElapsedTime);
      stream.Pop(info.iTickTime);
      stream.Pop(info.iStartTime);
      stream.Pop(info.iEndTime);
      stream.Pop(info.kExpireTime);
    }
    bool refused = false;
    if (type == CItemEffect::kItemEffectType) {
      int32_t itemNo = 0;
      stream.Pop(itemNo);
      info.kActArg.Set(SActArg::kItemNo, itemNo);
      // The refusal waits until the carried value is read; skipping the entry at once would start
      // the next one four bytes early.
      refused = itemNo <= 0;
      if (refused) LogItemNo(itemNo, type, info.iEffectNo, info.iValue, info.iElapsedTime, info.iTickTime);
    }
    int32_t carried = 0;
    stream.Pop(carried);
    if (carried > 0) info.kActArg.Set(kCarriedValue, carried);
    if (refused) continue;
    uint8_t result = 0;
    // AddEffect may answer an effect that was already there, which then gets these links.
    if (CEffect* effect = AddEffect(info, result)) effect->SetLinkedEffects(linked);
  }
  if (summary) CAbilObject::ReadFromPacket(stream);
  return true;
}

NEUTRAL_HOOK(QdUnitEffectMgr, SetEffectGoneHook, [] { return EffectGoneHook() != nullptr; });
