#include <gtest/gtest.h>

#include "platform/d3dx/D3DXTransform.h"

namespace {

D3DXVECTOR3 TransformedPoint(const D3DXMATRIX& m, float x, float y) {
  const D3DXVECTOR3 in{x, y, 0.0f};
  D3DXVECTOR3 out{};
  D3DXVec3TransformCoord(&out, &in, &m);
  return out;
}

}  // namespace

TEST(D3DXTransformTest, ScalesAboutItsCentreRotatesAboutItsCentreThenTranslates) {
  // A 40 x 20 rectangle: scale 2 about its centre (20, 10), a quarter turn
  // about its top-left corner, then moved to (100, 50).
  const D3DXVECTOR3 scalingCentre{20, 10, 0}, scaling{2, 2, 0}, rotationCentre{0, 0, 0}, move{100, 50, 0};
  const D3DXVECTOR3 zAxis{0, 0, 1};
  D3DXQUATERNION quarter;
  D3DXQuaternionRotationAxis(&quarter, &zAxis, 1.5707964f);
  D3DXMATRIX m;
  ASSERT_NE(D3DXMatrixTransformation(&m, &scalingCentre, nullptr, &scaling, &rotationCentre, &quarter, &move),
            nullptr);
  // (0, 0) scales to (-20, -10); a quarter turn (x, y) -> (-y, x) gives
  // (10, -20); moved: (110, 30).
  const D3DXVECTOR3 corner = TransformedPoint(m, 0, 0);
  EXPECT_NEAR(corner.x, 110.0f, 1e-4f);
  EXPECT_NEAR(corner.y, 30.0f, 1e-4f);
  // (40, 20) scales to (60, 30), turns to (-30, 60), moves to (70, 110).
  const D3DXVECTOR3 far = TransformedPoint(m, 40, 20);
  EXPECT_NEAR(far.x, 70.0f, 1e-4f);
  EXPECT_NEAR(far.y, 110.0f, 1e-4f);
  EXPECT_EQ(far.z, 0.0f);
}

TEST(D3DXTransformTest, NoRotationNoScalingIsATranslationAndAScalingRotationIsRefused) {
  const D3DXVECTOR3 move{9.5f, 19.5f, 0};
  D3DXMATRIX m;
  ASSERT_NE(D3DXMatrixTransformation(&m, nullptr, nullptr, nullptr, nullptr, nullptr, &move), nullptr);
  const D3DXVECTOR3 p = TransformedPoint(m, 40, 40);
  EXPECT_EQ(p.x, 49.5f);
  EXPECT_EQ(p.y, 59.5f);
  const D3DXQUATERNION identity{0, 0, 0, 1};
  EXPECT_EQ(D3DXMatrixTransformation(&m, nullptr, &identity, nullptr, nullptr, nullptr, &move), nullptr);
}
