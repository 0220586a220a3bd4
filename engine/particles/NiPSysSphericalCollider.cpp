/*
 * Finds where a particle's path meets a sphere and reflects the velocity there.
 * UpdateWorldTransform brings the sphere into the particle system's space and has to run before
 * Resolve, which tests paths against that cached centre and radius. Resolve records a contact
 * inside the time window and shortens the window to it; Respond then reads the recorded point, so
 * it depends on a preceding hit. Cloning and streaming carry the collider object and the unscaled
 * radius, while the cached values are rebuilt.
 */
#include "engine/particles/NiPSysSphericalCollider.h"

#include <cmath>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysSphericalCollider, NiPSysCollider);

namespace {

// Seeds both cached transforms, so the first UpdateWorldTransform finds a difference and computes
// the sphere even if both real transforms are identity.
NiTransform NeverSeenTransform() {
  NiTransform kTransform;
  kTransform.MakeIdentity();
  kTransform.m_fScale = -3.4028235e38f;
  return kTransform;
}

}  // namespace

NiPSysSphericalCollider::NiPSysSphericalCollider()
    : m_kLastColliderTransform(NeverSeenTransform()), m_kLastSystemTransform(NeverSeenTransform()) {}

NiPSysSphericalCollider::NiPSysSphericalCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide,
                                                 NiPSysSpawnModifier* pkSpawnModifier, NiAVObject* pkColliderObj,
                                                 float fRadius)
    : NiPSysCollider(fBounce, bSpawnOnCollide, bDieOnCollide, pkSpawnModifier),
      m_pkColliderObj(pkColliderObj),
      m_kLastColliderTransform(NeverSeenTransform()),
      m_kLastSystemTransform(NeverSeenTransform()) {
  if (fRadius >= 0.0f) m_fRadius = fRadius;
}

void NiPSysSphericalCollider::UpdateWorldTransform() {
  NiTransform kObject;
  kObject.MakeIdentity();
  // Without a collider object the sphere sits at the world origin with scale 1, not at the
  // system's origin.
  if (m_pkColliderObj) kObject = m_pkColliderObj->GetWorldTransform();
  const NiTransform kSystem = SystemWorldTransform();
  if (kObject != m_kLastColliderTransform || kSystem != m_kLastSystemTransform) {
    NiTransform kInverse;
    kSystem.Invert(kInverse);
    // With the system at (10,0,0) and scale 2, an object at (14,0,0) with scale 1 and a radius of
    // 3 give centre (2,0,0) and scaled radius 1.5.
    m_kCenter = kInverse.m_Rotate * kObject.m_Translate * kInverse.m_fScale + kInverse.m_Translate;
    m_fScaledRadius = m_fRadius * kObject.m_fScale * kInverse.m_fScale;
    m_fScaledRadiusSq = m_fScaledRadius * m_fScaledRadius;
    m_kLastColliderTransform = kObject;
    m_kLastSystemTransform = kSystem;
  }
  if (GetNext()) GetNext()->UpdateWorldTransform();
}

NiPSysCollider* NiPSysSphericalCollider::Resolve(float fStartTime, float& fEndTime, NiPSysData& kData,
                                                 uint16_t usParticle) {
  bool bHit = false;
  const NiPoint3& kP = kData.GetVertices()[usParticle];
  const NiPoint3& kV = kData.GetParticleInfo()[usParticle].m_kVelocity;
  const NiPoint3 kOffset = kP - m_kCenter;
  const float fGap = kOffset.SqrLength() - m_fScaledRadiusSq;
  // Squared distances within 0.001 of the surface count as neither inside nor outside, so a
  // particle resting on the sphere after a contact does not hit it again.
  const bool bInside = -fGap > 0.001f;
  float fClosest = -kV.Dot(kOffset);
  const float fSpeedSq = kV.SqrLength();
  if ((bInside || fGap > 0.001f) && (bInside || fClosest > 0.0f) && fSpeedSq > 0.0f) {
    fClosest /= fSpeedSq;
    const float fMissSq = (kV * fClosest + kOffset).SqrLength();
    if (bInside || fMissSq < m_fScaledRadiusSq) {
      // For radius 2 about the origin and velocity (1,0,0), a particle at (-5,0,0) has its closest
      // approach at 5 and a root of 2, so it enters at time 3. From (1,0,0) inside, the closest
      // approach is -1 and it leaves at time 1.
      const float fRoot = std::sqrt((m_fScaledRadiusSq - fMissSq) / fSpeedSq);
      const float fContact = bInside ? fClosest + fRoot : fClosest - fRoot;
      if (fContact < fEndTime - fStartTime) {
        bHit = true;
        fEndTime = fStartTime + fContact;
        SetCollision(fStartTime + fContact, kP + kV * fContact);
      }
    }
  }
  // The rest of the chain gets the shortened end time, and a collider it returns takes precedence
  // over this one.
  NiPSysCollider* pkLater = NiPSysCollider::Resolve(fStartTime, fEndTime, kData, usParticle);
  return pkLater ? pkLater : (bHit ? this : nullptr);
}

void NiPSysSphericalCollider::Respond(float fTime, NiPSysData& kData, uint16_t usParticle) {
  NiPoint3& kVelocity = kData.GetParticleInfo()[usParticle].m_kVelocity;
  const NiPoint3 kNormal = (GetCollisionPoint() - m_kCenter) * (1.0f / m_fScaledRadius);
  // Mirrors the velocity about the normal; its sign cancels out, so hits from inside and outside
  // share the formula. Velocity (1,0,0), normal (-1,0,0) and bounce 0.5 give (-0.5,0,0).
  kVelocity = (kVelocity - kNormal * (2.0f * kVelocity.Dot(kNormal))) * GetBounce();
  NiPSysCollider::Respond(fTime, kData, usParticle);
}

NiObject* NiPSysSphericalCollider::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysSphericalCollider;
  CopyMembers(pkClone, kContext);
  // Still the source's object; ProcessClone replaces it through NiPSysCloneOrSame.
  pkClone->m_pkColliderObj = m_pkColliderObj;
  pkClone->m_fRadius = m_fRadius;
  return pkClone;
}

void NiPSysSphericalCollider::ProcessClone(NiCloneContext& kContext) {
  NiPSysCollider::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysSphericalCollider*>(kContext.GetClone(this))) {
    pkClone->m_pkColliderObj = NiPSysCloneOrSame(kContext, m_pkColliderObj);
  }
}

void NiPSysSphericalCollider::LoadFromStream(NiNIFStream& kStream) {
  NiPSysCollider::LoadFromStream(kStream);
  // Keeps the link's place in the reading order; LinkFromStream resolves it after the base class's
  // links.
  kStream.ReadLinkID();
  if (kStream.GetFileVersion() >= NiPSysVersions::V10_0_1_19) kStream.ReadValue(m_fRadius);
}

void NiPSysSphericalCollider::LinkFromStream(NiNIFStream& kStream) {
  NiPSysCollider::LinkFromStream(kStream);
  m_pkColliderObj = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysSphericalCollider::SaveToStream(NiNIFStream& kStream) {
  NiPSysCollider::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkColliderObj);
  kStream.WriteValue(m_fRadius);
}

bool NiPSysSphericalCollider::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysCollider::IsEqual(pkOther)) return false;
  const auto* pkSphere = static_cast<const NiPSysSphericalCollider*>(pkOther);
  return NiSameObjects(m_pkColliderObj, pkSphere->m_pkColliderObj) && m_fRadius == pkSphere->m_fRadius;
}

void NiPSysSphericalCollider::AddOwnDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Collider Object",
                               m_pkColliderObj ? static_cast<const char*>(m_pkColliderObj->GetName()) : "None"));
  kLines.Add(NiMakeDebugString("Radius", m_fRadius));
}
