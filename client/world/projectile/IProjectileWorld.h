#pragma once
// What projectiles ask of the current world beyond its clock (IWorld), its
// rays and actors (IActionWorld): a place among its scene roots, its mission
// level, and its switch for the extra shader map. The world implements it
// beside IWorld.
#include <cstdint>

class NiAVObject;

class IProjectileWorld {
 public:
  virtual ~IProjectileWorld() = default;

  // The current world when it answers these operations; null otherwise.
  static IProjectileWorld* GetCurrent();

  // Attaches under one of the sixteen scene roots; other indices do nothing.
  virtual void AttachToRoot(int32_t rootIndex, NiAVObject* object, bool flag) = 0;
  virtual int32_t GetMissionLevel() const = 0;
  // Applies the world's extra shader-map switch to every textured geometry.
  virtual void ApplyExtraShaderMap(NiAVObject* scene) = 0;
};
