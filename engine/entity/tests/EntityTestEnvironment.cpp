// The engine runs with its core and entity libraries started, and the maker's
// components registered as the client does, for every test of this program.
#include <gtest/gtest.h>

#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiEntityLibrary.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class EntityTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::Init();
    NiRoomComponent::RegisterRoomComponent();
    NiPortalComponent::RegisterPortalComponent();
    NiPlaneComponent::RegisterPlaneComponent();
    NiBoxComponent::RegisterBoxComponent();
  }
  void TearDown() override {
    NiBoxComponent::ReleaseBoxComponentNames();
    NiPlaneComponent::ReleasePlaneComponentNames();
    NiPortalComponent::ReleasePortalComponentNames();
    NiRoomComponent::ReleaseRoomComponentNames();
    NiStaticDataManager::Shutdown();
  }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new EntityTestEnvironment);

}  // namespace
