// A test program shuts the engine down at the end of its run, before the
// program-wide window models would go: they are emptied with the engine's
// libraries, as the client empties them at its shut-down, so that no model
// holds engine memory past the engine.
#include <gtest/gtest.h>

#include "client/ui/QdUIModelContainer.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

void NothingToStart() {}
void EmptyUIModels() { QdUIModelContainer::Instance().Clear(); }

class UIModelEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::AddLibrary(&NothingToStart, &EmptyUIModels); }
  void TearDown() override { NiStaticDataManager::RemoveLibrary(&NothingToStart, &EmptyUIModels); }
};

::testing::Environment* const g_pkEnvironment = ::testing::AddGlobalTestEnvironment(new UIModelEnvironment);

}  // namespace
