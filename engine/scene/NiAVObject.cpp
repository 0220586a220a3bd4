#include "engine/scene/NiAVObject.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiAVObject, NiObjectNET);

NiAVObject::NiAVObject() {
  m_kLocal.MakeIdentity();
  m_kWorld.MakeIdentity();
}

NiAVObject::~NiAVObject() { m_kPropertyList.RemoveAll(); }

void NiAVObject::Update(float fTime, bool bUpdateControllers) {
  UpdateDown(fTime, bUpdateControllers);
  if (m_pkParent) m_pkParent->UpdateUpward();
}

void NiAVObject::UpdateSelected(float fTime) {
  UpdateSelectedDown(fTime);
  if (m_pkParent) m_pkParent->UpdateUpward();
}

void NiAVObject::UpdateProperties() {
  NiPointer<NiPropertyState> spState =
      m_pkParent ? m_pkParent->GetPropertyState() : NiPointer<NiPropertyState>(new NiPropertyState);
  UpdatePropertyStateDown(spState);
}

void NiAVObject::UpdateEffects() {
  NiPointer<NiEffectState> spState = m_pkParent ? m_pkParent->GetEffectState() : nullptr;
  UpdateEffectStateDown(spState);
}

void NiAVObject::Cull(NiCullingProcess& kProcess) {
  if (!GetAppCulled()) kProcess.CullObject(*this);
}

void NiAVObject::ReleaseRendererData(NiRenderer* pkRenderer) {
  if (NiProperty* pkMaterial = FindProperty(NiProperty::MATERIAL)) pkRenderer->PurgeMaterial(pkMaterial);
}

NiPointer<NiPropertyState> NiAVObject::GetPropertyState() {
  NiPointer<NiPropertyState> spParentState =
      m_pkParent ? m_pkParent->GetPropertyState() : NiPointer<NiPropertyState>(new NiPropertyState);
  return PushLocalProperties(spParentState, false);
}

NiPointer<NiPropertyState> NiAVObject::PushLocalProperties(NiPropertyState* pkState, bool bCopy) {
  if (m_kPropertyList.IsEmpty()) return pkState;
  NiPointer<NiPropertyState> spState = bCopy ? new NiPropertyState(*pkState) : pkState;
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    spState->SetProperty(m_kPropertyList.Get(kPos));
  }
  return spState;
}

void NiAVObject::AttachProperty(NiProperty* pkProperty) { m_kPropertyList.AddHead(pkProperty); }

NiProperty* NiAVObject::FindProperty(uint32_t uiType) const {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty && pkProperty->GetPropertyType() == uiType) return pkProperty;
  }
  return nullptr;
}

NiPointer<NiProperty> NiAVObject::DetachPropertyByType(uint32_t uiType) {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty && pkProperty->GetPropertyType() == uiType) return m_kPropertyList.RemovePos(kPos);
  }
  return nullptr;
}

bool NiAVObject::HasPropertyControllers() const {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty && pkProperty->GetControllers()) return true;
  }
  return false;
}

bool NiAVObject::HasTransformController() const {
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (pkController->AnimatesTransform()) return true;
  }
  return false;
}

void NiAVObject::SetParentNode(NiNode* pkParent) {
  // The old parent may hold the only reference: keep it to the end.
  NiPointer<NiAVObject> spSelf = m_pkParent ? m_pkParent->DetachChild(this) : nullptr;
  m_pkParent = pkParent;
}

void NiAVObject::CopyTransforms(const NiAVObject& kOther) {
  m_kLocal = kOther.m_kLocal;
  m_kWorld = kOther.m_kWorld;
}

void NiAVObject::RunSelectiveControllers(float fTime, bool bPropertyControllers) {
  if (bPropertyControllers) {
    for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
      NiProperty* pkProperty = m_kPropertyList.Get(kPos);
      if (pkProperty && pkProperty->GetControllers()) pkProperty->RunControllers(fTime);
    }
  }
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    pkController->Update(fTime);
  }
}

void NiAVObject::RunControllers(float fTime) { RunSelectiveControllers(fTime, true); }

NiAVObject* NiAVObject::FindByName(const NiFixedString& kName) {
  if (!kName.Exists()) return nullptr;
  if (kName == GetName()) return this;
  return GetName().Exists() && NiStricmp(kName, GetName()) == 0 ? this : nullptr;
}

void NiAVObject::ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) {
  bRigid = !HasTransformController() && !(m_usFlags & NOT_RIGID_MASK);
  bTransforms = bTransforms || !bRigid;
  bool bPropertyControllers = HasPropertyControllers();
  bSelective = bPropertyControllers || bTransforms || GetControllers();
  SetFlag(SELECTIVE_UPDATE_MASK, bSelective);
  SetFlag(SELECTIVE_TRANSFORMS_MASK, bTransforms);
  SetFlag(SELECTIVE_PROPERTY_CONTROLLERS_MASK, bPropertyControllers);
  SetFlag(SELECTIVE_RIGID_MASK, true);
}

void NiAVObject::UpdateDown(float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  ComputeWorldTransform();
  ComputeWorldBound();
  ComputeWorldTint();
}

void NiAVObject::UpdateSelectedDown(float fTime) {
  RunSelectiveControllers(fTime, (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0);
  if (m_usFlags & SELECTIVE_TRANSFORMS_MASK) {
    ComputeWorldTransform();
    ComputeWorldBound();
  }
}

void NiAVObject::UpdateRigidDown(float fTime) { NiAVObject::UpdateSelectedDown(fTime); }

void NiAVObject::ComputeWorldTransform() {
  m_kWorld = m_pkParent ? m_pkParent->GetWorldTransform() * m_kLocal : m_kLocal;
  if (m_spCollisionObject) m_spCollisionObject->UpdateWorldData();
}

void NiAVObject::ComputeWorldTint() {
  if (!m_pkParent) {
    m_kWorldTint = m_kLocalTint;
    return;
  }
  const NiColorA& kParent = m_pkParent->GetWorldTint();
  m_kWorldTint = NiColorA(m_kLocalTint.r * kParent.r, m_kLocalTint.g * kParent.g, m_kLocalTint.b * kParent.b,
                          m_kLocalTint.a * kParent.a);
}

void NiAVObject::CopyMembers(NiAVObject* pkDest, NiCloneContext& kContext) {
  NiObjectNET::CopyMembers(pkDest, kContext);
  pkDest->m_usFlags = m_usFlags;
  pkDest->m_kLocal = m_kLocal;
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    pkDest->m_kPropertyList.AddTail(pkProperty ? static_cast<NiProperty*>(pkProperty->GetOrCreateClone(kContext))
                                               : nullptr);
  }
  if (m_spCollisionObject) {
    auto* pkCollision = static_cast<NiCollisionObject*>(m_spCollisionObject->CreateClone(kContext));
    if (pkCollision->GetSceneObject() != pkDest) pkCollision->SetSceneObject(pkDest);
  }
}

void NiAVObject::ProcessClone(NiCloneContext& kContext) {
  NiObjectNET::ProcessClone(kContext);
  for (NiTListIterator kPos = m_kPropertyList.GetTailPos(); kPos; kPos = m_kPropertyList.GetPrevPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty && !kContext.IsProcessed(pkProperty)) pkProperty->ProcessClone(kContext);
  }
  if (m_spCollisionObject) m_spCollisionObject->ProcessClone(kContext);
}

namespace {

bool BothAbsentOrEqual(const NiObject* pkA, const NiObject* pkB) {
  if (!pkA || !pkB) return pkA == pkB;
  return pkA->IsEqual(pkB);
}

}  // namespace

bool NiAVObject::IsEqual(const NiObject* pkOther) const {
  if (!NiObjectNET::IsEqual(pkOther)) return false;
  const auto* pkObject = static_cast<const NiAVObject*>(pkOther);
  if ((m_usFlags & APP_CULLED_MASK) != (pkObject->m_usFlags & APP_CULLED_MASK)) return false;
  if (m_kLocal != pkObject->m_kLocal) return false;
  if (m_kPropertyList.GetSize() != pkObject->m_kPropertyList.GetSize()) return false;
  NiTListIterator kTheirs = pkObject->m_kPropertyList.GetHeadPos();
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    if (!BothAbsentOrEqual(m_kPropertyList.Get(kPos), pkObject->m_kPropertyList.Get(kTheirs))) return false;
    kTheirs = pkObject->m_kPropertyList.GetNextPos(kTheirs);
  }
  return BothAbsentOrEqual(m_spCollisionObject, pkObject->m_spCollisionObject);
}

void NiAVObject::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObjectNET::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bAppCulled", GetAppCulled()));
  kLines.Add(m_kLocal.m_Translate.GetDebugString("m_localTranslate"));
  kLines.Add(m_kLocal.m_Rotate.GetDebugString("m_localRotate"));
  kLines.Add(NiMakeDebugString("m_fLocalScale", m_kLocal.m_fScale));
  kLines.Add(m_kWorld.m_Translate.GetDebugString("m_worldTranslate"));
  kLines.Add(m_kWorld.m_Rotate.GetDebugString("m_worldRotate"));
  kLines.Add(NiMakeDebugString("m_worldScale", m_kWorld.m_fScale));
  kLines.Add(m_kWorldBound.GetDebugString("m_kWorldBound"));
  kLines.Add(NiMakeDebugString("SelUpdate", (m_usFlags & SELECTIVE_UPDATE_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdateTransforms", (m_usFlags & SELECTIVE_TRANSFORMS_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdateRigid", (m_usFlags & SELECTIVE_RIGID_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdatePropControllers", (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0));
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty) {
      kLines.Add(NiMakeDebugString(pkProperty->GetTypeRecord()->GetName(), static_cast<const void*>(pkProperty)));
    }
  }
  if (m_spCollisionObject) {
    kLines.Add(NiMakeDebugString("m_spCollisionObject", static_cast<const void*>(m_spCollisionObject)));
  }
}
