/*
 * Passes scene graph work on to the container node held by the mesh particle data, since the
 * instances below it are what gets drawn. Transform, property state and effect state go down from
 * the system to the container, while the world bound comes back up from it. The overrides look the
 * container up through the data on every call and skip that part when either is missing. In a full
 * update the order matters: world transform, then update controllers, then world bound.
 */
#include "engine/particles/NiMeshParticleSystem.h"

#include "engine/particles/NiPSysMeshEmitter.h"
#include "engine/particles/NiPSysMeshUpdateModifier.h"
#include "engine/particles/NiPSysUpdateCtlr.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMeshParticleSystem, NiParticleSystem);

NiMeshParticleSystem::NiMeshParticleSystem(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, bool bWorldSpace,
                                           uint32_t uiPoolSize, uint32_t uiNumGenerations, bool bFillPoolsOnLoad)
    : NiMeshParticleSystem(
          new NiMeshPSysData(usMaxCount, bHasColors, bHasRotations, uiPoolSize, uiNumGenerations, bFillPoolsOnLoad),
          bWorldSpace) {}

NiMeshParticleSystem::NiMeshParticleSystem(NiMeshPSysData* pkData, bool bWorldSpace)
    : NiParticleSystem(pkData, bWorldSpace) {}

// Null when the model data is of another kind, which is why the callers test the result before
// using it.
NiMeshPSysData* NiMeshParticleSystem::GetMeshPSysData() const { return NiDynamicCast<NiMeshPSysData>(GetModelData()); }

void NiMeshParticleSystem::UpdateDown(float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) {
    for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
      NiProperty* pkProperty = m_kPropertyList.Get(kPos);
      if (pkProperty && pkProperty->GetControllers()) pkProperty->RunControllers(fTime);
    }
    for (NiTimeController* pkCtlr = GetControllers(); pkCtlr; pkCtlr = pkCtlr->GetNext()) {
      if (!NiIsKindOf(&NiPSysUpdateCtlr::ms_kTypeRecord, pkCtlr)) pkCtlr->Update(fTime);
    }
  }
  ComputeWorldTransform();
  // A second walk over the same list, now for the update controllers alone. They need the
  // container transform that ComputeWorldTransform has just set. Without bUpdateControllers the
  // loop ends at once, but transform, bound and tint are still refreshed.
  for (NiTimeController* pkCtlr = GetControllers(); bUpdateControllers && pkCtlr; pkCtlr = pkCtlr->GetNext()) {
    if (NiIsKindOf(&NiPSysUpdateCtlr::ms_kTypeRecord, pkCtlr)) pkCtlr->Update(fTime);
  }
  // Has to follow the update controllers, because it copies the container's bound, which depends
  // on where the instances were placed.
  ComputeWorldBound();
  ComputeWorldTint();
  m_fLastUpdateTime = fTime;
  m_bLastUpdateControllers = bUpdateControllers;
}

void NiMeshParticleSystem::UpdateSelectedDown(float fTime) {
  NiParticleSystem::UpdateSelectedDown(fTime);
  // Only the time is recorded here; the controller flag keeps its value from the last UpdateDown.
  m_fLastUpdateTime = fTime;
}

void NiMeshParticleSystem::UpdateRigidDown(float fTime) {
  NiParticleSystem::UpdateRigidDown(fTime);
  m_fLastUpdateTime = fTime;
}

void NiMeshParticleSystem::ComputeWorldTransform() {
  NiParticleSystem::ComputeWorldTransform();
  NiMeshPSysData* pkData = GetMeshPSysData();
  NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr;
  if (!pkContainer) return;
  // The system's world transform becomes the container's local one, so the container acts as the
  // root of its own small tree. Its world transform is then computed at once, ready for the
  // instances below it.
  pkContainer->SetRotate(m_kWorld.m_Rotate);
  pkContainer->SetTranslate(m_kWorld.m_Translate);
  pkContainer->SetScale(m_kWorld.m_fScale);
  pkContainer->ComputeWorldTransform();
}

void NiMeshParticleSystem::ComputeWorldBound() {
  NiParticleSystem::ComputeWorldBound();
  NiMeshPSysData* pkData = GetMeshPSysData();
  // Replaces the bound the base call computed; that one stays in force only when there is no
  // container.
  if (NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr) m_kWorldBound = pkContainer->GetWorldBound();
}

void NiMeshParticleSystem::ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) {
  NiParticleSystem::ComputeSelectiveFlags(bSelective, bTransforms, bRigid);
  NiMeshPSysData* pkData = GetMeshPSysData();
  if (NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr) {
    // The container works on the caller's references, so whatever its subtree needs is also
    // reported upwards.
    pkContainer->ComputeSelectiveFlags(bSelective, bTransforms, bRigid);
    pkContainer->SetFlags(pkContainer->GetFlags() & ~SELECTIVE_RIGID_MASK);
  }
  // Set even without a container: the system never reports itself as rigid, just as the
  // container's own rigid flags are cleared above.
  bRigid = false;
}

void NiMeshParticleSystem::UpdatePropertyStateDown(NiPropertyState* pkState) {
  NiParticleSystem::UpdatePropertyStateDown(pkState);
  NiMeshPSysData* pkData = GetMeshPSysData();
  if (NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr) {
    // The container gets the state stored on the system, not pkState, so the instances inherit
    // what applies at the system itself. The base call therefore comes first.
    pkContainer->UpdatePropertyStateDown(GetStoredPropertyState());
  }
}

void NiMeshParticleSystem::UpdateEffectStateDown(NiEffectState* pkState) {
  NiParticleSystem::UpdateEffectStateDown(pkState);
  NiMeshPSysData* pkData = GetMeshPSysData();
  if (NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr) {
    pkContainer->UpdateEffectStateDown(GetEffectState());
  }
}

void NiMeshParticleSystem::CollectVisible(NiCullingProcess& kProcess) {
  NiMeshPSysData* pkData = GetMeshPSysData();
  // The base version is not called, so the system adds nothing of its own; without a container
  // nothing is collected.
  if (NiNode* pkContainer = pkData ? pkData->GetContainerNode() : nullptr) pkContainer->CollectVisible(kProcess);
}

void NiMeshParticleSystem::ReleaseRendererData(NiRenderer* pkRenderer) {
  NiMeshPSysData* pkData = GetMeshPSysData();
  if (pkData && pkData->GetContainerNode()) pkData->GetContainerNode()->ReleaseRendererData(pkRenderer);
  // Pooled instances are not attached to the container, so the release above does not reach them.
  for (uint32_t g = 0; pkData && g < pkData->GetPoolCount(); ++g) pkData->ReleasePoolRendererData(g, pkRenderer);
  for (uint32_t i = 0; i < GetModifierCount(); ++i) {
    NiPSysModifier* pkModifier = GetModifierAt(i);
    if (auto* pkMeshUpdate = NiDynamicCast<NiPSysMeshUpdateModifier>(pkModifier)) {
      for (uint32_t m = 0; m < pkMeshUpdate->GetMeshCount(); ++m) {
        if (NiAVObject* pkMesh = pkMeshUpdate->GetMeshAt(m)) pkMesh->ReleaseRendererData(pkRenderer);
      }
    } else if (auto* pkEmitter = NiDynamicCast<NiPSysMeshEmitter>(pkModifier)) {
      for (uint32_t m = 0; m < pkEmitter->GetGeometryEmitterCount(); ++m) {
        if (NiGeometry* pkMesh = pkEmitter->GetGeometryEmitter(m)) pkMesh->ReleaseRendererData(pkRenderer);
      }
    }
  }
}

NiObject* NiMeshParticleSystem::CreateClone(NiCloneContext& kContext) {
  // The last update time and controller flag are not carried over; the clone starts with 0 and
  // true.
  auto* pkClone = new NiMeshParticleSystem;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiMeshParticleSystem::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiParticleSystem::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
