#pragma once
// A node split by a plane into two sides, child 0 and child 1. Collecting
// the visible set visits first the side the camera is on, so the subtree is
// collected in plane order.
#include "engine/scene/NiNode.h"
#include "engine/system/NiPlane.h"

class NiBSPNode : public NiNode {
  NiDeclareTypeRecord

 public:
  // Two child slots, zero planes.
  NiBSPNode();

  // In the node's own space.
  const NiPlane& GetModelPlane() const { return m_kModelPlane; }
  void SetModelPlane(const NiPlane& kPlane) { m_kModelPlane = kPlane; }
  // Derived by the world-transform update.
  const NiPlane& GetWorldPlane() const { return m_kWorldPlane; }

  // The plane moves with the transform pushed into the subtree.
  void ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) override;
  void ComputeWorldTransform() override;
  void CollectVisible(NiCullingProcess& kProcess) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBSPNode* pkDest, NiCloneContext& kContext);

 private:
  // Whether the camera lies behind the world plane; on the plane, whether
  // it looks against the plane's normal.
  bool CameraOnBackSide(const NiCullingProcess& kProcess) const;

  NiPlane m_kModelPlane;
  NiPlane m_kWorldPlane;
};
