// The geometry passes: sibling meshes joined into one, degenerate
// triangles, duplicate and unused vertices, normals no lighting uses and
// texture-coordinate sets no map refers to.
#include "engine/optimize/NiSceneOptimizer.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiUVController.h"
#include "engine/optimize/NiOptimizerChildren.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

using NiSceneOptimizer::KeepMap;

// A merged mesh stays within 16-bit indexing, one index kept free.
constexpr uint32_t MERGE_LIMIT = 32766;

// New vertex arrays for a data object: the layout NiGeometryData takes
// (normals, then binormals and tangents by block; texture sets by block).
struct VertexArrays {
  uint16_t usCount = 0;
  NiPoint3* pkPositions = nullptr;
  NiPoint3* pkNormals = nullptr;
  NiColorA* pkColors = nullptr;
  NiPoint2* pkTextures = nullptr;
  uint16_t usSets = 0;
  uint16_t usNBT = 0;
};

// Any non-zero method means normals, binormals and tangents sit in three consecutive blocks, so
// every normal array here holds blocks times vertex count entries.
uint32_t NormalBlocks(const NiGeometryData& kData) { return kData.GetNormalBinormalTangentMethod() ? 3u : 1u; }

// The listed old vertices, in list order, keeping only the listed texture
// sets.
VertexArrays SelectVertices(const NiGeometryData& kData, const std::vector<uint16_t>& kOld,
                            const std::vector<uint16_t>& kSets) {
  // Each entry of kOld must be below the old vertex count and each entry of kSets below the old
  // set count, as neither is checked here. The arrays allocated below are not freed by this
  // function; they travel in the returned struct to InstallArrays. A channel the source lacks
  // stays null.
  VertexArrays kArrays;
  const uint32_t n = static_cast<uint32_t>(kOld.size());
  const uint32_t uiOldCount = kData.GetVertexCount();
  kArrays.usCount = static_cast<uint16_t>(n);
  kArrays.usSets = static_cast<uint16_t>(kSets.size());
  kArrays.usNBT = kData.GetNormalBinormalTangentMethod();
  if (kData.GetVertices()) {
    kArrays.pkPositions = new NiPoint3[n];
    for (uint32_t i = 0; i < n; ++i) kArrays.pkPositions[i] = kData.GetVertices()[kOld[i]];
  }
  if (kData.GetNormals()) {
    const uint32_t uiBlocks = NormalBlocks(kData);
    kArrays.pkNormals = new NiPoint3[uiBlocks * n];
    // Source and target blocks have different strides. With 10 old vertices, 2 kept and kOld = {4,
    // 7}, the first binormal (b = 1, i = 0) is read from 10 + 4 = 14 and written to 2 + 0 = 2.
    for (uint32_t b = 0; b < uiBlocks; ++b)
      for (uint32_t i = 0; i < n; ++i) kArrays.pkNormals[b * n + i] = kData.GetNormals()[b * uiOldCount + kOld[i]];
  }
  if (kData.GetColors()) {
    kArrays.pkColors = new NiColorA[n];
    for (uint32_t i = 0; i < n; ++i) kArrays.pkColors[i] = kData.GetColors()[kOld[i]];
  }
  if (kData.GetTextures() && !kSets.empty()) {
    kArrays.pkTextures = new NiPoint2[kSets.size() * n];
    // Sets are renumbered by their position in kSets: with kSets = {1, 3}, old set 3 becomes new
    // set 1 and starts at offset n.
    for (size_t s = 0; s < kSets.size(); ++s)
      for (uint32_t i = 0; i < n; ++i) kArrays.pkTextures[s * n + i] = kData.GetTextureSet(kSets[s])[kOld[i]];
  }
  return kArrays;
}

std::vector<uint16_t> AllTextureSets(const NiGeometryData& kData) {
  // Without a texture array the list is empty whatever the set count says, so GetTextureSet is not
  // called on missing data.
  std::vector<uint16_t> kSets(kData.GetTextures() ? kData.GetTextureSets() : 0);
  std::iota(kSets.begin(), kSets.end(), static_cast<uint16_t>(0));
  return kSets;
}

void InstallArrays(NiGeometryData& kData, const VertexArrays& kArrays) {
  kData.Replace(kArrays.usCount, kArrays.pkPositions, kArrays.pkNormals, kArrays.pkColors, kArrays.pkTextures,
                kArrays.usSets, kArrays.usNBT);
}

NiTriShapeData* ShapeData(NiTriShape* pkShape) { return static_cast<NiTriShapeData*>(pkShape->GetModelData()); }

// Blending with the sorter switched off does not count as blended here, so such a shape or node is
// still merged when blended ones are skipped.
bool IsBlendedAlpha(const NiAVObject& kObject) {
  auto* pkAlpha = static_cast<NiAlphaProperty*>(kObject.FindProperty(NiProperty::ALPHA));
  return pkAlpha && pkAlpha->GetAlphaBlending() && !pkAlpha->GetNoSorter();
}

// Merging keeps only the first shape's object and bakes the transforms into the vertices. A shape
// with controllers, extra data, a skin or a keep mark would lose something by that, so it stays
// out.
bool IsMergeCandidate(NiAVObject* pkChild, bool bSkipAlphaBlended, const KeepMap& kMap) {
  auto* pkShape = NiDynamicCast<NiTriShape>(pkChild);
  return pkShape && pkShape->GetModelData() && !pkShape->GetControllers() && pkShape->GetExtraDataSize() == 0 &&
         !pkShape->GetSkinInstance() && !NiSceneOptimizer::IsKeepTagged(pkShape) &&
         !NiSceneOptimizer::IsKept(kMap, pkShape) && !(bSkipAlphaBlended && IsBlendedAlpha(*pkShape));
}

// The node's merge candidates, less every group of instances sharing one
// data object.
std::vector<NiTriShape*> MergeCandidates(NiNode& kNode, bool bSkipAlphaBlended, const KeepMap& kMap) {
  // Grouping by data pointer finds the instances. Merging them would write the shared vertices out
  // once per instance, so only data used by a single candidate of this node passes. The map orders
  // by address, which is harmless because the caller uses the result for membership tests and
  // takes its order from the child array.
  std::map<const NiGeometryData*, std::vector<NiTriShape*>> kByData;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    if (IsMergeCandidate(kNode.GetAt(i), bSkipAlphaBlended, kMap))
      kByData[static_cast<NiTriShape*>(kNode.GetAt(i))->GetModelData()].push_back(static_cast<NiTriShape*>(kNode.GetAt(i)));
  }
  std::vector<NiTriShape*> kCandidates;
  for (const auto& kEntry : kByData)
    if (kEntry.second.size() == 1) kCandidates.push_back(kEntry.second[0]);
  return kCandidates;
}

// Merges a group in batches within the limits; the k-th batch goes into
// the slot of the group's k-th member.
void MergeGroupInBatches(NiNode& kNode, const std::vector<NiTriShape*>& kGroup, const std::vector<uint32_t>& kSlots) {
  // The first batch always starts with the group's first member, which is still attached in its
  // own slot; that is why only batches with k > 0 are put back below.
  std::vector<std::vector<NiTriShape*>> kBatches(1);
  uint32_t uiVertices = 0, uiTriangles = 0;
  for (NiTriShape* pkMember : kGroup) {
    const uint32_t uiV = pkMember->GetModelData()->GetVertexCount();
    const uint32_t uiT = ShapeData(pkMember)->GetTriangleCount();
    // The test for a non-empty batch gives a member that is over the limit by itself a batch of
    // its own instead of an empty one before it. Members of 20000, 10000 and 5000 vertices make
    // two batches: 30000 fits, 35000 does not, so the third member starts the second batch.
    if (!kBatches.back().empty() && (uiVertices + uiV > MERGE_LIMIT || uiTriangles + uiT > MERGE_LIMIT)) {
      kBatches.emplace_back();
      uiVertices = uiTriangles = 0;
    }
    kBatches.back().push_back(pkMember);
    uiVertices += uiV;
    uiTriangles += uiT;
  }
  for (size_t k = 0; k < kBatches.size(); ++k) {
    // A batch of one comes back unchanged, with its own data and transform. There are never more
    // batches than members, so kSlots[k] exists, and for k > 0 it was emptied when the group was
    // gathered.
    NiPointer<NiTriShape> spMerged = NiSceneOptimizer::MergeTriShapes(kBatches[k]);
    if (k > 0) kNode.SetAt(kSlots[k], spMerged);
  }
}

// Appends one member's arrays to the merged ones at the vertex base.
void AppendMember(NiTriShape& kMember, uint32_t uiBase, uint32_t uiTotal, VertexArrays& kMerged,
                  std::vector<uint16_t>& kTriangles) {
  // Which channels are copied is decided by the merged arrays, which follow the first shape's
  // layout. Every member must therefore have the same channels, set count and normal method, or
  // the reads below run into missing arrays.
  const NiGeometryData& kData = *kMember.GetModelData();
  const uint32_t n = kData.GetVertexCount();
  const NiTransform& kLocal = kMember.GetLocalTransform();
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  // Positions go from the member's space into the parent's, since the merged shape ends up with an
  // identity transform. An identity member is copied directly, which keeps its positions bit for
  // bit.
  const bool bMoved = kLocal != kIdentity;
  for (uint32_t i = 0; i < n && kMerged.pkPositions; ++i)
    kMerged.pkPositions[uiBase + i] = bMoved ? kLocal * kData.GetVertices()[i] : kData.GetVertices()[i];
  // Normals, binormals and tangents are directions, so only the rotation applies; translation and
  // scale would spoil them. The merged stride is uiTotal, not n: with uiTotal = 10 and uiBase = 4,
  // vertex 1 of block 1 lands at 10 + 4 + 1 = 15.
  for (uint32_t b = 0; kMerged.pkNormals && b < NormalBlocks(kData); ++b)
    for (uint32_t i = 0; i < n; ++i) kMerged.pkNormals[b * uiTotal + uiBase + i] = kLocal.m_Rotate * kData.GetNormals()[b * n + i];
  for (uint32_t i = 0; i < n && kMerged.pkColors; ++i) kMerged.pkColors[uiBase + i] = kData.GetColors()[i];
  for (uint16_t s = 0; kMerged.pkTextures && s < kMerged.usSets; ++s)
    for (uint32_t i = 0; i < n; ++i) kMerged.pkTextures[s * uiTotal + uiBase + i] = kData.GetTextureSet(s)[i];
  const NiTriShapeData& kShape = static_cast<const NiTriShapeData&>(kData);
  // Indices shift by the number of vertices already merged: index 2 of a member with base 100
  // becomes 102. The sum must fit 16 bits, which the batch limits see to.
  for (uint32_t t = 0; kShape.GetTriList() && t < 3u * kShape.GetTriangleCount(); ++t)
    kTriangles.push_back(static_cast<uint16_t>(kShape.GetTriList()[t] + uiBase));
}

NiGeometryData::Consistency MergedConsistency(const std::vector<NiTriShape*>& kShapes) {
  // The most changeable member decides: one VOLATILE makes the result VOLATILE, otherwise one
  // MUTABLE makes it MUTABLE, and STATIC needs every member to be neither.
  bool bMutable = false;
  for (NiTriShape* pkShape : kShapes) {
    const NiGeometryData::Consistency eConsistency = pkShape->GetModelData()->GetConsistency();
    if (eConsistency == NiGeometryData::VOLATILE) return NiGeometryData::VOLATILE;
    bMutable = bMutable || eConsistency == NiGeometryData::MUTABLE;
  }
  return bMutable ? NiGeometryData::MUTABLE : NiGeometryData::STATIC;
}

bool HasEffects(const NiGeometry& kGeometry) {
  const NiEffectState* pkEffects = kGeometry.GetEffectState();
  return pkEffects && (pkEffects->GetLights() || pkEffects->GetProjectedLights() || pkEffects->GetProjectedShadows() ||
                       pkEffects->GetEnvironmentMap() || pkEffects->GetFogMap());
}

// Another geometry of the graph that draws the data with a texture.
bool DataIsTexturedElsewhere(NiGeometry& kGeometry) {
  // The search starts at the root of the graph because data can be shared between distant
  // branches, and dropping sets changes the one data object for all its users.
  std::vector<NiGeometry*> kSharing;
  NiSceneOptimizer::CollectGeometriesSharingData(kGeometry.GetModelData(), NiSceneOptimizer::GetRoot(&kGeometry),
                                                 kSharing);
  for (NiGeometry* pkOther : kSharing)
    if (pkOther != &kGeometry && NiSceneOptimizer::FindInheritedTexturingProperty(pkOther)) return true;
  return false;
}

void KeepOnlyTextureSets(NiGeometry& kGeometry, const std::vector<uint16_t>& kSets) {
  NiGeometryData& kData = *kGeometry.GetModelData();
  // An identity vertex list, so vertices keep their order and the triangle indices stay valid;
  // only the texture sets change.
  std::vector<uint16_t> kAll(kData.GetVertexCount());
  std::iota(kAll.begin(), kAll.end(), static_cast<uint16_t>(0));
  InstallArrays(kData, SelectVertices(kData, kAll, kSets));
}

// Empties a map slot and deletes its map (a decal slot through the decal
// count).
void RemoveMap(NiTexturingProperty& kTexturing, uint32_t uiSlot) {
  if (uiSlot >= NiTexturingProperty::DECAL_BASE) {
    kTexturing.SetDecalAt(uiSlot - NiTexturingProperty::DECAL_BASE, nullptr);
    return;
  }
  // The slot is emptied before the map is deleted, so the property never holds a dangling pointer.
  NiTexturingProperty::Map* pkMap = kTexturing.GetMapAt(uiSlot);
  kTexturing.SetMapAt(uiSlot, nullptr);
  delete pkMap;
}

void RemoveTextureSetsOf(NiGeometry& kGeometry) {
  NiGeometryData* pkData = kGeometry.GetModelData();
  if (!pkData || !pkData->GetTextures()) return;
  auto* pkTexturing = static_cast<NiTexturingProperty*>(NiSceneOptimizer::FindInheritedTexturingProperty(&kGeometry));
  if (!pkTexturing) {
    if (!DataIsTexturedElsewhere(kGeometry)) KeepOnlyTextureSets(kGeometry, {});
    return;
  }
  // Only the regular maps are searched for set references below. With shader maps present the
  // geometry is left alone, since sets they use would look unused.
  if (pkTexturing->GetShaderMaps() && pkTexturing->GetShaderMaps()->GetEffectiveSize()) return;
  // The reference keeps the property, and kMaps inside it, alive when DetachProperty below drops
  // what may be the last other reference.
  const NiPointer<NiTexturingProperty> spHeld = pkTexturing;
  const uint16_t usOldSets = pkData->GetTextureSets();
  std::map<uint32_t, std::vector<uint32_t>> kMapsBySet;
  const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    NiTexturingProperty::Map* pkMap = kMaps.GetAt(i);
    if (!pkMap) continue;
    // A map naming a set the data does not have is removed here, which also keeps its index from
    // reaching past the end of kNewIndex.
    if (pkMap->GetTextureIndex() >= usOldSets)
      RemoveMap(*pkTexturing, i);
    else
      kMapsBySet[pkMap->GetTextureIndex()].push_back(i);
  }
  // With no map left the property goes, and with it every set.
  if (kMapsBySet.empty() && kGeometry.FindProperty(NiProperty::TEXTURING) == pkTexturing)
    kGeometry.DetachProperty(pkTexturing);
  // Used sets are packed in ascending order. With four old sets and maps using 1 and 3, kKept
  // becomes {1, 3}, kNewIndex[1] = 0 and kNewIndex[3] = 1, and the maps are changed to match.
  // Entries of dropped sets stay 0.
  std::vector<uint16_t> kKept;
  std::vector<uint16_t> kNewIndex(usOldSets, 0);
  for (const auto& kEntry : kMapsBySet) {
    kNewIndex[kEntry.first] = static_cast<uint16_t>(kKept.size());
    for (uint32_t uiSlot : kEntry.second) kMaps.GetAt(uiSlot)->SetTextureIndex(kKept.size());
    kKept.push_back(static_cast<uint16_t>(kEntry.first));
  }
  // UV controllers address a set by number as well, so they must follow the renumbering or they
  // would animate another set.
  for (NiTimeController* pkController = kGeometry.GetControllers(); pkController; pkController = pkController->GetNext()) {
    auto* pkUV = NiDynamicCast<NiUVController>(pkController);
    if (pkUV && pkUV->GetTextureSet() < usOldSets) pkUV->SetTextureSet(kNewIndex[pkUV->GetTextureSet()]);
  }
  KeepOnlyTextureSets(kGeometry, kKept);
}

}  // namespace

namespace NiSceneOptimizer {

bool IsUsableTriangle(uint16_t usI0, uint16_t usI1, uint16_t usI2, const NiPoint3& kP0, const NiPoint3& kP1,
                      const NiPoint3& kP2) {
  // Cheap index test first; the geometric tests then catch triangles whose indices differ but
  // whose corners coincide or lie in a line.
  if (usI0 == usI1 || usI1 == usI2 || usI0 == usI2) return false;
  const NiPoint3 kE1 = kP1 - kP0, kE2 = kP2 - kP0, kE3 = kP2 - kP1;
  const float fL1 = kE1.SqrLength(), fL2 = kE2.SqrLength(), fL3 = kE3.SqrLength();
  // Lengths are squared, so 1e-30 means an edge of about 1e-15. This check also keeps the division
  // below away from zero.
  if (fL1 < 1e-30f || fL2 < 1e-30f || fL3 < 1e-30f) return false;
  // Again squared: the limit of 1e7 rejects the triangle when one of the two edges from the first
  // corner is more than about 3162 times as long as the other.
  const float fRatio = fL1 / fL2;
  if (fRatio < 1e-7f || fRatio > 1e7f) return false;
  // The squared cross product equals fL1 * fL2 * sin² of the angle between the edges, so the test
  // asks for sin² of at least 1e-7 at any triangle size. For edges (1, 0, 0) and (2, 0.0001, 0)
  // the left side is 1e-8 and the right side 4e-7, so that sliver is rejected.
  return kE1.Cross(kE2).SqrLength() >= 1e-7f * fL1 * fL2;
}

// Returns true when no triangle is left, which includes a shape that had no triangle list to begin
// with. Vertices are not touched, so some may be unreferenced afterwards.
bool FilterDegenerateTriangles(NiTriShape* pkShape) {
  NiTriShapeData* pkData = ShapeData(pkShape);
  const uint16_t* pusList = pkData->GetTriList();
  const uint32_t uiTriangles = pusList ? pkData->GetTriangleCount() : 0;
  const uint32_t uiVertices = pkData->GetVertexCount();
  std::vector<uint16_t> kKept;
  for (uint32_t t = 0; t < uiTriangles; ++t) {
    const uint16_t* pusTri = pusList + 3 * t;
    // The range test has to come before the positions are read. Triangles with an index out of
    // range, or of a mesh without positions, are dropped like degenerate ones.
    if (pusTri[0] >= uiVertices || pusTri[1] >= uiVertices || pusTri[2] >= uiVertices || !pkData->GetVertices())
      continue;
    const NiPoint3* pkV = pkData->GetVertices();
    if (IsUsableTriangle(pusTri[0], pusTri[1], pusTri[2], pkV[pusTri[0]], pkV[pusTri[1]], pkV[pusTri[2]]))
      kKept.insert(kKept.end(), pusTri, pusTri + 3);
  }
  // kKept holds three indices per triangle, so equal sizes mean nothing was dropped and the
  // present list can stay.
  if (kKept.size() != 3u * uiTriangles) {
    auto* pusNew = kKept.empty() ? nullptr : new uint16_t[kKept.size()];
    std::copy(kKept.begin(), kKept.end(), pusNew);
    pkData->ReplaceTriangles(static_cast<uint16_t>(kKept.size() / 3), pusNew);
  }
  return kKept.empty();
}

bool RemoveDegenerateTriangles(NiTriShape* pkShape) {
  // An empty shape is reported and not welded; with no triangle referring to them, welding would
  // strip all its vertices.
  if (FilterDegenerateTriangles(pkShape)) return true;
  WeldVertices(pkShape);
  return false;
}

void RemoveEmptyTriShapes(NiNode* pkNode) {
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
      RemoveEmptyTriShapes(pkChildNode);
      continue;
    }
    auto* pkShape = NiDynamicCast<NiTriShape>(pkChild);
    // A morpher controller moves the vertices, so a triangle that is flat now may open up later;
    // such shapes keep all their triangles.
    if (!pkShape || !pkShape->GetModelData() ||
        pkShape->GetController(&NiGeomMorpherController::ms_kTypeRecord))
      continue;
    // The emptied slot stays in the child array, so the remaining indices still hold during the
    // loop.
    if (FilterDegenerateTriangles(pkShape)) pkNode->DetachAt(i);
  }
}

void WeldVertices(NiTriShape* pkShape, std::vector<uint16_t>* pkNewToOld) {
  NiTriShapeData& kData = *ShapeData(pkShape);
  // Every channel: positions, normals, colours and each texture set.
  const uint32_t uiAll = 255;
  uint16_t* pusSorted = nullptr;
  uint16_t* pusPosition = nullptr;
  kData.BuildSortedIndex(uiAll, pusSorted, pusPosition);
  // Sorting makes equal vertices neighbours, so comparing each with its predecessor finds every
  // run. All members of a run map to its first vertex in sorted order: if 3 and 8 are equal and
  // sorted as 3, 8, then both map to 3.
  std::vector<uint16_t> kFirstOfRun(kData.GetVertexCount());
  for (size_t i = 0; i < kFirstOfRun.size(); ++i) {
    const bool bSame = i > 0 && kData.CompareVertices(pusSorted[i - 1], pusSorted[i], uiAll) == 0;
    kFirstOfRun[pusSorted[i]] = bSame ? kFirstOfRun[pusSorted[i - 1]] : pusSorted[i];
  }
  delete[] pusSorted;
  delete[] pusPosition;
  const uint32_t uiIndices = kData.GetTriList() ? 3u * kData.GetTriangleCount() : 0;
  auto* pusList = uiIndices ? new uint16_t[uiIndices] : nullptr;
  for (uint32_t i = 0; i < uiIndices; ++i) {
    const uint16_t usOld = kData.GetTriList()[i];
    // An index out of range is passed on unchanged, because kFirstOfRun has no entry for it;
    // RemoveUnreferencedVertices deals with it.
    pusList[i] = usOld < kFirstOfRun.size() ? kFirstOfRun[usOld] : usOld;
  }
  kData.ReplaceTriangles(kData.GetTriangleCount(), pusList);
  // Up to here the vertices themselves have not moved, only the triangles point elsewhere. The
  // duplicates are now unreferenced and go in this call, and pkNewToOld therefore refers to the
  // numbering from before the weld.
  RemoveUnreferencedVertices(pkShape, pkNewToOld);
}

void RemoveUnreferencedVertices(NiTriShape* pkShape, std::vector<uint16_t>* pkNewToOld) {
  NiTriShapeData& kData = *ShapeData(pkShape);
  const uint32_t uiCount = kData.GetVertexCount();
  // -1 marks a vertex no triangle uses. The others are numbered in order of first use: triangles
  // (5, 2, 7) and (7, 2, 9) become (0, 1, 2) and (2, 1, 3), with kOld = {5, 2, 7, 9}.
  std::vector<int32_t> kNewIndex(uiCount, -1);
  std::vector<uint16_t> kOld;
  const uint32_t uiIndices = kData.GetTriList() ? 3u * kData.GetTriangleCount() : 0;
  auto* pusList = uiIndices ? new uint16_t[uiIndices] : nullptr;
  for (uint32_t i = 0; i < uiIndices; ++i) {
    const uint16_t usOld = kData.GetTriList()[i];
    if (usOld >= uiCount) {
      pusList[i] = 0;
      continue;
    }
    if (kNewIndex[usOld] < 0) {
      kNewIndex[usOld] = static_cast<int32_t>(kOld.size());
      kOld.push_back(usOld);
    }
    pusList[i] = static_cast<uint16_t>(kNewIndex[usOld]);
  }
  // kNewIndex and pusList are complete before this point, since installing the arrays replaces the
  // vertex count and the old numbering.
  InstallArrays(kData, SelectVertices(kData, kOld, AllTextureSets(kData)));
  kData.ReplaceTriangles(kData.GetTriangleCount(), pusList);
  if (NiSkinInstance* pkSkin = pkShape->GetSkinInstance()) {
    if (NiSkinData* pkSkinData = pkSkin->GetSkinData()) {
      // Skin weights name vertices by index and must follow the renumbering; -1 entries tell of
      // removed vertices. The partitions were built for the old indices, so both the skin data's
      // and the instance's are cleared.
      pkSkinData->RemapVertexIndices(kNewIndex.data());
      pkSkinData->SetSkinPartition(nullptr);
    }
    pkSkin->SetSkinPartition(nullptr);
  }
  if (pkNewToOld) *pkNewToOld = kOld;
}

// The result is the first shape itself with new data; the other shapes are only read and it is
// left to the caller to take them out of the graph. All shapes must have model data, matching
// channels and the same parent space, and their vertices together must fit a 16-bit count.
NiTriShape* MergeTriShapes(const std::vector<NiTriShape*>& kShapes) {
  if (kShapes.empty()) return nullptr;
  NiTriShape* pkFirst = kShapes[0];
  if (kShapes.size() == 1) return pkFirst;
  const NiGeometryData& kFirstData = *pkFirst->GetModelData();
  uint32_t uiTotal = 0;
  // Compress flags are ANDed, so one survives only if every member has it; keep flags are ORed, so
  // one member's wish to keep a channel holds for the whole merged mesh.
  uint8_t ucCompress = 31, ucKeep = 0;
  for (NiTriShape* pkShape : kShapes) {
    uiTotal += pkShape->GetModelData()->GetVertexCount();
    ucCompress &= pkShape->GetModelData()->GetCompressFlags();
    ucKeep |= pkShape->GetModelData()->GetKeepFlags();
  }
  VertexArrays kMerged;
  kMerged.usCount = static_cast<uint16_t>(uiTotal);
  kMerged.usNBT = kFirstData.GetNormalBinormalTangentMethod();
  kMerged.usSets = kFirstData.GetTextures() ? kFirstData.GetTextureSets() : 0;
  if (kFirstData.GetVertices()) kMerged.pkPositions = new NiPoint3[uiTotal];
  if (kFirstData.GetNormals()) kMerged.pkNormals = new NiPoint3[NormalBlocks(kFirstData) * uiTotal];
  if (kFirstData.GetColors()) kMerged.pkColors = new NiColorA[uiTotal];
  if (kMerged.usSets) kMerged.pkTextures = new NiPoint2[static_cast<size_t>(kMerged.usSets) * uiTotal];
  std::vector<uint16_t> kTriangles;
  uint32_t uiBase = 0;
  for (NiTriShape* pkShape : kShapes) {
    AppendMember(*pkShape, uiBase, uiTotal, kMerged, kTriangles);
    uiBase += pkShape->GetModelData()->GetVertexCount();
  }
  auto* pusList = kTriangles.empty() ? nullptr : new uint16_t[kTriangles.size()];
  std::copy(kTriangles.begin(), kTriangles.end(), pusList);
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(kMerged.usCount, kMerged.pkPositions, kMerged.pkNormals, kMerged.pkColors, kMerged.pkTextures,
                         kMerged.usSets, kMerged.usNBT, static_cast<uint16_t>(kTriangles.size() / 3), pusList);
  spData->SetConsistency(MergedConsistency(kShapes));
  spData->SetCompressFlags(ucCompress);
  spData->SetKeepFlags(ucKeep);
  // All reading from the members is finished by now. Replacing the data may free the old object,
  // so kFirstData must not be used after this line.
  pkFirst->SetModelData(spData);
  // The vertices are already in the parent's space; leaving the old transform would apply it
  // twice.
  pkFirst->SetRotate(NiMatrix3::IDENTITY);
  pkFirst->SetTranslate(NiPoint3::ZERO);
  pkFirst->SetScale(1.0f);
  // Bad triangles go first, so that the weld also removes the vertices only they used.
  FilterDegenerateTriangles(pkFirst);
  WeldVertices(pkFirst);
  return pkFirst;
}

void MergeSiblingTriShapes(NiNode* pkNode, bool bSkipAlphaBlended, const KeepMap& kMap) {
  // Subtrees are handled first, even when this node itself is then left out by the test below.
  NiForEachOptimizerChild(pkNode, [&](NiAVObject* pkChild) {
    if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) MergeSiblingTriShapes(pkChildNode, bSkipAlphaBlended, kMap);
  });
  // Only plain nodes are merged, because a derived node may give its child slots a meaning of
  // their own, as a switch node does.
  if ((bSkipAlphaBlended && IsBlendedAlpha(*pkNode)) || !NiIsExactClass(&NiNode::ms_kTypeRecord, pkNode)) return;
  const std::vector<NiTriShape*> kCandidates = MergeCandidates(*pkNode, bSkipAlphaBlended, kMap);
  const auto IsCandidate = [&](const NiAVObject* pkObject) {
    return std::find(kCandidates.begin(), kCandidates.end(), pkObject) != kCandidates.end();
  };
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (!pkNode->GetAt(i) || !IsCandidate(pkNode->GetAt(i))) continue;
    auto* pkFirst = static_cast<NiTriShape*>(pkNode->GetAt(i));
    std::vector<NiTriShape*> kGroup = {pkFirst};
    std::vector<uint32_t> kSlots = {i};
    // Detaching may drop the last reference to a shape. These pointers keep the group alive until
    // its vertices have been copied, as kGroup holds only raw pointers.
    std::vector<NiPointer<NiAVObject>> kHeld;
    for (uint32_t j = i + 1; j < pkNode->GetArrayCount(); ++j) {
      if (!pkNode->GetAt(j) || !IsCandidate(pkNode->GetAt(j))) continue;
      auto* pkOther = static_cast<NiTriShape*>(pkNode->GetAt(j));
      // Each candidate is compared with the group's first member only. One that does not fit stays
      // attached and can start a group when the outer loop reaches it.
      if (pkOther->GetAppCulled() != pkFirst->GetAppCulled() ||
          !CanMergeGeometries(pkFirst, pkOther))
        continue;
      kGroup.push_back(pkOther);
      kSlots.push_back(j);
      kHeld.push_back(pkNode->DetachAt(j));
    }
    if (kGroup.size() > 1) MergeGroupInBatches(*pkNode, kGroup, kSlots);
  }
  // Closes the slots left empty by the merged shapes; doing it earlier would shift the indices
  // stored in kSlots.
  pkNode->CompactChildArray();
}

bool CanDropNormals(NiGeometry* pkGeometry) {
  const NiGeometryData* pkData = pkGeometry->GetModelData();
  // Normals stay if they are marked to be kept, if any light or effect map acts on the geometry,
  // or if binormals and tangents share the array.
  if (!pkData || (pkData->GetKeepFlags() & NiGeometryData::KEEP_NORMALS) || HasEffects(*pkGeometry) ||
      pkData->GetNormalBinormalTangentMethod() != 0)
    return false;
  auto* pkTexturing = static_cast<NiTexturingProperty*>(pkGeometry->FindProperty(NiProperty::TEXTURING));
  // In replace mode the base texture takes the place of the lit colour, so the lighting result is
  // not seen.
  if (pkTexturing && pkTexturing->GetBaseMap() && pkTexturing->GetApplyMode() == NiTexturingProperty::APPLY_REPLACE)
    return true;
  auto* pkColors = static_cast<NiVertexColorProperty*>(pkGeometry->FindProperty(NiProperty::VERTEX_COLOR));
  // With emissive-only lighting the normals do not enter the colour. Without such a property the
  // answer is no.
  return pkColors && pkColors->GetLightingMode() == NiVertexColorProperty::LIGHTING_E;
}

void RemoveUnneededNormals(NiAVObject* pkObject) {
  if (!pkObject) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  if (pkGeometry && pkGeometry->GetModelData() && pkGeometry->GetModelData()->GetNormals() && CanDropNormals(pkGeometry)) {
    NiGeometryData* pkData = pkGeometry->GetModelData();
    // The other arrays are handed back as they are; only the normals become null, and the method
    // becomes 0 to match.
    pkData->Replace(pkData->GetVertexCount(), pkData->GetVertices(), nullptr, pkData->GetColors(), pkData->GetTextures(),
                    pkData->GetTextureSets(), 0);
  }
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { RemoveUnneededNormals(pkChild); });
}

void RemoveUnreferencedTextureSets(NiAVObject* pkObject) {
  if (!pkObject) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  if (pkGeometry && !NiIsKindOf(&NiParticles::ms_kTypeRecord, pkGeometry)) RemoveTextureSetsOf(*pkGeometry);
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { RemoveUnreferencedTextureSets(pkChild); });
}

void CollectGeometriesSharingData(const NiGeometryData* pkData, NiAVObject* pkObject,
                                  std::vector<NiGeometry*>& kArray) {
  if (!pkObject) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  // The geometry the caller started from is found too, so callers must leave it out themselves.
  // Results are appended, and kArray is not cleared.
  if (pkGeometry && !NiIsKindOf(&NiParticles::ms_kTypeRecord, pkGeometry) && pkGeometry->GetModelData() == pkData)
    kArray.push_back(pkGeometry);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectGeometriesSharingData(pkData, pkChild, kArray); });
}

void CollectBoneChildren(NiAVObject* pkObject, ObjectSet& kSet) {
  if (!pkObject) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  NiSkinInstance* pkSkin = pkGeometry ? pkGeometry->GetSkinInstance() : nullptr;
  for (uint32_t b = 0; pkSkin && pkSkin->GetBones() && b < pkSkin->GetBoneCount(); ++b) {
    // Only direct children of a bone that are nodes are recorded, not the bones themselves; the
    // set absorbs bones shared by several skins.
    NiForEachOptimizerChild(pkSkin->GetBones()[b], [&](NiAVObject* pkChild) {
      if (NiIsKindOf(&NiNode::ms_kTypeRecord, pkChild)) kSet.insert(pkChild);
    });
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectBoneChildren(pkChild, kSet); });
}

void SortChildrenByTexture(NiNode* pkNode, const void*& pvFirstKey, const void*& pvLastKey) {
  // Both keys stay null for an empty or derived node, which then keeps its order and is sorted by
  // its parent as untextured.
  pvFirstKey = pvLastKey = nullptr;
  if (!NiIsExactClass(&NiNode::ms_kTypeRecord, pkNode) || pkNode->GetChildCount() == 0) return;
  struct Keyed {
    // Holds the child while it is detached from the node and waiting to be attached again.
    NiPointer<NiAVObject> spChild;
    const void* pvFirst;
    const void* pvLast;
  };
  std::vector<Keyed> kList;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (!pkChild) continue;
    Keyed kEntry{pkChild, nullptr, nullptr};
    if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
      // The subtree is sorted first, as its keys are known only then. A node is placed by the
      // first key inside it.
      SortChildrenByTexture(pkChildNode, kEntry.pvFirst, kEntry.pvLast);
    } else if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild)) {
      NiPointer<NiPropertyState> spState = pkGeometry->GetStoredPropertyState();
      NiTexturingProperty* pkTexturing = spState ? spState->GetTexturing() : nullptr;
      bool bTextured = false;
      if (pkTexturing) {
        const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
        for (uint32_t m = 0; m < kMaps.GetSize(); ++m) bTextured = bTextured || (kMaps.GetAt(m) && kMaps.GetAt(m)->GetTexture());
      }
      // The key is the address of the texturing property, not the texture, so shapes become
      // neighbours only when they share the property object. A property without any texture counts
      // as none.
      kEntry.pvFirst = kEntry.pvLast = bTextured ? pkTexturing : nullptr;
    }
    // Children with the same key become neighbours, keys ascending.
    auto it = std::upper_bound(kList.begin(), kList.end(), kEntry.pvFirst,
                               [](const void* pvKey, const Keyed& kOther) { return std::less<const void*>()(pvKey, kOther.pvFirst); });
    // Inserting after equal keys keeps their former order: keys B, A, B with A < B give A, first
    // B, second B.
    kList.insert(it, kEntry);
  }
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) pkNode->DetachAt(i);
  pkNode->CompactChildArray();
  for (const Keyed& kEntry : kList) pkNode->AttachChild(kEntry.spChild);
  // The list cannot be empty, since a node without children returned at the top.
  pvFirstKey = kList.front().pvFirst;
  pvLastKey = kList.back().pvLast;
}

}  // namespace NiSceneOptimizer
