#include <gtest/gtest.h>

#include <tinyxml.h>

#include <functional>
#include <string>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/actor/tests/ScriptModelFiles.h"
#include "client/script/values/lwActor.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiTransformController.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiMatrix3.h"

namespace {

// Slots play sequences 1 to 3 (actions keep slot names in lower case);
// "Fourth" has no animation.
constexpr const char* kFourSlotAction = R"(<ACTION ID="a_four" TYPE="EFFECT">
  <SLOT NAME="First"/>
  <SLOT NAME="Second"/>
  <SLOT NAME="Third"/>
  <SLOT NAME="Fourth"/>
  <FSM SCRIPT="Act_Ok"/>
</ACTION>)";

// Actors take the effect particles of the test's cache, as the program's
// actor services let them, while it lives.
struct EffectParticlesAccepted {
  EffectParticlesAccepted() {
    ActorServices::Get().isEffectParticle = [](NiAVObject* object) {
      return NiDynamicCast<QdNifParticle>(object) != nullptr;
    };
  }
  ~EffectParticlesAccepted() { ActorServices::Get().isEffectParticle = kept; }
  std::function<bool(NiAVObject*)> kept = ActorServices::Get().isEffectParticle;
};

// A refused effect goes to the memory worker, which no test runs: while
// the worker stands stopped, it is let go at once instead of queued.
struct RefusedEffectsLetGo {
  RefusedEffectsLetGo() { Deleter().SetStop(true); }
  ~RefusedEffectsLetGo() { Deleter().SetStop(wasStopped); }
  static QdClientWorkerThread& Deleter() { return QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY); }
  bool wasStopped = Deleter().IsStopped();
};

// Actors with a model ("Root" > "Bone0") animated by an actor manager
// whose sequences 0 to 9 exist; "walk" plays sequence 3.
class ActorScriptAnimationTest : public ActorScriptFixture {
 protected:
  void TearDown() override {
    Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = nullptr;
    ActorScriptFixture::TearDown();
  }

  // An actor of the model without a pilot: sequence ids stay as the slot
  // names them.
  QdActor* AnimatedActor() {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                                 "<ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='first' ANIMATION='1'/>"
                                 "<ITEM NAME='second' ANIMATION='2'/><ITEM NAME='third' ANIMATION='3'/>"
                                 "</SLOT></WORLDOBJECT></ACTOR>",
                                 document));
    actors.push_back(new QdActor);
    EXPECT_TRUE(actors.back()->ParseXml(document.RootElement(), nullptr));
    return actors.back();
  }

  static NiTransformController* AddController(NiAVObject& target, float phase, float end) {
    auto* controller = new NiTransformController;
    controller->SetTarget(&target);
    controller->SetPhase(phase);
    controller->SetHiKeyTime(end);
    return controller;
  }

  ScriptModelFiles model;
};

TEST_F(ActorScriptAnimationTest, ActivationStartsTheCurrentSequenceOver) {
  QdActor* actor = AnimatedActor();
  NiActorManager* manager = actor->GetActorManager();
  ASSERT_NE(manager, nullptr);
  Put("a", lwActor(actor));
  Put("none", lwActor());
  EXPECT_EQ(Eval("a:ActivateAnimation()"), "false") << "no current sequence";
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  manager->Update(0.5f);
  ASSERT_EQ(manager->GetCurAnimation(), 3u);
  EXPECT_EQ(Eval("a:ActivateAnimation()"), "true");
  EXPECT_EQ(manager->GetTargetAnimation(), 3u);
  EXPECT_NE(manager->GetCurAnimation(), 3u) << "reset: it starts again on the next update";
  manager->Update(0.6f);
  EXPECT_EQ(manager->GetCurAnimation(), 3u);
  EXPECT_EQ(Eval("none:ActivateAnimation()"), "false");
}

TEST_F(ActorScriptAnimationTest, ControllersAdvanceRoundTheirLength) {
  QdActor* actor = AnimatedActor();
  NiAVObject* bone = actor->GetNIFRoot()->FindByName(NiFixedString("Bone0"));
  ASSERT_NE(bone, nullptr);
  NiTransformController* half = AddController(*bone, 0.5f, 2.0f);
  NiTransformController* negative = AddController(*bone, -1.0f, 2.0f);
  NiTransformController* unset = AddController(*bone, 0.25f, NiTimeController::TIME_NOT_SET);
  NiTransformController* rooted = AddController(*actor->GetNIFRoot(), 0.0f, 1.0f);
  Put("a", lwActor(actor));
  Put("none", lwActor());
  Run("a:IncTimeToAniObj(2500) none:IncTimeToAniObj(2500) a:IncTimeToAniObj(-5)");
  EXPECT_FLOAT_EQ(half->GetPhase(), 1.0f) << "(2500 + 500) mod 2000";
  EXPECT_FLOAT_EQ(negative->GetPhase(), -1.0f);
  EXPECT_FLOAT_EQ(unset->GetPhase(), 0.25f);
  EXPECT_FLOAT_EQ(rooted->GetPhase(), 0.5f);
}

TEST_F(ActorScriptAnimationTest, UpdateModelTakesTheFormOfTheDefinition) {
  TiXmlDocument wolf;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>wolf.kfm</KFMPATH></WORLDOBJECT></ACTOR>", wolf));
  Kt::TSingleton<ClientServices>::Instance().xmlDocumentById = [&wolf](const std::string& id) {
    return id == "wolf" ? &wolf : nullptr;
  };
  QdActor* actor = AnimatedActor();
  NiActorManager* own = actor->GetActorManager();
  Put("a", lwActor(actor));
  Run("a:UpdateModel(nil) a:UpdateModel('fox')");
  EXPECT_FALSE(actor->IsTransformed());
  Run("a:UpdateModel('wolf')");
  EXPECT_TRUE(actor->IsTransformed());
  EXPECT_NE(actor->GetActorManager(), own);
  Run("a:RestoreTransformation('')");
  EXPECT_EQ(actor->GetActorManager(), own);
}

// A player of base class 1 with weapon folder 0 keeps the slot's sequence
// ids.
TEST_F(ActorScriptAnimationTest, SlotStepsPlayTheNeighbouringSlot) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 300;
  skill.kActionName = L"a_four";
  skill.kAbils = {{531, 1}};
  skills.Add(skill);
  skills.Build();
  services.AddDocument("a_four", kFourSlotAction);
  Run("function Act_Ok_OnCheckCanEnter(actor, action) return true end"
      " function Act_Ok_OnEnter(actor, action) return true end"
      " function Act_Ok_OnLeave(actor, action, cancel) return true end");
  QdPilot* pilot = AddCharacter(1, UT_PLAYER, false);
  pilot->GetUnit()->SetAbil(2, 1);
  pilot->GetUnit()->SetAbil(7113, 20000);
  QdActor* actor = AnimatedActor();
  actor->SetPilot(pilot);
  actor->SetWeaponAnimFolder(0);
  pilot->SetWorldObject(actor);
  Put("a", lwActor(actor));
  Put("none", lwActor());
  EXPECT_EQ(Eval("a:PlayNext()"), "false") << "no action";
  ASSERT_EQ(Eval("a:UntransitAction('a_four')"), "true");
  ExpectValues({
      {"a:PlayPrev()", "false"},
      {"a:GetAniSequenceID()", "1"},
      {"a:PlayNext()", "true"},
      {"a:GetAniSequenceID()", "2"},
      {"a:GetAnimSpeed()", "2"},  // an attack-speed skill at twice the speed
      {"a:PlayCurrentSlot(true)", "true"},
      {"a:GetAniSequenceID()", "2"},
      {"a:PlayNext()", "true"},
      {"a:GetAction():GetCurrentSlot()", "2"},
      {"a:GetAniSequenceID()", "3"},
      {"a:PlayNext()", "false"},  // "Fourth" plays nothing
      {"a:GetAction():GetCurrentSlot()", "3"},
      {"a:PlayNext()", "false"},
      {"a:GetAction():GetCurrentSlot()", "3"},
      {"a:PlayPrev()", "true"},
      {"a:GetAniSequenceID()", "3"},
      {"none:PlayNext()", "false"},
      {"none:PlayPrev()", "false"},
      {"none:PlayCurrentSlot(false)", "false"},
      // Action states are no more than names: always 0, nothing to clear.
      {"a:GetActionState('any')", "0"},
      {"none:GetActionState('any')", "0"},
  });
  Run("a:ClearActionState() none:ClearActionState()");
  EXPECT_EQ(Eval("a:GetAction():GetCurrentSlot()"), "2");
}

// A triangle under "Bone0" takes the alpha; a change runs on the clock
// from the actor's frames.
TEST_F(ActorScriptAnimationTest, NodeAlphaReachesTheGeometryBelowTheNamedNode) {
  Kt::ManualClock clock;
  clock.SetTick(1000);
  QdActor* actor = AnimatedActor();
  ASSERT_NE(actor->GetNIFRoot(), nullptr);
  auto* bone = NiDynamicCast<NiNode>(actor->GetNIFRoot()->FindByName("Bone0"));
  ASSERT_NE(bone, nullptr);
  NiPointer<NiTriShape> cloth = new NiTriShape(3, new NiPoint3[3]{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, nullptr,
                                               nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  cloth->AttachProperty(new NiMaterialProperty);
  bone->AttachChild(cloth);
  auto alpha = [&cloth] {
    return static_cast<NiMaterialProperty*>(cloth->FindProperty(NiProperty::MATERIAL))->GetAlpha();
  };
  Put("a", lwActor(actor));
  Put("none", lwActor());
  Run("a:SetNodeAlpha('Bone0', 0.25) a:SetNodeAlpha('Absent', 0.5) a:SetNodeAlpha(nil, 0.5)"
      " none:SetNodeAlpha('Bone0', 0.5)");
  EXPECT_EQ(alpha(), 0.25f);
  Run("a:SetNodeAlphaChange('Bone0', 1, 0, 0.2) none:SetNodeAlphaChange('Bone0', 0, 1, 1)"
      " a:SetNodeAlphaChange(nil, 0, 1, 1) a:SetNodeAlphaChange('Absent', 0, 1, 1)");
  clock.SetTick(1050);
  actor->Update(1.05f, 0.05f);
  EXPECT_FLOAT_EQ(alpha(), 0.75f);
  clock.SetTick(1300);
  actor->Update(1.3f, 0.25f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

// A node's world position comes from the main model; a name the model
// lacks gives the origin, not the actor's place.
TEST_F(ActorScriptAnimationTest, NodeWorldPositionsComeFromTheModelOrTheOrigin) {
  QdActor* actor = AnimatedActor();
  ASSERT_NE(actor->GetNIFRoot(), nullptr);
  NiAVObject* bone = actor->GetNIFRoot()->FindByName("Bone0");
  ASSERT_NE(bone, nullptr);
  static_cast<NiAVObject*>(actor)->SetTranslate(NiPoint3(5.0f, 6.0f, 7.0f));
  bone->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  static_cast<NiAVObject*>(actor)->Update(0.0f, false);
  const NiPoint3 world = bone->GetWorldTranslate();
  ASSERT_NE(world, NiPoint3(0.0f, 0.0f, 0.0f));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  auto near = [](const char* axis, float value) {
    return "math.abs(a:GetNodeWorldPos('Bone0'):Get" + std::string(axis) + "() - " + std::to_string(value) + ") < 1e-4";
  };
  const std::string x = near("X", world.x), y = near("Y", world.y), z = near("Z", world.z);
  ExpectValues({
      {x.c_str(), "true"},
      {y.c_str(), "true"},
      {z.c_str(), "true"},
      {"a:GetNodeWorldPos('Absent'):IsZero()", "true"},
      {"a:GetNodeWorldPos(nil):IsZero()", "true"},
      {"none:GetNodeWorldPos('Bone0'):IsZero()", "true"},
      {"a:GetNodeWorldRotate('Bone0'):GetW()", "1"},
      {"a:GetNodeWorldRotate('Absent'):GetW()", "0"},
      {"a:GetPos():GetX()", "5"},
  });
}

// Node translations are world places: under a moved parent a local answer
// would miss the parent's offset, and a name the actor lacks gives the
// actor's own world place, not its local one.
TEST_F(ActorScriptAnimationTest, NodeTranslationsAreWorldPlacesOrTheActorsOwn) {
  QdActor* actor = AnimatedActor();
  ASSERT_NE(actor->GetNIFRoot(), nullptr);
  NiAVObject* bone = actor->GetNIFRoot()->FindByName("Bone0");
  ASSERT_NE(bone, nullptr);
  NiPointer<NiNode> parent = new NiNode;
  parent->SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
  static_cast<NiAVObject*>(actor)->SetTranslate(NiPoint3(5.0f, 6.0f, 7.0f));
  bone->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  parent->AttachChild(actor);
  parent->Update(0.0f, false);
  const NiPoint3 world = bone->GetWorldTranslate();
  ASSERT_GE(world.x, 100.0f) << "the parent's offset reaches the bone";
  Put("a", lwActor(actor));
  Put("none", lwActor());
  auto near = [](const char* node, const char* axis, float value) {
    return "math.abs(a:GetNodeTranslate(" + std::string(node) + "):Get" + axis + "() - " + std::to_string(value) +
           ") < 1e-4";
  };
  const std::string x = near("'Bone0'", "X", world.x), y = near("'Bone0'", "Y", world.y),
                    z = near("'Bone0'", "Z", world.z);
  ExpectValues({
      {x.c_str(), "true"},
      {y.c_str(), "true"},
      {z.c_str(), "true"},
      {"a:GetNodeTranslate('Absent'):GetX()", "105"},
      {"a:GetNodeTranslate('Absent'):GetY()", "6"},
      {"a:GetNodeTranslate('Absent'):GetZ()", "7"},
      {"a:GetNodeTranslate(nil):GetX()", "105"},
      {"a:GetTranslate():GetX()", "5"},
      {"none:GetNodeTranslate('Bone0'):IsZero()", "true"},
  });
  parent->DetachChild(actor);
}

// A nil path keeps the pending animation file, and the apply flag loads it
// and clears it.
TEST_F(ActorScriptAnimationTest, AnimationFileChangeKeepsThePendingPathForANil) {
  QdActor* actor = AnimatedActor();
  ASSERT_NE(actor->GetActorManager(), nullptr);
  Put("a", lwActor(actor));
  Run("a:ChangeKFM('actor.kfm', false) a:ChangeKFM(nil, false)");
  EXPECT_EQ(actor->GetReservedKFMPath(), "actor.kfm");
  const NiActorManager* before = actor->GetActorManager();
  Run("a:ChangeKFM(nil, true)");
  EXPECT_TRUE(actor->GetReservedKFMPath().empty());
  EXPECT_NE(actor->GetActorManager(), before) << "the pending file was loaded";
  before = actor->GetActorManager();
  Run("a:ChangeKFM(nil, true)");
  EXPECT_EQ(actor->GetActorManager(), before) << "nothing pending, nothing loaded";
}

// A riding player's script particles go to his pet, as all his effects
// do: the actor's own attach, not the bare world-object one.
TEST_F(ActorScriptAnimationTest, ARidersScriptParticlesHangOnHisPet) {
  EffectParticlesAccepted accepted;
  QdParticleCache* cache = QdParticleMan::Instance().GetCache();
  ASSERT_NE(cache, nullptr);
  cache->AddEffectDef("ef_ride", SEffectDef());
  cache->AddCachedParticle("ef_ride", new QdNifParticle);

  QdActor* rider = ActorOf(AddCharacter(1, UT_PLAYER));
  QdActor* pet = AnimatedActor();
  rider->SetMountActor(pet);
  Put("a", lwActor(rider));
  EXPECT_EQ(Eval("a:AttachParticle(5, 'Bone0', 'ef_ride')"), "true");
  EXPECT_EQ(Eval("a:AttachParticleWithRotate(6, 'Bone0', 'ef_ride', 1, true)"), "true");
  EXPECT_EQ(pet->GetAttachedObjects().count(5), 1u);
  EXPECT_EQ(pet->GetAttachedObjects().count(6), 1u);
  EXPECT_EQ(Eval("a:IsAttachParticleSlot(5)"), "true");
  Run("a:DetachFrom(5, false)");
  EXPECT_EQ(pet->GetAttachedObjects().count(5), 0u);
  rider->SetMountActor(nullptr);
}

// The worn items' particles attach through the wrapper's attaches that the
// script start-up hands the actor: at a node (an empty node text is
// refused), or at a point.
TEST_F(ActorScriptAnimationTest, TheActorsOwnAttachesGoThroughTheScriptWrapper) {
  EffectParticlesAccepted accepted;
  RefusedEffectsLetGo letGo;
  QdParticleCache* cache = QdParticleMan::Instance().GetCache();
  ASSERT_NE(cache, nullptr);
  cache->AddEffectDef("ef_worn", SEffectDef());
  cache->AddCachedParticle("ef_worn", new QdNifParticle);
  QdActor* actor = AnimatedActor();
  const ActorServices& services = ActorServices::Get();
  ASSERT_TRUE(services.attachParticleAtNode);
  ASSERT_TRUE(services.attachParticleAtPoint);
  EXPECT_FALSE(services.attachParticleAtNode(*actor, 60000, "", "ef_worn", 1.0f));
  EXPECT_TRUE(services.attachParticleAtNode(*actor, 60000, "Bone0", "ef_worn", 1.0f));
  EXPECT_EQ(actor->GetAttachedObjects().count(60000), 1u);
  // Without a world nothing takes a particle at a point; the wrapper still
  // answers true, as it does for the scripts.
  NiMatrix3 turn;
  turn.SetRotationAboutZ(0.5f);
  EXPECT_TRUE(services.attachParticleAtPoint(*actor, 60001, NiPoint3(1.0f, 2.0f, 3.0f), turn, "ef_worn", 0.0f));
  EXPECT_EQ(actor->GetAttachedObjects().count(60001), 0u);
}

// The attach at a point turns the effect; a ground-following effect also
// takes the turn as the base its slope is applied to, so no turn (the
// mission's range circles) leaves a turned effect unturned both ways.
TEST_F(ActorScriptAnimationTest, APointAttachTurnsAGroundFollowingEffectsBaseToo) {
  EffectParticlesAccepted accepted;
  RefusedEffectsLetGo letGo;
  QdParticleCache* cache = QdParticleMan::Instance().GetCache();
  ASSERT_NE(cache, nullptr);
  NiMatrix3 turned;
  turned.SetRotationAboutZ(1.0f);
  for (const char* id : {"ef_flat", "ef_ground"}) {
    NiPointer<QdNifParticle> effect = new QdNifParticle;
    effect->SetRotate(turned);
    effect->SetAutoGround(std::string(id) == "ef_ground");
    cache->AddEffectDef(id, SEffectDef());
    cache->AddCachedParticle(id, effect);
  }
  FakeWorld world;
  world.sceneRoot = new NiNode;
  worldobject::Seams().playerPosition = [](NiPoint3& position) {
    position = NiPoint3::ZERO;
    return true;
  };
  NiMatrix3 quarter;
  quarter.SetRotationAboutZ(0.5f);
  const struct {
    const char* id;
    NiMatrix3 rotation;
    NiMatrix3 rotate;
    NiMatrix3 base;
  } cases[] = {
      {"ef_ground", NiMatrix3::IDENTITY, NiMatrix3::IDENTITY, NiMatrix3::IDENTITY},
      {"ef_ground", quarter, quarter, quarter},
      {"ef_flat", NiMatrix3::IDENTITY, NiMatrix3::IDENTITY, NiMatrix3::IDENTITY},
      {"ef_flat", quarter, quarter, NiMatrix3::IDENTITY},
  };
  QdActor* actor = AnimatedActor();
  const ActorServices& services = ActorServices::Get();
  ASSERT_TRUE(services.attachParticleAtPoint);
  for (const auto& c : cases) {
    ASSERT_TRUE(services.attachParticleAtPoint(*actor, 60002, NiPoint3(1.0f, 2.0f, 3.0f), c.rotation, c.id, 1.0f));
    const auto& first = actor->GetAttachedObjects();
    const auto& late = actor->GetAttachedObjectsNoZTest();
    const auto found = first.count(60002) != 0 ? first.find(60002) : late.find(60002);
    ASSERT_NE(found, late.end()) << c.id;
    auto* particle = NiDynamicCast<QdParticle>(static_cast<NiAVObject*>(found->second));
    ASSERT_NE(particle, nullptr) << c.id;
    // The turn goes through a quaternion on its way: equal to a few ulps.
    for (uint32_t row = 0; row < 3; ++row) {
      for (uint32_t col = 0; col < 3; ++col) {
        EXPECT_NEAR(particle->GetRotate().GetEntry(row, col), c.rotate.GetEntry(row, col), 1e-6f) << c.id;
        EXPECT_NEAR(particle->GetBaseRotation().GetEntry(row, col), c.base.GetEntry(row, col), 1e-6f)
            << c.id << ": a flat effect's base is never turned";
      }
    }
  }
  worldobject::Seams().playerPosition = nullptr;
}

// Window scripts attach effects to the non-player character of a name, at
// one of his nodes or beside him; a player of that name is never taken.
TEST_F(ActorScriptAnimationTest, WindowScriptsAttachEffectsToTheNonPlayerCharacterOfAName) {
  QdParticleCache* cache = QdParticleMan::Instance().GetCache();
  ASSERT_NE(cache, nullptr);
  EffectParticlesAccepted accepted;
  RefusedEffectsLetGo letGo;
  cache->AddEffectDef("ef_npc", SEffectDef());
  cache->AddCachedParticle("ef_npc", new QdNifParticle);
  AddCharacter(1, UT_PLAYER)->GetUnit()->SetName(L"Ann");
  AddCharacter(2, UT_PLAYER)->GetUnit()->SetName(L"Cy");
  QdPilot* npc = AddCharacter(3, UT_NPC, false);
  npc->GetUnit()->SetName(L"Ann");
  QdActor* ann = AnimatedActor();
  ann->SetPilot(npc);
  npc->SetWorldObject(ann);

  EXPECT_EQ(Eval("AttatchParticleToActorNode('Ann', 7, 'Bone0', 'ef_npc', 1)"), "true");
  EXPECT_EQ(ann->GetAttachedObjects().count(7), 1u);
  EXPECT_EQ(ActorOf(Kt::TSingleton<QdPilotMan>::Instance().FindPilot(Guid(1)))->GetAttachedObjects().count(7), 0u);
  for (const char* pcCall : {"AttatchParticleToActorNode('Cy', 8, 'Bone0', 'ef_npc', 1)",
                             "AttatchParticleToActorNode('Bo', 8, 'Bone0', 'ef_npc', 1)",
                             "AttatchParticleToActorNode('Ann', 8, 'Bone0', 'no_such_effect', 1)",
                             "AttatchParticleToActorPos('Cy', 8, Point3(0, 0, 10), 'ef_npc', 1)",
                             "AttatchParticleToActorPos('Ann', 8, Point3(0, 0, 10), 'no_such_effect', 1)"}) {
    EXPECT_EQ(Eval(pcCall), "false") << pcCall;
  }
  EXPECT_EQ(ann->GetAttachedObjects().count(8), 0u);
  // Without a world the point attach is refused; the answer stays true.
  EXPECT_EQ(Eval("AttatchParticleToActorPos('Ann', 9, Point3(0, 0, 10), 'ef_npc', 1)"), "true");
}

}  // namespace
