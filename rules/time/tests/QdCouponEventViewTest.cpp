// The event view's lists on the wire and the events kept while they run,
// against the program's game clock standing at 2026-12-31 12:00:00.
#include "rules/time/QdCouponEventView.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/time/QdGameClock.h"
#include "rules/time/SCouponEventInfo.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Packed: bits 0-5 year - 2000, 6-9 month, 10-14 day, 15-19 hour,
// 20-25 minute, 26-31 second.
uint32_t Packed(uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  // Year 2026 and month 12 are fixed, so callers vary only the day and the time. Shifts bind
  // tighter than the bitwise or, hence no brackets: Packed(31, 12, 0, 0) is 26 + 768 + 31744 +
  // 393216 = 425754.
  return 26u | 12u << 6 | day << 10 | hour << 15 | minute << 20 | second << 26;
}

// Writes one event in wire order. The title goes out as a count of UTF-16 units followed by the
// units without a terminator, and the closing 0 is the count of an empty second text. An event
// thus takes 20 bytes plus two for each unit, 22 for a title of one letter.
void PutEvent(vtest::Bytes& out, uint32_t no, uint32_t begin, uint32_t end, const char16_t* title) {
  vtest::PutU32(out, no);
  vtest::PutU32(out, begin);
  vtest::PutU32(out, end);
  vtest::PutU32(out, static_cast<uint32_t>(std::u16string_view(title).size()));
  vtest::PutUtf16(out, title);
  vtest::PutU32(out, 0);
}

// Writes one reward of 52 bytes: two numbers, an empty text and ten values. The first value is 100
// plus the record number, so a reward can be recognised by its content, 105 for record 5.
void PutReward(vtest::Bytes& out, uint32_t no, uint32_t eventNo) {
  vtest::PutU32(out, no);
  vtest::PutU32(out, eventNo);
  vtest::PutU32(out, 0);
  for (uint32_t p = 0; p < 10; ++p) vtest::PutU32(out, p == 0 ? 100 + no : 0);
}

// Puts the game clock singleton at a fixed noon for each test. The singleton outlives the test, so
// whatever SetUp changes in it has to be undone in TearDown.
class ProgramClockAtNoon : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_->SetLocalTime(2026, 12, 31, 12);
    const win32::SYSTEMTIME noon{2026, 12, 0, 31, 12, 0, 0, 0};
    ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&noon, &noon));
  }
  // The program's clock goes back to the machine's time.
  void TearDown() override {
    // The manual clock has to go first: ReadTestTime starts the game clock anew from the clock
    // then in force, and in the other order it would start from the manual one.
    clock_.reset();
    Kt::TSingleton<QdGameClock>::Instance().ReadTestTime(nullptr);
  }

  // Opens the protected lists of the view for reading, so a test can check what was kept without
  // going through the message interface.
  class View : public QdCouponEventView {
   public:
    const CONT_EVENT& Events() const { return m_kContEvent; }
    const CONT_REWARD& Rewards() const { return m_kContReward; }
  };

  // Held by pointer so that TearDown can end it at a chosen moment, before the game clock is
  // restarted.
  std::unique_ptr<Kt::ManualClock> clock_ = std::make_unique<Kt::ManualClock>();
};

TEST_F(ProgramClockAtNoon, EventsOutsideTheirPeriodAreDroppedWithTheirRewards) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 4);
  // Against noon, event 1 is running, event 2 ended one second ago, event 3 starts this very
  // second and event 4 starts one second later. Both ends of a period belong to it, so 1 and 3
  // stay.
  PutEvent(bytes, 1, Packed(30, 0, 0, 0), Packed(31, 23, 0, 0), u"Running");
  PutEvent(bytes, 2, Packed(30, 0, 0, 0), Packed(31, 11, 59, 59), u"Ended");
  PutEvent(bytes, 3, Packed(31, 12, 0, 0), Packed(31, 13, 0, 0), u"Starts now");
  PutEvent(bytes, 4, Packed(31, 12, 0, 1), Packed(31, 13, 0, 0), u"Later");
  vtest::PutU32(bytes, 3);
  // The rewards arrive in the order of events 2, 3, 1. Record 7 goes with its dropped event, and
  // the other two come out as 6, 5, following the order of the kept events.
  PutReward(bytes, 7, 2);
  PutReward(bytes, 5, 3);
  PutReward(bytes, 6, 1);
  Kt::Stream in = StreamOf(bytes);
  View view;
  view.ReadFromPacket(in);
  ASSERT_EQ(view.Events().size(), 2u);
  EXPECT_EQ(view.Events()[0].kTitle, L"Running");
  EXPECT_EQ(view.Events()[1].iEventNo, 3u) << "the boundary second is kept";
  ASSERT_EQ(view.Rewards().size(), 2u);
  EXPECT_EQ(view.Rewards()[0].iItemRecordNo, 6u) << "regrouped in event order";
  EXPECT_EQ(view.Rewards()[1].iItemRecordNo, 5u);
  QdCouponEventView::CONT_REWARD rewards;
  view.GetRewards(3, rewards);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].aiValue[0], 105u);
  // The container still holds the reward of event 3 from the call before; asking for a dropped
  // event has to empty it.
  view.GetRewards(2, rewards);
  EXPECT_TRUE(rewards.empty());
}

TEST_F(ProgramClockAtNoon, AnOversizedListStaysEmptyAndTheNextIsStillRead) {
  struct Case {
    const char* name;
    uint32_t eventCount;
    size_t events;
    size_t rewards;
  };
  // After the event count 78 bytes are left: 22 of the event, 4 of the reward count and 52 of the
  // reward. Nine events of at least 16 bytes would need 144, so that count is refused. With no
  // event kept, no reward can stay either.
  for (const Case& c : {Case{"whole", 1, 1, 1}, Case{"count beyond the bytes", 9, 0, 0},
                        Case{"count beyond the maximum", 0x80000000u, 0, 0}}) {
    vtest::Bytes bytes;
    vtest::PutU32(bytes, c.eventCount);
    PutEvent(bytes, 1, Packed(30, 0, 0, 0), Packed(31, 23, 0, 0), u"E");
    vtest::PutU32(bytes, 1);
    PutReward(bytes, 1, 1);
    Kt::Stream in = StreamOf(bytes);
    View view;
    view.ReadFromPacket(in);
    EXPECT_EQ(view.Events().size(), c.events) << c.name;
    EXPECT_EQ(view.Rewards().size(), c.rewards) << c.name << ": rewards of no kept event";
  }
}

TEST_F(ProgramClockAtNoon, ARecordTheBytesRunOutInIsKeptWithTheFieldsReadBeforeAndTheRestNew) {
  // Three events counted, the bytes holding one whole and the second up to
  // a title of 40 characters with five behind: 22 + 16 + 10 bytes, enough
  // for the count of three records of 16 bytes at least.
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 3);
  PutEvent(bytes, 1, Packed(30, 0, 0, 0), Packed(31, 23, 0, 0), u"E");
  vtest::PutU32(bytes, 2);
  vtest::PutU32(bytes, Packed(31, 11, 0, 0));
  vtest::PutU32(bytes, Packed(31, 13, 0, 0));
  vtest::PutU32(bytes, 40);
  vtest::PutUtf16(bytes, u"abcde");
  // Guards the arithmetic of the test: 52 bytes less the count of 4 leave 48, exactly 3 * 16. One
  // byte less and the count itself would be refused, and the cut inside the title never reached.
  ASSERT_EQ(bytes.size(), 52u);
  Kt::Stream in = StreamOf(bytes);
  std::vector<SCouponEvent> events;
  // The title asks for 80 bytes where 10 are left. The read fails, but the list already has its
  // three elements, so a caller that ignores the result sees one whole, one partial and one new
  // record.
  EXPECT_FALSE(SCouponEvent::ReadList(in, events));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kTitle, L"E");
  EXPECT_EQ(events[1].iEventNo, 2u);
  EXPECT_EQ(events[1].kEnd.Hour(), 13u);
  EXPECT_EQ(events[1].kTitle, L"");
  EXPECT_EQ(events[2].iEventNo, 0u) << "a new record";

  Kt::Stream again = StreamOf(bytes);
  View view;
  view.ReadFromPacket(again);
  // The view keeps what was read in spite of the failure. Event 2 runs from 11:00 to 13:00 and its
  // times were read before the cut, so it counts as running at noon.
  ASSERT_EQ(view.Events().size(), 2u) << "the third's empty period is not running";
  EXPECT_EQ(view.Events()[1].iEventNo, 2u);
}

TEST_F(ProgramClockAtNoon, OnlyMessageKindThreeReplacesTheLists) {
  vtest::Bytes lists;
  vtest::PutU32(lists, 1);
  PutEvent(lists, 1, Packed(30, 0, 0, 0), Packed(31, 23, 0, 0), u"E");
  vtest::PutU32(lists, 0);
  View view;
  // Kind 4 has to come first: the view lives through both rounds, and only while it is still empty
  // does an empty list show that the message was ignored.
  for (uint32_t kind : {4u, 3u}) {
    vtest::Bytes bytes;
    vtest::PutU32(bytes, kind);
    bytes.insert(bytes.end(), lists.begin(), lists.end());
    Kt::Stream in = StreamOf(bytes);
    view.ProcessMsg(in);
    EXPECT_EQ(view.Events().size(), kind == 3 ? 1u : 0u) << kind;
  }
  Kt::Stream out;
  view.WriteToPacket(out);
  // The lists are written without the leading message kind, so the result equals the bytes behind
  // it and not the whole message.
  EXPECT_EQ(WrittenBytes(out), lists);
}

// 148 bytes: number 9, kind 1002, empty texts, 2026-12-30 08:30:00 to
// 2027-01-02 00:00:00, value 3, items 5, 0, 7, the extra bytes 0x11..,
// GUIDs with first bytes 1, 2, 3, three empty texts.
constexpr const char* kCouponHex =
    "09 00 00 00 EA 03 00 00 00 00 00 00 00 00 00 00 "
    "EA 07 0C 00 1E 00 08 00 1E 00 00 00 00 00 00 00 "
    "EB 07 01 00 02 00 00 00 00 00 00 00 00 00 00 00 "
    "03 00 00 00 05 00 00 00 00 00 00 00 07 00 00 00 "
    "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 "
    "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00";

TEST(SCouponEventInfo, TheRecordReadsAndWritesItsWholeWireForm) {
  const vtest::Bytes bytes = vtest::HexBytes(kCouponHex);
  ASSERT_EQ(bytes.size(), 148u);
  Kt::Stream in = StreamOf(bytes);
  SCouponEventInfo coupon;
  ASSERT_TRUE(coupon.ReadFromPacket(in));
  EXPECT_EQ(coupon.iEventNo, 9u);
  EXPECT_EQ(coupon.iType, 1002u);
  // These times are year, month, day, hour, minute, second as 16-bit numbers and a 32-bit
  // fraction, with no weekday in between, unlike a SYSTEMTIME: 1E 00 in third place is day 30.
  EXPECT_EQ(coupon.kStartTime.day, 30);
  EXPECT_EQ(coupon.kStartTime.hour, 8);
  EXPECT_EQ(coupon.kEndTime.year, 2027);
  // The 0 between the items 5 and 7 keeps its place; the entries are not closed up.
  EXPECT_EQ(coupon.aiItemNo[2], 7u);
  EXPECT_EQ(coupon.akGuid[2].Data1, 3u);
  Kt::Stream out;
  coupon.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), bytes);

  vtest::Bytes list;
  vtest::PutU32(list, 1);
  // Leaves out the last byte, which belongs to the count of the third closing text.
  list.insert(list.end(), bytes.begin(), bytes.end() - 1);
  Kt::Stream shortIn = StreamOf(list);
  std::vector<SCouponEventInfo> coupons;
  EXPECT_FALSE(SCouponEventInfo::ReadList(shortIn, coupons)) << "147 bytes for one record";
}

}  // namespace
