/*
 * Keeps shapes in one of two places, Bullet's tree when their bounds are finite and a plain list
 * when they are not, and answers box and ray queries with candidates for exact tests elsewhere.
 * Place alone moves a shape between the two, using the proxy in the shape's own entry to tell
 * where it stands. Queries collect from the tree, then Sorted adds the list and restores creation
 * order. Shapes are held by raw pointer, so each must stay alive and at its address until removed.
 */
#include "platform/physics/ShapeIndex.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/NxShape.h"

namespace {

btVector3 ToBulletVector(const NxVec3& v) { return btVector3(v.x, v.y, v.z); }

NxShape* ShapeOf(const btBroadphaseProxy* proxy) { return static_cast<NxShape*>(proxy->m_clientObject); }

class CollectInBox : public btBroadphaseAabbCallback {
 public:
  explicit CollectInBox(std::vector<NxShape*>& found) : m_found(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    m_found.push_back(ShapeOf(proxy));
    return true;
  }

 private:
  std::vector<NxShape*>& m_found;
};

// Bullet's ray walk reads the inverse direction, signs and length from the callback, so they must
// be set before rayTest. From (0,0,0) to (0,0,-10) the inverse is (large, large, -1), the signs 0,
// 0, 1 and the length 10. The two ends must differ, since a zero vector has no direction.
class CollectAlongRay : public btBroadphaseRayCallback {
 public:
  CollectAlongRay(std::vector<NxShape*>& found, const btVector3& from, const btVector3& to) : m_found(found) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    m_found.push_back(ShapeOf(proxy));
    return true;
  }

 private:
  std::vector<NxShape*>& m_found;
};

}  // namespace

ShapeIndex::ShapeIndex()
    : m_pairs(std::make_unique<btNullPairCache>()), m_tree(std::make_unique<btDbvtBroadphase>(m_pairs.get())) {
  // Only queries read the tree: no pairs are ever gathered.
  m_tree->m_deferedcollide = true;
}

// Reads every remaining shape's entry, so those shapes must outlive the index.
ShapeIndex::~ShapeIndex() {
  for (NxShape* shape : m_all)
    if (shape->IndexEntry().proxy) m_tree->destroyProxy(shape->IndexEntry().proxy, nullptr);
}

void ShapeIndex::Add(NxShape& shape) {
  ++m_version;
  // Numbers are not reused after a removal, so they stay unique and m_all stays sorted by them.
  shape.IndexEntry().order = m_nextOrder++;
  m_all.push_back(&shape);
  Place(shape, shape.Bounds());
}

void ShapeIndex::Move(NxShape& shape) {
  ++m_version;
  Place(shape, shape.Bounds());
}

void ShapeIndex::Remove(NxShape& shape) {
  ++m_version;
  ShapeIndexEntry& entry = shape.IndexEntry();
  if (entry.proxy) m_tree->destroyProxy(entry.proxy, nullptr);
  entry.proxy = nullptr;
  m_unbounded.erase(std::remove(m_unbounded.begin(), m_unbounded.end(), &shape), m_unbounded.end());
  m_all.erase(std::remove(m_all.begin(), m_all.end(), &shape), m_all.end());
}

void ShapeIndex::Place(NxShape& shape, const ShapeBounds& bounds) {
  ShapeIndexEntry& entry = shape.IndexEntry();
  if (!bounds.finite) {
    if (entry.proxy) m_tree->destroyProxy(entry.proxy, nullptr);
    entry.proxy = nullptr;
    // A shape may be placed again while still unbounded; a second entry would make queries return
    // it twice.
    if (std::find(m_unbounded.begin(), m_unbounded.end(), &shape) == m_unbounded.end()) m_unbounded.push_back(&shape);
    return;
  }
  const btVector3 min = ToBulletVector(bounds.min), max = ToBulletVector(bounds.max);
  if (entry.proxy) {
    m_tree->setAabb(entry.proxy, min, max, nullptr);
    return;
  }
  m_unbounded.erase(std::remove(m_unbounded.begin(), m_unbounded.end(), &shape), m_unbounded.end());
  entry.proxy = m_tree->createProxy(min, max, 0, &shape, btBroadphaseProxy::DefaultFilter,
                                    btBroadphaseProxy::AllFilter, nullptr);
}

std::vector<NxShape*> ShapeIndex::Sorted(std::vector<NxShape*> shapes) const {
  shapes.insert(shapes.end(), m_unbounded.begin(), m_unbounded.end());
  std::sort(shapes.begin(), shapes.end(),
            [](NxShape* a, NxShape* b) { return a->IndexEntry().order < b->IndexEntry().order; });
  return shapes;
}

// m_all needs no sorting: Add appends and Remove keeps the order of the rest.
std::vector<NxShape*> ShapeIndex::Near(const ShapeBounds& volume) const {
  if (!volume.finite) return m_all;
  std::vector<NxShape*> found;
  CollectInBox collect(found);
  m_tree->aabbTest(ToBulletVector(volume.min), ToBulletVector(volume.max), collect);
  return Sorted(std::move(found));
}

std::vector<NxShape*> ShapeIndex::Along(const NxRay& ray, NxReal maxDist) const {
  // A ray that is not a ray of numbers may meet anything, as in the exact tests.
  if (!ShapeBounds::Around({ray.orig, ray.dir}, 0).finite || ray.dir.magnitudeSquared() == 0) return m_all;
  std::vector<NxShape*> found;
  btVector3 treeMin, treeMax;
  m_tree->getBroadphaseAabb(treeMin, treeMax);
  const ShapeBounds tree = ShapeBounds::Of(NxVec3(treeMin.x(), treeMin.y(), treeMin.z()),
                                           NxVec3(treeMax.x(), treeMax.y(), treeMax.z()));
  // A distance that is not a number limits nothing, as in the exact tests.
  NxReal t0 = 0, t1 = std::isnan(maxDist) ? NX_MAX_REAL : maxDist;
  // If the ray misses the tree's bounds, nothing is collected, yet Sorted still adds the unbounded
  // shapes.
  if (tree.Clip(ray, t0, t1)) {
    const btVector3 from = ToBulletVector(ray.orig + ray.dir * t0), to = ToBulletVector(ray.orig + ray.dir * t1);
    // A zero reach, or rounding far from the origin, can make both ends equal; a box test at that
    // point then replaces the ray.
    if (from == to) {
      CollectInBox collect(found);
      m_tree->aabbTest(from, to, collect);
    } else {
      CollectAlongRay collect(found, from, to);
      m_tree->rayTest(from, to, collect);
    }
  }
  return Sorted(std::move(found));
}
