/*
 * Runs a test server and its clients in one process on a single shared core centre, which is
 * started once before the first test. A RoadServer writes its XML texts to a temporary folder,
 * loads them into a road and listens on ports the system picks. A RoadClient registers a connector
 * on the same centre; the network callbacks find it by worker GUID, store each packet under its
 * lock and wake the waiting test. WalkToDemoMap strings these calls into the whole way from log-in
 * to map, checking each answer's type. The remaining functions build or cut packet bytes to
 * compare with what arrived.
 */
#include "tools/testserver/tests/RoadTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagInitCoreDesc.h"
#include "rules/player/QdPlayer.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/DemoRealms.h"
#include "tools/testserver/FightSkills.h"
#include "tools/testserver/RoadPackets.h"

namespace roadtest {

const char* const kDemoAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other"/>
  <ACCOUNT ID="Leak" PASSWORD="Zq9pa55word"/>
</ACCOUNTS>
)";

const char* const kWalkerAccountsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2"/>
  </ACCOUNT>
  <ACCOUNT ID="Other" PASSWORD="other">
    <CHARACTER NAME="Mirelle" CLASS="2" GENDER="2" ELEMENT="3" LEVEL="1" SLOT="1"/>
  </ACCOUNT>
</ACCOUNTS>
)";

const char* const kOneStoneBagXml = R"(<BAG>
  <ITEM NO="30002" KIND="3" SLOT="11" COUNT="1"/>
</BAG>
)";

const char* const kStillWalkerXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="other" X="150" Y="300" Z="26">
  <STOP MS="60000"/>
</WALKER>
)";

const char* const kDemoRealmsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<REALMS>
  <REALM NO="1" NAME="R1" STATE="1">
    <CHANNEL NO="1" NAME="C1" MAX_USERS="100" USERS="10"/>
    <CHANNEL NO="2" NAME="C2" MAX_USERS="100" USERS="50"/>
  </REALM>
</REALMS>
)";

// The attack number matches the slime's skill in kDemoSkillsXml, and the dropped item 20001 is the
// one EventQuestState asks for, so these numbers have to change together.
const char* const kDemoMonsterXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<MONSTER CLASS="6000001" LEVEL="3" HP="300" SPEED="100" ATTACK="600000101" ATTACK_MS="1000" EXPERIENCE="30" BODY_MS="50" RESPAWN_MS="2000" DROP_ITEM="20001" X="-100" Y="200" Z="26">
  <STEP AT="50" PACKET="13112" ACTION="100000201" FACING="1" MOVING="1" X="-100" Y="200" Z="26"/>
  <STEP AT="100" PACKET="13117" FACING="2" MOVING="2" X="-300" Y="200" Z="26"/>
  <STEP AT="150" PACKET="63" X="0" Y="350" Z="26"/>
</MONSTER>
)";

// RoadEnvironment installs these once for the whole program, so a changed number reaches the tests
// of every server. Class 1 also has a slow, strong skill with an effect, 101000301 (4000 ms, power
// 40), and one of longer range, 101000201 (250).
const char* const kDemoSkillsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<SKILLS>
  <SKILL NO="101000101" ACTION="a_fighter_strike" CLASS="1" RANGE="80" COOL_TIME="600" POWER="12"/>
  <SKILL NO="102000101" ACTION="a_magician_bolt" CLASS="2" RANGE="300" COOL_TIME="1200" POWER="18"/>
  <SKILL NO="600000101" ACTION="a_slime_bite" CLASS="0" RANGE="60" COOL_TIME="1000" POWER="8"/>
  <SKILL NO="101000301" ACTION="a_fighter_smash" CLASS="1" RANGE="80" COOL_TIME="4000" POWER="40" EFFECT="10001" EFFECT_TIME="40"/>
  <SKILL NO="101000201" ACTION="a_fighter_wave" CLASS="1" RANGE="250" COOL_TIME="1500" POWER="24"/>
</SKILLS>
)";
// The levels have gaps: class 1 has no row for level 2, and class 2 goes from 1 straight to 4. The
// 30 experience of class 1's level 4 equals what one slime of kDemoMonsterXml gives.
const char* const kDemoLevelsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<LEVELS>
  <LEVEL CLASS="2" LEVEL="1" EXPERIENCE="0" HP="80"/>
  <LEVEL CLASS="2" LEVEL="4" EXPERIENCE="10" HP="999"/>
  <LEVEL CLASS="1" LEVEL="1" EXPERIENCE="0" HP="90"/>
  <LEVEL CLASS="1" LEVEL="3" EXPERIENCE="20" HP="120"/>
  <LEVEL CLASS="1" LEVEL="4" EXPERIENCE="30" HP="150"/>
  <LEVEL CLASS="1" LEVEL="5" EXPERIENCE="90" HP="170"/>
</LEVELS>
)";

namespace {

using namespace std::chrono_literals;

// The one centre of the program, closed at exit while the log still runs.
struct SharedCentre {
  SharedCentre() { started = testserver::StartServerCentre(centre, vtest::Wide(logFolder.Path())); }
  ~SharedCentre() { centre.Close(); }

  // Declared before the centre, so it is built first and destroyed last: the centre's log files
  // have their folder for as long as the centre exists.
  vtest::TempDir logFolder;
  Tesk::CCoreCenter centre;
  bool started = false;
};

SharedCentre& Shared() {
  // Built at the first call, and only once even when threads race to it; its destructor runs at
  // program exit.
  static SharedCentre shared;
  return shared;
}

// Makes the centre on the main thread before the first test runs.
class RoadEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // A fatal failure here leaves SetUp at once, and GoogleTest then runs no tests, so no test
    // meets a centre that did not start.
    ASSERT_TRUE(Shared().started);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().SetKind(UT_PLAYER, TUnitPool<QdPlayer>::Kind());
    // The program's skill definitions, as the server program installs them.
    vtest::TempDir folder;
    // The loader reads from a path, so the text goes through a file. The folder is needed only
    // until the skills are in the vector.
    vtest::WriteFile(folder / "skills.xml", kDemoSkillsXml);
    std::vector<testserver::FightSkill> skills;
    std::string error;
    ASSERT_TRUE(testserver::LoadFightSkills(folder / "skills.xml", skills, error)) << error;
    // The demo character's rune scribing, a manufacture skill.
    ASSERT_TRUE(testserver::InstallFightSkills(skills, {11901}));
  }
};

// Registered while the program's statics are initialised, before the tests are run. GoogleTest
// takes ownership of the environment and deletes it, so nothing here may.
testing::Environment* const kRoadEnvironment = testing::AddGlobalTestEnvironment(new RoadEnvironment);

// The clients by connector GUID, for the callbacks.
struct Clients {
  // Guards byWorker, which the tests' threads change while network callbacks look clients up.
  std::mutex lock;
  // The pointers are not owned: a client enters itself once its connector is registered and takes
  // itself out in its destructor.
  std::map<Kt::GUID, RoadClient*> byWorker;
};

Clients& AllClients() {
  static Clients clients;
  return clients;
}

// Null for a worker that is not entered, and the callbacks then ignore the session.
RoadClient* ClientOf(const Tesk::CSession_Base* session) {
  Clients& clients = AllClients();
  std::lock_guard<std::mutex> guard(clients.lock);
  const auto found = clients.byWorker.find(session->Key.WorkerGuid);
  return found == clients.byWorker.end() ? nullptr : found->second;
}

}  // namespace

Tesk::CCoreCenter& Centre() { return Shared().centre; }

const std::string& CoreLogFolder() { return Shared().logFolder.Path(); }

// Lowest byte first: a body opening 8C 30 gives 0x308C, which is 12428. A body under two bytes
// gives 0 instead of reading past its end.
uint16_t TypeOf(const Bytes& body) { return body.size() < 2 ? 0 : static_cast<uint16_t>(body[0] | body[1] << 8); }

Bytes RoadFixture(const std::string& name) { return vtest::Fixture("tools/testserver/tests/data/" + name); }

// Takes the first part by value, so the caller's own bytes stay as they were.
Bytes Join(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Kt::GUID GuidOf(const Bytes& bytes) {
  Kt::GUID guid;
  if (bytes.size() == sizeof(guid)) std::memcpy(&guid, bytes.data(), sizeof(guid));
  return guid;
}

// The GUID's memory layout is taken as its travelling form, the reverse of GuidOf.
Bytes GuidBytes(const Kt::GUID& guid) {
  Bytes bytes(sizeof(guid));
  std::memcpy(bytes.data(), &guid, sizeof(guid));
  return bytes;
}

Bytes GuildInEntry(const Bytes& mapEntry, const Kt::GUID& player) {
  const Bytes guid = GuidBytes(player);
  // The last byte needed is the guild GUID's end, 52 + 16 = 68 bytes into the base record. A
  // record at 0 therefore needs 148 + 68 = 216 bytes. Adding on the left, instead of subtracting
  // from the size, keeps a short entry from wrapping round to a huge limit.
  for (size_t at = 0; at + kBaseGuidAt + 68 <= mapEntry.size(); ++at) {
    // Both places must hold the GUID, since the player's GUID alone could stand elsewhere in the
    // entry.
    if (Slice(mapEntry, at + kUnitGuidAt, 16) == guid && Slice(mapEntry, at + kBaseGuidAt, 16) == guid) {
      return Slice(mapEntry, at + kBaseGuidAt + 52, 16);
    }
  }
  return {};
}

Bytes Wide(const std::string& text) {
  // Only the count's low byte is filled, so the text must be shorter than 256 characters. "ab"
  // becomes 02 00 00 00 61 00 62 00.
  Bytes bytes = {static_cast<uint8_t>(text.size()), 0, 0, 0};
  for (char c : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  return bytes;
}

bool ReadOnlyItemChange(const Bytes& change, QdItemChangeEvent& event) {
  Kt::Stream stream;
  stream.Push(change.data(), change.size());
  uint16_t type = 0;
  uint32_t cause = 0, count = 0;
  Kt::GUID player;
  // The reads follow the packet's order and stop at the first that fails, so the event is left
  // untouched unless the head is right.
  if (!stream.Pop(type) || type != 12348 || !stream.Pop(cause) || !stream.Pop(player) || !stream.Pop(count) ||
      count != 1) {
    return false;
  }
  // The packet holds the one event and nothing after it.
  event.ReadFromPacket(stream);
  return stream.RemainSize() == 0;
}

Bytes Slice(const Bytes& bytes, size_t at, size_t count) {
  // Checked before the iterators are formed, as an iterator past the end would be undefined.
  // Callers can compare the result directly, since an empty slice equals no GUID.
  if (at + count > bytes.size()) return {};
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
               bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
}

bool Holds(const Bytes& bytes, const Bytes& part) {
  // An empty part counts as found in any bytes that are not empty themselves.
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

Bytes FloatBytes(float x, float y, float z) {
  Bytes bytes(12);
  const float axes[3] = {x, y, z};
  std::memcpy(bytes.data(), axes, sizeof(axes));
  return bytes;
}

Bytes UnitActionRest(uint8_t codes, float x, float y, uint32_t action, uint32_t instance, uint32_t stamp,
                     uint32_t term) {
  // The height is 1, which is the map's 26 less 25.
  Bytes rest = Join({0x01, codes}, FloatBytes(x, y, 1.0f));
  // The term travels first although it is the last parameter.
  const uint32_t fields[] = {term, action, instance};
  for (uint32_t field : fields) vtest::PutU32(rest, field);
  rest.push_back(0x00);
  vtest::PutU32(rest, stamp);
  vtest::PutU32(rest, 0);
  vtest::PutU32(rest, 0);
  return Join(Join(rest, Bytes(12, 0)), {0x00, 0x00});
}

// Seventeen bytes: the codes, four zero bytes for the term and three floats. The height stays 26
// here, unlike in the action notice.
Bytes UnitTurnRest(uint8_t codes, float x, float y) { return Join({codes, 0, 0, 0, 0}, FloatBytes(x, y, 26.0f)); }

namespace {

// Sends the body and takes the next packet, which must be of the type.
bool Exchange(RoadClient& client, const Tesk::SESSION_KEY& key, const Bytes& body, uint16_t answer, Bytes& got) {
  // The packet is used up even when its type is wrong, and got then holds it for the caller to
  // look at.
  return client.Send(key, body) && client.Next(key, got) && TypeOf(got) == answer;
}

}  // namespace

Bytes GuideOffer() {
  // Numbers travel lowest byte first, so E9 03 00 00 is 1001. The GUID's first group is turned
  // round as well: 3C 0A 1E 6D stands for 6D1E0A3C.
  return {0x8C, 0x30, 0x01, 0x00, 0x00, 0x00,                                         // type, one NPC
          0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x01,  // the guide
          0x01, 0x00, 0x00, 0x00,                                                     // one quest
          0xE9, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};                      // 1001, state 1, value 0
}

bool WalkToDemoMap(RoadClient& client, const Tesk::tagAddress& loginAddress, const Tesk::tagAddress& switchAddress,
                   Tesk::SESSION_KEY& switchSession, Kt::GUID& character, Bytes& mapEntry, Bytes* catalogue,
                   const std::string& account) {
  constexpr size_t kFirstCharacterGuidAt = 2 + 4 + 4;  // type, count, the unit record's type
  Tesk::SESSION_KEY login;
  Bytes got;
  // The Next right after Connect takes the key block, which Connect waits for but leaves in the
  // queue. Without it the log-in's answer would be compared with the key block. The size check
  // keeps the subtraction below from wrapping.
  if (!client.Connect(loginAddress, login) || !client.Next(login, got) ||
      !Exchange(client, login, RoadFixture("try_login_" + account + ".hex"), 13901, got) ||
      !Exchange(client, login, RoadFixture("connect_realm1_channel2.hex"), 10, got) || got.size() < 16) {
    return false;
  }
  // The last 16 bytes of the realm answer are the key that the switch log-in must hand back, which
  // ties the second session to the first.
  const Bytes switchKey = Slice(got, got.size() - 16, 16);
  // The catalogue is read only when asked for. For an account whose switch log-in is followed by
  // one, leaving it out would make the character list answer come second and fail the type check.
  if (!client.Connect(switchAddress, switchSession) || !client.Next(switchSession, got) ||
      !Exchange(client, switchSession, Join(RoadFixture("switch_login_" + account + "_head.hex"), switchKey), 12, got) ||
      (catalogue != nullptr && !client.Next(switchSession, *catalogue)) ||
      !Exchange(client, switchSession, RoadFixture("character_list_request.hex"), 4120, got) ||
      got.size() < kFirstCharacterGuidAt + sizeof(Kt::GUID)) {
    return false;
  }
  // The GUID lies at bytes 10 to 25, so the check above asks for at least 26 bytes.
  std::memcpy(&character, &got[kFirstCharacterGuidAt], sizeof(character));
  const Bytes select = Join(Join(RoadFixture("select_head.hex"), GuidBytes(character)), {0x01});
  // The order is strict: the answer 13010, the map entry 13011, then the guide's offer, compared
  // byte for byte. The closing 0E 53 is the map-ready packet, type 21262, with no body behind its
  // type.
  return Exchange(client, switchSession, select, 13010, got) && client.Next(switchSession, mapEntry) &&
         TypeOf(mapEntry) == 13011 && client.Next(switchSession, got) && got == GuideOffer() &&
         client.Send(switchSession, {0x0e, 0x53});
}

std::unique_ptr<testserver::LoginRoad> MakeRoad(const std::string& folder, testserver::RoadLog& log,
                                                const std::string& accountsXml, const std::string& realmsXml,
                                                const std::string& monsterXml, const testserver::ServerLimits& limits,
                                                testserver::RoadClock clock, const MapFiles& mapFiles) {
  vtest::WriteFile(folder + "/accounts.xml", accountsXml);
  vtest::WriteFile(folder + "/realms.xml", realmsXml);
  std::vector<testserver::DemoAccount> accounts;
  QdRealmManager realms;
  testserver::DemoMap map;
  std::string error;
  // With an empty text no file is written, which is how a test asks for a map without a monster.
  if (!monsterXml.empty()) vtest::WriteFile(folder + "/monster.xml", monsterXml);
  for (const auto& [name, text] : mapFiles) vtest::WriteFile(folder + "/" + name, text);
  // The accounts load before the map because the map loader takes them. Loading stops at the first
  // failure, so the error is that loader's own.
  if (!testserver::LoadDemoAccounts(folder + "/accounts.xml", accounts, error) ||
      !testserver::LoadDemoRealms(folder + "/realms.xml", realms, error) ||
      !testserver::LoadDemoMap(folder, accounts, map, error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  // The accounts are moved only now, after the map loader has used them.
  return std::make_unique<testserver::LoginRoad>(std::move(accounts), realms, log, std::move(map), limits,
                                                 std::move(clock));
}

RoadServer::RoadServer(const std::string& accountsXml, const std::string& realmsXml, const std::string& monsterXml,
                       const testserver::ServerLimits& limits, testserver::RoadClock clock, const MapFiles& mapFiles) {
  // The server's files lie in a folder of their own, as in the run folder,
  // where the table dump is its sibling (a map file "../Table/TB.BIN").
  m_pkRoad = MakeRoad(m_kFolder / "server", m_kLog, accountsXml, realmsXml, monsterXml, limits, std::move(clock),
                      mapFiles);
  // The server stays null and Started() false. LoginAddress and SwitchAddress go through that
  // pointer, so a test must check Started() first.
  if (m_pkRoad == nullptr) return;
  std::string error;
  // The server works on the road by reference. The members' order destroys the server first, then
  // the road, then the log and the folder.
  m_pkServer = std::make_unique<testserver::TestServer>(Centre(), *m_pkRoad);
  m_bStarted = m_pkServer->Listen(0, 0, error);
  if (!m_bStarted) ADD_FAILURE() << error;
}

bool RoadServer::Logged(const std::string& text, size_t times) const {
  return m_kLog.WaitFor(text, times, std::chrono::duration_cast<std::chrono::milliseconds>(kLogWait));
}

bool RoadServer::NeverLogged(const std::string& text) const {
  // Looks at a copy of the lines so far, so a test should first wait for something that comes
  // after the unwanted line would have been written.
  const std::vector<std::string> lines = LogLines();
  return std::none_of(lines.begin(), lines.end(),
                      [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

RoadClient::RoadClient() {
  tagInitCoreDesc desc;
  desc.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
  desc.OnConnect = &RoadClient::OnConnect;
  desc.OnRecv = &RoadClient::OnRecv;
  desc.OnDisconnect = &RoadClient::OnDisconnect;
  if (!testserver::RegistAndWait(Centre(), Tesk::REGIST_CONNECTOR, desc, m_kWorker)) {
    ADD_FAILURE() << "no connector";
    return;
  }
  Clients& clients = AllClients();
  std::lock_guard<std::mutex> guard(clients.lock);
  // Entered only once the worker's GUID is known. No callback is missed, since sessions begin with
  // Connect, after the constructor.
  clients.byWorker[m_kWorker] = this;
}

RoadClient::~RoadClient() {
  // The keys are collected under the lock and closed after it is released: WaitClosed and
  // OnDisconnect take the same lock, and the mutex is not recursive.
  std::vector<Tesk::SESSION_KEY> open;
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    for (const auto& [guid, session] : m_kSessions) {
      if (!session.closed) open.emplace_back(m_kWorker, guid);
    }
  }
  for (const Tesk::SESSION_KEY& key : open) {
    Centre().Terminate(key);
    WaitClosed(key);
  }
  // Comes last because OnDisconnect finds the client through this map; taken out sooner, the waits
  // above would run their full ten seconds.
  Clients& clients = AllClients();
  std::lock_guard<std::mutex> guard(clients.lock);
  clients.byWorker.erase(m_kWorker);
}

// Makes the session's record when there is none yet. The caller must hold m_kLock.
ClientSession& RoadClient::SessionOf(const Tesk::SESSION_KEY& key) { return m_kSessions[key.SessionGuid]; }

bool RoadClient::Connect(const Tesk::tagAddress& address, Tesk::SESSION_KEY& key) {
  key.SetWorkerGuid(m_kWorker);
  Kt::GUID request;
  if (!Centre().Connect(address, key, request)) return false;
  std::unique_lock<std::mutex> guard(m_kLock);
  // The condition is tested before the first wait, so a key block that came before the lock was
  // taken is not missed.
  return m_kChanged.wait_for(guard, kRoadWait, [&] { return !SessionOf(key).received.empty(); });
}

bool RoadClient::Send(const Tesk::SESSION_KEY& key, const Bytes& body) {
  Kt::Stream packet;
  packet.Push(body.data(), body.size());
  return Centre().Send(key, packet);
}

bool RoadClient::NextOfType(const Tesk::SESSION_KEY& key, uint16_t type, Bytes& body) {
  for (int i = 0; i < 64; ++i) {
    // Packets of other types are used up on the way, and each Next has its own ten seconds, so a
    // stream of others can make this last longer than one wait.
    if (!Next(key, body)) return false;
    if (TypeOf(body) == type) return true;
  }
  return false;
}

// GoogleTest does not allow blanks in the names of parameterised tests: "two words" becomes
// "two_words". Other characters are left alone, so a case's words must avoid punctuation.
std::string CaseName(const char* what) {
  std::string name = what;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

bool RoadClient::Next(const Tesk::SESSION_KEY& key, Bytes& body) {
  std::unique_lock<std::mutex> guard(m_kLock);
  // The reference stays good through the wait, as a std::map does not move its entries when others
  // are added.
  size_t& taken = m_kTaken[key.SessionGuid];
  if (!m_kChanged.wait_for(guard, kRoadWait, [&] { return SessionOf(key).received.size() > taken; })) return false;
  // Packets are never removed; the counter only moves on. With three received and one taken, this
  // hands out received[1] and the counter becomes 2. A wait that runs out leaves it unchanged.
  body = SessionOf(key).received[taken++];
  return true;
}

bool RoadClient::WaitClosed(const Tesk::SESSION_KEY& key) {
  std::unique_lock<std::mutex> guard(m_kLock);
  return m_kChanged.wait_for(guard, kRoadWait, [&] { return SessionOf(key).closed; });
}

bool RoadClient::Quiet(const Tesk::SESSION_KEY& key) {
  std::unique_lock<std::mutex> guard(m_kLock);
  const size_t taken = m_kTaken[key.SessionGuid];
  // A packet that came earlier but was not taken also counts, and makes this false at once.
  // Nothing is used up, so Next can still take it.
  return !m_kChanged.wait_for(guard, 200ms, [&] { return SessionOf(key).received.size() > taken; });
}

void RoadClient::OnConnect(Tesk::CSession_Base* session) {
  if (RoadClient* client = ClientOf(session)) {
    std::lock_guard<std::mutex> guard(client->m_kLock);
    // Makes the record even before any packet, so the destructor knows of the session and closes
    // it.
    client->SessionOf(session->Key);
    client->m_kChanged.notify_all();
  }
}

void RoadClient::OnRecv(Tesk::CSession_Base* session, Kt::Stream* packet) {
  RoadClient* client = ClientOf(session);
  if (client == nullptr) return;
  const Bytes body(packet->Data().begin(), packet->Data().end());
  // The key block: its two halves are taken crosswise, as the client does.
  if (TypeOf(body) == testserver::kKeyBlock) {
    // Read from a copy, which leaves the read position of the centre's packet alone.
    Kt::Stream copy(*packet);
    uint16_t type = 0;
    std::vector<uint8_t> block;
    if (!copy.Pop(type) || !copy.Pop(block) || session->SetEncodeKey(block) != 0) session->VTerminate();
  }
  // The block is recorded only after the key is set. Connect wakes on this record, so the test's
  // first Send already finds the session's key in place.
  std::lock_guard<std::mutex> guard(client->m_kLock);
  client->SessionOf(session->Key).received.push_back(body);
  client->m_kChanged.notify_all();
}

void RoadClient::OnDisconnect(Tesk::CSession_Base* session) {
  if (RoadClient* client = ClientOf(session)) {
    std::lock_guard<std::mutex> guard(client->m_kLock);
    // Set whichever side closed the session. Packets received before stay and can still be taken
    // with Next.
    client->SessionOf(session->Key).closed = true;
    client->m_kChanged.notify_all();
  }
}

std::string UnitBytes(const std::string& text) {
  // The count's four bytes, lowest first.
  const auto size = static_cast<unsigned>(text.size());
  // Four groups of two digits and a blank are 12 characters and the end mark, which fits in 16.
  char count[16];
  std::snprintf(count, sizeof(count), "%02X %02X %02X %02X ", size & 0xFF, (size >> 8) & 0xFF, (size >> 16) & 0xFF,
                size >> 24);
  std::string hex = count;
  for (char c : text) {
    char unit[8];
    // Each group ends in a blank, so the results can be joined as they are: "ab" gives 02 00 00 00
    // 61 00 62 00.
    std::snprintf(unit, sizeof(unit), "%02X 00 ", static_cast<unsigned>(c));
    hex += unit;
  }
  return hex;
}

Bytes EventQuestState(bool complete) {
  // F9 43 is type 17401, lowest byte first. In the closing bytes 21 4E 00 00 is item 20001 and 03
  // 00 00 00 the three wanted.
  return vtest::HexBytes(std::string("F9 43 00 01 ") + (complete ? "01 " : "00 ") + UnitBytes("Slime Jelly Harvest") +
                         UnitBytes("The meadow's cooks need slime jelly.") +
                         UnitBytes("Bring three slime jellies to the guide.") + UnitBytes("Jelly, traveller?") +
                         UnitBytes("Three, no fewer.") + UnitBytes("The cooks thank you.") +
                         "01 00 00 00 21 4E 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

}  // namespace roadtest
