/*
 * Checks how a texture transform turns translation, rotation, scale, centre and method into a 3x3
 * matrix, and when that matrix is rebuilt. Changed values and loading from a stream mark it dirty;
 * GetMatrix or UpdateMatrix rebuilds it and clears the mark. A default-built transform starts out
 * marked, so tests that look for a new mark call UpdateMatrix first.
 */
#include "engine/scene/NiTextureTransform.h"

#include <gtest/gtest.h>

#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemoryStream.h"

namespace {

// The tolerance is needed because the cosine of a quarter turn given as a float is a tiny non-zero
// number; multiplied by a scale of 3 it still stays well below 1e-6.
void ExpectRows(const NiMatrix3& kMatrix, const float (&afRows)[3][3]) {
  for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
    for (uint32_t uiCol = 0; uiCol < 3; ++uiCol) {
      EXPECT_NEAR(kMatrix.GetEntry(uiRow, uiCol), afRows[uiRow][uiCol], 1e-6f) << uiRow << "," << uiCol;
    }
  }
}

TEST(NiTextureTransform, DefaultFlipsV) {
  NiTextureTransform kTransform;
  EXPECT_TRUE(kTransform.IsMatrixDirty());
  // Row 1 reads v' = 1 - v, so v = 0.25 becomes 0.75. GetMatrix does the pending rebuild itself,
  // which is why the mark is gone on the next line.
  ExpectRows(kTransform.GetMatrix(), {{1, 0, 0}, {0, -1, 1}, {0, 0, 1}});
  EXPECT_FALSE(kTransform.IsMatrixDirty());
}

TEST(NiTextureTransform, MethodsBuildTheirMatrices) {
  // Quarter turn, translation (0.25, 0.5), scale (2, 3), centre (0.5, 0.5):
  // c = 0, n = 1.
  const NiPoint2 kTranslate(0.25f, 0.5f), kScale(2.0f, 3.0f), kCenter(0.5f, 0.5f);
  const float fQuarter = 1.57079632679f;
  struct Case {
    NiTextureTransform::TransformMethod eMethod;
    float afRows[3][3];
  };
  const Case akCases[] = {
      // [0][2] = (tu-cu)c - (tv-cv)n + cu; [1][2] = (tv-cv)c + (tu-cu)n + cv
      {NiTextureTransform::MAYA_DEPRECATED_TRANSFORM, {{0, -3, 0.5f}, {2, 0, 0.25f}, {0, 0, 1}}},
      // [0][2] = ((tv-cv)n - (tu+cu)c) su + cu; [1][2] = ((tu+cu)n + (tv-cv)c) sv + cv
      {NiTextureTransform::MAX_TRANSFORM, {{0, 2, 0.5f}, {-3, 0, 2.75f}, {0, 0, 1}}},
      // [0][2] = (tu-cu)c + (1-(tv+cv))n + cu; [1][2] = (cu-tu)n + (1-(tv+cv))c + cv
      {NiTextureTransform::MAYA_TRANSFORM, {{0, -3, 0.5f}, {-2, 0, 0.75f}, {0, 0, 1}}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.eMethod);
    NiTextureTransform kTransform(kTranslate, fQuarter, kScale, kCenter, kCase.eMethod);
    // The constructor that takes all the values also builds the matrix, so nothing is left pending
    // for GetMatrix.
    EXPECT_FALSE(kTransform.IsMatrixDirty());
    ExpectRows(kTransform.GetMatrix(), kCase.afRows);
  }
}

TEST(NiTextureTransform, UnknownMethodKeepsTheMatrix) {
  NiTextureTransform kTransform;
  // Builds a known matrix to fall back on. Method 7 matches no formula, so scale 4 must not show
  // up in the result, yet the second update still clears the mark.
  kTransform.UpdateMatrix();
  kTransform.SetScale(NiPoint2(4.0f, 4.0f));
  kTransform.SetTransformMethod(static_cast<NiTextureTransform::TransformMethod>(7));
  EXPECT_TRUE(kTransform.IsMatrixDirty());
  kTransform.UpdateMatrix();
  EXPECT_FALSE(kTransform.IsMatrixDirty());
  ExpectRows(kTransform.GetMatrix(), {{1, 0, 0}, {0, -1, 1}, {0, 0, 1}});
}

TEST(NiTextureTransform, OnlyAChangedValueMarksTheMatrix) {
  NiTextureTransform kTransform;
  kTransform.UpdateMatrix();
  kTransform.SetTranslate(NiPoint2(0.0f, 0.0f));
  kTransform.SetScale(NiPoint2(1.0f, 1.0f));
  EXPECT_FALSE(kTransform.IsMatrixDirty());
  kTransform.SetTranslate(NiPoint2(0.0f, 0.25f));
  EXPECT_TRUE(kTransform.IsMatrixDirty());
  // Marked stays marked, whatever the next value.
  kTransform.SetScale(NiPoint2(1.0f, 1.0f));
  EXPECT_TRUE(kTransform.IsMatrixDirty());
  // Only the v translation changed, so the flip becomes 1 - 0.25 = 0.75 in the last column.
  ExpectRows(kTransform.GetMatrix(), {{1, 0, 0}, {0, -1, 0.75f}, {0, 0, 1}});
}

TEST(NiTextureTransform, ComparisonOrdersByRotationFirst) {
  NiTextureTransform kA, kB;
  EXPECT_FALSE(kA.Differs(kB));
  EXPECT_EQ(kA.Compare(kB), 0);
  kA.SetCenter(NiPoint2(1.0f, 0.5f));
  kB.SetRotate(0.5f);
  EXPECT_TRUE(kA.Differs(kB));
  // Rotation 0 against 0.5 settles the order, although the centre u of 1 against 0.5 would give
  // the opposite sign.
  EXPECT_EQ(kA.Compare(kB), -1);
  EXPECT_EQ(kB.Compare(kA), 1);
  kB.SetRotate(0.0f);
  EXPECT_EQ(kA.Compare(kB), 1);  // centre u 1 after 0.5
  kA.SetTransformMethod(NiTextureTransform::MAX_TRANSFORM);
  EXPECT_EQ(kA.Compare(kB), -1);  // the method comes before the centre
}

TEST(NiTextureTransform, StreamOrderIsTranslationScaleRotationMethodCentre) {
  vtest::Bytes kBytes;
  for (float fValue : {0.25f, 0.5f, 2.0f, 3.0f, 1.5f}) scenetest::PutF32(kBytes, fValue);
  vtest::PutU32(kBytes, 1);
  scenetest::PutF32(kBytes, 0.0f);
  scenetest::PutF32(kBytes, 1.0f);

  NiNIFStream kStream;
  NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kInput);
  NiTextureTransform kTransform;
  // Clears the initial mark, so the one found after loading can only come from LoadFromStream.
  kTransform.UpdateMatrix();
  kTransform.LoadFromStream(kStream);
  kStream.SetInputStream(nullptr);
  EXPECT_TRUE(kTransform.IsMatrixDirty());
  EXPECT_EQ(kTransform.GetTranslate(), NiPoint2(0.25f, 0.5f));
  EXPECT_EQ(kTransform.GetScale(), NiPoint2(2.0f, 3.0f));
  EXPECT_EQ(kTransform.GetRotate(), 1.5f);
  EXPECT_EQ(kTransform.GetTransformMethod(), NiTextureTransform::MAX_TRANSFORM);
  EXPECT_EQ(kTransform.GetCenter(), NiPoint2(0.0f, 1.0f));

  NiMemoryStream kOutput;
  kStream.SetOutputStream(&kOutput);
  kTransform.SaveToStream(kStream);
  kStream.SetOutputStream(nullptr);
  const auto* pucSaved = static_cast<const uint8_t*>(kOutput.GetBuffer());
  EXPECT_EQ(vtest::Bytes(pucSaved, pucSaved + kOutput.GetSize()), kBytes);
}

}  // namespace
