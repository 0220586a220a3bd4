/*
 * Puts actors built from a small test model through a change of model, mounting a pet, a hand-over
 * of effects, the restoring of an announced action and animations chosen by slot. The fixture
 * swaps the model loader and the script, effect and balloon services for lambdas that append to
 * one shared log, so tests can compare the exact order of calls. A test first reads a model into
 * its actor, then clears the log where set-up may have written to it, and only then takes the step
 * it checks. The later tests work on return values, attached slots and sequence times instead of
 * the log.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/ActorTestModel.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/player/QdPet.h"

namespace {

// The talk balloon as the rider's UI layer keeps it.
class TalkBalloon : public IActorBalloons {
 public:
  // Keeps a reference, so the log must outlive the balloon; the fixture declares its log before
  // the rider for that reason.
  explicit TalkBalloon(std::vector<std::string>& log) : m_kLog(log) {}
  void ShowChatBalloon(int32_t, const std::wstring&, int32_t, bool) override { m_kLog.push_back("show"); }
  void HideChatBalloon() override { m_kLog.push_back("hide"); }
  void ShowMarkBalloon(uint16_t) override {}
  void HideMarkBalloon() override {}
  void SetHideBalloon(bool) override {}
  // Answers false even after a show, so nothing that asks this balloon ever finds the actor
  // talking.
  bool IsTalkBalloonShown() const override { return false; }

 private:
  std::vector<std::string>& m_kLog;
};

// Actors read from the test model; the paths the models came from and the
// script and effect calls are logged.
class ActorModelChangeTest : public ActorTest {
 protected:
  ActorModelChangeTest() {
    worldobject::Seams().loadActorManager = [this](const std::string& path) {
      log.push_back("load " + path);
      // Whatever path is asked for, the fixture's own KFM file is read, so other.kfm and third.kfm
      // need no file behind them. The path matters only for the log line.
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    ActorServices& services = ActorServices::Get();
    services.actorFlagScript = [this](const std::string& function, QdActor* actor, bool flag) {
      // The actor is compared when the call comes, not when the lambda is made, so the rider may
      // be named here although it is constructed before this body runs and used only later.
      log.push_back(function + (actor == rider.actor ? " rider" : " other") + (flag ? " true" : " false"));
    };
    services.reAddEveryEffect = [this](QdActor* actor) {
      log.push_back(std::string("effects again") + (actor == rider.actor ? " rider" : " other"));
    };
    services.makeBalloons = [this](IActor&) { return std::make_unique<TalkBalloon>(log); };
  }
  // A destructor's body runs before the members are destroyed, so works in the MEMORY group are
  // cleared while the files, the log and the rider still exist.
  ~ActorModelChangeTest() override { QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true); }

  static NiNode* Read(QdActor& actor, const std::string& children) { return ReadTestModel(actor, children); }
  static NiNode* Child(NiNode* parent, const char* name) { return AddNamedChild(parent, name); }
  // One triangle over three vertices, indexed 0, 1, 2, without normals, colours or texture
  // coordinates. Both arrays are handed to the shape data and are not freed here.
  static NiTriShape* Triangle() {
    auto* positions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    return new NiTriShape(new NiTriShapeData(3, positions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  }

  ActorManagerFiles files;
  CountingSequenceSource source;
  std::vector<std::string> log;
  // Declared last and so destroyed first: the rider's balloon writes to the log by reference.
  ActorCharacter rider;
};

}  // namespace

// ChangeKFM has two ways to work, chosen by its second argument. With false the path is only kept
// and the next SetTargetAnimation loads it; with true the load happens inside the call. Both must
// then give the same three log lines.
TEST_F(ActorModelChangeTest, AKFMChangeMovesTheLooksAndTheCallbackToTheNewModel) {
  NiNode* oldRoot = Read(*rider.actor, "<SCRIPT><ITEM NAME='Rider_Event' TYPE='EVENT'/></SCRIPT>");
  ASSERT_NE(oldRoot, nullptr);
  NiPointer<NiTriShape> oldShape = Triangle();
  oldRoot->AttachChild(oldShape);
  rider.actor->DoLoadingComplete();
  // Starting state: loading has put the actor's own alpha property where a shape of the model
  // finds it.
  ASSERT_EQ(oldShape->FindProperty(NiProperty::ALPHA), rider.actor->GetAlphaProperty());
  // Drops what loading logged, so the comparisons below see the change alone.
  log.clear();

  // Kept for the next animation, then taken; the new model takes the
  // world's glow-map switch.
  ActorServices::Get().worldGlowMap = [] { return true; };
  ActorServices::Get().setGlowMap = [this](NiAVObject* object, bool on) {
    log.push_back(std::string("glow ") + (object == rider.actor ? "rider" : "other") + (on ? " on" : " off"));
  };
  rider.actor->ChangeKFM("other.kfm", false);
  EXPECT_TRUE(log.empty());
  rider.actor->SetTargetAnimation("walk", true, true);
  // The load has to come first, because the effects and the glow switch are applied to the model
  // it brings in.
  EXPECT_EQ(log, (std::vector<std::string>{"load other.kfm", "effects again rider", "glow rider on"}));
  NiActorManager* manager = rider.actor->GetActorManager();
  ASSERT_NE(manager->GetNIFRoot(), oldRoot);
  // The old root is culled, not merely replaced, so the old looks cannot be drawn beside the new
  // ones.
  EXPECT_TRUE(oldRoot->GetAppCulled());
  // Each model comes with its own manager, so the actor's callback has to be set again or the new
  // model's animation events would not reach it.
  EXPECT_EQ(manager->GetCallbackObject(), rider.actor->GetActorCallback());
  // -2 is also what a refused animation leaves in the slot test below: "walk" starts no sequence
  // here, yet the waiting change is taken.
  EXPECT_EQ(rider.actor->GetAniSequenceID(), -2);
  EXPECT_TRUE(rider.actor->IsMaterialListCurrent());

  // A script's change at once.
  log.clear();
  rider.actor->ChangeKFM("third.kfm", true);
  EXPECT_EQ(log, (std::vector<std::string>{"load third.kfm", "effects again rider", "glow rider on"}));
}

// Mounting moves the rider's attached effects to the pet's actor, attaching and detaching go there
// during the ride, and unmounting brings back what was handed over. Effects the pet held for
// itself must stay with it throughout.
TEST_F(ActorModelChangeTest, MountingHandsTheRidersEffectsToThePetAndBack) {
  MakeLocalPlayer(rider);
  Child(Read(*rider.actor, ""), "char_root");
  rider.actor->SetLoadingDone(true);
  QdPet petUnit;
  petUnit.SetID(Kt::GUID::Create());
  // The third number of the row is the pet type, here 2.
  petUnit.ApplyClassDef(QdClassPetDef(PetClassRowOf(30, 0, 2, 1), nullptr));
  ActorTestPilot petPilot(&petUnit);
  NiPointer<QdActorPet> pet = new QdActorPet;
  petPilot.SetWorldObject(pet);
  pet->SetPilot(&petPilot);
  Child(Read(*pet, ""), "p_pt_Ride");
  pet->SetLoadingDone(true);
  // The rider carries just the pet's GUID; this entry under the same GUID leads from it to the
  // pilot and so to the pet's actor.
  registry.pilots[petUnit.GetID()] = &petPilot;
  rider.CarryPet(petUnit.GetID());

  // Gives mounting a balloon to take down, which is the first "hide" expected below.
  rider.actor->ShowChatBalloon(1, L"hello", 1000, true);
  ASSERT_TRUE(rider.actor->AttachTo(10, "char_root", new NiNode));
  // The pet's own status effect keeps every particle slot it took.
  QdActor::SStatusEffect own;
  own.iKey = 1;
  own.iEffectNo = 77;
  pet->AddStatusEffect(own);
  // The effect has key 1 and keeps two neighbouring entries, the second one above the first.
  // StatusEffectSlot turns each into the particle slot really used, and both are filled so that a
  // hand-over stopping at the first would be noticed.
  const int32_t kept = pet->StatusEffectSlot(QdActor::KeptEffectSlot(1));
  const int32_t keptSecond = pet->StatusEffectSlot(QdActor::KeptEffectSlot(1) + 1);
  ASSERT_TRUE(pet->AttachTo(kept, "p_pt_Ride", new NiNode));
  ASSERT_TRUE(pet->AttachTo(keptSecond, "p_pt_Ride", new NiNode));
  log.clear();

  ASSERT_TRUE(rider.actor->MountPet());
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "SubActorHide rider true"}));
  // The effect is moved, not copied: slot 10 is empty on one side and filled on the other.
  EXPECT_EQ(rider.actor->GetAttachedObjects().count(10), 0u);
  EXPECT_EQ(pet->GetAttachedObjects().count(10), 1u);
  // While riding, the rider's effects go on the pet and come off it.
  ASSERT_TRUE(rider.actor->AttachTo(11, "char_root", new NiNode));
  EXPECT_EQ(pet->GetAttachedObjects().count(11), 1u);
  // Goes through the interface that actions use; for slot 11 that call has to reach the pet, where
  // the object now hangs.
  static_cast<IActionActor&>(*rider.actor).DetachFrom(11, false);  // as actions detach
  EXPECT_EQ(pet->GetAttachedObjects().count(11), 0u);
  // What he places at a point stays with him, and comes off him.
  worldobject::Seams().playerPosition = [](NiPoint3& position) {
    position = NiPoint3::ZERO;
    return true;
  };
  ASSERT_TRUE(rider.actor->AttachToPoint(12, NiPoint3::ZERO, new NiNode));
  // An object at a point may land in either of the two tables, so the counts are added and just
  // the sum is fixed.
  ASSERT_EQ(rider.actor->GetAttachedObjects().count(12) + rider.actor->GetAttachedObjectsNoZTest().count(12), 1u);
  static_cast<IActionActor&>(*rider.actor).DetachFrom(12, false);
  EXPECT_EQ(rider.actor->GetAttachedObjects().count(12) + rider.actor->GetAttachedObjectsNoZTest().count(12), 0u);

  ASSERT_TRUE(rider.actor->UnmountPet());
  // Unmounting makes the same script call with the same true, so the flag does not tell a mount
  // from an unmount.
  EXPECT_EQ(log.back(), "SubActorHide rider true");
  EXPECT_EQ(rider.actor->GetAttachedObjects().count(10), 1u);
  for (const int32_t slot : {kept, keptSecond}) {
    EXPECT_EQ(rider.actor->GetAttachedObjects().count(slot), 0u);
    EXPECT_EQ(pet->GetAttachedObjects().count(slot), 1u);
  }
  EXPECT_EQ(pet->GetAttachedObjects().count(10), 0u);

  // Nothing moves to nobody or to the actor itself.
  rider.actor->MoveAttachedEffectsTo(nullptr);
  rider.actor->MoveAttachedEffectsTo(rider.actor);
  EXPECT_EQ(rider.actor->GetAttachedObjects().count(10), 1u);
  // The pilot lives on the stack while the actor is reference counted, so the actor's pointer to
  // it is cut before the test ends.
  pet->SetPilot(nullptr);
}

// Slot 10 is taken on both sides and slot 12 on one. The move must pass over 10, leaving each
// actor its own node, and carry 12 across; overwriting would lose an effect of the receiver.
TEST_F(ActorModelChangeTest, AHandedOverEffectNeverTakesASlotTheOtherHolds) {
  ActorCharacter other;
  Child(Read(*rider.actor, ""), "char_root");
  Child(Read(*other.actor, ""), "char_root");
  NiPointer<NiNode> mine = new NiNode;
  NiPointer<NiNode> theirs = new NiNode;
  NiPointer<NiNode> free = new NiNode;
  ASSERT_TRUE(rider.actor->AttachTo(10, "char_root", mine));
  ASSERT_TRUE(rider.actor->AttachTo(12, "char_root", free));
  ASSERT_TRUE(other.actor->AttachTo(10, "char_root", theirs));
  rider.actor->MoveAttachedEffectsTo(other.actor);
  // Looks the slot up without adding an entry and gives null where the slot is empty.
  const auto At = [](const QdActor& actor, int32_t slot) {
    const auto found = actor.GetAttachedObjects().find(slot);
    return found != actor.GetAttachedObjects().end() ? static_cast<NiAVObject*>(found->second) : nullptr;
  };
  EXPECT_EQ(At(*other.actor, 10), theirs);
  EXPECT_EQ(At(*rider.actor, 10), mine);
  EXPECT_EQ(At(*other.actor, 12), free);
  EXPECT_EQ(At(*rider.actor, 12), nullptr);
}

// SyncLastAction asks for the last announced action and reserves it for the actor. Its result and
// the reserved action must agree in all cases: true with an action, or false with none.
TEST_F(ActorModelChangeTest, AnotherPlayersAnnouncedActionStartsWhenHisActorHasLoaded) {
  // Both actions carry the same TYPE in their XML, so the refusal of the second cannot come from
  // there.
  for (const auto& [skillNo, name] : {std::pair<int32_t, std::string>{5001, "a_run"}, {5002, "a_battle_idle"}}) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.kActionName = std::wstring(name.begin(), name.end());
    skills.Add(skill);
    AddActionXml(name, "<ACTION ID=\"" + name + "\" TYPE=\"IDLE\"/>");
  }
  // Number 5999 is left out of the table on purpose, for the case without a definition.
  skills.Build();
  struct SCase {
    const char* pcWhat;
    EUnitType eType;
    bool bLocal;
    int32_t iAnnounced;
    int32_t iContentStatus;
    bool bRestored;
  };
  // The first row is the one that works, and the refused rows each change one thing about it.
  // Content status 4 refuses while 5 lets the action through, so a test for "not zero" would be
  // wrong.
  const SCase cases[] = {
      {"another player's action", UT_PLAYER, false, 5001, 0, true},
      {"an idle kind", UT_PLAYER, false, 5002, 0, false},
      {"nothing announced", UT_PLAYER, false, 0, 0, false},
      {"no definition", UT_PLAYER, false, 5999, 0, false},
      {"while a content counts down", UT_PLAYER, false, 5001, 4, false},
      {"while a content is played", UT_PLAYER, false, 5001, 5, true},
      {"the local player", UT_PLAYER, true, 5001, 0, false},
      {"a monster", UT_MONSTER, false, 5001, 0, false},
  };
  for (const SCase& entry : cases) {
    // A new character for each case, so an action reserved by one cannot pass for the result of
    // the next.
    ActorCharacter character(entry.eType);
    if (entry.bLocal) MakeLocalPlayer(character);
    ActorServices& services = ActorServices::Get();
    services.lastAnnouncedAction = [&entry](const CUnit&, int32_t& actionNo, uint8_t& direction) {
      actionNo = entry.iAnnounced;
      direction = 2;
      // True even for number 0: an answer was given, but 0 itself means that nothing was
      // announced.
      return true;
    };
    services.contentStatus = [&entry] { return entry.iContentStatus; };
    EXPECT_EQ(character.actor->SyncLastAction(&character.unit), entry.bRestored) << entry.pcWhat;
    QdAction* reserved = character.actor->GetReservedTransitAction();
    EXPECT_EQ(reserved != nullptr, entry.bRestored) << entry.pcWhat;
    if (reserved != nullptr) {
      EXPECT_EQ(reserved->GetID(), "a_run") << entry.pcWhat;
      EXPECT_EQ(character.actor->GetDirection(), 2) << entry.pcWhat;
    }
    character.actor->ClearReservedAction();
  }
}

// One SLOT entry decides sequence, fallback, speed and sound together, so each new animation has
// to replace all of them, also where the entry leaves one out.
TEST_F(ActorModelChangeTest, TheSlotsFallbackSoundAndSpeedGoWithTheAnimation) {
  InstallActionSlotReader();
  worldobject::Seams().playSound = [this](int32_t, const std::string& id, float volume, float, float, NiAVObject*) {
    // Three characters of the number are enough: 0.8 becomes "0.800000" and is logged as "0.8".
    log.push_back("sound " + id + " " + std::to_string(volume).substr(0, 3));
    return true;
  };
  // Without a pilot the slot's ids play as they are; the model has 0 to 9.
  NiPointer<QdActor> actor = new QdActor;
  Read(*actor, "<SLOT><ITEM NAME='walk' ANIMATION='3' SPEED='0.5' SOUND='snd_walk' VOLUME='0.8,10,200'/>"
               "<ITEM NAME='fly' ANIMATION='42' DEFAULT='4'/><ITEM NAME='swim' ANIMATION='43'/>"
               "<ITEM NAME='run' ANIMATION='5'/><ITEM NAME='jump' ANIMATION='6' SOUND='snd_jump'/></SLOT>");
  log.clear();
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_FLOAT_EQ(actor->GetAnimSpeed(), 0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"sound snd_walk 0.8"});
  ASSERT_TRUE(actor->SetTargetAnimation("run", true, true));
  EXPECT_FLOAT_EQ(actor->GetAnimSpeed(), 1.0f) << "no SPEED: normal speed";
  ASSERT_TRUE(actor->SetTargetAnimation("fly", true, true));
  EXPECT_EQ(actor->GetAniSequenceID(), 4) << "the model lacks 42: the fallback plays";
  // 43 is missing from the model and the entry names no DEFAULT, so the call fails and the
  // sequence id becomes -2 instead of staying at fly's 4.
  EXPECT_FALSE(actor->SetTargetAnimation("swim", true, true));
  EXPECT_EQ(actor->GetAniSequenceID(), -2);
  EXPECT_EQ(log.size(), 1u) << "only the walk has a sound";

  // The same looping sequence goes on; one that plays once starts over.
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  // After the failed swim no walk was running, so the first of the two calls starts it and sounds;
  // the second finds it looping and adds no sound. That makes two sounds in all.
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_EQ(log.size(), 2u) << "walk started once more, then went on";
  // Set on the loaded sequence itself, as the test needs one that ends while the others loop.
  actor->GetActorManager()->GetSequence(6)->SetCycleType(NiControllerSequence::CLAMP);
  ASSERT_TRUE(actor->SetTargetAnimation("jump", true, true));
  ASSERT_TRUE(actor->SetTargetAnimation("jump", true, true));
  EXPECT_EQ(log, (std::vector<std::string>{"sound snd_walk 0.8", "sound snd_walk 0.8", "sound snd_jump 0.0",
                                           "sound snd_jump 0.0"}));
}

TEST_F(ActorModelChangeTest, AnAnimationThatPlaysOnceIsDoneAtItsEndAndAgainAfterItStartsOver) {
  NiPointer<QdActor> bare = new QdActor;
  EXPECT_TRUE(bare->IsAnimationDone()) << "no actor manager";
  InstallActionSlotReader();
  NiPointer<QdActor> actor = new QdActor;
  Read(*actor, "<SLOT><ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='jump' ANIMATION='6'/></SLOT>");
  NiActorManager* manager = actor->GetActorManager();
  ASSERT_NE(manager, nullptr);
  // Both managers get the same absolute time, the actor manager first. The times passed are points
  // on one clock that only goes forward, not steps to add.
  auto step = [manager](float time) {
    manager->Update(time);
    manager->GetControllerManager()->Update(time);
  };
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  step(1.0f);
  step(100.0f);
  EXPECT_FALSE(actor->IsAnimationDone()) << "a looping animation is never done";

  NiControllerSequence* jump = manager->GetSequence(6);
  jump->SetCycleType(NiControllerSequence::CLAMP);
  auto* keys = new NiTextKeyExtraData;
  // The keys give the jump a length of two seconds.
  const NiTextKey stamps[] = {{0.0f, "start"}, {2.0f, "end"}};
  keys->AddKeys(stamps, 2);
  jump->SetTextKeys(keys);
  ASSERT_TRUE(actor->SetTargetAnimation("jump", true, true));
  // This update is the first after the request, so the jump begins at 110 and ends at 112: 110 is
  // not done, 112.5 is.
  step(110.0f);
  EXPECT_FALSE(actor->IsAnimationDone()) << "its end is still to come";
  step(112.5f);
  EXPECT_TRUE(actor->IsAnimationDone());
  // The same animation asked again starts over from its first key.
  ASSERT_TRUE(actor->SetTargetAnimation("jump", true, true));
  step(113.0f);
  // Started over at 113, the jump reads 0 again; with its end now at 115, the update at 115.1
  // finds it done.
  EXPECT_FLOAT_EQ(jump->GetLastScaledTime(), 0.0f);
  EXPECT_FALSE(actor->IsAnimationDone());
  step(115.1f);
  EXPECT_TRUE(actor->IsAnimationDone());
}
