// The engine's static data starts once for every test of this program.
#include <gtest/gtest.h>

#include "engine/system/NiStaticDataManager.h"

namespace {

class DispatchTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkDispatchEnvironment =
    ::testing::AddGlobalTestEnvironment(new DispatchTestEnvironment);

}  // namespace
