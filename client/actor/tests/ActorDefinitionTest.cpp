/*
 * Reads actor definitions from XML text and follows what they set up: names, reserved actions,
 * scripts, default items, action slots and the animations and effects those slots play. The
 * fixture replaces the world object loader, so a KFMPATH in a definition yields an actor manager
 * built from the test's own files. That has to be in place before ParseXml runs, and so does the
 * slot reader for definitions with a SLOT. Later tests put an action on the actor and check how
 * copying, clean-up, queued actions and becoming the local player treat this state.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/ValueGauge.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/actions/QdActionTargetInfo.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// The smallest child that gives a definition its actor manager. The path in it is not opened: the
// fixture's loaders ignore their argument and use the path of the test files.
constexpr const char* kWorldObject = "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT>";

class ActorDefinitionTest : public ActorTest {
 protected:
  ActorDefinitionTest() {
    // Set in the constructor so that it is ready for each Read. Tests that need another kind of
    // manager assign this seam again before they read.
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
  }
  // The document dies when this returns, so the actor has to have copied whatever it keeps. The
  // kind is passed by pointer and may be null. The parse is checked with EXPECT because a fatal
  // assertion needs a function returning void.
  bool Read(QdActor& actor, const std::string& xml, int32_t* kind = nullptr) {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText(xml, document));
    return actor.ParseXml(document.RootElement(), kind);
  }
  // Managers that load a sequence only when it is asked for, and the
  // action-slot reader.
  void UseOnDemandManagers() {
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      // The manager is created without loading its sequences. The on-demand switch has to be set
      // before LoadModelAndSequences, or that call would already load them and the counts in
      // source would say nothing about who asked.
      NiPointer<QdActorManager> manager = QdActorManager::Create(files.KFMPath().c_str(), false, false);
      manager->SetOnDemandSequences(true);
      NiNIFStream stream;
      EXPECT_TRUE(manager->LoadModelAndSequences(stream));
      return NiPointer<NiActorManager>(manager);
    };
    InstallActionSlotReader();
  }
  // Puts the text together without escaping anything, so attribute values are written in single
  // quotes and must not contain any themselves.
  static std::string Actor(const std::string& attributes, const std::string& children) {
    return "<ACTOR " + attributes + ">" + children + "</ACTOR>";
  }

  ActorManagerFiles files;
  // Counts loads by sequence id, which lets a test see whether a sequence was fetched at all and
  // how often.
  CountingSequenceSource source;
};

}  // namespace

TEST_F(ActorDefinitionTest, ADefinitionNeedsAnActorManagerAndEndsHidden) {
  NiPointer<QdActor> bare = new QdActor;
  // The other child is fine, but without a WORLDOBJECT there is no actor manager and the whole
  // read fails.
  EXPECT_FALSE(Read(*bare, Actor("NAME='bare'", "<HEAD DEFAULT_SIZE='2'/>")));
  NiPointer<QdActor> actor = new QdActor;
  int32_t kind = 4;
  ASSERT_TRUE(Read(*actor, Actor("NAME='wolf'", kWorldObject), &kind));
  EXPECT_STREQ(static_cast<const char*>(actor->GetName()), "wolf");
  EXPECT_EQ(actor->GetObjectKind(), 4);
  ASSERT_NE(actor->GetActorManager(), nullptr);
  // Both the actor and its model's root are culled after a read, so a newly read actor is not
  // drawn until something shows it.
  EXPECT_TRUE(actor->GetAppCulled());
  EXPECT_TRUE(actor->GetActorManager()->GetNIFRoot()->GetAppCulled());
}

namespace {

// A controller that waits to be started.
class WaitingDefinitionController : public NiTimeController {
 public:
  // Does nothing, since only the base class's active flag and start time matter here; accepting
  // each target lets it sit on a plain model root.
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

}  // namespace

// A definition read directly starts its model's controllers at time 0, as a
// copy does.
TEST_F(ActorDefinitionTest, ADefinitionStartsTheControllersOfItsModelAtZero) {
  NiPointer<WaitingDefinitionController> controller = new WaitingDefinitionController;
  // A controller of this type counts from the moment it was started, so its start time tells what
  // time it was given.
  controller->SetAnimType(NiTimeController::APP_INIT);
  // Switched off first, so finding it active afterwards proves that the read started it.
  controller->SetActive(false);
  // Replaces the fixture's loader in order to hang the controller on the model before the
  // definition has finished reading, which is when controllers are started.
  worldobject::Seams().loadActorManager = [&](const std::string&) {
    NiPointer<NiActorManager> manager(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    if (manager != nullptr) controller->SetTarget(manager->GetNIFRoot());
    return manager;
  };
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", kWorldObject)));
  EXPECT_TRUE(controller->GetActive());
  EXPECT_FLOAT_EQ(controller->GetStartTime(), 0.0f);
}

// Without an action slot or an actor manager no animation is set or
// measured, and the assertion line says so.
TEST_F(ActorDefinitionTest, AnimationsNeedASlotAndAManager) {
  NiPointer<QdActor> bare = new QdActor;
  EngineLogCapture asserts(16);
  EXPECT_FALSE(bare->SetTargetAnimation("run", true, false));
  EXPECT_EQ(bare->GetAnimationLengthOf("run"), 0.0f);
  // Both calls end their log line with the same text; the function name at its start tells them
  // apart.
  const std::string kLine = ") !\"ActorSlot or ActorManager doesn't exist!\"\n";
  EXPECT_TRUE(asserts.Saw("[ASSERT](QdActor::SetTargetAnimation-")) << asserts.Text();
  EXPECT_TRUE(asserts.Saw("[ASSERT](QdActor::GetAnimationLength-")) << asserts.Text();
  EXPECT_TRUE(asserts.Saw(kLine)) << asserts.Text();
}

TEST_F(ActorDefinitionTest, ReservedActionsTakeDefaultsAndTheNamedOnes) {
  NiPointer<QdActor> plain = new QdActor;
  ASSERT_TRUE(Read(*plain, Actor("", kWorldObject)));
  EXPECT_STREQ(plain->GetReservedActionName(0), "a_idle");
  EXPECT_STREQ(plain->GetReservedActionName(1), "a_opening");
  EXPECT_STREQ(plain->GetReservedActionName(2), "a_intro_idle");
  // There are three reserved actions, and an index past them gives null instead of a default name.
  EXPECT_EQ(plain->GetReservedActionName(3), nullptr);
  NiPointer<QdActor> named = new QdActor;
  // Naming one action leaves the others at their defaults, and an attribute that is not a reserved
  // action is passed over.
  ASSERT_TRUE(Read(*named, Actor("", std::string(kWorldObject) + "<RESERVED_ACTION OPENING='x' COLOR='1'/>")));
  EXPECT_STREQ(named->GetReservedActionName(1), "x");
  EXPECT_STREQ(named->GetReservedActionName(0), "a_idle");
}

TEST_F(ActorDefinitionTest, AttributeNamesPastTheFirstSevenIgnoreCaseAndFlagsNeedUpperTrue) {
  // The attribute's name may be in either case, but its value has to be exactly TRUE; neither true
  // nor 1 switches the flag on. NAME itself is matched exactly, so the lower-case name leaves the
  // actor's name as it was.
  const struct {
    const char* pcAttributes;
    bool bBattleIdle;
  } kCases[] = {{"USE_BATTLE_IDLE='TRUE'", true},
                {"use_battle_idle='TRUE'", true},
                {"USE_BATTLE_IDLE='true'", false},
                {"USE_BATTLE_IDLE='1'", false}};
  for (const auto& entry : kCases) {
    NiPointer<QdActor> actor = new QdActor;
    actor->SetName("kept");
    ASSERT_TRUE(Read(*actor, Actor(std::string(entry.pcAttributes) + " name='lower'", kWorldObject)));
    EXPECT_EQ(actor->GetUseBattleIdle(), entry.bBattleIdle) << entry.pcAttributes;
    EXPECT_STREQ(static_cast<const char*>(actor->GetName()), "kept");
  }
}

TEST_F(ActorDefinitionTest, ChildrenSetTheirValues) {
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", std::string(kWorldObject) +
                                         "<UIMODEL DRAW_HEIGHT='150' INCREASE_CAM_RADIUS='2.5'/>"
                                         "<TEXTURE SRC='a.dds'>first.dds</TEXTURE><TEXTURE SRC='a.dds'>second.dds</TEXTURE>"
                                         "<TEXTURE SRC='b.dds'/><SHADOW SCALE='3' MAX='9'/><HEAD DEFAULT_SIZE='1.25'/>"
                                         "<NO_NAME>1</NO_NAME><BOGUS/>")));
  // The height is given in hundredths: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(actor->GetUIModelDrawHeight(), 1.5f);
  // Of two entries for the same source the first is kept, and the one for b.dds, which has no
  // replacement text, is left out.
  EXPECT_EQ(actor->GetTextureMap(), (std::map<std::string, std::string>{{"a.dds", "first.dds"}}));
  EXPECT_FLOAT_EQ(actor->GetHeadSize(), 1.25f);
  EXPECT_TRUE(actor->IsNoName());
  // Only the unknown tag is reported, and it does not fail the read. SHADOW is accepted without a
  // message.
  ASSERT_EQ(services.xmlErrors.size(), 1u);
  EXPECT_NE(services.xmlErrors[0].find("XmlParse: Incoreect Tag 'BOGUS'"), std::string::npos);

  NiPointer<QdActor> other = new QdActor;
  // A number that cannot be read counts as 0, and the text no leaves the flag off.
  ASSERT_TRUE(Read(*other, Actor("", std::string(kWorldObject) + "<UIMODEL DRAW_HEIGHT='tall'/><NO_NAME>no</NO_NAME>")));
  EXPECT_EQ(other->GetUIModelDrawHeight(), 0.0f);
  EXPECT_FALSE(other->IsNoName());
}

TEST_F(ActorDefinitionTest, AnOriginalIsReadFirstAndACycleEnds) {
  AddActionXml("BASE_WOLF", Actor("NAME='base' DIE_SOUND_ID='howl'", kWorldObject));
  AddActionXml("LOOP_A", Actor("ORIGINAL_XML='LOOP_B'", kWorldObject));
  // Points back in lower case, so the cycle has to be recognised without regard to case.
  AddActionXml("LOOP_B", Actor("ORIGINAL_XML='loop_a'", kWorldObject));
  NiPointer<QdActor> wolf = new QdActor;
  wolf->SetName("mine");
  ASSERT_TRUE(Read(*wolf, Actor("ORIGINAL_XML='BASE_WOLF'", "<HEAD DEFAULT_SIZE='3'/>")));
  // The original's NAME is not taken over, while its actor manager is. The head size comes from
  // the definition that named the original.
  EXPECT_STREQ(static_cast<const char*>(wolf->GetName()), "mine");
  EXPECT_NE(wolf->GetActorManager(), nullptr);
  EXPECT_FLOAT_EQ(wolf->GetHeadSize(), 3.0f);
  NiPointer<QdActor> looped = new QdActor;
  // The cycle fails the read as a whole, even though each definition in it has a WORLDOBJECT of
  // its own.
  EXPECT_FALSE(Read(*looped, Actor("ORIGINAL_XML='LOOP_A'", kWorldObject)));
  NiPointer<QdActor> self = new QdActor;
  AddActionXml("SELF", Actor("ORIGINAL_XML='SELF'", kWorldObject));
  EXPECT_FALSE(Read(*self, Actor("ORIGINAL_XML='SELF'", "")));
}

// An original the loader has no document for reads nothing: the definition
// goes on, and fails only for want of an actor manager.
TEST_F(ActorDefinitionTest, AnOriginalThatIsMissingReadsNothing) {
  AddActionXml("EMPTY_WOLF", "<!-- no element -->");
  // Two ways of having nothing to read: an id without any document, and a document without a root
  // element.
  for (const char* id : {"NO_SUCH_WOLF", "EMPTY_WOLF"}) {
    services.errors.clear();
    NiPointer<QdActor> actor = new QdActor;
    EXPECT_TRUE(Read(*actor, Actor(std::string("ORIGINAL_XML='") + id + "' NAME='kept'", kWorldObject))) << id;
    EXPECT_TRUE(services.errors.empty()) << id;
    NiPointer<QdActor> bare = new QdActor;
    EXPECT_FALSE(Read(*bare, Actor(std::string("ORIGINAL_XML='") + id + "'", ""))) << id;
  }
}

TEST_F(ActorDefinitionTest, CopiesTakeTheDefinitionOrAreNotMadeAtAll) {
  NiPointer<QdActor> source = new QdActor;
  int32_t kind = 4;
  ASSERT_TRUE(Read(*source,
                   Actor("NAME='wolf' DIE_SOUND_ID='howl' USE_BATTLE_IDLE='TRUE'",
                         std::string(kWorldObject) + "<RESERVED_ACTION OPENING='a_roar' IDLE='a_sniff'/><NO_NAME>1</NO_NAME>"),
                   &kind));
  // The source gets a pilot so that the copy can be seen to receive a different one, bound to the
  // copy itself.
  QdPilot pilot;
  source->SetPilot(&pilot);
  NiPointer<QdActor> copy = static_cast<QdActor*>(source->CreateCopy());
  // The pilot was declared after the source and is destroyed before it, so the source must not
  // keep pointing at it.
  source->SetPilot(nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetQdPilot(), nullptr) << "the copy has a pilot of its own";
  EXPECT_NE(copy->GetQdPilot(), &pilot);
  EXPECT_EQ(copy->GetQdPilot()->GetWorldObject(), copy);
  EXPECT_STREQ(static_cast<const char*>(copy->GetName()), "wolf");
  EXPECT_STREQ(copy->GetReservedActionName(0), "a_sniff");
  EXPECT_STREQ(copy->GetReservedActionName(1), "a_roar");
  EXPECT_STREQ(copy->GetReservedActionName(2), "a_intro_idle");
  EXPECT_TRUE(copy->GetUseBattleIdle());
  EXPECT_TRUE(copy->IsNoName());
  EXPECT_EQ(copy->GetObjectKind(), 0) << "only a definition with an EVENT script passes its type on";
  ASSERT_NE(copy->GetActorManager(), nullptr);
  EXPECT_NE(copy->GetActorManager(), source->GetActorManager());
  EXPECT_TRUE(copy->GetAppCulled());
  // Without a definition the set-up fails, and the copy is returned all the same.
  NiPointer<QdActor> empty = new QdActor;
  NiPointer<QdActor> halfMade = static_cast<QdActor*>(empty->CreateCopy());
  ASSERT_NE(halfMade, nullptr);
  EXPECT_EQ(halfMade->GetActorManager(), nullptr);
}

// A pet's copy keeps the particle slots its own status effects hold.
TEST_F(ActorDefinitionTest, ACopyKeepsTheEffectSlotsThePetKeepsAsItsOwn) {
  ActorCharacter pet(UT_PET);
  ASSERT_TRUE(Read(*pet.actor, Actor("", kWorldObject)));
  QdActor::SStatusEffect own;
  own.iKey = 3;
  own.iEffectNo = 77;
  pet.actor->AddStatusEffect(own);
  // Asserted so that the comparison below is not one between two empty lists.
  ASSERT_EQ(pet.actor->GetKeptEffectSlots().size(), 1u);
  NiPointer<QdActor> copy = static_cast<QdActor*>(pet.actor->CreateCopy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetKeptEffectSlots(), pet.actor->GetKeptEffectSlots());
}

// A pet is never copied whole, but a pet filled from another takes its kind.
TEST_F(ActorDefinitionTest, APetFilledFromAnotherTakesItsKind) {
  ActorCharacter pet(UT_PET, new QdActorPet);
  ASSERT_TRUE(Read(*pet.actor, Actor("", kWorldObject)));
  auto& source = static_cast<QdActorPet&>(*static_cast<QdActor*>(pet.actor));
  source.SetPetKind(2);
  NiPointer<QdActorPet> copy = new QdActorPet;
  // Fills an actor the caller has already made, unlike CreateCopy, which makes the new one itself.
  EXPECT_TRUE(source.CreateCopyEx(copy));
  EXPECT_EQ(copy->GetPetKind(), 2);
  EXPECT_NE(copy->GetActorManager(), nullptr) << "the common copy ran first";
}

TEST_F(ActorDefinitionTest, CleanUpReturnsTheActionsAndTerminateRunsTwice) {
  AddActionXml("a_idle", R"(<ACTION ID="a_idle" TYPE="IDLE"/>)");
  ActorCharacter character;
  QdAction* queued = character.actor->CreateAction("a_idle");
  ASSERT_NE(queued, nullptr);
  // An action can be held in three places: the queue, the reserved transit and the current action.
  // All three are filled so that the clean-up has to empty each of them.
  character.actor->QueueAction(queued);
  character.actor->ReserveTransitAction("a_idle", 0);
  character.actor->CastingComplete(character.actor->CreateAction("a_idle"));
  ASSERT_NE(character.actor->GetAction(), nullptr);
  character.actor->BeforeCleanUp();
  EXPECT_EQ(character.actor->GetAction(), nullptr);
  EXPECT_TRUE(character.actor->GetActionQueue().empty());
  EXPECT_EQ(character.actor->GetReservedTransitAction(), nullptr);
  character.actor->Terminate();
  character.actor->Terminate();
  EXPECT_EQ(character.actor->GetWorldObjectBase(), nullptr);
}

// The last release finds the gauge already given back; one still held is
// reported. Twice run, it leaves the actor as once.
TEST_F(ActorDefinitionTest, TerminateReportsAGaugeStillHeldAndEmptiesTheActorsRecords) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  ValueGauge gauge(1);
  // The gauge belongs to the test. Left in place on purpose, it brings out the report in the first
  // Terminate.
  actor.SetHPGaugeBar(&gauge);
  QdActor::SStatusEffect effect;
  effect.iKey = 3;
  effect.iEffectNo = 77;
  actor.AddStatusEffect(effect);
  actor.SetTargetHeadSize(2.0f, 1.0f);
  {
    EngineLogCapture log(16);
    actor.Terminate();
    EXPECT_TRUE(log.Saw("m_pHPGaugeBar == NULL")) << log.Text();
  }
  // Taken off before the next runs, because Terminate reports the gauge on each run for as long as
  // the actor holds one.
  actor.SetHPGaugeBar(nullptr);
  for (int32_t run = 0; run < 2; ++run) {
    // A new capture for each run, so lines from the run before cannot satisfy or spoil this check.
    EngineLogCapture log(16);
    actor.Terminate();
    EXPECT_FALSE(log.Saw("m_pHPGaugeBar == NULL")) << log.Text();
    EXPECT_TRUE(actor.GetStatusEffects().empty());
    SItemPOTParticleInfo info;
    for (int32_t bit : {1, 2, 4}) EXPECT_FALSE(actor.GetPOTParticleTable().Find(bit, info)) << bit;
    // The head was on its way to size 2 when the actor ended; the size is back at 1 rather than
    // somewhere in between.
    EXPECT_EQ(actor.GetCurHeadSize(), 1.0f);
  }
}

TEST_F(ActorDefinitionTest, CleaningUpThePlayersCharacterEndsTheReversedMovementKeys) {
  int32_t cleared = 0;
  ActorServices::Get().clearReverseMove = [&cleared] { ++cleared; };
  ActorCharacter other;
  other.actor->BeforeCleanUp();
  EXPECT_EQ(cleared, 0) << "another character's clean-up";
  ActorCharacter mine;
  // Being the local player is the only difference from the character above, and it alone makes the
  // clean-up call the hook.
  MakeLocalPlayer(mine);
  mine.actor->BeforeCleanUp();
  EXPECT_EQ(cleared, 1);
}

TEST_F(ActorDefinitionTest, TextKeysReachTheEventScriptOncePerSequenceAndTime) {
  std::vector<std::string> calls;
  ActorServices::Get().eventScript = [&calls](const std::string& function, QdActor*, const std::string& key) {
    calls.push_back(function + " " + key);
  };
  AddActionXml("a_idle", R"(<ACTION ID="a_idle" TYPE="IDLE"/>)");
  NiPointer<QdActor> plain = new QdActor;
  ASSERT_TRUE(Read(*plain, Actor("", kWorldObject)));
  // The callback object is made only for a definition with an EVENT script; plain actors go
  // without.
  EXPECT_EQ(plain->GetActorCallback(), nullptr);
  NiPointer<QdActor> actor = new QdActor;
  int32_t kind = 4;
  ASSERT_TRUE(Read(*actor,
                   Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                             "<SCRIPT><ITEM NAME='Wolf_Event' TYPE='EVENT'/></SCRIPT></WORLDOBJECT>"),
                   &kind));
  ActorCallbackObject* callback = actor->GetActorCallback();
  ASSERT_NE(callback, nullptr);
  EXPECT_EQ(actor->GetActorManager()->GetCallbackObject(), callback);
  NiActorManager* manager = actor->GetActorManager();
  callback->TextKeyEvent(manager, 3, NiFixedString("hit"), nullptr, 0.0f, 0.5f);  // no action: dropped
  // Events are passed on only while there is a current action, so one is set before the calls that
  // count.
  actor->CastingComplete(actor->CreateAction("a_idle"));
  callback->TextKeyEvent(manager, 3, NiFixedString("hit"), nullptr, 0.0f, 0.75f);
  callback->TextKeyEvent(manager, 3, NiFixedString("hit"), nullptr, 0.0f, 0.75f);
  callback->TextKeyEvent(manager, 4, NiFixedString("hit"), nullptr, 0.0f, 0.75f);
  callback->TextKeyEvent(manager, 4, NiFixedString("hit"), nullptr, 0.0f, 1.0f);
  // Three of five events arrive. The one before the action and the repeat of sequence 3 at 0.75
  // are dropped; sequence 4 at 0.75 and again at 1.0 are new pairs.
  EXPECT_EQ(calls, (std::vector<std::string>{"Wolf_Event hit", "Wolf_Event hit", "Wolf_Event hit"}));
  NiPointer<QdActor> copy = static_cast<QdActor*>(actor->CreateCopy());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetActorCallback(), nullptr);
  EXPECT_EQ(copy->GetActorCallback()->GetEventScript(), "Wolf_Event");
  EXPECT_EQ(copy->GetObjectKind(), 4);
  // Hands back the current action that the test gave the actor.
  actor->BeforeCleanUp();
}

TEST_F(ActorDefinitionTest, TheWorldObjectNamesDefaultItemsAndAttachedEffects) {
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                     "<EQUIP_ITEM EQUIP_POS='6' ITEM_NO='330100005'/><EQUIP_ITEM EQUIP_POS='0' ITEM_NO='5'/>"
                                     "<EQUIP_ITEM EQUIP_POS='40' ITEM_NO='7'/><EQUIP_ITEM EQUIP_POS='3'/>"
                                     "<ATTACH EFFECT='ef_glow' TO='Bip01' SLOT='77'/><ATTACH EFFECT='ef_x' TO='Bip01'/>"
                                     "</WORLDOBJECT>")));
  // The position is a bit number and the getter takes the mask: position 6 is 1 << 6 = 64.
  // Position 3, mask 8, was named without an item and stays 0.
  EXPECT_EQ(actor->GetDefaultItem(64), 330100005);
  EXPECT_EQ(actor->GetDefaultItem(8), 0);
  // An attached effect without a SLOT is not recorded; the one with slot 77 is filed under -1.
  EXPECT_EQ(actor->GetEffectMap(), (std::map<int32_t, std::vector<int32_t>>{{-1, {77}}}));
  // Position 40 is reported and skipped, and the rest of the definition is still read.
  ASSERT_EQ(services.xmlErrors.size(), 1u);
  EXPECT_NE(services.xmlErrors[0].find("EQUIP_POS 40 out of range"), std::string::npos);
}

TEST_F(ActorDefinitionTest, TheSlotsAnimationPlaysAndItsSpeedNeverStops) {
  InstallActionSlotReader();
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                     "<SLOT><ITEM NAME='walk' ANIMATION='3'/></SLOT></WORLDOBJECT>")));
  EXPECT_FALSE(actor->SetTargetAnimation("fly", true, true));
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation(), 3u);  // no pilot: the base id
  EXPECT_EQ(actor->GetCurrentBaseSequenceID(), 0) << "no pilot";
  actor->GetActorManager()->Update(0.1f);
  actor->SetAnimSpeed(0.0f);
  // A speed of zero is raised to this small value. Lengths are divided by the frequency, so a true
  // zero must not reach it.
  EXPECT_FLOAT_EQ(actor->GetAnimSpeed(), 0.0001f);
  actor->SetAnimSpeed(2.0f);
  EXPECT_FLOAT_EQ(actor->GetAnimSpeed(), 2.0f);
}

// The slot's animations measured: the playing length by the frequency, the
// key length and frequency of the first sequence; nothing for a name the
// slot lacks or an actor without a manager.
TEST_F(ActorDefinitionTest, AnimationLengthsTimesAndSpeedsComeFromTheSlotsSequences) {
  InstallActionSlotReader();
  NiPointer<QdActor> bare = new QdActor;
  EXPECT_EQ(bare->GetAnimationLength("walk"), 0.0f);
  EXPECT_EQ(bare->GetAnimationTime("walk"), 0.0f);
  EXPECT_FALSE(bare->IsAnimationLoop());
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                     "<SLOT><ITEM NAME='walk' ANIMATION='3'/></SLOT></WORLDOBJECT>")));
  EXPECT_FALSE(actor->IsAnimationLoop()) << "nothing plays yet";
  EXPECT_FLOAT_EQ(actor->GetAnimationLength("walk"), 2.0f);
  EXPECT_FLOAT_EQ(actor->GetAnimationTime("walk"), 2.0f);
  EXPECT_FLOAT_EQ(actor->GetAnimationSpeed("walk"), 1.0f);
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  // Four times the speed cuts the playing length from 2 to 2 / 4 = 0.5 seconds. The key time
  // belongs to the sequence and stays at 2.
  actor->SetAnimSpeed(4.0f);
  EXPECT_FLOAT_EQ(actor->GetAnimationLength("walk"), 0.5f);
  EXPECT_FLOAT_EQ(actor->GetAnimationTime("walk"), 2.0f) << "the keys, not the playing time";
  EXPECT_FLOAT_EQ(actor->GetAnimationSpeed("walk"), 4.0f);
  const NiControllerSequence* walk = actor->GetActorManager()->GetSequence(3);
  ASSERT_NE(walk, nullptr);
  // Compared with the sequence's own cycle type, so the check holds whichever type the test file
  // uses.
  EXPECT_EQ(actor->IsAnimationLoop(), walk->GetCycleType() == NiControllerSequence::LOOP);
  // An unknown name and an empty one both measure 0, so a caller who divides by the length has to
  // check it first.
  for (const char* name : {"fly", ""}) {
    EXPECT_EQ(actor->GetAnimationLength(name), 0.0f) << name;
    EXPECT_EQ(actor->GetAnimationTime(name), 0.0f) << name;
    EXPECT_EQ(actor->GetAnimationSpeed(name), 0.0f) << name;
  }
}

// Switching between the main and the sub manager binds the animation
// callbacks to the one in force.
TEST_F(ActorDefinitionTest, TheCallbacksFollowTheManagerInForce) {
  NiPointer<QdActor> actor = new QdActor;
  int32_t kind = 4;
  ASSERT_TRUE(Read(*actor,
                   Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                             "<SCRIPT><ITEM NAME='Wolf_Event' TYPE='EVENT'/></SCRIPT></WORLDOBJECT>"),
                   &kind));
  ActorCallbackObject* callback = actor->GetActorCallback();
  ASSERT_NE(callback, nullptr);
  NiActorManager* manager = actor->GetActorManager();
  // The callback is taken off by hand each time, so finding it again shows that the switch bound
  // it anew and that it was not just left over.
  manager->SetCallbackObject(nullptr);
  actor->SetUseSubActorManager(true);  // no sub manager: the main one stays
  EXPECT_EQ(actor->GetActorManager(), manager);
  EXPECT_EQ(manager->GetCallbackObject(), callback);
  manager->SetCallbackObject(nullptr);
  actor->SetUseSubActorManager(false);
  EXPECT_EQ(manager->GetCallbackObject(), callback);
  NiPointer<QdActor> bare = new QdActor;
  bare->SetUseSubActorManager(true);  // no manager at all: only the assertion
  EXPECT_EQ(bare->GetActorManager(), nullptr);
  actor->BeforeCleanUp();
}

TEST_F(ActorDefinitionTest, CleanUpPutsTheHeadBackToItsSize) {
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", kWorldObject)));
  auto* root = NiDynamicCast<NiNode>(actor->GetNIFRoot());
  ASSERT_NE(root, nullptr);
  auto* head = new NiNode;
  head->SetName("Bip01 Head");
  // Set on the node directly, without telling the actor, so the clean-up has to find the head in
  // the model by its name.
  head->SetScale(1.5f);
  root->AttachChild(head);
  actor->BeforeCleanUp();
  EXPECT_EQ(head->GetScale(), 1.0f);
  EXPECT_EQ(actor->GetHeadSize(), 1.0f);
}

TEST_F(ActorDefinitionTest, AnAnimationsCommonEffectGoesOnTheActorAndItsTargetsUntilTheNextAnimation) {
  InstallActionSlotReader();
  std::vector<std::string> made;
  worldobject::Seams().makeEffect = [&made](const std::string& id, const EffectOptions& options) -> NiPointer<NiAVObject> {
    // Cut to three characters, so that 2.000000 is recorded as 2.0.
    const float scale = options.fScale;
    made.push_back(id + " " + std::to_string(scale).substr(0, 3));
    return new NiNode;
  };
  auto* actor = new QdActor;
  // COMMON_EFFECT_TARGET 3 puts the effect on the actor and on its action's targets, and
  // COMMON_EFFECT_DETACH_SKIP lets an animation leave the earlier effects in place.
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                                     "<ITEM NAME='walk' ANIMATION='3' COMMON_EFFECT_ID='ef_dust' "
                                     "COMMON_EFFECT_NODE='Bone0' COMMON_EFFECT_SCALE='2' COMMON_EFFECT_TARGET='3'/>"
                                     "<ITEM NAME='idle' ANIMATION='5' COMMON_EFFECT_DETACH_SKIP='TRUE'/>"
                                     "<ITEM NAME='run' ANIMATION='4'/></SLOT></WORLDOBJECT>")));
  ActorCharacter character(UT_MONSTER, actor);
  Register(character);
  auto* targetActor = new QdActor;
  ASSERT_TRUE(Read(*targetActor, Actor("", kWorldObject)));
  ActorCharacter target(UT_PLAYER, targetActor);
  Register(target);
  ActorCharacter stranger(UT_PLAYER);  // not known to the registry

  AddActionXml("a_strike", R"(<ACTION ID="a_strike" TYPE="IDLE"/>)");
  QdAction* action = character.actor->CreateAction("a_strike");
  ASSERT_NE(action, nullptr);
  // The targets come from the current action's list, so the action has to be filled and made
  // current before the animation is set.
  action->GetTargetList().Add(QdActionTargetInfo(target.Guid(), 0));
  action->GetTargetList().Add(QdActionTargetInfo(stranger.Guid(), 0));
  character.actor->CastingComplete(action);
  ASSERT_EQ(character.actor->GetAction(), action);

  ASSERT_TRUE(character.actor->SetTargetAnimation("walk", true, true));
  // Two effects for three candidates: the stranger is on the target list but cannot be found
  // through the registry, so nothing is made for it.
  EXPECT_EQ(made, (std::vector<std::string>{"ef_dust 2.0", "ef_dust 2.0"}));
  const auto& slots = character.actor->GetCommonEffectSlots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].kOwner, target.Guid());
  // Each owner numbers its own slots, so both effects have the first automatic slot, 900000. The
  // record therefore needs the owner as well as the slot to take an effect off again.
  EXPECT_EQ(slots[0].iSlot, 900000);
  EXPECT_EQ(slots[1].kOwner, character.Guid());
  EXPECT_EQ(slots[1].iSlot, 900000);
  EXPECT_EQ(target.actor->GetAttachedObjects().count(900000), 1u);

  // An animation that keeps them changes nothing; the next one takes them off.
  ASSERT_TRUE(character.actor->SetTargetAnimation("idle", true, true));
  EXPECT_EQ(character.actor->GetCommonEffectSlots().size(), 2u);
  ASSERT_TRUE(character.actor->SetTargetAnimation("run", true, true));
  EXPECT_TRUE(character.actor->GetCommonEffectSlots().empty());
  // The target's effect is removed by the striker's change of animation, not by anything the
  // target does.
  EXPECT_EQ(target.actor->GetAttachedObjects().count(900000), 0u);
  EXPECT_EQ(character.actor->GetAttachedObjects().count(900000), 0u);
  // The target leaves before the striker, whose action applies its results
  // when it is released.
  registry.pilots.clear();
}

TEST_F(ActorDefinitionTest, AutomaticParticleSlotsPassOverHeldOnesAndGoRound) {
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", kWorldObject)));
  // Any name yields an effect, so the attachment below succeeds and really holds its slot.
  worldobject::Seams().makeEffect = [](const std::string&, const EffectOptions&) -> NiPointer<NiAVObject> { return new NiNode; };
  EXPECT_EQ(actor->NewAutoParticleSlot(), 900000);
  ASSERT_TRUE(actor->AttachNamedParticle("ef", 900001, "Bone0", 1.0f));
  EXPECT_EQ(actor->NewAutoParticleSlot(), 900002);
  // Uses up the numbers to the end of the range, 99,997 calls. None of them is attached, so after
  // the wrap they are free again and only 900001 is passed over.
  for (int32_t slot = 900003; slot <= 999999; ++slot) actor->NewAutoParticleSlot();
  EXPECT_EQ(actor->NewAutoParticleSlot(), 900000);
  EXPECT_EQ(actor->NewAutoParticleSlot(), 900002);
}

TEST_F(ActorDefinitionTest, PreloadingLoadsEveryAnimationOfTheSlotAndTextKeysAreFoundInThem) {
  UseOnDemandManagers();
  NiPointer<QdActor> actor = new QdActor;
  EXPECT_FALSE(actor->HaveAnimationTextKey("hit", nullptr));  // no manager
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                                     "<ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='run' ANIMATION='4'/>"
                                     "</SLOT></WORLDOBJECT>")));
  // Reading the definition loads no animation; the count of 1 after the preload is therefore the
  // preload's own.
  EXPECT_EQ(source.loads.count(3), 0u);
  actor->PreloadSlotSequences();
  EXPECT_EQ(source.loads[3], 1);
  EXPECT_EQ(source.loads[4], 1);
  // Sequence 5 is not named in the slot, so the preload leaves it alone.
  EXPECT_EQ(source.loads.count(5), 0u);

  NiControllerSequence* walk = actor->GetActorManager()->GetSequence(3);
  ASSERT_NE(walk, nullptr);
  EXPECT_FALSE(actor->HaveAnimationTextKey("hit", "walk"));  // no text keys at all
  NiPointer<NiTextKeyExtraData> keys = new NiTextKeyExtraData;
  const NiTextKey added[] = {NiTextKey(0.5f, NiFixedString("hit")), NiTextKey(1.0f, NiFixedString("end"))};
  keys->AddKeys(added, 2);
  // The keys are put on the actor manager's own sequence, the same object the lookup by the name
  // walk reaches.
  walk->SetTextKeys(keys);
  EXPECT_TRUE(actor->HaveAnimationTextKey("hit", "walk"));
  EXPECT_FALSE(actor->HaveAnimationTextKey("Hit", "walk"));  // exact bytes
  EXPECT_FALSE(actor->HaveAnimationTextKey(nullptr, "walk"));
  EXPECT_FALSE(actor->HaveAnimationTextKey("hit", "fly"));
  // A null animation name means the one being played, and so finds nothing until an animation has
  // been set.
  EXPECT_FALSE(actor->HaveAnimationTextKey("hit", nullptr));  // nothing plays yet
  ASSERT_TRUE(actor->SetTargetAnimation("walk", true, true));
  EXPECT_TRUE(actor->HaveAnimationTextKey("end", nullptr));
  EXPECT_FALSE(actor->HaveAnimationTextKey("end", "run"));
}

TEST_F(ActorDefinitionTest, ThePilotReadsTheActorsWarningFlag) {
  QdPilot pilot;
  EXPECT_FALSE(pilot.GetActorStateFlag());  // no actor
  NiPointer<QdActor> plain = new QdActor;
  ASSERT_TRUE(Read(*plain, Actor("", kWorldObject)));
  pilot.SetWorldObject(plain);
  EXPECT_TRUE(pilot.GetActorStateFlag());  // on unless the definition says otherwise
  NiPointer<QdActor> quiet = new QdActor;
  ASSERT_TRUE(Read(*quiet, Actor("SHOW_WARNING='FALSE'", kWorldObject)));
  pilot.SetWorldObject(quiet);
  EXPECT_FALSE(pilot.GetActorStateFlag());
  // The pilot was declared before the actors and outlives them, so it gives up its pointer first.
  pilot.SetWorldObject(nullptr);
}

TEST_F(ActorDefinitionTest, EachUpdateCallsTheDefinitionsUpdateScriptWithTheTimesAndStepsTheUnit) {
  std::vector<std::string> calls;
  ActorServices::Get().actorUpdateScript = [&calls](const std::string& function, QdActor*, float time, float step) {
    calls.push_back(function + " " + std::to_string(time) + " " + std::to_string(step));
  };
  NiPointer<QdActor> plain = new QdActor;
  ASSERT_TRUE(Read(*plain, Actor("", kWorldObject)));
  plain->Update(1.0f, 0.5f);
  EXPECT_TRUE(calls.empty());
  ActorCharacter character(UT_MONSTER);
  ASSERT_TRUE(Read(*character.actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                               "<SCRIPT><ITEM NAME='Wolf_Update' TYPE='COMMON'/></SCRIPT></WORLDOBJECT>")));
  // The unit regenerates its HP by the frame's milliseconds.
  character.unit.Set(4202, 1);
  character.unit.Set(7013, 400);
  character.unit.Set(7193, 30);
  character.unit.Set(7003, 2000);
  character.actor->Update(2.0f, 0.25f);
  EXPECT_EQ(character.unit.GetAbil(101), 1000);
  character.actor->Update(2.25f, 0.25f);
  // The script receives the time and the step just as they were given to Update, in seconds, while
  // the unit counts the step in milliseconds.
  EXPECT_EQ(calls, (std::vector<std::string>{"Wolf_Update 2.000000 0.250000", "Wolf_Update 2.250000 0.250000"}));
  EXPECT_EQ(character.unit.GetAbil(101), 1030);
  character.actor->BeforeCleanUp();
}

TEST_F(ActorDefinitionTest, AQueuedActionFromAfarIsJumpedToAndFromTheMiddleDistancesRunTo) {
  AddActionXml("a_go", R"(<ACTION ID="a_go" TYPE="MOVE"/>)");
  InstallActionSlotReader();
  // Both limits belong to the running range: 15.0 and 150.0 are run, 14.9 starts where the actor
  // stands, and 150.1 is jumped to.
  const struct {
    float fDistance;
    bool bStartsNow;
    bool bFadesIn;
  } kCases[] = {{14.9f, true, false}, {15.0f, false, false}, {150.0f, false, false}, {150.1f, true, true}};
  for (const auto& kCase : kCases) {
    NiPointer<QdActor> actor = new QdActor;
    ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                       "<SLOT><ITEM NAME='run' ANIMATION='4'/></SLOT></WORLDOBJECT>")));
    // The actor counts as loaded and standing on the floor, so the distance alone decides the
    // outcome.
    actor->SetLoadingDone(true);
    actor->SetMeetFloor(true);
    QdAction* action = actor->CreateAction("a_go");
    ASSERT_NE(action, nullptr);
    action->SetActionStartPos(NiPoint3(kCase.fDistance, 0.0f, 0.0f));
    // True means the action may start now. Otherwise the actor is marked as in sync and runs to
    // the start position while the action waits.
    EXPECT_EQ(actor->PrepareQueuedAction(action, 0), kCase.bStartsNow) << kCase.fDistance;
    EXPECT_EQ(actor->IsSync(), !kCase.bStartsNow) << kCase.fDistance;
    // From afar it fades in from nothing.
    EXPECT_EQ(actor->GetCurrentAlpha(), kCase.bFadesIn ? 0.0f : 1.0f) << kCase.fDistance;
    // Running there: the slot's run plays.
    EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation() == 4u, !kCase.bStartsNow) << kCase.fDistance;
    // The action was only prepared and never entered, so the actor does not own it and the test
    // gives it back to the pool.
    QdActionPool::Instance().ReleaseAction(action);
  }
}

TEST_F(ActorDefinitionTest, ManyChildrenAreReadOneAfterTheOtherWithoutDeepCalls) {
  std::string children = kWorldObject;
  // With one nested call per sibling this many elements would threaten the stack, so the children
  // have to be walked in a loop. The HEAD at the very end shows that the walk got that far.
  for (int i = 0; i < 100000; ++i) children += "<SHADOW/>";
  children += "<HEAD DEFAULT_SIZE='2'/>";
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", children)));
  EXPECT_FLOAT_EQ(actor->GetHeadSize(), 2.0f);
}

TEST_F(ActorDefinitionTest, AnotherPlayersAnimationMayFaceTheViewerAndItsInfoComesFromTheSlotFirst) {
  InstallActionSlotReader();
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 4001;
  skill.kActionName = L"a_greet";
  skills.Add(skill);
  skills.Build();
  AddActionXml("a_greet", R"(<ACTION ID="a_greet" TYPE="MOVE"><SLOT NAME="greet" FIRE_EFFECT="fx_own"/></ACTION>)");
  ActorCharacter other;
  QdActor& actor = *other.actor;
  ASSERT_TRUE(Read(actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                                    "<SLOT><ITEM NAME='greet' ANIMATION='3' SEE_FRONT='TRUE'/></SLOT></WORLDOBJECT>")));
  QdAction* action = actor.CreateAction("a_greet");
  ASSERT_NE(action, nullptr);
  // When the action is refused it is still the caller's. It goes back to the pool before FAIL,
  // which leaves the test at once.
  if (!actor.DoAction(action, true)) {
    QdActionPool::Instance().ReleaseAction(action);
    FAIL() << "not entered";
  }
  EXPECT_EQ(actor.GetAnimationInfo("SEE_FRONT", actor.GetAniSequenceID()), "TRUE");
  // The actor's slot item has no FIRE_EFFECT, so the lookup goes on to the SLOT in the action's
  // own definition.
  EXPECT_EQ(actor.GetAnimationInfo("FIRE_EFFECT", actor.GetAniSequenceID()), "fx_own") << "the action's own value";
  // Another action's animation, not the current one's.
  AddActionXml("a_wave", R"(<ACTION ID="a_wave" TYPE="MOVE"><SLOT NAME="wave"/></ACTION>)");
  // Both items use animation 3, so the sequence id alone cannot tell them apart. The slot name of
  // the action passed in picks WAVED, and a null action falls back to the current one.
  ASSERT_TRUE(Read(actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                                    "<ITEM NAME='greet' ANIMATION='3' SEE_FRONT='TRUE'/>"
                                    "<ITEM NAME='wave' ANIMATION='3' SEE_FRONT='WAVED'/></SLOT></WORLDOBJECT>")));
  QdAction* waveAction = actor.CreateAction("a_wave");
  ASSERT_NE(waveAction, nullptr);
  EXPECT_EQ(actor.GetAnimationInfoOf(waveAction, "SEE_FRONT", actor.GetAniSequenceID()), "WAVED");
  EXPECT_EQ(actor.GetAnimationInfoOf(nullptr, "SEE_FRONT", actor.GetAniSequenceID()), "TRUE") << "the current one";
  QdActionPool::Instance().ReleaseAction(waveAction);
  actor.BeforeCleanUp();
}

TEST_F(ActorDefinitionTest, ANativeStatesNextSlotPlaysThatSlotsAnimation) {
  InstallActionSlotReader();
  AddActionXml("a_leap", R"(<ACTION ID="a_leap" TYPE="MOVE"><SLOT NAME="leap_up"/><SLOT NAME="leap_down"/></ACTION>)");
  NiPointer<QdActor> actor = new QdActor;
  ASSERT_TRUE(Read(*actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT><ITEM NAME='leap_up' ANIMATION='3'/>"
                                     "<ITEM NAME='leap_down' ANIMATION='4'/></SLOT></WORLDOBJECT>")));
  actor->CastingComplete(actor->CreateAction("a_leap"));
  IActionActor& state = *actor;
  // Starts at the action's first slot, leap_up. Each step after this goes to the neighbouring slot
  // in the order of the action's XML, not in the order of the actor's items.
  state.PlayCurrentSlot(true);
  EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation(), 3u);
  state.PlayNext();
  EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation(), 4u);
  state.PlayNext();  // the last slot: nothing changes
  EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation(), 4u);
  // False steps backwards, from leap_down to leap_up.
  EXPECT_TRUE(actor->PlayNeighbourSlot(false));
  EXPECT_EQ(actor->GetActorManager()->GetTargetAnimation(), 3u);
  actor->BeforeCleanUp();
}

TEST_F(ActorDefinitionTest, AMonsterRunsToAnActionStartUnlessAnEffectPlaysOrItIsInTheAir) {
  InstallActionSlotReader();
  AddActionXml("a_stand", R"(<ACTION ID="a_stand" TYPE="IDLE"/>)");
  AddActionXml("a_hurt", R"(<ACTION ID="a_hurt" TYPE="EFFECT"/>)");
  AddActionXml("a_strike", R"(<ACTION ID="a_strike"/>)");
  // An empty animation name means that the monster keeps playing what it played before: either an
  // EFFECT action is running or the monster is off the floor.
  const struct {
    const char* slot;
    const char* current;
    bool onFloor;
    const char* animation;
  } kCases[] = {
      {"<ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='run' ANIMATION='4'/>", "a_stand", true, "run"},
      // Without a run of its own it walks.
      {"<ITEM NAME='walk' ANIMATION='3'/>", "a_stand", true, "walk"},
      {"<ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='run' ANIMATION='4'/>", "a_hurt", true, ""},
      {"<ITEM NAME='walk' ANIMATION='3'/><ITEM NAME='run' ANIMATION='4'/>", "a_stand", false, ""},
  };
  for (const auto& kCase : kCases) {
    auto* monster = new QdActorMonster;
    ASSERT_TRUE(Read(*monster, Actor("", std::string("<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>") +
                                             kCase.slot + "</SLOT></WORLDOBJECT>")));
    ActorCharacter character(UT_MONSTER, monster);
    Register(character);
    QdAction* current = character.actor->CreateAction(kCase.current);
    ASSERT_NE(current, nullptr);
    character.actor->CastingComplete(current);
    ASSERT_EQ(character.actor->GetAction(), current);
    // Remembered before the action is prepared, because making the action current may already have
    // set an animation.
    const std::string before = character.actor->GetTargetAnimationName();
    character.actor->GetPhysics().SetMeetFloor(kCase.onFloor);
    QdAction* queued = QdActionPool::Instance().CreateAction("a_strike");
    ASSERT_NE(queued, nullptr);
    // A distance of 100 lies inside the range that is run rather than jumped.
    queued->SetActionStartPos(NiPoint3(100.0f, 0.0f, 0.0f));
    // The action has to wait and the sync begins in all four cases, even where no running
    // animation is shown.
    EXPECT_FALSE(character.actor->PrepareQueuedAction(queued, 0));
    EXPECT_TRUE(character.actor->IsSync());
    EXPECT_EQ(character.actor->GetTargetAnimationName(), *kCase.animation != '\0' ? kCase.animation : before)
        << kCase.slot << " " << kCase.current << " " << kCase.onFloor;
    QdActionPool::Instance().ReleaseAction(queued);
    // The registry still points at this round's character, which is destroyed at the end of the
    // loop body.
    registry.pilots.clear();
  }
}

// Becoming the local player loads the action-slot animations ahead for
// class 58 only; any other class loads them when they are first played.
TEST_F(ActorDefinitionTest, BecomingThePlayerPreloadsTheSlotAnimationsOfClass58Only) {
  UseOnDemandManagers();
  services.files["ClassNo.xml"] = "<CLASS/>";
  for (const int32_t classNo : {1, 58}) {
    // Counts start from nothing for each class, so the second round does not see loads from the
    // first.
    source.loads.clear();
    QdPilotMan pilots;
    PlayerActorCharacter player;
    ASSERT_TRUE(Read(*player.actor, Actor("", "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH><SLOT>"
                                              "<ITEM NAME='walk' ANIMATION='3'/></SLOT></WORLDOBJECT>")));
    player.unit.SetClassOrLevelRaw(2, classNo);
    // The registry's own pilot for the character's unit and actor; it lets
    // the unit go unreleased.
    auto* pilot = new ActorTestPilot(&player.unit);
    pilot->SetWorldObject(player.actor);
    player.actor->SetPilot(pilot);
    // A global switch, kept here and put back after the insert so that other tests find it as it
    // was.
    const int32_t keptSwitch = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(pilots.InsertPilot(player.unit.GetID(), pilot));
    g_iUseAddUnitThread = keptSwitch;
    EXPECT_TRUE(pilots.SetPlayerPilot(player.unit.GetID()));
    // Nothing has played yet, so a count of 1 for sequence 3 can only come from the preload on
    // becoming the player.
    EXPECT_EQ(source.loads.count(3), classNo == 58 ? 1u : 0u) << classNo;
    pilots.ClearPlayer();
    // The order matters: the actor goes back to the character's own pilot and the inserted pilot
    // drops the actor, so neither points at the other when the registry removes the pilot.
    player.actor->SetPilot(&player.pilot);
    pilot->SetWorldObject(nullptr);
    EXPECT_TRUE(pilots.RemovePilot(player.unit.GetID()));
  }
}
