#include "base/util/MachineIdentity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The machine's adapters are unknown here: each call must give either its
// success form or its failure form, never leftovers of the caller's buffer.
TEST(MachineIdentity, MacAddressFillsSixBytesOrFails) {
  uint8_t address[8];
  std::memset(address, 0xAB, sizeof(address));
  const Kt::HRESULT result = Kt::GetMacAddress(address);
  ASSERT_TRUE(result == 0 || result == Kt::E_FAIL);
  EXPECT_EQ(address[6], 0);
  EXPECT_EQ(address[7], 0);
  const uint8_t zero[6] = {};
  if (result == Kt::E_FAIL) {
    EXPECT_EQ(std::memcmp(address, zero, 6), 0);
  }
  // A real address is never the caller's fill pattern.
  const uint8_t fill[6] = {0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB};
  EXPECT_NE(std::memcmp(address, fill, 6), 0);
}

TEST(MachineIdentity, LocalIpIsAnAddressOrFails) {
  uint32_t address = 0xFFFFFFFF;
  const Kt::HRESULT result = Kt::GetLocalIP(address);
  if (result == 0) {
    EXPECT_NE(address, 0u);
    EXPECT_NE(address, 0xFFFFFFFFu);
  } else {
    EXPECT_EQ(result, Kt::E_FAIL);
    EXPECT_EQ(address, 0u);
  }
}

}  // namespace
