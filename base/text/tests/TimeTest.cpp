/*
 * Checks the 32-bit PackedTime and the wider TimeStamp against fixed bytes, words, texts and
 * seconds since 1970. Stamp and PackedOf build the inputs, while ValueBytes and WordOf read
 * results back as raw memory, so a layout change shows up even where the accessors still agree
 * with each other. The rows of kDates drive the conversions in both directions, and the remaining
 * tests cover null values, wrapping fields, ordering and impossible dates. The tests share
 * constant data only, so their order does not matter.
 */
#include <ace/Time_Value.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

// Copies the whole object representation, padding included, so comparing the result pins size,
// field order and byte order together. T must be trivially copyable for the copy to be meaningful.
template <typename T>
Bytes ValueBytes(const T& value) {
  Bytes bytes(sizeof(value));
  std::memcpy(bytes.data(), &value, sizeof(value));
  return bytes;
}

Kt::TimeStamp Stamp(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                    uint32_t fraction = 0) {
  Kt::TimeStamp t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.fraction = fraction;
  return t;
}

// Writes the word straight over the object, past constructors and setters, so the getters can be
// tested apart from the packing code. The cast to void* tells the compiler that overwriting a
// class object bytewise is intended.
Kt::PackedTime PackedOf(uint32_t word) {
  Kt::PackedTime t;
  std::memcpy(static_cast<void*>(&t), &word, sizeof(word));
  return t;
}

// The way back from PackedOf: it yields the stored bits without going through a getter.
uint32_t WordOf(const Kt::PackedTime& t) {
  uint32_t word;
  std::memcpy(&word, &t, sizeof(word));
  return word;
}

// One fixture is compared with the value in memory, read through Stream::Pop, and compared with
// the DBTIMESTAMP conversion, so the three layouts cannot drift apart unnoticed.
TEST(TimeStampTest, ByteLayoutMatchesFixture) {
  const Bytes fixture = vtest::Fixture("base/text/tests/data/timestamp.hex");
  const Kt::TimeStamp t = Stamp(2024, 3, 7, 9, 5, 0, 123456789);
  EXPECT_EQ(ValueBytes(t), fixture);

  Kt::Stream stream;
  stream.Push(fixture.data(), fixture.size());
  Kt::TimeStamp read;
  ASSERT_TRUE(stream.Pop(read));
  EXPECT_EQ(read, t);

  const win32::DBTIMESTAMP db = t;
  EXPECT_EQ(ValueBytes(db), fixture);
}

// One date per row: its fields, its packed word (bits 0-5 year - 2000, 6-9
// month, 10-14 day, 15-19 hour, 20-25 minute, 26-31 second), its text and its
// seconds since 1970 as UTC.
struct DateRow {
  int16_t year, month, day, hour, minute, second;
  uint32_t word;
  const wchar_t* text;
  int64_t epochSeconds;
};
// The second row is 24 + (3 << 6) + (7 << 10) + (9 << 15) + (5 << 20) = 0x00549CD8. The other rows
// include a leap day, 2063 as the last year six bits can hold, and 2^31 seconds, one more than a
// signed 32-bit count can store.
const DateRow kDates[] = {
    {2000, 1, 1, 0, 0, 0, 0x00000440, L"2000-1-1 0:0:0", 946684800},
    {2024, 3, 7, 9, 5, 0, 0x00549CD8, L"2024-3-7 9:5:0", 1709802300},
    {2024, 2, 29, 23, 59, 59, 0xEFBBF498, L"2024-2-29 23:59:59", 1709251199},
    {2063, 12, 31, 23, 59, 59, 0xEFBBFF3F, L"2063-12-31 23:59:59", 2966371199},
    {2038, 1, 19, 3, 14, 8, 0x20E1CC66, L"2038-1-19 3:14:8", 2147483648},
    {2001, 9, 9, 1, 46, 40, 0xA2E0A641, L"2001-9-9 1:46:40", 1000000000},
};

TEST(PackedTimeTest, DateTable) {
  for (const DateRow& d : kDates) {
    SCOPED_TRACE(d.text);
    const Kt::TimeStamp stamp = Stamp(d.year, d.month, d.day, d.hour, d.minute, d.second);
    const Kt::PackedTime packed(stamp);
    EXPECT_EQ(WordOf(packed), d.word);
    EXPECT_EQ(stamp.str(), d.text);

    const Kt::PackedTime fromWord = PackedOf(d.word);
    EXPECT_EQ(fromWord.Year(), uint32_t(d.year - 2000));
    EXPECT_EQ(fromWord.Month(), uint32_t(d.month));
    EXPECT_EQ(fromWord.Day(), uint32_t(d.day));
    EXPECT_EQ(fromWord.Hour(), uint32_t(d.hour));
    EXPECT_EQ(fromWord.Minute(), uint32_t(d.minute));
    EXPECT_EQ(fromWord.Second(), uint32_t(d.second));
    EXPECT_EQ(Kt::TimeStamp(fromWord), stamp);

    // The expected seconds are UTC, so this conversion must not depend on the time zone of the
    // machine running the test.
    const ACE_Time_Value value = stamp;
    EXPECT_EQ(value.sec(), d.epochSeconds);
    EXPECT_EQ(value.usec(), 0);

    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2, and
    // the PackedTime constructor has to undo both offsets.
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    EXPECT_EQ(WordOf(Kt::PackedTime(tm)), d.word);

    // The weekday is 4 in each row, whatever the date, and the milliseconds are 999. Both must be
    // ignored: the word has no place for them, and the stamp compared below has fraction 0.
    const win32::SYSTEMTIME system{uint16_t(d.year), uint16_t(d.month),  4,  uint16_t(d.day),
                                   uint16_t(d.hour), uint16_t(d.minute), uint16_t(d.second), 999};
    EXPECT_EQ(WordOf(Kt::PackedTime(system)), d.word);
    EXPECT_EQ(Kt::TimeStamp(system), stamp);
  }
}

// 2064 - 2000 is 64, whose low six bits are 0, and month 17 is binary 10001, whose low four bits
// are 1. An excess bit must be dropped, as it would otherwise change the next field.
TEST(PackedTimeTest, SettersMaskToFieldWidth) {
  Kt::PackedTime t(Stamp(2063, 12, 31, 23, 59, 59));
  EXPECT_EQ(t.Year(), 63u);
  t.SetYear(2064 - 2000);
  EXPECT_EQ(t.Year(), 0u);
  EXPECT_EQ(t.Month(), 12u);  // neighbours untouched
  t.SetMonth(17);
  EXPECT_EQ(t.Month(), 1u);
  EXPECT_EQ(t.Day(), 31u);
  EXPECT_EQ(Kt::PackedTime(Stamp(2064, 1, 1, 0, 0, 0)).Year(), 0u);
}

// Year, month and hour are set first and the value still counts as null; it takes the day to make
// it a date.
TEST(PackedTimeTest, NullWhenMonthOrDayIsZero) {
  Kt::PackedTime t;
  EXPECT_TRUE(t.IsNull());
  t.SetYear(24);
  t.SetMonth(5);
  t.SetHour(3);
  EXPECT_TRUE(t.IsNull());
  t.SetDay(1);
  EXPECT_FALSE(t.IsNull());

  // The word is not zero, as it holds minute 1 and month 5, yet day 0 makes it null. The
  // conversion to TimeStamp must keep that state.
  const Kt::TimeStamp fromNull(PackedOf(0x00100000 | 5 << 6));  // month 5, day 0
  EXPECT_TRUE(fromNull.IsNull());
  EXPECT_EQ(fromNull.str(), L"NULL");
}

// Numbers are little-endian, so 2024 (0x07E8) appears as E8 07. The SYSTEMTIME weekday stays 0
// although that day was a Thursday, and DBTIMESTAMP ends in a four-byte fraction instead.
TEST(PackedTimeTest, ConversionsOut) {
  const Kt::PackedTime t = PackedOf(0x00549CD8);  // 2024-03-07 09:05:00
  const win32::SYSTEMTIME s = t.ToSystemTime();
  EXPECT_EQ(ValueBytes(s), vtest::HexBytes("E8 07  03 00  00 00  07 00  09 00  05 00  00 00  00 00"));
  const win32::DBTIMESTAMP db = t;
  EXPECT_EQ(ValueBytes(db), vtest::HexBytes("E8 07  03 00  07 00  09 00  05 00  00 00  00 00 00 00"));
}

// Comparing raw words would fail here: the earlier date packs to 0xEFBBFF18 and the later one to
// 0x00000459.
TEST(PackedTimeTest, OrderByFieldsFromYearDown) {
  const Kt::PackedTime earlier(Stamp(2024, 12, 31, 23, 59, 59));
  const Kt::PackedTime later(Stamp(2025, 1, 1, 0, 0, 0));
  EXPECT_LT(earlier, later);
  EXPECT_FALSE(later < earlier);
  EXPECT_NE(earlier, later);
  EXPECT_EQ(later, PackedOf(WordOf(later)));
  // Seconds are the highest bits but the least significant field.
  EXPECT_LT(Kt::PackedTime(Stamp(2024, 1, 1, 0, 0, 59)), Kt::PackedTime(Stamp(2024, 1, 1, 0, 1, 0)));
}

// The fraction counts billionths of a second. 999999999 is cut to 999 milliseconds, not rounded,
// as rounding up would carry into the next second.
TEST(TimeStampTest, FractionBecomesMillisecondsOfTheTimeValue) {
  const ACE_Time_Value value = Stamp(2024, 3, 7, 9, 5, 0, 999999999);
  EXPECT_EQ(value.sec(), 1709802300);
  EXPECT_EQ(value.usec(), 999000);
}

// Covers a null stamp, February 29 in a common year, month 13, hour 24 and a date before 1601,
// where Windows file times begin.
TEST(TimeStampTest, ImpossibleDatesGiveTheZeroTimeValue) {
  const Kt::TimeStamp cases[] = {Kt::TimeStamp(), Stamp(2023, 2, 29, 0, 0, 0), Stamp(2024, 13, 1, 0, 0, 0),
                                 Stamp(2024, 1, 1, 24, 0, 0), Stamp(1600, 12, 31, 0, 0, 0)};
  for (const Kt::TimeStamp& t : cases) {
    SCOPED_TRACE(t.str());
    EXPECT_EQ(ACE_Time_Value(t), ACE_Time_Value::zero);
  }
}

// This check is looser than the conversion to a time value: hour 24 passes here but gives zero
// there.
TEST(TimeStampTest, IsCorrect) {
  struct Case {
    Kt::TimeStamp t;
    bool correct;
  };
  const Case cases[] = {
      {Stamp(2024, 3, 7, 9, 5, 0), true},   {Stamp(9998, 12, 31, 24, 59, 59), true},
      {Stamp(0, 1, 1, 0, 0, 0), false},     {Stamp(9999, 1, 1, 0, 0, 0), false},
      {Stamp(2024, 0, 1, 0, 0, 0), false},  {Stamp(2024, 13, 1, 0, 0, 0), false},
      {Stamp(2024, 1, 0, 0, 0, 0), false},  {Stamp(2024, 1, 32, 0, 0, 0), false},
      {Stamp(2024, 1, 1, 25, 0, 0), false}, {Stamp(2024, 1, 1, 0, 60, 0), false},
      {Stamp(2024, 1, 1, 0, 0, 60), false},
      // Only upper bounds and 0 are checked, in signed 16 bits.
      {Stamp(-1, 1, 1, 0, 0, 0), true},     {Stamp(2024, -1, 1, 0, 0, 0), true},
      {Stamp(2024, 1, -1, 0, 0, 0), true},  {Stamp(2024, 1, 1, -1, 0, 0), true},
      {Stamp(2024, 1, 1, 0, -1, 0), true},  {Stamp(2024, 1, 1, 0, 0, -1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t.str());
    EXPECT_EQ(c.t.IsCorrect(), c.correct);
  }
}

// The month -1 cases need a signed comparison; as an unsigned number it would be 65535 and sort
// after 1.
TEST(TimeStampTest, OrderIsFieldBySignedFieldThenFraction) {
  EXPECT_LT(Stamp(2024, 3, 7, 9, 5, 0, 1), Stamp(2024, 3, 7, 9, 5, 0, 2));
  EXPECT_LT(Stamp(2024, 3, 7, 9, 5, 0, 999), Stamp(2024, 3, 7, 9, 5, 1, 0));
  EXPECT_LT(Stamp(2023, 12, 31, 0, 0, 0), Stamp(2024, 1, 1, 0, 0, 0));
  EXPECT_LT(Stamp(2024, -1, 1, 0, 0, 0), Stamp(2024, 1, 1, 0, 0, 0));
  EXPECT_GT(Stamp(2024, 1, 1, 0, 0, 0), Stamp(2024, -1, 1, 0, 0, 0));
  EXPECT_NE(Stamp(2024, 1, 1, 0, 0, 0, 5), Stamp(2024, 1, 1, 0, 0, 0, 6));
}

// 4010 tells the modulo from a plain subtraction: 4010 % 2000 is 10, while 2010 cut to six bits
// would be 26.
TEST(TimeStampTest, PackedTimeTakesTheYearModulo2000) {
  EXPECT_EQ(Kt::PackedTime(Stamp(2024, 3, 7, 9, 5, 0)).Year(), 24u);
  EXPECT_EQ(Kt::PackedTime(Stamp(4010, 3, 7, 9, 5, 0)).Year(), 10u);
}

TEST(TimeStampTest, VstringTakesTheTextForm) {
  Kt::vstring text = Stamp(2024, 3, 7, 9, 5, 0, 7);
  EXPECT_EQ(text, std::wstring(L"2024-3-7 9:5:0"));
  text = Kt::TimeStamp();
  EXPECT_EQ(text, std::wstring(L"NULL"));
}

// The fields start with odd values so that one left unwritten is noticed, above all the fraction
// of 77. The year check relies on the machine's clock being set to 2024 or later.
TEST(TimeStampTest, LocalTimeIsToTheSecond) {
  Kt::TimeStamp now = Stamp(1, 1, 1, 1, 1, 1, 77);
  now.SetLocalTime();
  EXPECT_TRUE(now.IsCorrect());
  EXPECT_GE(now.year, 2024);
  EXPECT_EQ(now.fraction, 0u);
  EXPECT_FALSE(Kt::LocalPackedTime().IsNull());
}

}  // namespace
