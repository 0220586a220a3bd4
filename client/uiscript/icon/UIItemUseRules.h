#pragma once
// Small tests the item icons' actions share.
#include <cstdint>

class CAbilObject;
class CItemDef;

namespace UIItemUseRules {

bool IsWindowActive(const wchar_t* id);
// Whether the hard-core dungeon's entry vote runs, as the dungeon events
// answer it (installed at start-up; false until then): no item is used
// meanwhile.
using VotingCheck = bool (*)();
void SetHardCoreVotingCheck(VotingCheck check);
bool IsHardCoreDungeonVoting();
bool HasWorld();
// While a trade runs nothing is moved or used: said (text 400732) and true.
bool RefusedWhileTrading();
// The level lies within the definition's limits (abilities 2025 and 563, 0
// for none); else said (text 22027) and false.
bool LevelFits(const CAbilObject& def, int32_t level);
// Whether the player may change worn equipment for the item now: a job-skill
// tool of kind k (ability 12000 = 10 + k, k 1 to 4) not while the actor
// holds a tool of another kind (said: text 791120 + k), not while a skill
// other than a plain attack runs, nor riding a pet for the items that forbid
// it (said: text 20026); false then.
bool CheckWornItemChange(const CItemDef& def);

}  // namespace UIItemUseRules
