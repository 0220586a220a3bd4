#pragma once
// Rows of the class, pet class and class upgrade tables, and the ability rows
// that the other tables name by number. Members without a known meaning are
// named after their byte offset.
#include <cstdint>

#include "rules/tables/RawRecord.h"

#pragma pack(push, 1)

// Ten ability types and their values; type i goes with value i, and a type
// of 0 marks an empty slot.
template <typename T>
struct AbilityRow : RawRecord<T> {
  int32_t rowNo = 0;
  int32_t abilType[10] = {};
  int32_t abilValue[10] = {};
};

struct tagTblDefClassAbil : AbilityRow<tagTblDefClassAbil> {};
struct tagTblDefClassPetAbil : AbilityRow<tagTblDefClassPetAbil> {};
struct tagTblDefItemAbil : AbilityRow<tagTblDefItemAbil> {};
struct tagTblDefMapAbil : AbilityRow<tagTblDefMapAbil> {};
struct tagTblDefMonsterAbil : AbilityRow<tagTblDefMonsterAbil> {};
struct tagTblDefTable024 : AbilityRow<tagTblDefTable024> {};
struct tagTblDefSkillAbil : AbilityRow<tagTblDefSkillAbil> {};
struct tagTBL_DEF_EFFECTABIL : AbilityRow<tagTBL_DEF_EFFECTABIL> {};
struct tagTblDefObjectAbil : AbilityRow<tagTblDefObjectAbil> {};
struct tagTblDefTable078 : AbilityRow<tagTblDefTable078> {};
struct tagTblDefDynamicAbilRateAbil : AbilityRow<tagTblDefDynamicAbilRateAbil> {};

struct tagTblDefClass : RawRecord<tagTblDefClass> {
  int32_t classNo = 0;
  int16_t level = 0;
  int32_t m6[2] = {};
  int16_t m14[11] = {};
  int32_t abilRows[10] = {};  // rows of tagTblDefClassAbil
  int16_t m76[5] = {};
};

struct tagTblDefClassPet : RawRecord<tagTblDefClassPet> {
  int32_t m0[2] = {};
  uint8_t m8 = 0;
  int32_t m9[6] = {};
};

struct tagTblDefClassPetLevel : RawRecord<tagTblDefClassPetLevel> {
  int16_t m0 = 0;
  int32_t m2[3] = {};
  int16_t m14[3] = {};
  uint8_t m20[40] = {};
};

struct tagTblDefTable005Elem : RawRecord<tagTblDefTable005Elem> {
  int16_t m0 = 0;
  uint8_t m2[72] = {};
  int32_t m74 = 0;
};

struct tagTblDefTable006 : RawRecord<tagTblDefTable006> {
  uint8_t m0[16] = {};
  uint8_t m16[16] = {};
};

struct tagTblDefUpgradeClass : RawRecord<tagTblDefUpgradeClass> {
  int32_t m0[2] = {};
  uint8_t m8 = 0;
  int16_t m9[2] = {};
  int32_t m13[2] = {};
  uint8_t m21 = 0;
};

#pragma pack(pop)

static_assert(sizeof(tagTblDefClassAbil) == 84);
static_assert(sizeof(tagTblDefClassPetAbil) == 84);
static_assert(sizeof(tagTblDefItemAbil) == 84);
static_assert(sizeof(tagTblDefMapAbil) == 84);
static_assert(sizeof(tagTblDefMonsterAbil) == 84);
static_assert(sizeof(tagTblDefTable024) == 84);
static_assert(sizeof(tagTblDefSkillAbil) == 84);
static_assert(sizeof(tagTBL_DEF_EFFECTABIL) == 84);
static_assert(sizeof(tagTblDefObjectAbil) == 84);
static_assert(sizeof(tagTblDefTable078) == 84);
static_assert(sizeof(tagTblDefDynamicAbilRateAbil) == 84);
static_assert(sizeof(tagTblDefClass) == 86);
static_assert(sizeof(tagTblDefClassPet) == 33);
static_assert(sizeof(tagTblDefClassPetLevel) == 60);
static_assert(sizeof(tagTblDefTable005Elem) == 78);
static_assert(sizeof(tagTblDefTable006) == 32);
static_assert(sizeof(tagTblDefUpgradeClass) == 22);
