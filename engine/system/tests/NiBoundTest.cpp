#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/system/NiBound.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/tests/EngineMemoryTest.h"
#include "engine/system/tests/MathTestSupport.h"
#include "testing/Fixture.h"

namespace {

using NiBoundStreamTest = EngineMemoryTest;

NiBound Sphere(const NiPoint3& kCenter, float fRadius) {
  NiBound kBound;
  kBound.m_kCenter = kCenter;
  kBound.m_fRadius = fRadius;
  return kBound;
}

TEST(NiBound, ComputeFromDataCentresInTheBox) {
  NiBound kBound = Sphere({9, 9, 9}, 9);
  const NiPoint3 kOne(1, 2, 3);
  kBound.ComputeFromData(1, &kOne);
  EXPECT_EQ(kBound, Sphere({1, 2, 3}, 0));

  // Box from (-1, 0, 0) to (3, 4, 2): centre (1, 2, 1); the farthest point
  // (3, 4, 0) lies sqrt(4 + 4 + 1) = 3 away.
  const NiPoint3 akPoints[] = {{-1, 2, 1}, {3, 4, 0}, {1, 0, 2}, {0, 1, 1}};
  kBound.ComputeFromData(4, akPoints);
  EXPECT_EQ(kBound, Sphere({1, 2, 1}, 3));

  kBound.ComputeFromData(0, nullptr);
  EXPECT_EQ(kBound, Sphere({0, 0, 0}, 0));
}

TEST(NiBound, MergeAllMergesInListOrder) {
  // (0,0,0) r1 with (4,0,0) r1 gives (2,0,0) r3; with (2,0,0) r5 (which
  // encloses it) gives that one; then (10,0,0) r1: e = 8, d = -4, centre
  // 10 + (12 / 16) (2 - 10) = 4, radius (1 + 8 + 5) / 2 = 7.
  const NiBound akBounds[] = {Sphere({0, 0, 0}, 1), Sphere({4, 0, 0}, 1), Sphere({2, 0, 0}, 5),
                              Sphere({10, 0, 0}, 1)};
  NiBound kAll;
  kAll.MergeAll(2, akBounds);
  EXPECT_EQ(kAll, Sphere({2, 0, 0}, 3));
  kAll.MergeAll(4, akBounds);
  EXPECT_EQ(kAll, Sphere({4, 0, 0}, 7));
  kAll.MergeAll(1, akBounds + 3);
  EXPECT_EQ(kAll, akBounds[3]);
  kAll.MergeAll(0, akBounds);
  EXPECT_EQ(kAll, akBounds[3]);
}

TEST(NiBound, ContainmentAllowsATolerance) {
  const struct {
    NiBound kThis;
    NiBound kOther;
    bool bWithin;
    bool bEncloses;
  } akCases[] = {
      {Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 3), true, false},             // touches inside
      {Sphere({0, 0, 0}, 1), Sphere({2.00005f, 0, 0}, 3), true, false},      // 5e-5 out: tolerated
      {Sphere({0, 0, 0}, 1), Sphere({2.001f, 0, 0}, 3), false, false},       // 1e-3 out
      {Sphere({0, 0, 0}, 5), Sphere({1, 0, 0}, 2), false, true},
      {Sphere({0, 0, 0}, 2), Sphere({0, 0, 0}, 2), true, true},              // the same sphere
  };
  for (const auto& kCase : akCases) {
    EXPECT_EQ(kCase.kThis.IsWithin(kCase.kOther), kCase.bWithin);
    EXPECT_EQ(kCase.kThis.Encloses(kCase.kOther), kCase.bEncloses);
  }
}

// Unit sphere A at the origin, unit sphere B on the x axis.
struct MovingCase {
  const char* pcName;
  float fTime;
  NiPoint3 kVelocityA;
  NiBound kB;
  NiPoint3 kVelocityB;
  bool bHit;
  float fContactTime;
  NiPoint3 kContactPoint;
};

const MovingCase g_akMovingCases[] = {
    // B 3 away closes at 1 per unit: the gap of 1 is gone at time 1, where
    // the spheres touch at (1, 0, 0).
    {"approach", 2.0f, {0, 0, 0}, Sphere({3, 0, 0}, 1), {-1, 0, 0}, true, 1.0f, {1, 0, 0}},
    {"approach too late", 0.5f, {0, 0, 0}, Sphere({3, 0, 0}, 1), {-1, 0, 0}, false, 0, {}},
    // A moving instead of B: contact at time 1 with A's centre at (1,0,0).
    {"A moves", 2.0f, {1, 0, 0}, Sphere({3, 0, 0}, 1), {0, 0, 0}, true, 1.0f, {2, 0, 0}},
    // Both move towards each other at 0.5: gap 1 closes at time 1.
    {"both move", 1.0f, {0.5f, 0, 0}, Sphere({3, 0, 0}, 1), {-0.5f, 0, 0}, true, 1.0f, {1.5f, 0, 0}},
    // Passing at distance 1.5 < 2 on a line y = 1.5: first contact when
    // x^2 = 4 - 2.25 = 1.75, so at time 5 - sqrt(1.75).
    {"grazing pass", 10.0f, {0, 0, 0}, Sphere({5, 1.5f, 0}, 1), {-1, 0, 0}, true, 5.0f - 1.3228756f,
     {1.3228756f * 0.5f, 0.75f, 0}},
    // Passing at distance 2.5: never touches.
    {"miss", 10.0f, {0, 0, 0}, Sphere({5, 2.5f, 0}, 1), {-1, 0, 0}, false, 0, {}},
    // Moving apart while 3 away.
    {"apart", 10.0f, {0, 0, 0}, Sphere({3, 0, 0}, 1), {1, 0, 0}, false, 0, {}},
    // Overlapping at time 0 (even moving apart): time 0 at the midpoint.
    {"overlap apart", 10.0f, {0, 0, 0}, Sphere({1, 0, 0}, 1), {1, 0, 0}, true, 0.0f, {0.5f, 0, 0}},
    {"overlap still", 0.0f, {0, 0, 0}, Sphere({0, 1.5f, 0}, 1), {0, 0, 0}, true, 0.0f, {0, 0.75f, 0}},
    {"overlap approach", 1.0f, {0, 0, 0}, Sphere({1, 0, 0}, 1), {-1, 0, 0}, true, 0.0f, {0.5f, 0, 0}},
    {"still apart", 10.0f, {0, 0, 0}, Sphere({3, 0, 0}, 1), {0, 0, 0}, false, 0, {}},
};

TEST(NiBound, MovingSpheres) {
  const NiBound kA = Sphere({0, 0, 0}, 1);
  for (const MovingCase& kCase : g_akMovingCases) {
    SCOPED_TRACE(kCase.pcName);
    EXPECT_EQ(NiBound::TestMovingIntersect(kCase.fTime, kA, kCase.kVelocityA, kCase.kB, kCase.kVelocityB),
              kCase.bHit);
    float fTime = -1.0f;
    NiPoint3 kPoint(-9, -9, -9), kNormalA, kNormalB;
    bool bHit = NiBound::FindMovingIntersect(kCase.fTime, kA, kCase.kVelocityA, kCase.kB, kCase.kVelocityB, fTime,
                                             kPoint, true, kNormalA, kNormalB);
    ASSERT_EQ(bHit, kCase.bHit);
    if (!bHit) {
      EXPECT_EQ(fTime, -1.0f);
      continue;
    }
    EXPECT_NEAR(fTime, kCase.fContactTime, 1e-5f);
    EXPECT_TRUE(PointNear(kPoint, kCase.kContactPoint, 1e-5f));
    EXPECT_NEAR(kNormalA.Length(), 1.0f, 1e-6f);
    EXPECT_EQ(kNormalB, -kNormalA);
  }
}

TEST(NiBound, MovingContactNormalPointsFromAToB) {
  NiPoint3 kPoint, kNormalA(7, 7, 7), kNormalB(7, 7, 7);
  float fTime = 0.0f;
  ASSERT_TRUE(NiBound::FindMovingIntersect(2.0f, Sphere({0, 0, 0}, 1), {0, 0, 0}, Sphere({0, 3, 0}, 1),
                                           {0, -1, 0}, fTime, kPoint, true, kNormalA, kNormalB));
  EXPECT_EQ(kNormalA, NiPoint3(0, 1, 0));
  EXPECT_EQ(kNormalB, NiPoint3(0, -1, 0));
  // Without normals asked they are left alone.
  kNormalA = kNormalB = NiPoint3(7, 7, 7);
  ASSERT_TRUE(NiBound::FindMovingIntersect(2.0f, Sphere({0, 0, 0}, 1), {0, 0, 0}, Sphere({0, 3, 0}, 1),
                                           {0, -1, 0}, fTime, kPoint, false, kNormalA, kNormalB));
  EXPECT_EQ(kNormalA, NiPoint3(7, 7, 7));
  // Radii 1 and 3: the contact lies a quarter of the way from A to B.
  ASSERT_TRUE(NiBound::FindMovingIntersect(5.0f, Sphere({0, 0, 0}, 1), {0, 0, 0}, Sphere({8, 0, 0}, 3),
                                           {-2, 0, 0}, fTime, kPoint, false, kNormalA, kNormalB));
  EXPECT_EQ(fTime, 2.0f);
  EXPECT_EQ(kPoint, NiPoint3(1, 0, 0));
}

TEST_F(NiBoundStreamTest, StreamFormIsCentreThenRadius) {
  vtest::Bytes kBytes = vtest::Fixture("engine/system/tests/data/bound.hex");
  NiMemoryStream kIn(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  NiBound kBound;
  ASSERT_TRUE(kBound.LoadFromStream(kIn));
  EXPECT_EQ(kBound, Sphere({1.5f, -2.0f, 0.25f}, 4.0f));

  NiMemoryStream kOut;
  ASSERT_TRUE(kBound.SaveToStream(kOut));
  ASSERT_EQ(kOut.GetSize(), kBytes.size());
  EXPECT_EQ(0, std::memcmp(kOut.GetBuffer(), kBytes.data(), kBytes.size()));
  NiMemoryStream kBack(kOut.GetBuffer(), kOut.GetSize());
  NiBound kReloaded;
  ASSERT_TRUE(kReloaded.LoadFromStream(kBack));
  EXPECT_EQ(kReloaded, kBound);

  // Twelve bytes only: the radius is missing.
  NiMemoryStream kShort(kBytes.data(), 12);
  EXPECT_FALSE(NiBound().LoadFromStream(kShort));
}

}  // namespace
