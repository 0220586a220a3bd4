#pragma once
// The battle square's script functions: "CallChannelUI",
// "JoinBattleSquareChannel", "Call_BSReward", "Add_BSNotice",
// "SendJoinBSTeam" and "SendLeaveBSGround".
struct lua_State;

void RegisterBattleSquareScripts(lua_State* L);
