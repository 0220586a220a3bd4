/*
 * Checks 3x3 matrix arithmetic against results worked out by hand: rotations, inverses, Euler
 * angles, axis and angle, orthonormal columns, eigenvectors and point arrays. Matrices are built
 * from columns, and a product with the point on the right applies the matrix as it stands. Results
 * that pass through trigonometry are compared within a tolerance, while integer results and fixed
 * fallback values are compared exactly. The two tests that receive allocated memory run in the
 * engine memory fixture and free it themselves.
 */
#include "engine/system/NiMatrix3.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/system/NiMemory.h"
#include "engine/system/NiMath.h"
#include "engine/system/tests/MathTestSupport.h"
#include "engine/system/tests/EngineMemoryTest.h"

namespace {

using NiMatrix3MemoryTest = EngineMemoryTest;

// The constructor takes columns, so the three rows are passed as columns and transposed.
NiMatrix3 Rows(NiPoint3 kR0, NiPoint3 kR1, NiPoint3 kR2) { return NiMatrix3(kR0, kR1, kR2).Transpose(); }

struct AxisCase {
  char cAxis;
  NiPoint3 kIn;
  NiPoint3 kOut;
};

// Quarter turns: the engine's rotation about Z takes the x axis to -y.
TEST(NiMatrix3, QuarterTurnsAboutEachAxis) {
  const AxisCase akCases[] = {
      {'X', {0, 1, 0}, {0, 0, -1}}, {'X', {0, 0, 1}, {0, 1, 0}},  {'Y', {1, 0, 0}, {0, 0, 1}},
      {'Y', {0, 0, 1}, {-1, 0, 0}}, {'Z', {1, 0, 0}, {0, -1, 0}}, {'Z', {0, 1, 0}, {1, 0, 0}},
  };
  for (const auto& kCase : akCases) {
    NiMatrix3 kM;
    NiMatrix3 kAxis;
    if (kCase.cAxis == 'X') {
      kM.SetRotationAboutX(NI_HALF_PI);
      kAxis.SetAxisRotation(NI_HALF_PI, 1, 0, 0);
    } else if (kCase.cAxis == 'Y') {
      kM.SetRotationAboutY(NI_HALF_PI);
      kAxis.SetAxisRotation(NI_HALF_PI, 0, 1, 0);
    } else {
      kM.SetRotationAboutZ(NI_HALF_PI);
      kAxis.SetAxisRotation(NI_HALF_PI, 0, 0, 1);
    }
    EXPECT_TRUE(PointNear(kM * kCase.kIn, kCase.kOut, 1e-6f)) << kCase.cAxis;
    // A point on the left multiplies by the transpose, which for a rotation is the inverse, so the
    // result returns to the input.
    EXPECT_TRUE(PointNear(kCase.kOut * kM, kCase.kIn, 1e-6f)) << kCase.cAxis;
    EXPECT_TRUE(MatrixNear(kAxis, kM, 1e-6f)) << kCase.cAxis;
  }
}

TEST(NiMatrix3, CompositionAddsAnglesAboutOneAxis) {
  NiMatrix3 kA, kB, kSum;
  kA.SetRotationAboutZ(0.25f);
  kB.SetRotationAboutZ(0.5f);
  kSum.SetRotationAboutZ(0.75f);
  EXPECT_TRUE(MatrixNear(kA * kB, kSum, 1e-6f));
  // The transpose of kA turns by -0.25, and -0.25 + 0.75 leaves the 0.5 of kB.
  EXPECT_TRUE(MatrixNear(kA.TransposedProduct(kSum), kB, 1e-6f));
  EXPECT_TRUE(MatrixNear(kA * kA.Transpose(), NiMatrix3::IDENTITY, 1e-6f));
}

TEST(NiMatrix3, InverseByAdjugate) {
  // With 1*(0-24) - 2*(0-20) + 3*(0-5) = 1 the inverse has whole entries, so exact comparison
  // works.
  NiMatrix3 kM = Rows({1, 2, 3}, {0, 1, 4}, {5, 6, 0});  // determinant 1
  NiMatrix3 kExpected = Rows({-24, 18, 5}, {20, -15, -4}, {-5, 4, 1});
  NiMatrix3 kInverse;
  ASSERT_TRUE(kM.Inverse(kInverse));
  EXPECT_EQ(kInverse, kExpected);
  EXPECT_EQ(kM.Inverse(), kExpected);
  EXPECT_EQ(kM * kInverse, NiMatrix3::IDENTITY);

  NiMatrix3 kFlat;
  // The determinant is 1e-7, too small to invert. One form reports this by returning false, the
  // other by returning a default-constructed matrix.
  kFlat.SetDiagonal(1e-7f, 1.0f, 1.0f);
  EXPECT_FALSE(kFlat.Inverse(kInverse));
  EXPECT_EQ(kFlat.Inverse(), NiMatrix3());
}

TEST(NiMatrix3, EulerAnglesRoundTripInEveryOrder) {
  for (int iOrder = NiMatrix3::XYZ; iOrder <= NiMatrix3::ZYX; ++iOrder) {
    auto eOrder = static_cast<NiMatrix3::EulerOrder>(iOrder);
    NiMatrix3 kM;
    kM.SetEulerRotation(eOrder, 0.3f, 0.5f, 0.7f);
    float fA1, fA2, fA3;
    // True means the middle angle is away from a quarter turn, so the three angles are uniquely
    // determined.
    EXPECT_TRUE(kM.GetEulerAngles(eOrder, fA1, fA2, fA3)) << iOrder;
    // The outer angles come from the fast arc tangent (within 1.2e-5).
    EXPECT_NEAR(fA1, 0.3f, 2e-5f) << iOrder;
    EXPECT_NEAR(fA2, 0.5f, 1e-5f) << iOrder;
    EXPECT_NEAR(fA3, 0.7f, 2e-5f) << iOrder;
  }
  // XYZ takes its third angle from m01 and m00.
  NiMatrix3 kM;
  kM.SetEulerRotation(NiMatrix3::XYZ, 0.3f, 0.5f, 0.7f);
  float fA1, fA2, fA3;
  kM.GetEulerAngles(NiMatrix3::XYZ, fA1, fA2, fA3);
  // Exact equality ties the result to this approximation; another arc tangent could differ in the
  // last digits.
  EXPECT_EQ(fA3, NiApproxAtan2(kM.GetEntry(0, 1), kM.GetEntry(0, 0)));
}

TEST(NiMatrix3, LockedEulerAnglesPutTheRotationIntoTheFirst) {
  for (int iOrder = NiMatrix3::XYZ; iOrder <= NiMatrix3::ZYX; ++iOrder) {
    // With the middle angle at a quarter turn the first and third axes line up, and just the sum
    // or difference of the outer angles can be recovered. The third is set to 0 and the first
    // takes the whole turn: 0.4 and 0.25 become 0.65 or 0.15, depending on order and sign.
    for (float fMiddle : {NI_HALF_PI, -NI_HALF_PI}) {
      auto eOrder = static_cast<NiMatrix3::EulerOrder>(iOrder);
      NiMatrix3 kM;
      kM.SetEulerRotation(eOrder, 0.4f, fMiddle, 0.25f);
      float fA1, fA2, fA3;
      EXPECT_FALSE(kM.GetEulerAngles(eOrder, fA1, fA2, fA3)) << iOrder;
      EXPECT_EQ(fA3, 0.0f);
      EXPECT_NEAR(fA2, fMiddle, 1e-6f);
      NiMatrix3 kRebuilt;
      kRebuilt.SetEulerRotation(eOrder, fA1, fA2, 0.0f);
      // Within the fast arc tangent's error (1.2e-5).
      EXPECT_TRUE(MatrixNear(kRebuilt, kM, 2e-5f)) << iOrder << " " << fMiddle;
    }
  }
}

TEST(NiMatrix3, AxisAngleOfRotations) {
  struct Case {
    float fAngle;
    NiPoint3 kAxis;
  };
  // A half turn gives a symmetric matrix, so the differences of opposite entries, which otherwise
  // yield the axis, vanish. Axis and opposite axis also describe the same half turn; the positive
  // one is expected.
  const Case akCases[] = {{NI_PI, {0, 1, 0}}, {NI_PI, {1, 0, 0}}, {0.5f, {1.0f / 3, 2.0f / 3, 2.0f / 3}},
                          {2.0f, {0, 0.6f, -0.8f}}};
  for (const auto& kCase : akCases) {
    NiMatrix3 kM;
    kM.SetAxisRotation(kCase.fAngle, kCase.kAxis.x, kCase.kAxis.y, kCase.kAxis.z);
    float fAngle;
    NiPoint3 kAxis;
    kM.GetAxisAngle(fAngle, kAxis);
    EXPECT_NEAR(fAngle, kCase.fAngle, 1e-5f);
    EXPECT_TRUE(PointNear(kAxis, kCase.kAxis, 1e-5f));
  }
  float fAngle;
  NiPoint3 kAxis;
  NiMatrix3::IDENTITY.GetAxisAngle(fAngle, kAxis);
  EXPECT_EQ(fAngle, 0.0f);
  // Without a turn no axis is distinguished, and the x axis is the agreed answer.
  EXPECT_EQ(kAxis, NiPoint3(1, 0, 0));
}

TEST(NiMatrix3, OrthonormalizeColumns) {
  // Removing from each column its part along the earlier ones leaves (2,0,0), (0,3,0) and (0,0,5),
  // which scale to the identity.
  NiMatrix3 kM(NiPoint3(2, 0, 0), NiPoint3(1, 3, 0), NiPoint3(1, 1, 5));
  EXPECT_TRUE(kM.Orthonormalize());
  EXPECT_TRUE(MatrixNear(kM, NiMatrix3::IDENTITY, 1e-6f));

  // Column 1 is twice column 0, so nothing remains of it to normalize, and it keeps its old value.
  NiMatrix3 kFlat(NiPoint3(1, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 0, 1));
  EXPECT_FALSE(kFlat.Orthonormalize());
  EXPECT_EQ(kFlat.GetCol(1), NiPoint3(2, 0, 0));  // stopped at column 1
}

TEST(NiMatrix3, SymmetricEigenSystem) {
  const NiMatrix3 akMatrices[] = {Rows({2, 1, 0}, {1, 2, 0}, {0, 0, 3}), Rows({4, 1, 2}, {1, 3, 0}, {2, 0, 5})};
  for (const auto& kM : akMatrices) {
    float afValues[3];
    NiMatrix3 kVectors;
    ASSERT_TRUE(kM.SymmetricEigenSystem(afValues, kVectors));
    EXPECT_TRUE(MatrixNear(kVectors.TransposedProduct(kVectors), NiMatrix3::IDENTITY, 1e-5f));
    for (uint32_t i = 0; i < 3; ++i) {
      NiPoint3 kV = kVectors.GetCol(i);
      // An eigenvector is merely scaled by the matrix, and value i must belong to column i.
      EXPECT_TRUE(PointNear(kM * kV, kV * afValues[i], 1e-4f)) << i;
    }
  }
  float afValues[3];
  NiMatrix3 kVectors;
  Rows({2, 1, 0}, {1, 2, 0}, {0, 0, 3}).SymmetricEigenSystem(afValues, kVectors);
  // Sorting makes the check independent of the order in which the values come out. The upper 2x2
  // part gives 1 and 3, the last row another 3.
  std::sort(afValues, afValues + 3);
  EXPECT_NEAR(afValues[0], 1.0f, 1e-5f);
  EXPECT_NEAR(afValues[1], 3.0f, 1e-5f);
  EXPECT_NEAR(afValues[2], 3.0f, 1e-5f);
}

TEST(NiMatrix3, TransformsPointArrays) {
  NiMatrix3 kM;
  kM.SetRotationAboutZ(NI_HALF_PI);
  const NiPoint3 akIn[2] = {{1, 0, 0}, {0, 1, 0}};
  NiPoint3 akOut[2], akNormals[2];
  kM.TransformPoints(2, akIn, akOut);
  // The form without a translation applies the transpose, so x goes to +y; the form with one
  // applies the matrix itself and takes x to -y before adding the offset.
  EXPECT_TRUE(PointNear(akOut[0], {0, 1, 0}, 1e-6f));
  kM.TransformPoints(NiPoint3(0, 0, 5), 2, akIn, akOut);
  EXPECT_TRUE(PointNear(akOut[0], {0, -1, 5}, 1e-6f));
  kM.TransformPointsAndNormals(NiPoint3(1, 1, 1), 2, akIn, akOut, akIn, akNormals);
  // The point (0,1,0) turns to (1,0,0) and is then moved by (1,1,1). The same input as a normal
  // goes through the transpose, without the offset, and gives (-1,0,0).
  EXPECT_TRUE(PointNear(akOut[1], {2, 1, 1}, 1e-6f));
  EXPECT_TRUE(PointNear(akNormals[1], {-1, 0, 0}, 1e-6f));
}

TEST(NiMatrix3, SnapClearsOnlyTinyEntries) {
  NiMatrix3 kM = NiMatrix3::IDENTITY;
  kM.SetEntry(0, 1, 5e-9f);
  // The limit itself, 1e-8 in magnitude, is still cleared, whatever the sign.
  kM.SetEntry(0, 2, -1e-8f);
  kM.SetEntry(1, 0, 2e-8f);
  kM.Snap();
  EXPECT_EQ(kM.GetEntry(0, 1), 0.0f);
  EXPECT_EQ(kM.GetEntry(0, 2), 0.0f);
  EXPECT_EQ(kM.GetEntry(1, 0), 2e-8f);
}

TEST_F(NiMatrix3MemoryTest, DebugText) {
  // The text is allocated for the caller, who must release it with NiMemFree.
  char* pcText = NiMatrix3::IDENTITY.GetDebugString("m_localRotate");
  EXPECT_STREQ(pcText, "m_localRotate = ((1,0,0),(0,1,0),(0,0,1))");
  NiMemFree(pcText);
}

TEST_F(NiMatrix3MemoryTest, SqrtMantissaTable) {
  uint32_t* puiTable = NiMakeSqrtMantissaTable();
  EXPECT_EQ(puiTable[0], 0u);              // sqrt(1) = 1
  // Entries hold the 23 mantissa bits of the root: sqrt(2) is 0x3FB504F3 as a float, which leaves
  // 0x3504F3.
  EXPECT_EQ(puiTable[128], 0x3504F3u);     // sqrt(2) = 1.41421354
  EXPECT_EQ(puiTable[128 + 64], 0x5DB3D7u);  // sqrt(3) = 1.73205078
  NiMemFree(puiTable);
  EXPECT_EQ(NiArcTangent2(0.0f, 0.0f), 0.0f);
  // Arguments outside -1 to 1 are clamped to the ends of the range instead of yielding a NaN.
  EXPECT_EQ(NiACos(-2.0f), NI_PI);
  EXPECT_EQ(NiACos(1.5f), 0.0f);
}

}  // namespace
