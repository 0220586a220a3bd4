// The unit's ability reads, writes, calculated totals and counted abilities.
#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/items/UnitAttackTotals.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"
#include "rules/units/CountAbil.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitLogTexts.h"

namespace {

// The position in this table is the index into m_kBasic2.wValues, so the order must match the
// stored words: type 12 is third after 7201 and 9, at index 3.
constexpr uint16_t kBasic2Words[15] = {7191, 7201, 9, 12, 15, 18, 7081, 7091, 7101, 7111, 7121, 7131, 7141, 7151, 7311};

// The four stat bases 7041 to 7071 live in the basic words 9, 12, 15 and 18.
bool IsStatBaseAbil(uint16_t type) { return type == 7041 || type == 7051 || type == 7061 || type == 7071; }
// Call this only for types that pass IsStatBaseAbil. For 7061 the result is (7061 - 7041) / 10 * 3
// + 9 = 15.
uint16_t StatWordOf(uint16_t type) { return static_cast<uint16_t>((type - 7041) / 10 * 3 + 9); }

// 570 and 600 are left out, so an int read of them goes on to the ordinary lookup instead of being
// logged and answered with 0.
bool IsWideReadByIntCall(uint16_t type) { return IsInt64Abil(type) && type != 570 && type != 600; }

bool IsStoredWithInven(uint16_t type) {
  switch (type) {
    case 800: case 2093: case 2095: case 2097: case 2098: case 2304: case 3073: case 3074:
    case 3930: case 3931: case 3933: case 3934: return true;
    default: return false;
  }
}

bool IsInvenAndEffectAbil(uint16_t type) {
  return (type >= 4500 && type <= 4504) || (type >= 4510 && type <= 4514) || (type >= 10101 && type <= 10110);
}

// The attack-total kind and source mode of an elemental total; kind 0 for
// other types.
struct SElementTotal {
  int32_t kind = 0;
  uint32_t mode = 0;
};

// With first 30016, types 30016 to 30019 give kinds 2 to 5 and 30020 gives kind 1, all with mode
// 255. Type 30335 has offset 4 in its range, so it gives kind 1 with mode 3.
SElementTotal ElementTotalOf(uint16_t type) {
  struct Range {
    uint16_t first;
    int32_t firstKind;
    uint32_t mode;
  };
  // Each range of five: four kinds from firstKind, then the last as the
  // family's first kind.
  static const Range kRanges[] = {{30016, 2, 255}, {30056, 12, 255}, {30331, 2, 3},
                                  {30341, 2, 4},   {30371, 12, 3},   {30381, 12, 4}};
  for (const Range& range : kRanges) {
    if (type < range.first || type > range.first + 4) continue;
    const int offset = type - range.first;
    return {offset < 4 ? range.firstKind + offset : range.firstKind - 1, range.mode};
  }
  return {};
}

// For these rates CalculateAbil keeps the inventory's rate out of the percentage while the unit is
// in a contest.
bool UsesContestRate(uint16_t rate) {
  switch (rate) {
    case 252: case 253: case 7092: case 7102: case 7222: case 7232: case 7332: case 7342: return true;
    default: return false;
  }
}

// In these regions CalculateAbil applies the percentage to own value, inventory and effects
// together; elsewhere it applies to the unit's own value alone.
bool RateAppliesToSum() {
  switch (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion()) {
    case 2: case 3: case 9: case 26: return true;
    default: return false;
  }
}

}  // namespace

// Reads and writes share this one mapping. The width is in bits, negative for a signed field, and
// the empty result at the end is how callers learn that the type has no basic field.
CUnit::SBasicField CUnit::BasicField(uint16_t type) {
  switch (type) {
    case 1: return {&m_kBasic1.sLevel, -16};
    case 2: return {&m_kBasic1.iClass, 32};
    case 3: return {&m_kBasic1.byAbil3, 8};
    case 4: return {&m_kBasic1.iAbil4, 32};
    case 507: return {&m_kBasic2.iAbil507, 32};
    case 7001: return {&m_kBasic2.iMaxHP, 32};
    case 7011: return {&m_kBasic2.iHPRegen, 32};
    case 7021: return {&m_kBasic2.iMaxMP, 32};
    case 7031: return {&m_kBasic2.iMPRegen, 32};
    default: break;
  }
  for (size_t i = 0; i < 15; ++i) {
    if (kBasic2Words[i] == type) return {&m_kBasic2.wValues[i], 16};
  }
  return {};
}

// Writes straight into the basic data, without CheckSetAbil, sending or OnSetAbil, so totals
// already stored from it are not cleared here. This is the way to write 7041 to 7071, which
// SetAbil refuses. Values are narrowed to the field: 70000 in a 16-bit word becomes 4464.
bool CUnit::SetBaseValue(uint16_t type, int32_t value) {
  if (IsStatBaseAbil(type)) type = StatWordOf(type);
  const SBasicField field = BasicField(type);
  switch (field.width) {
    case -16: *static_cast<int16_t*>(field.pField) = static_cast<int16_t>(value); return true;
    case 8: *static_cast<uint8_t*>(field.pField) = static_cast<uint8_t>(value); return true;
    case 16: *static_cast<uint16_t*>(field.pField) = static_cast<uint16_t>(value); return true;
    case 32: *static_cast<int32_t*>(field.pField) = value; return true;
    default: return false;
  }
}

bool CUnit::GetBasicField(uint16_t type, int32_t& value) const {
  const SBasicField field = const_cast<CUnit*>(this)->BasicField(type);
  switch (field.width) {
    case -16: value = *static_cast<const int16_t*>(field.pField); return true;
    case 8: value = *static_cast<const uint8_t*>(field.pField); return true;
    case 16: value = *static_cast<const uint16_t*>(field.pField); return true;
    case 32: value = *static_cast<const int32_t*>(field.pField); return true;
    default: return false;
  }
}

// Tries the sources in a fixed order, basic fields first. A result of 0 may mean a real zero or no
// source at all, and GetAbil treats both alike by looking further.
int32_t CUnit::ComputedAbil(uint16_t type) const {
  int32_t value = 0;
  if (GetBasicField(type, value)) return value;
  if (IsWideReadByIntCall(type)) {
    rulelog::VerifyInfo(0, "[CUnit::GetAbil", 496, std::wstring(L"] ") + kInt64Remark);
    return 0;
  }
  if (type == 651) {
    // The inventory's value replaces the unit's own here instead of being added to it.
    const int32_t inven = m_kInven.GetAbil(type);
    return inven != 0 ? inven : CAbilObject::GetAbil(type);
  }
  if (IsStoredWithInven(type)) return CAbilObject::GetAbil(type) + m_kInven.GetAbil(type);
  // 1013 is a cached sum: 1004 = 20 and 1012 = 5 give 125, kept until CheckSetAbil zeroes it on a
  // write to either part. The direct CAbilObject call stores it without sending or triggering
  // OnSetAbil.
  if (type == 1013) {
    value = CAbilObject::GetAbil(type);
    if (value != 0) return value;
    value = GetAbil(1004) + GetAbil(1012) + 100;
    const_cast<CUnit*>(this)->CAbilObject::SetAbil(type, value);
    return value;
  }
  if (IsInvenAndEffectAbil(type)) return m_kInven.GetAbil(type) + m_kEffect.GetAbil(type);
  switch (type) {
    case 7041: case 7051: case 7061: case 7071: {
      const uint16_t stored = StatWordOf(type);
      GetBasicField(stored, value);
      // Each stat base has two parts, the basic word and the ability numbered one higher: 7051 is
      // word 12 plus ability 13.
      return value + GetAbil(static_cast<uint16_t>(stored + 1));
    }
    case 7183: return const_cast<CSkill&>(m_kSkill).GetSkillAbil(7181);
    case 7283:
    case 7293: {
      const int32_t low = GetAbil(type == 7283 ? 7343 : 7233);
      const int32_t high = GetAbil(type == 7283 ? 7333 : 7223);
      // Each read with differing bounds rolls again, so a caller that needs one consistent number
      // must keep the result.
      return low == high ? low : low + Kt::RandomBelow(high - low);
    }
    default: break;
  }
  const SElementTotal total = ElementTotalOf(type);
  if (total.kind != 0) return GetAttackTotal(const_cast<CUnit*>(this), total.kind, total.mode);
  return 0;
}

int32_t CUnit::GetAbil(uint16_t type) const {
  if (type == 503 || type == 813) return static_cast<int32_t>(UnitType());
  int32_t value = ComputedAbil(type);
  if (value == 0) value = CAbilObject::GetAbil(type);
  // Zero marks a total as not calculated, so clearing one is enough to have it rebuilt on the next
  // read. A total that really comes to 0 is calculated again on every read.
  if (value == 0 && IsCalculateAbil(type)) return const_cast<CUnit*>(this)->CalculateAbil(type);
  if (IsRange3150Abil(type)) return CAbilObject::GetAbil(type) + m_kInven.GetAbil(type);
  return value;
}

int64_t CUnit::GetAbil64(uint16_t type) const {
  if (type == 513) return m_kInven.GetMoney();
  return CAbilObject::GetAbil64(type);
}

float CUnit::GetAbilFloat(uint16_t type) const {
  const float value = static_cast<float>(GetAbil(type));
  // 7081 and 7083 are held in thousandths as integers, so 1500 reads as 1.5.
  return type == 7081 || type == 7083 ? value / 1000.0f : value;
}

bool CUnit::SetAbilFloat(uint16_t type, float value, bool send, bool broadcast) {
  if (type == 7081 || type == 7083) value *= 1000.0f;
  // The cast drops any remaining fraction, after the scaling has turned 1.25 into 1250 for the two
  // scaled types.
  return SetAbil(type, static_cast<int32_t>(value), send, broadcast);
}

bool CUnit::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  // This must come first: it can refuse the write, and it can also change value through the
  // reference, so everything below works with the adjusted number.
  if (!CheckSetAbil(type, value)) return false;
  uint32_t flags = send ? 0x1 : 0;
  // 7311 has a basic word, but a write through here goes to the CAbilObject store. GetAbil returns
  // the basic word first and reaches the stored value only while that word is 0.
  const SBasicField field = type == 7311 ? SBasicField{} : BasicField(type);
  if (field.width != 0) {
    SetBaseValue(type, value);
  } else if (IsStatBaseAbil(type)) {
    rulelog::VerifyInfo(5, "CUnit::SetAbil", 771, L"Donot call SetAbil Abil=" + std::to_wstring(type));
    return false;
  } else if (IsInt64Abil(type)) {
    rulelog::VerifyInfo(0, "[CUnit::SetAbil", 783, std::wstring(L"]  ") + kInt64Remark);
    return false;
  } else {
    if (type == 101) {
      if (IsDead() && value > 0) SetState(4);
      // While 4720 is above 0, a write that would bring hit points below 1 is not stored. The
      // caller still gets true, and OnDie is not reached because OnSetAbil is skipped.
      if (value < 1 && GetAbil(4720) > 0) {
        Kt::Stream message(UM_HP_KEPT);
        NotifyStream(message);
        return true;
      }
      flags |= 0x20;
    }
    // With 100 above 0, this flag alone gets 101 and 105 sent, even when the caller asked for
    // neither send nor broadcast. The 0x20 flag does not, as it lies outside the 0x7 mask.
    if ((type == 101 || type == 105) && GetAbil(100) > 0) flags |= 0x4;
    if (!CAbilObject::SetAbil(type, value)) return false;
  }
  if (broadcast) flags |= 0x2;
  if (flags & 0x7) SendAbil(type, flags | 0x8);
  // Runs after the store because its reactions read abilities back and may call SetAbil again.
  OnSetAbil(type, value);
  return true;
}

bool CUnit::SetAbil64(uint16_t type, int64_t value, bool send, bool broadcast) {
  // The check sees only the low 32 bits, but the full value is stored. None of the types accepted
  // below has a case in CheckSetAbil, so the shortened copy does not affect them.
  int32_t low = static_cast<int32_t>(value);
  if (!CheckSetAbil(type, low)) return false;
  switch (type) {
    case 50: case 51: case 52: case 262: case 512: case 569: case 570: case 600:
    case 2024: case 3033: case 3630: case 4090:
      if (!CAbilObject::SetAbil64(type, value)) return false;
      break;
    case 513:
      m_kInven.SetMoney(value);
      break;
    default:
      rulelog::VerifyInfo(4, "CUnit::SetAbil64", 702, L" Invalid Abil...AbilType[" + std::to_wstring(type) + L"]");
      return false;
  }
  const uint32_t flags = (send ? 0x1 : 0) | (broadcast ? 0x2 : 0);
  if (flags != 0) SendAbil64(type, flags);
  return true;
}

bool CUnit::CheckSetAbil(uint16_t type, int32_t& value) {
  switch (type) {
    case 0: return false;
    case 101: {
      // -998 passes unclamped, even past the minimum in 70; OnSetAbil then sees a value below 1
      // and calls OnDie.
      if (value == -998) return true;
      const int32_t minimum = GetAbil(70);
      if (minimum <= 0) {
        if (value < 0) value = 0;
      } else {
        // With 70 = 50 and 7001 = 1000, a write of 10 becomes 50 and 1200 becomes 1000. Without a
        // minimum only negatives are raised to 0, and no upper limit applies here.
        if (value < minimum) value = minimum;
        if (value > GetAbil(7001)) value = GetAbil(7001);
      }
      return true;
    }
    case 105:
      if (value != -998 && value < 0) value = 0;
      return true;
    case 1004: case 1012: CAbilObject::SetAbil(1013, 0); return true;
    // These cases zero the total that depends on the part being written, so that GetAbil does not
    // keep returning the old sum. Going through CAbilObject avoids sending the temporary 0 or
    // reacting to it.
    case 9: case 10: CAbilObject::SetAbil(7043, 0); return true;
    case 12: case 13: CAbilObject::SetAbil(7053, 0); return true;
    case 15: case 16: CAbilObject::SetAbil(7063, 0); return true;
    case 18: case 19: CAbilObject::SetAbil(7073, 0); return true;
    // While 4203 is above 0, writes to 7083 are refused, including the one CalculateAbil makes;
    // that method still returns its computed value.
    case 7083: return GetAbil(4203) <= 0;
    default: return true;
  }
}

// Sends and reacts as if the value had been set, but stores nothing.
bool CUnit::ReportAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  const uint32_t flags = (send ? 1u : 0u) | (broadcast ? 2u : 0u);
  if (flags != 0) SendAbil(type, flags);
  OnSetAbil(type, value);
  return true;
}

void CUnit::RefreshInvenAbil() { m_kInven.RefreshAbil(this); }

bool CUnit::OnSetAbil(uint16_t type, int32_t value) {
  if (type == 101 && value < 1) {
    OnDie();
  } else if (type == 7003 && value > 0) {
    if (GetAbil(101) > value) SetAbil(101, value, false, false);
  } else if (type == 7023 && value > 0) {
    if (GetAbil(105) > value) SetAbil(105, value, false, false);
  } else if (type >= 4405 && type <= 4436) {
    RefreshInvenAbil();
  }
  return true;
}

int32_t CUnit::CalculateAbil(uint16_t type) {
  if (!IsCalculateAbil(type)) {
    int32_t value = m_kEffect.GetAbil(type);
    // Counted types keep the bits above the lowest eight: with 517 held and 3 from effects, the
    // result is 512 + 3 = 515.
    if (IsCountAbil(type)) value += GetAbil(type) & ~0xFF;
    SetAbil(type, value, false, false);
    return value;
  }
  const uint16_t basic = GetBasicAbilType(type);
  const uint16_t rate = type == 7153 ? 0 : GetRateAbilType(type);
  int32_t base = GetAbil(basic);
  // In a contest the inventory's values are read without upgrades, for the flat part and the rate
  // alike.
  const bool contest = (GetAbil(505) > 0 && GetAbil(65401) == 0) || GetAbil(1103) > 0;
  auto invenValue = [this, contest](uint16_t t) {
    return contest ? m_kInven.GetAbilWithoutUpgrade(t) : m_kInven.GetAbil(t);
  };
  int32_t sum = base + invenValue(basic) + m_kEffect.GetAbil(basic);
  const int32_t invenRate = invenValue(rate);
  // Rates are in ten-thousandths. Own 1000, inventory 200, effects 50 and a rate of 1000 give 1250
  // + 100 = 1350, or 1250 + 125 = 1375 where the rate applies to the sum.
  if (RateAppliesToSum()) base = sum;
  const int32_t ownRate = GetAbil(rate) + m_kEffect.GetAbil(rate);
  if (UsesContestRate(rate) && contest) {
    sum = sum - invenRate + static_cast<int32_t>(static_cast<float>(base) * static_cast<float>(ownRate) / 10000.0f);
  } else {
    sum += static_cast<int32_t>(static_cast<float>(base) * static_cast<float>(ownRate + invenRate) / 10000.0f);
  }
  if (type == 7003 && sum < 0) {
    rulelog::VerifyInfo(4, "CUnit::CalculateAbil", 2451,
                        L"ClassNo [" + std::to_wstring(GetAbil(2)) + L"]AT_C_MAX_HP [" + std::to_wstring(sum) + L"]");
    sum = 2147483647;
  }
  const uint16_t extra = type == 7003 ? 9043 : type == 7023 ? 9053 : 0;
  if (extra != 0 && GetAbil(extra) != 0) {
    // The product is formed in 64 bits because it can exceed int32: 3000000 with an extra of 1000
    // passes through 3000000000 before giving 3300000.
    const int64_t raised = sum + static_cast<int64_t>(sum) * GetAbil(extra) / 10000;
    sum = static_cast<int32_t>(raised);
  }
  SetAbil(type, sum, false, false);
  int32_t capped = sum;
  if (type == 7083 && capped < 0) capped = 0;
  if ((type == 7353 || type == 7363) && capped > 10000) capped = 10000;
  // The uncapped total is already stored, so it is overwritten: 12000 for 7353 becomes 10000. Only
  // 7083, 7353 and 7363 can return here, so the trimming below is never skipped for 7003 or 7023.
  if (capped != sum) {
    SetAbil(type, capped, false, false);
    return capped;
  }
  // For a positive total, OnSetAbil has already trimmed 101 silently during the store above. This
  // line also covers a total of 0, which OnSetAbil ignores, and asks for the change to be sent and
  // broadcast.
  if (type == 7003 && GetAbil(101) > sum) SetAbil(101, sum, true, true);
  if (type == 7023 && GetAbil(105) > sum) SetAbil(105, sum, true, true);
  return sum;
}

void CUnit::RecalcAllAbil() {
  // The list names base types such as 7001, not the totals such as 7003 that CalculateAbil stores.
  static const uint16_t kBases[] = {7001, 7011, 7191, 7021, 7031, 7201, 7041, 7051, 7061, 7071, 7081, 7091,
                                    7101, 7111, 7121, 7131, 7141, 7151, 7311, 7221, 7231, 7331, 7341};
  for (const uint16_t type : kBases) RecalcAbil(type, 0);
}

int32_t CUnit::GetCountAbil(uint16_t type, int32_t flag) {
  // Flag 1 selects the effects' store and any other flag the unit's own. Adding, removing and
  // reading one counted ability must use the same flag, or they touch different stores.
  const CAbilObject* abils = flag == 1 ? static_cast<const CAbilObject*>(&m_kEffect) : this;
  return ::GetCountAbil(abils, type, flag);
}

namespace {
void LogCountAbilFailure(const char* function, int line, const CUnit& unit, uint16_t type, int32_t flag) {
  rulelog::VerifyInfo(0, function, line,
                      L"Error Type<" + std::to_wstring(type) + L"> Flag<" + std::to_wstring(flag) + L"> Name<" +
                          unit.GetName() + L"> CharGuid<" + unit.GetID().str() + L">");
}

}  // namespace

void CUnit::AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t sendFlags) {
  CAbilObject* abils = flag == 1 ? static_cast<CAbilObject*>(&m_kEffect) : this;
  // The leading :: reaches the free function instead of this method. A failure is only logged; the
  // recalculation below runs either way.
  if (!::AddCountAbil(abils, type, flag, add)) LogCountAbilFailure("CUnit::AddCountAbil", 3396, *this, type, flag);
  RecalcAbil(type, sendFlags);
}

void CUnit::RemoveCountAbil(uint16_t type, int32_t flag, int32_t sendFlags) {
  CAbilObject* abils = flag == 1 ? static_cast<CAbilObject*>(&m_kEffect) : this;
  if (!::RemoveCountAbil(abils, type, flag)) LogCountAbilFailure("CUnit::RemoveCountAbil", 3407, *this, type, flag);
  // Must follow the removal, so that the recalculation works from the changed store.
  RecalcAbil(type, sendFlags);
}
