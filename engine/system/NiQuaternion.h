#pragma once
// Quaternion (w, x, y, z). Unit quaternions stand for rotations.
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class NiQuaternion {
 public:
  constexpr NiQuaternion() = default;
  constexpr NiQuaternion(float fW, float fX, float fY, float fZ) : w(fW), x(fX), y(fY), z(fZ) {}

  // Hamilton product.
  NiQuaternion operator*(const NiQuaternion& kQ) const;
  NiQuaternion operator+(const NiQuaternion& kQ) const;
  NiQuaternion operator-(const NiQuaternion& kQ) const;
  NiQuaternion operator-() const { return NiQuaternion(-w, -x, -y, -z); }
  NiQuaternion operator*(float fS) const { return NiQuaternion(w * fS, x * fS, y * fS, z * fS); }
  bool operator==(const NiQuaternion& kQ) const { return w == kQ.w && x == kQ.x && y == kQ.y && z == kQ.z; }
  bool operator!=(const NiQuaternion& kQ) const { return !(*this == kQ); }

  static float Dot(const NiQuaternion& kP, const NiQuaternion& kQ);
  NiQuaternion Conjugate() const { return NiQuaternion(w, -x, -y, -z); }

  void SetAxisAngle(float fAngle, const NiPoint3& kAxis);
  // Angle 0 and the zero axis when the vector part is shorter than 0.001.
  void GetAxisAngle(float& fAngle, NiPoint3& kAxis) const;
  void FromRotation(const NiMatrix3& kRot);
  // Rotation matrix of a unit quaternion.
  void ToRotation(NiMatrix3& kRot) const;

  // (0, v * angle / sin(angle)) with angle = acos(w); v unscaled when
  // |sin(angle)| < 0.001.
  NiQuaternion Logarithm() const;
  // (cos a, v * sin(a) / a) with a = |v| (w ignored); v unscaled when
  // |sin(a)| < 0.001.
  static NiQuaternion Exp(const NiQuaternion& kQ);
  void Normalize();
  // Approximate normalisation by an inverse square-root iteration.
  void FastNormalize();

  // The engine's fast approximate spherical interpolation from p (t = 0) to
  // q (t = 1), renormalised with FastNormalize; no sign correction.
  static NiQuaternion FastSlerp(float fT, const NiQuaternion& kP, const NiQuaternion& kQ);
  // Squad control point of the current key between its neighbours.
  static NiQuaternion SquadControlPoint(const NiQuaternion& kPrev, const NiQuaternion& kCur,
                                        const NiQuaternion& kNext);
  static NiQuaternion SquadInterpolate(float fT, const NiQuaternion& kP, const NiQuaternion& kA,
                                       const NiQuaternion& kB, const NiQuaternion& kQ);

  // Components of magnitude at most 1e-8 become exactly 0 (before saving).
  void Snap();
  // "name: (w=..,x=..,y=..,z=..)"
  char* GetDebugString(const char* pcName) const;

  static const NiQuaternion IDENTITY;

  float w = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline NiQuaternion operator*(float fS, const NiQuaternion& kQ) { return kQ * fS; }

inline const NiQuaternion NiQuaternion::IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};
