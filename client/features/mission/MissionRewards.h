#pragma once
// The end of a defence stage and the player's death in a mission: the
// stage-reward strip and the rebirth request windows.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// The strip of the stage rewards up to the stage after iLast, scrolled so
// that the stage's place shows, its arrow and its next reward stage.
void CallDefenceMissionReward(int32_t iStage, int32_t iLast);
// The defence result window, the given one or else FRM_DEFENCE_RESULT: the
// reward items of the stages up to the one after the result's stage in its
// bonus slots and the result screen's coin panel; false without a window.
bool StrategyDefenceResultUI(XUI::CXUI_Wnd* pkWindow);
// With a revive item usable at the player's level, its window; without one
// the cash shop is offered. By money the cost is shown and false answers
// that the player cannot pay it.
bool CallMissionRebirthUI(bool bByCoin);
