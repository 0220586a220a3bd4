/*
 * Builds the tests' shapes and key arrays directly in memory, without loading a file. The shape
 * builders fill plain arrays and hand them to the scene objects; the skinned one also turns
 * weights listed by vertex into lists by bone. Shapes come back without a reference, so the caller
 * attaches them or holds them in an NiPointer. Key arrays are made, indexed and deleted through
 * the key tables, and all three steps need the same content and type.
 */
#include "engine/optimize/tests/OptimizerFixtures.h"

#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShapeData.h"

namespace optimizertest {

NiTriShape* StripShape(uint16_t usVertices) {
  auto* pkPositions = new NiPoint3[usVertices];
  for (uint16_t i = 0; i < usVertices; ++i) pkPositions[i] = NiPoint3(static_cast<float>(i), static_cast<float>(i % 2), 0);
  // Four vertices give two triangles, (0, 1, 2) and (1, 2, 3). Below three the subtraction could
  // wrap, as 1 - 2 would become 65535, so the count is set to 0 and the list stays null.
  const uint16_t usTriangles = usVertices >= 3 ? static_cast<uint16_t>(usVertices - 2) : 0;
  auto* pusList = usTriangles ? new uint16_t[3u * usTriangles] : nullptr;
  for (uint16_t t = 0; t < usTriangles; ++t) {
    pusList[3 * t] = t;
    pusList[3 * t + 1] = static_cast<uint16_t>(t + 1);
    pusList[3 * t + 2] = static_cast<uint16_t>(t + 2);
  }
  return new NiTriShape(usVertices, pkPositions, nullptr, nullptr, nullptr, 0, 0, usTriangles, pusList);
}

NiTriShape* SkinnedShape(const std::vector<NiPoint3>& kPositions, const std::vector<NiAVObject*>& kBones,
                         const std::vector<std::vector<std::pair<uint32_t, float>>>& kWeights) {
  const auto usVertices = static_cast<uint16_t>(kPositions.size());
  auto* pkPositions = new NiPoint3[usVertices];
  std::copy(kPositions.begin(), kPositions.end(), pkPositions);
  // Vertices are not shared: the list just counts up, so six positions make the triangles (0, 1,
  // 2) and (3, 4, 5).
  auto* pusList = new uint16_t[usVertices];
  for (uint16_t i = 0; i < usVertices; ++i) pusList[i] = i;
  auto* pkShape = new NiTriShape(usVertices, pkPositions, nullptr, nullptr, nullptr, 0, 0,
                                 static_cast<uint16_t>(usVertices / 3), pusList);
  auto* pkRecords = new NiSkinData::BoneRecord[kBones.size()];
  // Every vertex is scanned for each bone. Vertex 0 with {0, 0.5} and {1, 0.5} thus yields one
  // entry in bone 0's list and one in bone 1's. kWeights must have an entry for each position.
  for (uint32_t b = 0; b < kBones.size(); ++b) {
    std::vector<NiSkinData::VertexWeight> kOfBone;
    for (uint16_t v = 0; v < usVertices; ++v)
      for (const auto& kWeight : kWeights[v])
        if (kWeight.first == b) kOfBone.push_back({v, kWeight.second});
    pkRecords[b].m_kSkinToBone.MakeIdentity();
    pkRecords[b].m_usVerts = static_cast<uint16_t>(kOfBone.size());
    pkRecords[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kOfBone.size()];
    std::copy(kOfBone.begin(), kOfBone.end(), pkRecords[b].m_pkBoneVertData);
  }
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  auto* pkData = new NiSkinData(static_cast<uint32_t>(kBones.size()), pkRecords, kIdentity, pkPositions);
  // The first bone is also passed by itself, so the bone list must not be empty.
  pkShape->SetSkinInstance(new NiSkinInstance(pkData, kBones[0], kBones.data()));
  return pkShape;
}

NiAnimationKey* NewKeys(NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType, uint32_t uiCount) {
  return NiKeyFamilyTables::GetKind(eContent, eType)->pfnNewArray(uiCount);
}

NiAnimationKey* KeyOf(NiAnimationKey* pkKeys, NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType,
                      uint32_t uiIndex) {
  // Keys of different types differ in size, so the step comes from the table and not from plain
  // indexing on the base type.
  return NiAnimationKey::KeyAt(pkKeys, uiIndex, NiKeyFamilyTables::GetKeySize(eContent, eType));
}

void DeleteKeys(NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType, NiAnimationKey* pkKeys) {
  NiKeyFamilyTables::DeleteArray(eContent, eType, pkKeys);
}

}  // namespace optimizertest
