/*
 * Connects projectiles to the scripts and to the server's notices. StartUpProjectiles hands over
 * the script class registration, initialises the manager, and only then installs the notice
 * handler that passes packets to it.
 */
#include "client/world/projectile/ProjectileStartUp.h"

#include "client/actor/ActorServices.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/values/lwProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"

void StartUpProjectiles() {
  AddScriptRegistration(&RegisterProjectileScriptValues);
  g_kProjectileMan.Init();
  // The pilot registry hands the server's projectile results (81) over.
  ActorServices::Get().projectileNotice = [](Kt::Stream& kPacket) { g_kProjectileMan.Notify_PAction(kPacket); };
}

void RegisterProjectileScriptValues(lua_State* L) { lua_tinker::AddClass<lwProjectile>(L, "Projectile"); }
