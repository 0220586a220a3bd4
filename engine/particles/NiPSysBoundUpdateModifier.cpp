/*
 * Recomputes the bound of a particle system at each update, either from particle positions and
 * extents or from the world bounds of mesh instances. StepFor picks how many slots share the work,
 * one slot's partial bound is rebuilt, and FinishSlots merges the partials and moves on to the
 * next slot. The current slot and the vector of partial bounds carry over between updates, so
 * StepFor has to run before either is used.
 */
#include "engine/particles/NiPSysBoundUpdateModifier.h"

#include <algorithm>

#include "engine/particles/NiMeshPSysData.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysBoundUpdateModifier, NiPSysModifier);

namespace {

// Divisors that turn a particle count into a number of slots; mesh instances get the smaller one
// and so more slots for the same count.
constexpr uint32_t PARTICLES_PER_BOUND_SLOT = 50;
constexpr uint32_t MESHES_PER_BOUND_SLOT = 20;

// The drawn extent of particle i: its size times its radius.
float ParticleExtent(const NiPSysData& kData, uint32_t i) {
  // A missing size or radius array counts as 1 for each particle.
  const float fSize = kData.GetSizes() ? kData.GetSizes()[i] : 1.0f;
  const float fRadius = kData.GetRadii() ? kData.GetRadii()[i] : 1.0f;
  return fSize * fRadius;
}

}  // namespace

NiPSysBoundUpdateModifier::NiPSysBoundUpdateModifier() : NiPSysModifier(nullptr, ORDER_BOUND_UPDATE) {
  // Goes through the setter so that the vector already holds one slot.
  SetUpdateSkip(AUTOMATIC_SKIP);
}

NiPSysBoundUpdateModifier::NiPSysBoundUpdateModifier(const char* pcName, int16_t sUpdateSkip)
    : NiPSysModifier(pcName, ORDER_BOUND_UPDATE) {
  SetUpdateSkip(sUpdateSkip);
}

void NiPSysBoundUpdateModifier::SetSystem(NiParticleSystem* pkSystem) {
  // Clearing comes before setting, so joining the same system again leaves its dynamic bounds on.
  if (GetSystem()) GetSystem()->SetDynamicBounds(false);
  if (pkSystem) pkSystem->SetDynamicBounds(true);
  NiPSysModifier::SetSystem(pkSystem);
}

void NiPSysBoundUpdateModifier::SetUpdateSkip(int16_t sUpdateSkip) {
  m_sUpdateSkip = sUpdateSkip;
  m_kSlotBounds.assign(static_cast<size_t>(std::max<int16_t>(sUpdateSkip, 1)), NiBound());
}

uint32_t NiPSysBoundUpdateModifier::StepFor(uint32_t uiActive, uint32_t uiPerSlot, uint32_t uiMaxCount) {
  // Replaces the automatic marker for good, so a later change of the maximum count is not
  // followed. A maximum of 500 at 50 per slot gives a skip of 11.
  if (m_sUpdateSkip == AUTOMATIC_SKIP) SetUpdateSkip(static_cast<int16_t>(uiMaxCount / uiPerSlot + 1));
  // Few live particles shorten the cycle: with a skip of 11 and 120 live at 50 per slot the limit
  // is 3, so the step is 3. A skip of 0 or less gives a step of 1.
  const int32_t iLimit = static_cast<int32_t>(uiActive / uiPerSlot + 1);
  const int32_t iStep = std::max<int32_t>(1, std::min<int32_t>(m_sUpdateSkip, iLimit));
  // The step can shrink between updates and leave the slot out of range. After this the slot is
  // also below the live count, so the first index visited is a live particle.
  if (m_usCurrentSlot >= iStep || m_usCurrentSlot >= m_kSlotBounds.size()) m_usCurrentSlot = 0;
  return static_cast<uint32_t>(iStep);
}

void NiPSysBoundUpdateModifier::Update(float, NiPSysData* pkData) {
  if (pkData->GetActiveVertexCount() == 0) {
    pkData->SetBound(NiBound());
    m_usCurrentSlot = 0;
    return;
  }
  // Must be tested before the general path, which would accept mesh data as well.
  if (auto* pkMeshData = NiDynamicCast<NiMeshPSysData>(pkData)) {
    UpdateMeshBound(*pkMeshData);
    return;
  }
  UpdateParticleBound(*pkData);
}

void NiPSysBoundUpdateModifier::UpdateParticleBound(NiPSysData& kData) {
  const uint32_t uiActive = kData.GetActiveVertexCount();
  const uint32_t uiStep = StepFor(uiActive, PARTICLES_PER_BOUND_SLOT, kData.GetMaxCount());
  const NiPoint3* pkPositions = kData.GetVertices();
  // Each partial box starts from the centre of particle 0, whichever slot is visited.
  NiPoint3 kMin = pkPositions[0], kMax = pkPositions[0];
  for (uint32_t k = m_usCurrentSlot; k < uiActive; k += uiStep) {
    const float fExtent = ParticleExtent(kData, k);
    const NiPoint3& kP = pkPositions[k];
    kMin =
        NiPoint3(std::min(kMin.x, kP.x - fExtent), std::min(kMin.y, kP.y - fExtent), std::min(kMin.z, kP.z - fExtent));
    kMax =
        NiPoint3(std::max(kMax.x, kP.x + fExtent), std::max(kMax.y, kP.y + fExtent), std::max(kMax.z, kP.z + fExtent));
  }
  NiBound& kSlot = m_kSlotBounds[m_usCurrentSlot];
  kSlot.m_kCenter = (kMin + kMax) * 0.5f;
  // The sphere encloses the box: its radius is half the diagonal, 1.5 for a box of 2 by 2 by 1.
  kSlot.m_fRadius = (kMax - kMin).Length() * 0.5f;
  NiBound kBound = FinishSlots(uiStep);
  if (kBound.m_fRadius == 0.0f) kBound.m_fRadius = ParticleExtent(kData, 0);
  kData.SetBound(kBound);
}

void NiPSysBoundUpdateModifier::UpdateMeshBound(NiMeshPSysData& kData) {
  NiNode* pkContainer = kData.GetContainerNode();
  // Without a container the old bound and the current slot stay as they are.
  if (!pkContainer) return;
  const uint32_t uiActive = kData.GetActiveVertexCount();
  const uint32_t uiStep = StepFor(uiActive, MESHES_PER_BOUND_SLOT, kData.GetMaxCount());
  // The merge starts from instance 0, whichever slot is visited.
  NiBound kSlotBound;
  NiAVObject* pkFirst = pkContainer->GetAt(0);
  bool bSeeded = pkFirst != nullptr;
  if (bSeeded) kSlotBound = pkFirst->GetWorldBound();
  for (uint32_t k = m_usCurrentSlot; k < uiActive; k += uiStep) {
    NiAVObject* pkInstance = pkContainer->GetAt(k);
    if (!pkInstance) continue;
    // The first instance found is assigned, not merged, so the default bound does not enter the
    // result.
    if (bSeeded)
      kSlotBound.Merge(pkInstance->GetWorldBound());
    else
      kSlotBound = pkInstance->GetWorldBound();
    bSeeded = true;
  }
  m_kSlotBounds[m_usCurrentSlot] = kSlotBound;
  NiBound kBound = FinishSlots(uiStep);
  if (kBound.m_fRadius == 0.0f) kBound.m_fRadius = ParticleExtent(kData, 0);
  kData.SetContainerWorldBound(kBound);
}

NiBound NiPSysBoundUpdateModifier::FinishSlots(uint32_t uiStep) {
  // Partials left from a larger step are dropped here, or they would be merged as stale bounds
  // once the step grows again.
  for (size_t j = uiStep; j < m_kSlotBounds.size(); ++j) m_kSlotBounds[j] = NiBound();
  NiBound kBound = m_kSlotBounds[0];
  for (uint32_t j = 1; j < uiStep && j < m_kSlotBounds.size(); ++j) {
    if (m_kSlotBounds[j].m_fRadius != 0.0f) kBound.Merge(m_kSlotBounds[j]);
  }
  // With a step of 3 the slots run 0, 1, 2, 0.
  if (++m_usCurrentSlot >= uiStep) m_usCurrentSlot = 0;
  return kBound;
}

NiObject* NiPSysBoundUpdateModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysBoundUpdateModifier;
  CopyMembers(pkClone, kContext);
  // The setter also sizes the clone's slots; the source's partial bounds are not carried over.
  pkClone->SetUpdateSkip(m_sUpdateSkip);
  return pkClone;
}

void NiPSysBoundUpdateModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  int16_t sUpdateSkip = AUTOMATIC_SKIP;
  kStream.ReadValue(sUpdateSkip);
  SetUpdateSkip(sUpdateSkip);
}

void NiPSysBoundUpdateModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  // After an update with live particles this can be the computed skip instead of the automatic
  // marker.
  kStream.WriteValue(m_sUpdateSkip);
}

bool NiPSysBoundUpdateModifier::IsEqual(const NiObject* pkOther) const {
  // The slot and the partial bounds are passing state and do not count towards equality.
  return NiPSysModifier::IsEqual(pkOther) &&
         m_sUpdateSkip == static_cast<const NiPSysBoundUpdateModifier*>(pkOther)->m_sUpdateSkip;
}

void NiPSysBoundUpdateModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Update Skip", m_sUpdateSkip));
}
