#pragma once
// The cubic B-spline basis of curves of n control points over the clamped
// uniform knots 0, 0, 0, 0, 1, ..., n - 4, n - 3, n - 3, n - 3, n - 3: for a
// normalised time, the four non-zero weights and the first control point
// they apply to. The last time's weights are kept for curves that share it.
#include <cstdint>

class NiBSplineBasis {
 public:
  static constexpr uint32_t DEGREE = 3;

  uint32_t GetQuantity() const { return m_uiQuantity; }
  // At least four control points; fewer make no curve.
  void SetQuantity(uint32_t uiQuantity);
  bool IsValid() const { return m_uiQuantity > DEGREE; }

  // The weights for t in [0, 1] (clamped); the first of the four control
  // points they weigh is returned in iMin.
  const float* Compute(float fTime, int32_t& iMin);

 private:
  // The knot i of the clamped uniform vector.
  float Knot(int32_t i) const;

  uint32_t m_uiQuantity = 0;
  float m_afValue[DEGREE + 1] = {};
  float m_fLastTime = -1.0f;
  int32_t m_iMin = 0;
};
