#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/client/CZRClient.h"
#include "messenger/events/CZREventHandler.h"
#include "messenger/events/ZRConnectionEvents.h"
#include "messenger/events/ZRFriendEvents.h"
#include "messenger/events/ZRRoomEvents.h"
#include "messenger/requests/ZRProfileRequests.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "platform/messenger/FakeMessenger.h"

namespace {

class RecordingHandler : public CZREventHandler {
 public:
  void DispatchEvent(CZREvent* event) override {
    CZREventHandler::DispatchEvent(event);
    dispatched.push_back(event->GetCode());
    handled.push_back(event->IsHandled());
  }
  void OnMessengerReply(CZRMessengerReplyEvent*) override { handlers.push_back("reply"); }
  void OnRefresh(CZRRefreshEvent*) override { handlers.push_back("refresh"); }
  void OnGuildOnlineInfoEx(CZRGuildOnlineInfoExEvent*) override { handlers.push_back("guild"); }

  std::vector<uint32_t> dispatched;
  std::vector<bool> handled;
  std::vector<std::string> handlers;
};

class EventHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fake().Reset();
    Client().ResetUserInfo();
    RegisterAgain();
  }
  void TearDown() override {
    EXPECT_EQ(Fake().GetOutstandingBlocks(), 0u);
    EXPECT_EQ(Fake().GetBadFrees(), 0u);
    Fake().Reset();
    Client().ResetUserInfo();
  }

  static FakeMessenger& Fake() { return FakeMessenger::Instance(); }
  static CZRClient& Client() { return CZRClient::GetInstance(); }
  static void RegisterAgain() {
    Client().RegisterCallbackMessage(7, 1041);
    calls = Fake().GetCalls().size();
  }
  // Posts one event and pumps it into the handler.
  static void Deliver(CZREventHandler& handler, uint32_t code, const WireBuilder::Bytes& frame,
                      FakeMessenger::Damage damage = FakeMessenger::Damage::kNone) {
    Fake().Post(code, frame, damage);
    for (const FakeMessenger::PostedEvent& posted : Fake().TakePosted()) {
      EXPECT_EQ(posted.message, 1041u);
      EXPECT_EQ(handler.ProcessEventMessage(posted.code, posted.block), 1u);
    }
  }
  static size_t MyInfoReads() {
    size_t reads = 0;
    const auto all = Fake().GetCalls();
    for (size_t i = calls; i < all.size(); ++i) reads += all[i].code == CZRGetMyInfoFunc::kCode;
    return reads;
  }
  static WireBuilder::Bytes Frame(const WireBuilder& fields) { return EventFrame(fields).Get(); }
  static WireBuilder::Bytes GuildFrame(uint64_t key, uint32_t last) {
    return Frame(GuildOnlineInfoExFrame(key, last));
  }

  static size_t calls;
};

size_t EventHandlerTest::calls = 0;

struct EntryCase {
  const char* name;
  uint32_t code;
  WireBuilder fields;
  size_t myInfoReads;
  std::vector<std::string> handlers;
  bool handled;
};

TEST_F(EventHandlerTest, UpdatesDispatchesAndFreesOnce) {
  const EntryCase cases[] = {
      {"reply 0", 0x1001, WireBuilder().U32(0), 1, {"reply"}, true},
      {"reply 1", 0x1001, WireBuilder().U32(1), 1, {"reply"}, true},
      {"reply 2", 0x1001, WireBuilder().U32(2), 0, {"reply"}, true},
      {"refresh 1", 0x1003, WireBuilder().U32(1), 1, {"refresh"}, true},
      {"refresh 3", 0x1003, WireBuilder().U32(3), 0, {"refresh"}, true},
      {"room info has no handler", 0x9005,
       WireBuilder().U32(1).Raw(ChatRoomInfoFrame().Get()).Raw(ChatRoomMemberFrame().Get()), 0,
       {}, false},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterAgain();
    RecordingHandler handler;
    Deliver(handler, c.code, Frame(c.fields));
    EXPECT_EQ(MyInfoReads(), c.myInfoReads);
    EXPECT_EQ(handler.handlers, c.handlers);
    ASSERT_EQ(handler.dispatched, std::vector<uint32_t>{c.code});
    EXPECT_EQ(handler.handled[0], c.handled);
  }
}

TEST_F(EventHandlerTest, UnknownCodesAreFreedOnly) {
  RecordingHandler handler;
  Deliver(handler, 4120, Frame(WireBuilder().U32(1)));
  Deliver(handler, 4117, Frame(WireBuilder()));
  EXPECT_TRUE(handler.dispatched.empty());
  EXPECT_EQ(MyInfoReads(), 0u);
}

// Read whole, result code 2 would not reread the own information; a block
// that cannot be read leaves the default result code 0, which does.
TEST_F(EventHandlerTest, DamagedBlocksRunOnTheEventsDefaults) {
  struct Case {
    const char* name;
    WireBuilder::Bytes frame;
    FakeMessenger::Damage damage;
  };
  const Case cases[] = {
      {"request frame where the event frame should be", WireBuilder().Frame(0x666F, 1, WireBuilder().U32(2)).Get(),
       FakeMessenger::Damage::kNone},
      {"length word past any block", Frame(WireBuilder().U32(2)), FakeMessenger::Damage::kLengthPastArea},
      {"length word past the allocated block", Frame(WireBuilder().U32(2)), FakeMessenger::Damage::kLengthPastBlock},
      {"trailer off by one", Frame(WireBuilder().U32(2)), FakeMessenger::Damage::kTrailerOffByOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterAgain();
    RecordingHandler handler;
    Deliver(handler, 0x1001, c.frame, c.damage);
    EXPECT_EQ(handler.dispatched, std::vector<uint32_t>{0x1001});
    EXPECT_EQ(MyInfoReads(), 1u);
  }
}

TEST_F(EventHandlerTest, GuildOnlineUpdatesReplaceTheFirstMatchOrAppend) {
  CZREventHandler handler;
  Deliver(handler, 0x1012, GuildFrame(0x100000002ull, 1));
  Deliver(handler, 0x1012, GuildFrame(0x300000004ull, 2));
  Deliver(handler, 0x1012, GuildFrame(0x100000002ull, 5));

  CZRGuildOnlineInfoEx found;
  ASSERT_EQ(Client().FindGuildOnlineInfoByGuildKey(2, 1, found), 1u);
  EXPECT_EQ(found.m_value7, 5u);
  EXPECT_EQ(Client().FindGuildOnlineInfo(2, 3, 4, found), 1u);
  EXPECT_EQ(Client().FindGuildOnlineInfo(1, 1, 2, found), 0u);
}

TEST_F(EventHandlerTest, ClosedMessengerEmptiesGuildsBeforeRereading) {
  CZREventHandler handler;
  Deliver(handler, 0x1012, GuildFrame(7, 1));
  uint32_t guildsDuringRead = 99;
  FakeMessenger::Script script;
  script.reply = [&](const FakeMessenger::Bytes&) {
    CZRGuildOnlineInfoEx found;
    guildsDuringRead = Client().FindGuildOnlineInfoByGuildKey(7, 0, found);
    return RequestFrame(WireBuilder()).Get();
  };
  Fake().SetScript(CZRGetMyInfoFunc::kCode, script);
  Deliver(handler, 0x1002, Frame(WireBuilder().U32(0)));
  EXPECT_EQ(guildsDuringRead, 0u);
  EXPECT_EQ(MyInfoReads(), 1u);
}

TEST_F(EventHandlerTest, ClosedAuthenticationForgetsTheUser) {
  CZREventHandler handler;
  Deliver(handler, 0x1012, GuildFrame(7, 1));
  Deliver(handler, 0x1017, Frame(WireBuilder().U32(1)));
  CZRGuildOnlineInfoEx found;
  EXPECT_EQ(Client().FindGuildOnlineInfoByGuildKey(7, 0, found), 0u);
}

TEST_F(EventHandlerTest, NothingArrivesInsideACall) {
  FakeMessenger::Script script;
  script.reply = [](const FakeMessenger::Bytes&) {
    Fake().Post(0x1003, EventFrame(WireBuilder().U32(3)).Get());
    return RequestFrame(WireBuilder()).Get();
  };
  Fake().SetScript(CZRGetMyInfoFunc::kCode, script);
  CZRRealUserInfo info;
  Client().GetMyInfo(info);
  RecordingHandler handler;
  const auto posted = Fake().TakePosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(handler.ProcessEventMessage(posted[0].code, posted[0].block), 1u);
  EXPECT_EQ(handler.handlers, std::vector<std::string>{"refresh"});
}

}  // namespace
