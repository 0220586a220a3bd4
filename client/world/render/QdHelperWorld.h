#pragma once
// What the drawing helpers (shadows on the ground, fading objects) ask of
// the loaded world: its accumulated time and its physics raycast. The world
// registers itself while it is loaded; null while none is.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class QdHelperWorld {
 public:
  // The physics scene's closest-hit record, copied whole.
  struct RayHit {
    const void* pkShape = nullptr;  // null: nothing was hit
    NiPoint3 kImpact = NiPoint3(0.0f, 0.0f, 0.0f);
    NiPoint3 kNormal = NiPoint3(0.0f, 0.0f, 0.0f);
    uint32_t auiValues[5] = {};  // the fourth holds the distance as a float
    uint16_t usValue = 0;
    uint32_t uiValue = 0;

    float GetDistance() const;
    void SetDistance(float fDistance);
  };

  static QdHelperWorld* GetCurrent() { return ms_pkCurrent; }
  static void SetCurrent(QdHelperWorld* pkWorld) { ms_pkCurrent = pkWorld; }

  virtual ~QdHelperWorld() {
    if (ms_pkCurrent == this) ms_pkCurrent = nullptr;
  }

  // Seconds of world time.
  virtual float GetAccumTime() const = 0;
  virtual bool HasPhysicsScene() const = 0;
  // The closest hit within the distance; a hit without shape when none.
  virtual RayHit Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, uint32_t uiShapeKinds,
                         uint32_t uiGroupMask, float fDistance, uint32_t uiFlags) = 0;

 private:
  static inline QdHelperWorld* ms_pkCurrent = nullptr;
};
