// The engine runs, with its core library started and the test classes
// registered with the loader registry, for every test of this program. The
// core library hands itself to the static data manager when the program
// starts, by including its header.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class StreamTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::Init();
    RegisterTestLoaders();
  }
  void TearDown() override {
    UnregisterTestLoaders();
    NiStaticDataManager::Shutdown();
  }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new StreamTestEnvironment);

}  // namespace
