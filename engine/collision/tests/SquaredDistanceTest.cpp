// The distance queries against a brute-force oracle: both shapes sampled on
// fine grids, the smallest sampled distance compared with the query's within
// the grid's resolution, and the returned parameters checked to give the
// returned distance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/collision/NiBox.h"
#include "engine/collision/NiParallelogramPatch.h"
#include "engine/collision/NiSegment.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/NiTriangle.h"
#include "engine/system/NiMatrix3.h"

namespace {

using Sampler = std::function<void(const std::function<void(const NiPoint3&)>&)>;

// Draws shapes from one seeded generator, so a run repeats itself. Every draw advances the shared
// state: adding or reordering calls in a test changes all the shapes after them.
class RandomShapes {
 public:
  explicit RandomShapes(uint32_t uiSeed) : m_kGen(uiSeed) {}
  float Value(float fLow, float fHigh) { return std::uniform_real_distribution<float>(fLow, fHigh)(m_kGen); }
  NiPoint3 Point(float fRange) { return NiPoint3(Value(-fRange, fRange), Value(-fRange, fRange), Value(-fRange, fRange)); }
  NiSegment Segment() { return NiSegment(Point(3.0f), Point(3.0f)); }
  NiTriangle Triangle() { return NiTriangle(Point(3.0f), Point(3.0f), Point(3.0f)); }
  NiParallelogramPatch Patch() { return NiParallelogramPatch(Point(3.0f), Point(2.0f), Point(2.0f)); }
  // The axes are the columns of a rotation, hence perpendicular and of unit length. The extents
  // are half-lengths and stay at 0.2 or more, so no box is flat.
  NiBox Box() {
    NiBox kBox;
    NiMatrix3 kRot;
    kRot.SetEulerRotation(NiMatrix3::XYZ, Value(-3, 3), Value(-3, 3), Value(-3, 3));
    kBox.m_kCenter = Point(1.0f);
    for (int i = 0; i < 3; ++i) {
      kBox.m_akAxis[i] = kRot.GetCol(i);
      kBox.m_afExtent[i] = Value(0.2f, 1.5f);
    }
    return kBox;
  }

 private:
  std::mt19937 m_kGen;
};

// Samplers hand each sample point to a callback instead of storing a list. The shape is captured
// by value, so the sampler may outlive its argument. Both ends are included, giving iSteps + 1
// points, and the float cast keeps the division from truncating to 0.
Sampler OnSegment(const NiSegment& kS, int iSteps) {
  return [=](const std::function<void(const NiPoint3&)>& fn) {
    for (int i = 0; i <= iSteps; ++i) fn(kS.GetPoint(float(i) / iSteps));
  };
}

Sampler OnTriangle(const NiTriangle& kT, int iSteps) {
  return [=](const std::function<void(const NiPoint3&)>& fn) {
    for (int i = 0; i <= iSteps; ++i) {
      // Keeping i + j within iSteps keeps the two parameters' sum at 1 or less, which is the
      // triangle. Two steps give 3 + 2 + 1 = 6 points.
      for (int j = 0; i + j <= iSteps; ++j) fn(kT.GetPoint(float(i) / iSteps, float(j) / iSteps));
    }
  };
}

Sampler OnPatch(const NiParallelogramPatch& kP, int iSteps) {
  return [=](const std::function<void(const NiPoint3&)>& fn) {
    for (int i = 0; i <= iSteps; ++i) {
      // Both parameters run the full range independently, so the far corner (1, 1) is sampled too.
      for (int j = 0; j <= iSteps; ++j) fn(kP.GetPoint(float(i) / iSteps, float(j) / iSteps));
    }
  };
}

Sampler InBox(const NiBox& kB, int iSteps) {
  return [=](const std::function<void(const NiPoint3&)>& fn) {
    for (int i = 0; i <= iSteps; ++i) {
      for (int j = 0; j <= iSteps; ++j) {
        for (int k = 0; k <= iSteps; ++k) {
          // Maps 0..iSteps onto -extent..+extent: with 12 steps, n = 0, 6 and 12 give -extent, 0
          // and +extent. Inner points are sampled as well, because the box counts as solid.
          auto fCoord = [&](int n, int axis) { return kB.m_afExtent[axis] * (2.0f * n / iSteps - 1.0f); };
          fn(kB.GetPoint(fCoord(i, 0), fCoord(j, 1), fCoord(k, 2)));
        }
      }
    }
  };
}

// Visits every pair of samples, so the cost is the product of both grids. Sample points lie on the
// shapes, so apart from rounding the result is never below the true distance.
float SampledDistance(const Sampler& kA, const Sampler& kB) {
  float fBest = 1e30f;
  kA([&](const NiPoint3& kP) { kB([&](const NiPoint3& kQ) { fBest = std::min(fBest, (kP - kQ).SqrLength()); }); });
  return std::sqrt(fBest);
}

// The query may not beat the true minimum and may trail the samples by at
// most the grid's resolution.
void ExpectNearOracle(float fSquared, float fSampled, float fResolution) {
  // The queries return squared distances, while the grid's resolution is a length, so the root is
  // taken before comparing.
  float fDist = std::sqrt(fSquared);
  EXPECT_LE(fDist, fSampled + 1e-3f);
  EXPECT_GE(fDist, fSampled - fResolution);
}

Sampler OnPoint(const NiPoint3& kP) {
  return [=](const std::function<void(const NiPoint3&)>& fn) { fn(kP); };
}

}  // namespace

TEST(NiSquaredDistance, SegmentAndPointQueriesMatchTheOracle) {
  RandomShapes kRandom(11);
  for (int n = 0; n < 40; ++n) {
    NiSegment kA = kRandom.Segment(), kB = kRandom.Segment();
    NiPoint3 kP = kRandom.Point(4.0f);
    float fS, fT;
    float fD = NiSquaredDistance::SegmentSegment(kA, kB, fS, fT);
    // A direction has components up to 3, so its length is at most about 5.2 and a step at most
    // 0.013. The nearest samples are then within half a step on each segment, well inside 0.05.
    ExpectNearOracle(fD, SampledDistance(OnSegment(kA, 400), OnSegment(kB, 400)), 0.05f);
    // Parameters are checked through the distance they produce, not against the oracle's, since
    // the grid is coarse and nearly equal distances can lie far apart in parameters.
    EXPECT_NEAR(fD, (kA.GetPoint(fS) - kB.GetPoint(fT)).SqrLength(), 1e-3f);
    fD = NiSquaredDistance::PointSegment(kP, kA, fT);
    ExpectNearOracle(fD, SampledDistance(OnPoint(kP), OnSegment(kA, 2000)), 0.01f);

    NiTriangle kTri = kRandom.Triangle();
    fD = NiSquaredDistance::PointTriangle(kP, kTri, fS, fT);
    ExpectNearOracle(fD, SampledDistance(OnPoint(kP), OnTriangle(kTri, 200)), 0.05f);
    EXPECT_NEAR(fD, (kTri.GetPoint(fS, fT) - kP).SqrLength(), 1e-3f);
    // The distance check alone would accept a point in the triangle's plane but outside its edges,
    // so the range is checked too. The sum gets a little room for rounding.
    EXPECT_GE(fS, 0.0f);
    EXPECT_GE(fT, 0.0f);
    EXPECT_LE(fS + fT, 1.0f + 1e-5f);
  }
}

TEST(NiSquaredDistance, SegmentTriangleAndPatchQueriesMatchTheOracle) {
  RandomShapes kRandom(23);
  for (int n = 0; n < 20; ++n) {
    NiSegment kSeg = kRandom.Segment();
    NiTriangle kTri = kRandom.Triangle();
    NiParallelogramPatch kPatch = kRandom.Patch();
    NiPoint3 kP = kRandom.Point(4.0f);
    float fR, fS, fT, fU, fV;

    float fD = NiSquaredDistance::SegmentTriangle(kSeg, kTri, fR, fS, fT);
    // Two-shape grids multiply: 61 segment points times 861 triangle points is already 52521
    // pairs. The grids are therefore coarser here and the allowed gap wider.
    ExpectNearOracle(fD, SampledDistance(OnSegment(kSeg, 60), OnTriangle(kTri, 40)), 0.25f);
    EXPECT_NEAR(fD, (kSeg.GetPoint(fR) - kTri.GetPoint(fS, fT)).SqrLength(), 1e-3f);

    fD = NiSquaredDistance::PointParallelogram(kP, kPatch, fS, fT);
    ExpectNearOracle(fD, SampledDistance(OnPoint(kP), OnPatch(kPatch, 200)), 0.05f);
    EXPECT_NEAR(fD, (kPatch.GetPoint(fS, fT) - kP).SqrLength(), 1e-3f);

    fD = NiSquaredDistance::SegmentParallelogram(kSeg, kPatch, fR, fS, fT);
    ExpectNearOracle(fD, SampledDistance(OnSegment(kSeg, 60), OnPatch(kPatch, 30)), 0.3f);
    EXPECT_NEAR(fD, (kSeg.GetPoint(fR) - kPatch.GetPoint(fS, fT)).SqrLength(), 1e-3f);

    // The first pair of parameters belongs to the triangle, the second to the patch.
    fD = NiSquaredDistance::TriangleParallelogram(kTri, kPatch, fS, fT, fU, fV);
    ExpectNearOracle(fD, SampledDistance(OnTriangle(kTri, 24), OnPatch(kPatch, 20)), 0.4f);
    EXPECT_NEAR(fD, (kTri.GetPoint(fS, fT) - kPatch.GetPoint(fU, fV)).SqrLength(), 1e-3f);
  }
}

TEST(NiSquaredDistance, BoxQueriesMatchTheOracle) {
  RandomShapes kRandom(37);
  for (int n = 0; n < 25; ++n) {
    NiBox kBox = kRandom.Box();
    NiSegment kSeg = kRandom.Segment();
    NiPoint3 kP = kRandom.Point(4.0f);
    // afS holds coordinates along the box's axes, measured from its centre in length units rather
    // than as fractions of the extents.
    float fR, afS[3];
    float fD = NiSquaredDistance::PointBox(kP, kBox, afS[0], afS[1], afS[2]);
    // The largest extent of 1.5 gives steps of 3 / 40 = 0.075. The farthest a box point can be
    // from a sample is half a cell's diagonal, about 0.065, which fits in 0.08.
    ExpectNearOracle(fD, SampledDistance(OnPoint(kP), InBox(kBox, 40)), 0.08f);
    EXPECT_NEAR(fD, (kBox.GetPoint(afS[0], afS[1], afS[2]) - kP).SqrLength(), 1e-3f);

    fD = NiSquaredDistance::SegmentBox(kSeg, kBox, fR, afS[0], afS[1], afS[2]);
    // With 12 steps the half diagonal grows to about 0.217, and half a segment step adds about
    // 0.043, so 0.3 still covers both.
    ExpectNearOracle(fD, SampledDistance(OnSegment(kSeg, 60), InBox(kBox, 12)), 0.3f);
    EXPECT_NEAR(fD, (kBox.GetPoint(afS[0], afS[1], afS[2]) - kSeg.GetPoint(fR)).SqrLength(), 1e-3f);
  }
}

// Where the closest points are not unique, the segment's line parameter is
// that of the face the line leaves the box through (reflected directions
// alike), or the end nearest to it.
TEST(NiSquaredDistance, SegmentBoxPlacesTheFaceWhereTheLineLeaves) {
  // fDist is the squared distance, and fR counts in multiples of kDirection from kOrigin.
  struct Case {
    const char* pcName;
    NiPoint3 kOrigin, kDirection;
    float fDist, fR;
    NiPoint3 kBoxPoint;
  };
  // The expected values take the default box as reaching from -1 to 1 on each axis. In the
  // parallel case every fR from 1/3 to 2/3 is at distance 1, and 2/3 is expected because the line
  // leaves there. In the corner case the point (-5/3, 4/3, 4/3) differs from (-1, 1, 1) by (-2/3,
  // 1/3, 1/3), which squares to 2/3.
  const Case akCases[] = {
      {"starts inside, leaves through +x", NiPoint3(0, 0, 0), NiPoint3(4, 0, 0), 0.0f, 0.25f, NiPoint3(1, 0, 0)},
      {"passes through, leaves through -x", NiPoint3(3, 0.5f, 0), NiPoint3(-6, 0, 0), 0.0f, 2.0f / 3.0f,
       NiPoint3(-1, 0.5f, 0)},
      {"ends inside", NiPoint3(0, 0, 0), NiPoint3(0.5f, 0, 0), 0.0f, 1.0f, NiPoint3(0.5f, 0, 0)},
      {"left the box before it starts", NiPoint3(2, 0, 0), NiPoint3(1, 0, 0), 1.0f, 0.0f, NiPoint3(1, 0, 0)},
      {"parallel to a face, outside", NiPoint3(-3, 2, 0), NiPoint3(6, 0, 0), 1.0f, 2.0f / 3.0f, NiPoint3(1, 1, 0)},
      {"two axes, through a face", NiPoint3(-0.5f, -0.5f, 0), NiPoint3(2, 1, 0), 0.0f, 0.75f,
       NiPoint3(1, 0.25f, 0)},
      {"three axes, through the +y face", NiPoint3(0, 0, 0), NiPoint3(0.5f, 2, 0.25f), 0.0f, 0.5f,
       NiPoint3(0.25f, 1, 0.125f)},
      {"three axes, past a corner", NiPoint3(-3, 0, 0), NiPoint3(2, 2, 2), 2.0f / 3.0f, 2.0f / 3.0f,
       NiPoint3(-1, 1, 1)},
      {"no direction, inside", NiPoint3(0.25f, -0.5f, 0), NiPoint3(0, 0, 0), 0.0f, 0.0f, NiPoint3(0.25f, -0.5f, 0)},
  };
  NiBox kBox;
  for (const Case& kCase : akCases) {
    // Adds the case's name to any failure below, which the loop would otherwise leave
    // unidentified.
    SCOPED_TRACE(kCase.pcName);
    float fR, afS[3];
    float fD = NiSquaredDistance::SegmentBox(NiSegment(kCase.kOrigin, kCase.kDirection), kBox, fR, afS[0], afS[1],
                                             afS[2]);
    EXPECT_NEAR(fD, kCase.fDist, 1e-5f);
    EXPECT_NEAR(fR, kCase.fR, 1e-5f);
    EXPECT_NEAR(afS[0], kCase.kBoxPoint.x, 1e-5f);
    EXPECT_NEAR(afS[1], kCase.kBoxPoint.y, 1e-5f);
    EXPECT_NEAR(afS[2], kCase.kBoxPoint.z, 1e-5f);
  }
}

// A patch so small that the normal equations' determinant is below 1e-5 is
// measured by its boundary only, even where the segment pierces it.
TEST(NiSquaredDistance, SegmentThroughATinyPatchIsMeasuredToItsEdges) {
  // The edges have squared length 0.0025 and are perpendicular, so the determinant is 0.0025 *
  // 0.0025 = 6.25e-6, under the limit.
  NiParallelogramPatch kTiny(NiPoint3(0, 0, 0), NiPoint3(0.05f, 0, 0), NiPoint3(0, 0.05f, 0));
  float fR, fS, fT;
  float fD = NiSquaredDistance::SegmentParallelogram(NiSegment(NiPoint3(0.025f, 0.02f, -0.5f), NiPoint3(0, 0, 1)),
                                                     kTiny, fR, fS, fT);
  // The segment crosses at (0.025, 0.02). The edge y = 0 is 0.02 away and the edge x = 0 is 0.025
  // away, so the former answers, with fS = 0.025 / 0.05 and fT = 0.
  EXPECT_NEAR(fD, 0.02f * 0.02f, 1e-7f);
  EXPECT_NEAR(fR, 0.5f, 1e-5f);
  EXPECT_NEAR(fS, 0.5f, 1e-5f);
  EXPECT_EQ(fT, 0.0f);
  // A larger patch pierced alike: zero at the crossing.
  NiParallelogramPatch kLarge(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0));
  // Here the determinant is 1, so the inside of the patch counts.
  EXPECT_NEAR(NiSquaredDistance::SegmentParallelogram(NiSegment(NiPoint3(0.5f, 0.4f, -0.5f), NiPoint3(0, 0, 1)),
                                                      kLarge, fR, fS, fT),
              0.0f, 1e-7f);
  EXPECT_NEAR(fR, 0.5f, 1e-5f);
  EXPECT_NEAR(fT, 0.4f, 1e-5f);
}

TEST(NiSquaredDistance, NamedCases) {
  NiBox kBox;
  float afS[3], fR, fS, fT;
  EXPECT_EQ(NiSquaredDistance::PointBox(NiPoint3(0.5f, -0.25f, 0), kBox, afS[0], afS[1], afS[2]), 0.0f);
  EXPECT_EQ(NiPoint3(afS[0], afS[1], afS[2]), NiPoint3(0.5f, -0.25f, 0));

  // The line's nearest point lies before the segment's start.
  NiSegment kAway(NiPoint3(3, 3, 0), NiPoint3(1, 1, 0));
  // The line would touch the corner (1, 1, 0) at parameter -2. Held at the start (3, 3, 0), it is
  // 2 away on two axes: 4 + 4 = 8.
  EXPECT_FLOAT_EQ(NiSquaredDistance::SegmentBox(kAway, kBox, fR, afS[0], afS[1], afS[2]), 8.0f);
  EXPECT_EQ(fR, 0.0f);

  // NiTriangle takes three corners, whereas NiSegment and NiParallelogramPatch take an origin
  // followed by direction vectors.
  NiTriangle kTri(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0));
  EXPECT_FLOAT_EQ(NiSquaredDistance::PointTriangle(NiPoint3(0.25f, 0.25f, 2), kTri, fS, fT), 4.0f);
  EXPECT_FLOAT_EQ(fS, 0.25f);
  EXPECT_FLOAT_EQ(NiSquaredDistance::PointTriangle(NiPoint3(3, 0, 0), kTri, fS, fT), 4.0f);
  EXPECT_EQ(fS, 1.0f);
  EXPECT_EQ(fT, 0.0f);
  // A triangle whose edges lie on one line has no inside: its nearest edge
  // point answers, never a division by a zero determinant.
  NiTriangle kLine(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0));
  EXPECT_FLOAT_EQ(NiSquaredDistance::PointTriangle(NiPoint3(0.5f, 1, 0), kLine, fS, fT), 1.0f);
  // Compares the point, not fS and fT, because (0.5, 0) and (0, 0.25) both name (0.5, 0, 0) on
  // this triangle.
  EXPECT_NEAR((kLine.GetPoint(fS, fT) - NiPoint3(0.5f, 0, 0)).Length(), 0.0f, 1e-6f);
  EXPECT_EQ(NiSquaredDistance::PointTriangle(NiPoint3(0, 0, 0), kLine, fS, fT), 0.0f);
  EXPECT_FALSE(std::isnan(fS) || std::isnan(fT));

  // Piercing the triangle, and lying in its plane.
  EXPECT_EQ(NiSquaredDistance::SegmentTriangle(NiSegment(NiPoint3(0.2f, 0.3f, -1), NiPoint3(0, 0, 4)), kTri, fR,
                                               fS, fT),
            0.0f);
  // z runs from -1 in steps of 4, so it reaches the triangle's plane at 0.25.
  EXPECT_FLOAT_EQ(fR, 0.25f);
  EXPECT_FLOAT_EQ(fS, 0.2f);
  EXPECT_FLOAT_EQ(fT, 0.3f);
  EXPECT_FLOAT_EQ(
      NiSquaredDistance::SegmentTriangle(NiSegment(NiPoint3(2, 0, 0), NiPoint3(1, 0, 0)), kTri, fR, fS, fT), 1.0f);

  // Equal parallel segments side by side.
  NiSegment kLeft(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)), kRight(NiPoint3(0, 2, 0), NiPoint3(1, 0, 0));
  EXPECT_FLOAT_EQ(NiSquaredDistance::SegmentSegment(kLeft, kRight, fS, fT), 4.0f);
  // Any equal pair of parameters is 2 apart here; the start of both segments is the expected
  // choice.
  EXPECT_EQ(fS, 0.0f);
  EXPECT_EQ(fT, 0.0f);

  NiParallelogramPatch kSquare(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0));
  EXPECT_FLOAT_EQ(NiSquaredDistance::PointParallelogram(NiPoint3(0.5f, 0.5f, 3), kSquare, fS, fT), 9.0f);
  EXPECT_FLOAT_EQ(fS, 0.5f);
  EXPECT_FLOAT_EQ(fT, 0.5f);
  // In the patch's plane, crossing an edge.
  EXPECT_EQ(NiSquaredDistance::SegmentParallelogram(NiSegment(NiPoint3(0.5f, 0.5f, 0), NiPoint3(2, 0, 0)), kSquare,
                                                    fR, fS, fT),
            0.0f);
  // A flat patch measures against its longer edge only.
  NiParallelogramPatch kFlat(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(1, 0, 0));
  EXPECT_FLOAT_EQ(NiSquaredDistance::PointParallelogram(NiPoint3(1, 1, 0), kFlat, fS, fT), 1.0f);
  // The point (1, 0, 0) is half of the longer edge or all of the shorter one; these values pin the
  // former.
  EXPECT_FLOAT_EQ(fS, 0.5f);
  EXPECT_EQ(fT, 0.0f);
}

TEST(NiTriangle, RecordOperations) {
  NiTriangle kTri(NiPoint3(1, 1, 1), NiPoint3(3, 1, 1), NiPoint3(1, 4, 1));
  EXPECT_EQ(kTri.GetNormal(), NiPoint3(0, 0, 1));
  // The parameters are fractions of the edges: half of (2, 0, 0) added to the first corner.
  EXPECT_EQ(kTri.GetPoint(0.5f, 0), NiPoint3(2, 1, 1));
  // Edges on one line have a zero cross product, and the normal is then the zero vector rather
  // than the NaN a plain division by its length would give.
  EXPECT_EQ(NiTriangle(NiPoint3(), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0)).GetNormal(), NiPoint3::ZERO);
  NiTriangle kNaN = kTri;
  kNaN.m_kEdge1.y = std::nanf("");
  // Equality follows float rules, not a comparison of bytes: a NaN makes a triangle unequal even
  // to itself.
  EXPECT_FALSE(kNaN == kNaN);
  EXPECT_TRUE(kNaN != kTri);
}
