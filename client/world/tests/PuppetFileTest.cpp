// A puppet read from its file, and what its physics set-up does without
// physics to set up.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "base/files/XmlText.h"
#include "client/world/QdPuppet.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/tests/PuppetModel.h"
#include "engine/scene/NiNode.h"

namespace {

// Written by hand as a map's puppet file: the definition, the state table
// it reads, a position with a stray attribute and a stray element.
constexpr const char* kPuppetFile =
    R"(<PUPPET>
  <WORLDOBJECT>
    <WORLD_EVENT_STATE_INFO><STATE ID="2" SLOT="open"/></WORLD_EVENT_STATE_INFO>
  </WORLDOBJECT>
  <WORLD_EVENT_STATE_INFO/>
  <POSITION X="1.5" Y="-2" W="9" Z="30"/>
  <LEVER/>
</PUPPET>)";

// A definition whose model cannot be loaded fails the read.
constexpr const char* kBrokenPuppetFile = R"(<PUPPET><WORLDOBJECT><KFMPATH>missing.kfm</KFMPATH></WORLDOBJECT></PUPPET>)";

class PuppetFile : public ::testing::Test {
 protected:
  ~PuppetFile() override { worldobject::Seams() = WorldObjectSeams(); }

  bool Read(const char* pcText) {
    EXPECT_TRUE(Kt::ParseXmlText(pcText, document));
    return puppet->ParseXml(document.RootElement(), nullptr, true);
  }

  ClientServicesRecorder services;
  TiXmlDocument document;
  NiPointer<QdPuppet> puppet = new QdPuppet;
};

}  // namespace

TEST_F(PuppetFile, ThePuppetTakesItsDefinitionAndPosition) {
  ASSERT_TRUE(Read(kPuppetFile));
  ASSERT_NE(puppet->GetWorldObjectBase(), nullptr);
  EXPECT_EQ(puppet->GetObjectKind(), QdPuppet::PUPPET_KIND);
  std::string slot;
  EXPECT_TRUE(puppet->GetWorldObjectBase()->GetWorldEventStateInfo().GetStateSlot(2, slot));
  EXPECT_EQ(slot, "open");
  EXPECT_EQ(puppet->GetTranslate(), NiPoint3(1.5f, -2.0f, 30.0f));
  EXPECT_EQ(services.xmlErrors, std::vector<std::string>{"QdPuppet::ParseXml: XmlParse: Incoreect Tag 'LEVER'"});
}

TEST_F(PuppetFile, ADefinitionThatFailsLeavesThePuppetWithoutOne) {
  EXPECT_FALSE(Read(kBrokenPuppetFile));
  EXPECT_EQ(puppet->GetWorldObjectBase(), nullptr);
}

TEST_F(PuppetFile, PhysicsIsSetUpOnlyWhenAskedForAndCleanUpKeepsNames) {
  // A puppet read from a file asks for no physics: nothing changes.
  ASSERT_TRUE(Read(kPuppetFile));
  NiPointer<NiNode> lid = new NiNode;
  lid->SetName("lid");
  puppet->AttachChild(lid);
  puppet->InitPhysX(nullptr, 3);
  EXPECT_TRUE(puppet->GetPhysXNodes().empty());
  EXPECT_EQ(puppet->GetPhysXDestinationCount(), 0u);
  puppet->ReleasePhysX();
  EXPECT_TRUE(puppet->BeforeCleanUp());
  EXPECT_STREQ(static_cast<const char*>(lid->GetName()), "lid");
}

namespace {

// A lever whose file names a model of three sequences, the slots that play
// them and the states and transit they stand for.
constexpr const char* kLeverFile =
    R"(<PUPPET><WORLDOBJECT><KFMPATH>lever.kfm</KFMPATH>
  <SLOT><ITEM NAME="down" ANIMATION="2"/><ITEM NAME="up" ANIMATION="3"/><ITEM NAME="pull" ANIMATION="23"/></SLOT>
  <WORLD_EVENT_STATE_INFO><STATE ID="2" SLOT="down"/><STATE ID="3" SLOT="up"/><TRANSIT FROM="2" TO="3" SLOT="pull"/>
  </WORLD_EVENT_STATE_INFO>
</WORLDOBJECT></PUPPET>)";

}  // namespace

// The first state plays its own slot at once; a later one plays the
// transit first and its own slot once the transit has run out.
TEST_F(PuppetFile, TheFirstStatePlaysAtOnceALaterOneAfterItsTransit) {
  worldobject::Seams().loadActorManager = [](const std::string&) { return PuppetModel({2, 3, 23}); };
  worldobject::Seams().readActionSlot = [](const TiXmlNode* pkNode, NiActorManager*) {
    auto spSlot = std::make_shared<QdActionSlot>();
    EXPECT_TRUE(spSlot->ParseXml(pkNode));
    return spSlot;
  };
  ASSERT_TRUE(Read(kLeverFile));
  puppet->SetWorldEventStateID(2, 0, false);
  EXPECT_EQ(puppet->GetCurrentSequence(), 2) << "the first state is entered at once";
  EXPECT_FALSE(puppet->IsWaitingForTransitEnd());
  puppet->Update(0.1f, 0.1f);
  puppet->SetWorldEventStateID(3, 0, false);
  EXPECT_EQ(puppet->GetCurrentSequence(), 23) << "the transit plays first";
  EXPECT_TRUE(puppet->IsWaitingForTransitEnd());
  for (float fTime = 0.2f; fTime < 1.0f && puppet->IsWaitingForTransitEnd(); fTime += 0.1f) puppet->Update(fTime, 0.1f);
  EXPECT_FALSE(puppet->IsWaitingForTransitEnd());
  EXPECT_EQ(puppet->GetCurrentSequence(), 3) << "then the state's own slot";
}
