#pragma once
// A map server's answer that arrived before its projectile: the key, the
// time the server gives the projectile, and the answered targets.
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/projectile/SProjectileActionKey.h"

struct SProjectileActionNotify {
  // Kept only with a caster, an action number and an instance.
  bool IsValid() const { return kKey.kCasterGuid.IsNotNull() && kKey.iActionNo != 0 && kKey.iActionInstanceID != 0; }

  SProjectileActionKey kKey;
  float fTime = 0.0f;
  QdActionTargetList kTargets;
};
