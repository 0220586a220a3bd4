#include <gtest/gtest.h>

#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/QdWorldObjectPool.h"
#include "client/world/tests/WorldFixture.h"
#include "testing/Fixture.h"

namespace {

std::string TriggerCondition(const char* pcTrigger, const char* pcEvent, const char* pcBinding = "AND") {
  return std::string("<CONDITION BINDING='") + pcBinding + "' TARGET_TYPE='TRIGGER' TARGET_ID='" + pcTrigger +
         "' EVENT='" + pcEvent + "'/>";
}

class WorldEventClient : public WorldFixture {
 protected:
  WorldEventClient() {
    Load("<WORLD ID='w'><WORLD_EVENT ID='7'>" + TriggerCondition("trg_gate", "ENTER") +
         TriggerCondition("trg_gate", "ENTER", "OR") + "</WORLD_EVENT><WORLD_EVENT ID='8'>" +
         TriggerCondition("trg_gate", "ACTION") + "</WORLD_EVENT><WORLD_EVENT ID='9'>" +
         TriggerCondition("trg_other", "ENTER") + "</WORLD_EVENT></WORLD>");
    gate.SetID("trg_gate");
  }
  QdWorldEventClientMgr& Events() { return QdWorldEventClientMgr::Get(); }

  QdTrigger gate;
  const NiPoint3 position{100.0f, 200.0f, 30.0f};
};

}  // namespace

TEST_F(WorldEventClient, TheCheckRequestPacket) {
  QdWorldEventClientMgr::SendCheckWorldEvent(position, 7);
  ASSERT_EQ(clientServices.sent.size(), 1u);
  EXPECT_EQ(clientServices.sent[0], vtest::HexBytes("45 48 07 00 00 00 C8 42 00 00 48 43 00 00 F0 41"));
}

TEST_F(WorldEventClient, OneRequestPerConditionNamingTheTrigger) {
  ASSERT_EQ(Events().GetWorldEvents().size(), 3u);
  Events().CheckTriggerCondition(&gate, &position, QdWorldEventClientMgr::CONDITION_TRIGGER_ENTER);
  ASSERT_EQ(clientServices.sent.size(), 2u) << "event 7 names the trigger twice and is asked twice";
  EXPECT_EQ(clientServices.sent[0][2], 7);
  EXPECT_EQ(clientServices.sent[1][2], 7);
  Events().CheckTriggerCondition(&gate, &position, QdWorldEventClientMgr::CONDITION_TRIGGER_ACTION);
  ASSERT_EQ(clientServices.sent.size(), 3u);
  EXPECT_EQ(clientServices.sent[2][2], 8);
  Events().CheckTriggerCondition(nullptr, &position, QdWorldEventClientMgr::CONDITION_TRIGGER_ENTER);
  EXPECT_EQ(clientServices.sent.size(), 3u);
}

TEST_F(WorldEventClient, DisabledEventsAskNothingAndStatesGoWithTheMap) {
  SWorldEventState kState;
  kState.WorldEventID = 7;
  kState.Enable = 1;
  Events().UpdateWorldEventState(kState);
  kState.Enable = 0;
  Events().UpdateWorldEventState(kState);
  EXPECT_EQ(Events().GetStates().at(7).Enable, 0) << "the later record replaces the earlier";
  Events().CheckTriggerCondition(&gate, &position, QdWorldEventClientMgr::CONDITION_TRIGGER_ENTER);
  EXPECT_TRUE(clientServices.sent.empty());

  Load("<WORLD ID='next'/>");
  EXPECT_TRUE(Events().GetStates().empty());
  EXPECT_TRUE(Events().GetWorldEvents().empty());
}

TEST(WorldObjectPool, OnlyWorldObjectsComeOut) {
  struct SNotAWorldObject : QdIXmlObject {
    bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  };
  std::vector<std::string> kAsked;
  QdWorldObjectPool kPool([&kAsked](const char* pcID, int32_t iArgument, const char* pcName) -> QdIXmlObject* {
    kAsked.push_back(std::string(pcID) + "," + std::to_string(iArgument) + "," + (pcName != nullptr ? pcName : "-"));
    if (std::string(pcID) == "actor") return new WorldTestObject;
    return new SNotAWorldObject;  // freed by the pool
  });
  EXPECT_EQ(kPool.CreateObject("", 1, nullptr), nullptr);
  EXPECT_TRUE(kAsked.empty()) << "an empty id asks nothing";
  EXPECT_EQ(kPool.CreateObject("puppet_def", 2, ""), nullptr);
  NiPointer<QdIWorldObject> spActor = kPool.CreateObject("actor", 3, "MONSTER");
  EXPECT_NE(spActor, nullptr);
  EXPECT_EQ(kAsked, (std::vector<std::string>{"puppet_def,2,-", "actor,3,MONSTER"}));
}
