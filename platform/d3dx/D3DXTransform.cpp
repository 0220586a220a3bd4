/*
 * Builds rotation quaternions and affine matrices and applies matrices to points, all for row
 * vectors, so translation sits in the fourth row and a matrix multiplied on the right acts later.
 * The combined transformation starts from a translation and appends one simple matrix after
 * another to a running total. The public functions return their output pointer, or null without
 * writing anything when a required argument is missing.
 */
#include "platform/d3dx/D3DXTransform.h"

#include <cmath>

#include "platform/d3dx/D3DXMath.h"

namespace {

D3DXMATRIX IdentityTransform() {
  D3DXMATRIX m{};
  for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
  return m;
}

D3DXMATRIX TranslationTransform(float x, float y, float z) {
  D3DXMATRIX m = IdentityTransform();
  m.m[3][0] = x;
  m.m[3][1] = y;
  m.m[3][2] = z;
  return m;
}

// Expects a unit quaternion, as nothing is normalised here. A quarter turn about z, (0, 0, 0.7071,
// 0.7071), gives m[0][0] = 0 and m[0][1] = 1, so (1, 0, 0) becomes (0, 1, 0).
D3DXMATRIX RotationTransform(const D3DXQUATERNION& q) {
  D3DXMATRIX m = IdentityTransform();
  m.m[0][0] = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  m.m[0][1] = 2.0f * (q.x * q.y + q.z * q.w);
  m.m[0][2] = 2.0f * (q.x * q.z - q.y * q.w);
  m.m[1][0] = 2.0f * (q.x * q.y - q.z * q.w);
  m.m[1][1] = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  m.m[1][2] = 2.0f * (q.y * q.z + q.x * q.w);
  m.m[2][0] = 2.0f * (q.x * q.z + q.y * q.w);
  m.m[2][1] = 2.0f * (q.y * q.z - q.x * q.w);
  m.m[2][2] = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  return m;
}

// total is both destination and left operand, so the multiplication has to cope with the two being
// the same matrix.
void AppendTransform(D3DXMATRIX& total, const D3DXMATRIX& next) { D3DXMatrixMultiply(&total, &total, &next); }

}  // namespace

D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle) {
  if (!out || !axis) return nullptr;
  const float length = std::sqrt(axis->x * axis->x + axis->y * axis->y + axis->z * axis->z);
  // An axis of zero length would divide by zero. With s = 0 the vector part vanishes, and
  // RotationTransform turns that into the identity whatever w is.
  const float s = length > 0.0f ? std::sin(angle * 0.5f) / length : 0.0f;
  *out = {axis->x * s, axis->y * s, axis->z * s, std::cos(angle * 0.5f)};
  return out;
}

D3DXMATRIX* D3DXMatrixTransformation(D3DXMATRIX* out, const D3DXVECTOR3* scalingCenter,
                                     const D3DXQUATERNION* scalingRotation, const D3DXVECTOR3* scaling,
                                     const D3DXVECTOR3* rotationCenter, const D3DXQUATERNION* rotation,
                                     const D3DXVECTOR3* translation) {
  if (!out || scalingRotation) return nullptr;
  const D3DXVECTOR3 sc = scalingCenter ? *scalingCenter : D3DXVECTOR3{0, 0, 0};
  const D3DXVECTOR3 rc = rotationCenter ? *rotationCenter : D3DXVECTOR3{0, 0, 0};
  D3DXMATRIX total = TranslationTransform(-sc.x, -sc.y, -sc.z);
  if (scaling) {
    D3DXMATRIX s = IdentityTransform();
    s.m[0][0] = scaling->x;
    s.m[1][1] = scaling->y;
    s.m[2][2] = scaling->z;
    AppendTransform(total, s);
  }
  // Moves back from the scaling centre and on to the rotation centre in one step. With scaling
  // centre x = 1, rotation centre 0 and scale 2, a point at x = 3 goes to 2, then 4, then 5.
  AppendTransform(total, TranslationTransform(sc.x - rc.x, sc.y - rc.y, sc.z - rc.z));
  if (rotation) AppendTransform(total, RotationTransform(*rotation));
  AppendTransform(total, TranslationTransform(rc.x, rc.y, rc.z));
  if (translation) AppendTransform(total, TranslationTransform(translation->x, translation->y, translation->z));
  *out = total;
  return out;
}

D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m) {
  if (!out || !v || !m) return nullptr;
  // The results are gathered here first, so out may be the same vector as v.
  float r[4];
  for (int c = 0; c < 4; ++c) r[c] = v->x * m->m[0][c] + v->y * m->m[1][c] + v->z * m->m[2][c] + m->m[3][c];
  // A w of 0 is replaced by 1, which leaves the coordinates undivided instead of infinite. Affine
  // matrices give w = 1 anyway.
  const float w = r[3] != 0.0f ? r[3] : 1.0f;
  *out = {r[0] / w, r[1] / w, r[2] / w};
  return out;
}
