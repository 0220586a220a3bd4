#pragma once
// Skin data built from per-vertex weight lists, and transforms written out
// as the stream stores them, for the skinning tests.
#include <cstdint>
#include <vector>

#include "StreamSteps.h"
#include "engine/scene/NiSkinData.h"
#include "engine/system/NiTransform.h"

namespace skintest {

struct Influence {
  uint32_t m_uiBone;
  float m_fWeight;
};
using VertexInfluences = std::vector<Influence>;

inline NiTransform Identity() {
  NiTransform kTransform;
  kTransform.MakeIdentity();
  return kTransform;
}

inline NiTransform Translation(float fX, float fY, float fZ, float fScale = 1.0f) {
  NiTransform kTransform = Identity();
  kTransform.m_Translate = NiPoint3(fX, fY, fZ);
  kTransform.m_fScale = fScale;
  return kTransform;
}

// One bone record per bone, each holding the weights the vertices give it
// in vertex order; identity skin transform and skin-to-bone transforms,
// bounds from the positions.
inline NiSkinData* MakeSkinData(uint32_t uiBones, const std::vector<VertexInfluences>& kVertices,
                                const std::vector<NiPoint3>& kPositions) {
  auto* pkBones = new NiSkinData::BoneRecord[uiBones];
  for (uint32_t b = 0; b < uiBones; ++b) {
    std::vector<NiSkinData::VertexWeight> kWeights;
    for (size_t v = 0; v < kVertices.size(); ++v) {
      for (const Influence& kInfluence : kVertices[v]) {
        if (kInfluence.m_uiBone == b) kWeights.push_back({static_cast<uint16_t>(v), kInfluence.m_fWeight});
      }
    }
    pkBones[b].m_kSkinToBone = Identity();
    pkBones[b].m_usVerts = static_cast<uint16_t>(kWeights.size());
    if (kWeights.empty()) continue;
    pkBones[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kWeights.size()];
    for (size_t i = 0; i < kWeights.size(); ++i) pkBones[b].m_pkBoneVertData[i] = kWeights[i];
  }
  return new NiSkinData(uiBones, pkBones, Identity(), kPositions.data());
}

// Rotation rows, translation, scale.
inline void PutTransform(vtest::Bytes& kOut, const NiTransform& kTransform) {
  for (uint32_t i = 0; i < 9; ++i) scenetest::PutF32(kOut, kTransform.m_Rotate.GetEntry(i / 3, i % 3));
  scenetest::PutF32(kOut, kTransform.m_Translate.x);
  scenetest::PutF32(kOut, kTransform.m_Translate.y);
  scenetest::PutF32(kOut, kTransform.m_Translate.z);
  scenetest::PutF32(kOut, kTransform.m_fScale);
}

}  // namespace skintest
