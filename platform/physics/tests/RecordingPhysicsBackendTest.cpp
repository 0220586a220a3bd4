#include "platform/physics/RecordingPhysicsBackend.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
