// Sibling mesh merging within 16-bit limits, degenerate triangles, welding
// and the normals and texture-set passes.
#include <gtest/gtest.h>

#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/optimize/tests/OptimizerFixtures.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

namespace Opt = NiSceneOptimizer;
using optimizertest::StripShape;

// Both casts are unchecked, so the object must be a NiTriShape with NiTriShapeData behind it.
NiTriShapeData* DataOf(NiAVObject* pkShape) {
  return static_cast<NiTriShapeData*>(static_cast<NiTriShape*>(pkShape)->GetModelData());
}

// Two shapes of 20000 vertices would already make 40000, so these three stay apart. Three of 10000
// make 30000 and fit into one.
TEST(MergeSiblingTriShapes, BatchesStayWithinSixteenBitIndexing) {
  struct Case {
    uint16_t usVertices;
    uint32_t uiShapes;
  } cases[] = {{20000, 3}, {10000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usVertices);
    NiPointer<NiNode> spNode = new NiNode;
    for (int i = 0; i < 3; ++i) {
      NiTriShape* pkShape = StripShape(c.usVertices);
      // Each shape gets its own place along z, so the merged vertices show which member they came
      // from.
      pkShape->SetTranslate(NiPoint3(0, 0, static_cast<float>(i)));
      spNode->AttachChild(pkShape);
    }
    Opt::MergeSiblingTriShapes(spNode, false, Opt::KeepMap());
    ASSERT_EQ(spNode->GetChildCount(), c.uiShapes);
    // The child array is as long as the number of children, so the merge leaves no empty slots
    // behind.
    EXPECT_EQ(spNode->GetArrayCount(), c.uiShapes);
    if (c.uiShapes == 1) {
      EXPECT_EQ(DataOf(spNode->GetAt(0))->GetVertexCount(), 30000);
      // A strip of n vertices has n - 2 triangles, and joining the lists adds none between the
      // members.
      EXPECT_EQ(DataOf(spNode->GetAt(0))->GetTriangleCount(), 3 * 9998);
      // The members' places now lie in the merged data.
      EXPECT_EQ(spNode->GetAt(0)->GetTranslate(), NiPoint3::ZERO);
      // Vertex 20000 is the first of the third shape, after two of 10000 each. Its z of 2 is that
      // shape's former translation, so the members are joined in child order.
      EXPECT_EQ(DataOf(spNode->GetAt(0))->GetVertices()[20000], NiPoint3(0, 0, 2));
    }
  }
}

// The first two shapes share one data object, and merging them would give up that sharing. The
// third has data of its own but finds no partner left, so all three remain.
TEST(MergeSiblingTriShapes, InstancesSharingDataAreNeverMerged) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiTriShape> spFirst = StripShape(4);
  spNode->AttachChild(spFirst);
  spNode->AttachChild(new NiTriShape(DataOf(spFirst)));
  spNode->AttachChild(StripShape(4));
  Opt::MergeSiblingTriShapes(spNode, false, Opt::KeepMap());
  EXPECT_EQ(spNode->GetChildCount(), 3u);
}

// Each unusable case breaks one condition. The equal indices come with three distinct positions,
// so they are judged by index alone. The short edge runs from (1, 0, 0) to (1, 1e-16, 0). The
// sliver is 1e-5 high over a base of 1.
TEST(DegenerateTriangles, UnusableTrianglesAreDroppedAndEmptyShapesDetached) {
  struct Case {
    const char* name;
    NiPoint3 kP2;
    uint16_t usI2;
    bool bUsable;
  } cases[] = {
      {"a plain triangle", {0, 1, 0}, 2, true},
      {"two equal indices", {0, 1, 0}, 1, false},
      {"an edge shorter than 1e-15", {1, 1e-16f, 0}, 2, false},
      {"a sliver", {0.5f, 1e-5f, 0}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Opt::IsUsableTriangle(0, 1, c.usI2, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), c.kP2), c.bUsable);
  }
  NiPointer<NiNode> spNode = new NiNode;
  // The indices differ and the edges are long enough, but the three points lie on one line. The
  // shape's single triangle has no area, so nothing drawable is left and the shape is detached,
  // while the strip beside it stays.
  auto* pkPositions = new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  auto* pusList = new uint16_t[3]{0, 1, 2};
  spNode->AttachChild(new NiTriShape(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, pusList));
  spNode->AttachChild(StripShape(4));
  Opt::RemoveEmptyTriShapes(spNode);
  EXPECT_EQ(spNode->GetChildCount(), 1u);
}

TEST(WeldVertices, IdenticalVerticesBecomeOneAndUnusedOnesGo) {
  // Vertices 1 and 3 are at the same place, and no triangle uses vertex 4 at (9, 9, 9). Of five
  // vertices three are left.
  auto* pkPositions = new NiPoint3[5]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {9, 9, 9}};
  auto* pusList = new uint16_t[6]{0, 1, 2, 2, 3, 0};
  NiPointer<NiTriShape> spShape = new NiTriShape(5, pkPositions, nullptr, nullptr, nullptr, 0, 0, 2, pusList);
  std::vector<uint16_t> kNewToOld;
  // The vector receives, for each new vertex, the index of the old one it was taken from.
  Opt::WeldVertices(spShape, &kNewToOld);
  NiTriShapeData* pkData = DataOf(spShape);
  ASSERT_EQ(pkData->GetVertexCount(), 3);
  // Vertices 1 and 3 are one run; which of them heads it the sort leaves
  // open.
  ASSERT_EQ(kNewToOld.size(), 3u);
  EXPECT_EQ(kNewToOld[0], 0);
  EXPECT_TRUE(kNewToOld[1] == 1 || kNewToOld[1] == 3) << kNewToOld[1];
  EXPECT_EQ(kNewToOld[2], 2);
  // The old list was 0, 1, 2, 2, 3, 0. Just the 3 changes, to the 1 it was welded with, so the
  // triangles keep their order and winding.
  const uint16_t ausExpected[6] = {0, 1, 2, 2, 1, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pkData->GetTriList()[i], ausExpected[i]) << i;
}

// Vertex 3 repeats vertex 1 but for one attribute: welded when that
// attribute is not compared (binormals and tangents are not), kept otherwise.
TEST(WeldVertices, EveryComparedAttributeKeepsAVertexApart) {
  // Each value names the single attribute in which vertex 3 is made to differ from vertex 1. With
  // four vertices at the start, 3 left means welded and 4 means kept apart.
  enum Change { NONE, TANGENT, BINORMAL, NORMAL, COLOR, SECOND_SET };
  struct Case {
    const char* pcName;
    Change eChange;
    uint16_t usVerticesLeft;
  } akCases[] = {
      {"identical", NONE, 3},     {"tangent only", TANGENT, 3}, {"binormal only", BINORMAL, 3},
      {"normal", NORMAL, 4},      {"colour", COLOR, 4},         {"second texture set", SECOND_SET, 4},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    auto* pkPositions = new NiPoint3[4]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Normals, then binormals, then tangents, four of each.
    auto* pkNormals = new NiPoint3[12];
    for (int i = 0; i < 4; ++i) {
      pkNormals[i] = NiPoint3(0, 0, 1);
      pkNormals[4 + i] = NiPoint3(0, 1, 0);
      pkNormals[8 + i] = NiPoint3(1, 0, 0);
    }
    auto* pkColors = new NiColorA[4];
    for (int i = 0; i < 4; ++i) pkColors[i] = NiColorA(1, 1, 1, 1);
    // Two texture sets of four follow each other, not interleaved by vertex. Vertices 1 and 3
    // agree in both until one is changed below.
    auto* pkTextures = new NiPoint2[8]{{0, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 0}};
    // The offset picks the block and the 3 picks the vertex: 8 + 3 is the tangent of vertex 3, and
    // 4 + 3 its binormal. The same 4 + 3 in the texture array is its place in the second set.
    if (kCase.eChange == TANGENT) pkNormals[8 + 3] = NiPoint3(0, 0, 1);
    if (kCase.eChange == BINORMAL) pkNormals[4 + 3] = NiPoint3(0, 0, 1);
    if (kCase.eChange == NORMAL) pkNormals[3] = NiPoint3(0, 1, 0);
    if (kCase.eChange == COLOR) pkColors[3] = NiColorA(1, 0, 1, 1);
    if (kCase.eChange == SECOND_SET) pkTextures[4 + 3] = NiPoint2(0.5f, 0);
    auto* pusList = new uint16_t[6]{0, 1, 2, 2, 3, 0};
    NiPointer<NiTriShape> spShape =
        new NiTriShape(4, pkPositions, pkNormals, pkColors, pkTextures, 2, 1, 2, pusList);
    // The map from new to old vertices is optional and left out here.
    Opt::WeldVertices(spShape);
    EXPECT_EQ(DataOf(spShape)->GetVertexCount(), kCase.usVerticesLeft);
  }
}

TEST(RemoveUnreferencedVertices, SkinWeightsFollowTheirVerticesAndThePartitionGoes) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkFirstBone = new NiNode;
  NiNode* pkSecondBone = new NiNode;
  spRoot->AttachChild(pkFirstBone);
  spRoot->AttachChild(pkSecondBone);
  // Two triangles, the first on bone 0, the second on bone 1.
  NiTriShape* pkShape = optimizertest::SkinnedShape(
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {pkFirstBone, pkSecondBone},
      {{{0, 1.0f}}, {{0, 1.0f}}, {{0, 1.0f}}, {{1, 1.0f}}, {{1, 0.5f}}, {{1, 1.0f}}});
  spRoot->AttachChild(pkShape);
  // Partitions are built while both triangles exist, so that there is one to drop later. The
  // assertion below makes sure of it, or the later check for null would prove nothing.
  Opt::MakeSkinPartitions(spRoot, true, true, 4, true);
  ASSERT_TRUE(pkShape->GetSkinInstance()->GetSkinPartition());
  // Just the second triangle is left, with its vertices in reverse. An order of first use, 5, 4,
  // 3, can then be told from the ascending order 3, 4, 5.
  DataOf(pkShape)->ReplaceTriangles(1, new uint16_t[3]{5, 4, 3});

  std::vector<uint16_t> kNewToOld;
  Opt::RemoveUnreferencedVertices(pkShape, &kNewToOld);
  EXPECT_EQ(kNewToOld, (std::vector<uint16_t>{5, 4, 3}));
  EXPECT_EQ(DataOf(pkShape)->GetVertices()[0], NiPoint3(5, 1, 0));
  // The partition was built on the old vertex numbers, which no longer hold, so it has to be built
  // again after this pass.
  EXPECT_FALSE(pkShape->GetSkinInstance()->GetSkinPartition());
  const NiSkinData::BoneRecord* pkBones = pkShape->GetSkinInstance()->GetSkinData()->GetBoneData();
  // Bone 0 moved just the old vertices 0 to 2, which are all gone. Its record stays with no
  // weights, so bone indices don't shift.
  EXPECT_EQ(pkBones[0].m_usVerts, 0u);
  ASSERT_EQ(pkBones[1].m_usVerts, 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    // The weights are checked by the vertex they name, because their order within the bone is left
    // open.
    const NiSkinData::VertexWeight& kWeight = pkBones[1].m_pkBoneVertData[i];
    // The half weight belonged to old vertex 4, now vertex 1.
    EXPECT_EQ(kWeight.m_fWeight, kWeight.m_usVert == 1 ? 0.5f : 1.0f) << kWeight.m_usVert;
  }
}

// Either reason alone is enough to drop the normals. The last case has a replacing base map as
// well, so it shows that the keep flag wins over a reason to drop.
TEST(UnneededNormals, NormalsGoUnderAReplacingBaseMapOrEmissiveLighting) {
  struct Case {
    const char* name;
    bool bReplaceMap, bEmissive, bKeepNormals;
    bool bDropped;
  } cases[] = {
      {"nothing says so", false, false, false, false},
      {"a replacing base map", true, false, false, true},
      {"emissive lighting", false, true, false, true},
      {"kept by the keep flags", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiPointer<NiTriShape> spShape = StripShape(3);
    // The shape needs normals to begin with, or the null check at the end would pass without any
    // work done.
    spShape->GetModelData()->CreateNormals(true);
    if (c.bReplaceMap) {
      auto* pkTexturing = new NiTexturingProperty;
      // The map itself holds no texture. Its presence in the base slot together with the replace
      // mode is what counts.
      pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map);
      pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
      spShape->AttachProperty(pkTexturing);
    }
    if (c.bEmissive) {
      auto* pkColors = new NiVertexColorProperty;
      pkColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
      spShape->AttachProperty(pkColors);
    }
    if (c.bKeepNormals) spShape->GetModelData()->SetKeepFlags(NiGeometryData::KEEP_NORMALS);
    Opt::RemoveUnneededNormals(spShape);
    EXPECT_EQ(spShape->GetModelData()->GetNormals() == nullptr, c.bDropped);
  }
}

TEST(UnreferencedTextureSets, OnlyTheSetsMapsUseStayRenumbered) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiTriShape* pkShape = StripShape(3);
  spRoot->AttachChild(pkShape);
  auto* pkSets = new NiPoint2[9];
  // Each coordinate holds its set number in x and its vertex number in y, so a surviving entry
  // tells where it came from.
  for (int s = 0; s < 3; ++s)
    for (int v = 0; v < 3; ++v) pkSets[s * 3 + v] = NiPoint2(static_cast<float>(s), static_cast<float>(v));
  NiGeometryData* pkData = pkShape->GetModelData();
  // The shape's own vertex array is passed back in, so just the texture coordinates change: 9
  // entries, 3 sets of 3 vertices.
  pkData->Replace(3, pkData->GetVertices(), nullptr, nullptr, pkSets, 3, 0);
  auto* pkTexturing = new NiTexturingProperty;
  auto* pkMap = new NiTexturingProperty::Map;
  pkMap->SetTextureIndex(2);
  pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, pkMap);
  // The property hangs on the parent and not on the shape, so the pass has to take inherited
  // properties into account to see which sets are used.
  spRoot->AttachProperty(pkTexturing);
  Opt::RemoveUnreferencedTextureSets(spRoot);
  ASSERT_EQ(pkShape->GetModelData()->GetTextureSets(), 1);
  // The former set 2 is now set 0, and its vertex 1 still reads (2, 1).
  EXPECT_EQ(pkShape->GetModelData()->GetTextureSet(0)[1], NiPoint2(2, 1));
  // The map has to follow its set from 2 to 0, or it would point past the one set that is left.
  EXPECT_EQ(pkMap->GetTextureIndex(), 0u);
}

TEST(UnreferencedTextureSets, MapsOnMissingSetsTakeThePropertyAndEverySet) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiTriShape* pkShape = StripShape(3);
  spRoot->AttachChild(pkShape);
  NiGeometryData* pkData = pkShape->GetModelData();
  // Two sets of 3 vertices make 6 entries, so the valid set indices are 0 and 1.
  pkData->Replace(3, pkData->GetVertices(), nullptr, nullptr, new NiPoint2[6], 2, 0);
  auto* pkTexturing = new NiTexturingProperty;
  auto* pkMap = new NiTexturingProperty::Map;
  // Set 5 doesn't exist in this data, so the map has no coordinates to use.
  pkMap->SetTextureIndex(5);
  pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, pkMap);
  pkShape->AttachProperty(pkTexturing);
  Opt::RemoveUnreferencedTextureSets(spRoot);
  // With its one map unusable the property goes. No map then refers to a texture set, so both sets
  // go as well.
  EXPECT_EQ(pkShape->FindProperty(NiProperty::TEXTURING), nullptr);
  EXPECT_EQ(pkShape->GetModelData()->GetTextures(), nullptr);
  EXPECT_EQ(pkShape->GetModelData()->GetTextureSets(), 0);
  // Dropping the texture coordinates leaves the rest of the geometry with its 3 vertices.
  EXPECT_EQ(pkShape->GetModelData()->GetVertexCount(), 3);
}

}  // namespace
