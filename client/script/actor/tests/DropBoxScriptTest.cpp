#include <gtest/gtest.h>

#include <vector>

#include "base/text/Stream.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/lwPacket.h"
#include "client/script/values/lwDropBox.h"
#include "client/script/values/lwPilot.h"
#include "client/world/effects/QdDropBox.h"

namespace {

class DropBoxScriptTest : public ActorScriptFixture {
 protected:
  void SetUp() override {
    ActorScriptFixture::SetUp();
    box = new QdDropBox;
    Put("box", lwDropBox(box));
  }
  void TearDown() override {
    box = nullptr;
    ActorScriptFixture::TearDown();
  }

  // One item record as the server writes it: GUID, item number 501,
  // count 3, state 0, creation date 0 and no extension flags; after the
  // 16-bit value that precedes each item.
  static std::vector<uint8_t> ItemBytes(uint8_t guidByte) {
    std::vector<uint8_t> bytes = {0x07, 0x00};
    bytes.insert(bytes.end(), 16, guidByte);
    const uint8_t rest[] = {0xF5, 0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    bytes.insert(bytes.end(), std::begin(rest), std::end(rest));
    return bytes;
  }
  // The bytes in a packet the script reads in place.
  void PutPacket(const std::vector<uint8_t>& bytes) {
    stream = Kt::Stream();
    stream.Push(bytes.data(), bytes.size());
    Put("packet", lwPacket(&stream, false));
  }

  NiPointer<QdDropBox> box;
  Kt::Stream stream;
};

TEST_F(DropBoxScriptTest, AddItemsIsAllOrNothing) {
  PutPacket({0x00});
  EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
  EXPECT_EQ(Eval("box:ItemCount()"), "0");

  PutPacket({200, 0x01, 0x02});
  EXPECT_EQ(Eval("box:AddItems(packet)"), "false");
  EXPECT_EQ(stream.RdPos(), 0u);

  std::vector<uint8_t> two = {0x02};
  for (uint8_t guid : {0x11, 0x22}) {
    const std::vector<uint8_t> item = ItemBytes(guid);
    two.insert(two.end(), item.begin(), item.end());
  }
  std::vector<uint8_t> cut(two.begin(), two.end() - 5);
  PutPacket(cut);
  EXPECT_EQ(Eval("box:AddItems(packet)"), "false");
  EXPECT_EQ(Eval("box:ItemCount()"), "0");
  EXPECT_EQ(stream.RdPos(), 0u);

  PutPacket(two);
  EXPECT_EQ(Eval("box:AddItems(packet)"), "true");
  EXPECT_EQ(Eval("box:ItemCount()"), "2");
  EXPECT_EQ(stream.RdPos(), two.size());
  ASSERT_EQ(box->Items().size(), 2u);
  EXPECT_EQ(box->Items()[1].ItemNo(), 501);
  EXPECT_EQ(box->Items()[1].Count(), 3);
}

TEST_F(DropBoxScriptTest, NameColourOwnerAndConversions) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("pilot", lwPilot(pilot));
  Put("none", lwDropBox());
  Run("box:SetNameColor(0xFF00FF00) box:SetOwnerGuid(pilot:GetGuid())");
  EXPECT_EQ(box->GetNameColor().r, 0.0f);
  EXPECT_EQ(box->GetNameColor().g, 1.0f);
  EXPECT_EQ(box->GetNameColor().b, 0.0f);
  EXPECT_EQ(box->GetNameColor().a, 1.0f);
  Put("handle", lua_tinker::Handle<QdIWorldObject>{box});
  ExpectValues({
      {"box:GetOwnerGuid():IsEqual(pilot:GetGuid())", "true"},
      {"ToDropBox(handle):IsNil()", "false"},
      {"DropBox(handle):IsNil()", "false"},
      {"ToDropBox(pilot:GetActor()):IsNil()", "true"},
      {"ToDropBox(pilot:GetObject()):IsNil()", "true"},
      {"PilotToDropBox(pilot):IsNil()", "true"},
      {"PilotToDropBox(nil):IsNil()", "true"},
      {"none:ItemCount()", "0"},
      {"none:AddItems(nil)", "false"},
      {"none:GetOwnerGuid():IsNil()", "true"},
      {"none:GetPos():GetX()", "0"},
  });
  Run("pilot:SetDropBox(box)");
  EXPECT_EQ(Eval("PilotToDropBox(pilot):IsNil()"), "false");
  EXPECT_EQ(Eval("pilot:GetDropBox():IsNil()"), "false");
  Run("pilot:SetDropBox(none)");
}

TEST_F(DropBoxScriptTest, AKeptBoxReadsAsNilOnceGone) {
  Run("kept = DropBox(box)");
  Put("box", lwDropBox());
  box = nullptr;
  EXPECT_EQ(Eval("kept:IsNil()"), "true");
  EXPECT_EQ(Eval("kept:ItemCount()"), "0");
}

}  // namespace
