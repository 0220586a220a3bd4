#pragma once
// The character card answers and notices of the server: results of the
// player's requests, cards asked for, recommendations, match search results
// and players who made a card.
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

void RecvCharacterCardPacket(uint16_t wType, Kt::Stream& kPacket);
// Asks the server for a character's card.
bool SendCharacterCardRequest(const Kt::GUID& kGuid);
