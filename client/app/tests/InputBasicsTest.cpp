/*
 * Spot-checks the key code tables, including values without an entry, which yield the unknown name
 * or code 0.
 */
#include <gtest/gtest.h>

#include "client/app/KeyCodes.h"

namespace {

TEST(KeyCodesTest, NamesAndTables) {
  EXPECT_STREQ(GetKeyName(0x01), "DIK_ESCAPE");
  EXPECT_STREQ(GetKeyName(0x9C), "DIK_NUMPADENTER");
  EXPECT_STREQ(GetKeyName(0xED), "DIK_MEDIASELECT");
  EXPECT_STREQ(GetKeyName(0), "*** UNKNOWN ***");
  EXPECT_STREQ(GetKeyName(0xEE), "*** UNKNOWN ***");
  EXPECT_EQ(KeyCodeOfVirtualKey(0x41), KEY_A);
  EXPECT_EQ(KeyCodeOfVirtualKey(0x10), 0);
}

}  // namespace
