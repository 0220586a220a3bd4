// The installation hands the dispatcher's check packets to the pass-code
// handler: a start packet through its case becomes the current check.
#include "client/features/macrocheck/MacroCheckInstall.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/PacketRouter.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/QdMacroCheck.h"
#include "testing/Fixture.h"

namespace {

class MacroCheckInstallTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Ports() = savedPorts;
    QdMacroCheck::Instance().Clear();
  }

  const DispatchPorts savedPorts = Ports();
};

TEST_F(MacroCheckInstallTest, AStartPacketThroughItsCaseBecomesTheCheck) {
  InstallMacroCheck();
  // Key 'Q' three times, one failure so far, 90 seconds.
  const vtest::Bytes body = vtest::HexBytes("51 00 03 00 00 00 01 00 5A 00 00 00");
  Kt::Stream packet;
  packet.Push(body.data(), body.size());
  PacketRouter router;
  ASSERT_TRUE(RegisterPacketCaseGroups(router));
  PacketCase handler = router.Find(16501);
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(handler(16501, packet));
  const QdMacroCheck& check = QdMacroCheck::Instance();
  EXPECT_EQ(check.GetKey(), 'Q');
  EXPECT_EQ(check.GetAnswerCount(), 3);
  EXPECT_EQ(check.GetFailCount(), 1);
  EXPECT_EQ(check.GetRemainTime(), 90);
}

}  // namespace
