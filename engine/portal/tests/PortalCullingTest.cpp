#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/portal/NiRoomGroup.h"
#include "engine/portal/NiRoomWall.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

// A small named geometry whose world bound is a sphere about the point.
NiPointer<NiTriShape> Ball(const char* pcName, const NiPoint3& kAt, float fRadius = 0.1f) {
  auto* pkVertices = new NiPoint3[2]{NiPoint3(-fRadius, 0, 0), NiPoint3(fRadius, 0, 0)};
  NiPointer<NiTriShape> spShape = new NiTriShape(2, pkVertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  spShape->SetName(pcName);
  spShape->SetTranslate(kAt);
  return spShape;
}

// Looks along +x with the sideways extents +-1 at distance 1.
NiPointer<NiCamera> Camera(const NiPoint3& kAt) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 1, 100, false));
  spCamera->SetTranslate(kAt);
  spCamera->Update(0.0f);
  return spCamera;
}

std::vector<std::string> Names(const NiVisibleArray& kArray) {
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) kNames.emplace_back(kArray.GetAt(i).GetName());
  std::sort(kNames.begin(), kNames.end());
  return kNames;
}

void AddWall(NiRoom& kRoom, const NiPoint3& kNormal, float fConstant) {
  auto* pkWall = new NiRoomWall;
  pkWall->m_kModelPlane = NiPlane(kNormal, fConstant);
  kRoom.GetWalls().SetAtGrow(kRoom.GetWalls().GetSize(), pkWall);
}

// A rectangle in the plane x = 5 from (y0, z0) to (y1, z1), facing -x.
NiPointer<NiPortal> Window(float fY0, float fY1, float fZ0, float fZ1, NiAVObject* pkAdjoiner) {
  const NiPoint3 akCorners[4] = {NiPoint3(5, fY0, fZ0), NiPoint3(5, fY0, fZ1), NiPoint3(5, fY1, fZ1),
                                 NiPoint3(5, fY1, fZ0)};
  return new NiPortal(4, akCorners, pkAdjoiner, true);
}

// Room A (x from -5 to 5) looks through windows at x = 5 into room B (x >= 5).
struct House {
  NiPointer<NiRoomGroup> spGroup = new NiRoomGroup;
  NiPointer<NiRoom> spA = new NiRoom, spB = new NiRoom;
  NiPointer<NiPortal> spLow, spHigh;

  House() {
    AddWall(*spA, NiPoint3(1, 0, 0), -5.0f);
    AddWall(*spA, NiPoint3(-1, 0, 0), -5.0f);
    AddWall(*spB, NiPoint3(1, 0, 0), 5.0f);
    spLow = Window(-1, 1, -1, 1, spB);
    spHigh = Window(2, 4, -1, 1, spB);
    spA->AttachOutPortal(spLow);
    spA->AttachOutPortal(spHigh);
    spA->AttachFixture(Ball("a chair", NiPoint3(3, 0, 0)));
    spB->AttachInPortal(spLow);
    spB->AttachFixture(Ball("b through the low window", NiPoint3(8, 0, 0)));
    spB->AttachFixture(Ball("b through the high window", NiPoint3(8, 5, 0)));
    spB->AttachFixture(Ball("b through both", NiPoint3(8, 2.4f, 0), 0.9f));
    spB->AttachFixture(Ball("b hidden by the wall", NiPoint3(8, -5, 0)));
    spGroup->AttachRoom(spA);
    spGroup->AttachRoom(spB);
  }

  std::vector<std::string> Visible(const NiPoint3& kCameraAt) {
    spGroup->Update(0.0f);
    NiPointer<NiCamera> spCamera = Camera(kCameraAt);
    NiVisibleArray kVisible;
    NiCullingProcess kProcess(&kVisible);
    kProcess.Process(spCamera, spGroup, nullptr);
    return Names(kVisible);
  }
};

}  // namespace

TEST(NiPortalCulling, RoomsAreSeenThroughTheirPortalsOnce) {
  House kHouse;
  EXPECT_EQ(kHouse.Visible(NiPoint3(0, 0, 0)),
            (std::vector<std::string>{"a chair", "b through both", "b through the high window",
                                      "b through the low window"}));
  EXPECT_EQ(kHouse.spGroup->GetLastRoom(), kHouse.spA);
  // The in-portal closed for the walk is open again.
  EXPECT_TRUE(kHouse.spLow->GetActive());

  kHouse.spHigh->SetActive(false);
  EXPECT_EQ(kHouse.Visible(NiPoint3(0, 0, 0)),
            (std::vector<std::string>{"a chair", "b through both", "b through the low window"}));
  kHouse.spLow->SetAdjoiner(nullptr);
  EXPECT_EQ(kHouse.Visible(NiPoint3(0, 0, 0)), std::vector<std::string>{"a chair"});
}

TEST(NiPortalCulling, OutsideEveryRoom) {
  House kHouse;
  kHouse.spB->GetWalls().GetAt(0)->m_kModelPlane = NiPlane(NiPoint3(1, 0, 0), 50.0f);  // B now starts at x = 50
  EXPECT_FALSE(kHouse.Visible(NiPoint3(0, 0, 0)).empty());
  // Without a shell the last room is culled with the calling process.
  EXPECT_EQ(kHouse.Visible(NiPoint3(-8, 0, 0)).front(), "a chair");
  EXPECT_EQ(kHouse.spGroup->GetLastRoom(), kHouse.spA);
  // With a shell only the shell is culled, and the last room is forgotten.
  kHouse.spGroup->SetShell(Ball("shell", NiPoint3(2, 0, 0)));
  EXPECT_EQ(kHouse.Visible(NiPoint3(-8, 0, 0)), std::vector<std::string>{"shell"});
  EXPECT_EQ(kHouse.spGroup->GetLastRoom(), nullptr);
  // No shell and no last room: nothing.
  kHouse.spGroup->DetachShell();
  EXPECT_TRUE(kHouse.Visible(NiPoint3(-8, 0, 0)).empty());
}

TEST(NiPortal, FrustumThroughTheOutline) {
  NiPointer<NiPortal> spWindow = Window(-1, 1, -0.5f, 0.5f, nullptr);
  spWindow->Update(0.0f);
  NiViewFrustum kFrustum(9, 9, 9, 9, 9, 9, false);
  ASSERT_TRUE(spWindow->ComputeFrustum(*Camera(NiPoint3(0, 0, 0)), kFrustum));
  EXPECT_FLOAT_EQ(kFrustum.m_fLeft, -0.1f);
  EXPECT_FLOAT_EQ(kFrustum.m_fRight, 0.1f);
  EXPECT_FLOAT_EQ(kFrustum.m_fBottom, -0.2f);
  EXPECT_FLOAT_EQ(kFrustum.m_fTop, 0.2f);
  EXPECT_EQ(kFrustum.m_fFar, 100.0f);

  // From behind the facing side: no view, the frustum untouched.
  NiViewFrustum kUntouched(9, 9, 9, 9, 9, 9, false);
  EXPECT_FALSE(spWindow->ComputeFrustum(*Camera(NiPoint3(7, 0, 0)), kUntouched));
  EXPECT_EQ(kUntouched.m_fLeft, 9.0f);

  // Touching the frustum's edge only: the camera's frustum, no view.
  NiPointer<NiPortal> spEdge = Window(5, 6, -1, 1, nullptr);
  spEdge->Update(0.0f);
  EXPECT_FALSE(spEdge->ComputeFrustum(*Camera(NiPoint3(0, 0, 0)), kFrustum));
  EXPECT_EQ(kFrustum.m_fTop, 1.0f);

  // Partly behind the camera: the crossings at the near depth widen the view
  // to the frustum's edges.
  const NiPoint3 akAcross[4] = {NiPoint3(-1, 0.5f, -0.5f), NiPoint3(3, 0.5f, -0.5f), NiPoint3(3, 0.5f, 0.5f),
                                NiPoint3(-1, 0.5f, 0.5f)};
  NiPointer<NiPortal> spAcross = new NiPortal(4, akAcross, nullptr, true);
  spAcross->Update(0.0f);
  ASSERT_TRUE(spAcross->ComputeFrustum(*Camera(NiPoint3(0, 0, 0)), kFrustum));
  EXPECT_EQ(kFrustum.m_fLeft, -1.0f);
  EXPECT_EQ(kFrustum.m_fRight, 1.0f);
  EXPECT_EQ(kFrustum.m_fTop, 1.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fBottom, 0.5f / 3.0f);
}

TEST(NiPortal, OrthographicOutlinesAreNotDivided) {
  NiPointer<NiPortal> spWindow = Window(-0.5f, 0.5f, -0.25f, 0.25f, nullptr);
  spWindow->Update(0.0f);
  NiPointer<NiCamera> spCamera = Camera(NiPoint3(0, 0, 0));
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 1, 100, true));
  NiViewFrustum kFrustum;
  ASSERT_TRUE(spWindow->ComputeFrustum(*spCamera, kFrustum));
  EXPECT_EQ(kFrustum.m_fLeft, -0.25f);
  EXPECT_EQ(kFrustum.m_fTop, 0.5f);
  EXPECT_TRUE(kFrustum.GetOrthographic());
}

TEST(NiPortalCulling, ARoomOutsideTheViewCollectsNothing) {
  House kHouse;
  // The camera stands in room A looking away from everything in it.
  NiPointer<NiCamera> spCamera = Camera(NiPoint3(-4, 0, 0));
  NiMatrix3 kBack;
  kBack.SetRotationAboutZ(3.1415927f);
  spCamera->SetRotate(kBack);
  spCamera->Update(0.0f);
  kHouse.spGroup->Update(0.0f);
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, kHouse.spGroup, nullptr);
  EXPECT_EQ(kVisible.GetCount(), 0u);
}
