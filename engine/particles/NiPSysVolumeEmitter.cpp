/*
 * Gives volume-shaped emitters their shared frame handling. ComputeStartState finds the transform
 * from the emitter object to the system and hands it to the derived shape's
 * ComputeVolumeStartState, which can finish with PlaceInSystem. The emitter object is a plain
 * pointer that is streamed as a link and remapped after cloning.
 */
#include "engine/particles/NiPSysVolumeEmitter.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysObjectFrame.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysVolumeEmitter, NiPSysEmitter);

NiPSysVolumeEmitter::NiPSysVolumeEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fSpeed, float fSpeedVar,
                                         float fDeclination, float fDeclinationVar, float fPlanarAngle,
                                         float fPlanarAngleVar, const NiColorA& kInitialColor, float fInitialRadius,
                                         float fLifeSpan, float fLifeSpanVar, float fRadiusVar)
    : NiPSysEmitter(pcName, ORDER_EMITTER, fSpeed, fSpeedVar, fDeclination, fDeclinationVar, fPlanarAngle,
                    fPlanarAngleVar, kInitialColor, fInitialRadius, fLifeSpan, fLifeSpanVar, fRadiusVar),
      m_pkEmitterObject(pkEmitterObject) {}

void NiPSysVolumeEmitter::ComputeStartState(NiPoint3& kPosition, NiParticleRecord& kInfo) {
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  NiPSysObjectFrame kFrame;
  // If no frame can be computed, identity makes the shape's local space the system's own.
  ComputeVolumeStartState(kFrame.Compute(GetSystem(), m_pkEmitterObject) ? kFrame.Transform() : kIdentity, kPosition,
                          kInfo);
}

// The velocity is rotated in place, so it has to be set in emitter space beforehand and passed
// through here once. With scale 2, translation (1,0,0) and no rotation, local point (3,0,0) lands
// at (7,0,0) while the speed stays the same.
void NiPSysVolumeEmitter::PlaceInSystem(const NiTransform& kEmitterToSystem, const NiPoint3& kLocal,
                                        NiPoint3& kPosition, NiParticleRecord& kInfo) {
  kPosition = kEmitterToSystem * kLocal;
  kInfo.m_kVelocity = kEmitterToSystem.m_Rotate * kInfo.m_kVelocity;
}

void NiPSysVolumeEmitter::CopyMembers(NiPSysVolumeEmitter* pkDest, NiCloneContext& kContext) {
  NiPSysEmitter::CopyMembers(pkDest, kContext);
  // The clone shares the source's object until ProcessClone looks for a cloned counterpart.
  pkDest->m_pkEmitterObject = m_pkEmitterObject;
}

void NiPSysVolumeEmitter::ProcessClone(NiCloneContext& kContext) {
  NiPSysEmitter::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysVolumeEmitter*>(kContext.GetClone(this))) {
    pkClone->m_pkEmitterObject = NiPSysCloneOrSame(kContext, m_pkEmitterObject);
  }
}

void NiPSysVolumeEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysEmitter::LoadFromStream(kStream);
  // The link is resolved later in LinkFromStream; both methods run the base class first, so links
  // are taken in the order they were read.
  kStream.ReadLinkID();
}

void NiPSysVolumeEmitter::LinkFromStream(NiNIFStream& kStream) {
  NiPSysEmitter::LinkFromStream(kStream);
  m_pkEmitterObject = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPSysVolumeEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysEmitter::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkEmitterObject);
}

bool NiPSysVolumeEmitter::IsEqual(const NiObject* pkOther) const {
  // Compares just whether both emitters have an object or both have none, not which object it is.
  return NiPSysEmitter::IsEqual(pkOther) &&
         (m_pkEmitterObject != nullptr) ==
             (static_cast<const NiPSysVolumeEmitter*>(pkOther)->m_pkEmitterObject != nullptr);
}

void NiPSysVolumeEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysEmitter::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_pkEmitterObject)
    kLines.Add(NiMakeDebugString("Emitter Object", static_cast<const char*>(m_pkEmitterObject->GetName())));
}
