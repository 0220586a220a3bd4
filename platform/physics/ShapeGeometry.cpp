/*
 * Answers ray, distance and box-overlap queries against one shape in the shape's own space, where
 * spheres, boxes and capsules are centred on the origin and a capsule runs along y. Callers must
 * bring rays, points and boxes into that space first. The public methods branch on the kind and
 * leave most of the arithmetic to the free helpers. Convexes and meshes are both treated as
 * triangle lists: TrianglesNear or TrianglesAlong gathers candidates, through the tree when it can
 * be used, and an exact test then decides.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/MeshTree.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/ShapeBounds.h"

namespace {

// Nearest point to p in a box centred on the origin; a p inside comes back unchanged, which gives
// callers a distance of zero. Extents must not be negative, as std::clamp needs its bounds in
// order.
NxVec3 Clamp(const NxVec3& p, const NxVec3& extents) {
  return {std::clamp(p.x, -extents.x, extents.x), std::clamp(p.y, -extents.y, extents.y),
          std::clamp(p.z, -extents.z, extents.z)};
}

NxVec3 ClosestOnSegment(const NxVec3& p, const NxVec3& a, const NxVec3& b) {
  NxVec3 ab = b - a;
  NxReal length2 = ab.magnitudeSquared();
  // A segment of no length would divide by zero, so its start is taken instead.
  NxReal t = length2 > 0 ? std::clamp((p - a).dot(ab) / length2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

// Finds the part of the triangle nearest to p: a corner, an edge, or else the face. vc, vb and va
// are unnormalised barycentric weights; one that is zero or negative puts p's projection on or
// beyond the edge opposite that weight's corner.
NxVec3 ClosestOnTriangle(const NxVec3& p, const NxVec3& a, const NxVec3& b, const NxVec3& c) {
  NxVec3 ab = b - a, ac = c - a, ap = p - a;
  NxReal d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  NxVec3 bp = p - b;
  NxReal d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  NxReal vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  NxVec3 cp = p - c;
  NxReal d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  NxReal vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  NxReal va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  NxReal denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Squared distance between segments p0-p1 and q0-q1.
NxReal SegmentSegment2(const NxVec3& p0, const NxVec3& p1, const NxVec3& q0, const NxVec3& q1) {
  const NxVec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const NxReal a = d1.magnitudeSquared(), e = d2.magnitudeSquared(), f = d2.dot(r);
  NxReal s = 0, t = 0;
  // Squared lengths up to 1e-12 count as points, which keeps the divisions by a and e below away
  // from zero.
  if (a <= 1e-12f && e <= 1e-12f) return r.magnitudeSquared();
  if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const NxReal c = d1.dot(r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const NxReal b = d1.dot(d2), denom = a * e - b * b;
      // Parallel segments give no single best s, so 0 is taken and t is found to match. If t then
      // leaves its range, it is fixed at that end and s is solved again.
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).magnitudeSquared();
}

// Exact distance between a segment and a box of the given half extents at
// the origin. Between the points where the segment crosses a face's plane
// each coordinate is either inside its slab or a fixed face away, so the
// squared distance is a quadratic whose least value is found in closed form.
NxReal SegmentBox(const NxSegment& s, const NxVec3& extents) {
  const NxVec3 d = s.p1 - s.p0;
  NxReal cuts[8] = {0, 1};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) continue;
    for (NxReal face : {-extents[i], extents[i]}) {
      const NxReal t = (face - s.p0[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      // In order as they come: at most six.
      int at = count++;
      for (; at > 0 && cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  auto outside2 = [&](NxReal t) {
    const NxVec3 p = s.p0 + d * t;
    return (p - Clamp(p, extents)).magnitudeSquared();
  };
  NxReal best = std::min(outside2(0), outside2(1));
  for (int k = 0; k + 1 < count; ++k) {
    // No crossing falls within an interval, so its midpoint tells on which side of each face all
    // of it lies.
    const NxReal a = cuts[k], b = cuts[k + 1], middle = (a + b) / 2;
    NxReal slope2 = 0, pull = 0;
    for (int i = 0; i < 3; ++i) {
      const NxReal c = s.p0[i] + d[i] * middle;
      if (c <= extents[i] && c >= -extents[i]) continue;
      const NxReal offset = s.p0[i] - (c > extents[i] ? extents[i] : -extents[i]);
      slope2 += d[i] * d[i];
      pull += d[i] * offset;
    }
    // The sum of (offset + d * t)^2 is least at -pull / slope2. For half extents of 1 and a
    // segment from (-3, 2, 0) to (3, 2, 0), the first interval is 0 to 1/3: slope2 = 36 and pull =
    // -12 give t = 1/3, where the squared distance is 1.
    if (slope2 > 0) best = std::min(best, outside2(std::clamp(-pull / slope2, a, b)));
  }
  return std::sqrt(best);
}

bool RayTriangle(const NxRay& ray, const NxVec3& a, const NxVec3& b, const NxVec3& c, NxReal& t);

// Exact distance between a segment and a triangle: zero where the segment
// crosses it, else the nearest of its ends to the triangle and of the
// segment to the triangle's edges.
NxReal SegmentTriangle(const NxSegment& s, const NxVec3 (&c)[3]) {
  // The ray along the segment unnormalised: its hit counts in segment lengths.
  NxReal cross = 0;
  if (RayTriangle(NxRay{s.p0, s.p1 - s.p0}, c[0], c[1], c[2], cross) && cross <= 1) return 0;
  // A segment parallel to the triangle's plane, or of no length, gets no hit above and is settled
  // by these distances.
  NxReal best = std::min((s.p0 - ClosestOnTriangle(s.p0, c[0], c[1], c[2])).magnitudeSquared(),
                         (s.p1 - ClosestOnTriangle(s.p1, c[0], c[1], c[2])).magnitudeSquared());
  for (int i = 0; i < 3; ++i) best = std::min(best, SegmentSegment2(s.p0, s.p1, c[i], c[(i + 1) % 3]));
  return std::sqrt(best);
}

// The direction must have unit length, as the quadratic's leading term is taken as 1. From (0, 0,
// -5) along +z at a unit sphere on the origin, b = -5, c = 24 and disc = 1, so t = 4. A start
// inside gives 0.
bool RaySphere(const NxRay& ray, const NxVec3& centre, NxReal radius, NxReal& t) {
  NxVec3 m = ray.orig - centre;
  NxReal b = m.dot(ray.dir), c = m.magnitudeSquared() - radius * radius;
  if (c > 0 && b > 0) return false;
  NxReal disc = b * b - c;
  if (disc < 0) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

// The ray is inside the box between its last entry and its first exit over the three axes. A start
// inside or on a face leaves axis at -1, which gives t = 0 and a zero normal.
bool RayBox(const NxRay& ray, const NxVec3& extents, NxReal& t, NxVec3& normal) {
  NxReal tmin = 0, tmax = NX_MAX_REAL;
  int axis = -1;
  NxReal sign = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(ray.dir[i]) < 1e-12f) {
      if (ray.orig[i] < -extents[i] || ray.orig[i] > extents[i]) return false;
      continue;
    }
    NxReal inv = 1.0f / ray.dir[i];
    NxReal t1 = (-extents[i] - ray.orig[i]) * inv, t2 = (extents[i] - ray.orig[i]) * inv;
    NxReal s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  t = tmin;
  normal = NxVec3();
  if (axis >= 0) normal[axis] = sign;
  return true;
}

// Solves for the barycentric coordinates u and v and the distance t (Möller-Trumbore). Both sides
// of the triangle can be hit, as only the size of det is tested. t counts in lengths of ray.dir,
// which SegmentTriangle relies on.
bool RayTriangle(const NxRay& ray, const NxVec3& a, const NxVec3& b, const NxVec3& c, NxReal& t) {
  NxVec3 e1 = b - a, e2 = c - a;
  NxVec3 p = ray.dir.cross(e2);
  NxReal det = e1.dot(p);
  if (std::fabs(det) < 1e-12f) return false;
  NxReal inv = 1.0f / det;
  NxVec3 s = ray.orig - a;
  NxReal u = s.dot(p) * inv;
  if (u < 0 || u > 1) return false;
  NxVec3 q = s.cross(e1);
  NxReal v = ray.dir.dot(q) * inv;
  if (v < 0 || u + v > 1) return false;
  t = e2.dot(q) * inv;
  return t >= 0;
}

bool RayCapsule(const NxRay& ray, NxReal halfHeight, NxReal radius, NxReal& t) {
  bool hit = false;
  t = NX_MAX_REAL;
  // The side: the infinite cylinder around y, kept between the end centres.
  NxReal a = ray.dir.x * ray.dir.x + ray.dir.z * ray.dir.z;
  NxReal b = ray.orig.x * ray.dir.x + ray.orig.z * ray.dir.z;
  NxReal c = ray.orig.x * ray.orig.x + ray.orig.z * ray.orig.z - radius * radius;
  if (a > 1e-12f && b * b - a * c >= 0) {
    NxReal side = (-b - std::sqrt(b * b - a * c)) / a;
    // From within the infinite cylinder the entry root is not ahead of the ray, so the start
    // itself is tried; the height check must still pass.
    if (c <= 0) side = 0;
    NxReal y = ray.orig.y + ray.dir.y * side;
    if (side >= 0 && y >= -halfHeight && y <= halfHeight) {
      t = side;
      hit = true;
    }
  }
  for (NxReal end : {-halfHeight, halfHeight}) {
    NxReal cap;
    if (RaySphere(ray, {0, end, 0}, radius, cap) && cap < t) {
      t = cap;
      hit = true;
    }
  }
  return hit;
}

// A zero vector gives +y rather than a division by zero, as when a ray starts at a sphere's
// centre.
NxVec3 Normalised(const NxVec3& v) {
  NxReal length = v.magnitude();
  return length > 0 ? v * (1.0f / length) : NxVec3(0, 1, 0);
}

// Separating-axis test of two convex point sets.
bool SeparatedOn(const NxVec3& axis, const std::vector<NxVec3>& a, const std::vector<NxVec3>& b) {
  // Parallel edges have a cross product near zero, whose rounding noise must not pass for a gap.
  if (axis.magnitudeSquared() < 1e-12f) return false;
  NxReal amin = NX_MAX_REAL, amax = -NX_MAX_REAL, bmin = NX_MAX_REAL, bmax = -NX_MAX_REAL;
  for (const NxVec3& p : a) {
    amin = std::min(amin, p.dot(axis));
    amax = std::max(amax, p.dot(axis));
  }
  for (const NxVec3& p : b) {
    bmin = std::min(bmin, p.dot(axis));
    bmax = std::max(bmax, p.dot(axis));
  }
  // Strict comparisons, so sets that just touch count as overlapping.
  return amax < bmin || bmax < amin;
}

// Convex sets are apart only if a gap shows along a face normal of either or a cross product of
// their edges, so the first gap found ends the search. Parallel edges or faces need listing once,
// hence a box passes three axes for both.
bool ConvexSetsOverlap(const std::vector<NxVec3>& a, const std::vector<NxVec3>& aEdges,
                       const std::vector<NxVec3>& aFaces, const std::vector<NxVec3>& b,
                       const std::vector<NxVec3>& bEdges, const std::vector<NxVec3>& bFaces) {
  for (const NxVec3& axis : aFaces)
    if (SeparatedOn(axis, a, b)) return false;
  for (const NxVec3& axis : bFaces)
    if (SeparatedOn(axis, a, b)) return false;
  for (const NxVec3& ea : aEdges)
    for (const NxVec3& eb : bEdges)
      if (SeparatedOn(ea.cross(eb), a, b)) return false;
  return true;
}

// Bits 0, 1 and 2 of i choose the signs on x, y and z: i = 5 gives +x, -y, +z.
std::vector<NxVec3> BoxCorners(const NxBox& box) {
  std::vector<NxVec3> corners;
  for (int i = 0; i < 8; ++i) {
    NxVec3 local((i & 1) ? box.extents.x : -box.extents.x, (i & 2) ? box.extents.y : -box.extents.y,
                 (i & 4) ? box.extents.z : -box.extents.z);
    corners.push_back(box.rot * local + box.center);
  }
  return corners;
}

}  // namespace

void ShapeGeometry::Corners(NxU32 triangle, NxVec3 corners[3]) const {
  for (NxU32 k = 0; k < 3; ++k) corners[k] = (*vertices)[(*triangles)[triangle * 3 + k]];
}

std::vector<NxU32> ShapeGeometry::TrianglesNear(const ShapeBounds& bounds) const {
  std::vector<NxU32> found;
  if (!triangles || !vertices) return found;
  // Bounds that are not finite cannot steer the tree, so they fall through to the full list.
  if (bounds.finite && tree && tree->IsBuilt()) {
    tree->ForEachInBox(bounds.min, bounds.max, [&found](NxU32 triangle) { found.push_back(triangle); });
    return found;
  }
  // An incomplete last triple is left out: seven indices give triangles 0 and 1.
  for (NxU32 i = 0; i + 2 < triangles->size(); i += 3) found.push_back(i / 3);
  return found;
}

std::vector<NxU32> ShapeGeometry::TrianglesAlong(const NxRay& ray, NxReal maxDist) const {
  if (!tree || !tree->IsBuilt()) return TrianglesNear(ShapeBounds());
  std::vector<NxU32> found;
  // Only the part of the ray inside the tree's bounds can meet it.
  NxReal t0 = 0, t1 = std::isnan(maxDist) ? NX_MAX_REAL : maxDist;
  if (!ShapeBounds::Of(tree->Min(), tree->Max()).Clip(ray, t0, t1)) return found;
  // Clipping first keeps the end point near the mesh even when the limit is as large as
  // NX_MAX_REAL.
  tree->ForEachAlong(ray.orig + ray.dir * t0, ray.orig + ray.dir * t1,
                     [&found](NxU32 triangle) { found.push_back(triangle); });
  return found;
}

// Read normal and face only after a true result, as a miss can write them too; distance is set on
// a hit alone.
bool ShapeGeometry::Raycast(const NxRay& ray, NxReal maxDist, NxReal& distance, NxVec3& normal,
                            NxU32& face) const {
  NxReal t = NX_MAX_REAL;
  face = 0;
  bool hit = false;
  switch (kind) {
    case NX_SHAPE_PLANE: {
      NxReal above = planeNormal.dot(ray.orig) - planeD;
      NxReal toward = planeNormal.dot(ray.dir);
      // The plane bounds a solid half-space, so a start on or below it hits at once.
      if (above <= 0) {
        t = 0;
        hit = true;
      } else if (toward < 0) {
        // The length of planeNormal cancels out. With normal (0, 1, 0), planeD 2 and a ray
        // straight down from y = 5, above = 3 and toward = -1 give t = 3.
        t = -above / toward;
        hit = true;
      }
      normal = Normalised(planeNormal);
      break;
    }
    case NX_SHAPE_SPHERE:
      hit = RaySphere(ray, NxVec3(), radius, t);
      if (hit) normal = Normalised(ray.orig + ray.dir * t);
      break;
    case NX_SHAPE_BOX:
      hit = RayBox(ray, extents, t, normal);
      break;
    case NX_SHAPE_CAPSULE:
      hit = RayCapsule(ray, height / 2, radius, t);
      if (hit) {
        NxVec3 p = ray.orig + ray.dir * t;
        normal = Normalised(p - ClosestOnSegment(p, {0, -height / 2, 0}, {0, height / 2, 0}));
      }
      break;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      for (NxU32 i : TrianglesAlong(ray, maxDist)) {
        NxVec3 c[3];
        Corners(i, c);
        NxReal ti;
        // On equal distances the lowest index wins, so the reported face does not depend on the
        // order of the candidates.
        if (RayTriangle(ray, c[0], c[1], c[2], ti) && (ti < t || (ti == t && hit && i < face))) {
          t = ti;
          face = i;
          normal = Normalised((c[1] - c[0]).cross(c[2] - c[0]));
          hit = true;
        }
      }
      break;
    default:
      break;
  }
  if (!hit || t > maxDist) return false;
  distance = t;
  return true;
}

// Negative inside a plane's half-space, a sphere or a capsule, but zero inside a box. Triangle
// kinds get the largest number, so Within handles them apart.
NxReal ShapeGeometry::SolidDistance(const NxVec3& p) const {
  switch (kind) {
    case NX_SHAPE_PLANE:
      return (planeNormal.dot(p) - planeD) / planeNormal.magnitude();
    case NX_SHAPE_SPHERE:
      return p.magnitude() - radius;
    case NX_SHAPE_BOX: {
      NxVec3 outside = p - Clamp(p, extents);
      return outside.magnitude();
    }
    case NX_SHAPE_CAPSULE:
      return (p - ClosestOnSegment(p, {0, -height / 2, 0}, {0, height / 2, 0})).magnitude() - radius;
    default:
      return NX_MAX_REAL;
  }
}

bool ShapeGeometry::Within(const NxVec3& p, NxReal distance) const {
  if (kind != NX_SHAPE_CONVEX && kind != NX_SHAPE_MESH) return SolidDistance(p) <= distance;
  // The search box is widened by the distance, so a triangle near enough to pass is not lost
  // before the exact test.
  for (NxU32 i : TrianglesNear(ShapeBounds::Around({p}, distance))) {
    NxVec3 c[3];
    Corners(i, c);
    if ((p - ClosestOnTriangle(p, c[0], c[1], c[2])).magnitude() <= distance) return true;
  }
  return false;
}

bool ShapeGeometry::Within(const NxSegment& s, NxReal distance) const {
  switch (kind) {
    case NX_SHAPE_PLANE:
      // Linear along the segment: its least value is at an end.
      return std::min(SolidDistance(s.p0), SolidDistance(s.p1)) <= distance;
    case NX_SHAPE_SPHERE:
      return ClosestOnSegment(NxVec3(), s.p0, s.p1).magnitude() - radius <= distance;
    case NX_SHAPE_CAPSULE:
      return std::sqrt(SegmentSegment2(s.p0, s.p1, {0, -height / 2, 0}, {0, height / 2, 0})) - radius <= distance;
    case NX_SHAPE_BOX:
      return SegmentBox(s, extents) <= distance;
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH:
      break;
    default:
      return false;
  }
  // A mesh's distance is taken triangle by triangle.
  for (NxU32 i : TrianglesNear(ShapeBounds::Around({s.p0, s.p1}, distance))) {
    NxVec3 c[3];
    Corners(i, c);
    if (SegmentTriangle(s, c) <= distance) return true;
  }
  return false;
}

bool ShapeGeometry::Overlaps(const NxBox& box) const {
  NxMat34 toBox{box.rot.transposed(), -(box.rot.transposed() * box.center)};
  switch (kind) {
    case NX_SHAPE_PLANE: {
      NxVec3 n = Normalised(planeNormal);
      NxReal reach = 0;
      // Adds up how far the box extends from its centre along n: unturned half extents (1, 2, 3)
      // reach 2 along +y.
      for (int i = 0; i < 3; ++i) reach += std::fabs(n.dot(box.rot.column(i))) * box.extents[i];
      return n.dot(box.center) - planeD / planeNormal.magnitude() <= reach;
    }
    case NX_SHAPE_SPHERE:
    case NX_SHAPE_CAPSULE: {
      ShapeGeometry asBox;
      asBox.kind = NX_SHAPE_BOX;
      asBox.extents = box.extents;
      // The roles are swapped: in the box's space, the shape's axis must come within radius of the
      // box. For a sphere, height must be zero so that the axis shrinks to the centre.
      NxSegment axis{toBox * NxVec3(0, -height / 2, 0), toBox * NxVec3(0, height / 2, 0)};
      return asBox.Within(axis, radius);
    }
    case NX_SHAPE_BOX: {
      NxBox own{NxVec3(), extents, NxMat33()};
      std::vector<NxVec3> ownAxes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
      std::vector<NxVec3> boxAxes{box.rot.column(0), box.rot.column(1), box.rot.column(2)};
      return ConvexSetsOverlap(BoxCorners(own), ownAxes, ownAxes, BoxCorners(box), boxAxes, boxAxes);
    }
    case NX_SHAPE_CONVEX:
    case NX_SHAPE_MESH: {
      std::vector<NxVec3> corners = BoxCorners(box);
      std::vector<NxVec3> boxAxes{box.rot.column(0), box.rot.column(1), box.rot.column(2)};
      const ShapeBounds near = ShapeBounds::Around(
          {corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6], corners[7]}, 0);
      // Filled again for each triangle rather than allocated per triangle.
      std::vector<NxVec3> tri(3), edges(3), face(1);
      for (NxU32 i : TrianglesNear(near)) {
        Corners(i, tri.data());
        for (size_t k = 0; k < 3; ++k) edges[k] = tri[(k + 1) % 3] - tri[k];
        // A triangle without area gives a normal near zero, which SeparatedOn passes over.
        face[0] = edges[0].cross(edges[1]);
        if (ConvexSetsOverlap(tri, edges, face, corners, boxAxes, boxAxes)) return true;
      }
      return false;
    }
    default:
      return false;
  }
}
