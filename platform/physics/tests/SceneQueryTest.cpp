// Ray and overlap queries against every solid kind.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/tests/PhysicsFixture.h"

namespace {

class QueryTest : public PhysicsFixture {
 protected:
  // One shape of the kind at (0, 0, 10): unit sphere, unit box, capsule of
  // radius 1 and height 2 along y, the plane z = 10 facing up, or a 2x2
  // square of two triangles in the plane z = 10.
  std::unique_ptr<NxShapeDesc> MakeShape(NxShapeType kind) {
    switch (kind) {
      case NX_SHAPE_PLANE: {
        auto plane = std::make_unique<NxPlaneShapeDesc>();
        plane->normal = {0, 0, 1};
        plane->d = 10;
        return plane;
      }
      case NX_SHAPE_SPHERE:
        return std::make_unique<NxSphereShapeDesc>();
      case NX_SHAPE_BOX:
        return std::make_unique<NxBoxShapeDesc>();
      case NX_SHAPE_CAPSULE: {
        auto capsule = std::make_unique<NxCapsuleShapeDesc>();
        capsule->height = 2;
        return capsule;
      }
      default: {
        auto mesh = std::make_unique<NxTriangleMeshShapeDesc>();
        mesh->meshData = Square();
        return mesh;
      }
    }
  }
  NxVec3 Position(NxShapeType kind) { return kind == NX_SHAPE_PLANE ? NxVec3() : NxVec3(0, 0, 10); }

  NxTriangleMesh* Square() { return MakeMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3}); }
};

struct RayCase {
  NxShapeType kind;
  NxVec3 origin, dir;
  bool hit;
  float distance;
  NxVec3 normal;
};

TEST_F(QueryTest, ClosestRayHitsEachKindAtItsSurface) {
  const RayCase cases[] = {
      {NX_SHAPE_PLANE, {3, 4, 20}, {0, 0, -1}, true, 10, {0, 0, 1}},
      {NX_SHAPE_PLANE, {3, 4, 20}, {0, 0, 1}, false, 0, {}},
      {NX_SHAPE_SPHERE, {0, 0, 20}, {0, 0, -1}, true, 9, {0, 0, 1}},
      {NX_SHAPE_SPHERE, {2, 0, 20}, {0, 0, -1}, false, 0, {}},
      {NX_SHAPE_BOX, {5, 0.5f, 10}, {-1, 0, 0}, true, 4, {1, 0, 0}},
      {NX_SHAPE_CAPSULE, {0, 0, 20}, {0, 0, -1}, true, 9, {0, 0, 1}},      // the side
      {NX_SHAPE_CAPSULE, {0, 10, 10}, {0, -1, 0}, true, 8, {0, 1, 0}},     // an end cap
      {NX_SHAPE_MESH, {0.5f, 0.5f, 20}, {0, 0, -1}, true, 10, {0, 0, 1}},
      {NX_SHAPE_MESH, {1.5f, 0.5f, 20}, {0, 0, -1}, false, 0, {}},
  };
  for (const RayCase& c : cases) {
    auto shape = MakeShape(c.kind);
    NxActor* actor = AddActor(*shape, Position(c.kind));
    NxRaycastHit hit;
    NxShape* found = scene->raycastClosestShape({c.origin, c.dir}, NX_ALL_SHAPES, hit);
    EXPECT_EQ(found != nullptr, c.hit) << c.kind;
    if (found && c.hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4) << c.kind;
      EXPECT_NEAR(hit.worldNormal.dot(c.normal), 1.0f, 1e-4) << c.kind;
      EXPECT_EQ(hit.shape, found);
    }
    scene->releaseActor(*actor);
  }
}

TEST_F(QueryTest, RayTakesTheNearestShapeInTheAskedGroupsAndKinds) {
  NxSphereShapeDesc near, far;
  near.group = 3;
  AddActor(near, {0, 0, 15}, true);
  AddActor(far, {0, 0, 10});
  NxRay down{{0, 0, 20}, {0, 0, -1}};
  NxRaycastHit hit;
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit)->getGroup(), 3);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_STATIC_SHAPES, hit)->getGroup(), 0);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, ~(1u << 3))->getGroup(), 0);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, 0xFFFFFFFF, 3.0f), nullptr);
  // The floor probes' hints (shape, impact, distance, face normal) get
  // each filled and flagged, and no more flagged.
  ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, 0xFFFFFFFF, NX_MAX_REAL, 83), nullptr);
  EXPECT_EQ(hit.flags, 83u);
  EXPECT_FLOAT_EQ(hit.distance, 4.0f);
  EXPECT_FLOAT_EQ(hit.worldNormal.z, 1.0f);
  EXPECT_FLOAT_EQ(hit.worldImpact.z, 16.0f);
  NxShape* const* shapes = scene->getActors()[0]->getShapes();
  shapes[0]->setFlag(NX_SF_DISABLE_RAYCASTING, true);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit)->getGroup(), 0);
}

// The same ray cast frame after frame answers from the scene as it is:
// after a move, a change of group or a release, never the last answer.
TEST_F(QueryTest, ARayCastAgainSeesTheSceneAsItIsNow) {
  NxSphereShapeDesc ball;
  NxActor* actor = AddActor(ball, {0, 0, 10}, true, NX_BF_KINEMATIC);
  const NxRay down{{0, 0, 20}, {0, 0, -1}};
  NxRaycastHit hit;
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit), nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  }
  actor->setGlobalPose(Translation({0, 0, 12}));
  ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit), nullptr);
  EXPECT_FLOAT_EQ(hit.distance, 7.0f);
  actor->setGlobalPose(Translation({0, 0, 12}));
  ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit), nullptr);
  EXPECT_FLOAT_EQ(hit.distance, 7.0f);
  actor->getShapes()[0]->setGroup(4);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, ~(1u << 4)), nullptr);
  EXPECT_FLOAT_EQ(hit.distance, 7.0f) << "a miss leaves the hit given as it was";
  EXPECT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit), nullptr);
  scene->releaseActor(*actor);
  EXPECT_EQ(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit), nullptr);
}

// In a scene that stays as it was, casts that differ in one field each
// (origin, direction, length, groups, hints) keep answers of their own: the
// second round answers each as the first did.
TEST_F(QueryTest, RepeatedCastsInAStillSceneKeepEachQuerysOwnAnswer) {
  NxSphereShapeDesc left, right;
  right.group = 5;
  AddActor(left, {-3, 0, 10});
  AddActor(right, {3, 0, 10});
  struct Cast {
    NxRay ray;
    NxU32 groups;
    NxReal maxDist;
    NxU32 hints;
    int group;  // of the shape hit, -1 for none
    float distance;
  };
  const Cast casts[] = {
      {{{-3, 0, 20}, {0, 0, -1}}, 0xFFFFFFFF, NX_MAX_REAL, 0xFFFFFFFF, 0, 9},
      {{{3, 0, 20}, {0, 0, -1}}, 0xFFFFFFFF, NX_MAX_REAL, 0xFFFFFFFF, 5, 9},
      {{{3, 0, 20}, {0, 0, 1}}, 0xFFFFFFFF, NX_MAX_REAL, 0xFFFFFFFF, -1, 0},
      {{{3, 0, 20}, {0, 0, -1}}, 0xFFFFFFFF, 8.0f, 0xFFFFFFFF, -1, 0},
      {{{3, 0, 20}, {0, 0, -1}}, ~(1u << 5), NX_MAX_REAL, 0xFFFFFFFF, -1, 0},
      {{{3, 0, 20}, {0, 0, -1}}, 0xFFFFFFFF, NX_MAX_REAL, 83, 5, 9},
      {{{-2.5f, 0, 20}, {0, 0, -1}}, 0xFFFFFFFF, NX_MAX_REAL, 0xFFFFFFFF, 0, 10.0f - 0.8660254f},
  };
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(casts); ++i) {
      const Cast& c = casts[i];
      NxRaycastHit hit;
      hit.distance = -1;
      NxShape* found = scene->raycastClosestShape(c.ray, NX_ALL_SHAPES, hit, c.groups, c.maxDist, c.hints);
      ASSERT_EQ(found ? int(found->getGroup()) : -1, c.group) << "round " << round << ", cast " << i;
      if (found) EXPECT_NEAR(hit.distance, c.distance, 1e-4) << "round " << round << ", cast " << i;
      if (found && c.hints != 0xFFFFFFFF) EXPECT_EQ(hit.flags & ~c.hints, 0u) << "cast " << i;
    }
  }
}

struct OverlapCase {
  NxShapeType kind;
  NxVec3 centre;  // of the query volume
  bool sphere, box, capsule;
};

TEST_F(QueryTest, OverlapsOfSphereBoxAndCapsuleAgainstEachKind) {
  // Query volumes of "size" 1: sphere radius 1, box half extents 1 turned
  // 45 degrees about z, capsule radius 0.5 from x - 1 to x + 1.
  const OverlapCase cases[] = {
      {NX_SHAPE_PLANE, {0, 0, 10.4f}, true, true, true},
      {NX_SHAPE_PLANE, {0, 0, 10.9f}, true, true, false},
      {NX_SHAPE_PLANE, {0, 0, 11.1f}, false, false, false},
      {NX_SHAPE_SPHERE, {1.9f, 0, 10}, true, true, true},
      {NX_SHAPE_SPHERE, {0, 2.1f, 10}, false, true, false},
      {NX_SHAPE_BOX, {0, 2.3f, 10}, false, true, false},  // the turned box reaches 1.41 in y
      {NX_SHAPE_BOX, {0, 2.9f, 10}, false, false, false},
      {NX_SHAPE_BOX, {0, 1.9f, 10}, true, true, false},
      {NX_SHAPE_CAPSULE, {0, 2.9f, 10}, true, true, false},
      {NX_SHAPE_CAPSULE, {2.2f, 0, 10}, false, true, true},
      {NX_SHAPE_MESH, {0.5f, 0, 10.9f}, true, true, false},
      {NX_SHAPE_MESH, {0.5f, 0, 12.0f}, false, false, false},
  };
  const float s = 0.70710678f;
  for (const OverlapCase& c : cases) {
    auto shape = MakeShape(c.kind);
    NxActor* actor = AddActor(*shape, Position(c.kind));
    NxShape* found[4];
    NxBox box{c.centre, {1, 1, 1}, {}};
    box.rot.m[0][0] = s, box.rot.m[0][1] = -s, box.rot.m[1][0] = s, box.rot.m[1][1] = s;
    NxCapsule capsule;
    capsule.p0 = c.centre - NxVec3(1, 0, 0);
    capsule.p1 = c.centre + NxVec3(1, 0, 0);
    capsule.radius = 0.5f;
    EXPECT_EQ(scene->overlapSphereShapes({c.centre, 1}, NX_ALL_SHAPES, 4, found, nullptr) == 1, c.sphere)
        << c.kind << " " << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    EXPECT_EQ(scene->overlapOBBShapes(box, NX_ALL_SHAPES, 4, found, nullptr) == 1, c.box)
        << c.kind << " " << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    EXPECT_EQ(scene->overlapCapsuleShapes(capsule, NX_ALL_SHAPES, 4, found, nullptr) == 1, c.capsule)
        << c.kind << " " << c.centre.x << "," << c.centre.y << "," << c.centre.z;
    scene->releaseActor(*actor);
  }
}

TEST_F(QueryTest, ACapsulePassingABoxEdgeTouchesByItsNearestMiddlePoint) {
  // The box of half extents 1 at (0, 0, 10); the capsules' axes run from
  // (3, 0, z) to (0, 3, z), nearest the box at their middle (1.5, 1.5, z):
  // at z = 10, 0.7071 from the upright edge through (1, 1); at z = 12,
  // (0.5, 0.5, 1) from the top corner's edge region, 1.2247 away.
  struct Case {
    float z, radius;
    bool touches;
  };
  const Case cases[] = {{10, 0.70f, false}, {10, 0.72f, true}, {12, 1.22f, false}, {12, 1.23f, true}};
  auto shape = MakeShape(NX_SHAPE_BOX);
  AddActor(*shape, Position(NX_SHAPE_BOX));
  for (const Case& c : cases) {
    NxCapsule capsule;
    capsule.p0 = {3, 0, c.z};
    capsule.p1 = {0, 3, c.z};
    capsule.radius = c.radius;
    NxShape* found[2];
    EXPECT_EQ(scene->overlapCapsuleShapes(capsule, NX_ALL_SHAPES, 2, found, nullptr) == 1, c.touches)
        << c.z << " " << c.radius;
  }
}

TEST_F(QueryTest, OverlapCountsEveryHitButWritesOnlyTheRoomGiven) {
  NxSphereShapeDesc sphere;
  for (int i = 0; i < 3; ++i) AddActor(sphere, {float(i), 0, 0}, true);
  NxShape* found[2] = {nullptr, nullptr};
  EXPECT_EQ(scene->overlapSphereShapes({{1, 0, 0}, 1}, NX_DYNAMIC_SHAPES, 2, found, nullptr), 3u);
  EXPECT_NE(found[1], nullptr);
  EXPECT_EQ(scene->overlapSphereShapes({{1, 0, 0}, 1}, NX_STATIC_SHAPES, 2, found, nullptr), 0u);
}

}  // namespace
