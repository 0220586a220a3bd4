/*
 * Checks the life of the SDK object, its numbered parameters, its refusal of scenes, and triangle
 * meshes from cooking to release. The fixture supplies a live SDK and one scene, so scene counts
 * start at one and mesh counts at zero. The mesh tests cook a single triangle into a MemoryStream
 * between NxInitCooking and NxCloseCooking, then let createTriangleMesh read the bytes back. The
 * same bytes are also compared with a written-out layout and damaged one field at a time.
 */
#include "platform/physics/NxPhysicsSDK.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/tests/PhysicsFixture.h"
#include "testing/Fixture.h"

namespace {

using SdkTest = PhysicsFixture;

TEST_F(SdkTest, CreationIsFoundAgainAndRefusedTwiceOrForAnotherVersion) {
  EXPECT_EQ(NxGetPhysicsSDK(), sdk);
  NxSDKCreateError error;
  EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc(), &error), nullptr);
  EXPECT_EQ(error, NXCE_IN_USE_ERROR);
  // The fixture's sdk pointer dangles from here on; TearDown copes because it asks NxGetPhysicsSDK
  // again.
  sdk->release();
  EXPECT_EQ(NxGetPhysicsSDK(), nullptr);
  // With no SDK alive, the refusal can come from the version alone, not from an instance in use.
  EXPECT_EQ(NxCreatePhysicsSDK(0x02060300, &allocator, &output, NxPhysicsSDKDesc(), &error), nullptr);
  EXPECT_EQ(error, NXCE_WRONG_VERSION);
  PhysicsStandIn::Switches().failSdkCreation = true;
  EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output), nullptr);
}

TEST_F(SdkTest, ObjectsTakeTheirMemoryFromTheAllocatorAndReleaseGivesItBack) {
  // The SDK and its scene already hold memory, so the actor's share shows as growth over this
  // count, not over zero.
  int before = allocator.live;
  NxSphereShapeDesc sphere;
  AddActor(sphere, {0, 0, 0});
  EXPECT_GT(allocator.live, before);
  // The actor and scene are not released by hand: releasing the SDK has to free them as well.
  sdk->release();
  EXPECT_EQ(allocator.live, 0);
}

TEST_F(SdkTest, ParametersAreNumberedUpTo77) {
  EXPECT_TRUE(sdk->setParameter(37, 15.0f));
  EXPECT_TRUE(sdk->setParameter(77, 2.0f));
  EXPECT_EQ(sdk->getParameter(37), 15.0f);
  EXPECT_FALSE(sdk->setParameter(78, 1.0f));
  EXPECT_EQ(output.errors.size(), 1u);
}

TEST_F(SdkTest, ScenesAreRefusedBySwitchOrForAnInvalidDescription) {
  PhysicsStandIn::Switches().refuseScenes = true;
  EXPECT_EQ(sdk->createScene(NxSceneDesc()), nullptr);
  // Cleared first, or the invalid description below would be refused for the wrong reason.
  PhysicsStandIn::Switches().refuseScenes = false;
  NxSceneDesc bad;
  bad.maxTimestep = 0;
  EXPECT_EQ(sdk->createScene(bad), nullptr);
  EXPECT_EQ(sdk->getNbScenes(), 1u);
}

// The description points into this object's own arrays, so the object must outlive each use of
// desc, and a copy would still point at the arrays of the original.
struct CookedTriangle {
  NxVec3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  NxU32 indices[3] = {0, 1, 2};
  NxTriangleMeshDesc desc;
  CookedTriangle() {
    desc.numVertices = 3;
    desc.numTriangles = 1;
    desc.points = points;
    desc.triangles = indices;
  }
};

TEST_F(SdkTest, CookedMeshIsMadeAndReadsBackEqual) {
  CookedTriangle tri;
  MemoryStream stream;
  EXPECT_FALSE(NxCookTriangleMesh(tri.desc, stream));  // cooking not initialised
  ASSERT_TRUE(NxInitCooking());
  ASSERT_TRUE(NxCookTriangleMesh(tri.desc, stream));
  NxCloseCooking();
  NxTriangleMesh* mesh = sdk->createTriangleMesh(stream);
  ASSERT_NE(mesh, nullptr);
  // Reads past the end yield zeros without failing, so a reader that asks for too much shows up in
  // this count alone.
  EXPECT_EQ(stream.overreads, 0u);
  NxTriangleMeshDesc back;
  mesh->saveToDesc(back);
  ASSERT_EQ(back.numVertices, 3u);
  ASSERT_EQ(back.numTriangles, 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.points[i], tri.points[i]);
    EXPECT_EQ(back.triangles[i], tri.indices[i]);
  }
  sdk->releaseTriangleMesh(*mesh);
  EXPECT_EQ(sdk->getNbTriangleMeshes(), 0u);
}

TEST_F(SdkTest, CookedBytesMatchTheirLayout) {
  // The header fills 24 bytes, the points 3 * 12 up to offset 60, the indices 3 * 4 up to 72, and
  // the closing word ends the stream at 76.
  MemoryStream stream(vtest::HexBytes(
      "56 58 43 4D  01 00 00 00  02 00 00 00  00 00 00 00"  // magic, version, triangle kind, flags
      "03 00 00 00  01 00 00 00"                            // 3 vertices, 1 triangle
      "00 00 00 00 00 00 00 00 00 00 00 00"                 // (0, 0, 0)
      "00 00 80 3F 00 00 00 00 00 00 00 00"                 // (1, 0, 0)
      "00 00 00 00 00 00 00 00 00 00 80 3F"                 // (0, 0, 1)
      "00 00 00 00  01 00 00 00  02 00 00 00"               // triangle 0 1 2
      "56 58 43 4D"));
  NxTriangleMesh* mesh = sdk->createTriangleMesh(stream);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Vertices()[2], NxVec3(0, 0, 1));
  CookedTriangle tri;
  MemoryStream cooked;
  NxInitCooking();
  NxCookTriangleMesh(tri.desc, cooked);
  NxCloseCooking();
  // A change made alike to writer and reader would pass the round trip above but fail here.
  EXPECT_EQ(cooked.bytes, stream.bytes);
}

TEST_F(SdkTest, BadCookedBytesMakeNoMesh) {
  CookedTriangle tri;
  MemoryStream good;
  NxInitCooking();
  NxCookTriangleMesh(tri.desc, good);
  NxCloseCooking();
  struct Case {
    const char* what;
    size_t offset;  // byte to overwrite, or the length to cut to
    NxU32 value;
    bool cut;
  };
  // Offset 64 is the triangle's second index (60 + 4); the value 3 is one past the last of 3
  // vertices. Cutting to 40 bytes ends inside the second point, which spans 36 to 48.
  const Case cases[] = {
      {"magic", 0, 0x12345678, false},   {"version", 4, 2, false},     {"kind", 8, 1, false},
      {"no vertices", 16, 0, false},     {"huge count", 16, 0xFFFFFFFF, false},
      {"index past vertices", 64, 3, false}, {"truncated", 40, 0, true}, {"empty", 0, 0, true},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps the damage to one field and starts reading at 0.
    MemoryStream bad(good.bytes);
    if (c.cut)
      bad.bytes.resize(c.offset);
    else
      std::memcpy(bad.bytes.data() + c.offset, &c.value, 4);
    EXPECT_EQ(sdk->createTriangleMesh(bad), nullptr) << c.what;
    EXPECT_LE(bad.position, bad.bytes.size()) << c.what;
  }
  MemoryStream asConvex(good.bytes);
  EXPECT_EQ(sdk->createConvexMesh(asConvex), nullptr);
  EXPECT_EQ(sdk->getNbTriangleMeshes(), 0u);
}

TEST_F(SdkTest, MeshInUseIsNotReleased) {
  CookedTriangle tri;
  MemoryStream stream;
  NxInitCooking();
  NxCookTriangleMesh(tri.desc, stream);
  NxCloseCooking();
  NxTriangleMesh* mesh = sdk->createTriangleMesh(stream);
  NxTriangleMeshShapeDesc shape;
  shape.meshData = mesh;
  NxActor* actor = AddActor(shape, {0, 0, 0});
  // The actor's shape still uses the mesh, so this call leaves it in place; the same call works
  // once the actor is gone.
  sdk->releaseTriangleMesh(*mesh);
  EXPECT_EQ(sdk->getNbTriangleMeshes(), 1u);
  scene->releaseActor(*actor);
  sdk->releaseTriangleMesh(*mesh);
  EXPECT_EQ(sdk->getNbTriangleMeshes(), 0u);
}

}  // namespace
