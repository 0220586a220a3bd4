/*
 * Holds the longer matrix, quaternion and pose arithmetic behind the header's inline operators.
 * Both conversions follow the column-vector convention of NxMat33's products, so a rotation taken
 * through toQuat and fromQuat comes back the same up to rounding.
 */
#include "platform/physics/NxTypes.h"

#include <cmath>

NxReal NxVec3::magnitude() const { return std::sqrt(magnitudeSquared()); }

NxMat33 NxMat33::operator*(const NxMat33& o) const {
  NxMat33 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = row(i).dot(o.column(j));
  return r;
}

NxMat33 NxMat33::transposed() const {
  NxMat33 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  return r;
}

// Exact, with no tolerance: rotations that differ only by rounding are unequal.
bool NxMat33::operator==(const NxMat33& o) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (m[i][j] != o.m[i][j]) return false;
  return true;
}

// Picks the case whose divisor s stays well away from zero. A half turn about x has the diagonal
// 1, -1, -1: the trace is -1, the second case gives s = 4, and the result is x = 1, w = 0.
NxQuat NxMat33::toQuat() const {
  NxQuat q;
  NxReal trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0) {
    NxReal s = std::sqrt(trace + 1.0f) * 2.0f;
    q.w = 0.25f * s;
    q.x = (m[2][1] - m[1][2]) / s;
    q.y = (m[0][2] - m[2][0]) / s;
    q.z = (m[1][0] - m[0][1]) / s;
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    NxReal s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
    q.w = (m[2][1] - m[1][2]) / s;
    q.x = 0.25f * s;
    q.y = (m[0][1] + m[1][0]) / s;
    q.z = (m[0][2] + m[2][0]) / s;
  } else if (m[1][1] > m[2][2]) {
    NxReal s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
    q.w = (m[0][2] - m[2][0]) / s;
    q.x = (m[0][1] + m[1][0]) / s;
    q.y = 0.25f * s;
    q.z = (m[1][2] + m[2][1]) / s;
  } else {
    NxReal s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
    q.w = (m[1][0] - m[0][1]) / s;
    q.x = (m[0][2] + m[2][0]) / s;
    q.y = (m[1][2] + m[2][1]) / s;
    q.z = 0.25f * s;
  }
  return q;
}

// Expects a unit quaternion: the length is not corrected here and would distort the matrix.
NxMat33 NxMat33::fromQuat(const NxQuat& q) {
  NxMat33 r;
  NxReal xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  NxReal xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  NxReal wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = 1 - 2 * (yy + zz);
  r.m[0][1] = 2 * (xy - wz);
  r.m[0][2] = 2 * (xz + wy);
  r.m[1][0] = 2 * (xy + wz);
  r.m[1][1] = 1 - 2 * (xx + zz);
  r.m[1][2] = 2 * (yz - wx);
  r.m[2][0] = 2 * (xz - wy);
  r.m[2][1] = 2 * (yz + wx);
  r.m[2][2] = 1 - 2 * (xx + yy);
  return r;
}

// Solving q = M * p + t for p turns the translation by the transpose and negates it.
NxMat34 NxMat34::inverseRT() const {
  NxMat33 rt = M.transposed();
  return {rt, -(rt * t)};
}
