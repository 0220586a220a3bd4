// The engine runs, with its core library started, for every test of this
// program. Engine memory comes straight from the C heap so that the
// sanitizer sees every overrun of an engine block.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiAllocator.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

class HeapAllocator : public NiAllocator {
 public:
  void* Allocate(size_t& size, size_t& alignment, NiMemEventType, bool, const char*, int, const char*) override {
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* pvBlock = nullptr;
    return posix_memalign(&pvBlock, alignment, size) == 0 ? pvBlock : nullptr;
  }
  void Deallocate(void* block, NiMemEventType, size_t) override { std::free(block); }
  // Only default-aligned blocks are ever grown.
  void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType, bool, size_t, const char*, int,
                   const char*) override {
    return alignment <= alignof(std::max_align_t) ? std::realloc(block, size) : nullptr;
  }
  void Initialize() override {}
  void Shutdown() override {}
  bool IsValidAddress(const void* block) override { return block != nullptr; }
};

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
  NiEngineStartOptions m_kOptions{new HeapAllocator, true};
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new SceneTestEnvironment);

}  // namespace
