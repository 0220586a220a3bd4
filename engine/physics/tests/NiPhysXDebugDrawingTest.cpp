// Debug drawing: the SDK's debug items as chunked engine geometry below a
// debug root, reused from frame to frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// Gives each test a fresh SDK with one scene and a parent node at x = 10. The SDK scene is wrapped
// in a NiPhysXScene, and nothing is drawn until a test calls SetDebugDrawing.
class DebugDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(NiPhysXManager::GetPhysXManager()->GetPhysXSDK()->createScene(NxSceneDesc()));
    world->SetTranslate(NiPoint3(10, 0, 0));
    // Brings the world transform up to date, so the parent really stands at x = 10 when a debug
    // root is hung below it.
    world->Update(0.0f);
  }
  void TearDown() override {
    // The scene wrapper goes before the SDK it was made from is shut down. TearDown also runs when
    // an assertion in SetUp has failed.
    scene = nullptr;
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }
  // Children of the debug root of the class, in slot order.
  std::vector<NiGeometry*> Children(const NiTypeRecord& record) const {
    // Needs debug drawing switched on, since the root is used without a null check. The class
    // match is exact, so lines, triangles and points can be counted apart although they share one
    // root.
    std::vector<NiGeometry*> found;
    NiNode* root = scene->GetDebugRoot();
    for (uint32_t i = 0; i < root->GetArrayCount(); ++i)
      if (NiIsExactClass(&record, root->GetAt(i))) found.push_back(static_cast<NiGeometry*>(root->GetAt(i)));
    return found;
  }
  // The result points into the fixture's lines vector, so it holds only until the next call of
  // Lines, which refills that vector.
  NxDebugRenderable Lines(uint32_t count) {
    lines.assign(count, NxDebugLine{NxVec3(0, 0, 0), NxVec3(1, 0, 0), 0xFF8000});
    NxDebugRenderable data;
    data.numLines = count;
    data.lines = lines.data();
    return data;
  }

  NiPointer<NiNode> world = new NiNode;
  NiPointer<NiPhysXScene> scene;
  std::vector<NxDebugLine> lines;
};

TEST_F(DebugDrawingTest, TheDebugRootIsMadeOnceAndDroppedWhenSwitchedOff) {
  scene->SetDebugDrawing(true, world);
  NiNode* first = scene->GetDebugRoot();
  // Switching on again under the same parent is harmless: the root stays the same node and the
  // parent still has one child.
  scene->SetDebugDrawing(true, world);
  EXPECT_TRUE(scene->IsDebugDrawing());
  EXPECT_EQ(scene->GetDebugRoot(), first);
  EXPECT_EQ(world->GetChildCount(), 1u);
  // Switching off needs no parent; the root is detached from the node it was hung on and then let
  // go.
  scene->SetDebugDrawing(false, nullptr);
  EXPECT_FALSE(scene->IsDebugDrawing());
  EXPECT_EQ(world->GetChildCount(), 0u);
  EXPECT_EQ(scene->GetDebugRoot(), nullptr);
  scene->SetDebugDrawing(true, world);
  EXPECT_TRUE(scene->GetDebugRoot());
  EXPECT_EQ(world->GetChildCount(), 1u);
}

TEST_F(DebugDrawingTest, EachFetchDrawsTheStepsDebugDataInWorldSpace) {
  NxDebugRenderable data = Lines(1);
  PhysicsStandIn::Switches().debugRenderable = &data;
  scene->SetScaleFactor(2.0f);
  scene->SetDebugDrawing(true, world);
  ASSERT_TRUE(scene->StepSimulation(1.0f / 60.0f, false));
  ASSERT_TRUE(scene->FetchStepResults(1.0f / 60.0f, true));
  std::vector<NiGeometry*> drawn = Children(NiLines::ms_kTypeRecord);
  ASSERT_EQ(drawn.size(), 1u);
  NiGeometryData* geometry = drawn[0]->GetModelData();
  ASSERT_EQ(geometry->GetVertexCount(), 2);
  // The line ends at x = 1 in physics space, and the scale factor of 2 puts that vertex at x = 2.
  EXPECT_EQ(geometry->GetVertices()[1], NiPoint3(2, 0, 0));
  // The packed colour 0xFF8000 splits into red 0xFF, green 0x80 and blue 0x00, giving 1, 128/255
  // and 0; alpha is set to 1.
  EXPECT_EQ(geometry->GetColors()[0], NiColorA(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(static_cast<NiLinesData*>(geometry)->GetFlags()[0], 1);
  EXPECT_EQ(static_cast<NiLinesData*>(geometry)->GetFlags()[1], 0);
  EXPECT_EQ(geometry->GetConsistency(), NiGeometryData::VOLATILE);
  // Physics space sits at the world origin, under a parent moved by 10.
  EXPECT_EQ(scene->GetDebugRoot()->GetWorldTranslate(), NiPoint3(0, 0, 0));
}

TEST_F(DebugDrawingTest, LinesAreChunkedAndTheFirstChunkIsReused) {
  // Records the renderer calls that Rebuilds counts further down, so it is made before the first
  // draw.
  scenetest::TestRenderer renderer;
  scene->SetDebugDrawing(true, world);
  scene->DrawDebugData(Lines(100));
  NiGeometry* small = Children(NiLines::ms_kTypeRecord).at(0);

  // 20000 lines need two chunks. The sizes fit a share of 20000 / 2 + 1 = 10001 lines for the
  // first, with the remaining 9999 in the last; each line takes two vertices.
  scene->DrawDebugData(Lines(20000));
  std::vector<NiGeometry*> drawn = Children(NiLines::ms_kTypeRecord);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], small);
  EXPECT_EQ(drawn[0]->GetModelData()->GetVertexCount(), 2 * 10001);
  EXPECT_EQ(drawn[1]->GetModelData()->GetVertexCount(), 2 * 9999);
  // Only the chunk that grew past its recorded count is rebuilt.
  const auto Rebuilds = [&] {
    size_t count = 0;
    for (const scenetest::DrawCall& call : renderer.m_kCalls)
      count += call.m_kOperation == "PurgeGeometryData" && call.m_pkObject == small->GetModelData();
    return count;
  };
  // Growing from 200 to 20002 vertices purges the renderer's data for the first chunk once.
  // Shrinking back to 200 below must not purge it again, so the count stays at 1.
  EXPECT_EQ(Rebuilds(), 1u);

  scene->DrawDebugData(Lines(100));
  drawn = Children(NiLines::ms_kTypeRecord);
  // The second chunk is no longer among the root's children once the data fits into one.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], small);
  EXPECT_EQ(drawn[0]->GetModelData()->GetVertexCount(), 200);
  EXPECT_EQ(Rebuilds(), 1u);
}

TEST_F(DebugDrawingTest, TrianglesAreChunkedWithTheirOwnCountsAndFacetNormals) {
  std::vector<NxDebugTriangle> triangles(10000, NxDebugTriangle{NxVec3(0, 0, 0), NxVec3(1, 0, 0), NxVec3(0, 1, 0), 0});
  NxDebugRenderable data;
  data.numTriangles = 10000;
  data.triangles = triangles.data();
  scene->SetDebugDrawing(true, world);
  scene->DrawDebugData(data);
  std::vector<NiGeometry*> drawn = Children(NiTriShape::ms_kTypeRecord);
  ASSERT_EQ(drawn.size(), 2u);
  auto* first = static_cast<NiTriShapeData*>(drawn[0]->GetModelData());
  auto* second = static_cast<NiTriShapeData*>(drawn[1]->GetModelData());
  // As with lines, 10000 / 2 + 1 = 5001 triangles go into the first chunk. The second must report
  // its own 4999, not the share of a full chunk.
  EXPECT_EQ(first->GetTriangleCount(), 5001);
  EXPECT_EQ(second->GetTriangleCount(), 4999);
  // Triangles share no vertices, so the index list simply counts up: 15003 indices, the last of
  // them 15002.
  EXPECT_EQ(first->GetTriList()[3 * 5001 - 1], 3 * 5001 - 1);
  // Vertex 4 is the second corner of triangle 1. Its edges run along x and y, so their cross
  // product, the facet normal, is +z.
  EXPECT_EQ(first->GetNormals()[4], NiPoint3(0, 0, 1));

  // Clearing empties the root but keeps it, so drawing can go on without switching debug drawing
  // on again.
  scene->ClearDebugGeometry();
  EXPECT_EQ(scene->GetDebugRoot()->GetChildCount(), 0u);
}

// More points than 16 bits can count still reach the geometry, in chunks
// that 16-bit indices can address.
TEST_F(DebugDrawingTest, PointsBeyondSixteenBitsAreAllDrawn) {
  // Cut to 16 bits, 70000 would become 4464 and most points would be lost.
  std::vector<NxDebugPoint> points(70000, NxDebugPoint{NxVec3(0, 0, 1), 0x0000FF});
  NxDebugRenderable data;
  data.numPoints = 70000;
  data.points = points.data();
  scene->SetDebugDrawing(true, world);
  scene->DrawDebugData(data);
  std::vector<NiGeometry*> drawn = Children(NiParticles::ms_kTypeRecord);
  ASSERT_EQ(drawn.size(), 3u);
  // Three chunks of at most 70000 / 3 + 1 = 23334 points; the last takes 70000 - 2 * 23334 =
  // 23332.
  EXPECT_EQ(drawn[0]->GetModelData()->GetVertexCount(), 23334);
  EXPECT_EQ(drawn[1]->GetModelData()->GetVertexCount(), 23334);
  EXPECT_EQ(drawn[2]->GetModelData()->GetVertexCount(), 23332);
}

}  // namespace
