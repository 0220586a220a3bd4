#include "engine/scene/NiNode.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiNode, NiAVObject);

NiNode::NiNode(uint16_t usInitialCapacity) : m_kChildren(usInitialCapacity, 1) {
  m_kLocalTint = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
}

NiNode::~NiNode() {
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) {
      pkChild->m_pkParent = nullptr;
      m_kChildren.SetAt(i, nullptr);
    }
  }
}

NiAVObject* NiNode::GetAt(uint32_t uiIndex) const {
  return uiIndex < m_kChildren.GetSize() ? static_cast<NiAVObject*>(m_kChildren.GetAt(uiIndex)) : nullptr;
}

void NiNode::AttachChild(NiAVObject* pkChild, bool bFirstAvailable) {
  if (!pkChild) return;
  // With all 65535 slots filled there is no room, unless the child leaves one.
  if (m_kChildren.GetEffectiveSize() == ChildArray::MAX_CAPACITY && pkChild->m_pkParent != this) return;
  NiPointer<NiAVObject> spChild(pkChild);
  pkChild->SetParentNode(this);
  uint32_t uiIndex = m_kChildren.GetSize();
  if (bFirstAvailable || uiIndex == ChildArray::MAX_CAPACITY) {
    for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
      if (!m_kChildren.GetAt(i)) {
        uiIndex = i;
        break;
      }
    }
  }
  m_kChildren.SetAtGrow(uiIndex, spChild);
}

NiPointer<NiAVObject> NiNode::DetachChild(NiAVObject* pkChild) {
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (m_kChildren.GetAt(i) == pkChild && pkChild) {
      pkChild->m_pkParent = nullptr;
      return m_kChildren.RemoveAt(i);
    }
  }
  return nullptr;
}

NiPointer<NiAVObject> NiNode::DetachAt(uint32_t uiIndex) {
  if (uiIndex >= m_kChildren.GetSize()) return nullptr;
  NiAVObject* pkChild = m_kChildren.GetAt(uiIndex);
  if (!pkChild) return nullptr;
  pkChild->m_pkParent = nullptr;
  return m_kChildren.RemoveAt(uiIndex);
}

NiPointer<NiAVObject> NiNode::SetAt(uint32_t uiIndex, NiAVObject* pkChild) {
  if (uiIndex >= ChildArray::MAX_CAPACITY) return nullptr;
  NiPointer<NiAVObject> spChild(pkChild);
  if (uiIndex < m_kChildren.GetSize()) {
    NiPointer<NiAVObject> spOld = m_kChildren.GetAt(uiIndex);
    if (spOld) spOld->m_pkParent = nullptr;
    if (pkChild) pkChild->SetParentNode(this);
    m_kChildren.SetAt(uiIndex, spChild);
    return spOld;
  }
  if (pkChild) pkChild->SetParentNode(this);
  m_kChildren.SetAtGrow(uiIndex, spChild);
  return nullptr;
}

void NiNode::UpdateUpward() {
  ComputeWorldBound();
  if (m_pkParent) m_pkParent->UpdateUpward();
}

void NiNode::GrowWorldBound(const NiAVObject& kChild) {
  const NiBound& kBound = kChild.GetWorldBound();
  if (kBound.m_fRadius == 0.0f) return;
  if (m_kWorldBound.m_fRadius == 0.0f) m_kWorldBound = kBound;
  else m_kWorldBound.Merge(kBound);
}

void NiNode::ComputeWorldBound() {
  m_kWorldBound.m_fRadius = 0.0f;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) GrowWorldBound(*pkChild);
  }
}

void NiNode::RunControllers(float fTime) {
  RunSelectiveControllers(fTime, true);
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->RunControllers(fTime);
  }
}

void NiNode::UpdateDown(float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  ComputeWorldTransform();
  ComputeWorldTint();
  m_kWorldBound.m_fRadius = 0.0f;
  // A child's update may change the array; the count is read at every step.
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* pkChild = m_kChildren.GetAt(i);
    if (!pkChild) continue;
    pkChild->UpdateDown(fTime, bUpdateControllers);
    GrowWorldBound(*pkChild);
  }
}

void NiNode::UpdateSelectedDown(float fTime) {
  RunSelectiveControllers(fTime, (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0);
  if (m_usFlags & SELECTIVE_TRANSFORMS_MASK) ComputeWorldTransform();
  m_kWorldBound.m_fRadius = 0.0f;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* pkChild = m_kChildren.GetAt(i);
    if (!pkChild) continue;
    if (pkChild->GetFlags() & SELECTIVE_UPDATE_MASK) {
      if (pkChild->GetFlags() & SELECTIVE_RIGID_MASK) pkChild->UpdateRigidDown(fTime);
      else pkChild->UpdateSelectedDown(fTime);
    }
    GrowWorldBound(*pkChild);
  }
}

void NiNode::UpdateRigidDown(float fTime) {
  RunSelectiveControllers(fTime, (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0);
  if (m_usFlags & SELECTIVE_TRANSFORMS_MASK) {
    ComputeWorldTransform();
    m_kWorldBound.Update(m_kModelBound, m_kWorld);
  }
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* pkChild = m_kChildren.GetAt(i);
    if (pkChild && (pkChild->GetFlags() & SELECTIVE_UPDATE_MASK)) pkChild->UpdateRigidDown(fTime);
  }
}

void NiNode::RefreshModelBound() {
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->RefreshModelBound();
  }
  NiTransform kInverse;
  m_kWorld.Invert(kInverse);
  m_kModelBound.Update(m_kWorldBound, kInverse);
}

void NiNode::ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) {
  bool bOwnTransformController = HasTransformController();
  if (!bTransforms) bTransforms = bOwnTransformController || (m_usFlags & NOT_RIGID_MASK);
  bSelective = bTransforms;
  bRigid = true;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* pkChild = m_kChildren.GetAt(i);
    if (!pkChild) continue;
    bool bChildSelective = false;
    bool bChildRigid = true;
    pkChild->ComputeSelectiveFlags(bChildSelective, bTransforms, bChildRigid);
    if (bChildSelective) bSelective = true;
    if (!bChildRigid) bRigid = false;
  }
  bool bPropertyControllers = HasPropertyControllers();
  if (bPropertyControllers || GetControllers()) bSelective = true;
  SetFlag(SELECTIVE_UPDATE_MASK, bSelective);
  SetFlag(SELECTIVE_TRANSFORMS_MASK, bTransforms);
  SetFlag(SELECTIVE_PROPERTY_CONTROLLERS_MASK, bPropertyControllers);
  SetFlag(SELECTIVE_RIGID_MASK, bRigid);
  if (bOwnTransformController) bRigid = false;
}

void NiNode::UpdatePropertyStateDown(NiPropertyState* pkParentState) {
  NiPointer<NiPropertyState> spState = PushLocalProperties(pkParentState, true);
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->UpdatePropertyStateDown(spState);
  }
}

void NiNode::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) {
  NiMatrix3 kChildRotate = kRotate;
  NiPoint3 kChildTranslate = kTranslate;
  if (bIntoLocalFrame) {
    const NiMatrix3& kLocal = m_kLocal.m_Rotate;
    const NiPoint3& kOwn = m_kLocal.m_Translate;
    kChildRotate = kLocal.TransposedProduct(kRotate) * kLocal;
    kChildTranslate = kLocal.Transpose() * (kRotate * kOwn + kTranslate - kOwn) * (1.0f / m_kLocal.m_fScale);
  }
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->ApplyTransformChange(kChildRotate, kChildTranslate, true);
  }
}

void NiNode::MarkMaterialsDirty(bool bDirty) {
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->MarkMaterialsDirty(bDirty);
  }
}

void NiNode::MarkMaterialsDirtyDefault(bool bDirty) {
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->MarkMaterialsDirtyDefault(bDirty);
  }
}

NiAVObject* NiNode::FindByName(const NiFixedString& kName) {
  if (NiAVObject* pkFound = NiAVObject::FindByName(kName)) return pkFound;
  if (!kName.Exists()) return nullptr;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    NiAVObject* pkChild = m_kChildren.GetAt(i);
    if (NiAVObject* pkFound = pkChild ? pkChild->FindByName(kName) : nullptr) return pkFound;
  }
  return nullptr;
}

NiObject* NiNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiNode(0);
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiNode::CopyMembers(NiNode* pkDest, NiCloneContext& kContext) {
  NiAVObject::CopyMembers(pkDest, kContext);
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) {
      pkDest->SetAt(i, static_cast<NiAVObject*>(pkChild->CreateClone(kContext)));
    }
  }
}

void NiNode::ProcessClone(NiCloneContext& kContext) {
  NiAVObject::ProcessClone(kContext);
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->ProcessClone(kContext);
  }
}

bool NiNode::IsEqual(const NiObject* pkOther) const {
  if (!NiAVObject::IsEqual(pkOther)) return false;
  const auto* pkNode = static_cast<const NiNode*>(pkOther);
  if (m_kChildren.GetSize() != pkNode->m_kChildren.GetSize()) return false;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    const NiAVObject* pkMine = m_kChildren.GetAt(i);
    const NiAVObject* pkTheirs = pkNode->m_kChildren.GetAt(i);
    if (!pkMine || !pkTheirs) {
      if (pkMine != pkTheirs) return false;
    } else if (!pkMine->IsEqual(pkTheirs)) {
      return false;
    }
  }
  return true;
}

void NiNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bVisual", m_kWorldBound.m_fRadius != 0.0f));
}
