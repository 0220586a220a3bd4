/*
 * Cross-casts the current IWorld; null when there is none or it lacks this interface.
 */
#include "client/world/camera/ICameraWorld.h"

#include "client/world/objects/IWorld.h"

ICameraWorld* ICameraWorld::GetCurrent() { return dynamic_cast<ICameraWorld*>(IWorld::GetCurrent()); }
