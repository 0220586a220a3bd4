// The emporium gate owner list from hand-made packets: owners stored in
// the world under the gate's object, and lists that announce more than
// they hold.
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "base/files/XmlText.h"
#include "client/features/item_processing/emporia_gates/EmporiaGateOwners.h"
#include "client/world/QdWorld.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/scene/NiNode.h"
#include "testing/Fixture.h"
#include "tinyxml.h"

namespace {

using EmporiaGateOwners::ReadList;

Kt::Stream PacketOf(const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  return kPacket;
}

// Trigger "gate": its length and characters.
constexpr const char* kGateId = "04 00 00 00 67 61 74 65 ";
constexpr const char* kOwlsGuid = "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 ";
// "Owls" as four UTF-16 units, emblem 7.
constexpr const char* kOwls = "04 00 00 00 4f 00 77 00 6c 00 73 00 07";
constexpr const char* kNoOwner = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

TEST(EmporiaGateOwners, OwnersAndEmptyGatesAreRead) {
  Kt::Stream kPacket = PacketOf(std::string("02 00 00 00 ") + kGateId + kOwlsGuid + kOwls + " " + kGateId + kNoOwner);
  const auto kOwners = ReadList(kPacket);
  ASSERT_EQ(kOwners.size(), 2u);
  EXPECT_EQ(kOwners[0].first, "gate");
  EXPECT_EQ(kOwners[0].second.kName, L"Owls");
  EXPECT_EQ(kOwners[0].second.byEmblem, 7);
  EXPECT_TRUE(kOwners[1].second.kGuild.IsNull());
  EXPECT_TRUE(kOwners[1].second.kName.empty());
}

// A list ends at its first entry that does not read; a count beyond what
// the bytes could hold, or a name of eleven units, reads nothing more. A
// trigger ID is read at any length the bytes hold.
TEST(EmporiaGateOwners, BrokenListsStopWhereTheyBreak) {
  std::string kLongId = "2c 01 00 00 ";
  for (int i = 0; i < 300; ++i) kLongId += "61 ";
  const std::string kElevenUnits = "0b 00 00 00 41 00 41 00 41 00 41 00 41 00 41 00 41 00 41 00 41 00 41 00 41 00 07";
  const struct {
    std::string kHex;
    size_t uRead;
  } kCases[] = {
      {std::string("02 00 00 00 ") + kGateId + kNoOwner + " " + kGateId + kOwlsGuid + "04 00 00 00 4f 00", 1},
      {std::string("01 00 00 00 ") + kGateId + kOwlsGuid + kElevenUnits, 0},
      {std::string("ff ff ff ff ") + kGateId + kNoOwner, 0},
      {std::string("02 00 00 00 00 01 00 00 ") + kNoOwner + " 00 00 00 00", 0},
      {"01 00 00 00 " + kLongId + kNoOwner, 1},
  };
  for (const auto& kCase : kCases) {
    Kt::Stream kPacket = PacketOf(kCase.kHex);
    EXPECT_EQ(ReadList(kPacket).size(), kCase.uRead) << kCase.kHex;
  }
}

// The world stores each owner under the gate object its trigger names; a
// later entry for the same gate replaces the earlier; no world drops it.
TEST(EmporiaGateOwners, TheWorldKeepsTheLastOwnerOfEachGate) {
  XmlObjectWorldServices kServices("");
  QdWorld kWorld;
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w'/>", kDocument));
  kWorld.ParseXml(kDocument.RootElement());
  // The trigger's node in the scene.
  NiNode* pkRoot = new NiNode;
  NiNode* pkTriggerNode = new NiNode;
  pkTriggerNode->SetName("gate");
  pkRoot->AttachChild(pkTriggerNode);
  kWorld.SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
  TiXmlDocument kTrigger;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='gate'><ACTION OBJECT='gate_obj'/></TRIGGER>", kTrigger));
  QdTrigger* pkTrigger = nullptr;
  ASSERT_TRUE(kWorld.ParseXmlForTrigger(*kTrigger.RootElement(), pkTrigger));
  Kt::Stream kPacket = PacketOf(std::string("02 00 00 00 ") + kGateId + kOwlsGuid + kOwls + " " + kGateId + kNoOwner);
  Kt::Stream kCopy = kPacket;
  EmporiaGateOwners::RecvEmporiaGateOwnerList(nullptr, kCopy);
  EmporiaGateOwners::RecvEmporiaGateOwnerList(&kWorld, kPacket);
  const auto& kGates = kWorld.GetEmporiaGateInfo();
  ASSERT_EQ(kGates.count("gate_obj"), 1u);
  EXPECT_TRUE(kGates.at("gate_obj").kGuild.IsNull()) << "the second entry replaced the first";
  EXPECT_TRUE(kGates.at("gate_obj").kGuildName.empty());
}

}  // namespace
