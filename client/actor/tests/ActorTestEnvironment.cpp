// The engine's static data (the scene graph's among it) starts once for
// every test of this program.
#include <gtest/gtest.h>

#include "engine/system/NiStaticDataManager.h"

namespace {

class ActorTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkActorEnvironment = ::testing::AddGlobalTestEnvironment(new ActorTestEnvironment);

}  // namespace
