#pragma once
// Puts the player's class, name, level and guild names, and a quest's five
// parameters, into a quest text in place of their placeholders.
#include <string>

class QdQuestInfo;

namespace Quest {

// Placeholders are replaced in a fixed order, each from the start of the
// text; a value is searched past, so it is inserted once, but a later
// placeholder inside an earlier value is replaced too. Without a quest the
// parameter placeholders stay; without a player nothing changes.
void lwQuestTextParser(std::wstring& kText, const QdQuestInfo* pkQuest);

}  // namespace Quest
