// The engine runs, with its core library started, for every test of this
// program.
#include <gtest/gtest.h>

#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class ShaderLibTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new ShaderLibTestEnvironment);

}  // namespace
