/*
 * Checks the texts for money, durations, remaining time and time limits, mostly through tables of
 * input and expected string. The money and duration cases depend on their arguments and the loaded
 * texts. The last two tests also depend on the game clock singleton, which has to be started
 * before an item is built or a text made, since expiry is measured against it. Two helpers build
 * the items for them: one with companion skill slots, one with an expiry date on its cards.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/tests/TooltipTestPets.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/time/QdGameClock.h"

namespace {

// The amount splits at 10000 and 100: 1234567 gives 123, 45 and 67. The second and third parts
// bring two leading blanks even when nothing precedes them, as in "  5tt401113". With hideZero an
// amount of 0 still shows its last part, so the text is not empty.
TEST(MoneyTextsTest, MoneyTextWithUnitTexts) {
  TooltipTestTexts texts({401111, 401112, 401113});
  const struct {
    int64_t money;
    bool hideZero;
    const wchar_t* text;
  } cases[] = {
      {1234567, true, L"123tt401111  45tt401112  67tt401113"},
      {5, true, L"  5tt401113"},
      {0, true, L"  0tt401113"},
      {0, false, L"0tt401111  0tt401112  0tt401113"},
      {20000, true, L"2tt401111"},
      {20005, true, L"2tt401111  5tt401113"},
      {300, true, L"  3tt401112"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeMoneyText(c.money, c.hideZero, false), c.text) << c.money;
}

TEST(MoneyTextsTest, MoneyTextWithCoinIcons) {
  TooltipTestTexts texts({401111, 401112, 401113});
  // The font switch table is a singleton, so the static local loads it once per process, even when
  // the test is repeated.
  static const bool loaded = [] {
    TiXmlDocument document;
    document.Parse(R"(<SYS_FONT_SWITCH_TABLE>
      <ATTR KEY="7" NAME="GOLD" TRANS_KEY="200"/>
      <ATTR KEY="8" NAME="COPPER" TRANS_KEY="202"/>
    </SYS_FONT_SWITCH_TABLE>)");
    return QdFontSwitchTable::Instance().ExplorerNode(document.FirstChild(), false);
  }();
  ASSERT_TRUE(loaded);
  const std::wstring gold = std::wstring(L"{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + wchar_t(200) +
                            L"{T=__rf/C=__rc/}";
  const std::wstring copper = std::wstring(L"{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + wchar_t(202) +
                              L"{T=__rf/C=__rc/}";
  // Silver has no glyph: its icon text is empty, the blank stays.
  EXPECT_EQ(MakeMoneyText(10203, false, true), L"1 " + gold + L"  2   3 " + copper);
}

// Parts that are zero are left out: 90060 seconds are 86400 + 3600 + 60, so a day, an hour and a
// minute appear and no seconds. The requested line break follows the last part shown.
TEST(MoneyTextsTest, DurationsListTheirNonZeroParts) {
  TooltipTestTexts texts({174, 90004, 90003, 90002});
  const struct {
    int64_t seconds;
    bool lineBreak;
    const wchar_t* text;
  } cases[] = {
      {3661, false, L"1tt90004 1tt90003 1tt90002"},
      {86400, false, L"1tt174"},
      {90060, true, L"1tt174 1tt90004 1tt90003\n"},
      {59, false, L"59tt90002"},
      {7200, true, L"2tt90004\n"},
  };
  for (const auto& c : cases) {
    std::wstring out;
    EXPECT_TRUE(MakeDurationText(c.seconds, out, c.lineBreak));
    EXPECT_EQ(out, c.text) << c.seconds;
  }
  // Zero and negative durations return false and leave the caller's string as it was.
  std::wstring out = L"kept";
  EXPECT_FALSE(MakeDurationText(0, out, true));
  EXPECT_FALSE(MakeDurationText(-5, out, true));
  EXPECT_EQ(out, L"kept");
}

}  // namespace

namespace {

// A companion item whose first slot holds kind 2 (skill index 1) with the
// given minutes left on the game clock, its second kind 3 without end.
QdBase_Item CompanionWithMinutesLeft(int64_t minutes) {
  QdBase_Item item;
  QdItem_PetInfo& pet = MakeCompanionItem(1, item);
  // A slot stores its end as a count of minutes from kSlotMinuteBase, so the current time is
  // brought to the same base before the minutes are added. A negative argument gives an end that
  // has already passed.
  const int64_t now = static_cast<int64_t>(Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(600000000)) -
                      static_cast<int64_t>(QdItem_PetInfo::kSlotMinuteBase);
  // The kind lies from bit 25 upwards and the end minute in the 25 bits below, so the minute count
  // must stay under 33554432 or it would change the kind. The stored kind is one more than the
  // index the text maker is asked for.
  pet.SetSkillSlot(0, 2u << 25 | static_cast<uint32_t>(now + minutes));
  pet.SetSkillSlot(1, 3u << 25 | QdItem_PetInfo::kEndlessMinutes);
  return item;
}

// An item whose cards expire at that time of March 2024.
QdBase_Item CardsExpiringAt(uint16_t day, uint16_t hour, uint16_t minute) {
  QdBase_Item item;
  item.SetItemNo(1);
  SCardExpireInfo expiry;
  // The third field is the day of the week, left at 0; the date comes from the others.
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 0, day, hour, minute, 0, 0});
  item.SetExtendData(expiry);
  return item;
}

TEST(MoneyTextsTest, RemainingTimeInDaysOrStartedHours) {
  Kt::ManualClock clock;
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  TooltipTestTexts texts({5024, 5025, 5026, 5027, 89999, 40011});
  // The clock stands at midnight on 1 March. An expiry at 23:30 that day is 23.5 hours off, rounds
  // up to 24 and reads as 1 day; 23:30 on the next day is 47.5 hours, rounds to 48 and reads as 2
  // days. No time left gives the marked expiry text.
  const struct {
    uint16_t day, hour, minute;
    const wchar_t* text;
  } cases[] = {
      {1, 0, 30, L"< (tt5024:1tt5026)"},  // a started hour counts
      {1, 23, 30, L"< (tt5024:1tt5025)"},  // and may make a day
      {2, 23, 30, L"< (tt5024:2tt5025)"},
      {1, 0, 0, L"< (tt5024:tt89999tt5027tt40011)"},
  };
  for (const auto& c : cases) {
    std::wstring out = L"<";
    EXPECT_TRUE(AppendRemainTimeText(CardsExpiringAt(c.day, c.hour, c.minute), out)) << c.day << " " << c.hour;
    EXPECT_EQ(out, c.text) << c.day << " " << c.hour;
  }
  std::wstring out = L"<";
  QdBase_Item past = CardsExpiringAt(1, 0, 0);
  const win32::SYSTEMTIME later{2024, 3, 0, 5, 0, 0, 0, 0};
  // Restarting the clock four days later turns the same item into an expired one, and the text
  // matches that of an expiry at this very moment.
  Kt::TSingleton<QdGameClock>::Instance().Begin(&later, &later);
  EXPECT_TRUE(AppendRemainTimeText(past, out));
  EXPECT_EQ(out, L"< (tt5024:tt89999tt5027tt40011)") << "a date that has passed";
  out = L"<";
  QdBase_Item plain;
  plain.SetItemNo(1);
  EXPECT_FALSE(AppendRemainTimeText(plain, out));
  EXPECT_EQ(out, L"<") << "no expiry, nothing appended";
}

TEST(MoneyTextsTest, TimeLimitTextsOfTheCompanionSlots) {
  Kt::ManualClock clock;
  const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  TooltipTestTexts texts({193});
  texts.Set(192, L"#HOUR#h #MIN#m");
  texts.Set(191, L"#DAY#d #HOUR#h");
  // Exactly 1440 minutes stay in hours as "24h 0m"; days begin above that. At 1441 the started
  // hour makes 25, which is 1 day and 1 hour. Zero minutes still give a text, while -1 returns
  // false and appends nothing.
  const struct {
    int64_t minutes;
    int32_t kind;
    bool made;
    const wchar_t* text;
  } cases[] = {
      {1440, 1, true, L"<24h 0m"},
      {1441, 1, true, L"<1d 1h"},  // 25 hours: the started hour counts
      {0, 1, true, L"<0h 0m"},
      {-1, 1, false, L"<"},
      {100, 2, true, L"<tt193"},  // the second slot has no end
      {100, 0, false, L"<"},      // no slot of that kind
      {100, -1, false, L"<"},
  };
  for (const auto& c : cases) {
    std::wstring out = L"<";
    EXPECT_EQ(MakeTimeLimitText(out, CompanionWithMinutesLeft(c.minutes), c.kind), c.made) << c.minutes;
    EXPECT_EQ(out, c.text) << c.minutes;
  }
  std::wstring out;
  QdBase_Item plain;
  plain.SetItemNo(1);
  EXPECT_FALSE(MakeTimeLimitText(out, plain, 1)) << "an item without companion slots";
}

}  // namespace
