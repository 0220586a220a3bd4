// Item processing and trade answers.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

using nettest::Received;

class TradeCasesTest : public nettest::DispatchTest {};

TEST_F(TradeCasesTest, SealResultsReachOneReaderWithTheirTypes) {
  // Each body is one 32-bit number, low byte first, so {1, 0, 0, 0} arrives as 1.
  Dispatch(12998, {1, 0, 0, 0});
  Dispatch(13007, {2, 0, 0, 0});
  Dispatch(13218, {3, 0, 0, 0});
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::SealProcess, 12998, 1) + " | " +
                             Received(EPacketReceiver::SealProcess, 13007, 2) + " | " +
                             Received(EPacketReceiver::TradeResult, 13218, 3));
}

TEST_F(TradeCasesTest, ProcessingRefusalShowsItsBox) {
  RecordScripts({"CommonMsgBoxByTextTable"});
  Dispatch(13005, {0, 0, 0, 0});
  Dispatch(13005, {5, 0, 0, 0});
  Dispatch(13005, {0xFF, 0xFF, 0xFF, 0x7F});
  // The text number is the packet's value plus 2850, wrapping at 32 bits: 5 gives 2855, and
  // 0x7FFFFFFF gives -2147483648 + 2849 = -2147480799. The value 0 leaves no call.
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable(2855,true) | CommonMsgBoxByTextTable(-2147480799,true)");
}

}  // namespace
