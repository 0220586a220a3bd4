/*
 * Gives birth to particles from a set of launch parameters. The caller hands EmitParticles an
 * array of ages, and each age becomes one particle: life span, speed and direction are drawn
 * around their configured values, a slot is taken in the system's particle data, and
 * ComputeStartState of the concrete emitter supplies the position. The parameters are read anew
 * for each particle, so a changed setting affects later births only. Cloning, streaming,
 * comparison and debug output each run the base class part first and then go through the same
 * parameters, so a new parameter has to be added to all of them.
 */
#include "engine/particles/NiPSysEmitter.h"

#include <cmath>

#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitter, NiPSysModifier);

namespace {

// Within +-half the variation.
float HalfRangeSpread(float fVariation) { return (NiPSysRandom::Unit() - 0.5f) * fVariation; }

// Within +-the variation.
float FullRangeSpread(float fVariation) { return (2.0f * NiPSysRandom::Unit() - 1.0f) * fVariation; }

}  // namespace

// The radius spread comes last in the parameter list, after the life span values, although the
// member sits next to the initial radius. All of these are floats, so arguments passed in member
// order would compile and end up in the wrong fields.
NiPSysEmitter::NiPSysEmitter(const char* pcName, uint32_t uiOrder, float fSpeed, float fSpeedVar, float fDeclination,
                             float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                             const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan, float fLifeSpanVar,
                             float fRadiusVar)
    : NiPSysModifier(pcName, uiOrder),
      m_fSpeed(fSpeed),
      m_fSpeedVar(fSpeedVar),
      m_fDeclination(fDeclination),
      m_fDeclinationVar(fDeclinationVar),
      m_fPlanarAngle(fPlanarAngle),
      m_fPlanarAngleVar(fPlanarAngleVar),
      m_kInitialColor(kInitialColor),
      m_fInitialRadius(fInitialRadius),
      m_fRadiusVar(fRadiusVar),
      m_fLifeSpan(fLifeSpan),
      m_fLifeSpanVar(fLifeSpanVar) {}

// pfAges must hold usCount entries, each the time already lived at fTime. Without a system or
// particle data the call does nothing.
void NiPSysEmitter::EmitParticles(float fTime, uint16_t usCount, const float* pfAges) {
  NiParticleSystem* pkSystem = GetSystem();
  NiPSysData* pkData = pkSystem ? pkSystem->GetPSysData() : nullptr;
  if (!pkData) return;
  for (uint16_t i = 0; i < usCount; ++i) {
    // The life span is drawn first because the test below needs it. Its variation is a full width:
    // 4 with a variation of 2 gives 3 to 5.
    const float fLifeSpan = m_fLifeSpan + HalfRangeSpread(m_fLifeSpanVar);
    // This test comes before AddParticle so that a particle already past its life takes no slot.
    // An age equal to the life span still passes.
    if (pfAges[i] > fLifeSpan) continue;
    const uint16_t usIndex = pkData->AddParticle();
    // Nothing in this loop frees a slot, so once the data is full the remaining ages are dropped
    // together.
    if (usIndex == NiPSysData::INVALID_PARTICLE) return;
    const float fSpeed = m_fSpeed + HalfRangeSpread(m_fSpeedVar);
    // Unlike speed and life span, the angle variations are half widths: 0.5 with a variation of
    // 0.2 gives 0.3 to 0.7.
    const float fDeclination = m_fDeclination + FullRangeSpread(m_fDeclinationVar);
    const float fPlanarAngle = m_fPlanarAngle + FullRangeSpread(m_fPlanarAngleVar);

    NiParticleRecord& kInfo = pkData->GetParticleInfo()[usIndex];
    // Spherical coordinates with the declination measured from +z: a declination of 0 gives (0, 0,
    // speed) whatever the planar angle, and a quarter turn with planar angle 0 gives (speed, 0,
    // 0).
    const float fSinDeclination = std::sin(fDeclination);
    kInfo.m_kVelocity = NiPoint3(std::cos(fPlanarAngle) * fSinDeclination * fSpeed,
                                 std::sin(fPlanarAngle) * fSinDeclination * fSpeed, std::cos(fDeclination) * fSpeed);
    kInfo.m_fAge = pfAges[i];
    kInfo.m_usGeneration = 0;
    kInfo.m_fLifeSpan = fLifeSpan;
    // Has to follow the velocity assignment: ComputeStartState may turn the velocity into the
    // emitter's frame, and writing the velocity afterwards would undo that. Age and life span are
    // also set by then.
    ComputeStartState(pkData->GetVertices()[usIndex], kInfo);
    // Colours, radii and sizes are optional arrays, so each pointer is tested before its entry is
    // written.
    if (NiColorA* pkColors = pkData->GetColors()) pkColors[usIndex] = m_kInitialColor;
    if (float* pfRadii = pkData->GetRadii()) pfRadii[usIndex] = m_fInitialRadius + FullRangeSpread(m_fRadiusVar);
    if (float* pfSizes = pkData->GetSizes()) pfSizes[usIndex] = 1.0f;
    // The position modifier carries the particle forward by its age.
    kInfo.m_fLastUpdate = fTime - pfAges[i];
    // Called last, when the slot holds its complete start state.
    pkSystem->PrepareNewParticle(usIndex);
  }
}

// This class is abstract and cannot clone itself; a concrete emitter creates the copy and passes
// it here to have the shared parameters filled in.
void NiPSysEmitter::CopyMembers(NiPSysEmitter* pkDest, NiCloneContext& kContext) {
  NiPSysModifier::CopyMembers(pkDest, kContext);
  pkDest->m_fSpeed = m_fSpeed;
  pkDest->m_fSpeedVar = m_fSpeedVar;
  pkDest->m_fDeclination = m_fDeclination;
  pkDest->m_fDeclinationVar = m_fDeclinationVar;
  pkDest->m_fPlanarAngle = m_fPlanarAngle;
  pkDest->m_fPlanarAngleVar = m_fPlanarAngleVar;
  pkDest->m_kInitialColor = m_kInitialColor;
  pkDest->m_fInitialRadius = m_fInitialRadius;
  pkDest->m_fRadiusVar = m_fRadiusVar;
  pkDest->m_fLifeSpan = m_fLifeSpan;
  pkDest->m_fLifeSpanVar = m_fLifeSpanVar;
}

// The order of the reads is the file layout, so fields cannot be moved here without breaking
// existing files.
void NiPSysEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadValue(m_fSpeed);
  kStream.ReadValue(m_fSpeedVar);
  kStream.ReadValue(m_fDeclination);
  kStream.ReadValue(m_fDeclinationVar);
  kStream.ReadValue(m_fPlanarAngle);
  kStream.ReadValue(m_fPlanarAngleVar);
  // Reads four floats starting at r, which relies on the colour's components lying one after
  // another in memory.
  kStream.ReadValues(&m_kInitialColor.r, 4);
  kStream.ReadValue(m_fInitialRadius);
  // Older files hold no radius spread. Reading it anyway would take the life span's bytes and
  // shift the fields after it; skipping it leaves the member as it was, 0 in a new object.
  if (kStream.GetFileVersion() >= NiPSysVersions::V10_3_0_2) kStream.ReadValue(m_fRadiusVar);
  kStream.ReadValue(m_fLifeSpan);
  kStream.ReadValue(m_fLifeSpanVar);
}

// Writes in the order LoadFromStream reads; the two have to change together.
void NiPSysEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.WriteValue(m_fSpeed);
  kStream.WriteValue(m_fSpeedVar);
  kStream.WriteValue(m_fDeclination);
  kStream.WriteValue(m_fDeclinationVar);
  kStream.WriteValue(m_fPlanarAngle);
  kStream.WriteValue(m_fPlanarAngleVar);
  kStream.WriteValues(&m_kInitialColor.r, 4);
  kStream.WriteValue(m_fInitialRadius);
  kStream.WriteValue(m_fRadiusVar);
  kStream.WriteValue(m_fLifeSpan);
  kStream.WriteValue(m_fLifeSpanVar);
}

// The base comparison comes first because the cast is valid only when the other object is an
// emitter too. Floats are compared exactly, without a tolerance.
bool NiPSysEmitter::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkEmitter = static_cast<const NiPSysEmitter*>(pkOther);
  return m_fSpeed == pkEmitter->m_fSpeed && m_fSpeedVar == pkEmitter->m_fSpeedVar &&
         m_fDeclination == pkEmitter->m_fDeclination && m_fDeclinationVar == pkEmitter->m_fDeclinationVar &&
         m_fPlanarAngle == pkEmitter->m_fPlanarAngle && m_fPlanarAngleVar == pkEmitter->m_fPlanarAngleVar &&
         m_kInitialColor == pkEmitter->m_kInitialColor && m_fInitialRadius == pkEmitter->m_fInitialRadius &&
         m_fRadiusVar == pkEmitter->m_fRadiusVar && m_fLifeSpan == pkEmitter->m_fLifeSpan &&
         m_fLifeSpanVar == pkEmitter->m_fLifeSpanVar;
}

void NiPSysEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Speed", m_fSpeed));
  kLines.Add(NiMakeDebugString("Speed Variation", m_fSpeedVar));
  kLines.Add(NiMakeDebugString("Declination", m_fDeclination));
  kLines.Add(NiMakeDebugString("Declination Variation", m_fDeclinationVar));
  kLines.Add(NiMakeDebugString("Planar Angle", m_fPlanarAngle));
  kLines.Add(NiMakeDebugString("Planar Angle Variation", m_fPlanarAngleVar));
  kLines.Add(m_kInitialColor.GetDebugString("Initial Color"));
  kLines.Add(NiMakeDebugString("Initial Radius", m_fInitialRadius));
  kLines.Add(NiMakeDebugString("Radius Variation", m_fRadiusVar));
  kLines.Add(NiMakeDebugString("Life Span", m_fLifeSpan));
  kLines.Add(NiMakeDebugString("Life Span Variation", m_fLifeSpanVar));
}
