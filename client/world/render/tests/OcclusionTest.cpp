// Software occlusion: planar occluders found by name, their shadow planes
// from the camera, and the objects wholly behind them left out of the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/world/render/NiOcclusionCuller.h"
#include "client/world/render/PlanarOccluder.h"
#include "client/world/render/SWOcclusionCuller.h"
#include "client/world/render/SWPlanarOccluder.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

using Lumvexa::Renderer::OCuller::SW::OcclusionCuller;
using SWPlanar = Lumvexa::Renderer::OCuller::SW::PlanarOccluder;

// A square of side 2 in the plane z = fZ centred at (fX, 0), first vertices
// (-1,-1), (1,-1), (-1,1) about it: U = +x, V = +y, normal +z.
NiTriShape* OccluderSquare(const char* pcName, float fX = 0.0f, float fZ = 0.0f) {
  // Both triangles, 0-1-2 and 2-1-3, wind the same way: for the first, the edge along +x crossed
  // with the edge along +y gives +z.
  auto* pkVertices = new NiPoint3[4]{{fX - 1, -1, fZ}, {fX + 1, -1, fZ}, {fX - 1, 1, fZ}, {fX + 1, 1, fZ}};
  auto* pkShape = new NiTriShape(
      new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3}));
  pkShape->SetName(pcName);
  // Brings the world transform and bound up to date, since an occluder works in world space. The
  // shape is returned without an owner, so the caller attaches it to a node or puts it in an
  // NiPointer.
  pkShape->Update(0.0f);
  return pkShape;
}

NiBound Sphere(float x, float y, float z, float r) {
  NiBound kBound;
  kBound.SetCenterAndRadius(NiPoint3(x, y, z), r);
  return kBound;
}

// Placed at the point, looking along the direction (with the given up).
NiCamera* CameraAt(const NiPoint3& kAt, const NiPoint3& kLook, const NiPoint3& kUp, bool bOrthographic = false) {
  // The columns are view direction, up and right. Looking along (0,0,-1) with up (0,1,0), the
  // cross product gives right = (1,0,0). The two vectors passed in must be perpendicular and of
  // unit length, or the matrix is no rotation.
  auto* pkCamera = new NiCamera;
  NiMatrix3 kRotate;
  kRotate.SetCol(0, kLook);
  kRotate.SetCol(1, kUp);
  kRotate.SetCol(2, kLook.Cross(kUp));
  pkCamera->SetRotate(kRotate);
  pkCamera->SetTranslate(kAt);
  // Half a unit to each side at distance 1, so a perspective view reaches 5 units to each side at
  // distance 10; an orthographic one stays half a unit wide at any depth.
  pkCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, bOrthographic));
  pkCamera->Update(0.0f);
  return pkCamera;
}

// From 10 above the wall the shadow widens with depth: at z = -5, 15 from the camera, the half
// width of 1 has grown to 1.5. The sphere of radius 0.5 on the axis fits inside, the one at x = 5
// lies outside, and the one of radius 5 sticks out.
TEST(OcclusionTest, TheShadowPlanesHideSpheresWhollyBehindTheRectangle) {
  NiPointer<NiTriShape> spWall = OccluderSquare("wall");
  NiPointer<SWPlanar> spOccluder = new SWPlanar(spWall);
  NiPointer<NiCamera> spAbove = CameraAt({0, 0, 10}, {0, 0, -1}, {0, 1, 0});
  spOccluder->Update(*spAbove);
  // Side 1 means that the camera is on the side the normal points to; 0 means that the occluder is
  // idle.
  EXPECT_EQ(spOccluder->GetSide(), 1);
  EXPECT_EQ(spOccluder->GetPlane().kNormal, NiPoint3(0, 0, 1));
  EXPECT_TRUE(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, -5, 0.5f)));
  EXPECT_FALSE(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, 0.2f, 0.5f))) << "reaches the camera's side";
  EXPECT_FALSE(spOccluder->IsOccluded(*spAbove, Sphere(5, 0, -5, 0.5f)));
  EXPECT_FALSE(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, -5, 5.0f))) << "wider than the shadow";

  // A camera in the plane, or looking along it, makes the occluder idle.
  NiPointer<NiCamera> spInPlane = CameraAt({5, 0, 0}, {-1, 0, 0}, {0, 0, 1});
  spOccluder->Update(*spInPlane);
  EXPECT_EQ(spOccluder->GetSide(), 0);
  // This camera is 3 units off the plane, but its view direction is at right angles to the normal,
  // which alone is enough to idle the occluder. The sphere straight behind the wall is therefore
  // kept.
  NiPointer<NiCamera> spAlong = CameraAt({0, 0, 3}, {0, 1, 0}, {0, 0, 1});
  spOccluder->Update(*spAlong);
  EXPECT_EQ(spOccluder->GetSide(), 0);
  EXPECT_FALSE(spOccluder->IsOccluded(*spAlong, Sphere(0, 0, -5, 0.5f)));

  // An orthographic camera's shadow planes run along its view direction.
  NiPointer<NiCamera> spOrtho = CameraAt({0, 0, 10}, {0, 0, -1}, {0, 1, 0}, true);
  spOccluder->Update(*spOrtho);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(spOccluder->GetEdgePlane(i).kNormal.z, 0.0f) << i;
  // Parallel planes do not widen, so 50 units behind the wall the limit is still 1: 0.4 + 0.5 =
  // 0.9 fits, while 0.8 + 0.5 = 1.3 does not.
  EXPECT_TRUE(spOccluder->IsOccluded(*spOrtho, Sphere(0.4f, 0.4f, -50, 0.5f)));
  EXPECT_FALSE(spOccluder->IsOccluded(*spOrtho, Sphere(0.8f, 0, -50, 0.5f)));

  // It follows its geometry.
  spWall->SetTranslate(NiPoint3(0, 0, -20));
  // The shape's world transform has to be updated before the occluder reads it. The plane constant
  // is the normal times a point of the plane, here 1 x -20.
  spWall->Update(0.0f);
  spOccluder->Update(*spAbove);
  EXPECT_FLOAT_EQ(spOccluder->GetPlane().fConstant, -20.0f);
}

TEST(OcclusionTest, TheCullerFindsOccludersByNameAndLeavesHiddenObjectsOut) {
  NiPointer<NiNode> spRoot = new NiNode;
  // A node named as an occluder lends that role to the shapes directly below it, whatever their
  // names, but not to those below a further node. The floor qualifies by its own name, which makes
  // two in all.
  auto* pkWallNode = new NiNode;
  pkWallNode->SetName("WallOccluder");
  pkWallNode->AttachChild(OccluderSquare("plain wall"));
  auto* pkBelowWall = new NiNode;
  pkBelowWall->SetName("Other");
  pkBelowWall->AttachChild(OccluderSquare("not an occluder", 10.0f));
  pkWallNode->AttachChild(pkBelowWall);
  spRoot->AttachChild(pkWallNode);
  spRoot->AttachChild(OccluderSquare("PlanarOccluder floor", 20.0f, -30.0f));
  NiTriShape* pkHidden = rendertest::PlainTriangle("hidden", -0.2f, -5.0f);
  NiTriShape* pkSeen = rendertest::PlainTriangle("seen", 3.0f, -5.0f);
  spRoot->AttachChild(pkHidden);
  spRoot->AttachChild(pkSeen);
  spRoot->Update(0.0f);

  OcclusionCuller kCuller;
  kCuller.FindOccluders(spRoot, false);
  EXPECT_EQ(kCuller.GetOccluders().size(), 2u);
  NiPointer<NiCamera> spCamera = CameraAt({0, 0, 10}, {0, 0, -1}, {0, 1, 0});
  // Twice as wide as the helper's view: at z = -5 it reaches 15 units to each side, so a missing
  // triangle is the occluder's doing and not the frustum's.
  spCamera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 100.0f, false));
  spCamera->Update(0.0f);
  NiVisibleArray kVisible;
  kCuller.Process(spCamera, spRoot, &kVisible);
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < kVisible.GetCount(); ++i) kNames.emplace_back(static_cast<const char*>(kVisible.GetAt(i).GetName()));
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "hidden"), 0);
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "seen"), 1);
  // An occluder does not hide its own geometry: the wall is still drawn.
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "plain wall"), 1);

  // The client's occlusion switch belongs to the application's culler: the
  // software culler asks its occluders whatever it says.
  ClientSwitches().bOcclusionCulling = false;
  NiVisibleArray kPlain;
  kCuller.Process(spCamera, spRoot, &kPlain);
  // The switch is shared by the whole program, so it is turned on again right after the pass,
  // before anything is checked.
  ClientSwitches().bOcclusionCulling = true;
  bool bHiddenDrawn = false;
  for (uint32_t i = 0; i < kPlain.GetCount(); ++i)
    bHiddenDrawn = bHiddenDrawn || std::string(kPlain.GetAt(i).GetName()) == "hidden";
  EXPECT_FALSE(bHiddenDrawn);
  kCuller.RemoveAll();
  EXPECT_TRUE(kCuller.GetOccluders().empty());
}

TEST(OcclusionTest, TheGroupOccluderTestsTheSilhouetteAgainstItsRectangle) {
  NiPointer<NiTriShape> spWall = OccluderSquare("wall");
  NiPointer<PlanarOccluder> spOccluder = new PlanarOccluder(spWall);
  // Half the diagonal of a square of side 2.
  EXPECT_FLOAT_EQ(spOccluder->GetBound().m_fRadius, std::sqrt(2.0f));
  NiPointer<NiCamera> spAbove = CameraAt({0, 0, 10}, {0, 0, -1}, {0, 1, 0});
  spOccluder->Update(*spAbove);
  EXPECT_TRUE(spOccluder->IsActive());
  EXPECT_NE(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, -5, 0.5f)), 0);
  EXPECT_EQ(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, -5, 3.0f)), 0);
  EXPECT_EQ(spOccluder->IsOccluded(*spAbove, Sphere(0, 0, 0.1f, 0.5f)), 0);
  // A silhouette ray within 0.001 of the plane's direction counts as hidden.
  EXPECT_TRUE(spOccluder->IsPointOccluded(*spAbove, NiPoint3(50, 0, 10.0005f)));

  // Same place, opposite direction: the wall is now behind the camera, so the occluder is switched
  // off for this view and hides nothing.
  NiPointer<NiCamera> spAway = CameraAt({0, 0, 10}, {0, 0, 1}, {0, 1, 0});
  spOccluder->Update(*spAway);
  EXPECT_FALSE(spOccluder->IsActive()) << "out of the view";
  EXPECT_EQ(spOccluder->IsOccluded(*spAway, Sphere(0, 0, -5, 0.5f)), 0);

  // A further piece beside it widens the rectangle; the plane stays.
  NiPointer<NiTriShape> spMore = OccluderSquare("more", 2.0f);
  // The first square covers x from -1 to 1 and the second from 1 to 3, together -1 to 3: half
  // width 2 about x = 1. The height does not change.
  EXPECT_TRUE(spOccluder->Merge(spMore));
  EXPECT_FLOAT_EQ(spOccluder->GetHalfU(), 2.0f);
  EXPECT_FLOAT_EQ(spOccluder->GetHalfV(), 1.0f);
  EXPECT_EQ(spOccluder->GetBound().m_kCenter, NiPoint3(1, 0, 0));
  // Needed after the merge, because the last update was for the camera looking away and left the
  // occluder inactive. The sphere at x = 2 is seen through the plane at about x = 1.33, which the
  // first square alone would not cover.
  spOccluder->Update(*spAbove);
  EXPECT_NE(spOccluder->IsOccluded(*spAbove, Sphere(2, 0, -5, 0.5f)), 0);

  // Three vertices on one line give no plane: nothing is hidden.
  auto* pkLine = new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // The edges run along the same line, so their cross product is zero and there is no normal to
  // build a plane from.
  NiPointer<NiTriShape> spFlat =
      new NiTriShape(new NiTriShapeData(3, pkLine, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  spFlat->Update(0.0f);
  NiPointer<PlanarOccluder> spNone = new PlanarOccluder(spFlat);
  spNone->Update(*spAbove);
  EXPECT_EQ(spNone->IsOccluded(*spAbove, Sphere(1, 0, -5, 0.1f)), 0);
}

// The group travels as integer extra data, and the culler finds it by this exact key. Set on a
// node, it holds for the shapes below until a deeper node sets its own.
void SetCullingGroup(NiAVObject& kObject, int32_t iGroup) {
  auto* pkGroup = new NiIntegerExtraData;
  pkGroup->SetValue(iGroup);
  kObject.AddExtraData("OCCLUSION_CULLING_GROUP", pkGroup);
}

// Starts from an empty array on each call, so the names of one pass never mix with those of
// another.
std::vector<std::string> VisibleNames(NiCullingProcess& kCuller, const NiCamera* pkCamera, NiAVObject* pkScene) {
  NiVisibleArray kVisible;
  kCuller.Process(pkCamera, pkScene, &kVisible);
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < kVisible.GetCount(); ++i) kNames.emplace_back(static_cast<const char*>(kVisible.GetAt(i).GetName()));
  return kNames;
}

TEST(OcclusionTest, TheApplicationCullerGathersOccludersByGroupAndLeavesHiddenObjectsOut) {
  // Group 3 on a node: its two pieces side by side make one occluder two
  // squares wide; a child node of its own group 5 makes another; pieces of
  // no group each make their own.
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkGroup = new NiNode;
  SetCullingGroup(*pkGroup, 3);
  pkGroup->AttachChild(OccluderSquare("PlanarOccluder a"));
  pkGroup->AttachChild(OccluderSquare("PlanarOccluder b", 2.0f));
  auto* pkOther = new NiNode;
  SetCullingGroup(*pkOther, 5);
  pkOther->AttachChild(OccluderSquare("PlanarOccluder c", 20.0f));
  pkGroup->AttachChild(pkOther);
  spRoot->AttachChild(pkGroup);
  // These two squares also touch, yet without a group they are not joined. With groups 3 and 5
  // that makes four occluders.
  auto* pkWalls = new NiNode;
  pkWalls->SetName("WallOccluder");
  pkWalls->AttachChild(OccluderSquare("plain wall", 40.0f));
  pkWalls->AttachChild(OccluderSquare("plain wall too", 42.0f));
  // An unnamed node in between is enough to end the reach of the name above it.
  auto* pkBelowWalls = new NiNode;
  pkBelowWalls->AttachChild(OccluderSquare("not an occluder", 60.0f));
  pkWalls->AttachChild(pkBelowWalls);
  spRoot->AttachChild(pkWalls);
  NiTriShape* pkHidden = rendertest::PlainTriangle("hidden", 0.5f, -5.0f);
  NiTriShape* pkSeen = rendertest::PlainTriangle("seen", 5.0f, -5.0f);
  spRoot->AttachChild(pkHidden);
  spRoot->AttachChild(pkSeen);
  spRoot->Update(0.0f);

  NiOcclusionCuller kCuller;
  kCuller.FindOccluders(spRoot);
  const std::vector<NiPointer<Occluder>>& kOccluders = kCuller.GetOccluders();
  // Stops the test here if the count is wrong, because the lines below index the list. Its order
  // follows the walk through the tree.
  ASSERT_EQ(kOccluders.size(), 4u);
  EXPECT_EQ(kOccluders[0]->GetCullingGroup(), 3);
  EXPECT_FLOAT_EQ(static_cast<PlanarOccluder*>(static_cast<Occluder*>(kOccluders[0]))->GetHalfU(), 2.0f) << "the second piece taken in";
  EXPECT_EQ(kOccluders[1]->GetCullingGroup(), 5);
  EXPECT_EQ(kOccluders[2]->GetCullingGroup(), -1);
  EXPECT_EQ(kOccluders[3]->GetCullingGroup(), -1) << "no group is shared by none";
  // The lookup returns the stored occluder itself. Two occluders carry -1, but that value means no
  // group and matches nothing, just like the unused 7.
  EXPECT_EQ(kCuller.FindOccluder(5), kOccluders[1]);
  EXPECT_EQ(kCuller.FindOccluder(-1), nullptr);
  EXPECT_EQ(kCuller.FindOccluder(7), nullptr);

  NiPointer<NiCamera> spCamera = CameraAt({0, 0, 10}, {0, 0, -1}, {0, 1, 0});
  spCamera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 100.0f, false));
  spCamera->Update(0.0f);
  std::vector<std::string> kNames = VisibleNames(kCuller, spCamera, spRoot);
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "hidden"), 0) << "behind the two pieces together, neither alone";
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "seen"), 1);

  // Switched off, the culler hides nothing.
  ClientSwitches().bOcclusionCulling = false;
  // With the switch off this is the full list of what the camera sees; its size is the yardstick
  // for the pass without occluders below.
  kNames = VisibleNames(kCuller, spCamera, spRoot);
  ClientSwitches().bOcclusionCulling = true;
  EXPECT_EQ(std::count(kNames.begin(), kNames.end(), "hidden"), 1);

  kCuller.RemoveAll();
  EXPECT_TRUE(kCuller.GetOccluders().empty());
  EXPECT_EQ(VisibleNames(kCuller, spCamera, spRoot).size(), kNames.size()) << "without occluders nothing is left out";
  // A null scene is accepted and simply yields no occluders.
  kCuller.FindOccluders(nullptr);
  EXPECT_TRUE(kCuller.GetOccluders().empty());
}

}  // namespace
