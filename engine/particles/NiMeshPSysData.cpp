/*
 * Keeps one mesh instance for each particle and recycles the instances of dead ones. Child i of
 * m_spParticleMeshes belongs to particle i, so each change to the particle arrays must be repeated
 * on that node. Instances no longer in use wait in one pool per generation, up to its capacity,
 * until TakeFromPool hands them out again. Streams carry the capacities and a link to the node,
 * but not the pooled instances.
 */
#include "engine/particles/NiMeshPSysData.h"

#include <algorithm>

#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMeshPSysData, NiPSysData);

NiMeshPSysData::NiMeshPSysData() = default;

// MAX_COUNT_POOL_SIZE is a mark, not a size: it is replaced by usMaxCount, so with 100 particles
// each generation's pool may hold 100 instances.
NiMeshPSysData::NiMeshPSysData(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, uint32_t uiPoolSize,
                               uint32_t uiNumGenerations, bool bFillPoolsOnLoad)
    : NiPSysData(usMaxCount, bHasColors, bHasRotations),
      m_spParticleMeshes(new NiNode(usMaxCount)),
      m_bFillPoolsOnLoad(bFillPoolsOnLoad),
      m_uiDefaultPoolSize(uiPoolSize == MAX_COUNT_POOL_SIZE ? usMaxCount : uiPoolSize) {
  if (bHasRotations) SetRotationAxes(new NiPoint3[usMaxCount]());
  // This must follow the setting of m_uiDefaultPoolSize, which new pools take as their capacity.
  SetNumGenerations(uiNumGenerations);
}

NiMeshPSysData::~NiMeshPSysData() = default;

void NiMeshPSysData::SetContainerWorldBound(const NiBound& kBound) {
  if (m_spParticleMeshes) m_spParticleMeshes->SetWorldBound(kBound);
}

// Shrinking drops the last pools with the instances in them; growing adds empty pools and leaves
// the existing ones as they are. The limit of 0xFFFF matches the one LoadPools enforces, so a
// saved count can be loaded again.
void NiMeshPSysData::SetNumGenerations(uint32_t uiNumGenerations) {
  uiNumGenerations = std::min<uint32_t>(uiNumGenerations, 0xFFFF);
  while (m_kPools.size() > uiNumGenerations) m_kPools.pop_back();
  while (m_kPools.size() < uiNumGenerations) {
    m_kPools.push_back(std::make_unique<Pool>());
    m_kPools.back()->uiCapacity = m_uiDefaultPoolSize;
  }
}

uint32_t NiMeshPSysData::GetPoolCapacity(uint32_t uiGeneration) const {
  // A null slot is a pool of capacity 0, as LoadPools creates it, and is treated like a generation
  // that does not exist.
  return uiGeneration < m_kPools.size() && m_kPools[uiGeneration] ? m_kPools[uiGeneration]->uiCapacity : 0;
}

uint32_t NiMeshPSysData::GetPoolSize(uint32_t uiGeneration) const {
  return uiGeneration < m_kPools.size() && m_kPools[uiGeneration]
             ? static_cast<uint32_t>(m_kPools[uiGeneration]->kInstances.size())
             : 0;
}

NiPointer<NiAVObject> NiMeshPSysData::TakeFromPool(uint32_t uiGeneration) {
  if (uiGeneration >= m_kPools.size() || !m_kPools[uiGeneration]) return nullptr;
  std::vector<NiPointer<NiAVObject>>& kInstances = m_kPools[uiGeneration]->kInstances;
  if (kInstances.empty()) return nullptr;
  // The local pointer holds a reference before the pool gives up its own, so the instance survives
  // pop_back.
  NiPointer<NiAVObject> spInstance = kInstances.back();
  kInstances.pop_back();
  return spInstance;
}

bool NiMeshPSysData::ReturnToPool(uint32_t uiGeneration, NiAVObject* pkInstance) {
  if (!pkInstance || uiGeneration >= m_kPools.size() || !m_kPools[uiGeneration]) return false;
  Pool& kPool = *m_kPools[uiGeneration];
  // On false the pool has taken no reference, and the instance lives only as long as the caller or
  // someone else holds it.
  if (kPool.kInstances.size() >= kPool.uiCapacity) return false;
  kPool.kInstances.emplace_back(pkInstance);
  return true;
}

void NiMeshPSysData::ReleasePoolRendererData(uint32_t uiGeneration, NiRenderer* pkRenderer) {
  if (uiGeneration >= m_kPools.size() || !m_kPools[uiGeneration]) return;
  for (const NiPointer<NiAVObject>& spInstance : m_kPools[uiGeneration]->kInstances) {
    spInstance->ReleaseRendererData(pkRenderer);
  }
}

void NiMeshPSysData::SetActiveVertexCount(uint16_t usActive) {
  // This has to run before the base class lowers the count, because the loop ends at the old one.
  // Going from 10 to 7 empties slots 7, 8 and 9; raising the count detaches nothing.
  for (uint32_t i = usActive; m_spParticleMeshes && i < GetActiveVertexCount(); ++i) m_spParticleMeshes->DetachAt(i);
  NiPSysData::SetActiveVertexCount(usActive);
}

void NiMeshPSysData::RemoveParticle(uint16_t usIndex) {
  const uint16_t usActive = GetActiveVertexCount();
  if (usIndex >= usActive) return;
  // The generation is read now because the base class puts another particle's data in this slot.
  const uint16_t usGeneration = GetParticleInfo()[usIndex].m_usGeneration;
  NiPointer<NiAVObject> spRemoved = m_spParticleMeshes ? m_spParticleMeshes->DetachAt(usIndex) : nullptr;
  NiPSysData::RemoveParticle(usIndex);
  const uint16_t usLast = static_cast<uint16_t>(usActive - 1);
  // The last mesh follows its particle into the gap: with five particles, removing number 1 moves
  // mesh 4 to slot 1. If the last particle itself is removed, its slot is already empty.
  if (m_spParticleMeshes && usIndex != usLast) {
    NiPointer<NiAVObject> spMoved = m_spParticleMeshes->DetachAt(usLast);
    m_spParticleMeshes->SetAt(usIndex, spMoved);
  }
  // The result can be ignored: a null instance is refused, and one that finds the pool full is
  // released with spRemoved.
  ReturnToPool(usGeneration, spRemoved);
}

void NiMeshPSysData::CommitAddedParticles() {
  const uint32_t uiEnd = static_cast<uint32_t>(GetAddedParticlesBase()) + GetNumAddedParticles();
  for (uint32_t i = GetAddedParticlesBase(); m_spParticleMeshes && i < uiEnd; ++i) {
    // Meshes of added particles may be hidden until this point; clearing the flag shows them. A
    // slot can be empty, hence the test.
    if (NiAVObject* pkInstance = m_spParticleMeshes->GetAt(i)) pkInstance->SetAppCulled(false);
  }
  NiPSysData::CommitAddedParticles();
}

// The pools start empty, so the clone's new particles clone their meshes.
NiObject* NiMeshPSysData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiMeshPSysData;
  CopyMembers(pkClone, kContext);
  if (m_spParticleMeshes) pkClone->m_spParticleMeshes = static_cast<NiNode*>(m_spParticleMeshes->CreateClone(kContext));
  pkClone->m_bFillPoolsOnLoad = m_bFillPoolsOnLoad;
  return pkClone;
}

// Second stage of cloning: the mesh node was cloned with the same context in CreateClone, so it
// has to be processed along with this object.
void NiMeshPSysData::ProcessClone(NiCloneContext& kContext) {
  NiPSysData::ProcessClone(kContext);
  if (m_spParticleMeshes) m_spParticleMeshes->ProcessClone(kContext);
}

void NiMeshPSysData::LoadFromStream(NiNIFStream& kStream) {
  NiPSysData::LoadFromStream(kStream);
  if (kStream.LoadFailed()) return;
  if (kStream.GetFileVersion() >= NiPSysVersions::V10_1_0_1) {
    LoadPools(kStream);
  } else {
    // Older streams hold no pool data, so they get a single generation whose pool can take every
    // particle. The old pools are cleared first, because SetNumGenerations would leave their
    // capacities unchanged.
    m_uiDefaultPoolSize = GetMaxCount();
    m_kPools.clear();
    SetNumGenerations(1);
  }
  kStream.ReadLinkID();
}

// A pool can never hold more instances than there are particles.
void NiMeshPSysData::LoadPools(NiNIFStream& kStream) {
  kStream.ReadValue(m_uiDefaultPoolSize);
  kStream.ReadBool(m_bFillPoolsOnLoad);
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // The count comes from the file and is checked before the loop relies on it.
  if (!kStream.CheckArraySize(uiCount, sizeof(uint32_t))) return;
  if (uiCount > 0xFFFF) {
    kStream.SetDamaged("Too many particle mesh pools.");
    return;
  }
  m_kPools.clear();
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint32_t uiCapacity = 0;
    kStream.ReadValue(uiCapacity);
    if (uiCapacity > GetMaxCount()) {
      kStream.SetDamaged("Particle mesh pool larger than the particle count.");
      m_kPools.clear();
      return;
    }
    // A capacity of 0 is kept as a null slot, so later pools stay at the index of their
    // generation. SaveToStream writes it as 0 again.
    m_kPools.emplace_back(uiCapacity ? std::make_unique<Pool>() : nullptr);
    if (uiCapacity) m_kPools.back()->uiCapacity = uiCapacity;
  }
}

void NiMeshPSysData::LinkFromStream(NiNIFStream& kStream) {
  NiPSysData::LinkFromStream(kStream);
  // The link read last in LoadFromStream is resolved here, after the base class has resolved its
  // own; the order must be the same in both.
  m_spParticleMeshes = kStream.ResolveLinkIDAs<NiNode>();
}

bool NiMeshPSysData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPSysData::RegisterForSave(kStream)) return false;
  if (m_spParticleMeshes) m_spParticleMeshes->RegisterForSave(kStream);
  return true;
}

// The order of the fields must match LoadFromStream and LoadPools: default size, fill flag, pool
// count, capacities and then the link to the mesh node.
void NiMeshPSysData::SaveToStream(NiNIFStream& kStream) {
  NiPSysData::SaveToStream(kStream);
  kStream.WriteValue(m_uiDefaultPoolSize);
  kStream.WriteBool(m_bFillPoolsOnLoad);
  kStream.WriteValue(static_cast<uint32_t>(m_kPools.size()));
  for (uint32_t i = 0; i < m_kPools.size(); ++i) kStream.WriteValue(GetPoolCapacity(i));
  kStream.SaveLinkID(m_spParticleMeshes);
}

bool NiMeshPSysData::IsEqual(const NiObject* pkOther) const {
  // The base comparison must come first, since the cast relies on it to have turned away null and
  // objects of another type. Pool settings do not count towards equality.
  return NiPSysData::IsEqual(pkOther) &&
         NiSameObjects(m_spParticleMeshes, static_cast<const NiMeshPSysData*>(pkOther)->m_spParticleMeshes);
}

void NiMeshPSysData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
