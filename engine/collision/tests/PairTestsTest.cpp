// The moving pair tests against a sampling oracle: each pair is sampled over
// the time step, its separation measured directly from the moved shapes, and
// the tests' yes/no, first contact time and contact point compared with the
// samples. Near-grazing pairs, where sampling cannot decide, are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiBox.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/NiTriangle.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiMatrix3.h"

namespace {

// The number of intervals, not of samples: the loops run to SAMPLES inclusive, so both ends of the
// time step are measured. A step of 2 seconds is sampled every 0.001.
constexpr int SAMPLES = 2000;

// A seeded source of test shapes, so a failing case number comes up again on the next run. The
// cases of one test draw from the same generator in turn, so an added or removed draw changes
// every case after it.
class Random {
 public:
  explicit Random(uint32_t uiSeed) : m_kGen(uiSeed) {}
  float Value(float fLow, float fHigh) { return std::uniform_real_distribution<float>(fLow, fHigh)(m_kGen); }
  NiPoint3 Point(float fRange) { return NiPoint3(Value(-fRange, fRange), Value(-fRange, fRange), Value(-fRange, fRange)); }
  NiPoint3 Unit() {
    NiPoint3 kP = Point(1.0f);
    // Unitize normalises in place and returns the length from before. A very short vector gives a
    // poor direction after rounding, so those of length 0.1 or less are replaced by the z axis.
    return kP.Unitize() > 0.1f ? kP : NiPoint3(0, 0, 1);
  }

 private:
  std::mt19937 m_kGen;
};

// Two volumes with their velocities, and a function that measures their separation without using
// the tests being checked. The pair owns the volumes, while the functions built below refer to
// them by plain pointers, so they may be called only while the volumes live.
struct MovingPair {
  std::unique_ptr<NiBoundingVolume> spBV0, spBV1;
  NiPoint3 kV0, kV1;
  float fTime = 1.0f;
  // Negative while the shapes overlap at time t.
  std::function<float(float)> fnSeparation;
};

// fFirstContact stays -1 when no sample touches. Otherwise it is the first sample time at or after
// the real contact, so it can be late by up to one sampling interval.
struct Sampled {
  float fMinSeparation = 1e30f;
  float fFirstContact = -1.0f;
};

Sampled Sample(const MovingPair& kPair) {
  Sampled kSampled;
  for (int i = 0; i <= SAMPLES; ++i) {
    float fT = kPair.fTime * i / SAMPLES;
    float fSep = kPair.fnSeparation(fT);
    kSampled.fMinSeparation = std::min(kSampled.fMinSeparation, fSep);
    // The test for a negative value keeps the first touching time; without it later samples would
    // overwrite it.
    if (fSep <= 0.0f && kSampled.fFirstContact < 0.0f) kSampled.fFirstContact = fT;
  }
  return kSampled;
}

// Checks one pair both ways round; returns whether it was decidable.
// Separating-axis finds stop at the latest entry over their axes, which
// comes no later than the first contact; contact searches find it.
bool CheckAgainstOracle(MovingPair& kPair, const char* pcName, int iCase, bool bExactTime = true) {
  Sampled kSampled = Sample(kPair);
  // Grazing pairs are left undecided. Velocity components reach 4 on each side, so the relative
  // speed is at most 8 * sqrt(3), about 13.9, and in the longest interval of 0.001 the separation
  // changes by less than 0.014. A smallest sample of 0.02 or more therefore cannot hide a contact
  // between two samples.
  if (std::fabs(kSampled.fMinSeparation) < 0.02f) return false;
  bool bTouch = kSampled.fMinSeparation < 0.0f;
  NiBoundingVolume& kA = *kPair.spBV0;
  NiBoundingVolume& kB = *kPair.spBV1;
  EXPECT_EQ(NiBoundingVolume::TestIntersect(kPair.fTime, kA, kPair.kV0, kB, kPair.kV1), bTouch) << pcName << iCase;
  // The same pair with volumes and velocities swapped must give the same answer, which also checks
  // the routine registered for the opposite order of types.
  EXPECT_EQ(NiBoundingVolume::TestIntersect(kPair.fTime, kB, kPair.kV1, kA, kPair.kV0), bTouch) << pcName << iCase;
  float fTime = -1.0f;
  NiPoint3 kPoint, kN0, kN1;
  bool bFound =
      NiBoundingVolume::FindIntersect(kPair.fTime, kA, kPair.kV0, kB, kPair.kV1, fTime, kPoint, true, kN0, kN1);
  EXPECT_EQ(bFound, bTouch) << pcName << iCase;
  if (bFound && bTouch) {
    // The contact comes at the sampled first contact, within a step.
    float fStep = kPair.fTime / SAMPLES;
    // The real contact lies within one interval before the sampled one, so a later answer is wrong
    // for either kind of find. The lower bound and the separation at the reported time apply only
    // where the time is meant to be exact.
    EXPECT_LE(fTime, kSampled.fFirstContact + 1e-4f) << pcName << iCase;
    if (bExactTime) {
      EXPECT_GE(fTime, kSampled.fFirstContact - fStep - 1e-4f) << pcName << iCase;
      EXPECT_LE(kPair.fnSeparation(fTime), 0.01f) << pcName << iCase;
    }
  }
  // True means that the pair was decided, not that it passed; failures are recorded by the EXPECT
  // lines.
  return true;
}

// The plane's constant after moving for fT: motion along the normal shifts it, motion within the
// plane does not. With normal (0, 0, 1), constant 0 and velocity (3, 0, 2) it is 1 at time 0.5.
float PlaneAt(const NiPlane& kPlane, const NiPoint3& kV, float fT) { return kPlane.m_fConstant + kPlane.m_kNormal.Dot(kV) * fT; }

// The caller takes ownership of the result; the callers here put it in a unique_ptr at once.
NiCapsuleBV* RandomCapsule(Random& kR) {
  return new NiCapsuleBV(kR.Value(0.2f, 1.0f), kR.Value(1.0f, 2.5f), kR.Point(4.0f), kR.Unit());
}

// A capsule is the set of points within its radius of a segment. Its separation from a sphere or
// another capsule is thus the distance from the segment to the centre or the other segment, less
// both radii.
MovingPair CapsuleAgainst(Random& kR, bool bCapsule) {
  MovingPair kPair;
  NiCapsuleBV* pkCapsule = RandomCapsule(kR);
  kPair.spBV0.reset(pkCapsule);
  kPair.kV0 = kR.Point(4.0f);
  kPair.kV1 = kR.Point(4.0f);
  kPair.fTime = kR.Value(0.5f, 2.0f);
  const MovingPair* pkPair = &kPair;
  auto Axis = [](const NiCapsuleBV* pkC, const NiPoint3& kV, float fT) {
    NiSegment kSeg = pkC->GetCapsule().m_kSegment;
    // Only the origin moves. The direction is a difference of points, which a translation leaves
    // unchanged.
    kSeg.m_kOrigin += kV * fT;
    return kSeg;
  };
  if (bCapsule) {
    NiCapsuleBV* pkOther = RandomCapsule(kR);
    kPair.spBV1.reset(pkOther);
    kPair.fnSeparation = [=](float fT) {
      float fS, fU;
      // The library returns squared distances, so the root has to be taken before the radii come
      // off. fS and fU receive values that are not needed here.
      return std::sqrt(NiSquaredDistance::SegmentSegment(Axis(pkCapsule, pkPair->kV0, fT), Axis(pkOther, pkPair->kV1, fT), fS, fU)) -
             pkCapsule->GetRadius() - pkOther->GetRadius();
    };
  } else {
    auto* pkSphere = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(4.0f));
    kPair.spBV1.reset(pkSphere);
    kPair.fnSeparation = [=](float fT) {
      float fS;
      NiPoint3 kCenter = pkSphere->GetSphere().m_kCenter + pkPair->kV1 * fT;
      return std::sqrt(NiSquaredDistance::PointSegment(kCenter, Axis(pkCapsule, pkPair->kV0, fT), fS)) -
             pkCapsule->GetRadius() - pkSphere->GetSphere().m_fRadius;
    };
  }
  return kPair;
}

NiBoxBV* RandomBox(Random& kR) {
  NiMatrix3 kRot;
  kRot.SetEulerRotation(NiMatrix3::XYZ, kR.Value(-3, 3), kR.Value(-3, 3), kR.Value(-3, 3));
  // The columns of a rotation matrix are perpendicular unit vectors, as the box's axes must be for
  // the projections below to give lengths.
  return new NiBoxBV(NiPoint3(kR.Value(0.2f, 1.2f), kR.Value(0.2f, 1.2f), kR.Value(0.2f, 1.2f)), kR.Point(4.0f),
                     kRot.GetCol(0), kRot.GetCol(1), kRot.GetCol(2));
}

// Works on a copy, so the volume under test stays at its starting place. The volumes only
// translate, so extents and axes carry over.
NiBox MovedBox(const NiBoxBV* pkBox, const NiPoint3& kV, float fT) {
  NiBox kBox = pkBox->GetBox();
  kBox.m_kCenter += kV * fT;
  return kBox;
}

// Half the width of the box's shadow on kAxis, which must be a unit vector for the result to be a
// length. With extents of 1 and axes along x, y and z, the axis (0.6, 0.8, 0) gives 0.6 + 0.8 =
// 1.4.
float ProjectedRadius(const NiBox& kBox, const NiPoint3& kAxis) {
  float fR = 0.0f;
  for (int i = 0; i < 3; ++i) fR += kBox.m_afExtent[i] * std::fabs(kBox.m_akAxis[i].Dot(kAxis));
  return fR;
}

// The largest gap over the axes (unit), negative when no axis separates.
float LargestGap(const std::vector<NiPoint3>& kAxes, const std::function<float(const NiPoint3&)>& fnGap) {
  float fGap = -1e30f;
  // Copied, since Unitize changes the vector.
  for (NiPoint3 kAxis : kAxes) {
    // The cross product of two parallel edges is close to zero and has no usable direction.
    // Skipping it loses nothing here, because the face directions are in the list as well.
    if (kAxis.Unitize() > 1e-3f) fGap = std::max(fGap, fnGap(kAxis));
  }
  return fGap;
}

// The fifteen axes that decide whether two boxes overlap: three face normals from each box and the
// nine cross products of their edges. The products are not of unit length; LargestGap sees to
// that.
std::vector<NiPoint3> BoxBoxAxes(const NiBox& kA, const NiBox& kB) {
  std::vector<NiPoint3> kAxes;
  for (int i = 0; i < 3; ++i) {
    kAxes.push_back(kA.m_akAxis[i]);
    kAxes.push_back(kB.m_akAxis[i]);
    for (int j = 0; j < 3; ++j) kAxes.push_back(kA.m_akAxis[i].Cross(kB.m_akAxis[j]));
  }
  return kAxes;
}

// Any kind other than sphere or capsule is taken as a box.
MovingPair BoxAgainst(Random& kR, int iKind) {
  MovingPair kPair;
  NiBoxBV* pkBox = RandomBox(kR);
  kPair.spBV0.reset(pkBox);
  kPair.kV0 = kR.Point(4.0f);
  kPair.kV1 = kR.Point(4.0f);
  kPair.fTime = kR.Value(0.5f, 2.0f);
  const MovingPair* pkPair = &kPair;
  if (iKind == NiBoundingVolume::SPHERE_BV) {
    auto* pkSphere = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(4.0f));
    kPair.spBV1.reset(pkSphere);
    kPair.fnSeparation = [=](float fT) {
      float afS[3];
      NiPoint3 kCenter = pkSphere->GetSphere().m_kCenter + pkPair->kV1 * fT;
      return std::sqrt(NiSquaredDistance::PointBox(kCenter, MovedBox(pkBox, pkPair->kV0, fT), afS[0], afS[1], afS[2])) -
             pkSphere->GetSphere().m_fRadius;
    };
  } else if (iKind == NiBoundingVolume::CAPSULE_BV) {
    NiCapsuleBV* pkCapsule = RandomCapsule(kR);
    kPair.spBV1.reset(pkCapsule);
    kPair.fnSeparation = [=](float fT) {
      float fR, afS[3];
      NiSegment kAxis = pkCapsule->GetCapsule().m_kSegment;
      kAxis.m_kOrigin += pkPair->kV1 * fT;
      return std::sqrt(NiSquaredDistance::SegmentBox(kAxis, MovedBox(pkBox, pkPair->kV0, fT), fR, afS[0], afS[1], afS[2])) -
             pkCapsule->GetRadius();
    };
  } else {
    NiBoxBV* pkOther = RandomBox(kR);
    kPair.spBV1.reset(pkOther);
    kPair.fnSeparation = [=](float fT) {
      NiBox kA = MovedBox(pkBox, pkPair->kV0, fT), kB = MovedBox(pkOther, pkPair->kV1, fT);
      return LargestGap(BoxBoxAxes(kA, kB), [&](const NiPoint3& kL) {
        // The distance between the centres along the axis, less both half widths. For boxes that
        // are apart the largest such gap can be smaller than the true distance, for example corner
        // to corner, but its sign is right, and that is what decides yes or no.
        return std::fabs(kL.Dot(kB.m_kCenter - kA.m_kCenter)) - ProjectedRadius(kA, kL) - ProjectedRadius(kB, kL);
      });
    };
  }
  return kPair;
}

MovingPair SphereSphere(Random& kR) {
  MovingPair kPair;
  auto* pkS0 = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(4.0f));
  auto* pkS1 = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(4.0f));
  kPair.spBV0.reset(pkS0);
  kPair.spBV1.reset(pkS1);
  kPair.kV0 = kR.Point(4.0f);
  kPair.kV1 = kR.Point(4.0f);
  kPair.fTime = kR.Value(0.5f, 2.0f);
  kPair.fnSeparation = [=, &kPair](float fT) {
    NiPoint3 kC0 = pkS0->GetSphere().m_kCenter + kPair.kV0 * fT;
    NiPoint3 kC1 = pkS1->GetSphere().m_kCenter + kPair.kV1 * fT;
    // Zero when the spheres just touch: radii 1 and 0.5 with centres 2 apart leave a separation of
    // 0.5.
    return (kC1 - kC0).Length() - pkS0->GetSphere().m_fRadius - pkS1->GetSphere().m_fRadius;
  };
  return kPair;
}

// A point on the boundary and a unit normal. The solid lies on the side the normal points to, so
// depth below is measured along the normal.
NiHalfSpaceBV* HalfSpace(Random& kR) { return new NiHalfSpaceBV(kR.Point(2.0f), kR.Unit()); }

MovingPair HalfSpaceAgainst(Random& kR, int iKind) {
  MovingPair kPair;
  NiHalfSpaceBV* pkHalf = HalfSpace(kR);
  kPair.spBV0.reset(pkHalf);
  kPair.kV0 = kR.Point(2.0f);
  kPair.kV1 = kR.Point(4.0f);
  kPair.fTime = kR.Value(0.5f, 2.0f);
  const MovingPair* pkPair = &kPair;
  // How far the other shape reaches into the solid at time t.
  std::function<float(float)> fnDepth;
  if (iKind == NiBoundingVolume::SPHERE_BV) {
    auto* pkSphere = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(4.0f));
    kPair.spBV1.reset(pkSphere);
    fnDepth = [=](float fT) {
      const NiPlane& kPlane = pkHalf->GetPlane();
      // The sphere's deepest point lies one radius beyond its centre along the normal, hence the
      // radius is added.
      return kPlane.m_kNormal.Dot(pkSphere->GetSphere().m_kCenter + pkPair->kV1 * fT) - PlaneAt(kPlane, pkPair->kV0, fT) +
             pkSphere->GetSphere().m_fRadius;
    };
  } else if (iKind == NiBoundingVolume::BOX_BV) {
    NiMatrix3 kRot;
    kRot.SetEulerRotation(NiMatrix3::XYZ, kR.Value(-3, 3), kR.Value(-3, 3), kR.Value(-3, 3));
    auto* pkBox = new NiBoxBV(NiPoint3(kR.Value(0.2f, 1), kR.Value(0.2f, 1), kR.Value(0.2f, 1)), kR.Point(4.0f),
                              kRot.GetCol(0), kRot.GetCol(1), kRot.GetCol(2));
    kPair.spBV1.reset(pkBox);
    fnDepth = [=](float fT) {
      const NiPlane& kPlane = pkHalf->GetPlane();
      const NiBox& kBox = pkBox->GetBox();
      float fBest = -1e30f;
      // The deepest point of a box along any direction is a corner, so eight points are enough.
      // The bits of i choose the signs: i = 5, binary 101, is the corner at +x, -y, +z in the
      // box's own axes.
      for (int i = 0; i < 8; ++i) {
        NiPoint3 kCorner = kBox.GetPoint(i & 1 ? kBox.m_afExtent[0] : -kBox.m_afExtent[0],
                                         i & 2 ? kBox.m_afExtent[1] : -kBox.m_afExtent[1],
                                         i & 4 ? kBox.m_afExtent[2] : -kBox.m_afExtent[2]);
        fBest = std::max(fBest, kPlane.m_kNormal.Dot(kCorner + pkPair->kV1 * fT) - PlaneAt(kPlane, pkPair->kV0, fT));
      }
      return fBest;
    };
  } else {
    auto* pkCapsule = new NiCapsuleBV(kR.Value(0.2f, 1.0f), kR.Value(1.0f, 2.5f), kR.Point(4.0f), kR.Unit());
    kPair.spBV1.reset(pkCapsule);
    fnDepth = [=](float fT) {
      const NiPlane& kPlane = pkHalf->GetPlane();
      const NiCapsule& kCapsule = pkCapsule->GetCapsule();
      float fBest = -1e30f;
      // Depth varies linearly along the segment, so it is greatest at one of the ends; the radius
      // is added once afterwards.
      for (float fAlong : {0.0f, 1.0f}) {
        NiPoint3 kEnd = kCapsule.m_kSegment.GetPoint(fAlong) + pkPair->kV1 * fT;
        fBest = std::max(fBest, kPlane.m_kNormal.Dot(kEnd) - PlaneAt(kPlane, pkPair->kV0, fT));
      }
      return fBest + kCapsule.m_fRadius;
    };
  }
  // Depth is positive when the shape reaches into the solid, while a separation must be negative
  // then.
  kPair.fnSeparation = [fnDepth](float fT) { return -fnDepth(fT); };
  return kPair;
}

}  // namespace

TEST(NiPairTests, MovingPairsMatchTheSamplingOracle) {
  Random kR(5);
  int iDecided = 0;
  for (int i = 0; i < 60; ++i) {
    MovingPair kPair = SphereSphere(kR);
    iDecided += CheckAgainstOracle(kPair, "sphere/sphere ", i);
    MovingPair kCapsuleSphere = CapsuleAgainst(kR, false);
    iDecided += CheckAgainstOracle(kCapsuleSphere, "capsule/sphere ", i);
    MovingPair kCapsuleCapsule = CapsuleAgainst(kR, true);
    iDecided += CheckAgainstOracle(kCapsuleCapsule, "capsule/capsule ", i);
    for (int iKind : {NiBoundingVolume::SPHERE_BV, NiBoundingVolume::BOX_BV, NiBoundingVolume::CAPSULE_BV}) {
      MovingPair kHalfPair = HalfSpaceAgainst(kR, iKind);
      // The reported number holds both the kind and the round: since i stays below 100, the last
      // two digits are the round.
      iDecided += CheckAgainstOracle(kHalfPair, "half-space/kind ", iKind * 100 + i);
    }
  }
  // Each of the 60 rounds makes six pairs, 360 in all. Without this floor, a change that made most
  // pairs undecided would pass unnoticed.
  EXPECT_GT(iDecided, 300);
}

TEST(NiPairTests, BoxPairsMatchTheSamplingOracle) {
  Random kR(13);
  int iDecided = 0;
  for (int i = 0; i < 50; ++i) {
    for (int iKind : {NiBoundingVolume::SPHERE_BV, NiBoundingVolume::CAPSULE_BV, NiBoundingVolume::BOX_BV}) {
      MovingPair kPair = BoxAgainst(kR, iKind);
      // Box against box is found through separating axes, so its time may come before the real
      // contact and is checked only for not being late.
      iDecided += CheckAgainstOracle(kPair, "box/kind ", iKind * 100 + i, iKind != NiBoundingVolume::BOX_BV);
    }
  }
  EXPECT_GT(iDecided, 100);
}

namespace {

// A volume against a moving triangle; the separation is measured from the
// moved shapes.
struct TrianglePair {
  // The pair owns the volume. akVert holds the corners at time 0; a separation function moves them
  // by kTriV, and the volume by kV.
  std::unique_ptr<NiBoundingVolume> spBV;
  NiPoint3 kV, kTriV;
  NiPoint3 akVert[3];
  float fTime = 1.0f;
  std::function<float(float)> fnSeparation;
};

// The counterpart of CheckAgainstOracle for a triangle. The triangle has a fixed place in the
// argument list, so there is no swapped call to compare.
bool CheckTriangleAgainstOracle(TrianglePair& kPair, const char* pcName, int iCase, bool bExactTime = true) {
  float fMin = 1e30f, fFirst = -1.0f;
  for (int n = 0; n <= SAMPLES; ++n) {
    float fT = kPair.fTime * n / SAMPLES;
    float fSep = kPair.fnSeparation(fT);
    fMin = std::min(fMin, fSep);
    if (fSep <= 0.0f && fFirst < 0.0f) fFirst = fT;
  }
  if (std::fabs(fMin) < 0.02f) return false;
  bool bTouch = fMin < 0.0f;
  const NiPoint3* pkVert = kPair.akVert;
  EXPECT_EQ(NiBoundingVolume::TestTriIntersect(kPair.fTime, *kPair.spBV, kPair.kV, pkVert[0], pkVert[1], pkVert[2],
                                               kPair.kTriV),
            bTouch)
      << pcName << iCase;
  float fTime = -1.0f;
  NiPoint3 kPoint, kN0, kN1;
  bool bFound = NiBoundingVolume::FindTriIntersect(kPair.fTime, *kPair.spBV, kPair.kV, pkVert[0], pkVert[1], pkVert[2],
                                                   kPair.kTriV, fTime, kPoint, true, kN0, kN1);
  EXPECT_EQ(bFound, bTouch) << pcName << iCase;
  if (bFound && bTouch) {
    // One hundredth of the time step equals twenty sampling intervals, a wider margin than for
    // pairs of volumes.
    EXPECT_LE(fTime, fFirst + 0.01f * kPair.fTime) << pcName << iCase;
    if (bExactTime) {
      EXPECT_NEAR(fTime, fFirst, 0.01f * kPair.fTime + kPair.fTime / SAMPLES) << pcName << iCase;
      EXPECT_LE(kPair.fnSeparation(fTime), 0.01f) << pcName << iCase;
    }
  }
  return true;
}

// This overload gives only the smallest separation. The box case uses it to pick out the pairs
// that clearly touch before checking them.
float Sample(const TrianglePair& kPair) {
  float fMin = 1e30f;
  for (int n = 0; n <= SAMPLES; ++n) fMin = std::min(fMin, kPair.fnSeparation(kPair.fTime * n / SAMPLES));
  return fMin;
}

// Moves the triangle to time fT but not the point, so the caller has to pass the point already
// moved to the same time.
float TriangleGap(const TrianglePair& kPair, const NiPoint3& kPoint, float fT) {
  NiTriangle kTri(kPair.akVert[0] + kPair.kTriV * fT, kPair.akVert[1] + kPair.kTriV * fT, kPair.akVert[2] + kPair.kTriV * fT);
  float fS, fU;
  return std::sqrt(NiSquaredDistance::PointTriangle(kPoint, kTri, fS, fU));
}

// As in TriangleGap, the segment must already stand where it is at time fT.
float TriangleSegmentGap(const TrianglePair& kPair, const NiSegment& kSegment, float fT) {
  NiTriangle kTri(kPair.akVert[0] + kPair.kTriV * fT, kPair.akVert[1] + kPair.kTriV * fT, kPair.akVert[2] + kPair.kTriV * fT);
  float fR, fS, fU;
  return std::sqrt(NiSquaredDistance::SegmentTriangle(kSegment, kTri, fR, fS, fU));
}

// Leaves spBV and fnSeparation empty; the caller has to set both before the pair is checked.
TrianglePair RandomTrianglePair(Random& kR) {
  TrianglePair kPair;
  for (NiPoint3& kVert : kPair.akVert) kVert = kR.Point(3.0f);
  kPair.kV = kR.Point(4.0f);
  kPair.kTriV = kR.Point(2.0f);
  kPair.fTime = kR.Value(0.5f, 2.0f);
  return kPair;
}

}  // namespace

TEST(NiPairTests, VolumesAgainstTrianglesMatchTheSamplingOracle) {
  Random kR(8);
  int iDecided = 0;
  for (int i = 0; i < 30; ++i) {
    TrianglePair kHalf = RandomTrianglePair(kR);
    auto* pkHalf = new NiHalfSpaceBV(kR.Point(2.0f), kR.Unit());
    kHalf.spBV.reset(pkHalf);
    // Captures the local pair by reference, so the function is valid only within this round of the
    // loop, where it is checked. The other three cases work the same way.
    kHalf.fnSeparation = [&kHalf, pkHalf](float fT) {
      float fDepth = -1e30f;
      for (const NiPoint3& kVert : kHalf.akVert) {
        // The vertex that reaches farthest into the solid decides, as a flat triangle is deepest
        // at a corner.
        fDepth = std::max(fDepth, pkHalf->GetPlane().m_kNormal.Dot(kVert + kHalf.kTriV * fT) -
                                      PlaneAt(pkHalf->GetPlane(), kHalf.kV, fT));
      }
      return -fDepth;
    };
    iDecided += CheckTriangleAgainstOracle(kHalf, "half-space/triangle ", i);

    TrianglePair kBall = RandomTrianglePair(kR);
    auto* pkSphere = new NiSphereBV(kR.Value(0.2f, 1.5f), kR.Point(5.0f));
    kBall.spBV.reset(pkSphere);
    kBall.fnSeparation = [&kBall, pkSphere](float fT) {
      return TriangleGap(kBall, pkSphere->GetSphere().m_kCenter + kBall.kV * fT, fT) - pkSphere->GetSphere().m_fRadius;
    };
    iDecided += CheckTriangleAgainstOracle(kBall, "sphere/triangle ", i);

    TrianglePair kPill = RandomTrianglePair(kR);
    auto* pkCapsule = new NiCapsuleBV(kR.Value(0.2f, 1.0f), kR.Value(1.0f, 2.5f), kR.Point(5.0f), kR.Unit());
    kPill.spBV.reset(pkCapsule);
    kPill.fnSeparation = [&kPill, pkCapsule](float fT) {
      NiSegment kAxis = pkCapsule->GetCapsule().m_kSegment;
      kAxis.m_kOrigin += kPill.kV * fT;
      return TriangleSegmentGap(kPill, kAxis, fT) - pkCapsule->GetRadius();
    };
    iDecided += CheckTriangleAgainstOracle(kPill, "capsule/triangle ", i);

    TrianglePair kCrate = RandomTrianglePair(kR);
    NiBoxBV* pkBox = RandomBox(kR);
    kCrate.spBV.reset(pkBox);
    kCrate.fnSeparation = [&kCrate, pkBox](float fT) {
      NiBox kBox = MovedBox(pkBox, kCrate.kV, fT);
      NiPoint3 akV[3];
      for (int n = 0; n < 3; ++n) akV[n] = kCrate.akVert[n] + kCrate.kTriV * fT;
      // Thirteen axes in all: the triangle's normal, the three box axes and the nine cross
      // products of box axes and triangle edges. The index (e + 1) % 3 closes the loop from corner
      // 2 back to corner 0.
      std::vector<NiPoint3> kAxes{(akV[1] - akV[0]).Cross(akV[2] - akV[0])};
      for (int a = 0; a < 3; ++a) {
        kAxes.push_back(kBox.m_akAxis[a]);
        for (int e = 0; e < 3; ++e) kAxes.push_back(kBox.m_akAxis[a].Cross(akV[(e + 1) % 3] - akV[e]));
      }
      return LargestGap(kAxes, [&](const NiPoint3& kL) {
        float fLow = std::min({kL.Dot(akV[0]), kL.Dot(akV[1]), kL.Dot(akV[2])});
        float fHigh = std::max({kL.Dot(akV[0]), kL.Dot(akV[1]), kL.Dot(akV[2])});
        float fCenter = kL.Dot(kBox.m_kCenter), fR = ProjectedRadius(kBox, kL);
        // The gap between two intervals, whichever lies lower. A triangle covering 2 to 3 against
        // a box covering -1 to 1 gives max(2 - 1, -1 - 3) = 1; overlapping intervals give a
        // negative value.
        return std::max(fLow - (fCenter + fR), (fCenter - fR) - fHigh);
      });
    };
    // The test has no axes along the motion: it may say yes to a pair that
    // only passes close by, never no to one that touches.
    if (Sample(kCrate) < -0.02f) iDecided += CheckTriangleAgainstOracle(kCrate, "box/triangle ", i, false);
  }
  // At most 120 pairs are tried, four in each of 30 rounds, and box pairs that do not clearly
  // touch are not counted.
  EXPECT_GT(iDecided, 60);
}

TEST(NiPairTests, SphereCases) {
  NiSphereBV kA(1.0f, NiPoint3(0, 0, 0)), kB(1.0f, NiPoint3(1, 0, 0));
  float fTime;
  NiPoint3 kPoint, kN0, kN1;
  // Overlapping while one moves closer: time 0 at the midpoint.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3(1, 0, 0), kB, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 0.0f);
  EXPECT_EQ(kPoint, NiPoint3(0.5f, 0, 0));
  // Each normal points from its own sphere towards the other one.
  EXPECT_EQ(kN0, NiPoint3(1, 0, 0));
  EXPECT_EQ(kN1, NiPoint3(-1, 0, 0));
  // Equal centres.
  NiSphereBV kSame(0.5f, NiPoint3(0, 0, 0));
  // With equal centres there is no direction between them to normalise; the x axis is expected
  // instead, whatever the motion, here along y.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3(0, 1, 0), kSame, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(kN0, NiPoint3(1, 0, 0));
  // Still spheres touching exactly.
  NiSphereBV kTouching(1.0f, NiPoint3(2, 0, 0));
  // The centres are exactly as far apart as the radii add up to, 2, and that counts as contact.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kTouching, NiPoint3::ZERO));
  // They would meet only after the step.
  NiSphereBV kFar(1.0f, NiPoint3(10, 0, 0));
  // The gap of 8 closes at speed 1, so they would meet at time 8, well past the step of 1.
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3(1, 0, 0), kFar, NiPoint3::ZERO));
  EXPECT_FALSE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3(1, 0, 0), kFar, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
}

TEST(NiPairTests, HalfSpaceCases) {
  NiHalfSpaceBV kFloor(NiPoint3(0, 0, 0), NiPoint3(0, 0, 1));  // the solid is z >= 0
  NiSphereBV kBall(1.0f, NiPoint3(2, 3, 0.5f));
  float fTime;
  NiPoint3 kPoint, kN0, kN1;
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kFloor, NiPoint3::ZERO, kBall, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 0.0f);
  // The ball spans z from -0.5 to 1.5 and so crosses the boundary; the contact is its centre
  // dropped onto the plane.
  EXPECT_EQ(kPoint, NiPoint3(2, 3, 0));
  // Swapped, normal 0 still belongs to the sphere.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kBall, NiPoint3::ZERO, kFloor, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(kN0, NiPoint3(0, 0, 1));
  EXPECT_EQ(kN1, NiPoint3(0, 0, -1));
  // Outside and moving away never meets, however long the step.
  NiSphereBV kAway(1.0f, NiPoint3(0, 0, -5));
  // The gap is 4 and grows. The huge step would expose a meeting time worked out without regard to
  // the direction of motion.
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1e6f, kFloor, NiPoint3::ZERO, kAway, NiPoint3(0, 0, -1)));

  // A level triangle reaches the plane at vertex 0.
  const NiPoint3 kV0(0, 0, -2), kV1(1, 0, -2), kV2(0, 1, -2);
  // All three corners are 2 below the plane and rise at speed 1, so they arrive together at time
  // 2; the tie goes to vertex 0.
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(4.0f, kFloor, NiPoint3::ZERO, kV0, kV1, kV2, NiPoint3(0, 0, 1), fTime,
                                                 kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 2.0f);
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 0));

  // Facing each other, sharing the boundary plane: they touch at once.
  NiHalfSpaceBV kUp(NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)), kDown(NiPoint3(0, 0, 1), NiPoint3(0, 0, -1));
  // The constant is the normal times the given point, so turning the normal round changes its
  // sign. kUp is z >= 1 and kDown is z <= 1, which leaves just the plane z = 1 in common.
  ASSERT_EQ(kUp.GetPlane().m_fConstant, 1.0f);
  ASSERT_EQ(kDown.GetPlane().m_fConstant, -1.0f);
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kUp, NiPoint3::ZERO, kDown, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 0.0f);
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 1));
  // Facing the same way: no division by zero, a point inside both.
  NiHalfSpaceBV kHigher(NiPoint3(0, 0, 3), NiPoint3(0, 0, 1));
  // The solids are z >= 1 and z >= 3. Their boundary planes are parallel and apart, so the point
  // has to come from the inner one.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kUp, NiPoint3::ZERO, kHigher, NiPoint3::ZERO, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 3));
}

TEST(NiPairTests, UnionReportsTheChildThatHit) {
  NiUnionBV kUnion;
  kUnion.AddBoundingVolume(new NiSphereBV(1.0f, NiPoint3(-10, 0, 0)));
  kUnion.AddBoundingVolume(new NiHalfSpaceBV(NiPoint3(5, 0, 0), NiPoint3(1, 0, 0)));
  NiSphereBV kBall(1.0f, NiPoint3(5.5f, 0, 0));
  // The ball spans x from 4.5 to 6.5, which meets the half-space from x = 5 on but not the sphere
  // at -10, so child 1 is the hit.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kBall, NiPoint3::ZERO, kUnion, NiPoint3::ZERO));
  EXPECT_EQ(kUnion.GetHitChildIndex(), 1u);
  NiUnionBV kOther;
  kOther.AddBoundingVolume(new NiSphereBV(1.0f, NiPoint3(50, 0, 0)));
  kOther.AddBoundingVolume(new NiSphereBV(1.0f, NiPoint3(-10.5f, 0, 0)));
  // Two pairs of children overlap: the spheres near x = -10, and the half-space with the sphere at
  // 50. The expected indices 0 and 1 show that child 0 of the first union is tried against the
  // whole second union before child 1 gets its turn.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kUnion, NiPoint3::ZERO, kOther, NiPoint3::ZERO));
  EXPECT_EQ(kUnion.GetHitChildIndex(), 0u);
  EXPECT_EQ(kOther.GetHitChildIndex(), 1u);
}

TEST(NiPairTests, DispatchWithoutARoutineAnswersFalse) {
  NiSphereBV kA, kB;
  // The library's state is shared by the whole test program, so it must be started again before
  // this test ends. The checks in between are EXPECT, not ASSERT, so that a failure still reaches
  // the Init call.
  NiCollisionLibraryShutdown();
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kB, NiPoint3::ZERO));
  EXPECT_EQ(NiBoundingVolume::GetSharedSphereBV(NiBound()), nullptr);
  NiCollisionLibraryInit();
  // The same spheres now touch, so the false above came from the missing routine and not from the
  // shapes.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kB, NiPoint3::ZERO));
}

TEST(NiPairTests, BoxCases) {
  const NiPoint3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1), kOnes(1, 1, 1);
  float fTime;
  NiPoint3 kPoint, kN0, kN1;
  // Overlapping at the start while one moves away.
  NiBoxBV kA(kOnes, NiPoint3(0, 0, 0), kX, kY, kZ), kB(kOnes, NiPoint3(0.5f, 0, 0), kX, kY, kZ);
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kB, NiPoint3(5, 0, 0)));
  // An overlap at the start is a contact at time 0 even though the boxes are parting, with the
  // point midway between the centres.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3::ZERO, kB, NiPoint3(5, 0, 0), fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 0.0f);
  EXPECT_EQ(kPoint, NiPoint3(0.25f, 0, 0));

  // Approaching along x: the x axis decides.
  NiBoxBV kFar(kOnes, NiPoint3(5, 0, 0), kX, kY, kZ);
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3::ZERO, kFar, NiPoint3(-4, 0, 0), fTime, kPoint, true, kN0, kN1));
  // kFar starts with its near face at x = 4, so a gap of 3 closes at speed 4. At 0.75 its centre
  // is at x = 2 and the faces meet at x = 1.
  EXPECT_FLOAT_EQ(fTime, 0.75f);
  EXPECT_EQ(kN0, NiPoint3(1, 0, 0));
  EXPECT_EQ(kN1, NiPoint3(-1, 0, 0));
  EXPECT_NEAR((kPoint - NiPoint3(1, 0, 0)).Length(), 0.0f, 1e-5f);

  // Passing a corner diagonally: apart only along the motion.
  NiBoxBV kPasser(kOnes, NiPoint3(-0.5f, 5, 0), kX, kY, kZ);
  // x + y stays 4.5 throughout, beyond the 4 that both boxes reach together in that direction,
  // although the x and y axes each see an overlap at some time.
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kPasser, NiPoint3(5.5f, -5.5f, 0)));
  EXPECT_FALSE(NiBoundingVolume::FindIntersect(1.0f, kA, NiPoint3::ZERO, kPasser, NiPoint3(5.5f, -5.5f, 0), fTime, kPoint,
                                               true, kN0, kN1));

  // At rest: a unit sphere against a wall's box.
  NiSphereBV kUnit(1.0f, NiPoint3(0, 1.9f, 0));
  // The box's top is at y = 1, so the centre at 1.9 is 0.9 away, less than the radius of 1; the
  // one at 2.1 is 1.1 away.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(kUnit, kA));
  NiSphereBV kClear(1.0f, NiPoint3(0, 2.1f, 0));
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(kClear, kA));

  // A sphere centred inside the box.
  NiSphereBV kInside(0.1f, NiPoint3(0.5f, 0.5f, 0.5f));
  // The sphere is 0.5 from the nearest face with a radius of 0.1, so it touches no face; the
  // answer is yes only if the box counts as solid.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, kA, NiPoint3::ZERO, kInside, NiPoint3::ZERO));

  // A box falling onto a triangle: the face centre reaches the plane first,
  // and the normals are the triangle's.
  NiBoxBV kCrate(kOnes, NiPoint3(0, 0, 5), kX, kY, kZ);
  const NiPoint3 kV0(-10, -10, 0), kV1(10, -10, 0), kV2(0, 10, 0);
  // The bottom face starts at z = 4 and falls at speed 4, so it lands at time 1.
  ASSERT_TRUE(NiBoundingVolume::FindTriIntersect(2.0f, kCrate, NiPoint3(0, 0, -4), kV0, kV1, kV2, NiPoint3::ZERO, fTime,
                                                 kPoint, true, kN0, kN1));
  EXPECT_FLOAT_EQ(fTime, 1.0f);
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 0));
  EXPECT_EQ(kN1, NiPoint3(0, 0, 1));
  EXPECT_EQ(kN0, NiPoint3(0, 0, -1));
}
