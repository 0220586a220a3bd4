// Engine memory, the shared-string table and the loader registry with the
// test classes exist for every test of this program, as they do between the
// engine core's start-up and shut-down.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "engine/system/NiFixedStringTable.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiStandardAllocator.h"

namespace {

class StreamTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    NiMemoryStartup(&m_kAllocator);
    NiFixedStringTable::Create();
    NiNIFStream::InitLoaderRegistry();
    RegisterTestLoaders();
  }
  void TearDown() override {
    NiNIFStream::ShutdownLoaderRegistry();
    NiFixedStringTable::Destroy();
    NiMemoryShutdown();
  }

 private:
  NiStandardAllocator m_kAllocator;
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new StreamTestEnvironment);

}  // namespace
