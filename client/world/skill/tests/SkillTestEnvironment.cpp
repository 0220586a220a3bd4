// The engine's static data starts once for every test of this program.
#include <gtest/gtest.h>

#include "engine/system/NiStaticDataManager.h"

namespace {

class SkillTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkSkillEnvironment = ::testing::AddGlobalTestEnvironment(new SkillTestEnvironment);

}  // namespace
