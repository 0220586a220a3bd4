/*
 * Checks how skin data is read, saved, bounded, remapped and compared. Blocks are built byte by
 * byte in the layout of a given file version, loaded into an object and compared with what a save
 * writes, so the helper that builds them must follow the reader's field order exactly. Saving uses
 * the current layout whatever version was loaded. Other tests build bone records in memory and
 * pass them to the skin data, which takes over their arrays.
 */
#include "engine/scene/NiSkinData.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SkinTestSupport.h"
#include "StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::CURRENT;
using skintest::Identity;
using skintest::PutTransform;
using skintest::Translation;

// The static keeps the bytes for the whole run, so the returned reference stays valid and the
// fixture is loaded once.
const vtest::Bytes& SkinDataFixture() {
  static const vtest::Bytes s_kBlock = vtest::Fixture("engine/scene/tests/data/skindata_20.2.0.8.hex");
  return s_kBlock;
}

// A block of one bone with the given weights, in the layout of a version.
vtest::Bytes OneBoneBlock(uint32_t uiVersion, const std::vector<std::pair<uint16_t, float>>& kWeights,
                          bool bFlag = true) {
  vtest::Bytes kOut = scenetest::BaseFields(uiVersion);
  PutTransform(kOut, Identity());
  vtest::PutU32(kOut, 1);
  // Only versions in this range, both ends included, carry a link here between the bone count and
  // the flag. It is null in these blocks.
  if (uiVersion >= 0x04000001 && uiVersion <= V10_1_0_100) vtest::PutU32(kOut, NiNIFStream::NULL_LINKID);
  if (uiVersion >= V4_1_0_13) kOut.push_back(bFlag ? 1 : 0);
  PutTransform(kOut, Translation(1, 0, 0));
  // The bound: three floats of centre and one of radius.
  for (int i = 0; i < 4; ++i) scenetest::PutF32(kOut, 0.0f);
  // The count is written even when the weights are left out, so a reader can meet a count of 2
  // with no weights behind it.
  vtest::PutU16(kOut, static_cast<uint16_t>(kWeights.size()));
  for (const auto& kWeight : kWeights) {
    // Versions before V4_1_0_13 have no flag and carry their weights regardless, so only later
    // ones can leave them out.
    if (!bFlag && uiVersion >= V4_1_0_13) break;
    vtest::PutU16(kOut, kWeight.first);
    scenetest::PutF32(kOut, kWeight.second);
  }
  // This one version ends with an extra byte, which the reader must consume too.
  if (uiVersion == V4_1_0_9) kOut.push_back(0);
  return kOut;
}

TEST(NiSkinData, ReadsTheHandMadeBlockAndSavesItBack) {
  NiSkinData kData;
  // Starting from true shows that the load really clears the flag.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(kData, CURRENT, SkinDataFixture(), &bFailed), SkinDataFixture().size());
  ASSERT_FALSE(bFailed);
  EXPECT_EQ(kData.GetRootParentToSkin().m_Translate, NiPoint3(1, 2, 3));
  EXPECT_EQ(kData.GetRootParentToSkin().m_fScale, 2.0f);
  ASSERT_EQ(kData.GetBoneCount(), 2u);
  const NiSkinData::BoneRecord& kBone0 = kData.GetBoneData()[0];
  EXPECT_EQ(kBone0.m_kSkinToBone.m_Rotate.GetEntry(0, 1), 1.0f);
  EXPECT_EQ(kBone0.m_kSkinToBone.m_Rotate.GetEntry(1, 0), -1.0f);
  EXPECT_EQ(kBone0.m_kBound.m_kCenter, NiPoint3(0.5f, 0, 0));
  EXPECT_EQ(kBone0.m_kBound.m_fRadius, 0.5f);
  ASSERT_EQ(kBone0.m_usVerts, 2);
  EXPECT_EQ(kBone0.m_pkBoneVertData[1].m_usVert, 1);
  EXPECT_EQ(kBone0.m_pkBoneVertData[1].m_fWeight, 0.5f);
  const NiSkinData::BoneRecord& kBone1 = kData.GetBoneData()[1];
  EXPECT_EQ(kBone1.m_kSkinToBone.m_Translate, NiPoint3(0, -1, 0));
  EXPECT_EQ(kBone1.m_kSkinToBone.m_fScale, 0.5f);
  ASSERT_EQ(kBone1.m_usVerts, 1);
  EXPECT_EQ(kBone1.m_pkBoneVertData[0].m_usVert, 1);
  EXPECT_EQ(scenetest::SaveStep(kData), SkinDataFixture());
}

TEST(NiSkinData, RoundTripsThroughAWholeFile) {
  vtest::Bytes kFile = pixeltest::NifFile(CURRENT, {{"NiSkinData", SkinDataFixture()}}, {0});
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kFile);
  auto* pkData = NiDynamicCast<NiSkinData>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pixeltest::SaveSingle(pkData), kFile);
  pixeltest::RoundTrip(pkData);
}

// One file version with the flag to write. m_bWeightsRead tells whether a weight array must exist
// after loading.
struct LayoutCase {
  uint32_t m_uiVersion;
  bool m_bFlag;
  bool m_bWeightsRead;
};

class NiSkinDataLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NiSkinDataLayout, ReadsTheFieldsOfItsVersion) {
  const LayoutCase& kCase = GetParam();
  vtest::Bytes kBlock = OneBoneBlock(kCase.m_uiVersion, {{3, 0.25f}, {5, 0.75f}}, kCase.m_bFlag);
  NiSkinData kData;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(kData, kCase.m_uiVersion, kBlock, &bFailed), kBlock.size());
  ASSERT_FALSE(bFailed);
  ASSERT_EQ(kData.GetBoneCount(), 1u);
  const NiSkinData::BoneRecord& kBone = kData.GetBoneData()[0];
  EXPECT_EQ(kBone.m_kSkinToBone.m_Translate, NiPoint3(1, 0, 0));
  // The vertex count is kept even when no weights were read. Code that walks the weights must test
  // the pointer, not the count.
  EXPECT_EQ(kBone.m_usVerts, 2);
  ASSERT_EQ(kBone.m_pkBoneVertData != nullptr, kCase.m_bWeightsRead);
  if (kCase.m_bWeightsRead) {
    EXPECT_EQ(kBone.m_pkBoneVertData[1].m_usVert, 5);
  }
}

// The versions stand on both sides of each layout change: the trailing byte of V4_1_0_9, the flag
// that starts at V4_1_0_13 and the link that ends after V10_1_0_100.
INSTANTIATE_TEST_SUITE_P(Versions, NiSkinDataLayout,
                         ::testing::Values(LayoutCase{V4_1_0_9, true, true}, LayoutCase{V4_1_0_12, true, true},
                                           LayoutCase{V4_1_0_13, true, true}, LayoutCase{V4_1_0_13, false, false},
                                           LayoutCase{V10_1_0_100, true, true}, LayoutCase{V10_1_0_101, true, true},
                                           LayoutCase{CURRENT, false, false}));

TEST(NiSkinData, SavesTheCurrentLayoutWithTheWeightsFlag) {
  NiSkinData kData;
  ASSERT_EQ(scenetest::LoadSteps(kData, V10_1_0_100, OneBoneBlock(V10_1_0_100, {{3, 0.25f}})),
            OneBoneBlock(V10_1_0_100, {{3, 0.25f}}).size());
  // The old block's link is gone from the saved bytes, as the current layout has no place for it.
  EXPECT_EQ(scenetest::SaveStep(kData), OneBoneBlock(CURRENT, {{3, 0.25f}}));
  // Freeing the weights leaves the vertex count at 1. The save then writes that count with the
  // flag at 0 and no weights.
  kData.FreeBoneVertexData();
  EXPECT_EQ(kData.GetBoneData()[0].m_usVerts, 1);
  EXPECT_EQ(scenetest::SaveStep(kData), OneBoneBlock(CURRENT, {{3, 0.25f}}, false));
}

TEST(NiSkinData, KeepsTheWeightsOfLaterBonesWhenTheFirstMovesNoVertex) {
  // Bone 0 moves nothing; bone 1 moves vertex 0.
  NiPointer<NiSkinData> spData = skintest::MakeSkinData(2, {{{1, 1.0f}}}, {NiPoint3(1, 0, 0)});
  // One flag covers the whole block. If it were judged by bone 0, which has no weights, those of
  // bone 1 would be lost.
  ASSERT_EQ(spData->GetBoneData()[0].m_usVerts, 0);
  NiPointer<NiSkinData> spLoaded = pixeltest::RoundTrip<NiSkinData>(spData);
  ASSERT_NE(spLoaded, nullptr);
  ASSERT_NE(spLoaded->GetBoneData()[1].m_pkBoneVertData, nullptr);
  EXPECT_EQ(spLoaded->GetBoneData()[1].m_pkBoneVertData[0].m_fWeight, 1.0f);
}

TEST(NiSkinData, RefusesCountsLargerThanTheBlock) {
  vtest::Bytes kManyBones = OneBoneBlock(CURRENT, {});
  // The root transform takes 13 floats (nine of rotation, three of translation, one of scale), so
  // the count starts at byte 52. It is little-endian: this changes the low byte, while the next
  // case changes the high one and gives 0xFF000001.
  kManyBones[13 * 4] = 0xFF;  // bone count 0x000000FF
  vtest::Bytes kHugeBones = OneBoneBlock(CURRENT, {});
  kHugeBones[13 * 4 + 3] = 0xFF;
  vtest::Bytes kManyWeights = OneBoneBlock(CURRENT, {{0, 1.0f}});
  // The block ends with a two-byte count, a two-byte vertex index and a four-byte weight, so the
  // count starts 8 bytes before the end.
  kManyWeights[kManyWeights.size() - 8] = 0x30;  // 48 weights, one present
  vtest::Bytes kCut = OneBoneBlock(CURRENT, {{0, 1.0f}});
  kCut.pop_back();
  for (const vtest::Bytes& kBlock : {kManyBones, kHugeBones, kManyWeights, kCut}) {
    NiSkinData kData;
    bool bFailed = false;
    scenetest::LoadSteps(kData, CURRENT, kBlock, &bFailed);
    EXPECT_TRUE(bFailed);
  }
}

TEST(NiSkinData, BoundsEachBoneInItsOwnSpace) {
  // The skin data takes over this array and the weights below, so the test deletes neither.
  auto* pkBones = new NiSkinData::BoneRecord[2];
  pkBones[0].m_kSkinToBone = Translation(0, 0, 10, 2.0f);
  pkBones[0].m_usVerts = 2;
  // Vertex 1 at (9, 9, 9) has no weight here and must not widen the bound. The size of a weight
  // does not matter to it.
  pkBones[0].m_pkBoneVertData = new NiSkinData::VertexWeight[2]{{0, 1.0f}, {2, 0.5f}};
  pkBones[1].m_kSkinToBone = Translation(5, 0, 0);
  const NiPoint3 akVerts[3] = {NiPoint3(-1, 0, 0), NiPoint3(9, 9, 9), NiPoint3(3, 0, 0)};
  NiPointer<NiSkinData> spData = new NiSkinData(2, pkBones, Identity(), akVerts);
  // Vertices -1 and 3 on x: centre 1, radius 2; scaled by 2 and moved up 10.
  EXPECT_EQ(spData->GetBoneData()[0].m_kBound.m_kCenter, NiPoint3(2, 0, 10));
  EXPECT_EQ(spData->GetBoneData()[0].m_kBound.m_fRadius, 4.0f);
  // No weighted vertex: the origin moved by the transform, radius 0.
  EXPECT_EQ(spData->GetBoneData()[1].m_kBound.m_kCenter, NiPoint3(5, 0, 0));
  EXPECT_EQ(spData->GetBoneData()[1].m_kBound.m_fRadius, 0.0f);
}

TEST(NiSkinData, RemapsAndMergesVertexWeights) {
  auto* pkBones = new NiSkinData::BoneRecord[1];
  pkBones[0].m_usVerts = 4;
  pkBones[0].m_pkBoneVertData = new NiSkinData::VertexWeight[4]{{3, 0.5f}, {0, 0.25f}, {1, 0.125f}, {2, 0.25f}};
  const NiPoint3 akVerts[4];
  NiPointer<NiSkinData> spData = new NiSkinData(1, pkBones, Identity(), akVerts);
  // Indexed by old vertex, with -1 to drop it. The weights on 3, 0, 1 and 2 turn into 0, 1,
  // dropped and 1, in the same order. Merging then adds the two entries for vertex 1: 0.25 + 0.25
  // = 0.5.
  const int32_t aiNewIndex[4] = {1, -1, 1, 0};
  spData->RemapVertexIndices(aiNewIndex);
  const NiSkinData::BoneRecord& kBone = spData->GetBoneData()[0];
  ASSERT_EQ(kBone.m_usVerts, 3);
  EXPECT_EQ(kBone.m_pkBoneVertData[0].m_usVert, 0);
  EXPECT_EQ(kBone.m_pkBoneVertData[1].m_usVert, 1);
  EXPECT_EQ(kBone.m_pkBoneVertData[2].m_usVert, 1);
  spData->SortAndMergeBoneVertexData();
  ASSERT_EQ(kBone.m_usVerts, 2);
  EXPECT_EQ(kBone.m_pkBoneVertData[0].m_usVert, 0);
  EXPECT_EQ(kBone.m_pkBoneVertData[0].m_fWeight, 0.5f);
  EXPECT_EQ(kBone.m_pkBoneVertData[1].m_usVert, 1);
  EXPECT_EQ(kBone.m_pkBoneVertData[1].m_fWeight, 0.5f);
}

TEST(NiSkinData, EqualityComparesTransformsBoundsAndWeights) {
  NiSkinData kA;
  NiSkinData kB;
  scenetest::LoadSteps(kA, CURRENT, SkinDataFixture());
  scenetest::LoadSteps(kB, CURRENT, SkinDataFixture());
  EXPECT_TRUE(kA.IsEqual(&kB));
  kB.GetBoneData()[1].m_pkBoneVertData[0].m_fWeight = 0.25f;
  EXPECT_FALSE(kA.IsEqual(&kB));
  // Loading again replaces the whole content, so each check below differs from kA in one respect
  // only.
  scenetest::LoadSteps(kB, CURRENT, SkinDataFixture());
  kB.GetBoneData()[0].m_kBound.m_fRadius = 1.0f;
  EXPECT_FALSE(kA.IsEqual(&kB));
  scenetest::LoadSteps(kB, CURRENT, SkinDataFixture());
  kB.FreeBoneVertexData();
  EXPECT_FALSE(kA.IsEqual(&kB));
}

}  // namespace
