/*
 * Gives scripts the projectile manager's create, find and delete calls. The lwProjectileMan value
 * is ignored, and all calls reach g_kProjectileMan, so a value from the global and one built by
 * the constructor act alike.
 */
#include "client/script/action/lwProjectileManMethods.h"

#include "client/script/LuaClass.h"
#include "client/world/projectile/QdProjectileMan.h"

namespace lwProjectileManMethods {

lwProjectileMan GetProjectileMan() { return lwProjectileMan(); }

// The id becomes an empty string when nil, so the manager never receives a null text. The action
// may be a value over nothing and is then passed as null.
lwProjectile CreateNewProjectile(const lwProjectileMan&, const char* id, lwAction action, lwGUID pilot) {
  return lwProjectile(g_kProjectileMan.CreateNewProjectile(id != nullptr ? id : "", action.Get(), pilot.GetGUID()));
}

lwProjectile GetProjectile(const lwProjectileMan&, lwGUID pilot, int32_t instanceID, int32_t uid) {
  return lwProjectile(g_kProjectileMan.GetProjectile(pilot.GetGUID(), instanceID, uid));
}

// Has its own name because scripts pick a method by name, while the manager tells its two
// DeleteProjectile overloads apart by their arguments.
void DeleteProjectileByUID(const lwProjectileMan&, lwGUID pilot, int32_t instanceID, int32_t uid) {
  g_kProjectileMan.DeleteProjectile(pilot.GetGUID(), instanceID, uid);
}

void DeleteProjectile(const lwProjectileMan&, lwProjectile projectile) {
  g_kProjectileMan.DeleteProjectile(projectile.Get());
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetProjectileMan", &GetProjectileMan);
  lua_tinker::ClassChain<lwProjectileMan>(L, "ProjectileMan")
      .SetConstructor<>()
      .AddFunction<&CreateNewProjectile>("CreateNewProjectile")
      .AddFunction<&GetProjectile>("GetProjectile")
      .AddFunction<&DeleteProjectileByUID>("DeleteProjectileByUID")
      .AddFunction<&DeleteProjectile>("DeleteProjectile");
  return true;
}

}  // namespace lwProjectileManMethods
