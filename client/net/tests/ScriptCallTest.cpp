// Native calls of script functions: results, errors, the stack, and who
// owns a packet handed to a script.
#include <lua.hpp>

#include <string>

#include "client/net/ScriptPacketLoan.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"

namespace {

// Calls Lua functions from native code and inspects the outcome from both sides. The Lua stack
// height is compared before and after, since a value left behind by a call would pile up over
// time. Globals set by a script are read back through ScriptIs, which needs the helper function
// that SetUp defines. Packets reach a script in two ways: an owned copy lives as long as the Lua
// value, a lent one only until the loan object ends.
class ScriptCallTest : public nettest::DispatchTest {
 protected:
  int StackHeight() {
    // The lock is held while the state is in use and is released on return.
    QdScriptState::Lock guard(QdScriptState::Instance());
    return lua_gettop(guard.GetState());
  }
  bool ScriptIs(const std::string& expression) {
    // The result is stored in a global first, because CallScriptBool calls a function by name and
    // cannot evaluate an expression.
    RunScript("scriptCheck = (" + expression + ")");
    return CallScriptBool("IsScriptCheck");
  }
  void SetUp() override {
    DispatchTest::SetUp();
    RunScript("function IsScriptCheck() return scriptCheck end");
  }
};

// The type is written ahead of the value, so a reader must pop the type before it can reach the
// value.
Kt::Stream PacketWithInt(uint16_t type, uint32_t value) {
  Kt::Stream packet(type);
  packet.Push(value);
  return packet;
}

TEST_F(ScriptCallTest, GlobalHoldingANumberIsNotCalledAndReadsAsItsTruth) {
  RunScript("NotAFunction = 5 ZeroNumber = 0");
  const int height = StackHeight();
  EXPECT_TRUE(CallScriptBool("NotAFunction", 1));
  // Lua itself treats 0 as true, so this false comes from the native conversion of the number.
  EXPECT_FALSE(CallScriptBool("ZeroNumber"));
  EXPECT_FALSE(CallScriptBool("MissingFunction")) << "nil reads false";
  EXPECT_EQ(StackHeight(), height);
  EXPECT_TRUE(ScriptIs("string.find(alerts[1], 'NotAFunction') ~= nil"));
  EXPECT_TRUE(ScriptIs("string.find(alerts[1], 'not a function') ~= nil"));
}

TEST_F(ScriptCallTest, RaisingFunctionKeepsTheStackAndAnswersFalse) {
  RunScript("function Raises(n) error('broken ' .. n) end function Answers(n) return n > 2 end");
  const int height = StackHeight();
  EXPECT_FALSE(CallScriptBool("Raises", 3));
  // The error message must be popped too, or the stack would grow by one with each failing call.
  EXPECT_EQ(StackHeight(), height);
  EXPECT_TRUE(CallScriptBool("Answers", 3));
  // 1 > 2 is false: a function that runs properly can give the same answer as one that raised.
  EXPECT_FALSE(CallScriptBool("Answers", 1));
  EXPECT_EQ(StackHeight(), height);
}

TEST_F(ScriptCallTest, OwnedPacketUnderAMissingNameIsFreedWithTheCall) {
  // Leak detection fails the program when the copy is not freed.
  CallScript("MissingBox", OwnedScriptPacket(PacketWithInt(12608, 7)), true);
  EXPECT_TRUE(ScriptIs("string.find(alerts[1], 'MissingBox') ~= nil"));
}

TEST_F(ScriptCallTest, OwnedPacketsLiveWithTheScriptValueInArgumentOrder) {
  RunScript("function CommonNetBox(text, yes, no) boxText = text keptYes = yes keptNo = no return true end");
  EXPECT_TRUE(CallScriptBool("CommonNetBox", "ask", OwnedScriptPacket(PacketWithInt(4133, 11)),
                             OwnedScriptPacket(PacketWithInt(4133, 22))));
  EXPECT_TRUE(ScriptIs("boxText == 'ask'"));
  // The values 11 and 22 tell the two packets apart, so swapped arguments would be noticed.
  EXPECT_TRUE(ScriptIs("keptYes:PopWord() == 4133 and keptYes:PopInt() == 11"));
  EXPECT_TRUE(ScriptIs("keptNo:PopWord() == 4133 and keptNo:PopInt() == 22"));
  // The collector has to run here, because dropping the globals does not free the packets by
  // itself.
  RunScript("keptYes = nil keptNo = nil collectgarbage('collect')");
}

TEST_F(ScriptCallTest, LentPacketReadsNilOnceTheLoanEnds) {
  RunScript("function KeepPacket(p) kept = p firstRead = p:PopInt() end");
  Kt::Stream packet = PacketWithInt(30602, 9);
  uint16_t type = 0;
  // The type is taken off natively, so the first thing the script pops is the value 9.
  packet.Pop(type);
  {
    // The inner scope ends the loan before the kept value is examined.
    ScriptPacketLoan loan(packet);
    CallScript("KeepPacket", loan.Value());
  }
  EXPECT_TRUE(ScriptIs("firstRead == 9"));
  EXPECT_TRUE(ScriptIs("kept:IsNil()")) << "a kept value no longer reaches the packet";
  // The script read from the native packet itself and not from a copy, so its position has moved
  // to the end.
  EXPECT_EQ(packet.RemainSize(), 0u);
}

}  // namespace
