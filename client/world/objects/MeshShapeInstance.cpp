/*
 * Rewrites the mesh descriptions in a scene's stored snapshot, so one instance can have its own
 * names and size. Both entry points walk the snapshot's actors and their shapes, passing over
 * empty entries. Scaling reads the loaded mesh, moves its vertices, cooks them into a fresh byte
 * block and puts that into the description. Naming replaces the whole name, so running it after
 * scaling would lose the suffix that scaling adds.
 */
#include "client/world/objects/MeshShapeInstance.h"

#include <vector>

#include "base/util/Saturate.h"
#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/NxTriangleMesh.h"

namespace {

NiPhysXSceneDesc* StoredScene(const NiPhysXScene* scene) { return scene != nullptr ? scene->GetSnapshot() : nullptr; }

// The mesh of the description as the SDK made it; null when it has none.
const NxCookedMesh* LoadedMesh(NiPhysXMeshDesc& mesh, bool convex) {
  if (convex) {
    NxConvexShapeDesc desc;
    mesh.ToConvexDesc(desc, true);
    return desc.meshData;
  }
  NxTriangleMeshShapeDesc desc;
  mesh.ToTriangleMeshDesc(desc, true);
  return desc.meshData;
}

// The bytes of the mesh cooked again with its vertices taken through the
// transform; empty when cooking refuses.
std::vector<uint8_t> CookTransformed(const NxCookedMesh& mesh, const NxMat34& toModel, float scale,
                                     const NxMat34& fromModel, bool convex) {
  std::vector<NxVec3> points(mesh.Vertices());
  // Vertices are relative to the actor, so they go to model space, are scaled there and come back.
  // With the actor at x = 10 and a scale of 2, a vertex at x = 1 becomes 11, then 22, then 12; the
  // unchanged pose puts it at 22 in the model.
  for (NxVec3& point : points) point = fromModel * ((toModel * point) * scale);
  NxSimpleTriangleMesh shape;
  shape.numVertices = static_cast<NxU32>(points.size());
  shape.points = points.data();
  // The index list holds three entries per triangle: 36 indices make 12 triangles.
  shape.numTriangles = static_cast<NxU32>(mesh.Triangles().size() / 3);
  shape.triangles = mesh.Triangles().data();
  NiPhysXBufferStream stream;
  NxInitCooking();
  bool cooked = false;
  if (convex) {
    NxConvexMeshDesc desc;
    static_cast<NxSimpleTriangleMesh&>(desc) = shape;
    cooked = NxCookConvexMesh(desc, stream);
  } else {
    NxTriangleMeshDesc desc;
    static_cast<NxSimpleTriangleMesh&>(desc) = shape;
    cooked = NxCookTriangleMesh(desc, stream);
  }
  // Closed before the result is looked at, so a refused mesh ends the cooking session too.
  NxCloseCooking();
  if (!cooked) return {};
  const auto* bytes = static_cast<const uint8_t*>(stream.GetBuffer());
  // The bytes are copied out because the stream and its buffer end with this function.
  return std::vector<uint8_t>(bytes, bytes + stream.GetSize());
}

void ScaleMeshShape(NiPhysXShapeDesc& shape, const NxMat34& pose, float scale) {
  NiPhysXMeshDesc* mesh = shape.GetMeshDesc();
  if (mesh == nullptr) return;
  const NxU32 kind = shape.GetKind();
  if (kind != NX_SHAPE_CONVEX && kind != NX_SHAPE_MESH) {
    NiLogger(12, "%s isn't NX_SHAPE_MESH \n", mesh->GetName().Exists() ? static_cast<const char*>(mesh->GetName()) : "");
    return;
  }
  if (mesh->GetSize() == 0) return;
  const bool convex = kind == NX_SHAPE_CONVEX;
  const NxCookedMesh* loaded = LoadedMesh(*mesh, convex);
  if (loaded == nullptr) return;
  std::vector<uint8_t> bytes = CookTransformed(*loaded, pose, scale, pose.inverseRT(), convex);
  // Bytes and name change together or not at all: leaving here keeps the old pair.
  if (bytes.empty()) return;
  const std::string name = mesh->GetName().Exists() ? static_cast<const char*>(mesh->GetName()) : "";
  mesh->SetData(std::move(bytes));
  mesh->SetName((name + "_Clonned").c_str());
}

}  // namespace

void MakeUniqueMeshNames(NiPhysXScene* scene, const std::string& modelPath, const std::string& instanceName,
                         float scale) {
  const NiPhysXSceneDesc* stored = StoredScene(scene);
  if (stored == nullptr) return;
  // Four decimals of the scale survive: 1.25 gives "12500". The saturation keeps a huge scale
  // within 32 bits.
  const std::string scaleText = std::to_string(Kt::SaturateToInt32(scale * 10000.0f));
  const auto& actors = stored->GetActors();
  for (size_t i = 0; i < actors.size(); ++i) {
    if (!actors[i]) continue;
    const auto& shapes = actors[i]->GetShapes();
    for (size_t j = 0; j < shapes.size(); ++j) {
      NiPhysXMeshDesc* mesh = shapes[j] ? shapes[j]->GetMeshDesc() : nullptr;
      if (mesh == nullptr) continue;
      // The indices count empty entries too, so a name depends only on the place in the snapshot.
      // Instance "box", actor 0, shape 2 and scale 1.25 give "box_0_2_12500_" followed by the
      // path.
      const std::string name =
          instanceName + "_" + std::to_string(i) + "_" + std::to_string(j) + "_" + scaleText + "_" + modelPath;
      mesh->SetName(name.c_str());
    }
  }
}

void ScaleMeshShapes(NiPhysXScene* scene, float scale) {
  const NiPhysXSceneDesc* stored = StoredScene(scene);
  // The comparison is exact: a scale that is off 1 by a rounding error still cooks every mesh
  // again.
  if (scale == 1.0f || NiPhysXManager::GetPhysXManager() == nullptr || stored == nullptr) return;
  for (const auto& actor : stored->GetActors()) {
    if (!actor) continue;
    // Without a stored pose the actor stands at the model's origin.
    const NxMat34 pose = actor->GetStateCount() > 0 ? actor->GetPose(0) : NxMat34();
    for (const auto& shape : actor->GetShapes()) {
      if (shape) ScaleMeshShape(*shape, pose, scale);
    }
  }
}
