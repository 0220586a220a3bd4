/*
 * Gives particles their starting spin and then keeps them turning. Initialize writes one
 * particle's axis, angle and speed into the arrays of NiPSysData, and Update later reads the
 * speeds back to advance the angles. The modifier itself holds settings only, so changing one
 * affects particles initialized afterwards, not those already spinning. Loading handles two file
 * layouts, and PostLink fills in the speeds for the older one.
 */
#include "engine/particles/NiPSysRotationModifier.h"

#include <cmath>

#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysShapeMath.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysRotationModifier, NiPSysModifier);

namespace {

constexpr float TEN_PI = 31.415928f;

}  // namespace

// The sign flag comes before the initial angle. Bool and float convert silently, so arguments
// swapped here still compile.
NiPSysRotationModifier::NiPSysRotationModifier(const char* pcName, float fInitialRotSpeed, float fInitialRotSpeedVar,
                                               bool bRandomRotSpeedSign, float fInitialRotAngle,
                                               float fInitialRotAngleVar, bool bRandomInitialAxis,
                                               const NiPoint3& kInitialAxis)
    : NiPSysModifier(pcName, ORDER_GENERAL),
      m_fInitialRotSpeed(fInitialRotSpeed),
      m_fInitialRotSpeedVar(fInitialRotSpeedVar),
      m_fInitialRotAngle(fInitialRotAngle),
      m_fInitialRotAngleVar(fInitialRotAngleVar),
      m_kInitialAxis(kInitialAxis),
      m_bRandomInitialAxis(bRandomInitialAxis),
      m_bRandomRotSpeedSign(bRandomRotSpeedSign) {}

void NiPSysRotationModifier::Initialize(NiPSysData* pkData, uint16_t usIndex) {
  if (NiPoint3* pkAxes = pkData->GetRotationAxes()) {
    if (m_bRandomInitialAxis) {
      // Spread evenly over the unit sphere.
      const float fZ = std::cos(NiPSysShapeMath::PI * NiPSysRandom::Unit());
      // The length left for x and y, which makes the axis a unit vector: a z of 0.6 leaves 0.8.
      const float fRadius = std::sqrt(1.0f - fZ * fZ);
      const float fAngle = NiPSysRandom::Unit() * NiPSysShapeMath::TWO_PI;
      pkAxes[usIndex] = NiPoint3(std::cos(fAngle) * fRadius, std::sin(fAngle) * fRadius, fZ);
    } else {
      pkAxes[usIndex] = m_kInitialAxis;
    }
  }
  // The axis is already written by now, so data with axes but no angles still gets its axis.
  float* pfAngles = pkData->GetRotationAngles();
  if (!pfAngles) return;
  pfAngles[usIndex] = m_fInitialRotAngle + (2.0f * NiPSysRandom::Unit() - 1.0f) * m_fInitialRotAngleVar;
  // The spread reaches the full variation to either side: speed 2 with variation 0.5 gives 1.5 to
  // 2.5.
  float fSpeed = m_fInitialRotSpeed + (2.0f * NiPSysRandom::Unit() - 1.0f) * m_fInitialRotSpeedVar;
  // A draw of 0.5 or less flips the sign. With the flag off no draw is made, so the flag shifts
  // the random sequence for everything drawn later.
  if (m_bRandomRotSpeedSign && !(NiPSysRandom::Unit() > 0.5f)) fSpeed = -fSpeed;
  if (float* pfSpeeds = pkData->GetRotationSpeeds()) pfSpeeds[usIndex] = fSpeed;
}

void NiPSysRotationModifier::Update(float fTime, NiPSysData* pkData) {
  float* pfAngles = pkData->GetRotationAngles();
  const float* pfSpeeds = pkData->GetRotationSpeeds();
  if (!pfAngles || !pfSpeeds) return;
  const NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    float& fAngle = pfAngles[i];
    // The step runs from the particle's own last update, so a particle born partway through a
    // frame turns only for its share: speed 2 over 0.1 seconds adds 0.2. The time stamp is only
    // read here; moving it forward before this point would stop the spin.
    fAngle += (fTime - pkInfo[i].m_fLastUpdate) * pfSpeeds[i];
    // Starting again at 0 keeps the subtraction loop below to a few rounds however large the step
    // was. An angle of 7 wraps to about 0.717, while 40 becomes 0.
    if (fAngle > TEN_PI) {
      fAngle = 0.0f;
    } else {
      while (fAngle > NiPSysShapeMath::TWO_PI) fAngle -= NiPSysShapeMath::TWO_PI;
    }
  }
}

// For older files, overwrites the speeds of the active particles with the single loaded speed.
// Without a system, data or speed array, pfSpeeds is null and the loop ends before it touches
// pkData.
void NiPSysRotationModifier::PostLink(NiNIFStream& kStream) {
  NiPSysModifier::PostLink(kStream);
  if (kStream.GetFileVersion() >= NiPSysVersions::V20_0_0_2) return;
  NiPSysData* pkData = GetSystem() ? GetSystem()->GetPSysData() : nullptr;
  float* pfSpeeds = pkData ? pkData->GetRotationSpeeds() : nullptr;
  for (uint16_t i = 0; pfSpeeds && i < pkData->GetActiveVertexCount(); ++i) pfSpeeds[i] = m_fInitialRotSpeed;
}

// The settings are copied one by one, so a new field has to be added here as well as in loading,
// saving and IsEqual.
NiObject* NiPSysRotationModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysRotationModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_fInitialRotSpeed = m_fInitialRotSpeed;
  pkClone->m_fInitialRotSpeedVar = m_fInitialRotSpeedVar;
  pkClone->m_fInitialRotAngle = m_fInitialRotAngle;
  pkClone->m_fInitialRotAngleVar = m_fInitialRotAngleVar;
  pkClone->m_kInitialAxis = m_kInitialAxis;
  pkClone->m_bRandomInitialAxis = m_bRandomInitialAxis;
  pkClone->m_bRandomRotSpeedSign = m_bRandomRotSpeedSign;
  return pkClone;
}

// Reads in the order SaveToStream writes. Fields missing from an older file keep the values they
// had, which are zero and false on a default-constructed modifier.
void NiPSysRotationModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadValue(m_fInitialRotSpeed);
  if (kStream.GetFileVersion() >= NiPSysVersions::V20_0_0_2) {
    kStream.ReadValue(m_fInitialRotSpeedVar);
    kStream.ReadValue(m_fInitialRotAngle);
    kStream.ReadValue(m_fInitialRotAngleVar);
    kStream.ReadBool(m_bRandomRotSpeedSign);
  }
  kStream.ReadBool(m_bRandomInitialAxis);
  NiLoadPoint(kStream, m_kInitialAxis);
}

// Writes the full layout with no version test, so the order must match the newer branch of
// LoadFromStream.
void NiPSysRotationModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.WriteValue(m_fInitialRotSpeed);
  kStream.WriteValue(m_fInitialRotSpeedVar);
  kStream.WriteValue(m_fInitialRotAngle);
  kStream.WriteValue(m_fInitialRotAngleVar);
  kStream.WriteBool(m_bRandomRotSpeedSign);
  kStream.WriteBool(m_bRandomInitialAxis);
  NiSavePoint(kStream, m_kInitialAxis);
}

// Floats are compared exactly, with no tolerance. The base comparison runs before the cast, which
// is valid only for another rotation modifier.
bool NiPSysRotationModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkRotation = static_cast<const NiPSysRotationModifier*>(pkOther);
  return m_fInitialRotSpeed == pkRotation->m_fInitialRotSpeed &&
         m_fInitialRotSpeedVar == pkRotation->m_fInitialRotSpeedVar &&
         m_fInitialRotAngle == pkRotation->m_fInitialRotAngle &&
         m_fInitialRotAngleVar == pkRotation->m_fInitialRotAngleVar && m_kInitialAxis == pkRotation->m_kInitialAxis &&
         m_bRandomInitialAxis == pkRotation->m_bRandomInitialAxis &&
         m_bRandomRotSpeedSign == pkRotation->m_bRandomRotSpeedSign;
}

void NiPSysRotationModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Initial Rotation Speed", m_fInitialRotSpeed));
  kLines.Add(NiMakeDebugString("Initial Rotation Speed Variation", m_fInitialRotSpeedVar));
  kLines.Add(NiMakeDebugString("Random Rot Speed Sign", m_bRandomRotSpeedSign));
  kLines.Add(NiMakeDebugString("Initial Rotation Angle", m_fInitialRotAngle));
  kLines.Add(NiMakeDebugString("Initial Rotation Angle Variation", m_fInitialRotAngleVar));
  kLines.Add(NiMakeDebugString("Random Initial Axis", m_bRandomInitialAxis));
  kLines.Add(m_kInitialAxis.GetDebugString("Initial Axis"));
}
