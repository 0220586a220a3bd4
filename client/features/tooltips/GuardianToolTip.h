#pragma once
// The tooltips of a defence-mode guardian icon, in the default tooltip form
// without a title, and of a defence skill icon, in the skill form. Their
// texts belong to the mission manager, which hands its builders in.
#include <cstdint>
#include <functional>
#include <string>

#include "base/util/POINT2.h"

using GuardianTextBuilder = std::function<bool(int32_t guardianNo, std::wstring& body)>;

// Nothing opens when the builder makes no text.
void CallGuardianToolTip(int32_t guardianNo, POINT2 position, const GuardianTextBuilder& makeText);

using DefenceSkillTextBuilder = std::function<bool(int32_t guardianKey, int32_t skillNo, std::wstring& body,
                                                   std::wstring& kind, bool next)>;

// The skill's current level and beneath it the next, the kind line as the
// title; nothing when the current level has no text, the current level
// alone when the next has none.
void CallGuardianSkillToolTip(int32_t guardianKey, int32_t skillNo, POINT2 position,
                             const DefenceSkillTextBuilder& makeText);
