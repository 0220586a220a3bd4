// A test program shuts the engine down at the end of its run, before the
// cache's own destructor would empty it: the cache is emptied with the
// engine's libraries, as the client empties it at its shut-down, so that no
// cached scene or texture outlives the engine's string table.
#include <gtest/gtest.h>

#include "client/world/render/QdNifMan.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

void NothingToStart() {}
void EmptyNifCache() { QdNifMan::Instance().DeleteAll(); }

class NifCacheEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::AddLibrary(&NothingToStart, &EmptyNifCache); }
  void TearDown() override { NiStaticDataManager::RemoveLibrary(&NothingToStart, &EmptyNifCache); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new NifCacheEnvironment);

}  // namespace
