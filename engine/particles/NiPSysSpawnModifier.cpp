/*
 * Makes new particles out of existing ones. SpawnParticles decides whether a parent spawns and how
 * many copies it gets, then calls SpawnParticle once per copy. That method reads the parent from
 * the source system, converts it to this modifier's system if the two differ, adds a particle
 * there and fills in its entries. Nothing happens in the per-frame Update; the work starts only
 * when one of the two spawn methods is called.
 */
#include "engine/particles/NiPSysSpawnModifier.h"

#include <cmath>

#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiPSysShapeMath.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysSpawnModifier, NiPSysModifier);

namespace {

// The rotation that turns a direction about +z into one about the parent's
// velocity w of length s.
NiMatrix3 SpawnRotation(const NiPoint3& kW, float fS, const NiPoint3& kDirection) {
  // Builds a rotation by the angle between +z and w; the sign of fI picks which way it turns. For
  // w = (3, 0, 4), length 5, and direction +z, fI is 16 - 25 = -9, so the last return applies and
  // +z lands on (0.6, 0, 0.8), the heading of w.
  NiMatrix3 kRotation;
  kRotation.MakeIdentity();
  const float fI = kDirection.Dot(kW) * kW.z - kDirection.z * fS * fS;
  // Must come before the divisions: a w along z makes fQ zero and a w of zero length makes fS
  // zero, and both give an fI of 0. For a w pointing down, the negated identity turns +z into -z.
  if (fI <= 1e-4f && fI >= -1e-4f) return kW.z >= 0.0f ? kRotation : kRotation * -1.0f;
  NiMatrix3 kK;
  kK.SetCol(0, 0.0f, 0.0f, kW.x);
  kK.SetCol(1, 0.0f, 0.0f, kW.y);
  kK.SetCol(2, -kW.x, -kW.y, 0.0f);
  const float fQ = kW.x * kW.x + kW.y * kW.y;
  const float fT = (fS - kW.z) / fQ;
  const NiMatrix3 kKSquaredT = kK * kK * fT;
  const float fInverseS = 1.0f / fS;
  if (fI > 1e-4f) return kRotation + (kK + kKSquaredT) * fInverseS;
  return kRotation - (kK - kKSquaredT) * fInverseS;
}

// Copies one entry of an optional per-particle array. If either system lacks the array, the target
// entry stays as it was.
template <class T>
void CopySpawnEntry(const T* pSource, T* pDest, uint16_t usFrom, uint16_t usTo) {
  if (pSource && pDest) pDest[usTo] = pSource[usFrom];
}

}  // namespace

NiPSysSpawnModifier::NiPSysSpawnModifier() : NiPSysModifier(nullptr, ORDER_SPAWN) {}

NiPSysSpawnModifier::NiPSysSpawnModifier(const char* pcName, uint16_t usNumSpawnGenerations, float fPercentageSpawned,
                                         uint16_t usMinNumToSpawn, uint16_t usMaxNumToSpawn, float fSpawnSpeedChaos,
                                         float fSpawnDirChaos, float fLifeSpan, float fLifeSpanVar)
    : NiPSysModifier(pcName, ORDER_SPAWN),
      m_usNumSpawnGenerations(usNumSpawnGenerations),
      m_fPercentageSpawned(fPercentageSpawned),
      m_usMinNumToSpawn(usMinNumToSpawn),
      m_usMaxNumToSpawn(usMaxNumToSpawn),
      m_fSpawnSpeedChaos(fSpawnSpeedChaos),
      m_fSpawnDirChaos(fSpawnDirChaos),
      m_fLifeSpan(fLifeSpan),
      m_fLifeSpanVar(fLifeSpanVar) {}

void NiPSysSpawnModifier::SpawnParticles(float fTime, float fSpawnTime, uint16_t usParticle,
                                         NiParticleSystem* pkSource) {
  NiPSysData* pkSourceData = pkSource ? pkSource->GetPSysData() : nullptr;
  if (!pkSourceData || usParticle >= pkSourceData->GetActiveVertexCount()) return;
  // With the default of 1, a parent of generation 0 spawns but its copies, of generation 1, do
  // not.
  if (pkSourceData->GetParticleInfo()[usParticle].m_usGeneration >= m_usNumSpawnGenerations) return;
  // One draw decides for the whole group of copies. At 0.25 about a quarter of the parents pass;
  // at 1 all of them do.
  if (NiPSysRandom::Unit() > m_fPercentageSpawned) return;
  const float fExtra = static_cast<float>(m_usMaxNumToSpawn - m_usMinNumToSpawn) * NiPSysRandom::Unit();
  uint16_t usExtra = static_cast<uint16_t>(static_cast<int>(fExtra));
  // Rounds to the nearest whole number, with exactly one half going down. Minimum 2, maximum 5 and
  // a draw of 0.6 give 1.8, hence 2 extra and 4 copies.
  if (std::fmod(fExtra, 1.0f) > 0.5f) ++usExtra;
  uint16_t usCount = static_cast<uint16_t>(m_usMinNumToSpawn + usExtra);
  // A parent that passed the chance test gets at least one copy, even with a minimum of 0.
  if (usCount == 0) usCount = 1;
  for (uint16_t i = 0; i < usCount; ++i) SpawnParticle(fTime, fSpawnTime, usParticle, pkSource);
}

// Makes a single copy without testing generation or chance; those tests belong to SpawnParticles.
// Each call makes its own draws, so copies of one parent differ.
void NiPSysSpawnModifier::SpawnParticle(float fTime, float fSpawnTime, uint16_t usParticle,
                                        NiParticleSystem* pkSource) {
  NiParticleSystem* pkTarget = GetSystem();
  NiPSysData* pkSourceData = pkSource ? pkSource->GetPSysData() : nullptr;
  NiPSysData* pkData = pkTarget ? pkTarget->GetPSysData() : nullptr;
  if (!pkSourceData || !pkData || usParticle >= pkSourceData->GetActiveVertexCount()) return;
  // Position, velocity and generation are taken from the parent before AddParticle changes the
  // data, which may be the same data the parent lives in.
  NiPoint3 kPosition = pkSourceData->GetVertices()[usParticle];
  const NiParticleRecord& kParent = pkSourceData->GetParticleInfo()[usParticle];
  NiPoint3 kW = kParent.m_kVelocity;
  const uint16_t usParentGeneration = kParent.m_usGeneration;
  // Goes from source space to world space and on to target space. The velocity is only rotated:
  // translation has no meaning for it, and its speed is not rescaled.
  if (pkSource != pkTarget) {
    const NiTransform& kSourceWorld = pkSource->GetWorldTransform();
    NiTransform kInverse;
    pkTarget->GetWorldTransform().Invert(kInverse);
    kPosition = kInverse.m_Rotate *
                    (kSourceWorld.m_Rotate * kPosition * kSourceWorld.m_fScale + kSourceWorld.m_Translate) *
                    kInverse.m_fScale +
                kInverse.m_Translate;
    kW = kInverse.m_Rotate * (kSourceWorld.m_Rotate * kW);
  }
  const uint16_t usIndex = pkData->AddParticle();
  // When no particle could be added, the copy is dropped before any random draw or write.
  if (usIndex == NiPSysData::INVALID_PARTICLE) return;

  const float fAge = fTime - fSpawnTime;
  const float fSpeed = kW.Length();
  // Chaos only ever adds speed: 10 with a chaos of 0.5 gives 10 to 15. A parent at rest yields a
  // copy at rest.
  const float fNewSpeed = fSpeed * (1.0f + m_fSpawnSpeedChaos * NiPSysRandom::Unit());
  // The tilt away from +z, before SpawnRotation is applied: a chaos of 0.25 allows up to 45
  // degrees, 1 a full reversal.
  const float fDeclination = m_fSpawnDirChaos * NiPSysRandom::Unit() * NiPSysShapeMath::PI;
  const float fAzimuth = NiPSysRandom::Unit() * NiPSysShapeMath::TWO_PI;
  const NiPoint3 kDirection(std::cos(fAzimuth) * std::sin(fDeclination), std::sin(fAzimuth) * std::sin(fDeclination),
                            std::cos(fDeclination));

  NiParticleRecord& kInfo = pkData->GetParticleInfo()[usIndex];
  kInfo.m_kVelocity = SpawnRotation(kW, fSpeed, kDirection) * kDirection * fNewSpeed;
  kInfo.m_fAge = fAge;
  // The variation is the whole width of the range, half to each side: 4 with variation 2 gives 3
  // to 5.
  kInfo.m_fLifeSpan = m_fLifeSpan + (NiPSysRandom::Unit() - 0.5f) * m_fLifeSpanVar;
  kInfo.m_usGeneration = static_cast<uint16_t>(usParentGeneration + 1);
  // This equals the spawn time, so modifiers that measure from the last update cover the time
  // since the spawn. Spawned at 9.95 and handled at 10, the copy has age 0.05 and is still owed
  // that 0.05.
  kInfo.m_fLastUpdate = fTime - fAge;

  pkData->GetVertices()[usIndex] = kPosition;
  CopySpawnEntry(pkSourceData->GetColors(), pkData->GetColors(), usParticle, usIndex);
  CopySpawnEntry(pkSourceData->GetRadii(), pkData->GetRadii(), usParticle, usIndex);
  CopySpawnEntry(pkSourceData->GetSizes(), pkData->GetSizes(), usParticle, usIndex);
  // Speeds are carried over only where both systems have angles.
  if (pkSourceData->GetRotationAngles() && pkData->GetRotationAngles()) {
    CopySpawnEntry(pkSourceData->GetRotationAngles(), pkData->GetRotationAngles(), usParticle, usIndex);
    CopySpawnEntry(pkSourceData->GetRotationSpeeds(), pkData->GetRotationSpeeds(), usParticle, usIndex);
  }
  CopySpawnEntry(pkSourceData->GetRotationAxes(), pkData->GetRotationAxes(), usParticle, usIndex);
  // Comes last so that the system receives a particle whose record and arrays are already filled.
  pkTarget->PrepareNewParticle(usIndex);
}

NiObject* NiPSysSpawnModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysSpawnModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_usNumSpawnGenerations = m_usNumSpawnGenerations;
  pkClone->m_fPercentageSpawned = m_fPercentageSpawned;
  pkClone->m_usMinNumToSpawn = m_usMinNumToSpawn;
  pkClone->m_usMaxNumToSpawn = m_usMaxNumToSpawn;
  pkClone->m_fSpawnSpeedChaos = m_fSpawnSpeedChaos;
  pkClone->m_fSpawnDirChaos = m_fSpawnDirChaos;
  pkClone->m_fLifeSpan = m_fLifeSpan;
  pkClone->m_fLifeSpanVar = m_fLifeSpanVar;
  return pkClone;
}

// The order must match SaveToStream. There is no version test, so every file is read with the same
// eight fields.
void NiPSysSpawnModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadValue(m_usNumSpawnGenerations);
  kStream.ReadValue(m_fPercentageSpawned);
  kStream.ReadValue(m_usMinNumToSpawn);
  kStream.ReadValue(m_usMaxNumToSpawn);
  kStream.ReadValue(m_fSpawnSpeedChaos);
  kStream.ReadValue(m_fSpawnDirChaos);
  kStream.ReadValue(m_fLifeSpan);
  kStream.ReadValue(m_fLifeSpanVar);
}

void NiPSysSpawnModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.WriteValue(m_usNumSpawnGenerations);
  kStream.WriteValue(m_fPercentageSpawned);
  kStream.WriteValue(m_usMinNumToSpawn);
  kStream.WriteValue(m_usMaxNumToSpawn);
  kStream.WriteValue(m_fSpawnSpeedChaos);
  kStream.WriteValue(m_fSpawnDirChaos);
  kStream.WriteValue(m_fLifeSpan);
  kStream.WriteValue(m_fLifeSpanVar);
}

// Compares settings exactly; particles already spawned play no part.
bool NiPSysSpawnModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkSpawn = static_cast<const NiPSysSpawnModifier*>(pkOther);
  return m_usNumSpawnGenerations == pkSpawn->m_usNumSpawnGenerations &&
         m_fPercentageSpawned == pkSpawn->m_fPercentageSpawned && m_usMinNumToSpawn == pkSpawn->m_usMinNumToSpawn &&
         m_usMaxNumToSpawn == pkSpawn->m_usMaxNumToSpawn && m_fSpawnSpeedChaos == pkSpawn->m_fSpawnSpeedChaos &&
         m_fSpawnDirChaos == pkSpawn->m_fSpawnDirChaos && m_fLifeSpan == pkSpawn->m_fLifeSpan &&
         m_fLifeSpanVar == pkSpawn->m_fLifeSpanVar;
}

void NiPSysSpawnModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Num Spawn Generations", m_usNumSpawnGenerations));
  kLines.Add(NiMakeDebugString("Percentage Spawned", m_fPercentageSpawned));
  kLines.Add(NiMakeDebugString("Min Num to Spawn", m_usMinNumToSpawn));
  kLines.Add(NiMakeDebugString("Max Num to Spawn", m_usMaxNumToSpawn));
  kLines.Add(NiMakeDebugString("Spawn Speed Chaos", m_fSpawnSpeedChaos));
  kLines.Add(NiMakeDebugString("Spawn Dir Chaos", m_fSpawnDirChaos));
  kLines.Add(NiMakeDebugString("Life Span", m_fLifeSpan));
  kLines.Add(NiMakeDebugString("Life Span Variation", m_fLifeSpanVar));
}
