#pragma once
// Walks over scene trees: the pick walk of a ray against bounds and
// triangles, and the collision walks that compare two subtrees pair by pair
// of objects with collision data, descending as the propagation modes say.
#include <cstdint>

class NiAVObject;
class NiNode;
class NiPick;
class NiPoint3;
class NiSwitchNode;
class NiTriBasedGeom;

// One side of a comparison.
struct NiCollisionWalkRecord {
  // Set while the other side is descended with this one held fixed.
  bool bDescending = false;
  NiAVObject* pkRoot = nullptr;
  NiAVObject* pkObject = nullptr;
  // Handed to the box-tree walks.
  int32_t iMaxDepth = -1;
  // Used when this side's objects build box trees.
  int32_t iBinSize = 1;

  // The record of a child: same root and settings.
  NiCollisionWalkRecord Child(NiAVObject* pkChild) const { return {false, pkRoot, pkChild, iMaxDepth, iBinSize}; }
};

namespace NiCollisionWalk {

// Whether anything under the object was hit; each hit adds a record to the
// pick's results.
bool PickObject(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiAVObject* pkObject);
bool PickNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiNode& kNode);
bool PickSwitchNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiSwitchNode& kSwitch);
bool PickTriangles(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiTriBasedGeom& kGeometry);

// Reports every collision between the two subtrees to the collide
// callbacks; 1 when a callback stopped the walk, else 0.
int32_t FindPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1);
// Whether the two subtrees touch, as far as the walk looked.
bool TestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1);
// The cheap volume test before a pair test; it may give objects model
// volumes (a sphere for a bound-tested object, a fitted box for larger
// meshes). False when the pair cannot touch.
bool PreTestBounds(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iKind);
// Whether a propagation mode lets the walk descend, given the level's result.
bool ShouldPropagate(uint32_t uiMode, bool bCollided);

// Subtree operations: each visits the object, then every child slot.
bool HasCollisionData(NiAVObject* pkObject, bool bRecursive);
void SetVelocity(NiAVObject* pkObject, const NiPoint3& kVelocity);
// Triangle geometry without collision data gets data that never propagates.
void CreateCollisionData(NiAVObject* pkObject, uint32_t uiCollisionMode);
// Triangle geometry gets collision data when it has none, then its box tree.
void CreateOBBTrees(NiAVObject* pkObject, uint32_t uiBinSize);
void DestroyOBBTrees(NiAVObject* pkObject);
void CreateWorldNormals(NiAVObject* pkObject);
void CreateWorldVertices(NiAVObject* pkObject);
void DestroyWorldNormals(NiAVObject* pkObject);
void DestroyWorldVertices(NiAVObject* pkObject);
void UpdateWorldData(NiAVObject* pkObject);
void UpdateWorldNormals(NiAVObject* pkObject);
void UpdateWorldVertices(NiAVObject* pkObject);

}  // namespace NiCollisionWalk
