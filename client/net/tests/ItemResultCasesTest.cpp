// Results of the item processing and enhancement windows.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::Received;

// Builds a body from u32 fields, which is the whole content of the messages in this file.
vtest::Bytes Words(std::initializer_list<uint32_t> values) {
  vtest::Bytes body;
  for (uint32_t value : values) vtest::PutU32(body, value);
  return body;
}

class ItemResultCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    RecordScripts({"CommonMsgBoxByTextTable"});
  }
};

TEST_F(ItemResultCasesTest, ProcessingCodesAboveNineShareOneBox) {
  // The last two codes have their top bit set and would be negative as signed numbers. They must
  // still land in the same box as 4 and 12.
  for (uint32_t code : {4u, 12u, 0x80000000u, 0xFFFFFFFFu}) Dispatch(17004, Words({code}));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(1974,true) | CommonMsgBoxByTextTable(1974,true) | "
                           "CommonMsgBoxByTextTable(1974,true) | CommonMsgBoxByTextTable(1974,true)");
  // Starts the second half with an empty record. Three messages follow and two boxes are expected,
  // so one of them is answered without a box.
  RunScript("scriptCalls = {}");
  Dispatch(17004, Words({0}));
  Dispatch(17702, Words({0x80004528}));
  Dispatch(17712, Words({0}));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(1970,true) | CommonMsgBoxByTextTable(790413,true)");
}

// The second field is looked up as a name and the third is the number shown; the first leaves no
// trace in the line. 200 gives "Sword", while 0 and 777 find nothing and leave #ITEM# standing,
// with the number still filled in.
TEST_F(ItemResultCasesTest, ItemCountMessageKeepsItsPlaceholderWithoutAName) {
  Text(792012, L"#ITEM# x#NUM#");
  Dispatch(20902, Words({9, 200, 3}));
  Dispatch(20902, Words({9, 0, 4}));
  Dispatch(20902, Words({9, 777, 5}));
  EXPECT_EQ(ports.Log(), "warn(Sword x3|0,0) | warn(#ITEM# x4|0,0) | warn(#ITEM# x5|0,0)");
}

// Each message is passed on to the reader installed for it, and 20703 and 20704 share one. The log
// entry names reader, type and first value, so a mix-up between readers would show.
TEST_F(ItemResultCasesTest, ResultReadersGetTheirPackets) {
  Dispatch(17104, Words({1}));
  Dispatch(17128, Words({2}));
  Dispatch(17772, Words({3}));
  Dispatch(20703, Words({4}));
  Dispatch(20704, Words({5}));
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::MemTransCard, 17104, 1) + " | " +
                             Received(EPacketReceiver::GemStorePageResult, 17128, 2) + " | " +
                             Received(EPacketReceiver::SpecialUnlock, 17772, 3) + " | " +
                             Received(EPacketReceiver::SoulAbilTransfer, 20703, 4) + " | " +
                             Received(EPacketReceiver::SoulAbilTransfer, 20704, 5));
  // With the reader removed, the message still counts as handled and nothing past the two type
  // bytes is read.
  Ports().Install(EPacketReceiver::GemStorePageResult, nullptr);
  ports.log.clear();
  EXPECT_TRUE(Dispatch(17128, Words({2}))) << "a reader not yet installed";
  EXPECT_EQ(ReadPosition(), 2u);
}

}  // namespace
