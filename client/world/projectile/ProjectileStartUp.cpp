#include "client/world/projectile/ProjectileStartUp.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/values/lwProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"

void StartUpProjectiles() {
  AddScriptRegistration(&RegisterProjectileScriptValues);
  g_kProjectileMan.Init();
}

void RegisterProjectileScriptValues(lua_State* L) { lua_tinker::AddClass<lwProjectile>(L, "Projectile"); }
