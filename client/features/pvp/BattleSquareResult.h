#pragma once
// The battle square's result window: one reward item per call of the
// window's script.
#include <cstdint>

// The item's line in "FRM_MSG" and its icon: slots 1..4, or the middle two
// when there are one or two rewards. Index 1 starts a new result.
void ShowBattleSquareReward(int32_t iIndex, int32_t iItemNo, int32_t iCount, int32_t iTotal);
