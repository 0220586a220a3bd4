#pragma once
// Curves, planes and screen rectangles shared by the overlays, moving
// windows, projectiles, trails and skill actions. None keeps state.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiCamera;

// (1 - t)^3 p0 + 3t(1 - t)^2 p1 + 3t^2(1 - t) p2 + t^3 p3, per axis, formed
// in double precision.
NiPoint3 BezierPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& p3, float t);
// (1 - t)^2 p0 + 2(1 - t)t p1 + t^2 p2.
NiPoint3 QuadBezierPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, float t);
// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
NiPoint3 CatmullRomPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& p3, float t);
// Where the line through a and b meets the plane through q with normal n;
// (-1, -1, -1) when the line runs parallel to it.
NiPoint3 IntersectSegmentPlane(const NiPoint3& a, const NiPoint3& b, const NiPoint3& q, const NiPoint3& n);
// v mirrored on the plane of normal n.
NiPoint3 ReflectVector(const NiPoint3& n, const NiPoint3& v);
// Signed distance of the point from the camera's frustum plane (through its
// left, right, top and bottom edges).
float GetCameraDepth(const NiCamera& kCamera, const NiPoint3& kPoint);
// Cuts the rectangle's left and top edges to the origin; the offset tells
// the caller how far to shift its texture coordinates. False (nothing
// changed) when the rectangle lies past the limit or before the origin.
bool ClipRectToOrigin(float& x, float& y, float& w, float& h, float& dx, float& dy, float ox, float oy, float lx,
                      float ly);

struct IntPair {
  int32_t a = 0;
  int32_t b = 0;
};
void SetIntPair(IntPair& kOut, int32_t a, int32_t b);
