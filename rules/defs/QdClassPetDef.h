#pragma once
// A pet class at one level: the row of the pet class table and the values of
// its level (level, experience, three stats and the level's abilities). A
// copy holds the level values itself, so it outlives a rebuild.
#include <cstdint>
#include <map>
#include <memory>

#include "rules/tables/ClassRecords.h"

class SEnchantInfo;

// One row of the pet level table with the abilities of its ability rows.
struct SClassPetLevelDef {
  int16_t sLevel = 0;
  int64_t i64Exp = 0;
  int32_t iValue = 0;     // 4091
  int16_t sValue[3] = {};  // 7021, 7031, 7201
  std::map<uint16_t, int32_t> kAbil;
};

class QdClassPetDef {
 public:
  QdClassPetDef() = default;
  QdClassPetDef(const tagTblDefClassPet& row, std::shared_ptr<const SClassPetLevelDef> level)
      : m_kRow(row), m_pkDefAbil(std::move(level)) {}

  // Without level values every query logs and reads 0.
  int32_t GetAbil(uint16_t type) const;
  int64_t GetAbil64(uint16_t type) const;
  uint8_t GetPetType() const { return m_kRow.m8; }
  int32_t GetClassNo() const { return m_kRow.m0[0]; }
  int32_t GetLevelIndex() const { return m_kRow.m9[0]; }
  // The number of the pet skill rows of the class (byte 13 of the row).
  int32_t GetSkillSetNo() const { return m_kRow.m9[1]; }
  // The group of the pet value table's rows.
  int32_t GetValueGroup() const { return m_kRow.m9[2]; }
  // The item the pet wears by default at the part (bit 4, 0x200000 or
  // 0x400000: the last three numbers of the row, in that order); 0 for
  // another part.
  int32_t GetDefaultPart(int32_t limit) const;

  // Pets of type 1 only: the eight values of the pet value table at (group,
  // level) go to the four extra option slots of the block, types from the
  // first four and levels from the last four. False without a row.
  bool FillPetInfo(SEnchantInfo& info) const;

 private:
  tagTblDefClassPet m_kRow;
  std::shared_ptr<const SClassPetLevelDef> m_pkDefAbil;
};
