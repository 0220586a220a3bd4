/*
 * Pins down how CAbilObject stores, sums, iterates, streams and scales abilities. Within a test
 * the steps mostly share one object, so later expectations rest on earlier calls. The 32-bit and
 * 64-bit values are treated as separate stores under the same type numbers, and a stored zero
 * counts as present, unlike a type that was never set.
 */
#include "rules/units/CAbilObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

TEST(CAbilObject, SetReportsChangesAndStoresZero) {
  CAbilObject abil;
  EXPECT_EQ(abil.GetAbil(7), 0);
  EXPECT_FALSE(abil.HasAbil(7));
  // Storing 0 for an absent type is a change, because it creates the entry; doing it again is not.
  EXPECT_TRUE(abil.SetAbil(7, 0));
  EXPECT_TRUE(abil.HasAbil(7));
  EXPECT_FALSE(abil.SetAbil(7, 0));
  EXPECT_TRUE(abil.SetAbil(7, 3));
  // True although the 32-bit value is 3 already, since the 64-bit entry does not exist yet.
  EXPECT_TRUE(abil.SetAbil64(7, 3));
  EXPECT_FALSE(abil.SetAbil64(7, 3));
  // Two widths, two independent values.
  EXPECT_TRUE(abil.SetAbil64(7, 1LL << 40));
  EXPECT_EQ(abil.GetAbil(7), 3);
  EXPECT_EQ(abil.GetAbil64(7), 1LL << 40);
}

TEST(CAbilObject, AddErasesAtZeroOnlyWhenAsked) {
  CAbilObject abil;
  // Adding 0 to an absent type with erasing on answers true but leaves no entry.
  EXPECT_TRUE(abil.AddAbil(5, 0, true));
  EXPECT_FALSE(abil.HasAbil(5));
  abil.AddAbil(5, 5, true);
  abil.AddAbil(5, -5, true);
  EXPECT_FALSE(abil.HasAbil(5));
  abil.AddAbil(5, 5, false);
  abil.AddAbil(5, -5, false);
  EXPECT_TRUE(abil.HasAbil(5));
  EXPECT_EQ(abil.GetAbil(5), 0);
}

TEST(CAbilObject, SumsWrapInsteadOfOverflowing) {
  CAbilObject abil;
  abil.SetAbil(1, std::numeric_limits<int32_t>::max());
  abil.AddAbil(1, 1);
  EXPECT_EQ(abil.GetAbil(1), std::numeric_limits<int32_t>::min());
  abil.SetAbil64(1, std::numeric_limits<int64_t>::min());
  abil.AddAbil64(1, -1);
  EXPECT_EQ(abil.GetAbil64(1), std::numeric_limits<int64_t>::max());
}

TEST(CAbilObject, IteratesThe32BitMapInTypeOrder) {
  CAbilObject abil;
  // Only a 64-bit entry exists, so the iteration below ends at once.
  abil.SetAbil64(1, 9);
  SAbilIterator iter;
  abil.FirstAbil(&iter);
  EXPECT_FALSE(abil.NextAbil(&iter));

  // Set out of order on purpose of the check: the walk must give 10, 20, 30.
  abil.SetAbil(30, 3);
  abil.SetAbil(10, 1);
  abil.SetAbil(20, 2);
  std::vector<std::pair<uint16_t, int32_t>> seen;
  abil.FirstAbil(&iter);
  while (abil.NextAbil(&iter)) seen.emplace_back(iter.wType, iter.iValue);
  EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, int32_t>>{{10, 1}, {20, 2}, {30, 3}}));
  RuleLogCapture log;
  EXPECT_FALSE(abil.NextAbil(nullptr));
  abil.FirstAbil(nullptr);
  EXPECT_TRUE(log.Saw(L"[CAbilObject::FirstAbil]-[188] pkIter is NULL"));
  // Written in order: the first group is complete, in the info log and again
  // in the caution log.
  EXPECT_EQ(log.Count(L"[CAbilObject::NextAbil]-[198] pkIter is NULL"), 2);
  EXPECT_GE(log.Count(L"VERIFY_INFO_LOG"), 2);
}

TEST(CAbilObject, AddAllAbilSumsBothWidths) {
  CAbilObject target;
  target.SetAbil(1, 10);
  CAbilObject source;
  source.SetAbil(1, -10);
  source.SetAbil(2, 4);
  source.SetAbil64(3, 5);
  target.AddAllAbil(source);
  EXPECT_TRUE(target.HasAbil(1));  // kept at zero
  EXPECT_EQ(target.GetAbil(2), 4);
  EXPECT_EQ(target.GetAbil64(3), 5);
  // Source and target are the same object, so values change while they are being read; each must
  // be added just once, 4 + 4 = 8.
  target.AddAllAbil(target);
  EXPECT_EQ(target.GetAbil(2), 8);
}

TEST(CAbilObject, StreamFormFromTheDescription) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "02 00 00 00"              // two 32-bit entries
      "01 00  0a 00 00 00"       // type 1 = 10
      "d0 07  ff ff ff ff"       // type 2000 = -1
      "01 00 00 00"              // one 64-bit entry
      "00 02  00 00 00 00 01 00 00 00");  // type 512 = 2^32
  Kt::Stream in = StreamOf(bytes);
  CAbilObject abil;
  // An entry from before the read, which must be gone afterwards: reading replaces the contents
  // and does not merge.
  abil.SetAbil(99, 1);
  ASSERT_TRUE(abil.ReadFromPacket(in));
  EXPECT_FALSE(abil.HasAbil(99));
  EXPECT_EQ(abil.GetAbil(1), 10);
  EXPECT_EQ(abil.GetAbil(2000), -1);
  EXPECT_EQ(abil.GetAbil64(512), 1LL << 32);

  Kt::Stream out;
  abil.WriteToPacket(out);
  // The bytes match because the input already lists its types in ascending order.
  EXPECT_EQ(out.Data(), bytes);
}

TEST(CAbilObject, BadStreamsFail) {
  struct Case {
    const char* name;
    const char* hex;
    // Types that must still be there after the failed read; entries taken in before the failure
    // are not rolled back.
    std::vector<uint16_t> kept;
  };
  const Case cases[] = {
      {"repeated type", "03 00 00 00  01 00 01 00 00 00  02 00 02 00 00 00  01 00 03 00 00 00  00 00 00 00", {1, 2}},
      {"count beyond the bytes", "02 00 00 00  01 00 01 00 00 00", {}},
      {"no 64-bit count", "01 00 00 00  05 00 01 00 00 00", {5}},
      {"short count", "01 00", {}},
  };
  for (const Case& c : cases) {
    Kt::Stream in = StreamOf(vtest::HexBytes(c.hex));
    CAbilObject abil;
    EXPECT_FALSE(abil.ReadFromPacket(in)) << c.name;
    // An empty kept list checks nothing here, so such a case only demands that the read fails.
    for (uint16_t type : c.kept) EXPECT_TRUE(abil.HasAbil(type)) << c.name;
  }
}

}  // namespace

TEST(CAbilObjectScale, MultiplyAndDivideEveryAbility) {
  CAbilObject abils;
  abils.SetAbil(1, -7);
  // Too large for 32 bits, so the scaling has to work at full width.
  abils.SetAbil64(512, 3000000000);
  abils.MultiplyAll(3);
  EXPECT_EQ(abils.GetAbil(1), -21);
  EXPECT_EQ(abils.GetAbil64(512), 9000000000);
  abils.DivideAll(2);
  // -21 / 2 is cut toward zero, giving -10 and not -11.
  EXPECT_EQ(abils.GetAbil(1), -10);
  EXPECT_EQ(abils.GetAbil64(512), 4500000000);
  // Dividing by 0 must leave the values as they are.
  abils.DivideAll(0);
  EXPECT_EQ(abils.GetAbil(1), -10);
}
