/*
 * Holds the outcome of an action on one target and turns it into bytes and back. WriteToPacket and
 * ReadFromPacket must keep the same field order and flag bits, because nothing in the stream names
 * a field. Attached effects, element marks and the server-side and client-side extras stay out of
 * the packet, so reading leaves them as they were.
 */
#include "rules/skills/QdActionResult.h"

#include <algorithm>
#include <cstring>

#include "base/text/Stream.h"
#include "base/util/Random.h"

// QdActionResultVector calls this on results it takes from the pool, so a new field has to be
// reset here as well.
void QdActionResult::Init() {
  m_bMissed = m_bComic = m_bDead = m_bInvalid = m_bDodged = m_bCritical = m_bHasRemainHP = false;
  m_bEffectFailed = m_bSetHPOnly = m_bEffectApplied = m_bRollFlag = false;
  m_byBlocked = m_byExtraCode = 0;
  m_iValue = m_iRemainHP = m_iExtraValue = m_iAbsorbedDamage = 0;
  m_bIgnoreDefence = m_bNoDamageAction = m_bDamageAction = m_bGuardianDamage = false;
  m_byABVIndex = 0;
  m_iSilent = 0;
  m_bConfirmed = false;
  m_kEffects.clear();
  m_kAttachedEffects.clear();
  ClearAbil();
  std::fill(std::begin(m_bElementMark), std::end(m_bElementMark), false);
}

int32_t QdActionResult::GetEffect(int index) const {
  return index >= 0 && index < GetEffectNum() ? m_kEffects[index] : 0;
}

// The pointer goes into the vector's storage, so adding or clearing attached effects can
// invalidate it.
const std::pair<int32_t, int32_t>* QdActionResult::GetAttachedEffect(int index) const {
  return index >= 0 && index < GetAttachedEffectCount() ? &m_kAttachedEffects[index] : nullptr;
}

void QdActionResult::SetElementMark(int kind, bool set) {
  if (kind >= 1 && kind <= kElementKinds) m_bElementMark[kind - 1] = set;
}

bool QdActionResult::GetElementMark(int kind) const {
  return kind >= 1 && kind <= kElementKinds && m_bElementMark[kind - 1];
}

void QdActionResult::RollElementMark(const CUnit* owner, const int32_t (&rates)[kElementKinds]) {
  if (owner == nullptr || std::all_of(std::begin(rates), std::end(rates), [](int32_t rate) { return rate == 0; })) {
    return;
  }
  int best = 0;
  for (int i = 1; i < kElementKinds; ++i) {
    if (rates[i] > rates[best]) best = i;
  }
  // Old marks go before the roll, so a failed roll leaves none set, whereas the early return above
  // keeps them.
  std::fill(std::begin(m_bElementMark), std::end(m_bElementMark), false);
  const int32_t roll = Kt::RandomBelow(100000) % 10000;
  // The division comes first and drops the remainder: rate 1250 gives 12 and a threshold of 6000.
  // From rate 2000 the threshold is 10000 and the roll cannot fail.
  const int64_t threshold = int64_t{rates[best] / 100} * 500;
  if (roll <= threshold) m_bElementMark[best] = true;
}

void QdActionResult::WriteToPacket(Kt::Stream& stream) const {
  // The missed flag fills both 0x01 and 0x20, so a missed critical alone gives 0x61.
  const uint8_t flags1 = (m_bMissed ? 0x01 : 0) | (m_bComic ? 0x02 : 0) | (m_bDead ? 0x04 : 0) |
                         (m_bInvalid ? 0x08 : 0) | (m_bDodged ? 0x10 : 0) | (m_bMissed ? 0x20 : 0) |
                         (m_bCritical ? 0x40 : 0) | (m_bHasRemainHP ? 0x80 : 0);
  const uint8_t flags2 = (m_bEffectFailed ? 0x01 : 0) | (m_bSetHPOnly ? 0x02 : 0) | (m_bEffectApplied ? 0x04 : 0) |
                         (m_bRollFlag ? 0x08 : 0);
  stream.Push(flags1);
  stream.Push(flags2);
  CAbilObject::WriteToPacket(stream);
  // The reader stops at the same point, so an invalid result must not push anything more.
  if (m_bInvalid) return;
  stream.Push(m_iValue);
  stream.Push(m_iRemainHP);
  stream.Push(static_cast<uint32_t>(m_kEffects.size()));
  if (!m_kEffects.empty()) stream.Push(m_kEffects.data(), m_kEffects.size() * sizeof(int32_t));
  stream.Push(m_byExtraCode);
  stream.Push(m_iExtraValue);
  stream.Push(m_byBlocked);
}

bool QdActionResult::ReadFromPacket(Kt::Stream& stream) {
  uint8_t flags1 = 0, flags2 = 0;
  if (!stream.Pop(flags1) || !stream.Pop(flags2)) return false;
  m_bComic = (flags1 & 0x02) != 0;
  m_bDead = (flags1 & 0x04) != 0;
  m_bInvalid = (flags1 & 0x08) != 0;
  m_bDodged = (flags1 & 0x10) != 0;
  m_bMissed = (flags1 & 0x20) != 0;  // the second copy decides
  m_bCritical = (flags1 & 0x40) != 0;
  m_bHasRemainHP = (flags1 & 0x80) != 0;
  m_bEffectFailed = (flags2 & 0x01) != 0;
  m_bSetHPOnly = (flags2 & 0x02) != 0;
  m_bEffectApplied = (flags2 & 0x04) != 0;
  m_bRollFlag = (flags2 & 0x08) != 0;
  if (!CAbilObject::ReadFromPacket(stream)) return false;
  if (m_bInvalid) return true;
  // A false from here on leaves the flags and abilities already overwritten; the object is not
  // rolled back.
  if (!stream.Pop(m_iValue) || !stream.Pop(m_iRemainHP)) return false;
  m_kEffects.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(int32_t))) return false;
  m_kEffects.resize(count);
  if (count != 0 && !stream.Pop(m_kEffects.data(), count * sizeof(int32_t))) return false;
  return stream.Pop(m_byExtraCode) && stream.Pop(m_iExtraValue) && stream.Pop(m_byBlocked);
}
