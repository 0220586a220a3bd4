/*
 * Holds the per-bone weights, bounds and transforms of a skin, edits them and moves them to and
 * from a stream. Each bone record owns its weight array, and a null array with a non-zero count
 * means the weights were released or not stored, so code here tests the pointer before reading
 * entries. Loading runs in two passes: LoadFromStream reads values and link IDs, then
 * LinkFromStream resolves those links under the same version test.
 */
#include "engine/scene/NiSkinData.h"

#include <algorithm>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSkinData, NiObject);

namespace {

constexpr uint32_t VERSION_PARTITION_LINK_FIRST = 0x04000001;  // 4.0.0.1
constexpr uint32_t VERSION_PARTITION_LINK_LAST = 0x0A010064;   // 10.1.0.100
constexpr uint32_t VERSION_WEIGHTS_FLAG = 0x0401000D;          // 4.1.0.13
constexpr uint32_t VERSION_TRAILING_BYTE = 0x04010009;         // 4.1.0.9
// Transform (13 floats), bound (4 floats) and weight count of one bone.
constexpr uint32_t BONE_MIN_BYTES = 13 * 4 + 4 * 4 + 2;
// Vertex index and weight.
constexpr uint32_t WEIGHT_BYTES = 2 + 4;

bool HasPartitionLink(uint32_t uiVersion) {
  return uiVersion >= VERSION_PARTITION_LINK_FIRST && uiVersion <= VERSION_PARTITION_LINK_LAST;
}

bool SameWeights(const NiSkinData::BoneRecord& kA, const NiSkinData::BoneRecord& kB) {
  if (kA.m_usVerts != kB.m_usVerts) return false;
  if (kA.m_usVerts == 0) return true;
  // With equal non-zero counts, a released array equals only another released one. The loop below
  // compares by position, so the same weights in another order are unequal.
  if (!kA.m_pkBoneVertData || !kB.m_pkBoneVertData) return kA.m_pkBoneVertData == kB.m_pkBoneVertData;
  for (uint16_t i = 0; i < kA.m_usVerts; ++i) {
    const NiSkinData::VertexWeight& kWA = kA.m_pkBoneVertData[i];
    const NiSkinData::VertexWeight& kWB = kB.m_pkBoneVertData[i];
    if (kWA.m_usVert != kWB.m_usVert || kWA.m_fWeight != kWB.m_fWeight) return false;
  }
  return true;
}

}  // namespace

void NiSkinData::BoneRecord::SortAndMergeBoneVertexData() {
  if (!m_pkBoneVertData) return;
  VertexWeight* pkEnd = m_pkBoneVertData + m_usVerts;
  std::sort(m_pkBoneVertData, pkEnd,
            [](const VertexWeight& kA, const VertexWeight& kB) { return kA.m_usVert < kB.m_usVert; });
  std::vector<VertexWeight> kMerged;
  for (const VertexWeight* pkWeight = m_pkBoneVertData; pkWeight != pkEnd; ++pkWeight) {
    // Sorting has put equal vertices side by side, so comparing with the last kept entry is
    // enough. Entries (7, 0.25), (2, 1.0), (7, 0.5) become (2, 1.0), (7, 0.75).
    if (!kMerged.empty() && kMerged.back().m_usVert == pkWeight->m_usVert) kMerged.back().m_fWeight += pkWeight->m_fWeight;
    else kMerged.push_back(*pkWeight);
  }
  // Equal sizes mean no duplicates, and the array is already sorted in place, so it needs no new
  // allocation.
  if (kMerged.size() == m_usVerts) return;
  delete[] m_pkBoneVertData;
  m_usVerts = static_cast<uint16_t>(kMerged.size());
  m_pkBoneVertData = new VertexWeight[m_usVerts];
  std::copy(kMerged.begin(), kMerged.end(), m_pkBoneVertData);
}

NiSkinData::NiSkinData(uint32_t uiBones, BoneRecord* pkBoneData, const NiTransform& kRootParentToSkin,
                       const NiPoint3* pkVerts)
    : m_kRootParentToSkin(kRootParentToSkin), m_pkBoneData(pkBoneData), m_uiBones(uiBones) {
  // Reads the members set above and overwrites the bounds that came with the records.
  ComputeBoneBounds(pkVerts);
}

// Deleting the array runs each record's destructor, which frees that bone's weights.
NiSkinData::~NiSkinData() { delete[] m_pkBoneData; }

void NiSkinData::ComputeBoneBounds(const NiPoint3* pkVerts) {
  std::vector<NiPoint3> kPoints;
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    BoneRecord& kBone = m_pkBoneData[b];
    kPoints.clear();
    if (kBone.m_pkBoneVertData) {
      for (uint16_t i = 0; i < kBone.m_usVerts; ++i) kPoints.push_back(pkVerts[kBone.m_pkBoneVertData[i].m_usVert]);
    }
    NiBound kSkinBound;
    // The sphere is built in skin space, where the vertices lie, and then moved by the bone's own
    // transform. A bone without weights passes zero points, so calling this after
    // FreeBoneVertexData replaces the good bounds.
    kSkinBound.ComputeFromData(static_cast<uint32_t>(kPoints.size()), kPoints.data());
    kBone.m_kBound.Update(kSkinBound, kBone.m_kSkinToBone);
  }
}

void NiSkinData::FreeBoneVertexData() {
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    delete[] m_pkBoneData[b].m_pkBoneVertData;
    m_pkBoneData[b].m_pkBoneVertData = nullptr;
  }
}

// The table must cover every vertex index the weights use, and new indices must fit 16 bits. With
// {0, -1, 1}, weights on vertices 0, 1 and 2 become weights on 0 and 1. Entries are neither sorted
// nor merged here, so a table that joins vertices calls for SortAndMergeBoneVertexData afterwards.
void NiSkinData::RemapVertexIndices(const int32_t* piNewIndex) {
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    BoneRecord& kBone = m_pkBoneData[b];
    if (!kBone.m_pkBoneVertData) continue;
    std::vector<VertexWeight> kKept;
    for (uint16_t i = 0; i < kBone.m_usVerts; ++i) {
      VertexWeight kWeight = kBone.m_pkBoneVertData[i];
      int32_t iNew = piNewIndex[kWeight.m_usVert];
      if (iNew < 0) continue;
      kWeight.m_usVert = static_cast<uint16_t>(iNew);
      kKept.push_back(kWeight);
    }
    delete[] kBone.m_pkBoneVertData;
    kBone.m_usVerts = static_cast<uint16_t>(kKept.size());
    kBone.m_pkBoneVertData = new VertexWeight[kBone.m_usVerts];
    std::copy(kKept.begin(), kKept.end(), kBone.m_pkBoneVertData);
  }
}

void NiSkinData::SortAndMergeBoneVertexData() {
  for (uint32_t b = 0; b < m_uiBones; ++b) m_pkBoneData[b].SortAndMergeBoneVertexData();
}

// Weights are saved when any bone holds them, so a first bone that moves no
// vertex does not drop the weights of the others.
bool NiSkinData::HasVertexWeights() const {
  // The pointer decides, not the count: a bone left with a zero-length array by RemapVertexIndices
  // still counts as holding weights.
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    if (m_pkBoneData[b].m_pkBoneVertData) return true;
  }
  return false;
}

void NiSkinData::LoadBone(NiNIFStream& kStream, BoneRecord& kBone, bool bWeights) {
  NiLoadTransform(kStream, kBone.m_kSkinToBone);
  kStream.ReadValue(kBone.m_kBound.m_kCenter.x);
  kStream.ReadValue(kBone.m_kBound.m_kCenter.y);
  kStream.ReadValue(kBone.m_kBound.m_kCenter.z);
  kStream.ReadValue(kBone.m_kBound.m_fRadius);
  // The count is kept even when the file stores no weights, which gives the same state as
  // FreeBoneVertexData.
  if (!kStream.ReadValue(kBone.m_usVerts) || !bWeights || kBone.m_usVerts == 0) return;
  if (!kStream.CheckArraySize(kBone.m_usVerts, WEIGHT_BYTES)) return;
  kBone.m_pkBoneVertData = new VertexWeight[kBone.m_usVerts];
  for (uint16_t i = 0; i < kBone.m_usVerts; ++i) {
    kStream.ReadValue(kBone.m_pkBoneVertData[i].m_usVert);
    kStream.ReadValue(kBone.m_pkBoneVertData[i].m_fWeight);
  }
}

void NiSkinData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  delete[] m_pkBoneData;
  m_pkBoneData = nullptr;
  m_uiBones = 0;
  NiLoadTransform(kStream, m_kRootParentToSkin);
  uint32_t uiBones = 0;
  kStream.ReadValue(uiBones);
  if (HasPartitionLink(uiVersion)) kStream.ReadLinkID();
  bool bWeights = true;
  if (uiVersion >= VERSION_WEIGHTS_FLAG) kStream.ReadBool(bWeights);
  // Checked before the allocation, so a refused count leaves the object with no bones. The minimum
  // is 52 + 16 + 2 = 70 bytes per bone; weights come on top.
  if (!kStream.CheckArraySize(uiBones, BONE_MIN_BYTES)) return;
  m_pkBoneData = new BoneRecord[uiBones];
  m_uiBones = uiBones;
  // After a failed read the remaining records keep their default values, while the bone count
  // stays at the full number.
  for (uint32_t b = 0; b < m_uiBones && !kStream.LoadFailed(); ++b) LoadBone(kStream, m_pkBoneData[b], bWeights);
  if (uiVersion == VERSION_TRAILING_BYTE) {
    uint8_t ucIgnored = 0;
    kStream.ReadValue(ucIgnored);
  }
}

void NiSkinData::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  // Must use the same test as LoadFromStream, or the links resolved would no longer match the IDs
  // read.
  if (HasPartitionLink(kStream.GetFileVersion())) m_spSkinPartition = kStream.ResolveLinkIDAs<NiSkinPartition>();
}

void NiSkinData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  NiSaveTransform(kStream, m_kRootParentToSkin);
  kStream.WriteValue(m_uiBones);
  // One flag speaks for all bones, so it has to be known before the first bone is written.
  bool bWeights = HasVertexWeights();
  kStream.WriteBool(bWeights);
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    BoneRecord& kBone = m_pkBoneData[b];
    NiSaveTransform(kStream, kBone.m_kSkinToBone);
    kStream.WriteValue(kBone.m_kBound.m_kCenter.x);
    kStream.WriteValue(kBone.m_kBound.m_kCenter.y);
    kStream.WriteValue(kBone.m_kBound.m_kCenter.z);
    kStream.WriteValue(kBone.m_kBound.m_fRadius);
    kStream.WriteValue(kBone.m_usVerts);
    if (!bWeights) continue;
    for (uint16_t i = 0; i < kBone.m_usVerts; ++i) {
      // A bone whose weights were released while others kept theirs saves
      // zero entries rather than nothing, so the block stays readable.
      VertexWeight kWeight = kBone.m_pkBoneVertData ? kBone.m_pkBoneVertData[i] : VertexWeight();
      kStream.WriteValue(kWeight.m_usVert);
      kStream.WriteValue(kWeight.m_fWeight);
    }
  }
}

bool NiSkinData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiSkinData*>(pkOther);
  // Transforms, bounds and weights are compared exactly, without tolerance. The attached partition
  // takes no part.
  if (m_kRootParentToSkin != pkData->m_kRootParentToSkin || m_uiBones != pkData->m_uiBones) return false;
  for (uint32_t b = 0; b < m_uiBones; ++b) {
    const BoneRecord& kA = m_pkBoneData[b];
    const BoneRecord& kB = pkData->m_pkBoneData[b];
    if (kA.m_kSkinToBone != kB.m_kSkinToBone || kA.m_kBound != kB.m_kBound || !SameWeights(kA, kB)) return false;
  }
  return true;
}

void NiSkinData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
