#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "client/world/QdWEClientObjectClientMgr.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

const char* const kRidableGuid = "00112233-4455-6677-8899-AABBCCDDEEFF";

class WorldEventObjectsTest : public ::testing::Test {
 protected:
  bool Load(const std::string& objects) {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText("<WORLDEVENT_OBJECT_LIST>" + objects + "</WORLDEVENT_OBJECT_LIST>", document));
    return manager.Reload(document.RootElement());
  }
  QdWEObjectState* Find(uint16_t id) {
    QdWEObjectState** state = nullptr;
    return manager.FindObject(id, state) ? *state : nullptr;
  }
  // A whole 18502 packet as the dispatcher hands its state over.
  void Receive(const vtest::Bytes& bytes) {
    Kt::Stream packet = StreamOf(bytes);
    uint16_t type = 0;
    ASSERT_TRUE(packet.Pop(type));
    ASSERT_EQ(type, 18502);
    QdWEClientObjectState state;
    ASSERT_TRUE(state.ReadFromPacket(packet));
    manager.ApplyReceivedState(state);
  }

  ClientServicesRecorder recorder;
  FakeWorld world;
  QdWEClientObjectClientMgr manager;
};

TEST_F(WorldEventObjectsTest, RecordsOfTheList) {
  ASSERT_TRUE(Load(std::string("<WORLDEVENT_OBJECT ID='7' TYPE='PUPPET' NAME='door' INIT_STATE='1'/>") +
                   "<WORLDEVENT_OBJECT ID='8' TYPE='RIDABLE_OBJECT' GUID='" + kRidableGuid + "' INIT_SHOW='0'/>"));
  ASSERT_NE(Find(7), nullptr);
  EXPECT_EQ(Find(7)->GetObjectType(), QdWEObjectState::PUPPET);
  EXPECT_EQ(Find(7)->GetObjectName(), "door");
  EXPECT_EQ(Find(7)->State, 1);
  EXPECT_EQ(Find(8)->GetObjectGuid(), Kt::GUID(std::string(kRidableGuid)));
  EXPECT_EQ(Find(8)->Show, 0);
  EXPECT_TRUE(world.stateCalls.empty());  // reading applies nothing

  EXPECT_TRUE(Load(""));
  EXPECT_EQ(Find(7), nullptr);
  TiXmlDocument other;
  Kt::ParseXmlText("<OTHER_LIST/>", other);
  EXPECT_FALSE(manager.Reload(other.RootElement()));
}

TEST_F(WorldEventObjectsTest, FailedRecordsAreDroppedAndTheOthersKept) {
  tabletest::TableLogCapture log;
  EXPECT_FALSE(Load(
      "<WORLDEVENT_OBJECT ID='1' TYPE='MAPOBJECT' NAME='lamp'/>"
      "<WORLDEVENT_OBJECT ID='1' TYPE='MAPOBJECT' NAME='second'/>"
      "<WORLDEVENT_OBJECT ID='2' TYPE='GATE' NAME='x'/>"
      "<WORLDEVENT_OBJECT ID='3' TYPE='PUPPET'/>"
      "<WORLDEVENT_OBJECT ID='4' TYPE='RIDABLE_OBJECT'/>"
      "<WORLDEVENT_OBJECT ID='5'/>"
      "<WORLDEVENT_OBJECT ID='6' TYPE='CAMERA'/>"));
  EXPECT_EQ(Find(1)->GetObjectName(), "lamp");
  for (uint16_t id : {2, 3, 4, 5}) EXPECT_EQ(Find(id), nullptr) << id;
  EXPECT_NE(Find(6), nullptr);
  EXPECT_TRUE(log.Saw(L"[QdWEClientObjectClientMgr::ParseWEClientObject]-["));
  EXPECT_TRUE(log.Saw(L"Duplicate WorldEventClientObject ID[1]"));
  EXPECT_TRUE(ClientServicesRecorder::Has(
      recorder.xmlErrors, "QdWEObjectState::Parse: XmlParse: Unknown World Event Object Type 'GATE'"));
  const std::vector<std::string> boxes = {
      ": [WorldEventObject Parse Error] A valid object type must be specified .",
      ": [WorldEventObject Parse Error] An object name must be specified for an PUPPET type object",
      ": [WorldEventObject Parse Error] An object GUID must be specified for an RIDABLE_OBJECT type object",
      ": [WorldEventObject Parse Error] A valid object type must be specified ."};
  EXPECT_EQ(recorder.boxes, boxes);
}

TEST_F(WorldEventObjectsTest, ReceivedStatesReachTheirObjects) {
  world.puppets["door"] = IWorld::EStateTarget::Applied;
  ASSERT_TRUE(Load("<WORLDEVENT_OBJECT ID='7' TYPE='PUPPET' NAME='door'/>"));
  Receive(vtest::HexBytes("46 48 07 00 02 00 00 00 E8 03 00 00 00 00 00 00 01"));
  ASSERT_EQ(world.stateCalls.size(), 1u);
  EXPECT_EQ(world.stateCalls[0].kTarget, "door");
  EXPECT_EQ(world.stateCalls[0].iState, 2);
  EXPECT_EQ(world.stateCalls[0].iStartTime, 1000);
  EXPECT_TRUE(recorder.boxes.empty());
}

// What a state cannot find is shown in a box titled with the game's name.
TEST_F(WorldEventObjectsTest, LookupFailuresAreShownInBoxes) {
  world.puppets["statue"] = IWorld::EStateTarget::WrongKind;
  world.ridables[FakeWorld::MBText(Kt::GUID(std::string(kRidableGuid)))] = IWorld::EStateTarget::WrongKind;
  ASSERT_TRUE(Load(std::string("<WORLDEVENT_OBJECT ID='1' TYPE='PUPPET' NAME='gone'/>") +
                   "<WORLDEVENT_OBJECT ID='2' TYPE='PUPPET' NAME='statue'/>" +
                   "<WORLDEVENT_OBJECT ID='3' TYPE='RIDABLE_OBJECT' GUID='" + kRidableGuid + "'/>" +
                   "<WORLDEVENT_OBJECT ID='4' TYPE='NPC'/>" + "<WORLDEVENT_OBJECT ID='5' TYPE='NPC' GUID='" +
                   kRidableGuid + "'/>" + "<WORLDEVENT_OBJECT ID='6' TYPE='MAPOBJECT' NAME='lamp'/>"));
  world.sceneRoot = new NiNode;
  for (uint16_t id = 1; id <= 6; ++id) Find(id)->SetState(9);
  const std::vector<std::string> lines = {"pkPuppetNode is NULL, [gone]",
                                          "Node[statue] is not Puppet",
                                          std::string("Node[") + kRidableGuid + "] is not QdObject",
                                          "m_kObjectGUID is NULL",
                                          std::string("Can't find m_kObjectGUID[") + kRidableGuid + "]",
                                          "Can't find Node[lamp]"};
  std::vector<std::string> expected;
  for (const std::string& line : lines) expected.push_back("Vaelorn: " + line);
  EXPECT_EQ(recorder.boxes, expected);
}

TEST_F(WorldEventObjectsTest, ShowingAndHidingNodesAndNpcs) {
  const Kt::GUID npc{std::string(kRidableGuid)};
  world.actors[npc] = false;
  world.sceneRoot = new NiNode;
  NiPointer<NiNode> group = new NiNode;
  NiPointer<NiNode> lamp = new NiNode;
  lamp->SetName("lamp");
  group->AttachChild(lamp);
  world.sceneRoot->AttachChild(group);
  ASSERT_TRUE(Load(std::string("<WORLDEVENT_OBJECT ID='1' TYPE='MAPOBJECT' NAME='lamp'/>") +
                   "<WORLDEVENT_OBJECT ID='2' TYPE='NPC' GUID='" + kRidableGuid + "'/>"));
  Receive(vtest::HexBytes("46 48  01 00  00 00 00 00  00 00 00 00 00 00 00 00  00"));
  EXPECT_TRUE(lamp->GetAppCulled());
  Receive(vtest::HexBytes("46 48  01 00  00 00 00 00  00 00 00 00 00 00 00 00  01"));
  EXPECT_FALSE(lamp->GetAppCulled());
  Find(2)->SetShow(0);
  EXPECT_TRUE(world.actors[npc]);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(WorldEventObjectsTest, UnknownIdsFromTheServerAreLoggedAndShown) {
  EngineLogCapture warnings(9);
  ASSERT_TRUE(Load(""));
  Receive(vtest::HexBytes("46 48  2A 00  02 00 00 00  00 00 00 00 00 00 00 00  01"));
  EXPECT_TRUE(warnings.Saw("[QdWEClientObjectClientMgr] unknown WEClientObject ID[42]\n"));
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{"Vaelorn: Can't Find WEClientOBject [42]"});
}

TEST_F(WorldEventObjectsTest, StateLists) {
  world.puppets["door"] = IWorld::EStateTarget::Applied;
  ASSERT_TRUE(Load("<WORLDEVENT_OBJECT ID='7' TYPE='PUPPET' NAME='door'/>"));
  Kt::Stream list = StreamOf(vtest::HexBytes(R"(
      02 00 00 00                                       # two states
      07 00  03 00 00 00  00 00 00 00 00 00 00 00  01
      07 00  04 00 00 00  00 00 00 00 00 00 00 00  01
  )"));
  EXPECT_TRUE(manager.ReadStateList(list));
  ASSERT_EQ(world.stateCalls.size(), 2u);
  EXPECT_EQ(world.stateCalls[1].iState, 4);

  // A count the packet cannot hold applies nothing.
  Kt::Stream overlong = StreamOf(vtest::HexBytes(R"(
      FF FF FF 0F
      07 00  05 00 00 00  00 00 00 00 00 00 00 00  01
  )"));
  EXPECT_FALSE(manager.ReadStateList(overlong));
  EXPECT_EQ(world.stateCalls.size(), 2u);
  Kt::Stream cut = StreamOf(vtest::HexBytes("01 00 00 00  07 00 05 00"));
  EXPECT_FALSE(manager.ReadStateList(cut));
  EXPECT_EQ(world.stateCalls.size(), 2u);
}

TEST(WorldEventObjectsWithoutWorld, ShowTheMissingWorld) {
  ClientServicesRecorder recorder;
  QdWEClientObjectClientMgr manager;
  TiXmlDocument document;
  Kt::ParseXmlText("<WORLDEVENT_OBJECT_LIST><WORLDEVENT_OBJECT ID='1' TYPE='CAMERA' NAME='c'/></WORLDEVENT_OBJECT_LIST>",
                   document);
  ASSERT_TRUE(manager.Reload(document.RootElement()));
  QdWEObjectState** state = nullptr;
  ASSERT_TRUE(manager.FindObject(1, state));
  (*state)->SetState(3);
  EXPECT_EQ(recorder.boxes, std::vector<std::string>{"Vaelorn: g_pkWorld is NULL, [c]"});
}

}  // namespace
