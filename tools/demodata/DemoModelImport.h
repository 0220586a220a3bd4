#pragma once
// A skinned, animated model read from a free model file with assimp, in
// the engine's terms: its nodes, its meshes skinned over them and the keys
// of its one animation, each channel's times in the file's ticks. The
// reader's checks are off: the package's humanoid keeps its last key past
// the animation's duration, and the keys are taken as they are.
#include <string>
#include <utility>
#include <vector>

#include "engine/system/NiPoint2.h"
#include "engine/system/NiTransform.h"
#include "tools/demodata/DemoAnimation.h"

namespace demodata {

struct DemoModelNode {
  std::string name;
  int parent = -1;  // index of an earlier node; -1 for the root
  NiTransform local;
};

struct DemoModelBone {
  std::string node;
  NiTransform skinToBone;  // from the mesh's frame in the bind pose
  std::vector<std::pair<uint16_t, float>> weights;  // vertex, weight
};

struct DemoModelMesh {
  int node = 0;  // the node it hangs on
  std::vector<NiPoint3> vertices;
  std::vector<NiPoint3> normals;
  std::vector<NiPoint2> uvs;  // v down the image, as the engine's textures
  std::vector<uint16_t> triangles;  // three corners each
  std::vector<DemoModelBone> bones;
};

struct DemoImportedModel {
  std::vector<DemoModelNode> nodes;  // parents first
  std::vector<DemoModelMesh> meshes;
  std::vector<DemoNodeKeys> channels;  // times in ticks
};

// False with the reason when the file cannot be read or holds more than
// the engine's 16-bit vertex and triangle counts.
bool ImportDemoModel(const std::string& path, DemoImportedModel& model, std::string& why);

}  // namespace demodata
