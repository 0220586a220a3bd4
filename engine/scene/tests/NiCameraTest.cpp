/*
 * Checks how a camera turns its transform, frustum and viewport into projections, look-at
 * rotations, near and far distances, screen extents and picking rays, and how it is cloned and
 * streamed. Many of the numbers rest on the default frustum, which reaches 0.5 to each side at
 * distance 1: a clip coordinate is then the sideways offset divided by half the depth. A camera
 * moved with SetTranslate is updated before use, because the view follows the world transform. The
 * stream tests build their blocks by version with CameraPart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/system/tests/MathTestSupport.h"

namespace {

using scenetest::PutF32;
using scenetest::Sphere;

// The largest finite float, which the camera hands back where a division by a depth of zero leaves
// no usable value.
constexpr float LARGEST_FLOAT = 3.402823466e38f;

// A camera at the origin looking along x, up along y, right along z.
NiPointer<NiCamera> Camera(const NiViewFrustum& kFrustum = NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2.0f, false)) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetViewFrustum(kFrustum);
  spCamera->Update(0.0f);
  return spCamera;
}

TEST(NiCamera, StartsWithItsDefaults) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  const NiViewFrustum& f = spCamera->GetViewFrustum();
  EXPECT_EQ(f.m_fLeft, -0.5f);
  EXPECT_EQ(f.m_fRight, 0.5f);
  EXPECT_EQ(f.m_fTop, 0.5f);
  EXPECT_EQ(f.m_fBottom, -0.5f);
  EXPECT_EQ(f.m_fNear, 1.0f);
  EXPECT_EQ(f.m_fFar, 2.0f);
  EXPECT_FALSE(f.m_bOrtho);
  EXPECT_EQ(spCamera->GetViewPort(), NiViewport(0.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(spCamera->GetMinNearPlaneDist(), 0.1f);
  EXPECT_EQ(spCamera->GetMaxFarNearRatio(), 10000.0f);
  EXPECT_EQ(spCamera->GetLODAdjust(), 1.0f);
  EXPECT_EQ(spCamera->GetWorldBound().m_fRadius, 0.0f);
  auto kLines = scenetest::DebugLines(*spCamera);
  auto kAt = std::find(kLines.begin(), kLines.end(), "--- NiCamera ---");
  ASSERT_LE(kAt + 8, kLines.end());
  EXPECT_EQ(*(kAt + 1), "m_kViewFrustum = (N=1,F=2,L=-0.5,R=0.5,T=0.5,B=-0.5,O=0)");
  EXPECT_EQ(*(kAt + 2), "m_kPort = (L=0,R=1,T=1,B=0)");
  EXPECT_EQ(*(kAt + 3), "m_kWorldDir = (1,0,0)");
  EXPECT_EQ(*(kAt + 6), "m_fMinNearPlaneDist = 0.1");
  EXPECT_EQ(*(kAt + 7), "m_fMaxFarNearRatio = 10000");
}

TEST(NiCamera, TheNearPlaneKeepsItsLimits) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  // Near is raised to the larger of the minimum distance and far divided by the maximum ratio.
  // Here both are 0.1 (1000 / 10000), so 0.01 becomes 0.1.
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 0.01f, 1000.0f, false));
  EXPECT_EQ(spCamera->GetViewFrustum().m_fNear, 0.1f);
  // 5000 / 10000 is 0.5, above the minimum of 0.1, so this time the ratio decides.
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 0.05f, 5000.0f, false));
  EXPECT_EQ(spCamera->GetViewFrustum().m_fNear, 0.5f);
  // Already beyond both limits, so the value is kept.
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 3.0f, 5000.0f, false));
  EXPECT_EQ(spCamera->GetViewFrustum().m_fNear, 3.0f);
}

TEST(NiCamera, ProjectsWorldPointsThroughTheFrustumIntoTheViewport) {
  NiPointer<NiCamera> spCamera = Camera();
  spCamera->SetTranslate(NiPoint3(10, 0, 0));
  spCamera->Update(0.0f);
  float fX = 0, fY = 0, fDepth = 0;
  // Two units ahead, a quarter to the right and half up: clip (0.25, 0.5).
  ASSERT_TRUE(spCamera->ProjectWorldPointDepth(NiPoint3(12, 0.5f, 0.25f), fX, fY, fDepth));
  // Clip space runs from -1 to 1 and the viewport from 0 to 1: (0.25 + 1) / 2 = 0.625 and (0.5 +
  // 1) / 2 = 0.75.
  EXPECT_FLOAT_EQ(fX, 0.625f);
  EXPECT_FLOAT_EQ(fY, 0.75f);
  EXPECT_FLOAT_EQ(fDepth, 1.0f);
  ASSERT_TRUE(spCamera->ProjectWorldPointDepth(NiPoint3(11, 0, 0), fX, fY, fDepth));
  EXPECT_FLOAT_EQ(fDepth, 0.0f);
  ASSERT_TRUE(spCamera->ProjectWorldPointDepth(NiPoint3(11.5f, 0, 0), fX, fY, fDepth));
  // Perspective depth is not linear. Halfway between near 1 and far 2 it is 2 * (1.5 - 1) / (1.5 *
  // (2 - 1)) = 2/3.
  EXPECT_FLOAT_EQ(fDepth, 2.0f / 3.0f);

  // Outside the viewport: coordinates all the same, but false.
  EXPECT_FALSE(spCamera->ProjectWorldPoint(NiPoint3(11, 2, 0), fX, fY));
  EXPECT_FLOAT_EQ(fX, 0.5f);
  // At depth 1 the clip height is 2 / 0.5 = 4, which maps to (4 + 1) / 2 = 2.5.
  EXPECT_FLOAT_EQ(fY, 2.5f);

  // On the eye plane there is no projection.
  EXPECT_FALSE(spCamera->ProjectWorldPointDepth(NiPoint3(10, 5, 5), fX, fY, fDepth));
  EXPECT_EQ(fX, LARGEST_FLOAT);
  EXPECT_EQ(fY, LARGEST_FLOAT);
  EXPECT_EQ(fDepth, LARGEST_FLOAT);

  // The viewport maps clip space onto its part of the target.
  spCamera->SetViewPort(NiViewport(0.5f, 1.0f, 1.0f, 0.5f));
  ASSERT_TRUE(spCamera->ProjectWorldPoint(NiPoint3(12, 0.5f, 0.25f), fX, fY));
  // The earlier results scaled into the upper right quarter: 0.5 + 0.625 * 0.5 and 0.5 + 0.75 *
  // 0.5.
  EXPECT_FLOAT_EQ(fX, 0.8125f);
  EXPECT_FLOAT_EQ(fY, 0.875f);
}

TEST(NiCamera, OrthographicFrustumsMapUnitsLinearly) {
  NiPointer<NiCamera> spCamera = Camera(NiViewFrustum(0, 800, 600, 0, 1, 100, true));
  // Starting from -1 shows that the zeros expected below are written by the call.
  float fX = -1, fY = -1, fDepth = -1;
  ASSERT_TRUE(spCamera->ProjectWorldPointDepth(NiPoint3(1, 0, 0), fX, fY, fDepth));
  EXPECT_FLOAT_EQ(fX, 0.0f);
  EXPECT_FLOAT_EQ(fY, 0.0f);
  EXPECT_FLOAT_EQ(fDepth, 0.0f);
  // World z is the camera's right, so 800 of 800 gives 1 and 300 of 600 gives 0.5, with no
  // shrinking by distance. Depth is linear here: (100 - 1) / 99 = 1.
  ASSERT_TRUE(spCamera->ProjectWorldPointDepth(NiPoint3(100, 300, 800), fX, fY, fDepth));
  EXPECT_FLOAT_EQ(fX, 1.0f);
  EXPECT_FLOAT_EQ(fY, 0.5f);
  EXPECT_FLOAT_EQ(fDepth, 1.0f);
}

TEST(NiCamera, LooksAtPointsUnlessUpLiesAlongTheSight) {
  NiPointer<NiCamera> spCamera = Camera();
  ASSERT_TRUE(spCamera->LookAtWorldPoint(NiPoint3(0, 0, -5), NiPoint3(0, 1, 0)));
  EXPECT_TRUE(PointNear(spCamera->GetWorldDirection(), NiPoint3(0, 0, -1), 1e-6f));
  EXPECT_TRUE(PointNear(spCamera->GetWorldUpVector(), NiPoint3(0, 1, 0), 1e-6f));
  // Right is direction cross up: (0, 0, -1) x (0, 1, 0) = (1, 0, 0).
  EXPECT_TRUE(PointNear(spCamera->GetWorldRightVector(), NiPoint3(1, 0, 0), 1e-6f));
  float fX, fY;
  // No Update has run since the turn, so the call itself must have renewed the projection. Under
  // the new direction the point lies 1.5 ahead, between near and far.
  EXPECT_TRUE(spCamera->ProjectWorldPoint(NiPoint3(0, 0, -1.5f), fX, fY));

  NiMatrix3 kBefore = spCamera->GetRotate();
  // An up vector along the sight leaves the roll undecided, and a target at the eye gives no
  // direction at all. Both calls fail and must leave the rotation as it was.
  EXPECT_FALSE(spCamera->LookAtWorldPoint(NiPoint3(0, 0, -5), NiPoint3(0, 0, 1)));
  EXPECT_FALSE(spCamera->LookAtWorldPoint(NiPoint3(0, 0, 0), NiPoint3(0, 1, 0)));
  EXPECT_EQ(spCamera->GetRotate(), kBefore);

  // Under a turned parent the local rotation undoes the parent's turn.
  NiPointer<NiNode> spParent = new NiNode;
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutY(0.7f);
  spParent->SetRotate(kTurn);
  spParent->AttachChild(spCamera);
  spParent->Update(0.0f);
  ASSERT_TRUE(spCamera->LookAtWorldPoint(NiPoint3(0, 0, -5), NiPoint3(0, 1, 0)));
  EXPECT_TRUE(PointNear(spCamera->GetWorldDirection(), NiPoint3(0, 0, -1), 1e-5f));
}

TEST(NiCamera, FitsNearAndFarAroundASphereAheadOfIt) {
  NiPointer<NiCamera> spCamera = Camera();
  ASSERT_TRUE(spCamera->FitNearAndFarToBound(Sphere(NiPoint3(10, 3, 0), 2)));
  // Only the distance along the view counts: the centre is 10 ahead, giving 10 + 2 and 10 - 2. The
  // 3 units upward play no part.
  EXPECT_EQ(spCamera->GetViewFrustum().m_fFar, 12.0f);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fNear, 8.0f);
  // 1 - 2 would put the near plane behind the eye, so near stops at its minimum of 0.1, while far
  // becomes 1 + 2 = 3.
  ASSERT_TRUE(spCamera->FitNearAndFarToBound(Sphere(NiPoint3(1, 0, 0), 2)));
  EXPECT_EQ(spCamera->GetViewFrustum().m_fNear, 0.1f);
  // The sphere ends at -5 + 2 = -3, wholly behind the eye. The call fails and far keeps the 3 from
  // the call before.
  EXPECT_FALSE(spCamera->FitNearAndFarToBound(Sphere(NiPoint3(-5, 0, 0), 2)));
  EXPECT_EQ(spCamera->GetViewFrustum().m_fFar, 3.0f);
}

TEST(NiCamera, AspectRatioResizesOneSide) {
  NiPointer<NiCamera> spCamera = Camera(NiViewFrustum(-1, 1, 2, 0, 1, 10, false));
  // The flag picks the side that gives way: true changes the height, false the width. Width 2 at
  // ratio 2 asks for height 1, laid around the old middle of 1, hence 1.5 and 0.5.
  spCamera->AdjustAspectRatio(2.0f, true);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fTop, 1.5f);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fBottom, 0.5f);
  // The height is now 1, so ratio 4 asks for width 4, laid around 0.
  spCamera->AdjustAspectRatio(4.0f, false);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fLeft, -2.0f);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fRight, 2.0f);
}

TEST(NiCamera, MeasuresSpheresOnScreen) {
  NiPointer<NiCamera> spCamera = Camera();
  NiPoint3 kMin, kMax;
  spCamera->GetScreenExtent(Sphere(NiPoint3(1.5f, 0, 0), 0.1f), kMin, kMax);
  // The radius is scaled at the depth of the centre: 0.1 / (0.5 * 1.5) = 0.2 / 1.5. Unlike
  // projected depth, z is linear between near and far here: (1.4 - 1) / (2 - 1) = 0.4.
  EXPECT_TRUE(PointNear(kMin, NiPoint3(-0.2f / 1.5f, -0.2f / 1.5f, 0.4f), 1e-6f));
  EXPECT_TRUE(PointNear(kMax, NiPoint3(0.2f / 1.5f, 0.2f / 1.5f, 0.6f), 1e-6f));

  // A sphere around the eye covers the whole screen.
  spCamera->GetScreenExtent(Sphere(NiPoint3(0, 0, 0), 0.5f), kMin, kMax, 0.0f);
  // The sphere's depths, -0.5 to 0.5, all lie before the near plane at 1, so both z values clamp
  // to 0.
  EXPECT_EQ(kMin, NiPoint3(-1, -1, 0));
  EXPECT_EQ(kMax, NiPoint3(1, 1, 0));

  // Extents past the screen and the depth range are clamped.
  spCamera->GetScreenExtent(Sphere(NiPoint3(1.5f, 0, 2), 0.1f), kMin, kMax);
  EXPECT_EQ(kMax.x, 1.0f);
  // The centre is at clip 2 / 0.75, about 2.67, so even the left edge is past the screen and the
  // extent shrinks to no width at its right border.
  EXPECT_EQ(kMin.x, 1.0f);
  // Depths from -3.5 to 6.5 pass both near and far, so z covers the whole range.
  spCamera->GetScreenExtent(Sphere(NiPoint3(1.5f, 0, 0), 5.0f), kMin, kMax);
  EXPECT_EQ(kMin.z, 0.0f);
  EXPECT_EQ(kMax.z, 1.0f);

  float afSize[2];
  spCamera->GetProjectedSize(Sphere(NiPoint3(4, 0, 0), 1.0f), afSize);
  // Radius over half the frustum's width at that depth: 1 / (4 * 0.5) = 0.5.
  EXPECT_EQ(afSize[0], 0.5f);
  EXPECT_EQ(afSize[1], 0.5f);
  // Behind the eye the depth counts without its sign, so the size is the same as in front.
  spCamera->GetProjectedSize(Sphere(NiPoint3(-4, 0, 0), 1.0f), afSize);
  EXPECT_EQ(afSize[0], 0.5f);
  spCamera->GetProjectedSize(Sphere(NiPoint3(0, 3, 0), 1.0f), afSize);
  EXPECT_EQ(afSize[0], LARGEST_FLOAT);
  EXPECT_EQ(afSize[1], LARGEST_FLOAT);
}

TEST(NiCamera, PickingRaysLeaveTheEyeThroughThePoint) {
  NiPointer<NiCamera> spCamera = Camera();
  spCamera->SetTranslate(NiPoint3(0, 1, 0));
  spCamera->Update(0.0f);
  NiPoint3 kOrigin, kDir;
  spCamera->ViewPointToRay(0.25f, 0.5f, kOrigin, kDir);
  EXPECT_EQ(kOrigin, NiPoint3(0, 1, 0));
  // The arguments are offsets to the right and up at distance 1, so the direction before scaling
  // to unit length is (1, 0.5, 0.25).
  float fLength = NiSqrt(1.0f + 0.25f + 0.0625f);
  EXPECT_TRUE(PointNear(kDir, NiPoint3(1 / fLength, 0.5f / fLength, 0.25f / fLength), 1e-6f));

  NiPoint3 kWindowOrigin;
  // Pixels can't be scaled without the size of the window. Creating spRenderer below is enough to
  // supply it, though it is never passed to the camera.
  EXPECT_FALSE(spCamera->WindowPointToRay(600, 150, kWindowOrigin, kDir));
  NiPointer<scenetest::TestRenderer> spRenderer = new scenetest::TestRenderer(800, 600);
  ASSERT_TRUE(spCamera->WindowPointToRay(600, 150, kWindowOrigin, kDir));
  // Pixel (600, 150) of 800 by 600 is 0.75 across and, as rows count downward, 0.75 up. Across a
  // frustum from -0.5 to 0.5 that is 0.25 both ways.
  fLength = NiSqrt(1.0f + 0.0625f + 0.0625f);
  EXPECT_TRUE(PointNear(kDir, NiPoint3(1 / fLength, 0.25f / fLength, 0.25f / fLength), 1e-6f));
  spCamera->SetViewPort(NiViewport(0.0f, 0.5f, 1.0f, 0.0f));
  // 0.75 across now falls outside the viewport, which ends at 0.5.
  EXPECT_FALSE(spCamera->WindowPointToRay(600, 150, kWindowOrigin, kDir));

  NiPointer<NiCamera> spOrtho = Camera(NiViewFrustum(-4, 4, 3, -3, 1, 100, true));
  spOrtho->ViewPointToRay(2.0f, -1.0f, kOrigin, kDir);
  // Orthographic rays are parallel: the point shifts the origin, 2 along right (z) and -1 along up
  // (y), and the direction stays that of the view.
  EXPECT_EQ(kOrigin, NiPoint3(0, -1, 2));
  EXPECT_EQ(kDir, NiPoint3(1, 0, 0));
}

TEST(NiCamera, ClonesCarryTheView) {
  NiPointer<NiCamera> spCamera = Camera(NiViewFrustum(-1, 1, 1, -1, 2, 50, false));
  spCamera->SetTranslate(NiPoint3(3, 0, 0));
  spCamera->Update(0.0f);
  spCamera->SetLODAdjust(2.0f);
  // The clone gets no Update of its own, so its world position and projection must already be
  // usable after copying.
  NiPointer<NiCamera> spClone = static_cast<NiCamera*>(spCamera->Clone());
  EXPECT_TRUE(spClone->IsEqual(spCamera));
  EXPECT_EQ(spClone->GetWorldLocation(), NiPoint3(3, 0, 0));
  float fX, fY;
  EXPECT_TRUE(spClone->ProjectWorldPoint(NiPoint3(10, 0, 0), fX, fY));
  EXPECT_FLOAT_EQ(fX, 0.5f);
}

// The camera's part of a block: no legacy flags, the frustum, the viewport,
// the level-of-detail scale and three empty links of old scene data.
vtest::Bytes CameraPart(uint32_t uiVersion, bool bOrtho) {
  vtest::Bytes kBytes;
  if (uiVersion >= 0x0A010002) kBytes.insert(kBytes.end(), {0, 0});
  for (float f : {-2.0f, 2.0f, 1.5f, -1.5f, 0.5f, 500.0f}) PutF32(kBytes, f);
  if (uiVersion >= 0x0A010005) kBytes.push_back(bOrtho ? 1 : 0);
  // Viewport left, right, top and bottom, then 3 as the level-of-detail scale.
  for (float f : {0.0f, 0.5f, 1.0f, 0.0f, 3.0f}) PutF32(kBytes, f);
  // An empty link is stored as all ones, the two lists after it as counts of zero.
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 0);
  return kBytes;
}

TEST(NiCameraStream, ReadsTheFrustumViewportAndLegacyLinks) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  vtest::Bytes kBlock = scenetest::AVObjectFields(scenetest::CURRENT_VERSION);
  scenetest::Append(kBlock, CameraPart(scenetest::CURRENT_VERSION, true));
  ASSERT_TRUE(scenetest::ReadsWhole(kBlock, scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spCamera->LoadFromStream(kStream); }));
  const NiViewFrustum& f = spCamera->GetViewFrustum();
  EXPECT_EQ(f.m_fLeft, -2.0f);
  EXPECT_EQ(f.m_fBottom, -1.5f);
  EXPECT_EQ(f.m_fNear, 0.5f);
  EXPECT_EQ(f.m_fFar, 500.0f);
  EXPECT_TRUE(f.m_bOrtho);
  EXPECT_EQ(spCamera->GetViewPort(), NiViewport(0.0f, 0.5f, 1.0f, 0.0f));
  EXPECT_EQ(spCamera->GetLODAdjust(), 3.0f);
  // The same bytes serve for loading and saving, so a change to the field order has to be made on
  // both sides.
  EXPECT_EQ(scenetest::Written([&](NiNIFStream& kStream) { spCamera->SaveToStream(kStream); }), kBlock);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spCamera);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spCamera));
}

TEST(NiCameraStream, OlderBlocksDifferInFlagsOrthographicAndAThirdList) {
  // 10.1.0.4: flags but no orthographic byte; 10.1.0.10: a third list of two
  // ids that is skipped; 4.1.0.2: no second list either.
  for (uint32_t uiVersion : {0x0A010004u, 0x0A01000Au, 0x04010002u}) {
    NiPointer<NiCamera> spCamera = new NiCamera;
    vtest::Bytes kBlock = scenetest::AVObjectFields(uiVersion);
    scenetest::Append(kBlock, CameraPart(uiVersion, false));
    // Takes the last four bytes off again, which are the count of the second list.
    if (uiVersion <= 0x04010003) kBlock.resize(kBlock.size() - 4);
    if (uiVersion >= 0x0A010007 && uiVersion <= 0x0A01000E) {
      // A count of 2 and then the ids 5 and 6, which the loader must step over to reach the end of
      // the block.
      for (uint32_t u : {2u, 5u, 6u}) vtest::PutU32(kBlock, u);
    }
    ASSERT_TRUE(
        scenetest::ReadsWhole(kBlock, uiVersion, [&](NiNIFStream& kStream) { spCamera->LoadFromStream(kStream); }))
        << std::hex << uiVersion;
    EXPECT_FALSE(spCamera->GetViewFrustum().m_bOrtho);
    // The scale is stored after the flags and the orthographic byte, so 3 shows that each was read
    // or left out as the version requires.
    EXPECT_EQ(spCamera->GetLODAdjust(), 3.0f);
  }
}

}  // namespace
