// ShapeTriangle shapes, triangle strips and lines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/NiLines.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using scenetest::TestLight;
using scenetest::TestRenderer;

// Vertices 0 to count - 1 at x = index.
NiPoint3* ShapeRow(uint16_t usCount) {
  // The array comes from new[] and no test deletes it; each caller passes it straight to a
  // geometry constructor. Since x equals the index, a vertex found later through a pointer tells
  // which index led to it: ShapeRow(5) gives x = 0, 1, 2, 3, 4.
  auto* pkVertices = new NiPoint3[usCount];
  for (uint16_t i = 0; i < usCount; ++i) pkVertices[i] = NiPoint3(i, 0, 0);
  return pkVertices;
}

// The indices of the vertices of a triangle, or none.
std::vector<float> ShapeTriangle(const NiTriBasedGeom& kGeometry, uint16_t usTriangle) {
  // GetTriangle fills these pointers, which start uninitialised, so they may be read only after it
  // returns true. The empty vector stands for a refused triangle and can't be mistaken for a real
  // one, which has three entries.
  NiPoint3 *pkA, *pkB, *pkC;
  if (!kGeometry.GetTriangle(usTriangle, pkA, pkB, pkC)) return {};
  return {pkA->x, pkB->x, pkC->x};
}

// Triangle n starts at index position 3 * n. Triangle 1 therefore reads positions 3 to 5 and gives
// 4, 3, 2 in stored order, with no sorting.
TEST(NiTriShape, TrianglesAreThreeIndicesEach) {
  NiPointer<NiTriShape> spShape =
      new NiTriShape(5, ShapeRow(5), nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 4, 3, 2});
  EXPECT_EQ(ShapeTriangle(*spShape, 0), (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(ShapeTriangle(*spShape, 1), (std::vector<float>{4, 3, 2}));
  // Two triangles were declared, so 2 is the first number out of range.
  EXPECT_EQ(ShapeTriangle(*spShape, 2), std::vector<float>{});
  // A default-built shape has no data at all, and asking it for a triangle must fail rather than
  // dereference null.
  EXPECT_EQ(ShapeTriangle(NiTriShape(), 0), std::vector<float>{});
}

// A strip of n indices yields n - 2 triangles, so lengths 4 and 3 give 2 + 1 = 3, the triangle
// count passed in.
TEST(NiTriStrips, StripsAlternateTheirWinding) {
  NiPointer<NiTriStrips> spStrips = new NiTriStrips(7, ShapeRow(7), nullptr, nullptr, nullptr, 0, 0, 3, 2,
                                                    new uint16_t[2]{4, 3}, new uint16_t[7]{0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(ShapeTriangle(*spStrips, 0), (std::vector<float>{0, 1, 2}));
  // The second triangle of a strip covers indices 1, 2, 3 but comes back as 2, 1, 3. Swapping the
  // first two keeps it facing the same way as its neighbour.
  EXPECT_EQ(ShapeTriangle(*spStrips, 1), (std::vector<float>{2, 1, 3}));
  // Triangle 2 is the first of the second strip, whose indices start at position 4. Winding starts
  // afresh with each strip, so there is no swap here.
  EXPECT_EQ(ShapeTriangle(*spStrips, 2), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(ShapeTriangle(*spStrips, 3), std::vector<float>{});
}

TEST(NiTriStrips, StripsTooShortOrTooLongForTheirIndicesGiveNoTriangle) {
  // A strip of two indices holds no triangle; the next strip's still count.
  NiPointer<NiTriStrips> spShort = new NiTriStrips(5, ShapeRow(5), nullptr, nullptr, nullptr, 0, 0, 1, 2,
                                                   new uint16_t[2]{2, 3}, new uint16_t[5]{0, 1, 2, 3, 4});
  // The first strip contributes 2 - 2 = 0 triangles, yet its two indices still have to be skipped,
  // so triangle 0 starts at position 2.
  EXPECT_EQ(ShapeTriangle(*spShort, 0), (std::vector<float>{2, 3, 4}));
  // Lengths that claim more indices than the strips hold.
  NiPointer<NiTriStrips> spLong = new NiTriStrips(5, ShapeRow(5), nullptr, nullptr, nullptr, 0, 0, 2, 1, new uint16_t[1]{40},
                                                  new uint16_t[4]{0, 1, 2, 3});
  // Two triangles in one strip need 2 + 2 = 4 indices, which is what the array holds despite the
  // stated length of 40. Triangle 1 uses positions 1 to 3, with the odd swap.
  EXPECT_EQ(ShapeTriangle(*spLong, 1), (std::vector<float>{2, 1, 3}));
  NiPointer<NiTriStrips> spBad =
      new NiTriStrips(3, ShapeRow(3), nullptr, nullptr, nullptr, 0, 0, 1, 1, new uint16_t[1]{3}, new uint16_t[3]{0, 1, 9});
  // The strip length fits here, but index 9 points past the three vertices, so the triangle is
  // refused.
  EXPECT_EQ(ShapeTriangle(*spBad, 0), std::vector<float>{});
}

// With nullptr as the last argument the flags come out as 1, 0, 1, 0. A 1 joins a vertex to the
// next one, so the four vertices make the separate segments 0-1 and 2-3.
TEST(NiLines, PairsOfVerticesDrawSegments) {
  NiPointer<NiLines> spLines = new NiLines(4, ShapeRow(4), nullptr, nullptr, 0, 0, nullptr);
  auto* pkData = static_cast<NiLinesData*>(spLines->GetModelData());
  EXPECT_EQ(std::vector<uint8_t>(pkData->GetFlags(), pkData->GetFlags() + 4), (std::vector<uint8_t>{1, 0, 1, 0}));
}

TEST(NiTriBasedKinds, EachDrawsWithItsOwnOperation) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, ShapeRow(3), nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  NiPointer<NiTriStrips> spStrips =
      new NiTriStrips(3, ShapeRow(3), nullptr, nullptr, nullptr, 0, 0, 1, 1, new uint16_t[1]{3}, new uint16_t[3]{0, 1, 2});
  NiPointer<NiLines> spLines = new NiLines(2, ShapeRow(2), nullptr, nullptr, 0, 0, nullptr);
  // The casts turn three different smart pointer types into one raw type, which the braced list
  // needs in order to deduce its element type. The order here is the order of the recorded calls
  // checked below.
  for (NiGeometry* pkGeometry :
       {static_cast<NiGeometry*>(spShape), static_cast<NiGeometry*>(spStrips), static_cast<NiGeometry*>(spLines)}) {
    // Properties are updated before drawing because the renderer records the property state it is
    // given, and that is later compared with the one stored on the strips.
    pkGeometry->UpdateProperties();
    pkGeometry->RenderImmediate(spRenderer);
  }
  // A fatal check, since the lines below index the first three calls.
  ASSERT_EQ(spRenderer->m_kCalls.size(), 3u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "DrawTriShape");
  EXPECT_EQ(spRenderer->m_kCalls[1].m_kOperation, "DrawTriStrips");
  EXPECT_EQ(spRenderer->m_kCalls[2].m_kOperation, "Do_RenderLines");
  EXPECT_EQ(spRenderer->m_kCalls[1].m_pkProperties, spStrips->GetStoredPropertyState());
  EXPECT_EQ(spRenderer->m_kCalls[2].m_pkObject, spLines);

  // Clones share the data; the debug lines end with the kind's header.
  NiPointer<NiTriStrips> spClone = static_cast<NiTriStrips*>(spStrips->Clone());
  // Compares addresses: the clone points at the very same model data, so a change made to that
  // data through one would show in the other.
  EXPECT_EQ(spClone->GetModelData(), spStrips->GetModelData());
  EXPECT_EQ(scenetest::DebugLines(*spClone).back(), "--- NiTriStrips ---");
  auto kLines = scenetest::DebugLines(*spShape);
  // The base class header is second from last, so the shape adds a single line of its own after
  // it.
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiTriBasedGeom ---");
}

// Both children receive effects from the same node. They share one state while it holds lights
// alone, and part ways once a texture effect joins, because lines drop the texture effects and
// keep the lights.
TEST(NiLines, TextureEffectsLeaveOnlyTheLights) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiLines> spLines = new NiLines(2, ShapeRow(2), nullptr, nullptr, 0, 0, nullptr);
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, ShapeRow(3), nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spNode->AttachChild(spLines);
  spNode->AttachChild(spShape);
  NiPointer<TestLight> spLight = new TestLight;
  spNode->AttachEffect(spLight);
  // Effect states are read only after UpdateEffects, which is called again after the second
  // attachment.
  spNode->UpdateEffects();
  // Lights alone: the node's state object itself.
  EXPECT_EQ(spLines->GetEffectState(), spShape->GetEffectState());

  NiPointer<NiTextureEffect> spEnvironment = new NiTextureEffect;
  spEnvironment->SetTextureType(NiTextureEffect::ENVIRONMENT_MAP);
  spNode->AttachEffect(spEnvironment);
  spNode->UpdateEffects();
  EXPECT_EQ(spShape->GetEffectState()->GetEnvironmentMap(), spEnvironment);
  // The lines need a state of their own now; clearing the texture effects in the shared one would
  // take the environment map from the shape too.
  ASSERT_NE(spLines->GetEffectState(), spShape->GetEffectState());
  EXPECT_EQ(spLines->GetEffectState()->GetEnvironmentMap(), nullptr);
  EXPECT_FALSE(spLines->GetEffectState()->HasTextureEffects());
  ASSERT_NE(spLines->GetEffectState()->GetLights(), nullptr);
  EXPECT_EQ(spLines->GetEffectState()->GetLights()->m_pkEffect, spLight);

  // Passing null down clears the stored state instead of leaving the previous one in place.
  spLines->UpdateEffectStateDown(nullptr);
  EXPECT_EQ(spLines->GetEffectState(), nullptr);
}

TEST(NiTriShapeStream, MaterialsOfADatalessShapeSurviveAFile) {
  NiPointer<scenetest::TestMaterial> spMaterial = new scenetest::TestMaterial("Stone");
  NiPointer<NiTriShape> spShape = new NiTriShape;
  // The material is set without any model data, so its slot can't depend on geometry being there.
  spShape->SetActiveMaterial(spMaterial, 3);
  NiPointer<NiObject> spLoaded = scenetest::SavedAndLoaded(spShape);
  // The cast result is a borrowed pointer; spLoaded keeps the object alive while it is used.
  auto* pkShape = NiDynamicCast<NiTriShape>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkShape, nullptr);
  EXPECT_EQ(pkShape->GetModelData(), nullptr);
  ASSERT_EQ(pkShape->GetMaterialCount(), 1u);
  // Pointer equality: the loaded slot refers to the same material object, not to an equal copy.
  EXPECT_EQ(pkShape->GetMaterialSlot(0).GetMaterial(), spMaterial);
  EXPECT_EQ(pkShape->GetActiveMaterialIndex(), 0);
  EXPECT_TRUE(pkShape->GetDefaultMaterialFlag());

  NiPointer<NiTriStrips> spStrips = new NiTriStrips;
  // The shape above came back with the flag true, so false is used here to tell a restored value
  // from a default one.
  spStrips->MarkMaterialsDirtyDefault(false);
  NiPointer<NiObject> spStripsLoaded = scenetest::SavedAndLoaded(spStrips);
  auto* pkStrips = NiDynamicCast<NiTriStrips>(static_cast<NiObject*>(spStripsLoaded));
  ASSERT_NE(pkStrips, nullptr);
  EXPECT_FALSE(pkStrips->GetDefaultMaterialFlag());
}

}  // namespace
