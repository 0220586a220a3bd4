#pragma once
// A box-tree leaf: one triangle, by pointers into the world vertices.
#include "engine/collision/NiOBBTreeNode.h"

class NiOBBTreeLeaf : public NiOBBTreeNode {
 public:
  bool IsLeaf() const override { return true; }
  bool TestIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1) override;
  int32_t FindIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1, bool& bCollided) override;
  int32_t PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit, NiAVObject* pkObject,
                  int32_t iRevision) override;

  // The first contact of the two triangles moving with their trees.
  bool FindTriangleContact(const NiOBBTreeLeaf& kOther, float& fTime, NiPoint3& kPoint) const;

  NiPoint3* m_apkVertex[3] = {};
};
