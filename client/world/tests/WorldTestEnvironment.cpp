// The engine's libraries start once for every test of this program.
#include <gtest/gtest.h>

#include "engine/entity/NiEntityLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class WorldTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkWorldTestEnvironment = ::testing::AddGlobalTestEnvironment(new WorldTestEnvironment);

}  // namespace
