#include <gtest/gtest.h>

#include "client/world/QdShineStone.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

class StoneServices : public RecordingWorldServices {
 public:
  NiPointer<NiAVObject> MakeParticle(const std::string& kName, float) override {
    if (hasEffect) return new NiNode;
    calls.push_back("no:" + kName);
    return nullptr;
  }
  void DeleteObjectLater(NiAVObject* pkObject) override { NiPointer<NiAVObject> spGone = pkObject; }
  void PlaySoundAt(const std::string& kSound, QdIWorldObject*) override { calls.push_back("sound:" + kSound); }
  bool IsSingleMode() override { return singleMode; }
  bool BuildShineStone(QdShineStone& kStone) override {
    NiNode* pkModel = new NiNode;
    pkModel->SetName("Scene Root");
    kStone.SetModel(pkModel, new NiNode);
    return true;
  }
  bool hasEffect = true;
  bool singleMode = false;
};

class ShineStones : public ::testing::Test {
 protected:
  ShineStones() {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText("<WORLD ID='w'/>", kDocument));
    world.ParseXml(kDocument.RootElement());
    player = new WorldTestObject;
    player->SetTranslate(NiPoint3(0, 200, 0));
    services.myActor = player;
  }
  // A glow whose billboard carries a four-corner icon plate.
  static NiNode* MakeGlow(NiTriShape*& pkIcon) {
    auto* pkUV = new NiPoint2[4];
    pkIcon = new NiTriShape(new NiTriShapeData(4, new NiPoint3[4], nullptr, nullptr, pkUV, 1, 0, 2,
                                               new uint16_t[6]{0, 1, 2, 2, 1, 3}));
    NiBillboardNode* pkBillboard = new NiBillboardNode;
    pkBillboard->AttachChild(pkIcon);
    NiNode* pkGlow = new NiNode;
    pkGlow->AttachChild(pkBillboard);
    return pkGlow;
  }

  ClientServicesRecorder clientServices;
  StoneServices services;
  QdWorld world;
  NiPointer<WorldTestObject> player;
};

}  // namespace

TEST_F(ShineStones, TheIconCellFollowsTheIconNumber) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiTriShape* pkIcon = nullptr;
  spStone->SetModel(new NiNode, MakeGlow(pkIcon));
  const NiPoint2* pkUV = pkIcon->GetModelData()->GetTextures();
  spStone->SetIcon(78);
  EXPECT_EQ(pkUV[3], NiPoint2(0.25f, 0.5f));
  spStone->SetIcon(83);
  EXPECT_EQ(pkUV[0], NiPoint2(0.25f, 0.5f)) << "cell 5: second column, second row";
  EXPECT_EQ(pkUV[3], NiPoint2(0.5f, 1.0f));
  services.calls.clear();
  spStone->SetIcon(86);
  spStone->SetIcon(77);
  EXPECT_TRUE(services.calls.empty()) << "icons outside the picture are ignored";
  EXPECT_EQ(pkUV[0], NiPoint2(0.25f, 0.5f));
}

TEST_F(ShineStones, ATouchAsksTheServerOnceAndTheAnswerLiftsTheStone) {
  ASSERT_TRUE(world.AddShineStone(Kt::GUID::Create(), NiPoint3(0, 0, 10)));
  QdShineStone* pkStone = world.FindShineStone(world.GetObjects(1).begin()->first);
  ASSERT_NE(pkStone, nullptr);
  services.hasEffect = false;
  EXPECT_FALSE(pkStone->Touch(player));
  EXPECT_TRUE(pkStone->IsTouchable()) << "a touch that fails here can come again";
  services.hasEffect = true;
  EXPECT_TRUE(pkStone->Touch(player));
  EXPECT_FALSE(pkStone->Touch(player));
  ASSERT_EQ(clientServices.sent.size(), 1u);
  // 12431, the request 6, the stone's GUID.
  std::vector<uint8_t> kExpected = {0x8F, 0x30, 0x06, 0x00, 0x00, 0x00};
  const Kt::GUID kGuid = pkStone->GetGuid();
  const auto* pbyGuid = reinterpret_cast<const uint8_t*>(&kGuid);
  kExpected.insert(kExpected.end(), pbyGuid, pbyGuid + 16);
  EXPECT_EQ(clientServices.sent[0], kExpected);

  world.Update(0.0f, 1.0f);  // the world clock at 1
  EXPECT_TRUE(world.OnShineStoneMessage(pkStone->GetGuid(), 0));
  EXPECT_EQ(pkStone->GetPhase(), QdShineStone::PHASE_RISING);
  pkStone->Update(1.2f, 0.2f);
  EXPECT_FLOAT_EQ(pkStone->GetTranslate().z, 10.0f + 63.5f) << "0.2 s into the rise";
  for (float fTime = 1.5f; fTime < 4.0f && !pkStone->IsDone(); fTime += 0.1f) pkStone->Update(fTime, 0.1f);
  EXPECT_TRUE(pkStone->IsDone());
  EXPECT_FALSE(world.OnShineStoneMessage(Kt::GUID::Create(), 0)) << "an unknown stone";
  world.ResetShineStone();
  EXPECT_TRUE(pkStone->IsTouchable());
  EXPECT_EQ(pkStone->GetTranslate(), NiPoint3(0, 0, 10));
}

TEST_F(ShineStones, NumbersOfTheDefinitionBeyondTheirRangeAreReadSafely) {
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<STONE TYPE='touch' ID='99999999999' RATE='1e39' POSX='1e39' POSY='-1e39' POSZ='2.5x'/>",
                               kDocument));
  NiPointer<QdShineStone> spStone = new QdShineStone;
  EXPECT_TRUE(spStone->ParseXml(kDocument.RootElement(), nullptr, false));
  const NiPoint3& kHome = spStone->GetHomePosition();
  // A float the text cannot hold reads as none (0); a number's tail is ignored.
  EXPECT_EQ(kHome, NiPoint3(0.0f, 0.0f, 2.5f));
}
