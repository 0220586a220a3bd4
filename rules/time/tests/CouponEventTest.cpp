/*
 * Feeds byte streams built by hand to the coupon event and item lists, and XML elements to the
 * time window, and checks what comes out. The list tests read a counted list, look at single
 * fields, write the list back and expect the same bytes, so a change of field order or width on
 * one side only shows up. They then cut the input short and expect the read to fail.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "base/text/Stream.h"
#include "rules/time/SCouponEvent.h"
#include "rules/time/SCouponEventItem.h"
#include "rules/time/SEventTimeWindow.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

TEST(SCouponEvent, ListFromTheDescription) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 1);           // one event
  vtest::PutU32(bytes, 7);           // event number
  vtest::PutU32(bytes, 0x00002658);  // 2024-09-09 00:00:00 packed
  vtest::PutU32(bytes, 0x00002658);
  vtest::PutU32(bytes, 1);
  vtest::PutUtf16(bytes, u"T");
  vtest::PutU32(bytes, 0);
  Kt::Stream in = StreamOf(bytes);
  std::vector<SCouponEvent> events;
  ASSERT_TRUE(SCouponEvent::ReadList(in, events));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].iEventNo, 7u);
  // 0x2658 holds 24 in its low six bits, 9 in the next four and 9 in the five above: year 2000 +
  // 24, month 9, day 9.
  EXPECT_EQ(events[0].kBegin.Month(), 9u);
  EXPECT_EQ(events[0].kBegin.Day(), 9u);
  EXPECT_EQ(events[0].kTitle, L"T");
  Kt::Stream out;
  SCouponEvent::WriteList(out, events);
  EXPECT_EQ(out.Data(), bytes);

  // Begin equal to end: current during that one second only.
  Kt::PackedTime now = events[0].kBegin;
  EXPECT_TRUE(events[0].IsCurrent(now));
  now.SetSecond(1);
  EXPECT_FALSE(events[0].IsCurrent(now));

  // Two events claimed, bytes for fewer than 16 each.
  vtest::Bytes tooMany;
  vtest::PutU32(tooMany, 2);
  // The 31 bytes after the count fall one short of 2 * 16, so the count is refused.
  tooMany.insert(tooMany.end(), 31, 0);
  Kt::Stream shortIn = StreamOf(tooMany);
  EXPECT_FALSE(SCouponEvent::ReadList(shortIn, events));
}

TEST(SCouponEventItem, RecordFromTheDescription) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 1);
  vtest::PutU32(bytes, 3);   // record number
  vtest::PutU32(bytes, 7);   // event number
  vtest::PutU32(bytes, 0);   // text
  for (uint32_t i = 0; i < 10; ++i) vtest::PutU32(bytes, i + 100);
  Kt::Stream in = StreamOf(bytes);
  std::vector<SCouponEventItem> items;
  ASSERT_TRUE(SCouponEventItem::ReadList(in, items));
  EXPECT_EQ(items[0].aiValue[9], 109u);
  Kt::Stream out;
  SCouponEventItem::WriteList(out, items);
  EXPECT_EQ(out.Data(), bytes);
  // Takes one byte off the tenth value; the comparison above needs the full bytes, so the cut has
  // to come after it.
  bytes.pop_back();
  Kt::Stream shortIn = StreamOf(bytes);
  EXPECT_FALSE(SCouponEventItem::ReadList(shortIn, items));
}

win32::SYSTEMTIME CouponAt(uint16_t y, uint16_t mo, uint16_t d, uint16_t h, uint16_t mi, uint16_t s = 0) {
  // The third field of a SYSTEMTIME is the day of the week, ahead of the day; it stays 0 here, so
  // the window results must not depend on it.
  return {y, mo, 0, d, h, mi, s, 0};
}

TEST(SEventTimeWindow, WindowBoundsAreExclusiveToTheMinute) {
  TiXmlElement element("CONDITION");
  element.SetAttribute("ID", "xmas");
  element.SetAttribute("FROM", "2012,12,24,0,0");
  // Three numbers are enough: the missing hour and minute count as 0, which puts the end at 00:00
  // on the 26th.
  element.SetAttribute("TO", "2012,12,26");
  SEventTimeWindow window;
  ASSERT_TRUE(window.HasTimeAttributes(&element));
  ASSERT_TRUE(window.ParseXml(&element));
  EXPECT_EQ(window.kID, L"xmas");
  // Seconds are left out of the comparison: 00:00:59 still counts as 00:00, equal to the begin and
  // so outside, while 00:01 is the first minute inside.
  EXPECT_FALSE(window.IsInTime(CouponAt(2012, 12, 24, 0, 0, 59)));
  EXPECT_TRUE(window.IsInTime(CouponAt(2012, 12, 24, 0, 1)));
  EXPECT_TRUE(window.IsInTime(CouponAt(2012, 12, 25, 23, 59)));
  EXPECT_FALSE(window.IsInTime(CouponAt(2012, 12, 26, 0, 0)));
  EXPECT_FALSE(window.ParseXml(nullptr));
}

TEST(SEventTimeWindow, MissingEndNeverHolds) {
  TiXmlElement element("CONDITION");
  element.SetAttribute("FROM", "2012,12,24,0,0");
  SEventTimeWindow window;
  EXPECT_FALSE(window.HasTimeAttributes(&element));
  window.ParseXml(&element);
  // 2030 lies after FROM, yet the window does not hold: a lone begin is not taken as open-ended.
  EXPECT_FALSE(window.IsInTime(CouponAt(2030, 1, 1, 0, 0)));
}

}  // namespace
