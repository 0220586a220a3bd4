// Many item texts look at the program's window manager (is a shop open?).
// Made before any test, after the fake resources it releases its windows'
// images into, it is destroyed at exit before them, whichever test runs
// first.
#include <gtest/gtest.h>

#include "xui/tests/XuiFixture.h"

namespace {

class WindowManagerFirst : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(xuitest::InitProgramManager()); }
};

[[maybe_unused]] ::testing::Environment* const kWindowManagerFirst =
    ::testing::AddGlobalTestEnvironment(new WindowManagerFirst);

}  // namespace
