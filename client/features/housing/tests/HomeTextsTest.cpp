// The housing replies' result messages, town names and time texts.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "rules/time/QdGameClock.h"

namespace {

// Feeds HomeTexts result codes, town numbers and packed times and compares the texts and message
// boxes that come back. Boxes are read from a record the script keeps, so it has to be emptied
// before a new code is tried. The time tests use one formatter in two ways: spelling out a stored
// time, or counting down to it from the shared game clock, which must be started first.
class HomeTextsTest : public housingtest::HousingTest {};

TEST_F(HomeTextsTest, EachResultCodeShowsItsBoxOrWarningAndOnlySuccessPasses) {
  const struct {
    uint32_t code;
    bool passes;
    const char* boxes;
  } cases[] = {
      {0x00000000, true, ""},           {0x80004005, false, ""},          {0x80004468, false, "405114,1 "},
      {0x80004473, false, "201531,1 "}, {0x80004478, false, "201727,1 "}, {0x8000447A, false, "201735,1 "},
      {0x8000447B, false, "201783,1 "}, {0x80004484, false, "201792,1 "}, {0x80004485, false, "201811,1 "},
      {0x80004474, false, "201536,1 "}, {0x80004479, false, ""},          {0x00000009, false, "-2147299627,1 "},
      {0x80005000, false, "204492,1 "},
  };
  for (const auto& c : cases) {
    // The record gathers boxes, so without this reset a code that shows none would still carry the
    // text of the code before it.
    ASSERT_EQ(Run("boxes = ''"), "");
    EXPECT_EQ(HomeTexts::CheckMyHomeResult(c.code), c.passes) << std::hex << c.code;
    EXPECT_EQ(Boxes(), c.boxes) << std::hex << c.code;
  }
  EXPECT_TRUE(LastLineIs(L"T201726")) << "0x80004479 warns in the chat";
}

TEST_F(HomeTextsTest, TownsOneToSixHaveNames) {
  EXPECT_EQ(HomeTexts::GetTownName(1), L"T201695");
  EXPECT_EQ(HomeTexts::GetTownName(2), L"T201713");
  EXPECT_EQ(HomeTexts::GetTownName(0), L"");
  EXPECT_EQ(HomeTexts::GetTownName(7), L"");
}

TEST_F(HomeTextsTest, TimeTextsDropLeadingZeroPartsButKeepInnerOnes) {
  using HomeTexts::TP_DAY;
  using HomeTexts::TP_HOUR;
  using HomeTexts::TP_MINUTE;
  Kt::PackedTime time;
  time.SetYear(26);
  time.SetMonth(3);
  time.SetDay(7);
  time.SetMinute(5);
  EXPECT_EQ(HomeTexts::FormatTimeText(time, TP_DAY | TP_HOUR | TP_MINUTE, true), L"7d 0h 5m ");
  // With days not asked for, the zero hour comes first and is dropped; above it followed "7d" and
  // stayed as "0h".
  EXPECT_EQ(HomeTexts::FormatTimeText(time, TP_HOUR | TP_MINUTE, true), L"5m ");
}

TEST_F(HomeTextsTest, TimeLeftCountsFromTheGameClockAndIsEmptyOncePassed) {
  win32::SYSTEMTIME now{};
  now.wYear = 2026;
  now.wMonth = 3;
  now.wDay = 7;
  now.wHour = 9;
  ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now));
  const int mask = HomeTexts::TP_DAY | HomeTexts::TP_HOUR | HomeTexts::TP_MINUTE;
  // 2 days, 3 hours, 30 minutes and half a minute ahead, however the clock
  // moves meanwhile.
  Kt::PackedTime close;
  close.SetYear(26);
  close.SetMonth(3);
  close.SetDay(9);
  close.SetHour(12);
  close.SetMinute(30);
  close.SetSecond(30);
  EXPECT_EQ(HomeTexts::FormatTimeText(close, mask, false), L"2d 3h 30m ");
  // The 6th lies before the clock's 7 March, 9:00, so the result is empty rather than a negative
  // time.
  close.SetDay(6);
  EXPECT_EQ(HomeTexts::FormatTimeText(close, mask, false), L"");
}

}  // namespace
