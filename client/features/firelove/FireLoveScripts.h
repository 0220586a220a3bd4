#pragma once
// The fire-love window's script functions: the next message, and clearing
// the queue.
struct lua_State;

bool Show_FireLoveRemainSMS();
void Clear_FireLoveRemainSMS();
void RegisterFireLoveSMSScript(lua_State* L);
