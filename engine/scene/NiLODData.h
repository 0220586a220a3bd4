#pragma once
// Decides which child of a level-of-detail node to show. The kinds (range
// and screen-size data) derive from it; the base holds nothing and streams
// nothing beyond the root object's part.
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiCamera;
class NiLODNode;

class NiLODData : public NiObject {
  NiDeclareTypeRecord

 public:
  // The index of the child to show for the camera, -1 for none.
  virtual int GetLODLevel(const NiCamera* pkCamera, NiLODNode* pkLOD) const = 0;
  // Recomputes world-space values from the node's world transform.
  virtual void UpdateWorldData(NiLODNode* pkLOD) = 0;
  // A new object of the same kind with the same values.
  virtual NiLODData* Duplicate() const = 0;
  // The child index a forced level stands for, -1 for none.
  virtual int GetLODIndex(int iLevel) const = 0;

  // The kinds compare their own values; the base never makes them unequal.
  bool IsEqual(const NiObject*) const override { return true; }
};
