/*
 * Checks reading, writing, comparing, building and combining of skin partitions, which split a
 * skinned mesh into groups that use a bounded number of bones. The load tests start from a hex
 * fixture whose bytes are copied, cut or altered, and go through LoadPartition. The build tests
 * make a small mesh and matching influences, run them through Build and compare the outcome with
 * literal arrays in ExpectPartition. The combine tests fill two partitions by hand, save them to
 * bytes and load those back, so the object under test has been through the real load code.
 */
#include "engine/scene/NiSkinPartition.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "PixelTestSupport.h"
#include "SkinTestSupport.h"
#include "StreamSteps.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::CURRENT;
using skintest::VertexInfluences;
using Partition = NiSkinPartition::Partition;

// The bytes are loaded on the first call and shared by the tests after that. The reference is
// const, so a test that wants to alter the block has to copy it first.
const vtest::Bytes& PartitionFixture() {
  static const vtest::Bytes s_kBlock = vtest::Fixture("engine/scene/tests/data/skinpartition_20.2.0.8.hex");
  return s_kBlock;
}

// Success needs two things: no failure reported and the byte count read equal to the block size.
// The second catches a loader that stops early or skips a field without reporting an error.
bool LoadPartition(NiSkinPartition& kPartition, uint32_t uiVersion, const vtest::Bytes& kBlock) {
  bool bFailed = true;
  uint32_t uiRead = scenetest::LoadSteps(kPartition, uiVersion, kBlock, &bFailed);
  return !bFailed && uiRead == kBlock.size();
}

// The counts are cast to uint16_t, so a mesh made here must stay within 65535 vertices and 65535
// triangles. The arrays come from new[] and are not freed here once they are passed to the
// NiTriShapeData constructor. Triangle t fills list entries 3t to 3t + 2.
NiPointer<NiTriShapeData> MakeMesh(const std::vector<NiPoint3>& kPositions,
                                   const std::vector<std::array<uint16_t, 3>>& kTriangles) {
  auto* pkVerts = new NiPoint3[kPositions.size()];
  std::copy(kPositions.begin(), kPositions.end(), pkVerts);
  auto* pusList = new uint16_t[kTriangles.size() * 3];
  for (size_t t = 0; t < kTriangles.size(); ++t) std::copy(kTriangles[t].begin(), kTriangles[t].end(), pusList + 3 * t);
  return new NiTriShapeData(static_cast<uint16_t>(kPositions.size()), pkVerts, nullptr, nullptr, nullptr, 0, 0,
                            static_cast<uint16_t>(kTriangles.size()), pusList);
}

// Vertices along the x axis, each at its own position.
std::vector<NiPoint3> PartitionRow(size_t stCount) {
  std::vector<NiPoint3> kPositions;
  for (size_t i = 0; i < stCount; ++i) kPositions.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
  return kPositions;
}

// Contents of one partition that uses a triangle list. Indices and the vertex map differ: an index
// is a place in the vertex map, and the map entry at that place is the mesh vertex. Weights and
// palette hold m_usBonesPerVertex entries per vertex, in vertex map order.
struct Expected {
  std::vector<uint16_t> m_kBones;
  std::vector<uint16_t> m_kVertexMap;
  std::vector<uint16_t> m_kIndices;
  uint16_t m_usBonesPerVertex;
  std::vector<float> m_kWeights;
  // Empty: no palette.
  std::vector<uint8_t> m_kPalette;
};

// Suits triangle lists only, since it demands zero strips and three indices per triangle; strip
// partitions are checked by hand in their tests. A failed ASSERT leaves this helper but not the
// calling test.
void ExpectPartition(const Partition& kPartition, const Expected& kExpected) {
  EXPECT_EQ(std::vector<uint16_t>(kPartition.m_pusBones, kPartition.m_pusBones + kPartition.m_usBones),
            kExpected.m_kBones);
  EXPECT_EQ(std::vector<uint16_t>(kPartition.m_pusVertexMap, kPartition.m_pusVertexMap + kPartition.m_usVertices),
            kExpected.m_kVertexMap);
  EXPECT_EQ(kPartition.m_usStrips, 0);
  EXPECT_EQ(kPartition.m_usTriangles, kExpected.m_kIndices.size() / 3);
  EXPECT_EQ(std::vector<uint16_t>(kPartition.m_pusTriList, kPartition.m_pusTriList + kPartition.GetIndexCount()),
            kExpected.m_kIndices);
  ASSERT_EQ(kPartition.m_usBonesPerVertex, kExpected.m_usBonesPerVertex);
  // The sizes must agree before the loop, which indexes both arrays by the expected count and
  // would otherwise read past the partition's weights.
  ASSERT_EQ(kPartition.GetWeightCount(), kExpected.m_kWeights.size());
  for (size_t i = 0; i < kExpected.m_kWeights.size(); ++i) {
    EXPECT_FLOAT_EQ(kPartition.m_pfWeights[i], kExpected.m_kWeights[i]) << "weight " << i;
  }
  if (kExpected.m_kPalette.empty()) {
    EXPECT_EQ(kPartition.m_pucBonePalette, nullptr);
  } else {
    ASSERT_NE(kPartition.m_pucBonePalette, nullptr);
    // The palette is exactly as long as the weight array, with one bone place for each weight
    // slot, so GetWeightCount gives its size too.
    EXPECT_EQ(std::vector<uint8_t>(kPartition.m_pucBonePalette, kPartition.m_pucBonePalette + kPartition.GetWeightCount()),
              kExpected.m_kPalette);
  }
}

// ucN is the bone limit per partition and ucM the weight limit per vertex. A refused build comes
// back as a null pointer, so callers assert on that before they look at partitions.
NiPointer<NiSkinPartition> Build(const std::vector<NiPoint3>& kPositions,
                                 const std::vector<std::array<uint16_t, 3>>& kTriangles, uint32_t uiBones,
                                 const std::vector<VertexInfluences>& kInfluences, uint8_t ucN, uint8_t ucM,
                                 bool bForcePalette = false) {
  NiPointer<NiTriShapeData> spMesh = MakeMesh(kPositions, kTriangles);
  NiPointer<NiSkinData> spSkin = skintest::MakeSkinData(uiBones, kInfluences, kPositions);
  NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
  if (!spPartition->BuildPartitions(*spMesh, *spSkin, ucN, ucM, bForcePalette)) return nullptr;
  return spPartition;
}

// The fixture covers both index forms: the first partition has a triangle list and a palette, the
// second a single strip without a palette. Saving must give back the same bytes, so nothing may be
// normalised on load.
TEST(NiSkinPartition, ReadsTheHandMadeBlockAndSavesItBack) {
  NiSkinPartition kPartition;
  ASSERT_TRUE(LoadPartition(kPartition, CURRENT, PartitionFixture()));
  ASSERT_EQ(kPartition.GetPartitionCount(), 2u);
  ExpectPartition(kPartition.GetPartitions()[0],
                  {{4, 7}, {10, 11, 12}, {0, 1, 2}, 2, {1, 0, 0.5f, 0.5f, 0.75f, 0.25f}, {0, 0, 0, 1, 1, 0}});
  const Partition& kStrip = kPartition.GetPartitions()[1];
  EXPECT_EQ(kStrip.m_usStrips, 1);
  // A strip of n indices yields n - 2 triangles, here 4 - 2 = 2.
  EXPECT_EQ(kStrip.m_usTriangles, 2);
  ASSERT_EQ(kStrip.GetIndexCount(), 4u);
  EXPECT_EQ(kStrip.m_pusTriList[3], 3);
  EXPECT_EQ(kStrip.m_pucBonePalette, nullptr);
  EXPECT_EQ(scenetest::SaveStep(kPartition), PartitionFixture());
}

TEST(NiSkinPartition, RoundTripsThroughAWholeFile) {
  vtest::Bytes kFile = pixeltest::NifFile(CURRENT, {{"NiSkinPartition", PartitionFixture()}}, {0});
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kFile);
  // The cast result is a plain pointer into the object held by spLoaded, which has to stay alive
  // until the end of the test.
  auto* pkPartition = NiDynamicCast<NiSkinPartition>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkPartition, nullptr);
  EXPECT_EQ(pixeltest::SaveSingle(pkPartition), kFile);
  pixeltest::RoundTrip(pkPartition);
}

TEST(NiSkinPartition, OldFilesFlagOnlyTheBonePalette) {
  // The first partition of the fixture without its three array flags.
  const vtest::Bytes& kNew = PartitionFixture();
  vtest::Bytes kOld = scenetest::BaseFields(V10_0_1_17);
  vtest::PutU32(kOld, 1);
  // In the fixture the partition starts at byte 4, after the count. Five 16-bit counts and two
  // bone numbers take 14 bytes, up to 18. The bytes left out are 18, 25 and 50, the flags ahead of
  // the vertex map (6 bytes), the weights (24 bytes) and the indices. The palette flag at 57
  // stays, inside the last range copied.
  kOld.insert(kOld.end(), kNew.begin() + 4, kNew.begin() + 18);
  kOld.insert(kOld.end(), kNew.begin() + 19, kNew.begin() + 25);
  kOld.insert(kOld.end(), kNew.begin() + 26, kNew.begin() + 50);
  kOld.insert(kOld.end(), kNew.begin() + 51, kNew.begin() + 64);
  NiSkinPartition kOldPartition;
  ASSERT_TRUE(LoadPartition(kOldPartition, V10_0_1_17, kOld));
  NiSkinPartition kCurrent;
  ASSERT_TRUE(LoadPartition(kCurrent, CURRENT, PartitionFixture()));
  ASSERT_EQ(kOldPartition.GetPartitionCount(), 1u);
  EXPECT_TRUE(kOldPartition.GetPartitions()[0].IsEqual(kCurrent.GetPartitions()[0]));
}

TEST(NiSkinPartition, RefusesBlocksThatDoNotHoldWhatTheyAnnounce) {
  struct Case {
    const char* m_pcWhat;
    size_t m_stOffset;
    uint8_t m_ucValue;
  };
  // Byte 55 starts the first partition's third index, so 2 becomes 3 while only vertices 0 to 2
  // exist. Byte 63 is its last palette entry, and 2 is past a list of two bones. Byte 3 is the top
  // of the little-endian partition count, turning 2 into 0x10000002. Byte 73 is the top of a
  // 16-bit count, which then announces at least 0xFF00 bones per vertex.
  const Case akCases[] = {
      {"index past the vertices", 55, 0x03},     {"palette entry past the bones", 63, 0x02},
      {"partition count", 3, 0x10},              {"strip lengths past the data", 103, 0x10},
      {"bones per vertex past the data", 73, 0xFF},
  };
  for (const Case& kCase : akCases) {
    vtest::Bytes kBlock = PartitionFixture();
    kBlock[kCase.m_stOffset] = kCase.m_ucValue;
    NiSkinPartition kPartition;
    EXPECT_FALSE(LoadPartition(kPartition, CURRENT, kBlock)) << kCase.m_pcWhat;
  }
  // One missing byte at the very end must be noticed as well, when everything before it is valid.
  vtest::Bytes kCut = PartitionFixture();
  kCut.pop_back();
  NiSkinPartition kPartition;
  EXPECT_FALSE(LoadPartition(kPartition, CURRENT, kCut));
}

TEST(NiSkinPartition, EqualityLooksAtEveryArray) {
  NiSkinPartition kA;
  NiSkinPartition kB;
  ASSERT_TRUE(LoadPartition(kA, CURRENT, PartitionFixture()));
  ASSERT_TRUE(LoadPartition(kB, CURRENT, PartitionFixture()));
  EXPECT_TRUE(kA.IsEqual(&kB));
  // This is the last of the six weights, 0.25 before the change, so a comparison that stops short
  // of the end would miss it.
  kB.GetPartitions()[0].m_pfWeights[5] = 0.5f;
  EXPECT_FALSE(kA.IsEqual(&kB));
  // Loading into the same object again has to replace the earlier contents. That undoes the
  // previous change, so each check below sees a single difference.
  ASSERT_TRUE(LoadPartition(kB, CURRENT, PartitionFixture()));
  kB.GetPartitions()[1].m_pusTriList[0] = 1;
  EXPECT_FALSE(kA.IsEqual(&kB));
  ASSERT_TRUE(LoadPartition(kB, CURRENT, PartitionFixture()));
  // The array is freed by hand because the next line overwrites the pointer to it. What remains
  // differs from kA only in having no palette.
  delete[] kB.GetPartitions()[0].m_pucBonePalette;
  kB.GetPartitions()[0].m_pucBonePalette = nullptr;
  EXPECT_FALSE(kA.IsEqual(&kB));
}

// Seventeen vertices in separate triangles, five bones, at most three bones
// per partition and two weights per vertex.
TEST(NiSkinPartition, BuildsBoundedPartitionsFromAMesh) {
  // Triangle {12, 13, 12} names a vertex twice and has no area, so it must not reach a partition.
  // Vertices 12 and 13 belong to no other triangle and drop out with it.
  const std::vector<std::array<uint16_t, 3>> kTriangles = {
      {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 12}, {14, 15, 16}};
  const std::vector<VertexInfluences> kInfluences = {
      {{0, 1.0f}},                                // 0
      {{1, 1.0f}},                                // 1
      {{0, 0.625f}, {1, 0.25f}, {4, 0.125f}},     // 2: loses bone 4 to the weight limit
      {{1, 1.0f}},                                // 3
      {{2, 1.0f}},                                // 4
      {{1, 0.5f}, {2, 0.5f}},                     // 5
      {{2, 1.0f}},                                // 6
      {{3, 1.0f}},                                // 7
      {{2, 0.5f}, {3, 0.375f}, {4, 0.125f}},      // 8: loses bone 4 to the weight limit
      {{3, 1.0f}},                                // 9
      {{0, 1.0f}},                                // 10
      {{0, 0.5f}, {3, 0.5f}},                     // 11
      {{4, 1.0f}},                                // 12: only in a degenerate triangle
      {{4, 1.0f}},                                // 13: only in a degenerate triangle
      {{1, 0.5f}, {2, 0.5f}},                     // 14
      {{3, 0.875f}, {4, 0.125f}},                 // 15: loses bone 4 to the triangle limit
      {{3, 1.0f}},                                // 16
  };
  // Triangle {14, 15, 16} starts with bones 1, 2, 3 and 4, one over the limit of 3. Bone 4 weighs
  // least there, 0.125 in total, and is dropped, which leaves vertex 15 with bone 3 alone at
  // weight 1.
  NiPointer<NiSkinPartition> spPartition = Build(PartitionRow(17), kTriangles, 5, kInfluences, 3, 2);
  ASSERT_NE(spPartition, nullptr);
  // Triangle sets {0,1} {1,2} {2,3} {0,3} {1,2,3}: the last replaces {1,2}
  // and {2,3}; {0,1} and {0,3} merge into {0,1,3}.
  ASSERT_EQ(spPartition->GetPartitionCount(), 2u);
  // Kept weights are scaled back to a sum of 1. Vertex 2 keeps 0.625 and 0.25, which sum to 0.875,
  // giving about 0.714 and 0.286. Vertex 8 keeps 0.5 and 0.375, giving about 0.571 and 0.429.
  const float fA = 0.625f * (1.0f / 0.875f);
  const float fB = 0.25f * (1.0f / 0.875f);
  const float fC = 0.5f * (1.0f / 0.875f);
  const float fD = 0.375f * (1.0f / 0.875f);
  // Palette entries are places in the partition's bone list, not bone numbers. Vertex 11 uses
  // bones 0 and 3, and bone 3 is third in {0, 1, 3}, so its row is {0, 2}. Unused slots hold
  // weight 0 and place 0.
  ExpectPartition(spPartition->GetPartitions()[0],
                  {{0, 1, 3},
                   {0, 1, 2, 9, 10, 11},
                   {0, 1, 2, 3, 4, 5},
                   2,
                   {1, 0, 1, 0, fA, fB, 1, 0, 1, 0, 0.5f, 0.5f},
                   {0, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0, 2}});
  // Mesh vertices are renumbered by their place in the map: vertex 14 is at place 6, so the last
  // triangle reads 6, 7, 8. Vertices 12 and 13 are absent.
  ExpectPartition(spPartition->GetPartitions()[1],
                  {{1, 2, 3},
                   {3, 4, 5, 6, 7, 8, 14, 15, 16},
                   {0, 1, 2, 3, 4, 5, 6, 7, 8},
                   2,
                   {1, 0, 1, 0, 0.5f, 0.5f, 1, 0, 1, 0, fC, fD, 0.5f, 0.5f, 1, 0, 1, 0},
                   {0, 0, 1, 0, 0, 1, 1, 0, 2, 0, 1, 2, 0, 1, 2, 0, 2, 0}});
}

TEST(NiSkinPartition, TheLightestBoneIsTakenInBucketOrder) {
  // Bones 3 and 1 weigh the same; bone 3 is met first but bone 1's bucket
  // comes first, so bone 1 goes.
  NiPointer<NiSkinPartition> spPartition =
      Build(PartitionRow(3), {{0, 1, 2}}, 4, {{{0, 0.5f}, {3, 0.5f}}, {{0, 0.5f}, {1, 0.5f}}, {{0, 1.0f}}}, 2, 2);
  ASSERT_NE(spPartition, nullptr);
  ASSERT_EQ(spPartition->GetPartitionCount(), 1u);
  // Vertex 1 had 0.5 on bone 1 and 0.5 on bone 0; with bone 1 gone, its remaining weight is scaled
  // up to 1. Vertex 0 keeps both of its bones.
  ExpectPartition(spPartition->GetPartitions()[0], {{0, 3}, {0, 1, 2}, {0, 1, 2}, 2, {0.5f, 0.5f, 1, 0, 1, 0}, {}});
}

TEST(NiSkinPartition, TwinsAtOnePositionLoseTheSameBones) {
  // Vertex 3 shares vertex 0's position and bones and loses bone 2 with it;
  // vertex 4 shares the position with other bones and keeps them.
  std::vector<NiPoint3> kPositions = PartitionRow(9);
  kPositions[3] = kPositions[0];
  kPositions[4] = kPositions[0];
  const std::vector<VertexInfluences> kInfluences = {
      {{0, 0.75f}, {2, 0.25f}}, {{0, 1.0f}}, {{1, 1.0f}}, {{0, 0.5f}, {2, 0.5f}}, {{2, 0.25f}, {3, 0.75f}},
      {{0, 1.0f}},              {{0, 1.0f}}, {{3, 1.0f}}, {{3, 1.0f}}};
  // Triangle {0, 1, 2} uses bones 0, 1 and 2 with total weights 1.75, 1 and 0.25, so bone 2 goes.
  // Triangle {3, 5, 6} uses only bones 0 and 2 and would fit the limit by itself. Had vertex 3
  // kept bone 2, that triangle would fit neither {0, 1} nor {2, 3}, and there would be three
  // partitions.
  NiPointer<NiSkinPartition> spPartition =
      Build(kPositions, {{0, 1, 2}, {3, 5, 6}, {4, 7, 8}}, 4, kInfluences, 2, 2);
  ASSERT_NE(spPartition, nullptr);
  ASSERT_EQ(spPartition->GetPartitionCount(), 2u);
  ExpectPartition(spPartition->GetPartitions()[0],
                  {{0, 1}, {0, 1, 2, 3, 5, 6}, {0, 1, 2, 3, 4, 5}, 2, {1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0}, {}});
  ExpectPartition(spPartition->GetPartitions()[1], {{2, 3}, {4, 7, 8}, {0, 1, 2}, 2, {0.25f, 0.75f, 0, 1, 0, 1}, {}});
}

// Vertex 2 has no influences at all, which is accepted and gives zero weights. This differs from a
// vertex whose weights are lost to the limits, which makes the build fail.
TEST(NiSkinPartition, PaletteRowsFollowTheLimits) {
  const std::vector<VertexInfluences> kInfluences = {{{1, 1.0f}}, {{0, 0.25f}, {1, 0.75f}}, {}};
  // Equal limits: rows follow the partition's bones, no palette...
  NiPointer<NiSkinPartition> spPlain = Build(PartitionRow(3), {{0, 1, 2}}, 2, kInfluences, 2, 2);
  ASSERT_NE(spPlain, nullptr);
  // Without a palette a weight's column is what tells its bone. Vertex 0 has only bone 1, so its
  // row is {0, 1} and not {1, 0}.
  ExpectPartition(spPlain->GetPartitions()[0], {{0, 1}, {0, 1, 2}, {0, 1, 2}, 2, {0, 1, 0.25f, 0.75f, 0, 0}, {}});
  // ...unless one is forced, which names the bones in order.
  NiPointer<NiSkinPartition> spForced = Build(PartitionRow(3), {{0, 1, 2}}, 2, kInfluences, 2, 2, true);
  ASSERT_NE(spForced, nullptr);
  ExpectPartition(spForced->GetPartitions()[0],
                  {{0, 1}, {0, 1, 2}, {0, 1, 2}, 2, {0, 1, 0.25f, 0.75f, 0, 0}, {0, 1, 0, 1, 0, 1}});
  // Fewer bones than weights per vertex: the bone list is filled with bone
  // 0; heaviest weight first; a vertex without weights has zero rows.
  NiPointer<NiSkinPartition> spPadded = Build(PartitionRow(3), {{0, 1, 2}}, 2, kInfluences, 4, 3);
  ASSERT_NE(spPadded, nullptr);
  // With a palette the columns are free to be sorted by weight. Vertex 1 has 0.25 on bone 0 and
  // 0.75 on bone 1, so its row becomes {0.75, 0.25, 0} with places {1, 0, 0}.
  ExpectPartition(spPadded->GetPartitions()[0],
                  {{0, 1, 0}, {0, 1, 2}, {0, 1, 2}, 3, {1, 0, 0, 0.75f, 0.25f, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 0, 0, 0}});
}

TEST(NiSkinPartition, FailsWhenAVertexWouldLoseEveryWeight) {
  NiPointer<NiTriShapeData> spMesh = MakeMesh(PartitionRow(3), {{0, 1, 2}});
  NiPointer<NiSkinData> spSkin = skintest::MakeSkinData(3, {{{0, 1.0f}}, {{1, 1.0f}}, {{2, 1.0f}}}, PartitionRow(3));
  NiSkinPartition kPartition;
  // The three vertices hang on one bone each and the limit is two. Whichever bone is dropped, one
  // vertex is left without weight, so the build is refused and no partitions remain.
  EXPECT_FALSE(kPartition.BuildPartitions(*spMesh, *spSkin, 2, 2, false));
  EXPECT_EQ(kPartition.GetPartitionCount(), 0u);
  // A weight on a vertex the mesh does not have.
  NiPointer<NiSkinData> spWide = skintest::MakeSkinData(1, {{}, {}, {}, {{0, 1.0f}}}, PartitionRow(4));
  EXPECT_FALSE(kPartition.BuildPartitions(*spMesh, *spWide, 2, 2, false));
}

// Partition 0 has bones 0 and 1 and mesh vertices 0 to 2; partition 1 has bones 1 and 2 and mesh
// vertices 10 to 13. Bone 1 is shared so that combining has a duplicate to join. The caller must
// release the result with delete[].
Partition* HandPartitions(bool bStrips) {
  auto* pkPartitions = new Partition[2];
  const uint16_t ausBones[2][2] = {{0, 1}, {1, 2}};
  for (uint16_t p = 0; p < 2; ++p) {
    Partition& kP = pkPartitions[p];
    kP.m_usBones = 2;
    kP.m_pusBones = new uint16_t[2]{ausBones[p][0], ausBones[p][1]};
    kP.m_usVertices = static_cast<uint16_t>(3 + p);
    kP.m_usBonesPerVertex = 2;
    kP.m_pusVertexMap = new uint16_t[kP.m_usVertices];
    // The vertex count and the bones per vertex have to be set before this, because the array
    // sizes are taken from them.
    kP.m_pfWeights = new float[kP.GetWeightCount()];
    kP.m_pucBonePalette = new uint8_t[kP.GetWeightCount()];
    for (uint16_t v = 0; v < kP.m_usVertices; ++v) {
      kP.m_pusVertexMap[v] = static_cast<uint16_t>(10 * p + v);
      kP.m_pfWeights[2 * v] = 1.0f;
      kP.m_pfWeights[2 * v + 1] = 0.0f;
      kP.m_pucBonePalette[2 * v] = static_cast<uint8_t>(v % 2);
      kP.m_pucBonePalette[2 * v + 1] = 0;
    }
    // One triangle for three vertices and two for four, which holds for both forms: a strip over
    // the vertices in order gives the vertex count minus 2.
    kP.m_usTriangles = static_cast<uint16_t>(1 + p);
    if (bStrips) {
      kP.m_usStrips = 1;
      kP.m_pusStripLengths = new uint16_t[1]{kP.m_usVertices};
      kP.m_pusTriList = new uint16_t[kP.m_usVertices];
      for (uint16_t i = 0; i < kP.m_usVertices; ++i) kP.m_pusTriList[i] = i;
    } else {
      // Both partitions get six entries, but the first has one triangle and uses only the first
      // three.
      kP.m_pusTriList = new uint16_t[6]{0, 1, 2, 1, 2, 3};
    }
  }
  return pkPartitions;
}

// Loads a block of two hand-made partitions through the stream's own load.
NiPointer<NiSkinPartition> HandPartitionObject(bool bStrips) {
  NiPointer<NiSkinPartition> spSource = new NiSkinPartition;
  Partition* pkPartitions = HandPartitions(bStrips);
  vtest::Bytes kBlock;
  // The block starts with the partition count, as in the fixture, followed by the two saved
  // partitions back to back.
  vtest::PutU32(kBlock, 2);
  for (uint32_t i = 0; i < 2; ++i) {
    NiNIFStream kStream;
    NiMemoryStream kOut;
    kStream.SetOutputStream(&kOut);
    pkPartitions[i].SaveToStream(kStream);
    const auto* pucBytes = static_cast<const uint8_t*>(kOut.GetBuffer());
    kBlock.insert(kBlock.end(), pucBytes, pucBytes + kOut.GetSize());
  }
  delete[] pkPartitions;
  // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
  // function that returns a pointer. The hand-made partitions can already be deleted, since kBlock
  // holds its own copy of the bytes.
  EXPECT_TRUE(LoadPartition(*spSource, CURRENT, kBlock));
  return spSource;
}

TEST(NiSkinPartition, CombinesTriangleLists) {
  NiPointer<NiSkinPartition> spPartition = HandPartitionObject(false);
  ASSERT_TRUE(spPartition->CombinePartitions(4, 2));
  ASSERT_EQ(spPartition->GetPartitionCount(), 1u);
  // Palette places now name the joined list 0, 1, 2: the second source's
  // place 0 (bone 1) is 1, its place 1 (bone 2) is 2.
  ExpectPartition(spPartition->GetPartitions()[0],
                  {{0, 1, 2},
                   {0, 1, 2, 10, 11, 12, 13},
                   {0, 1, 2, 3, 4, 5, 4, 5, 6},
                   2,
                   {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
                   {0, 0, 1, 0, 0, 0, 1, 1, 2, 1, 1, 1, 2, 1}});
}

TEST(NiSkinPartition, CombinesSingleStripsIntoOne) {
  NiPointer<NiSkinPartition> spPartition = HandPartitionObject(true);
  ASSERT_TRUE(spPartition->CombinePartitions(4, 2));
  ASSERT_EQ(spPartition->GetPartitionCount(), 1u);
  const Partition& kJoined = spPartition->GetPartitions()[0];
  // The strips are joined by repeating the last index of the first, 2, and the first index of the
  // second, 3. The additional 3 makes the second strip start at position 6. At an odd position its
  // triangles would have their winding reversed.
  ASSERT_EQ(kJoined.m_usStrips, 1);
  // The first strip has one triangle: odd, so the stitch index is doubled.
  const std::vector<uint16_t> kIndices = {0, 1, 2, 2, 3, 3, 3, 4, 5, 6};
  EXPECT_EQ(kJoined.m_pusStripLengths[0], kIndices.size());
  EXPECT_EQ(std::vector<uint16_t>(kJoined.m_pusTriList, kJoined.m_pusTriList + kJoined.GetIndexCount()), kIndices);
  // The count includes the triangles made by the stitch. Ten indices give eight triangles, of
  // which three are real and five have a repeated index.
  EXPECT_EQ(kJoined.m_usTriangles, kIndices.size() - 2);
}

TEST(NiSkinPartition, CombiningRefusesPartitionsThatDoNotQualify) {
  NiPointer<NiSkinPartition> spPartition = HandPartitionObject(false);
  EXPECT_FALSE(spPartition->CombinePartitions(3, 2));  // two bones each: more than half of 3
  EXPECT_FALSE(spPartition->CombinePartitions(4, 1));  // two weights per vertex
  // A refusal must leave the partitions as they were, still two of them.
  EXPECT_EQ(spPartition->GetPartitionCount(), 2u);
  NiSkinPartition kEmpty;
  EXPECT_FALSE(kEmpty.CombinePartitions(4, 2));
}

}  // namespace
