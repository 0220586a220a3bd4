// The base unit record, the ability messages and regeneration.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitLogTexts.h"

namespace {

// 262 and 3630 are let through by number, whatever IsInt64Abil says of them.
bool IsSentAs64(uint16_t type) {
  return IsInt64Abil(type) || type == 262 || type == 3630;
}

}  // namespace

// Field order and widths must match ReadFromPacket. The flags go ahead of the optional part
// because the reader decides by them whether effects, 7083 and 7213 follow.
void CUnit::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  stream.Push(static_cast<uint32_t>(UnitType()));
  stream.Push(m_kGuid);
  stream.Push(flags);
  stream.Push(GetAbil(2));
  if (flags & 0x3) {
    m_kEffect.WriteToPacket(stream, (flags & 0x2) != 0);
    stream.Push(GetAbil(7083));
    stream.Push(GetAbil(7213));
  }
  stream.Push(m_iRandomSeed);
  stream.Push(m_iRecordValue);
}

uint16_t CUnit::ReadFromPacket(Kt::Stream& stream) {
  uint32_t type = 0;
  // Popped only to move past it; the unit's own type does not change.
  stream.Pop(type);
  stream.Pop(m_kGuid);
  uint16_t flags = 0;
  stream.Pop(flags);
  // Takes the value written from GetAbil(2), straight into the field and not through SetAbil.
  stream.Pop(m_kBasic1.iClass);
  if (flags & 0x3) {
    m_kEffect.ReadFromPacket(stream, (flags & 0x2) != 0);
    for (const uint16_t abil : {uint16_t{7083}, uint16_t{7213}}) {
      int32_t value = 0;
      stream.Pop(value);
      SetAbil(abil, value, false, false);
    }
  }
  uint32_t seed = 0;
  stream.Pop(seed);
  uint32_t recordValue = 0;
  stream.Pop(recordValue);
  m_iRecordValue = recordValue;
  SetRandomSeed(seed);
  return flags;
}

void CUnit::SendAbiles(const uint16_t* types, uint8_t count, uint32_t flags) {
  // Flag 0x10 sends the values the effects alone contribute, marked as source 2, instead of the
  // unit's totals.
  const uint8_t source = (flags & 0x10) ? 2 : 1;
  Kt::Stream stream(PT_M_C_NFY_STATE_CHANGE2, m_kGuid);
  stream.Push(source);
  stream.Push(count);
  for (uint8_t i = 0; i < count; ++i) {
    const uint16_t type = types[i];
    // A 64-bit type is only logged; it is still sent, so that the entries match the count already
    // pushed.
    if (IsInt64Abil(type)) rulelog::VerifyInfo(0, "[CUnit::SendAbiles", 278, std::wstring(L"] ") + kInt64Remark);
    stream.Push(type);
    stream.Push(source == 2 ? m_kEffect.GetAbil(type) : GetAbil(type));
  }
  Send(stream, flags | 0x8);
}

void CUnit::SendAbiles64(const uint16_t* types, uint8_t count, uint32_t flags) {
  // Filtered before anything is written, so the count in the message is that of the entries really
  // sent, not the caller's count.
  std::vector<std::pair<uint16_t, int64_t>> entries;
  for (uint8_t i = 0; i < count; ++i) {
    if (IsSentAs64(types[i])) {
      entries.emplace_back(types[i], GetAbil64(types[i]));
    } else {
      rulelog::VerifyInfo(0, "[CUnit::SendAbiles64", 325, std::wstring(L"] ") + kIntRemark);
    }
  }
  Kt::Stream stream(PT_M_C_NFY_STATE_CHANGE64, m_kGuid);
  stream.Push(static_cast<uint8_t>(entries.size()));
  for (const auto& [type, value] : entries) {
    stream.Push(type);
    stream.Push(value);
  }
  Send(stream, flags);
}

void CUnit::SendBasicAbil() {
  static const uint16_t kTypes[] = {1, 2, 8, 1001, 7351, 7361};
  SendAbiles(kTypes, 6, 0x3);
}

// Regenerates both pools and sends the changed ones in one message. Returns 1 if a pool rose,
// otherwise 0.
int32_t CUnit::AutoHeal(uint32_t elapsed, float rate) {
  if (IsDead() || rate <= 0.0f) return 0;
  struct Pool {
    int32_t bit;
    // A reference, so that the loop advances the member timers themselves.
    uint32_t& timer;
    uint16_t interval, amount, maximum, type;
  };
  const Pool pools[] = {{1, m_iHPRegenTime, 7013, 7193, 7003, 101}, {2, m_iMPRegenTime, 7033, 7203, 7023, 105}};
  const int32_t switches = GetAbil(4202);
  std::vector<uint16_t> changed;
  for (const Pool& pool : pools) {
    if (!(switches & pool.bit)) continue;
    pool.timer += elapsed;
    const int32_t interval = GetAbil(pool.interval);
    if (interval <= 0 || pool.timer <= static_cast<uint32_t>(interval)) continue;
    const int32_t amount = static_cast<int32_t>(static_cast<float>(GetAbil(pool.amount)) * rate);
    // Reset to 0, not reduced by the interval as in UpdateGroggyGauge: 7000 elapsed with an
    // interval of 3000 heals once. A full pool restarts its timer too.
    pool.timer = 0;
    const int32_t maximum = GetAbil(pool.maximum);
    const int32_t current = GetAbil(pool.type);
    if (current >= maximum) continue;
    // The sum is taken in 64 bits so it cannot overflow before the cap: 95 + 10 with a maximum of
    // 100 gives 100.
    const int32_t healed = static_cast<int32_t>(std::min<int64_t>(int64_t{current} + amount, maximum));
    if (healed <= current) continue;
    changed.push_back(pool.type);
    SetAbil(pool.type, healed, false, false);
    if (pool.type == 101 && GetAbil(65006) == 1) {
      Kt::Stream message(UM_HEALED, healed);
      NotifyStream(message);
    }
  }
  if (changed.empty()) return 0;
  // The extra flag 0x4 is set only for a unit with a positive 505, which PassesTeamRule uses as
  // the team.
  SendAbiles(changed.data(), static_cast<uint8_t>(changed.size()), 0x1 | (GetAbil(505) > 0 ? 0x4 : 0));
  return 1;
}
