#pragma once
// The first row of a guardian definition: sixteen words, of which the
// mission windows read the class, the ability sets, the cost, the kind, the
// two guardians it can become, its two skills with their costs and the
// point value of the upgrade window.
#include <cstdint>

struct SGuardianDefRow {
  static constexpr int32_t kWords = 16;
  static constexpr int32_t kTransformKind = 1;
  static constexpr int32_t kUpgradeKind = 2;

  int32_t ClassNo() const { return aiWord[0]; }
  int32_t AbilSet(int32_t i) const { return aiWord[1 + i]; }
  int32_t Cost() const { return aiWord[4]; }
  int32_t Kind() const { return aiWord[5]; }
  int32_t NextKey(int32_t i) const { return aiWord[7 + i]; }
  int32_t SkillNo(int32_t i) const { return aiWord[9 + 2 * i]; }
  int32_t SkillCost(int32_t i) const { return aiWord[10 + 2 * i]; }
  int32_t PointValue() const { return aiWord[13]; }

  int32_t aiWord[kWords] = {};
};
