#pragma once
// The lucky-star event: a draw among twelve stars repeated through the
// event. The packets keep the event record, the queue of popups due and
// the count-down to the next draw; the script functions open and fill the
// popups and the event's icon.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct lua_State;

namespace LuckyStar {

// The name of star 1 to 12; empty for any other number.
std::wstring LuckyStarName(int32_t iStar);
// The packets of the event (19204 to 19215) the dispatcher forwards; a
// body that ends early is logged and dropped.
void LuckyStarProcessPacket(uint16_t usType, Kt::Stream& kPacket);
void RegisterLuckyStarEvent(lua_State* L);

}  // namespace LuckyStar
