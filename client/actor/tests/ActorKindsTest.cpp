/*
 * Checks what each kind of actor (pet, sub-player, monster and NPC) adds to the common actor. Most
 * tests build a character with a chosen unit type and actor class, register the actions they need,
 * then drive one step and read the unit, the actor or a recorder. Time comes from a manual clock
 * or the world's accumulated time, and chance from a fixed source, so thresholds can be met
 * exactly. A second fixture adds a physics scene with one ground box for steps that move a
 * controller, and a third records the quest marks an NPC asks for. Services and random sources are
 * global, so hooks that capture locals have to be removed before those locals end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/NpcServices.h"
#include "client/actor/PetActionQueue.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorSubPlayer.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "base/memory/TSingleton.h"

namespace {

// The functions behind SCRIPT="Act_Ok" in the action XML. The enter check and the enter step
// return true, so a test's action is not refused by its script.
constexpr const char* kKindScripts = R"(
function Act_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Ok_OnEnter(actor, action) return true end
function Act_Ok_OnLeave(actor, action, cancel) return true end
function Act_Ok_OnTargetListModified(actor, action, flag) end
)";

// A start beside an actor at the origin: placed there, it plays at once.
// (A monster holds an action without a start for one more check.)
const NiPoint3 kBesideStart(1.0f, 0.0f, 0.0f);

class ActorKinds : public ActorTest {
 protected:
  // A remote action of the name starting at the point after the term.
  static QdAction* Queued(const std::string& name, const NiPoint3& start, uint32_t term) {
    // The action comes from the pool. Once DoAction or ProcessAction has it the tests leave it to
    // the actor; an action that was just passed to PrepareQueuedAction is released by the test
    // itself.
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    EXPECT_NE(action, nullptr) << name;
    if (action == nullptr) return nullptr;
    action->SetEnable(true);
    action->SetActionParam(QdActor::PARAM_STEP);
    action->SetActionStartPos(start);
    action->SetActionTerm(term);
    return action;
  }
  // Queues, 100 ms apart, a run, a dash that moves the actor and a step
  // after a walk that starts at once, and replays the queue up to the dash,
  // started 50 ms late; the step, or null when the replay went otherwise.
  QdAction* ReplayToTheDash(QdActor& actor, Kt::ManualClock& clock) {
    // At tick 1000 the walk starts and the run, first in the queue, follows at once. The dash is
    // due 100 ms later, at 1100, but the queue is next processed at 1150. That lateness of 50 ms
    // is what the callers' sums build on.
    AddMoveAction("a_walk", 3001);
    AddMoveAction("a_run", 3002);
    AddMoveAction("a_dash", 3003);
    AddMoveAction("a_step", 3004);
    skills.Build();
    clock.SetTick(1000);
    QdAction* dash = Queued("a_dash", kBesideStart, 100);
    dash->SetFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS, true);
    QdAction* step = Queued("a_step", kBesideStart, 100);
    // The chain stops at the first refusal, so a failed DoAction also leaves the later actions
    // unqueued, and the helper then returns null.
    const bool bQueued = actor.DoAction(Queued("a_walk", kBesideStart, 0), false) &&
                         actor.DoAction(Queued("a_run", kBesideStart, 100), false) && actor.DoAction(dash, false) &&
                         actor.DoAction(step, false);
    EXPECT_TRUE(bQueued);
    // The run is the queue's first, due at once.
    EXPECT_TRUE(actor.ProcessActionQueue());
    EXPECT_EQ(actor.GetActionID(), "a_run");
    clock.SetTick(1150);
    EXPECT_TRUE(actor.ProcessActionQueue());
    // The step is still queued here, so callers can watch its term and delay while the dash plays.
    return bQueued && actor.GetActionID() == "a_dash" ? step : nullptr;
  }
  // Gives a name both things an action needs in these tests: a skill row and an XML definition.
  // The row counts only after skills.Build(), so callers add all their actions first and build
  // once.
  void AddMoveAction(const std::string& name, int32_t skillNo) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    // Widens char by char, which is enough for the plain ASCII action names used here.
    skill.kActionName = std::wstring(name.begin(), name.end());
    skills.Add(skill);
    AddActionXml(name, "<ACTION ID=\"" + name + "\" TYPE=\"MOVE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
  }

  ActionScripts scripts{kKindScripts};
};

// Records where particles are attached.
class RecordingPet : public QdActorPet {
 public:
  void AttachParticle(int32_t slot, const std::string& node, const std::string& particle) override {
    attached.push_back(std::to_string(slot) + " " + node + " " + particle);
  }
  std::vector<std::string> attached;
};

// Keeps the slot alone, which is enough to tell whether the heart was shown.
class RecordingSubPlayer : public QdActorSubPlayer {
 public:
  void AttachParticle(int32_t slot, const std::string&, const std::string&) override { attached.push_back(slot); }
  std::vector<int32_t> attached;
};

// Draws the given values in turn, then the last again (0 without values).
class FixedRandom : public Kt::RandomSource {
 public:
  // With {0, 10, 11, 99} the draws are 0, 10, 11, 99 and then 99 again for as long as anyone asks.
  explicit FixedRandom(std::initializer_list<uint32_t> values = {}) : values_(values) {}
  uint32_t Next() override {
    if (values_.empty()) return 0;
    const uint32_t value = values_[next_];
    // The index stops at the last value, so it cannot run past the vector.
    if (next_ + 1 < values_.size()) ++next_;
    return value;
  }

 private:
  std::vector<uint32_t> values_;
  size_t next_ = 0;
};

}  // namespace

TEST(PetActionQueueTest, SelectorsGiveSixEntriesTenSecondsApart) {
  // Selectors below 3 give kind 0, 3 gives kind 1, and 4 and above give kind 2. The edges 2, 3 and
  // 4 are all covered.
  const struct {
    int32_t iSelector;
    int32_t iKind;
  } kCases[] = {{-1, 0}, {2, 0}, {3, 1}, {4, 2}, {9, 2}};
  for (const auto& kCase : kCases) {
    PetActionQueue queue;
    ASSERT_TRUE(queue.Make(kCase.iSelector, 100.0f, true)) << kCase.iSelector;
    const auto entries = queue.GetEntries();
    ASSERT_EQ(entries.size(), 6u);
    // Built at time 100, the entries end at 110, 120 and so on up to 160.
    float expected = 110.0f;
    for (const PetActionQueue::SEntry& entry : entries) {
      EXPECT_FLOAT_EQ(entry.fTime, expected);
      EXPECT_FALSE(entry.bDone);
      EXPECT_EQ(entry.iKind, kCase.iKind) << kCase.iSelector;
      expected += 10.0f;
    }
  }
  PetActionQueue refused;
  // With the last argument false nothing is built and Make reports it.
  EXPECT_FALSE(refused.Make(3, 0.0f, false));
}

TEST(PetActionQueueTest, AnEntryIsPassedOnlyWhenOverAndFinished) {
  PetActionQueue queue;
  // Empty: rebuilt with selector -1, so kind 0 from the world time on.
  EXPECT_EQ(queue.Update(0.0f, false, 0.0f, true), 0);
  EXPECT_EQ(queue.GetEntries().size(), 6u);
  // Entries end at 10, 20 up to 60. At 10.5 the first is over by time, but the second argument
  // says its animation has not finished, so it stays.
  EXPECT_EQ(queue.Update(10.5f, false, 0.0f, true), 0);
  EXPECT_EQ(queue.GetEntries().size(), 6u);  // its animation still runs
  // Being finished is not enough either: 10.0 equals the entry's time, and an entry is passed when
  // the time is strictly later.
  EXPECT_EQ(queue.Update(10.0f, true, 0.0f, true), 0);
  EXPECT_EQ(queue.GetEntries().size(), 6u);  // not later than its time
  queue.Update(10.5f, true, 0.0f, true);
  EXPECT_EQ(queue.GetEntries().size(), 5u);
  // Every entry over: the queue runs empty and is rebuilt from the world time.
  queue.Make(4, 0.0f, true);
  // At 100 the six entries, ending at 10 to 60, are all over. The rebuilt queue has kind 0,
  // although the one before was made with selector 4 and had kind 2.
  EXPECT_EQ(queue.Update(100.0f, true, 100.0f, true), 0);
  EXPECT_FLOAT_EQ(queue.GetEntries().front().fTime, 110.0f);
  // Nothing can be made: kind 0, the queue stays empty.
  PetActionQueue lone;
  EXPECT_EQ(lone.Update(1.0f, true, 0.0f, false), 0);
  EXPECT_TRUE(lone.GetEntries().empty());
}

TEST(PetColorTest, OnlyTwoDigitsBeforeTheExtensionAreAColour) {
  // Both characters right before ".dds" must be digits: "x7" and "7-" fail, and "7.dds" is too
  // short to hold two.
  const struct {
    const char* pcName;
    bool bRead;
    int32_t iColor;
  } kReads[] = {{"pet_07.dds", true, 7}, {"pet_42.dds", true, 42}, {"pet_x7.dds", false, 0},
                {"pet_7-.dds", false, 0}, {"7.dds", false, 0},       {"pet_07.tga", false, 0}};
  for (const auto& kCase : kReads) {
    // The value is compared just for names that are read, so nothing is promised about it after a
    // refusal.
    int32_t color = -1;
    EXPECT_EQ(QdActorPet::ReadColorDigits(kCase.pcName, color), kCase.bRead) << kCase.pcName;
    if (kCase.bRead) EXPECT_EQ(color, kCase.iColor) << kCase.pcName;
  }
  // Two digits hold 0 to 99: 3 is written as "03", while 100 and -1 leave the name as it was. So
  // does a name without the extension, or one with nothing before its digits.
  const struct {
    const char* pcName;
    int32_t iColor;
    const char* pcResult;
  } kWrites[] = {{"pet_07.dds", 3, "pet_03.dds"},  {"pet_07.dds", 99, "pet_99.dds"}, {"pet_07.dds", 100, "pet_07.dds"},
                 {"pet_07.dds", -1, "pet_07.dds"}, {"07.dds", 5, "07.dds"},         {"pet_07", 5, "pet_07"}};
  for (const auto& kCase : kWrites) {
    std::string name = kCase.pcName;
    QdActorPet::WriteColorDigits(name, kCase.iColor);
    EXPECT_EQ(name, kCase.pcResult) << kCase.pcName << " " << kCase.iColor;
  }
}

TEST_F(ActorKinds, APetOfKindZeroHasNoQueueAndNoPetIsCopied) {
  ActorCharacter pet(UT_PET, new QdActorPet);
  // The character holds its actor through a smart pointer to QdActor. The inner cast takes the raw
  // pointer out and the outer one goes down to the kind. The same pair appears in most tests
  // below.
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  EXPECT_EQ(actor->CreateCopy(), nullptr);
  world.accumTime = 5.0f;
  // Kind 0 is refused even though selector and time are good; after SetPetKind(1) the same call
  // succeeds.
  EXPECT_FALSE(actor->MakePetActionQueue(3));
  EXPECT_EQ(actor->UpdatePetActionQueue(20.0f), 0);
  actor->SetPetKind(1);
  ASSERT_TRUE(actor->MakePetActionQueue(3));
  // The queue starts from the world's time of 5, so its first entry ends at 15. The update at 6
  // below is still inside that entry and returns its kind, 1 for selector 3.
  EXPECT_FLOAT_EQ(actor->GetActionQueue().GetEntries().front().fTime, 15.0f);
  EXPECT_EQ(actor->UpdatePetActionQueue(6.0f), 1);

  // Only a pet unit has the queue.
  ActorCharacter other(UT_MONSTER, new QdActorPet);
  // The class is a pet's but the unit is a monster, so it is the unit's type that decides.
  auto* notPet = static_cast<QdActorPet*>(static_cast<QdActor*>(other.actor));
  notPet->SetPetKind(1);
  EXPECT_FALSE(notPet->MakePetActionQueue(3));
}

TEST_F(ActorKinds, APetsNamesHangOnItsOwnNodesAndItIsDrawnOnlyWithItsOwner) {
  ActorCharacter pet(UT_PET, new QdActorPet);
  // Both nodes are there from the start, so the two lookups below show a choice between them and
  // not a missing node.
  for (const char* name : {"p_ef_star", "p_ef_ridename"}) {
    NiNode* node = new NiNode;
    node->SetName(name);
    pet.actor->AttachChild(node);
  }
  ASSERT_NE(pet.actor->GetNameRootNode(), nullptr);
  EXPECT_STREQ(pet.actor->GetNameRootNode()->GetName(), "p_ef_star");
  ActorCharacter rider;
  pet.actor->SetMountActor(rider.actor);
  ASSERT_NE(pet.actor->GetNameRootNode(), nullptr);
  EXPECT_STREQ(pet.actor->GetNameRootNode()->GetName(), "p_ef_ridename") << "its own, not the rider's";
  // Dismounts before the drawing checks, which are about the owner and not a rider.
  pet.actor->SetMountActor(nullptr);
  ActorCharacter other(UT_MONSTER, new QdActorPet);
  EXPECT_EQ(other.actor->GetNameRootNode(), nullptr);

  pet.actor->SetLoadingDone(true);
  EXPECT_FALSE(pet.actor->IsDrawable()) << "no owner";
  ActorCharacter owner;
  Register(owner);
  // The caller is the pet's owner. It was registered above so that it can be found by GUID.
  pet.unit.SetCaller(owner.Guid());
  owner.actor->SetLoadingDone(true);
  EXPECT_FALSE(pet.actor->IsDrawable()) << "an owner without a name";
  owner.unit.SetName(L"Ann");
  EXPECT_TRUE(pet.actor->IsDrawable());
  owner.actor->SetHide(true);
  EXPECT_FALSE(pet.actor->IsDrawable()) << "hidden with its owner";
  owner.actor->SetHide(false);
  // The pet's own hide flag is set while the owner is shown, and the pet is still drawn.
  pet.actor->SetHide(true);
  EXPECT_TRUE(pet.actor->IsDrawable()) << "the owner's state decides";
}

TEST_F(ActorKinds, OnlyTheLocalPlayersCurrentPetTakesItsSkillsAndShowsOnThePetPageWhenItComesOut) {
  int shown = 0;
  int refreshed = 0;
  ActorServices::Get().showMyPetPage = [&shown] { ++shown; };
  // Adds 1 when called before the page is shown and 2 or more after it. A total of 1 therefore
  // proves both a single refresh and its place before the page.
  ActorServices::Get().refreshMyPetSkills = [&refreshed, &shown] { refreshed += shown + 1; };
  ActorCharacter player;
  MakeLocalPlayer(player);
  ActorCharacter other;
  Register(other);
  ActorCharacter mine(UT_PET, new QdActorPet);
  mine.unit.SetCaller(player.Guid());
  ActorCharacter theirs(UT_PET, new QdActorPet);
  theirs.unit.SetCaller(other.Guid());
  mine.actor->BeforeUse();
  EXPECT_EQ(shown, 0) << "the player's pet slot is empty";
  EXPECT_EQ(refreshed, 0);

  // A pet counts as current when the item in its owner's pet slot carries the pet's GUID, so the
  // item is given mine's GUID before it goes into the slot.
  QdBase_Item petItem;
  petItem.SetItemNo(1);
  petItem.Guid(mine.Guid());
  QdBaseItemContainer* pkSlots = nullptr;
  ASSERT_EQ(player.unit.GetInven()->GetContainer(QdInventory::kPetSlot.x, pkSlots), Kt::S_OK);
  ASSERT_EQ(pkSlots->AddItemDirect(petItem, QdInventory::kPetSlot), Kt::S_OK);
  // The local player's slot is filled by now, but this pet belongs to another player and so
  // changes nothing.
  theirs.actor->BeforeUse();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(refreshed, 0);
  mine.actor->BeforeUse();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(refreshed, 1) << "its skills once, before the page";
}

TEST_F(ActorKinds, TheMPGaugeTakesOnlyAChangedValueOrMaximum) {
  // A gauge that records what it is given.
  class MPGauge : public IEnergyGauge {
   public:
    int32_t GetType() const override { return 0; }
    int32_t GetMaxValue() const override { return max; }
    void SetValue(int32_t newMax, int32_t before, int32_t after) override {
      max = newMax;
      values.push_back(std::to_string(before) + ">" + std::to_string(after));
    }
    void Show() override {}
    bool IsShowing() const override { return false; }
    int32_t max = 0;
    std::vector<std::string> values;
  };
  ActorCharacter pet(UT_PET, new QdActorPet);
  EXPECT_FALSE(pet.actor->SetMPBarValue(10, 20)) << "no gauge";
  MPGauge gauge;
  pet.actor->SetMPGaugeBar(&gauge);
  // Unit value 7023 is the maximum the gauge is compared with; it appears as iMaxMP:100 in the log
  // lines below.
  pet.unit.Set(7023, 100);
  std::vector<std::string> lines;
  Kt::TSingleton<ClientServices>::Instance().outputDebug = [&lines](const std::string& text) { lines.push_back(text); };
  // The value stays at 10, but the gauge's maximum is still 0 against the unit's 100, so the call
  // goes through. Repeated, both match and it is refused.
  EXPECT_TRUE(pet.actor->SetMPBarValue(10, 10)) << "a new maximum";
  EXPECT_FALSE(pet.actor->SetMPBarValue(10, 10));
  EXPECT_TRUE(pet.actor->SetMPBarValue(10, 20));
  // The hook holds a reference to the local lines, so it is removed as soon as the calls are done.
  Kt::TSingleton<ClientServices>::Instance().outputDebug = nullptr;
  const std::string actor = MB(pet.actor->GetPilotGuid().str());
  // Three calls leave two lines: a refused one writes nothing.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "[QdActor::SetMPBarValue] Actor:" + actor + " iMaxMP:100 Before MP : 10 New MP: 10\n",
                       "[QdActor::SetMPBarValue] Actor:" + actor + " iMaxMP:100 Before MP : 10 New MP: 20\n"}));
  EXPECT_EQ(gauge.max, 100);
  EXPECT_EQ(gauge.values, (std::vector<std::string>{"10>10", "10>20"}));
  // The gauge is destroyed before the pet, so the pet gives up its pointer first.
  pet.actor->SetMPGaugeBar(nullptr);
}

TEST_F(ActorKinds, AFollowerFarBehindIsPlacedAtTheTargetUnlessItsOwnerIsInTheAir) {
  ActorCharacter owner;
  Register(owner);
  ActorCharacter pet(UT_PET, new RecordingPet);
  pet.unit.SetCaller(owner.Guid());
  auto* actor = static_cast<RecordingPet*>(static_cast<QdActor*>(pet.actor));
  actor->SetTraceTargetLoc(NiPoint3(160.0f, 0.0f, 0.0f));

  // With the owner off the floor the call returns 0 and the pet stays, though the target is 160
  // away. With the owner on the floor the same call places it there, shows the particle and
  // returns the distance.
  owner.actor->GetPhysics().SetMeetFloor(false);
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 1.0f, false), 0.0f);
  EXPECT_EQ(actor->GetPos(), NiPoint3::ZERO);
  EXPECT_TRUE(actor->attached.empty());

  owner.actor->GetPhysics().SetMeetFloor(true);
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 1.0f, false), 160.0f);
  EXPECT_EQ(actor->GetPos(), NiPoint3(160.0f, 0.0f, 0.0f));
  EXPECT_EQ(actor->attached, std::vector<std::string>{"1010 p_ef_heart ef_show_01_p_ef_heart"});
}

TEST_F(ActorKinds, AFollowerWithinItsKeepDistanceStays) {
  ActorCharacter pet(UT_PET, new RecordingPet);
  auto* actor = static_cast<RecordingPet*>(static_cast<QdActor*>(pet.actor));
  actor->SetTraceTargetLoc(NiPoint3(20.0f, 0.0f, 0.0f));
  // 20 is within the keep distance of 30: the distance is returned, but no step is made and the
  // ground is not probed.
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 1.0f, false), 20.0f);
  EXPECT_EQ(actor->GetPos(), NiPoint3::ZERO);
  EXPECT_TRUE(world.rays.empty());
}

TEST_F(ActorKinds, AFollowerStopsBeforeADropWithoutAWall) {
  ActorCharacter pet(UT_PET, new RecordingPet);
  auto* actor = static_cast<RecordingPet*>(static_cast<QdActor*>(pet.actor));
  // Ground ahead (rays straight down) lies at the given height; sideways
  // rays find a wall only when told.
  float groundZ = -100.0f;
  bool wall = false;
  // The lambda reads groundZ by reference, so a test step can change the ground after it is
  // installed. The point (-1, -1, -1) is the answer for a ray that hits nothing.
  world.rayAnswer = [&](const NiPoint3& start, const NiPoint3& direction) {
    if (direction.z < 0.0f) return NiPoint3(start.x, start.y, groundZ);
    return wall ? start : NiPoint3(-1.0f, -1.0f, -1.0f);
  };
  const NiPoint3 target(100.0f, 0.0f, 0.0f);
  actor->SetTraceTargetLoc(target);
  // 96 below: a drop, no wall: it waits and follows nothing.
  groundZ = -96.0f;
  // The keep distance is 30 and the target 100 away, so without the drop it would step.
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 0.0f, false), 0.0f);
  EXPECT_EQ(actor->GetPos(), NiPoint3::ZERO);
  // Giving up also clears the target, which is why it has to be set again for the next step.
  EXPECT_EQ(actor->GetTraceTargetLoc(), NiPoint3::ZERO);

  // 95 below is no drop: one step of speed × time, standing 25 over it.
  actor->SetTraceTargetLoc(target);
  groundZ = -95.0f;
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 0.0f, false), 100.0f);
  // Speed 100 for 0.1 s is 10 units along x, and the height is the ground's -95 plus 25.
  EXPECT_EQ(actor->GetPos(), NiPoint3(10.0f, 0.0f, -70.0f));
}

TEST_F(ActorKinds, AHiddenSubPlayerIsNotPlacedAtTheTarget) {
  ActorCharacter sub(UT_SUB_PLAYER, new RecordingSubPlayer);
  auto* actor = static_cast<RecordingSubPlayer*>(static_cast<QdActor*>(sub.actor));
  actor->SetTraceTargetLoc(NiPoint3(200.0f, 0.0f, 0.0f));
  actor->SetHide(true);
  // Ground at -25 plus the standing height of 25 gives z = 0, so the normal step below changes x
  // alone.
  world.rayAnswer = [](const NiPoint3& start, const NiPoint3&) { return NiPoint3(start.x, start.y, -25.0f); };
  EXPECT_FLOAT_EQ(actor->TraceGround(100.0f, 0.1f, 30.0f, 0.0f, false), 200.0f);
  EXPECT_EQ(actor->GetPos(), NiPoint3(10.0f, 0.0f, 0.0f));  // the normal step instead
  EXPECT_TRUE(actor->attached.empty());
  actor->SetHide(false);
  // The actor is now at x = 10, so 210 is again 200 away. The distance matches the hidden case and
  // the hide flag is the one difference.
  actor->SetTraceTargetLoc(NiPoint3(210.0f, 0.0f, 0.0f));
  actor->TraceGround(100.0f, 0.1f, 30.0f, 0.0f, false);
  EXPECT_EQ(actor->GetPos(), NiPoint3(210.0f, 0.0f, 0.0f));
  EXPECT_EQ(actor->attached, std::vector<int32_t>{QdActorFollower::kHeartSlot});
}

TEST_F(ActorKinds, ASubPlayersFirstQueueUpdateBuildsKindZero) {
  ActorCharacter sub(UT_SUB_PLAYER, new QdActorSubPlayer);
  auto* actor = static_cast<QdActorSubPlayer*>(static_cast<QdActor*>(sub.actor));
  world.accumTime = 0.0f;
  // The queue is empty until this first update, which fills it as the pet's queue does for
  // selector -1. An explicit MakeActionQueue then replaces it.
  EXPECT_EQ(actor->UpdateActionQueue(0.0f), 0);
  EXPECT_EQ(actor->GetActionQueue().GetEntries().size(), 6u);
  EXPECT_TRUE(actor->MakeActionQueue(4));
  EXPECT_EQ(actor->GetActionQueue().GetEntries().front().iKind, 2);
}

// A monster walks to a start 100 away but is placed at one 10 or 200 away. The second row adds 400
// of height to the 100 and is still walked, so the distance is measured in the plane.
TEST_F(ActorKinds, AMonsterWalksToMiddleDistancesAndIsPlacedAtNearAndFarOnes) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  const struct {
    NiPoint3 kStart;
    bool bStartsNow;
  } kCases[] = {
      {NiPoint3(100.0f, 0.0f, 0.0f), false},
      // Height does not count.
      {NiPoint3(100.0f, 0.0f, 400.0f), false},
      {NiPoint3(200.0f, 0.0f, 0.0f), true},
      {NiPoint3(10.0f, 0.0f, 0.0f), true},
  };
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    QdActor& actor = *monster.actor;
    EXPECT_EQ(actor.GetActiveGroup(), QdActorMonster::kMonsterActiveGroup);
    QdAction* action = Queued("a_walk", kCase.kStart, 0);
    ASSERT_NE(action, nullptr);
    // False means that the action must wait. The actor is then in sync, walking to the start, and
    // has not been moved yet.
    EXPECT_EQ(actor.PrepareQueuedAction(action, 0), kCase.bStartsNow) << kCase.kStart.x;
    EXPECT_EQ(actor.IsSync(), !kCase.bStartsNow);
    // The qualified call refreshes the scene graph's world transforms, which GetPos is read from
    // here. The actor's own frame Update, with its other work, is not run.
    actor.NiAVObject::Update(0.0f, true);
    EXPECT_EQ(actor.GetPos(), kCase.bStartsNow ? kCase.kStart : NiPoint3::ZERO);
    // Asked again, a synced action starts.
    EXPECT_TRUE(actor.PrepareQueuedAction(action, 0));
    // The action was prepared but not handed to the actor, so the test gives it back to the pool.
    QdActionPool::Instance().ReleaseAction(action);
  }
}

TEST_F(ActorKinds, AMonstersActionWithoutAPlaceStartsOnTheNextCheck) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  // Two ways to have no place: a start of zero, and a flag that forbids moving the actor. With the
  // flag the distance no longer matters, so 100 and 200 behave alike.
  const struct {
    NiPoint3 kStart;
    bool bKeepsPlace;
  } kCases[] = {{NiPoint3::ZERO, false}, {NiPoint3(100.0f, 0.0f, 0.0f), true}, {NiPoint3(200.0f, 0.0f, 0.0f), true}};
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    QdActor& actor = *monster.actor;
    QdAction* action = Queued("a_walk", kCase.kStart, 0);
    ASSERT_NE(action, nullptr);
    action->SetFlag(QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS, kCase.bKeepsPlace);
    // The first check answers false without entering sync, so there is no walk. The second lets
    // the action start, and the monster is still at the origin.
    EXPECT_FALSE(actor.PrepareQueuedAction(action, 0)) << kCase.kStart.x;
    EXPECT_FALSE(actor.IsSync()) << kCase.kStart.x;
    EXPECT_TRUE(actor.PrepareQueuedAction(action, 0)) << kCase.kStart.x;
    actor.NiAVObject::Update(0.0f, true);
    EXPECT_EQ(actor.GetPos(), NiPoint3::ZERO) << kCase.kStart.x;
    QdActionPool::Instance().ReleaseAction(action);
  }
}

TEST_F(ActorKinds, AMonstersWalkToTheActionGivesUpAfterThreeQuartersOfASecond) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  QdActor& actor = *monster.actor;
  QdAction* action = Queued("a_walk", NiPoint3(100.0f, 0.0f, 0.0f), 0);
  ASSERT_FALSE(actor.PrepareQueuedAction(action, 0));
  // Without a controller it never gets nearer.
  float elapsed = 0.0f;
  // Runs 14 steps, to 0.70 s. The step after the loop reaches 0.75 s and ends the walk. Comparing
  // with 0.74 keeps the rounding of the summed floats from adding one step too many.
  while (elapsed + 0.05f < 0.74f) {
    EXPECT_FALSE(actor.UpdateMoveToActionStart(0.05f)) << elapsed;
    elapsed += 0.05f;
  }
  EXPECT_TRUE(actor.IsSync());
  EXPECT_TRUE(actor.UpdateMoveToActionStart(0.05f));
  // Giving up counts as arriving: the call returns true and the sync is over.
  EXPECT_FALSE(actor.IsSync());
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(ActorKinds, ArrivingAtTheQueuedActionsStartPlaysItInTheSameFrame) {
  AddMoveAction("a_walk", 3001);
  AddMoveAction("a_run", 3002);
  skills.Build();
  Kt::ManualClock clock;
  clock.SetTick(1000);
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  QdActor& actor = *monster.actor;
  ASSERT_TRUE(actor.DoAction(Queued("a_walk", NiPoint3::ZERO, 0), false));
  ASSERT_TRUE(actor.DoAction(Queued("a_run", NiPoint3(100.0f, 0.0f, 0.0f), 100), false));
  // The queued run starts 100 away: walked to first.
  actor.ProcessActionQueue();
  ASSERT_TRUE(actor.IsSync());
  // While the monster walks to the run's start, the walk stays its current action.
  EXPECT_EQ(actor.GetActionID(), "a_walk");
  EXPECT_FALSE(actor.UpdateMoveToActionStart(0.05f));
  // The monster's time for the walk is up: it arrives and the run starts at once.
  EXPECT_TRUE(actor.UpdateMoveToActionStart(0.75f));
  EXPECT_FALSE(actor.IsSync());
  EXPECT_EQ(actor.GetActionID(), "a_run");
}

TEST_F(ActorKinds, AMonsterArrivingAtAnActionsStartKeepsItsHeading) {
  AddMoveAction("a_walk", 3001);
  AddMoveAction("a_run", 3002);
  skills.Build();
  Kt::ManualClock clock;
  clock.SetTick(1000);
  // Direction 1 is set just on the walk, and 2 is set by hand before arrival. The monster still
  // looks 2 afterwards while the player has turned to 1.
  const struct {
    EUnitType eType;
    uint8_t byExpected;
  } kCases[] = {{UT_MONSTER, 2}, {UT_PLAYER, 1}};
  for (const auto& kCase : kCases) {
    // The player row passes null for the actor and gets the character's ordinary one.
    ActorCharacter character(kCase.eType, kCase.eType == UT_MONSTER ? new QdActorMonster : nullptr);
    QdActor& actor = *character.actor;
    actor.SetLookingDirection(2, true);
    QdAction* walk = Queued("a_walk", kBesideStart, 0);
    walk->SetDirection(1);
    ASSERT_TRUE(actor.DoAction(walk, false));
    ASSERT_TRUE(actor.DoAction(Queued("a_run", NiPoint3(100.0f, 0.0f, 0.0f), 100), false));
    actor.ProcessActionQueue();
    ASSERT_EQ(actor.GetActionID(), "a_walk");
    // The first pass leaves the actor on its walk. This second one reaches the run and puts it in
    // sync for the 100 units to the start.
    actor.ProcessActionQueue();
    ASSERT_TRUE(actor.IsSync());
    // Sets the heading again right before arrival, so that anything the walk's start did to it
    // does not count.
    actor.SetLookingDirection(2, true);
    EXPECT_TRUE(actor.UpdateMoveToActionStart(1.0f));
    EXPECT_EQ(actor.GetLookingDirection(), kCase.byExpected) << kCase.eType;
  }
}

TEST_F(ActorKinds, AMonstersQueueWaitsForTheTermAcrossTheClockWrap) {
  AddMoveAction("a_walk", 3001);
  AddMoveAction("a_run", 3002);
  skills.Build();
  Kt::ManualClock clock;
  // 0xFFFFFFC0 is 64 ms before the 32-bit tick wraps. 0x23 is 35 ms after the wrap, so 99 have
  // passed, and 0x24 makes 100. The difference has to be taken in unsigned 32-bit arithmetic to
  // come out right.
  clock.SetTick(0xFFFFFFC0u);
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  QdActor& actor = *monster.actor;
  ASSERT_TRUE(actor.DoAction(Queued("a_walk", kBesideStart, 100), false));
  ASSERT_TRUE(actor.DoAction(Queued("a_run", kBesideStart, 100), false));
  // The first is due at once; the next waits for its term.
  EXPECT_TRUE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetActionID(), "a_walk");
  clock.SetTick(0x00000023u);  // 99 ms later, past the wrap
  EXPECT_TRUE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetActionID(), "a_walk");
  clock.SetTick(0x00000024u);
  // False here means that the queue has run empty: the run was its last action.
  EXPECT_FALSE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetActionID(), "a_run");
}

TEST_F(ActorKinds, AnActionPulledEarlyKeepsItsTermAndWaitsOutWhatIsLeftOfItsDelay) {
  Kt::ManualClock clock;
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  QdActor& actor = *monster.actor;
  QdAction* step = ReplayToTheDash(actor, clock);
  ASSERT_NE(step, nullptr);
  // 40 of 100 ms passed: the step may come 50 early, so 10 are left.
  clock.SetTick(1190);
  EXPECT_TRUE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetActionID(), "a_dash");
  EXPECT_EQ(step->GetRemainStartDelay(), 10u);
  EXPECT_EQ(step->GetActionTerm(), 100u) << "the term the action carries is not touched";
  // 100 ms after the dash's start even the full term is over, so the step starts whichever way it
  // is counted.
  clock.SetTick(1250);
  EXPECT_FALSE(actor.ProcessActionQueue());
  ASSERT_EQ(actor.GetAction(), step);
  EXPECT_EQ(step->GetRemainStartDelay(), 0u) << "a start clears it";
}

// A character's queued action waits its own term: pulled forward, the
// term itself is shortened to what is left, and the action starts then.
TEST_F(ActorKinds, ACharactersActionPulledEarlyHasItsTermShortened) {
  Kt::ManualClock clock;
  ActorCharacter character;
  QdActor& actor = *character.actor;
  QdAction* step = ReplayToTheDash(actor, clock);
  ASSERT_NE(step, nullptr);
  // 40 of 100 ms passed with a drift of 50: 10 are left of the term.
  clock.SetTick(1190);
  EXPECT_TRUE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetActionID(), "a_dash");
  // The same sum of 10 as for the monster is written into the term itself here, and the remaining
  // delay stays 0. Code that reads the term later therefore sees 10, not 100.
  EXPECT_EQ(step->GetActionTerm(), 10u);
  EXPECT_EQ(step->GetRemainStartDelay(), 0u);
  // Measured from the dash's start, the shortened term has passed.
  clock.SetTick(1191);
  EXPECT_FALSE(actor.ProcessActionQueue());
  EXPECT_EQ(actor.GetAction(), step);
}

TEST_F(ActorKinds, AMonsterTalksOnlyInStatesThatHaveATalkGroup) {
  // States 2, 3 and 4 each have a group ability of their own, three larger state values share
  // 6023, and a state without a group gives 0.
  const struct {
    int32_t iState;
    uint16_t wAbil;
  } kCases[] = {{2, 6022}, {3, 6024}, {4, 6020}, {0x11000D, 6023}, {0x11000E, 6023}, {0x31000F, 6023}, {5, 0}, {0, 0}};
  for (const auto& kCase : kCases) EXPECT_EQ(QdActorMonster::TalkGroupAbil(kCase.iState), kCase.wAbil) << kCase.iState;

  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  auto* actor = static_cast<QdActorMonster*>(static_cast<QdActor*>(monster.actor));
  // 6020 is the ability for state 4, so its value 7 is the group asked for and the line becomes
  // "line of 7".
  monster.unit.Set(6020, 7);
  monster.unit.SetName(L"Orc");
  std::vector<std::wstring> said;
  ActorServices::Get().monsterTalkLine = [](int32_t group) { return L"line of " + std::to_wstring(group); };
  ActorServices::Get().sayLine = [&](QdActor*, const std::wstring& speaker, const std::wstring& line) {
    said.push_back(speaker + L": " + line);
  };
  {
    // Eleven draws of a hundred (0 to 10) talk; the state is read after the draw.
    FixedRandom random{0, 10, 11, 99};
    Kt::RandomSource* previous = Kt::InstallRandomSource(&random);
    // Draw 0 would talk, but state 5 has no group, so the answer is false. Draw 10 with state 4
    // speaks. Draws 11 and 99 do not talk and return true, the last one for state 5 as well.
    EXPECT_FALSE(actor->TalkOnAction(5));
    EXPECT_TRUE(actor->TalkOnAction(4));
    EXPECT_TRUE(actor->TalkOnAction(4));
    EXPECT_TRUE(actor->TalkOnAction(5));
    // random lives in this block, so the former source is back in place before it ends.
    Kt::InstallRandomSource(previous);
  }
  EXPECT_EQ(said, std::vector<std::wstring>{L"Orc: line of 7"});
}

TEST_F(ActorKinds, QuestMarksByState) {
  // States 0 and 2 have no mark: an empty particle name, not null, and text number 0.
  const struct {
    int32_t iState;
    const char* pcParticle;
    int32_t iText;
  } kCases[] = {{1, "QuestNotify_Help", 450017},        {3, "QuestNotify_Ing", 450022},
                {72, "QuestNotify_NiceTactics", 450051}, {146, "QuestNotify_CharCard_Nice", 450007},
                {240, "QuestNotify_Nice", 450018},       {0, "", 0},
                {2, "", 0}};
  for (const auto& kCase : kCases) {
    const QdActorNpc::SQuestMark mark = QdActorNpc::DefaultQuestMark(kCase.iState);
    EXPECT_STREQ(mark.pcParticle, kCase.pcParticle) << kCase.iState;
    EXPECT_EQ(mark.iHelpTextNo, kCase.iText) << kCase.iState;
  }
}

TEST_F(ActorKinds, AnNpcWithoutHitPointsIgnoresClicksAndTalk) {
  ClientServicesRecorder recorder;
  ActorCharacter npc(UT_NPC, new QdActorNpc);
  auto* actor = static_cast<QdActorNpc*>(static_cast<QdActor*>(npc.actor));
  EXPECT_EQ(actor->CreateCopy(), nullptr);
  tagSayItem talk;
  talk.iType = tagSayItem::TALK;
  talk.iTextNo = 5;
  tagSayItem click = talk;
  click.iType = tagSayItem::CLICK;
  tagSayItem warning = talk;
  warning.iType = tagSayItem::WARNING;
  // An empty list is refused.
  EXPECT_FALSE(actor->SetSayItems({}));
  ASSERT_TRUE(actor->SetSayItems({talk, click, warning}));
  // Unit value 101 is the NPC's hit points. The items stay set, so it is this 0 that silences the
  // checks and calls below, and 10 brings them back.
  npc.unit.Set(101, 0);
  EXPECT_FALSE(actor->HaveActivate());
  EXPECT_FALSE(actor->HaveTalk());
  EXPECT_FALSE(actor->HaveWarning());
  EXPECT_FALSE(actor->OnClickSay());
  EXPECT_FALSE(actor->CallNpcTalk());
  EXPECT_TRUE(recorder.sent.empty());

  npc.unit.Set(101, 10);
  EXPECT_TRUE(actor->HaveTalk());
  EXPECT_TRUE(actor->HaveWarning());
  // A warning sends nothing to the server: after the talk below there is a single message.
  EXPECT_TRUE(actor->CallNpcWarning());
  // A GUID whose sixteen bytes all differ makes a swapped or misplaced byte visible in the
  // message.
  npc.unit.SetID(Kt::GUID(std::string("01020304-0506-0708-090A-0B0C0D0E0F10")));
  ASSERT_TRUE(actor->CallNpcTalk());
  ASSERT_EQ(recorder.sent.size(), 1u);
  // Type 17751, then the GUID as u32, u16, u16 and eight bytes.
  const std::vector<uint8_t> expected{0x57, 0x45, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                                      0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  EXPECT_EQ(recorder.sent[0], expected);
}

TEST_F(ActorKinds, ASayLineShowsForItsTimeHeldToWhatTheTimerCounts) {
  ActorCharacter npc(UT_NPC, new QdActorNpc);
  auto* actor = static_cast<QdActorNpc*>(static_cast<QdActor*>(npc.actor));
  ActorServices& services = ActorServices::Get();
  std::vector<uint32_t> shown;
  services.text = [](int32_t) { return std::wstring(L"hello"); };
  services.showBalloon = [&shown](QdActor*, const std::wstring&, int32_t, uint32_t milliseconds) {
    shown.push_back(milliseconds);
  };
  // 2.5 s becomes 2500 ms. -5 is held to 0 and 1e30 to the largest uint32_t. The limits must be
  // applied before the conversion, because converting a float outside the target's range is
  // undefined in C++.
  for (float seconds : {2.5f, -5.0f, 1.0e30f}) {
    tagSayItem line;
    line.iType = tagSayItem::IDLE;
    line.iTextNo = 1;
    line.fUpTime = seconds;
    actor->ShowSayItem(line);
  }
  EXPECT_EQ(shown, (std::vector<uint32_t>{2500u, 0u, UINT32_MAX}));
}

TEST_F(ActorKinds, AnNpcWithOnlyATextDialogAnswersFalseToTalk) {
  ClientServicesRecorder recorder;
  ActorCharacter npc(UT_NPC, new QdActorNpc);
  auto* actor = static_cast<QdActorNpc*>(static_cast<QdActor*>(npc.actor));
  tagSayItem dialog;
  dialog.iType = tagSayItem::TEXT_DIALOGS;
  dialog.iTextNo = 31;
  ASSERT_TRUE(actor->SetSayItems({dialog}));
  // A text dialog counts as having talk, yet CallNpcTalk returns false and sends nothing. Callers
  // cannot take HaveTalk as a promise that the call succeeds.
  EXPECT_TRUE(actor->HaveTalk());
  EXPECT_EQ(actor->GetSayInfo().GetTextDialogNo(), 31);
  EXPECT_FALSE(actor->CallNpcTalk());
  EXPECT_TRUE(recorder.sent.empty());
}

TEST(PetBattleTest, TheSidePointIsAcrossTheTargetsLook) {
  const NiPoint3 target = NiPoint3::ZERO;
  const NiPoint3 look(1.0f, 0.0f, 0.0f);  // across it: (0, -1, 0) is the + side
  // With bFront the point is 20 from the target on the pet's side, otherwise on the far side: a
  // pet at y = 50 gets y = 20. A pet straight ahead, at y = 0, is on neither side and is treated
  // as on the + side.
  const struct {
    NiPoint3 kPet;
    bool bFront;
    NiPoint3 kPoint;
  } kCases[] = {
      {NiPoint3(0.0f, -50.0f, 0.0f), true, NiPoint3(0.0f, -20.0f, 0.0f)},
      {NiPoint3(0.0f, -50.0f, 0.0f), false, NiPoint3(0.0f, 20.0f, 0.0f)},
      {NiPoint3(0.0f, 50.0f, 0.0f), true, NiPoint3(0.0f, 20.0f, 0.0f)},
      {NiPoint3(50.0f, 0.0f, 0.0f), true, NiPoint3(0.0f, -20.0f, 0.0f)},
      {NiPoint3(50.0f, 0.0f, 0.0f), false, NiPoint3(0.0f, 20.0f, 0.0f)},
  };
  for (const auto& kCase : kCases) {
    // The distance of the pet does not matter, just its side: from 50 away the point is still 20
    // from the target.
    const NiPoint3 point = QdActorPet::GetSidePos(target, look, kCase.kPet, 20.0f, kCase.bFront);
    EXPECT_NEAR(point.x, kCase.kPoint.x, 1e-4f);
    EXPECT_NEAR(point.y, kCase.kPoint.y, 1e-4f) << kCase.kPet.y << " " << kCase.bFront;
  }
}

TEST_F(ActorKinds, APetNeverChoosesASkillAboveItsLevelOrOfAnotherType) {
  ActionSkillTable::SSkill pounce;
  pounce.iSkillNo = 5001;
  pounce.byType = 2;
  pounce.kActionName = L"a_pounce";
  pounce.iNeedsLevel = 10;
  // Copied from pounce, then given another type and no level, so that its type is the one reason
  // left to refuse it.
  ActionSkillTable::SSkill passive = pounce;
  passive.iSkillNo = 5002;
  passive.byType = 1;
  passive.iNeedsLevel = 0;
  skills.Add(pounce);
  skills.Add(passive);
  skills.Build();
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  // Without values each draw is 0, so the result depends on the list and the level and not on
  // luck.
  FixedRandom random;
  Kt::RandomSource* previous = Kt::InstallRandomSource(&random);
  EXPECT_EQ(actor->ChooseSkill(), 0);  // an empty list
  actor->GetSkillList() = {5001};
  // Unit value 105 is the level compared with iNeedsLevel: 9 is below 10 and refused, 10 is
  // enough.
  pet.unit.Set(105, 9);
  EXPECT_EQ(actor->ChooseSkill(), 0);
  pet.unit.Set(105, 10);
  EXPECT_EQ(actor->ChooseSkill(), 5001);
  actor->GetSkillList() = {5002};
  EXPECT_EQ(actor->ChooseSkill(), 0);
  // A listed 0 names no skill and gives the same answer as an empty list.
  actor->GetSkillList() = {0};
  EXPECT_EQ(actor->ChooseSkill(), 0);
  // random is local, so the former source must be back before the test ends.
  Kt::InstallRandomSource(previous);
}

namespace {

// Records where particles are attached.
class RecordingMonster : public QdActorMonster {
 public:
  void AttachParticle(int32_t slot, const std::string& node, const std::string& particle) override {
    attached.push_back(std::to_string(slot) + " " + node + " " + particle);
  }
  std::vector<std::string> attached;
};

}  // namespace

TEST_F(ActorKinds, AMonsterWalksToItsGoalMarksItsTargetAndFacesIt) {
  AddMoveAction("a_charge", 3001);
  skills.Build();
  ActorCharacter target;
  Register(target);
  // The target lies along +y and the goal towards (30, 40). The two directions differ, so the
  // facing below tells which of them the monster used.
  target.actor->NiAVObject::SetTranslate(NiPoint3(0.0f, 100.0f, 0.0f));
  target.actor->NiAVObject::Update(0.0f, true);
  ActorCharacter monster(UT_MONSTER, new RecordingMonster);
  auto* actor = static_cast<RecordingMonster*>(static_cast<QdActor*>(monster.actor));
  monster.unit.SetGoalPos(POINT3(30.0f, 40.0f, 0.0f));
  monster.unit.SetTarget(target.Guid());

  QdAction* action = QdActionPool::Instance().CreateAction("a_charge");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  action->SetCanChangeActorPos(true);
  // The mark goes to the targets in the action's list. The unit's own target, set above, is the
  // one the monster faces.
  action->GetTargetList().GetTargets().emplace_back(target.Guid(), 0);
  world.accumTime = 10.0f;
  // Starting the action does it all: the walk to the unit's goal with the ledge stop on, the mark
  // on the target and the turn towards it.
  ASSERT_TRUE(actor->ProcessAction(action, false, false));
  EXPECT_EQ(actor->GetWalkingTargetLoc(), NiPoint3(30.0f, 40.0f, 0.0f));
  EXPECT_TRUE(actor->IsWalkingTargetLedgeStop());
  // The action to play once the goal is reached.
  EXPECT_EQ(actor->GetWalkingTargetAction(), "a_idle");
  EXPECT_EQ(actor->attached, std::vector<std::string>{"79021 p_ef_head n_oh_p_ef_head"});
  // Facing the unit's target, not the way it walks.
  EXPECT_NEAR(actor->GetLookingDir().x, 0.0f, 1e-5f);
  EXPECT_NEAR(actor->GetLookingDir().y, 1.0f, 1e-5f);

  // The same target within five seconds is not marked again; after them it is.
  world.accumTime = 14.9f;
  actor->ShowTargetMark(target.Guid());
  EXPECT_EQ(actor->attached.size(), 1u);
  world.accumTime = 15.0f;
  actor->ShowTargetMark(target.Guid());
  EXPECT_EQ(actor->attached.size(), 2u);
  // A null GUID names no target and adds no mark.
  actor->ShowTargetMark(Kt::GUID());
  EXPECT_EQ(actor->attached.size(), 2u);
}

TEST_F(ActorKinds, AMonsterThatMayNotLookAtItsTargetKeepsItsFacing) {
  AddMoveAction("a_strike", 3001);
  skills.Build();
  ActorCharacter target;
  Register(target);
  target.actor->NiAVObject::SetTranslate(NiPoint3(0.0f, 100.0f, 0.0f));
  target.actor->NiAVObject::Update(0.0f, true);
  // Either condition alone, the action's flag or the freeze, is enough to keep the facing.
  const struct {
    bool bDontLook;
    bool bFrozen;
  } kCases[] = {{true, false}, {false, true}};
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    auto* actor = static_cast<QdActorMonster*>(static_cast<QdActor*>(monster.actor));
    // Before it has a target it faces where it is told.
    actor->ConcilDirection(NiPoint3(1.0f, 0.0f, 0.0f), true);
    monster.unit.SetTarget(target.Guid());
    if (kCase.bFrozen) actor->SetFreezeState(true, false, false);
    QdAction* action = QdActionPool::Instance().CreateAction("a_strike");
    ASSERT_NE(action, nullptr);
    action->SetEnable(true);
    action->SetFlag(QdAction::FLAG_DONT_LOOK_TARGET, kCase.bDontLook);
    actor->ProcessAction(action, false, false);
    EXPECT_FALSE(actor->IsLookAtTarget());
    EXPECT_NEAR(actor->GetLookingDir().x, 1.0f, 1e-5f) << kCase.bDontLook;
  }
}

TEST_F(ActorKinds, AMonstersStateDelayCountsDownToZero) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  monster.unit.SetDelay(100);
  // The delay is in milliseconds and the frame in seconds: 100 - 60 leaves 40. The next 60 would
  // go below zero and, being unsigned, would wrap to a huge delay, so it stops at 0.
  monster.actor->Update(1.0f, 0.06f);
  EXPECT_EQ(monster.unit.GetDelay(), 40u);
  monster.actor->Update(1.1f, 0.06f);
  EXPECT_EQ(monster.unit.GetDelay(), 0u);
}

namespace {

// The kinds in a physics scene over a static ground whose top is at z = 0
// from -50 to 50 in x and y.
class ActorKindsPhysics : public ActorKinds {
 protected:
  ActorKindsPhysics() {
    // The physics state is shared by the process, so it is cleared before the scene is built and
    // again after it.
    PhysicsStandIn::Reset();
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    nxScene = sdk->createScene(NxSceneDesc());
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(nxScene);
    NxBoxShapeDesc box;
    // Box dimensions are half extents: 50 gives -50 to 50, and a half height of 1 around z = -1
    // puts the top at 0. An actor described without a body is static.
    box.dimensions = NxVec3(50, 50, 1);
    NxActorDesc desc;
    desc.globalPose.t = NxVec3(0, 0, -1);
    desc.shapes.push_back(&box);
    nxScene->createActor(desc);
  }
  ~ActorKindsPhysics() override {
    // The wrapper lets go of the scene first, because releasing the SDK destroys the scene it
    // refers to.
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
  }
  // The place is set before InitPhysX, so that the controller is created there. A centre of z = 25
  // stands on the ground at 0.
  void Place(ActorCharacter& character, const NiPoint3& centre) {
    character.actor->NiAVObject::SetTranslate(centre);
    character.actor->InitPhysX(scene, 1);
  }
  // The actor script events go to events as "name action on|off".
  void RecordActorEvents() {
    // Writes "-" for a missing action, so an event without one would show up in the list instead
    // of crashing the test.
    ActorServices::Get().actorEventScript = [this](const std::string& name, QdActor*, QdAction* action, bool flag) {
      events.push_back(name + " " + (action ? action->GetID() : "-") + (flag ? " on" : " off"));
    };
  }
  // Makes the action current on the monster.
  QdAction* Start(QdActor& actor, const std::string& name, uint32_t flags) {
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    EXPECT_NE(action, nullptr) << name;
    if (action == nullptr) return nullptr;
    action->SetEnable(true);
    action->SetFlag(flags, true);
    EXPECT_TRUE(actor.ProcessAction(action, false, false));
    return action;
  }

  // The SDK is given this object's address, so it has to live until the release in the destructor
  // body, which runs before the members are destroyed.
  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NxScene* nxScene = nullptr;
  NiPointer<NiPhysXScene> scene;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(ActorKindsPhysics, AFlierHoldsItsHoverHeightAndFallsOnlyWhenDying) {
  AddMoveAction("a_hover", 3001);
  AddMoveAction("a_die", 3002);
  skills.Build();
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  auto* actor = static_cast<QdActorMonster*>(static_cast<QdActor*>(monster.actor));
  actor->SetFlightKind(1);
  monster.unit.Set(QdActorMonster::kAbilHoverHeight, 50);
  Place(monster, NiPoint3(0.0f, 0.0f, 25.0f));
  Start(*actor, "a_hover", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  // Ground at 0: the capsule's centre belongs 50 + 25 above it.
  EXPECT_FLOAT_EQ(actor->GetHoverOffset(NiPoint3(0.0f, 0.0f, 25.0f)), 50.0f);
  // 75.005 is 0.005 too high but gives 0. Small differences are ignored, which keeps the flier
  // from being corrected on each step.
  EXPECT_FLOAT_EQ(actor->GetHoverOffset(NiPoint3(0.0f, 0.0f, 75.005f)), 0.0f);
  // The whole missing 50 is made up in one step. The second step at 75 finds nothing left to
  // correct.
  actor->UpdatePhysX(1.0f, 0.1f);
  EXPECT_NEAR(actor->GetPos(true).z, 75.0f, 0.01f);
  EXPECT_FALSE(actor->IsJumping());
  actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_NEAR(actor->GetPos(true).z, 75.0f, 0.01f);

  // Dying: a fall from rest, -800 * (0 + 0.1 / 2) = -40 per second.
  Start(*actor, "a_die", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  actor->UpdatePhysX(1.2f, 0.1f);
  EXPECT_TRUE(actor->IsJumping());
  // -40 per second for 0.1 s is -4, from 75 down to 71. The hover height no longer holds it.
  EXPECT_NEAR(actor->GetPos(true).z, 71.0f, 0.01f);
}

TEST_F(ActorKindsPhysics, AFlierKeepsItsHoverHeightOnTheWayToAnActionsStart) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  // The same walk with and without flight: kind 1 rises to 75, kind 0 stays at 25.
  const struct {
    int32_t iFlightKind;
    float fExpectedZ;
  } kCases[] = {{1, 75.0f}, {0, 25.0f}};
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    auto* actor = static_cast<QdActorMonster*>(static_cast<QdActor*>(monster.actor));
    actor->SetFlightKind(kCase.iFlightKind);
    monster.unit.Set(QdActorMonster::kAbilHoverHeight, 50);
    Place(monster, NiPoint3(-40.0f, 0.0f, 25.0f));
    QdAction* action = Queued("a_walk", NiPoint3(40.0f, 0.0f, 25.0f), 0);
    ASSERT_FALSE(actor->PrepareQueuedAction(action, 0));
    // A jump is set beforehand to show who ends it: the flier's step clears it, the walker's
    // leaves it on.
    actor->GetPhysics().bJump = true;
    // 80 units within 0.75 s: 5.33 units in 0.05 s, and for the flier the
    // 50 it lacks of its hover height over the ground at 0.
    EXPECT_FALSE(actor->UpdateMoveToActionStart(0.05f));
    EXPECT_NEAR(actor->GetPos(true).x, -40.0f + 80.0f / 0.75f * 0.05f, 0.01f) << kCase.iFlightKind;
    EXPECT_NEAR(actor->GetPos(true).z, kCase.fExpectedZ, 0.01f) << kCase.iFlightKind;
    EXPECT_EQ(actor->IsJumping(), kCase.iFlightKind != 1) << kCase.iFlightKind;
    QdActionPool::Instance().ReleaseAction(action);
  }
}

TEST_F(ActorKindsPhysics, AFollowersStepMovesItsControllerAndItsNodeTogether) {
  // A pet and a sub-player far from their targets are placed there.
  ActorCharacter pet(UT_PET, new RecordingPet);
  ActorCharacter sub(UT_SUB_PLAYER, new RecordingSubPlayer);
  for (ActorCharacter* character : {&pet, &sub}) {
    auto* actor = static_cast<QdActorFollower*>(static_cast<QdActor*>(character->actor));
    Place(*character, NiPoint3(-40.0f, 0.0f, 25.0f));
    ASSERT_NE(actor->GetPhysics().GetController(), nullptr);
    // Cleared so that the check at the end sees a change made by the follower's step and not by
    // the placing.
    actor->GetPhysics().bPosChanged = false;
    const NiPoint3 target(40.0f, 0.0f, 200.0f);
    actor->SetTraceTargetLoc(target);
    actor->TraceGround(100.0f, 0.1f, 30.0f, 0.0f, false);
    // The local and the world translation are both compared without a scene graph update in
    // between, so the step itself must have refreshed the world one.
    EXPECT_EQ(actor->NiAVObject::GetTranslate(), target) << (character == &pet ? "pet" : "sub-player");
    EXPECT_EQ(actor->GetWorldTranslate(), target) << (character == &pet ? "pet" : "sub-player");
    const NxExtendedVec3 controller = actor->GetPhysics().GetController()->getPosition();
    // If just the node moved, the next physics step would start from the controller's old place.
    EXPECT_FLOAT_EQ(static_cast<float>(controller.z), 200.0f) << (character == &pet ? "pet" : "sub-player");
    EXPECT_TRUE(actor->GetPhysics().bPosChanged) << (character == &pet ? "pet" : "sub-player");
  }
}

TEST_F(ActorKindsPhysics, AMonsterWalkingToATargetStopsAtTheLedge) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  // One step is 200 * 0.1 = 20 units and the ground ends at x = 50. From 20 the monster reaches
  // 40, and from 45 it would reach 65, so it does not move at all.
  const struct {
    float fStartX;
    float fExpectedX;
  } kCases[] = {{45.0f, 45.0f}, {20.0f, 40.0f}};
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    QdActor& actor = *monster.actor;
    Place(monster, NiPoint3(kCase.fStartX, 0.0f, 25.0f));
    Start(actor, "a_walk", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
    actor.SetWalkingTargetLoc(NiPoint3(200.0f, 0.0f, 0.0f), true, "", true, 0.0f);
    actor.SetMovingDelta(NiPoint3(200.0f, 0.0f, 0.0f));
    actor.UpdatePhysX(1.0f, 0.1f);
    EXPECT_NEAR(actor.GetPos(true).x, kCase.fExpectedX, 0.01f) << kCase.fStartX;
    // Stopped: the walk no longer pulls it on.
    EXPECT_EQ(actor.GetWalkingTargetDir() == NiPoint3::ZERO, kCase.fStartX == 45.0f) << kCase.fStartX;
  }
}

TEST_F(ActorKindsPhysics, AMonsterAtRestSkipsItsStep) {
  AddMoveAction("a_idle", 3001);
  skills.Build();
  ActorCharacter resting(UT_MONSTER, new QdActorMonster);
  Place(resting, NiPoint3(-20.0f, 30.0f, 25.0f));
  // No flag lets this action move the actor. Together with the floor contact from the first step
  // this is what makes it at rest.
  Start(*resting.actor, "a_idle", 0);
  resting.actor->UpdatePhysX(1.0f, 0.1f);  // reaches the floor
  ASSERT_TRUE(resting.actor->IsMeetFloor());
  // 400 * 0.1 would be 40 units along x, so an unchanged x shows that the step was skipped.
  resting.actor->SetMovingDelta(NiPoint3(400.0f, 0.0f, 0.0f));
  resting.actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_NEAR(resting.actor->GetPos(true).x, -20.0f, 0.01f);
}

TEST_F(ActorKindsPhysics, AMonstersStepHoldsTheLockProbesTheFloorAndTellsTheScriptOfItsActionOnLanding) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  RecordActorEvents();
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  Place(monster, NiPoint3(0.0f, 0.0f, 30.0f));
  QdAction* walk = Start(*monster.actor, "a_walk", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  // The worker switch is global. It is put back right after the one step that needs it, before any
  // expectation.
  const int32_t previous = g_iUseAddUnitThread;
  g_iUseAddUnitThread = 1;
  monster.actor->UpdatePhysX(1.0f, 0.1f);
  g_iUseAddUnitThread = previous;
  // One lock and one unlock, in that order, for the single step.
  EXPECT_EQ(world.locks, (std::vector<bool>{true, false}));
  // The monster started 5 above its standing height and landed in this step. The event names its
  // current action.
  EXPECT_EQ(events, std::vector<std::string>{"Actor_OnMeetFloor a_walk on"});
  EXPECT_NE(monster.actor->GetPhysics().kFloorRaycastHit.shape, nullptr) << "the floor under the new place";
  // Without the add-unit workers nothing else steps the scene: no lock.
  monster.actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_EQ(world.locks.size(), 2u);
  EXPECT_EQ(events.size(), 1u) << "still on the floor";
  EXPECT_EQ(monster.actor->GetAction(), walk);
}

TEST_F(ActorKindsPhysics, ACharactersStepTellsTheScriptOfItsActionWhenItsFloorContactChanges) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  RecordActorEvents();
  // Without an action a landing is told to nobody.
  ActorCharacter idle;
  Place(idle, NiPoint3(0.0f, 0.0f, 30.0f));
  idle.actor->UpdatePhysX(1.0f, 0.1f);
  ASSERT_TRUE(idle.actor->IsMeetFloor());
  EXPECT_TRUE(events.empty());

  ActorCharacter walker;
  Place(walker, NiPoint3(10.0f, 0.0f, 30.0f));
  Start(*walker.actor, "a_walk", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  walker.actor->UpdatePhysX(1.0f, 0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"Actor_OnMeetFloor a_walk on"});
  walker.actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_EQ(events.size(), 1u) << "still on the floor";
  // Carried off the ground's edge it leaves the floor.
  walker.actor->GetPhysics().PlaceController(NiPoint3(200.0f, 0.0f, 25.05f));
  walker.actor->UpdatePhysX(1.2f, 0.1f);
  // Losing the floor sends the same event with the flag off, so the script hears both changes but
  // not the steps between them.
  EXPECT_EQ(events.back(), "Actor_OnMeetFloor a_walk off");
}

TEST_F(ActorKindsPhysics, AnNpcOutOfFullViewLetsItsBodySleep) {
  ActorCharacter npc(UT_NPC, new QdActorNpc);
  Place(npc, NiPoint3(0.0f, 0.0f, 25.0f));
  NxActor* body = npc.actor->GetPhysics().GetController()->getActor();
  ASSERT_NE(body, nullptr);
  // Woken by hand, so that a sleeping body at the end can be put down to the update level.
  body->wakeUp();
  const bool variable = QdActor::VariableActorUpdate();
  // VariableActorUpdate returns a reference to a process-wide setting, so the old value is saved
  // above and written back at the end.
  QdActor::VariableActorUpdate() = true;
  // In full view (level 0) it stays awake.
  ActorServices::Get().screenPosition = [](const NiPoint3&, NiPoint3& screen) {
    // The middle of the screen in coordinates from 0 to 1. The 5.0 used later is far outside them.
    screen = NiPoint3(0.5f, 0.5f, 0.1f);
    return true;
  };
  npc.actor->UpdateLevelOfDetail();
  EXPECT_EQ(npc.actor->GetUpdateLevel(), 0);
  EXPECT_FALSE(body->isSleeping());
  // Off screen: level 4, asleep.
  ActorServices::Get().screenPosition = [](const NiPoint3&, NiPoint3& screen) {
    screen = NiPoint3(5.0f, 5.0f, 0.9f);
    return true;
  };
  npc.actor->UpdateLevelOfDetail();
  EXPECT_GT(npc.actor->GetUpdateLevel(), 0);
  EXPECT_TRUE(body->isSleeping());
  QdActor::VariableActorUpdate() = variable;
}

TEST_F(ActorKindsPhysics, AMonstersLedgeGuardKeepsItOnTheGroundUnlessTurnedOff) {
  AddMoveAction("a_walk", 3001);
  skills.Build();
  // 45 + 200 * 0.1 = 65 is past the edge at 50. With the guard the monster stays at 45, without it
  // the full step is made. No walking target is set here, so the guard is seen on its own.
  const struct {
    bool bGuard;
    float fExpectedX;
  } kCases[] = {{true, 45.0f}, {false, 65.0f}};
  for (const auto& kCase : kCases) {
    ActorCharacter monster(UT_MONSTER, new QdActorMonster);
    QdActor& actor = *monster.actor;
    Place(monster, NiPoint3(45.0f, 0.0f, 25.0f));
    Start(actor, "a_walk", QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
    actor.GetPhysics().bCheckFloorEdge = kCase.bGuard;
    actor.SetMovingDelta(NiPoint3(200.0f, 0.0f, 0.0f));
    actor.UpdatePhysX(1.0f, 0.1f);
    EXPECT_NEAR(actor.GetPos(true).x, kCase.fExpectedX, 0.01f) << kCase.bGuard;
  }
}

TEST_F(ActorKinds, APetsCastRangeComesFromTheSkillThenTheUnit) {
  // The order is skill ability 1010, then 1009, then the skill's own range less 20, but at least
  // 20. The first row has both abilities and takes 50, the value of 1010.
  const struct {
    int32_t iSkillNo;
    std::vector<std::pair<int32_t, int32_t>> kAbils;
    int16_t iRange;
    float fExpected;
  } kCases[] = {
      {6001, {{1010, 50}, {1009, 40}}, 0, 50.0f},
      {6002, {{1009, 40}}, 0, 40.0f},
      {6003, {}, 0, 20.0f},
      {6004, {}, 30, 20.0f},   // 30 - 20 is below 20
      {6005, {}, 100, 80.0f},  // 100 - 20
  };
  for (const auto& kCase : kCases) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = kCase.iSkillNo;
    skill.kAbils = kCase.kAbils;
    skill.iRange = kCase.iRange;
    skills.Add(skill);
  }
  skills.Build();
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  const CSkillDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  for (const auto& kCase : kCases) {
    EXPECT_FLOAT_EQ(actor->GetSkillRange(defs.GetDef(kCase.iSkillNo)), kCase.fExpected) << kCase.iSkillNo;
  }
  // The unit's own range stands in for a skill without one.
  pet.unit.Set(1010, 30);
  // Skill 6003 gave 20 above. With 1010 set on the unit it gives 30, and a null skill is answered
  // the same way.
  EXPECT_FLOAT_EQ(actor->GetSkillRange(defs.GetDef(6003)), 30.0f);
  EXPECT_FLOAT_EQ(actor->GetSkillRange(nullptr), 30.0f);
}

TEST_F(ActorKinds, APetStandsOnlyWhereTheGroundIsLevelAndTheWayFree) {
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  float groundZ = 0.0f;
  bool groundFound = true;
  bool wall = false;
  // One function answers both kinds of probe: downward rays ask for the ground, others for
  // something in the way. The three variables it reads are set anew for each row.
  world.rayAnswer = [&](const NiPoint3& start, const NiPoint3& direction) {
    if (direction.z < 0.0f) return groundFound ? NiPoint3(start.x, start.y, groundZ) : NiPoint3(-1.0f, -1.0f, -1.0f);
    return wall ? start : NiPoint3(-1.0f, -1.0f, -1.0f);
  };
  const struct {
    float fGroundZ;
    bool bGround;
    bool bWall;
    bool bStands;
  } kCases[] = {
      {0.0f, true, false, true},
      {10.0f, true, false, true},    // slope 10 / 20
      {-10.5f, true, false, false},  // steeper than 0.5
      {0.0f, false, false, false},   // no ground within reach
      {0.0f, true, true, false},     // something in the way
  };
  for (const auto& kCase : kCases) {
    groundZ = kCase.fGroundZ;
    groundFound = kCase.bGround;
    wall = kCase.bWall;
    // A goal that is neither the result nor zero, so that a refused place is seen to clear it and
    // not just to leave it alone.
    pet.unit.SetGoalPos(POINT3(1.0f, 1.0f, 1.0f));
    // The place is 20 away. A rise of 10 is a slope of exactly 0.5 and passes; a drop of 10.5 is
    // 0.525 and fails.
    EXPECT_EQ(actor->CheckPos(NiPoint3(20.0f, 0.0f, 0.0f), 30.0f), kCase.bStands) << kCase.fGroundZ;
    const POINT3 goal = pet.unit.GetGoalPos();
    // A place that is accepted becomes the unit's goal, 25 above the ground found. CheckPos is
    // therefore not a pure question.
    const NiPoint3 expected = kCase.bStands ? NiPoint3(20.0f, 0.0f, kCase.fGroundZ + 25.0f) : NiPoint3::ZERO;
    EXPECT_EQ(NiPoint3(goal.x, goal.y, goal.z), expected) << kCase.fGroundZ;
  }
  // Where it stands needs no probe.
  world.rays.clear();
  EXPECT_TRUE(actor->CheckPos(NiPoint3::ZERO, 30.0f));
  EXPECT_TRUE(world.rays.empty());
}

TEST_F(ActorKinds, OnlyTheLocalPlayersPetActsOnceItsDelayIsOver) {
  ActorCharacter owner;
  MakeLocalPlayer(owner);
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  pet.unit.SetCaller(owner.Guid());
  // Unit value 810 has to be set for the pet to act, as the later change to 0 and back shows.
  pet.unit.Set(810, 1);
  EXPECT_FALSE(actor->CanAct(0.0f));  // kind 0 has no behaviour
  actor->SetPetKind(1);
  pet.unit.SetDelay(100);
  // CanAct counts the delay down itself: 100 - 60 leaves 40 and the answer is no, and the next 60
  // ends it at 0. Calling it twice in a frame would shorten the delay twice.
  EXPECT_FALSE(actor->CanAct(0.06f));
  EXPECT_EQ(pet.unit.GetDelay(), 40u);
  EXPECT_TRUE(actor->CanAct(0.06f));
  EXPECT_EQ(pet.unit.GetDelay(), 0u);
  pet.unit.Set(810, 0);
  EXPECT_FALSE(actor->CanAct(0.0f));
  pet.unit.Set(810, 1);
  // The owner's hit points count too: at 0 the pet does not act although everything else allows
  // it.
  owner.unit.Set(101, 0);
  EXPECT_FALSE(actor->CanAct(0.0f));

  // This pet meets the same conditions as the first, but its owner is not the local player.
  ActorCharacter stranger;
  Register(stranger);
  ActorCharacter otherPet(UT_PET, new QdActorPet);
  auto* other = static_cast<QdActorPet*>(static_cast<QdActor*>(otherPet.actor));
  other->SetPetKind(1);
  otherPet.unit.SetCaller(stranger.Guid());
  otherPet.unit.Set(810, 1);
  EXPECT_FALSE(other->CanAct(0.0f));
}

TEST_F(ActorKinds, APetCastsAtItsTargetThenWaitsAndGoesBackToFollowing) {
  AddMoveAction("a_pounce", 5001);
  AddMoveAction("a_trace_ground2", 5002);
  ActionSkillTable::SSkill pounce;
  pounce.iSkillNo = 5001;
  pounce.byType = 2;
  pounce.kActionName = L"a_pounce";
  // Ability 551 adds 40 to the delay after the cast.
  pounce.kAbils = {{551, 40}};
  skills.Add(pounce);
  skills.Build();
  ActorCharacter owner;
  MakeLocalPlayer(owner);
  ActorCharacter monster(UT_MONSTER);
  Register(monster);
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto* actor = static_cast<QdActorPet*>(static_cast<QdActor*>(pet.actor));
  pet.unit.SetCaller(owner.Guid());
  // 3070 on the unit is the 10 in the sum below.
  pet.unit.Set(3070, 10);
  pet.unit.SetTarget(monster.Guid());
  pet.unit.GetSkill().SetSkillNo(5001, true, 0);
  pet.unit.SetState(QdActorPet::kStateCast);
  pet.unit.SetGoalPos(POINT3(5.0f, 5.0f, 5.0f));
  actor->CastSkill();
  ASSERT_NE(actor->GetReservedTransitAction(), nullptr);
  EXPECT_EQ(actor->GetReservedTransitAction()->GetID(), "a_pounce");
  // 550 for a skill without its own delay, + 10 + 40 + 100.
  EXPECT_EQ(pet.unit.GetDelay(), 700u);
  // A cast leaves the pet at rest, with its skill number and goal cleared, so the same cast is not
  // repeated when the delay ends.
  EXPECT_EQ(pet.unit.GetState(), QdActorPet::kStateRest);
  EXPECT_EQ(pet.unit.GetSkill().GetSkillNo(), 0);
  const POINT3 goal = pet.unit.GetGoalPos();
  EXPECT_EQ(NiPoint3(goal.x, goal.y, goal.z), NiPoint3::ZERO);

  // Nothing to fight: the target is cleared and the pet follows again.
  actor->ClearReservedAction();
  actor->SelectTarget();
  EXPECT_TRUE(pet.unit.GetTarget().IsNull());
  ASSERT_NE(actor->GetReservedTransitAction(), nullptr);
  EXPECT_EQ(actor->GetReservedTransitAction()->GetID(), "a_trace_ground2");
}

namespace {

// A help node that records what its NPC gives it, in one log with its
// making and release.
class RecordingQuestHelp : public IQuestMarkHelp {
 public:
  // Keeps a reference to the fixture's log, so text, place, making and release end up in one list
  // in the order they happened.
  explicit RecordingQuestHelp(std::vector<std::string>& log) : log_(log) {}
  void SetHelpText(const std::wstring& text, const std::string& texture, float offset) override {
    log_.push_back(std::string(text.begin(), text.end()) + " on " + texture + " +" + std::to_string(static_cast<int>(offset)));
  }
  void SetPosition(const NiPoint3& at, bool hidden) override {
    // Height and visibility are enough here; x and y are not recorded.
    log_.push_back(std::to_string(static_cast<int>(at.z)) + (hidden ? " hidden" : " shown"));
  }

 private:
  std::vector<std::string>& log_;
};

// An NPC and the local player, the quest layer's hooks recorded: the
// particles asked for and the help nodes made, filled and freed.
class NpcQuestMarks : public ActorKinds {
 protected:
  NpcQuestMarks() {
    MakeLocalPlayer(player);
    ActorServices::Get().playerUnit = [this] { return &player.unit; };
    ActorServices::Get().particle = [this](const std::string& name) -> NiAVObject* {
      particles.push_back(name);
      return new NiNode;
    };
    NpcServices& services = NpcServices::Get();
    // Returns entries as they are at the time of the call, so a test fills them just before it
    // asks the NPC for its mark.
    services.npcQuests = [this](const Kt::GUID&) { return entries; };
    services.questType = [](int32_t questNo) { return questNo == 14 ? 14 : 1; };
    // The first entry left decides.
    services.chooseQuestMark = [](const std::vector<NpcServices::SQuestEntry>& left) {
      // With no entry left the choice keeps its default values, for which the tests expect no
      // particle.
      NpcServices::SQuestMarkChoice choice;
      if (!left.empty()) choice = {left.front().byState, left.front().iQuestNo};
      return choice;
    };
    services.showAllQuests = [this] { return showAll; };
    services.createQuestHelp = [this]() -> IQuestMarkHelp* {
      help.push_back("new");
      // The nodes stay owned here until the fixture ends. The destroy hook just logs "free" and
      // clears the NPC's pointer.
      nodes.push_back(std::make_unique<RecordingQuestHelp>(help));
      return nodes.back().get();
    };
    services.destroyQuestHelp = [this](IQuestMarkHelp*& node) {
      help.push_back("free");
      node = nullptr;
    };
  }
  // The hooks capture this, so they are replaced with empty services before the members go.
  ~NpcQuestMarks() override { NpcServices::Get() = NpcServices(); }

  QdActorNpc& Npc() { return *static_cast<QdActorNpc*>(static_cast<QdActor*>(npc.actor)); }
  // The help text of the number as the NPC hands it over.
  static std::string HelpText(int32_t textNo) {
    return "t" + std::to_string(textNo) + " on ../Data/6_UI/main/mnHelpQst.tga +20";
  }

  ActorCharacter player;
  ActorCharacter npc{UT_NPC, new QdActorNpc};
  std::vector<NpcServices::SQuestEntry> entries;
  bool showAll = false;
  std::vector<std::string> particles;
  std::vector<std::string> help;
  std::vector<std::unique_ptr<RecordingQuestHelp>> nodes;
};

}  // namespace

TEST_F(NpcQuestMarks, HelpTextsAreForPlayersUpToLevelTen) {
  entries = {{7, 1, 30}};
  // The rows run in order on one NPC, so each starts with what the last one left: nothing, then a
  // node that is replaced, then one that is freed with no successor. The particle is shown at
  // either level.
  const struct {
    int32_t iLevel;
    std::vector<std::string> kHelp;
  } kCases[] = {
      {11, {}},
      {10, {"new", HelpText(450017)}},
      {10, {"free", "new", HelpText(450017)}},  // the old node goes with the old mark
      {11, {"free"}},
  };
  for (const auto& kCase : kCases) {
    player.unit.Set(1, kCase.iLevel);
    help.clear();
    particles.clear();
    Npc().PopSavedQuestSimpleInfo();
    EXPECT_EQ(help, kCase.kHelp) << kCase.iLevel;
    EXPECT_EQ(particles, std::vector<std::string>{"QuestNotify_Help"}) << kCase.iLevel;
  }
  player.unit.Set(1, 10);
  Npc().PopSavedQuestSimpleInfo();
  help.clear();
  Npc().ClearQuestMark();
  EXPECT_EQ(help, std::vector<std::string>{"free"});
  // After the mark is cleared the NPC holds no pointer to the freed node.
  EXPECT_EQ(Npc().GetQuestHelp(), nullptr);

  // A text number without a text still makes the node, empty.
  ActorServices::Get().text = [](int32_t) { return std::wstring(); };
  help.clear();
  Npc().PopSavedQuestSimpleInfo();
  // "new" without a text line: the node is made, but SetHelpText is not called for an empty text.
  EXPECT_EQ(help, std::vector<std::string>{"new"});
  help.clear();
  Npc().BeforeCleanUp();
  EXPECT_EQ(help, std::vector<std::string>{"free"}) << "the node goes with the NPC";
}

TEST_F(NpcQuestMarks, TheHelpTextFollowsTheMarkNodeAndHidesWithTheNpc) {
  NiNode* star = new NiNode;
  star->SetName("p_ef_star");
  // The height of 40 is what shows up in the log as "40 shown", so the position comes from this
  // node and not from the NPC's origin.
  star->SetTranslate(NiPoint3(0.0f, 0.0f, 40.0f));
  npc.actor->AttachChild(star);
  npc.actor->NiAVObject::Update(0.0f, true);
  Npc().Update(0.0f, 0.0f);
  EXPECT_TRUE(help.empty()) << "no help text, nothing to place";

  entries = {{7, 1, 30}};
  player.unit.Set(1, 5);
  Npc().PopSavedQuestSimpleInfo();
  Npc().Update(0.0f, 0.0f);
  // Unit value 1002 hides the NPC. The help node is still placed each frame, now with the hidden
  // flag.
  npc.unit.Set(1002, 1);
  Npc().Update(0.0f, 0.0f);
  npc.unit.Set(1002, 0);
  Npc().ClearQuestMark();
  // This update adds nothing to the log after "free", so a released node is no longer placed.
  Npc().Update(0.0f, 0.0f);
  EXPECT_EQ(help, (std::vector<std::string>{"new", HelpText(450017), "40 shown", "40 hidden", "free"}));
}

TEST_F(NpcQuestMarks, QuestsBelowThePlayerAndHiddenTypesShowNoMark) {
  player.unit.Set(1, 20);
  // Entries are quest number, state and level limit, against a player of level 20. In the last row
  // the type 14 quest is dropped before the choice, so quest 8 behind it gets the mark.
  const struct {
    std::vector<NpcServices::SQuestEntry> kEntries;
    bool bShowAll;
    std::vector<std::string> kParticles;
  } kCases[] = {
      {{{7, 1, 19}}, false, {}},                      // available, below the player
      {{{7, 1, 19}}, true, {"QuestNotify_Help"}},     // unless all are shown
      {{{7, 3, 19}}, false, {"QuestNotify_Ing"}},     // under way: the limit does not count
      {{{14, 1, 30}}, true, {}},                      // type 14 never shows
      {{{14, 1, 30}, {8, 66, 30}}, false, {"QuestNotify_NiceStory"}},
  };
  for (const auto& kCase : kCases) {
    entries = kCase.kEntries;
    showAll = kCase.bShowAll;
    particles.clear();
    Npc().PopSavedQuestSimpleInfo();
    EXPECT_EQ(particles, kCase.kParticles) << kCase.kEntries.front().iQuestNo << " " << kCase.bShowAll;
  }
}

TEST_F(NpcQuestMarks, AQuestsOwnMarksComeBeforeTheTable) {
  player.unit.Set(1, 5);
  // Quest 9 brings its own marks: one particle for help, with text 77, and one for a quest under
  // way. False for other numbers sends the NPC to its default table.
  NpcServices::Get().questMarks = [](int32_t questNo, NpcServices::SQuestMarks& marks) {
    if (questNo != 9) return false;
    marks.kHelpMark = "own_help";
    marks.iHelpTextNo = 77;
    marks.kIngMark = "own_ing";
    return true;
  };
  // The help node carries over between rows: made in the first, freed in the second because that
  // mark has no text, and made again in the third with no "free" before it, as none was left.
  const struct {
    NpcServices::SQuestEntry kEntry;
    const char* pcParticle;
    std::vector<std::string> kHelp;
  } kCases[] = {
      {{9, 33, 1}, "own_help", {"new", HelpText(77)}},
      {{9, 3, 1}, "own_ing", {"free"}},  // no text of its own
      {{8, 3, 1}, "QuestNotify_Ing", {"new", HelpText(450022)}},
  };
  for (const auto& kCase : kCases) {
    entries = {kCase.kEntry};
    particles.clear();
    help.clear();
    Npc().PopSavedQuestSimpleInfo();
    EXPECT_EQ(particles, std::vector<std::string>{kCase.pcParticle}) << kCase.pcParticle;
    EXPECT_EQ(help, kCase.kHelp) << kCase.pcParticle;
  }
}

TEST_F(ActorKinds, AnNpcOpensItsDialogsAndDoesNotRestartASoundStillPlaying) {
  ClientServicesRecorder recorder;
  ActorCharacter npc(UT_NPC, new QdActorNpc);
  auto* actor = static_cast<QdActorNpc*>(static_cast<QdActor*>(npc.actor));
  npc.unit.SetName(L"Mara");
  std::vector<std::string> opened;
  NpcServices& services = NpcServices::Get();
  services.openTalkDialog = [&](QdActor*, const tagSayItem& item, const std::wstring& name) {
    opened.push_back("talk " + std::to_string(item.iTextNo) + " " + Narrow(name));
  };
  services.openWarning = [&](QdActor*, const tagSayItem& item, const std::wstring& name) {
    opened.push_back("warning " + std::to_string(item.iTextNo) + " " + Narrow(name));
  };
  services.openTextDialog = [&](QdActor*, int32_t dialogNo) { opened.push_back("text " + std::to_string(dialogNo)); };
  std::vector<std::string> played;
  bool playing = false;
  // 5 is the handle the NPC keeps for its sound, and the check below answers for that handle
  // alone.
  services.playSound = [&](QdActor*, const std::string& sound) {
    played.push_back(sound);
    return 5;
  };
  services.isSoundPlaying = [&](int32_t sound) { return sound == 5 && playing; };

  tagSayItem dialog;
  dialog.iType = tagSayItem::TEXT_DIALOGS;
  dialog.iTextNo = 31;
  tagSayItem warning;
  warning.iType = tagSayItem::WARNING;
  warning.iTextNo = 12;
  actor->SetSayItems({dialog, warning});
  // The text dialog is opened, as "text 31" in the list shows, although the call returns false.
  EXPECT_FALSE(actor->CallNpcTalk());
  EXPECT_TRUE(actor->CallNpcWarning());
  tagSayItem talk;
  talk.iType = tagSayItem::TALK;
  talk.iTextNo = 11;
  // Replaces the former items. With a talk item present the call now opens the talk window with
  // the NPC's name and returns true.
  actor->SetSayItems({talk});
  EXPECT_TRUE(actor->CallNpcTalk());
  EXPECT_EQ(opened, (std::vector<std::string>{"text 31", "warning 12 Mara", "talk 11 Mara"}));

  tagSayItem voiced;
  voiced.kSound = "npc_hello";
  actor->ShowSayItem(voiced);
  // While handle 5 is reported as playing, the second line leaves it alone. Once it has ended the
  // third starts the sound again, so three lines make two plays.
  playing = true;
  actor->ShowSayItem(voiced);
  playing = false;
  actor->ShowSayItem(voiced);
  EXPECT_EQ(played, (std::vector<std::string>{"npc_hello", "npc_hello"}));
  // An ended NPC lets go of its sound: the next line starts its own.
  playing = true;
  // The sound is still reported as playing here, so the third play shows that Terminate dropped
  // the handle.
  actor->Terminate();
  actor->ShowSayItem(voiced);
  EXPECT_EQ(played.size(), 3u);
  // The hooks refer to locals of this test, so they are cleared before those end.
  services = NpcServices();
}

TEST_F(NpcQuestMarks, TheNpcsQuestWindowsRefreshOnceWhenItHasLoaded) {
  std::vector<Kt::GUID> refreshed;
  NpcServices::Get().refreshNpcWindows = [&](const Kt::GUID& guid) { refreshed.push_back(guid); };
  // Called twice on purpose: the second call must not refresh the windows again.
  Npc().DoLoadingComplete();
  Npc().DoLoadingComplete();
  EXPECT_EQ(refreshed, std::vector<Kt::GUID>{npc.Guid()});
}

// The frame reaches the kind's own completion step, and asks no more once
// loading is done.
TEST_F(NpcQuestMarks, TheNpcsFramesCompleteItsLoadingOnce) {
  std::vector<Kt::GUID> refreshed;
  NpcServices::Get().refreshNpcWindows = [&](const Kt::GUID& guid) { refreshed.push_back(guid); };
  // The first frame finishes the loading by itself, with no direct call to DoLoadingComplete.
  Npc().Update(1.0f, 0.016f);
  EXPECT_TRUE(Npc().IsLoadingDone());
  Npc().Update(2.0f, 0.016f);
  EXPECT_EQ(refreshed, std::vector<Kt::GUID>{npc.Guid()});
}

// A pet follows its owner when idling or running; a pet with plain actions
// (one shown in a window) idles and runs as itself.
TEST_F(ActorKinds, APetWithPlainActionsIdlesAndRunsAsItself) {
  for (const char* name : {"a_idle", "a_run", "a_trace_ground", "a_sniff"})
    AddActionXml(name, std::string("<ACTION ID=\"") + name + "\" TYPE=\"IDLE\"/>");
  ActorCharacter pet(UT_PET, new QdActorPet);
  auto& actor = static_cast<QdActorPet&>(*pet.actor);
  // a_idle and a_run both turn into a_trace_ground unless the actions are plain. a_sniff has no
  // replacement and shows that other names pass through in both modes.
  const struct {
    bool plain;
    const char* name;
    const char* made;
  } cases[] = {
      {false, "a_idle", "a_trace_ground"}, {false, "a_run", "a_trace_ground"}, {false, "a_sniff", "a_sniff"},
      {true, "a_idle", "a_idle"},          {true, "a_run", "a_run"},           {true, "a_sniff", "a_sniff"},
  };
  for (const auto& c : cases) {
    actor.SetPlainActions(c.plain);
    QdAction* action = actor.CreateAction(c.name);
    ASSERT_NE(action, nullptr) << c.name;
    EXPECT_EQ(action->GetID(), c.made) << c.plain << " " << c.name;
    // The created action was not given to the actor, so it goes back to the pool here.
    QdActionPool::Instance().ReleaseAction(action);
  }
}
