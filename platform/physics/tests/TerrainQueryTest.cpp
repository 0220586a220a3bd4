// Queries and a character controller against a large mesh: a terrain of
// 256 x 256 cells, whose answers come from its few planes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/tests/PhysicsFixture.h"

namespace {

// Cells of 4 x 4 from (0, 0) to (1024, 1024). The ground is flat at z = 0
// up to x = 512, rises as z = (x - 512) / 2 up to x = 768 and is flat at
// z = 128 beyond. Cell (i, j) has the triangles 2 (256 j + i) (corners
// 00, 10, 11: where the offset in x is the larger) and 2 (256 j + i) + 1
// (corners 00, 11, 01).
constexpr int kTerrainCells = 256;
constexpr float kTerrainCell = 4.0f;

float TerrainHeight(float x) { return x <= 512 ? 0 : x >= 768 ? 128 : (x - 512) / 2; }

// The slope's upward unit normal: (-1/2, 0, 1) / |(-1/2, 0, 1)|.
const NxVec3 kSlopeNormal(-0.4472136f, 0, 0.8944272f);

class TerrainTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    NxTriangleMesh* mesh = ReadMesh(TerrainBytes());
    ASSERT_NE(mesh, nullptr);
    NxTriangleMeshShapeDesc shape;
    shape.meshData = mesh;
    terrain = AddActor(shape, NxVec3());
    ASSERT_NE(terrain, nullptr);
  }
  // Cooked once for every test.
  static const std::vector<NxU8>& TerrainBytes() {
    static const std::vector<NxU8> s_bytes = [] {
      std::vector<NxVec3> points;
      for (int j = 0; j <= kTerrainCells; ++j)
        for (int i = 0; i <= kTerrainCells; ++i) {
          const float x = i * kTerrainCell;
          points.emplace_back(x, j * kTerrainCell, TerrainHeight(x));
        }
      std::vector<NxU32> indices;
      for (NxU32 j = 0; j < kTerrainCells; ++j)
        for (NxU32 i = 0; i < kTerrainCells; ++i) {
          const NxU32 v00 = j * (kTerrainCells + 1) + i, v10 = v00 + 1, v01 = v00 + kTerrainCells + 1, v11 = v01 + 1;
          indices.insert(indices.end(), {v00, v10, v11, v00, v11, v01});
        }
      return Cook(points, indices);
    }();
    return s_bytes;
  }
  void TearDown() override {
    manager.purgeControllers();
    PhysicsFixture::TearDown();
  }

  // A capsule of radius 5 standing upright: its lower centre at the point.
  static NxCapsule Upright(const NxVec3& bottom) {
    NxCapsule capsule;
    capsule.p0 = bottom;
    capsule.p1 = bottom + NxVec3(0, 0, 40);
    capsule.radius = 5;
    return capsule;
  }
  bool Touches(const NxCapsule& capsule) {
    NxShape* found[2];
    return scene->overlapCapsuleShapes(capsule, NX_ALL_SHAPES, 2, found, nullptr) == 1;
  }

  NxActor* terrain = nullptr;
  NxControllerManager manager;
};

TEST_F(TerrainTest, CapsulesTouchTheGroundWithinTheirRadius) {
  struct Case {
    NxCapsule capsule;
    bool touches;
  };
  NxCapsule lying;
  lying.radius = 5;
  auto Lying = [&lying](float z) {
    // Across the top of the slope along x, over the plateau's edge: the
    // nearest ground is the plateau, z - 128 below.
    lying.p0 = NxVec3(760, 500, z);
    lying.p1 = NxVec3(776, 500, z);
    return lying;
  };
  const Case cases[] = {
      // Flat ground in the corner cell (0, 255): it touches once the lower
      // centre is 5 above the ground.
      {Upright({2, 1022, 4.9f}), true},
      {Upright({2, 1022, 5.1f}), false},
      // The slope at x = 640 is at z = 64; the lower centre is (z - 64) /
      // 1.118034 from its plane, so it touches up to z = 64 + 5.590170.
      {Upright({640, 300, 69.5f}), true},
      {Upright({640, 300, 69.7f}), false},
      {Lying(132.9f), true},
      {Lying(133.1f), false},
      // Beside the terrain, 4.5 out from its edge x = 0: 4.81 from the
      // edge 1.7 up, 5.15 from it 2.5 up; 3.5 out from the corner (0, 0, 0)
      // in x and y: 4.97 from it 0.5 up, 5.05 from it 1 up.
      {Upright({-4.5f, 500, 1.7f}), true},
      {Upright({-4.5f, 500, 2.5f}), false},
      {Upright({-3.5f, -3.5f, 0.5f}), true},
      {Upright({-3.5f, -3.5f, 1}), false},
      // Through the flat ground from 30 below: the axis crosses a triangle
      // away from its edges and ends.
      {Upright({201, 301, -30}), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Touches(c.capsule), c.touches) << c.capsule.p0.x << "," << c.capsule.p0.y << "," << c.capsule.p0.z;
}

TEST_F(TerrainTest, SpheresAndTurnedBoxesTouchTheGroundAtItsEdgesAndOnThePlateau) {
  NxShape* found[2];
  // The plateau's corner (1024, 1024, 128) is 0.707 from the first centre
  // and 1.414 from the second.
  EXPECT_EQ(scene->overlapSphereShapes({{1024.5f, 1024.5f, 128}, 1}, NX_ALL_SHAPES, 2, found, nullptr), 1u);
  EXPECT_EQ(scene->overlapSphereShapes({{1025, 1025, 128}, 1}, NX_ALL_SHAPES, 2, found, nullptr), 0u);
  // A cube of half size 2 turned 45 degrees about z, over the plateau: its
  // bottom is 2 below its centre.
  const float s = 0.70710678f;
  NxBox box{{900, 900, 130.1f}, {2, 2, 2}, {}};
  box.rot.m[0][0] = s, box.rot.m[0][1] = -s, box.rot.m[1][0] = s, box.rot.m[1][1] = s;
  EXPECT_EQ(scene->overlapOBBShapes(box, NX_ALL_SHAPES, 2, found, nullptr), 0u);
  box.center.z = 129.9f;
  EXPECT_EQ(scene->overlapOBBShapes(box, NX_ALL_SHAPES, 2, found, nullptr), 1u);
}

TEST_F(TerrainTest, RaysFindTheFaceTheyCross) {
  struct Case {
    NxVec3 origin, direction;
    float maxDist;
    bool hits;
    float distance;
    NxVec3 normal;
    NxU32 face;
  };
  const NxVec3 slanted = NxVec3(1, 1, -0.01f) * (1.0f / std::sqrt(2.0001f));
  const Case cases[] = {
      // Straight down onto the slope at x = 641 (z = 64.5): cell (160, 0),
      // offsets 0.25 in x and 0.75 in y, so the cell's second triangle.
      {{641, 3, 500}, {0, 0, -1}, NX_MAX_REAL, true, 435.5f, kSlopeNormal, 321},
      // Low over the flat ground, falling 1 in 100: at x = 512 it is still
      // 4.89 up, and meets the slope 520.588 along in x, at (521.588,
      // 523.588, 4.794) in cell (130, 130) with offsets 0.397 and 0.897.
      {{1, 3, 10}, slanted, NX_MAX_REAL, true, 736.2414f, kSlopeNormal, 66821},
      {{1, 3, 10}, slanted, 700, false, 0, {}, 0},
      // From below: the ground's faces are hit from either side.
      {{101, 102, -10}, {0, 0, 1}, NX_MAX_REAL, true, 10, {0, 0, 1}, 12851},
      {{101, 102, 10}, {0, 0, 1}, NX_MAX_REAL, false, 0, {}, 0},
  };
  for (const Case& c : cases) {
    NxRaycastHit hit;
    NxShape* shape = scene->raycastClosestShape({c.origin, c.direction}, NX_ALL_SHAPES, hit, 0xFFFFFFFF, c.maxDist);
    ASSERT_EQ(shape != nullptr, c.hits) << c.origin.x << "," << c.origin.y;
    if (!shape) continue;
    EXPECT_NEAR(hit.distance, c.distance, 0.01f) << c.origin.x;
    EXPECT_NEAR(hit.worldNormal.dot(c.normal), 1.0f, 1e-5f) << c.origin.x;
    EXPECT_EQ(hit.faceID, c.face) << c.origin.x;
  }
}

TEST_F(TerrainTest, AControllerWalksTheFlatAndComesToRestOnTheSlope) {
  ControllerHits hits;
  NxCapsuleControllerDesc desc;
  desc.position = {20, 600, 25.05};
  desc.callback = &hits;
  NxController* controller = manager.createController(scene, desc);
  ASSERT_NE(controller, nullptr);
  // Across the flat ground in 192 steps, 0.05 over it: up by the step
  // offset, along, and back down by as much, free all the way. The
  // capsule stops 7 short of the slope's foot.
  NxU32 flags = 0;
  controller->move(NxVec3(480, 0, 0), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags, 0u);
  EXPECT_NEAR(controller->getPosition().x, 500.0, 1e-3);
  EXPECT_DOUBLE_EQ(controller->getPosition().y, 600.0);
  EXPECT_NEAR(controller->getPosition().z, 25.05, 1e-3);
  // Dropped onto the slope at x = 640: the lower centre stops 5 from the
  // slope's plane, 5.590170 above its z = 64, so the centre is at 89.590170.
  ASSERT_TRUE(controller->setPosition({640, 300, 200}));
  hits.normals.clear();
  controller->move(NxVec3(0, 0, -200), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
  EXPECT_NEAR(controller->getPosition().z, 89.59017, 2e-3);
  ASSERT_FALSE(hits.normals.empty());
  EXPECT_NEAR(hits.normals.back().dot(kSlopeNormal), 1.0f, 1e-5f);
}

}  // namespace
