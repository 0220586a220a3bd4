#pragma once
// The test program's core centre, a test server on it with the demo files of
// a test, and clients that talk to it over the loopback address through
// connectors of the same centre: enciphered sessions that import the key
// block of the server's first packet, as the client program does.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "net/core/CCoreCenter.h"
#include "net/core/SESSION_KEY.h"
#include "rules/items/QdItemChangeEvent.h"
#include "testing/TempDir.h"
#include "tools/testserver/LoginRoad.h"
#include "tools/testserver/RoadLog.h"
#include "tools/testserver/TestServer.h"

namespace roadtest {

using Bytes = std::vector<uint8_t>;
constexpr auto kRoadWait = std::chrono::seconds(10);
constexpr auto kLogWait = std::chrono::seconds(5);

Tesk::CCoreCenter& Centre();
// The folder of the centre's log files.
const std::string& CoreLogFolder();

// The accounts and realms most tests use: account "ab" with password "x" and
// the character "Aldric" (class 1) in slot 2, account "Other" with password
// "other", account "Leak" with password "Zq9pa55word"; realm 1 "R1" with
// channels 1 "C1" (100/10) and 2 "C2" (100/50). Every character in a
// character list is a 34-byte unit record: type, GUID, flags, class, seed
// and record value.
extern const char* const kDemoAccountsXml;
extern const char* const kDemoRealmsXml;
// Account "ab" with Aldric, as above, and account "Other" whose first
// character, Mirelle (class 2), is the walker of a test's walker.xml.
extern const char* const kWalkerAccountsXml;
// Mirelle standing still beside the player for a minute.
extern const char* const kStillWalkerXml;
// The slime (class 6000001, level 3, 300 HP, striking back with 600000101
// every second, 30 experience, its body lying 50 ms, 100 units a second) on (-100, 200, 26):
// 50 ms after the player's first action request it runs left (13112, action
// 100000201), at 100 ms it turns right on (-300, 200, 26) (13117), at 150 ms
// it is put on (0, 350, 26) (63).
extern const char* const kDemoMonsterXml;
// The skills, installed for the whole program: 101000101 of class 1 (range
// 80, cool time 600 ms, power 12), 102000101 of class 2 (range 300, 1200
// ms, power 18) and the slime's 600000101 (range 60, 1000 ms, power 8).
extern const char* const kDemoSkillsXml;
// The levels of the classes: Aldric (class 1, level 3) has 120 HP at his
// level, reaches level 4 with 30 experience (one kill) and has 150 HP
// there; level 5 needs 90. Class 1 has 90 HP at level 1; class 2 80 at
// level 1 (a magician's first) and 999 at level 4, reached with 10.
extern const char* const kDemoLevelsXml;

// A starting bag of one plus stone (item 30002) in the other items' slot 11.
extern const char* const kOneStoneBagXml;

// Further files of the demo map by name ("levels.xml", "walker.xml").
using MapFiles = std::vector<std::pair<std::string, std::string>>;

// The road of a test server on the files written to the folder: a monster
// on the demo map when its file is given, the other map files as given;
// its limits and clock as given. Null, with the failure added, when a file
// does not load.
std::unique_ptr<testserver::LoginRoad> MakeRoad(const std::string& folder, testserver::RoadLog& log,
                                                const std::string& accountsXml, const std::string& realmsXml,
                                                const std::string& monsterXml, const testserver::ServerLimits& limits,
                                                testserver::RoadClock clock, const MapFiles& mapFiles = {});

// A test server on free ports, with the files written to a folder of its own;
// a monster on the demo map when its file is given, the other map files as
// given; its limits and clock as given.
class RoadServer {
 public:
  explicit RoadServer(const std::string& accountsXml = kDemoAccountsXml, const std::string& realmsXml = kDemoRealmsXml,
                      const std::string& monsterXml = "",
                      const testserver::ServerLimits& limits = testserver::ServerLimits(),
                      testserver::RoadClock clock = &testserver::SteadyMilliseconds, const MapFiles& mapFiles = {});
  bool Started() const { return m_bStarted; }
  const Tesk::tagAddress& LoginAddress() const { return m_pkServer->LoginAddress(); }
  const Tesk::tagAddress& SwitchAddress() const { return m_pkServer->SwitchAddress(); }
  std::vector<std::string> LogLines() const { return m_kLog.Lines(); }
  // True once a log line holds the text, or that many lines do (waits a
  // few seconds).
  bool Logged(const std::string& text, size_t times = 1) const;
  // True when no log line so far holds the text (waits for nothing).
  bool NeverLogged(const std::string& text) const;

 private:
  vtest::TempDir m_kFolder;
  testserver::RoadLog m_kLog{nullptr};
  std::unique_ptr<testserver::LoginRoad> m_pkRoad;
  std::unique_ptr<testserver::TestServer> m_pkServer;
  bool m_bStarted = false;
};

// One client connection, seen from the client's side: every packet it
// received (the key block included) and whether the server closed it.
struct ClientSession {
  std::vector<Bytes> received;
  bool closed = false;
};

// A connector whose sessions play the client.
class RoadClient {
 public:
  RoadClient();
  ~RoadClient();
  RoadClient(const RoadClient&) = delete;
  RoadClient& operator=(const RoadClient&) = delete;

  // Connects and waits for the key block; false when it does not come.
  bool Connect(const Tesk::tagAddress& address, Tesk::SESSION_KEY& key);
  // Sends a body (its 16-bit type first).
  bool Send(const Tesk::SESSION_KEY& key, const Bytes& body);
  // Waits for the session's next packet; false when none comes.
  bool Next(const Tesk::SESSION_KEY& key, Bytes& body);
  // Waits for the session's next packet of the type, passing over at most
  // 64 others; false when none comes.
  bool NextOfType(const Tesk::SESSION_KEY& key, uint16_t type, Bytes& body);
  // Waits for the server to close the session.
  bool WaitClosed(const Tesk::SESSION_KEY& key);
  // Nothing more arrived within a short wait.
  bool Quiet(const Tesk::SESSION_KEY& key);

  static void OnConnect(Tesk::CSession_Base* session);
  static void OnRecv(Tesk::CSession_Base* session, Kt::Stream* packet);
  static void OnDisconnect(Tesk::CSession_Base* session);

 private:
  ClientSession& SessionOf(const Tesk::SESSION_KEY& key);

  Kt::GUID m_kWorker;
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  std::map<Kt::GUID, ClientSession> m_kSessions;  // by session GUID
  std::map<Kt::GUID, size_t> m_kTaken;            // packets already handed out
};

// Offsets in a player's own-form record without effects: the unit record
// (type, GUID, flags, class, an empty effect list of accept key and count,
// two abilities, seed, record value: 50 bytes), identity 8, second GUID 16,
// play-time block 46, then the position, the member GUID and the base record
// opening with the character's GUID and class.
constexpr size_t kUnitGuidAt = 4;
constexpr size_t kFlagsAt = 20;
constexpr size_t kUnitClassAt = 22;
constexpr size_t kEffectCountAt = 30;
constexpr size_t kPositionAt = 120;
constexpr size_t kBaseGuidAt = 148;
constexpr size_t kBaseClassAt = 164;
constexpr size_t kRecordMin = 168;
// Offsets in a player's public-form record, the one other players are
// shown: the head (the unit record, the identity, the second GUID and the
// play-time record as this form writes them: 128 bytes), the member GUID,
// the character's GUID, the party, guild and couple GUIDs, the kind byte,
// then the name; after the name abilities 3 and 4, the class, the level and
// ability 568 (13 bytes), the position, the seven look slots, ability 5,
// the public value, ability 114 and four flag bytes (41 bytes), then the
// hit points.
constexpr size_t kPublicCharacterGuidAt = 144;
constexpr size_t kPublicNameAt = 209;
inline size_t PublicPositionAt(size_t nameUnits) { return kPublicNameAt + 4 + 2 * nameUnits + 13; }
inline size_t PublicHitPointsAt(size_t nameUnits) { return PublicPositionAt(nameUnits) + 12 + 41; }

// A test name of a case's words, each blank an underscore.
std::string CaseName(const char* what);

// The 16-bit type of a body.
uint16_t TypeOf(const Bytes& body);
// A fixture of tools/testserver/tests/data.
Bytes RoadFixture(const std::string& name);
Bytes Join(Bytes first, const Bytes& second);
Bytes GuidBytes(const Kt::GUID& guid);
// An ASCII text as it travels: a 32-bit count of UTF-16 units, then the units.
Bytes Wide(const std::string& text);
// The GUID of 16 bytes as they travel; null for other sizes.
Kt::GUID GuidOf(const Bytes& bytes);
// Empty when the bytes end before the slice does.
Bytes Slice(const Bytes& bytes, size_t at, size_t count);
// Whether the bytes hold the part anywhere.
bool Holds(const Bytes& bytes, const Bytes& part);

// The one event of an item change (12348, its type first), read as the
// client reads it; false for another packet, another count of events or a
// short event.
bool ReadOnlyItemChange(const Bytes& change, QdItemChangeEvent& event);

// The three floats as they travel.
Bytes FloatBytes(float x, float y, float z);
// A notice of a unit the server moves, behind its type and GUID: the action
// (13112): enabled, the codes, its place (x, y, 26) 25 lower, the term, the
// action, the instance, parameter 0, the time stamp, unit state 0, extra
// value 0, no unit position, no results, no action packet; the direction
// update (13117): the codes, term 0, its place.
Bytes UnitActionRest(uint8_t codes, float x, float y, uint32_t action, uint32_t instance, uint32_t stamp,
                     uint32_t term = 0);
Bytes UnitTurnRest(uint8_t codes, float x, float y);

// 12428 as the map entry sends it: one NPC, the guide of w_demo_01
// (6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01), with one quest, 1001, in state 1
// (offered), value 0.
Bytes GuideOffer();

// Account "ab" (or the account of the log-in fixtures named: "other_other"
// logs in "Other" with "other") walks the road on fresh sessions to its
// first character standing on the demo map: the map-entry notice and the
// guide's offer taken, the map ready sent. With a catalogue, the packet
// after the switch log-in's answer is taken into it. False when a step's
// answer is not the one expected.
bool WalkToDemoMap(RoadClient& client, const Tesk::tagAddress& login, const Tesk::tagAddress& switchAddress,
                   Tesk::SESSION_KEY& switchSession, Kt::GUID& character, Bytes& mapEntry,
                   Bytes* catalogue = nullptr, const std::string& account = "ab_x");

// The player's guild GUID in the map entry: the own record holds the
// player's GUID in the unit record and again at the base record's start,
// the guild's 52 bytes into that. Empty when no such record.
Bytes GuildInEntry(const Bytes& mapEntry, const Kt::GUID& player);

// A text as it travels, in hex: its count of units, then the units (ASCII
// here).
std::string UnitBytes(const std::string& text);

// 17401 of the demo's event quest: running, with the player's state,
// complete or not; its six texts; one asked item, 20001, three of it; no
// rewards, no money.
Bytes EventQuestState(bool complete);

}  // namespace roadtest
