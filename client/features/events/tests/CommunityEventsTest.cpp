/*
 * Tests the rules that let a player into a community event and the packets around them, using a
 * fixed clock, a hand-made player and Lua stubs for the game's scripts. The condition check turns
 * a player and an event row into a mask of refusals; the refusal message, the grouped event list
 * and the entry request are tested on the same rules. Received packets are hand-written bytes
 * whose effects show in the global event number, the open-event list and the stubs' notes, while
 * sent ones are read back from the packet capture. The fixtures put the globals, the pilot
 * registry and the table data back, as later tests share them.
 */
#include "client/features/events/CommunityEvents.h"
#include "client/features/events/tests/EventPacket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/events/EventsInstall.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace {

using eventtest::Packet;

using namespace communityevent;

Kt::TimeStamp Day(int16_t sYear, int16_t sMonth, int16_t sDay, int16_t sHour = 0) {
  Kt::TimeStamp kStamp;
  kStamp.year = sYear;
  kStamp.month = sMonth;
  kStamp.day = sDay;
  kStamp.hour = sHour;
  return kStamp;
}

// Monday 11 March 2024 at noon; a level-30 class-2 player alone; the scripts
// the events call note themselves in "calls".
class CommunityEventsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    // Note joins its arguments with commas into one entry, so CommonMsgBoxByTextTable(302102,
    // true) reads "box,302102,true" in the expectations below.
    Run("calls = {} function Note(...) local t = {} for i = 1, select('#', ...) do t[i] = tostring(select(i, ...)) end "
        "calls[#calls + 1] = table.concat(t, ',') end "
        "function CommonMsgBoxByTextTable(n, f) Note('box', n, f) end "
        "function CallSetEventList() Note('list') end "
        "function CallCommunityEventMiniCard(n) Note('card', n) end "
        "function Set_CommunityEvent_Wait_Timer(t) Note('wait', t) end");
    SetNow(12);
    // Ability 1 is the level and ability 2 the class that the condition check reads; the cases
    // below change the class and leave the level at 30.
    player.SetAbil(1, 30, false, false);
    player.SetAbil(2, 2, false, false);
    pilot.unit = &player;
    registry.pilot = &pilot;
    // The pilot manager makes itself the registry when first used.
    QdPilotMan::Get();
    // The current registry is read after the manager's first use; read earlier, it could be the
    // one from before the manager put itself in, and TearDown would bring that back.
    savedRegistry = IPilotRegistry::GetCurrent();
    IPilotRegistry::SetCurrent(&registry);
    savedEventNo = g_iCommunityEventNo;
    savedOpen = g_kOpenCommunityEvents;
    // The capture's list is static and may still hold packets of an earlier test, which would
    // upset the counts of sent packets.
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    g_iCommunityEventNo = savedEventNo;
    g_kOpenCommunityEvents = savedOpen;
    IPilotRegistry::SetCurrent(savedRegistry);
    ScriptFixture::TearDown();
  }
  // Moves the manual clock within 11 March 2024 and starts the game clock again from it, since
  // setting the manual clock alone would leave the game clock at its earlier start.
  void SetNow(uint16_t usHour, uint16_t usMinute = 0, uint16_t usSecond = 0) {
    clock.SetLocalTime(2024, 3, 11, usHour, usMinute, usSecond);
    const win32::SYSTEMTIME kNow = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&kNow, &kNow);
  }
  // Open to classes 1 to 63 and 51 on, every day, no other condition.
  static SCommunityEventDef Open() {
    // Level limits, group size, item, quest and the two dates keep their defaults, which set no
    // condition. The masks and the day list must be filled, because an empty one refuses the
    // player.
    SCommunityEventDef kDef;
    kDef.ui64ClassMaskA = ~uint64_t{0};
    kDef.ui64ClassMaskB = ~uint64_t{0};
    kDef.kDays = {L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT", L"SUN"};
    return kDef;
  }
  std::string Calls() { return Joined("calls", " "); }

  Kt::ManualClock clock;
  FakeUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  PacketCapture capture;
  IPilotRegistry* savedRegistry = nullptr;
  int32_t savedEventNo = 0;
  std::vector<int32_t> savedOpen;
};

// Each case changes one condition of an open event, so the expected mask holds one bit or none.
// Limits are inclusive: level 30 passes a minimum and a maximum of 30. Class 52 is looked up in
// mask B at bit 52 - 50 = 2, so 4 admits it and 8 does not, whatever mask A says. Class 64 would
// be bit 14, which is set here, yet it is refused with CLASS_B, as are 100 and 120.
TEST_F(CommunityEventsTest, TheConditionMaskNamesEveryRefusal) {
  struct Case {
    const char* pcWhat;
    int32_t iClass;
    void (*pfnChange)(SCommunityEventDef&);
    uint32_t uiMask;
  } const kCases[] = {
      {"open", 2, [](SCommunityEventDef&) {}, 0},
      {"MON and WED on Monday", 2, [](SCommunityEventDef& d) { d.kDays = {L"MON", L"WED"}; }, 0},
      {"SAT and SUN on Monday", 2, [](SCommunityEventDef& d) { d.kDays = {L"SAT", L"SUN"}; }, NOT_TODAY},
      {"no days", 2, [](SCommunityEventDef& d) { d.kDays.clear(); }, NOT_TODAY},
      {"below the minimum", 2, [](SCommunityEventDef& d) { d.sMinLevel = 31; }, LOW_LEVEL},
      {"above the maximum", 2, [](SCommunityEventDef& d) { d.sMaxLevel = 29; }, HIGH_LEVEL},
      {"within both", 2, [](SCommunityEventDef& d) { d.sMinLevel = 30, d.sMaxLevel = 30; }, 0},
      {"class 0", 0, [](SCommunityEventDef&) {}, CLASS_A},
      {"class 2 without its bit", 2, [](SCommunityEventDef& d) { d.ui64ClassMaskA = 1 << 3; }, CLASS_A},
      {"class 52 with B bit 2", 52, [](SCommunityEventDef& d) { d.ui64ClassMaskA = 0, d.ui64ClassMaskB = 4; }, 0},
      {"class 52 with B bit 3", 52, [](SCommunityEventDef& d) { d.ui64ClassMaskA = 0, d.ui64ClassMaskB = 8; }, CLASS_B},
      {"class 64 has no bit", 64, [](SCommunityEventDef&) {}, CLASS_B},
      {"class 100 with B bit 50", 100, [](SCommunityEventDef& d) { d.ui64ClassMaskB = uint64_t{1} << 50; }, CLASS_B},
      {"class 120", 120, [](SCommunityEventDef&) {}, CLASS_B},
      {"class 52 without B", 52, [](SCommunityEventDef& d) { d.ui64ClassMaskB = 0; }, CLASS_B},
      {"a group of 2 alone", 2, [](SCommunityEventDef& d) { d.cMinGroupSize = 2; }, SMALL_GROUP},
      {"a group of 1 alone", 2, [](SCommunityEventDef& d) { d.cMinGroupSize = 1; }, 0},
      {"first day tomorrow", 2, [](SCommunityEventDef& d) { d.kFirstDay = Day(2024, 3, 12); }, NOT_BEGUN},
      {"last day yesterday", 2, [](SCommunityEventDef& d) { d.kLastDay = Day(2024, 3, 10, 23); }, ENDED},
      {"an item not held", 2, [](SCommunityEventDef& d) { d.iItemNo = 500; }, ITEM},
      {"an unknown quest", 2, [](SCommunityEventDef& d) { d.iQuestNo = 7, d.cQuestMode = 1; }, UNTESTABLE},
      {"a quest of mode 3", 2, [](SCommunityEventDef& d) { d.iQuestNo = 7, d.cQuestMode = 3; }, UNTESTABLE},
  };
  for (const Case& kCase : kCases) {
    SCommunityEventDef kDef = Open();
    kCase.pfnChange(kDef);
    // The player is shared by the cases, so its class is set anew for each, also where it stays 2.
    player.SetAbil(2, kCase.iClass, false, false);
    EXPECT_EQ(CheckCommunityEventCondition(&player, kDef), kCase.uiMask) << kCase.pcWhat;
  }
  // Without a unit there is nothing to compare, and the answer is UNTESTABLE rather than 0, which
  // would mean that entry is allowed.
  EXPECT_EQ(CheckCommunityEventCondition(nullptr, Open()), UNTESTABLE);
}

TEST_F(CommunityEventsTest, TheFirstAndLastDayHoldFromMidnightToTheLastSecond) {
  SCommunityEventDef kDef = Open();
  // The hours are chosen to mislead: the first day says 18:00 and the last day 01:00, yet both
  // midnight and 23:59:59 must pass, so just the dates count.
  kDef.kFirstDay = Day(2024, 3, 11, 18);
  kDef.kLastDay = Day(2024, 3, 11, 1);
  struct Case {
    uint16_t usHour, usMinute, usSecond;
  } const kCases[] = {{0, 0, 0}, {23, 59, 59}};
  for (const Case& kCase : kCases) {
    SetNow(kCase.usHour, kCase.usMinute, kCase.usSecond);
    EXPECT_EQ(CheckCommunityEventCondition(&player, kDef), 0u) << kCase.usHour;
  }
}

// A mask may hold several refusals but one box is shown: LOW_LEVEL with NOT_TODAY gives 302102,
// the personal text, not 302100. UNTESTABLE shows nothing, just like 0.
TEST_F(CommunityEventsTest, PersonalRefusalsComeBeforeDateRefusals) {
  struct Case {
    uint32_t uiMask;
    const char* pcShown;
  } const kCases[] = {{LOW_LEVEL | NOT_TODAY, "box,302102,true"}, {ITEM, "box,302102,true"},
                      {NOT_BEGUN, "box,302100,true"},           {NOT_TODAY, "box,302100,true"},
                      {UNTESTABLE, ""},                         {0, ""}};
  for (const Case& kCase : kCases) {
    Run("calls = {}");
    ShowCommunityEventConditionMsg(kCase.uiMask);
    EXPECT_EQ(Calls(), kCase.pcShown) << kCase.uiMask;
  }
}

// The body is a single result byte. Results 1 and 6 share a text, and 0 and 10 show none but still
// count as handled. The return value tells whether the type belongs to the events, not whether a
// box appeared.
TEST_F(CommunityEventsTest, TheEntryAnswerShowsTheTextOfItsResult) {
  struct Case {
    const char* pcResult;
    const char* pcShown;
  } const kCases[] = {{"00", ""},    {"01", "box,302116,true"}, {"06", "box,302116,true"}, {"07", "box,302103,true"},
                      {"08", "box,302100,true"}, {"09", "box,400906,true"}, {"0A", ""}};
  for (const Case& kCase : kCases) {
    Run("calls = {}");
    Kt::Stream kPacket = Packet(kCase.pcResult);
    EXPECT_TRUE(RecvCommunityEventPacket(21702, kPacket));
    EXPECT_EQ(Calls(), kCase.pcShown) << kCase.pcResult;
  }
  Kt::Stream kOther = Packet("00");
  EXPECT_FALSE(RecvCommunityEventPacket(21703, kOther));
}

// Installs the events as the program does and takes every hook back
// afterwards, so that no later test meets them.
class InstalledEvents {
 public:
  InstalledEvents() { InstallEvents(); }
  // A copy would take the hooks back in its own destructor while the first object still counts on
  // them.
  InstalledEvents(const InstalledEvents&) = delete;
  InstalledEvents& operator=(const InstalledEvents&) = delete;
  ~InstalledEvents() {
    // These three hooks are emptied, whereas the actor services and the script list are restored
    // from the copies taken at the start.
    QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::CommunityEvent, nullptr);
    QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::RunningEvent, nullptr);
    QdClientWorldServices::InstallCommunityEventSpeedQuery(nullptr);
    ActorServices::Get() = m_kActors;
    SetScriptRegistrations(m_kScripts);
  }

 private:
  // Member initialisers run before the constructor's body, so both copies show the state before
  // InstallEvents changes it.
  ActorServices m_kActors = ActorServices::Get();
  std::vector<ScriptRegistrationFn> m_kScripts = ScriptRegistrationList();
};

TEST_F(CommunityEventsTest, TheWipeCheckKeepsTheDeathHookBeforeIt) {
  ActorServices& kActors = ActorServices::Get();
  const auto fnSaved = kActors.unitDied;
  int iEarlier = 0;
  // The hook is set before the installation, which has to wrap it: one death raises iEarlier to 1
  // while installed, and a second one after the block raises it to 2.
  kActors.unitDied = [&iEarlier](const Kt::GUID&, bool) { ++iEarlier; };
  {
    InstalledEvents kInstalled;
    ASSERT_TRUE(kActors.unitDied);
    kActors.unitDied(Kt::GUID(), false);
    EXPECT_EQ(iEarlier, 1);
    EXPECT_TRUE(kActors.raceEventRefusesSkills);
  }
  kActors.unitDied(Kt::GUID(), false);
  EXPECT_EQ(iEarlier, 2) << "the hook is put back after the test";
  // The hook refers to the local iEarlier and must be gone before this function returns.
  kActors.unitDied = fnSaved;
}

// The body is a count followed by that many event numbers. The second packet claims 3 but carries
// 2, so the list stays {5, 7} and the script is not told again; the packet is still reported as
// taken. Going through the dispatcher also proves that the handler was installed.
TEST_F(CommunityEventsTest, TheOpenEventListIsReplacedWholeOrNotAtAll) {
  InstalledEvents kInstalled;
  Kt::Stream kTwo = Packet("02000000 05000000 07000000");
  ASSERT_TRUE(QdPacketDispatcher::Instance().Fallbacks().Offer(21722, kTwo));
  EXPECT_EQ(g_kOpenCommunityEvents, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(Calls(), "list");
  Kt::Stream kCut = Packet("03000000 05000000 07000000");
  EXPECT_TRUE(QdPacketDispatcher::Instance().Fallbacks().Offer(21722, kCut));
  EXPECT_EQ(g_kOpenCommunityEvents, (std::vector<int32_t>{5, 7})) << "a count the bytes cannot hold";
  EXPECT_EQ(Calls(), "list");
}

// The body is the event number and the seconds to wait: 0x1E starts the timer with 30, while 0
// shows the card without a timer. Type 21708 carries the number alone.
TEST_F(CommunityEventsTest, TheWaitingNoticeStoresTheEventAndShowsItsCard) {
  struct Case {
    const char* pcBody;
    int32_t iEventNo;
    const char* pcCalls;
  } const kCases[] = {{"09000000 00000000", 9, "card,9"}, {"0B000000 1E000000", 11, "card,11 wait,30"}};
  for (const Case& kCase : kCases) {
    Run("calls = {}");
    Kt::Stream kPacket = Packet(kCase.pcBody);
    ASSERT_TRUE(RecvCommunityEventPacket(21714, kPacket));
    EXPECT_EQ(g_iCommunityEventNo, kCase.iEventNo);
    EXPECT_EQ(Calls(), kCase.pcCalls);
  }
  Kt::Stream kDelay = Packet("0C000000");
  ASSERT_TRUE(RecvCommunityEventPacket(21708, kDelay));
  EXPECT_EQ(g_iCommunityEventNo, 12);
}

TEST_F(CommunityEventsTest, TheDefenceTimeIsAWindowUpToTenSecondsAndAWarningAbove) {
  // The global text table is pointed at a local one and must be set back before that goes out of
  // scope. The loop uses EXPECT, which does not return early, so the restore is reached.
  QdTextLookup* pkSavedTexts = g_pkTT;
  QdTextLookup kTexts;
  kTexts.SetText(8, L"m");
  kTexts.SetText(9, L"s");
  kTexts.SetText(302107, L"guard #MONSTER#!");
  g_pkTT = &kTexts;
  struct Case {
    uint32_t uiSeconds;
    const wchar_t* pcLine;
  } const kCases[] = {{75, L"1m 15s guard Ogre!"}, {120, L"2m guard Ogre!"}, {11, L"11s guard Ogre!"}};
  // 75 splits into 1 minute and 15 seconds; a part that is zero is left out, as 120 shows with
  // "2m" alone.
  for (const Case& kCase : kCases) EXPECT_EQ(CommunityEventDefenceLine(kCase.uiSeconds, L"Ogre"), kCase.pcLine);
  g_pkTT = pkSavedTexts;
  // The body holds 0x4B = 75 seconds and ends where more is expected; it is taken all the same.
  Kt::Stream kCut = Packet("4B000000");
  EXPECT_TRUE(RecvCommunityEventPacket(21719, kCut));
}

TEST_F(CommunityEventsTest, TheProgressRequestIsAnEmptyPacket) {
  SendReqEventProgressInfo();
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // The two bytes are the packet type, low byte first: 0x54D9 is 21721.
  EXPECT_EQ(PacketCapture::Sent().front(), vtest::HexBytes("D9 54"));
}

// Events 3 (open to everybody every day), 4 (level 40 on) and 5 (ended
// yesterday) in the table.
class CommunityEventTableTest : public CommunityEventsTest {
 protected:
  void SetUp() override {
    CommunityEventsTest::SetUp();
    DefTables kTables;
    for (const int32_t iEventNo : {3, 4, 5}) {
      tagTblDefTable204 kRow;
      // The row is filled by the fields that SCommunityEventDef::FromRow reads: f12[2] the number,
      // f17[0] class mask A with its bits all set by -1, f24 the days, f10[0] the lowest level and
      // f19[1] the last day.
      kRow.f12[2] = iEventNo;
      kRow.f17[0] = -1;
      kRow.f24 = {L"MON"};
      if (iEventNo == 4) kRow.f10[0] = 40;
      if (iEventNo == 5) kRow.f19[1] = Day(2024, 3, 10);
      tabletest::At<204>(kTables).emplace(iEventNo, kRow);
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }
  void TearDown() override {
    // The table manager is a singleton, so these rows would otherwise be found by later tests.
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    CommunityEventsTest::TearDown();
  }
};

TEST_F(CommunityEventTableTest, TheListGroupsOpenEnterableAndRefusedEventsAndLeavesEndedOnesOut) {
  g_kOpenCommunityEvents = {4};
  // The map starts with a stale group 9 to show that building empties it first; two groups remain,
  // 0 for open events and 1 for enterable ones. Event 5 has ended and appears in neither.
  EventGroups kGroups{{9, {}}};
  BuildCommunityEventGroups(kGroups);
  ASSERT_EQ(kGroups.size(), 2u);
  ASSERT_EQ(kGroups.at(0).size(), 1u);
  EXPECT_EQ(kGroups.at(0).front().iEventNo, 4) << "open, though the player may not enter";
  ASSERT_EQ(kGroups.at(1).size(), 1u);
  EXPECT_EQ(kGroups.at(1).front().iEventNo, 3);
  IPilotRegistry::SetCurrent(nullptr);
  BuildCommunityEventGroups(kGroups);
  EXPECT_TRUE(kGroups.empty()) << "no player";
}

TEST_F(CommunityEventTableTest, AnEntryIsAskedForOnlyWhenThePlayerMayEnter) {
  // Event 4 is refused for its level and shows the box; event 6 has no row and is dropped
  // silently, which is why a single box is noted.
  SendReqCommunityEventEnter(4);
  SendReqCommunityEventEnter(6);
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(Calls(), "box,302102,true");
  SendReqCommunityEventEnter(3);
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // Type 0x54C5 = 21701, low byte first, followed by the event number as four bytes.
  EXPECT_EQ(PacketCapture::Sent().front(), vtest::HexBytes("C5 54 03 00 00 00"));
  // Looking up the current event does not ask whether it may be entered: event 5 ended yesterday
  // and its row is still found.
  g_iCommunityEventNo = 5;
  SCommunityEventDef kDef;
  ASSERT_TRUE(GetCurCommunityEventDef(kDef));
  EXPECT_EQ(kDef.kLastDay, Day(2024, 3, 10));
}

}  // namespace
