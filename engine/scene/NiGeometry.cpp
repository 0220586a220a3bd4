/*
 * Ties model data, an optional skin and a list of material slots to a scene object that can be
 * drawn. Update passes push property and effect states down to it and mark its slots dirty; asking
 * for the active shader then evaluates the active slot with those states. Slots are unique per
 * material, and the active one is kept as an index, with -1 for none. Loading reads link IDs that
 * LinkFromStream later resolves in the same order.
 */
#include "engine/scene/NiGeometry.h"

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiMaterialLibraryBase.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiGeometry, NiAVObject);

namespace {

// A version packs one number per byte, so 0x14020004 is 20.2.0.4. The single-shader range ends
// just before the material list begins, so a file carries one or the other.
constexpr uint32_t VERSION_SHADER_FIRST = 0x05000015;       // 5.0.0.21
constexpr uint32_t VERSION_SHADER_LAST = 0x14020004;        // 20.2.0.4
constexpr uint32_t VERSION_SHADER_NAME_TABLE = 0x14010001;  // 20.1.0.1
constexpr uint32_t VERSION_MATERIALS = 0x14020005;          // 20.2.0.5
constexpr uint32_t VERSION_DEFAULT_FLAG = 0x14020007;       // 20.2.0.7

}  // namespace

NiGeometry::NiGeometry() { m_kLocalTint = NiColorA(1.0f, 1.0f, 1.0f, 1.0f); }

NiGeometry::NiGeometry(NiGeometryData* pkData) : NiGeometry() { m_spModelData = pkData; }

NiGeometry::~NiGeometry() {
  m_kMaterials.clear();
  m_spModelData = nullptr;
  m_spSkinInstance = nullptr;
  m_spEffectState = nullptr;
  m_spPropertyState = nullptr;
  // The geometry owns this block, which must come from the matching aligned allocator.
  NiMemAlignedFree(m_pvShaderCache);
}

NiMaterial* NiGeometry::FindMaterial(const NiFixedString& kName) { return NiMaterialLibraryBase::FindMaterial(kName); }

// The count is read first: a change made while copying is seen next time.
void NiGeometry::CopyStoredAlpha() {
  m_uiAlphaCopyStamp = NiAlphaChanges::Current();
  // The state the values came from is noted with the change count, since either can make the copy
  // out of date.
  m_pkAlphaCopyState = m_spPropertyState;
  const NiAlphaProperty* pkAlpha = m_spPropertyState ? m_spPropertyState->GetAlpha() : nullptr;
  m_kAlphaCopy.usFlags = pkAlpha ? pkAlpha->GetFlags() : 0;
  m_kAlphaCopy.iExtraValue = pkAlpha ? pkAlpha->GetExtraValue() : 0;
}

int32_t NiGeometry::FindSlot(const NiMaterial* pkMaterial) const {
  for (uint32_t i = 0; i < m_kMaterials.size(); ++i) {
    if (m_kMaterials[i].GetMaterial() == pkMaterial) return static_cast<int32_t>(i);
  }
  return -1;
}

// Null deactivates without removing slots. A material not yet listed is appended first.
bool NiGeometry::SetActiveMaterial(NiMaterial* pkMaterial, uint32_t uiMaterialExtraData) {
  if (!pkMaterial) {
    m_iActiveMaterial = -1;
    return true;
  }
  // A material already in a slot keeps its stored extra data; the value passed in is then ignored.
  int32_t iSlot = FindSlot(pkMaterial);
  if (iSlot < 0) {
    m_kMaterials.emplace_back(pkMaterial, uiMaterialExtraData);
    iSlot = static_cast<int32_t>(m_kMaterials.size()) - 1;
  }
  m_iActiveMaterial = iSlot;
  return true;
}

bool NiGeometry::SetActiveMaterial(const NiFixedString& kName, uint32_t uiMaterialExtraData) {
  return SetActiveMaterial(FindMaterial(kName), uiMaterialExtraData);
}

// Leaves the active material as it was. Null and a material already listed both give false, which
// keeps the slots unique.
bool NiGeometry::AddMaterial(NiMaterial* pkMaterial, uint32_t uiMaterialExtraData) {
  if (!pkMaterial || FindSlot(pkMaterial) >= 0) return false;
  m_kMaterials.emplace_back(pkMaterial, uiMaterialExtraData);
  return true;
}

bool NiGeometry::AddMaterial(const NiFixedString& kName, uint32_t uiMaterialExtraData) {
  return AddMaterial(FindMaterial(kName), uiMaterialExtraData);
}

bool NiGeometry::RemoveMaterial(NiMaterial* pkMaterial) {
  int32_t iSlot = pkMaterial ? FindSlot(pkMaterial) : -1;
  if (iSlot < 0) return false;
  // With three slots and slot 2 active, removing slot 0 moves slot 2 into its place, so the active
  // index becomes 0. Removing the active slot itself leaves none active.
  int32_t iLast = static_cast<int32_t>(m_kMaterials.size()) - 1;
  if (m_iActiveMaterial == iSlot) m_iActiveMaterial = -1;
  else if (m_iActiveMaterial == iLast) m_iActiveMaterial = iSlot;
  // The last slot moves into the freed place.
  m_kMaterials[iSlot] = m_kMaterials[iLast];
  m_kMaterials.pop_back();
  return true;
}

bool NiGeometry::RemoveMaterial(const NiFixedString& kName) { return RemoveMaterial(NiMaterial::GetMaterial(kName)); }

bool NiGeometry::HasMaterial(const NiMaterial* pkMaterial) const { return pkMaterial && FindSlot(pkMaterial) >= 0; }

NiShader* NiGeometry::GetActiveShader() {
  // The upper bound is tested too, because a loaded index is stored without being checked against
  // the slots.
  if (m_iActiveMaterial < 0 || static_cast<uint32_t>(m_iActiveMaterial) >= m_kMaterials.size()) return nullptr;
  // The states live through the call even if the evaluation replaces them.
  NiPointer<NiSkinInstance> spSkin = m_spSkinInstance;
  NiPointer<NiPropertyState> spState = m_spPropertyState;
  NiPointer<NiEffectState> spEffects = m_spEffectState;
  return m_kMaterials[m_iActiveMaterial].GetCurrentShader(*this, spSkin, spState, spEffects);
}

// Reads what the slot holds without evaluating it, unlike GetActiveShader.
NiShader* NiGeometry::GetCachedActiveShader() const {
  if (m_iActiveMaterial < 0 || static_cast<uint32_t>(m_iActiveMaterial) >= m_kMaterials.size()) return nullptr;
  return m_kMaterials[m_iActiveMaterial].GetCachedShader();
}

// Evaluates a chosen slot without making it active, and holds the skin and states for the length
// of the call as GetActiveShader does.
bool NiGeometry::EvaluateShaderAt(uint32_t uiIndex) {
  if (uiIndex >= m_kMaterials.size()) return false;
  NiPointer<NiSkinInstance> spSkin = m_spSkinInstance;
  NiPointer<NiPropertyState> spState = m_spPropertyState;
  NiPointer<NiEffectState> spEffects = m_spEffectState;
  return m_kMaterials[uiIndex].GetCurrentShader(*this, spSkin, spState, spEffects) != nullptr;
}

void NiGeometry::ClearCachedShaderAt(uint32_t uiIndex) {
  if (uiIndex < m_kMaterials.size()) m_kMaterials[uiIndex].ClearCachedShader();
}

// Wraps the shader in a single-shader material and activates that, so a directly set shader goes
// through the same slots as any other material.
void NiGeometry::SetShader(NiShader* pkShader) {
  SetActiveMaterial(NiSingleShaderMaterial::Create(pkShader, false), NiShaderFactory::DEFAULT_IMPLEMENTATION);
}

void NiGeometry::SetShaderCacheBlock(void* pvBlock, uint32_t uiSize) {
  // Takes over the new block and frees the old one. Passing the current block again only updates
  // its size, since freeing it would leave a dangling pointer.
  if (pvBlock != m_pvShaderCache) NiMemAlignedFree(m_pvShaderCache);
  m_pvShaderCache = pvBlock;
  m_uiShaderCacheSize = uiSize;
}

// Hands the states to the renderer before the controllers do their last work ahead of drawing. The
// renderer must not be null.
void NiGeometry::RenderImmediate(NiRenderer* pkRenderer) {
  pkRenderer->SetPropertyState(m_spPropertyState);
  pkRenderer->SetEffectState(m_spEffectState);
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    pkController->UpdateBeforeDraw();
  }
}

// Null is ignored, so this cannot clear the data.
void NiGeometry::SetModelData(NiGeometryData* pkData) {
  if (!pkData) return;
  if (NiCollisionObject* pkCollision = GetCollisionObject()) {
    pkCollision->OnModelDataChange();
    pkCollision->UpdateWorldData();
  }
  m_spModelData = pkData;
}

void NiGeometry::CalculateNormals() {
  if (m_spModelData) m_spModelData->CalculateNormals();
}

// Data counts as static unless something rewrites it: an animating controller, a skin without a
// partition, or a partitioned skin when neither the caller nor the renderer offers hardware
// skinning. Without a current renderer, that last case stays static.
void NiGeometry::UpdateDataConsistency(bool bHardwareSkinned) {
  if (!m_spModelData) return;
  NiGeometryData::Consistency eConsistency = NiGeometryData::STATIC;
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (pkController->AnimatesGeometryData()) eConsistency = NiGeometryData::VOLATILE;
  }
  if (m_spSkinInstance) {
    if (!m_spSkinInstance->GetSkinPartition()) {
      eConsistency = NiGeometryData::VOLATILE;
    } else if (!bHardwareSkinned) {
      NiRenderer* pkRenderer = NiRenderer::GetRenderer();
      if (pkRenderer && !(pkRenderer->GetFlags() & NiRenderer::CAPS_HARDWARESKINNING)) {
        eConsistency = NiGeometryData::VOLATILE;
      }
    }
  }
  m_spModelData->SetConsistency(eConsistency);
}

// Changes the vertices themselves, not the object's transform. Clones share the model data, so
// they see the change as well.
void NiGeometry::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bInParentSpace) {
  NiGeometryData* pkData = m_spModelData;
  if (!pkData) return;
  NiMatrix3 kModelRotate = kRotate;
  NiPoint3 kModelTranslate = kTranslate;
  // Vertices are in model space, so a change given in the parent's space is converted first.
  if (bInParentSpace) ChangeIntoLocalFrame(kRotate, kTranslate, kModelRotate, kModelTranslate);
  uint32_t uiCount = pkData->GetVertexCount();
  if (NiPoint3* pkVertices = pkData->GetVertices()) {
    for (uint32_t i = 0; i < uiCount; ++i) pkVertices[i] = kModelRotate * pkVertices[i] + kModelTranslate;
  }
  if (NiPoint3* pkNormals = pkData->GetNormals()) {
    // Multiplying a row vector by the inverse applies the inverse transpose, which keeps normals
    // perpendicular to a stretched surface: doubling x halves a normal's x. The matrix must
    // therefore be invertible.
    NiMatrix3 kInverse = kModelRotate.Inverse();
    for (uint32_t i = 0; i < uiCount; ++i) pkNormals[i] = pkNormals[i] * kInverse;
  }
  // Must follow the vertex loop, since the bound depends on the moved positions.
  pkData->RecomputeBound();
}

void NiGeometry::MarkMaterialsDirty(bool bDirty) {
  for (NiMaterialSlot& kSlot : m_kMaterials) kSlot.SetState(bDirty ? 1 : 0);
}

void NiGeometry::ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) {
  // The base runs first, so its answers for a skinned object can be overridden below.
  NiAVObject::ComputeSelectiveFlags(bSelective, bTransforms, bRigid);
  if (!m_spSkinInstance) return;
  // Skinned geometry follows its bones: always visited, never rigid.
  SetFlag(SELECTIVE_TRANSFORMS_MASK | SELECTIVE_UPDATE_MASK, true);
  bSelective = true;
  bRigid = false;
}

void NiGeometry::UpdatePropertyStateDown(NiPropertyState* pkState) {
  m_spPropertyState = PushLocalProperties(pkState, true);
  // Shaders are chosen from the property and effect states, so a new state makes the slots due for
  // evaluation.
  MarkMaterialsDirty(true);
}

void NiGeometry::UpdateEffectStateDown(NiEffectState* pkState) {
  m_spEffectState = pkState;
  MarkMaterialsDirty(true);
}

void NiGeometry::ComputeWorldBound() {
  NiBound kModelBound;
  // A skin supplies its own bound in place of the stored one. With neither skin nor data, the
  // default bound is transformed.
  if (m_spSkinInstance) m_spSkinInstance->ComputeSkinBound(kModelBound);
  else if (m_spModelData) kModelBound = m_spModelData->GetBound();
  m_kWorldBound.Update(kModelBound, m_kWorld);
}

void NiGeometry::CollectVisible(NiCullingProcess& kProcess) {
  if (kProcess.GetUseVirtualAppend()) kProcess.AppendGeometry(*this);
  else kProcess.GetVisibleSet()->Add(*this);
}

void NiGeometry::ReleaseRendererData(NiRenderer* pkRenderer) {
  NiAVObject::ReleaseRendererData(pkRenderer);
  if (m_spModelData) pkRenderer->PurgeGeometryData(m_spModelData);
  // Cached shaders are dropped along with the device data, so the next request has to evaluate the
  // slot again.
  for (NiMaterialSlot& kSlot : m_kMaterials) kSlot.ClearCachedShader();
  if (m_spSkinInstance) {
    pkRenderer->PurgeSkinInstance(m_spSkinInstance);
    if (NiSkinPartition* pkPartition = m_spSkinInstance->GetSkinPartition())
      pkRenderer->PurgeSkinPartition(pkPartition);
  }
}

void NiGeometry::CopyMembers(NiGeometry* pkDest, NiCloneContext& kContext) {
  // The clone points to the same model data; only the skin gets its own copy, in ProcessClone.
  pkDest->SetModelData(m_spModelData);
  pkDest->MarkMaterialsDirtyDefault(m_bDefaultMaterialFlag);
  NiAVObject::CopyMembers(pkDest, kContext);
}

void NiGeometry::ProcessClone(NiCloneContext& kContext) {
  NiAVObject::ProcessClone(kContext);
  auto* pkClone = static_cast<NiGeometry*>(kContext.GetClone(this));
  if (!pkClone) return;
  if (m_spSkinInstance) {
    // A skin already cloned in this context is reused, so objects that share one skin share one
    // clone of it.
    NiObject* pkSkinClone = kContext.GetClone(m_spSkinInstance);
    if (!pkSkinClone) {
      pkSkinClone = m_spSkinInstance->CreateClone(kContext);
      m_spSkinInstance->ProcessClone(kContext);
    }
    pkClone->m_spSkinInstance = static_cast<NiSkinInstance*>(pkSkinClone);
  }
  // Slots are rebuilt from material and extra data, so cached shaders are not carried over.
  for (const NiMaterialSlot& kSlot : m_kMaterials) {
    pkClone->AddMaterial(kSlot.GetMaterial(), kSlot.GetMaterialExtraData());
  }
  // The cache block has a single owner; sharing it would free it twice.
  pkClone->SetShaderCacheBlock(nullptr, 0);
  pkClone->m_bShaderCacheEnabled = false;
  pkClone->m_bShaderCacheStale = true;
  NiMaterial* pkActive = m_iActiveMaterial >= 0 && static_cast<uint32_t>(m_iActiveMaterial) < m_kMaterials.size()
                             ? m_kMaterials[m_iActiveMaterial].GetMaterial()
                             : nullptr;
  // The active slot is found by material rather than by copying the index.
  pkClone->m_iActiveMaterial = pkActive ? pkClone->FindSlot(pkActive) : -1;
}

void NiGeometry::LoadFromStream(NiNIFStream& kStream) {
  NiAVObject::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  // These are the model data and then the skin instance, the order in which LinkFromStream
  // resolves them.
  kStream.ReadLinkID();
  kStream.ReadLinkID();
  if (uiVersion >= VERSION_MATERIALS) {
    uint32_t uiCount = 0;
    kStream.ReadValue(uiCount);
    if (!kStream.CheckArraySize(uiCount, 8)) return;
    for (uint32_t i = 0; i < uiCount; ++i) {
      NiFixedString kName;
      uint32_t uiExtra = 0;
      kStream.LoadFixedString(kName);
      kStream.ReadValue(uiExtra);
      // A refused material is logged and skipped, and the entries after it are still read.
      if (!AddMaterial(FindMaterial(kName), uiExtra)) {
        NiLogger("Material %s not found during file loading.\n", kName.Exists() ? static_cast<const char*>(kName) : "");
      }
    }
    int32_t iActive = -1;
    kStream.ReadValue(iActive);
    m_iActiveMaterial = uiCount ? iActive : -1;
  }
  if (uiVersion >= VERSION_SHADER_FIRST && uiVersion <= VERSION_SHADER_LAST) {
    bool bHasShader = false;
    kStream.ReadBool(bHasShader);
    if (bHasShader) {
      NiFixedString kShaderName;
      if (uiVersion >= VERSION_SHADER_NAME_TABLE) {
        kStream.LoadFixedString(kShaderName);
      } else {
        char* pcName = kStream.LoadCString();
        kShaderName = pcName;
        // The fixed string has taken the text by now, so the loaded buffer is released here.
        NiMemFree(pcName);
      }
      uint32_t uiExtra = 0;
      kStream.ReadValue(uiExtra);
      // The older single shader becomes a material slot and is made active at once.
      SetActiveMaterial(NiSingleShaderMaterial::Create(kShaderName, true), uiExtra);
    }
  }
  if (uiVersion >= VERSION_DEFAULT_FLAG) kStream.ReadBool(m_bDefaultMaterialFlag);
}

void NiGeometry::LinkFromStream(NiNIFStream& kStream) {
  NiAVObject::LinkFromStream(kStream);
  m_spModelData = kStream.ResolveLinkIDAs<NiGeometryData>();
  m_spSkinInstance = kStream.ResolveLinkIDAs<NiSkinInstance>();
}

bool NiGeometry::RegisterForSave(NiNIFStream& kStream) {
  if (!NiAVObject::RegisterForSave(kStream)) return false;
  if (m_spModelData) m_spModelData->RegisterForSave(kStream);
  if (m_spSkinInstance) m_spSkinInstance->RegisterForSave(kStream);
  // Names are registered here because SaveToStream writes them as fixed strings.
  for (const NiMaterialSlot& kSlot : m_kMaterials) kStream.RegisterFixedString(kSlot.GetMaterial()->GetName());
  return true;
}

void NiGeometry::SaveToStream(NiNIFStream& kStream) {
  NiAVObject::SaveToStream(kStream);
  kStream.SaveLinkID(m_spModelData);
  kStream.SaveLinkID(m_spSkinInstance);
  // Writes the material list layout; the order must match what LoadFromStream reads for the newest
  // version.
  kStream.WriteValue(GetMaterialCount());
  for (const NiMaterialSlot& kSlot : m_kMaterials) {
    kStream.SaveFixedString(kSlot.GetMaterial()->GetName());
    kStream.WriteValue(kSlot.GetMaterialExtraData());
  }
  kStream.WriteValue(m_iActiveMaterial);
  kStream.WriteBool(m_bDefaultMaterialFlag);
}

bool NiGeometry::IsEqual(const NiObject* pkOther) const {
  if (!NiAVObject::IsEqual(pkOther)) return false;
  const auto* pkGeometry = static_cast<const NiGeometry*>(pkOther);
  const NiSkinInstance* pkSkin = m_spSkinInstance;
  const NiSkinInstance* pkOtherSkin = pkGeometry->m_spSkinInstance;
  // Two missing skins match, one missing skin does not, and two present skins are compared by
  // content. Material slots take no part in the comparison.
  if (!pkSkin || !pkOtherSkin ? pkSkin != pkOtherSkin : !pkSkin->IsEqual(pkOtherSkin)) return false;
  if (m_bDefaultMaterialFlag != pkGeometry->m_bDefaultMaterialFlag) return false;
  return m_spModelData && pkGeometry->m_spModelData && m_spModelData->IsEqual(pkGeometry->m_spModelData);
}

void NiGeometry::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
