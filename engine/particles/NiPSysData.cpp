/*
 * Keeps the simulation records and rotation speeds of a particle system in step with the arrays of
 * the base data. AddParticle only reserves slots behind the live particles, counted from a base
 * fixed at the first add; CommitAddedParticles then makes them live and closes any gap that
 * RemoveParticle opened in between. The slot count sizes every array, while the live count says
 * how many slots from 0 on are in use. Cloning and streaming therefore carry all slots and the
 * pending adds, not just the live particles.
 */
#include "engine/particles/NiPSysData.h"

#include <algorithm>

#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysData, NiParticlesData);

namespace {

template <class T>
T* NewZeroedParticleArray(uint16_t usCount) {
  // The parentheses value-initialise the entries; without them floats would hold garbage.
  return new T[usCount]();
}

// A new[] copy of the first uiCount entries, null for a null array.
template <class T>
T* DuplicateParticleArray(const T* pSource, uint32_t uiCount) {
  if (!pSource) return nullptr;
  T* pCopy = new T[uiCount];
  std::copy(pSource, pSource + uiCount, pCopy);
  return pCopy;
}

}  // namespace

NiPSysData::NiPSysData(uint16_t usMaxCount, bool bHasColors, bool bHasRotations)
    : NiParticlesData(usMaxCount, NewZeroedParticleArray<NiPoint3>(usMaxCount), nullptr,
                      bHasColors ? NewZeroedParticleArray<NiColorA>(usMaxCount) : nullptr, nullptr,
                      bHasRotations ? NewZeroedParticleArray<float>(usMaxCount) : nullptr, nullptr),
      m_pkParticleInfo(new NiParticleRecord[usMaxCount]),
      m_pfRotationSpeeds(bHasRotations ? NewZeroedParticleArray<float>(usMaxCount) : nullptr) {
  // For a class with a default constructor of its own, value-initialisation runs that constructor,
  // so zero colours are written explicitly.
  if (bHasColors) std::fill(GetColors(), GetColors() + usMaxCount, NiColorA(0.0f, 0.0f, 0.0f, 0.0f));
  StoreActiveCount(0);
}

NiPSysData::~NiPSysData() {
  // Only the two arrays this class adds are freed here.
  delete[] m_pkParticleInfo;
  delete[] m_pfRotationSpeeds;
}

void NiPSysData::SetRotationSpeeds(float* pfSpeeds) {
  // Setting the array already held must not free it.
  if (pfSpeeds == m_pfRotationSpeeds) return;
  delete[] m_pfRotationSpeeds;
  m_pfRotationSpeeds = pfSpeeds;
}

uint16_t NiPSysData::GetFreeSlotCount() const {
  // The base counts only while adds are pending. With 10 slots and 6 live, 4 are free; after 2
  // adds 2 are free, and still 2 if 3 live particles then die, as their holes are closed only by
  // the commit.
  uint32_t uiBase = m_usNumAddedParticles == 0 ? GetActiveVertexCount() : m_usAddedParticlesBase;
  uint32_t uiUsed = uiBase + m_usNumAddedParticles;
  return uiUsed >= GetMaxCount() ? 0 : static_cast<uint16_t>(GetMaxCount() - uiUsed);
}

uint16_t NiPSysData::AddParticle() {
  // The first add since the last commit fixes the start of the block, so later removals do not
  // shift the slots already handed out.
  if (m_usNumAddedParticles == 0) m_usAddedParticlesBase = GetActiveVertexCount();
  uint32_t uiSlot = static_cast<uint32_t>(m_usAddedParticlesBase) + m_usNumAddedParticles;
  // Slots end at max count - 1, at most 65534, so a valid slot never equals INVALID_PARTICLE.
  if (uiSlot >= GetMaxCount()) return INVALID_PARTICLE;
  ++m_usNumAddedParticles;
  return static_cast<uint16_t>(uiSlot);
}

void NiPSysData::CommitAddedParticles() {
  const uint32_t uiActive = GetActiveVertexCount();
  const uint32_t uiBase = m_usAddedParticlesBase;
  const uint32_t uiAdded = m_usNumAddedParticles;
  // Nothing has been removed since the adds, so the block already follows the live particles and
  // raising the count is enough.
  if (uiActive >= uiBase) {
    StoreActiveCount(static_cast<uint16_t>(std::min<uint32_t>(uiActive + uiAdded, GetMaxCount())));
  } else {
    // Removals since the adds left a gap of uiBase - uiActive slots below
    // the added block: its last particles move down into it.
    StoreActiveCount(static_cast<uint16_t>(uiBase + uiAdded));
    uint32_t i = uiActive;
    // Base 10, 3 added, 2 removed: the count goes from 8 to 13, slot 12 moves to 8 and 11 to 9,
    // leaving 11 live. The call is virtual, so an override sees each move too.
    for (; i < uiBase && GetActiveVertexCount() > uiBase; ++i) RemoveParticle(static_cast<uint16_t>(i));
    // The block ran out before the gap was filled, and the slots left below the base hold dead
    // particles. Base 10, 2 added, 5 removed: slots 11 and 10 move to 5 and 6, and the count is
    // cut to 7.
    if (i < uiBase) StoreActiveCount(static_cast<uint16_t>(i));
  }
  m_usNumAddedParticles = 0;
  m_usAddedParticlesBase = GetActiveVertexCount();
}

void NiPSysData::RemoveParticle(uint16_t usIndex) {
  const uint16_t usActive = GetActiveVertexCount();
  // Also turns down added particles that are not live yet.
  if (usIndex >= usActive) return;
  const uint16_t usLast = static_cast<uint16_t>(usActive - 1);
  // The last particle takes over the freed index, so an index kept across a removal may name
  // another particle. The base call below does the same for its own arrays and lowers the live
  // count.
  if (usIndex != usLast) {
    m_pkParticleInfo[usIndex] = m_pkParticleInfo[usLast];
    if (m_pfRotationSpeeds) m_pfRotationSpeeds[usIndex] = m_pfRotationSpeeds[usLast];
  }
  NiParticlesData::RemoveParticle(usIndex);
}

void NiPSysData::ClearParticles() {
  SetActiveVertexCount(0);
  // Pending adds are dropped as well; otherwise the next commit would bring them to life.
  m_usNumAddedParticles = 0;
  m_usAddedParticlesBase = 0;
}

NiObject* NiPSysData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysData;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

// pkDest must hold no records or speeds of its own, as after the default constructor: those two
// pointers are overwritten without being freed.
void NiPSysData::CopyMembers(NiPSysData* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
  // The slot count, not the live count, so that added particles waiting behind the live ones are
  // copied too.
  const uint16_t usCount = GetVertexCount();
  pkDest->SetData(usCount, DuplicateParticleArray(GetVertices(), usCount),
                  DuplicateParticleArray(GetNormals(), GetNormalCount()), DuplicateParticleArray(GetColors(), usCount),
                  DuplicateParticleArray(GetTextures(), static_cast<uint32_t>(usCount) * GetTextureSets()),
                  GetTextureSets(), GetNormalBinormalTangentMethod());
  pkDest->StoreActiveCount(GetActiveVertexCount());
  pkDest->SetBound(GetBound());
  pkDest->SetConsistency(GetConsistency());
  pkDest->SetKeepFlags(GetKeepFlags());
  pkDest->SetCompressFlags(GetCompressFlags());
  pkDest->SetRadii(DuplicateParticleArray(GetRadii(), usCount));
  pkDest->SetSizes(DuplicateParticleArray(GetSizes(), usCount));
  pkDest->SetRotations(DuplicateParticleArray(GetRotations(), usCount));
  pkDest->SetRotationAngles(DuplicateParticleArray(GetRotationAngles(), usCount));
  pkDest->SetRotationAxes(DuplicateParticleArray(GetRotationAxes(), usCount));
  pkDest->m_pkParticleInfo = DuplicateParticleArray(m_pkParticleInfo, usCount);
  pkDest->m_pfRotationSpeeds = DuplicateParticleArray(m_pfRotationSpeeds, usCount);
  pkDest->m_usNumAddedParticles = m_usNumAddedParticles;
  pkDest->m_usAddedParticlesBase = m_usAddedParticlesBase;
}

void NiPSysData::LoadFromStream(NiNIFStream& kStream) {
  NiParticlesData::LoadFromStream(kStream);
  if (kStream.LoadFailed()) return;
  // Emitters, modifiers and the bound all work on the positions of the slots.
  if (GetVertexCount() != 0 && !GetVertices()) {
    kStream.SetDamaged("Particle slots without positions.");
    return;
  }
  // Has to run before LoadRotationSpeeds, which for old files decides by the rotation angles
  // whether speeds are needed.
  if (kStream.GetFileVersion() < NiPSysVersions::V10_3_0_5) ConvertOldRotations();
  if (!LoadRecords(kStream)) return;
  LoadRotationSpeeds(kStream);
  kStream.ReadValue(m_usNumAddedParticles);
  kStream.ReadValue(m_usAddedParticlesBase);
  // AddParticle and the commit index the arrays by base plus added, so the sum must stay within
  // the slots: 90 + 20 is turned down for 100 slots. The sum is formed in 32 bits, as it may not
  // fit in 16.
  if (static_cast<uint32_t>(m_usAddedParticlesBase) + m_usNumAddedParticles > GetMaxCount()) {
    kStream.SetDamaged("Added particles past the particle slots.");
    m_usNumAddedParticles = m_usAddedParticlesBase = 0;
  }
}

void NiPSysData::ConvertOldRotations() {
  const NiQuaternion* pkRotations = GetRotations();
  if (!pkRotations) return;
  const uint16_t usCount = GetVertexCount();
  auto* pfAngles = new float[usCount];
  auto* pkAxes = new NiPoint3[usCount];
  // A quarter turn about z becomes the angle pi/2 and the axis (0, 0, 1). The quaternions are
  // given up only after this loop, as pkRotations points at them.
  for (uint16_t i = 0; i < usCount; ++i) pkRotations[i].GetAxisAngle(pfAngles[i], pkAxes[i]);
  SetRotationAngles(pfAngles);
  SetRotationAxes(pkAxes);
  SetRotations(nullptr);
}

bool NiPSysData::LoadRecords(NiNIFStream& kStream) {
  const uint16_t usCount = GetVertexCount();
  // Checked before the old records are freed, so a failure here leaves them in place.
  if (!kStream.CheckArraySize(usCount, NiParticleRecord::StreamSize(kStream.GetFileVersion()))) return false;
  delete[] m_pkParticleInfo;
  m_pkParticleInfo = new NiParticleRecord[usCount];
  for (uint16_t i = 0; i < usCount; ++i) m_pkParticleInfo[i].Load(kStream);
  return !kStream.LoadFailed();
}

// Files before 20.0.0.2 keep no speeds: rotating particles start at rest.
void NiPSysData::LoadRotationSpeeds(NiNIFStream& kStream) {
  const uint16_t usCount = GetVertexCount();
  if (kStream.GetFileVersion() < NiPSysVersions::V20_0_0_2) {
    SetRotationSpeeds(GetRotationAngles() ? NewZeroedParticleArray<float>(usCount) : nullptr);
    return;
  }
  bool bHasSpeeds = false;
  kStream.ReadBool(bHasSpeeds);
  if (!bHasSpeeds) {
    SetRotationSpeeds(nullptr);
    return;
  }
  if (!kStream.CheckArraySize(usCount, sizeof(float))) return;
  auto* pfSpeeds = new float[usCount];
  kStream.ReadValues(pfSpeeds, usCount);
  SetRotationSpeeds(pfSpeeds);
}

void NiPSysData::SaveToStream(NiNIFStream& kStream) {
  NiParticlesData::SaveToStream(kStream);
  const uint16_t usCount = GetVertexCount();
  // All slots are written, live or not, because LoadRecords reads one record for each slot.
  for (uint16_t i = 0; i < usCount; ++i) m_pkParticleInfo[i].Save(kStream);
  kStream.WriteBool(m_pfRotationSpeeds != nullptr);
  if (m_pfRotationSpeeds) kStream.WriteValues(m_pfRotationSpeeds, usCount);
  kStream.WriteValue(m_usNumAddedParticles);
  kStream.WriteValue(m_usAddedParticlesBase);
}

bool NiPSysData::IsEqual(const NiObject* pkOther) const {
  if (!NiParticlesData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiPSysData*>(pkOther);
  // Slots past the live range may hold leftovers of dead particles, so their contents do not
  // count.
  const uint16_t usLive = GetActiveVertexCount();
  return NiSameArrays(m_pkParticleInfo, pkData->m_pkParticleInfo, usLive) &&
         NiSameArrays(m_pfRotationSpeeds, pkData->m_pfRotationSpeeds, usLive) &&
         m_usNumAddedParticles == pkData->m_usNumAddedParticles &&
         m_usAddedParticlesBase == pkData->m_usAddedParticlesBase;
}

void NiPSysData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiParticlesData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pkParticleInfo", static_cast<const void*>(m_pkParticleInfo)));
  kLines.Add(NiMakeDebugString("m_pfRotationSpeeds", static_cast<const void*>(m_pfRotationSpeeds)));
  kLines.Add(NiMakeDebugString("NumAddedParticles", m_usNumAddedParticles));
  kLines.Add(NiMakeDebugString("AddedParticlesBase", m_usAddedParticlesBase));
}
