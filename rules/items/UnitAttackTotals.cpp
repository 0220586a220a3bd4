/*
 * Turns a unit's stored attack abilities into rated values and totals. GetAttackTotal picks a row
 * by kind, fetches its low and high abilities through GetRatedAttack, which leaves a pet's
 * unscaled, and runs them through the unit's calculated abilities.
 */
#include "rules/items/UnitAttackTotals.h"

#include "base/util/Saturate.h"
#include "rules/units/CUnit.h"

namespace {

struct RatedType {
  uint16_t type;
  uint16_t rate;
  uint16_t bonusRate;
};

constexpr RatedType kRated[] = {{7223, 2080, 2480}, {7333, 2081, 2481}};

struct AttackKind {
  int32_t kind;
  uint16_t base;
  uint16_t low;
  uint16_t high;
};

// Kinds 11 to 15 read 7093 and 7103, which kRated does not list, so their abilities go in
// unscaled.
constexpr AttackKind kKinds[] = {
    {1, 30035, 7223, 7333},  {2, 30031, 7223, 7333},  {3, 30032, 7223, 7333},  {4, 30033, 7223, 7333},
    {5, 30034, 7223, 7333},  {11, 30075, 7093, 7103}, {12, 30071, 7093, 7103}, {13, 30072, 7093, 7103},
    {14, 30073, 7093, 7103}, {15, 30074, 7093, 7103},
};

}  // namespace

int32_t GetRatedAttack(CUnit* unit, uint16_t type) {
  if (unit == nullptr) return 0;
  if (unit->IsUnitType(UT_PET)) return unit->GetAbil(type);
  return ScaleByAttackRate(*unit, type);
}

int32_t ScaleByAttackRate(CUnit& unit, uint16_t type) {
  for (const RatedType& rated : kRated) {
    if (rated.type != type) continue;
    const int32_t base = unit.GetAbil(rated.rate);
    // Rates are in ten-thousandths and a base of 0 counts as 10000: with a bonus of 5000 the
    // factor is 1.5, and an ability of 200 becomes 300.
    const int32_t rate = Kt::SaturateToInt32(int64_t{base == 0 ? 10000 : base} + unit.GetAbil(rated.bonusRate));
    float factor = static_cast<float>(rate) / 10000.0f;
    if (factor <= 0.0f) factor = 1.0f;
    return Kt::SaturateToInt32(static_cast<float>(unit.GetAbil(type)) * factor);
  }
  return unit.GetAbil(type);
}

int32_t GetAttackTotal(CUnit* unit, int32_t kind, uint32_t flags) {
  if (unit == nullptr) return 0;
  for (const AttackKind& k : kKinds) {
    if (k.kind != kind) continue;
    const int32_t low = unit->ApplyRate(k.base, GetRatedAttack(unit, k.low), flags);
    // Kind 1 uses 30035 for the low part, 30045 for the high part and 30015 for their sum.
    const int32_t high = unit->ApplyRate(static_cast<uint16_t>(k.base + 10), GetRatedAttack(unit, k.high), flags);
    return unit->ApplyAddAndRate(static_cast<uint16_t>(k.base - 20), low + high, flags);
  }
  return 0;
}
