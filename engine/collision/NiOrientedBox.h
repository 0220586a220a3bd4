#pragma once
// The box of a box-tree node: fitted in model space, carried to world space
// by the tree when its object moves. The owning tree gives the object's
// velocity and the query's time step to the moving tests.
#include "engine/collision/NiBox.h"

class NiOBBTree;
class NiTransform;

class NiOrientedBox {
 public:
  void UpdateWorldData(const NiTransform& kTransform);
  // Whether the boxes touch within the step, each moving with its tree's
  // velocity.
  bool TestIntersect(const NiOrientedBox& kOther) const;
  // The first contact time within the step and a point of the contact.
  bool FindIntersect(const NiOrientedBox& kOther, float& fTime, NiPoint3& kPoint) const;
  // Whether the ray meets the world box (slab test).
  bool TestRay(const NiPoint3& kOrigin, const NiPoint3& kDir) const;
  // The normal of the inscribed ellipsoid at the point; a flat box's flat
  // axis.
  void GetNormalAt(const NiPoint3& kPoint, NiPoint3& kNormal) const;

  NiBox m_kModel;
  NiBox m_kWorld;
  NiOBBTree* m_pkOwner = nullptr;
};
