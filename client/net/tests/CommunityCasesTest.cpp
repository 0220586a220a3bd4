// Friends, guild, couple, party list and petition.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutGuid;
using nettest::Received;

// The result comes first, so a refusal can be decided after four bytes while the remaining 13 stay
// unread for the fallback.
vtest::Bytes GuildExtension(uint32_t result, uint64_t kind, uint32_t inventoryType, uint8_t count) {
  vtest::Bytes body;
  vtest::PutU32(body, result);
  vtest::PutU64(body, kind);
  vtest::PutU32(body, inventoryType);
  body.push_back(count);
  return body;
}

// The two kinds the guild inventory packet acts on. The tests send 0x1234 as a kind that matches
// neither.
constexpr uint64_t kExtend = 0x0095000000000000ull;
constexpr uint64_t kUnlock = 0x0096000000000000ull;

class CommunityCasesTest : public nettest::DispatchTest {
 protected:
  // Each test gets a new inventory whose container 16 starts with 12 slots; the expected sizes
  // count from there. The scripts are replaced by recorders so that message boxes show up in
  // ScriptCalls().
  void SetUp() override {
    DispatchTest::SetUp();
    ports.guildInventory = std::make_unique<QdInventory>();
    RecordScripts({"CommonMsgBoxByTextTable", "Update_FriendList"});
    Texts({403411, 400465});
  }
};

// Each code opens its own box, and the case still answers false so that the fallback runs as well.
// Position 6 is the type and the code; the final size of 12 shows that the extension in the body
// was not applied.
TEST_F(CommunityCasesTest, GuildInventoryRefusalsAreLeftToTheFallbackAfterTheirBox) {
  struct Case {
    uint32_t code;
    int32_t box;
  };
  const Case cases[] = {{0x8000457D, 403412}, {0x8000457E, 403413}, {0x8000401A, 406109}};
  for (const Case& c : cases) {
    RunScript("scriptCalls = {}");
    EXPECT_FALSE(Dispatch(19902, GuildExtension(c.code, kExtend, 16, 1)));
    EXPECT_EQ(ReadPosition(), 2u + 4) << "the code read, the fallback gets the rest";
    EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(" + std::to_string(c.box) + ",true)");
  }
  EXPECT_EQ(ports.guildInventory->GetMaxIDX(16), 12) << "nothing changed";
}

TEST_F(CommunityCasesTest, AppliedGuildInventoryChangeIsLeftToTheFallbackWithTheWindowClosed) {
  // Answering false does not mean that nothing happened: the size goes from 12 to 15 and the chat
  // line is shown. With the window open the same packet answers true and also refreshes it.
  EXPECT_FALSE(Dispatch(19902, GuildExtension(0, kExtend, 16, 3)));
  EXPECT_EQ(ports.guildInventory->GetMaxIDX(16), 15);
  EXPECT_EQ(ports.Log(), "chat6(T403411|0,0,1,0,0)");

  ports.log.clear();
  XUI::CXUI_Manager::Instance().Call(L"SFRM_GUILD_INVENTORY", false, L"");
  EXPECT_TRUE(Dispatch(19902, GuildExtension(0, kExtend, 16, 1)));
  EXPECT_EQ(ports.Log(), "chat6(T403411|0,0,1,0,0) | guildinventory(16)");
}

TEST_F(CommunityCasesTest, GuildInventoryThatCannotChangeIsRefused) {
  const vtest::Bytes cases[] = {
      GuildExtension(0, kExtend, 16, 200),  // beyond the capacity
      GuildExtension(0, kUnlock, 15, 1),    // no slot locked
      GuildExtension(0, kExtend, 0x110, 1), // no such container
  };
  for (const vtest::Bytes& body : cases) EXPECT_FALSE(Dispatch(19902, body));
  EXPECT_EQ(ports.Log(), "");
  EXPECT_FALSE(Dispatch(19902, GuildExtension(0, 0x1234, 16, 1))) << "another kind changes nothing";
  // Without a guild inventory the packet that was accepted elsewhere must be refused and not reach
  // through a null pointer.
  ports.guildInventory.reset();
  EXPECT_FALSE(Dispatch(19902, GuildExtension(0, kExtend, 16, 1))) << "no guild inventory";
}

// Two codes have their own text and other failures share 401303. Code 3 is included because it
// lacks the high bit and still counts as a failure; only 0 is silent.
TEST_F(CommunityCasesTest, GuildRequestResultBoxes) {
  const std::pair<uint32_t, int32_t> cases[] = {
      {0x80004008, 401304}, {0x80004020, 10410}, {0x80009999, 401303}, {0x00000003, 401303}};
  for (const auto& [code, text] : cases) {
    ports.log.clear();
    vtest::Bytes body;
    vtest::PutU32(body, code);
    Dispatch(21002, body);
    EXPECT_EQ(ports.Log(), "msgboxlog(" + std::to_string(text) + ")") << std::hex << code;
  }
  ports.log.clear();
  Dispatch(21002, {0, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "");
}

// The null GUID wins over the state 2 and the fee 99 sent with it, so the application is cleared.
// The same state and fee with a real guild are stored.
TEST_F(CommunityCasesTest, AnApplicationStateWithANullGuildClears) {
  vtest::Bytes body{2};
  PutGuid(body, Kt::GUID());
  vtest::PutU64(body, 99);
  Dispatch(50121, body);
  body = {2};
  PutGuid(body, nettest::FilledGuid(0x4B));
  vtest::PutU64(body, 99);
  Dispatch(50121, body);
  Dispatch(50120, {7});
  EXPECT_EQ(ports.Log(), "clearapplication | application(4B,2,99) | applyresult(7)");
}

TEST_F(CommunityCasesTest, FriendsAndJoinResultsThenTheirRefreshes) {
  Dispatch(50007, {1, 0, 0, 0});
  vtest::Bytes join;
  PutGuid(join, nettest::FilledGuid(1));
  PutGuid(join, nettest::FilledGuid(2));
  nettest::PutText(join, u"Knights");
  Dispatch(50122, join);
  // Two bytes cannot fill the first GUID, so RecvApplicant returns false before it logs. The chat
  // line is missing too: it follows only a join record that was read.
  Dispatch(50122, {1, 2});
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::FriendCommand, 50007, 1) +
                             " | applicant(Knights) | chat6(T400465|0,0,1,0,0)");
  EXPECT_EQ(ScriptCalls(), "Update_FriendList()");
}

// The values are little-endian and signed: FE FF FF FF is -2, and 00 00 00 80 is the smallest
// 32-bit number. Neither is clamped or rejected on its way to the port.
TEST_F(CommunityCasesTest, PetitionValuesAreHandedOnAsTheyCome) {
  Dispatch(50606, {5, 0, 0, 0});
  Dispatch(50608, {0xFE, 0xFF, 0xFF, 0xFF});
  Dispatch(50606, {0x00, 0x00, 0x00, 0x80});
  Dispatch(50609);
  EXPECT_EQ(ports.Log(), "petitionresult(5) | petitioncount(-2) | petitionresult(-2147483648) | petitionerror");
}

}  // namespace
