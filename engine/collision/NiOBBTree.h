#pragma once
// A tree of oriented boxes over an object's triangles in model space; every
// inner node has two children and a leaf holds one triangle. Before each
// query the collision data hands it the time step, the object's velocity and
// world transform; boxes follow the transform lazily, by revision.
#include <cstdint>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiTransform.h"

class NiAVObject;
class NiOBBTreeNode;
class NiPick;

class NiOBBTree {
 public:
  // Three vertex indices per triangle; the leaves point into the world
  // vertices, which must outlive the tree.
  NiOBBTree(uint16_t usTriangles, const uint16_t* pusIndices, const NiPoint3* pkModelVertices, NiPoint3* pkWorldVertices,
            uint32_t uiBinSize);
  virtual ~NiOBBTree();
  NiOBBTree(const NiOBBTree&) = delete;
  NiOBBTree& operator=(const NiOBBTree&) = delete;

  float GetTimeStep() const { return m_fTimeStep; }
  void SetTimeStep(float fTimeStep) { m_fTimeStep = fTimeStep; }
  const NiPoint3& GetWorldVelocity() const { return m_kWorldVelocity; }
  void SetWorldVelocity(const NiPoint3& kVelocity) { m_kWorldVelocity = kVelocity; }
  // A different transform starts a new revision.
  void SetWorldTransform(const NiTransform& kTransform);
  int32_t GetRevision() const { return m_iRevision; }
  NiOBBTreeNode* GetRoot() const { return m_pkRoot; }

  virtual bool TestIntersect(NiOBBTree& kOther, NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iMaxDepth0,
                             int32_t iMaxDepth1);
  // A collide-callback result: 0 to go on, 1 or 2 when a callback stopped.
  virtual int32_t FindIntersect(NiOBBTree& kOther, NiAVObject* pkRoot0, NiAVObject* pkRoot1, NiAVObject* pkObject0,
                                NiAVObject* pkObject1, int32_t iMaxDepth0, int32_t iMaxDepth1, bool& bCollided);
  virtual void PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit, NiAVObject* pkObject);

 private:
  float m_fTimeStep = 0.0f;
  NiOBBTreeNode* m_pkRoot = nullptr;
  NiPoint3 m_kWorldVelocity;
  NiTransform m_kWorldTransform;
  int32_t m_iRevision = 0;
};
