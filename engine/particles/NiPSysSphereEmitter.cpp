/*
 * Picks a random point in a ball around the emitter's origin and hands it to PlaceInSystem, which
 * the volume emitter base supplies. Apart from the radius, all settings are passed to that base,
 * so each override here runs the base version first and then deals with the one extra field.
 */
#include "engine/particles/NiPSysSphereEmitter.h"

#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysShapeMath.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysSphereEmitter, NiPSysVolumeEmitter);

NiPSysSphereEmitter::NiPSysSphereEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fRadius, float fSpeed,
                                         float fSpeedVar, float fDeclination, float fDeclinationVar, float fPlanarAngle,
                                         float fPlanarAngleVar, const NiColorA& kInitialColor, float fInitialRadius,
                                         float fLifeSpan, float fLifeSpanVar, float fRadiusVar)
    : NiPSysVolumeEmitter(pcName, pkEmitterObject, fSpeed, fSpeedVar, fDeclination, fDeclinationVar, fPlanarAngle,
                          fPlanarAngleVar, kInitialColor, fInitialRadius, fLifeSpan, fLifeSpanVar, fRadiusVar),
      m_fRadius(fRadius) {}

// Radius 2 with draws of 0.5, 0 and 0.25 gives distance 1, azimuth 0 and a polar angle of a
// quarter turn: the point (1, 0, 0). Reordering the draws would change the result for a given
// random sequence.
void NiPSysSphereEmitter::ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                                                  NiParticleRecord& kInfo) {
  // Half of the particles start within half the radius, which is only an eighth of the volume.
  const float fRadius = NiPSysRandom::Unit() * m_fRadius;
  const float fAzimuth = NiPSysRandom::Unit() * NiPSysShapeMath::TWO_PI;
  // Past half a turn the sine is negative, which puts the point on the opposite side of the z
  // axis, still inside the ball.
  const float fPolar = NiPSysRandom::Unit() * NiPSysShapeMath::TWO_PI;
  const float fSinPolar = NiPSysShapeMath::Sin(fPolar);
  const NiPoint3 kLocal(fRadius * fSinPolar * NiPSysShapeMath::Cos(fAzimuth),
                        fRadius * fSinPolar * NiPSysShapeMath::Sin(fAzimuth), fRadius * NiPSysShapeMath::Cos(fPolar));
  PlaceInSystem(kEmitterToSystem, kLocal, kPosition, kInfo);
}

NiObject* NiPSysSphereEmitter::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysSphereEmitter;
  CopyMembers(pkClone, kContext);
  pkClone->m_fRadius = m_fRadius;
  return pkClone;
}

void NiPSysSphereEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::LoadFromStream(kStream);
  kStream.ReadValue(m_fRadius);
}

void NiPSysSphereEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::SaveToStream(kStream);
  kStream.WriteValue(m_fRadius);
}

bool NiPSysSphereEmitter::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysVolumeEmitter::IsEqual(pkOther)) return false;
  const auto* pkShape = static_cast<const NiPSysSphereEmitter*>(pkOther);
  return m_fRadius == pkShape->m_fRadius;
}

void NiPSysSphereEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysVolumeEmitter::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Radius", m_fRadius));
}
