#pragma once
// The options a projectile shares with the script class "ProjectileOption":
// whether a hit whose script answers no targets raises the target-list
// event that may remove the projectile.
struct SProjectileOption {
  bool m_bAutoRemoveIfNoneTarget = true;
};
