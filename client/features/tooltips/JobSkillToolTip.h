#pragma once
// The tooltip of a job skill for the local player: its name and gathering
// kind, the player's expertness against the skill's top, work and cool
// time, yield, chance, tool, the next expertness step and, for a tied skill
// not usable yet, the expertness it needs.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

// False (nothing shown) without a player, a skill definition, a job-skill
// row or a gathering kind.
bool MakeJobSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title);
void CallJobSkillToolTip(int32_t skillNo, POINT2 position);
