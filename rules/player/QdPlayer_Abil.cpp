// The player's ability reads and writes: about forty abilities live in
// members (mostly the base record), the rest in the unit's maps; bonus
// abilities add to every 32-bit read.
#include <algorithm>

#include "base/memory/TSingleton.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

// The five stats of the base record at offset 250, in their order.
int PlayerStatIndex(uint16_t type) {
  // MemberAbil and StoreMemberAbil share this mapping, so type 19 is read from and written to
  // awStats[3] alike. -1 sends them on to their own switch.
  switch (type) {
    case 21: return 0;
    case 10: return 1;
    case 13: return 2;
    case 19: return 3;
    case 16: return 4;
    default: return -1;
  }
}

bool IsRefused64BitRead(uint16_t type) {
  return type == 512 || type == 513 || type == 567 || type == 2024 || type == 3033;
}

// AddAbil logs these types and leaves them unchanged; they have to be set outright.
bool IsRefusedAdd(uint16_t type) {
  switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 1001: case 1005: case 7211: case 7213: return true;
    default: return false;
  }
}

// The types SetAbil64 may hand to the unit; any other type without a case of its own there is
// logged and refused.
bool IsUnit64Abil(uint16_t type) {
  switch (type) {
    case 50: case 51: case 52: case 262: case 570: case 600: case 2024: case 3033: case 3630: case 4090: return true;
    default: return false;
  }
}

// Achievement point kinds 0 to 6 are abilities 65011 to 65017.
constexpr uint16_t kFirstPointAbil = 65011;
constexpr uint16_t kLastPointAbil = 65017;

// Bit 0 is send and bit 1 is broadcast, so both together give 3. Callers take 0 to mean that no
// packet goes out.
uint32_t SendFlagsOf(bool send, bool broadcast) { return (send ? 1u : 0u) | (broadcast ? 2u : 0u); }

}  // namespace

// Every type listed here needs a place in StoreMemberAbil, or SetAbil would take the member path
// and lose the value in the default case. Types 1 and 2 are left out because SetAbil sends them to
// the unit; GetAbil tests for them separately.
bool QdPlayer::IsMemberAbil(uint16_t type) const {
  switch (type) {
    case 3: case 4: case 5: case 10: case 13: case 16: case 19: case 21: case 114: case 115: case 283: case 568:
    case 1001: case 1005: case 7211: case 7213: case 65008: case 65009: case 65101: return true;
    default: return false;
  }
}

// Gives the stored value without the bonus, which GetAbil adds afterwards.
int32_t QdPlayer::MemberAbil(uint16_t type) const {
  const int stat = PlayerStatIndex(type);
  if (stat >= 0) return m_kBasicInfo.awStats[stat];
  switch (type) {
    case 1: return m_kBasicInfo.wLevel;
    case 2: return m_kBasicInfo.iClass;
    case 3: return m_kBasicInfo.byAbil3;
    case 4: return m_kBasicInfo.iAbil4;
    case 5: return m_kBasicInfo.byAbil5;
    case 114: return m_kBasicInfo.kRecentPos.iMapNo;
    case 115: return m_kBasicInfo.kRecentPos2.iMapNo;
    case 283: return m_kBasicInfo.byAbil283;
    case 568: return m_kBasicInfo.wAbil568;
    case 1001: return m_kBasicInfo.wAbil1001;
    case 1005: return m_sAbil1005;
    case 7211: return m_sAbil7211;
    case 7213: return m_sAbil7213;
    case 65008: return m_kBasicInfo.byAbil65008;
    case 65009: return m_kBasicInfo.byAbil65009;
    case 65101: return m_kBasicInfo.wAbil65101;
    default: return 0;
  }
}

// Values are cut to the width of their member: 300 stored as type 3 goes into 8 bits and becomes
// 44. Sending and the OnSetAbil follow-up are left to SetAbil.
void QdPlayer::StoreMemberAbil(uint16_t type, int32_t value) {
  const int stat = PlayerStatIndex(type);
  if (stat >= 0) {
    m_kBasicInfo.awStats[stat] = static_cast<uint16_t>(value);
    return;
  }
  switch (type) {
    case 3: m_kBasicInfo.byAbil3 = static_cast<uint8_t>(value); break;
    case 4: m_kBasicInfo.iAbil4 = value; break;
    case 5: m_kBasicInfo.byAbil5 = static_cast<uint8_t>(value); break;
    case 114: m_kBasicInfo.kRecentPos.iMapNo = value; break;
    case 115: m_kBasicInfo.kRecentPos2.iMapNo = value; break;
    case 283: m_kBasicInfo.byAbil283 = static_cast<uint8_t>(value); break;
    case 568: m_kBasicInfo.wAbil568 = static_cast<uint16_t>(value); break;
    case 1001: m_kBasicInfo.wAbil1001 = static_cast<uint16_t>(value); break;
    case 1005: m_sAbil1005 = static_cast<int16_t>(value); break;
    case 7211: m_sAbil7211 = static_cast<int16_t>(value); break;
    case 7213: m_sAbil7213 = static_cast<int16_t>(value); break;
    case 65008: m_kBasicInfo.byAbil65008 = static_cast<uint8_t>(value); break;
    case 65009: m_kBasicInfo.byAbil65009 = static_cast<uint8_t>(value); break;
    case 65101: m_kBasicInfo.wAbil65101 = static_cast<uint16_t>(value); break;
    default: break;
  }
}

// Falls back to the class number itself when the table is empty or has no row for the class.
int32_t QdPlayer::UpgradeGradeOfClass() const {
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<33>();
  const int32_t classNo = m_kBasicInfo.iClass;
  if (table.empty()) {
    rulelog::VerifyInfo(0, "QdPlayer::GetAbil", __LINE__, L"CONT_DEFUPGRADECLASS is NULL");
    return classNo;
  }
  const auto found = table.find(tagTBL_KEY<int>(classNo));
  if (found == table.end()) {
    rulelog::VerifyInfo(0, "QdPlayer::GetAbil", __LINE__,
                        L"Not Found Class<" + std::to_wstring(classNo) + L"> CharacterGUID<" +
                            m_kBasicInfo.kCharGuid.str() + L">");
    return classNo;
  }
  return found->second.m8;
}

int32_t QdPlayer::GetAbil(uint16_t type) const {
  // A refused type is logged and yields only its bonus, so a 64-bit value is never passed off as a
  // 32-bit one.
  if (IsRefused64BitRead(type)) {
    rulelog::VerifyInfo(0, "QdPlayer::GetAbil", __LINE__, L" Do not use this in GetAbil(use GetAbil64) Never Ever!");
    return m_kBonusAbil.GetAbil(type);
  }
  int32_t value = 0;
  if (type == 1 || type == 2 || IsMemberAbil(type)) {
    value = MemberAbil(type);
  } else if (type >= kFirstPointAbil && type <= kLastPointAbil) {
    // Type 65013, for example, asks for point kind 2.
    value = m_kAchievements.GetPoint(type - kFirstPointAbil);
  } else {
    switch (type) {
      case 49: value = GetControlFlag() ? 1 : 0; break;
      case 103: value = static_cast<int32_t>(const_cast<QdPlayer*>(this)->GetInven()->GetMoney()); break;
      case 813: value = 1; break;
      case 4009: value = UpgradeGradeOfClass(); break;
      default: value = QdControlUnit::GetAbil(type); break;
    }
  }
  // A base of 100 with a bonus of 20 reads as 120, whereas the member stores write the base alone.
  return value + m_kBonusAbil.GetAbil(type);
}

// Unlike GetAbil, this adds no bonus of its own to the value.
int64_t QdPlayer::GetAbil64(uint16_t type) const {
  switch (type) {
    case 512: return m_kBasicInfo.i64Abil512;
    case 567: return m_kBasicInfo.i64Abil567;
    case 569: return m_kBasicInfo.i64Abil569;
    case 513: return const_cast<QdPlayer*>(this)->GetInven()->GetMoney();
    default: return QdControlUnit::GetAbil64(type);
  }
}

void QdPlayer::RecordAbilChange(uint16_t type) {
  if ((type >= 61001 && type <= 65000) || type == 60906) m_kChangedAbil.insert(type);
}

bool QdPlayer::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  RecordAbilChange(type);
  CheckSetAbil(type, value);
  // These skip the member path although 1 and 2 are read from m_kBasicInfo; ChangeClassLevel is
  // what assigns those two fields.
  if (type == 1 || type == 2 || type == 8 || type == 49) return QdControlUnit::SetAbil(type, value, send, broadcast);
  // 114 is read from the saved position but written through the unit (SaveRecentPos writes the member).
  if ((IsMemberAbil(type) && type != 114) || type == 103) {
    if (type == 103) {
      // The money's low 32 bits: its high part must survive a 32-bit write.
      const int64_t money = GetInven()->GetMoney();
      // The unsigned cast stops a negative value from spreading its sign into the high half. Money
      // of 0x100000005 set to 7 becomes 0x100000007.
      GetInven()->SetMoney((money & ~int64_t{0xFFFFFFFF}) | static_cast<uint32_t>(value));
    } else {
      StoreMemberAbil(type, value);
    }
    const uint32_t flags = SendFlagsOf(send, broadcast);
    if (flags != 0) SendAbil(type, flags | 0x8);
    // This branch returns without reaching the unit's SetAbil, so the follow-up has to be started
    // here, after the new value is in place.
    OnSetAbil(type, value);
    return true;
  }
  bool flips = false;
  // The old value must be read before the store. Only a change between zero and non-zero counts: 0
  // to 5 and 5 to 0 recalculate everything, 5 to 7 does not.
  if (type == 505 || type == 1103) {
    const int32_t old = GetAbil(type);
    flips = old != value && (old == 0 || value == 0);
  }
  const bool stored = QdControlUnit::SetAbil(type, value, send, broadcast);
  if (flips) RecalcAllAbil();
  return stored;
}

bool QdPlayer::SetAbil64(uint16_t type, int64_t value, bool send, bool broadcast) {
  int32_t low = static_cast<int32_t>(value);
  if (!CheckSetAbil(type, low)) return false;
  switch (type) {
    case 512: m_kBasicInfo.i64Abil512 = value; break;
    case 567: m_kBasicInfo.i64Abil567 = value; break;
    case 569: m_kBasicInfo.i64Abil569 = value; break;
    case 513: GetInven()->SetMoney(value); break;
    default:
      if (!IsUnit64Abil(type)) {
        rulelog::VerifyInfo(0, "QdPlayer::SetAbil64", __LINE__,
                            L" Invalid Abil...AbilType[" + std::to_wstring(type) + L"]");
        return false;
      }
      // Both flags are off because the shared code after the switch does the sending for every
      // stored type.
      if (!QdControlUnit::SetAbil64(type, value, false, false)) return false;
      break;
  }
  const uint32_t flags = SendFlagsOf(send, broadcast);
  if (flags != 0) SendAbil64(type, flags);
  return true;
}

bool QdPlayer::AddAbil(uint16_t type, int32_t delta, bool eraseAtZero) {
  RecordAbilChange(type);
  if (IsRefusedAdd(type)) {
    rulelog::VerifyInfo(0, "QdPlayer::AddAbil", __LINE__, L" Do not use this in AddAbil(use SetAbil)");
    return true;
  }
  if (type == 101 || type == 105) {
    // The sum is taken in 64 bits so that a large delta cannot overflow before the cap applies.
    // With 90 held, a delta of 30 and a maximum of 100, 100 is stored. 101 is capped by 7003 and
    // 105 by 7023.
    const int64_t sum = int64_t{GetAbil(type)} + delta;
    const int32_t maximum = GetAbil(type == 101 ? 7003 : 7023);
    CUnit::SetAbil(type, static_cast<int32_t>(std::min<int64_t>(sum, maximum)), false, false);
    return true;
  }
  return CAbilObject::AddAbil(type, delta, eraseAtZero);
}

// Nothing is added for any type, and the true result does not mean otherwise. A 64-bit ability is
// raised by reading it and storing the sum with SetAbil64, as AddGrowthPoint does for 569.
bool QdPlayer::AddAbil64(uint16_t type, int64_t /*delta*/, bool /*eraseAtZero*/) {
  rulelog::VerifyInfo(0, "QdPlayer::AddAbil64", __LINE__, L" Invalid Abil...AbilType[" + std::to_wstring(type) + L"]");
  return true;
}
