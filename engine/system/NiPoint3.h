#pragma once
// Three-float point or vector.
#include "engine/system/NiMath.h"

class NiPoint3 {
 public:
  constexpr NiPoint3() = default;
  constexpr NiPoint3(float fX, float fY, float fZ) : x(fX), y(fY), z(fZ) {}

  NiPoint3 operator+(const NiPoint3& kP) const { return NiPoint3(x + kP.x, y + kP.y, z + kP.z); }
  NiPoint3 operator-(const NiPoint3& kP) const { return NiPoint3(x - kP.x, y - kP.y, z - kP.z); }
  NiPoint3 operator-() const { return NiPoint3(-x, -y, -z); }
  NiPoint3 operator*(float fS) const { return NiPoint3(x * fS, y * fS, z * fS); }
  NiPoint3& operator+=(const NiPoint3& kP) {
    x += kP.x;
    y += kP.y;
    z += kP.z;
    return *this;
  }
  bool operator==(const NiPoint3& kP) const { return x == kP.x && y == kP.y && z == kP.z; }
  bool operator!=(const NiPoint3& kP) const { return !(*this == kP); }

  float Dot(const NiPoint3& kP) const { return x * kP.x + y * kP.y + z * kP.z; }
  NiPoint3 Cross(const NiPoint3& kP) const;
  float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return NiSqrt(SqrLength()); }
  // Scales to unit length and returns the old length; a length of at most
  // 1e-6 gives the zero vector and 0. Inline: skinning unitizes every
  // vertex's frame each frame.
  float Unitize() {
    const float fLength = Length();
    if (fLength > 1e-6f) {
      const float fInv = 1.0f / fLength;
      x *= fInv;
      y *= fInv;
      z *= fInv;
      return fLength;
    }
    x = y = z = 0.0f;
    return 0.0f;
  }
  // The cross product made unit; zero when its length is at most 1e-6.
  static NiPoint3 UnitCross(const NiPoint3& kA, const NiPoint3& kB);

  // "name = (x,y,z)"
  char* GetDebugString(const char* pcName) const;

  // a[i] += b[i] * scale.
  static void AddScaledArray(NiPoint3* pkA, float fScale, const NiPoint3* pkB, unsigned int uiCount);
  // a[i] = a[i] * t + b[i] * (1 - t).
  static void LerpArray(NiPoint3* pkA, float fT, const NiPoint3* pkB, unsigned int uiCount);
  // Scales each vector, uiStride bytes apart, to unit length with the fast
  // table square root; zero vectors stay zero.
  static void UnitizeArray(NiPoint3* pkPoints, unsigned int uiCount, unsigned int uiStride);

  static const NiPoint3 ZERO;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline NiPoint3 operator*(float fS, const NiPoint3& kP) { return kP * fS; }

inline const NiPoint3 NiPoint3::ZERO{0.0f, 0.0f, 0.0f};
