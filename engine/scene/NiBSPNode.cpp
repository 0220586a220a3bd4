/*
 * Keeps a splitting plane in step with its node and uses it to order the visit of two children.
 * The model plane is the lasting one: it is cloned, streamed, compared and moved with pushed-down
 * transforms. ComputeWorldTransform derives the world plane from it and CollectVisible tests the
 * camera against that, so world transforms must be current before culling.
 */
#include "engine/scene/NiBSPNode.h"

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSPNode, NiNode);

NiBSPNode::NiBSPNode() : NiNode(2) { m_kChildren.SetGrowBy(0); }

// A plane n . p = c carried by p' = M p + t becomes (n M^-1) . p' = c + (n M^-1) . t.
void NiBSPNode::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) {
  NiMatrix3 kLocalRotate = kRotate;
  NiPoint3 kLocalTranslate = kTranslate;
  // The plane needs the change in local form too, so it is converted here, and the base call below
  // gets false to keep it from being converted twice.
  if (bIntoLocalFrame) ChangeIntoLocalFrame(kRotate, kTranslate, kLocalRotate, kLocalTranslate);
  NiPoint3 kNormal = m_kModelPlane.m_kNormal * kLocalRotate.Inverse();
  m_kModelPlane = NiPlane(kNormal, m_kModelPlane.m_fConstant + kNormal.Dot(kLocalTranslate));
  NiNode::ApplyTransformChange(kLocalRotate, kLocalTranslate, false);
}

void NiBSPNode::ComputeWorldTransform() {
  // Must run first, as the plane is built from the m_kWorld it leaves. Normal (1, 0, 0), constant
  // 2, scale 3 and translation (10, 0, 0) give the constant 10 + 2 * 3 = 16.
  NiNode::ComputeWorldTransform();
  NiPoint3 kNormal = m_kWorld.m_Rotate * m_kModelPlane.m_kNormal;
  m_kWorldPlane = NiPlane(kNormal, kNormal.Dot(m_kWorld.m_Translate) + m_kModelPlane.m_fConstant * m_kWorld.m_fScale);
}

bool NiBSPNode::CameraOnBackSide(const NiCullingProcess& kProcess) const {
  const NiCamera* pkCamera = kProcess.GetCamera();
  if (!pkCamera) return false;
  float fSide = m_kWorldPlane.Distance(pkCamera->GetWorldLocation());
  if (fSide == 0.0f) fSide = m_kWorldPlane.Distance(pkCamera->GetWorldDirection());
  return fSide < 0.0f;
}

void NiBSPNode::CollectVisible(NiCullingProcess& kProcess) {
  bool bBack = CameraOnBackSide(kProcess);
  // Both sides are visited either way; the test changes only the order. Without a camera it is 0,
  // then 1.
  for (uint32_t uiSlot : {bBack ? 1u : 0u, bBack ? 0u : 1u}) {
    if (NiAVObject* pkChild = GetAt(uiSlot)) pkChild->Cull(kProcess);
  }
}

NiObject* NiBSPNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSPNode;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSPNode::CopyMembers(NiBSPNode* pkDest, NiCloneContext& kContext) {
  NiNode::CopyMembers(pkDest, kContext);
  pkDest->m_kModelPlane = m_kModelPlane;
}

void NiBSPNode::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  NiLoadPlane(kStream, m_kModelPlane);
}

void NiBSPNode::SaveToStream(NiNIFStream& kStream) {
  NiNode::SaveToStream(kStream);
  NiSavePlane(kStream, m_kModelPlane);
}

bool NiBSPNode::IsEqual(const NiObject* pkOther) const {
  // The world plane is left out because it follows from the model plane and the transform.
  return NiNode::IsEqual(pkOther) && m_kModelPlane == static_cast<const NiBSPNode*>(pkOther)->m_kModelPlane;
}

void NiBSPNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiNode::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kModelPlane.GetDebugString("m_kModelPlane"));
  kLines.Add(m_kWorldPlane.GetDebugString("m_kWorldPlane"));
}
