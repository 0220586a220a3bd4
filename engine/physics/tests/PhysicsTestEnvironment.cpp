// The engine runs with its core and physics libraries started for every test
// of this program; debug output is collected for the tests to read.
#include <gtest/gtest.h>

#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/tests/DebugLines.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiStaticDataManager.h"

std::vector<std::string> g_debugLines;

namespace {

void Collect(const char* text) { g_debugLines.push_back(text); }

class PhysicsTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::Init();
    NiSetMessageCallback(Collect);
  }
  void TearDown() override {
    NiSetMessageCallback(nullptr);
    NiStaticDataManager::Shutdown();
  }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new PhysicsTestEnvironment);

}  // namespace
