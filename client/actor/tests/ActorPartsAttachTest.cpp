#include <gtest/gtest.h>

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionStartUp.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/StandInItemModels.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// A local player's actor (its parts attach at once) and another player's
// (its parts load on the stand-in's worker), both on the test model with
// the dummies "Bip01 R Hand" and "Bip01 Head" (at scale 1.5) added.
class ActorPartsAttachTest : public ActorTest {
 protected:
  ActorPartsAttachTest() {
    ActorServices::Get().itemModels = [this] { return &models; };
    MakeLocalPlayer(mine);
    for (ActorCharacter* character : {&mine, &other}) {
      models.actors.push_back(character->actor);
      NiNode* root = dresser.Dress(*character->actor);
      for (const char* name : {"Bip01 R Hand", "Bip01 Head"}) {
        // The parent keeps the node alive once it is attached; nothing else holds on to it.
        auto* node = new NiNode;
        node->SetName(name);
        if (root != nullptr) root->AttachChild(node);
      }
      if (root != nullptr) root->FindByName("Bip01 Head")->SetScale(1.5f);
    }
    // Recipes are found by item number, so a test must fill its entry before it equips or builds
    // that number. The weapon type 3 and animation folder 4 given here are what the actor's weapon
    // getters report later.
    models.recipes[406] = Rigid(406, 64, "Bip01 R Hand");
    models.recipes[406].bWeapon = true;
    models.recipes[406].iWeaponType = 3;
    models.recipes[406].byAnimFolder = 4;
  }
  // A limit is a single bit that names the place a part takes on the body: 64 is 1 << 6, the place
  // EquipItemByPos calls position 6.
  static StandInItemModel::SRecipe Rigid(int32_t itemNo, int32_t limit, const char* dummy) {
    StandInItemModel::SRecipe recipe;
    recipe.iItemNo = itemNo;
    recipe.iLimit = limit;
    recipe.kAttachTo = dummy;
    return recipe;
  }
  // The order of bones is also their index order in the skin instance, which the skinned test
  // relies on when it reads GetBones()[0] to [2].
  static StandInItemModel::SRecipe Skinned(int32_t itemNo, int32_t limit, std::vector<std::string> bones) {
    StandInItemModel::SRecipe recipe;
    recipe.iItemNo = itemNo;
    recipe.iLimit = limit;
    recipe.kBones = std::move(bones);
    return recipe;
  }
  NiAVObject* Node(ActorCharacter& character, const char* name) {
    return character.actor->GetMainNIFRoot()->FindByName(name);
  }
  // The cast is unchecked and holds because every part in these tests is built by models. An empty
  // limit gives null.
  StandInItemModel* Part(ActorCharacter& character, int32_t limit) {
    return static_cast<StandInItemModel*>(character.actor->GetPart(limit));
  }

  // Both are declared before the characters and so outlive them, since members are destroyed in
  // reverse order.
  ActorDresser dresser;
  StandInItemModels models;
  ActorCharacter mine;
  ActorCharacter other;
};

}  // namespace

TEST_F(ActorPartsAttachTest, ARigidPartHangsOnItsDummyAndGoesBackToItsModel) {
  QdActor& actor = *mine.actor;
  // Starts at something other than 0, so that the reset caused by equipping a weapon can be seen
  // below.
  actor.SetComboCount(5);
  ASSERT_TRUE(actor.AddEquipItem(406, false, QdActor::LOAD_NOW));
  StandInItemModel* sword = Part(mine, 64);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->GetMeshRoot()->GetParent(), Node(mine, "Bip01 R Hand"));
  // The model's own dummy lies on the character's.
  EXPECT_EQ(sword->GetMeshRoot()->FindByName("Bip01 R Hand")->GetTranslate(), NiPoint3::ZERO);
  EXPECT_EQ(actor.GetEquippedWeaponType(), 3);
  EXPECT_EQ(actor.GetWeaponEquipLimit(), 64);
  EXPECT_EQ(actor.GetWeaponAnimFolder(), 4);
  EXPECT_EQ(actor.GetWeaponItemNo(), 406);
  EXPECT_EQ(actor.GetComboCount(), 0);

  EXPECT_FALSE(actor.DetachParts(8));  // nothing there
  ASSERT_TRUE(actor.DetachParts(64));
  // sword is still read after the detach. The model is not thrown away but goes to the item model
  // cache, as the last expectation shows.
  EXPECT_EQ(sword->GetMeshRoot()->GetParent(), sword->GetTop());
  EXPECT_EQ(actor.GetPart(64), nullptr);
  EXPECT_EQ(actor.GetEquippedWeaponType(), 0);
  // The equip limit keeps its last value when the weapon comes off, while the type and item number
  // return to 0 and the animation folder to 1. Code that wants to know whether a weapon is held
  // cannot go by the limit.
  EXPECT_EQ(actor.GetWeaponEquipLimit(), 64);
  EXPECT_EQ(actor.GetWeaponAnimFolder(), 1);
  EXPECT_EQ(actor.GetWeaponItemNo(), 0);
  EXPECT_EQ(models.cached, std::vector<int32_t>{406});
}

// Two dummies must exist for a rigid part: one on the character to hang on and one of the same
// name in the model. If either is missing at the start, the equip fails before the old part is
// touched.
TEST_F(ActorPartsAttachTest, APartThatCannotHangLeavesTheOldPartOnUnlessItsDummyLeftWithIt) {
  // The old part carries the socket the second one would hang on.
  models.recipes[406].kExtraNodes = {"p_socket"};
  models.recipes[407] = Rigid(407, 64, "p_socket");
  models.recipes[408] = Rigid(408, 64, "Bip01 Nowhere");
  models.recipes[409] = Rigid(409, 64, "Bip01 R Hand");
  struct SCase {
    const char* pcWhat;
    int32_t iItemNo;
    bool bRenameOwnDummy;
  };
  const SCase cases[] = {
      {"the character has no such dummy", 408, false},
      {"the model has no such dummy", 409, true},
  };
  ASSERT_TRUE(mine.actor->AddEquipItem(406, false, QdActor::LOAD_NOW));
  StandInItemModel* sword = Part(mine, 64);
  for (const SCase& entry : cases) {
    // The model is built by hand and given to EquipItem, because its dummy has to be renamed
    // between building and equipping.
    StandInItemModel* model = models.Build(entry.iItemNo);
    // The character does have "Bip01 R Hand", so for 409 it is only the lookup inside the model
    // that fails.
    if (entry.bRenameOwnDummy) model->RenameOwnDummy("Bip01 L Hand");
    EXPECT_FALSE(mine.actor->EquipItem(model, entry.iItemNo, false)) << entry.pcWhat;
    EXPECT_EQ(mine.actor->GetPart(64), sword) << entry.pcWhat;
    EXPECT_EQ(sword->GetMeshRoot()->GetParent(), Node(mine, "Bip01 R Hand")) << entry.pcWhat;
    EXPECT_EQ(mine.actor->GetWeaponItemNo(), 406) << entry.pcWhat;
  }
  // A dummy that only the old part carries leaves with it: the old part is
  // taken off first, and the attach then fails with the limit empty.
  EngineLogCapture asserts(16);
  // The first search finds p_socket, because the sword that carries it still hangs on the
  // character. Taking the sword off removes the socket, so the second search fails. The captured
  // message comes from that second search, and by then neither part is on.
  EXPECT_FALSE(mine.actor->EquipItem(models.Build(407), 407, false));
  EXPECT_EQ(mine.actor->GetPart(64), nullptr);
  EXPECT_TRUE(asserts.Saw("pcTargetDummy dummy not found from dest again")) << asserts.Text();
}

TEST_F(ActorPartsAttachTest, ASkinnedPartTakesTheWearersBonesAndKeepsThoseItLacks) {
  models.recipes[700] = Skinned(700, 0x200000, {"Bone0", "Bip01 Head", "Bone9"});
  NiAVObject* bone = Node(mine, "Bone0");
  // A scale other than 1 makes the reset visible: after the equip this bone is back at 1, while
  // the head bone follows GetCurHeadSize.
  bone->SetScale(1.5f);
  ASSERT_TRUE(mine.actor->AddEquipItem(700, false, QdActor::LOAD_NOW));
  StandInItemModel* coat = Part(mine, 0x200000);
  ASSERT_NE(coat, nullptr);
  NiSkinInstance* skin = coat->GetSkinnedShape()->GetSkinInstance();
  // Bone0 and the head exist on the wearer, so the skin's first two entries now point at the
  // wearer's nodes and the mesh moves with that skeleton. Bone9 does not exist there, so the third
  // entry stays under the model's own top node.
  EXPECT_EQ(skin->GetBones()[0], bone);
  EXPECT_EQ(skin->GetBones()[1], Node(mine, "Bip01 Head"));
  EXPECT_EQ(skin->GetBones()[2]->GetParent(), coat->GetTop()) << "a bone the wearer lacks stays the model's";
  EXPECT_EQ(skin->GetRootParent(), mine.actor->GetMainNIFRoot());
  EXPECT_EQ(coat->GetMeshRoot()->GetParent(), mine.actor->GetMainNIFRoot());
  EXPECT_EQ(bone->GetScale(), 1.0f);
  // The head bone keeps the head's own size.
  EXPECT_EQ(Node(mine, "Bip01 Head")->GetScale(), mine.actor->GetCurHeadSize());

  ASSERT_TRUE(mine.actor->DetachParts(0x200000));
  EXPECT_EQ(coat->GetMeshRoot()->GetParent(), coat->GetTop());
}

TEST_F(ActorPartsAttachTest, OnceLoadedPartsAndEffectsShareTheActorsAlpha) {
  models.recipes[700] = Skinned(700, 0x200000, {"Bone0"});
  ASSERT_TRUE(mine.actor->AddEquipItem(700, false, QdActor::LOAD_NOW));
  NiTriShape* early = Part(mine, 0x200000)->GetSkinnedShape();
  EXPECT_EQ(early->FindProperty(NiProperty::ALPHA), nullptr) << "before loading is done";
  // Completion hands the actor's alpha property to the parts already on. From here on a part gets
  // it as it is attached, which is why 701 needs no second call.
  mine.actor->DoLoadingComplete();
  EXPECT_EQ(early->FindProperty(NiProperty::ALPHA), mine.actor->GetAlphaProperty());

  models.recipes[701] = Skinned(701, 0x400000, {"Bone0"});
  ASSERT_TRUE(mine.actor->AddEquipItem(701, false, QdActor::LOAD_NOW));
  NiTriShape* late = Part(mine, 0x400000)->GetSkinnedShape();
  EXPECT_EQ(late->FindProperty(NiProperty::ALPHA), mine.actor->GetAlphaProperty());
  ASSERT_TRUE(mine.actor->DetachParts(0x400000));
  // The shared property must leave with the part, or a detached model would go on fading with its
  // former wearer.
  EXPECT_EQ(late->FindProperty(NiProperty::ALPHA), nullptr);

  // An effect marked to follow the character's alpha takes it while attached.
  ActorServices::Get().followsCharacterAlpha = [](NiAVObject* effect) {
    return std::string(effect->GetName()) == "ef_follow";
  };
  NiPointer<NiNode> follow = new NiNode;
  follow->SetName("ef_follow");
  auto* positions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> flame =
      new NiTriShape(new NiTriShapeData(3, positions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  follow->AttachChild(flame);
  ASSERT_TRUE(mine.actor->AttachTo(5, "Bone0", follow));
  // The property is looked up on the triangle shape and not on the effect's root node, so it has
  // to reach geometry further down.
  EXPECT_EQ(flame->FindProperty(NiProperty::ALPHA), mine.actor->GetAlphaProperty());
  mine.actor->QdIWorldObject::DetachFrom(5, true);
  EXPECT_EQ(flame->FindProperty(NiProperty::ALPHA), nullptr);
  // The detached effect waits on the deletion worker, which tests never run.
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
}

TEST_F(ActorPartsAttachTest, TheWorkerBuildsAnotherPlayersModelsAndHiddenLimitsApplyAtCompletion) {
  QdActor& actor = *other.actor;
  actor.AddToDefaultItem(64, 406, nullptr);
  models.recipes[112] = Rigid(112, 1 << 12, "Bip01 Head");
  actor.AddToDefaultItem(1 << 12, 112, nullptr);
  // Hiding is asked for before the part exists. It is remembered by limit and applied at
  // completion, so the part is still visible after its attach further down.
  actor.HideLimitParts(1 << 12, true);
  EXPECT_TRUE(actor.EquipItemByPos(7, 6, false));
  EXPECT_TRUE(actor.EquipItemByPos(7, 12, false));  // waits for the first load
  EXPECT_EQ(actor.GetEquipCount(), 1);
  // Two rounds are needed because loads run one after the other. The first delivers 406 and lets
  // the queue start the next load, and the second delivers 112 and empties the queue.
  for (int round = 0; round < 2; ++round) {
    for (const StandInItemModels::SLoaded& loaded : models.TakeLoaded()) {
      actor.EquipItemProc(loaded.iItemNo, loaded.bSetToDefault, loaded.pkModel, QdActor::LOAD_BY_POSITION);
    }
    actor.UpdateEquipQueue();
  }
  ASSERT_NE(Part(other, 64), nullptr);
  ASSERT_NE(Part(other, 1 << 12), nullptr);
  EXPECT_EQ(Part(other, 1 << 12)->GetMeshRoot()->GetParent(), Node(other, "Bip01 Head"));
  EXPECT_EQ(actor.GetEquipCount(), 0);
  EXPECT_FALSE(Part(other, 1 << 12)->GetMeshRoot()->GetAppCulled());
  actor.DoLoadingComplete();
  EXPECT_TRUE(Part(other, 1 << 12)->GetMeshRoot()->GetAppCulled());
  EXPECT_FALSE(Part(other, 64)->GetMeshRoot()->GetAppCulled());
  ASSERT_TRUE(actor.DetachAllParts());
  EXPECT_EQ(actor.GetPart(64), nullptr);
  EXPECT_EQ(actor.GetPart(1 << 12), nullptr);
}

TEST_F(ActorPartsAttachTest, APartsOwnActorManagerPlaysTheWearersSequenceThroughItsMap) {
  InstallActionSlotReader();
  // Without a pilot the actor plays the slot's ids as they are.
  NiPointer<QdActor> actor = new QdActor;
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT><ITEM NAME='walk' ANIMATION='3'/>"
                               "<ITEM NAME='run' ANIMATION='5'/></SLOT></WORLDOBJECT></ACTOR>",
                               document));
  ASSERT_TRUE(actor->ParseXml(document.RootElement(), nullptr));
  // The fixture adds its dummies only to its own two characters, so this actor needs a hand node
  // before 406 can hang on it.
  auto* hand = new NiNode;
  hand->SetName("Bip01 R Hand");
  NiDynamicCast<NiNode>(actor->GetMainNIFRoot())->AttachChild(hand);

  // The wearer's id 3 becomes 7 for the part. Any id without an entry becomes 9, so "run", which
  // is 5 for the wearer, plays 9 on the wings.
  SPartAniInfo map;
  map.bUseMap = true;
  map.kMap = {{3, 7}};
  map.iDefault = 9;
  // This pointer keeps the manager alive after the part is detached, and the same manager is used
  // again for the plain model at the end.
  NiPointer<NiActorManager> wings(QdActorManager::Create(dresser.files.KFMPath().c_str(), false, true));
  StandInItemModel* model = models.Build(406);
  model->SetActorManager(wings, map);
  ASSERT_TRUE(actor->EquipItem(model, 406, false));
  ASSERT_EQ(actor->GetPartActorManagers().size(), 1u);

  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_EQ(wings->GetTargetAnimation(), 7u);
  ASSERT_TRUE(actor->SetTargetAnimation("run", true, true));
  EXPECT_EQ(wings->GetTargetAnimation(), 9u) << "an id the map lacks plays its default";
  ASSERT_TRUE(actor->ActivateAnimation(true));
  EXPECT_EQ(wings->GetTargetAnimation(), 9u);

  // The script switch holds every actor's animation.
  bool animate = false;
  // Answers no for "UpdateActorManager" alone, until animate is set; every other switch stays on.
  ActorServices::Get().scriptSwitch = [&animate](const char* name) {
    return std::string(name) != "UpdateActorManager" || animate;
  };
  // The targets are already set, yet neither the wearer nor the part may reach them while the
  // switch is off. The same call with the same time succeeds once it is on.
  actor->UpdateActorManager(0.5f);
  EXPECT_NE(actor->GetActorManager()->GetCurAnimation(), 5u);
  EXPECT_NE(wings->GetCurAnimation(), 9u);
  animate = true;
  actor->UpdateActorManager(0.5f);
  EXPECT_EQ(actor->GetActorManager()->GetCurAnimation(), 5u);
  EXPECT_EQ(wings->GetCurAnimation(), 9u);

  // The reset reaches the part's manager too, and the wearer's sequence id becomes -2.
  actor->ResetAnimation();
  EXPECT_EQ(actor->GetAniSequenceID(), -2);
  EXPECT_NE(wings->GetCurAnimation(), 9u);
  ASSERT_TRUE(actor->DetachParts(64));
  EXPECT_TRUE(actor->GetPartActorManagers().empty());

  // Without a map the part plays the wearer's id.
  StandInItemModel* plain = models.Build(406);
  // A default SPartAniInfo does no mapping, so "walk" arrives at the part as 3 and not as 7.
  plain->SetActorManager(wings, SPartAniInfo());
  ASSERT_TRUE(actor->EquipItem(plain, 406, false));
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_EQ(wings->GetTargetAnimation(), 3u);
  actor->DetachParts(64);
}

TEST_F(ActorPartsAttachTest, AFaceRebindsTheWearersActorManagerAndReplaysItsSequence) {
  InstallActionSlotReader();
  NiPointer<QdActor> actor = new QdActor;
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT><ITEM NAME='walk' ANIMATION='3'/>"
                               "</SLOT></WORLDOBJECT></ACTOR>",
                               document));
  ASSERT_TRUE(actor->ParseXml(document.RootElement(), nullptr));
  for (const char* name : {"Bip01 R Hand", "Bip01 Head"}) {
    auto* node = new NiNode;
    node->SetName(name);
    NiDynamicCast<NiNode>(actor->GetMainNIFRoot())->AttachChild(node);
  }
  // The pointer is taken before the face goes on and read again afterwards: the actor keeps the
  // same manager and resets it in place, so holders of the pointer need not fetch it again.
  NiActorManager* manager = actor->GetActorManager();
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  manager->Update(1.0f);
  ASSERT_EQ(manager->GetCurAnimation(), 3u);

  // Another rigid part leaves the playing sequence alone.
  ASSERT_TRUE(actor->EquipItem(models.Build(406), 406, false));
  EXPECT_EQ(manager->GetCurAnimation(), 3u);

  models.recipes[500] = Rigid(500, 4, "Bip01 Head");
  // Limit 4 is the face. Unlike the weapon before it, it makes the manager bind to the model
  // again, which loses the playing sequence. For a moment there is no current sequence, only the
  // target 3.
  ASSERT_TRUE(actor->EquipItem(models.Build(500), 500, false));
  EXPECT_EQ(manager->GetCurAnimation(), NiActorManager::INVALID_SEQUENCE_ID) << "the manager was reset";
  EXPECT_EQ(manager->GetTargetAnimation(), 3u) << "and given the current sequence again";
  EXPECT_EQ(manager->GetNIFRoot(), actor->GetMainNIFRoot());
  // The replay takes hold at the next update, not inside EquipItem. The time passed is later than
  // the 1.0 used before.
  manager->Update(2.0f);
  EXPECT_EQ(manager->GetCurAnimation(), 3u);
  actor->DetachParts(4);
  actor->DetachParts(64);
}

TEST_F(ActorPartsAttachTest, OnlyParticlesAttachAndTheyKeepTheirSizeOnAScaledBody) {
  QdActor& actor = *mine.actor;
  std::vector<std::string> calls;
  ActorServices& services = ActorServices::Get();
  // AttachTo asks this hook first. An object it turns down is refused and gets no parent.
  services.isEffectParticle = [](NiAVObject* object) { return object->GetName() != NiFixedString("plain"); };
  services.scaleParticle = [&calls](NiAVObject* particle, float scale) {
    // Applies the scale as well as logging it. That is why the test sets spark back to 2 before
    // the attach that expects a correction.
    particle->SetScale(scale);
    calls.push_back("scale " + std::to_string(scale).substr(0, 4));
  };
  services.setParticleFrequency = [&calls](NiAVObject*, float frequency) {
    calls.push_back("frequency " + std::to_string(frequency).substr(0, 4));
  };
  NiPointer<NiNode> plain = new NiNode;
  plain->SetName("plain");
  EXPECT_FALSE(actor.AttachTo(1, "Bip01 Head", plain));
  EXPECT_EQ(plain->GetParent(), nullptr);

  // Unscaled body: the particle is left as it is.
  NiPointer<NiNode> spark = new NiNode;
  spark->SetScale(2.0f);
  ASSERT_TRUE(actor.AttachTo(2, "Bip01 Head", spark));
  EXPECT_TRUE(calls.empty());
  // spark is attached again under the next key, so it is taken off first each time.
  actor.QdIWorldObject::DetachFrom(2, false);

  // A body at 1.6 (switched on by 3370) keeps a particle of 2 drawn at 2.
  mine.unit.Set(3045, 16000);
  ASSERT_TRUE(actor.AttachTo(3, "Bip01 Head", spark));
  EXPECT_TRUE(calls.empty()) << "the scale counts only while switched on";
  actor.QdIWorldObject::DetachFrom(3, false);
  mine.unit.Set(3370, 1);
  spark->SetScale(2.0f);
  ASSERT_TRUE(actor.AttachTo(4, "Bip01 Head", spark));
  // 2 / 1.6 = 1.25, which the body's 1.6 brings back to 2 on screen. The head dummy's scale of 1.5
  // from the fixture does not enter the sum. Cutting the text to four characters turns 1.250000
  // into 1.25.
  EXPECT_EQ(calls, std::vector<std::string>{"scale 1.25"});
  actor.QdIWorldObject::DetachFrom(4, false);

  // During an action whose skill has 531 the particle runs at 7113 / 10000.
  calls.clear();
  // Switches the body scale off again, so that a line in calls could only come from the speed.
  mine.unit.Set(3370, 0);
  // 15000 would mean a frequency of 1.5, but no action is running, so neither hook may be called.
  mine.unit.Set(7113, 15000);
  ASSERT_TRUE(actor.AttachTo(6, "Bip01 Head", spark));
  EXPECT_TRUE(calls.empty()) << "no action: the particle's own speed";
  actor.QdIWorldObject::DetachFrom(6, false);
}
