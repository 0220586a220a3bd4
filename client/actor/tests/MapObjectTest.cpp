/*
 * Exercises QdObject as an object of the world: riding between way points, carrying riders,
 * joining a breakable group, showing a quest mark and hiding its equipped parts. The fixture binds
 * a pilot and the object to each other, and the flags and abilities that steer the object are set
 * on the pilot's unit. Calls that leave the object go to callbacks placed in ActorServices or to
 * recording parts, so the tests compare logs as well as the object's own state.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "base/files/XmlText.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdObject.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/StandInItemModels.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/units/QdObjectUnit.h"

namespace {

// Two points 10 apart, waiting 1 and 2 seconds, and a stray tag.
constexpr const char* kWayPoints =
    R"(<OBJECT><WayPoint POINT="0,0,0" TIME="1"/><Stray/><waypoint point="10,0,0" TIME="2" SPEED="3"/></OBJECT>)";

class MapObjectTest : public ActorTest {
 protected:
  MapObjectTest() {
    PhysicsStandIn::Reset();
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(sdk->createScene(NxSceneDesc()));
  }
  ~MapObjectTest() override {
    object->SetPilot(nullptr);
    object = nullptr;
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
  }

  // A ridable object of speed 100 with the two way points, placed.
  void MakeRidable() {
    unit.SetObjectFlag(QdObject::FLAG_RIDABLE);
    unit.SetAbil(QdObject::kAbilSpeed, 100);
    pilot.SetWorldObject(object);
    object->SetPilot(&pilot);
    TiXmlDocument document;
    // ASSERT needs a function returning void, so this setup could not sit in the constructor. A
    // failure here returns from MakeRidable only, and the calling test goes on.
    ASSERT_TRUE(Kt::ParseXmlText(kWayPoints, document));
    object->ParseFromWorldXML(document.RootElement()->FirstChild());
    object->BeforeUse();
  }

  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NiPointer<NiPhysXScene> scene;
  // Declared ahead of pilot, which is built from its address, so the unit is constructed first and
  // destroyed last.
  QdObjectUnit unit;
  ActorTestPilot pilot{&unit};
  NiPointer<QdObject> object = new QdObject;
};

}  // namespace

TEST_F(MapObjectTest, WayPointsGiveTheCycleAndItsPositions) {
  MakeRidable();
  ASSERT_EQ(object->GetWayPoints().size(), 2u);
  EXPECT_EQ(services.xmlErrors.size(), 2u);  // the stray tag and SPEED
  EXPECT_EQ(object->GetWayPoints()[1].kPos, NiPoint3(10.0f, 0.0f, 0.0f));
  // The waits take 1 + 2 seconds and the remaining 0.3 is two legs of 0.15 each, there and back.
  // At 1.075 the wait at point 0 is over and half a leg is done, hence x = 5.
  EXPECT_FLOAT_EQ(object->GetCyclePeriod(), 3.3f);
  const NiPoint3 half = object->GetRidingObjectPosition(1.075f);
  EXPECT_NEAR(half.x, 5.0f, 1e-3f);
  // 4.3 is one period of 3.3 plus 1.0, the very end of the wait at point 0 in the second round.
  EXPECT_EQ(object->GetRidingObjectPosition(4.3f), NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(object->GetAttachedObjectPos(), NiPoint3(-1.0f, -1.0f, -1.0f));

  // Driven by world events: from point 1 back to point 0, arriving after
  // its wait and travel; then it stays at point 0.
  object->SetWorldEventStateID(1, 0, true);
  // The event time is in milliseconds while positions are asked for in seconds, so 10000 is the
  // 10.0 below. Point 1 waits 2 seconds, and another 0.075 is half of the 0.15 leg.
  object->SetWorldEventStateID(0, 10000, true);
  const NiPoint3 travelling = object->GetRidingObjectPosition(10.0f + 2.075f);
  EXPECT_NEAR(travelling.x, 5.0f, 1e-3f);
  // This call falls well after the arrival and its result is not needed; the next one shows that
  // the object does not set off again.
  object->GetRidingObjectPosition(20.0f);
  EXPECT_EQ(object->GetRidingObjectPosition(21.0f), NiPoint3(0.0f, 0.0f, 0.0f));
}

// Riders are held by GUID, so adding the same actor twice is refused. Being accepted also makes
// the rider count as standing on a floor.
TEST_F(MapObjectTest, RidersAreCarriedAndThoseGoneAreDropped) {
  MakeRidable();
  object->NiAVObject::SetTranslate(NiPoint3(0.0f, 0.0f, 50.0f));
  object->InitPhysX(scene, 1);
  // Brings the world transform up to date with the new translation, so that the later move is
  // measured from (0, 0, 50).
  object->NiAVObject::Update(0.0f, true);
  ActorCharacter stays;
  ActorCharacter leaves;
  Register(stays);
  Register(leaves);
  EXPECT_TRUE(object->AddRider(stays.actor));
  EXPECT_FALSE(object->AddRider(stays.actor));
  EXPECT_TRUE(object->AddRider(leaves.actor));
  EXPECT_TRUE(stays.actor->IsMeetFloor());
  // The actor itself still exists; only its entry in the registry is gone, and that alone must
  // make the next Update drop the rider.
  registry.pilots.erase(leaves.Guid());  // logged out

  ASSERT_NE(object->GetPhysics().GetController(), nullptr);
  object->SetPosition(NiPoint3(3.0f, 0.0f, 50.0f));
  object->Update(1.0f, 0.1f);
  EXPECT_EQ(object->GetRiders(), std::set<Kt::GUID>{stays.Guid()});
  // The rider is handed the object's step since its last position: (3, 0, 50) minus (0, 0, 50).
  EXPECT_EQ(stays.actor->GetPhysics().kMovingObjectDelta, NiPoint3(3.0f, 0.0f, 0.0f));

  // An object that does not ride takes nobody.
  NiPointer<QdObject> plain = new QdObject;
  EXPECT_FALSE(plain->AddRider(stays.actor));
}

namespace {

// Writes its creation, calls and destruction into one list, so a test can check their order too.
// The log is held by reference because it must still be readable after the mark is gone.
struct RecordedQuestMark : IActorQuestMark {
  explicit RecordedQuestMark(std::vector<std::string>& log) : log(log) { log.push_back("made"); }
  ~RecordedQuestMark() override { log.push_back("gone"); }
  void SetHelpText(const std::wstring& text, const std::string& background) override {
    // Narrows the text one character at a time, which keeps plain ASCII such as "t450269" intact
    // but would garble wider characters.
    log.push_back("text " + std::string(text.begin(), text.end()) + " on " + background);
  }
  void Place(const NiPoint3& at, bool hidden) override {
    log.push_back("at " + std::to_string(static_cast<int>(at.z)) + (hidden ? " hidden" : " shown"));
  }
  std::vector<std::string>& log;
};

}  // namespace

TEST_F(MapObjectTest, ABreakableObjectJoinsItsStackOnceLoadedAndLeavesWhenBrokenOrCleanedUp) {
  std::vector<std::pair<QdObject*, bool>> calls;
  ActorServices::Get().breakableGroup = [&calls](QdObject* object, bool join) { calls.emplace_back(object, join); };
  unit.SetObjectFlag(QdObject::FLAG_BREAKABLE);
  pilot.SetWorldObject(object);
  object->SetPilot(&pilot);
  object->BeforeUse();
  object->DoLoadingComplete();
  object->DoLoadingComplete();  // already complete: no second join
  object->Break();
  object->BeforeCleanUp();
  using Call = std::pair<QdObject*, bool>;
  // Cleaning up reports a leave even after Break has done so, so whoever receives these calls must
  // accept a leave for an object that is already out.
  EXPECT_EQ(calls, (std::vector<Call>{{static_cast<QdObject*>(object), true}, {static_cast<QdObject*>(object), false}, {static_cast<QdObject*>(object), false}}));

  // An object that does not break stays out of every stack.
  calls.clear();
  NiPointer<QdObject> plain = new QdObject;
  plain->DoLoadingComplete();
  plain->Break();
  plain->BeforeCleanUp();
  EXPECT_TRUE(calls.empty());
}

TEST_F(MapObjectTest, AQuestMarkFollowsTheQuestAndHidesWithTheObject) {
  std::vector<std::string> log;
  std::vector<int32_t> asked;
  bool hasQuest = true;
  ActorServices& services = ActorServices::Get();
  services.hasObjectQuest = [&](int32_t objectClass) {
    asked.push_back(objectClass);
    return hasQuest;
  };
  services.makeQuestMark = [&log](QdActor&) { return std::make_unique<RecordedQuestMark>(log); };
  // The value of ability 2 is what hasObjectQuest is asked about, which is why the list of
  // questions holds 77 three times.
  unit.SetAbil(2, 77);
  pilot.SetWorldObject(object);
  object->SetPilot(&pilot);
  NiPointer<NiNode> star = new NiNode;
  star->SetName("p_ef_star");
  star->SetTranslate(NiPoint3(0.0f, 0.0f, 40.0f));
  object->AttachChild(star);
  // The mark is placed at the world position of this node, which is right only once the transforms
  // have been updated: 40 above an object at the origin.
  object->NiAVObject::Update(0.0f, true);

  object->DoLoadingComplete();  // loading completes: the mark is made
  object->UpdateQuestMark();    // a mark stands: none made again
  ASSERT_TRUE(object->HasQuestMark());
  object->Update(1.0f, 0.1f);
  // With this ability set the object counts as hidden. The mark is kept and still placed on each
  // Update, but told to hide.
  unit.SetAbil(1003, 1);
  object->Update(1.0f, 0.1f);
  hasQuest = false;
  object->UpdateQuestMark();
  EXPECT_FALSE(object->HasQuestMark());
  EXPECT_EQ(asked, (std::vector<int32_t>{77, 77, 77}));
  EXPECT_EQ(log, (std::vector<std::string>{"made", "text t450269 on ../Data/6_UI/quest/qsTxtBg.tga", "at 40 shown",
                                           "at 40 hidden", "gone"}));
}

TEST_F(MapObjectTest, HidingPartsHidesEveryPartAndRestoringGivesEachItsOwnState) {
  pilot.SetWorldObject(object);
  object->SetPilot(&pilot);
  ActorDresser dresser;
  dresser.Dress(*object);
  HidingPart weapon(0x40);
  HidingPart coat(0x10);
  ASSERT_TRUE(object->EquipItem(&weapon, weapon.GetItemNo(), false));
  ASSERT_TRUE(object->EquipItem(&coat, coat.GetItemNo(), false));
  object->HideLimitParts(0x40, true);  // the weapon is hidden on its own
  object->HideParts();
  // These stop the test before back() is called on an empty list, which would be undefined.
  ASSERT_FALSE(weapon.hidden.empty());
  ASSERT_FALSE(coat.hidden.empty());
  EXPECT_TRUE(weapon.hidden.back());
  EXPECT_TRUE(coat.hidden.back());
  // Restoring does not simply show everything: the weapon was hidden through its own mask 0x40
  // beforehand and stays so, while the coat, 0x10, was hidden by HideParts alone and comes back.
  object->RestorePartsVisibility();
  EXPECT_TRUE(weapon.hidden.back());
  EXPECT_FALSE(coat.hidden.back());
}
