#pragma once
// The kind byte a quest of the book's open-quest list carries, the group it
// sorts into and the quest mark drawn for it.
#include <cstdint>

namespace QdBookQuestKinds {

// The kind of a quest the player can start now, by quest type.
uint8_t OpenQuestKind(int32_t iType);
// Lower groups come first.
int32_t SortGroup(uint8_t byKind);
// The mark's image cell when the quest has no mark of its own.
int32_t MarkCell(uint8_t byKind);

}  // namespace QdBookQuestKinds
