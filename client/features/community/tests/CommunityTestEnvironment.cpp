// The engine's static data starts once for every test of this program: the
// guild brief tests make a world.
#include <gtest/gtest.h>

#include "engine/system/NiStaticDataManager.h"

namespace {

class CommunityTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkCommunityEnvironment =
    ::testing::AddGlobalTestEnvironment(new CommunityTestEnvironment);

}  // namespace
