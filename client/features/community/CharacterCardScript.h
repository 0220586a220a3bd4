#pragma once
// The script side of the character cards: asking for a card, the own card's
// name and counters, and the match search.
struct lua_State;

void RegisterCharacterCardScript(lua_State* L);
