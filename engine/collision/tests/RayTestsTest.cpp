/*
 * Checks the two low-level ray tests, against one triangle through a table of cases and against a
 * node's world bound. Directions need not have length 1, so hits are measured in multiples of the
 * direction.
 */
#include <gtest/gtest.h>

#include "engine/collision/NiRayTests.h"
#include "engine/scene/NiNode.h"

namespace {

struct RayCase {
  const char* pcName;
  NiPoint3 kOrigin, kDir;
  bool bCull, bHit;
};

// Writes the world bound directly, so a sphere can be placed without geometry or an Update call.
class Bounded : public NiNode {
 public:
  Bounded(const NiPoint3& kCenter, float fRadius) {
    m_kWorldBound.m_kCenter = kCenter;
    m_kWorldBound.m_fRadius = fRadius;
  }
};

}  // namespace

TEST(NiRayTriangleIntersect, FacesAndMisses) {
  const NiPoint3 kV0(0, 0, 0), kV1(2, 0, 0), kV2(0, 2, 0);  // front side faces +z
  const RayCase akCases[] = {
      {"front", NiPoint3(0.5f, 0.5f, 4), NiPoint3(0, 0, -2), true, true},
      {"back, not culled", NiPoint3(0.5f, 0.5f, -4), NiPoint3(0, 0, 2), false, true},
      {"back, culled", NiPoint3(0.5f, 0.5f, -4), NiPoint3(0, 0, 2), true, false},
      {"parallel", NiPoint3(0.5f, 0.5f, 1), NiPoint3(1, 0, 0), false, false},
      {"behind the origin", NiPoint3(0.5f, 0.5f, 4), NiPoint3(0, 0, 1), false, false},
      {"outside", NiPoint3(1.5f, 1.5f, 4), NiPoint3(0, 0, -1), false, false},
  };
  for (const RayCase& kCase : akCases) {
    NiPoint3 kPoint;
    // Starting at -1, outside the expected values, exposes a hit that leaves an output unwritten.
    float fT = -1, fU = -1, fV = -1;
    EXPECT_EQ(NiRayTriangleIntersect(kCase.kOrigin, kCase.kDir, kV0, kV1, kV2, kCase.bCull, kPoint, fT, fU, fV),
              kCase.bHit)
        << kCase.pcName;
    if (!kCase.bHit) continue;
    // From z = 4 with a step of -2 the plane is reached at 2, not at the length 4.
    EXPECT_FLOAT_EQ(fT, 2.0f) << kCase.pcName;
    EXPECT_FLOAT_EQ(fU, 0.25f) << kCase.pcName;
    EXPECT_FLOAT_EQ(fV, 0.25f) << kCase.pcName;
    EXPECT_EQ(kPoint, NiPoint3(0.5f, 0.5f, 0)) << kCase.pcName;
  }
}

TEST(NiRayHitsBoundSphere, InsideAlwaysHitsOutsideNeedsToPointAtIt) {
  NiPointer<NiNode> spNode = new Bounded(NiPoint3(10, 0, 0), 2.0f);
  EXPECT_TRUE(NiRayHitsBoundSphere(*spNode, NiPoint3(11, 0, 0), NiPoint3(0, 0, 1)));
  EXPECT_TRUE(NiRayHitsBoundSphere(*spNode, NiPoint3(0, 0, 0), NiPoint3(1, 0.1f, 0)));
  EXPECT_FALSE(NiRayHitsBoundSphere(*spNode, NiPoint3(0, 0, 0), NiPoint3(-1, 0, 0)));
  // This line passes 10 / sqrt(2), about 7.07, from the centre, well beyond the radius of 2.
  EXPECT_FALSE(NiRayHitsBoundSphere(*spNode, NiPoint3(0, 0, 0), NiPoint3(1, 1, 0)));
}
