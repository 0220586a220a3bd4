#pragma once
// The direction select window between two defence stages: the arrows and
// digits of the party's votes, the item buttons and the go button.
#include "base/text/GUID.h"
#include "client/features/mission/SDirectionVotes.h"

namespace DirectionSelectWindow {

// Nothing unless the window is open with all of its vote controls.
void SetDirectionCounts(const SDirectionVotes& kVotes);
// An infallible-selection item was used on a side (1 left, 2 right): the
// chat names who used it (the player or a party member), the item buttons
// keep the used count (shown against the most for event missions), the
// other side's button is unchecked, and the master's go button is readied
// while the choice is not done. Without the window the chat line is also
// a warning.
void ShowInfallibleSelection(const Kt::GUID& kUser, uint8_t bySide, int32_t iCount, bool bDone);
// Asks to use the infallible-selection item of the left item slot on a side
// (1 left, 2 right, which unchecks the other side's button; any other value
// is sent as it is): without the item in the bags a warning and nothing
// sent.
void RequestInfallibleSelection(uint8_t byDirection);
// The window readied for the next choice of the stage from the mission
// result: both item buttons checked with the items one use takes, the used
// counts at 0 (shown for event missions) and the chain of correct choices
// so far; with the result's boss known, the reward box's boss line and
// picture, each slot's reward and chain count, and the drop rate.
void FillDirectionWindow(int32_t iStage);
// The reward box's drop rate for the infallible items used, multiplied by
// the next correct choice's reward amount of the scripts' current stage.
void SetInfallibleDropRateText(int32_t iUsed);
// The left item slot's infallible-selection item on both item slots, gray
// while the bags hold none of it.
void DisplayInfallibleIcons();
// A reward item at its slot of the reward box, gray in the first two.
void DisplayRewardIcon(int32_t iSlot, int32_t iItemNo);

}  // namespace DirectionSelectWindow
