#pragma once
// A node of a box tree: its box and, unless it covers no more triangles than
// the bin size, two children.
#include <cstdint>

#include "engine/collision/NiOrientedBox.h"

class NiAVObject;
class NiPick;
struct NiCollisionIntersect;

class NiOBBTreeNode {
 public:
  // The objects whose world transforms place the boxes, and the trees'
  // revisions, come with every operation.
  struct Side {
    NiAVObject* pkRoot;
    NiAVObject* pkObject;
    int32_t iMaxDepth;
    int32_t iRevision;
  };

  NiOBBTreeNode() = default;
  virtual ~NiOBBTreeNode();
  NiOBBTreeNode(const NiOBBTreeNode&) = delete;
  NiOBBTreeNode& operator=(const NiOBBTreeNode&) = delete;

  virtual bool IsLeaf() const { return false; }
  virtual bool TestIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1);
  virtual int32_t FindIntersect(NiOBBTreeNode* pkOther, const Side& kSide0, const Side& kSide1, bool& bCollided);
  // Always 0: every hit is collected.
  virtual int32_t PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit,
                          NiAVObject* pkObject, int32_t iRevision);

  bool HasChildren() const { return m_pkLeft != nullptr; }
  // Brings the world box to the object's transform when the revision moved.
  void Refresh(NiAVObject* pkObject, int32_t iRevision);
  // The roots and objects of both sides into the record.
  static void FillSides(NiCollisionIntersect& kIntersect, const Side& kSide0, const Side& kSide1);
  // Reports a contact of the two boxes to the callbacks.
  int32_t ReportBoxContact(NiOBBTreeNode& kOther, const Side& kSide0, const Side& kSide1, bool& bCollided);

  NiOrientedBox m_kBox;
  NiOBBTreeNode* m_pkLeft = nullptr;
  NiOBBTreeNode* m_pkRight = nullptr;
  int32_t m_iStamp = 0;
};

// Runs both sides' collide callbacks on the record: the first side's
// STOP_PAIR wins over anything from the second.
int32_t NiOBBTreeCallbacks(NiCollisionIntersect& kIntersect);
