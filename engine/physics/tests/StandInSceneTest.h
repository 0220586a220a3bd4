#pragma once
// Tests on one scene of a fresh stand-in SDK, released afterwards.
#include <gtest/gtest.h>

#include "engine/physics/NiPhysXMemoryAllocator.h"

class NxPhysicsSDK;
class NxScene;

class StandInSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NxScene* scene = nullptr;
};
