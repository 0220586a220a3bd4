// Engine memory and the loader registry with the image classes exist for
// every test of this program, as they do between the engine core's start-up
// and shut-down. Engine blocks come straight from the C heap so that the
// sanitizer sees every overrun.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelTestSupport.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiAllocator.h"
#include "engine/system/NiMemory.h"

namespace {

class HeapAllocator : public NiAllocator {
 public:
  void* Allocate(size_t& size, size_t& alignment, NiMemEventType, bool, const char*, int, const char*) override {
    void* pvBlock = nullptr;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    return posix_memalign(&pvBlock, alignment, size) == 0 ? pvBlock : nullptr;
  }
  void Deallocate(void* block, NiMemEventType, size_t) override { std::free(block); }
  void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType, bool, size_t, const char*, int,
                   const char*) override {
    // Only default-aligned blocks are ever grown by the image code.
    return alignment <= alignof(std::max_align_t) ? std::realloc(block, size) : nullptr;
  }
  void Initialize() override {}
  void Shutdown() override {}
  bool IsValidAddress(const void* block) override { return block != nullptr; }
};

class PixelTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiMemoryStartup(&m_kAllocator);
    NiNIFStream::InitLoaderRegistry();
    pixeltest::RegisterImageLoaders();
  }
  void TearDown() override {
    NiNIFStream::ShutdownLoaderRegistry();
    NiMemoryShutdown();
  }

 private:
  HeapAllocator m_kAllocator;
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new PixelTestEnvironment);

}  // namespace
