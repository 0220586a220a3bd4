#pragma once
// The local player's combo during a skill: the pilot's recorded keys pick
// the next action, which takes over while the combo window is open; a
// chained skill and a direction cancel hand over the same way. Enter, the
// input window's events and clean-up keep the pilot's keys, the charge
// gauge and the combo advisor in step.
#include <cstdint>
#include <string>

class IActionActor;
class QdAction;

namespace skilllib {

// The combo action the recorded input selects after the action, 0 when
// none; subSkill gets the sub-player's skill of the match (0 when the
// sub-player is busy).
int32_t FindNextComboActionNo(IActionActor* actor, QdAction* action, bool charge, int32_t& subSkill);
// One frame of the continuation, before (animationDone false) or after the
// animation finished; true when the skill ended. A chain of the sub-player
// leaves the rest of the frame to the sub-player: actor becomes it.
bool UpdateCombo(IActionActor*& actor, QdAction* action, bool animationDone);

void EnterCombo(IActionActor* actor, QdAction* action, bool charge);
void ComboEvent(IActionActor* actor, QdAction* action, const std::string& key);
void CleanUpCombo(IActionActor* actor, QdAction* current, QdAction* next);

}  // namespace skilllib
