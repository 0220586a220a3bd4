/*
 * Checks the finders that compute when, where and along which normal two moving shapes first
 * touch. A finder is built from two shapes, a time limit, tolerances and an iteration limit; Find
 * then takes the two velocities in the order of the shapes, and the result, time, point and normal
 * are read afterwards. The expected times follow from gap divided by closing speed, so the cases
 * can be checked by hand.
 */
#include <gtest/gtest.h>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCapsuleCapsuleContactFinder.h"
#include "engine/collision/NiCapsuleSphereContactFinder.h"
#include "engine/collision/NiCapsuleTriangleContactFinder.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSphereBoxContactFinder.h"
#include "engine/collision/NiSphereTriangleContactFinder.h"

namespace {

// One sphere of radius 0.5 against the box at rest or moving, with the outcome expected. For
// CONTACT_NONE the time must be NO_VALUE.
struct SearchCase {
  const char* pcName;
  NiPoint3 kSphereCenter, kBoxVelocity, kSphereVelocity;
  int32_t iIterations;
  NiContactFinder::Result eResult;
  float fTime;
};

}  // namespace

TEST(NiContactFinder, SearchOutcomes) {
  NiBoxBV kBox;  // the unit cube about the origin
  // The box's face is at x = 1, so a sphere centered at 1.5 just touches it and one at 1.2
  // overlaps it by 0.3. From 3.5 the gap is 2, which a speed of 2 closes at time 1. From 30 the
  // gap is 28.5, far beyond the limit of 2 at speed 1.
  const SearchCase akCases[] = {
      {"deep overlap", NiPoint3(1.2f, 0, 0), NiPoint3(), NiPoint3(), 32, NiContactFinder::CONTACT_AT_START, 0.0f},
      {"touching", NiPoint3(1.5f, 0, 0), NiPoint3(), NiPoint3(-1, 0, 0), 32, NiContactFinder::CONTACT_AT_TIME, 0.0f},
      {"equal velocities", NiPoint3(3, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 0, 0), 32, NiContactFinder::CONTACT_NONE,
       NiContactFinder::NO_VALUE},
      {"moving apart", NiPoint3(3, 0, 0), NiPoint3(), NiPoint3(1, 0, 0), 32, NiContactFinder::CONTACT_NONE,
       NiContactFinder::NO_VALUE},
      {"too late", NiPoint3(30, 0, 0), NiPoint3(), NiPoint3(-1, 0, 0), 32, NiContactFinder::CONTACT_NONE,
       NiContactFinder::NO_VALUE},
      {"approaching", NiPoint3(3.5f, 0, 0), NiPoint3(), NiPoint3(-2, 0, 0), 32, NiContactFinder::CONTACT_AT_TIME, 1.0f},
      {"no iterations", NiPoint3(3.5f, 0, 0), NiPoint3(), NiPoint3(-2, 0, 0), 0, NiContactFinder::CONTACT_AT_TIME, 0.0f},
  };
  for (const SearchCase& kCase : akCases) {
    NiSphereBV kSphere(0.5f, kCase.kSphereCenter);
    NiSphereBoxContactFinder kFinder(kBox, kSphere, 2.0f, 0.001f, 1e-4f, kCase.iIterations);
    // Velocities go in the order of the constructor's shapes: box first, then sphere.
    kFinder.Find(kCase.kBoxVelocity, kCase.kSphereVelocity);
    EXPECT_EQ(kFinder.GetResult(), kCase.eResult) << kCase.pcName;
    EXPECT_NEAR(kFinder.GetContactTime(), kCase.fTime, 1e-3f) << kCase.pcName;
  }
  NiSphereBV kSphere(0.5f, NiPoint3(3.5f, 0, 0));
  NiSphereBoxContactFinder kFinder(kBox, kSphere, 2.0f, 0.001f, 1e-4f, 32);
  kFinder.Find(NiPoint3(), NiPoint3(-2, 0, 0));
  EXPECT_NEAR((kFinder.GetContactPoint() - NiPoint3(1, 0, 0)).Length(), 0.0f, 1e-3f);
  // The normal points from the first shape, the box, towards the second.
  EXPECT_EQ(kFinder.GetContactNormal(), NiPoint3(1, 0, 0));
  // With the iterations spent, the contact is placed at the time reported
  // (here 0), not where the last derivative step left the shapes.
  NiSphereBoxContactFinder kSpent(kBox, kSphere, 2.0f, 0.001f, 1e-4f, 0);
  kSpent.Find(NiPoint3(), NiPoint3(-2, 0, 0));
  // At time 0 the sphere is still centered at x = 3.5, so (1, 0, 0) is the box's surface point
  // nearest to it and not a point where the shapes touch.
  EXPECT_NEAR((kSpent.GetContactPoint() - NiPoint3(1, 0, 0)).Length(), 0.0f, 1e-5f);
  EXPECT_EQ(kSpent.GetContactNormal(), NiPoint3(1, 0, 0));
}

TEST(NiContactFinder, TrianglesReportTheirReversedNormalFromEitherSide) {
  const NiPoint3 kV0(0, 0, 0), kV1(4, 0, 0), kV2(0, 4, 0);  // normal +z
  // Approaches the triangle from above and then from below; start and velocity are mirrored, so
  // the expected time stays the same.
  for (float fSide : {1.0f, -1.0f}) {
    NiSphereBV kSphere(0.5f, NiPoint3(1, 1, 3 * fSide));
    NiSphereTriangleContactFinder kBall(kSphere, kV0, kV1, kV2, 2.0f, 0.001f, 1e-4f, 32);
    kBall.Find(NiPoint3(0, 0, -2 * fSide), NiPoint3());
    ASSERT_EQ(kBall.GetResult(), NiContactFinder::CONTACT_AT_TIME);
    // The sphere's surface starts 3 - 0.5 = 2.5 from the plane and closes in at speed 2, which
    // gives 1.25.
    EXPECT_NEAR(kBall.GetContactTime(), 1.25f, 1e-3f);
    // The same normal is expected for both passes: it comes from the triangle's winding and does
    // not turn with the side of approach.
    EXPECT_EQ(kBall.GetContactNormal(), NiPoint3(0, 0, -1));
    EXPECT_NEAR((kBall.GetContactPoint() - NiPoint3(1, 1, 0)).Length(), 0.0f, 1e-3f);

    // The axis is parallel to the triangle, so the capsule touches along a line and there is no
    // single contact point to compare.
    NiCapsuleBV kCapsule(0.5f, 1.5f, NiPoint3(1, 1, 3 * fSide), NiPoint3(1, 0, 0));
    NiCapsuleTriangleContactFinder kPill(kCapsule, kV0, kV1, kV2, 2.0f, 0.001f, 1e-4f, 32);
    kPill.Find(NiPoint3(0, 0, -2 * fSide), NiPoint3());
    ASSERT_EQ(kPill.GetResult(), NiContactFinder::CONTACT_AT_TIME);
    EXPECT_EQ(kPill.GetContactNormal(), NiPoint3(0, 0, -1));
  }
}

TEST(NiContactFinder, CapsuleContacts) {
  // Crossing axes at the start: the midpoint, and (0, 0, 1) for coincident closest points.
  NiCapsuleBV kAlongX(0.5f, 2.0f, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0));
  // Both axes pass through the origin, so the closest points coincide and their difference gives
  // no direction for a normal.
  NiCapsuleBV kAlongY(0.5f, 2.0f, NiPoint3(0, 0, 0), NiPoint3(0, 1, 0));
  NiCapsuleCapsuleContactFinder kCross(kAlongX, kAlongY, 1.0f, 0.001f, 1e-4f, 32);
  kCross.Find(NiPoint3(), NiPoint3(1, 0, 0));
  EXPECT_EQ(kCross.GetResult(), NiContactFinder::CONTACT_AT_START);
  EXPECT_EQ(kCross.GetContactPoint(), NiPoint3(0, 0, 0));
  EXPECT_EQ(kCross.GetContactNormal(), NiPoint3(0, 0, 1));
  NiCapsuleBV kAbove(0.5f, 2.0f, NiPoint3(0, 0, 0.5f), NiPoint3(0, 1, 0));
  NiCapsuleCapsuleContactFinder kStacked(kAlongX, kAbove, 1.0f, 0.001f, 1e-4f, 32);
  kStacked.Find(NiPoint3(), NiPoint3(1, 0, 0));
  // The closest axis points are (0, 0, 0) and (0, 0, 0.5), nearer than the radius sum of 1, so the
  // capsules overlap at the start and the contact is halfway at 0.25.
  EXPECT_EQ(kStacked.GetContactPoint(), NiPoint3(0, 0, 0.25f));
  EXPECT_EQ(kStacked.GetContactNormal(), NiPoint3(0, 0, 1));

  // A capsule moving onto a resting sphere touches on its own surface.
  NiSphereBV kSphere(1.0f, NiPoint3(0, 0, 5));
  NiCapsuleSphereContactFinder kOnto(kAlongX, kSphere, 4.0f, 0.001f, 1e-4f, 32);
  kOnto.Find(NiPoint3(0, 0, 2), NiPoint3());
  ASSERT_EQ(kOnto.GetResult(), NiContactFinder::CONTACT_AT_TIME);
  // The gap is 5 - 1 - 0.5 = 3.5, and speed 2 closes it at 1.75, within the limit of 4.
  EXPECT_NEAR(kOnto.GetContactTime(), 1.75f, 1e-3f);
  // By then the capsule's axis has risen to z = 3.5, so its top is at 4, where the sphere's lowest
  // point lies.
  EXPECT_NEAR((kOnto.GetContactPoint() - NiPoint3(0, 0, 4)).Length(), 0.0f, 1e-3f);
  EXPECT_NEAR((kOnto.GetContactNormal() - NiPoint3(0, 0, 1)).Length(), 0.0f, 1e-5f);
}
