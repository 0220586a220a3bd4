/*
 * Turns a model file that assimp can read into plain vectors of nodes, meshes and animation keys
 * in the engine's types. ImportDemoModel flattens the node tree first, then copies the meshes each
 * node names, then the keys of the first animation. The list of assimp nodes gathered on the way
 * runs parallel to model.nodes, so one index serves for both. Failures travel up as false with the
 * reason in why, and may leave the model partly filled.
 */
#include "tools/demodata/DemoModelImport.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <cmath>
#include <limits>

namespace demodata {

namespace {

// Bounds the vertex count and the triangle corners alike, since corners are stored as 16-bit
// numbers: 65535 / 3 gives the 21845 triangles of the message.
constexpr size_t kMostModelIndices = std::numeric_limits<uint16_t>::max();

// Each entry keeps its row and column; nothing is transposed on the way.
NiMatrix3 ModelRotation(const aiMatrix3x3& m) {
  NiMatrix3 rotation;
  const float rows[3][3] = {{m.a1, m.a2, m.a3}, {m.b1, m.b2, m.b3}, {m.c1, m.c2, m.c3}};
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t column = 0; column < 3; ++column) rotation.SetEntry(row, column, rows[row][column]);
  }
  return rotation;
}

// The quaternion is rebuilt from a matrix, so the sign it had in the file is lost.
// AddModelChannels therefore settles the signs of neighbouring keys itself.
NiQuaternion ModelTurn(const aiQuaternion& turn) {
  NiQuaternion quaternion;
  quaternion.FromRotation(ModelRotation(turn.GetMatrix()));
  return quaternion;
}

// The engine's transforms scale evenly on all axes.
bool ModelTransform(const aiMatrix4x4& matrix, NiTransform& transform) {
  aiVector3D scale, place;
  aiQuaternion turn;
  matrix.Decompose(scale, turn, place);
  // The tolerance grows with the scale: at a scale of 2 the axes may differ by 0.0002, which lets
  // rounding from the decomposition pass.
  const float tolerance = 1e-4f * std::fabs(scale.x);
  if (std::fabs(scale.y - scale.x) > tolerance || std::fabs(scale.z - scale.x) > tolerance) return false;
  transform.m_Rotate = ModelRotation(turn.GetMatrix());
  transform.m_Translate = NiPoint3(place.x, place.y, place.z);
  transform.m_fScale = scale.x;
  return true;
}

// Walks the tree depth first and appends a node before its children, so a parent's index is always
// smaller than its child's. The model's nodes and order grow in step.
bool AddModelNodes(const aiNode* node, int parent, DemoImportedModel& model, std::vector<const aiNode*>& order,
                   std::string& why) {
  DemoModelNode made{node->mName.C_Str(), parent, {}};
  if (!ModelTransform(node->mTransformation, made.local)) {
    why = "the node " + made.name + " scales unevenly";
    return false;
  }
  // Taken before the push, this is the index the new node will have, and its children receive it
  // as their parent.
  const int index = static_cast<int>(model.nodes.size());
  model.nodes.push_back(made);
  order.push_back(node);
  for (unsigned i = 0; i < node->mNumChildren; ++i) {
    if (!AddModelNodes(node->mChildren[i], index, model, order, why)) return false;
  }
  return true;
}

bool AddModelMesh(const aiMesh& source, int node, DemoModelMesh& mesh, std::string& why) {
  // Checked before anything is copied, so the counts fit 16 bits and the normal and texture arrays
  // read below exist.
  if (source.mNumVertices > kMostModelIndices || source.mNumFaces > kMostModelIndices / 3 || !source.HasNormals() ||
      !source.HasTextureCoords(0)) {
    why = "a mesh holds at most 65535 vertices and 21845 triangles, with normals and texture coordinates";
    return false;
  }
  mesh.node = node;
  for (unsigned v = 0; v < source.mNumVertices; ++v) {
    const aiVector3D& place = source.mVertices[v];
    const aiVector3D& normal = source.mNormals[v];
    const aiVector3D& uv = source.mTextureCoords[0][v];
    mesh.vertices.emplace_back(place.x, place.y, place.z);
    mesh.normals.emplace_back(normal.x, normal.y, normal.z);
    // Assimp's v runs up the image and the engine's runs down, so 0.25 becomes 0.75.
    mesh.uvs.emplace_back(uv.x, 1.0f - uv.y);
  }
  for (unsigned f = 0; f < source.mNumFaces; ++f) {
    const aiFace& face = source.mFaces[f];
    if (face.mNumIndices != 3) continue;  // points and lines draw nothing
    for (unsigned c = 0; c < 3; ++c) mesh.triangles.push_back(static_cast<uint16_t>(face.mIndices[c]));
  }
  for (unsigned b = 0; b < source.mNumBones; ++b) {
    const aiBone& bone = *source.mBones[b];
    DemoModelBone made{bone.mName.C_Str(), {}, {}};
    if (!ModelTransform(bone.mOffsetMatrix, made.skinToBone)) {
      why = "the bone " + made.node + " scales unevenly";
      return false;
    }
    for (unsigned w = 0; w < bone.mNumWeights; ++w) {
      // The full-width number is tested before it is narrowed; 70000 would otherwise wrap to 4464
      // and weigh the wrong vertex.
      if (bone.mWeights[w].mVertexId >= source.mNumVertices) {
        why = "the bone " + made.node + " weighs a vertex the mesh lacks";
        return false;
      }
      made.weights.emplace_back(static_cast<uint16_t>(bone.mWeights[w].mVertexId), bone.mWeights[w].mWeight);
    }
    mesh.bones.push_back(std::move(made));
  }
  return true;
}

// Copies place and turn keys, channel by channel; scale keys are not carried over.
void AddModelChannels(const aiAnimation& animation, DemoImportedModel& model) {
  for (unsigned c = 0; c < animation.mNumChannels; ++c) {
    const aiNodeAnim& channel = *animation.mChannels[c];
    DemoNodeKeys keys{channel.mNodeName.C_Str(), {}, {}};
    for (unsigned k = 0; k < channel.mNumPositionKeys; ++k) {
      const aiVectorKey& key = channel.mPositionKeys[k];
      keys.places.emplace_back(static_cast<float>(key.mTime), NiPoint3(key.mValue.x, key.mValue.y, key.mValue.z));
    }
    for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
      const aiQuatKey& key = channel.mRotationKeys[k];
      NiQuaternion turn = ModelTurn(key.mValue);
      // A turn and its negation are one rotation; keys between which the
      // sign flips would blend the long way round.
      if (!keys.turns.empty() && NiQuaternion::Dot(keys.turns.back().second, turn) < 0.0f) turn = -turn;
      // The stored key already has its settled sign, and the next key is compared with it, so the
      // choice carries along the whole channel.
      keys.turns.emplace_back(static_cast<float>(key.mTime), turn);
    }
    model.channels.push_back(std::move(keys));
  }
}

}  // namespace

bool ImportDemoModel(const std::string& path, DemoImportedModel& model, std::string& why) {
  Assimp::Importer importer;
  // The importer owns the scene and frees it on return, so all that is kept must be copied, and
  // the pointers in order are good in this function alone.
  const aiScene* scene = importer.ReadFile(path, aiProcess_Triangulate);
  if (scene == nullptr || scene->mRootNode == nullptr) {
    why = "cannot be read: " + std::string(importer.GetErrorString());
    return false;
  }
  model = DemoImportedModel();
  std::vector<const aiNode*> order;
  if (!AddModelNodes(scene->mRootNode, -1, model, order, why)) return false;
  for (size_t n = 0; n < order.size(); ++n) {
    // A mesh named by several nodes is copied once for each, because every copy hangs on its own
    // node.
    for (unsigned m = 0; m < order[n]->mNumMeshes; ++m) {
      if (order[n]->mMeshes[m] >= scene->mNumMeshes) {
        why = "a node names a mesh the file lacks";
        return false;
      }
      model.meshes.emplace_back();
      if (!AddModelMesh(*scene->mMeshes[order[n]->mMeshes[m]], static_cast<int>(n), model.meshes.back(), why))
        return false;
    }
  }
  // A file without animations still succeeds, with no channels.
  if (scene->mNumAnimations > 0) AddModelChannels(*scene->mAnimations[0], model);
  return true;
}

}  // namespace demodata
