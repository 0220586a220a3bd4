#pragma once
// Angles of the emission shapes: sine and cosine taken in double precision
// of the float angle and stored as float.
#include <cmath>

namespace NiPSysShapeMath {

constexpr float PI = 3.1415927f;
constexpr float TWO_PI = 6.2831855f;

inline float Sin(float fAngle) { return static_cast<float>(std::sin(static_cast<double>(fAngle))); }
inline float Cos(float fAngle) { return static_cast<float>(std::cos(static_cast<double>(fAngle))); }

}  // namespace NiPSysShapeMath
