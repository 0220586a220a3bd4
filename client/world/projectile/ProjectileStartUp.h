#pragma once
// What the client's start-up does for projectiles: the script class
// "Projectile" is registered for every script state, and the manager starts
// taking the server's later results for its projectiles' targets, the ones
// forwarded by its own actions and the notices the pilot registry receives.
struct lua_State;

void StartUpProjectiles();
void RegisterProjectileScriptValues(lua_State* L);
