/*
 * Computes derived abilities from base values and writes them to the output parameters, mostly in
 * float arithmetic cut toward zero. The last three scale by a class table factor read through
 * CS_GetClassLimit; for a null unit they leave the output untouched, so the caller must have set
 * it.
 */
#include "rules/skills/DerivedAbilFormulas.h"

#include <cmath>

#include "base/util/Saturate.h"
#include "rules/skills/CombatRates.h"

// Overwritten by each call for whichever unit comes last. The first two hold the factor cut to an
// integer, so 0.85 is stored as 0.
int g_iLastFactor144 = 0;
int g_iLastFactor145 = 0;
float g_fLastFactor146 = 0.0f;

namespace {

// Toward zero, held to the 32-bit range: abilities from a packet can make a
// product no integer holds.
int32_t Trunc(float value) { return Kt::SaturateToInt32(value); }

// The class factor (ten-thousandths of the class table's ability) of the unit.
float ClassFactor(CUnit* unit, int32_t number) {
  // Stays 0 for a unit outside the class table, which makes the scaled ability 0 as well.
  float factor = 0.0f;
  return CS_GetClassLimit(&factor, &number, unit);
}

float AsFloat(int32_t value) { return static_cast<float>(value); }

// The integer product wraps as a 32-bit product does.
int32_t Product(int32_t a, int32_t b) {
  // Multiplied unsigned because signed overflow is undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

void CalcDerivedAbil7221(int32_t p, int32_t s, int32_t& out1, int32_t& out2) {
  out1 = out2 = Trunc(AsFloat(p) * 1.5f + AsFloat(s) / 6.0f);
}

void CalcDerivedAbil7491(int32_t level, int32_t v, int32_t& out) {
  out = Kt::SaturateToInt32(int64_t{level} * 6 + int64_t{v} * 2);
}

void CalcDerivedAbil7331(int32_t v, int32_t& out1, int32_t& out2) {
  // A value of 100 gives 200. Zero or a negative value makes the product NaN, which fails the
  // comparison and yields 0.
  const float product = std::log10(AsFloat(v)) * AsFloat(v);
  out1 = out2 = product > 0.0f ? Trunc(product) : 0;
}

void CalcDerivedAbil7091(int32_t a, int32_t b, int32_t c, int32_t& out) {
  out = Trunc(AsFloat(a) * 0.8f + AsFloat(b) * 0.4f + AsFloat(c) * 0.2f);
}

void CalcDerivedAbil7101(int32_t level, int32_t v, int32_t& out) {
  // Level 50 and value 100 give (120 + 50) * 2 = 340.
  out = Trunc((AsFloat(v) * 1.2f + AsFloat(Product(level, v)) / 100.0f) * 2.0f);
}

void CalcDerivedAbil7001(int32_t level, int32_t v, int32_t& out) {
  // Each level adds 1%: value 100 at level 50 gives 2500 * 1.5 = 3750.
  out = Trunc(AsFloat(Product(v, 25)) * (AsFloat(level) / 100.0f + 1.0f));
}

void CalcDerivedAbil7021(int32_t level, int32_t v, int32_t& out) { CalcDerivedAbil7001(level, v, out); }

void CalcDerivedAbil7311(CUnit* unit, int32_t v, int32_t& out) {
  if (unit == nullptr) return;
  const float factor = ClassFactor(unit, 144);
  g_iLastFactor144 = Trunc(factor);
  out = Trunc(AsFloat(v) * factor);
}

void CalcDerivedAbil7131(CUnit* unit, int32_t v, int32_t& out) {
  if (unit == nullptr) return;
  const float factor = ClassFactor(unit, 145);
  g_iLastFactor145 = Trunc(factor);
  out = Trunc(AsFloat(v) * factor);
}

void CalcDerivedAbil7141(CUnit* unit, int32_t v, int32_t& out) {
  if (unit == nullptr) return;
  const float factor = ClassFactor(unit, 146);
  g_fLastFactor146 = factor;
  // The 15 is added after scaling, so it remains even when the factor is 0.
  out = Trunc(AsFloat(v) * factor + 15.0f);
}
