/*
 * Keeps the per-particle arrays in step with the vertex count: it fills or adopts them, compacts
 * them when a particle is removed, and reads and writes them as a stream. Loading runs in a fixed
 * order, because each helper consumes its part of the file where the one before it stopped, and
 * the base part must come first since it supplies the vertex count that sizes the arrays. The file
 * version chooses between layouts at each step. Saving writes one layout, in the same order as the
 * newest load path. A null array means that the data is absent, and is stored as a false flag.
 */
#include "engine/scene/NiParticlesData.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiParticlesData, NiGeometryData);

namespace {

constexpr uint32_t VERSION_ROTATION_FLAG_BYTE = 0x04010000;  // 4.1.0.0
constexpr uint32_t VERSION_SIZE_FLAG_BYTE = 0x04010007;      // 4.1.0.7
constexpr uint32_t VERSION_PLAIN_ROTATIONS = 0x05000008;     // 5.0.0.8
constexpr uint32_t VERSION_LAST_DROPPED = 0x0A000100;        // 10.0.1.0
constexpr uint32_t VERSION_RADIUS_ARRAY = 0x0A00010D;        // 10.0.1.13
constexpr uint32_t VERSION_STORED_KIND = 0x0A000110;         // 10.0.1.16
constexpr uint32_t VERSION_ORIENTATIONS = 0x0A030005;        // 10.3.0.5

// ReadArray and WriteArray treat these types as runs of floats, so padding or an extra member
// would shift the data in the file.
static_assert(sizeof(NiQuaternion) == 4 * sizeof(float), "quaternions stream as four floats");
static_assert(sizeof(NiPoint3) == 3 * sizeof(float), "vectors stream as three floats");

template <class T>
constexpr uint32_t FloatsPer() {
  return static_cast<uint32_t>(sizeof(T) / sizeof(float));
}

// A count of 0 still gives a non-null array, so the result is not mistaken for an absent one.
template <class T>
T* NewFilled(uint16_t usCount, const T& kValue) {
  T* pArray = new T[usCount];
  std::fill(pArray, pArray + usCount, kValue);
  return pArray;
}

// One entry per particle; null (and the load failed) when the file cannot
// hold them.
template <class T>
T* ReadArray(NiNIFStream& kStream, uint16_t usCount) {
  // The count is in floats, not entries: 100 quaternions need 400. The largest case, 65535
  // quaternions, is 262140 floats and fits easily. The size is checked before the allocation, so a
  // count the file cannot back up costs no memory.
  uint32_t uiFloats = usCount * FloatsPer<T>();
  if (!kStream.CheckArraySize(uiFloats, sizeof(float))) return nullptr;
  T* pArray = new T[usCount];
  kStream.ReadValues(reinterpret_cast<float*>(pArray), uiFloats);
  return pArray;
}

// A presence value: four bytes in the oldest layouts, a byte after.
bool ReadParticlePresence(NiNIFStream& kStream, bool bWord) {
  if (bWord) {
    uint32_t uiPresent = 0;
    kStream.ReadValue(uiPresent);
    return uiPresent != 0;
  }
  // Starting from false makes a read that leaves the variable untouched count as absent.
  bool bPresent = false;
  kStream.ReadBool(bPresent);
  return bPresent;
}

template <class T>
void WriteArray(NiNIFStream& kStream, const T* pArray, uint16_t usCount) {
  kStream.WriteBool(pArray != nullptr);
  if (pArray) kStream.WriteValues(reinterpret_cast<const float*>(pArray), usCount * FloatsPer<T>());
}

// Both absent, or both present with the first entries equal.
template <class T>
bool SameEntries(const T* pA, const T* pB, uint16_t usCount) {
  // With one array missing the pointers differ and the result is false; with both missing they are
  // equal and the result is true. Past this line both can be read.
  if (!pA || !pB) return pA == pB;
  return std::equal(pA, pA + usCount, pB);
}

// Takes over an array made with new[]. Giving back the pointer already held must change nothing,
// since the delete would otherwise free the array that is then kept. Null is accepted and leaves
// the array absent.
template <class T>
void Adopt(T*& pOwned, T* pGiven) {
  if (pOwned == pGiven) return;
  delete[] pOwned;
  pOwned = pGiven;
}

template <class T>
void MoveEntry(T* pArray, uint16_t usFrom, uint16_t usTo) {
  if (pArray) pArray[usTo] = pArray[usFrom];
}

}  // namespace

// The flag has to be set before loading, because LoadRotations uses it to decide which bytes
// belong to the rotations. With the wrong setting, what follows in an old file would be read from
// the wrong position.
NiObject* NiParticlesData::CreateRotatingObject() {
  auto* pkData = new NiParticlesData;
  pkData->m_bRotatingData = true;
  return pkData;
}

NiParticlesData::NiParticlesData() { SetConsistency(VOLATILE); }

// The vertex, normal and colour arrays go to the base, while the three orientation arrays are kept
// here without a copy. Each must be null or hold at least usVertices entries, as later steps index
// them by vertex count.
NiParticlesData::NiParticlesData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                                 NiQuaternion* pkRotations, float* pfRotationAngles, NiPoint3* pkRotationAxes)
    : NiGeometryData(usVertices, pkVertex, pkNormal, pkColor, nullptr, 0, 0),
      m_pfRadii(NewFilled(usVertices, 1.0f)),
      m_pfSizes(NewFilled(usVertices, 1.0f)),
      m_pkRotations(pkRotations),
      m_pfRotationAngles(pfRotationAngles),
      m_pkRotationAxes(pkRotationAxes) {
  SetConsistency(VOLATILE);
}

NiParticlesData::~NiParticlesData() {
  delete[] m_pfRadii;
  delete[] m_pfSizes;
  delete[] m_pkRotations;
  delete[] m_pfRotationAngles;
  delete[] m_pkRotationAxes;
}

void NiParticlesData::SetRadii(float* pfRadii) { Adopt(m_pfRadii, pfRadii); }

void NiParticlesData::SetSizes(float* pfSizes) { Adopt(m_pfSizes, pfSizes); }

void NiParticlesData::SetRotations(NiQuaternion* pkRotations) { Adopt(m_pkRotations, pkRotations); }

void NiParticlesData::SetRotationAngles(float* pfRotationAngles) { Adopt(m_pfRotationAngles, pfRotationAngles); }

void NiParticlesData::SetRotationAxes(NiPoint3* pkRotationAxes) { Adopt(m_pkRotationAxes, pkRotationAxes); }

// The cap keeps loops over the live particles inside the arrays: with 100 vertices, a request for
// 150 gives 100.
void NiParticlesData::SetActiveVertexCount(uint16_t usActive) {
  NiGeometryData::SetActiveVertexCount(std::min(usActive, GetVertexCount()));
}

// Fills the gap with the last live particle instead of shifting the rest, so the cost does not
// grow with the count. With 5 live particles, removing slot 1 copies slot 4 into it and leaves 4
// live; removing slot 4 copies nothing. With none live, the first test returns before the
// subtraction could wrap.
void NiParticlesData::RemoveParticle(uint16_t usIndex) {
  uint16_t usActive = GetActiveVertexCount();
  if (usIndex >= usActive) return;
  uint16_t usLast = static_cast<uint16_t>(usActive - 1);
  if (usIndex != usLast) MoveParticle(usLast, usIndex);
  NiGeometryData::SetActiveVertexCount(usLast);
}

// Texture coordinates stay where they are.
void NiParticlesData::MoveParticle(uint16_t usFrom, uint16_t usTo) {
  // A new per-particle array needs a line here too, or its values would stay behind when a
  // particle changes slot. Absent arrays are skipped by MoveEntry.
  MoveEntry(GetVertices(), usFrom, usTo);
  MoveEntry(GetNormals(), usFrom, usTo);
  MoveEntry(GetColors(), usFrom, usTo);
  MoveEntry(m_pfRadii, usFrom, usTo);
  MoveEntry(m_pfSizes, usFrom, usTo);
  MoveEntry(m_pkRotations, usFrom, usTo);
  MoveEntry(m_pfRotationAngles, usFrom, usTo);
  MoveEntry(m_pkRotationAxes, usFrom, usTo);
}

// Every layout since the first is read; the newest is written.
void NiParticlesData::LoadFromStream(NiNIFStream& kStream) {
  NiGeometryData::LoadFromStream(kStream);
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion < VERSION_SIZE_FLAG_BYTE) {
    uint16_t usDropped = 0;
    kStream.ReadValue(usDropped);
  }
  LoadRadii(kStream);
  LoadActiveCount(kStream);
  LoadSizes(kStream);
  LoadRotations(kStream);
  if (uiVersion < VERSION_STORED_KIND) SetConsistency(VOLATILE);
  if (uiVersion >= VERSION_ORIENTATIONS) LoadOrientations(kStream);
}

// Old layouts give one radius to every particle.
void NiParticlesData::LoadRadii(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() < VERSION_RADIUS_ARRAY) {
    float fRadius = 0.0f;
    kStream.ReadValue(fRadius);
    SetRadii(NewFilled(GetVertexCount(), fRadius));
    return;
  }
  bool bPresent = false;
  kStream.ReadBool(bPresent);
  // A flag of false gives radii of 1.0, while a failed array read leaves the radii null.
  SetRadii(bPresent ? ReadArray<float>(kStream, GetVertexCount()) : NewFilled(GetVertexCount(), 1.0f));
}

// More live particles than slots would send later steps past the arrays.
void NiParticlesData::LoadActiveCount(NiNIFStream& kStream) {
  uint16_t usActive = 0;
  kStream.ReadValue(usActive);
  if (usActive > GetVertexCount()) {
    kStream.SetDamaged("More live particles than particles.");
    return;
  }
  // The count has just been checked against the vertex count, so the base setter is called
  // directly.
  NiGeometryData::SetActiveVertexCount(usActive);
}

void NiParticlesData::LoadSizes(NiNIFStream& kStream) {
  bool bPresent = ReadParticlePresence(kStream, kStream.GetFileVersion() < VERSION_SIZE_FLAG_BYTE);
  SetSizes(bPresent ? ReadArray<float>(kStream, GetVertexCount()) : NewFilled(GetVertexCount(), 1.0f));
}

// Rotating data always has rotations (the identity where the file has
// none); plain data keeps those of files after 10.0.1.0 only.
void NiParticlesData::LoadRotations(NiNIFStream& kStream) {
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (m_bRotatingData) {
    bool bPresent = ReadParticlePresence(kStream, uiVersion < VERSION_ROTATION_FLAG_BYTE);
    SetRotations(bPresent ? ReadArray<NiQuaternion>(kStream, GetVertexCount())
                          : NewFilled(GetVertexCount(), NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f)));
    return;
  }
  if (uiVersion < VERSION_PLAIN_ROTATIONS) return;
  bool bPresent = false;
  kStream.ReadBool(bPresent);
  if (!bPresent) return;
  NiQuaternion* pkRotations = ReadArray<NiQuaternion>(kStream, GetVertexCount());
  if (uiVersion <= VERSION_LAST_DROPPED) delete[] pkRotations;
  else SetRotations(pkRotations);
}

void NiParticlesData::LoadOrientations(NiNIFStream& kStream) {
  bool bPresent = false;
  kStream.ReadBool(bPresent);
  if (bPresent) SetRotationAngles(ReadArray<float>(kStream, GetVertexCount()));
  // The flag is cleared so that the answer for the angles cannot carry over to the axes if the
  // second read leaves it unchanged.
  bPresent = false;
  kStream.ReadBool(bPresent);
  if (bPresent) SetRotationAxes(ReadArray<NiPoint3>(kStream, GetVertexCount()));
}

// Whole arrays are written, including slots that are not live, because loading sizes them by
// vertex count. Snap works on the object's own rotations, so saving can change them slightly in
// memory as well.
void NiParticlesData::SaveToStream(NiNIFStream& kStream) {
  NiGeometryData::SaveToStream(kStream);
  const uint16_t usCount = GetVertexCount();
  WriteArray(kStream, m_pfRadii, usCount);
  kStream.WriteValue(GetActiveVertexCount());
  WriteArray(kStream, m_pfSizes, usCount);
  // Quaternions, like matrices, lose components within 1e-8 of zero before
  // they are written.
  for (uint16_t i = 0; m_pkRotations && i < usCount; ++i) m_pkRotations[i].Snap();
  WriteArray(kStream, m_pkRotations, usCount);
  WriteArray(kStream, m_pfRotationAngles, usCount);
  WriteArray(kStream, m_pkRotationAxes, usCount);
}

// Radii compare over every slot, the other arrays over the live ones.
bool NiParticlesData::IsEqual(const NiObject* pkOther) const {
  if (!NiGeometryData::IsEqual(pkOther)) return false;
  // The cast is unchecked and relies on the base comparison having turned down objects of another
  // type.
  const auto* pkData = static_cast<const NiParticlesData*>(pkOther);
  const uint16_t usLive = GetActiveVertexCount();
  return SameEntries(m_pfRadii, pkData->m_pfRadii, GetVertexCount()) &&
         SameEntries(m_pfSizes, pkData->m_pfSizes, usLive) &&
         SameEntries(m_pkRotations, pkData->m_pkRotations, usLive) &&
         SameEntries(m_pfRotationAngles, pkData->m_pfRotationAngles, usLive) &&
         SameEntries(m_pkRotationAxes, pkData->m_pkRotationAxes, usLive);
}

void NiParticlesData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometryData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pfRadii", static_cast<const void*>(m_pfRadii)));
  kLines.Add(NiMakeDebugString("m_pfSizes", static_cast<const void*>(m_pfSizes)));
  kLines.Add(NiMakeDebugString("m_pkRotations", static_cast<const void*>(m_pkRotations)));
  kLines.Add(NiMakeDebugString("m_pfRotationAngles", static_cast<const void*>(m_pfRotationAngles)));
  kLines.Add(NiMakeDebugString("m_pkRotationAxes", static_cast<const void*>(m_pkRotationAxes)));
}
