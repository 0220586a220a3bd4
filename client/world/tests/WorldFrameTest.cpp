#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

class WorldFrame : public WorldFixture {
 protected:
  WorldFrame() {
    Load("<WORLD ID='w'><SCRIPT UPDATE='OnUpdate'>w.lua</SCRIPT></WORLD>");
    NiNode* pkRoot = new NiNode;
    NiNode* pkTriggerNode = new NiNode;
    pkTriggerNode->SetName("t");
    pkRoot->AttachChild(pkTriggerNode);
    world->SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
    object = Place(Kt::GUID::Create(), QdWorld::OGT_MONSTER);
    services.calls.clear();
    services.gates.clear();
  }
  // The camera stands at the origin looking along x.
  void LookAlongX() {
    NiPointer<NiCamera> spCamera = new NiCamera;
    spCamera->Update(0.0f);
    world->GetCameraMan().SetCamera(spCamera);
  }
  // A node at x on the axis, in the cull group.
  NiPointer<NiNode> CullObjectAt(int32_t iGroup, float fX) {
    NiPointer<NiNode> spObject = new NiNode;
    MoveAlongX(*spObject, fX);
    world->AddCullObject(iGroup, spObject);
    return spObject;
  }
  static void MoveAlongX(NiNode& kNode, float fX) {
    kNode.SetTranslate(NiPoint3(fX, 0.0f, 0.0f));
    kNode.Update(0.0f, true);
  }

  WorldTestObject* object = nullptr;
};

// A sphere of radius 1 round its place that counts its updates.
class CountedBall : public NiNode {
 public:
  void UpdateDown(float fTime, bool bUpdateControllers) override {
    ++updates;
    NiNode::UpdateDown(fTime, bUpdateControllers);
    m_kWorldBound.SetCenterAndRadius(GetWorldTranslate(), 1.0f);
  }
  int updates = 0;
};

}  // namespace

// Every frame updates and draws the objects the world holds at that time,
// the object units first, then the others by GUID: an object added or
// removed between frames is seen by the next, and a removed one is let go
// at once, not with the next frame.
TEST_F(WorldFrame, EachFrameWalksTheObjectsHeldAtItsTime) {
  struct LoggedObject : WorldTestObject {
    bool Update(float fAccumTime, float fFrameTime) override {
      pkLog->push_back(pcName);
      return WorldTestObject::Update(fAccumTime, fFrameTime);
    }
    const char* pcName = "";
    std::vector<std::string>* pkLog = nullptr;
  };
  std::vector<std::string> kLog;
  struct SPlaced {
    const char* pcName;
    int32_t iGroup;
    Kt::GUID kGuid = Kt::GUID::Create();
    NiPointer<LoggedObject> spObject = new LoggedObject;
  };
  SPlaced akPlaced[] = {{"a", QdWorld::OGT_MONSTER}, {"b", QdWorld::OGT_PLAYER}, {"c", QdWorld::OGT_DROPBOX},
                        {"unit", QdWorld::OGT_OBJECT}};
  ASSERT_TRUE(world->RemoveObject(object->GetGuid(), true));
  for (SPlaced& kPlaced : akPlaced) {
    kPlaced.spObject->pcName = kPlaced.pcName;
    kPlaced.spObject->pkLog = &kLog;
    NiPoint3 kAt(0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(world->AddObject({kPlaced.kGuid, kPlaced.spObject, &kAt, kPlaced.iGroup}));
  }
  // The expected order of those of a, b and c the world holds.
  auto Expected = [&](const std::vector<std::string>& kHeld) {
    std::vector<const SPlaced*> kOthers;
    for (const SPlaced& kPlaced : akPlaced) {
      if (std::find(kHeld.begin(), kHeld.end(), kPlaced.pcName) != kHeld.end()) kOthers.push_back(&kPlaced);
    }
    std::sort(kOthers.begin(), kOthers.end(), [](const SPlaced* l, const SPlaced* r) { return l->kGuid < r->kGuid; });
    std::vector<std::string> kOrder{"unit"};
    for (const SPlaced* pkPlaced : kOthers) kOrder.push_back(pkPlaced->pcName);
    return kOrder;
  };
  SPlaced& kB = akPlaced[1];
  // Ours, the map's and the object group's, before any frame.
  const uint32_t uiHeld = kB.spObject->GetRefCount();
  struct SStep {
    const char* pcChange;
    std::vector<std::string> kHeld;
    std::vector<int> aiDraws;  // a, b, c, unit
  };
  const SStep akSteps[] = {
      {"", {"a", "b", "c"}, {1, 1, 1, 1}},
      {"remove b", {"a", "c"}, {2, 1, 2, 2}},
      {"add b", {"a", "b", "c"}, {3, 2, 3, 3}},
  };
  for (const SStep& kStep : akSteps) {
    const std::string kChange = kStep.pcChange;
    if (kChange == "remove b") {
      ASSERT_TRUE(world->RemoveObject(kB.kGuid, true));
      EXPECT_EQ(kB.spObject->GetRefCount(), uiHeld - 1) << "the frames keep no reference";
    } else if (kChange == "add b") {
      NiPoint3 kAt(0.0f, 0.0f, 0.0f);
      ASSERT_TRUE(world->AddObject({kB.kGuid, kB.spObject, &kAt, kB.iGroup}));
    }
    kLog.clear();
    world->Update(0.0f, 0.1f);
    EXPECT_EQ(kLog, Expected(kStep.kHeld)) << "after \"" << kChange << "\"";
    world->DrawContent(QdDrawWorld::OBJECTS, nullptr, nullptr, 0.0f);
    std::vector<int> aiDraws;
    for (const SPlaced& kPlaced : akPlaced) aiDraws.push_back(kPlaced.spObject->draws);
    EXPECT_EQ(aiDraws, kStep.aiDraws) << "after \"" << kChange << "\"";
  }
  world->RemoveAllObject(false);
}

// An update may change the world during the walk: the frame still updates
// every object it started with, a removed one lives until the walk ends,
// and the next frame walks the objects held then.
TEST_F(WorldFrame, AnUpdateThatChangesTheWorldLeavesTheWalkAsItStarted) {
  ASSERT_TRUE(world->RemoveObject(object->GetGuid(), true));
  struct ActingObject : WorldTestObject {
    bool Update(float fAccumTime, float fFrameTime) override {
      pkLog->push_back(pcName);
      if (fnAct) std::exchange(fnAct, nullptr)();
      return WorldTestObject::Update(fAccumTime, fFrameTime);
    }
    const char* pcName = "";
    std::vector<std::string>* pkLog = nullptr;
    std::function<void()> fnAct;
  };
  struct SCase {
    const char* pcChange;
    std::vector<std::string> kSecondFrame;
  };
  const SCase akCases[] = {
      {"removes the last", {"first", "second"}},
      {"draws the objects", {"first", "second", "last"}},
      {"nothing", {"first", "second", "last"}},
  };
  for (const SCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcChange);
    std::vector<std::string> kLog;
    Kt::GUID akGuids[3] = {Kt::GUID::Create(), Kt::GUID::Create(), Kt::GUID::Create()};
    std::sort(std::begin(akGuids), std::end(akGuids));
    const char* apcNames[3] = {"first", "second", "last"};
    ActingObject* apkObjects[3] = {};
    for (int i = 0; i < 3; ++i) {
      NiPointer<ActingObject> spObject = new ActingObject;
      spObject->pcName = apcNames[i];
      spObject->pkLog = &kLog;
      apkObjects[i] = spObject;
      NiPoint3 kAt(0.0f, 0.0f, 0.0f);
      ASSERT_TRUE(world->AddObject({akGuids[i], spObject, &kAt, QdWorld::OGT_MONSTER}));
    }
    const std::string kChange = kCase.pcChange;
    if (kChange == "removes the last") {
      // Only the world holds it: a walk that let it go would update freed memory.
      apkObjects[0]->fnAct = [&] { EXPECT_TRUE(world->RemoveObject(akGuids[2], true)); };
    } else if (kChange == "draws the objects") {
      apkObjects[0]->fnAct = [&] { world->DrawContent(QdDrawWorld::OBJECTS, nullptr, nullptr, 0.0f); };
    }
    world->Update(0.0f, 0.1f);
    EXPECT_EQ(kLog, (std::vector<std::string>{"first", "second", "last"}));
    if (kChange == "draws the objects") EXPECT_EQ(apkObjects[2]->draws, 1);
    kLog.clear();
    world->Update(0.0f, 0.1f);
    EXPECT_EQ(kLog, kCase.kSecondFrame);
    world->RemoveAllObject(false);
  }
}

TEST_F(WorldFrame, TheClockRunsAtTheTimeScale) {
  world->SetUpdateSpeed(2.0f);
  world->Update(100.0f, 0.016f);
  EXPECT_FLOAT_EQ(world->GetAccumTime(), 0.032f) << "the first argument is not the clock";
  world->SetUpdateSpeed(0.0f);
  EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 0.0001f);

  world->SetUpdateWorld(false);
  world->SetUpdateSpeed(1.0f);
  services.gates.clear();
  world->Update(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(world->GetAccumTime(), 0.532f);
  EXPECT_TRUE(services.gates.empty()) << "no step runs while the world update is off";
}

TEST_F(WorldFrame, SlowMotionRampsBackToNormal) {
  world->SetSlowMotion(0, 0.2f, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 0.2f);
  world->Update(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 0.6f);
  EXPECT_FLOAT_EQ(world->GetFrameTime(), 0.6f);
  world->Update(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 1.0f);
  world->SetSlowMotion(0, 0.5f, 1.0f, 0.0f);
  world->Update(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 0.5f) << "a duration of 0 leaves the scale as set";
}

TEST_F(WorldFrame, GatesAndRunModes) {
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(object->updates, 1);
  EXPECT_EQ(services.calls, std::vector<std::string>{"update:OnUpdate"});
  const std::vector<std::string> kGates = {
      "UpdateWorld",       "UpdateWorldUpdateScript", "UpdateWorldObject",  "UpdatePhysX",
      "UpdateSelectiveRoot", "UpdateDynamicRoot",     "UpdateCamera",       "UpdateParticlePos",
      "UpdateProjectile",  "UpdateTemporaryInput",    "UpdateAlphaProcess"};
  EXPECT_EQ(services.gates, kGates);
  using Step = QdWorldServices::EFrameStep;
  const std::vector<Step> kSteps = {Step::SampleServerTime, Step::EventScripts,   Step::DamageNumbers,
                                    Step::PlanesIconsEffects, Step::PlayerPosition, Step::Projectiles,
                                    Step::ResultScreens,    Step::ContentMode,    Step::SkillTargets};
  EXPECT_EQ(services.steps, kSteps);

  TiXmlDocument kTrigger;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='t'><PARTICLE EMIT_START='0.1' EMIT_END='9' EMIT_TOTAL='10'/></TRIGGER>",
                               kTrigger));
  QdTrigger* pkTrigger = nullptr;
  ASSERT_TRUE(world->ParseXmlForTrigger(*kTrigger.RootElement(), pkTrigger));
  services.closedGates = {"UpdateWorldObject"};
  services.gates.clear();
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(object->updates, 1) << "objects freeze";
  EXPECT_TRUE(pkTrigger->IsEmitting()) << "triggers do not";
  EXPECT_EQ(services.gates.back(), "UpdateAlphaProcess") << "the rest goes on";

  services.closedGates.clear();
  services.gates.clear();
  world->SetRunMode(2);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(object->updates, 1);
  EXPECT_EQ(services.gates, (std::vector<std::string>{"UpdateWorld", "UpdateCamera", "UpdateTemporaryInput",
                                                      "UpdateAlphaProcess"}));

  services.closedGates = {"UpdateWorld"};
  services.gates.clear();
  world->SetRunMode(3);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(services.gates, std::vector<std::string>{"UpdateWorld"});
}

TEST_F(WorldFrame, FarObjectsFadeByDistance) {
  LookAlongX();
  NiPointer<NiNode> spNear = CullObjectAt(2, 0.0f);
  NiPointer<NiNode> spFar = CullObjectAt(2, 5000.0f);
  // The far one fades out over a second of world time, shown meanwhile,
  // and is hidden when the fade ends.
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_OUT);
  EXPECT_FALSE(spFar->GetAppCulled());
  EXPECT_EQ(world->GetAlphaProcessManager()->GetFadeCount(), 1u);
  world->Update(0.0f, 0.5f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_OUT);
  EXPECT_FALSE(spFar->GetAppCulled());
  world->Update(0.0f, 0.5f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_HIDDEN);
  EXPECT_TRUE(spFar->GetAppCulled());
  EXPECT_EQ(world->GetAlphaState(spNear), QdWorld::ALPHA_NONE);
  EXPECT_FALSE(spNear->GetAppCulled());

  // Near again, it fades back in and stands as before.
  MoveAlongX(*spFar, 10.0f);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_IN);
  EXPECT_FALSE(spFar->GetAppCulled());
  world->Update(0.0f, 1.0f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_NONE);
  EXPECT_FALSE(spFar->GetAppCulled());
  EXPECT_EQ(world->GetAlphaProcessManager()->GetFadeCount(), 0u);
}

// Removing every object ends the running fades; the world's later fades
// still come to their end.
TEST_F(WorldFrame, RemovingAllObjectsEndsTheFadesAndFadingGoesOn) {
  LookAlongX();
  NiPointer<NiNode> spFar = CullObjectAt(2, 5000.0f);
  world->Update(0.0f, 0.1f);
  ASSERT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_OUT);
  world->RemoveAllObject(true);
  EXPECT_EQ(world->GetAlphaProcessManager()->GetFadeCount(), 0u);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_HIDDEN);
  EXPECT_TRUE(spFar->GetAppCulled());

  MoveAlongX(*spFar, 10.0f);
  world->Update(0.0f, 0.1f);
  ASSERT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_IN);
  world->Update(0.0f, 1.0f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_NONE);
  EXPECT_FALSE(spFar->GetAppCulled());
}

TEST_F(WorldFrame, TheRoomsFollowTheFrameInTheWorldsRunModes) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->Update(0.0f);
  world->GetCameraMan().SetCamera(spCamera);
  NiPointer<QdPSRoomGroup> spRooms = new QdPSRoomGroup;
  NiPointer<NiNode> spThing = new NiNode;
  spThing->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  spRooms->AttachChild(spThing);
  world->SetRoomGroup(spRooms);
  world->SetRunMode(2);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(spThing->GetWorldTranslate(), NiPoint3::ZERO) << "run mode 2 leaves the rooms";
  world->SetRunMode(3);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(spThing->GetWorldTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  world->SetRoomGroup(nullptr);
}

TEST_F(WorldFrame, TheWorldQualityOptionIsFollowedFromFrameToFrame) {
  LookAlongX();
  // Between the low-quality range (2000) and the high-quality one (4000).
  NiPointer<NiNode> spObject = CullObjectAt(1, 3000.0f);
  services.options["WORLD_QUALITY"] = 0;
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spObject), QdWorld::ALPHA_FADING_OUT);
  services.options["WORLD_QUALITY"] = 1;
  world->Update(0.0f, 0.1f);
  world->Update(0.0f, 2.0f);
  EXPECT_NE(world->GetAlphaState(spObject), QdWorld::ALPHA_HIDDEN) << "the option changed after the world loaded";
}

// A range of 0 is logged and culled all the same: what stands ahead of the
// camera fades out, what stands behind it stays.
TEST_F(WorldFrame, ARangeOfZeroIsLoggedAndFadesWhatStandsAhead) {
  EngineLogCapture asserts(16);
  Load("<WORLD ID='w'><WORLD_QUALITY HIGH_END='0'/></WORLD>");
  LookAlongX();
  NiPointer<NiNode> spFar = CullObjectAt(2, 5000.0f);
  NiPointer<NiNode> spBehind = CullObjectAt(2, -10.0f);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spFar), QdWorld::ALPHA_FADING_OUT);
  EXPECT_EQ(world->GetAlphaState(spBehind), QdWorld::ALPHA_NONE);
  EXPECT_FALSE(spBehind->GetAppCulled());
  EXPECT_TRUE(asserts.Saw("fRange > 0.0f"));
}

// The fade plane stands the range times the flattened viewing direction's
// length away: a camera looking 60 degrees down (a length of one half)
// fades from half the range on; a level camera from the range on, a node
// on the plane included.
TEST_F(WorldFrame, TheFadeRangeShrinksAsTheCameraLooksDown) {
  Load("<WORLD ID='w'><WORLD_QUALITY HIGH_END='4000'/></WORLD>");
  NiPointer<NiCamera> spCamera = new NiCamera;
  const float fCos = 0.5f;
  const float fSin = std::sqrt(0.75f);
  spCamera->SetRotate(NiMatrix3(NiPoint3(fCos, 0.0f, -fSin), NiPoint3(fSin, 0.0f, fCos), NiPoint3(0.0f, 1.0f, 0.0f)));
  spCamera->Update(0.0f);
  world->GetCameraMan().SetCamera(spCamera);
  const struct {
    float fX;
    int32_t iState;
  } kCases[] = {{1000.0f, QdWorld::ALPHA_NONE}, {1900.0f, QdWorld::ALPHA_NONE},
                {2100.0f, QdWorld::ALPHA_FADING_OUT}, {3000.0f, QdWorld::ALPHA_FADING_OUT}};
  std::vector<NiPointer<NiNode>> kNodes;
  for (const auto& kCase : kCases) kNodes.push_back(CullObjectAt(2, kCase.fX));
  world->Update(0.0f, 0.1f);
  for (size_t i = 0; i < kNodes.size(); ++i) {
    EXPECT_EQ(world->GetAlphaState(kNodes[i]), kCases[i].iState) << kCases[i].fX;
  }
  LookAlongX();
  NiPointer<NiNode> spOnPlane = CullObjectAt(2, 4000.0f);
  NiPointer<NiNode> spNear = CullObjectAt(2, 3999.0f);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(world->GetAlphaState(spOnPlane), QdWorld::ALPHA_FADING_OUT);
  EXPECT_EQ(world->GetAlphaState(spNear), QdWorld::ALPHA_NONE);
}

TEST_F(WorldFrame, TheObjectGroupsGoToTheUpdatersThreadsWhenTheWorldHasOne) {
  EXPECT_EQ(world->GetSceneGraphUpdater(), nullptr);
  services.updaterThreads = 2;
  Load("<WORLD ID='w'/>");
  world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  QdMultiThreadSceneGraphUpdater* pkUpdater = world->GetSceneGraphUpdater();
  ASSERT_NE(pkUpdater, nullptr);
  ASSERT_EQ(pkUpdater->ThreadCount(), 2u);
  std::vector<WorldTestObject*> kObjects;
  for (int i = 0; i < 2; ++i) kObjects.push_back(Place(Kt::GUID::Create(), QdWorld::OGT_MONSTER));
  for (WorldTestObject* pkObject : kObjects) {
    ASSERT_NE(pkObject, nullptr);
    pkObject->SetTranslate(NiPoint3(7.0f, 8.0f, 9.0f));
  }
  world->Update(0.0f, 0.1f);
  // Two monsters and the trail node dealt over two threads in turn, each
  // updated by the time the frame goes on.
  EXPECT_EQ(pkUpdater->NextThread(), 1u);
  for (WorldTestObject* pkObject : kObjects) EXPECT_EQ(pkObject->GetWorldTranslate(), NiPoint3(7.0f, 8.0f, 9.0f));
}

// The group's bound is merged from its children once they are all updated,
// whoever updates them: the world itself, the updater without threads, or
// its threads.
TEST_F(WorldFrame, AGroupsBoundAfterTheFrameIsItsChildrensEachUpdatedOnce) {
  for (int iThreads : {0, 1, 2}) {
    SCOPED_TRACE(iThreads);
    services.updaterThreads = iThreads;
    Load("<WORLD ID='w'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    ASSERT_EQ(world->GetSceneGraphUpdater() != nullptr, iThreads > 0);
    NiPointer<CountedBall> spNear = new CountedBall;
    NiPointer<CountedBall> spFar = new CountedBall;
    ASSERT_TRUE(world->AttachToObjectGroup(QdWorld::OGT_PET, spNear, false));
    ASSERT_TRUE(world->AttachToObjectGroup(QdWorld::OGT_PET, spFar, false));
    spFar->SetTranslate(NiPoint3(6.0f, 0.0f, 0.0f));

    world->Update(0.0f, 0.1f);
    EXPECT_EQ(spNear->updates, 1);
    EXPECT_EQ(spFar->updates, 1);
    // Spheres of radius 1 at 0 and 6 on x: the one through both, centred
    // at 3 with radius (1 + 6 + 1) / 2.
    const NiBound& kGroup = world->GetObjectGroup(QdWorld::OGT_PET)->GetWorldBound();
    EXPECT_EQ(kGroup.m_kCenter, NiPoint3(3.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(kGroup.m_fRadius, 4.0f);

    // The far one moves to 2 on y: centred at (1, 1) with radius
    // (1 + sqrt(8) + 1) / 2, from this frame's places.
    spFar->SetTranslate(NiPoint3(2.0f, 2.0f, 0.0f));
    world->Update(0.0f, 0.1f);
    EXPECT_EQ(spNear->updates, 2);
    EXPECT_EQ(spFar->updates, 2);
    EXPECT_FLOAT_EQ(kGroup.m_kCenter.x, 1.0f);
    EXPECT_FLOAT_EQ(kGroup.m_kCenter.y, 1.0f);
    EXPECT_FLOAT_EQ(kGroup.m_kCenter.z, 0.0f);
    EXPECT_FLOAT_EQ(kGroup.m_fRadius, 1.0f + std::sqrt(2.0f));
  }
}
