/*
 * Answers queries about one pet class level from its class row, its level record and that record's
 * ability map. The fixed fields are tried first, so a map entry of the same type is never reached.
 * The level record is shared and read-only.
 */
#include "rules/defs/QdClassPetDef.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/Def64BitAbil.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint8_t kPetTypeWithValues = 1;
constexpr int kPetValueTable = 6;

}  // namespace

int32_t QdClassPetDef::GetAbil(uint16_t type) const {
  if (m_pkDefAbil == nullptr) {
    rulelog::VerifyInfo(1, "QdClassPetDef::GetAbil", 145, L" m_pkDefAbil == NULL");
    return 0;
  }
  switch (type) {
    case 1: return m_pkDefAbil->sLevel;
    case 2: return m_kRow.m0[0];
    case 2030: return m_kRow.m0[1];
    case 4091: return m_pkDefAbil->iValue;
    // 7001 is a constant 100, and 7011 and 7191 are 0, whatever the ability rows hold.
    case 7001: return 100;
    case 7011:
    case 7191: return 0;
    case 7021: return m_pkDefAbil->sValue[0];
    case 7031: return m_pkDefAbil->sValue[1];
    case 7201: return m_pkDefAbil->sValue[2];
    default: break;
  }
  if (IsDef64BitAbil(type)) {
    rulelog::VerifyInfo(1, "QdClassPetDef::GetAbil", 131, L" Error !!");
    return 0;
  }
  const auto found = m_pkDefAbil->kAbil.find(type);
  return found == m_pkDefAbil->kAbil.end() ? 0 : found->second;
}

int64_t QdClassPetDef::GetAbil64(uint16_t type) const {
  if (m_pkDefAbil == nullptr) {
    rulelog::VerifyInfo(1, "QdClassPetDef::GetAbil64", 170, L" m_pkDefAbil == NULL");
    return 0;
  }
  if (type == 512) return m_pkDefAbil->i64Exp;
  // 4091 can be asked for in either width and gives the same value.
  if (type == 4091) return m_pkDefAbil->iValue;
  return 0;
}

bool QdClassPetDef::FillPetInfo(SEnchantInfo& info) const {
  if (GetPetType() != kPetTypeWithValues || m_pkDefAbil == nullptr) return false;
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<kPetValueTable>();
  tagTblDefClassPetLevelKey key(GetValueGroup());
  // The row is found by group and level together, so the level must be set before the lookup.
  key.level = m_pkDefAbil->sLevel;
  const auto found = table.find(key);
  if (found == table.end()) return false;
  int32_t values[8];
  static_assert(sizeof(values) == sizeof(tagTblDefTable006));
  std::memcpy(values, &found->second, sizeof(values));
  for (int slot = 1; slot <= 4; ++slot) {
    // Each slot pairs a value with the one four places on: slot 1 takes values[0] and values[4],
    // slot 4 takes values[3] and values[7].
    info.SetExtraOption(slot, static_cast<uint32_t>(values[slot - 1]), static_cast<uint32_t>(values[slot + 3]));
  }
  return true;
}

int32_t QdClassPetDef::GetDefaultPart(int32_t limit) const {
  // The limit is compared whole, not tested bit by bit: 0x200004 matches no case and gives 0.
  switch (limit) {
    case 0x4:
      return m_kRow.m9[3];
    case 0x200000:
      return m_kRow.m9[4];
    case 0x400000:
      return m_kRow.m9[5];
    default:
      return 0;
  }
}
