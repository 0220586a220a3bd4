// Mail, market and vendors, cash shop, system inventory and content modes.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::Received;

// Sends small packets with one or two 32-bit values and checks who received them, in what order,
// or which box a result code opened. Where two receivers share a packet, the second goes on
// reading where the first stopped. The body built here is a single 32-bit result code.
vtest::Bytes Code(uint32_t code) {
  vtest::Bytes body;
  vtest::PutU32(body, code);
  return body;
}

class ShopCasesTest : public nettest::DispatchTest {};

TEST_F(ShopCasesTest, MarketReadsFirstAndTheVendorReadsOn) {
  // The market takes the first value, 1, and the vendor continues with the second, 2. 16173 goes
  // to the vendor alone.
  Dispatch(16117, {1, 0, 0, 0, 2, 0, 0, 0});
  Dispatch(16173, {3, 0, 0, 0});
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::Market, 16117, 1) + " | " +
                             Received(EPacketReceiver::Vendor, 16117, 2) + " | " +
                             Received(EPacketReceiver::Vendor, 16173, 3));
}

TEST_F(ShopCasesTest, ContentModePacketsWithoutAContentAreReadByNobody) {
  EXPECT_TRUE(Dispatch(30706, {1, 0, 0, 0}));
  // Just the two-byte type has been consumed, yet the packet counts as handled.
  EXPECT_EQ(ReadPosition(), 2u);
  // The object is not passed to Dispatch. Constructing it is enough for the next packet to reach
  // it.
  nettest::RecordingContent content(0x100, ports.log);
  EXPECT_TRUE(Dispatch(30706, {1, 0, 0, 0}));
  EXPECT_EQ(ports.Log(), "content256(30706)=1");
}

TEST_F(ShopCasesTest, ShopResultMaps) {
  RecordScripts({"CommonMsgBoxByTextTable"});
  Dispatch(16312, Code(0x80004013));
  Dispatch(16312, Code(0x80009999));
  // Three results leave two box calls, so one of them passes silently.
  Dispatch(16312, Code(0));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(2919,true) | CommonMsgBoxByTextTable(0,true)");
  // The same code is sent under two packet types, because the text depends on the type as well as
  // on the code.
  Dispatch(16347, Code(0x8000400E));
  Dispatch(16322, Code(0x8000400E));
  Dispatch(16353, Code(0x80009999));
  Dispatch(16322, Code(0));
  EXPECT_EQ(ports.Log(), "msgboxlog(401304) | msgboxlog(401303) | msgboxlog(401314)");
}

TEST_F(ShopCasesTest, SystemInventoryWindowOnItsGrounds) {
  struct Case {
    uint32_t ground;
    bool shown;
  };
  // On ground 0x2001 the window needs the 0xC0 bits as well, while ground 0 shows it without them.
  // The list is received in all three cases, ahead of the window.
  const Case cases[] = {{0x2001 | 0xC0, true}, {0x2001, false}, {0, true}};
  for (const Case& c : cases) {
    ports.log.clear();
    ports.groundAttr = c.ground;
    Dispatch(202, {4, 0, 0, 0});
    const std::string list = Received(EPacketReceiver::SystemInventoryList, 202, 4);
    EXPECT_EQ(ports.Log(), c.shown ? list + " | systeminventory" : list) << std::hex << c.ground;
  }
}

TEST_F(ShopCasesTest, LetterMailRefreshesTheMinimapIcons) {
  Dispatch(16033, {1, 0, 0, 0});
  // The mail is read first, so the icons are refreshed from the new state.
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::Mail, 16033, 1) + " | lettericon | letteralarm");
}

}  // namespace
