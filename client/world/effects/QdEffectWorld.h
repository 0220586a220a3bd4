#pragma once
// What the effects ask of the current world: its physics raycast and the
// current camera of its camera manager. The world registers itself while it
// is the current one; null while no world is loaded.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiAVObject;
class NiCamera;

class QdEffectWorld {
 public:
  struct RaycastHit {
    NiPoint3 kPoint;
    NiPoint3 kNormal;
  };

  virtual ~QdEffectWorld() = default;

  static QdEffectWorld* GetCurrent();
  static void SetCurrent(QdEffectWorld* pkWorld);

  // The closest hit of the ray; false without a physics scene or a hit.
  virtual bool Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, int32_t iShapeKind, uint32_t uiGroupMask,
                       float fDistance, uint32_t uiQueryFlags, RaycastHit& kHit) = 0;
  // Null when there is none.
  virtual NiCamera* GetCamera() = 0;
  // An effect set into the world at the point, under a world slot (-1 when
  // refused); a scale of 0 or below leaves the effect's own.
  virtual int32_t AttachParticle(NiAVObject*, const NiPoint3&, float) { return -1; }
  virtual void DetachParticle(int32_t) {}
};
