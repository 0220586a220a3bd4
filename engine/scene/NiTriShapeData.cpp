/*
 * Keeps a triangle index list and, for vertices that should be shaded as one, lists of the other
 * vertices sharing their normal. AddSharedNormalPair or the stream fills those lists, and
 * CalculateNormals uses them to spread each face normal to the partners. The lists are indexed by
 * vertex and count only while their number equals the vertex count. Their entries live in a chain
 * of pool blocks that is freed as a whole.
 */
#include "engine/scene/NiTriShapeData.h"

#include <algorithm>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriShapeData, NiTriBasedGeomData);

NiTriShapeData::NiTriShapeData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                               NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles,
                               uint16_t* pusTriList)
    : NiTriBasedGeomData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod, usTriangles),
      m_uiTriListLength(3u * usTriangles),
      m_pusTriList(pusTriList) {}

NiTriShapeData::~NiTriShapeData() {
  delete[] m_pusTriList;
  FreeSharedNormals();
}

void NiTriShapeData::ReplaceTriangles(uint16_t usTriangles, uint16_t* pusTriList) {
  // Passing the list already held is allowed: it is kept and only the counts change.
  if (m_pusTriList != pusTriList) delete[] m_pusTriList;
  SetTriangleData(usTriangles, pusTriList);
}

void NiTriShapeData::ReleaseUnkeptArrays() {
  NiTriBasedGeomData::ReleaseUnkeptArrays();
  if (GetKeepFlags() & KEEP_INDICES) return;
  delete[] m_pusTriList;
  m_pusTriList = nullptr;
  // The length goes with the list, so a later save writes zero and no indices, while the triangle
  // count stays.
  m_uiTriListLength = 0;
}

// Takes over the new list without freeing the present one; ReplaceTriangles does that beforehand.
void NiTriShapeData::SetTriangleData(uint16_t usTriangles, uint16_t* pusTriList) {
  SetTriangleCount(usTriangles);
  m_pusTriList = pusTriList;
  m_uiTriListLength = 3u * usTriangles;
}

void NiTriShapeData::FreeSharedNormals() {
  delete[] m_pkSharedNormals;
  m_pkSharedNormals = nullptr;
  m_usSharedNormalLists = 0;
  // The lists only point into these blocks, so lists and blocks have to go together.
  while (m_pkPool) {
    PoolBlock* pkNext = m_pkPool->pkNext;
    delete[] m_pkPool->pusBase;
    delete m_pkPool;
    m_pkPool = pkNext;
  }
}

void NiTriShapeData::MakeSharedNormals(uint16_t usLists) {
  m_pkSharedNormals = new SharedNormalList[usLists];
  m_usSharedNormalLists = usLists;
  // The first block has one slot per list; TakeSlots adds blocks when that runs out.
  PushPoolBlock(usLists);
}

void NiTriShapeData::PushPoolBlock(uint32_t uiCapacity) {
  auto* pusBase = new uint16_t[uiCapacity];
  m_pkPool = new PoolBlock{pusBase, pusBase, uiCapacity, uiCapacity, m_pkPool};
}

uint16_t* NiTriShapeData::TakeSlots(uint32_t uiSlots) {
  // Searches from the newest block to the oldest, so room left in an older block is still used.
  PoolBlock* pkBlock = m_pkPool;
  while (pkBlock && pkBlock->uiFree < uiSlots) pkBlock = pkBlock->pkNext;
  if (!pkBlock) {
    // Doubling alone may not make room for a long list read from a file.
    uint32_t uiDoubled = m_pkPool ? 2u * m_pkPool->uiCapacity : 0u;
    // If the newest block holds 8 and no block has room, a request for 5 makes a block of 16 and a
    // request for 40 makes one of 40.
    PushPoolBlock(std::max(uiDoubled, uiSlots));
    pkBlock = m_pkPool;
  }
  uint16_t* pusSlots = pkBlock->pusCursor;
  pkBlock->pusCursor += uiSlots;
  pkBlock->uiFree -= uiSlots;
  return pusSlots;
}

void NiTriShapeData::SetSharedGroup(uint16_t usMember, const uint16_t* pusGroup, uint32_t uiGroup) {
  // One slot fewer than the group is enough, as the member itself is left out and must therefore
  // be in the group. Its former slots stay in the pool until FreeSharedNormals.
  uint16_t* pusSlots = TakeSlots(uiGroup - 1);
  uint16_t usCount = 0;
  for (uint32_t i = 0; i < uiGroup; ++i) {
    if (pusGroup[i] != usMember) pusSlots[usCount++] = pusGroup[i];
  }
  m_pkSharedNormals[usMember] = usCount ? SharedNormalList{usCount, pusSlots} : SharedNormalList{};
}

bool NiTriShapeData::ListHas(uint16_t usList, uint16_t usVertex) const {
  const SharedNormalList& kList = m_pkSharedNormals[usList];
  return std::find(kList.pusIndices, kList.pusIndices + kList.usCount, usVertex) != kList.pusIndices + kList.usCount;
}

// Sharing is transitive: the groups of both vertices merge and every member's list is rewritten.
// After pair (0,1), pair (1,2) gives the group 0, 1, 2, so vertex 0 lists 1 and 2, vertex 1 lists
// 0 and 2, and vertex 2 lists 0 and 1.
void NiTriShapeData::AddSharedNormalPair(uint16_t usA, uint16_t usB) {
  if (usA == usB) return;
  uint16_t usVertices = GetVertexCount();
  // Lists made for another vertex count no longer match the vertices, so they are dropped and
  // started afresh.
  if (m_usSharedNormalLists != usVertices) FreeSharedNormals();
  if (!m_pkSharedNormals && usVertices) MakeSharedNormals(usVertices);
  if (usA >= m_usSharedNormalLists || usB >= m_usSharedNormalLists) return;
  if (ListHas(usA, usB) || ListHas(usB, usA)) return;

  const SharedNormalList& kA = m_pkSharedNormals[usA];
  const SharedNormalList& kB = m_pkSharedNormals[usB];
  // The group is copied out first because SetSharedGroup overwrites the very lists kA and kB refer
  // to.
  std::vector<uint16_t> kGroup(kA.pusIndices, kA.pusIndices + kA.usCount);
  kGroup.insert(kGroup.end(), kB.pusIndices, kB.pusIndices + kB.usCount);
  kGroup.push_back(usA);
  kGroup.push_back(usB);
  for (uint16_t usMember : kGroup) SetSharedGroup(usMember, kGroup.data(), static_cast<uint32_t>(kGroup.size()));
}

bool NiTriShapeData::GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const {
  uint32_t uiFirst = 3u * usTriangle;
  // Triangle 2 uses entries 6 to 8, so the list must be at least 9 long.
  if (!m_pusTriList || usTriangle >= GetTriangleCount() || uiFirst + 3 > m_uiTriListLength) return false;
  const uint16_t* pusTriangle = m_pusTriList + uiFirst;
  usI0 = pusTriangle[0];
  usI1 = pusTriangle[1];
  usI2 = pusTriangle[2];
  uint16_t usVertices = GetVertexCount();
  // The outputs are already written when this test fails, so callers must go by the result alone.
  return usI0 < usVertices && usI1 < usVertices && usI2 < usVertices;
}

void NiTriShapeData::GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                                  const uint16_t*& pusIndices, uint32_t& uiIndices) const {
  usTriangles = GetTriangleCount();
  // Zero strips tells the caller that the indices are a plain list, three per triangle.
  usStrips = 0;
  pusStripLengths = nullptr;
  pusIndices = m_pusTriList;
  uiIndices = 3u * usTriangles;
}

void NiTriShapeData::CalculateNormals() {
  if (!GetVertices()) return;
  CreateNormals(true);
  uint16_t usVertices = GetVertexCount();
  bool bShared = m_pkSharedNormals && m_usSharedNormalLists == usVertices;
  NiPoint3* pkNormals = GetNormals();
  for (uint16_t usTriangle = 0; usTriangle < GetActiveTriangleCount(); ++usTriangle) {
    uint16_t ausIndex[3];
    // A triangle that cannot be resolved is skipped, which also keeps the indexing below inside
    // the normals and the shared lists.
    if (!GetTriangleIndices(usTriangle, ausIndex[0], ausIndex[1], ausIndex[2])) continue;
    NiPoint3 kFace = AddFaceNormal(ausIndex[0], ausIndex[1], ausIndex[2]);
    if (!bShared) continue;
    for (uint16_t usIndex : ausIndex) {
      const SharedNormalList& kList = m_pkSharedNormals[usIndex];
      // A list leaves out its own vertex, which AddFaceNormal has already served.
      for (uint16_t i = 0; i < kList.usCount; ++i) pkNormals[kList.pusIndices[i]] += kFace;
    }
  }
  // Scaling waits until all faces are summed; the smaller count keeps it within the normal array.
  UnitizeNormals(std::min(GetActiveVertexCount(), usVertices));
}

bool NiTriShapeData::LoadSharedNormals(NiNIFStream& kStream) {
  uint16_t usLists = 0;
  // Each list holds at least its count.
  if (!kStream.ReadValue(usLists) || !kStream.CheckArraySize(usLists, 2)) return false;
  if (usLists == 0) return true;
  MakeSharedNormals(usLists);
  for (uint16_t usList = 0; usList < usLists; ++usList) {
    uint16_t usCount = 0;
    // The size is checked before TakeSlots, so a count the stream refuses allocates nothing.
    if (!kStream.ReadValue(usCount) || !kStream.CheckArraySize(usCount, 2)) return false;
    if (usCount == 0) continue;
    uint16_t* pusSlots = TakeSlots(usCount);
    // The list is stored before its values are read; if reading fails, the slots still belong to
    // the pool and are freed with it.
    m_pkSharedNormals[usList] = SharedNormalList{usCount, pusSlots};
    if (!kStream.ReadValues(pusSlots, usCount) || !CheckIndices(kStream, pusSlots, usCount)) return false;
  }
  return true;
}

void NiTriShapeData::LoadFromStream(NiNIFStream& kStream) {
  NiTriBasedGeomData::LoadFromStream(kStream);
  // Earlier contents go first, so a load that stops early leaves no old list behind.
  delete[] m_pusTriList;
  m_pusTriList = nullptr;
  FreeSharedNormals();
  kStream.ReadValue(m_uiTriListLength);
  // Files from before the flag have no way to say the list is absent, so a nonzero length means it
  // follows.
  bool bHasList = true;
  if (kStream.GetFileVersion() >= VERSION_LIST_FLAG) kStream.ReadBool(bHasList);
  if (bHasList && m_uiTriListLength) {
    // A longer list is accepted, but 10 triangles need at least 30 indices.
    if (m_uiTriListLength < 3u * GetTriangleCount()) {
      kStream.SetDamaged("Triangle list shorter than its triangles.");
      return;
    }
    if (!kStream.CheckArraySize(m_uiTriListLength, 2)) return;
    m_pusTriList = new uint16_t[m_uiTriListLength];
    if (!kStream.ReadValues(m_pusTriList, m_uiTriListLength)) return;
    if (!CheckIndices(kStream, m_pusTriList, m_uiTriListLength)) return;
  }
  LoadSharedNormals(kStream);
}

void NiTriShapeData::SaveToStream(NiNIFStream& kStream) {
  NiTriBasedGeomData::SaveToStream(kStream);
  kStream.WriteValue(m_uiTriListLength);
  // The flag records a missing list separately from the length, which is written either way.
  kStream.WriteBool(m_pusTriList != nullptr);
  if (m_pusTriList) kStream.WriteValues(m_pusTriList, m_uiTriListLength);
  kStream.WriteValue(m_usSharedNormalLists);
  for (uint16_t usList = 0; usList < m_usSharedNormalLists; ++usList) {
    const SharedNormalList& kList = m_pkSharedNormals[usList];
    kStream.WriteValue(kList.usCount);
    kStream.WriteValues(kList.pusIndices, kList.usCount);
  }
}

bool NiTriShapeData::IsEqual(const NiObject* pkOther) const {
  if (!NiTriBasedGeomData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiTriShapeData*>(pkOther);
  if (m_uiTriListLength != pkData->m_uiTriListLength) return false;
  // If either list is missing, the two match only when both are. Shared normal lists are not
  // compared.
  if (!m_pusTriList || !pkData->m_pusTriList) return m_pusTriList == pkData->m_pusTriList;
  return std::equal(m_pusTriList, m_pusTriList + m_uiTriListLength, pkData->m_pusTriList);
}

void NiTriShapeData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriBasedGeomData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiTriListLength", m_uiTriListLength));
  kLines.Add(NiMakeDebugString("m_pusTriList", static_cast<const void*>(m_pusTriList)));
}
