#include "client/features/community/SCalcInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/Fixture.h"

namespace {

TEST(SCalcInfoTest, DefaultRecordIsZeroButTheMaximumOfHundred) {
  const SCalcInfo kInfo;
  std::vector<uint8_t> bytes(sizeof(SCalcInfo));
  std::memcpy(bytes.data(), &kInfo, sizeof(SCalcInfo));
  // Mode, two values, two null GUIDs, item 0, no position; maximum 100 at
  // offset 50, parameter 0, flag 0.
  const vtest::Bytes expected = vtest::HexBytes(
      "00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 64 00 00 00 00 00 00 00 00");
  EXPECT_EQ(bytes, expected);
}

}  // namespace
