/*
 * Tests the player flags as bits, as a clear time taken from the game clock, and in their packet
 * form.
 */
#include "rules/content/SPlayerFlagSet.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"

namespace {

TEST(SPlayerFlagSet, FlagNumbersAndBounds) {
  SPlayerFlagSet flags;
  for (int32_t flag : {-1, 1000}) {
    EXPECT_FALSE(flags.SetFlag(flag)) << flag;
    EXPECT_FALSE(flags.ResetFlag(flag)) << flag;
    EXPECT_FALSE(flags.IsFlag(flag)) << flag;
  }
  EXPECT_TRUE(flags.SetFlag(0));
  // Flag n is bit n % 8 of byte n / 8, so the last one, 999, is the top bit of byte 124.
  EXPECT_TRUE(flags.SetFlag(999));
  EXPECT_EQ(flags.abyFlags[0], 0x01);
  EXPECT_EQ(flags.abyFlags[124], 0x80);
  EXPECT_TRUE(flags.IsFlag(999));
  EXPECT_FALSE(flags.IsFlag(998));
  EXPECT_TRUE(flags.ResetFlag(999));
  EXPECT_FALSE(flags.IsFlag(999));
}

TEST(SPlayerFlagSet, ClearTimeComesFromTheGameClock) {
  Kt::ManualClock clock;
  clock.SetTick(0);
  const win32::SYSTEMTIME start{2025, 3, 0, 4, 5, 6, 7, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  // The flag set takes its time when constructed, so the clock must advance first: 7 seconds plus
  // 2 gives 9.
  clock.Advance(2000);
  SPlayerFlagSet flags;
  EXPECT_EQ(flags.kClearTime.str(), L"2025-3-4 5:6:9");
}

TEST(SPlayerFlagSet, WireFormFromTheDescription) {
  vtest::Bytes bytes(125, 0);
  bytes[1] = 0x04;  // flag 10
  const vtest::Bytes time = vtest::HexBytes("e8 07 02 00 1d 00 0c 00 00 00 00 00 00 00 00 00");  // 2024-2-29 12:0:0
  bytes.insert(bytes.end(), time.begin(), time.end());
  // 125 bytes of flags and 16 of time, 141 in all.
  ASSERT_EQ(bytes.size(), SPlayerFlagSet::kWireSize);
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  SPlayerFlagSet flags;
  flags.ReadFromPacket(in);
  EXPECT_TRUE(flags.IsFlag(10));
  EXPECT_EQ(flags.kClearTime.str(), L"2024-2-29 12:0:0");
  Kt::Stream out;
  flags.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);

  // Too short for the time: the flags read, the time stays.
  SPlayerFlagSet partial;
  const Kt::TimeStamp before = partial.kClearTime;
  Kt::Stream shortIn;
  // After the 125 flag bytes only 5 of the time's 16 are left. The time is taken whole or not at
  // all, and the flags already read are kept.
  shortIn.Push(bytes.data(), 130);
  partial.ReadFromPacket(shortIn);
  EXPECT_TRUE(partial.IsFlag(10));
  EXPECT_EQ(partial.kClearTime, before);
}

}  // namespace
