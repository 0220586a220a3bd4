#pragma once
// A quest dialog notice of a daily, random, tactics random or wanted quest:
// the NPC's dialog (none for wanted quests), and the message boxes of the
// dialogs 902 and 903 for every kind.
#include <cstdint>

namespace Kt {
class GUID;
}

void RouteContentQuestDialog(const Kt::GUID& kNpc, uint8_t byState, int32_t iQuestNo, int32_t iQuestType,
                             int32_t iDialogId);
