// The engine runs, with its core library and the animation library started,
// for every test of this program.
#include <gtest/gtest.h>

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class AnimationTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new AnimationTestEnvironment);

}  // namespace
