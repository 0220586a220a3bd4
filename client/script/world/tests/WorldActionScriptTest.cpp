/*
 * Runs world actions whose behaviour is written in Lua and checks the order of their calls, their
 * parameters and their end. A script creates an action through the manager value; the world's
 * Update drives it, and the services class passes each step back into Lua as a named function.
 * Those functions append to the Lua table calls, which the tests read as one line of text. An
 * action ends when its update answers false, and values that still refer to it then read as nil.
 */
#include "base/files/XmlText.h"
#include "client/script/world/lwWorldActionMan.h"
#include "client/script/world/tests/WorldScriptFixture.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldActionMan.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// The world reaches world-action scripts as the client's services do.
class ScriptWorldServices : public QdWorldServices {
 public:
  // Registers its own address, so copying is ruled out: the end of a copy would clear the pointer
  // while the first object was still in use.
  ScriptWorldServices() { QdWorldServices::Set(this); }
  ~ScriptWorldServices() override { QdWorldServices::Set(nullptr); }
  ScriptWorldServices(const ScriptWorldServices&) = delete;
  ScriptWorldServices& operator=(const ScriptWorldServices&) = delete;
  bool CallGate(const char*) override { return true; }
  bool CallWorldAction(const std::string& kFunction, QdWorldActionObject& kAction, int32_t iArgument,
                       Kt::Stream* pkPacket) override {
    // Closes the loop from world to script: the function name arrives ready-made, such as
    // Gate_OnEnter, and is called with the action as its first argument.
    return lwWorldActionObject::CallFunction(kFunction, kAction, iArgument, pkPacket);
  }
};

class WorldActionScriptTest : public WorldScriptFixture {
 protected:
  void SetUp() override {
    WorldScriptFixture::SetUp();
    TiXmlDocument document;
    // Number 3 is the only action defined. Its SCRIPT text, Gate, is the front part of the Lua
    // function names the tests write.
    ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w'><WORLD_ACTION_SETTING><WORLD_ACTION ID='3' SCRIPT='Gate' DURATION='60'/>"
                                 "</WORLD_ACTION_SETTING></WORLD>",
                                 document));
    world.ParseXml(document.RootElement());
    ASSERT_NE(world.GetWorldActionMan(), nullptr);
    Put("man", lwWorldActionMan(world.GetWorldActionMan()));
    Run("calls = {} function note(text) calls[#calls + 1] = text end");
  }
  QdWorldActionMan& Actions() { return *world.GetWorldActionMan(); }
  std::string Calls() {
    Run("joined = table.concat(calls, ' ')");
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_getglobal(guard.GetState(), "joined");
    // Copied into a string before the pop, because Lua's pointer is only good while the value
    // stays on the stack.
    std::string text = lua_tostring(guard.GetState(), -1);
    lua_pop(guard.GetState(), 1);
    return text;
  }

  // Members are destroyed in reverse order, so the world goes first, while both service objects
  // still exist.
  ClientServicesRecorder clientServices;
  ScriptWorldServices services;
  QdWorld world;
};

TEST_F(WorldActionScriptTest, EnteredActionsRunOnWorldTimeUntilTheirUpdateSaysFalse) {
  // Enter raises the stage from 0 to 1. The first update sees 1, raises it to 2 and answers true;
  // the second sees 2 and answers false, which brings the leave.
  Run("function Gate_OnEnter(o, offset) note('enter' .. offset) o:NextStage() end "
      "function Gate_OnUpdate(o, elapsed) note('update' .. elapsed) return o:GetCurrentStage() < 2 and "
      "(function() o:NextStage() return true end)() end "
      "function Gate_OnLeave(o) note('leave' .. o:GetCurrentStage()) left = o end");
  // Moves world time to ten seconds before the action exists, so a wrong count from the world's
  // start would show in the elapsed time.
  world.Update(0.0f, 10.0f);
  Run("gate = man:CreateNewWorldActionObject(3) gate:Enter(2000)");
  EXPECT_TRUE(Is("gate:GetCurrentStage() == 1 and gate:GetDuration() == 60 and gate:GetElapsedTime() == 0"));
  // Half a second adds 500 to the offset of 2000 given to Enter, hence update2500 and then
  // update3000.
  world.Update(0.0f, 0.5f);
  EXPECT_EQ(Calls(), "enter2000 update2500");
  EXPECT_EQ(Actions().GetRunningCount(), 1u);
  world.Update(0.0f, 0.5f);
  EXPECT_EQ(Calls(), "enter2000 update2500 update3000 leave2") << "one leave once the update answers false";
  EXPECT_EQ(Actions().GetRunningCount(), 0u);
  EXPECT_TRUE(Is("gate:IsNil() and left:IsNil()")) << "values kept after the leave read as nil";
  // The action is gone, so these calls must do nothing: parameter 1 reads 0 afterwards, not the 2
  // just set.
  Run("gate:NextStage() gate:SetParamInt(1, 2) gate:Enter(0)");
  EXPECT_TRUE(Is("gate:GetCurrentStage() == 0 and gate:GetParamInt(1) == 0 and gate:GetParamStringPair('k') == nil"));
  EXPECT_TRUE(clientServices.boxes.empty());
}

TEST_F(WorldActionScriptTest, TypedParametersAndTextPairs) {
  // Number 5 is set twice, and the float replaces the integer together with its type. For the text
  // key K the last real text wins and nil changes nothing. The number 12 is stored as the text
  // '12'.
  Run("o = man:CreateNewWorldActionObject(3) o:SetParamInt(5, 42) o:SetParamFloat(5, 1.5) "
      "o:SetParamString(6, 'text') o:SetParamGUID(7, GUID('00000000-0000-0000-0000-000000000001')) "
      "o:SetParamStringPair('K', 'V1') o:SetParamStringPair('K', 'V2') o:SetParamStringPair('K', nil) "
      "o:SetParamString(8, 12)");
  for (const char* expression :
       {"o:GetParamFloat(5) == 1.5", "o:GetParamString(6) == 'text'",
        "o:GetParamGUID(7):IsEqual(GUID('00000000-0000-0000-0000-000000000001'))", "o:GetParamStringPair('K') == 'V2'",
        "o:GetParamStringPair('none') == nil", "o:GetParamString(99) == ''", "o:GetParamString(8) == '12'",
        "o:GetParamGUID(99):IsEqual(GUID())", "o:GetParamInt(99) == 0", "o:GetCurrentStage() == 0"}) {
    EXPECT_TRUE(Is(expression)) << expression;
  }
  EXPECT_TRUE(clientServices.boxes.empty()) << "absent numbers read their default silently";
  // Each get of the wrong type shows its box.
  EXPECT_TRUE(Is("o:GetParamInt(5) == 0 and o:GetParamInt(5) == 0 and o:GetParamString(5) == ''"));
  // A parameter stored under another type gives the default and one box for each read, so the two
  // integer reads give two boxes. A number that was never set gives its default without a box.
  EXPECT_EQ(clientServices.boxes,
            (std::vector<std::string>{"GetParamInt Failed: Parameter ID 'Inputted' and 'Stored' are not match",
                                      "GetParamInt Failed: Parameter ID 'Inputted' and 'Stored' are not match",
                                      "GetParamSTRING Failed: Parameter ID 'Inputted' and 'Stored' are not match"}));
}

TEST_F(WorldActionScriptTest, UnknownNumbersEmptyValuesAndPackets) {
  // Action 77 has no definition and so no script name, which leaves the bare name _OnLeave for its
  // last call.
  Run("function _OnLeave(o) note('bare leave') end "
      "function Gate_OnReceivePacket(o, p) note('packet' .. p:PopWord() .. '/' .. p:PopInt()) kept = p end");
  Run("lost = man:CreateNewWorldActionObject(77) d = lost:GetDuration()");
  EXPECT_TRUE(Is("d == 0"));
  EXPECT_EQ(clientServices.boxes.size(), 1u) << "the duration look-up shows the box";
  world.Update(0.0f, 0.1f);
  EXPECT_EQ(Calls(), "bare leave") << "an unknown number leaves at its first update";
  EXPECT_EQ(Actions().GetRunningCount(), 0u);

  // The packet is read in the order it was written: the 1 given to NewPacket comes out as the
  // word, then the pushed 9 as the integer.
  Run("gate = man:CreateNewWorldActionObject(3) p = NewPacket(1) p:PushInt(9) gate:OnPacketReceive(p)");
  EXPECT_EQ(Calls(), "bare leave packet1/9");
  // A manager value without a manager still returns an action value, an empty one on which each of
  // these calls is harmless.
  Run("empty = WorldActionMan(GUID()) none = empty:CreateNewWorldActionObject(3) none:Enter(1) none:SetParamInt(1, 1)");
  EXPECT_TRUE(Is("empty:IsNil() and none:IsNil() and none:GetParamInt(1) == 0 and none:GetDuration() == 0"));
  // Plain numbers and text raise an error, while a value of another script class is accepted and
  // gives a nil action.
  EXPECT_TRUE(Is("not pcall(WorldActionObject, 5) and not pcall(WorldActionMan, 'x') and WorldActionObject(empty):IsNil()"));
  EXPECT_TRUE(Is("select(2, pcall(gate.NextStage, 1)):find('no class at first argument') ~= nil"));
}

}  // namespace
