// The engine starts once for every test of this program, with the collision
// library that the camera's picks use.
#include <gtest/gtest.h>

#include "engine/collision/NiCollisionLibrary.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class CameraTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkCameraEnvironment = ::testing::AddGlobalTestEnvironment(new CameraTestEnvironment);

}  // namespace
