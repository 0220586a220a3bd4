/*
 * Converts rotations between SDK and engine types. Matrix entries keep their row and column, so
 * nothing is transposed, and the quaternion helpers build on engine matrices.
 */
#include "engine/physics/NiPhysXTypes.h"

NiMatrix3 ToNi(const NxMat33& m) {
  NiMatrix3 r;
  for (uint32_t i = 0; i < 3; ++i)
    for (uint32_t j = 0; j < 3; ++j) r.SetEntry(i, j, m.m[i][j]);
  return r;
}

NxMat33 ToNx(const NiMatrix3& m) {
  NxMat33 r;
  for (uint32_t i = 0; i < 3; ++i)
    for (uint32_t j = 0; j < 3; ++j) r.m[i][j] = m.GetEntry(i, j);
  return r;
}

NiQuaternion QuaternionOf(const NxMat33& m) {
  NiQuaternion q;
  q.FromRotation(ToNi(m));
  return q;
}

NiMatrix3 RotationOf(const NiQuaternion& q) {
  NiMatrix3 m;
  q.ToRotation(m);
  return m;
}
