#pragma once
// The player abilities derived from the four primary abilities. Single
// precision, truncated toward zero, results through out-parameters.
#include <cstdint>

class CUnit;

// The class factors the last class-factor formula used, for the character window.
extern int g_iLastFactor144;
extern int g_iLastFactor145;
extern float g_fLastFactor146;

void CalcDerivedAbil7221(int32_t p, int32_t s, int32_t& out1, int32_t& out2);
void CalcDerivedAbil7491(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7331(int32_t v, int32_t& out1, int32_t& out2);
void CalcDerivedAbil7091(int32_t a, int32_t b, int32_t c, int32_t& out);
void CalcDerivedAbil7101(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7001(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7021(int32_t level, int32_t v, int32_t& out);
// Class-factor formulas: a null unit leaves out and the last factor as they were.
void CalcDerivedAbil7311(CUnit* unit, int32_t v, int32_t& out);
void CalcDerivedAbil7131(CUnit* unit, int32_t v, int32_t& out);
void CalcDerivedAbil7141(CUnit* unit, int32_t v, int32_t& out);
