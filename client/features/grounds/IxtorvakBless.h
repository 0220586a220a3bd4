#pragma once
// The blessing of an Ixtorvak NPC: asked of the server only for an NPC
// whose placement gives an effect the client knows.
#include <cstdint>

namespace Kt {
class GUID;
}

constexpr uint16_t PT_C_M_REQ_IXTORVAK_BLESS = 19042;

// A null GUID is told in the chat log and sends nothing; without a player
// nothing happens.
void ReqIxtorvakBless(const Kt::GUID& kNpc);
