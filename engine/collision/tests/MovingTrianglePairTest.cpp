#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiMovingTrianglePair.h"
#include "engine/collision/NiPairRoutines.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

struct Pair {
  NiPoint3 akA[3], akB[3];
  NiPoint3 kVA, kVB;
  const NiPoint3* apkA[3] = {&akA[0], &akA[1], &akA[2]};
  const NiPoint3* apkB[3] = {&akB[0], &akB[1], &akB[2]};
  NiMovingTrianglePair kPair;
  Pair(std::initializer_list<NiPoint3> kA, std::initializer_list<NiPoint3> kB, const NiPoint3& kVelocityA,
       const NiPoint3& kVelocityB)
      : kVA(kVelocityA), kVB(kVelocityB) {
    std::copy(kA.begin(), kA.end(), akA);
    std::copy(kB.begin(), kB.end(), akB);
    kPair.Set(apkA, kVA, apkB, kVB);
  }
};

// The largest gap over the static separating axes of two triangles,
// negative when they meet.
float Gap(const NiPoint3* pkA, const NiPoint3* pkB) {
  NiPoint3 akEA[3] = {pkA[1] - pkA[0], pkA[2] - pkA[0], pkA[2] - pkA[1]};
  NiPoint3 akEB[3] = {pkB[1] - pkB[0], pkB[2] - pkB[0], pkB[2] - pkB[1]};
  std::vector<NiPoint3> kAxes{akEA[0].Cross(akEA[1]), akEB[0].Cross(akEB[1])};
  for (const NiPoint3& kEA : akEA) {
    for (const NiPoint3& kEB : akEB) kAxes.push_back(kEA.Cross(kEB));
  }
  float fGap = -1e30f;
  for (NiPoint3 kL : kAxes) {
    if (kL.Unitize() <= 1e-3f) continue;
    auto Range = [&](const NiPoint3* pk, float& fLow, float& fHigh) {
      fLow = std::min({kL.Dot(pk[0]), kL.Dot(pk[1]), kL.Dot(pk[2])});
      fHigh = std::max({kL.Dot(pk[0]), kL.Dot(pk[1]), kL.Dot(pk[2])});
    };
    float fLowA, fHighA, fLowB, fHighB;
    Range(pkA, fLowA, fHighA);
    Range(pkB, fLowB, fHighB);
    fGap = std::max(fGap, std::max(fLowB - fHighA, fLowA - fHighB));
  }
  return fGap;
}

}  // namespace

TEST(NiMovingTrianglePair, NamedCases) {
  float fTime;
  NiPoint3 kPoint, kN0, kN1;
  // Already crossing: time 0 at the centroid of the smaller triangle.
  Pair kCrossing({NiPoint3(-2, -2, 0), NiPoint3(4, -2, 0), NiPoint3(-2, 4, 0)},
                 {NiPoint3(0, 0, -1), NiPoint3(0, 0, 2), NiPoint3(0, 1.5f, 0.5f)}, NiPoint3(), NiPoint3());
  ASSERT_TRUE(kCrossing.kPair.FindIntersect(1.0f, fTime, kPoint, true, kN0, kN1));
  EXPECT_EQ(fTime, 0.0f);
  EXPECT_NEAR((kPoint - NiPoint3(0, 0.5f, 0.5f)).Length(), 0.0f, 1e-6f);
  EXPECT_EQ(kN0, NiPoint3(0, 0, 1));

  // Falling flat onto a larger parallel triangle: the planes meet at 0.5.
  Pair kFalling({NiPoint3(-4, -4, 0), NiPoint3(8, -4, 0), NiPoint3(-4, 8, 0)},
                {NiPoint3(0, 0, 1), NiPoint3(1, 0, 1), NiPoint3(0, 1, 1)}, NiPoint3(), NiPoint3(0, 0, -2));
  ASSERT_TRUE(kFalling.kPair.FindIntersect(1.0f, fTime, kPoint, false, kN0, kN1));
  EXPECT_FLOAT_EQ(fTime, 0.5f);
  // Face on face: the first vertex of the falling triangle inside the lower one.
  EXPECT_NEAR((kPoint - NiPoint3(0, 0, 0)).Length(), 0.0f, 1e-6f);
  EXPECT_TRUE(kFalling.kPair.TestIntersect(1.0f));
  // Too slow to get there within the step, or moving apart.
  EXPECT_FALSE(kFalling.kPair.TestIntersect(0.25f));
  Pair kRising({NiPoint3(-4, -4, 0), NiPoint3(8, -4, 0), NiPoint3(-4, 8, 0)},
               {NiPoint3(0, 0, 1), NiPoint3(1, 0, 1), NiPoint3(0, 1, 1)}, NiPoint3(), NiPoint3(0, 0, 2));
  EXPECT_FALSE(kRising.kPair.FindIntersect(1.0f, fTime, kPoint, false, kN0, kN1));
  // Parallel, approaching along the normal, passing beside: an in-plane axis.
  // A vertex leading down onto the face reports that vertex where it lands.
  Pair kPoint0({NiPoint3(-4, -4, 0), NiPoint3(8, -4, 0), NiPoint3(-4, 8, 0)},
               {NiPoint3(0.5f, 0.5f, 1), NiPoint3(1.5f, 0.5f, 2), NiPoint3(0.5f, 1.5f, 2)}, NiPoint3(), NiPoint3(0, 0, -2));
  ASSERT_TRUE(kPoint0.kPair.FindIntersect(1.0f, fTime, kPoint, false, kN0, kN1));
  EXPECT_FLOAT_EQ(fTime, 0.5f);
  EXPECT_NEAR((kPoint - NiPoint3(0.5f, 0.5f, 0)).Length(), 0.0f, 1e-6f);
  Pair kBeside({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)},
               {NiPoint3(5, 5, 1), NiPoint3(6, 5, 1), NiPoint3(5, 6, 1)}, NiPoint3(), NiPoint3(0, 0, -2));
  EXPECT_FALSE(kBeside.kPair.TestIntersect(1.0f));
}

TEST(NiMovingTrianglePair, TiltedEdgesMeetOnTheirCrossing) {
  // Edge 0 of each triangle leads; on their cross axis those edges project
  // to one value each, even where rounding of the axis would split them.
  Pair kEdges({NiPoint3(0.1f, 0.2f, 0.3f), NiPoint3(1.3f, 0.7f, 0.4f), NiPoint3(0.6f, 0.9f, -0.9f)},
              {NiPoint3(0.8f, -0.3f, 1.7f), NiPoint3(0.5f, 1.6f, 1.9f), NiPoint3(0.7f, 0.6f, 3.1f)}, NiPoint3(),
              NiPoint3(0, 0, -4));
  float fTime;
  NiPoint3 kPoint, kN0, kN1;
  ASSERT_TRUE(kEdges.kPair.FindIntersect(1.0f, fTime, kPoint, false, kN0, kN1));
  // In x and y the edges cross at 0.485597 along the lower one and 0.390947
  // along the upper one, which is 1.429630 higher there.
  EXPECT_NEAR(fTime, 0.357407f, 1e-5f);
  EXPECT_NEAR((kPoint - NiPoint3(0.682716f, 0.442798f, 0.348560f)).Length(), 0.0f, 1e-5f);
}

TEST(NiMovingTrianglePair, NeverMissesATouchingPair) {
  std::mt19937 kGen(17);
  auto Value = [&](float fRange) { return std::uniform_real_distribution<float>(-fRange, fRange)(kGen); };
  auto Point = [&](float fRange) { return NiPoint3(Value(fRange), Value(fRange), Value(fRange)); };
  int iTouching = 0;
  for (int n = 0; n < 200; ++n) {
    Pair kCase({Point(3), Point(3), Point(3)}, {Point(3), Point(3), Point(3)}, Point(3), Point(3));
    float fMin = 1e30f, fFirst = -1.0f;
    for (int i = 0; i <= 400; ++i) {
      float fT = i / 400.0f;
      NiPoint3 akA[3], akB[3];
      for (int k = 0; k < 3; ++k) {
        akA[k] = kCase.akA[k] + kCase.kVA * fT;
        akB[k] = kCase.akB[k] + kCase.kVB * fT;
      }
      float fGap = Gap(akA, akB);
      fMin = std::min(fMin, fGap);
      if (fGap <= 0.0f && fFirst < 0.0f) fFirst = fT;
    }
    if (fMin > -0.02f) continue;
    ++iTouching;
    EXPECT_TRUE(kCase.kPair.TestIntersect(1.0f)) << n;
    float fTime;
    NiPoint3 kPoint, kN0, kN1;
    ASSERT_TRUE(kCase.kPair.FindIntersect(1.0f, fTime, kPoint, false, kN0, kN1)) << n;
    // The latest entry over the axes comes no later than the first touch.
    EXPECT_LE(fTime, fFirst + 1.0f / 400.0f + 1e-4f) << n;
  }
  EXPECT_GT(iTouching, 20);
}

TEST(NiMovingTrianglePair, ObjectsOfTriangles) {
  auto Mesh = [](float fZ) {
    auto* pkVertices = new NiPoint3[4]{NiPoint3(-1, -1, fZ), NiPoint3(1, -1, fZ), NiPoint3(1, 1, fZ), NiPoint3(-1, 1, fZ)};
    NiPointer<NiTriShape> spShape = new NiTriShape(
        new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 3, new uint16_t[9]{0, 1, 2, 0, 0, 2, 0, 2, 3}));
    auto* pkData = new NiCollisionData(spShape);
    pkData->SetCollisionMode(NiCollisionData::USE_TRI);
    spShape->Update(0.0f);
    pkData->CreateWorldVertices();
    pkData->UpdateWorldVertices();
    return spShape;
  };
  NiPointer<NiTriShape> spLow = Mesh(0.0f), spHigh = Mesh(1.0f);
  static_cast<NiCollisionData*>(spHigh->GetCollisionObject())->SetWorldVelocity(NiPoint3(0, 0, -2));
  bool bCollided = false;
  // The test form answers 0 either way; only the flag tells.
  EXPECT_EQ(NiTestTriTriCollision(1.0f, spLow, spHigh, bCollided), 0);
  EXPECT_TRUE(bCollided);
  bCollided = false;
  static_cast<NiCollisionData*>(spHigh->GetCollisionObject())->SetWorldVelocity(NiPoint3(0, 0, 2));
  EXPECT_EQ(NiTestTriTriCollision(1.0f, spLow, spHigh, bCollided), 0);
  EXPECT_FALSE(bCollided);
}
