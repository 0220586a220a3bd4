// The engine core's static data exists for every test of this program, as it
// does between the core's start-up and shut-down.
#include <gtest/gtest.h>

#include "engine/system/NiFixedStringTable.h"

namespace {

class SceneTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiFixedStringTable::Create(); }
  void TearDown() override { NiFixedStringTable::Destroy(); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new SceneTestEnvironment);

}  // namespace
