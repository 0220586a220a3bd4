/*
 * Builds the world the party tests run in: hex text for hand-written packets, players registered
 * with pilot and actor, a clock set by hand, and a fixture tying them together. SetUp fills in
 * texts, chat filters and players before a test acts, and TearDown takes them apart again. Offer
 * feeds packets to the fixture's own manager, while Run executes script chunks; both leave
 * messages that Texts reads back.
 */
#include "client/features/party/tests/PartyTestSupport.h"

#include <lua.hpp>

#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/party/PartyClock.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdScriptState.h"
#include "xui/manager/CXUI_Manager.h"

namespace partytest {

namespace {

// Outlives a single test, so SetUp puts it back to zero.
float g_fPartyTestNow = 0.0f;

float PartyTestClock() { return g_fPartyTestNow; }

// A pilot over the test's unit, which it lets go unreleased.
class UnitPilot : public QdPilot {
 public:
  explicit UnitPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  ~UnitPilot() override { m_pkUnit = nullptr; }
};

}  // namespace

std::string GuidHex(const char* byte) {
  std::string out;
  for (int i = 0; i < 16; ++i) out += std::string(byte) + " ";
  return out;
}

std::string MemberHex(const char* guidByte, const std::string& nameLetters) {
  std::string name;
  for (char letter : nameLetters) {
    static const char* kHex = "0123456789ABCDEF";
    name += std::string{kHex[(letter >> 4) & 0xF], kHex[letter & 0xF]} + " 00 ";
  }
  // The count is written as "0" plus its decimal digits, so a name may have at most nine letters;
  // "Me" gives "02 00 00 00" and then "4D 00 65 00".
  const std::string count = std::to_string(nameLetters.size());
  return GuidHex(guidByte) + "07 00 10 27 88 13 03 00 00 00 " + "05 00 00 00 " + GuidHex("00") + "02 00 " + "0" +
         count + " 00 00 00 " + name + "01 00 00 00 " + GuidHex("99") + "00 00 00 00 " +
         "00 00 80 3F 00 00 00 40 00 00 40 40 " + "00 00 00 00 00 00 ";
}

std::string DefaultOptionHex() {
  // Each byte takes three characters, so byte n starts at offset 3n. Tests patch by offset, for
  // example 84 for byte 28, the last, so keep the spacing.
  return "03 00 03 01 03 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 04 00 00 00 00 00 00 00 00 ";
}

TestPlayer::TestPlayer(wchar_t digit, const std::wstring& name) : pilot(new UnitPilot(&unit)), actor(new QdActor) {
  unit.SetID(friendtest::GuidOf(digit));
  unit.SetName(name);
  pilot->SetWorldObject(actor);
  actor->SetPilot(pilot);
  // As the add-unit workers hand pilots in.
  g_iUseAddUnitThread = 1;
  QdPilotMan::Get().InsertPilot(unit.GetID(), pilot);
  g_iUseAddUnitThread = 0;
}

TestPlayer::~TestPlayer() {
  // Runs before the members are destroyed, so the unit can still give the GUID its pilot was
  // registered under.
  actor->SetPilot(nullptr);
  QdPilotMan::Get().RemovePilot(unit.GetID());
}

void PartyTest::SetUp() {
  // The refresh closes tooltips through the program's manager; made first,
  // it leaves the library's current manager to the test's own.
  XUI::CXUI_Manager::Instance();
  FriendTest::SetUp();
  for (int32_t number : {700033, 700058, 700059, 700060, 700061, 700062, 700069, 700113, 700116, 700121, 401000,
                         401001, 401008, 401009, 401318, 401357, 799391, 22009, 700407, 700034}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  texts.SetText(400589, L"Red");
  texts.SetText(400590, L"Green");
  texts.SetText(400591, L"Blue");
  texts.SetText(22008, L"max #NUM#");
  texts.SetText(401317, L"$CHAR_NAME$ $LEVEL$ $CLASS$ $PARTY_NAME$ $REMAIN_SEC$");
  texts.SetText(30003, L"Knight");
  QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
  QdChatMgrUtil::ChatFilterAdd(1, 16, L"LST_ALL");
  me = std::make_unique<TestPlayer>(L'1', L"Me");
  bryn = std::make_unique<TestPlayer>(L'2', L"Bryn");
  // Needs the pilot that the TestPlayer constructor has just registered under this GUID.
  QdPilotMan::Get().SetPlayerPilot(me->unit.GetID());
  PartyClock::Set(&PartyTestClock);
  SetNow(0.0f);
  party = std::make_unique<QdClientPartyMgr>();
}

void PartyTest::TearDown() {
  party.reset();
  // Script functions work on the program-wide manager, not on the fixture's party, so its state
  // would carry over into the next test.
  QdClientPartyMgr::Instance().Clear(false);
  QdClientPartyMgr::Instance().ClearOtherPartyName();
  PartyClock::Set(nullptr);
  QdPilotMan::Get().ClearPlayer();
  bryn.reset();
  me.reset();
  FriendTest::TearDown();
}

bool PartyTest::Offer(uint16_t type, const std::string& hex) {
  Kt::Stream packet = friendtest::Packet(hex);
  return party->ProcessPacket(type, packet);
}

std::vector<std::wstring> PartyTest::Texts() {
  std::vector<std::wstring> out;
  for (const std::wstring& line : Lines()) {
    // Cuts after the last mark end, so anything ahead of it is dropped too; a line without one
    // stays whole.
    const size_t end = line.rfind(L"/}");
    out.push_back(end == std::wstring::npos ? line : line.substr(end + 2));
  }
  return out;
}

std::wstring PartyTest::LastText() {
  const auto texts = Texts();
  return texts.empty() ? std::wstring() : texts.back();
}

std::string PartyTest::Run(const std::string& chunk) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  if (luaL_dostring(L, chunk.c_str()) == 0) return "";
  // The message is copied before the pop, as Lua may free the string once it leaves the stack; an
  // error value that is no string gives "?".
  std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
  lua_pop(L, 1);
  return error;
}

void PartyTest::SetNow(float seconds) { g_fPartyTestNow = seconds; }

}  // namespace partytest
