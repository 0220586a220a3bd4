/*
 * Cross-casts the current IWorld; without a world the answer is null too.
 */
#include "client/world/projectile/IProjectileWorld.h"

#include "client/world/objects/IWorld.h"

IProjectileWorld* IProjectileWorld::GetCurrent() { return dynamic_cast<IProjectileWorld*>(IWorld::GetCurrent()); }
