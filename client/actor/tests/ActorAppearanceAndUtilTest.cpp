#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/actor/QdActorUtil.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr const char* kAppearanceXml = R"(<APPEARANCE_CHANGE>
  <condition HP_MIN="0" HP_MAX="50">
    <CHANGE_ITEM TYPE="kfm" KFMPATH="half.kfm" PARTICLE_ID="smoke" PARTICLE_ATTACH_POS="1,2,3"/>
    <CHANGE_ITEM KFMPATH="dropped.kfm"/>
  </condition>
  <CONDITION HP_MIN="50" HP_MAX="100"/>
</APPEARANCE_CHANGE>)";

class ActorAppearanceTest : public ActionTest {
 protected:
  ActorAppearanceTest() {
    AddActionXml("a_AppearanceChange", R"(<ACTION ID="a_AppearanceChange"/>)");
    AddActionXml("a_idle", R"(<ACTION ID="a_idle"/>)");
    character.unit.SetAbil(7003, 100, false, false);
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText(kAppearanceXml, document));
    EXPECT_TRUE(appearance.ParseXml(document.RootElement()));
  }
  void SetHP(int32_t hp) { character.unit.SetAbil(101, hp, false, false); }

  ActionTestCharacter character;
  QdActorAppearanceMan appearance{&character.actor};
};

}  // namespace

TEST_F(ActorAppearanceTest, TheLowerBoundIsExclusiveAndAConditionAppliesOnce) {
  ASSERT_EQ(appearance.GetConditions().size(), 2u);
  ASSERT_EQ(appearance.GetConditions()[0].kChanges.size(), 1u);
  SetHP(0);
  appearance.Update(false);
  EXPECT_EQ(character.actor.Count("ReserveTransitAction a_AppearanceChange"), 0);
  SetHP(50);
  appearance.Update(false);
  ASSERT_EQ(character.actor.Count("ReserveTransitAction a_AppearanceChange"), 1);
  const QdAction* change = character.actor.reserved;
  EXPECT_EQ(change->GetParam(0), "half.kfm");
  EXPECT_EQ(change->GetParamInt(1), QdActorAppearanceMan::ATTACH_POSITION);
  EXPECT_EQ(change->GetParam(2), "smoke");
  EXPECT_EQ(change->GetParamAsPoint(4).z, 3.0f);
  SetHP(30);
  appearance.Update(false);
  EXPECT_EQ(character.actor.Count("ReserveTransitAction a_AppearanceChange"), 1);
}

TEST_F(ActorAppearanceTest, AfterLoadingTheChangeIsImmediate) {
  std::unique_ptr<QdActorAppearanceMan> copy = appearance.Clone(&character.actor);
  SetHP(20);
  copy->Update(true);
  EXPECT_TRUE(character.actor.Has("ChangeKFM half.kfm 1"));
  EXPECT_TRUE(character.actor.Has("ReserveTransitAction a_idle 0"));
  character.unit.SetAbil(7003, 0, false, false);
  SetHP(90);
  copy->Update(true);
  EXPECT_EQ(character.actor.Count("ChangeKFM"), 1);
}

namespace {

class ActorColorShadowTest : public ActionTest {
 protected:
  ActorColorShadowTest() {
    character.pilot.baseClass = 1;
    ActorUtilSeams::Get().makeParticle = [](const std::string& name, float) {
      NiPointer<NiAVObject> node = new NiNode;
      node->SetName(NiFixedString(name.c_str()));
      return node;
    };
    ActorUtilSeams::Get().deleteObject = [this](NiAVObject*) { ++deleted; };
  }
  ~ActorColorShadowTest() override {
    ActorUtilSeams::Get() = ActorUtilSeams();
    QdActorUtil::SetColorShadowOff(0);
  }

  ActionTestCharacter character;
  int deleted = 0;
};

}  // namespace

TEST_F(ActorColorShadowTest, ClassRankFourWearsBothShadows) {
  character.unit.SetAbil(2, 22, false, false);
  EXPECT_TRUE(QdActorUtil::UpdateColorShadowOf(&character.actor, false));
  EXPECT_TRUE(character.actor.Has("AttachTo 9812341 char_root e_ef_colorshadow_battler"));
  EXPECT_TRUE(character.actor.Has("AttachTo 9812342 char_root e_ef_colorshadow_classRank4"));
}

TEST_F(ActorColorShadowTest, AnAttachmentAttemptAnswersFalseAndAFailedOneGoes) {
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  EXPECT_TRUE(character.actor.Has("AttachTo 9812341 char_root e_ef_colorshadow_battler"));
  EXPECT_EQ(deleted, 0);
  character.actor.attachResult = false;
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  EXPECT_EQ(deleted, 1);
}

TEST_F(ActorColorShadowTest, SwitchedOffStillTakesTheOldShadowsAway) {
  QdActorUtil::SetColorShadowOff(1);
  EXPECT_TRUE(QdActorUtil::UpdateColorShadow(&character.actor, &world, true, true));
  EXPECT_EQ(character.actor.Count("DetachFrom 98123"), 2);
  EXPECT_EQ(character.actor.Count("AttachTo"), 0);
}

TEST_F(ActorColorShadowTest, TeamsToolsAndTheGuide) {
  world.attr = 3;
  character.unit.SetAbil(505, 3, false, false);
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  character.unit.SetAbil(505, 2, false, false);
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  EXPECT_TRUE(character.actor.Has("AttachTo 9812341 char_root e_ef_colorshadow_pvp_blue"));
  world.attr = 0;
  character.actor.mine = true;
  character.actor.triggerType = 21;
  character.actor.triggerID = "trg_tree";
  ActorUtilSeams::Get().jobSkillTool = [](const std::string& id, int32_t& tool, bool& flag) {
    tool = 1;
    flag = id == "trg_tree";
    return true;
  };
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  EXPECT_TRUE(character.actor.Has("AttachTo 9812341 char_root eff_life_axe01"));
  ActorUtilSeams::Get().guideGuid = [this] { return character.Guid(); };
  const size_t before = character.actor.calls.size();
  EXPECT_FALSE(QdActorUtil::UpdateColorShadow(&character.actor, &world, false, false));
  EXPECT_EQ(character.actor.calls.size(), before);
}

TEST_F(ActorColorShadowTest, NamesFloatAboveTheTallestOfModelAndActor) {
  EXPECT_FLOAT_EQ(QdActorUtil::GetNameHeight(nullptr), 7.0f);
  character.actor.worldScale = 2.0f;
  EXPECT_FLOAT_EQ(QdActorUtil::GetNameHeight(&character.actor), 14.0f);
  NiPointer<NiNode> model = new NiNode;
  character.actor.itemModels[0x100000] = model;
  EXPECT_FLOAT_EQ(QdActorUtil::GetNameHeight(&character.actor), 7.0f);
  EXPECT_TRUE(QdActorUtil::IsTargetable(&character.actor));
  ActionTestCharacter npc(UT_NPC);
  npc.actor.hidden = true;
  EXPECT_FALSE(QdActorUtil::IsTargetable(&npc.actor));
}
