#include <gtest/gtest.h>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiMath.h"
#include "engine/system/tests/MathTestSupport.h"

namespace {

// A camera at (1, 2, 3) looking along y, up along z, right along x.
NiPointer<NiCamera> TurnedCamera(const NiViewFrustum& kFrustum) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(1, 2, 3));
  spCamera->SetRotate(NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), NiPoint3(1, 0, 0)));
  spCamera->SetViewFrustum(kFrustum);
  spCamera->Update(0.0f);
  return spCamera;
}

struct ExpectedPlane {
  NiPoint3 kNormal;
  float fConstant;
};

void ExpectPlanes(const NiFrustumPlanes& kPlanes, const ExpectedPlane (&akExpected)[NiFrustumPlanes::MAX_PLANES]) {
  for (uint32_t i = 0; i < NiFrustumPlanes::MAX_PLANES; ++i) {
    EXPECT_TRUE(PointNear(kPlanes.GetPlane(i).m_kNormal, akExpected[i].kNormal, 1e-6f)) << "plane " << i;
    EXPECT_NEAR(kPlanes.GetPlane(i).m_fConstant, akExpected[i].fConstant, 1e-5f) << "plane " << i;
  }
}

TEST(NiFrustumPlanes, PerspectivePlanesOfATurnedCamera) {
  NiPointer<NiCamera> spCamera = TurnedCamera(NiViewFrustum(-1, 1, 0.5f, -0.5f, 2, 50, false));
  NiFrustumPlanes kPlanes;
  kPlanes.DisablePlane(NiFrustumPlanes::TOP_PLANE);
  kPlanes.SetFromCamera(*spCamera);
  // Side normals (R - l D) / sqrt(l l + 1) and the like, all through (1, 2, 3).
  const float fSide = 1.0f / NiSqrt(2.0f);
  const float fTopBottom = 1.0f / NiSqrt(1.25f);
  const ExpectedPlane akExpected[] = {
      {{0, 1, 0}, 4},                                      // near: through (1, 4, 3)
      {{0, -1, 0}, -52},                                   // far: through (1, 52, 3)
      {{fSide, fSide, 0}, 3 * fSide},                      // left
      {{-fSide, fSide, 0}, fSide},                         // right
      {{0, 0.5f * fTopBottom, -fTopBottom}, -2 * fTopBottom},  // top
      {{0, 0.5f * fTopBottom, fTopBottom}, 4 * fTopBottom},    // bottom
  };
  ExpectPlanes(kPlanes, akExpected);
  EXPECT_EQ(kPlanes.GetActivePlaneState(), NiFrustumPlanes::ALL_PLANES_SET);
  // A point on the viewing axis between near and far lies inside every plane.
  for (uint32_t i = 0; i < NiFrustumPlanes::MAX_PLANES; ++i) {
    EXPECT_GT(kPlanes.GetPlane(i).Distance(NiPoint3(1, 10, 3)), 0.0f) << i;
  }
}

TEST(NiFrustumPlanes, OrthographicPlanesOfATurnedCamera) {
  NiPointer<NiCamera> spCamera = TurnedCamera(NiViewFrustum(-4, 6, 2, -3, 1, 10, true));
  NiFrustumPlanes kPlanes;
  kPlanes.SetFromCamera(*spCamera);
  const ExpectedPlane akExpected[] = {
      {{0, 1, 0}, 3},    // near: (1, 3, 3)
      {{0, -1, 0}, -12},  // far: (1, 12, 3)
      {{1, 0, 0}, -3},   // left: (-3, 2, 3)
      {{-1, 0, 0}, -7},  // right: (7, 2, 3)
      {{0, 0, -1}, -5},  // top: (1, 2, 5)
      {{0, 0, 1}, 0},    // bottom: (1, 2, 0)
  };
  ExpectPlanes(kPlanes, akExpected);
}

}  // namespace
