#pragma once
// The mission module's script functions: the manager's clearing and
// install points, the guardian questions, the coupon request and the values
// of the mission being chosen.
struct lua_State;

void RegisterMissionScripts(lua_State* L);

// Packet 17001 with the coupon as wide text; false, nothing sent, for none.
bool SendTakeCoupon(const char* pcCoupon);
