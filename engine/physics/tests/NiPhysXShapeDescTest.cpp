/*
 * Compares shape blocks byte for byte with blocks built by hand, and checks how shape and mesh
 * descriptions fill the SDK's own structures. CommonPart writes the head shared by all kinds, and
 * each test appends the data of its kind. Mesh descriptions turn cooked bytes into SDK meshes that
 * are shared by name through the manager, so their fixture needs a running SDK, while the plain
 * shape tests do not.
 */
#include "engine/physics/NiPhysXShapeDesc.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXMeshDesc.h"
#include "engine/physics/NiPhysXTriangleMesh.h"
#include "engine/physics/tests/BlockBytes.h"
#include "engine/scene/NiCloneContext.h"
#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// The common part of a shape block: kind, identity pose at (1, 2, 3), flags
// 8, group 2, material 1, density 1, mass -1, skin width -1, no name, mask 0.
vtest::Bytes CommonPart(uint32_t kind) {
  // The parts add up to 92 bytes: 4 + 48 + 4 + 2 + 2 + 12 + 4 + 16.
  vtest::Bytes b;
  vtest::PutU32(b, kind);
  // Nine numbers of the rotation come first, then three of the position.
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2.0f, 3.0f}) PutF32(b, f);
  vtest::PutU32(b, 8);
  vtest::PutU16(b, 2);
  vtest::PutU16(b, 1);
  for (float f : {1.0f, -1.0f, -1.0f}) PutF32(b, f);
  vtest::PutU32(b, 0xFFFFFFFF);
  for (int i = 0; i < 4; ++i) vtest::PutU32(b, 0);
  return b;
}

TEST(ShapeDesc, KindDataFollowsTheCommonPart) {
  struct Case {
    uint32_t kind;
    std::vector<float> data;
  };
  const Case cases[] = {{NX_SHAPE_PLANE, {2.0f, 0.0f, 1.0f, 0.0f}},  // distance, then normal
                        {NX_SHAPE_SPHERE, {0.5f}},
                        {NX_SHAPE_BOX, {1.0f, 2.0f, 3.0f}},
                        {NX_SHAPE_CAPSULE, {5.0f, 40.0f}},
                        {NX_SHAPE_WHEEL, {}}};
  for (const Case& c : cases) {
    vtest::Bytes block = CommonPart(c.kind);
    ASSERT_EQ(block.size(), 92u);
    for (float f : c.data) PutF32(block, f);
    // A capsule has one more word after its two floats, so its block is 92 + 8 + 4 = 104 bytes.
    if (c.kind == NX_SHAPE_CAPSULE) vtest::PutU32(block, 1);
    NiPointer<NiPhysXShapeDesc> shape = new NiPhysXShapeDesc;
    EXPECT_EQ(LoadBlock(*shape, block), block.size()) << c.kind;
    // Saving must give back the bytes that were loaded, which catches a field that is read and
    // written in different orders.
    EXPECT_EQ(SaveBlock(*shape), block) << c.kind;
    NiCloneContext context;
    NiPointer<NiObject> clone = shape->Clone(context);
    EXPECT_TRUE(shape->IsEqual(clone)) << c.kind;
  }
}

TEST(ShapeDesc, FillsTheSdkDescriptionOfItsKind) {
  vtest::Bytes block = CommonPart(NX_SHAPE_PLANE);
  for (float f : {2.0f, 0.0f, 1.0f, 0.0f}) PutF32(block, f);
  NiPointer<NiPhysXShapeDesc> shape = new NiPhysXShapeDesc;
  LoadBlock(*shape, block);
  NxPlaneShapeDesc plane;
  shape->ToPlaneDesc(plane);
  // The distance is stored before the normal, so swapped reads would give 0 here instead of 2.
  EXPECT_EQ(plane.d, 2.0f);
  EXPECT_EQ(plane.normal, NxVec3(0, 1, 0));
  // The shared fields are filled along with those of the plane.
  EXPECT_EQ(plane.group, 2);
  EXPECT_EQ(plane.localPose.t, NxVec3(1, 2, 3));
  NxSphereShapeDesc sphere;
  shape->FromShapeDescCommon(sphere);  // a set kind stays
  EXPECT_EQ(shape->GetKind(), static_cast<NxU32>(NX_SHAPE_PLANE));
  // A new description has no kind yet, so it takes the sphere's, unlike the plane above.
  NiPointer<NiPhysXShapeDesc> fresh = new NiPhysXShapeDesc;
  fresh->FromSphereDesc(sphere);
  EXPECT_EQ(fresh->GetKind(), static_cast<NxU32>(NX_SHAPE_SPHERE));
}

// Starts the SDK for tests that make meshes. Meshes are found again by name, so each case that
// needs a new mesh uses a name of its own.
class MeshDescTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  }
  void TearDown() override { NiPhysXManager::GetPhysXManager()->Shutdown(); }

  static NiPointer<NiPhysXMeshDesc> Mesh(const char* name, std::vector<uint8_t> bytes) {
    NiPointer<NiPhysXMeshDesc> mesh = new NiPhysXMeshDesc;
    // Marks the bytes as a triangle mesh, the form that ToTriangleMeshDesc makes.
    mesh->SetIsConvex(false);
    mesh->SetName(name);
    mesh->SetData(std::move(bytes));
    return mesh;
  }
};

TEST_F(MeshDescTest, BytesGoAtTheFirstFillWithoutKeepingAndClonesKeepTheirShare) {
  NiPointer<NiPhysXMeshDesc> mesh = Mesh("rock-a", CookedTriangle());
  NiCloneContext context;
  // Cloned before the fill, while the bytes are still there, so the clone has its own claim on
  // them.
  NiPointer<NiObject> cloneObject = mesh->Clone(context);
  auto* clone = static_cast<NiPhysXMeshDesc*>(static_cast<NiObject*>(cloneObject));
  NxTriangleMeshShapeDesc desc;
  // The false means the bytes are not kept once the SDK mesh has been made.
  mesh->ToTriangleMeshDesc(desc, false);
  ASSERT_NE(desc.meshData, nullptr);
  EXPECT_EQ(mesh->GetSize(), 0u);
  EXPECT_EQ(clone->GetSize(), CookedTriangle().size());
  vtest::Bytes saved = SaveBlock(*mesh);
  // What is left of the block when it carries no mesh bytes.
  EXPECT_EQ(saved.size(), 13u);

  // Has no bytes at all, so it can only get a mesh through its name.
  NiPointer<NiPhysXMeshDesc> same = Mesh("rock-a", {});
  NxTriangleMeshShapeDesc second;
  same->ToTriangleMeshDesc(second, false);
  EXPECT_EQ(second.meshData, desc.meshData);  // found by name, nothing made

  // Bytes the SDK refuses go all the same; kept bytes stay.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Passed on to ToTriangleMeshDesc: whether the bytes stay after the fill.
    bool keep;
    // Whether the SDK accepted the bytes, seen by a mesh pointer that is not null.
    bool made;
    // Depends on keep alone: the four refused bytes end as 0 without it and as 4 with it.
    uint32_t sizeAfter;
  };
  const Case cases[] = {
      {"rock-bad", {1, 2, 3, 4}, false, false, 0u},
      {"rock-bad-kept", {1, 2, 3, 4}, true, false, 4u},
      {"rock-kept", CookedTriangle(), true, true, static_cast<uint32_t>(CookedTriangle().size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiPointer<NiPhysXMeshDesc> filled = Mesh(c.name, c.bytes);
    NxTriangleMeshShapeDesc out;
    filled->ToTriangleMeshDesc(out, c.keep);
    EXPECT_EQ(out.meshData != nullptr, c.made);
    EXPECT_EQ(filled->GetSize(), c.sizeAfter);
  }
}

// A description that goes clears the owner of the shared mesh of its name,
// whichever description made it.
TEST_F(MeshDescTest, AGoingDescriptionClearsTheOwnerOfTheMeshOfItsName) {
  NiPointer<NiPhysXMeshDesc> maker = Mesh("rock-owned", CookedTriangle());
  NiCloneContext context;
  NiPointer<NiObject> clone = maker->Clone(context);
  NxTriangleMeshShapeDesc desc;
  maker->ToTriangleMeshDesc(desc, true);
  // Holding a reference here lets the owner be read after the clone has gone.
  NiPointer<NiPhysXTriangleMesh> shared = NiPhysXManager::GetPhysXManager()->FindTriangleMesh("rock-owned");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->GetOwner(), maker);
  // The clone never made a mesh and has only the name in common, yet its end clears the owner
  // while the maker still lives.
  clone = nullptr;
  EXPECT_EQ(shared->GetOwner(), nullptr);
}

TEST_F(MeshDescTest, ShapeWithItsMeshSurvivesAStreamRoundTrip) {
  vtest::Bytes block = CommonPart(NX_SHAPE_MESH);
  // A mesh shape has one word after the common part. It refers to no mesh here, and SetMeshDesc
  // supplies one below.
  vtest::PutU32(block, 0xFFFFFFFF);
  NiPointer<NiPhysXShapeDesc> shape = new NiPhysXShapeDesc;
  LoadBlock(*shape, block);
  shape->SetMeshDesc(Mesh("rock-b", CookedTriangle()));
  NiPointer<NiObject> copy = shape->CloneByStreaming();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(shape->IsEqual(copy));
  // The inner cast takes the plain pointer out of the smart one; the outer cast is unchecked and
  // relies on the copy having the shape's type.
  auto* loaded = static_cast<NiPhysXShapeDesc*>(static_cast<NiObject*>(copy));
  ASSERT_NE(loaded->GetMeshDesc(), nullptr);
  // The mesh was never filled into an SDK description, so its bytes were still there to be saved.
  EXPECT_EQ(loaded->GetMeshDesc()->GetSize(), CookedTriangle().size());
}

}  // namespace
