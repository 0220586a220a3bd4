/*
 * Runs a QdGameClock on a manual clock, so that time moves only when a test moves it. Events
 * travel as a serialized map into ReplaceEvents, which stores them; UpdateEvents then opens and
 * closes them by their time window, tells the begin and end handlers and changes the clock's
 * abilities. ApplyEvents and CheckEventUse pick from the held events and hand matching records to
 * the unit handler. Further tests cover elapsed time, time of day, a test time from an ini file
 * and the sync message between two clocks.
 */
#include "rules/time/QdGameClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/time/IClockPlayer.h"
#include "rules/time/IGameEventHandler.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Stands in as both the unit an event is applied to and the player whose play time and
// registration the clock asks for.
class FakePlayer : public FakeUnit, public IClockPlayer {
 public:
  int64_t GetPlayTime() const override { return playTime; }
  bool FindRegisteredGuid(Kt::GUID& out) const override {
    // The GUID is written even when there is no registration, so only the return value says
    // whether it counts.
    out = registered;
    return hasRegistration;
  }

  int64_t playTime = 0;
  bool hasRegistration = false;
  Kt::GUID registered;
};

// Notes event numbers in the order of the calls. One class serves all three roles: begin and end
// handlers fill told, the unit handler fills applied.
class RecordingHandler : public IGameEventHandler {
 public:
  void ApplyEvent(const SGameEventRecord& record, CUnit*) override { applied.push_back(record.iEventNo); }
  void OnEvent(const SGameEventEntry& entry) override { told.push_back(entry.kRecord.iEventNo); }
  std::vector<int32_t> applied;
  std::vector<int32_t> told;
};

// Leaves the start and end at their defaults, which the clock treats as a window without limits;
// tests that need a limit set it afterwards.
SGameEventRecord Event(int32_t number, int32_t kind, int32_t v0, int32_t v1 = 0) {
  SGameEventRecord record;
  record.iEventNo = number;
  record.iKind = kind;
  record.aiValue[0] = v0;
  record.aiValue[1] = v1;
  return record;
}

Kt::Stream EventMap(const std::vector<SGameEventRecord>& records) {
  Kt::Stream stream;
  stream.Push(static_cast<uint32_t>(records.size()));
  for (const SGameEventRecord& record : records) {
    // The number goes out twice: here as the key of the map, then again as the first field of the
    // record.
    stream.Push(record.iEventNo);
    record.WriteToPacket(stream);
  }
  return stream;
}

class QdGameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_.SetLocalTime(2024, 6, 15, 12);
    game_.SetBeginHandler(&begin_);
    game_.SetEndHandler(&end_);
    game_.SetUnitHandler(&unit_);
  }

  void Replace(const std::vector<SGameEventRecord>& records) {
    Kt::Stream stream = EventMap(records);
    game_.ReplaceEvents(stream);
  }

  // Declared before the game clock, so it is in place when that one is constructed and outlives
  // it.
  Kt::ManualClock clock_;
  QdGameClock game_;
  RecordingHandler begin_;
  RecordingHandler end_;
  RecordingHandler unit_;
};

TEST_F(QdGameClockTest, ElapsedTimeAcrossTheWrap) {
  clock_.SetTick(0xFFFFFF00u);
  ASSERT_TRUE(game_.ReadTestTime(nullptr));
  clock_.SetTick(0x10);
  // 0xFFFFFF00 to 0xFFFFFFFF makes 255 ticks and 0 to 0x10 another 16, together 271; the step over
  // the wrap itself is not counted.
  EXPECT_EQ(game_.GetServerElapsedTime(), 271u);
}

TEST_F(QdGameClockTest, TimeOfDayInTicksAndOtherUnits) {
  const win32::SYSTEMTIME start{2024, 6, 0, 15, 13, 30, 15, 0};
  ASSERT_TRUE(game_.Begin(&start, &start));
  // 13:30:15 is 48615 seconds, or 486150000000 ticks of 100 ns. That does not fit 32 bits, hence
  // the LL.
  const int64_t ticks = (13 * 3600 + 30 * 60 + 15) * 10000000LL;
  EXPECT_EQ(game_.GetTimeOfDay(1), ticks);
  EXPECT_EQ(game_.GetTimeOfDay(10000000), 13 * 3600 + 30 * 60 + 15);
  clock_.Advance(11 * 3600 * 1000);
  // Eleven hours on it is 00:30:15 of the next day, so the result starts again from midnight and
  // gives 1815.
  EXPECT_EQ(game_.GetTimeOfDay(10000000), 30 * 60 + 15) << "past midnight";
}

TEST_F(QdGameClockTest, TestTimeFromAnIniFile) {
  vtest::TempDir dir;
  const std::string path = dir.Path() + "/time.ini";
  std::ofstream(path) << "[TIME]\nGameTime=2030-01-02 03:04:05\nTimeSpeed=nan\n";
  ASSERT_TRUE(game_.ReadTestTime(std::wstring(path.begin(), path.end()).c_str()));
  Kt::Stream sync;
  game_.WriteSyncTime(1, sync);
  // Game base seconds: 2030-01-02 03:04:05.
  Kt::Stream copy = sync;
  int64_t localSeconds = 0;
  copy.Pop(localSeconds);
  copy.RdPos(24);
  int64_t gameSeconds = 0;
  copy.Pop(gameSeconds);
  EXPECT_EQ(gameSeconds, 1893553445);
  EXPECT_EQ(localSeconds, 1718452800);  // 2024-06-15 12:00:00
  EXPECT_EQ(sync.Size(), 61u);
  float speed = 0;
  sync.RdPos(56);
  sync.Pop(speed);
  EXPECT_EQ(speed, 1.0f);  // a speed that is no number is not taken
}

TEST_F(QdGameClockTest, SyncMessageWithAndWithoutTheRealmRecord) {
  QdGameClock sender;
  sender.ReadTestTime(nullptr);
  Kt::Stream message;
  sender.WriteSyncTime(0, message);
  // 60 bytes of sync fields, the flag and a realm record of 77 bytes. The record is present with
  // flag 0 and left out with flag 1, which makes that message 61 bytes.
  EXPECT_EQ(message.Size(), 60u + 1 + 77);
  EXPECT_EQ(game_.SyncTime(message), CGameTime::kFirstSynced);
  EXPECT_EQ(message.RemainSize(), 0u);

  Kt::Stream withoutRealm;
  sender.WriteSyncTime(1, withoutRealm);
  EXPECT_EQ(withoutRealm.Size(), 61u);
  EXPECT_EQ(game_.SyncTime(withoutRealm), CGameTime::kInStep);
  EXPECT_EQ(game_.GetRealmTime().byFlag, 1);

  // Sync fields that are refused (speed NaN at bytes 56 to 59): the flag
  // and the realm record are read all the same.
  Kt::Stream refused;
  sender.WriteSyncTime(0, refused);
  // The little-endian bytes of 0x7FC00000, a float that is not a number.
  const uint8_t nan[] = {0x00, 0x00, 0xC0, 0x7F};
  std::copy(nan, nan + 4, refused.Data().begin() + 56);
  EXPECT_EQ(game_.SyncTime(refused), Kt::E_FAIL);
  // Even a refused message is read to its end, so whatever follows it in a stream would still be
  // found in the right place.
  EXPECT_EQ(refused.RemainSize(), 0u);
}

TEST_F(QdGameClockTest, ActiveEventsAddToTheClockAbilities) {
  SGameEventRecord future = Event(5, GEK_RATE_1004, 100);
  future.kStart = Kt::TimeStamp(win32::SYSTEMTIME{2024, 6, 0, 16, 0, 0, 0, 0});
  // Two events of the same rate add up, 10 + 20 = 30. An ability slot event stores its own number
  // under the ability named by its first value: for 64511 the later one replaces the earlier and
  // leaves 6, for 64502 they add up to 7 + 8 = 15. Event 5 starts the next day and must not appear
  // in the begin list.
  Replace({Event(1, GEK_RATE_1004, 10), Event(2, GEK_RATE_1004, 20), Event(3, GEK_RATE_534, 7, 1),
           Event(4, GEK_ABIL_SLOT, 64511), Event(6, GEK_ABIL_SLOT, 64511), Event(7, GEK_ABIL_SLOT, 64502),
           Event(8, GEK_ABIL_SLOT, 64502), future});
  // Received events are inserted without activation.
  EXPECT_TRUE(game_.IsEmptyAbil());
  EXPECT_TRUE(begin_.told.empty());
  ASSERT_TRUE(game_.UpdateEvents());
  EXPECT_EQ(game_.GetAbil(1004), 30);
  EXPECT_EQ(game_.GetAbil(534), 0);     // value 1 set: no effect
  EXPECT_EQ(game_.GetAbil(64511), 6);   // overwritten
  EXPECT_EQ(game_.GetAbil(64502), 15);  // added
  EXPECT_EQ(begin_.told, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8}));

  // A day later the future event is open.
  clock_.SetLocalTime(2024, 6, 16, 12);
  // Event 5 is already held and unchanged, so only the others end. Their 30 leaves ability 1004
  // with them, which is why the update gives 100 and not 130.
  Replace({future});
  EXPECT_EQ(end_.told, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8}));
  game_.UpdateEvents();
  EXPECT_EQ(game_.GetAbil(1004), 100);
}

TEST_F(QdGameClockTest, UpdateDropsEventsWhoseWindowClosed) {
  SGameEventRecord closing = Event(1, GEK_LEVEL_LINK, 30);
  closing.kEnd = Kt::TimeStamp(win32::SYSTEMTIME{2024, 6, 0, 15, 13, 0, 0, 0});
  Replace({closing, Event(2, GEK_RATE_593, 4)});
  game_.UpdateEvents();
  FakeUnit unit;
  // The level link compares the event's first value with ability 1 of the unit, so 30 meets 30.
  unit.CAbilObject::SetAbil(1, 30);
  EXPECT_TRUE(game_.ApplyEvents(GEK_LEVEL_LINK, &unit));

  // The end is exclusive here, unlike the period of a coupon event, whose last second still
  // belongs to it.
  clock_.SetLocalTime(2024, 6, 15, 13);  // the end itself is outside
  game_.UpdateEvents();
  EXPECT_EQ(end_.told, (std::vector<int32_t>{1}));
  EXPECT_FALSE(game_.ApplyEvents(GEK_LEVEL_LINK, &unit));
  EXPECT_EQ(game_.GetAbil(593), 4);
}

TEST_F(QdGameClockTest, ReplacingActivatesChangedEventsAndDropsMissingOnes) {
  Replace({Event(1, GEK_RATE_1004, 10), Event(2, GEK_RATE_1005, 5)});
  Replace({Event(1, GEK_RATE_1004, 11)});
  // Both events are reported as ended although UpdateEvents never ran: leaving the map is enough.
  // The changed event 1 ends with its old record and begins at once with the new one, without
  // waiting for an update.
  EXPECT_EQ(end_.told, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(begin_.told, (std::vector<int32_t>{1}));
  Kt::Stream written;
  game_.WriteEvents(written);
  uint32_t count = 0;
  written.Pop(count);
  EXPECT_EQ(count, 1u);
  Replace({});
  Kt::Stream empty;
  game_.WriteEvents(empty);
  empty.Pop(count);
  EXPECT_EQ(count, 0u);
}

// The events read before the cut are the received list: the one cut and
// every held event not received go.
TEST_F(QdGameClockTest, AMapCutShortKeepsOnlyTheEventsReadBeforeTheCut) {
  Replace({Event(1, GEK_RATE_1004, 10)});
  // Event 2's title makes the stream longer than two smallest elements, so
  // the count stands; the cut is in event 3's last GUID (its three texts'
  // counts, 12 bytes, and one byte before them).
  SGameEventRecord titled = Event(2, GEK_RATE_1004, 10);
  titled.kTitle = L"Harvest";
  Kt::Stream broken = EventMap({titled, Event(3, GEK_RATE_1004, 10)});
  Kt::Stream truncated;
  // An element takes at least 152 bytes, key included, so two need 304. The seven letters of the
  // title add 14, and after the cut of 13 there are 305 left behind the count. Without the title
  // it would be 291, and the count would be refused before any event was read.
  truncated.Push(broken.Data().data(), broken.Size() - 13);
  game_.ReplaceEvents(truncated);
  Kt::Stream written;
  game_.WriteEvents(written);
  uint32_t count = 0;
  int32_t number = 0;
  written.Pop(count);
  written.Pop(number);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(number, 2);
  // Event 3 was never held, so its loss is not reported; only event 1 ends.
  EXPECT_EQ(end_.told, (std::vector<int32_t>{1}));

  // A count the stream cannot hold reads no event: every held one goes.
  Kt::Stream tooMany;
  // Claims three events with only four bytes behind the count.
  tooMany.Push(uint32_t{3});
  tooMany.Push(int32_t{9});
  game_.ReplaceEvents(tooMany);
  Kt::Stream none;
  game_.WriteEvents(none);
  none.Pop(count);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(end_.told, (std::vector<int32_t>{1, 2}));
}

TEST_F(QdGameClockTest, EventRecordFromTheDescription) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 1);   // one event
  vtest::PutU32(bytes, 42);  // key
  vtest::PutU32(bytes, 42);  // number
  vtest::PutU32(bytes, 1);   // kind
  vtest::PutU32(bytes, 2);   // first text
  vtest::PutUtf16(bytes, u"Hi");
  vtest::PutU32(bytes, 0);                          // second text
  bytes.insert(bytes.end(), 32, 0);                 // start and end: open
  vtest::PutU32(bytes, 0);                          // value
  // Of the three values the first is the amount: kind 1 adds it to ability 1004.
  for (uint32_t v : {25u, 0u, 0u}) vtest::PutU32(bytes, v);
  bytes.insert(bytes.end(), 24 + 48, 0);            // pairs, GUIDs
  for (int i = 0; i < 3; ++i) vtest::PutU32(bytes, 0);  // texts
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  game_.ReplaceEvents(in);
  game_.UpdateEvents();
  EXPECT_EQ(game_.GetAbil(1004), 25);
  // The written map takes the same form: each record after its key.
  Kt::Stream out;
  game_.WriteEvents(out);
  EXPECT_EQ(out.Data(), bytes);
  // A second clock reads what the first one wrote, to show that the written form has the same
  // effect and not only the same bytes.
  QdGameClock other;
  other.ReplaceEvents(out);
  other.UpdateEvents();
  EXPECT_EQ(other.GetAbil(1004), 25);
  EXPECT_EQ(out.RemainSize(), 0u);
}

TEST_F(QdGameClockTest, ApplyEventsByLink) {
  Replace({Event(10, GEK_LEVEL_LINK, 30), Event(11, GEK_CLASS_LINK, 4), Event(12, GEK_PLAY_TIME, 0),
           Event(13, GEK_ABIL_SLOT, 64505)});
  game_.UpdateEvents();
  FakePlayer player;
  // Ability 1 is matched by the level link and ability 2 by the class link. Level 30 fits event
  // 10, while class 5 does not fit the 4 of event 11, so that event never reaches the handler.
  player.CAbilObject::SetAbil(1, 30);
  player.CAbilObject::SetAbil(2, 5);
  EXPECT_FALSE(game_.ApplyEvents(GEK_LEVEL_LINK, nullptr));
  EXPECT_TRUE(game_.ApplyEvents(GEK_LEVEL_LINK, &player));
  EXPECT_FALSE(game_.ApplyEvents(GEK_CLASS_LINK, &player));
  EXPECT_TRUE(game_.ApplyEvents(GEK_PLAY_TIME, &player));
  // Event 12 holds the value 0 and applies at play time 0; one unit of play time is enough to miss
  // it.
  player.playTime = 1;
  EXPECT_FALSE(game_.ApplyEvents(GEK_PLAY_TIME, &player));
  EXPECT_TRUE(game_.ApplyEvents(GEK_ABIL_SLOT, &player));
  EXPECT_FALSE(game_.ApplyEvents(5, &player));
  EXPECT_EQ(unit_.applied, (std::vector<int32_t>{10, 12, 13}));
}

TEST_F(QdGameClockTest, CheckEventUse) {
  SGameEventRecord usable = Event(20, GEK_USE_1001, 0);
  usable.akGuid[0] = Kt::GUID::Create();
  // No UpdateEvents follows, so an event can be used as soon as it is held, without having been
  // activated.
  Replace({usable, Event(21, GEK_RATE_1004, 1)});
  FakePlayer player;
  // The checks run in a fixed order: player, event, kind of the event, registration. Each line
  // passes one check more than the line before.
  EXPECT_EQ(game_.CheckEventUse(20, nullptr), QdGameClock::kNoPlayer);
  EXPECT_EQ(game_.CheckEventUse(99, &player), QdGameClock::kNoEvent);
  EXPECT_EQ(game_.CheckEventUse(21, &player), QdGameClock::kNotUsable);
  EXPECT_EQ(game_.CheckEventUse(20, &player), QdGameClock::kNotRegistered);
  player.hasRegistration = true;
  // The player now has a registration, but its GUID is still the default one and not that of the
  // event; having one is not enough, it has to match.
  EXPECT_EQ(game_.CheckEventUse(20, &player), QdGameClock::kNotRegistered);
  player.registered = usable.akGuid[0];
  EXPECT_EQ(game_.CheckEventUse(20, &player), 0);
  // Only the last call reached the handler; the refused ones apply nothing.
  EXPECT_EQ(unit_.applied, (std::vector<int32_t>{20}));
}

// A handler that reads the clock from inside an event.
class ReenteringHandler : public RecordingHandler {
 public:
  explicit ReenteringHandler(QdGameClock& clock) : clock_(clock) {}
  void OnEvent(const SGameEventEntry& entry) override {
    RecordingHandler::OnEvent(entry);
    seen = clock_.GetAbil(1004);
  }
  // Starts at -1, so the expected 0 proves that the handler was really called.
  int32_t seen = -1;

 private:
  QdGameClock& clock_;
};

TEST_F(QdGameClockTest, HandlersMayCallBack) {
  ReenteringHandler handler(game_);
  game_.SetBeginHandler(&handler);
  Replace({Event(1, GEK_RATE_1004, 10)});
  game_.UpdateEvents();
  // The begin handler is told before the event's 10 is added, so it still reads 0. The clock has
  // to answer GetAbil while it is in the middle of UpdateEvents.
  EXPECT_EQ(handler.seen, 0);
  // The handler is a local that ends with this test body, while the game clock belongs to the
  // fixture and lives on; it must not keep the pointer.
  game_.SetBeginHandler(nullptr);
}

}  // namespace
