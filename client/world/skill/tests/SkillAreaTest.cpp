// The outlines and markers of skill areas, and the areas of each caster's
// last shown search.
#include <gtest/gtest.h>

#include <cmath>

#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "client/world/skill/tests/SkillAreaTestSupport.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTriShape.h"

namespace {

// Adds up the flag values, which equals the number of joins as long as each flag is 0 or 1. A set
// flag joins its point to the next one.
int CountFlags(const NiLines& lines) {
  const uint8_t* flags = static_cast<const NiLinesData*>(lines.GetModelData())->GetFlags();
  int count = 0;
  for (int i = 0; i < SkillAreaOutline::VERTEX_COUNT; ++i) count += flags[i];
  return count;
}

// Refers into the outline's live point array, so a rebuild changes what an earlier reference
// shows.
const NiPoint3& VertexAt(const NiLines& lines, int index) { return lines.GetModelData()->GetVertices()[index]; }

TEST(SkillAreaOutlineTest, TheBoxStartsAtTheCasterAndReachesForward) {
  NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
  SkillAreaOutline outline(material);
  // The direction is +x, so the width of 10 spreads over y and the length of 20 runs along x. The
  // points stay relative to the caster, whose position goes into the translation.
  outline.BuildBoxOutline(NiPoint3(1.0f, 2.0f, 3.0f), NiPoint3(1.0f, 0.0f, 0.0f), 10.0f, 20.0f);
  const NiLines& box = *outline.GetLines(SkillAreaOutline::SHAPE_BOX);
  EXPECT_EQ(outline.GetShape(), SkillAreaOutline::SHAPE_BOX);
  EXPECT_EQ(box.GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
  // Fourteen joins fit two runs of eight points with seven joins each. Flags 7 and 15 must stay
  // off, or the end of one run would be joined to whatever point follows it.
  EXPECT_EQ(CountFlags(box), 14);
  const uint8_t* flags = static_cast<const NiLinesData*>(box.GetModelData())->GetFlags();
  EXPECT_EQ(flags[7], 0);
  EXPECT_EQ(flags[15], 0);
  // Ground corners: A and B either side of the caster, C and D 20 ahead.
  const NiPoint3 a = VertexAt(box, 5);
  const NiPoint3 b = VertexAt(box, 8);
  EXPECT_NEAR(a.x, 0.0f, 1e-5f);
  // The test leaves open which side A lies on; it only asks for half the width, with B opposite.
  EXPECT_NEAR(std::fabs(a.y), 5.0f, 1e-5f);
  EXPECT_NEAR(a.y + b.y, 0.0f, 1e-5f);
  EXPECT_NEAR(VertexAt(box, 6).x, 20.0f, 1e-5f);
  // No height was passed, so the upper corners stand at the default of 30.
  EXPECT_NEAR(VertexAt(box, 0).z, 30.0f, 1e-5f);
  EXPECT_NEAR(VertexAt(box, 9).x, 20.0f, 1e-5f);
  EXPECT_NEAR(VertexAt(box, 9).y, b.y, 1e-5f);
}

TEST(SkillAreaOutlineTest, AnOutlineNotRebuiltDrawsNothing) {
  NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
  SkillAreaOutline outline(material);
  scenetest::TestRenderer renderer;
  outline.BuildSphereOutline(NiPoint3(5.0f, 0.0f, 0.0f), 40.0f);
  const NiLines& sphere = *outline.GetLines(SkillAreaOutline::SHAPE_SPHERE);
  // The radius is held in the scale alone. The points keep length 1, so a sphere of another size
  // needs no different points.
  EXPECT_EQ(sphere.GetScale(), 40.0f);
  EXPECT_EQ(sphere.GetTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  EXPECT_GT(CountFlags(sphere), 0);
  // A unit globe.
  for (int i = 0; i < 3 * 10 * 10; ++i) EXPECT_NEAR(VertexAt(sphere, i).Length(), 1.0f, 1e-4f) << i;
  outline.RenderOutline(&renderer, 1.0f);
  EXPECT_EQ(LinesDrawn(renderer), 1u);
  // The draw itself switched the joins off, so the sphere must be built again before it can show
  // in a later frame.
  EXPECT_EQ(CountFlags(sphere), 0);
  outline.BuildRingOutline(NiPoint3::ZERO, NiPoint3(0.0f, 1.0f, 0.0f), 50.0f, 30.0f, 20.0f);
  const NiLines& ring = *outline.GetLines(SkillAreaOutline::SHAPE_RING);
  // The distance of 50 along +y moves the whole line set, so the ring's own points stay centred on
  // the origin.
  EXPECT_EQ(ring.GetTranslate(), NiPoint3(0.0f, 50.0f, 0.0f));
  EXPECT_EQ(CountFlags(ring), 22);
  // A corner lies 20 out and 30 up, hence the root of 1300, about 36.06. Point 2 is the centre on
  // the ground, where a spoke ends.
  EXPECT_NEAR(VertexAt(ring, 0).Length(), std::sqrt(20.0f * 20.0f + 30.0f * 30.0f), 1e-4f);
  EXPECT_EQ(VertexAt(ring, 2), NiPoint3::ZERO);
}

// A marker scene: a node with the four-point plane "Plane09".
NiNode* MakeMarkerScene(const std::string&) {
  NiNode* scene = new NiNode;
  // The shape takes over both arrays, so they must come from new[] and must not be freed here.
  auto* vertices = new NiPoint3[4];
  auto* triangles = new uint16_t[6]{0, 1, 2, 2, 1, 3};
  NiTriShape* plane = new NiTriShape(4, vertices, nullptr, nullptr, nullptr, 0, 0, 2, triangles);
  plane->SetName("Plane09");
  scene->AttachChild(plane);
  return scene;
}

// The plane's material may come from the marker's node: it turns opaque all
// the same.
TEST(SkillAreaMarkersTest, TheMaterialThePlaneTakesFromItsNodeTurnsOpaque) {
  struct Case {
    bool onPlane;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
    // Starts well below 1, so that the change to opaque can be seen.
    material->SetAlpha(0.25f);
    // The hook refers to locals of this loop pass. Each pass installs its own, and the last is
    // cleared after the loop so that no later test can call it.
    SkillAreaSeams::Get().getNifDeepCopy = [&](const std::string& path) {
      NiNode* scene = MakeMarkerScene(path);
      // Child 0 is the plane; otherwise the property hangs on the parent node, from which the
      // plane inherits it.
      NiAVObject* holder = c.onPlane ? scene->GetAt(0) : static_cast<NiAVObject*>(scene);
      holder->AttachProperty(material);
      return scene;
    };
    SkillAreaMarkers markers;
    ASSERT_TRUE(markers.SetTargetAreaTriangle(NiPoint3::ZERO, NiPoint3(1.0f, 0.0f, 0.0f), 45.0f, 10.0f));
    EXPECT_FLOAT_EQ(material->GetAlpha(), 1.0f) << c.onPlane;
  }
  SkillAreaSeams::Get().getNifDeepCopy = nullptr;
}

TEST(SkillAreaMarkersTest, TheTriangleOf45DegreesAndRange10IsA14By7Rectangle) {
  SkillAreaSeams::Get().getNifDeepCopy = MakeMarkerScene;
  SkillAreaMarkers markers;
  // The sizes below fit 45 degrees to each side of the direction: 2 x 10 x sin 45 is 14.142 across
  // and 10 x cos 45 is 7.071 forward.
  ASSERT_TRUE(markers.SetTargetAreaTriangle(NiPoint3(1.0f, 1.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f), 45.0f, 10.0f));
  const auto* plane = static_cast<NiGeometry*>(markers.GetTriangle()->FindByName("Plane09"));
  const NiPoint3* corners = plane->GetModelData()->GetVertices();
  // The bounds start beyond any corner, so the first corner replaces them all.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < 4; ++i) {
    minX = std::min(minX, corners[i].x);
    maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y);
    maxY = std::max(maxY, corners[i].y);
    EXPECT_NEAR(corners[i].z, 0.1f, 1e-5f);
  }
  EXPECT_NEAR(maxY - minY, 14.142f, 1e-3f);
  EXPECT_NEAR(maxX - minX, 7.071f, 1e-3f);
  // The near edge passes through the caster and the rectangle lies wholly ahead. The caster's own
  // position appears only in the translation.
  EXPECT_NEAR(minX, 0.0f, 1e-4f);
  EXPECT_EQ(markers.GetTriangle()->GetTranslate(), NiPoint3(1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(markers.SetTargetAreaCircle(NiPoint3::ZERO, 3.0f));
  // Empties the hooks before the rectangle is first asked for. With no scene to load, the setter
  // reports false.
  SkillAreaSeams::Get() = SkillAreaSeams();
  EXPECT_FALSE(markers.SetTargetAreaRectangle(NiPoint3::ZERO, NiPoint3(1.0f, 0.0f, 0.0f), 2.0f, 3.0f));
}

class SkillTargetManTest : public ::testing::Test {
 protected:
  SkillTargetManTest() {
    man.Init();
    man.EnableTargetAreaDisplay(true);
    registry.Add(caster);
    // The tests search with this number when the area should show, because an area is drawn only
    // while the caster's current action has its number.
    action.SetActionNo(1001);
    caster.actor.current = &action;
  }
  ~SkillTargetManTest() override {
    // The action is declared after the caster and destroyed before it, so the caster must let go
    // of it first.
    caster.actor.current = nullptr;
    man.Clear();
  }

  // The three sizes differ so that a test can tell which one an outline used: 35 becomes the
  // sphere's radius and 100 the box's length.
  void Search(int32_t skillNo, int32_t findType) {
    man.SetTargetArea(caster.Guid(), skillNo, findType, NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(7.0f, 8.0f, 0.0f),
                      100.0f, 20.0f, 35.0f);
  }

  FakePilotRegistry registry;
  ActionTestCharacter caster{UT_PLAYER, L"Caster"};
  QdAction action;
  scenetest::TestRenderer renderer;
  QdSkillTargetMan man;
};

TEST_F(SkillTargetManTest, ARangeSearchShowsASphereOfTheEffectRangeAndOthersABox) {
  Search(1001, QdAction::FIND_RANGE);
  man.Draw(&renderer, nullptr, nullptr);
  // The pointer is used again after the second search, so that search must update the caster's
  // entry in place and not put a new one elsewhere.
  const QdSkillTargetMan::stTargetArea* area = man.FindArea(caster.Guid());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->kOutline.GetShape(), SkillAreaOutline::SHAPE_SPHERE);
  EXPECT_EQ(area->kOutline.GetLines(SkillAreaOutline::SHAPE_SPHERE)->GetScale(), 35.0f);
  EXPECT_EQ(LinesDrawn(renderer), 1u);
  // The latest search replaces the area.
  Search(1001, QdAction::FIND_BAR);
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(area->kOutline.GetShape(), SkillAreaOutline::SHAPE_BOX);
  EXPECT_NEAR(VertexAt(*area->kOutline.GetLines(SkillAreaOutline::SHAPE_BOX), 6).x, 100.0f, 1e-4f);
  // The renderer's calls are not cleared between the draws, so 2 means one outline for each.
  EXPECT_EQ(LinesDrawn(renderer), 2u);
  EXPECT_EQ(man.GetAreaCount(), 1u);
}

TEST_F(SkillTargetManTest, AnotherCurrentActionDrawsNothingAndKeepsTheEntry) {
  // The caster's current action is 1001, so this area belongs to an action that is not running.
  Search(2002, QdAction::FIND_RANGE);
  man.SetDrawTargetMark(true);
  int loads = 0;
  SkillAreaSeams::Get().getNif = [&loads](const std::string&) {
    ++loads;
    return new NiNode;
  };
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(LinesDrawn(renderer), 0u);
  // The mismatch ends the work for this caster before any marker is loaded, even with marks
  // switched on.
  EXPECT_EQ(loads, 0);
  EXPECT_NE(man.FindArea(caster.Guid()), nullptr);
  // Without an action only the selection markers are loaded.
  caster.actor.current = nullptr;
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(LinesDrawn(renderer), 0u);
  EXPECT_EQ(loads, 2);
  EXPECT_NE(man.GetSelectEnemyNif(), nullptr);
  // The load hook refers to a local counter, so it must be gone before the test returns.
  SkillAreaSeams::Get() = SkillAreaSeams();
  man.RemoveCaster(caster.Guid());
  EXPECT_EQ(man.FindArea(caster.Guid()), nullptr);
}

TEST_F(SkillTargetManTest, NothingIsDrawnWhileTheAreasAreHidden) {
  man.EnableTargetAreaDisplay(false);
  // The action matches, so the display switch alone keeps the sphere from being drawn.
  Search(1001, QdAction::FIND_RANGE);
  man.Draw(&renderer, nullptr, nullptr);
  EXPECT_EQ(LinesDrawn(renderer), 0u);
}

}  // namespace
