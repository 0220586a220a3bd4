/*
 * Splits a skinned mesh into partitions, each with a limited list of bones, and joins, loads,
 * saves and compares those partitions. BuildPartitions runs the stages of PartitionBuild in a
 * fixed order: gather weights and triangles, trim bones to the limits, form and merge bone sets,
 * assign triangles, then fill one partition per set. CombinePartitions groups neighbouring
 * partitions and has PartitionJoin write each group as one. Both finish a new array before
 * SetPartitions replaces the old one, so a failure leaves the object's partitions as they were.
 * Loading, by contrast, drops the old partitions first.
 */
#include "engine/scene/NiSkinPartition.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSkinPartition, NiObject);

namespace {

// Each byte holds one part of the version (0x12 is 18), so versions can be compared as plain
// integers.
constexpr uint32_t VERSION_ARRAY_FLAGS = 0x0A000112;  // 10.0.1.18
// Five counts and the bone palette flag.
constexpr uint32_t PARTITION_MIN_BYTES = 5 * 2 + 1;
constexpr uint32_t MAX_COMBINED_PARTITIONS = 256;
// Written where a joined palette has no place for a bone. A joined partition has at most 255
// bones, so real places end at 254 and cannot collide with it.
constexpr uint8_t PALETTE_BONE_NOT_FOUND = 255;

// Allocates and reads an array the file announces (with its flag byte from
// the given version on); null when absent.
template <class T>
T* LoadArray(NiNIFStream& kStream, uint32_t uiCount, bool bFlagged) {
  bool bPresent = true;
  if (bFlagged && !kStream.ReadBool(bPresent)) return nullptr;
  // The count comes from the file, so it is checked against the stream before any memory is
  // allocated for it.
  if (!bPresent || !kStream.CheckArraySize(uiCount, sizeof(T))) return nullptr;
  T* pArray = new T[uiCount];
  kStream.ReadValues(pArray, uiCount);
  return pArray;
}

// Writes the flag byte that LoadArray reads when bFlagged is set; a null array is stored as the
// flag alone.
template <class T>
void SaveArray(NiNIFStream& kStream, const T* pArray, uint32_t uiCount) {
  kStream.WriteBool(pArray != nullptr);
  if (pArray) kStream.WriteValues(pArray, uiCount);
}

// A null array equals only another null array. Contents are compared byte by byte, so floats must
// match in their bits: 0.0 and -0.0 count as different.
template <class T>
bool SameArray(const T* pA, const T* pB, uint32_t uiCount) {
  if (!pA || !pB) return pA == pB;
  return uiCount == 0 || std::memcmp(pA, pB, uiCount * sizeof(T)) == 0;
}

// The caller owns the result and frees it with delete[]. An empty vector still gives a non-null
// pointer, so an array without elements counts as present in SaveArray and CanCombine.
template <class T>
T* CopyArray(const std::vector<T>& kValues) {
  T* pArray = new T[kValues.size()];
  std::copy(kValues.begin(), kValues.end(), pArray);
  return pArray;
}

// Working records of the build.
struct BoneWeight {
  uint32_t m_uiBone;
  float m_fWeight;
};
using WeightList = std::vector<BoneWeight>;
// Ascending, without duplicates.
using BoneSet = std::vector<uint16_t>;
using Triangle = std::array<uint16_t, 3>;

// Scales the weights to a sum of one. A vertex without weights stays empty.
void Normalize(WeightList& kList) {
  if (kList.empty()) return;
  float fSum = 0.0f;
  for (const BoneWeight& kPair : kList) fSum += kPair.m_fWeight;
  float fScale = 1.0f / fSum;
  for (BoneWeight& kPair : kList) kPair.m_fWeight *= fScale;
}

// Compares position by position, so both lists must be in the same order. GatherWeights leaves
// them ascending by bone and RemoveBone keeps that order; LimitVertexWeights may reorder a list
// and therefore has to run after the last use of this.
bool SameBones(const WeightList& kA, const WeightList& kB) {
  if (kA.size() != kB.size()) return false;
  for (size_t i = 0; i < kA.size(); ++i) {
    if (kA[i].m_uiBone != kB[i].m_uiBone) return false;
  }
  return true;
}

// Judged by index alone: three different vertices at one position do not count as degenerate. Such
// triangles are skipped by every stage and end up in no partition.
bool IsDegenerate(const Triangle& kTri) { return kTri[0] == kTri[1] || kTri[1] == kTri[2] || kTri[0] == kTri[2]; }

// kSet must be ascending for the binary search. An empty kBones is held by any set, which covers
// triangles whose vertices have no weights.
bool HoldsAll(const BoneSet& kSet, const BoneSet& kBones) {
  for (uint16_t usBone : kBones) {
    if (!std::binary_search(kSet.begin(), kSet.end(), usBone)) return false;
  }
  return true;
}

// Bone -> largest weight among a triangle's vertices: 37 chained buckets,
// new entries at the head; iterated bucket by bucket from the head. The
// order decides which of equally light bones goes first.
class TriangleBoneMap {
 public:
  // Starts from scratch on each call, so one map can serve all triangles in turn.
  void Fill(const std::vector<WeightList>& kLists, const Triangle& kTri) {
    for (auto& kBucket : m_akBuckets) kBucket.clear();
    m_uiCount = 0;
    for (uint16_t usVertex : kTri) {
      for (const BoneWeight& kPair : kLists[usVertex]) Raise(kPair);
    }
  }
  uint32_t GetCount() const { return m_uiCount; }
  // Walking a bucket backwards visits the newest entry first, and the strict comparison keeps the
  // first of equal weights. Bones 3 and 40 share bucket 3 (40 % 37 = 3); if 40 was added later and
  // both weigh 0.1, 40 is picked. Returns 0 when the map is empty.
  uint32_t LightestBone() const {
    float fSmallest = FLT_MAX;
    uint32_t uiPick = 0;
    for (const auto& kBucket : m_akBuckets) {
      for (auto kIt = kBucket.rbegin(); kIt != kBucket.rend(); ++kIt) {
        if (kIt->m_fWeight < fSmallest) {
          fSmallest = kIt->m_fWeight;
          uiPick = kIt->m_uiBone;
        }
      }
    }
    return uiPick;
  }

 private:
  static constexpr uint32_t BUCKETS = 37;

  // Keeps one entry per bone with its largest weight, so a bone that matters much to a single
  // vertex is not taken for a light one. Raising a weight leaves the entry's place in the bucket
  // unchanged.
  void Raise(const BoneWeight& kPair) {
    auto& kBucket = m_akBuckets[kPair.m_uiBone % BUCKETS];
    for (BoneWeight& kEntry : kBucket) {
      if (kEntry.m_uiBone == kPair.m_uiBone) {
        kEntry.m_fWeight = std::max(kEntry.m_fWeight, kPair.m_fWeight);
        return;
      }
    }
    kBucket.push_back(kPair);
    ++m_uiCount;
  }

  std::array<std::vector<BoneWeight>, BUCKETS> m_akBuckets;
  uint32_t m_uiCount = 0;
};

// The state of one BuildPartitions call.
class PartitionBuild {
 public:
  // uiN limits the bones of a partition and uiM the weights of a vertex. The mesh data is held by
  // reference and must outlive this object; m_kLists has one weight list per mesh vertex.
  PartitionBuild(const NiTriBasedGeomData& kData, uint32_t uiN, uint32_t uiM)
      : m_kData(kData), m_uiN(uiN), m_uiM(uiM), m_kLists(kData.GetVertexCount()) {}

  bool GatherWeights(const NiSkinData& kSkinData);
  bool GatherTriangles();
  bool LimitTriangleBones();
  void LimitVertexWeights();
  void FormBoneSets();
  void MergeBoneSets();
  bool AssignTriangles();
  void FillPartition(uint32_t uiSet, NiSkinPartition::Partition& kPartition, bool bForcePalette) const;
  uint32_t GetSetCount() const { return static_cast<uint32_t>(m_kSets.size()); }

 private:
  BoneSet TriangleBones(const Triangle& kTri) const;
  // v and every vertex at its position whose list names the same bones.
  std::vector<uint16_t> Twins(uint16_t usVertex, const uint16_t* pusSorted, const uint16_t* pusPlace) const;
  bool RemoveBone(const std::vector<uint16_t>& kVertices, uint32_t uiBone);
  void RemoveSet(size_t stSlot);
  void FillPaletteRow(const WeightList& kList, const BoneSet& kSet, float* pfWeights, uint8_t* pucPalette) const;

  // Read by several stages, so it has to stay unchanged for the whole build.
  const NiTriBasedGeomData& m_kData;
  uint32_t m_uiN;
  uint32_t m_uiM;
  std::vector<WeightList> m_kLists;
  std::vector<Triangle> m_kTriangles;
  std::vector<BoneSet> m_kSets;
  // Runs parallel to m_kSets and is true for a set that has received a triangle; both must be
  // shortened together.
  std::vector<bool> m_kMarked;
  // Set slot of each triangle, -1 for none.
  std::vector<int32_t> m_kTriangleSet;
};

bool PartitionBuild::GatherWeights(const NiSkinData& kSkinData) {
  // Bone indices are stored as 16 bits.
  if (kSkinData.GetBoneCount() > 0x10000) return false;
  // Going through the bones in ascending order leaves each vertex's list ascending by bone, which
  // SameBones relies on.
  for (uint32_t b = 0; b < kSkinData.GetBoneCount(); ++b) {
    const NiSkinData::BoneRecord& kBone = kSkinData.GetBoneData()[b];
    if (!kBone.m_pkBoneVertData) continue;
    for (uint16_t i = 0; i < kBone.m_usVerts; ++i) {
      const NiSkinData::VertexWeight& kWeight = kBone.m_pkBoneVertData[i];
      // A weight for a vertex the mesh does not have ends the build instead of writing past the
      // lists.
      if (kWeight.m_usVert >= m_kLists.size()) return false;
      m_kLists[kWeight.m_usVert].push_back({b, kWeight.m_fWeight});
    }
  }
  for (WeightList& kList : m_kLists) Normalize(kList);
  return true;
}

bool PartitionBuild::GatherTriangles() {
  m_kTriangles.resize(m_kData.GetTriangleCount());
  for (uint16_t t = 0; t < m_kData.GetTriangleCount(); ++t) {
    Triangle& kTri = m_kTriangles[t];
    if (!m_kData.GetTriangleIndices(t, kTri[0], kTri[1], kTri[2])) return false;
  }
  return true;
}

std::vector<uint16_t> PartitionBuild::Twins(uint16_t usVertex, const uint16_t* pusSorted,
                                            const uint16_t* pusPlace) const {
  const NiPoint3* pkVerts = m_kData.GetVertices();
  const NiPoint3& kPosition = pkVerts[usVertex];
  std::vector<uint16_t> kTwins{usVertex};
  // Returns false at the first vertex with another position, which ends the scan in that
  // direction. A vertex at the same position with other bones is passed over, but the scan goes on
  // behind it.
  auto kVisit = [&](uint16_t usOther) {
    if (pkVerts[usOther] != kPosition) return false;
    if (SameBones(m_kLists[usOther], m_kLists[usVertex])) kTwins.push_back(usOther);
    return true;
  };
  // pusPlace gives a vertex's place in pusSorted, where equal positions lie side by side, so
  // looking both ways from that place finds them all. The signed counter lets this loop end below
  // zero.
  for (int32_t k = static_cast<int32_t>(pusPlace[usVertex]) - 1; k >= 0 && kVisit(pusSorted[k]); --k) {
  }
  for (uint32_t k = pusPlace[usVertex] + 1u; k < m_kData.GetVertexCount() && kVisit(pusSorted[k]); ++k) {
  }
  return kTwins;
}

// Takes the bone from each listed vertex and spreads its share over the remaining weights: 0.6,
// 0.3 and 0.1 without the last become about 0.667 and 0.333. Returns false when a vertex would
// lose its only bone; the lists changed up to then stay changed.
bool PartitionBuild::RemoveBone(const std::vector<uint16_t>& kVertices, uint32_t uiBone) {
  for (uint16_t usVertex : kVertices) {
    WeightList& kList = m_kLists[usVertex];
    auto kIt = std::find_if(kList.begin(), kList.end(), [&](const BoneWeight& kP) { return kP.m_uiBone == uiBone; });
    // Vertices of one triangle can be twins of each other, so the bone may already be gone from
    // this list.
    if (kIt == kList.end()) continue;
    kList.erase(kIt);
    if (kList.empty()) return false;
    Normalize(kList);
  }
  return true;
}

// Removes the lightest bones of each triangle until its three vertices together use at most N.
// Lists only lose bones here, so a triangle dealt with earlier stays within the limit when a later
// one changes a shared vertex.
bool PartitionBuild::LimitTriangleBones() {
  if (!m_kData.GetVertices() && m_kData.GetVertexCount()) return false;
  uint16_t* pusSorted = nullptr;
  uint16_t* pusPlace = nullptr;
  m_kData.BuildSortedIndex(NiGeometryData::SORT_POSITIONS, pusSorted, pusPlace);
  // The sorted index arrays belong to the caller; the smart pointers free them on each return
  // path.
  std::unique_ptr<uint16_t[]> spSorted(pusSorted);
  std::unique_ptr<uint16_t[]> spPlace(pusPlace);
  TriangleBoneMap kMap;
  for (const Triangle& kTri : m_kTriangles) {
    if (IsDegenerate(kTri)) continue;
    kMap.Fill(m_kLists, kTri);
    // The test before the subtraction keeps the unsigned value from wrapping when the triangle has
    // fewer than N bones.
    uint32_t uiExcess = kMap.GetCount() > m_uiN ? kMap.GetCount() - m_uiN : 0;
    for (uint32_t i = 0; i < uiExcess; ++i) {
      uint32_t uiBone = kMap.LightestBone();
      for (uint16_t usVertex : kTri) {
        // Twins lose the bone together, so vertices duplicated at one position keep matching bone
        // lists and do not drift apart when the skin deforms.
        if (!RemoveBone(Twins(usVertex, pusSorted, pusPlace), uiBone)) return false;
      }
      // Normalizing has raised the remaining weights, so the largest ones must be collected again
      // before the next lightest bone is chosen.
      kMap.Fill(m_kLists, kTri);
    }
  }
  return true;
}

void PartitionBuild::LimitVertexWeights() {
  for (WeightList& kList : m_kLists) {
    if (kList.size() <= m_uiM) continue;
    // The stable sort keeps equal weights in ascending bone order, so the lower bone index
    // survives a tie at the cut. With M = 3, weights 0.5, 0.3, 0.15 and 0.05 lose the last and are
    // divided by 0.95.
    std::stable_sort(kList.begin(), kList.end(),
                     [](const BoneWeight& kA, const BoneWeight& kB) { return kA.m_fWeight > kB.m_fWeight; });
    kList.resize(m_uiM);
    Normalize(kList);
  }
}

// Sorting and removing duplicates gives the form a BoneSet must have for the binary search in
// HoldsAll and for std::set_union. The cast loses nothing because GatherWeights refuses more than
// 65536 bones.
BoneSet PartitionBuild::TriangleBones(const Triangle& kTri) const {
  BoneSet kSet;
  for (uint16_t usVertex : kTri) {
    for (const BoneWeight& kPair : m_kLists[usVertex]) kSet.push_back(static_cast<uint16_t>(kPair.m_uiBone));
  }
  std::sort(kSet.begin(), kSet.end());
  kSet.erase(std::unique(kSet.begin(), kSet.end()), kSet.end());
  return kSet;
}

// The last set moves into the freed slot.
void PartitionBuild::RemoveSet(size_t stSlot) {
  if (stSlot + 1 != m_kSets.size()) m_kSets[stSlot] = std::move(m_kSets.back());
  m_kSets.pop_back();
}

// Collects the bone sets of the triangles such that no set contains another. With {1,2} and {2,3}
// stored, a new {1,2,3} removes both and is added; a following {1,3} is already covered and
// dropped.
void PartitionBuild::FormBoneSets() {
  for (const Triangle& kTri : m_kTriangles) {
    if (IsDegenerate(kTri)) continue;
    BoneSet kNew = TriangleBones(kTri);
    bool bCovered = false;
    for (size_t k = 0; k < m_kSets.size() && !bCovered;) {
      // After a removal k stays where it is, because the slot now holds the former last set, which
      // has not been tested yet.
      if (HoldsAll(m_kSets[k], kNew)) bCovered = true;
      else if (HoldsAll(kNew, m_kSets[k])) RemoveSet(k);
      else ++k;
    }
    if (!bCovered) m_kSets.push_back(std::move(kNew));
  }
}

// Greedy merge: each round joins the pair that shares the most bones among those whose union fits
// N, until no pair fits. Every round removes at least one set, so the loop ends.
void PartitionBuild::MergeBoneSets() {
  for (;;) {
    size_t stBestI = 0, stBestJ = 0;
    // Starting at -1 lets pairs without a common bone (score 0) be merged too, as long as they
    // fit.
    int64_t iBestScore = -1;
    BoneSet kBestUnion;
    for (size_t i = 0; i < m_kSets.size(); ++i) {
      for (size_t j = i + 1; j < m_kSets.size(); ++j) {
        BoneSet kUnion;
        std::set_union(m_kSets[i].begin(), m_kSets[i].end(), m_kSets[j].begin(), m_kSets[j].end(),
                       std::back_inserter(kUnion));
        if (kUnion.size() > m_uiN) continue;
        // The score is the number of shared bones. {1,2,3} and {2,3,4} have a union of four, so 3
        // + 3 - 4 = 2. On equal scores the pair found first stays.
        int64_t iScore = static_cast<int64_t>(m_kSets[i].size() + m_kSets[j].size() - kUnion.size());
        if (iScore <= iBestScore) continue;
        iBestScore = iScore;
        stBestI = i;
        stBestJ = j;
        kBestUnion = std::move(kUnion);
      }
    }
    if (iBestScore < 0) return;
    m_kSets[stBestI] = std::move(kBestUnion);
    // stBestJ is greater than stBestI, so the merged set is not in the last slot here and does not
    // move.
    RemoveSet(stBestJ);
    // The union may contain sets that neither of its two parts contained; they are dropped so that
    // no set lies within another.
    for (size_t k = 0; k < m_kSets.size();) {
      if (k == stBestI || !HoldsAll(m_kSets[stBestI], m_kSets[k])) {
        ++k;
        continue;
      }
      // If the merged set is the last one, RemoveSet moves it into slot k, and its index has to
      // follow before that happens.
      if (stBestI == m_kSets.size() - 1) stBestI = k;
      RemoveSet(k);
    }
  }
}

// Gives each triangle a set that holds all its bones, preferring one already in use, and then
// drops unused sets. A new set is opened only when no used one fits, which keeps the number of
// partitions low.
bool PartitionBuild::AssignTriangles() {
  m_kMarked.assign(m_kSets.size(), false);
  m_kTriangleSet.assign(m_kTriangles.size(), -1);
  for (size_t t = 0; t < m_kTriangles.size(); ++t) {
    if (IsDegenerate(m_kTriangles[t])) continue;
    BoneSet kBones = TriangleBones(m_kTriangles[t]);
    int32_t iFree = -1;
    for (size_t k = 0; k < m_kSets.size() && m_kTriangleSet[t] < 0; ++k) {
      if (!HoldsAll(m_kSets[k], kBones)) continue;
      if (m_kMarked[k]) m_kTriangleSet[t] = static_cast<int32_t>(k);
      else if (iFree < 0) iFree = static_cast<int32_t>(k);
    }
    if (m_kTriangleSet[t] >= 0) continue;
    // Merging replaces sets only by larger ones that contain them, so a fitting set exists as long
    // as the weight lists have not changed since FormBoneSets.
    if (iFree < 0) return false;
    m_kMarked[iFree] = true;
    m_kTriangleSet[t] = iFree;
  }
  for (size_t k = 0; k < m_kSets.size();) {
    if (m_kMarked[k]) {
      ++k;
      continue;
    }
    int32_t iLast = static_cast<int32_t>(m_kSets.size() - 1);
    // Repeats on the marks and the triangles' slot numbers what RemoveSet does to the sets.
    // Without the renumbering below, triangles of the last set would point past the end.
    m_kMarked[k] = m_kMarked[iLast];
    m_kMarked.pop_back();
    for (int32_t& iSet : m_kTriangleSet) {
      if (iSet == iLast) iSet = static_cast<int32_t>(k);
    }
    RemoveSet(k);
  }
  return true;
}

// The vertex's pairs with their palette places, completed with (0, 0) up
// to M, written heaviest first (the earliest wins equal weights).
void PartitionBuild::FillPaletteRow(const WeightList& kList, const BoneSet& kSet, float* pfWeights,
                                    uint8_t* pucPalette) const {
  std::vector<std::pair<float, uint8_t>> kEntries;
  for (const BoneWeight& kPair : kList) {
    // The search finds the exact bone, because the vertex belongs to a triangle whose set holds
    // all its bones. Sets have at most 255 bones, so the place fits a byte.
    auto kIt = std::lower_bound(kSet.begin(), kSet.end(), static_cast<uint16_t>(kPair.m_uiBone));
    kEntries.emplace_back(kPair.m_fWeight, static_cast<uint8_t>(kIt - kSet.begin()));
  }
  // LimitVertexWeights has left at most M entries, so this only adds and cuts nothing.
  kEntries.resize(m_uiM, {0.0f, 0});
  for (uint32_t i = 0; i < m_uiM; ++i) {
    size_t stPick = 0;
    for (size_t k = 1; k < kEntries.size(); ++k) {
      if (kEntries[k].first > kEntries[stPick].first) stPick = k;
    }
    pfWeights[i] = kEntries[stPick].first;
    pucPalette[i] = kEntries[stPick].second;
    kEntries.erase(kEntries.begin() + static_cast<std::ptrdiff_t>(stPick));
  }
}

// Must run after AssignTriangles, which settles the slot numbers that uiSet refers to. The
// partition receives newly allocated arrays that it owns.
void PartitionBuild::FillPartition(uint32_t uiSet, NiSkinPartition::Partition& kPartition, bool bForcePalette) const {
  const BoneSet& kSet = m_kSets[uiSet];
  uint32_t uiBones = std::max<uint32_t>(static_cast<uint32_t>(kSet.size()), m_uiM);
  std::vector<uint16_t> kBones(kSet);
  // A set with fewer than M bones is filled up with bone 0, so the bone list can repeat that bone.
  kBones.resize(uiBones, 0);
  kPartition.m_usBones = static_cast<uint16_t>(uiBones);
  kPartition.m_pusBones = CopyArray(kBones);

  // Maps mesh vertices to partition vertices, numbered in order of first use. Triangles (7,3,9)
  // and (9,3,4) give the vertex map 7,3,9,4 and the indices 0,1,2,2,1,3.
  std::vector<int32_t> kPartitionVertex(m_kLists.size(), -1);
  std::vector<uint16_t> kVertexMap;
  std::vector<uint16_t> kIndices;
  for (size_t t = 0; t < m_kTriangles.size(); ++t) {
    if (m_kTriangleSet[t] != static_cast<int32_t>(uiSet)) continue;
    for (uint16_t usVertex : m_kTriangles[t]) {
      if (kPartitionVertex[usVertex] < 0) {
        kPartitionVertex[usVertex] = static_cast<int32_t>(kVertexMap.size());
        kVertexMap.push_back(usVertex);
      }
      kIndices.push_back(static_cast<uint16_t>(kPartitionVertex[usVertex]));
    }
  }
  kPartition.m_usTriangles = static_cast<uint16_t>(kIndices.size() / 3);
  kPartition.m_usVertices = static_cast<uint16_t>(kVertexMap.size());
  kPartition.m_pusVertexMap = CopyArray(kVertexMap);
  kPartition.m_pusTriList = CopyArray(kIndices);

  // With N equal to M no palette is needed: each row has one column per bone of the partition, and
  // the column itself names the bone.
  bool bPalette = m_uiN != m_uiM;
  uint32_t uiPerVertex = bPalette ? m_uiM : uiBones;
  kPartition.m_usBonesPerVertex = static_cast<uint16_t>(uiPerVertex);
  uint32_t uiEntries = kPartition.m_usVertices * uiPerVertex;
  // The parentheses zero the array; the rows without a palette rely on it, since only the columns
  // of the vertex's own bones are written.
  kPartition.m_pfWeights = new float[uiEntries]();
  if (bPalette || bForcePalette) kPartition.m_pucBonePalette = new uint8_t[uiEntries]();
  for (uint32_t v = 0; v < kPartition.m_usVertices; ++v) {
    const WeightList& kList = m_kLists[kVertexMap[v]];
    float* pfRow = kPartition.m_pfWeights + v * uiPerVertex;
    uint8_t* pucRow = kPartition.m_pucBonePalette ? kPartition.m_pucBonePalette + v * uiPerVertex : nullptr;
    if (bPalette) {
      FillPaletteRow(kList, kSet, pfRow, pucRow);
      continue;
    }
    // Weights go to their bone's column. For set {2,5,9} with M = 4, a vertex with 0.7 on bone 5
    // and 0.3 on bone 9 gets the row 0, 0.7, 0.3, 0.
    for (const BoneWeight& kPair : kList) {
      auto kIt = std::lower_bound(kSet.begin(), kSet.end(), static_cast<uint16_t>(kPair.m_uiBone));
      pfRow[kIt - kSet.begin()] = kPair.m_fWeight;
    }
    // A forced palette merely repeats the column numbers 0, 1, 2 and so on.
    for (uint32_t i = 0; pucRow && i < uiPerVertex; ++i) pucRow[i] = static_cast<uint8_t>(i);
  }
}

// Joins consecutive partitions into one.
class PartitionJoin {
 public:
  // The sources are a slice of the owner's partition array and are only read. They should have
  // passed CanCombine, as the methods use their arrays without null checks.
  PartitionJoin(const NiSkinPartition::Partition* pkSources, uint32_t uiSources, uint32_t uiN, uint32_t uiM)
      : m_pkSources(pkSources), m_uiSources(uiSources), m_uiN(uiN), m_uiM(uiM) {}

  // False when the joined counts do not fit 16 bits.
  bool Fill(NiSkinPartition::Partition& kJoined) const;

  // The bones of the partition not yet in the list, in its order.
  static std::vector<uint16_t> NewBones(const std::vector<uint16_t>& kBones,
                                        const NiSkinPartition::Partition& kPartition) {
    // Also checked against itself, because a partition's bone list may repeat a bone.
    std::vector<uint16_t> kNew;
    for (uint16_t i = 0; i < kPartition.m_usBones; ++i) {
      uint16_t usBone = kPartition.m_pusBones[i];
      if (std::find(kBones.begin(), kBones.end(), usBone) == kBones.end() &&
          std::find(kNew.begin(), kNew.end(), usBone) == kNew.end()) {
        kNew.push_back(usBone);
      }
    }
    return kNew;
  }

 private:
  std::vector<uint16_t> JoinedBones() const;
  void FillWeights(const std::vector<uint16_t>& kBones, std::vector<float>& kWeights,
                   std::vector<uint8_t>& kPalette) const;
  bool FillIndices(NiSkinPartition::Partition& kJoined) const;

  const NiSkinPartition::Partition* m_pkSources;
  uint32_t m_uiSources;
  uint32_t m_uiN;
  uint32_t m_uiM;
};

std::vector<uint16_t> PartitionJoin::JoinedBones() const {
  std::vector<uint16_t> kBones;
  for (uint32_t s = 0; s < m_uiSources; ++s) {
    std::vector<uint16_t> kNew = NewBones(kBones, m_pkSources[s]);
    kBones.insert(kBones.end(), kNew.begin(), kNew.end());
  }
  return kBones;
}

// Rows of M weights; a source with fewer weights per vertex is completed
// with zeros. With a palette, each weight names its bone's joined place.
void PartitionJoin::FillWeights(const std::vector<uint16_t>& kBones, std::vector<float>& kWeights,
                                std::vector<uint8_t>& kPalette) const {
  bool bPalette = m_uiM < m_uiN;
  for (uint32_t s = 0; s < m_uiSources; ++s) {
    const NiSkinPartition::Partition& kSource = m_pkSources[s];
    uint32_t uiPerVertex = kSource.m_usBonesPerVertex;
    for (uint32_t v = 0; v < kSource.m_usVertices; ++v) {
      for (uint32_t j = 0; j < m_uiM; ++j) {
        // CanCombine ensures that no source has more than M weights per vertex, so rows are filled
        // up but never cut.
        if (j >= uiPerVertex) {
          kWeights.push_back(0.0f);
          if (bPalette) kPalette.push_back(0);
          continue;
        }
        uint32_t uiEntry = v * uiPerVertex + j;
        kWeights.push_back(kSource.m_pfWeights[uiEntry]);
        if (!bPalette) continue;
        // A source without a palette names bones by column. The place is turned into a bone and
        // then into its joined place: with source bones {9,2} and joined bones {2,5,9}, place 0 is
        // bone 9 and becomes 2.
        uint32_t uiPlace = kSource.m_pucBonePalette ? kSource.m_pucBonePalette[uiEntry] : j;
        auto kIt = uiPlace < kSource.m_usBones ? std::find(kBones.begin(), kBones.end(), kSource.m_pusBones[uiPlace])
                                               : kBones.end();
        kPalette.push_back(kIt == kBones.end() ? PALETTE_BONE_NOT_FOUND : static_cast<uint8_t>(kIt - kBones.begin()));
      }
    }
  }
}

// Joins the index lists in source order, shifting each by the vertices before it. Sources of one
// strip each become a single strip, several strips keep their separate lengths, and triangle lists
// are simply appended.
bool PartitionJoin::FillIndices(NiSkinPartition::Partition& kJoined) const {
  // The first source can speak for all, since CanCombine refuses a mix of strips and triangle
  // lists.
  bool bStrips = m_pkSources[0].m_usStrips > 0;
  bool bSingleStrips = bStrips;
  for (uint32_t s = 0; s < m_uiSources; ++s) bSingleStrips = bSingleStrips && m_pkSources[s].m_usStrips == 1;
  std::vector<uint16_t> kIndices;
  std::vector<uint16_t> kStripLengths;
  uint32_t uiTriangles = 0;
  uint32_t uiOffset = 0;
  for (uint32_t s = 0; s < m_uiSources; ++s) {
    const NiSkinPartition::Partition& kSource = m_pkSources[s];
    uint32_t uiCount = kSource.GetIndexCount();
    if (bSingleStrips && s > 0 && uiCount > 0) {
      // Degenerate triangles stitch the strips; an odd strip needs one more
      // to keep the winding.
      kIndices.push_back(kIndices.back());
      kIndices.push_back(static_cast<uint16_t>(kSource.m_pusTriList[0] + uiOffset));
      // Keeps each strip starting at an even position. Strip 0 1 2 followed by 3 4 5 becomes 0 1 2
      // 2 3 3 3 4 5, where the second strip begins at position 6.
      if (m_pkSources[s - 1].m_usTriangles % 2 == 1) kIndices.push_back(kIndices.back());
    }
    for (uint32_t i = 0; i < uiCount; ++i) kIndices.push_back(static_cast<uint16_t>(kSource.m_pusTriList[i] + uiOffset));
    for (uint16_t i = 0; bStrips && !bSingleStrips && i < kSource.m_usStrips; ++i) {
      kStripLengths.push_back(kSource.m_pusStripLengths[i]);
    }
    uiTriangles += kSource.m_usTriangles;
    uiOffset += kSource.m_usVertices;
  }
  if (bSingleStrips) {
    kStripLengths.assign(1, static_cast<uint16_t>(kIndices.size()));
    if (kIndices.size() > UINT16_MAX) return false;
    // A strip of k indices has k - 2 triangles, so the stitching triangles are counted as well:
    // the nine indices above make seven.
    uiTriangles = kIndices.size() >= 2 ? static_cast<uint32_t>(kIndices.size() - 2) : 0;
  } else if (!bStrips) {
    uiTriangles = static_cast<uint32_t>(kIndices.size() / 3);
  }
  if (uiTriangles > UINT16_MAX || kStripLengths.size() > UINT16_MAX) return false;
  kJoined.m_usTriangles = static_cast<uint16_t>(uiTriangles);
  kJoined.m_usStrips = static_cast<uint16_t>(kStripLengths.size());
  kJoined.m_pusTriList = CopyArray(kIndices);
  if (!kStripLengths.empty()) kJoined.m_pusStripLengths = CopyArray(kStripLengths);
  return true;
}

// Vertices are appended without looking for duplicates, so one used by two sources appears twice.
// Vertex map, weights and indices must all follow the same source order. After a false return the
// arrays set so far still belong to kJoined and go with it.
bool PartitionJoin::Fill(NiSkinPartition::Partition& kJoined) const {
  std::vector<uint16_t> kBones = JoinedBones();
  std::vector<uint16_t> kVertexMap;
  for (uint32_t s = 0; s < m_uiSources; ++s) {
    const NiSkinPartition::Partition& kSource = m_pkSources[s];
    kVertexMap.insert(kVertexMap.end(), kSource.m_pusVertexMap, kSource.m_pusVertexMap + kSource.m_usVertices);
  }
  // Checked before FillIndices runs, which stores indices shifted by these vertex counts in 16
  // bits. Two sources of 40000 vertices would be refused here.
  if (kVertexMap.size() > UINT16_MAX) return false;
  std::vector<float> kWeights;
  std::vector<uint8_t> kPalette;
  FillWeights(kBones, kWeights, kPalette);
  kJoined.m_usBones = static_cast<uint16_t>(kBones.size());
  kJoined.m_usVertices = static_cast<uint16_t>(kVertexMap.size());
  kJoined.m_usBonesPerVertex = static_cast<uint16_t>(m_uiM);
  kJoined.m_pusBones = CopyArray(kBones);
  kJoined.m_pusVertexMap = CopyArray(kVertexMap);
  kJoined.m_pfWeights = CopyArray(kWeights);
  if (m_uiM < m_uiN) kJoined.m_pucBonePalette = CopyArray(kPalette);
  return FillIndices(kJoined);
}

}  // namespace

NiSkinPartition::Partition::~Partition() { ReleaseArrays(); }

void NiSkinPartition::Partition::ReleaseArrays() {
  delete[] m_pusBones;
  delete[] m_pfWeights;
  delete[] m_pusVertexMap;
  delete[] m_pucBonePalette;
  delete[] m_pusTriList;
  delete[] m_pusStripLengths;
  // Cleared because the partition may be loaded again after this, and the destructor calls it once
  // more; deleting null does nothing.
  m_pusBones = m_pusVertexMap = m_pusTriList = m_pusStripLengths = nullptr;
  m_pfWeights = nullptr;
  m_pucBonePalette = nullptr;
}

// Without strips, three indices per triangle; with strips, the sum of their lengths, so
// m_pusStripLengths must be set before this is asked. A missing length array counts as no indices.
uint32_t NiSkinPartition::Partition::GetIndexCount() const {
  if (m_usStrips == 0) return 3u * m_usTriangles;
  uint32_t uiCount = 0;
  for (uint16_t i = 0; m_pusStripLengths && i < m_usStrips; ++i) uiCount += m_pusStripLengths[i];
  return uiCount;
}

bool NiSkinPartition::Partition::IsEqual(const Partition& kOther) const {
  // The counts are compared first because they give the sizes for the array comparisons; with
  // different counts those could read past the shorter array.
  if (m_usVertices != kOther.m_usVertices || m_usTriangles != kOther.m_usTriangles || m_usBones != kOther.m_usBones ||
      m_usStrips != kOther.m_usStrips || m_usBonesPerVertex != kOther.m_usBonesPerVertex) {
    return false;
  }
  uint32_t uiEntries = GetWeightCount();
  return SameArray(m_pusBones, kOther.m_pusBones, m_usBones) &&
         SameArray(m_pusVertexMap, kOther.m_pusVertexMap, m_usVertices) &&
         SameArray(m_pfWeights, kOther.m_pfWeights, uiEntries) &&
         (m_usStrips == 0 || SameArray(m_pusStripLengths, kOther.m_pusStripLengths, m_usStrips)) &&
         GetIndexCount() == kOther.GetIndexCount() && SameArray(m_pusTriList, kOther.m_pusTriList, GetIndexCount()) &&
         SameArray(m_pucBonePalette, kOther.m_pucBonePalette, uiEntries);
}

void NiSkinPartition::Partition::LoadFromStream(NiNIFStream& kStream) {
  ReleaseArrays();
  // Older files store vertex map, weights and indices without a flag. Bones and strip lengths have
  // none in any version, while the palette has one in all of them.
  bool bFlagged = kStream.GetFileVersion() >= VERSION_ARRAY_FLAGS;
  kStream.ReadValue(m_usVertices);
  kStream.ReadValue(m_usTriangles);
  kStream.ReadValue(m_usBones);
  kStream.ReadValue(m_usStrips);
  kStream.ReadValue(m_usBonesPerVertex);
  uint32_t uiEntries = GetWeightCount();
  m_pusBones = LoadArray<uint16_t>(kStream, m_usBones, false);
  m_pusVertexMap = LoadArray<uint16_t>(kStream, m_usVertices, bFlagged);
  m_pfWeights = LoadArray<float>(kStream, uiEntries, bFlagged);
  // Must come before GetIndexCount, which adds up these lengths to find how many indices follow.
  if (m_usStrips > 0) m_pusStripLengths = LoadArray<uint16_t>(kStream, m_usStrips, false);
  uint32_t uiIndices = GetIndexCount();
  m_pusTriList = LoadArray<uint16_t>(kStream, uiIndices, bFlagged);
  m_pucBonePalette = LoadArray<uint8_t>(kStream, uiEntries, true);
  if (kStream.LoadFailed()) return;
  // Indices and palette entries are checked once here, so that later code can use them to address
  // vertices and bones.
  for (uint32_t i = 0; m_pusTriList && i < uiIndices; ++i) {
    if (m_pusTriList[i] >= m_usVertices) {
      kStream.SetDamaged("Skin partition index past its vertices.");
      return;
    }
  }
  for (uint32_t i = 0; m_pucBonePalette && i < uiEntries; ++i) {
    if (m_pucBonePalette[i] >= m_usBones) {
      kStream.SetDamaged("Skin partition palette entry past its bones.");
      return;
    }
  }
}

// Writes the fields in the order LoadFromStream reads them, with flags as expected from
// VERSION_ARRAY_FLAGS on. Any change of order has to be made in both.
void NiSkinPartition::Partition::SaveToStream(NiNIFStream& kStream) const {
  kStream.WriteValue(m_usVertices);
  kStream.WriteValue(m_usTriangles);
  kStream.WriteValue(m_usBones);
  kStream.WriteValue(m_usStrips);
  kStream.WriteValue(m_usBonesPerVertex);
  kStream.WriteValues(m_pusBones, m_usBones);
  uint32_t uiEntries = GetWeightCount();
  SaveArray(kStream, m_pusVertexMap, m_usVertices);
  SaveArray(kStream, m_pfWeights, uiEntries);
  if (m_usStrips > 0) kStream.WriteValues(m_pusStripLengths, m_usStrips);
  SaveArray(kStream, m_pusTriList, GetIndexCount());
  SaveArray(kStream, m_pucBonePalette, uiEntries);
}

NiSkinPartition::~NiSkinPartition() {
  // The renderer is told while the partitions still exist.
  NiRenderer::ReleaseSkinPartition(this);
  delete[] m_pkPartitions;
}

// Takes ownership of the array, which must come from new[] or be null. It must not be the array
// already held, since that is deleted first.
void NiSkinPartition::SetPartitions(Partition* pkPartitions, uint32_t uiPartitions) {
  delete[] m_pkPartitions;
  m_pkPartitions = pkPartitions;
  m_uiPartitions = uiPartitions;
}

bool NiSkinPartition::BuildPartitions(const NiTriBasedGeomData& kData, const NiSkinData& kSkinData,
                                      uint8_t ucBonesPerPartition, uint8_t ucBonesPerVertex, bool bForcePalette) {
  PartitionBuild kBuild(kData, ucBonesPerPartition, ucBonesPerVertex);
  // Each step needs the results of the one before it, and the first failure ends the build.
  if (!kBuild.GatherWeights(kSkinData) || !kBuild.GatherTriangles() || !kBuild.LimitTriangleBones()) return false;
  // Only removes bones, so the triangles stay within the limit set just before. It has to precede
  // FormBoneSets, whose sets should name only bones that are still in use.
  kBuild.LimitVertexWeights();
  kBuild.FormBoneSets();
  kBuild.MergeBoneSets();
  if (!kBuild.AssignTriangles()) return false;
  uint32_t uiPartitions = kBuild.GetSetCount();
  // A mesh without usable triangles gives no partitions and a null array, and still counts as
  // success.
  auto* pkPartitions = uiPartitions ? new Partition[uiPartitions] : nullptr;
  for (uint32_t i = 0; i < uiPartitions; ++i) kBuild.FillPartition(i, pkPartitions[i], bForcePalette);
  SetPartitions(pkPartitions, uiPartitions);
  return true;
}

bool NiSkinPartition::CanCombine(uint32_t uiN, uint32_t uiM) const {
  if (m_uiPartitions == 0 || m_uiPartitions > MAX_COMBINED_PARTITIONS) return false;
  bool bStrips = m_pkPartitions[0].m_usStrips > 0;
  for (uint32_t i = 0; i < m_uiPartitions; ++i) {
    const Partition& kPartition = m_pkPartitions[i];
    // Half of N per partition guarantees that any two neighbours fit together: with N = 8, each
    // may have up to four bones. A partition with m_pkBuffData set is refused, as joining does not
    // carry that pointer over.
    if (kPartition.m_usBones * 2u > uiN || kPartition.m_usBonesPerVertex > uiM || kPartition.m_pkBuffData) return false;
    if ((kPartition.m_usStrips > 0) != bStrips) return false;
    // Only whole partitions can be joined.
    if (!kPartition.m_pusBones || !kPartition.m_pusVertexMap || !kPartition.m_pfWeights || !kPartition.m_pusTriList) {
      return false;
    }
  }
  return true;
}

// Returns true without a change for a single partition, so the result means the partitions are
// usable, not that any were joined.
bool NiSkinPartition::CombinePartitions(uint8_t ucBonesPerPartition, uint8_t ucBonesPerVertex) {
  if (!CanCombine(ucBonesPerPartition, ucBonesPerVertex)) return false;
  if (m_uiPartitions == 1) return true;
  // Consecutive partitions share a group while their bones fit.
  std::vector<uint32_t> kGroupStarts{0};
  std::vector<uint16_t> kBones;
  for (uint32_t i = 0; i < m_uiPartitions; ++i) {
    std::vector<uint16_t> kNew = PartitionJoin::NewBones(kBones, m_pkPartitions[i]);
    // The first test keeps a group from being closed while empty. With N = 8, bones {1,2,3} and
    // {3,4,5} make five; adding {6,7,8,9} would make nine, so the third partition starts a new
    // group.
    if (i > kGroupStarts.back() && kBones.size() + kNew.size() > ucBonesPerPartition) {
      kGroupStarts.push_back(i);
      kBones.clear();
      // Counted again against the emptied list, because the earlier result left out bones that
      // only the previous group had.
      kNew = PartitionJoin::NewBones(kBones, m_pkPartitions[i]);
    }
    kBones.insert(kBones.end(), kNew.begin(), kNew.end());
  }
  // The end marker lets group g run from entry g up to entry g + 1, the last group included.
  kGroupStarts.push_back(m_uiPartitions);
  uint32_t uiGroups = static_cast<uint32_t>(kGroupStarts.size() - 1);
  // Holds the new partitions until all groups are done; an early return frees them and leaves the
  // old ones in place.
  std::unique_ptr<Partition[]> spJoined(new Partition[uiGroups]);
  for (uint32_t g = 0; g < uiGroups; ++g) {
    PartitionJoin kJoin(m_pkPartitions + kGroupStarts[g], kGroupStarts[g + 1] - kGroupStarts[g], ucBonesPerPartition,
                        ucBonesPerVertex);
    if (!kJoin.Fill(spJoined[g])) return false;
  }
  SetPartitions(spJoined.release(), uiGroups);
  return true;
}

void NiSkinPartition::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // Emptied first, so a failed read of the count leaves an object without partitions rather than
  // with old ones.
  SetPartitions(nullptr, 0);
  uint32_t uiPartitions = 0;
  // Each partition takes at least PARTITION_MIN_BYTES in the file, which bounds the count before
  // the array is allocated.
  if (!kStream.ReadValue(uiPartitions) || !kStream.CheckArraySize(uiPartitions, PARTITION_MIN_BYTES)) return;
  SetPartitions(uiPartitions ? new Partition[uiPartitions] : nullptr, uiPartitions);
  // Stops at the first failure; the remaining partitions keep their initial state.
  for (uint32_t i = 0; i < m_uiPartitions && !kStream.LoadFailed(); ++i) m_pkPartitions[i].LoadFromStream(kStream);
}

void NiSkinPartition::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_uiPartitions);
  for (uint32_t i = 0; i < m_uiPartitions; ++i) m_pkPartitions[i].SaveToStream(kStream);
}

bool NiSkinPartition::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  // The cast itself checks nothing and relies on the base comparison to have turned away objects
  // of another type.
  const auto* pkPartition = static_cast<const NiSkinPartition*>(pkOther);
  if (m_uiPartitions != pkPartition->m_uiPartitions) return false;
  // Partitions are compared by position, so the same ones in another order count as different.
  for (uint32_t i = 0; i < m_uiPartitions; ++i) {
    if (!m_pkPartitions[i].IsEqual(pkPartition->m_pkPartitions[i])) return false;
  }
  return true;
}

void NiSkinPartition::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
