// Software skinning of a 10,000-vertex mesh with four weights per vertex
// (positions and normals) through the skin instance, against a plain loop
// doing the same matrix blend over per-vertex arrays.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinInstance.h"

namespace {

// Blends one generated mesh in two ways and reports vertices per second for each. The skin
// instance gets its weights as one list per bone and its transforms from scene nodes, while the
// baseline reads flat arrays ordered by vertex. Mesh, weights, bone choice and bone transforms
// come from the same helpers, so a change to any of them reaches both sides and the work stays
// equal. Setup and output buffers are made before the timed loops.
constexpr uint32_t VERTICES = 10000;
// Four slots spaced four bones apart need 16 bones to stay distinct; with 8, slots 0 and 2 of a
// vertex would name the same bone.
constexpr uint32_t BONES = 16;
constexpr uint32_t WEIGHTS_PER_VERTEX = 4;
// The weights add up to 1, so a blended position is a weighted average of the four moved ones.
constexpr float WEIGHTS[WEIGHTS_PER_VERTEX] = {0.4f, 0.3f, 0.2f, 0.1f};

using bench::StartEngine;

// Vertex v is moved by bones v, v + 4, v + 8 and v + 12 (mod 16).
uint32_t BoneOf(uint32_t uiVertex, uint32_t uiSlot) { return (uiVertex + uiSlot * 4) % BONES; }

// Every bone gets a different transform, so the blend has real work to do: bone 0 only moves by
// (0, 0, 1), while bone 10 also turns, moves by (5, -2.5, 1) and scales by 1.1.
NiTransform BoneTransform(uint32_t uiBone) {
  NiTransform kTransform;
  kTransform.m_Rotate.SetEulerRotation(NiMatrix3::XYZ, 0.1f * uiBone, 0.05f * uiBone, -0.02f * uiBone);
  kTransform.m_Translate = NiPoint3(0.5f * uiBone, -0.25f * uiBone, 1.0f);
  kTransform.m_fScale = 1.0f + 0.01f * uiBone;
  return kTransform;
}

struct Mesh {
  Mesh() {
    for (uint32_t v = 0; v < VERTICES; ++v) {
      float f = static_cast<float>(v);
      // Positions depend only on the index, so both benchmarks build equal meshes: vertex 5000
      // lies at (50, 50, -22).
      m_kPositions.emplace_back(f * 0.01f, f * 0.02f - 50.0f, 3.0f - f * 0.005f);
      NiPoint3 kNormal(1.0f, f * 0.001f, 0.5f);
      kNormal.Unitize();
      m_kNormals.push_back(kNormal);
    }
  }
  std::vector<NiPoint3> m_kPositions;
  std::vector<NiPoint3> m_kNormals;
};

// The skin instance with its bones; bone-to-skin transforms are the same
// the baseline blends.
struct SkinScene {
  SkinScene() {
    auto* pkBones = new NiSkinData::BoneRecord[BONES];
    for (uint32_t b = 0; b < BONES; ++b) {
      std::vector<NiSkinData::VertexWeight> kWeights;
      for (uint32_t v = 0; v < VERTICES; ++v) {
        for (uint32_t k = 0; k < WEIGHTS_PER_VERTEX; ++k) {
          // Turns the vertex-to-bone rule round into a list for each bone. Each bone ends up with
          // 2500 entries, 625 from each slot. The index is stored in 16 bits, so the mesh must not
          // grow past 65,536 vertices.
          if (BoneOf(v, k) == b) kWeights.push_back({static_cast<uint16_t>(v), WEIGHTS[k]});
        }
      }
      // With identity here, for the whole skin and for the root, the bone's own transform is all
      // that is left, which is what the baseline applies.
      pkBones[b].m_kSkinToBone.MakeIdentity();
      pkBones[b].m_usVerts = static_cast<uint16_t>(kWeights.size());
      // The weight arrays and the records are handed to NiSkinData below and are not freed here.
      pkBones[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kWeights.size()];
      std::copy(kWeights.begin(), kWeights.end(), pkBones[b].m_pkBoneVertData);
    }
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    m_spRoot = new NiNode;
    m_spRoot->Update(0.0f);
    std::vector<NiAVObject*> kBones;
    for (uint32_t b = 0; b < BONES; ++b) {
      NiPointer<NiNode> spBone = new NiNode;
      NiTransform kTransform = BoneTransform(b);
      spBone->SetRotate(kTransform.m_Rotate);
      spBone->SetTranslate(kTransform.m_Translate);
      spBone->SetScale(kTransform.m_fScale);
      // The bones have no parent, so this update makes the world transform equal to the local one
      // set above; it has to come before the first deform.
      spBone->Update(0.0f);
      // This reference keeps the node alive after the loop's own pointer goes; the plain pointers
      // in kBones hold nothing.
      m_kBones.push_back(spBone);
      kBones.push_back(spBone);
    }
    m_spSkin = new NiSkinInstance(new NiSkinData(BONES, pkBones, kIdentity, m_kMesh.m_kPositions.data()), m_spRoot,
                                  kBones.data());
  }
  // The skin is declared last and so is released first, while the mesh, root and bones it was
  // given still exist.
  Mesh m_kMesh;
  NiPointer<NiNode> m_spRoot;
  std::vector<NiPointer<NiNode>> m_kBones;
  NiPointer<NiSkinInstance> m_spSkin;
};

void BM_SkinInstanceDeform(benchmark::State& state) {
  StartEngine();
  SkinScene kScene;
  std::vector<NiPoint3> kPositions(VERTICES);
  std::vector<NiPoint3> kNormals(VERTICES);
  for (auto _ : state) {
    kScene.m_spSkin->Deform(kScene.m_kMesh.m_kPositions.data(), kScene.m_kMesh.m_kNormals.data(), VERTICES,
                            kPositions.data(), kNormals.data(), nullptr, nullptr, sizeof(NiPoint3));
    // The outputs are never read, so these calls keep the compiler from dropping the writes.
    benchmark::DoNotOptimize(kPositions.data());
    benchmark::DoNotOptimize(kNormals.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * VERTICES);
}

// Per vertex: four (bone, weight) pairs and the same blend, written once.
void BM_PlainBlendBaseline(benchmark::State& state) {
  Mesh kMesh;
  std::vector<uint32_t> kBoneIndex(VERTICES * WEIGHTS_PER_VERTEX);
  std::vector<float> kWeight(VERTICES * WEIGHTS_PER_VERTEX);
  for (uint32_t v = 0; v < VERTICES; ++v) {
    for (uint32_t k = 0; k < WEIGHTS_PER_VERTEX; ++k) {
      // Slot k of vertex v sits at v * 4 + k: slot 1 of vertex 2 is entry 9 and names bone 6.
      kBoneIndex[v * WEIGHTS_PER_VERTEX + k] = BoneOf(v, k);
      kWeight[v * WEIGHTS_PER_VERTEX + k] = WEIGHTS[k];
    }
  }
  std::vector<NiTransform> kBones(BONES);
  for (uint32_t b = 0; b < BONES; ++b) kBones[b] = BoneTransform(b);
  std::vector<NiPoint3> kPositions(VERTICES);
  std::vector<NiPoint3> kNormals(VERTICES);
  for (auto _ : state) {
    for (uint32_t v = 0; v < VERTICES; ++v) {
      NiPoint3 kPosition, kNormal;
      for (uint32_t k = 0; k < WEIGHTS_PER_VERTEX; ++k) {
        const NiTransform& kBone = kBones[kBoneIndex[v * WEIGHTS_PER_VERTEX + k]];
        float fWeight = kWeight[v * WEIGHTS_PER_VERTEX + k];
        kPosition += (kBone * kMesh.m_kPositions[v]) * fWeight;
        // A normal is a direction, so only the rotation is applied; translation and scale are left
        // out.
        kNormal += (kBone.m_Rotate * kMesh.m_kNormals[v]) * fWeight;
      }
      // Unit vectors turned by different bones add up to less than unit length, so the sum is
      // brought back to 1.
      kNormal.Unitize();
      kPositions[v] = kPosition;
      kNormals[v] = kNormal;
    }
    benchmark::DoNotOptimize(kPositions.data());
    benchmark::DoNotOptimize(kNormals.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * VERTICES);
}

// The baseline is registered first and so is listed above the figure it is compared with.
BENCHMARK(BM_PlainBlendBaseline);
BENCHMARK(BM_SkinInstanceDeform);

}  // namespace
