// Skin partitions for every skinned mesh of a loaded model, and common
// weights for co-located vertices of skins that lie on top of each other.
#include "engine/optimize/NiSceneOptimizer.h"

#include <algorithm>

#include "engine/animation/NiBoneLODController.h"
#include "engine/optimize/NiOptimizerChildren.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"

namespace {

// A hardware partition needs at least a vertex's four bones; a byte holds
// at most 255.
constexpr uint32_t MIN_BONES_PER_PARTITION = 4;
constexpr uint32_t MAX_BONES_PER_PARTITION = 255;
constexpr uint8_t BONES_PER_VERTEX = 4;

// The "NiBonesPerPartition" integer tag, if the geometry carries one.
const NiIntegerExtraData* BonesPerPartitionTag(const NiTriBasedGeom& kGeometry) {
  const NiFixedString kName("NiBonesPerPartition");
  // Extra data of that name but of another class yields null and so counts as no tag.
  return NiDynamicCast<NiIntegerExtraData>(kGeometry.GetExtraData(kName));
}

// Applied to geometry that MakeSkinPartition leaves without a partition; without model data it
// does nothing.
void MarkVolatile(NiTriBasedGeom& kGeometry) {
  if (NiGeometryData* pkData = kGeometry.GetModelData()) pkData->SetConsistency(NiGeometryData::VOLATILE);
}

// The wide parameter takes both a signed tag value and an unsigned count without wrapping, and the
// clamp comes before the narrowing. So -5 and 0 give 4, 60 stays 60, and 300 gives 255 rather than
// the 44 a bare cast would leave.
uint8_t ClampedBonesPerPartition(int64_t iBones) {
  return static_cast<uint8_t>(std::clamp<int64_t>(iBones, MIN_BONES_PER_PARTITION, MAX_BONES_PER_PARTITION));
}

// One distinct vertex position of a group and the weights it ends with.
struct SharedVertex {
  NiPoint3 m_kPosition;
  // Keyed by bone object, since bone indices are local to each skin and cannot be compared between
  // two of them.
  std::vector<std::pair<NiAVObject*, float>> m_kWeights;
  // Tells a position no vertex has reached yet from one whose weights have all been dropped; both
  // have an empty list.
  bool m_bSeen = false;
};

// Gives the sort and the binary search the same order; if they differed, lookups would miss
// entries.
bool LessPosition(const NiPoint3& kA, const NiPoint3& kB) { return NiSceneOptimizer::ComparePositions(kA, kB) < 0; }

// The table must be sorted by ComparePositions. The result points into the vector and is valid
// only while the table does not grow.
SharedVertex* FindSharedVertex(std::vector<SharedVertex>& kTable, const NiPoint3& kPosition) {
  auto it = std::lower_bound(kTable.begin(), kTable.end(), kPosition,
                             [](const SharedVertex& kEntry, const NiPoint3& kKey) {
                               return LessPosition(kEntry.m_kPosition, kKey);
                             });
  // lower_bound stops at the first entry that is not less, which can be a greater one, so equality
  // is tested separately.
  return it != kTable.end() && NiSceneOptimizer::ComparePositions(it->m_kPosition, kPosition) == 0 ? &*it : nullptr;
}

// One partition vertex: its geometry position and, per weight slot, the
// bone object (null where an index lies outside its array).
struct PartitionVertex {
  const NiPoint3* m_pkPosition = nullptr;
  // Points straight into the partition's weight array, so writing through it changes the
  // partition.
  float* m_pfWeights = nullptr;
  // The size matches the limit tested in ForEachPartitionVertex. Only the first m_uiSlots entries
  // belong to the current vertex.
  NiAVObject* m_apkBones[256] = {};
  uint32_t m_uiSlots = 0;
};

// Visits every partition vertex of the group in order; vertices whose map
// entry lies outside the geometry are skipped.
template <typename Visit>
void ForEachPartitionVertex(NiTriBasedGeom* const* ppkGeometries, uint32_t uiCount, Visit visit) {
  // One object is reused for all visits, so a visitor must not keep a reference to it or read
  // slots beyond m_uiSlots.
  PartitionVertex kVertex;
  for (uint32_t g = 0; g < uiCount; ++g) {
    NiSkinInstance* pkSkin = ppkGeometries[g]->GetSkinInstance();
    const NiGeometryData* pkData = ppkGeometries[g]->GetModelData();
    // The skin and its partition are used without a test; CollectPartitionedSkinGeometry only
    // lists geometry that has both.
    NiSkinPartition* pkPartitions = pkSkin->GetSkinPartition();
    for (uint32_t p = 0; p < pkPartitions->GetPartitionCount(); ++p) {
      const NiSkinPartition::Partition& kPart = pkPartitions->GetPartitions()[p];
      // More slots than m_apkBones can hold would write past its end, so such a partition is left
      // out.
      if (kPart.m_usBonesPerVertex > 256) continue;
      kVertex.m_uiSlots = kPart.m_usBonesPerVertex;
      for (uint32_t v = 0; v < kPart.m_usVertices; ++v) {
        // Without a vertex map the index becomes 0xFFFF, which is not below any vertex count up to
        // 65535, so the vertex is skipped.
        const uint16_t usVertex = kPart.m_pusVertexMap ? kPart.m_pusVertexMap[v] : 0xFFFF;
        if (!kPart.m_pfWeights || usVertex >= pkData->GetVertexCount()) continue;
        kVertex.m_pkPosition = &pkData->GetVertices()[usVertex];
        // Weights lie vertex after vertex: with 4 slots each, those of vertex 3 start at entry 12.
        kVertex.m_pfWeights = kPart.m_pfWeights + static_cast<size_t>(v) * kPart.m_usBonesPerVertex;
        for (uint32_t k = 0; k < kPart.m_usBonesPerVertex; ++k) {
          // A slot reaches its bone in three steps: palette entry, the partition's bone list, the
          // skin's bone array. For vertex 2 with 4 slots, slot 1 reads palette entry 9; if that
          // holds 5 and m_pusBones[5] is 17, the bone is number 17 of the skin. Without a palette
          // the slot number itself indexes the list.
          const uint32_t uiListIndex =
              kPart.m_pucBonePalette ? kPart.m_pucBonePalette[static_cast<size_t>(v) * kPart.m_usBonesPerVertex + k] : k;
          const uint32_t uiBone = uiListIndex < kPart.m_usBones && kPart.m_pusBones ? kPart.m_pusBones[uiListIndex]
                                                                                     : 0xFFFFFFFF;
          // The 0xFFFFFFFF set for a failed lookup cannot pass this range test, so it ends as null
          // too.
          kVertex.m_apkBones[k] = uiBone < pkSkin->GetBoneCount() ? pkSkin->GetBones()[uiBone] : nullptr;
        }
        visit(kVertex);
      }
    }
  }
}

// The first vertex seen at a position gives its positive weights; later
// ones keep only the bones they weigh too.
void GatherSharedWeights(SharedVertex& kShared, const PartitionVertex& kVertex) {
  const auto Weighs = [&](NiAVObject* pkBone) {
    for (uint32_t k = 0; k < kVertex.m_uiSlots; ++k)
      if (kVertex.m_apkBones[k] == pkBone && kVertex.m_pfWeights[k] > 0.0f) return true;
    return false;
  };
  if (!kShared.m_bSeen) {
    for (uint32_t k = 0; k < kVertex.m_uiSlots; ++k)
      if (kVertex.m_pfWeights[k] > 0.0f) kShared.m_kWeights.emplace_back(kVertex.m_apkBones[k], kVertex.m_pfWeights[k]);
    kShared.m_bSeen = true;
    return;
  }
  // Leaves the bones common to all vertices at the position. If the first has A 0.6 and B 0.4 and
  // the next has A 0.5 and C 0.5, only A with 0.6 remains, and the later scaling makes it 1.
  for (size_t i = 0; i < kShared.m_kWeights.size();) {
    if (Weighs(kShared.m_kWeights[i].first)) {
      ++i;
      continue;
    }
    // The last entry fills the gap and i does not advance, because the moved entry has yet to be
    // tested. The order of the list carries no meaning.
    kShared.m_kWeights[i] = kShared.m_kWeights.back();
    kShared.m_kWeights.pop_back();
  }
}

void WriteSharedWeights(const SharedVertex& kShared, const PartitionVertex& kVertex) {
  // The vertices here have no bone in common, so they keep the weights they had rather than losing
  // all of them.
  if (kShared.m_kWeights.empty()) return;
  for (uint32_t k = 0; k < kVertex.m_uiSlots; ++k) {
    if (kVertex.m_pfWeights[k] <= 0.0f) continue;
    // A bone that is not shared ends at zero. Shared ones are matched by object, because the same
    // bone may sit in a different slot of each vertex.
    kVertex.m_pfWeights[k] = 0.0f;
    for (const auto& kPair : kShared.m_kWeights)
      if (kPair.first == kVertex.m_apkBones[k]) kVertex.m_pfWeights[k] = kPair.second;
  }
}

}  // namespace

namespace NiSceneOptimizer {

void MakeSkinPartitions(NiAVObject* pkObject, bool bPartitionWithoutMaterial, bool bKeepSkinWeights,
                        uint32_t uiBonesPerPartition, bool bForceBoneIndices) {
  if (!pkObject) return;
  // A bone LOD controller holds geometry and skin pairs of its own, which need not be the skins
  // currently set on the geometry, so they are handled separately.
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext()) {
    auto* pkBoneLOD = NiDynamicCast<NiBoneLODController>(pkController);
    if (!pkBoneLOD) continue;
    std::vector<NiTriBasedGeom*> kGeometries;
    std::vector<NiSkinInstance*> kSkins;
    pkBoneLOD->GetSkinData(kGeometries, kSkins);
    // The two lists are paired by index; the shorter one sets the end.
    for (size_t i = 0; i < kGeometries.size() && i < kSkins.size(); ++i) {
      MakeSkinPartition(kGeometries[i], kSkins[i], bPartitionWithoutMaterial, bKeepSkinWeights, uiBonesPerPartition,
                        bForceBoneIndices);
    }
  }
  auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(pkObject);
  // A skin already partitioned through a controller is not built again, since MakeSkinPartition
  // builds only where no partition exists.
  if (pkGeometry && pkGeometry->GetSkinInstance()) {
    MakeSkinPartition(pkGeometry, pkGeometry->GetSkinInstance(), bPartitionWithoutMaterial, bKeepSkinWeights,
                      uiBonesPerPartition, bForceBoneIndices);
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) {
    MakeSkinPartitions(pkChild, bPartitionWithoutMaterial, bKeepSkinWeights, uiBonesPerPartition, bForceBoneIndices);
  });
}

void MakeSkinPartition(NiTriBasedGeom* pkGeometry, NiSkinInstance* pkSkin, bool bPartitionWithoutMaterial,
                       bool bKeepSkinWeights, uint32_t uiBonesPerPartition, bool bForceBoneIndices) {
  if (!pkGeometry || !pkSkin || !pkSkin->GetSkinData()) return;
  NiSkinData* pkSkinData = pkSkin->GetSkinData();
  const NiIntegerExtraData* pkTag = BonesPerPartitionTag(*pkGeometry);
  if (pkGeometry->GetMaterialCount() > 0) {
    // On geometry with a material, a tag of zero or less turns partitioning off. The bone weights
    // are kept in this case, whatever bKeepSkinWeights says.
    if (pkTag && pkTag->GetValue() <= 0) {
      MarkVolatile(*pkGeometry);
      return;
    }
  } else if (!bPartitionWithoutMaterial) {
    // Without a material, and without leave to partition such geometry, no partition is built, and
    // the weights are freed unless the caller keeps them.
    MarkVolatile(*pkGeometry);
    if (!bKeepSkinWeights) pkSkinData->FreeBoneVertexData();
    return;
  }
  auto* pkData = NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData());
  if (!pkSkin->GetSkinPartition() && pkData) {
    // A nonzero tag overrides the caller's number. A tag of 0 gets this far only on geometry
    // without a material and then means the caller's number; a negative one is clamped up to 4.
    const int64_t iBones = pkTag && pkTag->GetValue() != 0 ? static_cast<int64_t>(pkTag->GetValue())
                                                           : static_cast<int64_t>(uiBonesPerPartition);
    // Held by a smart pointer, so a partition that fails to build is released at the end of the
    // block and the skin stays without one.
    NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
    if (spPartition->BuildPartitions(*pkData, *pkSkinData, ClampedBonesPerPartition(iBones), BONES_PER_VERTEX,
                                     bForceBoneIndices))
      pkSkin->SetSkinPartition(spPartition);
  }
  // Has to follow the build, which is given this same skin data.
  if (!bKeepSkinWeights) pkSkinData->FreeBoneVertexData();
}

// Compares x first, then y, then z, with no tolerance: (1,5,0) comes before (2,0,0), and positions
// that differ by the smallest step count as different.
int ComparePositions(const NiPoint3& kA, const NiPoint3& kB) {
  const float afA[3] = {kA.x, kA.y, kA.z};
  const float afB[3] = {kB.x, kB.y, kB.z};
  for (int i = 0; i < 3; ++i) {
    if (afA[i] < afB[i]) return -1;
    if (afA[i] > afB[i]) return 1;
  }
  return 0;
}

int CompareWorldTransforms(const NiAVObject* pkA, const NiAVObject* pkB) {
  const NiTransform& kA = pkA->GetWorldTransform();
  const NiTransform& kB = pkB->GetWorldTransform();
  float afA[13], afB[13];
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      // The rotation is laid out column by column, so row 2 of column 1 lands in entry 5.
      // Translation fills 9 to 11 and scale 12. Any fixed layout would serve, as long as both
      // arrays use the same one.
      afA[c * 3 + r] = kA.m_Rotate.GetEntry(r, c);
      afB[c * 3 + r] = kB.m_Rotate.GetEntry(r, c);
    }
  }
  const float afTranslateA[3] = {kA.m_Translate.x, kA.m_Translate.y, kA.m_Translate.z};
  const float afTranslateB[3] = {kB.m_Translate.x, kB.m_Translate.y, kB.m_Translate.z};
  for (int i = 0; i < 3; ++i) {
    afA[9 + i] = afTranslateA[i];
    afB[9 + i] = afTranslateB[i];
  }
  afA[12] = kA.m_fScale;
  afB[12] = kB.m_fScale;
  // The sign only provides an order for sorting; zero means that all 13 values match exactly.
  for (int i = 0; i < 13; ++i) {
    if (afA[i] < afB[i]) return -1;
    if (afA[i] > afB[i]) return 1;
  }
  return 0;
}

void CollectPartitionedSkinGeometry(NiAVObject* pkObject, std::vector<NiTriBasedGeom*>& kGeometries) {
  auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(pkObject);
  // Appends in parent-first order. The two tests for skin and partition are what
  // UnifySkinWeightsInGroup relies on.
  if (pkGeometry && pkGeometry->GetSkinInstance() && pkGeometry->GetSkinInstance()->GetSkinPartition())
    kGeometries.push_back(pkGeometry);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectPartitionedSkinGeometry(pkChild, kGeometries); });
}

void UnifySharedVertexSkinWeights(NiNode* pkRoot) {
  if (!pkRoot) return;
  // The grouping below compares world transforms, so they have to be current first.
  pkRoot->Update(0.0f, true);
  std::vector<NiTriBasedGeom*> kGeometries;
  CollectPartitionedSkinGeometry(pkRoot, kGeometries);
  // Sorting brings equal transforms together. It must be stable: within a group the scene order
  // decides which vertex is seen first, and that one supplies the weights.
  std::stable_sort(kGeometries.begin(), kGeometries.end(), [](const NiTriBasedGeom* pkA, const NiTriBasedGeom* pkB) {
    return CompareWorldTransforms(pkA, pkB) < 0;
  });
  // Walks the runs of equal transforms. Only within such a run do equal model positions mean equal
  // places in the world, so raw vertex positions can be compared. A run of one has no partner and
  // is skipped.
  for (size_t i = 0; i < kGeometries.size();) {
    size_t uiEnd = i + 1;
    while (uiEnd < kGeometries.size() && CompareWorldTransforms(kGeometries[uiEnd], kGeometries[i]) == 0) ++uiEnd;
    if (uiEnd - i > 1) UnifySkinWeightsInGroup(&kGeometries[i], static_cast<uint32_t>(uiEnd - i));
    i = uiEnd;
  }
}

void UnifySkinWeightsInGroup(NiTriBasedGeom* const* ppkGeometries, uint32_t uiCount) {
  std::vector<NiPoint3> kPositions;
  for (uint32_t g = 0; g < uiCount; ++g) {
    const NiGeometryData* pkData = ppkGeometries[g]->GetModelData();
    if (pkData && pkData->GetVertices())
      kPositions.insert(kPositions.end(), pkData->GetVertices(), pkData->GetVertices() + pkData->GetVertexCount());
  }
  std::sort(kPositions.begin(), kPositions.end(), LessPosition);
  std::vector<SharedVertex> kTable;
  for (const NiPoint3& kPosition : kPositions) {
    // Equal positions are neighbours after the sort, so comparing with the last entry is enough.
    // The table comes out sorted, as FindSharedVertex needs.
    if (kTable.empty() || ComparePositions(kTable.back().m_kPosition, kPosition) != 0) kTable.push_back({kPosition, {}, false});
  }
  // All vertices are read before any is written; in a single pass, later vertices would be
  // compared with weights already changed.
  ForEachPartitionVertex(ppkGeometries, uiCount, [&](const PartitionVertex& kVertex) {
    if (SharedVertex* pkShared = FindSharedVertex(kTable, *kVertex.m_pkPosition)) GatherSharedWeights(*pkShared, kVertex);
  });
  for (SharedVertex& kShared : kTable) {
    float fSum = 0.0f;
    for (const auto& kPair : kShared.m_kWeights) fSum += kPair.second;
    // Dropped bones leave a sum below one, so the rest is scaled up: 0.6 and 0.2 become 0.75 and
    // 0.25. A position with no common bone has a sum of zero and must not be divided.
    if (fSum > 0.0f)
      for (auto& kPair : kShared.m_kWeights) kPair.second /= fSum;
  }
  // The second pass visits the same vertices and writes the final weights into the partitions; the
  // skin data itself is not touched.
  ForEachPartitionVertex(ppkGeometries, uiCount, [&](const PartitionVertex& kVertex) {
    if (SharedVertex* pkShared = FindSharedVertex(kTable, *kVertex.m_pkPosition)) WriteSharedWeights(*pkShared, kVertex);
  });
}

}  // namespace NiSceneOptimizer
