#pragma once
// The player abilities derived from the four primary abilities. Single
// precision, truncated toward zero, results through out-parameters.
#include <cstdint>

void CalcDerivedAbil7221(int32_t p, int32_t s, int32_t& out1, int32_t& out2);
void CalcDerivedAbil7491(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7331(int32_t v, int32_t& out1, int32_t& out2);
void CalcDerivedAbil7091(int32_t a, int32_t b, int32_t c, int32_t& out);
void CalcDerivedAbil7101(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7001(int32_t level, int32_t v, int32_t& out);
void CalcDerivedAbil7021(int32_t level, int32_t v, int32_t& out);
