/*
 * Stamps the local time at construction; byParam keeps its zero defaults.
 */
#include "rules/quest/tagUserQuestState.h"

tagUserQuestState::tagUserQuestState(int32_t questId, uint8_t state)
    : iQuestID(questId), byQuestState(state), kTime(Kt::LocalPackedTime()) {}
