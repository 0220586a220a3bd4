// Recalculation of derived abilities and the unit's combat bookkeeping:
// shot records, the groggy gauge and small ability rules.
#include <algorithm>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/Clock.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"

// Types 106 and 107 return from inside the switch, so they never reach SendAbil; for the rest,
// sendFlags of 0 recalculates silently.
void CUnit::RecalcAbil(uint16_t type, int32_t sendFlags) {
  switch (type) {
    case 106: {
      auto clearInvenTotals = [this] {
        std::vector<uint16_t> types;
        SAbilIterator it;
        for (m_kInven.FirstAbil(&it); m_kInven.NextAbil(&it);) types.push_back(it.wType);
        for (const uint16_t t : types) SetAbil(GetCalculateAbilType(t), 0, false, false);
      };
      // Cleared before and after the refresh: the first pass reaches totals of abilities the
      // inventory is about to lose, the second those it has just gained.
      clearInvenTotals();
      RefreshInvenAbil();
      clearInvenTotals();
      RecalcAllAbil();
      Kt::Stream message(UM_INVEN_RECALCULATED);
      NotifyStream(message);
      return;
    }
    case 107: {
      // Types are gathered first so that SetAbil does not run while the iterator is still walking
      // the abilities.
      std::vector<uint16_t> types;
      SAbilIterator it;
      for (FirstAbil(&it); NextAbil(&it);) {
        if (IsCalculateAbil(it.wType)) types.push_back(it.wType);
      }
      for (const uint16_t t : types) SetAbil(t, 0, false, false);
      return;
    }
    case 2013: case 2014: case 2021: {
      const int32_t value = m_kEffect.GetAbil(type);
      SetAbil(type, value, false, false);
      if (type == 2013) m_kSkill.SetCoolTimeAdd(value);
      if (type == 2014) m_kSkill.SetCoolTimeRate(value);
      if (type == 2021) m_kSkill.SetCastTimeAdd(value);
      break;
    }
    case 9041: case 9042: case 9043:
      SetAbil(9043, 0, false, false);
      SetAbil(7003, 0, false, false);
      break;
    case 9051: case 9052: case 9053:
      SetAbil(9053, 0, false, false);
      SetAbil(7023, 0, false, false);
      break;
    default: {
      const uint16_t calculated = GetCalculateAbilType(type);
      // These four are computed at once; other calculated types are only set to 0, and a type
      // without a calculated counterpart is computed itself.
      if (calculated == 7043 || calculated == 7053 || calculated == 7063 || calculated == 7073) {
        CalculateAbil(calculated);
      } else if (calculated != 0) {
        SetAbil(calculated, 0, false, false);
      } else {
        CalculateAbil(type);
      }
      break;
    }
  }
  if (sendFlags != 0) SendAbil(type, static_cast<uint32_t>(sendFlags));
}

// A key already present keeps its first record and yields false. The counts are widened to
// byTargetSlots because CheckShotHit indexes them after checking the slot against that number
// alone.
bool CUnit::AddShotRecord(int32_t key, const SShotRecord& record) {
  auto inserted = m_kShotRecords.emplace(key, record);
  if (!inserted.second) return false;
  std::vector<uint8_t>& counts = inserted.first->second.kHitCounts;
  if (counts.size() < record.byTargetSlots) counts.resize(record.byTargetSlots, 0);
  return true;
}

Kt::HRESULT CUnit::CheckShotHit(int32_t actionNo, int32_t key, uint8_t slot, const POINT3& point, int32_t radius,
                                bool count) {
  auto found = m_kShotRecords.find(key);
  if (found == m_kShotRecords.end()) return E_SHOT_NOT_FOUND;
  SShotRecord& shot = found->second;
  if (shot.iActionNo != actionNo) return E_SHOT_OTHER_ACTION;
  if (slot >= shot.byTargetSlots) return E_SHOT_BAD_SLOT;
  if (count) {
    if (shot.kHitCounts[slot] >= shot.byHitsPerSlot) return E_SHOT_SLOT_FULL;
    ++shot.kHitCounts[slot];
  }
  const float dx = point.x - shot.kOrigin.x, dy = point.y - shot.kOrigin.y, dz = point.z - shot.kOrigin.z;
  // The distance stays squared, so fRange is compared on that scale: an offset of (30, 40, 0)
  // gives 2500, radius 10 takes off 300, and 2200 must not exceed fRange.
  const float distance = dx * dx + dy * dy + dz * dz;
  const float r = static_cast<float>(radius);
  if (distance - 3.0f * r * r > shot.fRange) return E_SHOT_OUT_OF_RANGE;
  return 0;
}

void CUnit::ExpireShotRecords(uint32_t time) {
  // Stops at the first record later than time; expired ones behind it in the container's order
  // wait for another call.
  auto it = m_kShotRecords.begin();
  while (it != m_kShotRecords.end() && it->second.iTime <= time) it = m_kShotRecords.erase(it);
}

int32_t CUnit::GetGroggyRecoveryValue(float rate) const {
  const float phaseRate = static_cast<float>(GetGroggyPhaseRate());
  // The cast truncates toward zero: phase rate 5, rate 0.1 and factor 1 give -0.5, hence 0, which
  // UpdateGroggyGauge takes as no recovery.
  return static_cast<int32_t>(phaseRate * rate * -GetGroggyFactor(this));
}

int32_t CUnit::UpdateGroggyGauge(uint32_t elapsed, float rate) {
  if (IsDead() || rate <= 0.0f || GetAbil(3381) == 0) return 0;
  const int32_t interval = GetAbil(7713);
  const int32_t step = GetGroggyRecoveryValue(rate);
  // An interval of 0 would take nothing off the timer, and one call would run the gauge to its
  // bound.
  if (interval <= 0 || step == 0) {
    m_iGaugeRegenTime = 0;
    return 0;
  }
  m_iGaugeRegenTime += elapsed;
  const int32_t maximum = GetAbil(3381);
  // Catches up on every interval passed: timer 2500, interval 1000, gauge 15 and step -10 go to 5,
  // then 0, leaving 500 on the timer. A gauge already at its bound zeroes the timer, which ends
  // the loop.
  while (m_iGaugeRegenTime > static_cast<uint32_t>(interval)) {
    const int32_t gauge = GetAbil(6331);
    const int32_t next = std::min(std::max(gauge + step, 0), maximum);
    if (next == gauge) {
      m_iGaugeRegenTime = 0;
    } else {
      SetAbil(6331, next, false, false);
      m_iGaugeRegenTime -= static_cast<uint32_t>(interval);
    }
  }
  return 0;
}

bool CUnit::ConsumeAbil6334(int32_t amount) {
  const int32_t left = GetAbil(6334);
  if (left == 0) return false;
  const int32_t next = std::max(left - amount, 0);
  // Reaching 0 also clears 7701 and sends it, before 6334 itself is written.
  if (next < 1) {
    SetAbil(7701, 0, false, false);
    RecalcAbil(7701, 3);
  }
  return SetAbil(6334, next, false, false);
}

int32_t CUnit::GetAbil3003Scaled() const {
  // 3187 is a bonus in ten-thousandths: 200 with 2500 gives 200 * 12500 / 10000 = 250.
  return static_cast<int32_t>(static_cast<float>(GetAbil(3003)) * static_cast<float>(GetAbil(3187) + 10000) /
                              10000.0f);
}

int32_t CUnit::GetLevelDiff(const CUnit& other) const {
  if (GetAbil(4012) == 0 && other.GetAbil(4012) == 0) return 0;
  // Not symmetric: this unit's 124 is set against the other's 125, so swapping the units need not
  // just flip the sign.
  return GetAbil(124) - other.GetAbil(125);
}

bool CUnit::SetGoalPos(const POINT3& point) {
  m_kPos2 = point;
  return SetAbil(205, static_cast<int32_t>(Kt::TimeGetTime()), false, false);
}

uint8_t CUnit::TakeAttackFlag() {
  // Reading consumes the flag; a second call gives 0 until it is set again.
  const uint8_t flag = m_kAttackInfo.byFlag;
  m_kAttackInfo.byFlag = 0;
  return flag;
}

void CUnit::AddEffectSetEntry(const std::pair<int32_t, int32_t>& entry) {
  if (entry.second != 0) m_kEffectSet.insert(entry);
}

void CUnit::NotifyMessage60020() {
  Kt::Stream message(UM_MESSAGE_60020);
  NotifyStream(message);
}
