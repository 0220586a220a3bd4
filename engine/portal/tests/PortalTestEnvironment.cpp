// The engine runs, with its core and portal libraries started, for every test
// of this program. The libraries hand themselves to the static data manager
// when the program starts, by including their headers.
#include <gtest/gtest.h>

#include "engine/portal/NiPortalLibrary.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class PortalTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new PortalTestEnvironment);

}  // namespace
