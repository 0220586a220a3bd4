// Rooms and portals built from their entities, objects placed in rooms, the
// room update's level of detail and culling from the camera's room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/app/QdOption.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

class PortalRoomsTest : public ::testing::Test {
 protected:
  // The maker's components, registered as the client does.
  static void SetUpTestSuite() {
    // The registrations are shared by the whole process, so they are made once before the first
    // test of the suite and released after the last, in reverse order.
    NiRoomComponent::RegisterRoomComponent();
    NiPortalComponent::RegisterPortalComponent();
    NiPlaneComponent::RegisterPlaneComponent();
    NiBoxComponent::RegisterBoxComponent();
  }
  static void TearDownTestSuite() {
    NiBoxComponent::ReleaseBoxComponentNames();
    NiPlaneComponent::ReleasePlaneComponentNames();
    NiPortalComponent::ReleasePortalComponentNames();
    NiRoomComponent::ReleaseRoomComponentNames();
  }

  // Makes an entity with a type and a placement only; MakeRoom and MakePortal add their own
  // components to it. The smart pointer in m_kEntities keeps it alive until the test ends, so the
  // plain pointer handed back can be used throughout the test.
  NiGeneralEntity* MakeEntity(const char* pcName, const char* pcType, const NiPoint3& kAt, float fScale = 1.0f) {
    auto* pkEntity = new NiGeneralEntity(pcName, NiTemplateId(), 3);
    pkEntity->SetObjectType(pcType);
    auto* pkPlace = new NiTransformationComponent;
    pkPlace->SetPoint3(NiTransformationComponent::TRANSLATION, kAt, 0);
    pkPlace->SetFloat(NiTransformationComponent::SCALE, fScale, 0);
    pkEntity->AddComponent(pkPlace, false);
    m_kEntities.emplace_back(pkEntity);
    return pkEntity;
  }

  // A box room of edge 100 around the point.
  NiGeneralEntity* MakeRoom(const char* pcName, const NiPoint3& kAt, NiEntityInterface* pkObject,
                            NiEntityInterface* pkPortal, float fScale = 1.0f) {
    NiGeneralEntity* pkRoom = MakeEntity(pcName, "PS_ROOM", kAt, fScale);
    auto* pkBox = new NiBoxComponent;
    pkBox->SetPoint3(NiBoxComponent::BOX_SIZE, NiPoint3(100, 100, 100), 0);
    pkRoom->AddComponent(pkBox, false);
    auto* pkLists = new NiRoomComponent;
    // A null argument leaves its list without an entry, so a test can make a room with no objects
    // or no portals.
    if (pkObject) pkLists->SetEntityPointer(NiRoomComponent::OBJECTS, pkObject, 0);
    if (pkPortal) pkLists->SetEntityPointer(NiRoomComponent::PORTALS, pkPortal, 0);
    pkRoom->AddComponent(pkLists, false);
    return pkRoom;
  }

  // A portal of 10 by 10 at the origin. With a null target its room pointer is left unset, which
  // FinishBuild resolves to the outdoor room.
  NiGeneralEntity* MakePortal(const char* pcName, NiEntityInterface* pkTarget) {
    NiGeneralEntity* pkPortal = MakeEntity(pcName, "PS_PORTAL", NiPoint3(0, 0, 0));
    auto* pkPlane = new NiPlaneComponent;
    pkPlane->SetPoint2(NiPlaneComponent::PLANE_SIZE, NiPoint2(10, 10), 0);
    pkPortal->AddComponent(pkPlane, false);
    auto* pkLink = new NiPortalComponent;
    if (pkTarget) pkLink->SetEntityPointer(NiPortalComponent::ROOM, pkTarget, 0);
    pkPortal->AddComponent(pkLink, false);
    return pkPortal;
  }

  // The world's objects by name, as FinishBuild takes them: Rock and Tree have a scene object to
  // place, while Sign is flagged to stay out of the rooms and has none.
  static QdRoomObjectMap Objects() {
    QdRoomObjectMap kObjects;
    kObjects["Rock"].spObject = new NiNode;
    kObjects["Tree"].spObject = new NiNode;
    kObjects["Sign"].bExcludedFromRooms = true;
    return kObjects;
  }

  std::vector<NiPointer<NiGeneralEntity>> m_kEntities;
  NiPointer<QdPSRoomGroup> m_spGroup = new QdPSRoomGroup;
};

TEST_F(PortalRoomsTest, WithoutRoomsTheOutdoorRoomTakesEverything) {
  QdRoomObjectMap kWorld = Objects();
  m_spGroup->FinishBuild(kWorld);
  const QdRoomObjectMap& kOutdoor = m_spGroup->GetOutdoorRoom()->GetObjects();
  EXPECT_EQ(kOutdoor.size(), 2u);
  EXPECT_EQ(kOutdoor.count("Rock"), 1u);
  EXPECT_EQ(kOutdoor.count("Sign"), 0u);
  EXPECT_TRUE(kWorld.empty()) << "the rooms took what they hold; the excluded entry went too";
  EXPECT_TRUE(m_spGroup->GetOutdoorRoom()->ContainsPoint(NiPoint3(1e6f, -1e6f, 3)));
}

TEST_F(PortalRoomsTest, ARoomTakesItsObjectsAndItsWallsFaceInward) {
  NiGeneralEntity* pkRock = MakeEntity("Rock", "Object", NiPoint3(0, 0, 0));
  // A mirrored room is the same box.
  EXPECT_TRUE(m_spGroup->AddEntity(MakeRoom("Hall", NiPoint3(1000, 0, 0), pkRock, nullptr, -2.0f)));
  // The result tells whether the group claimed the entity; one that is neither a room nor a portal
  // is declined.
  EXPECT_FALSE(m_spGroup->AddEntity(pkRock));
  m_spGroup->Update(0.0f);
  QdPSRoom* pkHall = m_spGroup->FindRoomByName("Hall");
  ASSERT_NE(pkHall, nullptr);
  EXPECT_EQ(pkHall->GetWalls().GetSize(), 6u);
  EXPECT_TRUE(pkHall->ContainsPoint(NiPoint3(1000, 0, 0)));
  EXPECT_TRUE(pkHall->ContainsPoint(NiPoint3(1099, 99, -99)));  // half size 50, scale 2
  // The box spans 900 to 1100 on x, so 1101 is just past the wall. The origin would be inside only
  // if the room's translation were ignored.
  EXPECT_FALSE(pkHall->ContainsPoint(NiPoint3(1101, 0, 0)));
  EXPECT_FALSE(pkHall->ContainsPoint(NiPoint3(0, 0, 0)));

  QdRoomObjectMap kObjects = Objects();
  m_spGroup->FinishBuild(kObjects);
  EXPECT_TRUE(kObjects.empty());
  // Rock's entity stands at the origin, outside the hall, and still goes to it: the room's object
  // list decides, not the position. Tree is in no list and falls to the outdoor room.
  EXPECT_EQ(pkHall->GetObjects().size(), 1u);
  EXPECT_EQ(pkHall->GetObjects().count("Rock"), 1u);
  EXPECT_EQ(m_spGroup->GetOutdoorRoom()->GetObjects().size(), 1u);
  EXPECT_EQ(m_spGroup->GetOutdoorRoom()->GetObjects().count("Tree"), 1u);
}

TEST_F(PortalRoomsTest, PortalsLinkToTheirRoomsAndTheQueueStays) {
  NiGeneralEntity* pkOut = MakePortal("DoorOut", nullptr);
  // The target is an ordinary object that is never added as a room, so this portal has nothing to
  // link to. It is claimed and queued all the same.
  NiGeneralEntity* pkLost = MakePortal("Lost", MakeEntity("Nowhere", "Object", NiPoint3(0, 0, 0)));
  m_spGroup->AddEntity(MakeRoom("Hall", NiPoint3(0, 0, 0), nullptr, pkOut));
  EXPECT_TRUE(m_spGroup->AddEntity(pkOut));
  EXPECT_TRUE(m_spGroup->AddEntity(pkLost));
  // A portal without its plane builds nothing but is still claimed.
  NiGeneralEntity* pkBare = MakeEntity("Bare", "PS_PORTAL", NiPoint3(0, 0, 0));
  EXPECT_TRUE(m_spGroup->AddEntity(pkBare));
  // DoorOut and Lost are waiting; Bare was claimed but built no portal, so it is not counted.
  EXPECT_EQ(m_spGroup->GetPendingPortalCount(), 2u);

  QdRoomObjectMap kNone;
  m_spGroup->FinishBuild(kNone);
  QdPSRoom* pkHall = m_spGroup->FindRoomByName("Hall");
  ASSERT_EQ(pkHall->GetOutPortals().GetSize(), 1u);
  // Only DoorOut is in the hall's portal list, so the head of the list is that portal, and its
  // unset target must have become the outdoor room.
  NiPortal* pkPortal = pkHall->GetOutPortals().Get(pkHall->GetOutPortals().GetHeadPos());
  EXPECT_EQ(pkPortal->GetAdjoiner(), m_spGroup->GetOutdoorRoom());
  EXPECT_EQ(m_spGroup->GetPendingPortalCount(), 2u) << "the queue stays filled after connecting";
}

TEST_F(PortalRoomsTest, EnteringAnIndoorRoomIsNoticedInTheFirstFrame) {
  m_spGroup->AddEntity(MakeRoom("Hall", NiPoint3(0, 0, 0), nullptr, nullptr));
  m_spGroup->Update(0.0f);
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(500, 0, 0));
  spCamera->Update(0.0f);
  NiBound kAround;
  kAround.SetCenterAndRadius(NiPoint3(0, 0, 0), 10000.0f);
  m_spGroup->SetWorldBound(kAround);  // the group is in view
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, m_spGroup, &kVisible);
  EXPECT_EQ(m_spGroup->GetLastRoom(), m_spGroup->GetOutdoorRoom());
  // The hall reaches from -50 to 50, so the camera at 500 was outdoors and at 10 is inside. A
  // single Process call has to notice the change.
  spCamera->SetTranslate(NiPoint3(10, 0, 0));
  spCamera->Update(0.0f);
  kProcess.Process(spCamera, m_spGroup, &kVisible);
  EXPECT_EQ(m_spGroup->GetLastRoom(), m_spGroup->FindRoomByName("Hall"));
}

// The update level of detail: a camera at the origin looking along +x.
class RoomLodTest : public ::testing::Test {
 protected:
  RoomLodTest() {
    m_spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100000.0f, false));
    m_spCamera->Update(0.0f);
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
  }
  ~RoomLodTest() override {
    // The options are a process-wide singleton, so both values go back to 0 here; otherwise they
    // would carry over into later tests.
    QdOption::Instance().SetValue("GRAPHIC1", "WORLD_QUALITY", 0, nullptr);
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 0, nullptr);
  }

  // A child whose bound (radius 10) starts the distance away along x
  // (behind the camera for a negative distance); whether the room update
  // took it in.
  bool Updated(float fDistance, int32_t iQuality, bool bExempt = false) {
    QdOption::Instance().SetValue("GRAPHIC1", "WORLD_QUALITY", iQuality, nullptr);
    NiPointer<QdPSRoom> spRoom = new QdPSRoom;
    NiPointer<NiNode> spChild = new NiNode;
    // The distance is measured to the near edge of the bound, so the centre lies one radius
    // further out: 1200 gives 1210 and -1200 gives -1210.
    const float fCentre = fDistance < 0 ? fDistance - 10.0f : fDistance + 10.0f;
    NiBound kBound;
    kBound.SetCenterAndRadius(NiPoint3(fCentre, 0, 0), 10.0f);
    // The child has no geometry to derive a bound from, so it is set by hand and the child itself
    // is not updated beforehand.
    spChild->SetWorldBound(kBound);
    // A child carrying this extra data is updated even at -1200 behind the camera, where one
    // without it is skipped at quality 1.
    if (bExempt) spChild->AddExtraData(NiFixedString("USE_UPDATE_LOD"), new NiExtraData);
    spRoom->GetDynamicNode()->AttachChild(spChild);
    spRoom->UpdateRoom(*m_spCamera, 0.0f, true);
    // UpdateRoom leaves this extra data on a child it took in, so its presence is the answer. Room
    // and child are new on each call, so no mark is left from an earlier case.
    return spChild->GetExtraData(NiFixedString("UPDATED")) != nullptr;
  }

  NiPointer<NiCamera> m_spCamera = new NiCamera;
};

TEST_F(RoomLodTest, FarOrUnseenChildrenAreLeftAlone) {
  struct LodCase {
    float fDistance;
    int32_t iQuality;
    bool bExempt;
    bool bUpdated;
  };
  // Ahead of the camera the limit lies between 1200 and 1600 at quality 0 and beyond 1600 at
  // quality 1. Behind it, a child at 900 still passes at quality 0, while one at 1200 fails even
  // at quality 1, so being out of view matters only from some distance on.
  const LodCase akCases[] = {
      {1200, 0, false, true},  {1200, 1, false, true},   {1600, 0, false, false}, {1600, 1, false, true},
      {-1200, 1, false, false}, {-1200, 0, true, true},  {-900, 0, false, true},
  };
  for (const LodCase& kCase : akCases) {
    SCOPED_TRACE(testing::Message() << kCase.fDistance << " quality " << kCase.iQuality);
    EXPECT_EQ(Updated(kCase.fDistance, kCase.iQuality, kCase.bExempt), kCase.bUpdated);
  }
}

TEST_F(RoomLodTest, AChildLeavingTheRangeLosesItsMarkOnce) {
  NiPointer<QdPSRoom> spRoom = new QdPSRoom;
  NiPointer<NiNode> spChild = new NiNode;
  auto* pkShape = new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, nullptr, nullptr, nullptr, 0, 0,
                                 1, new uint16_t[3]{0, 1, 2});
  // Cleared so that the check after the child has left the range can tell whether an update
  // touched the flag.
  pkShape->MarkMaterialsDirtyDefault(false);
  spChild->AttachChild(pkShape);
  NiBound kBound;
  kBound.SetCenterAndRadius(NiPoint3(100, 0, 0), 10.0f);
  spChild->SetWorldBound(kBound);
  spRoom->GetDynamicNode()->AttachChild(spChild);
  spRoom->UpdateRoom(*m_spCamera, 0.0f, true);
  EXPECT_NE(spChild->GetExtraData(NiFixedString("UPDATED")), nullptr);
  // The room's bound is built from its children's; with a single child the radius stays that
  // child's 10.
  EXPECT_EQ(spRoom->GetWorldBound().m_fRadius, 10.0f);
  // Entering the range marks the geometry 0 and 1, leaving it 1 and 1; the
  // materials are left as they are.
  EXPECT_EQ(pkShape->GetMarkerA(), 0);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
  // The room writes 0 or 1 to this marker, so a 5 that survives the next update proves that
  // nothing was written.
  pkShape->SetMarkerA(5);
  spRoom->UpdateRoom(*m_spCamera, 0.0f, true);
  EXPECT_EQ(pkShape->GetMarkerA(), 5) << "a child already marked is not marked again";
  // Well past the range: at quality 0 a child at 1600 is already left out.
  kBound.SetCenterAndRadius(NiPoint3(5000, 0, 0), 10.0f);
  spChild->SetWorldBound(kBound);
  spRoom->UpdateRoom(*m_spCamera, 0.0f, true);
  EXPECT_EQ(spChild->GetExtraData(NiFixedString("UPDATED")), nullptr);
  EXPECT_EQ(pkShape->GetMarkerA(), 1);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
  EXPECT_FALSE(pkShape->GetDefaultMaterialFlag());
  // The child is still out of range and has already lost its mark, so this update has no change to
  // act on and the 5 must stay.
  pkShape->SetMarkerA(5);
  spRoom->UpdateRoom(*m_spCamera, 0.0f, true);
  EXPECT_EQ(spChild->GetExtraData(NiFixedString("UPDATED")), nullptr);
  EXPECT_EQ(pkShape->GetMarkerA(), 5) << "the mark goes once";
}

// Keeps the times it is updated at.
class RoomTimeRecorder : public NiTimeController {
 public:
  void Update(float fTime) override { m_kTimes.push_back(fTime); }
  // Accepts any target, so the recorder can be hung on a plain node.
  bool TargetIsRequiredType() const override { return true; }
  std::vector<float> m_kTimes;
};

TEST_F(RoomLodTest, TheDynamicNodesOwnControllersRunEachUpdate) {
  NiPointer<QdPSRoom> spRoom = new QdPSRoom;
  NiPointer<RoomTimeRecorder> spOwn = new RoomTimeRecorder;
  // Makes the recorder one of the dynamic node's own controllers, rather than one of a child's,
  // which the level of detail could skip.
  spOwn->SetTarget(spRoom->GetDynamicNode());
  // The last argument is false here and true in the other tests; the node's own controllers must
  // run regardless, once per update and with the time passed in.
  spRoom->UpdateRoom(*m_spCamera, 2.5f, false);
  spRoom->UpdateRoom(*m_spCamera, 3.0f, false);
  EXPECT_EQ(spOwn->m_kTimes, (std::vector<float>{2.5f, 3.0f}));
}

}  // namespace
