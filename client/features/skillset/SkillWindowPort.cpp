/*
 * Passes a chosen strategy tab on to the script functions.
 */
#include "client/features/skillset/SkillWindowPort.h"

#include "client/features/skillset/SkillTreeScript.h"

// Without the leading :: the method would call itself endlessly.
void SkillWindowPort::OnClickStrategySkill(int32_t which) { ::OnClickStrategySkill(which); }
