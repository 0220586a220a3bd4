/*
 * Keeps the list of status effects on an actor and runs their scripts at the beginning, on each
 * tick and at the end. An effect's key links its entry in the list with its timer, and for pets
 * with the set of kept slots. A separate map gives each particle key a negative slot number.
 * Scripts may change these lists while they run, so entries are copied or looked up again around
 * each call. The stun flag is kept here too.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

// The script's name is the effect's base name plus the suffix. An effect without a script, or a
// missing hook, makes this do nothing.
void RunStatusEffectScript(const QdActor::SStatusEffect& kEffect, const char* pcSuffix, QdActor* pkActor,
                           double dValue) {
  const auto& script = ActorServices::Get().statusEffectScript;
  if (!kEffect.kScript.empty() && script) script(kEffect.kScript + pcSuffix, pkActor, kEffect.iEffectNo, dValue);
}

const CEffectDef* StatusEffectDef(int32_t iEffectNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
}

// Shared by all actors, so two actors do not get the same number until the counter wraps. The
// first slot taken is -1, then -2.
int32_t g_iLastStatusEffectSlot = 0;

// Down from -1; past the lowest it starts again.
int32_t TakeStatusEffectSlot() {
  // The lowest value is tested before subtracting, as going below it would overflow a signed
  // integer.
  g_iLastStatusEffectSlot = g_iLastStatusEffectSlot == INT32_MIN ? -1 : g_iLastStatusEffectSlot - 1;
  return g_iLastStatusEffectSlot;
}

}  // namespace

// Keys are not checked for duplicates; adding one twice lists it twice. The effect is listed
// before "_Begin" runs, so the script can already find it.
void QdActor::AddStatusEffect(const SStatusEffect& kEffect) {
  m_kStatusEffects.push_back(kEffect);
  if (GetUnitType() == UT_PET) m_kKeptEffectSlots.insert(KeptEffectSlot(kEffect.iKey));
  if (kEffect.kScript.empty()) return;
  RunStatusEffectScript(kEffect, "_Begin", this, kEffect.iEffectKey);
  const CEffectDef* pkDef = StatusEffectDef(kEffect.iEffectNo);
  // Intervals are in milliseconds and kept in seconds: 1500 becomes 1.5. An effect without a
  // script has returned above and gets no timer.
  if (pkDef != nullptr && pkDef->GetInterval() != 0) {
    m_kStatusEffectTicks.push_back({kEffect.iKey, static_cast<float>(pkDef->GetInterval()) * 0.001f, 0.0f});
  }
}

// The kept slot and the timer go first, even when no effect with the key is listed, so "_End" runs
// with the ticking already stopped.
void QdActor::RemoveStatusEffect(int32_t iKey) {
  m_kKeptEffectSlots.erase(KeptEffectSlot(iKey));
  const auto kTick = std::find_if(m_kStatusEffectTicks.begin(), m_kStatusEffectTicks.end(),
                                  [iKey](const SStatusEffectTick& kEntry) { return kEntry.iKey == iKey; });
  if (kTick != m_kStatusEffectTicks.end()) m_kStatusEffectTicks.erase(kTick);
  const auto kFound = std::find_if(m_kStatusEffects.begin(), m_kStatusEffects.end(), [iKey](const SStatusEffect& kEntry) {
    return kEntry.iKey == iKey && !kEntry.bEnding;
  });
  if (kFound == m_kStatusEffects.end()) return;
  // "_End" sees its instance still listed; a removal of the same key from
  // within it finds nothing more to end.
  kFound->bEnding = true;
  // A copy, because the script may grow or shrink the vector and leave kFound dangling.
  const SStatusEffect kEffect = *kFound;
  RunStatusEffectScript(kEffect, "_End", this, kEffect.iEffectKey);
  // The script may have changed the list: the instance is looked up again.
  const auto kEnded = std::find_if(m_kStatusEffects.begin(), m_kStatusEffects.end(),
                                   [iKey](const SStatusEffect& kEntry) { return kEntry.iKey == iKey && kEntry.bEnding; });
  if (kEnded != m_kStatusEffects.end()) m_kStatusEffects.erase(kEnded);
}

// A particle key keeps its slot until released; after that, the next request draws a new number.
int32_t QdActor::StatusEffectSlot(int64_t iParticleKey) {
  const auto kFound = m_kStatusEffectSlots.find(iParticleKey);
  if (kFound != m_kStatusEffectSlots.end()) return kFound->second;
  return m_kStatusEffectSlots.emplace(iParticleKey, TakeStatusEffectSlot()).first->second;
}

// iSlot is written only when true is returned.
bool QdActor::ReleaseStatusEffectSlot(int64_t iParticleKey, int32_t& iSlot) {
  const auto kFound = m_kStatusEffectSlots.find(iParticleKey);
  if (kFound == m_kStatusEffectSlots.end()) return false;
  iSlot = kFound->second;
  m_kStatusEffectSlots.erase(kFound);
  return true;
}

bool QdActor::IsKeptEffectSlot(int32_t iSlot) const {
  // The map is keyed by particle, so finding a slot means walking its values.
  for (const auto& [iParticleKey, iTaken] : m_kStatusEffectSlots) {
    if (iTaken != iSlot) continue;
    // Rounds the particle key down to the first key of its effect's block, which is what the kept
    // set is searched for. If a block held 100 keys, 512 would become 500.
    return m_kKeptEffectSlots.count(iParticleKey - iParticleKey % kParticleKeysPerEffect) != 0;
  }
  return false;
}

// A tick's script may add or remove status effects: the ticks are walked by
// key over a copy, each looked up again, and the script gets a copy of its
// effect.
void QdActor::RunStatusEffectTicks(float fTime, float) {
  std::vector<int32_t> kKeys;
  kKeys.reserve(m_kStatusEffectTicks.size());
  for (const SStatusEffectTick& kTick : m_kStatusEffectTicks) kKeys.push_back(kTick.iKey);
  for (int32_t iKey : kKeys) {
    const auto kTick = std::find_if(m_kStatusEffectTicks.begin(), m_kStatusEffectTicks.end(),
                                    [iKey](const SStatusEffectTick& kEntry) { return kEntry.iKey == iKey; });
    if (kTick == m_kStatusEffectTicks.end()) continue;
    // An interval of 0 does not tick. Otherwise a tick is due once the full interval has passed;
    // after 3.5 seconds with an interval of 1 it runs once, not three times.
    if (kTick->fInterval == 0.0f || kTick->fInterval > fTime - kTick->fLastTick) continue;
    // Stored before the script runs, since the script may change the timers and invalidate kTick.
    kTick->fLastTick = fTime;
    if (const SStatusEffect* pkEffect = FindStatusEffect(iKey)) {
      const SStatusEffect kEffect = *pkEffect;
      RunStatusEffectScript(kEffect, "_OnTick", this, fTime);
    }
  }
}

// The pointer leads into the vector and holds only until the list changes. An effect that is
// ending is still found.
const QdActor::SStatusEffect* QdActor::FindStatusEffect(int32_t iKey) const {
  for (const SStatusEffect& kEffect : m_kStatusEffects) {
    if (kEffect.iKey == iKey) return &kEffect;
  }
  return nullptr;
}

// Without a pilot no effect is found, so the two getters below return 0 and an empty string.
const QdActor::SStatusEffect* QdActor::FindStartEffect(const std::string& kActionID) const {
  if (GetPilot() == nullptr) return nullptr;
  for (const SStatusEffect& kEffect : m_kStatusEffects) {
    if (kEffect.kStartActionID == kActionID) return &kEffect;
  }
  return nullptr;
}

bool QdActor::CheckStatusEffectExist(const std::string& kXmlID) const {
  if (GetPilot() == nullptr) return false;
  return std::any_of(m_kStatusEffects.begin(), m_kStatusEffects.end(),
                     [&kXmlID](const SStatusEffect& kEffect) { return kEffect.kXmlID == kXmlID; });
}

bool QdActor::CheckStatusEffectTypeExist(uint8_t byType) const {
  return std::any_of(m_kStatusEffects.begin(), m_kStatusEffects.end(), [byType](const SStatusEffect& kEffect) {
    const CEffectDef* pkDef = StatusEffectDef(kEffect.iEffectNo);
    // An effect whose definition is missing matches no type.
    return pkDef != nullptr && pkDef->m_sType == byType;
  });
}

int32_t QdActor::GetStartEffectSave(const std::string& kActionID) const {
  const SStatusEffect* pkEffect = FindStartEffect(kActionID);
  return pkEffect != nullptr ? pkEffect->iSetEffectID : 0;
}

std::string QdActor::GetStartParamID(const std::string& kActionID) const {
  const SStatusEffect* pkEffect = FindStartEffect(kActionID);
  return pkEffect != nullptr ? pkEffect->kParamValue : std::string();
}

// The first effect with the number decides: if it lacks the key the result is empty, even if a
// later one has it.
std::string QdActor::GetStatusEffectParam(int32_t iEffectNo, const std::string& kKey) const {
  for (const SStatusEffect& kEffect : m_kStatusEffects) {
    if (kEffect.iEffectNo != iEffectNo) continue;
    const auto kFound = kEffect.kParams.find(kKey);
    return kFound != kEffect.kParams.end() ? kFound->second : std::string();
  }
  return std::string();
}

// Writes to the same first effect that the getter reads, adding the key if needed. Without such an
// effect the value is dropped.
void QdActor::SetStatusEffectParam(int32_t iEffectNo, const std::string& kKey, const std::string& kValue) {
  for (SStatusEffect& kEffect : m_kStatusEffects) {
    if (kEffect.iEffectNo != iEffectNo) continue;
    kEffect.kParams[kKey] = kValue;
    return;
  }
}

// The stun action is reserved only on the change from not stunned to stunned, so repeated calls do
// not restart it. Ending a stun only clears the flag.
void QdActor::SetStun(bool bStun) {
  if (!m_bStun && bStun) ReserveTransitAction("a_stun", 0);
  m_bStun = bStun;
}
