#pragma once
// An SDK made fresh for each test, with one scene, released afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One-shape actors at a position; dynamic ones get a body of mass 1.
  NxActor* AddActor(NxShapeDesc& shape, const NxVec3& position, bool dynamic = false, NxU32 bodyFlags = 0);
  // A triangle mesh cooked from the points and three indices a triangle.
  NxTriangleMesh* MakeMesh(const std::vector<NxVec3>& points, const std::vector<NxU32>& indices);
  static std::vector<NxU8> Cook(const std::vector<NxVec3>& points, const std::vector<NxU32>& indices);
  NxTriangleMesh* ReadMesh(const std::vector<NxU8>& cooked);

  CountingAllocator allocator;
  RecordingOutput output;
  NxPhysicsSDK* sdk = nullptr;
  NxScene* scene = nullptr;
};

NxMat34 Translation(const NxVec3& t);
