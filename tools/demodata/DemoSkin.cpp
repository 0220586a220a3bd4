/*
 * Builds skinned bodies: the bones' places below the parent are recorded first, then a flat or an
 * ellipsoid mesh is laid out, and its vertices are bound to those bones by height. The bone list,
 * the bind transforms, the heights and the skin records share one index, the order the caller
 * gave. The shapes come back neither attached to the parent nor partitioned, so partitioning is a
 * separate pass over the finished scene.
 */
#include "tools/demodata/DemoSkin.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiTransform.h"

namespace demodata {

namespace {

constexpr uint16_t kBlobSlices = 16;
constexpr uint32_t kBonesPerPartition = 4;
constexpr float kBlobPi = 3.14159265f;

// The object's transform in the frame of an ancestor; false when the
// ancestor is not above it.
bool TransformBelow(const NiAVObject* object, const NiNode* ancestor, NiTransform& transform) {
  transform.MakeIdentity();
  // Climbs from the object to the ancestor, putting each parent's local transform on the left, so
  // the result maps the object's own frame into the ancestor's. An object that is the ancestor
  // itself gives the identity.
  for (const NiAVObject* at = object; at != ancestor; at = at->GetParent()) {
    if (at == nullptr) return false;
    transform = at->GetLocalTransform() * transform;
  }
  return true;
}

// Per bone, the weight a row at the height gives it (see the header).
std::vector<float> RowWeights(float height, const std::vector<float>& boneHeights) {
  // Sorts indices, not the heights, so the weights come out in the caller's bone order; bones of
  // equal height keep their given order. Needs at least one bone.
  std::vector<size_t> order(boneHeights.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&boneHeights](size_t a, size_t b) { return boneHeights[a] < boneHeights[b]; });
  std::vector<float> weights(boneHeights.size(), 0.0f);
  const auto above = std::find_if(order.begin(), order.end(),
                                  [&](size_t bone) { return boneHeights[bone] >= height; });
  // One bone takes the full weight at or beyond the ends and at an exact match. What remains lies
  // strictly between two different heights, so the division below is never by zero.
  if (above == order.begin() || above == order.end() || boneHeights[*above] == height) {
    weights[above == order.end() ? order.back() : *above] = 1.0f;
    return weights;
  }
  const size_t upper = *above, lower = *(above - 1);
  // With bones at 0 and 40, a row at 10 gives the upper bone 10 / 40 = 0.25 and the lower one
  // 0.75.
  weights[upper] = (height - boneHeights[lower]) / (boneHeights[upper] - boneHeights[lower]);
  weights[lower] = 1.0f - weights[upper];
  return weights;
}

// The bones' bind poses below the parent and their heights; false when one
// does not stand below it.
bool BindBones(NiNode* parent, const std::vector<NiAVObject*>& bones, std::vector<NiTransform>& binds,
               std::vector<float>& boneHeights, std::string& why) {
  binds.resize(bones.size());
  for (size_t b = 0; b < bones.size(); ++b) {
    if (!TransformBelow(bones[b], parent, binds[b])) {
      why = "the bones of a skin stand below its parent";
      return false;
    }
    // Appended, while the binds are resized: the heights must come in empty to keep the same index
    // as the bones.
    boneHeights.push_back(binds[b].m_Translate.z);
  }
  return true;
}

// The shape of the arrays (taken over), each vertex moving with the bones
// by its height (see the header).
NiTriShape* SkinnedShape(uint16_t vertexCount, NiPoint3* vertices, NiPoint3* normals, NiPoint2* uvs,
                         uint16_t triangleCount, uint16_t* triangles, NiNode* parent,
                         const std::vector<NiAVObject*>& bones, const std::vector<NiTransform>& binds,
                         const std::vector<float>& boneHeights) {
  auto* shape =
      new NiTriShape(new NiTriShapeData(vertexCount, vertices, normals, nullptr, uvs, 1, 0, triangleCount, triangles));
  // Without bones the shape stays unskinned; this also keeps RowWeights from being called with no
  // heights.
  if (bones.empty()) return shape;
  std::vector<std::vector<NiSkinData::VertexWeight>> weights(bones.size());
  for (uint16_t vertex = 0; vertex < vertexCount; ++vertex) {
    const std::vector<float> rowWeights = RowWeights(vertices[vertex].z, boneHeights);
    for (size_t b = 0; b < bones.size(); ++b) {
      // Zero weights are left out, so a vertex appears in the lists of at most two bones.
      if (rowWeights[b] > 0.0f) weights[b].push_back({vertex, rowWeights[b]});
    }
  }
  auto* records = new NiSkinData::BoneRecord[bones.size()];
  for (size_t b = 0; b < bones.size(); ++b) {
    // The inverse of the bind pose: while a bone stands where it was bound, the two cancel and its
    // vertices stay where the mesh put them.
    binds[b].Invert(records[b].m_kSkinToBone);
    records[b].m_usVerts = static_cast<uint16_t>(weights[b].size());
    // A bone that moves no vertex still keeps its record, since records and bones are matched by
    // index.
    if (weights[b].empty()) continue;
    records[b].m_pkBoneVertData = new NiSkinData::VertexWeight[weights[b].size()];
    std::copy(weights[b].begin(), weights[b].end(), records[b].m_pkBoneVertData);
  }
  NiTransform identity;
  identity.MakeIdentity();
  auto* skin = new NiSkinData(static_cast<uint32_t>(bones.size()), records, identity, vertices);
  shape->SetSkinInstance(new NiSkinInstance(skin, parent, bones.data()));
  return shape;
}

}  // namespace

NiTriShape* MakeSkinnedPlate(const DemoPlateSize& size, NiNode* parent, const std::vector<NiAVObject*>& bones,
                             std::string& why) {
  std::vector<NiTransform> binds;
  std::vector<float> boneHeights;
  // Checked before the arrays are allocated, so a refusal leaves nothing to release.
  if (!BindBones(parent, bones, binds, boneHeights, why)) return nullptr;
  // Needs at least one band, as the height share divides by it. Three bands make 4 rows, 8
  // vertices and 6 triangles.
  const auto rows = static_cast<uint16_t>(size.bands + 1);
  const auto vertexCount = static_cast<uint16_t>(2 * rows);
  auto* vertices = new NiPoint3[vertexCount];
  auto* normals = new NiPoint3[vertexCount];
  auto* uvs = new NiPoint2[vertexCount];
  for (uint16_t row = 0; row < rows; ++row) {
    const float share = static_cast<float>(row) / static_cast<float>(size.bands);
    for (uint16_t side = 0; side < 2; ++side) {
      const auto vertex = static_cast<uint16_t>(2 * row + side);
      vertices[vertex] = NiPoint3((side == 0 ? -0.5f : 0.5f) * size.width, 0.0f, size.height * share);
      normals[vertex] = NiPoint3(0.0f, -1.0f, 0.0f);
      // The texture's v runs downward: 1 at the bottom row, 0 at the top.
      uvs[vertex] = NiPoint2(static_cast<float>(side), 1.0f - share);
    }
  }
  // Two triangles a band, counter-clockwise as seen from the front.
  auto* triangles = new uint16_t[6 * static_cast<size_t>(size.bands)];
  for (uint16_t band = 0; band < size.bands; ++band) {
    const auto low = static_cast<uint16_t>(2 * band), high = static_cast<uint16_t>(low + 2);
    // Even indices are the -x side, odd ones the +x side. Band 0 has low 0 and high 2, giving the
    // triangles 0 1 3 and 0 3 2.
    const uint16_t corners[6] = {low, static_cast<uint16_t>(low + 1), static_cast<uint16_t>(high + 1),
                                 low, static_cast<uint16_t>(high + 1), high};
    std::copy(corners, corners + 6, triangles + 6 * band);
  }
  return SkinnedShape(vertexCount, vertices, normals, uvs, static_cast<uint16_t>(2 * size.bands), triangles, parent,
                      bones, binds, boneHeights);
}

NiTriShape* MakeSkinnedBlob(const DemoPlateSize& size, NiNode* parent, const std::vector<NiAVObject*>& bones,
                            std::string& why) {
  std::vector<NiTransform> binds;
  std::vector<float> boneHeights;
  if (!BindBones(parent, bones, binds, boneHeights, why)) return nullptr;
  // Rings from the bottom pole to the top one, each of kBlobSlices + 1
  // vertices (the first and last at one place, the texture's two edges).
  const int rings = std::max(size.bands, 2);
  const auto columns = static_cast<uint16_t>(kBlobSlices + 1);
  // Eight rings make 9 * 17 = 153 vertices and 2 * 8 * 16 = 256 triangles. The triangle count is
  // the first to outgrow 16 bits, above 2047 rings.
  const auto vertexCount = static_cast<uint16_t>((rings + 1) * columns);
  auto* vertices = new NiPoint3[vertexCount];
  auto* normals = new NiPoint3[vertexCount];
  auto* uvs = new NiPoint2[vertexCount];
  const float a = size.width / 2.0f, c = size.height / 2.0f;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = kBlobPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (uint16_t column = 0; column < columns; ++column) {
      const float around = 2.0f * kBlobPi * static_cast<float>(column) / kBlobSlices;
      // A point on the unit sphere, its polar angle measured from the bottom, so ring 0 is the
      // pole at z = -1.
      const NiPoint3 unit(std::sin(polar) * std::cos(around), std::sin(polar) * std::sin(around), -std::cos(polar));
      const auto vertex = static_cast<uint16_t>(ring * columns + column);
      // Raised by half the height, so the bottom pole rests on the parent's origin: z runs from 0
      // to the full height.
      vertices[vertex] = NiPoint3(a * unit.x, a * unit.y, c + c * unit.z);
      // Dividing by the half axes keeps the normal square to the stretched surface. With a = 10
      // and c = 30, the unit point (0.71, 0, 0.71) gives about (0.95, 0, 0.32), leaning outward as
      // a tall body's side does. Width and height must not be zero.
      normals[vertex] = NiPoint3(unit.x / a, unit.y / a, unit.z / c);
      normals[vertex].Unitize();
      uvs[vertex] = NiPoint2(static_cast<float>(column) / kBlobSlices, 1.0f - static_cast<float>(ring) / rings);
    }
  }
  // Two triangles a cell, counter-clockwise as seen from outside.
  const auto triangleCount = static_cast<uint16_t>(2 * rings * kBlobSlices);
  auto* triangles = new uint16_t[3 * static_cast<size_t>(triangleCount)];
  uint16_t* corner = triangles;
  for (int ring = 0; ring < rings; ++ring) {
    for (uint16_t column = 0; column < kBlobSlices; ++column) {
      // The last column starts no cell but is reached as low + 1, so the texture closes without
      // wrapping back to u = 0. At each pole one triangle of the cell shrinks to practically no
      // area, as that ring's vertices coincide.
      const auto low = static_cast<uint16_t>(ring * columns + column), high = static_cast<uint16_t>(low + columns);
      const uint16_t cell[6] = {low, static_cast<uint16_t>(low + 1), static_cast<uint16_t>(high + 1),
                                low, static_cast<uint16_t>(high + 1), high};
      corner = std::copy(cell, cell + 6, corner);
    }
  }
  return SkinnedShape(vertexCount, vertices, normals, uvs, triangleCount, triangles, parent, bones, binds,
                      boneHeights);
}

// Run it once the shapes hang below the root; neither maker partitions the skin it returns.
void PartitionDemoSkins(NiAVObject* root) {
  NiSceneOptimizer::MakeSkinPartitions(root, true, true, kBonesPerPartition, false);
}

}  // namespace demodata
