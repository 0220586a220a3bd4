#pragma once
// The result screens' state, the client's notice check and the world
// events a player's quests open.
#include <cstdint>

#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"

struct lua_State;

namespace UIContentGlobals {

constexpr uint16_t kNotifyCheckPacket = 16237;

void Register(lua_State* L);

// The first result screen showing (mission, boss, expedition) takes the
// state and the world's time; 0 ends a boss or expedition screen.
int32_t CMP_STATE_CHANGE(int32_t state);
int32_t Get_CMP_STATE();
void CSNotifyCheck();
// Events and quests are "/"-separated numbers in step: the event beside the
// first quest the player holds in state 3, or the first event past the
// quests, is sent with the player's position.
void SendCheckWorldEvent(lwActor actor, lwWString events, lwWString quests);

}  // namespace UIContentGlobals
