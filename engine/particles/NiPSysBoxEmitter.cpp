/*
 * Picks random start positions inside a box and leaves the other emission settings to the volume
 * emitter base. ComputeVolumeStartState draws a point in the emitter's local space and passes it
 * with the transform to PlaceInSystem. The three dimensions are the only state added here, and
 * cloning, streaming and comparison each handle them after the base part.
 */
#include "engine/particles/NiPSysBoxEmitter.h"

#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysShapeMath.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysBoxEmitter, NiPSysVolumeEmitter);

NiPSysBoxEmitter::NiPSysBoxEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fWidth, float fHeight,
                                   float fDepth, float fSpeed, float fSpeedVar, float fDeclination,
                                   float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                                   const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan,
                                   float fLifeSpanVar, float fRadiusVar)
    : NiPSysVolumeEmitter(pcName, pkEmitterObject, fSpeed, fSpeedVar, fDeclination, fDeclinationVar, fPlanarAngle,
                          fPlanarAngleVar, kInitialColor, fInitialRadius, fLifeSpan, fLifeSpanVar, fRadiusVar),
      m_fWidth(fWidth),
      m_fHeight(fHeight),
      m_fDepth(fDepth) {}

void NiPSysBoxEmitter::ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                                               NiParticleRecord& kInfo) {
  // The first draw sets z and the third sets x. Separate statements fix the order of the draws,
  // which C++ would leave open among constructor arguments; changing it gives other positions for
  // the same random sequence.
  const float fU1 = NiPSysRandom::Unit();
  const float fU2 = NiPSysRandom::Unit();
  const float fU3 = NiPSysRandom::Unit();
  // Subtracting 0.5 centres the range on the emitter: a width of 4 and a draw of 0.75 give x = 1.
  const NiPoint3 kLocal((fU3 - 0.5f) * m_fWidth, (fU2 - 0.5f) * m_fHeight, (fU1 - 0.5f) * m_fDepth);
  PlaceInSystem(kEmitterToSystem, kLocal, kPosition, kInfo);
}

NiObject* NiPSysBoxEmitter::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysBoxEmitter;
  CopyMembers(pkClone, kContext);
  pkClone->m_fWidth = m_fWidth;
  pkClone->m_fHeight = m_fHeight;
  pkClone->m_fDepth = m_fDepth;
  return pkClone;
}

void NiPSysBoxEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::LoadFromStream(kStream);
  // Width, height, depth: the order must match SaveToStream, as the values carry no labels.
  kStream.ReadValue(m_fWidth);
  kStream.ReadValue(m_fHeight);
  kStream.ReadValue(m_fDepth);
}

void NiPSysBoxEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysVolumeEmitter::SaveToStream(kStream);
  kStream.WriteValue(m_fWidth);
  kStream.WriteValue(m_fHeight);
  kStream.WriteValue(m_fDepth);
}

bool NiPSysBoxEmitter::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysVolumeEmitter::IsEqual(pkOther)) return false;
  const auto* pkShape = static_cast<const NiPSysBoxEmitter*>(pkOther);
  // Exact float comparison, so a tiny difference in one dimension makes the emitters unequal.
  return m_fWidth == pkShape->m_fWidth && m_fHeight == pkShape->m_fHeight && m_fDepth == pkShape->m_fDepth;
}

void NiPSysBoxEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysVolumeEmitter::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Width", m_fWidth));
  kLines.Add(NiMakeDebugString("Height", m_fHeight));
  kLines.Add(NiMakeDebugString("Depth", m_fDepth));
}
