/*
 * Picks a random start point in a cylinder centred on the emitter's origin and hands it to the
 * volume emitter base, which is given speed, direction, colour and life span by the constructor.
 * The only state kept here is the cylinder's radius and height, which cloning, streaming and
 * comparison carry along after the base's own part.
 */
#include "engine/particles/NiPSysCylinderEmitter.h"

#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysShapeMath.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysCylinderEmitter, NiPSysVolumeEmitter);

// fRadius is the cylinder's radius; fInitialRadius and fRadiusVar are passed on to the base.
NiPSysCylinderEmitter::NiPSysCylinderEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fRadius,
                                             float fHeight, float fSpeed, float fSpeedVar, float fDeclination,
                                             float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                                             const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan,
                                             float fLifeSpanVar, float fRadiusVar)
    : NiPSysVolumeEmitter(pcName, pkEmitterObject, fSpeed, fSpeedVar, fDeclination, fDeclinationVar, fPlanarAngle,
                          fPlanarAngleVar, kInitialColor, fInitialRadius, fLifeSpan, fLifeSpanVar, fRadiusVar),
      m_fRadius(fRadius),
      m_fHeight(fHeight) {}

void NiPSysCylinderEmitter::ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                                                    NiParticleRecord& kInfo) {
  // With radius 2 and height 10, draws of 0.5, 0.25 and 0.9 give distance 1, a quarter turn and z
  // = 4, so about (0, 1, 4). Half the particles start within half the radius, which is only a
  // quarter of the cross-section.
  const float fRadius = NiPSysRandom::Unit() * m_fRadius;
  const float fAngle = NiPSysRandom::Unit() * NiPSysShapeMath::TWO_PI;
  const float fZ = (NiPSysRandom::Unit() - 0.5f) * m_fHeight;
  const NiPoint3 kLocal(NiPSysShapeMath::Cos(fAngle) * fRadius, NiPSysShapeMath::Sin(fAngle) * fRadius, fZ);
  // The point is still in the emitter's space; the base takes it over into the system's space and
  // fills the position and record.
  PlaceInSystem(kEmitterToSystem, kLocal, kPosition, kInfo);
}

NiObject* NiPSysCylinderEmitter::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysCylinderEmitter;
  CopyMembers(pkClone, kContext);
  pkClone->m_fRadius = m_fRadius;
  pkClone->m_fHeight = m_fHeight;
  return pkClone;
}

void NiPSysCylinderEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::LoadFromStream(kStream);
  // Radius before height, the order in which SaveToStream writes them.
  kStream.ReadValue(m_fRadius);
  kStream.ReadValue(m_fHeight);
}

void NiPSysCylinderEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::SaveToStream(kStream);
  kStream.WriteValue(m_fRadius);
  kStream.WriteValue(m_fHeight);
}

bool NiPSysCylinderEmitter::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysVolumeEmitter::IsEqual(pkOther)) return false;
  const auto* pkShape = static_cast<const NiPSysCylinderEmitter*>(pkOther);
  // Exact comparison, without a tolerance.
  return m_fRadius == pkShape->m_fRadius && m_fHeight == pkShape->m_fHeight;
}

void NiPSysCylinderEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysVolumeEmitter::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Radius", m_fRadius));
  kLines.Add(NiMakeDebugString("Height", m_fHeight));
}
