/*
 * Runs world actions from their XML definitions to the script calls they cause, with the scripts
 * replaced by a table of answers. The fixture parses one small world; each test then looks
 * definitions up, lets actions run through world updates, or stores values on an action. What is
 * checked is the exact list of script calls and of error boxes, so the order and the number of
 * look-ups matter as much as their results.
 */
#include <gtest/gtest.h>

#include "client/world/QdWorldActionMan.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Script functions answer by name; every call is recorded.
class WorldActionScripts : public RecordingWorldServices {
 public:
  // A function without an entry in the table answers false, and a false answer to an update ends
  // the action. A test therefore has to enter true for each update function that should keep its
  // action alive.
  bool CallWorldAction(const std::string& kFunction, QdWorldActionObject&, int32_t iArgument, Kt::Stream*) override {
    calls.push_back(kFunction + "(" + std::to_string(iArgument) + ")");
    auto kFound = answers.find(kFunction);
    return kFound != answers.end() && kFound->second;
  }
  std::map<std::string, bool> answers;
};

class WorldActions : public ::testing::Test {
 protected:
  WorldActions() {
    TiXmlDocument kDocument;
    // Three definitions are counted although two share id 3: the repeated one is kept in the list,
    // but look-ups return the first. The comment and the OTHER element add nothing.
    EXPECT_TRUE(Kt::ParseXmlText("<WORLD ID='w'><WORLD_ACTION_SETTING><WORLD_ACTION ID='3' SCRIPT='Gate' DURATION='60'/>"
                                 "<!-- x --><WORLD_ACTION ID='3' SCRIPT='Other'/><WORLD_ACTION ID='5' SCRIPT='Show'/>"
                                 "<OTHER/></WORLD_ACTION_SETTING></WORLD>",
                                 kDocument));
    world.ParseXml(kDocument.RootElement());
  }
  QdWorldActionMan& Actions() { return *world.GetWorldActionMan(); }

  // Members are built in this order and destroyed in reverse, so both recorders exist before the
  // world parses and outlive it.
  ClientServicesRecorder clientServices;
  WorldActionScripts services;
  QdWorld world;
};

}  // namespace

TEST_F(WorldActions, DefinitionsAndLookups) {
  ASSERT_NE(world.GetWorldActionMan(), nullptr);
  EXPECT_EQ(Actions().GetDefinitions().size(), 3u);
  EXPECT_EQ(Actions().GetWorldActionScript(3), "Gate") << "the first definition of an id wins";
  EXPECT_EQ(Actions().GetWorldActionDuration(3), 60);
  EXPECT_TRUE(clientServices.boxes.empty());
  EXPECT_EQ(Actions().GetWorldActionScript(9), "");
  EXPECT_EQ(Actions().GetWorldActionDuration(9), 0);
  EXPECT_EQ(clientServices.boxes, (std::vector<std::string>(2, "GetWorldActionScript() Error: Not Exist WorldActionID")))
      << "a box at each look-up, under one caption";

  QdWorldActionMan kEmpty;
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD_ACTION_SETTING/>", kDocument));
  EXPECT_TRUE(kEmpty.ParseXml(kDocument.RootElement()));
  EXPECT_TRUE(kEmpty.GetDefinitions().empty());
}

TEST_F(WorldActions, RunningActionsUntilTheirScriptEnds) {
  services.calls.clear();
  // Moving the clock first shows that an action counts from its own start: the later update
  // reports 500 + 1250 = 1750, not 2750.
  world.Update(0.0f, 1.0f);  // the world's clock at 1 s
  QdWorldActionObject* pkGate = Actions().CreateNewWorldActionObject(3);
  Actions().CreateNewWorldActionObject(42);
  pkGate->OnEnter(500);
  world.Update(0.0f, 1.25f);  // 500 ms + 1.25 s
  EXPECT_EQ(services.calls, (std::vector<std::string>{"Gate_OnEnter(500)", "Gate_OnUpdate(1750)", "Gate_OnLeave(0)",
                                                       "_OnLeave(0)"}))
      << "no answer ends the action; an unknown id ends at once";
  EXPECT_EQ(Actions().GetRunningCount(), 0u);
  // The unknown id's update and its leave each look the script up.
  EXPECT_EQ(clientServices.boxes, (std::vector<std::string>(2, "GetWorldActionScript() Error: Not Exist WorldActionID")));

  services.calls.clear();
  // With a true answer the action survives both updates, and its time adds up: 500 after the first
  // half second, 1000 after the second.
  services.answers["Show_OnUpdate"] = true;
  Actions().CreateNewWorldActionObject(5)->OnEnter(0);
  world.Update(0.0f, 0.5f);
  world.Update(0.0f, 0.5f);
  EXPECT_EQ(Actions().GetRunningCount(), 1u);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"Show_OnEnter(0)", "Show_OnUpdate(500)", "Show_OnUpdate(1000)"}));
}

TEST_F(WorldActions, TypedParametersAndTextPairs) {
  QdWorldActionObject* pkAction = Actions().CreateNewWorldActionObject(3);
  pkAction->SetParamFloat(1, 2.5f);
  // Writing an int under id 1 replaces the float stored there. Reading it back as a float then
  // gives 0 and one error box instead of a converted 7.
  pkAction->SetParamInt(1, 7);
  EXPECT_EQ(pkAction->GetParamInt(1), 7);
  EXPECT_FLOAT_EQ(pkAction->GetParamFloat(1), 0.0f);
  EXPECT_EQ(clientServices.boxes,
            std::vector<std::string>{"GetParamFLOAT Failed: Parameter ID 'Inputted' and 'Stored' are not match"});
  EXPECT_EQ(pkAction->GetParamString(2), "") << "an absent id reads the zero value";
  pkAction->SetParamString(2, "text");
  pkAction->SetParamGUID(3, Kt::GUID());
  EXPECT_EQ(pkAction->GetParamString(2), "text");
  EXPECT_TRUE(pkAction->GetParamGUID(3).IsNull());
  pkAction->SetParamStringPair("key", "value");
  // A null value neither erases nor changes the pair already stored under the key.
  pkAction->SetParamStringPair("key", nullptr);
  EXPECT_STREQ(pkAction->GetParamStringPair("key"), "value");
  EXPECT_EQ(pkAction->GetParamStringPair("none"), nullptr);
  EXPECT_EQ(pkAction->GetCurrentStage(), 0);
  pkAction->NextStage();
  EXPECT_EQ(pkAction->GetCurrentStage(), 1);
  EXPECT_EQ(pkAction->GetDuration(), 60);
}
