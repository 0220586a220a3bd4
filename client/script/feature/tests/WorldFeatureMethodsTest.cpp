// The "World" methods that hand out scene objects, triggers, ropes and the
// event camera answer nil for what the world does not hold, and without a
// world.
#include <gtest/gtest.h>

#include <memory>

#include "client/script/feature/lwWorldFeatureMethods.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiNode.h"

namespace {

TEST(WorldFeatureMethodsTest, WhatTheWorldDoesNotHoldIsNil) {
  ClientServicesRecorder services;
  auto world = std::make_unique<QdWorld>();
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> plain = new NiNode;
  plain->SetName("plain");
  root->AttachChild(plain);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  lwWorld value(world.get());
  EXPECT_TRUE(World_GetRope(value, "plain").IsNil()) << "a node that is no rope";
  EXPECT_TRUE(World_GetRope(value, nullptr).IsNil());
  EXPECT_TRUE(World_GetTriggerByID(value, "none").IsNil());
  EXPECT_TRUE(World_GetTriggerByIndex(value, 0).IsNil());
  EXPECT_TRUE(World_FindObject(value, lwGUID(Kt::GUID::Create())).IsNil());
  EXPECT_TRUE(World_GetCameraModeEvent(value).IsNil()) << "no event camera is active";
  world.reset();
  EXPECT_TRUE(World_GetRope(value, "plain").IsNil());
  EXPECT_TRUE(World_GetTriggerByID(value, "none").IsNil());
}

}  // namespace
