#include "platform/physics/RecordingPhysicsBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecordingPhysicsBackendTest, TheLogKeepsTheNewestCallsOfALongRun) {
  RecordingPhysicsBackend recorder;
  const size_t calls = 3 * RecordingPhysicsBackend::KEPT_CALLS;
  for (size_t i = 0; i < calls; ++i) recorder.Receive({"NxScene::raycastClosestShape", nullptr, {float(i)}});
  ASSERT_GE(recorder.Calls().size(), RecordingPhysicsBackend::KEPT_CALLS);
  EXPECT_LE(recorder.Calls().size(), 2 * RecordingPhysicsBackend::KEPT_CALLS);
  // The newest last, each after the one before it.
  EXPECT_EQ(recorder.Calls().back().values[0], float(calls - 1));
  const PhysicsCall& first = recorder.Calls().front();
  EXPECT_EQ(first.values[0], float(calls - recorder.Calls().size()));
  recorder.Clear();
  recorder.Receive({"NxScene::simulate", nullptr, {}});
  EXPECT_EQ(recorder.Count("NxScene::simulate"), 1u);
}

// Once the oldest calls are let go, their memory takes new calls: each
// kept call holds its own name, object and numbers, none of the longer call
// whose place it took.
TEST(RecordingPhysicsBackendTest, CallsInTheMemoryOfOlderOnesHoldTheirOwnNamesAndNumbers) {
  RecordingPhysicsBackend recorder;
  const int objects[2] = {};
  for (size_t i = 0; i < 2 * RecordingPhysicsBackend::KEPT_CALLS; ++i)
    recorder.Receive({"NxScene::raycastClosestShape", &objects[0], {1, 2, 3, 4, 5, 6, 7}});
  recorder.Receive({"error: NxScene::releaseActor", nullptr, {}});
  recorder.Receive({"NxActor::addForce", &objects[1], {8, 9}});
  ASSERT_EQ(recorder.Calls().size(), RecordingPhysicsBackend::KEPT_CALLS + 2);
  const PhysicsCall& error = recorder.Calls()[recorder.Calls().size() - 2];
  EXPECT_EQ(error.name, "error: NxScene::releaseActor");
  EXPECT_EQ(error.object, nullptr);
  EXPECT_TRUE(error.values.empty());
  const PhysicsCall& force = recorder.Calls().back();
  EXPECT_EQ(force.name, "NxActor::addForce");
  EXPECT_EQ(force.object, &objects[1]);
  EXPECT_EQ(force.values, (std::vector<float>{8, 9}));
  EXPECT_EQ(recorder.Count("NxActor::addForce"), 1u);
}

}  // namespace
