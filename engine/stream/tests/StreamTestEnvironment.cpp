// The engine runs, with its core library started and the test classes
// registered with the loader registry, for every test of this program.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class StreamTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
    NiStaticDataManager::Init();
    RegisterTestLoaders();
  }
  void TearDown() override {
    UnregisterTestLoaders();
    NiStaticDataManager::Shutdown();
    NiStaticDataManager::SetMainLibrary(nullptr, nullptr);
  }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new StreamTestEnvironment);

}  // namespace
