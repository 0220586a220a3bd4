// Emporium buildings: opening and closing with their object, switched
// objects, NPC, trigger and the sign that counts down the time left.
#include <gtest/gtest.h>

#include "client/script/QdTextLookup.h"
#include "client/world/QdBuildingObject.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace {

constexpr int64_t kHourTicks = 36000000000LL;

class FakeBuildingPart : public IBuildingWorldObject {
 public:
  void SetHide(bool hide) override { hidden = hide; }
  NiAVObject* GetNIFRoot() const override { return root; }

  bool hidden = false;
  NiPointer<NiNode> root;
};

class FakeBuildingSign : public IBuildingSign {
 public:
  void SetShow(bool show) override { shown = show; }
  void SetPosition(const NiPoint3& where) override { position = where; }
  bool HasTimeText() const override { return true; }
  void SetTimeText(const std::wstring& value, const std::string& withFont) override {
    text = value;
    font = withFont;
  }

  bool shown = false;
  NiPoint3 position = NiPoint3(0.0f, 0.0f, 0.0f);
  std::wstring text = L"unset";
  std::string font;
};

class BuildingObjectTest : public ::testing::Test {
 protected:
  BuildingObjectTest() {
    BuildingSeams& seams = BuildingSeams::Get();
    seams.findSign = [this](const Kt::GUID& guid) -> IBuildingSign* { return guid == balloon ? &sign : nullptr; };
    seams.gameTimeNow = [this] { return now; };
    seams.signFont = [] { return std::string("Font_Sign"); };
    texts.SetText(QdBuildingObject::TIME_LEFT_TEXT, L"%d days %d hours");
    g_pkTT = &texts;
    registry.Add(npc);
    building.root = new NiNode;
    building.root->SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
    building.root->Update(0.0f);
  }
  ~BuildingObjectTest() override {
    BuildingSeams::Get() = BuildingSeams();
    g_pkTT = nullptr;
  }

  void SetUpBuilding(QdBuildingObject& object, float alpha) {
    QdBuildingObject::SignInfo info;
    info.kBalloonGuid = balloon;
    info.kAdjust = NiPoint3(0.0f, 0.0f, 50.0f);
    object.AddToggleObject(&shownPart, true);
    object.AddToggleObject(&closedPart, false);
    object.SetTrigger(&trigger);
    object.Setup(&building, alpha, &info);
  }

  QdTextLookup texts;
  FakePilotRegistry registry;
  ActionTestCharacter npc{UT_NPC, L"Keeper"};
  FakeBuildingPart building;
  FakeBuildingPart shownPart;
  FakeBuildingPart closedPart;
  FakeBuildingSign sign;
  QdTrigger trigger;
  const Kt::GUID balloon = Kt::GUID("00000000-0000-0000-0000-00000000BA11");
  int64_t now = 1000 * kHourTicks;
};

TEST_F(BuildingObjectTest, ANewBuildingIsClosedAndHidden) {
  QdBuildingObject object(npc.Guid());
  SetUpBuilding(object, 0.0f);
  EXPECT_FALSE(object.IsOpen());
  EXPECT_TRUE(building.hidden);
  EXPECT_TRUE(shownPart.hidden);
  EXPECT_FALSE(closedPart.hidden);
  EXPECT_FALSE(trigger.IsEnable());
  EXPECT_TRUE(npc.actor.Has("SetHide 1"));
  EXPECT_EQ(sign.position, NiPoint3(100.0f, 0.0f, 50.0f));
  EXPECT_FALSE(object.Close());
}

TEST_F(BuildingObjectTest, OpeningShowsEverythingAndCountsDaysAndHours) {
  QdBuildingObject object(npc.Guid());
  SetUpBuilding(object, 0.0f);
  EXPECT_TRUE(object.Open({now + 50 * kHourTicks}));
  EXPECT_FALSE(building.hidden);
  EXPECT_FALSE(shownPart.hidden);
  EXPECT_TRUE(closedPart.hidden);
  EXPECT_TRUE(trigger.IsEnable());
  EXPECT_TRUE(sign.shown);
  EXPECT_EQ(sign.text, L"2 days 2 hours");
  EXPECT_EQ(sign.font, "Font_Sign");
  EXPECT_EQ(npc.unit.GetAbil(101), 1);
  EXPECT_FALSE(object.Open({now + 50 * kHourTicks}));
  EXPECT_TRUE(object.Close());
  EXPECT_EQ(sign.text, L"");
  EXPECT_FALSE(sign.shown);
  EXPECT_EQ(npc.unit.GetAbil(101), 0);
}

TEST_F(BuildingObjectTest, LessThanAnHourLeftLeavesTheSignText) {
  QdBuildingObject object(npc.Guid());
  SetUpBuilding(object, 0.0f);
  sign.text = L"before";
  EXPECT_TRUE(object.Open({now + kHourTicks / 2}));
  EXPECT_EQ(sign.text, L"before");
}

TEST_F(BuildingObjectTest, ASignTextThatDoesNotFitTheNumbersIsNotShown) {
  texts.SetText(QdBuildingObject::TIME_LEFT_TEXT, L"%s left");
  QdBuildingObject object(npc.Guid());
  SetUpBuilding(object, 0.0f);
  sign.text = L"before";
  EXPECT_TRUE(object.Open({now + 50 * kHourTicks}));
  EXPECT_EQ(sign.text, L"before");
}

TEST_F(BuildingObjectTest, AFadedBuildingStaysVisibleAndItsNpcFades) {
  auto* shape = new NiTriShape;
  NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
  shape->AttachProperty(material);
  building.root->AttachChild(shape);
  QdBuildingObject object(npc.Guid());
  SetUpBuilding(object, 0.3f);
  EXPECT_FALSE(building.hidden);
  EXPECT_FLOAT_EQ(material->GetAlpha(), 0.3f);
  EXPECT_NE(shape->FindProperty(NiProperty::ALPHA), nullptr);
  EXPECT_TRUE(npc.actor.Has("SetTargetAlpha 1 0.3 1"));
  object.Open({now});
  EXPECT_FLOAT_EQ(material->GetAlpha(), 1.0f);
  EXPECT_TRUE(npc.actor.Has("SetTargetAlpha 0 1 1"));
}

// Without an object of its own a building switches its objects on closing
// only: opening leaves them as they are.
TEST_F(BuildingObjectTest, ABuildingWithoutAnObjectSwitchesItsObjectsOnlyOnClosing) {
  QdBuildingObject object;
  object.AddToggleObject(&shownPart, true);
  object.AddToggleObject(&closedPart, false);
  object.Setup(nullptr, 0.0f, nullptr);
  EXPECT_TRUE(shownPart.hidden);
  EXPECT_FALSE(closedPart.hidden);
  EXPECT_TRUE(object.Open({now}));
  EXPECT_TRUE(shownPart.hidden);
  EXPECT_FALSE(closedPart.hidden);
  shownPart.hidden = false;
  closedPart.hidden = true;
  EXPECT_TRUE(object.Close());
  EXPECT_TRUE(shownPart.hidden);
  EXPECT_FALSE(closedPart.hidden);
  EXPECT_EQ(QdBuildingObject::GetBuildingName(3), nullptr);
}

}  // namespace
