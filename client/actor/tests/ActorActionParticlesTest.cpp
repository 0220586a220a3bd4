#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/ActorTestModel.h"
#include "client/actor/tests/SilentNameStack.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiAnimationEventEffect.h"
#include "engine/animation/NiAnimationEventFadeOutEffect.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMatrix3.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/player/QdPet.h"

namespace {

// A player's actor (effect scale 2; "char_root" and "p_ef_heart" at
// (0, 0, 40) on his model) with his riding pet ("p_pt_Ride" on its model),
// both registered. Every particle made is named "<id> <scale>"; sounds are
// written down.
class ActorActionParticlesTest : public ActorTest {
 protected:
  ActorActionParticlesTest() {
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    worldobject::Seams().makeEffect = [](const std::string& id, const EffectOptions& options) -> NiPointer<NiAVObject> {
      const float scale = options.fScale;
      if (id.empty()) return nullptr;
      char name[64];
      std::snprintf(name, sizeof name, "%s %g", id.c_str(), scale);
      NiPointer<NiAVObject> particle = new NiNode;
      particle->SetName(name);
      return particle;
    };
    // The script wrapper's two attaches, made here of the actor's own (the
    // script library's test drives the wrapper's).
    ActorServices::Get().attachParticleAtNode = [](QdActor& actor, int32_t slot, const std::string& node,
                                                   const std::string& id, float scale) {
      return actor.AttachParticleWith(id, slot, node, EffectOptions::Scaled(scale));
    };
    ActorServices::Get().attachParticleAtPoint = [](QdActor& actor, int32_t slot, const NiPoint3& point,
                                                    const NiMatrix3& rotation, const std::string& id, float scale) {
      return actor.AttachNamedParticleToPoint(id, slot, point,
                                              scale > 0.0f ? scale : actor.QdIWorldObject::GetEffectScale(), &rotation);
    };
    worldobject::Seams().playerPosition = [](NiPoint3& position) {
      position = NiPoint3::ZERO;
      return true;
    };
    worldobject::Seams().playSound = [this](int32_t kind, const std::string& id, float volume, float minDistance,
                                            float maxDistance, NiAVObject* object) {
      char line[96];
      std::snprintf(line, sizeof line, "%d %s %g %g %g%s", kind, id.c_str(), volume, minDistance, maxDistance,
                    object == rider.actor ? " rider" : "");
      sounds.push_back(line);
      return true;
    };
    MakeLocalPlayer(rider);
    NiNode* root = ReadTestModel(*rider.actor, "<EFFECT SCALE='2'/>");
    AddNamedChild(root, "char_root");
    AddNamedChild(root, "p_ef_heart")->SetTranslate(NiPoint3(0.0f, 0.0f, 40.0f));
    rider.actor->NiAVObject::Update(0.0f);
    rider.actor->SetLoadingDone(true);
    petUnit.SetID(Kt::GUID::Create());
    petUnit.ApplyClassDef(QdClassPetDef(PetClassRowOf(30, 0, 2, 1), nullptr));
    petPilot.SetWorldObject(pet);
    pet->SetPilot(&petPilot);
    AddNamedChild(ReadTestModel(*pet, ""), "p_pt_Ride");
    pet->SetLoadingDone(true);
    registry.pilots[petUnit.GetID()] = &petPilot;
    rider.CarryPet(petUnit.GetID());
  }
  // Refused particles wait on the deletion worker, which tests never run.
  ~ActorActionParticlesTest() override {
    pet->SetPilot(nullptr);
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
  }

  // What hangs in the slot (either map), and its name ("" for nothing).
  static const NiAVObject* ObjectAt(const QdActor& actor, int32_t slot) {
    for (const QdIWorldObject::AttachedMap* map : {&actor.GetAttachedObjects(), &actor.GetAttachedObjectsNoZTest()}) {
      const auto found = map->find(slot);
      if (found != map->end()) return found->second;
    }
    return nullptr;
  }
  static std::string At(const QdActor& actor, int32_t slot) {
    const NiAVObject* object = ObjectAt(actor, slot);
    return object != nullptr ? static_cast<const char*>(object->GetName()) : "";
  }
  IActionActor& Face() { return *rider.actor; }

  ActorManagerFiles files;
  ActorCharacter rider;
  QdPet petUnit;
  ActorTestPilot petPilot{&petUnit};
  NiPointer<QdActorPet> pet = new QdActorPet;
  std::vector<std::string> sounds;
};

}  // namespace

// Native action states put named particles on the actor, at its effect
// scale unless they name one, and play sounds at it.
TEST_F(ActorActionParticlesTest, ActionsPutNamedParticlesAndSoundsOnTheActor) {
  Face().AttachParticle(7, "char_root", "ef_run");
  EXPECT_EQ(At(*rider.actor, 7), "ef_run 2");
  Face().AttachParticle(8, "no_such_node", "ef_run");
  EXPECT_EQ(At(*rider.actor, 8), "") << "refused without its node";
  Face().AttachParticleToPoint(9, NiPoint3(1.0f, 2.0f, 3.0f), "ef_bang");
  ASSERT_EQ(At(*rider.actor, 9), "ef_bang 2");
  EXPECT_EQ(ObjectAt(*rider.actor, 9)->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
  Face().AttachParticleToPointS(10, NiPoint3(4.0f, 5.0f, 6.0f), "ef_hit", 0.5f);
  EXPECT_EQ(At(*rider.actor, 10), "ef_hit 0.5");
  Face().AttachParticleS(11, "p_ef_heart", "ef_star", 0.3f);
  EXPECT_EQ(At(*rider.actor, 11), "ef_star 0.3") << "at the scale given, not the actor's";
  Face().AttachParticle(7, "char_root", "ef_walk");
  EXPECT_EQ(At(*rider.actor, 7), "ef_walk 2") << "a slot takes the newer particle";
  Face().DetachFrom(7, true);
  EXPECT_EQ(At(*rider.actor, 7), "");

  Face().AttachSound(2783, "spin", 0.0f, 80.0f, 100.0f);
  EXPECT_EQ(sounds, std::vector<std::string>{"0 spin 0 80 100 rider"}) << "the first value is not used";
}

// The worn items' particle of an action's start, its projectile's flight
// and its event key: in the one slot 60000, at a node, or, without one, at
// the position node's place turned as the actor is.
TEST_F(ActorActionParticlesTest, TheWornItemsShowTheirParticleOfTheKindInTheirOneSlot) {
  std::map<int32_t, SItemPOTParticleInfo> records;
  SItemPOTParticleInfo& sword = records[1];
  sword.kNodeName = "char_root";
  sword.kParticleID = "ef_sword";
  sword.kEventKey = "hit";
  sword.iPOT = 1 | 4;
  sword.fScale = 1.5f;
  sword.bDetachWhenActionEnd = true;
  SItemPOTParticleInfo& bow = records[2];
  bow.kSecondNodeName = "p_ef_heart";
  bow.kParticleID = "ef_bow";
  bow.kSecondParticleID = "ef_arrow";
  bow.iPOT = 2;
  bow.fScale = 0.0f;
  ActorServices::Get().itemEffect = [&records](int32_t itemNo, SItemPOTParticleInfo& out) {
    const auto found = records.find(itemNo);
    if (found == records.end()) return false;
    out = found->second;
    return true;
  };
  rider.actor->AddItemEffect(1);
  rider.actor->AddItemEffect(2);
  constexpr int32_t slot = QdPOTParticleTable::PARTICLE_SLOT;

  Face().AttachEquipSkillEffect(1, "");
  EXPECT_EQ(At(*rider.actor, slot), "ef_sword 1.5");
  EXPECT_EQ(rider.actor->GetAttachedObjects().count(slot), 1u) << "at the node";
  Face().DetachEquipSkillEffect();
  EXPECT_EQ(At(*rider.actor, slot), "") << "the record asks it off at the action's end";
  Face().AttachEquipSkillEffect(4, "miss");
  EXPECT_EQ(At(*rider.actor, slot), "") << "another key shows nothing";
  Face().AttachEquipSkillEffect(4, "hit");
  EXPECT_EQ(At(*rider.actor, slot), "ef_sword 1.5");
  Face().AttachEquipSkillEffect(8, "");
  EXPECT_EQ(At(*rider.actor, slot), "ef_sword 1.5") << "no record of the kind";

  // The projectile's particle at the position node, at the actor's effect
  // scale for a record without one, turned as the actor.
  rider.actor->SetRotate(NiQuaternion(0.0f, 0.0f, 0.0f, 1.0f), true);
  Face().AttachEquipSkillEffect(2, "");
  ASSERT_EQ(At(*rider.actor, slot), "ef_arrow 2");
  const NiAVObject* arrow = ObjectAt(*rider.actor, slot);
  EXPECT_EQ(arrow->GetTranslate(), NiPoint3(0.0f, 0.0f, 40.0f));
  EXPECT_EQ(arrow->GetRotate(), rider.actor->NiAVObject::GetRotate());
  EXPECT_NE(arrow->GetRotate(), NiMatrix3::IDENTITY);
  rider.actor->RemoveItemEffect(1);
  Face().DetachEquipSkillEffect();
  EXPECT_EQ(At(*rider.actor, slot), "ef_arrow 2") << "no record left asks it off";
}

// A projectile of the actor's takes the worn items' projectile particle of
// kind 2 as its own child, at the record's scale; the actor's own slot stays
// as it was.
TEST_F(ActorActionParticlesTest, TheWornItemsGiveTheirProjectileParticleToAProjectile) {
  SItemPOTParticleInfo bow;
  bow.kParticleID = "ef_bow";
  bow.kSecondParticleID = "ef_arrow";
  bow.iPOT = 2;
  bow.fScale = 0.5f;
  ActorServices::Get().itemEffect = [&bow](int32_t itemNo, SItemPOTParticleInfo& out) {
    if (itemNo != 2) return false;
    out = bow;
    return true;
  };
  NiPointer<NiNode> projectile = new NiNode;
  EXPECT_FALSE(rider.actor->AttachEquipSkillEffectTo(2, *projectile)) << "nothing worn";
  rider.actor->AddItemEffect(2);
  EXPECT_FALSE(rider.actor->AttachEquipSkillEffectTo(1, *projectile)) << "no record of the kind";
  ASSERT_TRUE(rider.actor->AttachEquipSkillEffectTo(2, *projectile));
  ASSERT_EQ(projectile->GetChildCount(), 1u);
  ASSERT_NE(projectile->GetAt(0), nullptr);
  EXPECT_EQ(std::string(projectile->GetAt(0)->GetName()), "ef_arrow 0.5");
  EXPECT_EQ(At(*rider.actor, QdPOTParticleTable::PARTICLE_SLOT), "");
}

// While the player rides, the particles of his actions hang on the pet and
// come off it, however they are asked off and whenever they were attached;
// asked for his slot, he answers for the pet.
TEST_F(ActorActionParticlesTest, ARidersParticlesComeOffThePetWhereverTheyAreAskedOff) {
  rider.actor->SetMagicSelectEffect(true);
  ASSERT_TRUE(rider.actor->AttachTo(20, "char_root", new NiNode));
  ASSERT_TRUE(rider.actor->MountPet());
  ASSERT_NE(At(*pet, QdActor::kMagicSelectSlot), "");
  ASSERT_NE(ObjectAt(*pet, 20), nullptr);

  Face().AttachParticle(7, "char_root", "ef_run");
  EXPECT_EQ(At(*pet, 7), "ef_run 2");
  EXPECT_TRUE(rider.actor->IsAttachParticleSlot(7));
  EXPECT_FALSE(rider.actor->IsSlotHeld(7));
  Face().DetachFrom(7, false);
  EXPECT_EQ(At(*pet, 7), "");
  EXPECT_FALSE(rider.actor->IsAttachParticleSlot(7));

  // Through the world object's own interface, as the world and the
  // definitions' ATTACH lists detach.
  static_cast<QdIWorldObject&>(*rider.actor).DetachFrom(20, false);
  EXPECT_EQ(ObjectAt(*pet, 20), nullptr);
  rider.actor->SetMagicSelectEffect(false);
  EXPECT_EQ(At(*pet, QdActor::kMagicSelectSlot), "");
  // A transformation's particle, attached while he rides.
  ASSERT_TRUE(rider.actor->AttachTo(30, "char_root", new NiNode));
  rider.actor->AddTransformParticle(170001101, 30);
  EXPECT_TRUE(rider.actor->RemoveTransformParticles(170001101));
  EXPECT_EQ(ObjectAt(*pet, 30), nullptr);
  EXPECT_TRUE(rider.actor->UnmountPet());
}

// While he rides, the numbers over his head start at the pet's ride-name
// node, and the particles of a complete item set hang on the pet.
TEST_F(ActorActionParticlesTest, ARidersHeadAndSetParticlesAreOnHisPet) {
  NiNode* star = AddNamedChild(NiDynamicCast<NiNode>(rider.actor->GetNIFRoot()), "p_ef_star");
  NiNode* rideName = AddNamedChild(NiDynamicCast<NiNode>(pet->GetNIFRoot()), "p_ef_ridename");
  EXPECT_EQ(rider.actor->GetHeadNode(), star);
  ActorServices& services = ActorServices::Get();
  services.setParticles = [](int32_t) { return std::vector<std::pair<std::string, std::string>>{{"p_pt_Ride", "ef_set"}}; };
  services.particle = [](const std::string& id) -> NiAVObject* {
    auto* particle = new NiNode;
    particle->SetName(id.c_str());
    return particle;
  };

  ASSERT_TRUE(rider.actor->MountPet());
  EXPECT_EQ(rider.actor->GetHeadNode(), rideName);
  rider.actor->AddSetItemEffect(3);
  const int32_t slot = rider.actor->GetEffectMap().at(3).front();
  EXPECT_EQ(At(*pet, slot), "ef_set");
  EXPECT_FALSE(rider.actor->IsSlotHeld(slot));
  rider.actor->RemoveSetItemEffect(3);
  EXPECT_EQ(At(*pet, slot), "");
  EXPECT_TRUE(rider.actor->UnmountPet());
  EXPECT_EQ(rider.actor->GetHeadNode(), star);
}

// Mounting moves the rider's names to the pet's ride-name node and hides the
// pet's before it looks for the ride point: a mount that fails there leaves
// them moved; getting off shows the pet's again.
TEST_F(ActorActionParticlesTest, TheRidersNamesMoveToThePetBeforeTheRidePointIsSought) {
  NiNode* rideName = AddNamedChild(NiDynamicCast<NiNode>(pet->GetNIFRoot()), "p_ef_ridename");
  std::map<const IActor*, SilentNameStack*> stacks;
  ActorServices::Get().makeNameStack = [&stacks](IActor& actor) {
    auto made = std::make_unique<SilentNameStack>();
    stacks[&actor] = made.get();
    return made;
  };
  rider.actor->UpdateName(L"");
  pet->UpdateName(L"");
  ASSERT_EQ(stacks.size(), 2u);
  SilentNameStack& riderNames = *stacks.at(rider.actor);
  SilentNameStack& petNames = *stacks.at(pet);

  NiPointer<NiAVObject> ridePoint = pet->GetNIFRoot()->FindByName("p_pt_Ride");
  ridePoint->GetParent()->DetachChild(ridePoint);
  EXPECT_FALSE(rider.actor->MountPet());
  EXPECT_EQ(riderNames.hungUnder, rideName);
  EXPECT_TRUE(petNames.hidden);

  NiDynamicCast<NiNode>(pet->GetNIFRoot())->AttachChild(ridePoint);
  riderNames.hungUnder = nullptr;
  ASSERT_TRUE(rider.actor->MountPet());
  EXPECT_EQ(riderNames.hungUnder, rideName);
  EXPECT_TRUE(rider.actor->UnmountPet());
  EXPECT_FALSE(petNames.hidden);
  ActorServices::Get().makeNameStack = nullptr;
}

// A fade-out of his animation finds the effect that hangs on his pet.
TEST_F(ActorActionParticlesTest, ARidersAnimationFadeOutFindsItsEffectOnThePet) {
  worldobject::Seams().isEffect = [](NiAVObject*) { return true; };
  std::vector<std::string> fades;
  worldobject::Seams().addFadeOut = [&fades](NiAVObject* effect, float time) {
    fades.push_back(std::string(static_cast<const char*>(effect->GetName())) + " " + std::to_string(time).substr(0, 3));
  };
  ASSERT_TRUE(rider.actor->MountPet());
  QdIWorldObject::EventCallbackObject* callback = rider.actor->GetEventCallback();
  ASSERT_NE(callback, nullptr);
  NiPointer<NiAnimationEvent> start = NiAnimationEvent::CreateAnimationEvent(NiAnimationEvent::EFFECT);
  auto* effect = static_cast<NiAnimationEventEffect*>(start.operator->());
  effect->m_kParticleID = "ef_swing";
  effect->m_kNodeName = "char_root";
  effect->m_fScale = 1.0f;
  start->SetKey(NiTextKey(0.0f, "swing"));
  callback->AnimationEvent(rider.actor->GetActorManager(), NiActorManager::EFFECT_EVENT, 0, 0.0f, 0.0f, start);
  ASSERT_EQ(pet->GetAttachedObjects().size(), 1u);

  NiPointer<NiAnimationEvent> fade = NiAnimationEvent::CreateAnimationEvent(NiAnimationEvent::FADE_OUT_EFFECT);
  static_cast<NiAnimationEventFadeOutEffect*>(fade.operator->())->m_kParticleID = "swing";
  static_cast<NiAnimationEventFadeOutEffect*>(fade.operator->())->m_fFadeOutTime = 0.5f;
  callback->AnimationEvent(rider.actor->GetActorManager(), NiActorManager::FADE_OUT_EFFECT_EVENT, 0, 0.0f, 0.0f, fade);
  EXPECT_EQ(fades, std::vector<std::string>{"ef_swing 2 0.5"});
  EXPECT_TRUE(rider.actor->UnmountPet());
}

// What animations start on the rider and on his pet hangs on the pet side
// by side: their slots never meet, nor do the automatic ones of common
// effects.
TEST_F(ActorActionParticlesTest, ARidersAndHisPetsAnimationEffectsNeverShareASlot) {
  ASSERT_TRUE(rider.actor->MountPet());
  NiPointer<NiNode> riders = new NiNode;
  NiPointer<NiNode> pets = new NiNode;
  ASSERT_TRUE(rider.actor->AttachTo(rider.actor->TakeNextEffectSlot(), "char_root", riders));
  ASSERT_TRUE(pet->AttachTo(pet->TakeNextEffectSlot(), "p_pt_Ride", pets));
  EXPECT_EQ(pet->GetAttachedObjects().size(), 2u);

  const int32_t petsAuto = pet->NewAutoParticleSlot();
  ASSERT_TRUE(pet->AttachTo(petsAuto, "p_pt_Ride", new NiNode));
  EXPECT_NE(rider.actor->NewAutoParticleSlot(), petsAuto);
  EXPECT_TRUE(rider.actor->UnmountPet());
}
