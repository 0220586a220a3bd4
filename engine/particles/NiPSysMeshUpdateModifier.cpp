/*
 * Keeps a list of template meshes indexed by particle generation and uses it to give particles
 * their own scene objects. Initialize puts an instance into the container node at the particle's
 * index, and Update reads the same child index to find what to move, so both depend on child slots
 * matching the particle arrays. Loading is staged: links are read, resolved into the list, and
 * then PostLink sets up the data's pools from that list.
 */
#include "engine/particles/NiPSysMeshUpdateModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/NiMeshPSysData.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysMeshUpdateModifier, NiPSysModifier);

namespace {

// The rotation by the angle about the axis (x, y, z).
NiMatrix3 ParticleMeshRotation(float fAngle, const NiPoint3& kAxis) {
  // The axis must have unit length, or the result is no longer a pure rotation. An angle of 0
  // gives c = 1, s = 0 and t = 0, hence the identity; a quarter turn about (0, 0, 1) gives the
  // rows (0, 1, 0), (-1, 0, 0), (0, 0, 1).
  const float c = std::cos(fAngle), s = std::sin(fAngle), t = 1.0f - c;
  const float x = kAxis.x, y = kAxis.y, z = kAxis.z;
  NiMatrix3 kRotation;
  const float afRows[3][3] = {{t * x * x + c, t * x * y + s * z, t * x * z - s * y},
                              {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
                              {t * x * z + s * y, t * y * z - s * x, t * z * z + c}};
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t col = 0; col < 3; ++col) kRotation.SetEntry(r, col, afRows[r][col]);
  }
  return kRotation;
}

}  // namespace

NiPSysMeshUpdateModifier::~NiPSysMeshUpdateModifier() = default;

NiAVObject* NiPSysMeshUpdateModifier::GetMeshAt(uint32_t uiIndex) const {
  return uiIndex < m_kMeshes.size() ? m_kMeshes[uiIndex] : nullptr;
}

void NiPSysMeshUpdateModifier::SetMeshAt(uint32_t uiIndex, NiAVObject* pkMesh) {
  // Caps the list at 65535 entries, the count above which LoadFromStream marks a stream as
  // damaged.
  if (uiIndex >= 0xFFFF) return;
  // Growing fills the gap with nulls: index 3 on an empty list gives four entries, the first three
  // null.
  if (uiIndex >= m_kMeshes.size()) m_kMeshes.resize(uiIndex + 1);
  m_kMeshes[uiIndex] = pkMesh;
}

void NiPSysMeshUpdateModifier::Initialize(NiPSysData* pkData, uint16_t usIndex) {
  auto* pkMeshData = NiDynamicCast<NiMeshPSysData>(pkData);
  NiNode* pkContainer = pkMeshData ? pkMeshData->GetContainerNode() : nullptr;
  // The empty check must come before the clamp below, where a mesh count of 0 minus 1 would wrap
  // to the largest unsigned value.
  if (!pkContainer || m_kMeshes.empty()) return;
  // With three meshes, generation 1 uses mesh 1 and generation 5 is clamped to mesh 2.
  const uint32_t uiGeneration =
      std::min<uint32_t>(pkData->GetParticleInfo()[usIndex].m_usGeneration, GetMeshCount() - 1);
  NiPointer<NiAVObject> spInstance = pkMeshData->TakeFromPool(uiGeneration);
  if (!spInstance && m_kMeshes[uiGeneration]) spInstance = static_cast<NiAVObject*>(m_kMeshes[uiGeneration]->Clone());
  // With no pooled instance and a null mesh, the slot is left as it was.
  if (!spInstance) return;
  spInstance->SetAppCulled(true);
  NiTimeController::StartAnimations(spInstance, 0.0f);
  pkContainer->SetAt(usIndex, spInstance);
  if (NiParticleSystem* pkSystem = GetSystem()) {
    NiPointer<NiPropertyState> spState = pkSystem->GetStoredPropertyState();
    // A system without a stored state gives the instance a newly made one, so a null state is not
    // passed down.
    spInstance->UpdatePropertyStateDown(spState ? spState : NiPointer<NiPropertyState>(new NiPropertyState));
    spInstance->UpdateEffectStateDown(pkSystem->GetEffectState());
  }
}

void NiPSysMeshUpdateModifier::Update(float, NiPSysData* pkData) {
  auto* pkMeshData = NiDynamicCast<NiMeshPSysData>(pkData);
  NiNode* pkContainer = pkMeshData ? pkMeshData->GetContainerNode() : nullptr;
  if (!pkContainer) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  const float* pfAngles = pkData->GetRotationAngles();
  const NiPoint3* pkAxes = pkData->GetRotationAxes();
  const NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    NiAVObject* pkInstance = pkContainer->GetAt(i);
    if (!pkInstance) continue;
    pkInstance->SetTranslate(pkPositions[i]);
    if (pfAngles && pkAxes) pkInstance->SetRotate(ParticleMeshRotation(pfAngles[i], pkAxes[i]));
    // A missing size or radius array counts as 1. The absolute value below keeps the scale from
    // going negative: size -0.5 and radius 4 give 2.
    const float fSize = pkData->GetSizes() ? pkData->GetSizes()[i] : 1.0f;
    const float fRadius = pkData->GetRadii() ? pkData->GetRadii()[i] : 1.0f;
    pkInstance->SetScale(std::fabs(fSize * fRadius));
    pkInstance->UpdateDown(pkInfo[i].m_fAge, true);
  }
}

NiObject* NiPSysMeshUpdateModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysMeshUpdateModifier;
  CopyMembers(pkClone, kContext);
  for (const NiPointer<NiAVObject>& spMesh : m_kMeshes) {
    // Null entries stay null in the clone, so every mesh keeps its index and with it its
    // generation.
    pkClone->m_kMeshes.emplace_back(spMesh ? static_cast<NiAVObject*>(spMesh->GetOrCreateClone(kContext)) : nullptr);
  }
  return pkClone;
}

void NiPSysMeshUpdateModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  for (const NiPointer<NiAVObject>& spMesh : m_kMeshes) {
    if (spMesh) spMesh->ProcessClone(kContext);
  }
}

void NiPSysMeshUpdateModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  // Must follow the base call, which reads the stored order into the same field.
  m_uiOrder = ORDER_MESH_UPDATE;
  if (kStream.ReadMultipleLinkIDs() > 0xFFFF) kStream.SetDamaged("Too many particle meshes.");
}

void NiPSysMeshUpdateModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  const uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  m_kMeshes.clear();
  for (uint32_t i = 0; i < uiCount; ++i) m_kMeshes.emplace_back(kStream.ResolveLinkIDAs<NiAVObject>());
}

void NiPSysMeshUpdateModifier::PostLink(NiNIFStream& kStream) {
  NiPSysModifier::PostLink(kStream);
  NiParticleSystem* pkSystem = GetSystem();
  auto* pkData = pkSystem ? NiDynamicCast<NiMeshPSysData>(pkSystem->GetPSysData()) : nullptr;
  if (!pkData) return;
  if (kStream.GetFileVersion() <= NiPSysVersions::V10_1_0_0) {
    pkData->SetNumGenerations(GetMeshCount());
    return;
  }
  if (!pkData->GetFillPoolsOnLoad()) return;
  // Only indices with both a pool and a list entry are filled: four pools and two meshes fill
  // pools 0 and 1.
  const uint32_t uiPools = std::min(pkData->GetPoolCount(), GetMeshCount());
  for (uint32_t g = 0; g < uiPools; ++g) {
    while (m_kMeshes[g] && pkData->GetPoolSize(g) < pkData->GetPoolCapacity(g)) {
      // Stops at the first refused instance, since a pool that no longer grows would keep the loop
      // running.
      if (!pkData->ReturnToPool(g, static_cast<NiAVObject*>(m_kMeshes[g]->Clone()))) break;
    }
  }
}

bool NiPSysMeshUpdateModifier::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPSysModifier::RegisterForSave(kStream)) return false;
  for (const NiPointer<NiAVObject>& spMesh : m_kMeshes) {
    if (spMesh) spMesh->RegisterForSave(kStream);
  }
  return true;
}

void NiPSysMeshUpdateModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  // The count comes first, then one link per entry, nulls included, so positions survive a save.
  kStream.WriteValue(GetMeshCount());
  for (const NiPointer<NiAVObject>& spMesh : m_kMeshes) kStream.SaveLinkID(spMesh);
}

bool NiPSysMeshUpdateModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkMeshUpdate = static_cast<const NiPSysMeshUpdateModifier*>(pkOther);
  if (m_kMeshes.size() != pkMeshUpdate->m_kMeshes.size()) return false;
  for (size_t i = 0; i < m_kMeshes.size(); ++i) {
    if (!NiSameObjects(m_kMeshes[i], pkMeshUpdate->m_kMeshes[i])) return false;
  }
  return true;
}

void NiPSysMeshUpdateModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
