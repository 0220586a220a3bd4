/*
 * Feeds hand-written map-entry notices and script calls to the world's script value and checks
 * what reaches the world, the managers, the windows and the server. A notice is joined from byte
 * blocks in a fixed order, from the flags to the gates, and then a tail that the map's attribute
 * selects; ApplyMapLoaded reads it in that order and answers with the ready packet. Script tests
 * lend the world as the global "scene", turn it into a value with ToWorld, and often destroy the
 * world to see the neutral answers. Ports, services, clocks and frusta are shared by the whole
 * program, so a test that replaces one puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "base/text/Stream.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "client/net/ports/ISuperGroundPort.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/net/tests/NeutralQuestPort.h"
#include "client/net/tests/StateTestSupport.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/script/world/lwWorld.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldServices.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/camera/QdCameraAdjustInfo.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTexturingProperty.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"
#include "engine/scene/NiShaderTimeController.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A map-entry notice body (after its type) from hand-written bytes.
Kt::Stream Notice(const Bytes& body) {
  // The bytes go in raw, with no type and no length in front, so the stream stands at the first
  // field, where ApplyMapLoaded begins to read.
  Kt::Stream packet;
  packet.Push(body.data(), body.size());
  return packet;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  // Parts are laid end to end without separators. The reader knows a field only by its position,
  // so a block left out or swapped shifts the meaning of everything after it.
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Low byte first: 0x0E + 0x53 * 256 = 14 + 21248 = 21262.
const Bytes kReady = {0x0E, 0x53};  // 21262, no body

// Pieces of a notice: flags 8; one shine stone (GUID 01..10, at 1, 2, 3);
// no owner; no units; one world event (7, on, active); no world-event
// objects; dynamic attribute 5; no triggers; environment 0x4; no realm
// events; no gates.
const Bytes kFlags = {0x08, 0, 0, 0};
// A 32-bit count, then 16 bytes of GUID and three floats for each stone: 4 + 16 + 12 = 32 bytes.
// The floats are 0x3F800000 = 1, 0x40000000 = 2 and 0x40400000 = 3, each low byte first.
const Bytes kOneStone = {0x01, 0, 0, 0, 1, 2,    3,    4,    5, 6, 7, 8,    9, 10, 11, 12,
                         13,   14, 15, 16, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0,  0x40, 0x40};
// One byte says whether an owner GUID follows, then comes the 32-bit unit count. With the byte at
// 0 the count follows at once, which makes five bytes.
const Bytes kNoOwnerNoUnits = {0x00, 0, 0, 0, 0};
// After the count comes a 16-bit event id, then one byte for on or off and one for the status.
// Tests that vary the event change only the on byte.
const Bytes kOneEvent = {0x01, 0, 0, 0, 0x07, 0x00, 0x01, 0x01};
const Bytes kNoObjects = {0, 0, 0, 0};
const Bytes kDynamic5 = {0x05, 0, 0, 0};
const Bytes kNoTriggers = {0, 0, 0, 0};
const Bytes kEnvironment4 = {0x04, 0, 0, 0};
const Bytes kNoRealmEvents = {0, 0, 0, 0};
const Bytes kNoGates = {0, 0, 0, 0};

// A custom unit read whole: base record with flags 0, then a position.
const Bytes kCustomUnit = {0x00, 0x20, 0, 0,                                        // custom unit
                           1,    2,    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,  // GUID
                           0x00, 0x00,                                              // flags
                           0,    0,    0, 0,                                        // class
                           0,    0,    0, 0, 0, 0, 0, 0,                            // seed, record value
                           0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};               // position
// The base record's 34 bytes of a unit type no unit kind has (0x7777).
const Bytes kUnknownUnit = {0x77, 0x77, 0, 0,                                        // no such kind
                            0x41, 2,    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,  // GUID
                            0x00, 0x00,                                              // flags
                            0,    0,    0, 0,                                        // class
                            0,    0,    0, 0, 0, 0, 0, 0};                           // seed, record value

// Gives each test a fresh world with the id "w_test", the id that the XML description in the world
// event test also carries.
class WorldScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallWorldScriptClass();
    ScriptFixture::SetUp();
    world = std::make_unique<QdWorld>();
    world->SetID("w_test");
  }
  void TearDown() override {
    // The world goes first, while the managers and the script state it may use are still up; the
    // shared managers are emptied after it.
    world.reset();
    // Map entries store event states in this shared manager. Without the clearing, event 7 of one
    // test would still be known in the next.
    QdWorldEventClientMgr::Get().Clear();
    // The units the map entries made wait for the flush.
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    // Entering the battle square locks the player's input.
    for (const bool bMove : {true, false}) Kt::TSingleton<QdPilotMan>::Instance().UnlockPlayerInput({26, bMove});
    ScriptFixture::TearDown();
  }

  // Lends the world's scene to the scripts as the global "scene".
  void LendScene() {
    // The script receives a handle and no ownership: the unique_ptr stays the only owner, so a
    // test can destroy the world while "scene" and the values made from it live on.
    QdScriptState::Lock lock(QdScriptState::Instance());
    lua_tinker::push(lock.GetState(), lua_tinker::Handle<QdIScene>{world.get()});
    lua_setglobal(lock.GetState(), "scene");
  }

  ClientServicesRecorder services;
  std::unique_ptr<QdWorld> world;
};

// The whole notice, with one unit and the mission alarm (mission 5 from
// time 6) after the gates.
TEST_F(WorldScriptTest, AWholeMapEntryNoticeIsAppliedAndAnsweredLast) {
  // The unit count is 1 here, so one whole 46-byte record must follow: 34 bytes of base record and
  // 12 of position.
  const Bytes kNoOwnerOneUnit = Join({{0x00, 0x01, 0, 0, 0}, kCustomUnit});
  const Bytes kAlarm = {0x05, 0, 0, 0, 0x06, 0, 0, 0};
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerOneUnit, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kNoRealmEvents, kNoGates, kAlarm}));
  EngineLogCapture failures(8);
  nettest::TestLog windowLog;
  nettest::StateRecorder windows(windowLog);
  windows.Install();
  lwWorld value(world.get());
  value.ApplyMapLoaded(notice);
  // The default ports go back in before the checks, so that an ASSERT leaving the test early
  // cannot leave the local recorder installed.
  Ports() = DispatchPorts();
  // The comparison is with the whole log: any other window call during the map entry would fail it
  // too.
  EXPECT_EQ(windowLog, nettest::TestLog{"eventquest.refresh"});
  EXPECT_EQ(value.GetEntryFlags(), 8u);
  EXPECT_EQ(world->GetDynamicAttr(), 5);
  const auto& states = QdWorldEventClientMgr::Get().GetStates();
  ASSERT_EQ(states.count(7), 1u);
  EXPECT_EQ(states.at(7).Status, 1);
  // Nothing left over means that every field took exactly its own bytes; a field read too short or
  // too long would have shifted the rest.
  EXPECT_EQ(notice.RemainSize(), 0u);
  ASSERT_FALSE(services.sent.empty());
  EXPECT_EQ(services.sent.back(), kReady);
  EXPECT_FALSE(failures.Saw("cannot be read")) << failures.Text();
}

// The map's description defines event 7 on "trg_gate"; the map entry that
// follows reports its state. A touch of the trigger then asks the server
// while the event is on, and not while it is off.
TEST_F(WorldScriptTest, AMapEntryKeepsTheWorldEventsOfTheMapsDescription) {
  struct Case {
    // Goes into the notice as the event's on byte; the status byte after it stays 1 in both cases.
    uint8_t enabled;
    size_t requests;
  };
  for (const Case& kCase : {Case{1, 1}, Case{0, 0}}) {
    TiXmlDocument description;
    ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w_test'><WORLD_EVENT ID='7'><CONDITION BINDING='AND' "
                                 "TARGET_TYPE='TRIGGER' TARGET_ID='trg_gate' EVENT='ENTER'/></WORLD_EVENT></WORLD>",
                                 description));
    // The definition of event 7 comes from the description, its state from the notice. The order
    // matters: the map entry comes second and must add the state without dropping the definition,
    // which is what a trigger's touch is looked up in.
    world->ParseXml(description.RootElement());
    const Bytes kEvent = {0x01, 0, 0, 0, 0x07, 0x00, kCase.enabled, 0x01};
    Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerNoUnits, kEvent, kNoObjects, kDynamic5, kNoTriggers,
                                     kEnvironment4, kNoRealmEvents, kNoGates}));
    lwWorld(world.get()).ApplyMapLoaded(notice);
    EXPECT_EQ(QdWorldEventClientMgr::Get().GetWorldEvents().count(7), 1u) << int(kCase.enabled);
    // The map entry has already sent its ready answer. Emptying the list leaves only what the
    // trigger's touch sends.
    services.sent.clear();
    QdTrigger gate;
    gate.SetID("trg_gate");
    const NiPoint3 position(100.0f, 200.0f, 30.0f);
    QdWorldEventClientMgr::Get().CheckTriggerCondition(&gate, &position,
                                                       QdWorldEventClientMgr::CONDITION_TRIGGER_ENTER);
    ASSERT_EQ(services.sent.size(), kCase.requests) << int(kCase.enabled);
    // Type 18501, event 7, then x, y and z as floats.
    if (kCase.requests == 1) {
      // 0x45 + 0x48 * 256 = 69 + 18432 = 18501, then the event id in 16 bits. The floats are 100 =
      // 0x42C80000, 200 = 0x43480000 and 30 = 0x41F00000, low byte first, which makes 16 bytes in
      // all. With the event off nothing was sent, hence the condition around the index.
      EXPECT_EQ(services.sent[0], Bytes({0x45, 0x48, 0x07, 0x00, 0x00, 0x00, 0xC8, 0x42, 0x00, 0x00, 0x48, 0x43, 0x00,
                                         0x00, 0xF0, 0x41}));
    }
  }
}

// The quest client's realm quest calls, each with its event's name.
class RealmQuestRecorder : public nettest::NeutralQuestPort {
 public:
  // Notes the count as well as the name, so the test sees that the numbers behind the two texts
  // were read from the right place.
  void UpdateRealmQuestState(const SRealmQuestInfo& kInfo) override {
    calls.push_back(L"state " + kInfo.kText + L" " + std::to_wstring(kInfo.dwFirst));
  }
  // This call and the next are noted only so that an unwanted one shows up as an extra entry in
  // the list.
  void RecvRealmQuestInfo(const SRealmQuestInfo& kInfo) override { calls.push_back(L"info " + kInfo.kText); }
  void RecvRealmQuestStatus(const SRealmQuestInfo& kInfo) override { calls.push_back(L"status " + kInfo.kText); }

  std::vector<std::wstring> calls;
};

// The map entry's realm quest event ("Harvest" under its key, flag 1, count
// 40, target 100) is only handed to its event: no realm quest window opens.
TEST_F(WorldScriptTest, TheMapEntrysRealmQuestEventsOpenNoWindow) {
  // A text is a 32-bit length in characters followed by two bytes for each character, without a
  // closing zero: 4 + 7 * 2 = 18 bytes.
  const Bytes kHarvest = {0x07, 0, 0, 0, 'H', 0, 'a', 0, 'r', 0, 'v', 0, 'e', 0, 's', 0, 't', 0};
  // The text stands twice, once as the key and once as the name. Then come the flag byte, 0x28 =
  // 40 and 0x64 = 100: with the count in front, 4 + 18 + 18 + 9 = 49 bytes.
  const Bytes kOneRealmEvent = Join({{0x01, 0, 0, 0}, kHarvest, kHarvest, {0x01, 0x28, 0, 0, 0, 0x64, 0, 0, 0}});
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kOneRealmEvent, kNoGates}));
  RealmQuestRecorder quests;
  Ports().quest = &quests;
  lwWorld(world.get()).ApplyMapLoaded(notice);
  Ports() = DispatchPorts();
  // One entry and no more: the event got its state with count 40, and neither of the two other
  // quest calls was made.
  EXPECT_EQ(quests.calls, std::vector<std::wstring>{L"state Harvest 40"});
  EXPECT_EQ(notice.RemainSize(), 0u);
}

// World services that record the environment levels the world asks for.
class EnvironmentRecorder : public QdWorldServices {
 public:
  // Installs itself for its own lifetime and remembers the services it replaced, so recorders must
  // end in the reverse order of their making. A copy would put the old services back a second
  // time, at the wrong moment, which is why copying is deleted.
  EnvironmentRecorder() : m_pkPrevious(&QdWorldServices::Get()) { QdWorldServices::Set(this); }
  ~EnvironmentRecorder() override { QdWorldServices::Set(m_pkPrevious); }
  EnvironmentRecorder(const EnvironmentRecorder&) = delete;
  EnvironmentRecorder& operator=(const EnvironmentRecorder&) = delete;
  void SetEnvironmentLevel(int32_t, int32_t iLevel, float, float, float) override { levels.push_back(iLevel); }
  std::vector<int32_t> levels;

 private:
  QdWorldServices* m_pkPrevious;
};

// Environment 0x4 is level 2; a notice cut before that field must not
// switch the weather off with a level never sent.
TEST_F(WorldScriptTest, OnlyAnEnvironmentFieldThatWasReadChangesTheWeather) {
  // Ends just before the environment field, so each case decides how much of that field arrives.
  const Bytes kHead = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers});
  struct Case {
    Bytes body;
    std::vector<int32_t> levels;
  };
  // The whole field gives level 2, no field gives no call, and two of its four bytes also give no
  // call. A reader that went on with a half-read or zero value would show up as an extra level.
  const Case kCases[] = {
      {Join({kHead, kEnvironment4, kNoRealmEvents, kNoGates}), {2}},
      {kHead, {}},
      {Join({kHead, Bytes{0x04, 0}}), {}},
  };
  for (const Case& kCase : kCases) {
    EnvironmentRecorder environment;
    EngineLogCapture failures(8);
    Kt::Stream notice = Notice(kCase.body);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    EXPECT_EQ(environment.levels, kCase.levels) << kCase.body.size();
    // Each case reports event 7 again, so the shared event states are emptied between them.
    QdWorldEventClientMgr::Get().Clear();
  }
}

// A channel not known yet keeps the notice for the next map; a known one
// without a notice text shows none and is done with; a notice is shown
// once. Every map is answered.
TEST_F(WorldScriptTest, TheChannelNoticeIsShownOnceAfterAChangeOfChannel) {
  nettest::TestLog log;
  nettest::StateRecorder road(log);
  road.Install();
  nettest::ChatLineRecorder chat;
  Ports().report = &chat;
  TBL_SERVERLIST server;
  server.kIdentity = SERVER_IDENTITY{1, 2, 1, 1};
  // The realm table knows realm 1 and its channel 2 only. Channel 3, used for the first load, is
  // therefore one it cannot find.
  ASSERT_TRUE(road.realms.Init({{1, SRealmRow{1, L"A"}}}, {{server.kIdentity, server}}));
  const Bytes kBody = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                            kEnvironment4, kNoRealmEvents, kNoGates});
  const auto load = [&] {
    Kt::Stream notice = Notice(kBody);
    lwWorld(world.get()).ApplyMapLoaded(notice);
  };
  // Four loads follow. On channel 3 the notice stays due. On channel 2, still without a text, it
  // is dropped silently. After the text is set and the notice made due again, the third load shows
  // it, and the fourth must not repeat it.
  g_kNetwork.SetChannelNoticeDue(true);
  g_kNetwork.SetConnectedRealm(1);
  g_kNetwork.SetConnectedChannel(3);
  load();
  // The states are kept in locals so that the shared network object and the ports are back to
  // normal before the EXPECTs run.
  const bool dueAfterUnknown = g_kNetwork.IsChannelNoticeDue();
  g_kNetwork.SetConnectedChannel(2);
  load();
  const bool dueAfterEmpty = g_kNetwork.IsChannelNoticeDue();
  const size_t linesAfterEmpty = chat.lines.size();
  ASSERT_EQ(road.realms.SetChannelText(1, 2, L"", L"Welcome"), Kt::S_OK);
  // The load on channel 2 used up the due mark, so it must be set again; giving the channel a text
  // does not do that.
  g_kNetwork.SetChannelNoticeDue(true);
  load();
  load();
  Ports() = DispatchPorts();
  const bool dueAtEnd = g_kNetwork.IsChannelNoticeDue();
  g_kNetwork.SetChannelNoticeDue(false);
  g_kNetwork.SetConnectedRealm(0);
  g_kNetwork.SetConnectedChannel(0);
  EXPECT_TRUE(dueAfterUnknown) << "kept for a channel not known yet";
  EXPECT_FALSE(dueAfterEmpty);
  EXPECT_EQ(linesAfterEmpty, 0u);
  EXPECT_FALSE(dueAtEnd);
  EXPECT_EQ(chat.lines, std::vector<std::wstring>{L"13 Welcome"});
  // Exactly one ready answer for each of the four loads and nothing else, whether or not a notice
  // was shown.
  EXPECT_EQ(services.sent, std::vector<Bytes>(4, kReady));
}

// The hard-core dungeon's timer and boss windows, as told.
class HardCoreParty : public IPartyPort {
 public:
  bool FindMemberName(const Kt::GUID&, std::wstring&) override { return false; }
  void ClearParty(bool) override {}
  void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) override {
    // Data4[7] is the last byte of the GUID, enough to tell whether the 16 bytes were read from
    // the right place.
    calls.push_back("boss " + std::to_string(guid.Data4[7]) + " " + std::to_string(value));
  }
  bool HardCoreTime(int64_t value) override {
    calls.push_back("time " + std::to_string(value));
    // The answer steers the reader: true makes it read the boss record that follows the end time,
    // false ends the tail there. The tests set it by hand, apart from the end time in the notice.
    return running;
  }
  void RefreshLetterIcon() override {}
  void RefreshLetterAlarm() override {}
  void SetCoupleStatus(const Kt::GUID&, uint8_t) override {}
  void ApplyCoupleStatus(const Kt::GUID&) override {}

  bool running = false;
  std::vector<std::string> calls;
};

// The timer alone says whether the run goes on: an end time still ahead by
// less than a second reads no boss, and the end time is signed.
TEST_F(WorldScriptTest, InAHardCoreDungeonTheBossFollowsOnlyWhileTimeRemains) {
  // This attribute selects the hard-core tail: a signed 64-bit end time and, while the run goes
  // on, a GUID and a 64-bit value for the boss.
  world->SetAttr(0x4001);
  const Bytes kHead = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                            kEnvironment4, kNoRealmEvents, kNoGates});
  // The largest signed 64-bit number, 9223372036854775807, as far ahead as an end time can be.
  const Bytes kFarEnd = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const Bytes kBoss = Join({Bytes(15, 0), {0x09}, {0x2C, 0x01, 0, 0, 0, 0, 0, 0}});  // GUID ..09, time 300
  const Bytes kPastEnd = {0x01, 0, 0, 0, 0, 0, 0, 0};
  // All bits set is -1 as a signed number. Read as unsigned, the log would show
  // 18446744073709551615 instead.
  const Bytes kNegativeEnd = Bytes(8, 0xFF);
  HardCoreParty party;
  Ports().party = &party;
  party.running = true;
  Kt::Stream running = Notice(Join({kHead, kFarEnd, kBoss}));
  lwWorld(world.get()).ApplyMapLoaded(running);
  EXPECT_EQ(running.RemainSize(), 0u);
  // The end time stays far ahead, but the port now says the run is over. If the reader judged by
  // the time itself, it would look for a boss, find no bytes and report it.
  party.running = false;
  {
    EngineLogCapture nothingCut(8);
    Kt::Stream underASecond = Notice(Join({kHead, kFarEnd}));
    lwWorld(world.get()).ApplyMapLoaded(underASecond);
    EXPECT_FALSE(nothingCut.Saw("cannot be read")) << "no boss asked for once the timer says the run is over";
  }
  Kt::Stream over = Notice(Join({kHead, kPastEnd}));
  lwWorld(world.get()).ApplyMapLoaded(over);
  EXPECT_EQ(over.RemainSize(), 0u);
  Kt::Stream negative = Notice(Join({kHead, kNegativeEnd}));
  lwWorld(world.get()).ApplyMapLoaded(negative);
  EXPECT_EQ(negative.RemainSize(), 0u);
  Ports().party = nullptr;
  // Only the first notice leads to a boss call. The other three add one time call each, which
  // gives five entries in this order.
  EXPECT_EQ(party.calls, (std::vector<std::string>{"time 9223372036854775807", "boss 9 300", "time 9223372036854775807",
                                                   "time 1", "time -1"}));
  // With no party port there is nobody to take the end time. The tail is then reported as
  // unreadable although its bytes are there, and the ready answer still goes out.
  EngineLogCapture failures(8);
  Kt::Stream alone = Notice(Join({kHead, kPastEnd}));
  lwWorld(world.get()).ApplyMapLoaded(alone);
  EXPECT_TRUE(failures.Saw("the hard-core dungeon cannot be read")) << failures.Text();
  EXPECT_EQ(services.sent.back(), kReady);
}

// The battle square's own reading of its state.
class BattleSquare : public IPvPPort {
 public:
  QdContentsBase* CreateContent(EContentKind) override { return nullptr; }
  void ObserverWatch(const Kt::GUID&) override {}
  void ObserverEnd() override {}
  void ObserverTargetLeft(const Kt::GUID&) override {}
  void ObserverRemoveTarget(const Kt::GUID&) override {}
  void BattleSquareEnterObserver() override {}
  bool IsBattleSquareOpen() override { return true; }
  void BattleSquareReadStatus(Kt::Stream& packet) override {
    uint64_t values[2] = {0, 0};
    // The pop takes both values, 16 bytes, in one go. If it fails, the list stays empty, and that
    // is how a test sees a cut state.
    if (packet.Pop(values)) read.assign(values, values + 2);
  }
  void BuildLeagueNoticeText(uint32_t, std::wstring&) override {}
  void BattleSquareEnterGround() override {
    // Calling an empty std::function throws, and a test may leave the hook unset, hence the check.
    if (onEnter) onEnter();
  }

  std::vector<uint64_t> read;
  std::function<void()> onEnter;
};

TEST_F(WorldScriptTest, OnTheBattleSquareTheSquareReadsItsStateAndOpensItsMinimap) {
  const Bytes kSquareState = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  world->SetAttr(0x2000);
  // Gives the script the function that the client calls to open the minimap, with a counter in
  // place of a window.
  Run("minimap = 0 function OnCallBattleSquareMiniMap() minimap = minimap + 1 end");
  const Bytes kBody = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                            kEnvironment4, kNoRealmEvents, kNoGates, kSquareState});
  {
    SCOPED_TRACE("no battle square");
    Kt::Stream notice = Notice(kBody);
    EngineLogCapture failures(8);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    // Without a port the square's tail counts as unreadable and the minimap stays closed, yet the
    // map is still answered.
    EXPECT_TRUE(failures.Saw("the battle square cannot be read")) << failures.Text();
    EXPECT_TRUE(Is("minimap == 0"));
    EXPECT_EQ(services.sent.back(), kReady);
  }
  BattleSquare square;
  // The panels and notices open before the input lock and the minimap.
  std::string entered;
  square.onEnter = [&] {
    // Looks at the state from inside the entering call: the counter must still be 0 and key lock
    // 26 not yet set. Checked after the notice, both would be done and the order could no longer
    // be seen.
    entered = Is("minimap == 0") && !Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(26) ? "first" : "late";
  };
  Ports().pvp = &square;
  Kt::Stream notice = Notice(kBody);
  lwWorld(world.get()).ApplyMapLoaded(notice);
  // The port points at a local object, so it is taken out before that object's life ends.
  Ports().pvp = nullptr;
  EXPECT_EQ(square.read, (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(notice.RemainSize(), 0u);
  EXPECT_EQ(entered, "first");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(26));
  for (const bool bMove : {true, false}) Kt::TSingleton<QdPilotMan>::Instance().UnlockPlayerInput({26, bMove});
  EXPECT_TRUE(Is("minimap == 1"));
  EXPECT_EQ(services.sent.back(), kReady);
}

// A square state cut short is the square's to read as far as it goes; the
// steps go on with what it leaves: the square is entered and its minimap
// opened.
TEST_F(WorldScriptTest, ACutBattleSquareStateStillEntersTheSquare) {
  // Eleven bytes: the first 64-bit value is whole, the second has three of its eight bytes.
  const Bytes kCutState = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
  world->SetAttr(0x2000);
  Run("minimap = 0 function OnCallBattleSquareMiniMap() minimap = minimap + 1 end");
  BattleSquare square;
  bool entered = false;
  square.onEnter = [&] { entered = true; };
  Ports().pvp = &square;
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kNoRealmEvents, kNoGates, kCutState}));
  EngineLogCapture failures(8);
  lwWorld(world.get()).ApplyMapLoaded(notice);
  Ports().pvp = nullptr;
  for (const bool bMove : {true, false}) Kt::TSingleton<QdPilotMan>::Instance().UnlockPlayerInput({26, bMove});
  // The report belongs to a client without a square. When there is one, a short state is not
  // reported here and does not stop the steps after it.
  EXPECT_FALSE(failures.Saw("the battle square cannot be read")) << failures.Text();
  EXPECT_TRUE(square.read.empty()) << "the square's own reader found too few bytes";
  EXPECT_TRUE(entered);
  EXPECT_TRUE(Is("minimap == 1"));
  EXPECT_EQ(services.sent.back(), kReady);
}

// The super ground's own reading of its floor: five 32-bit values.
class SuperGround : public ISuperGroundPort {
 public:
  bool RecvSuperGroundState(Kt::Stream& packet) override {
    int32_t values[5] = {};
    // False on a short floor is what makes the caller report the super ground as unreadable.
    // Unlike this one, the battle square's reader returns nothing, so its caller cannot know.
    if (!packet.Pop(values)) return false;
    read.assign(values, values + 5);
    return true;
  }
  void ClearSuperGroundState() override { ++clears; }

  std::vector<int32_t> read;
  int clears = 0;
};

// The battle square counts how often an ordinary map ends its state.
class ClearedBattleSquare : public BattleSquare {
 public:
  // Kept apart from the plain square so that the counter exists only where a test asks about the
  // clearing.
  void BattleSquareClearState() override { ++clears; }
  int clears = 0;
};

TEST_F(WorldScriptTest, InASuperGroundTheGroundReadsItsFloorAndElsewhereItsStateEnds) {
  const Bytes kHead = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                            kEnvironment4, kNoRealmEvents, kNoGates});
  // Ground 3, mode 1, floor 0, 12 monsters left, 5 floors.
  const Bytes kFloor = {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 5, 0, 0, 0};
  SuperGround ground;
  ClearedBattleSquare square;
  Ports().superGround = &ground;
  Ports().pvp = &square;
  // Both attributes count as a super ground, the second with one more bit set. The value 0x8003 in
  // the list further down does not, although it has the bit 0x8000 as well.
  for (int32_t attr : {0x8001, 0x48001}) {
    SCOPED_TRACE(attr);
    world->SetAttr(attr);
    // Emptied for each round; otherwise the second attribute could pass on the floor that the
    // first one read.
    ground.read.clear();
    Kt::Stream notice = Notice(Join({kHead, kFloor}));
    EngineLogCapture failures(8);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    EXPECT_EQ(ground.read, (std::vector<int32_t>{3, 1, 0, 12, 5}));
    EXPECT_EQ(notice.RemainSize(), 0u);
    EXPECT_FALSE(failures.Saw("cannot be read")) << failures.Text();
    EXPECT_EQ(services.sent.back(), kReady);
  }
  EXPECT_EQ(ground.clears, 0);
  EXPECT_EQ(square.clears, 0);
  {
    SCOPED_TRACE("a floor cut short");
    // 19 of the 20 bytes. The values are popped as one block, so a single lacking byte refuses the
    // whole floor.
    Kt::Stream notice = Notice(Join({kHead, Bytes(kFloor.begin(), kFloor.end() - 1)}));
    EngineLogCapture failures(8);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    EXPECT_TRUE(failures.Saw("the super ground cannot be read")) << failures.Text();
    EXPECT_EQ(services.sent.back(), kReady);
  }
  // The battle square and the hard-core dungeon keep the super ground's
  // state; any other ground ends both states.
  const std::pair<int32_t, int> grounds[] = {{0x2000, 0}, {0x4001, 0}, {0, 1}, {0x8003, 1}};
  // Each pair is an attribute and the number of clearing calls expected of both ports. The notices
  // carry no tail, so the battle square and the hard-core dungeon find none of theirs; even then
  // the ready answer is sent.
  for (const auto& [attr, clears] : grounds) {
    SCOPED_TRACE(attr);
    world->SetAttr(attr);
    ground.clears = 0;
    square.clears = 0;
    Kt::Stream notice = Notice(kHead);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    EXPECT_EQ(ground.clears, clears);
    EXPECT_EQ(square.clears, clears);
    EXPECT_EQ(services.sent.back(), kReady);
  }
  Ports().superGround = nullptr;
  Ports().pvp = nullptr;
  // The floor is complete this time. What is lacking is the port, and the report is the same as
  // for a floor cut short.
  world->SetAttr(0x8001);
  Kt::Stream notice = Notice(Join({kHead, kFloor}));
  EngineLogCapture failures(8);
  lwWorld(world.get()).ApplyMapLoaded(notice);
  EXPECT_TRUE(failures.Saw("the super ground cannot be read")) << "no super ground in the client";
  EXPECT_EQ(services.sent.back(), kReady);
}

// On an ordinary ground the map's progress map opens; a map without one
// opens nothing.
TEST_F(WorldScriptTest, AnOrdinaryGroundOpensItsProgressMap) {
  // The window manager can build the form only from a template it has parsed, so the template
  // comes before any map entry.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      "<XUI><FORM ID=\"SFRM_PROGRESS_MAP\" W=\"50\" H=\"50\"/></XUI>"));
  const Bytes kBody = Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                            kEnvironment4, kNoRealmEvents, kNoGates});
  QdProgressMap::Get().Reset();
  Kt::Stream plain = Notice(kBody);
  lwWorld(world.get()).ApplyMapLoaded(plain);
  const XUI::CXUI_Wnd* none = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PROGRESS_MAP");
  // Two outcomes count as not shown: the window was never made, or it exists and is hidden.
  const bool shownWithoutMap = none != nullptr && none->VIsVisible();
  ASSERT_TRUE(QdProgressMap::Get().ShowMap(tagProgressMapDesc{64, 32, 0, L"map.tga"}));
  Kt::Stream withMap = Notice(kBody);
  lwWorld(world.get()).ApplyMapLoaded(withMap);
  const XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PROGRESS_MAP");
  // Taken into a local while the window still exists. ReleaseAllControl below ends the controls,
  // and the pointer must not be used after it.
  const bool shown = window != nullptr && window->VIsVisible();
  QdProgressMap::Get().Reset();
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  XUI::CXUI_Manager::Instance().Reader().ClearTemplates();
  EXPECT_FALSE(shownWithoutMap);
  EXPECT_TRUE(shown);
}

// The first field that cannot be read ends the reading; the steps that read
// nothing still run and the ready answer always goes out.
TEST_F(WorldScriptTest, AShortOrOversizedNoticeEndsItsReadingAndIsStillAnswered) {
  // The count is 0x7FFFFFFF, far more stones than the notice has bytes for. It must be refused as
  // a field instead of being followed.
  const Bytes kHugeStoneCount = {0xFF, 0xFF, 0xFF, 0x7F};
  // Each realm event counted needs 37 bytes left: one of empty texts (17
  // bytes) before the gates is refused, one of 37 bytes is read.
  const Bytes kOneSmallRealmEvent = {0x01, 0, 0, 0,                // one event
                                     0, 0, 0, 0, 0, 0, 0, 0,       // empty key and name
                                     0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0};  // byte, two u32
  // Key 4 + 4 bytes, name 4 + 16 bytes and 9 bytes of numbers make 37, exactly what the count
  // check asks for. The event of empty texts has 17 bytes and 4 of gates behind it, and 21 is
  // below 37.
  const Bytes kOneWholeRealmEvent = {0x01, 0, 0, 0,                                        // one event
                                     0x02, 0, 0, 0, 'K', 0, '1', 0,                         // key "K1"
                                     0x08, 0, 0, 0, 'Q', 0, 'U', 0, 'E', 0, 'S', 0, 'T', 0,  // name "QUEST123"
                                     '1', 0, '2', 0, '3', 0,                                 //
                                     0x01, 0x02, 0, 0, 0, 0x03, 0, 0, 0};                    // byte, two u32
  // No owner; one monster unit whose record stops after its flags: the unit
  // reads what its record holds, and the next step finds nothing left.
  const Bytes kCutUnit = {0x00, 0x01, 0, 0, 0,                          // no owner, one unit
                          0x02, 0, 0, 0,                                // monster
                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,  // GUID
                          0x00, 0x00};                                  // flags, then nothing
  const struct {
    const char* what;
    Bytes body;
    const char* logged;  // nullptr: read to its end
    // The cases that stop before this field expect 0, the realm event cases 5, since the dynamic
    // attribute stands before the realm events.
    int32_t dynamic;     // 0 when it was not read
  } cases[] = {
      {"cut after the stones", Join({kFlags, kOneStone}), "the owner record cannot be read", 0},
      {"stone count past the bytes", Join({kFlags, kHugeStoneCount, kNoOwnerNoUnits}), "the shine stones cannot be read",
       0},
      {"cut inside a unit record", Join({kFlags, kOneStone, kCutUnit}), "the world events cannot be read", 0},
      {"a 17-byte realm event", Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5,
                                      kNoTriggers, kEnvironment4, kOneSmallRealmEvent, kNoGates}),
       "the realm quest events cannot be read", 5},
      {"a 37-byte realm event", Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5,
                                      kNoTriggers, kEnvironment4, kOneWholeRealmEvent, kNoGates}),
       nullptr, 5},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    services.sent.clear();
    // A start value that no case expects. It separates an attribute set to 0 by a notice that
    // ended early from one that was never touched.
    world->SetDynamicAttr(-1);
    EngineLogCapture failures(8);
    Kt::Stream notice = Notice(entry.body);
    lwWorld(world.get()).ApplyMapLoaded(notice);
    if (entry.logged != nullptr) {
      EXPECT_TRUE(failures.Saw(entry.logged)) << failures.Text();
    } else {
      EXPECT_FALSE(failures.Saw("cannot be read")) << failures.Text();
      // Checked only for the case read to its end; where the reading stopped, the number of bytes
      // left over is not part of the rule.
      EXPECT_EQ(notice.RemainSize(), 0u);
    }
    EXPECT_EQ(world->GetDynamicAttr(), entry.dynamic);
    // Sent once for each notice, however early the reading stopped. The ASSERT also guards the
    // call of back() below.
    ASSERT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(services.sent.back(), kReady);
  }
}

// Stones are placed at their point; the owner record is kept on the map; a
// guild name longer than ten characters ends the reading like a short pop.
TEST_F(WorldScriptTest, MapEntryPlacesStonesKeepsTheOwnerAndRefusesLongGuildNames) {
  // The first byte is 1, so the 16 bytes 0x21 to 0x30 are read as the owner's GUID, followed by a
  // unit count of 0.
  const Bytes kOwner = {0x01, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,
                        0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0, 0, 0, 0};  // owner, no units
  // All the bytes of the eleven characters are present, so the refusal comes from the limit of ten
  // and not from a short stream.
  const Bytes kLongGuild = {0x01, 0, 0, 0,                                    // one gate
                            0x01, 0, 0, 0, 'g',                               // object "g"
                            1,    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,  // guild
                            0x0B, 0, 0, 0,                                    // eleven characters
                            'a',  0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0, 'a', 0,
                            0x02};                                            // mark
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kOwner, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kNoRealmEvents, kLongGuild}));
  EngineLogCapture failures(8);
  lwWorld(world.get()).ApplyMapLoaded(notice);
  EXPECT_EQ(world->GetShineStoneCount(), 1u);
  const Bytes kStoneGuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  Kt::GUID stone;
  // The 16 bytes of a notice are laid into the GUID as they are, without reordering, so a plain
  // copy gives the id under which the stone was stored.
  std::memcpy(&stone, kStoneGuid.data(), sizeof(stone));
  EXPECT_NE(world->FindShineStone(stone), nullptr);
  EXPECT_TRUE(world->GetScriptMarks().bHasOwner);
  // Skips the byte that says an owner follows.
  const Bytes kOwnerGuid(kOwner.begin() + 1, kOwner.begin() + 17);
  EXPECT_EQ(std::memcmp(&world->GetScriptMarks().kOwner, kOwnerGuid.data(), 16), 0);
  EXPECT_TRUE(failures.Saw("the guild name cannot be read")) << failures.Text();
  // The gate whose guild name was refused is not kept in part: the list stays empty although its
  // object name and guild id were read before.
  EXPECT_TRUE(world->GetEmporiaGateInfo().empty());
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent.back(), kReady);
}

// Two custom units read whole (base record with flags 0, then a position):
// each placing on the main thread is timed, the count going up by one.
TEST_F(WorldScriptTest, UnitsReadWholeArePlacedAndTimedOneByOne) {
  Bytes second = kCustomUnit;
  // Index 4 is the first byte of the GUID, right after the four bytes of the unit type. With the
  // same GUID both records would describe one unit.
  second[4] = 0x31;  // another GUID
  Kt::Stream units = Notice(Join({{0x02, 0, 0, 0}, kCustomUnit, second}));
  EngineLogCapture timing(15);
  EngineLogCapture failed(8);
  // The last capture takes every line of the three channels.
  EngineLogCapture placed(12);
  // Takes only the unit list, a count and its records, without the rest of a notice around it.
  lwWorld::AddUnits(*world, units);
  EXPECT_EQ(units.RemainSize(), 0u);
  const std::string text = placed.Text();
  for (const char* index : {"0", "1"}) {
    // Either outcome will do, as the test is about one timing line for each position in the list.
    // The two lines differ in the spelling of the call as well as in their last word, so each is
    // searched for whole.
    EXPECT_TRUE(text.find(std::string("[lwWorld] g_pkWorld->ADDUNIT ") + index + " success") != std::string::npos ||
                text.find(std::string("[lwWorld] g_pkWorld->AddUnit ") + index + " failed") != std::string::npos)
        << text;
  }
  EXPECT_EQ(text.find("DoAddUnit"), std::string::npos) << "no worker was asked";
  const char* kLine = "[lwWorld] AddUnit (";
  const size_t first = text.find(kLine);
  ASSERT_NE(first, std::string::npos) << text;
  // Searching from first + 1 steps past the line just found; from first itself the same line would
  // be found again.
  const size_t next = text.find(kLine, first + 1);
  ASSERT_NE(next, std::string::npos) << text;
  // The number follows the bracket directly and atoi stops at the first character that is no
  // digit. The count may have gone up in earlier tests, so only the step of one between the two
  // lines is checked.
  const int32_t firstCount = std::atoi(text.c_str() + first + std::strlen(kLine));
  EXPECT_EQ(std::atoi(text.c_str() + next + std::strlen(kLine)), firstCount + 1);
}

// A unit list is whole when every record its count promises was made a
// unit; a cut list is reported once, and the units before the cut are
// placed. A record no unit can be made of ends the list with the list's own
// report; a count not even there is reported by the add-unit step.
TEST_F(WorldScriptTest, AUnitListCutShortIsLoggedAndItsUnitsBeforeTheCutArePlaced) {
  Bytes second = kCustomUnit;
  second[4] = 0x32;  // another GUID
  const Bytes kTwo = {0x02, 0, 0, 0};
  // Two different reports: the add-unit step's own when even the count is cut, and the list's when
  // a record gives no unit. The checks below look for both in each case, so a case that gave both
  // would fail.
  enum Report { kNone, kCutShort, kNoUnit };
  const struct {
    const char* what;
    Bytes body;
    Report report;
    // Counts the units made before the reading stopped. With an unknown unit second it is 1; with
    // the unknown unit first it is 0, although a whole record follows, because the list cannot
    // find its way past a record it does not know.
    size_t tried;  // units read from the list
  } cases[] = {
      {"no units", {0, 0, 0, 0}, kNone, 0},
      {"two whole units", Join({kTwo, kCustomUnit, second}), kNone, 2},
      {"no count at all", {0x02, 0}, kCutShort, 0},
      {"a count past the bytes", Join({{0xFF, 0xFF, 0xFF, 0x7F}, kCustomUnit}), kNoUnit, 1},
      {"two counted, one sent", Join({kTwo, kCustomUnit}), kNoUnit, 1},
      {"a unit of no known kind second", Join({kTwo, kCustomUnit, kUnknownUnit}), kNoUnit, 1},
      {"a unit of no known kind first", Join({kTwo, kUnknownUnit, kCustomUnit}), kNoUnit, 0},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    EngineLogCapture lines({8, 12});
    RuleLogCapture rules;
    Kt::Stream units = Notice(entry.body);
    lwWorld::AddUnits(*world, units);
    const std::string text = lines.Text();
    EXPECT_EQ(text.find("the unit list is cut short") != std::string::npos, entry.report == kCutShort) << text;
    ASSERT_TRUE(AwaitRuleLog(rules));
    // The list's report is one group, written to both of its logs.
    EXPECT_EQ(rules.Count(L"[UNIT_PTR_ARRAY::ReadFromPacket]-[283]  pkUnit is Null"), entry.report == kNoUnit ? 2 : 0);
    // Goes from one hit to the next by searching from one character after the last; npos ends the
    // loop.
    size_t count = 0;
    for (size_t at = text.find("Try to Add New Unit"); at != std::string::npos;
         at = text.find("Try to Add New Unit", at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, entry.tried) << text;
    // The cases use the same GUIDs again, so the units made in one are flushed before the next one
    // makes its own.
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
}

TEST_F(WorldScriptTest, ScriptMarksAndLookupsAnswerFromTheWorldAndNeutrallyWithoutIt) {
  LendScene();
  // The values are script globals and stay for the later calls, also after the world is destroyed
  // further down.
  Run("w = ToWorld(scene) g = GUID('00000000-0000-0000-0000-000000000007')");
  Run("t = GUID('00000000-0000-0000-0000-000000000009')");
  Run("w:SetBossGUID(g) w:SetMonsterTarget(g, t) w:SetActivaingWorldMap(true)");
  EXPECT_TRUE(Is("w:GetBossGUID():IsEqual(g) and w:GetMonsterTarget_MonGUID():IsEqual(g)"));
  EXPECT_TRUE(Is("w:GetMonsterTarget_TargetGUID():IsEqual(t)"));
  EXPECT_TRUE(world->GetScriptMarks().bWorldMapActive);
  // The render manager then draws the window layer only.
  EXPECT_TRUE(static_cast<const QdRenderWorld&>(*world).IsWorldMapShown());
  Run("w:SetActivaingWorldMap(false)");
  EXPECT_FALSE(static_cast<const QdRenderWorld&>(*world).IsWorldMapShown());
  Run("w:SetDifficultyLevel(3)");
  EXPECT_TRUE(Is("w:GetDifficultyLevel() == 3"));
  EXPECT_TRUE(Is("w:GetMissionTrigIDOnThisMap() == ''"));
  EXPECT_TRUE(lwWorld(world.get()).FindActor(lwGUID(Kt::GUID::Create())).IsNil());
  EXPECT_TRUE(Is("w:CheckEventScriptOnEnter()")) << "no entry script limits nothing";
  // A ray that cannot be cast answers (-1, -1, -1), which a script must tell apart from a real
  // point. The floor search below answers with the point it was given.
  Run("r = w:ThrowRay(Point3(0, 0, 10), Point3(0, 0, -1), 0, 7, 0)");
  EXPECT_TRUE(Is("r:GetX() == -1 and r:GetY() == -1 and r:GetZ() == -1")) << "no physics scene";
  Run("f = w:FindActorFloorPos(Point3(4, 5, 6))");
  EXPECT_TRUE(Is("f:GetX() == 4 and f:GetY() == 5 and f:GetZ() == 6"));
  EXPECT_TRUE(Is("not w:IsMapMoveCompleteFade() and not w:IsExistMiniMapData()"));
  Run("SetServerDateTimeToWnd(nil, false, false, false)");
  world.reset();
  // Without a world the entry check turns to false, while a world without an entry script answers
  // true. The two must not be mixed up.
  EXPECT_TRUE(Is("w:GetBossGUID():IsNil() and w:GetDifficultyLevel() == 0 and not w:CheckEventScriptOnEnter()"));
  EXPECT_TRUE(Is("w:GetServerElapsedTime() == 0"));
  EXPECT_TRUE(lwWorld(world.get()).GetWorldActionMan().IsNil());
}

TEST_F(WorldScriptTest, ServerTimeNeverRepeatsAndCountsOnOverTheWrap) {
  // Sets the last time given out to 0, so the frame's 5000 is above it and comes back unchanged.
  // The second call finds 5000 as the last time, which the frame does not exceed, and answers 5000
  // + 1.
  lwWorld::SetLastServerTime32(0);
  lwWorld::SetFrameServerTime(5000);
  EXPECT_EQ(lwWorld::GetServerElapsedTime32(true), 5000u);
  EXPECT_EQ(lwWorld::GetServerElapsedTime32(true), 5001u);
  QdGameClock& clock = Kt::TSingleton<QdGameClock>::Instance();
  const uint32_t before = clock.GetServerElapsedTime();
  world->UpdateWorld(0.0f, 0.0f);
  const uint32_t after = clock.GetServerElapsedTime();
  // The world update ran between the two clock readings, so its frame time lies in that range. A
  // last time of one below the first reading makes sure that the frame time itself is returned and
  // not the last time plus one.
  lwWorld::SetLastServerTime32(before - 1);
  const uint32_t frame = lwWorld::GetServerElapsedTime32(true);
  EXPECT_TRUE(frame >= before && frame <= after) << "the world update takes the frame's time";
  // The frame's 0x10 is below 0xFFFFFFF0 as a plain unsigned number, so the answer goes on from
  // the last time by one instead of jumping back.
  lwWorld::SetLastServerTime32(0xFFFFFFF0u);
  lwWorld::SetFrameServerTime(0x10);
  EXPECT_EQ(lwWorld::GetServerElapsedTime32(true), 0xFFFFFFF1u) << "a wrapped time is below the last one";
  // The distance is more than half the 32-bit range. A comparison by signed difference would take
  // the frame time for an older one and answer 2; the unsigned comparison keeps it.
  lwWorld::SetLastServerTime32(1);
  lwWorld::SetFrameServerTime(0x90000000u);
  EXPECT_EQ(lwWorld::GetServerElapsedTime32(true), 0x90000000u) << "far above the last one";
}

TEST_F(WorldScriptTest, ToWorldTakesAWorldsSceneAndAValueOutlivingItsWorldHasNone) {
  LendScene();
  Run("w = ToWorld(scene)");
  EXPECT_TRUE(Is("not w:IsNil() and w:GetID() == 'w_test'"));
  // Anything that is no scene gives a nil value and not a script error, so scripts can test the
  // result with IsNil.
  EXPECT_TRUE(Is("ToWorld(nil):IsNil() and ToWorld(5):IsNil()"));
  world.reset();
  EXPECT_TRUE(Is("w:IsNil() and w:GetID() == '' and w:GetMapNo() == 0"));
  // Calls that change the world must also pass over one that is gone; they have no answer to
  // check.
  Run("w:SetMapNo(3) w:RemoveAllMonster()");
}

// The entry script after a party break-in (flag 8) and otherwise; no
// players in range of anything.
TEST_F(WorldScriptTest, TheEntryScriptFollowsTheEntryFlags) {
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<EVENT_SCRIPT_ON_ENTER ID='11' PARTY_BREAK_IN_ID='22'/>", document));
  world->GetFileSettings().ParseEventScriptOnEnter(*document.RootElement());
  // Four bytes are enough: the flags are the first field, so they count even though the reading
  // stops right behind them.
  Kt::Stream breakIn = Notice(kFlags);
  // Read through another value before the notice, with no entry flags yet, so the ordinary id 11
  // applies. After flag 8 the same question gives 22.
  EXPECT_EQ(lwWorld(world.get()).GetEventScriptIDOnEnter(), 11);
  lwWorld value(world.get());
  value.ApplyMapLoaded(breakIn);
  EXPECT_EQ(value.GetEventScriptIDOnEnter(), 22);
  EXPECT_FALSE(value.CheckPlayerInRange(lwPoint3(0.0f, 0.0f, 0.0f), 1000.0f)) << "no players";
}

TEST_F(WorldScriptTest, CameraMethodsReachTheWorldsCameraManager) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  world->GetCameraMan().AddCamera("c1", spCamera);
  LendScene();
  // The name handed to GetCameraPosByName is not the camera's, and still the answer is the
  // position of "c1": the current camera is used whatever the name.
  Run("w = ToWorld(scene) w:SetCamera('c1') p = w:GetCameraPosByName('ignored')");
  EXPECT_TRUE(Is("p:GetX() == 1 and p:GetY() == 2 and p:GetZ() == 3"));
  Run("w:SetCamera('none')");
  EXPECT_EQ(world->GetCameraMan().GetCamera(), spCamera) << "an unknown name changes nothing";
  Run("w:SetCameraZoom(0.5)");
  // 0.5 is exact in a float and in a script number, so a plain comparison holds. A value such as
  // 0.1 would come back slightly changed.
  EXPECT_TRUE(Is("w:GetCameraZoom() == 0.5"));
  EXPECT_TRUE(Is("w:SetCameraModeInPlayer(1) and w:GetCameraMove_ID() == 0"));
  // From here on the same value answers for a world that is gone: zoom 0 and a refused mode.
  world.reset();
  EXPECT_TRUE(Is("w:GetCameraZoom() == 0 and not w:SetCameraModeInPlayer(1)"));
}

// The adjust record handed to a follow camera takes five of its ten floats
// from the arguments; the map's own record stays as it was.
TEST_F(WorldScriptTest, CameraAdjustInfoReachesTheFollowCameraAndModesRefuseTheirStrangers) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  world->GetCameraMan().AddCamera("c1", spCamera);
  world->GetCameraMan().SetCamera("c1");
  LendScene();
  Run("w = ToWorld(scene)");
  // The script value refuses the follow mode for an empty actor and leaves the mode at 0. The
  // camera manager itself takes it without one, which is how the test gets a follow camera below.
  EXPECT_FALSE(lwWorld(world.get()).SetCameraMode(1, lwActor())) << "a follow camera needs an actor";
  EXPECT_EQ(world->GetCameraMan().GetCameraModeType(), 0);
  world->GetCameraMan().SetCameraMode(1, nullptr, nullptr);
  auto* follow = dynamic_cast<QdCameraModeFollow*>(world->GetCameraMan().GetCameraMode());
  ASSERT_NE(follow, nullptr);
  Run("w:SetCameraAdjustInfo(1, 2, 3, 4, 5)");
  float floats[10];
  // The record is compared as raw floats, so it must be exactly ten of them with no padding. A new
  // field stops the build here instead of shifting the comparison.
  static_assert(sizeof(QdCameraAdjustInfo) == sizeof(floats));
  std::memcpy(floats, &follow->GetAdjustInfo(), sizeof(floats));
  // The arguments 1 to 5 land at places 1, 0, 3, 6 and 7, and the second one changes its sign: 2
  // becomes -2. The other five places keep 0, 0, 0, 0 and 1.
  const float expected[10] = {-2.0f, 1.0f, 0.0f, 3.0f, 0.0f, 0.0f, 4.0f, 5.0f, 0.0f, 1.0f};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(floats[i], expected[i]) << "float " << i;
  // Only the camera's record was changed. Writing to the map's own would let one script call alter
  // the settings for every later use of the map.
  EXPECT_EQ(world->GetFileSettings().GetCameraAdjustInfo().fZoom, 0.0f);
  Run("w:SetFreeCamMoveSpeed(99) w:SetBoxCameraDistance(5)");
  EXPECT_TRUE(Is("w:SetCameraFixed(true) and not w:RemoveCameraWall('none')"));
  EXPECT_TRUE(Is("not w:SetCameraModeMovie(2, 7, 'm')")) << "no animation drives a movie";
  EXPECT_TRUE(Is("not w:SetMainCamera('none') and not w:SetCameraModeByName('a', 'b')"));
  Run("w:UseCameraAdjust(true)");
  EXPECT_TRUE(world->GetScriptMarks().bUseCameraAdjust);
  world.reset();
  EXPECT_TRUE(Is("not w:SetCameraFixed(true)"));
  EXPECT_FALSE(lwWorld(world.get()).SetCameraPose(lwPoint3(), lwQuaternion()));
}

// The free camera's view takes sin(fov / 2) for its side (90 degrees:
// 0.7071, where tan would give 1; no renderer, so an aspect of 1), also as
// the current camera frustum.
TEST_F(WorldScriptTest, TheFreeCamerasFieldOfViewSetsItsFrustumBySine) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  world->GetCameraMan().AddCamera("c1", spCamera);
  world->GetCameraMan().SetCamera("c1");
  const float before = spCamera->GetViewFrustum().m_fRight;
  // The current camera frustum is shared by the whole program, so it is kept here and put back at
  // the end of the test.
  const NiViewFrustum saved = CameraFrustum();
  LendScene();
  Run("w = ToWorld(scene) w:SetFreeCamFOV(90)");
  // The camera is not in mode 5 yet, so the call must leave its frustum alone. The same call after
  // the change of mode takes effect.
  EXPECT_EQ(spCamera->GetViewFrustum().m_fRight, before) << "only the free camera takes it";
  world->GetCameraMan().SetCameraMode(5, nullptr, nullptr);
  Run("w:SetFreeCamFOV(90)");
  const NiViewFrustum& frustum = spCamera->GetViewFrustum();
  // Half of 90 degrees is 45, and sin 45 = 0.70710677. With an aspect of 1 all four sides have
  // this size and differ only in sign.
  EXPECT_FLOAT_EQ(frustum.m_fLeft, -0.70710677f);
  EXPECT_FLOAT_EQ(frustum.m_fRight, 0.70710677f);
  EXPECT_FLOAT_EQ(frustum.m_fTop, 0.70710677f);
  EXPECT_FLOAT_EQ(frustum.m_fBottom, -0.70710677f);
  EXPECT_FLOAT_EQ(CameraFrustum().m_fRight, 0.70710677f);
  CameraFrustum() = saved;
}

// The map's camera becomes the current camera as a copy, its frustum the
// current camera frustum; the mode stays.
TEST_F(WorldScriptTest, TheMapsCameraBecomesTheCurrentOneWithItsFrustum) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiCamera> mapCamera = new NiCamera;
  mapCamera->SetName("map_camera");
  mapCamera->SetTranslate(NiPoint3(4.0f, 5.0f, 6.0f));
  // Left and right are 0.25 wide, top and bottom only 0.2, and near and far are unusual values, so
  // a swapped or default field would show in the checks below.
  mapCamera->SetViewFrustum(NiViewFrustum(-0.25f, 0.25f, 0.2f, -0.2f, 2.0f, 9000.0f, false));
  root->AttachChild(mapCamera);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  // Set before the call, so that the check at the end can tell a mode that stayed from one that
  // was reset.
  world->GetCameraMan().SetCameraMode(5, nullptr, nullptr);
  const NiViewFrustum saved = CameraFrustum();
  LendScene();
  Run("w = ToWorld(scene)");
  EXPECT_TRUE(Is("not w:SetMainCameraStatus('none')"));
  EXPECT_TRUE(Is("w:SetMainCameraStatus('map_camera')"));
  // Read again after the call, because the manager's current camera is a new object. As it is a
  // copy, moving it later does not move the camera in the map's scene.
  NiCamera* current = world->GetCameraMan().GetCamera();
  ASSERT_NE(current, nullptr);
  EXPECT_NE(current, static_cast<NiCamera*>(mapCamera)) << "a copy";
  EXPECT_EQ(current->GetTranslate(), NiPoint3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(CameraFrustum().m_fRight, 0.25f);
  EXPECT_EQ(CameraFrustum().m_fNear, 2.0f);
  EXPECT_EQ(CameraFrustum().m_fFar, 9000.0f);
  EXPECT_EQ(world->GetCameraMan().GetCameraModeType(), 5);
  CameraFrustum() = saved;
}

// A controller that does nothing when updated.
class StillController : public NiShaderTimeController {
 public:
  void Update(float) override {}
  // Accepts whatever it is attached to, so that plain nodes can carry it in these tests.
  bool TargetIsRequiredType() const override { return true; }
};

// Named objects of the scene: positions, animation spans and controller
// types, with a nil name reaching every controller of the map.
TEST_F(WorldScriptTest, SceneMethodsWorkOnNamedObjectsAndTheWholeMap) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> door = new NiNode;
  door->SetName("door");
  door->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  root->AttachChild(door);
  NiPointer<NiNode> lamp = new NiNode;
  lamp->SetName("lamp");
  root->AttachChild(lamp);
  auto* swing = new StillController;
  swing->SetTarget(door);
  // The key range starts at 2, not at 0, to show how the animation time is counted: from the lower
  // of 0 and the first key, so 5 - 0 = 5 and not 5 - 2 = 3.
  swing->SetLoKeyTime(2.0f);
  swing->SetHiKeyTime(5.0f);
  auto* glow = new StillController;
  glow->SetTarget(lamp);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  LendScene();
  Run("w = ToWorld(scene) p = w:GetObjectPosByName('door') q = w:GetObjectPosByName('none')");
  EXPECT_TRUE(Is("p:GetX() == 1 and p:GetY() == 2 and p:GetZ() == 3 and q:GetX() == 0"));
  EXPECT_TRUE(Is("w:GetAnimationTime('door') == 5 and w:GetAnimationTime('none') == 0"))
      << "begin is never above 0";
  // The first call has no name and reaches both controllers; the second names the lamp alone. That
  // is why the checks below find the door's controller clamped but still running on application
  // time.
  Run("w:SetAniCycleType_Clamp(nil) w:SetAniType_AppInit('lamp')");
  EXPECT_EQ(swing->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_EQ(glow->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_EQ(glow->GetAnimType(), NiTimeController::APP_INIT);
  EXPECT_FALSE(glow->GetActive()) << "waits to be started";
  EXPECT_EQ(swing->GetAnimType(), NiTimeController::APP_TIME);
  EXPECT_TRUE(swing->GetActive());
  // Going back to application time also starts the lamp's controller again, which the other type
  // had stopped.
  Run("w:SetAniType_AppTime('lamp')");
  EXPECT_TRUE(glow->GetActive());
  Run("w:HideNode('lamp', true)");
  EXPECT_TRUE(lamp->GetAppCulled());
  // An unknown particle answers -1 where an id would stand, while the variants with a rotation
  // answer false.
  EXPECT_TRUE(Is("w:AttachParticle('no such particle', Point3(0, 0, 0), 1) == -1"));
  EXPECT_FALSE(lwWorld(world.get()).AttachParticleWithRotation("no such particle", lwPoint3(), lwQuaternion(), 0, 1));
  EXPECT_FALSE(lwWorld(world.get()).AttachParticleWithRotation(nullptr, lwPoint3(), lwQuaternion(), 1, 1));
  EXPECT_FALSE(lwWorld().AttachParticleWithRotation("x", lwPoint3(), lwQuaternion(), 1, 1)) << "no world";
  // The particle calls above went through a shared manager, which is released so that nothing of
  // this scene stays in it.
  QdParticleMan::Instance().Release();
  EXPECT_TRUE(Is("w:IsEndShowWorldFocusFilter() and w:GetWorldFocusFilterAlpha() == 0"));
  // Opened before the world goes, so that it catches what the calls without a world report.
  EngineLogCapture asserts(16);
  world.reset();
  // The fog call names itself in the log when there is no world. No such report is asked of the
  // cycle call beside it.
  Run("w:UseFog(true, true) w:SetAniCycleType_Loop(nil)");
  EXPECT_TRUE(asserts.Saw("lwWorld::UseFog")) << asserts.Text();
  EXPECT_TRUE(Is("w:AttachParticle('x', Point3(0, 0, 0), 1) == -1 and w:IsEndShowWorldFocusFilter()"));
}

// A node of the name with a texturing property holding a glow map, which
// its geometry takes.
NiPointer<NiNode> GlowingNode(const char* pcName, NiTexturingProperty*& pkTexturing) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetName(pcName);
  // Handed out as a raw pointer for the checks. The node holds the property, so the pointer may be
  // used only as long as the node lives.
  pkTexturing = new NiTexturingProperty;
  pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map);
  spNode->AttachProperty(pkTexturing);
  spNode->AttachChild(new NiTriShape);
  return spNode;
}

bool GlowMapOn(const NiTexturingProperty* pkTexturing) {
  // Expects a map in the glow slot, which GlowingNode puts there; the slot is not tested first.
  return pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetEnabled();
}

TEST_F(WorldScriptTest, GlowMapsGoOffBelowTheMarkedObjectsUnlessTheGroundKeepsThem) {
  // The scene is root over "marked" and "plain", with "inner" below "marked". Each has its own
  // texturing property, so the checks can tell which branch was switched off.
  NiPointer<NiNode> root = new NiNode;
  NiTexturingProperty* pkMarkedTexturing = nullptr;
  NiTexturingProperty* pkInnerTexturing = nullptr;
  NiTexturingProperty* pkPlainTexturing = nullptr;
  NiPointer<NiNode> marked = GlowingNode("marked", pkMarkedTexturing);
  // The mark is extra data of this name on the node itself. Neither "inner" nor "plain" has it, so
  // "inner" can only be reached through its parent.
  marked->AddExtraData(NiFixedString("DETACH_GLOWMAP"), new NiStringExtraData(NiFixedString("1")));
  marked->AttachChild(GlowingNode("inner", pkInnerTexturing));
  root->AttachChild(marked);
  root->AttachChild(GlowingNode("plain", pkPlainTexturing));
  // Carries the properties down to the shapes, so it must come after the last node was attached.
  root->UpdateProperties();
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  LendScene();
  Run("w = ToWorld(scene)");
  // The kept case runs first. Once the maps are off, the same call under this attribute could no
  // longer show that they were left alone.
  world->SetAttr(512);
  Run("w:RecursiveDetachGlowMapByGndAttr()");
  EXPECT_TRUE(GlowMapOn(pkMarkedTexturing)) << "the ground keeps them";
  world->SetAttr(0);
  Run("w:RecursiveDetachGlowMapByGndAttr()");
  EXPECT_FALSE(GlowMapOn(pkMarkedTexturing));
  EXPECT_FALSE(GlowMapOn(pkInnerTexturing)) << "the whole marked subtree";
  EXPECT_TRUE(GlowMapOn(pkPlainTexturing));
}

// In single mode the ground does not keep them.
TEST_F(WorldScriptTest, InSingleModeGlowMapsGoOffWhateverTheGround) {
  // Changes a single answer and leaves the other services as their base class gives them.
  struct SingleModeServices : QdWorldServices {
    bool IsSingleMode() override { return true; }
  } kSingle;
  QdWorldServices::Set(&kSingle);
  NiPointer<NiNode> root = new NiNode;
  NiTexturingProperty* pkMarkedTexturing = nullptr;
  NiPointer<NiNode> marked = GlowingNode("marked", pkMarkedTexturing);
  marked->AddExtraData(NiFixedString("DETACH_GLOWMAP"), new NiStringExtraData(NiFixedString("1")));
  root->AttachChild(marked);
  root->UpdateProperties();
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  LendScene();
  // The attribute that keeps the glow maps in the test above, so that single mode alone explains
  // the different result.
  world->SetAttr(512);
  Run("w = ToWorld(scene) w:RecursiveDetachGlowMapByGndAttr()");
  EXPECT_FALSE(GlowMapOn(pkMarkedTexturing));
  // The services are a local object; they are taken out before it ends.
  QdWorldServices::Set(nullptr);
}

TEST_F(WorldScriptTest, LightsLevelsOfDetailAndTheLadderFollowTheScene) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> lights = new NiNode;
  lights->SetName("lights");
  NiPointer<NiPointLight> lamp = new NiPointLight;
  lights->AttachChild(lamp);
  root->AttachChild(lights);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  // Attaching the node to the scene is not all: it is also registered by name as the root of the
  // lights, beside its place in the tree.
  world->SetNamedRoot("lights", lights);
  NiPointer<NiLODNode> tree = new NiLODNode;
  NiRangeLODData* pkRanges = new NiRangeLODData;
  // Two levels only, while the script call gives three distances. The second level is expected
  // from 200 to 300, so the 100 does not mark the split.
  pkRanges->SetRangeCount(2);
  tree->SetLODData(pkRanges);
  world->AddLODNode("tree", tree);
  LendScene();
  Run("w = ToWorld(scene) w:TurnOnLight(false)");
  EXPECT_FALSE(lamp->GetSwitch());
  Run("w:TurnOnLight(true)");
  EXPECT_TRUE(lamp->GetSwitch());
  // Two levels at the high world quality split at the middle distance.
  Run("w:SetWorldLODData(100, 200, 300)");
  // Start values that no range has, so a call that filled in nothing would be noticed.
  float fNear = -1.0f, fFar = -1.0f;
  pkRanges->GetRange(1, fNear, fFar);
  EXPECT_EQ(fNear, 200.0f);
  EXPECT_EQ(fFar, 300.0f);
  EXPECT_TRUE(Is("w:AddParticle('a', 1, 2, 3, 4) == true"));
  EXPECT_TRUE(Is("w:SetShowPhysXStat(1) == nil"));
  EXPECT_FALSE(lwWorld(world.get()).ToLadder(lwActor())) << "no ladders in the map, no actor";
}

TEST_F(WorldScriptTest, SelectiveUpdateFlagsFollowTheTransformsAsked) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> gate = new NiNode;
  gate->SetName("gate");
  NiPointer<NiNode> bar = new NiNode;
  gate->AttachChild(bar);
  root->AttachChild(gate);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  LendScene();
  // The flag 1 asks for updates of the transforms on the named node. The node below it is checked
  // with the wider update mask.
  Run("w = ToWorld(scene) w:SetNodeSUO('gate', 1)");
  EXPECT_NE(gate->GetFlags() & NiAVObject::SELECTIVE_TRANSFORMS_MASK, 0);
  EXPECT_NE(bar->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK, 0) << "the whole subtree";
  // Asking for 0 must take the bits away again; a call that only added bits would leave them set.
  Run("w:SetNodeSUO('gate', 0)");
  EXPECT_EQ(gate->GetFlags() & NiAVObject::SELECTIVE_TRANSFORMS_MASK, 0);
  // Nothing to split under a node without skins; a missing name is no error.
  Run("w:ResizeBonesPerPartition('gate', 20, 0) w:ResizeBonesPerPartition('none', 20)");
  EXPECT_TRUE(Is("#alerts == 0"));
}

TEST_F(WorldScriptTest, AnUnknownPuppetIsNilAndTheSmallAreaGridIsReadWhole) {
  lwWorld value(world.get());
  // An unknown name and a null name both end in a nil value, so the caller has one thing to test.
  EXPECT_TRUE(value.AddPuppet(lwGUID(), "no such puppet", lwPoint3(), lwQuaternion()).IsNil());
  EXPECT_TRUE(value.AddPuppet(lwGUID(), nullptr, lwPoint3(), lwQuaternion()).IsNil());
  // The grid: lowest corner (0, 0, 0), highest (400, 400, 200), cells of
  // 100 x 100 x 100, four by four by two.
  const Bytes kGrid = {0, 0, 0, 0,    0, 0, 0, 0,    0, 0, 0, 0,    0x90, 1, 0, 0, 0x90, 1, 0, 0, 0xC8, 0, 0, 0,
                       0x64, 0, 0, 0, 0x64, 0, 0, 0, 0x64, 0, 0, 0, 4,    0, 0, 0, 4,    0, 0, 0, 2,    0, 0, 0};
  // Twelve 32-bit numbers, 48 bytes: 0x190 = 400, 0xC8 = 200 and 0x64 = 100. The cells fit the
  // size, as 400 / 100 = 4 and 200 / 100 = 2, and 4 * 4 * 2 gives the 32 areas expected.
  Kt::Stream whole = Notice(kGrid);
  value.InitSmallAreaInfo(lwPacket(&whole, false));
  EXPECT_EQ(whole.RemainSize(), 0u);
  EXPECT_EQ(world->GetSmallArea().GetSmallAreaInfo().GetAreaCount(), 32) << "the world keeps the grid";
  Kt::Stream cut = Notice(Bytes(kGrid.begin(), kGrid.end() - 1));
  value.InitSmallAreaInfo(lwPacket(&cut, false));
  // All 47 bytes are still there: the length is judged before the first number is taken, so a cut
  // grid leaves the stream where it was.
  EXPECT_EQ(cut.RemainSize(), 47u) << "a grid cut short is not read";
}

TEST_F(WorldScriptTest, PhysicsDebugDrawingAndSteppingFollowTheScripts) {
  PhysicsStandIn::Reset();
  // The order is fixed: the SDK first, then the scene roots, then the physics scene, then its
  // loading. Only after that do the pointers taken below have something to point to.
  ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  NiPointer<NiNode> root = new NiNode;
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  world->CreatePhysXScene();
  ASSERT_TRUE(world->LoadPhysX(true));
  NiPhysXScene* physics = world->GetPhysXScene();
  NxScene* scene = physics->GetPhysXScene();
  NxPhysicsSDK* sdk = NiPhysXManager::GetPhysXManager()->GetPhysXSDK();
  LendScene();
  Run("w = ToWorld(scene) w:SetPhysXDebug(true)");
  EXPECT_TRUE(ClientSwitches().bPhysXDebug);
  // Both parameters go to 1 when drawing is switched on. For switching off, the test looks at 39
  // only.
  EXPECT_EQ(sdk->getParameter(9), 1.0f);
  EXPECT_EQ(sdk->getParameter(39), 1.0f);
  EXPECT_TRUE(physics->IsDebugDrawing());
  Run("w:SetDoFixedStep(true)");
  NxReal step = 0;
  NxU32 iterations = 0;
  // The three start values differ from what is expected, so a timing that was never written would
  // fail the checks.
  NxTimeStepMethod method = NX_TIMESTEP_VARIABLE;
  scene->getTiming(step, iterations, method);
  EXPECT_FLOAT_EQ(step, physics->GetTimestep());
  EXPECT_EQ(iterations, 1u);
  EXPECT_EQ(method, NX_TIMESTEP_FIXED);
  // Changes the number of iterations from 1 to 4 and must hand the other timing values back
  // unchanged, since they are set together.
  Run("w:SetMaxIter(4)");
  scene->getTiming(step, iterations, method);
  EXPECT_EQ(iterations, 4u);
  EXPECT_EQ(method, NX_TIMESTEP_FIXED) << "the fixed stepping kept";
  Run("w:SetPhysXDebug(false)");
  EXPECT_EQ(sdk->getParameter(39), 0.0f);
  EXPECT_FALSE(physics->IsDebugDrawing());
  // The world goes before the SDK is shut down, because its physics scene was made from that SDK.
  world.reset();
  Run("w:SetPhysXDebug(true)");
  EXPECT_TRUE(ClientSwitches().bPhysXDebug) << "remembered without a world";
  // The switch belongs to the whole client and not to the world, so it outlives both and is
  // cleared by hand.
  ClientSwitches().bPhysXDebug = false;
  NiPhysXManager::GetPhysXManager()->Shutdown();
  PhysicsStandIn::Reset();
}

TEST_F(WorldScriptTest, TheTextureCountOfAMissingObjectWritesNothing) {
  vtest::TempDir dir;
  const std::string path = dir / "debugger.txt";
  // Sends the debug output to a file, where the test can compare it exactly, down to the line end.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(path));
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> empty = new NiNode;
  empty->SetName("empty");
  root->AttachChild(empty);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  LendScene();
  Run("w = ToWorld(scene) w:CountSameTexture('none')");
  // An unknown object writes nothing at all. A known one without textures writes its line with
  // zeros, so the two can be told apart in the output.
  EXPECT_EQ(vtest::ReadFile(path), "");
  Run("w:CountSameTexture('empty')");
  // Set back before the last check, so that later output does not go to a file whose directory
  // ends with this test.
  win32::DebugOutput::SendToStandardError();
  EXPECT_EQ(vtest::ReadFile(path), "SameTextureCounterResult TotalTexture : 0 TotalGeom : 0\n");
}

}  // namespace

namespace {

class WorldMapWindowRecorder : public QdUIScriptServices {
 public:
  // Takes the place of the window and keeps the numbers in the order in which they come.
  void SetWorldMapWindowMapNo(int32_t mapNo) override { shown.push_back(mapNo); }
  std::vector<int32_t> shown;
};

}  // namespace

TEST_F(WorldScriptTest, ANewMapNumberReachesTheWorldAndTheWorldMapWindow) {
  LendScene();
  WorldMapWindowRecorder windows;
  // Keeps the address of the services in use. They return right after the script has run, so the
  // checks below cannot leave the local recorder installed.
  QdUIScriptServices* previous = &UIScriptServices();
  SetUIScriptServices(&windows);
  Run("w = ToWorld(scene) w:SetMapNo(9010100) w:SetMapNo(0)");
  SetUIScriptServices(previous);
  EXPECT_EQ(world->GetMapNo(), 0) << "a number below 1 is logged and still stored";
  // The world keeps the last number only, while the window hears of both, also of the one below 1.
  EXPECT_EQ(windows.shown, (std::vector<int32_t>{9010100, 0}));
}

namespace {

// A pilot with a player unit and an actor under the GUID ending in the byte.
NiPointer<QdActor> PilotedPlayer(uint8_t last) {
  Kt::GUID guid;
  // The last byte is the only one set, so 7 and 8 give two ids that differ and are easy to build
  // again in a test.
  guid.Data4[7] = last;
  auto* pilot = new QdPilot;
  pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid));
  NiPointer<QdActor> actor = new QdActor;
  actor->SetPilot(pilot);
  // Pilot and actor now point at each other. A test that uses this must undo the link itself
  // before it clears the pilots.
  pilot->SetWorldObject(actor);
  // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
  // returns one.
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(guid, pilot));
  return actor;
}

}  // namespace

// The local player's actor and the actor of the GUID its inventory keeps
// (here another character) both rebuild their cool times at map entry.
TEST_F(WorldScriptTest, MapEntryRebuildsTheCoolTimesOfThePlayerAndOfItsInventorysOwner) {
  NiPointer<QdActor> player = PilotedPlayer(7);
  NiPointer<QdActor> owner = PilotedPlayer(8);
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  Kt::GUID playerGuid;
  playerGuid.Data4[7] = 7;
  Kt::GUID ownerGuid;
  ownerGuid.Data4[7] = 8;
  // Comes before the next line, which asks the manager for the player's unit and needs a player
  // pilot to be set.
  ASSERT_TRUE(pilots.SetPlayerPilot(playerGuid));
  // The inventory usually stands for the player itself. Another GUID here separates the two, so
  // the test sees whether the entry follows both.
  pilots.GetPlayerUnit()->GetInven()->SetOwnerGuid(ownerGuid);
  // Each unit keeps a running cool time of skill 2001 (10 s, ending 3 s
  // after the server's now): its actor takes it at map entry.
  ActionSkillTable skills;
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 2001;
  skill.iCoolTime = 10000;
  skill.kAbils = {{551, -1}};
  skills.Add(skill);
  skills.Build();
  // The whole set of services is copied, because the server time is about to be replaced by a
  // fixed 50000.
  const ActorServices saved = ActorServices::Get();
  ActorServices::Get().serverTime = [] { return 50000u; };
  // The end time 53000 lies 3000 ms after the fixed server time, so the cool time is still running
  // when the map entry looks at it. It is stored on the unit, not on the actor.
  for (QdActor* actor : {static_cast<QdActor*>(player), static_cast<QdActor*>(owner)}) actor->GetUnit()->GetSkill().AddCoolTime(2001, 53000u, 0);
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kNoRealmEvents, kNoGates}));
  lwWorld(world.get()).ApplyMapLoaded(notice);
  ActorServices::Get() = saved;
  // Counted while the actors still have their pilots; the checks come after everything is taken
  // down, so a failure leaves no pilots behind.
  const size_t playerCools = player->GetCoolTimes().count(2001);
  const size_t ownerCools = owner->GetCoolTimes().count(2001);
  // Both actors let go of their pilots before the manager clears them, so neither is left with a
  // pointer to a pilot that is gone.
  player->SetPilot(nullptr);
  owner->SetPilot(nullptr);
  pilots.ClearAllPilots();
  EXPECT_EQ(playerCools, 1u);
  EXPECT_EQ(ownerCools, 1u);
}

// The map's animated scenery takes the server's time within each key range
// (here 0 to 2 s), so that it runs as on every other client.
TEST_F(WorldScriptTest, MapEntrySetsTheScenerysControllersToTheServerTime) {
  // Time stands still at the value set here, so the server time read by the test and the one used
  // during the map entry are the same.
  Kt::ManualClock clock;
  clock.SetTick(5000000);
  NiPointer<NiNode> root = new NiNode;
  NiPointer<StillController> door = new StillController;
  door->SetTarget(root);
  door->SetLoKeyTime(0.0f);
  door->SetHiKeyTime(2.0f);
  world->SetSceneRoots(root, nullptr, nullptr, nullptr);
  const uint32_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  // Below 2000 the remainder would equal the time itself, and the test could not show that the
  // time is folded into the key range.
  ASSERT_GE(now, 2000u) << "a server time past one key range";
  Kt::Stream notice = Notice(Join({kFlags, kOneStone, kNoOwnerNoUnits, kOneEvent, kNoObjects, kDynamic5, kNoTriggers,
                                   kEnvironment4, kNoRealmEvents, kNoGates}));
  lwWorld(world.get()).ApplyMapLoaded(notice);
  // The server time is in milliseconds and the phase in seconds. A time of 7300 would leave 7300 %
  // 2000 = 1300, so a phase of 1.3.
  EXPECT_FLOAT_EQ(door->GetPhase(), static_cast<float>(now % 2000) / 1000.0f);
}
