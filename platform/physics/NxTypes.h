#pragma once
// Plain value types of the physics SDK interface.
#include <cstdint>

using NxU8 = uint8_t;
using NxU16 = uint16_t;
using NxU32 = uint32_t;
using NxI32 = int32_t;
using NxReal = float;
using NxF32 = float;
using NxF64 = double;
using NxMaterialIndex = NxU16;
using NxCollisionGroup = NxU16;
using NxActorGroup = NxU16;

// Version word asked for by callers (2.6.4.0).
constexpr NxU32 NX_PHYSICS_SDK_VERSION = 0x02060400;
constexpr NxReal NX_MAX_REAL = 3.4028235e38f;

struct NxVec3 {
  NxReal x = 0, y = 0, z = 0;

  NxVec3() = default;
  NxVec3(NxReal ax, NxReal ay, NxReal az) : x(ax), y(ay), z(az) {}
  NxVec3 operator+(const NxVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  NxVec3 operator-(const NxVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  NxVec3 operator-() const { return {-x, -y, -z}; }
  NxVec3 operator*(NxReal s) const { return {x * s, y * s, z * s}; }
  NxVec3& operator+=(const NxVec3& o) { return *this = *this + o; }
  bool operator==(const NxVec3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const NxVec3& o) const { return !(*this == o); }
  NxReal dot(const NxVec3& o) const { return x * o.x + y * o.y + z * o.z; }
  NxVec3 cross(const NxVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  NxReal magnitudeSquared() const { return dot(*this); }
  NxReal magnitude() const;
  NxReal& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  NxReal operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};

struct NxQuat {
  NxReal x = 0, y = 0, z = 0, w = 1;
  bool operator==(const NxQuat& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// A 3x3 rotation kept row by row.
struct NxMat33 {
  NxReal m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  NxVec3 row(int r) const { return {m[r][0], m[r][1], m[r][2]}; }
  NxVec3 column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
  NxVec3 operator*(const NxVec3& v) const { return {row(0).dot(v), row(1).dot(v), row(2).dot(v)}; }
  NxMat33 operator*(const NxMat33& o) const;
  NxMat33 transposed() const;
  NxQuat toQuat() const;
  static NxMat33 fromQuat(const NxQuat& q);
  bool operator==(const NxMat33& o) const;
};

// A rigid pose: rotation then translation.
struct NxMat34 {
  NxMat33 M;
  NxVec3 t;

  NxVec3 operator*(const NxVec3& p) const { return M * p + t; }
  NxMat34 operator*(const NxMat34& o) const { return {M * o.M, M * o.t + t}; }
  // Inverse of a pose whose rotation is orthonormal.
  NxMat34 inverseRT() const;
  bool operator==(const NxMat34& o) const { return M == o.M && t == o.t; }
};

// Four words of group bits; a shape passes a mask filter when any bit is shared.
struct NxGroupsMask {
  NxU32 bits0 = 0, bits1 = 0, bits2 = 0, bits3 = 0;
};
