#pragma once
// Walks over scene trees: the pick walk of a ray against bounds and
// triangles, and the collision walks that compare two subtrees pair by pair
// of objects with collision data, descending as the propagation modes say.
#include <cstdint>

class NiAVObject;
struct NiCollisionIntersect;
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

// The steps of the find walk. The pair of two objects with collision data
// tested by the kind of their modes (the intersect record takes both roots
// and objects first); the walk on after a pair, by the propagation modes;
// the children of a side without collision data (active children only);
// the children of a level that is not tested itself; all children of a
// node against the other side.
int32_t FindByKind(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t FindPropagate(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bCollided);
int32_t FindDescend(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1);
int32_t FindSkipLevel(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bSkip0,
                      bool bSkip1);
int32_t FindChildren0(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1);
int32_t FindChildren1(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1);
// The pair kinds, each doing what FindByKind does for it: volumes on both
// sides (3, 7, 8, 9), trees when both sides have world vertices else a
// volume against triangles (2), trees (0, 1), a volume against triangles
// (5, 6), triangles against triangles (4).
int32_t FindABVABV(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool bCalcNormals, bool& bCollided);
int32_t FindOBBOrABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                        NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t FindOBBOBB(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t FindABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t FindTriTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided);

// The steps of the test walk: the find walk's, with one collided flag
// shared by the whole walk (every tested pair clears it first, the
// propagation reads it as it stands); 1 ends the walk.
int32_t TestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestByKind(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestPropagate(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestDescend(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestChildren0(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                      bool& bCollided);
int32_t TestChildren1(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                      bool& bCollided);
int32_t TestABVABV(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestOBBOrABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                        bool& bCollided);
int32_t TestOBBOBB(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);
int32_t TestTriTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);

// Whether a propagation mode lets the walk descend, given the level's result.
bool ShouldPropagate(uint32_t uiMode, bool bCollided);

// Subtree operations: each visits the object, then every child slot.
bool HasCollisionData(NiAVObject* pkObject, bool bRecursive);
void SetVelocity(NiAVObject* pkObject, const NiPoint3& kVelocity);
// Triangle geometry without collision data gets data that never propagates.
void CreateCollisionData(NiAVObject* pkObject, uint32_t uiCollisionMode);
// Triangle geometry gets collision data when it has none, then its box tree.
void CreateOBBTrees(NiAVObject* pkObject, uint32_t uiBinSize);
// The box trees of triangle geometry go.
void DestroyOBBTrees(NiAVObject* pkObject);
void CreateWorldNormals(NiAVObject* pkObject);
void CreateWorldVertices(NiAVObject* pkObject);
void DestroyWorldNormals(NiAVObject* pkObject);
void DestroyWorldVertices(NiAVObject* pkObject);
void UpdateWorldData(NiAVObject* pkObject);
void UpdateWorldNormals(NiAVObject* pkObject);
void UpdateWorldVertices(NiAVObject* pkObject);

}  // namespace NiCollisionWalk
