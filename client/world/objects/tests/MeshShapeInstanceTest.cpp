/*
 * Checks how the mesh shapes of a physics scene snapshot are renamed and scaled for one placed
 * instance. The helpers build shapes from cooked bytes, put them into a snapshot, and read mesh
 * names and points back out after the call under test. Scaling goes through cooking, so the
 * fixture has to start the physics SDK before a test runs and shut it down afterwards.
 * PhysicsStandIn is reset on both sides, because its switches are shared and one test turns
 * cooking off.
 */
#include "client/world/objects/MeshShapeInstance.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/world/objects/tests/CookedMeshBytes.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxCookedMesh.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// A tetrahedron with one vertex per axis.
const std::vector<NxVec3> kTetraPoints = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
// Three indices per triangle, so these twelve numbers are the four faces.
const std::vector<NxU32> kTetraTriangles = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};

std::vector<uint8_t> CookedBytes(NxCookedMesh::Kind kind, const std::vector<NxVec3>& points,
                                 const std::vector<NxU32>& triangles) {
  return CookedMeshBytes(kind, points, triangles);
}

// The vertices of cooked bytes of the kind; empty when they are of another.
std::vector<NxVec3> CookedPoints(NxCookedMesh::Kind kind, const NiPhysXMeshDesc& mesh) {
  NiPhysXBufferStream stream(mesh.GetData(), mesh.GetSize());
  NxCookedMesh cooked;
  if (!cooked.Read(kind, stream)) return {};
  return cooked.Vertices();
}

// The shape type and the cooked kind are chosen separately, so a test can hang a triangle mesh on
// a box. With a null name the shape gets no mesh at all and the cooked kind is ignored. The caller
// gets a raw pointer that SceneOf puts under smart pointers.
NiPhysXShapeDesc* MeshShape(NxShapeType type, const char* meshName, NxCookedMesh::Kind cooked) {
  auto* shape = new NiPhysXShapeDesc;
  shape->FromShapeDescCommon(NxShapeDesc(type));
  if (meshName != nullptr) {
    auto* mesh = new NiPhysXMeshDesc;
    mesh->SetName(meshName);
    mesh->SetIsConvex(cooked == NxCookedMesh::CONVEX);
    mesh->SetData(CookedBytes(cooked, kTetraPoints, kTetraTriangles));
    shape->SetMeshDesc(mesh);
  }
  return shape;
}

// The outer list holds actors and the inner lists their shapes, in the order that MeshAt later
// indexes them.
NiPointer<NiPhysXScene> SceneOf(const std::vector<std::vector<NiPhysXShapeDesc*>>& actors) {
  NiPointer<NiPhysXScene> scene = new NiPhysXScene;
  auto* stored = new NiPhysXSceneDesc;
  for (const auto& shapes : actors) {
    auto* actor = new NiPhysXActorDesc;
    std::vector<NiPointer<NiPhysXShapeDesc>> held(shapes.begin(), shapes.end());
    actor->SetDescription("actor", 1.0f, 0, 0, nullptr, held);
    stored->AddActor(actor);
  }
  scene->SetSnapshot(stored);
  return scene;
}

// Goes through the snapshot on each call, so it sees the mesh the shape has now. The indices are
// not checked, and a shape without a mesh gives whatever GetMeshDesc holds for it.
NiPhysXMeshDesc* MeshAt(const NiPhysXScene& scene, size_t actor, size_t shape) {
  return scene.GetSnapshot()->GetActors()[actor]->GetShapes()[shape]->GetMeshDesc();
}

std::string NameOf(const NiPhysXMeshDesc* mesh) { return static_cast<const char*>(mesh->GetName()); }

class MeshShapeInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    // An ASSERT, since the next line dereferences the manager.
    ASSERT_NE(NiPhysXManager::GetPhysXManager(), nullptr);
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  }
  void TearDown() override {
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }
};

TEST_F(MeshShapeInstanceTest, NamesPerInstance) {
  NiPointer<NiPhysXScene> scene =
      SceneOf({{MeshShape(NX_SHAPE_MESH, "m0", NxCookedMesh::TRIANGLE)},
               {MeshShape(NX_SHAPE_BOX, nullptr, NxCookedMesh::TRIANGLE), MeshShape(NX_SHAPE_MESH, "m1", NxCookedMesh::TRIANGLE)}});
  // The name is made of the prefix, the actor index, the shape index, the scale times 10000 and
  // the suffix. The product is cut, not rounded: 0.99999 gives 9999.9 and so 9999.
  const struct {
    float scale;
    const char* name;
  } cases[] = {{1.5f, "N_1_1_15000_F"}, {1.0f, "N_1_1_10000_F"}, {0.99999f, "N_1_1_9999_F"}};
  for (const auto& c : cases) {
    // The same scene is renamed three times, which shows that a new name replaces the old one
    // instead of growing from it.
    MakeUniqueMeshNames(scene, "F", "N", c.scale);
    EXPECT_EQ(NameOf(MeshAt(*scene, 1, 1)), c.name);
  }
  // The first actor's mesh has indices of its own and carries the scale of the last round.
  EXPECT_EQ(NameOf(MeshAt(*scene, 0, 0)), "N_0_0_9999_F");
  // A null scene has to be accepted without a crash.
  MakeUniqueMeshNames(nullptr, "F", "N", 2.0f);
}

TEST_F(MeshShapeInstanceTest, ScalesMeshesAndKeepsTheirKind) {
  NiPointer<NiPhysXScene> scene = SceneOf({{MeshShape(NX_SHAPE_MESH, "scaled_tri", NxCookedMesh::TRIANGLE),
                                            MeshShape(NX_SHAPE_CONVEX, "scaled_hull", NxCookedMesh::CONVEX)}});
  ScaleMeshShapes(scene, 2.0f);
  // Each tetrahedron coordinate times 2, in the same vertex order: (0, 2, 0) becomes (0, 4, 0).
  const std::vector<NxVec3> doubled = {{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, 6}};
  EXPECT_EQ(CookedPoints(NxCookedMesh::TRIANGLE, *MeshAt(*scene, 0, 0)), doubled);
  // A scaled mesh gets this suffix, spelled exactly so, which keeps its name apart from the
  // unscaled one.
  EXPECT_EQ(NameOf(MeshAt(*scene, 0, 0)), "scaled_tri_Clonned");
  // A convex mesh is cooked again as a convex mesh.
  EXPECT_EQ(CookedPoints(NxCookedMesh::CONVEX, *MeshAt(*scene, 0, 1)), doubled);
  EXPECT_EQ(NameOf(MeshAt(*scene, 0, 1)), "scaled_hull_Clonned");
}

TEST_F(MeshShapeInstanceTest, AScaleOfOneOrAFailedCookChangesNothing) {
  NiPointer<NiPhysXScene> scene = SceneOf({{MeshShape(NX_SHAPE_MESH, "kept_tri", NxCookedMesh::TRIANGLE)}});
  // The bytes are copied out, because a pointer into the mesh would show any change on both sides
  // of the comparison.
  const std::vector<uint8_t> before(MeshAt(*scene, 0, 0)->GetData(),
                                    MeshAt(*scene, 0, 0)->GetData() + MeshAt(*scene, 0, 0)->GetSize());
  ScaleMeshShapes(scene, 1.0f);
  // Set only after the scale of 1, so that call leaves the mesh alone even though cooking would
  // succeed. The next call does try to cook, and its failure must leave both bytes and name as
  // they were.
  PhysicsStandIn::Switches().refuseCooking = true;
  ScaleMeshShapes(scene, 3.0f);
  const NiPhysXMeshDesc* mesh = MeshAt(*scene, 0, 0);
  EXPECT_EQ(std::vector<uint8_t>(mesh->GetData(), mesh->GetData() + mesh->GetSize()), before);
  EXPECT_EQ(NameOf(mesh), "kept_tri");
}

TEST_F(MeshShapeInstanceTest, MeshOfAnotherShapeKindIsReportedAndLeft) {
  EngineLogCapture info(12);
  NiPointer<NiPhysXScene> scene = SceneOf({{MeshShape(NX_SHAPE_BOX, "boxed", NxCookedMesh::TRIANGLE),
                                            MeshShape(NX_SHAPE_BOX, nullptr, NxCookedMesh::TRIANGLE)}});
  ScaleMeshShapes(scene, 2.0f);
  EXPECT_EQ(NameOf(MeshAt(*scene, 0, 0)), "boxed");
  // The whole text is compared, so the second box, which has no mesh, must write no line.
  EXPECT_EQ(info.Text(), "boxed isn't NX_SHAPE_MESH \n");
}

TEST_F(MeshShapeInstanceTest, LargeMeshesAreScaledWhole) {
  // More points than a 16-bit index can reach. The triangle below uses point 69999, which would
  // wrap to 4463 if indices were cut to 16 bits.
  std::vector<NxVec3> points(70000);
  for (size_t i = 0; i < points.size(); ++i) points[i] = NxVec3(static_cast<float>(i), 1, 0);
  auto* mesh = new NiPhysXMeshDesc;
  mesh->SetName("large");
  mesh->SetIsConvex(false);
  mesh->SetData(CookedBytes(NxCookedMesh::TRIANGLE, points, {0, 1, 69999}));
  NiPhysXShapeDesc* shape = MeshShape(NX_SHAPE_MESH, nullptr, NxCookedMesh::TRIANGLE);
  shape->SetMeshDesc(mesh);
  NiPointer<NiPhysXScene> scene = SceneOf({{shape}});
  ScaleMeshShapes(scene, 0.5f);
  const std::vector<NxVec3> scaled = CookedPoints(NxCookedMesh::TRIANGLE, *MeshAt(*scene, 0, 0));
  ASSERT_EQ(scaled.size(), 70000u);
  // The last point was (69999, 1, 0), and half of it is exact in a float.
  EXPECT_EQ(scaled[69999], NxVec3(34999.5f, 0.5f, 0));
}

}  // namespace
