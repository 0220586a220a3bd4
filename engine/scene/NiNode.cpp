#include "engine/scene/NiNode.h"

#include <utility>
#include <vector>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiSprintf.h"

NiImplementTypeRecord(NiNode, NiAVObject);

namespace {

constexpr uint32_t VERSION_EFFECTS_AT_HEAD = 0x04010008;  // 4.1.0.8
constexpr uint32_t CHILD_PREFETCH_DISTANCE = 2;

}  // namespace

NiNode::NiNode(uint16_t usInitialCapacity) : m_kChildren(usInitialCapacity, 1) {
  m_kLocalTint = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
}

NiNode::~NiNode() {
  {
    std::lock_guard<std::recursive_mutex> kGuard(NiDynamicEffect::LinkLock());
    while (!m_kEffectList.IsEmpty()) m_kEffectList.RemovePos(m_kEffectList.GetHeadPos())->DetachAffectedNode(this);
  }
  // Children are released in order, each a walk of its own memory: the
  // next ones are asked for while the current one goes.
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (i + CHILD_PREFETCH_DISTANCE < m_kChildren.GetSize()) {
      __builtin_prefetch(m_kChildren.GetAt(i + CHILD_PREFETCH_DISTANCE), 1);
    }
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
  m_kChildren.SetAtGrow(uiIndex, std::move(spChild));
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

void NiNode::CompactChildArray() {
  std::vector<NiPointer<NiAVObject>> kChildren;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (m_kChildren.GetAt(i)) kChildren.push_back(m_kChildren.GetAt(i));
  }
  m_kChildren.RemoveAll();
  m_kChildren.SetAllocatedSize(static_cast<uint32_t>(kChildren.size()));
  for (uint32_t i = 0; i < kChildren.size(); ++i) m_kChildren.SetAt(i, kChildren[i]);
}

NiPointer<NiAVObject> NiNode::SetAt(uint32_t uiIndex, NiAVObject* pkChild) {
  if (uiIndex >= ChildArray::MAX_CAPACITY) return nullptr;
  NiPointer<NiAVObject> spChild(pkChild);
  if (uiIndex < m_kChildren.GetSize()) {
    NiPointer<NiAVObject> spOld = m_kChildren.GetAt(uiIndex);
    if (spOld) spOld->m_pkParent = nullptr;
    if (pkChild) pkChild->SetParentNode(this);
    m_kChildren.SetAt(uiIndex, std::move(spChild));
    return spOld;
  }
  if (pkChild) pkChild->SetParentNode(this);
  m_kChildren.SetAtGrow(uiIndex, std::move(spChild));
  return nullptr;
}

void NiNode::UpdateUpward() {
  ComputeWorldBound();
  if (m_pkParent) m_pkParent->UpdateUpward();
}

void NiNode::AttachEffect(NiDynamicEffect* pkEffect) { AddEffect(pkEffect, true); }

void NiNode::AddEffect(NiDynamicEffect* pkEffect, bool bAtHead) {
  std::lock_guard<std::recursive_mutex> kGuard(NiDynamicEffect::LinkLock());
  if (!pkEffect || m_kEffectList.FindPos(pkEffect)) return;
  if (bAtHead) {
    m_kEffectList.AddHead(pkEffect);
  } else {
    m_kEffectList.AddTail(pkEffect);
  }
  pkEffect->AttachAffectedNode(this);
}

void NiNode::DetachEffect(NiDynamicEffect* pkEffect) {
  std::lock_guard<std::recursive_mutex> kGuard(NiDynamicEffect::LinkLock());
  if (m_kEffectList.Remove(pkEffect)) pkEffect->DetachAffectedNode(this);
}

NiPointer<NiEffectState> NiNode::GetEffectState() {
  NiPointer<NiEffectState> spParentState = m_pkParent ? m_pkParent->GetEffectState() : nullptr;
  return PushLocalEffects(spParentState, false);
}

NiPointer<NiEffectState> NiNode::PushLocalEffects(NiEffectState* pkParentState, bool bCopy) {
  NiPointer<NiEffectState> spState = pkParentState;
  bool bCopied = false;
  // Effects that leave this node out are removed from a copy of the parent's
  // state; the parent's own state is only read.
  auto kExclude = [&](NiDynamicEffect* pkEffect) {
    if (!pkEffect || !pkEffect->IsUnaffectedNode(this)) return;
    if (!bCopied) {
      spState = pkParentState->Copy();
      bCopied = true;
    }
    spState->RemoveEffect(pkEffect);
  };
  if (pkParentState) {
    for (const NiEffectState::ListItem* pkItem : {pkParentState->GetLights(), pkParentState->GetProjectedLights(),
                                                  pkParentState->GetProjectedShadows()}) {
      for (; pkItem; pkItem = pkItem->m_pkNext) kExclude(pkItem->m_pkEffect);
    }
    kExclude(pkParentState->GetEnvironmentMap());
    kExclude(pkParentState->GetFogMap());
  }
  if (m_kEffectList.IsEmpty()) return spState;
  if (!pkParentState) spState = new NiEffectState;
  else if (!bCopied && bCopy) spState = pkParentState->Copy();
  for (NiTListIterator kPos = m_kEffectList.GetHeadPos(); kPos; kPos = m_kEffectList.GetNextPos(kPos)) {
    spState->AddEffect(m_kEffectList.Get(kPos));
  }
  return spState;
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

void NiNode::UpdateEffectStateDown(NiEffectState* pkParentState) {
  NiPointer<NiEffectState> spState = PushLocalEffects(pkParentState, true);
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->UpdateEffectStateDown(spState);
  }
}

void NiNode::CollectVisible(NiCullingProcess& kProcess) {
  if (m_kWorldBound.m_fRadius == 0.0f) return;
  // The children lie anywhere in memory: asking for the parts the culling
  // reads (class, bound, flags) at once spares waiting for them one by one.
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (const NiAVObject* pkChild = m_kChildren.GetAt(i)) {
      __builtin_prefetch(pkChild);
      __builtin_prefetch(&pkChild->m_kWorldBound);
      __builtin_prefetch(&pkChild->m_usFlags);
    }
  }
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->Cull(kProcess);
  }
}

void NiNode::ReleaseRendererData(NiRenderer* pkRenderer) {
  NiAVObject::ReleaseRendererData(pkRenderer);
  for (NiTListIterator kPos = m_kEffectList.GetHeadPos(); kPos; kPos = m_kEffectList.GetNextPos(kPos)) {
    pkRenderer->PurgeEffect(m_kEffectList.Get(kPos));
  }
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->ReleaseRendererData(pkRenderer);
  }
}

void NiNode::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) {
  NiMatrix3 kChildRotate = kRotate;
  NiPoint3 kChildTranslate = kTranslate;
  if (bIntoLocalFrame) ChangeIntoLocalFrame(kRotate, kTranslate, kChildRotate, kChildTranslate);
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

void NiNode::LoadFromStream(NiNIFStream& kStream) {
  NiAVObject::LoadFromStream(kStream);
  if (kStream.ReadMultipleLinkIDs() > ChildArray::MAX_CAPACITY) kStream.SetDamaged("Too many children.");
  kStream.ReadMultipleLinkIDs();
}

void NiNode::LinkFromStream(NiNIFStream& kStream) {
  NiAVObject::LinkFromStream(kStream);
  // A count beyond the array's capacity failed the load already; its links
  // are taken without being stored.
  uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  if (uiCount > 0) m_kChildren.SetAllocatedSize(uiCount > ChildArray::MAX_CAPACITY ? ChildArray::MAX_CAPACITY : uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiAVObject* pkChild = kStream.ResolveLinkIDAs<NiAVObject>();
    if (pkChild && IsSelfOrAncestor(pkChild)) {
      kStream.SetDamaged("Child link makes a cycle.");
      pkChild = nullptr;
    }
    if (i < ChildArray::MAX_CAPACITY) SetAt(i, pkChild);
  }
  bool bAtHead = kStream.GetFileVersion() >= VERSION_EFFECTS_AT_HEAD;
  uint32_t uiEffects = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiEffects; ++i) AddEffect(kStream.ResolveLinkIDAs<NiDynamicEffect>(), bAtHead);
}

bool NiNode::IsSelfOrAncestor(const NiAVObject* pkObject) const {
  for (const NiAVObject* pkWalk = this; pkWalk; pkWalk = pkWalk->GetParent()) {
    if (pkWalk == pkObject) return true;
  }
  return false;
}

bool NiNode::RegisterForSave(NiNIFStream& kStream) {
  if (!NiAVObject::RegisterForSave(kStream)) return false;
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) {
    if (NiAVObject* pkChild = m_kChildren.GetAt(i)) pkChild->RegisterForSave(kStream);
  }
  for (NiTListIterator kPos = m_kEffectList.GetHeadPos(); kPos; kPos = m_kEffectList.GetNextPos(kPos)) {
    if (NiDynamicEffect* pkEffect = m_kEffectList.Get(kPos)) pkEffect->RegisterForSave(kStream);
  }
  return true;
}

// Empty slots are saved as null links, so that loading keeps the indices;
// effects go from tail to head because loading adds at the head.
void NiNode::SaveToStream(NiNIFStream& kStream) {
  NiAVObject::SaveToStream(kStream);
  kStream.WriteValue(static_cast<uint32_t>(m_kChildren.GetSize()));
  for (uint32_t i = 0; i < m_kChildren.GetSize(); ++i) kStream.SaveLinkID(m_kChildren.GetAt(i));
  kStream.WriteValue(m_kEffectList.GetSize());
  for (NiTListIterator kPos = m_kEffectList.GetTailPos(); kPos; kPos = m_kEffectList.GetPrevPos(kPos)) {
    kStream.SaveLinkID(m_kEffectList.Get(kPos));
  }
}

void NiNode::ProcessClone(NiCloneContext& kContext) {
  NiAVObject::ProcessClone(kContext);
  if (!m_kEffectList.IsEmpty()) {
    // Effects outside the cloned subtree stay shared; walking from the tail
    // gives the clone the same order.
    auto* pkClone = static_cast<NiNode*>(kContext.GetClone(this));
    for (NiTListIterator kPos = m_kEffectList.GetTailPos(); pkClone && kPos; kPos = m_kEffectList.GetPrevPos(kPos)) {
      NiDynamicEffect* pkEffect = m_kEffectList.Get(kPos);
      auto* pkEffectClone = static_cast<NiDynamicEffect*>(kContext.GetClone(pkEffect));
      pkClone->AttachEffect(pkEffectClone ? pkEffectClone : pkEffect);
    }
  }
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
  if (m_kEffectList.GetSize() != pkNode->m_kEffectList.GetSize()) return false;
  NiTListIterator kTheirs = pkNode->m_kEffectList.GetHeadPos();
  for (NiTListIterator kPos = m_kEffectList.GetHeadPos(); kPos; kPos = m_kEffectList.GetNextPos(kPos)) {
    const NiDynamicEffect* pkMine = m_kEffectList.Get(kPos);
    const NiDynamicEffect* pkOthers = pkNode->m_kEffectList.Get(kTheirs);
    if (!pkMine || !pkOthers ? pkMine != pkOthers : !pkMine->IsEqual(pkOthers)) return false;
    kTheirs = pkNode->m_kEffectList.GetNextPos(kTheirs);
  }
  return true;
}

void NiNode::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bVisual", m_kWorldBound.m_fRadius != 0.0f));
  char acName[32];
  int iNumber = 0;
  for (NiTListIterator kPos = m_kEffectList.GetHeadPos(); kPos; kPos = m_kEffectList.GetNextPos(kPos)) {
    NiSprintf(acName, sizeof(acName), "effect[%d]", iNumber++);
    kLines.Add(NiMakeDebugString(acName, static_cast<const void*>(m_kEffectList.Get(kPos))));
  }
}
