// The engine runs, with its core library started, for every test of this
// program. Engine memory comes straight from the C heap so that the
// sanitizer sees every overrun of an engine block.
#include <gtest/gtest.h>

#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiHeapAllocator.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class SceneTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
    NiStaticDataManager::Init(&m_kOptions);
  }
  void TearDown() override {
    NiStaticDataManager::Shutdown();
    NiStaticDataManager::SetMainLibrary(nullptr, nullptr);
  }

 private:
  NiEngineStartOptions m_kOptions{new NiHeapAllocator, true};
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new SceneTestEnvironment);

}  // namespace
