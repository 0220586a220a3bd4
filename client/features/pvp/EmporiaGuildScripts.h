#pragma once
// The guild's emporia globals: its emporia key ("GetMyEmporiaKey"), the
// battle's join request and its timed follow-up before the start
// ("Req_JoinEmporia", "Req_FollowEmporiaStartJoin"), giving the emporia up
// ("EmporiaGiveUp"), the emporia's functions the guild keeps
// ("IsHaveEmporiaFunc", "KeepEmporiaFunc"), the board emporia's limit of
// the challenge cost ("GetEmporiaChallengeLimitCost") and the countdown
// notice ("NoticeEmporiaBattleRemainTime").
#include <cstdint>

struct lua_State;

// The join request (30812) when the guild's emporia key fits the ground;
// refused with a warning in a party or with the input locked.
bool ReqJoinEmporia();
// The join request again four seconds before the battle's start, or very
// soon when that is past.
void ReqFollowEmporiaStartJoin();
// The guild gives its emporia up (guild command 28), unchecked.
void EmporiaGiveUp();
void RegisterEmporiaGuildScripts(lua_State* L);
