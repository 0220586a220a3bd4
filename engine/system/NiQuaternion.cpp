/*
 * Implements quaternion algebra, conversion to and from axis-angle and matrix form, and
 * interpolation for animation keys. Logarithm and Exp serve the control points of the squad curve,
 * while FastSlerp supplies its blends and relies on FastNormalize to restore the length. The
 * conversions and interpolations expect unit quaternions.
 */
#include "engine/system/NiQuaternion.h"

#include <cstring>
#include <initializer_list>

#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"

// Order matters: with unit x on the left and unit y on the right the result is +z, and swapped it
// is -z.
NiQuaternion NiQuaternion::operator*(const NiQuaternion& kQ) const {
  return NiQuaternion(w * kQ.w - x * kQ.x - y * kQ.y - z * kQ.z, w * kQ.x + x * kQ.w + y * kQ.z - z * kQ.y,
                      w * kQ.y + y * kQ.w + z * kQ.x - x * kQ.z, w * kQ.z + z * kQ.w + x * kQ.y - y * kQ.x);
}

NiQuaternion NiQuaternion::operator+(const NiQuaternion& kQ) const {
  return NiQuaternion(w + kQ.w, x + kQ.x, y + kQ.y, z + kQ.z);
}

NiQuaternion NiQuaternion::operator-(const NiQuaternion& kQ) const {
  return NiQuaternion(w - kQ.w, x - kQ.x, y - kQ.y, z - kQ.z);
}

float NiQuaternion::Dot(const NiQuaternion& kP, const NiQuaternion& kQ) {
  return kP.w * kQ.w + kP.x * kQ.x + kP.y * kQ.y + kP.z * kQ.z;
}

// The angle is in radians and the axis must have unit length, or the result is not a unit
// quaternion. Half a turn about z gives w near 0 and z = 1.
void NiQuaternion::SetAxisAngle(float fAngle, const NiPoint3& kAxis) {
  float fHalf = 0.5f * fAngle;
  float fSin = std::sin(fHalf);
  w = std::cos(fHalf);
  x = kAxis.x * fSin;
  y = kAxis.y * fSin;
  z = kAxis.z * fSin;
}

void NiQuaternion::GetAxisAngle(float& fAngle, NiPoint3& kAxis) const {
  float fLength = NiSqrt(x * x + y * y + z * z);
  // The vector part's length is the sine of half the angle. Near zero the axis is undefined and
  // dividing by the length would blow up rounding noise.
  if (fLength < 0.001f) {
    fAngle = 0.0f;
    kAxis = NiPoint3::ZERO;
    return;
  }
  fAngle = 2.0f * NiACos(w);
  float fInv = 1.0f / fLength;
  kAxis = NiPoint3(x * fInv, y * fInv, z * fInv);
}

void NiQuaternion::FromRotation(const NiMatrix3& kRot) {
  auto m = [&kRot](uint32_t r, uint32_t c) { return kRot.GetEntry(r, c); };
  float fTrace = m(0, 0) + m(1, 1) + m(2, 2);
  // For a rotation the trace is 4w² - 1, so a positive trace means w is above 0.5 and a sound
  // divisor. The identity has trace 3, giving fRoot = 2 and w = 1.
  if (fTrace > 0.0f) {
    float fRoot = NiSqrt(fTrace + 1.0f);
    w = 0.5f * fRoot;
    float fS = 0.5f / fRoot;
    x = (m(2, 1) - m(1, 2)) * fS;
    y = (m(0, 2) - m(2, 0)) * fS;
    z = (m(1, 0) - m(0, 1)) * fS;
    return;
  }
  // Otherwise the largest diagonal entry picks the component to solve first, which keeps fRoot
  // away from zero. The table gives the other two axes in cyclic order. Half a turn about x has
  // diagonal (1, -1, -1), so i = 0, fRoot = 2, x = 1 and w = 0.
  static const uint32_t s_auiNext[3] = {1, 2, 0};
  uint32_t i = 0;
  if (m(1, 1) > m(0, 0)) i = 1;
  if (m(2, 2) > m(i, i)) i = 2;
  uint32_t j = s_auiNext[i];
  uint32_t k = s_auiNext[j];
  float fRoot = NiSqrt(m(i, i) - m(j, j) - m(k, k) + 1.0f);
  float* apfComponent[3] = {&x, &y, &z};
  *apfComponent[i] = 0.5f * fRoot;
  float fS = 0.5f / fRoot;
  w = (m(k, j) - m(j, k)) * fS;
  *apfComponent[j] = (m(j, i) + m(i, j)) * fS;
  *apfComponent[k] = (m(k, i) + m(i, k)) * fS;
}

void NiQuaternion::ToRotation(NiMatrix3& kRot) const {
  float fTx = 2.0f * x, fTy = 2.0f * y, fTz = 2.0f * z;
  float fTwx = fTx * w, fTwy = fTy * w, fTwz = fTz * w;
  float fTxx = fTx * x, fTxy = fTy * x, fTxz = fTz * x;
  float fTyy = fTy * y, fTyz = fTz * y, fTzz = fTz * z;
  // The three vectors are the images of the x, y and z axes under the rotation.
  kRot = NiMatrix3(NiPoint3(1.0f - (fTyy + fTzz), fTxy + fTwz, fTxz - fTwy),
                   NiPoint3(fTxy - fTwz, 1.0f - (fTxx + fTzz), fTyz + fTwx),
                   NiPoint3(fTxz + fTwy, fTyz - fTwx, 1.0f - (fTxx + fTyy)));
}

NiQuaternion NiQuaternion::Logarithm() const {
  float fAngle = NiACos(w);
  float fSin = std::sin(fAngle);
  float fFactor = NiAbs(fSin) < 0.001f ? 1.0f : fAngle / fSin;
  return NiQuaternion(0.0f, x * fFactor, y * fFactor, z * fFactor);
}

// Undoes Logarithm; a zero vector part gives the identity because the factor falls back to 1.
NiQuaternion NiQuaternion::Exp(const NiQuaternion& kQ) {
  float fAngle = NiSqrt(kQ.x * kQ.x + kQ.y * kQ.y + kQ.z * kQ.z);
  float fSin = std::sin(fAngle);
  float fFactor = NiAbs(fSin) < 0.001f ? 1.0f : fSin / fAngle;
  return NiQuaternion(std::cos(fAngle), kQ.x * fFactor, kQ.y * fFactor, kQ.z * fFactor);
}

void NiQuaternion::Normalize() { *this = *this * (1.0f / NiSqrt(Dot(*this, *this))); }

// Replaces 1/sqrt by its tangent line at s_fCenter, slightly scaled up; a squared length of 1
// gives a factor of about 0.9996. Shorter inputs leave the line's good range, so the factor is
// refined once or twice by applying the line to the length already corrected. Longer inputs get no
// refinement, so the length should not be far above 1, which holds for blends of unit quaternions.
void NiQuaternion::FastNormalize() {
  static const float s_fCenter = 0.959066f;
  static const float s_fK0 = 1.000311f / NiSqrt(s_fCenter);
  static const float s_fK1 = -0.5f / (NiSqrt(s_fCenter) * s_fCenter) * 1.000311f;
  float fLengthSq = Dot(*this, *this);
  float fH = (fLengthSq - s_fCenter) * s_fK1 + s_fK0;
  if (fLengthSq <= 0.915212f) {
    fH = fH * ((fH * fH * fLengthSq - s_fCenter) * s_fK1 + s_fK0);
    if (fLengthSq <= 0.6521197f) fH = fH * ((fH * fH * fLengthSq - s_fCenter) * s_fK1 + s_fK0);
  }
  *this = *this * fH;
}

NiQuaternion NiQuaternion::FastSlerp(float fT, const NiQuaternion& kP, const NiQuaternion& kQ) {
  float fD = Dot(kP, kQ);
  // A plain linear blend moves at uneven speed along the arc, more so the wider the angle. fM
  // grows as the cosine fD falls and bends the parameter to compensate: with fD = 0, t = 0.25
  // becomes about 0.305.
  float fBend = 1.0f - 0.8227969f * fD;
  float fM = fBend * fBend * 0.5854922f;
  float fBlend;
  if (fT <= 0.5f) {
    fBlend = fT * (1.0f + fM + fM * fT * (2.0f * fT - 3.0f));
  } else {
    // The second half mirrors the first, so both meet at exactly 0.5 and the ends stay at 0 and 1.
    float fU = 1.0f - fT;
    fBlend = 1.0f - fU * (1.0f + fM + fM * fU * (2.0f * fU - 3.0f));
  }
  NiQuaternion kResult = kP + (kQ - kP) * fBlend;
  kResult.FastNormalize();
  return kResult;
}

NiQuaternion NiQuaternion::SquadControlPoint(const NiQuaternion& kPrev, const NiQuaternion& kCur,
                                             const NiQuaternion& kNext) {
  // For a unit quaternion the conjugate is the inverse, so the logarithms measure the turns from
  // the current key to each neighbour. Opposite, equal turns cancel and the control point is the
  // key itself.
  NiQuaternion kInv = kCur.Conjugate();
  NiQuaternion kSum = (kInv * kNext).Logarithm() + (kInv * kPrev).Logarithm();
  return kCur * Exp(kSum * -0.25f);
}

NiQuaternion NiQuaternion::SquadInterpolate(float fT, const NiQuaternion& kP, const NiQuaternion& kA,
                                            const NiQuaternion& kB, const NiQuaternion& kQ) {
  // The outer weight is 0 at both ends and 0.5 in the middle, so the curve meets kP and kQ while
  // kA and kB shape what lies between.
  return FastSlerp(2.0f * fT * (1.0f - fT), FastSlerp(fT, kP, kQ), FastSlerp(fT, kA, kB));
}

void NiQuaternion::Snap() {
  for (float* pf : {&w, &x, &y, &z}) {
    if (*pf != 0.0f && NiAbs(*pf) <= 1e-8f) *pf = 0.0f;
  }
}

char* NiQuaternion::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 128, "%s: (w=%g,x=%g,y=%g,z=%g)", pcName, static_cast<double>(w),
                         static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
}
