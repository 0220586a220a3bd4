// The mission manager as the program joins it: defence types reach it as
// the seventh link of the dispatcher's fallback chain, and the actions
// read its defence stage; the result screen hands its defence stages to it.
#include <gtest/gtest.h>

#include <vector>

#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/missionresult/IDefenceStagePort.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/UIEventGlobals.h"
#include "client/world/actions/ActionSeams.h"

namespace {

// Takes whatever reaches it and returns true, so a true from the chain's Offer shows only that
// some link took the packet. Whether the mission manager let it pass is read from the recorded
// types.
class FallbackRecorder : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream&) override {
    offered.push_back(usType);
    return true;
  }
  std::vector<uint16_t> offered;
};

class MissionInstallTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    Chain().Install(EFallbackSlot::CommunityEvent, &later);
  }
  void TearDown() override {
    // The dispatcher is a singleton that outlives the fixture, while the recorder is a member of
    // it; the slot must be emptied here or the chain would keep a pointer to a destroyed object.
    Chain().Install(EFallbackSlot::CommunityEvent, nullptr);
    MissionTest::TearDown();
  }
  static PacketFallbackChain& Chain() { return QdPacketDispatcher::Instance().Fallbacks(); }
  static bool OfferToChain(uint16_t usType, const std::string& kHex) {
    Kt::Stream kPacket = friendtest::Packet(kHex);
    return Chain().Offer(usType, kPacket);
  }

  FallbackRecorder later;
};

TEST_F(MissionInstallTest, DefenceTypesStopAtTheMissionManager) {
  ASSERT_TRUE(OfferToChain(13470, missiontest::kStartHex));
  EXPECT_EQ(Calls(), "Start_Defence_Mission(1,2,3,4,5,true,7)");
  ASSERT_TRUE(OfferToChain(13474, ""));
  EXPECT_TRUE(later.offered.empty());
  // 13471 lies between the two types held back above yet passes on, so the manager claims single
  // types and not the range 13470 to 13474.
  ASSERT_TRUE(OfferToChain(13471, ""));
  EXPECT_EQ(later.offered, std::vector<uint16_t>{13471});
}

TEST_F(MissionInstallTest, TheActionsReadTheDefenceStage) {
  ASSERT_TRUE(ActionSeams::Get().defenceStage);
  // The four bytes from offset 8, 15 00 00 00, are little-endian 21, the stage the seam must then
  // return.
  ASSERT_TRUE(OfferToChain(13470, "01 00 00 00 02 01 00 00 15 00 00 00 04 00 00 00 05 01 07 00 00 00"));
  EXPECT_EQ(ActionSeams::Get().defenceStage(), 21);
}

TEST_F(MissionInstallTest, TheResultScreensWaveDelayReachesTheManager) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_DEFENCE_NEXT_DELAY\" W=\"9\" H=\"9\"/></XUI>"));
  // Starting at -1 lets the check tell a call with 42 from no call.
  ASSERT_EQ(Run("dead = -1 function SetDefence7_DeadCount(n) dead = n end"), "");
  IDefenceStagePort* pkPort = DefenceStagePort();
  ASSERT_NE(pkPort, nullptr);
  pkPort->StartDefenceNextWaveDelay(42);
  EXPECT_EQ(friendtest::ScriptGlobal("dead"), "42");
  EXPECT_NE(manager->FindOpen(L"FRM_DEFENCE_NEXT_DELAY"), nullptr);
}

TEST_F(MissionInstallTest, TheEventCouponWindowsSendThroughTheMissionRequest) {
  // The comparison is with the whole list of sent packets, so a second send would fail it too.
  UIEventGlobals::SendEventNameCoupon();
  EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("69 42 00 00 00 00")});
}

}  // namespace
