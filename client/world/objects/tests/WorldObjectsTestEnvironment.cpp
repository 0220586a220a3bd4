// The engine's libraries (the physics manager among them) start once for
// every test of this program.
#include <gtest/gtest.h>

#include "engine/physics/NiPhysXManager.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class WorldObjectsTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkWorldObjectsEnvironment =
    ::testing::AddGlobalTestEnvironment(new WorldObjectsTestEnvironment);

}  // namespace
