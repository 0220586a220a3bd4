// Play time, house results and small client states.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "rules/quest/QdPlayerPlayTime.h"

namespace {

using nettest::Received;

// The body is 14 bytes: the flags, three four-byte rates and the grade. The rates go through
// uint32_t only to be written; their bits stay the same.
vtest::Bytes PlayTimeStatus(uint8_t flags, int32_t rate1, int32_t rate2, int32_t rate3, uint8_t grade) {
  vtest::Bytes body{flags};
  vtest::PutU32(body, static_cast<uint32_t>(rate1));
  vtest::PutU32(body, static_cast<uint32_t>(rate2));
  vtest::PutU32(body, static_cast<uint32_t>(rate3));
  body.push_back(grade);
  return body;
}

class ClientStateCasesTest : public nettest::DispatchTest {
 protected:
  // All rates start at 100 with no deny bits, because warnings report differences: a test sees
  // only what its packet changes. Texts() gives the plain messages the form T<number>, so the log
  // tells which text was chosen.
  void SetUp() override {
    DispatchTest::SetUp();
    ports.playTime.SetPlayFlag(QdPlayerPlayTime::kUse);
    ports.playTime.SetRate1(100);
    ports.playTime.SetRate2(100);
    ports.playTime.SetRate3(100);
    ports.playTime.SetDenyFlag(0);
    Text(88, L"#Type# #Befor#>#After#");
    Text(799015, L"third #Befor#>#After#");
    Text(89, L"state #State#");
    Texts({180, 200, 2220, 2221, 799013, 799014, 201115, 201116, 1});
    RecordScripts({"SetLockedExtendSlot"});
  }
};

// The held values carry over from packet to packet. The first changes only rate 1, so one warning
// appears; the second repeats 50 and is silent about it, but reports rates 2 and 3 and both grade
// bits, which go from 0 to 3.
TEST_F(ClientStateCasesTest, PlayTimeChangesShowOneWarningEach) {
  Dispatch(50409, PlayTimeStatus(1, 50, 100, 100, 0));
  Dispatch(50409, PlayTimeStatus(1, 50, 80, 90, 3));
  EXPECT_EQ(ports.Log(), "warn(T180 100>50|1,0) | warn(T200 100>80|1,0) | warn(third 100>90|1,0) | "
                         "warn(state T2221|1,0) | warn(T799014|1,0)");
  ports.log.clear();
  // Grade 3 becomes 1, so the bit of value 2 is cleared and its opposite text is shown. The flags
  // go from 1 to 5 and are stored without a warning.
  Dispatch(50409, PlayTimeStatus(5, 50, 80, 90, 1));
  EXPECT_EQ(ports.Log(), "warn(T799013|1,0)") << "only bit 1 of the grade changed; the flags alone show nothing";
  EXPECT_EQ(ports.playTime.GetPlayFlag(), 5);
}

// With the play flag 0 the status packet is not read at all, and the rate stays 100 although 10
// was sent. The times packet is held back by a missing player instead; once there is one, its
// first three numbers are stored in order.
TEST_F(ClientStateCasesTest, PlayTimeIsReadOnlyWhileItsRulesApply) {
  ports.playTime.SetPlayFlag(0);
  Dispatch(50409, PlayTimeStatus(1, 10, 10, 10, 3));
  EXPECT_EQ(ReadPosition(), 2u);
  EXPECT_EQ(ports.playTime.GetRate1(), 100);
  EXPECT_EQ(ports.Log(), "");
  ports.hasPlayer = false;
  Dispatch(19413, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadPosition(), 2u);
  ports.hasPlayer = true;
  Dispatch(19413, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ports.playTime.GetPlayTimeBase(), 1);
  EXPECT_EQ(ports.playTime.GetRestTimeBase(), 2);
  EXPECT_EQ(ports.playTime.GetPlayStart(), 3);
  EXPECT_EQ(ports.Log(), "playtimetimer(0)");
}

// Six codes are sent but four warnings appear, so two of them show nothing. Text 1 is in the log
// twice because two codes share it.
TEST_F(ClientStateCasesTest, HouseResultCodesKeepText1ForTwoCodes) {
  const uint32_t codes[] = {0x8000446F, 0x80004470, 0x80004471, 0x80004472, 0x80004473, 0};
  for (uint32_t code : codes) {
    vtest::Bytes body;
    vtest::PutU32(body, code);
    Dispatch(17280, body);
  }
  EXPECT_EQ(ports.Log(), "warn(T201115|1,0) | warn(T1|1,0) | warn(T1|1,0) | warn(T201116|1,0)");
}

// The ground attribute decides which receiver gets the packet: 0x01 the home result, 0x800 the
// house result. With 0 the third packet reaches neither, so its value 3 is missing from the log.
TEST_F(ClientStateCasesTest, HousePacketsGoToTheHouseOfTheGround) {
  ports.groundAttr = 0x01;
  Dispatch(17232, {1, 0, 0, 0});
  ports.groundAttr = 0x800;
  Dispatch(17270, {2, 0, 0, 0});
  ports.groundAttr = 0;
  Dispatch(17272, {3, 0, 0, 0});
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::HomeEditResult, 17232, 1) + " | " +
                             Received(EPacketReceiver::HouseEditResult, 17270, 2));
}

TEST_F(ClientStateCasesTest, ExtendSlotGoesToTheScriptAndTheSelectionStage) {
  Dispatch(21214, {3});
  EXPECT_EQ(ScriptCalls(), "SetLockedExtendSlot(3)");
  EXPECT_EQ(ports.Log(), "extendslot(3)");
  // The empty body cannot supply the byte, yet the case goes on: script and port are both called
  // with 0, so a short packet sets the slot value to 0 and does not leave 3 in place.
  Dispatch(21214, {});
  EXPECT_EQ(ScriptCalls(), "SetLockedExtendSlot(3) | SetLockedExtendSlot(0)") << "a missing value reads 0";
  EXPECT_EQ(ports.Log(), "extendslot(3) | extendslot(0)");
}

}  // namespace
