/*
 * Reduces the part of each particle's velocity that lies along one axis, leaving motion across the
 * axis alone. Update takes the position and axis from the drag object's frame, fades the
 * percentage out between two distances and scales it by the time since the particle's last update.
 * The drag object is a link to another scene object, so it is settled in a second pass:
 * ProcessClone after cloning, LinkFromStream after loading.
 */
#include "engine/particles/NiPSysDragModifier.h"

#include <algorithm>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysObjectFrame.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysDragModifier, NiPSysModifier);

namespace {

// The time the percentage applies to: 1/30 s, as the single-precision
// value just below it.
constexpr float DRAG_PERCENTAGE_PERIOD = 0.0333333f;

}  // namespace

NiPSysDragModifier::NiPSysDragModifier() : NiPSysModifier(nullptr, ORDER_FORCE) {}

NiPSysDragModifier::NiPSysDragModifier(const char* pcName, NiAVObject* pkDragObj, const NiPoint3& kDragAxis,
                                       float fPercentage, float fRange, float fRangeFalloff)
    : NiPSysModifier(pcName, ORDER_FORCE),
      m_pkDragObj(pkDragObj),
      m_kDragAxis(kDragAxis),
      m_fPercentage(fPercentage),
      m_fRange(fRange),
      m_fRangeFalloff(fRangeFalloff) {}

void NiPSysDragModifier::Update(float fTime, NiPSysData* pkData) {
  NiPSysObjectFrame kFrame;
  // The cheap tests come first, so the frame is not computed when there is nothing to slow down.
  if (m_fPercentage <= 0.0f || pkData->GetActiveVertexCount() == 0 || !kFrame.Compute(GetSystem(), m_pkDragObj)) return;
  const NiPoint3 kAxis = NiPSysObjectFrame::UnitOrZero(kFrame.Rotation() * m_kDragAxis);
  const float fAxisSquared = kAxis.Dot(kAxis);
  // Without an axis there is nothing to project on, and the division by fAxisSquared below needs a
  // value other than 0.
  if (fAxisSquared == 0.0f) return;
  const NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    const float fDistance = (pkPositions[i] - kFrame.Position()).Length();
    float fShare = m_fPercentage;
    if (fDistance > m_fRange) {
      // Getting past this test means range < distance < falloff, so the divisor below is above 0
      // even when the falloff is set at or below the range.
      if (fDistance >= m_fRangeFalloff) continue;
      // With range 10 and falloff 20, a particle at distance 15 gets half the percentage.
      fShare *= 1.0f - (fDistance - m_fRange) / (m_fRangeFalloff - m_fRange);
    }
    // The percentage is scaled linearly with time: 0.05 over a step of 1/60 s takes about 0.025. A
    // percentage of 0.5 over 0.1 s would come to 1.5; the cap at 1 stops the motion along the axis
    // instead of reversing it.
    fShare = std::min(fShare * (fTime - pkInfo[i].m_fLastUpdate) / DRAG_PERCENTAGE_PERIOD, 1.0f);
    NiPoint3& kVelocity = pkInfo[i].m_kVelocity;
    // Velocity (3, 4, 0), axis x and share 0.5 give fAlong 3 and leave (1.5, 4, 0). For motion
    // against the axis fAlong is negative, so that is slowed in the same way.
    const float fAlong = kVelocity.Dot(kAxis) / fAxisSquared;
    kVelocity = kVelocity - kAxis * (fAlong * fShare);
  }
}

NiObject* NiPSysDragModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysDragModifier;
  CopyMembers(pkClone, kContext);
  // Still the original's object; ProcessClone replaces it where needed.
  pkClone->m_pkDragObj = m_pkDragObj;
  pkClone->m_kDragAxis = m_kDragAxis;
  pkClone->m_fPercentage = m_fPercentage;
  pkClone->m_fRange = m_fRange;
  pkClone->m_fRangeFalloff = m_fRangeFalloff;
  return pkClone;
}

void NiPSysDragModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  // Without a clone of this modifier in the context there is no pointer to update.
  if (auto* pkClone = static_cast<NiPSysDragModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkDragObj = NiPSysCloneOrSame(kContext, m_pkDragObj);
  }
}

void NiPSysDragModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadLinkID();
  NiLoadPoint(kStream, m_kDragAxis);
  kStream.ReadValue(m_fPercentage);
  kStream.ReadValue(m_fRange);
  kStream.ReadValue(m_fRangeFalloff);
}

void NiPSysDragModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  // Links must be resolved in the order their IDs were read: the base's first, then this one.
  m_pkDragObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysDragModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  // Link, axis, percentage, range, falloff: LoadFromStream reads them in this same order.
  kStream.SaveLinkID(m_pkDragObj);
  NiSavePoint(kStream, m_kDragAxis);
  kStream.WriteValue(m_fPercentage);
  kStream.WriteValue(m_fRange);
  kStream.WriteValue(m_fRangeFalloff);
}

bool NiPSysDragModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkDrag = static_cast<const NiPSysDragModifier*>(pkOther);
  return NiSameObjects(m_pkDragObj, pkDrag->m_pkDragObj) && m_kDragAxis == pkDrag->m_kDragAxis &&
         m_fPercentage == pkDrag->m_fPercentage && m_fRange == pkDrag->m_fRange &&
         m_fRangeFalloff == pkDrag->m_fRangeFalloff;
}

void NiPSysDragModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  // A null drag object is allowed here and listed as None.
  kLines.Add(NiMakeDebugString("Drag Object", m_pkDragObj ? static_cast<const char*>(m_pkDragObj->GetName()) : "None"));
  kLines.Add(m_kDragAxis.GetDebugString("Drag Axis"));
  kLines.Add(NiMakeDebugString("Percentage", m_fPercentage));
  kLines.Add(NiMakeDebugString("Range", m_fRange));
  kLines.Add(NiMakeDebugString("RangeFalloff", m_fRangeFalloff));
}
