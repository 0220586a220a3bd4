/*
 * Collides moving particles with a bounded rectangle in the particle system's space.
 * UpdateWorldTransform prepares the plane, position, rotation and squared half sizes, which
 * Resolve and Respond then use, so it has to run before them. Resolve finds the hit within a time
 * window and shortens the window for the base's further search; Respond changes the velocity of
 * the particle that was hit. The prepared values are derived data and are neither saved nor
 * cloned.
 */
#include "engine/particles/NiPSysPlanarCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysPlanarCollider, NiPSysCollider);

namespace {

// 2^-21: how far, relative to the point's largest coordinate, a hit point
// that rounding put behind the plane is moved back.
constexpr float PLANE_NUDGE = 1.0f / 2097152.0f;

}  // namespace

NiPSysPlanarCollider::NiPSysPlanarCollider() {
  m_kRotation.MakeIdentity();
  m_kLastColliderTransform.MakeIdentity();
  m_kLastSystemTransform.MakeIdentity();
}

NiPSysPlanarCollider::NiPSysPlanarCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide,
                                           NiPSysSpawnModifier* pkSpawnModifier, NiAVObject* pkColliderObj,
                                           float fWidth, float fHeight, const NiPoint3& kXAxis, const NiPoint3& kYAxis)
    : NiPSysCollider(fBounce, bSpawnOnCollide, bDieOnCollide, pkSpawnModifier),
      m_pkColliderObj(pkColliderObj),
      m_fWidth(fWidth),
      m_fHeight(fHeight),
      m_kXAxis(kXAxis),
      m_kYAxis(kYAxis) {
  m_kRotation.MakeIdentity();
  m_kLastColliderTransform.MakeIdentity();
  m_kLastSystemTransform.MakeIdentity();
}

void NiPSysPlanarCollider::UpdateWorldTransform() {
  const NiTransform kSystem = SystemWorldTransform();
  const bool bMoved = m_pkColliderObj && (m_pkColliderObj->GetWorldTransform() != m_kLastColliderTransform ||
                                          kSystem != m_kLastSystemTransform);
  // The plane is rebuilt while normal and constant are both still zero, or when the collider
  // object or the system has moved since the last build. Without a collider object, bMoved stays
  // false.
  if ((m_kNormal == NiPoint3::ZERO && m_fConstant == 0.0f) || bMoved) {
    m_kPosition = NiPoint3::ZERO;
    m_kRotation.MakeIdentity();
    NiPoint3 kNormal = NiPoint3::UnitCross(m_kXAxis, m_kYAxis);
    float fWidth = m_fWidth, fHeight = m_fHeight;
    if (m_pkColliderObj) {
      NiTransform kInverseSystem;
      kSystem.Invert(kInverseSystem);
      const NiTransform kFrame = kInverseSystem * m_pkColliderObj->GetWorldTransform();
      m_kPosition = kFrame.m_Translate;
      m_kRotation = kFrame.m_Rotate;
      kNormal = m_kRotation * kNormal;
      kNormal.Unitize();
      // Brings the sizes into the system's space: object scale 3 in a system of scale 2 gives 1.5,
      // so a width of 4 becomes 6.
      const float fScale = m_pkColliderObj->GetWorldTransform().m_fScale * kInverseSystem.m_fScale;
      fWidth *= fScale;
      fHeight *= fScale;
      m_kLastColliderTransform = m_pkColliderObj->GetWorldTransform();
      m_kLastSystemTransform = kSystem;
    }
    // Half sizes are stored squared so that IsInside needs no square root: width 6 gives 3 * 3 =
    // 9.
    m_fHalfSqWidth = (fWidth * 0.5f) * (fWidth * 0.5f);
    m_fHalfSqHeight = (fHeight * 0.5f) * (fHeight * 0.5f);
    m_kNormal = kNormal;
    m_fConstant = kNormal.Dot(m_kPosition);
  }
  if (GetNext()) GetNext()->UpdateWorldTransform();
}

// Projects the offset from the centre onto each rotated axis and compares squared lengths. The
// sizes hold as given for axes of unit length. The comparison is strict: with width 4 the limit is
// 4, so an offset of 1.5 (2.25) is inside and one of exactly 2 is outside.
bool NiPSysPlanarCollider::IsInside(const NiPoint3& kPoint) const {
  const NiPoint3 kRelative = kPoint - m_kPosition;
  const NiPoint3 kX = m_kRotation * m_kXAxis;
  const NiPoint3 kY = m_kRotation * m_kYAxis;
  return m_fHalfSqWidth > (kX * kRelative.Dot(kX)).SqrLength() &&
         m_fHalfSqHeight > (kY * kRelative.Dot(kY)).SqrLength();
}

NiPSysCollider* NiPSysPlanarCollider::Resolve(float fStartTime, float& fEndTime, NiPSysData& kData,
                                              uint16_t usParticle) {
  bool bHit = false;
  if (m_kNormal != NiPoint3::ZERO) {
    const NiPoint3& kP = kData.GetVertices()[usParticle];
    const NiPoint3& kV = kData.GetParticleInfo()[usParticle].m_kVelocity;
    // Signed distance from the plane: positive on the side the normal points to, negative behind
    // it.
    const float fDistance = m_kNormal.Dot(kP) - m_fConstant;
    if (std::fabs(fDistance) < 0.001f) {
      if (IsInside(kP)) {
        SetCollision(fStartTime, kP);
        fEndTime = fStartTime;
        // A contact at the window's start cannot be beaten by an earlier one, so the base search
        // is skipped.
        return this;
      }
    } else {
      const float fInterval = fEndTime - fStartTime;
      const float fTravel = m_kNormal.Dot(kV) * fInterval;
      float fEndDistance = fTravel + fDistance;
      // A path ending almost on the plane counts as not crossing, because the product below
      // becomes zero.
      if (std::fabs(fEndDistance) < 0.001f) fEndDistance = 0.0f;
      if (fEndDistance * fDistance < 0.0f) {
        // Opposite signs mean the plane was crossed, so fTravel is not zero here. Distance 2,
        // normal speed -4 and interval 1 give travel -4 and end distance -2, hence an impact after
        // 0.5.
        const float fImpact = -(fInterval * fDistance / fTravel);
        NiPoint3 kQ = kP + kV * fImpact;
        const float fQDistance = m_kNormal.Dot(kQ) - m_fConstant;
        if (fQDistance * fDistance < 0.0f) {
          const float fNudge = PLANE_NUDGE * std::max({std::fabs(kQ.x), std::fabs(kQ.y), std::fabs(kQ.z)});
          // Moves the point along the normal back to the side the particle came from, so rounding
          // does not put the hit behind the plane.
          kQ += m_kNormal * (fDistance < 0.0f ? -fNudge : fNudge);
        }
        if (IsInside(kQ)) {
          bHit = true;
          SetCollision(fStartTime + fImpact, kQ);
          fEndTime = fStartTime + fImpact;
        }
      }
    }
  }
  // The base searches with the shortened end time, and a collider it returns takes precedence over
  // this one.
  NiPSysCollider* pkLater = NiPSysCollider::Resolve(fStartTime, fEndTime, kData, usParticle);
  return pkLater ? pkLater : (bHit ? this : nullptr);
}

void NiPSysPlanarCollider::Respond(float fTime, NiPSysData& kData, uint16_t usParticle) {
  NiPoint3& kVelocity = kData.GetParticleInfo()[usParticle].m_kVelocity;
  const float fNormalSpeed = kVelocity.Dot(m_kNormal);
  if (GetCollisionTime() == fTime && fNormalSpeed < 0.001f) {
    // Removes the normal part of the velocity: (3, 0, -2) against normal (0, 0, 1) becomes (3, 0,
    // 0).
    kVelocity = kVelocity - m_kNormal * fNormalSpeed;
  } else {
    // Mirrors the velocity, then scales the whole vector, so motion along the plane slows too.
    // With bounce 0.5, (3, 0, -2) becomes (1.5, 0, 1).
    kVelocity = (kVelocity - m_kNormal * (2.0f * fNormalSpeed)) * GetBounce();
  }
  NiPSysCollider::Respond(fTime, kData, usParticle);
}

NiObject* NiPSysPlanarCollider::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysPlanarCollider;
  CopyMembers(pkClone, kContext);
  // The original's object is a starting value that ProcessClone may replace. The plane is not
  // copied; the clone builds it at its first UpdateWorldTransform.
  pkClone->m_pkColliderObj = m_pkColliderObj;
  pkClone->m_fWidth = m_fWidth;
  pkClone->m_fHeight = m_fHeight;
  pkClone->m_kXAxis = m_kXAxis;
  pkClone->m_kYAxis = m_kYAxis;
  return pkClone;
}

void NiPSysPlanarCollider::ProcessClone(NiCloneContext& kContext) {
  NiPSysCollider::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysPlanarCollider*>(kContext.GetClone(this))) {
    pkClone->m_pkColliderObj = NiPSysCloneOrSame(kContext, m_pkColliderObj);
  }
}

void NiPSysPlanarCollider::LoadFromStream(NiNIFStream& kStream) {
  NiPSysCollider::LoadFromStream(kStream);
  // Keeps the link's place in the field order; LinkFromStream turns it into a pointer later.
  kStream.ReadLinkID();
  kStream.ReadValue(m_fWidth);
  kStream.ReadValue(m_fHeight);
  NiLoadPoint(kStream, m_kXAxis);
  NiLoadPoint(kStream, m_kYAxis);
}

void NiPSysPlanarCollider::LinkFromStream(NiNIFStream& kStream) {
  NiPSysCollider::LinkFromStream(kStream);
  m_pkColliderObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysPlanarCollider::SaveToStream(NiNIFStream& kStream) {
  NiPSysCollider::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkColliderObj);
  kStream.WriteValue(m_fWidth);
  kStream.WriteValue(m_fHeight);
  NiSavePoint(kStream, m_kXAxis);
  NiSavePoint(kStream, m_kYAxis);
}

bool NiPSysPlanarCollider::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysCollider::IsEqual(pkOther)) return false;
  const auto* pkPlanar = static_cast<const NiPSysPlanarCollider*>(pkOther);
  return NiSameObjects(m_pkColliderObj, pkPlanar->m_pkColliderObj) && m_fWidth == pkPlanar->m_fWidth &&
         m_fHeight == pkPlanar->m_fHeight && m_kXAxis == pkPlanar->m_kXAxis && m_kYAxis == pkPlanar->m_kYAxis;
}

void NiPSysPlanarCollider::AddOwnDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Collider Object",
                               m_pkColliderObj ? static_cast<const char*>(m_pkColliderObj->GetName()) : "None"));
  kLines.Add(NiMakeDebugString("Width", m_fWidth));
  kLines.Add(NiMakeDebugString("Height", m_fHeight));
  kLines.Add(m_kXAxis.GetDebugString("X-Axis"));
  kLines.Add(m_kYAxis.GetDebugString("Y-Axis"));
}
