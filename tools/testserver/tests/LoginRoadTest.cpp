// The log-in road against the test server over the loopback address: every
// body sent and expected is a hand-made fixture, or is checked field by field
// where it holds keys and ports chosen at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The address as the hand-over carries it: 127.0.0.1 as stored, then the port.
Bytes LoopbackAddress(uint16_t port) { return {0x7f, 0x00, 0x00, 0x01, uint8_t(port), uint8_t(port >> 8)}; }

// A character of a character list: its unit record's GUID and class, and
// where its own record places it.
struct ListedCharacter {
  Kt::GUID guid;
  int32_t classNo = 0;
  float position[3] = {0.0f, 0.0f, 0.0f};
};


template <typename T>
T FieldAt(const uint8_t* record, size_t at) {
  T value{};
  std::memcpy(&value, record + at, sizeof(value));
  return value;
}

// Reads a character list: the count, the unit records in the player's own
// form (the same size for every demo character: fixed names, nothing worn),
// read at their field offsets; then the fixed tail.
bool ReadCharacterList(const Bytes& body, std::vector<ListedCharacter>& out) {
  if (TypeOf(body) != 4120 || body.size() < 6) return false;
  uint32_t count = 0;
  std::memcpy(&count, &body[2], 4);
  const Bytes tail = RoadFixture("character_list_tail.hex");
  if (body.size() < 6 + tail.size()) return false;
  const size_t records = body.size() - 6 - tail.size();
  if (count == 0 ? records != 0 : records % count != 0) return false;
  const size_t recordSize = count == 0 ? 0 : records / count;
  if (count != 0 && recordSize < kRecordMin) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* unit = &body[6 + i * recordSize];
    ListedCharacter character;
    character.guid = FieldAt<Kt::GUID>(unit, kUnitGuidAt);
    character.classNo = FieldAt<int32_t>(unit, kUnitClassAt);
    for (size_t axis = 0; axis < 3; ++axis) character.position[axis] = FieldAt<float>(unit, kPositionAt + 4 * axis);
    if (FieldAt<uint32_t>(unit, 0) != 1 || FieldAt<uint16_t>(unit, kFlagsAt) != 1 ||
        FieldAt<uint32_t>(unit, kEffectCountAt) != 0) {
      return false;
    }
    if (std::memcmp(unit + kBaseGuidAt, unit + kUnitGuidAt, sizeof(Kt::GUID)) != 0 ||
        FieldAt<int32_t>(unit, kBaseClassAt) != character.classNo) {
      return false;
    }
    out.push_back(character);
  }
  return Slice(body, body.size() - tail.size(), tail.size()) == tail;
}

// What the steps of a road learn and use later.
struct RoadState {
  RoadServer& server;
  Tesk::SESSION_KEY login;
  Tesk::SESSION_KEY switchSession;
  Bytes switchKey;
  std::vector<ListedCharacter> characters;
};

enum class Side { Login, Switch };

// One step: what is sent on which session, the type of the answer (0: none
// comes), and the check of the answer's body.
struct RoadStep {
  const char* what;
  Side side;
  std::function<Bytes(const RoadState&)> send;
  uint16_t answer;
  std::function<void(const Bytes&, RoadState&)> check;
};

std::function<Bytes(const RoadState&)> Sends(const std::string& fixture) {
  return [fixture](const RoadState&) { return RoadFixture(fixture); };
}

std::function<void(const Bytes&, RoadState&)> Equals(const Bytes& expected) {
  return [expected](const Bytes& body, RoadState&) { EXPECT_EQ(body, expected); };
}

std::function<void(const Bytes&, RoadState&)> EqualsFixture(const std::string& fixture) {
  return Equals(RoadFixture(fixture));
}

// The hand-over: the echoed record, the session pair, the client's loopback
// address, the fixed middle, the switch address and a fresh switch key.
void CheckHandOver(const Bytes& body, RoadState& state) {
  const Bytes head = RoadFixture("hand_over_head.hex");
  const Bytes middle = RoadFixture("hand_over_middle.hex");
  ASSERT_EQ(body.size(), head.size() + 32 + 6 + middle.size() + 6 + 16);
  EXPECT_EQ(Slice(body, 0, head.size()), head);
  size_t at = head.size() + 32;
  EXPECT_EQ(Slice(body, at, 4), Slice(LoopbackAddress(0), 0, 4));
  at += 6;
  EXPECT_EQ(Slice(body, at, middle.size()), middle);
  at += middle.size();
  EXPECT_EQ(Slice(body, at, 6), LoopbackAddress(state.server.SwitchAddress().Port));
  at += 6;
  state.switchKey = Slice(body, at, 16);
  EXPECT_NE(state.switchKey, Bytes(16, 0));
}

std::function<void(const Bytes&, RoadState&)> ListsClasses(std::vector<int32_t> classes) {
  return [classes](const Bytes& body, RoadState& state) {
    state.characters.clear();
    ASSERT_TRUE(ReadCharacterList(body, state.characters));
    std::vector<int32_t> listed;
    for (const ListedCharacter& character : state.characters) {
      listed.push_back(character.classNo);
      EXPECT_EQ(character.position[0], 0.0f);
      EXPECT_EQ(character.position[1], 0.0f);
      EXPECT_EQ(character.position[2], 0.0f);
    }
    EXPECT_EQ(listed, classes);
  };
}

Bytes RealmListAs(uint8_t low, uint8_t high) {
  Bytes list = RoadFixture("realm_list.hex");
  list[0] = low;
  list[1] = high;
  return list;
}

// Runs the steps in order; the key blocks are taken when the sessions open.
void RunRoad(RoadClient& client, RoadState& state, const std::vector<RoadStep>& steps) {
  for (const RoadStep& step : steps) {
    SCOPED_TRACE(step.what);
    const Tesk::SESSION_KEY& key = step.side == Side::Login ? state.login : state.switchSession;
    ASSERT_TRUE(client.Send(key, step.send(state)));
    if (step.answer == 0) {
      EXPECT_TRUE(client.Quiet(key));
      continue;
    }
    Bytes body;
    ASSERT_TRUE(client.Next(key, body));
    ASSERT_EQ(TypeOf(body), step.answer);
    if (step.check) step.check(body, state);
  }
}

void CheckKeyBlock(RoadClient& client, const Tesk::SESSION_KEY& key) {
  Bytes block;
  ASSERT_TRUE(client.Next(key, block));
  const Bytes head = RoadFixture("key_block_head.hex");
  EXPECT_EQ(Slice(block, 0, head.size()), head);
  EXPECT_EQ(block.size(), head.size() + 118);
}

// Opens a session and takes its key block.
void OpenRoadSession(RoadClient& client, const Tesk::tagAddress& address, Tesk::SESSION_KEY& key) {
  ASSERT_TRUE(client.Connect(address, key));
  CheckKeyBlock(client, key);
}

// Logs account "ab" in and takes the hand-over to realm 1, channel 2.
void ReachHandOver(RoadClient& client, RoadState& state) {
  OpenRoadSession(client, state.server.LoginAddress(), state.login);
  RunRoad(client, state,
          {{"log in", Side::Login, Sends("try_login_ab_x.hex"), 13901, EqualsFixture("realm_list.hex")},
           {"connect", Side::Login, Sends("connect_realm1_channel2.hex"), 10, CheckHandOver}});
}

Bytes SwitchLogin(const RoadState& state) { return Join(RoadFixture("switch_login_ab_x_head.hex"), state.switchKey); }

TEST(LoginRoadTest, TheWholeRoadFromLogInToTheDemoMap) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  ReachHandOver(client, state);
  RunRoad(client, state,
          {{"channels", Side::Login, Sends("channel_request_realm1.hex"), 13902, Equals(RealmListAs(0x4e, 0x36))},
           {"back to the realms", Side::Login,
            [](const RoadState&) {
              return Bytes{0x4f, 0x36};
            },
            13901, EqualsFixture("realm_list.hex")},
           {"connect again", Side::Login, Sends("connect_realm1_channel2.hex"), 10, CheckHandOver}});

  OpenRoadSession(client, server.SwitchAddress(), state.switchSession);
  const auto withFirst = [](const std::string& fixture) {
    return [fixture](const RoadState& state) {
      return Join(Join(RoadFixture(fixture), GuidBytes(state.characters.at(0).guid)), {0x01});
    };
  };
  const auto deleteSecond = [](const RoadState& state) {
    return Join(Bytes{0x13, 0x10}, GuidBytes(state.characters.at(1).guid));
  };
  RunRoad(
      client, state,
      {{"switch log-in", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")},
       {"characters", Side::Switch, Sends("character_list_request.hex"), 4120, ListsClasses({1})},
       {"create", Side::Switch, Sends("create_bryn.hex"), 4120, ListsClasses({1, 3})},
       {"taken name", Side::Switch, Sends("check_name_bryn.hex"), 4123, EqualsFixture("name_taken_bryn.hex")},
       {"twelve units", Side::Switch, Sends("check_name_twelve.hex"), 4123, EqualsFixture("name_refused_twelve.hex")},
       {"create again", Side::Switch, Sends("create_bryn.hex"), 4120, ListsClasses({1, 3})},
       {"slot", Side::Switch,
        [](const RoadState& state) {
          return Join(Join(Bytes{0xd1, 0x52}, GuidBytes(state.characters.at(0).guid)), {0x05, 0, 0, 0});
        },
        0, nullptr},
       {"start no character", Side::Switch,
        [](const RoadState&) { return Join(Join(RoadFixture("select_head.hex"), Bytes(16, 0)), {0x00}); }, 4131,
        EqualsFixture("start_refused.hex")},
       {"delete", Side::Switch, deleteSecond, 4116,
        [](const Bytes& body, RoadState& state) {
          EXPECT_EQ(body, Join(Bytes{0x14, 0x10, 0x01}, GuidBytes(state.characters.at(1).guid)));
        }},
       {"characters again", Side::Switch, Sends("character_list_request.hex"), 4120, ListsClasses({1})},
       {"start", Side::Switch, withFirst("select_head.hex"), 13010,
        [](const Bytes& body, RoadState& state) {
          EXPECT_EQ(body, Join(RoadFixture("map_move_head.hex"), GuidBytes(state.characters.at(0).guid)));
        }}});
  // The map-entry notice follows: its head, the character's record (type,
  // GUID, own form; its base record with the class), the empty lists and
  // the mission alarm's values.
  Bytes loaded;
  ASSERT_TRUE(client.Next(state.switchSession, loaded));
  const Bytes head = RoadFixture("map_loaded_head.hex");
  const Bytes tail = RoadFixture("map_loaded_tail.hex");
  ASSERT_GT(loaded.size(), head.size() + 22 + tail.size());
  EXPECT_EQ(Slice(loaded, 0, head.size()), head);
  EXPECT_EQ(Slice(loaded, head.size(), 22),
            Join(Join(Bytes{0x01, 0, 0, 0}, GuidBytes(state.characters.at(0).guid)), {0x01, 0x00}));
  EXPECT_EQ(Slice(loaded, loaded.size() - tail.size(), tail.size()), tail);
  // Then the guide's offer of the demo quest.
  Bytes offer;
  ASSERT_TRUE(client.Next(state.switchSession, offer));
  EXPECT_EQ(offer, GuideOffer());
  RunRoad(client, state, {{"map ready", Side::Switch, [](const RoadState&) { return Bytes{0x0e, 0x53}; }, 0, nullptr}});
  // On the map the player's action requests are logged, not answered.
  RunRoad(client, state,
          {{"run", Side::Switch,
            [](const RoadState& road) {
              return Join(Join(Bytes{0x36, 0x33}, GuidBytes(road.characters.at(0).guid)),
                          RoadFixture("action_request_run_rest.hex"));
            },
            0, nullptr}});
  EXPECT_TRUE(server.Logged("13110: action 100000201 of " + MB(state.characters.at(0).guid.str()) +
                            " enable 1 direction 2 start (1.5, -2.0, 3.0)"));

  // The switch log-in ended the log-in session.
  EXPECT_TRUE(client.WaitClosed(state.login));
  EXPECT_TRUE(server.Logged("moved to slot 5"));
  const std::vector<std::string> lines = server.LogLines();
  const std::vector<std::string> order = {" 18: account ab logged in", " 3: realm 1 channel 2",
                                          " 11: account ab accepted", " 4132: character list sent (4120)",
                                          " 4128: no such character", " 4128: character Aldric enters w_demo_01",
                                          " 21262: map ready"};
  size_t next = 0;
  for (const std::string& line : lines) {
    if (next < order.size() && line.find(order[next]) != std::string::npos) ++next;
  }
  EXPECT_EQ(next, order.size()) << "the log does not show the road in order";
}

// With a monster the map-entry notice lists it after the character, and its
// scripted steps come once the player's first action request arrives: the
// action notice, the direction update and the position change, each built
// from the monster's file. Every body the switch session receives after its
// log-in is logged in hex.
TEST(LoginRoadTest, TheMonsterComesWithTheMapAndItsStepsFollowThePlayersFirstRequest) {
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, kDemoMonsterXml);
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  ReachHandOver(client, state);
  OpenRoadSession(client, server.SwitchAddress(), state.switchSession);
  RunRoad(client, state,
          {{"switch log-in", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")},
           {"characters", Side::Switch, Sends("character_list_request.hex"), 4120, ListsClasses({1})},
           {"start", Side::Switch,
            [](const RoadState& road) {
              return Join(Join(RoadFixture("select_head.hex"), GuidBytes(road.characters.at(0).guid)), {0x01});
            },
            13010, nullptr}});
  Bytes loaded;
  ASSERT_TRUE(client.Next(state.switchSession, loaded));
  const Bytes head = RoadFixture("map_loaded_two_units_head.hex");
  Bytes record = RoadFixture("monster_record.hex");
  const Bytes tailBytes = RoadFixture("map_loaded_tail.hex");
  const size_t tail = tailBytes.size();
  ASSERT_GT(loaded.size(), head.size() + record.size() + tail);
  EXPECT_EQ(Slice(loaded, 0, head.size()), head);
  EXPECT_EQ(Slice(loaded, head.size(), 20), Join(Bytes{0x01, 0, 0, 0}, GuidBytes(state.characters.at(0).guid)));
  const size_t monsterAt = loaded.size() - tail - record.size();
  const Bytes monsterGuid = Slice(loaded, monsterAt + 4, 16);
  EXPECT_NE(monsterGuid, Bytes(16, 0));
  // The GUID (twice) and the random seed are the server's own.
  std::copy(monsterGuid.begin(), monsterGuid.end(), record.begin() + 4);
  std::copy(monsterGuid.begin(), monsterGuid.end(), record.begin() + 54);
  std::copy(loaded.begin() + long(monsterAt + 42), loaded.begin() + long(monsterAt + 46), record.begin() + 42);
  EXPECT_EQ(Slice(loaded, monsterAt, record.size()), record);
  EXPECT_EQ(Slice(loaded, loaded.size() - tail, tail), tailBytes);
  Bytes offer;
  ASSERT_TRUE(client.Next(state.switchSession, offer));
  EXPECT_EQ(offer, GuideOffer());

  // The map-ready answer does not start the steps; the player's first
  // request does.
  RunRoad(client, state, {{"map ready", Side::Switch, [](const RoadState&) { return Bytes{0x0e, 0x53}; }, 0, nullptr}});
  const Bytes request = Join(GuidBytes(state.characters.at(0).guid), RoadFixture("action_request_run_rest.hex"));
  ASSERT_TRUE(client.Send(state.switchSession, Join(Bytes{0x36, 0x33}, request)));
  const std::vector<Bytes> steps = {
      Join(Join(Bytes{0x38, 0x33}, monsterGuid), RoadFixture("monster_run_notice.hex")),
      Join(Join(Bytes{0x3d, 0x33}, monsterGuid), RoadFixture("monster_turn_notice.hex")),
      Join(Join(Bytes{0x3f, 0x00, 0x00}, monsterGuid), RoadFixture("monster_place_point.hex"))};
  for (const Bytes& expected : steps) {
    SCOPED_TRACE(TypeOf(expected));
    Bytes step;
    ASSERT_TRUE(client.Next(state.switchSession, step));
    EXPECT_EQ(step, expected);
  }
  EXPECT_TRUE(client.Quiet(state.switchSession)) << "the steps come once";
  std::string hex;
  for (uint8_t byte : request) {
    static const char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  EXPECT_TRUE(server.Logged("switch#1 13110: body " + hex));
  EXPECT_TRUE(server.Logged("13110: the monster's 3 steps follow"));
}

TEST(LoginRoadTest, AWrongPasswordGivesARefusalAndNoRealmList) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  OpenRoadSession(client, server.LoginAddress(), state.login);
  Bytes wrong = RoadFixture("try_login_ab_x.hex");
  wrong[14] = 'y';  // password "y"
  Bytes withToken = Join(RoadFixture("try_login_ab_x.hex"), {0x01, 0, 0, 0, 't', 0});
  withToken[14] = 'z';
  RunRoad(client, state,
          {{"wrong password", Side::Login, [wrong](const RoadState&) { return wrong; }, 23,
            EqualsFixture("refusal_wrong_login.hex")},
           {"realms before a log-in", Side::Login, Sends("channel_request_realm1.hex"), 0, nullptr}});
  // A realm request before a log-in is not expected: that session closes.
  EXPECT_TRUE(client.WaitClosed(state.login));

  // Each refusal is answered with 23 and no realm list; after three, the
  // next packet closes the session unanswered.
  RoadState again{server, {}, {}, {}, {}};
  OpenRoadSession(client, server.LoginAddress(), again.login);
  const RoadStep refused{"wrong password with a token", Side::Login,
                         [withToken](const RoadState&) { return withToken; }, 23,
                         EqualsFixture("refusal_wrong_login.hex")};
  RunRoad(client, again, {refused, refused, refused});
  ASSERT_TRUE(client.Send(again.login, RoadFixture("try_login_ab_x.hex")));
  EXPECT_TRUE(client.WaitClosed(again.login));
  EXPECT_TRUE(server.Logged("closed after 3 refusals"));
}

TEST(LoginRoadTest, ASwitchKeyWorksOnceAndForItsAccountOnly) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  ReachHandOver(client, state);

  // The key of account "ab" presented as account "Other".
  Bytes otherAccount = SwitchLogin(state);
  const Bytes other = {0x05, 0, 0, 0, 'O', 0, 't', 0, 'h', 0, 'e', 0, 'r', 0};
  otherAccount.erase(otherAccount.begin() + 2, otherAccount.begin() + 2 + 8);
  otherAccount.insert(otherAccount.begin() + 2, other.begin(), other.end());
  RoadState wrongAccount = state;
  OpenRoadSession(client, server.SwitchAddress(), wrongAccount.switchSession);
  RunRoad(client, wrongAccount,
          {{"someone else's key", Side::Switch, [otherAccount](const RoadState&) { return otherAccount; }, 12,
            EqualsFixture("switch_refused.hex")}});

  OpenRoadSession(client, server.SwitchAddress(), state.switchSession);
  RunRoad(client, state, {{"first use", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")}});

  RoadState second = state;
  OpenRoadSession(client, server.SwitchAddress(), second.switchSession);
  RunRoad(client, second, {{"second use", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_refused.hex")}});
}

TEST(LoginRoadTest, AMalformedOrUnexpectedPacketClosesOnlyItsSession) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  ReachHandOver(client, state);
  OpenRoadSession(client, server.SwitchAddress(), state.switchSession);
  RunRoad(client, state, {{"switch log-in", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")}});

  // A second client on the road, untouched by the first one's faults.
  RoadState bystander{server, {}, {}, {}, {}};
  OpenRoadSession(client, server.LoginAddress(), bystander.login);
  RunRoad(client, bystander,
          {{"log in", Side::Login, Sends("try_login_ab_x.hex"), 13901, EqualsFixture("realm_list.hex")}});

  struct Fault {
    const char* what;
    Side side;
    Bytes body;
    const char* logged;
  };
  const std::vector<Fault> faults = {
      {"a text count past the end", Side::Switch, RoadFixture("check_name_past_end.hex"), " 4122: closed: malformed"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    ASSERT_TRUE(client.Send(state.switchSession, fault.body));
    EXPECT_TRUE(client.WaitClosed(state.switchSession));
    EXPECT_TRUE(server.Logged(fault.logged));
  }
  RunRoad(client, bystander,
          {{"still served", Side::Login, Sends("channel_request_realm1.hex"), 13902, Equals(RealmListAs(0x4e, 0x36))}});
}

// Each case opens a fresh log-in session, logs in when asked and sends one
// bad body, which must close that session and log why.
struct BadBodyCase {
  const char* what;
  bool logIn;
  Bytes body;
  const char* logged;
};

TEST(LoginRoadTest, EveryBadBodyClosesItsSessionWithALogLine) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  Bytes shortLogin = RoadFixture("try_login_ab_x.hex");
  shortLogin.pop_back();
  Bytes longId = RoadFixture("try_login_ab_x.hex");
  longId[2] = 0xff;  // an ID of 255 units in a body of 84 bytes
  Bytes trailing = RoadFixture("try_login_ab_x.hex");
  trailing.push_back(0x00);
  const std::vector<BadBodyCase> cases = {
      {"a log-in record cut short", false, shortLogin, " 18: closed: malformed"},
      {"an ID count past the end", false, longId, " 18: closed: malformed"},
      {"a stray byte after the record", false, trailing, " 18: closed: malformed"},
      {"a packet without a type", false, {0x12}, "closed: a packet without a type"},
      {"a switch log-in on the log-in session", false, RoadFixture("switch_login_ab_x_head.hex"),
       " 11: closed: not expected"},
      {"a second log-in", true, RoadFixture("try_login_ab_x.hex"), " 18: closed: not expected"},
      {"an unknown realm", true, {0x50, 0x36, 0x07, 0x00}, " 13904: closed: malformed"},
      {"an unknown channel", true, {0x03, 0x00, 0x01, 0x00, 0x09, 0x00}, " 3: closed: malformed"},
      {"a realm request cut short", true, {0x50, 0x36, 0x01}, " 13904: closed: malformed"},
      {"a body behind the realm-list request", true, {0x4f, 0x36, 0x00}, " 13903: closed: malformed"},
  };
  RoadClient client;
  for (const BadBodyCase& bad : cases) {
    SCOPED_TRACE(bad.what);
    RoadState state{server, {}, {}, {}, {}};
    OpenRoadSession(client, server.LoginAddress(), state.login);
    if (bad.logIn) {
      RunRoad(client, state,
              {{"log in", Side::Login, Sends("try_login_ab_x.hex"), 13901, EqualsFixture("realm_list.hex")}});
    }
    ASSERT_TRUE(client.Send(state.login, bad.body));
    EXPECT_TRUE(client.WaitClosed(state.login));
    EXPECT_TRUE(server.Logged(bad.logged));
  }
}

// Logs account "ab" in on a fresh pair of sessions and stands its character
// on the demo map: the map-entry notice taken (kept when asked for), the
// map ready sent.
void EnterDemoMap(RoadClient& client, RoadState& state, Bytes* notice = nullptr) {
  ReachHandOver(client, state);
  OpenRoadSession(client, state.server.SwitchAddress(), state.switchSession);
  RunRoad(client, state,
          {{"switch log-in", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")},
           {"characters", Side::Switch, Sends("character_list_request.hex"), 4120, ListsClasses({1})},
           {"start", Side::Switch,
            [](const RoadState& road) {
              return Join(Join(RoadFixture("select_head.hex"), GuidBytes(road.characters.at(0).guid)), {0x01});
            },
            13010, nullptr}});
  Bytes loaded;
  ASSERT_TRUE(client.Next(state.switchSession, loaded));
  ASSERT_EQ(TypeOf(loaded), 13011);
  if (notice != nullptr) *notice = loaded;
  Bytes offer;
  ASSERT_TRUE(client.Next(state.switchSession, offer));
  ASSERT_EQ(offer, GuideOffer());
  RunRoad(client, state, {{"map ready", Side::Switch, [](const RoadState&) { return Bytes{0x0e, 0x53}; }, 0, nullptr}});
}

// The character's record carries its maximum of hit points, its level's
// of the levels' file, in its class record; read as the client reads it,
// the player stands alive at 120 of 120 once the maximum is asked (with a
// maximum of 0 the first question left it no hit points, dead).
TEST(LoginRoadTest, TheMapEntryRecordGivesThePlayerItsMaximumOfHitPoints) {
  // Aldric is of class 1 at level 3.
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                    {{"levels.xml", kDemoLevelsXml}});
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  Bytes notice;
  EnterDemoMap(client, state, &notice);
  // The party GUID (none), then the class record: maximum HP 120, maximum
  // MP, the two regenerations, abilities 7191 and 7201, the five base
  // values (the last the movement speed, 150), the seven mapped ones,
  // 7311 and 507.
  Bytes classRecord = Join(Bytes(16, 0x00), {0x78, 0x00, 0x00, 0x00});
  classRecord = Join(classRecord, Bytes(12 + 4 + 8, 0x00));
  classRecord = Join(classRecord, {0x96, 0x00});
  classRecord = Join(classRecord, Bytes(14 + 2 + 4, 0x00));
  ASSERT_EQ(classRecord.size(), 16u + 50u);
  EXPECT_NE(std::search(notice.begin(), notice.end(), classRecord.begin(), classRecord.end()), notice.end());

  // The unit list from its count on, as the map entry reads it.
  const size_t countAt = RoadFixture("map_loaded_head.hex").size() - 4;
  Kt::Stream stream;
  stream.Push(notice.data() + countAt, notice.size() - countAt);
  UNIT_PTR_ARRAY units;
  units.ReadFromPacket(stream, false);
  ASSERT_EQ(units.size(), 1u);
  const CUnit& player = *units.front().m_pkUnit;
  EXPECT_EQ(player.GetAbil(7003), 120);
  EXPECT_EQ(player.GetAbil(101), 120);
  EXPECT_TRUE(player.IsAlive());
  units.Clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// An action request of the player with the rest of its body as given.
Bytes PlayerAction(const RoadState& state, const Bytes& rest) {
  return Join(Join(Bytes{0x36, 0x33}, GuidBytes(state.characters.at(0).guid)), rest);
}

// On the map a request is read to its end: targets claimed must be there,
// the extra-data flag is 0 or 1 and nothing follows without it. A bad body,
// or a packet no module takes, closes that session with a log line.
TEST(LoginRoadTest, OnTheMapABadBodyOrAPacketNoModuleTakesClosesTheSession) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  const Bytes run = RoadFixture("action_request_run_rest.hex");
  Bytes claims255 = run;
  claims255[claims255.size() - 2] = 0xff;  // 255 targets, then only the flag
  Bytes oneTargetMissing = run;
  oneTargetMissing[oneTargetMissing.size() - 2] = 0x01;
  oneTargetMissing.insert(oneTargetMissing.end() - 1, 16, 0xab);  // 16 of its 17 bytes
  Bytes flagTwo = run;
  flagTwo.back() = 0x02;
  Bytes strayByte = Join(run, {0x00});
  Bytes enableTwo = run;
  enableTwo[0] = 0x02;
  const Bytes cutShort = Slice(run, 0, 30);
  struct WorldFault {
    const char* what;
    std::function<Bytes(const RoadState&)> body;
    const char* logged;
  };
  const auto action = [](const Bytes& rest) { return [rest](const RoadState& state) { return PlayerAction(state, rest); }; };
  const std::vector<WorldFault> faults = {
      {"255 targets claimed, none sent", action(claims255), " 13110: closed: malformed body"},
      {"a target cut short", action(oneTargetMissing), " 13110: closed: malformed body"},
      {"an extra-data flag of 2", action(flagTwo), " 13110: closed: malformed body"},
      {"a byte after the flag", action(strayByte), " 13110: closed: malformed body"},
      {"an enable flag of 2", action(enableTwo), " 13110: closed: malformed body"},
      {"a header cut short", action(cutShort), " 13110: closed: malformed body"},
      {"a body behind the map-ready answer", [](const RoadState&) { return Bytes{0x0e, 0x53, 0x00}; },
       " 21262: closed: malformed body"},
      {"a direction update cut short", [](const RoadState&) { return Bytes{0x3c, 0x33, 0x22, 0x78}; },
       " 13116: closed: malformed body"},
      {"a type no module takes", [](const RoadState&) { return Bytes{0x37, 0x33}; },
       " 13111: closed: not expected at this step"},
  };
  RoadClient client;
  for (const WorldFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    RoadState state{server, {}, {}, {}, {}};
    EnterDemoMap(client, state);
    ASSERT_TRUE(client.Send(state.switchSession, fault.body(state)));
    EXPECT_TRUE(client.WaitClosed(state.switchSession));
    EXPECT_TRUE(server.Logged(fault.logged));
  }
}

// A request with its targets and the action's own data is read whole and
// logged; the session goes on.
TEST(LoginRoadTest, ARequestWithTargetsAndExtraDataIsTaken) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  EnterDemoMap(client, state);
  Bytes rest = RoadFixture("action_request_run_rest.hex");
  rest.resize(rest.size() - 2);
  rest = Join(rest, Bytes{0x02});                  // two targets
  rest = Join(rest, Join(Bytes(16, 0x11), {0x00}));  // GUID, shape 0
  rest = Join(rest, Join(Bytes(16, 0x22), {0x03}));  // GUID, shape 3
  rest = Join(rest, Bytes{0x01, 0xde, 0xad});        // extra data: two bytes
  ASSERT_TRUE(client.Send(state.switchSession, PlayerAction(state, rest)));
  EXPECT_TRUE(server.Logged("13110: action 100000201 of " + MB(state.characters.at(0).guid.str())));
  RunRoad(client, state,
          {{"still on the map", Side::Switch, [](const RoadState&) { return Bytes{0x0e, 0x53}; }, 0, nullptr}});
  EXPECT_TRUE(server.Logged(" 21262: map ready"));
  for (const std::string& line : server.LogLines()) EXPECT_EQ(line.find(": closed"), std::string::npos) << line;
}

TEST(LoginRoadTest, TwoClientsAtOnceEachGetTheirOwnAnswers) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient first;
  RoadClient second;
  RoadState one{server, {}, {}, {}, {}};
  RoadState two{server, {}, {}, {}, {}};
  ReachHandOver(first, one);
  ReachHandOver(second, two);
  // The second hand-over replaced the first key of the account.
  EXPECT_NE(one.switchKey, two.switchKey);
  OpenRoadSession(second, server.SwitchAddress(), two.switchSession);
  OpenRoadSession(first, server.SwitchAddress(), one.switchSession);
  RunRoad(first, one, {{"the replaced key", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_refused.hex")}});
  RunRoad(second, two,
          {{"the newest key", Side::Switch, SwitchLogin, 12, EqualsFixture("switch_accepted.hex")},
           {"characters", Side::Switch, Sends("character_list_request.hex"), 4120, ListsClasses({1})}});
  // Only the accepted client's log-in session was closed.
  EXPECT_TRUE(second.WaitClosed(two.login));
  RunRoad(first, one,
          {{"still on the realms", Side::Login, Sends("channel_request_realm1.hex"), 13902,
            Equals(RealmListAs(0x4e, 0x36))}});
}

TEST(LoginRoadTest, ThePasswordAppearsInNoLogLine) {
  RoadServer server;
  ASSERT_TRUE(server.Started());
  RoadClient client;
  RoadState state{server, {}, {}, {}, {}};
  OpenRoadSession(client, server.LoginAddress(), state.login);
  // Account "Leak" logs in with its password, then with a wrong one.
  const std::u16string password = u"Zq9pa55word";
  Bytes login = {0x12, 0x00, 0x04, 0, 0, 0, 'L', 0, 'e', 0, 'a', 0, 'k', 0};
  vtest::PutU32(login, static_cast<uint32_t>(password.size()));
  vtest::PutUtf16(login, password);
  const Bytes fixed = Slice(RoadFixture("try_login_ab_x.hex"), 2 + 8 + 6, 76);
  login = Join(login, fixed);
  RunRoad(client, state, {{"log in", Side::Login, [login](const RoadState&) { return login; }, 13901, nullptr}});
  EXPECT_TRUE(server.Logged("account Leak logged in"));
  for (const std::string& line : server.LogLines()) EXPECT_EQ(line.find("Zq9pa55word"), std::string::npos) << line;
  // Nor does the network core's log, in either text form.
  Bytes wide;
  vtest::PutUtf16(wide, password);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CoreLogFolder())) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = vtest::ReadFile(entry.path().string());
    EXPECT_EQ(bytes.find("Zq9pa55word"), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(std::string(wide.begin(), wide.end())), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace roadtest
