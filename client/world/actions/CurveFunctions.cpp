/*
 * Evaluates curves and solves small plane, camera and rectangle problems purely from the
 * arguments. The cubic Bezier runs one scalar helper per axis, while the other curves work on
 * whole points. No curve clamps t, so a value outside 0 to 1 extrapolates beyond the end points.
 */
#include "client/world/actions/CurveFunctions.h"

#include "engine/scene/NiCamera.h"
#include "engine/system/NiPlane.h"

namespace {

float BezierAxis(double p0, double p1, double p2, double p3, double t) {
  const double u = 1.0 - t;
  return static_cast<float>(u * u * u * p0 + 3.0 * t * u * u * p1 + 3.0 * t * t * u * p2 + t * t * t * p3);
}

}  // namespace

NiPoint3 BezierPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& p3, float t) {
  return NiPoint3(BezierAxis(p0.x, p1.x, p2.x, p3.x, t), BezierAxis(p0.y, p1.y, p2.y, p3.y, t),
                  BezierAxis(p0.z, p1.z, p2.z, p3.z, t));
}

NiPoint3 QuadBezierPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, float t) {
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// At t = 0 only p1 * 2 * 0.5 is left, which is p1; at t = 1 the weights of p0, p1 and p3 cancel
// and p2 remains.
NiPoint3 CatmullRomPoint(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

NiPoint3 IntersectSegmentPlane(const NiPoint3& a, const NiPoint3& b, const NiPoint3& q, const NiPoint3& n) {
  const NiPoint3 kDir = b - a;
  const float d = kDir.Dot(n);
  // Keeps the division below from a zero divisor. The factor is not limited to 0 to 1, so the
  // result may lie beyond a or b.
  if (d == 0.0f) return NiPoint3(-1.0f, -1.0f, -1.0f);
  return a + kDir * ((q - a).Dot(n) / d);
}

// The normal must have unit length: v (1, -1, 0) on n (0, 1, 0) gives (1, 1, 0).
NiPoint3 ReflectVector(const NiPoint3& n, const NiPoint3& v) { return v - n * (2.0f * v.Dot(n)); }

float GetCameraDepth(const NiCamera& kCamera, const NiPoint3& kPoint) {
  const NiPoint3 c = kCamera.GetWorldLocation();
  const NiPoint3 R = kCamera.GetWorldRightVector();
  const NiPoint3 U = kCamera.GetWorldUpVector();
  const NiViewFrustum& f = kCamera.GetViewFrustum();
  // No view-direction term is added to the corners, so the plane passes through the camera's own
  // location.
  const NiPlane kPlane(c + R * f.m_fLeft + U * f.m_fTop, c + R * f.m_fRight + U * f.m_fTop,
                       c + R * f.m_fRight + U * f.m_fBottom);
  return kPlane.Distance(kPoint);
}

bool ClipRectToOrigin(float& x, float& y, float& w, float& h, float& dx, float& dy, float ox, float oy, float lx,
                      float ly) {
  // The limit only rejects; right and bottom edges that reach past it stay uncut. With x 10, w 50
  // and ox 30, dx becomes 20, x 30 and w 30.
  if (x >= lx || y >= ly || ox >= x + w || oy >= y + h) return false;
  dx = 0.0f;
  dy = 0.0f;
  if (ox > x) {
    dx = ox - x;
    x = ox;
    w -= dx;
  }
  if (oy > y) {
    dy = oy - y;
    y = oy;
    h -= dy;
  }
  return true;
}

void SetIntPair(IntPair& kOut, int32_t a, int32_t b) {
  kOut.a = a;
  kOut.b = b;
}
