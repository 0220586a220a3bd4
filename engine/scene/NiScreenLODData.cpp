/*
 * Picks a detail level by turning a world bounding sphere into a size on screen and comparing it
 * with a list of thresholds. UpdateWorldData supplies that sphere, so it has to run after the node
 * moves and before GetLODLevel is asked. A model radius of 0 makes it gather the sphere from the
 * children; once that gives another radius, later updates only transform the stored model sphere.
 * Levels run from 0 to the proportion count inclusive, the last meaning that no threshold was
 * reached.
 */
#include "engine/scene/NiScreenLODData.h"

#include <algorithm>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiTransform.h"

NiImplementTypeRecord(NiScreenLODData, NiLODData);

namespace {

void LoadBound(NiNIFStream& kStream, NiBound& kBound) {
  kStream.ReadValue(kBound.m_kCenter.x);
  kStream.ReadValue(kBound.m_kCenter.y);
  kStream.ReadValue(kBound.m_kCenter.z);
  kStream.ReadValue(kBound.m_fRadius);
}

void SaveBound(NiNIFStream& kStream, const NiBound& kBound) {
  kStream.WriteValue(kBound.m_kCenter.x);
  kStream.WriteValue(kBound.m_kCenter.y);
  kStream.WriteValue(kBound.m_kCenter.z);
  kStream.WriteValue(kBound.m_fRadius);
}

}  // namespace

void NiScreenLODData::SetProportionCount(uint32_t uiCount) {
  if (uiCount == 0) {
    m_pfProportions.reset();
  } else {
    std::unique_ptr<float[]> pfProportions(new float[uiCount]());
    // m_uiNumProportions must still be the old count here. Growing from 2 to 4 copies 2 values and
    // leaves two zeros, thresholds that a sphere of any size reaches.
    std::copy_n(m_pfProportions.get(), std::min(uiCount, m_uiNumProportions), pfProportions.get());
    m_pfProportions = std::move(pfProportions);
  }
  m_uiNumProportions = uiCount;
}

void NiScreenLODData::ComputeBoundFromChildren(NiLODNode* pkLOD) {
  pkLOD->UpdateStaleChildren();
  // The first child's bound is taken as it is: merged into an empty sphere it
  // would also have to enclose that sphere's old centre.
  bool bEmpty = true;
  // With no children the world radius stays 0.
  m_kWorldBound.m_fRadius = 0.0f;
  for (uint32_t i = 0; i < pkLOD->GetArrayCount(); ++i) {
    const NiAVObject* pkChild = pkLOD->GetAt(i);
    if (!pkChild) continue;
    if (bEmpty) m_kWorldBound = pkChild->GetWorldBound();
    else m_kWorldBound.Merge(pkChild->GetWorldBound());
    bEmpty = false;
  }
  // The model sphere is the world sphere taken through the inverse transform, so that
  // UpdateWorldData can carry it along when the node moves.
  NiTransform kInverse;
  pkLOD->GetWorldTransform().Invert(kInverse);
  m_kBound.Update(m_kWorldBound, kInverse);
}

int NiScreenLODData::GetLODLevel(const NiCamera* pkCamera, NiLODNode*) const {
  const float fDistance = (m_kWorldBound.m_kCenter - pkCamera->GetWorldLocation()).Length();
  const float fRadius = m_kWorldBound.m_fRadius;
  // A camera inside the sphere gets full detail, and the distance test also keeps the division
  // below away from zero.
  if (fRadius > fDistance || fDistance <= 1e-6f || m_uiNumProportions == 0) return 0;
  const NiViewFrustum& kFrustum = pkCamera->GetViewFrustum();
  // The narrower side of the frustum gives the larger factor and decides the size.
  const float fUnitsToScreen =
      std::max(2.0f / (kFrustum.m_fRight - kFrustum.m_fLeft), 2.0f / (kFrustum.m_fTop - kFrustum.m_fBottom));
  // Distance does not shrink anything in an orthographic view, so only the radius counts there.
  const float fSize = kFrustum.GetOrthographic() ? fRadius : fRadius / fDistance;
  // With a frustum from -0.5 to 0.5 both ways the factor is 2; radius 5 at distance 50 and an
  // adjustment of 1 give 0.2. Proportions 0.5 and 0.1 then select level 1, while 0.5 and 0.3
  // select level 2.
  const float fScreen = fUnitsToScreen * fSize * pkCamera->GetLODAdjust();
  // The first match wins, so proportions must decrease: with 0.1 ahead of 0.5, level 1 could not
  // be chosen.
  for (uint32_t i = 0; i < m_uiNumProportions; ++i) {
    if (m_pfProportions[i] <= fScreen) return static_cast<int>(i);
  }
  return static_cast<int>(m_uiNumProportions);
}

void NiScreenLODData::UpdateWorldData(NiLODNode* pkLOD) {
  if (m_kBound.m_fRadius != 0.0f) {
    m_kWorldBound.Update(m_kBound, pkLOD->GetWorldTransform());
  } else {
    ComputeBoundFromChildren(pkLOD);
  }
}

int NiScreenLODData::GetLODIndex(int iLevel) const {
  // Clamped in 64 bits so that a negative level is not compared as a huge unsigned one. With 3
  // proportions, -1 gives 0 and 7 gives 3.
  return static_cast<int>(std::clamp<int64_t>(iLevel, 0, m_uiNumProportions));
}

NiScreenLODData* NiScreenLODData::CopyLevels() const {
  auto* pkCopy = new NiScreenLODData;
  pkCopy->m_kBound = m_kBound;
  // Allocates the copy's array, so it must come before the values are copied. The world sphere is
  // left for the copy's own update.
  pkCopy->SetProportionCount(m_uiNumProportions);
  std::copy_n(m_pfProportions.get(), m_uiNumProportions, pkCopy->m_pfProportions.get());
  return pkCopy;
}

NiLODData* NiScreenLODData::Duplicate() const { return CopyLevels(); }

NiObject* NiScreenLODData::CreateClone(NiCloneContext& kContext) {
  NiScreenLODData* pkClone = CopyLevels();
  RegisterClone(pkClone, kContext);
  return pkClone;
}

void NiScreenLODData::LoadFromStream(NiNIFStream& kStream) {
  NiLODData::LoadFromStream(kStream);
  LoadBound(kStream, m_kBound);
  LoadBound(kStream, m_kWorldBound);
  uint32_t uiCount = 0;
  // The count is checked before it sizes an allocation; on failure the earlier proportions stay.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, sizeof(float))) return;
  SetProportionCount(uiCount);
  kStream.ReadValues(m_pfProportions.get(), uiCount);
}

void NiScreenLODData::SaveToStream(NiNIFStream& kStream) {
  NiLODData::SaveToStream(kStream);
  SaveBound(kStream, m_kBound);
  SaveBound(kStream, m_kWorldBound);
  kStream.WriteValue(m_uiNumProportions);
  kStream.WriteValues(m_pfProportions.get(), m_uiNumProportions);
}

bool NiScreenLODData::IsEqual(const NiObject* pkOther) const {
  if (!NiLODData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiScreenLODData*>(pkOther);
  // The counts must match before std::equal runs, since it takes the second array's length on
  // trust.
  return m_kBound == pkData->m_kBound && m_kWorldBound == pkData->m_kWorldBound &&
         m_uiNumProportions == pkData->m_uiNumProportions &&
         std::equal(m_pfProportions.get(), m_pfProportions.get() + m_uiNumProportions, pkData->m_pfProportions.get());
}

void NiScreenLODData::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kBound.GetDebugString("Bound"));
  kLines.Add(m_kWorldBound.GetDebugString("World Bound"));
  for (uint32_t i = 0; i < m_uiNumProportions; ++i) {
    kLines.Add(NiMakeDebugText(48, "Proportion[%d] = %g", static_cast<int>(i), static_cast<double>(m_pfProportions[i])));
  }
}
