#include "client/features/trade/tagCalculatorInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/Fixture.h"

namespace {

TEST(CalculatorInfoTest, DefaultRecordIsZeroButTheMaximumOfHundred) {
  const tagCalculatorInfo kInfo;
  std::vector<uint8_t> bytes(sizeof(tagCalculatorInfo));
  std::memcpy(bytes.data(), &kInfo, sizeof(tagCalculatorInfo));
  // Kind, price, two null GUIDs, item 0, no position; count 100 at offset
  // 50, extra 0, money type 0.
  const vtest::Bytes expected = vtest::HexBytes(
      "00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 64 00 00 00 00 00 00 00 00");
  EXPECT_EQ(bytes, expected);
}

}  // namespace
