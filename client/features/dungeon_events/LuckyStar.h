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

// The packets of the event the dispatcher forwards here.
enum ELuckyStarPacket : uint16_t {
  PT_A_C_NFY_LUCKYSTAR_EVENT = 19204,
  PT_A_C_ANS_LUCKYSTAR_JOIN = 19207,
  PT_A_C_ANS_LUCKYSTAR_CHANGE_STAR = 19210,
  PT_A_C_NFY_LUCKYSTAR_MY_INFO = 19212,
  PT_A_C_NFY_LUCKYSTAR_RESULT = 19213,
  PT_A_C_NFY_LUCKYSTAR_CUSTOM_RESULT = 19214,
  PT_A_C_NFY_LUCKYSTAR_END = 19215,
};

// The name of star 1 to 12; empty for any other number.
std::wstring LuckyStarName(int32_t iStar);
// A body that ends early is logged and dropped.
void LuckyStarProcessPacket(uint16_t usType, Kt::Stream& kPacket);
void RegisterLuckyStarEvent(lua_State* L);

}  // namespace LuckyStar
