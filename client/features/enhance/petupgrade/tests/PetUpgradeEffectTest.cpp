#include "client/features/enhance/petupgrade/PetUpgradeEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/enhance/common/tests/ModelViewRecorder.h"

namespace {

// The upgrade's flash shows its model and plays it from the start; a
// window whose view is not set up shows nothing.
TEST(PetUpgradeEffectTest, TheFlashPlaysInTheWindowsEffectView) {
  enhancetest::ViewRecorder recorder(PetUpgradeEffect::kView);
  PetUpgradeEffect::Start();
  EXPECT_EQ(recorder.view.ops, (std::vector<std::string>{"show Upgrade", "start Upgrade", "update on"}));
  recorder.view.ops.clear();
  recorder.registered = false;
  PetUpgradeEffect::Start();
  EXPECT_TRUE(recorder.view.ops.empty());
}

}  // namespace
