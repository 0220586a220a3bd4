// A program may leave without shutting the engine down: the objects its
// libraries keep in static storage must still go while engine memory is
// there to take them back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

TEST(EngineExitDeathTest, LeavingWithoutShutdownFreesEveryStaticObjectSafely) {
  ASSERT_TRUE(NiStaticDataManager::IsInitialized());
  ASSERT_NE(NiBaseImageConverter::GetImageConverter(), nullptr);
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
