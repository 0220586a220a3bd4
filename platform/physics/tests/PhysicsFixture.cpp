/*
 * Builds the SDK and scene before each test and tears them down after it, with helpers that make
 * actors and cooked meshes. Mesh helpers run in a chain: Cook turns points and indices into bytes,
 * and ReadMesh turns bytes into a mesh.
 */
#include "platform/physics/tests/PhysicsFixture.h"

#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"

void PhysicsFixture::SetUp() {
  PhysicsStandIn::Reset();
  sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output);
  ASSERT_NE(sdk, nullptr);
  scene = sdk->createScene(NxSceneDesc());
  ASSERT_NE(scene, nullptr);
}

void PhysicsFixture::TearDown() {
  // Asked anew because a test may have released the SDK itself, leaving sdk dangling.
  if (NxGetPhysicsSDK()) NxGetPhysicsSDK()->release();
  EXPECT_EQ(allocator.live, 0);
  PhysicsStandIn::Reset();
}

NxActor* PhysicsFixture::AddActor(NxShapeDesc& shape, const NxVec3& position, bool dynamic, NxU32 bodyFlags) {
  NxBodyDesc body;
  body.mass = 1;
  body.flags |= bodyFlags;
  NxActorDesc desc;
  desc.globalPose.t = position;
  desc.shapes.push_back(&shape);
  // Without a body the actor is static, and bodyFlags then have no effect.
  if (dynamic) desc.body = &body;
  return scene->createActor(desc);
}

NxTriangleMesh* PhysicsFixture::MakeMesh(const std::vector<NxVec3>& points, const std::vector<NxU32>& indices) {
  return ReadMesh(Cook(points, indices));
}

std::vector<NxU8> PhysicsFixture::Cook(const std::vector<NxVec3>& points, const std::vector<NxU32>& indices) {
  NxTriangleMeshDesc desc;
  desc.numVertices = static_cast<NxU32>(points.size());
  // Integer division: 7 indices count as 2 triangles, and the last index is ignored.
  desc.numTriangles = static_cast<NxU32>(indices.size() / 3);
  desc.points = points.data();
  desc.triangles = indices.data();
  MemoryStream stream;
  NxInitCooking();
  NxCookTriangleMesh(desc, stream);
  NxCloseCooking();
  return stream.bytes;
}

NxTriangleMesh* PhysicsFixture::ReadMesh(const std::vector<NxU8>& cooked) {
  return sdk->createTriangleMesh(MemoryStream(cooked));
}

NxMat34 Translation(const NxVec3& t) {
  NxMat34 pose;
  pose.t = t;
  return pose;
}
