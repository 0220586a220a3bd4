#pragma once
// The world's physics lock for a scope; nothing without a world or when not
// asked for.
#include "client/world/objects/IWorld.h"

class WorldPhysicsLock {
 public:
  explicit WorldPhysicsLock(bool bTake) : m_pkWorld(bTake ? IWorld::GetCurrent() : nullptr) {
    if (m_pkWorld != nullptr) m_pkWorld->LockPhysX(true);
  }
  ~WorldPhysicsLock() {
    if (m_pkWorld != nullptr) m_pkWorld->LockPhysX(false);
  }
  WorldPhysicsLock(const WorldPhysicsLock&) = delete;
  WorldPhysicsLock& operator=(const WorldPhysicsLock&) = delete;

 private:
  IWorld* m_pkWorld;
};
