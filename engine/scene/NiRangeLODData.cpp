/*
 * Chooses a level of detail by comparing the centre's depth from the camera with a list of near
 * and far distances. The centre and distances are set or loaded in the node's own space, and
 * UpdateWorldData derives their world versions from the node's transform. GetLODLevel reads only
 * the world versions, so UpdateWorldData has to run after a change to the centre, the ranges or
 * the node before the choice reflects it. GetLODIndex works on the unscaled near distances
 * instead.
 */
#include "engine/scene/NiRangeLODData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRangeLODData, NiLODData);

namespace {

// Near and far of one stored range.
constexpr uint32_t STORED_RANGE_SIZE = 2 * 4;

}  // namespace

void NiRangeLODData::SetRangeCount(uint32_t uiCount) {
  if (uiCount == 0) {
    m_pkRanges.reset();
  } else {
    std::unique_ptr<Range[]> pkRanges(new Range[uiCount]);
    // The copy takes world distances along with the local ones and must precede the move, which
    // frees the old array. On first use the old count is 0, so nothing is read from the null
    // pointer. Added ranges run from 0 to 0 and match no distance in GetLODLevel.
    std::copy_n(m_pkRanges.get(), std::min(uiCount, m_uiNumRanges), pkRanges.get());
    m_pkRanges = std::move(pkRanges);
  }
  m_uiNumRanges = uiCount;
}

void NiRangeLODData::SetRange(uint32_t uiIndex, float fNear, float fFar) {
  // Only the local distances change here; the world ones keep their values until the next
  // UpdateWorldData.
  m_pkRanges[uiIndex].m_fNear = fNear;
  m_pkRanges[uiIndex].m_fFar = fFar;
}

void NiRangeLODData::GetRange(uint32_t uiIndex, float& fNear, float& fFar) const {
  fNear = m_pkRanges[uiIndex].m_fNear;
  fFar = m_pkRanges[uiIndex].m_fFar;
}

void NiRangeLODData::GetWorldRange(uint32_t uiIndex, float& fNear, float& fFar) const {
  fNear = m_pkRanges[uiIndex].m_fWorldNear;
  fFar = m_pkRanges[uiIndex].m_fWorldFar;
}

int NiRangeLODData::GetLODLevel(const NiCamera* pkCamera, NiLODNode*) const {
  if (m_uiNumRanges == 0) return -1;
  const NiPoint3 kOffset = m_kWorldCenter - pkCamera->GetWorldLocation();
  // This is depth along the view direction, not straight-line distance: an offset of (3, 4, 0)
  // seen along (1, 0, 0) gives 3, not 5. The absolute value treats points behind the camera like
  // those in front. An adjust of 2 would turn the 3 into 6.
  const float fDistance = std::fabs(kOffset.Dot(pkCamera->GetWorldDirection())) * pkCamera->GetLODAdjust();
  for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
    // Near is included and far is not, so with ranges 0 to 10 and 10 to 50 a distance of 10 picks
    // index 1. Where ranges overlap, the lowest index wins; a distance in none of them gives -1.
    if (m_pkRanges[i].m_fWorldNear <= fDistance && fDistance < m_pkRanges[i].m_fWorldFar) return static_cast<int>(i);
  }
  return -1;
}

void NiRangeLODData::UpdateWorldData(NiLODNode* pkLOD) {
  const float fScale = pkLOD->GetWorldScale();
  // Scale, then rotation, then translation: with scale 2, no rotation and translation (10, 0, 0),
  // a centre of (1, 0, 0) lands at (12, 0, 0). The node's world transform must be current before
  // this call.
  m_kWorldCenter = pkLOD->GetWorldRotate() * (m_kCenter * fScale) + pkLOD->GetWorldTranslate();
  for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
    m_pkRanges[i].m_fWorldNear = m_pkRanges[i].m_fNear * fScale;
    m_pkRanges[i].m_fWorldFar = m_pkRanges[i].m_fFar * fScale;
  }
}

// Each pass takes the first stored range whose near distance lies beyond
// the previous pass's pick; for ranges stored nearest first that is the
// range of the level itself.
int NiRangeLODData::GetLODIndex(int iLevel) const {
  if (m_uiNumRanges == 0) return -1;
  // A level outside the list is moved to its nearest end: with 3 ranges, level 7 becomes 2 and
  // takes 3 passes, and a negative level takes one. The 64-bit type holds any range count without
  // overflow.
  const int64_t iPasses = std::clamp<int64_t>(iLevel, 0, int64_t{m_uiNumRanges} - 1) + 1;
  int iResult = -1;
  float fThreshold = -FLT_MAX;
  for (int64_t iPass = 0; iPass < iPasses; ++iPass) {
    float fBest = FLT_MAX;
    for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
      const float fNear = m_pkRanges[i].m_fNear;
      // A pick raises the threshold at once, so no later range in the same pass can qualify. With
      // nears 0, 10 and 50, level 1 picks index 0, then index 1. When nothing lies beyond the
      // threshold, the earlier result stays.
      if (fNear > fThreshold && fNear <= fBest) {
        iResult = static_cast<int>(i);
        fBest = fNear;
        fThreshold = fNear;
      }
    }
  }
  return iResult;
}

void NiRangeLODData::CopyRangesTo(NiRangeLODData& kDest) const {
  kDest.m_kCenter = m_kCenter;
  // The destination array must have its new size before the ranges are copied into it. World
  // distances are copied too, but not the world centre, which CreateClone sets itself.
  kDest.SetRangeCount(m_uiNumRanges);
  std::copy_n(m_pkRanges.get(), m_uiNumRanges, kDest.m_pkRanges.get());
}

NiLODData* NiRangeLODData::Duplicate() const {
  auto* pkCopy = new NiRangeLODData;
  CopyRangesTo(*pkCopy);
  return pkCopy;
}

NiObject* NiRangeLODData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiRangeLODData;
  RegisterClone(pkClone, kContext);
  CopyRangesTo(*pkClone);
  pkClone->m_kWorldCenter = m_kWorldCenter;
  return pkClone;
}

void NiRangeLODData::LoadRanges(NiNIFStream& kStream) {
  NiLoadPoint(kStream, m_kCenter);
  uint32_t uiCount = 0;
  // The count comes from the file, so it is checked at 8 bytes per range before memory is taken
  // for it. On failure the ranges held before stay as they were.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, STORED_RANGE_SIZE)) return;
  SetRangeCount(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    kStream.ReadValue(m_pkRanges[i].m_fNear);
    kStream.ReadValue(m_pkRanges[i].m_fFar);
  }
}

void NiRangeLODData::LoadFromStream(NiNIFStream& kStream) {
  NiLODData::LoadFromStream(kStream);
  LoadRanges(kStream);
}

void NiRangeLODData::SaveToStream(NiNIFStream& kStream) {
  NiLODData::SaveToStream(kStream);
  NiSavePoint(kStream, m_kCenter);
  kStream.WriteValue(m_uiNumRanges);
  for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
    kStream.WriteValue(m_pkRanges[i].m_fNear);
    kStream.WriteValue(m_pkRanges[i].m_fFar);
  }
}

bool NiRangeLODData::IsEqual(const NiObject* pkOther) const {
  if (!NiLODData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiRangeLODData*>(pkOther);
  if (m_uiNumRanges != pkData->m_uiNumRanges) return false;
  for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
    if (m_pkRanges[i].m_fNear != pkData->m_pkRanges[i].m_fNear || m_pkRanges[i].m_fFar != pkData->m_pkRanges[i].m_fFar)
      return false;
  }
  return true;
}

void NiRangeLODData::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kCenter.GetDebugString("m_kCenter"));
  kLines.Add(m_kWorldCenter.GetDebugString("m_kWorldCenter"));
  for (uint32_t i = 0; i < m_uiNumRanges; ++i) {
    kLines.Add(NiMakeDebugText(64, "range[%d] = %g   %g", static_cast<int>(i),
                               static_cast<double>(m_pkRanges[i].m_fNear), static_cast<double>(m_pkRanges[i].m_fFar)));
  }
}
