/*
 * Checks the curve, plane, camera and clipping helpers against values worked out by hand. Four
 * shared control points serve the curve tests, and the rectangle test runs a table of cases that
 * also covers the arguments changed by reference.
 */
#include "client/world/actions/CurveFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/NiCamera.h"

namespace {

void ExpectPoint(const NiPoint3& kGot, float x, float y, float z) {
  EXPECT_FLOAT_EQ(kGot.x, x);
  EXPECT_FLOAT_EQ(kGot.y, y);
  EXPECT_FLOAT_EQ(kGot.z, z);
}

const NiPoint3 p0(0.0f, 0.0f, 0.0f), p1(4.0f, 8.0f, -2.0f), p2(12.0f, 8.0f, 6.0f), p3(16.0f, 0.0f, 10.0f);

TEST(CurveFunctionsTest, CurvesMeetTheirEndsAndMiddles) {
  ExpectPoint(BezierPoint(p0, p1, p2, p3, 0.0f), 0.0f, 0.0f, 0.0f);
  ExpectPoint(BezierPoint(p0, p1, p2, p3, 1.0f), 16.0f, 0.0f, 10.0f);
  // At one half: (p0 + 3 p1 + 3 p2 + p3) / 8.
  ExpectPoint(BezierPoint(p0, p1, p2, p3, 0.5f), 8.0f, 6.0f, 2.75f);
  // 0.25 p0 + 0.5 p1 + 0.25 p2.
  ExpectPoint(QuadBezierPoint(p0, p1, p2, 0.5f), 5.0f, 6.0f, 0.5f);
  // Unlike the Bezier curve, this one runs from p1 to p2; p0 and p3 just shape the bend.
  ExpectPoint(CatmullRomPoint(p0, p1, p2, p3, 0.0f), 4.0f, 8.0f, -2.0f);
  ExpectPoint(CatmullRomPoint(p0, p1, p2, p3, 1.0f), 12.0f, 8.0f, 6.0f);
  // 0.5 (2 p1 + (p2 - p0) / 2 + (2 p0 - 5 p1 + 4 p2 - p3) / 4 + (-p0 + 3 p1 - 3 p2 + p3) / 8).
  ExpectPoint(CatmullRomPoint(p0, p1, p2, p3, 0.5f), 8.0f, 9.0f, 1.625f);
}

TEST(CurveFunctionsTest, SegmentMeetsPlaneUnlessParallel) {
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  // The segment runs from z -2 to 6 and the plane lies at z 2, so they meet halfway. The next
  // segment stays at z 3 and gets (-1, -1, -1), the answer for no meeting.
  ExpectPoint(IntersectSegmentPlane(NiPoint3(1, 2, -2), NiPoint3(1, 2, 6), NiPoint3(0, 0, 2), kUp), 1.0f, 2.0f, 2.0f);
  ExpectPoint(IntersectSegmentPlane(NiPoint3(1, 2, 3), NiPoint3(5, 2, 3), NiPoint3(0, 0, 2), kUp), -1.0f, -1.0f,
              -1.0f);
  // The normal comes first. Its dot product with the vector is -3, and taking away twice that
  // turns z from -3 into 3.
  ExpectPoint(ReflectVector(kUp, NiPoint3(1, 2, -3)), 1.0f, 2.0f, 3.0f);
}

TEST(CurveFunctionsTest, CameraDepthIsDistanceFromTheFrustumPlane) {
  NiCamera kCamera;
  // The near distance 1 does not enter the depth, which is measured from the eye: 7 below, not 6.
  kCamera.SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, false));
  kCamera.SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  // Brings the world transform up to date with the translation before the depth is read.
  kCamera.Update(0.0f);
  // Unrotated: the right vector is the z axis, up the y axis, so the plane
  // holds the eye and the x axis is its normal (sign from the point order).
  EXPECT_FLOAT_EQ(std::abs(GetCameraDepth(kCamera, NiPoint3(7.0f, 3.0f, -2.0f))), 7.0f);
  EXPECT_FLOAT_EQ(GetCameraDepth(kCamera, NiPoint3(0.0f, 5.0f, 5.0f)), 0.0f);
}

TEST(CurveFunctionsTest, ClipRectToOriginCutsTheLeadingEdges) {
  struct Case {
    float x, y, w, h, ox, oy;
    bool drawn;
    float dx, dy, outX, outY, outW, outH;
  };
  // In the first row the left edge 5 lies 3 before the origin 8, so dx is 3, x is 8 and the width
  // 7. In the rows not drawn, the rectangle ends at the origin (5 + 10 = 15, 0 + 4 = 4) or starts
  // at the limit 100; the 9s are the initial dx and dy, left unwritten.
  const Case kCases[] = {
      {5, 0, 10, 4, 8, 0, true, 3, 0, 8, 0, 7, 4},
      {5, 2, 10, 4, 0, 3, true, 0, 1, 5, 3, 10, 3},
      {5, 0, 10, 4, 15, 0, false, 9, 9, 5, 0, 10, 4},
      {5, 0, 10, 4, 0, 4, false, 9, 9, 5, 0, 10, 4},
      {100, 0, 10, 4, 0, 0, false, 9, 9, 100, 0, 10, 4},
  };
  for (const Case& c : kCases) {
    float x = c.x, y = c.y, w = c.w, h = c.h, dx = 9, dy = 9;
    EXPECT_EQ(ClipRectToOrigin(x, y, w, h, dx, dy, c.ox, c.oy, 100, 100), c.drawn) << c.x << " " << c.ox;
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
    EXPECT_EQ(x, c.outX);
    EXPECT_EQ(y, c.outY);
    EXPECT_EQ(w, c.outW);
    EXPECT_EQ(h, c.outH);
  }
  IntPair kPair;
  SetIntPair(kPair, -3, 7);
  EXPECT_EQ(kPair.a, -3);
  EXPECT_EQ(kPair.b, 7);
}

}  // namespace
