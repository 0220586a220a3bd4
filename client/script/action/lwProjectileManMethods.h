#pragma once
// Script class "ProjectileMan" and its global: projectiles made from their
// definitions, found by (pilot GUID, action instance, UID) and removed.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwProjectile.h"
#include "client/script/values/lwProjectileMan.h"

struct lua_State;

namespace lwProjectileManMethods {

lwProjectileMan GetProjectileMan();
// A nil or empty id makes the default projectile; a value over none when the
// definition cannot be read.
lwProjectile CreateNewProjectile(const lwProjectileMan& self, const char* id, lwAction action, lwGUID pilot);
lwProjectile GetProjectile(const lwProjectileMan& self, lwGUID pilot, int32_t instanceID, int32_t uid);
void DeleteProjectileByUID(const lwProjectileMan& self, lwGUID pilot, int32_t instanceID, int32_t uid);
void DeleteProjectile(const lwProjectileMan& self, lwProjectile projectile);
bool RegisterWrapper(lua_State* L);

}  // namespace lwProjectileManMethods
