#pragma once
// The mission score window's gauges and the grade of the total score.
#include <cstdint>

// The grade of a total score: 1 from 115 on, down to 9 from 0 on; 0 for a
// negative score.
int32_t GetScoreGrade(int32_t iScore);
// Kind 0 the sense gauge, 1 the ability gauge (each up to 100), 2 the total
// score (up to 120) with its grade picture; nothing without the window.
void DisPlayMissionUpdateScore(int32_t iKind, int32_t iValue);
