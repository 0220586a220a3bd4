#pragma once
// A plane of the occluders: a point p lies on the positive side (1) when
// normal . p - constant > 0, on the negative side (2) when it is below 0,
// and on neither (0) exactly in it.
#include <cstdint>

#include "engine/system/NiPoint3.h"

struct OccluderPlane {
  static constexpr int32_t NO_SIDE = 0;
  static constexpr int32_t POSITIVE_SIDE = 1;
  static constexpr int32_t NEGATIVE_SIDE = 2;

  NiPoint3 kNormal{0.0f, 0.0f, 0.0f};
  float fConstant = 0.0f;

  int32_t SideOf(const NiPoint3& kPoint) const {
    const float fDistance = kNormal.Dot(kPoint) - fConstant;
    return fDistance > 0.0f ? POSITIVE_SIDE : (fDistance < 0.0f ? NEGATIVE_SIDE : NO_SIDE);
  }
};

// The first three vertices of an occluder's geometry in world space, its
// two unit edges from the first and half their old lengths.
struct OccluderRectangle {
  NiPoint3 akCorners[3];
  NiPoint3 kU{0.0f, 0.0f, 0.0f};
  NiPoint3 kV{0.0f, 0.0f, 0.0f};
  float fHalfU = 0.0f;
  float fHalfV = 0.0f;
  // False when the geometry has fewer than three vertices.
  bool bValid = false;

  // Normal U x V (not made unit again) through the first corner.
  OccluderPlane Plane() const {
    OccluderPlane kPlane;
    kPlane.kNormal = kU.Cross(kV);
    kPlane.fConstant = kPlane.kNormal.Dot(akCorners[0]);
    return kPlane;
  }
};

class NiGeometry;
OccluderRectangle MeasureOccluder(const NiGeometry& kGeometry);
