/*
 * Checks the skin instance, which ties skin data, an optional partition, a root node and a list of
 * bones together. The first half builds whole files from blocks that link to each other by index,
 * loads them, saves them back and damages them one link or count at a time. The second half builds
 * nodes in memory and checks the bound, the deformed vertices, cloning, feature queries and the
 * debug listing. The instance does not own its bones, so each test must hold the nodes as long as
 * the skin is used. World transforms must be up to date before a bound or a deformation is
 * computed.
 */
#include "engine/scene/NiSkinInstance.h"

#include <gtest/gtest.h>

#include <vector>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "SkinTestSupport.h"
#include "StreamSteps.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/tests/FileVersions.h"
#include "engine/scene/tests/RenderTestClasses.h"

namespace {

using scenetest::CURRENT;
using skintest::Identity;
using skintest::PutTransform;
using skintest::Translation;

// The link value for no object.
constexpr uint32_t NONE = NiNIFStream::NULL_LINKID;

// Rotation about Z by a quarter turn: p -> (p.y, -p.x, p.z).
NiMatrix3 BoneQuarterTurn() {
  // Only three entries are set, so the matrix must start out as zero. As an example, (1, 0, 0)
  // turns into (0, -1, 0).
  NiMatrix3 kRotate;
  kRotate.SetEntry(0, 1, 1.0f);
  kRotate.SetEntry(1, 0, -1.0f);
  kRotate.SetEntry(2, 2, 1.0f);
  return kRotate;
}

// The update at the end carries the local transform into the world transform, which the skin
// calculations read. The node has no parent at that point, so the two are equal.
NiPointer<NiNode> MakeNode(const NiTransform& kLocal, const char* pcName = nullptr) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetRotate(kLocal.m_Rotate);
  spNode->SetTranslate(kLocal.m_Translate);
  spNode->SetScale(kLocal.m_fScale);
  if (pcName) spNode->SetName(pcName);
  spNode->Update(0.0f);
  return spNode;
}

// Skin data of bones with the given skin-to-bone transforms and bounds.
NiSkinData* MakeSkin(const NiTransform& kSkin, const std::vector<NiTransform>& kSkinToBone,
                     const std::vector<NiBound>& kBounds, const std::vector<std::vector<NiSkinData::VertexWeight>>& kWeights) {
  // This array and the weight arrays pass to the skin data, so nothing here deletes them.
  auto* pkBones = new NiSkinData::BoneRecord[kSkinToBone.size()];
  for (size_t b = 0; b < kSkinToBone.size(); ++b) {
    pkBones[b].m_kSkinToBone = kSkinToBone[b];
    // There must be one weight list for each bone, even if it is empty. The list of bounds may be
    // shorter.
    const std::vector<NiSkinData::VertexWeight>& kBoneWeights = kWeights[b];
    pkBones[b].m_usVerts = static_cast<uint16_t>(kBoneWeights.size());
    pkBones[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kBoneWeights.size()];
    std::copy(kBoneWeights.begin(), kBoneWeights.end(), pkBones[b].m_pkBoneVertData);
  }
  // The constructor looks up the weighted vertices to compute bounds, so there must be a point for
  // each index used. Eight of them allow indices 0 to 7.
  std::vector<NiPoint3> kNoVertices(8);
  auto* pkData = new NiSkinData(static_cast<uint32_t>(kSkinToBone.size()), pkBones, kSkin, kNoVertices.data());
  // Given bounds replace the computed ones, so this has to come after the construction.
  for (size_t b = 0; b < kBounds.size(); ++b) pkData->GetBoneData()[b].m_kBound = kBounds[b];
  return pkData;
}

// --- Stream blocks -------------------------------------------------------

vtest::Bytes InstanceBlock(uint32_t uiVersion, uint32_t uiData, uint32_t uiPartition, uint32_t uiRoot,
                           const std::vector<uint32_t>& kBones) {
  vtest::Bytes kOut = scenetest::BaseFields(uiVersion);
  vtest::PutU32(kOut, uiData);
  if (uiVersion >= 0x0A010065) vtest::PutU32(kOut, uiPartition);
  vtest::PutU32(kOut, uiRoot);
  vtest::PutU32(kOut, static_cast<uint32_t>(kBones.size()));
  for (uint32_t uiBone : kBones) vtest::PutU32(kOut, uiBone);
  return kOut;
}

// Two bones without weights.
vtest::Bytes SkinDataBlock(uint32_t uiVersion, uint32_t uiPartition) {
  vtest::Bytes kOut = scenetest::BaseFields(uiVersion);
  PutTransform(kOut, Identity());
  vtest::PutU32(kOut, 2);
  // The other half of the version split in InstanceBlock: a file has the partition link in one of
  // the two blocks, not in both.
  if (uiVersion <= V10_1_0_100) vtest::PutU32(kOut, uiPartition);
  // The flag that says no weights follow. It is written for every version passed in, so the helper
  // fits only layouts that have it.
  kOut.push_back(0);
  for (int b = 0; b < 2; ++b) {
    PutTransform(kOut, Identity());
    for (int i = 0; i < 4; ++i) scenetest::PutF32(kOut, 0.0f);
    vtest::PutU16(kOut, 0);
  }
  return kOut;
}

// One triangle of three vertices, one weight each, on the given bones.
vtest::Bytes PartitionBlock(uint32_t uiVersion, const std::vector<uint16_t>& kBones) {
  vtest::Bytes kOut = scenetest::BaseFields(uiVersion);
  vtest::PutU32(kOut, 1);
  // Among these counts are 3 vertices, 1 triangle, the number of bones and 1 weight per vertex.
  // They must agree with the lists written below.
  for (uint16_t usCount : {uint16_t(3), uint16_t(1), static_cast<uint16_t>(kBones.size()), uint16_t(0), uint16_t(1)}) {
    vtest::PutU16(kOut, usCount);
  }
  for (uint16_t usBone : kBones) vtest::PutU16(kOut, usBone);
  // A byte of 1 comes before each list that is present: the vertex map, the weights and the
  // triangle. The closing 0 stands for a list that is left out.
  kOut.push_back(1);
  for (uint16_t v = 0; v < 3; ++v) vtest::PutU16(kOut, v);
  kOut.push_back(1);
  for (int v = 0; v < 3; ++v) scenetest::PutF32(kOut, 1.0f);
  kOut.push_back(1);
  for (uint16_t v = 0; v < 3; ++v) vtest::PutU16(kOut, v);
  kOut.push_back(0);
  return kOut;
}

// Instance, skin data, partition, root and two bones, in the order a save
// numbers them. The skin does not own its bones: the nodes are top-level
// objects too, so that they outlive the load.
vtest::Bytes SkinFile(const vtest::Bytes& kInstance, const std::vector<uint16_t>& kPartitionBones = {0, 1}) {
  // Links are block positions: 0 is the instance, 1 the skin data, 2 the partition, 3 the root,
  // and 4 and 5 the bones. An intact instance therefore links to 1, 2, 3 and {4, 5}.
  vtest::Bytes kNode = scenetest::NodeFields(CURRENT);
  return pixeltest::NifFile(CURRENT,
                            {{"NiSkinInstance", kInstance},
                             {"NiSkinData", SkinDataBlock(CURRENT, NONE)},
                             {"NiSkinPartition", PartitionBlock(CURRENT, kPartitionBones)},
                             {"NiNode", kNode},
                             {"NiNode", kNode},
                             {"NiNode", kNode}},
                            {0, 3, 4, 5});
}

// The stream keeps the top-level objects.
NiSkinInstance* LoadSkin(NiNIFStream& kStream, const vtest::Bytes& kFile) {
  // A refused file and one without objects both give null, and the count is tested before object 0
  // is asked for. The result lives only as long as kStream.
  if (!kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size())) || kStream.GetObjectCount() == 0) return nullptr;
  return NiDynamicCast<NiSkinInstance>(kStream.GetObjectAt(0));
}

// Passes the same top-level objects in the same order as SkinFile, so that the saved bytes can be
// compared with the file. The skin must have two bones.
vtest::Bytes SaveSkin(NiSkinInstance* pkSkin) {
  return pixeltest::SaveObjects({pkSkin, pkSkin->GetRootParent(), pkSkin->GetBones()[0], pkSkin->GetBones()[1]});
}

TEST(NiSkinInstance, ReadsItsLinksFromTheFileAndSavesThemBack) {
  vtest::Bytes kFile = SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4, 5}));
  NiNIFStream kStream;
  NiSkinInstance* pkSkin = LoadSkin(kStream, kFile);
  ASSERT_NE(pkSkin, nullptr) << kStream.GetLastErrorMessage();
  ASSERT_NE(pkSkin->GetSkinData(), nullptr);
  ASSERT_NE(pkSkin->GetSkinPartition(), nullptr);
  EXPECT_EQ(pkSkin->GetSkinPartition()->GetPartitionCount(), 1u);
  ASSERT_NE(pkSkin->GetRootParent(), nullptr);
  ASSERT_EQ(pkSkin->GetBoneCount(), 2u);
  EXPECT_NE(pkSkin->GetBones()[0], pkSkin->GetBones()[1]);
  EXPECT_NE(pkSkin->GetBones()[0], pkSkin->GetRootParent());
  // Values that no file supplies: a loaded skin starts with an all-ones frame number and without
  // bone matrices.
  EXPECT_EQ(pkSkin->GetFrameID(), 0xFFFFFFFFu);
  EXPECT_EQ(pkSkin->GetBoneMatrices(), nullptr);
  EXPECT_EQ(SaveSkin(pkSkin), kFile);
  // A second stream keeps both skins alive at once. They count as equal although their bones are
  // different node objects.
  NiNIFStream kAgain;
  NiSkinInstance* pkReloaded = LoadSkin(kAgain, SaveSkin(pkSkin));
  ASSERT_NE(pkReloaded, nullptr);
  EXPECT_TRUE(pkSkin->IsEqual(pkReloaded));
  EXPECT_EQ(SaveSkin(pkReloaded), kFile);
}

TEST(NiSkinInstance, TakesThePartitionFromTheSkinDataOfOldFiles) {
  // InstanceBlock leaves its partition argument out for this version, so the only link to block 2
  // is the one in the skin data.
  vtest::Bytes kNode = scenetest::NodeFields(V10_1_0_100);
  vtest::Bytes kFile = pixeltest::NifFile(V10_1_0_100,
                                          {{"NiSkinInstance", InstanceBlock(V10_1_0_100, 1, NONE, 3, {4, 5})},
                                           {"NiSkinData", SkinDataBlock(V10_1_0_100, 2)},
                                           {"NiSkinPartition", PartitionBlock(V10_1_0_100, {0, 1})},
                                           {"NiNode", kNode},
                                           {"NiNode", kNode},
                                           {"NiNode", kNode}},
                                          {0, 3, 4, 5});
  NiNIFStream kStream;
  NiSkinInstance* pkSkin = LoadSkin(kStream, kFile);
  ASSERT_NE(pkSkin, nullptr) << kStream.GetLastErrorMessage();
  ASSERT_NE(pkSkin->GetSkinPartition(), nullptr);
  // Loading moves the partition to the instance, and the skin data keeps no link to it.
  EXPECT_EQ(pkSkin->GetSkinData()->GetSkinPartition(), nullptr);
  // Saved in the current form, the partition hangs on the instance.
  EXPECT_EQ(SaveSkin(pkSkin), SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4, 5})));
}

vtest::Bytes HugeBoneCount() {
  vtest::Bytes kBlock = InstanceBlock(CURRENT, 1, 2, 3, {});
  // With no bones listed, the block ends with the count. Its last byte is the high one, so the
  // count becomes 0x10000000, far more than the bytes left could hold.
  kBlock[kBlock.size() - 1] = 0x10;
  return kBlock;
}

TEST(NiSkinInstance, RefusesFilesThatLeaveSkinningWithoutWhatItReads) {
  struct Case {
    const char* m_pcWhat;
    vtest::Bytes m_kFile;
  };
  // Each case departs in one respect from the intact links 1, 2, 3 and {4, 5}. The skin data has
  // two bones, so three or one on the instance do not match, and a partition that names bone 2
  // points past the last index, 1. Link 2 in place of the skin data leads to the partition, an
  // object of another class.
  const Case akCases[] = {
      {"more bones than the skin", SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4, 5, 3}))},
      {"fewer bones than the skin", SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4}))},
      {"a missing bone", SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4, NONE}))},
      {"no skin data", SkinFile(InstanceBlock(CURRENT, NONE, 2, 3, {4, 5}))},
      {"no root parent", SkinFile(InstanceBlock(CURRENT, 1, 2, NONE, {4, 5}))},
      {"skin data of the wrong class", SkinFile(InstanceBlock(CURRENT, 2, 2, 3, {4, 5}))},
      {"a partition bone past the skin", SkinFile(InstanceBlock(CURRENT, 1, 2, 3, {4, 5}), {0, 2})},
      {"a bone count past the block", SkinFile(HugeBoneCount())},
  };
  for (const Case& kCase : akCases) {
    NiNIFStream kStream;
    EXPECT_EQ(LoadSkin(kStream, kCase.m_kFile), nullptr) << kCase.m_pcWhat;
    // The error code shows that the file was refused as damaged, and that the null did not come
    // from some other cause.
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED) << kCase.m_pcWhat;
  }
}

// --- Behaviour in memory -------------------------------------------------

struct TwoBones {
  // These references keep the nodes alive, since the skin does not own its bones. Whoever uses
  // m_spSkin must keep the whole struct.
  NiPointer<NiNode> m_spRoot;
  NiPointer<NiNode> m_spBone0;
  NiPointer<NiNode> m_spBone1;
  NiPointer<NiSkinInstance> m_spSkin;
};

TwoBones MakeTwoBones(NiSkinData* pkData, const NiTransform& kRoot, const NiTransform& kBone0,
                      const NiTransform& kBone1) {
  TwoBones kScene;
  kScene.m_spRoot = MakeNode(kRoot);
  kScene.m_spBone0 = MakeNode(kBone0);
  kScene.m_spBone1 = MakeNode(kBone1);
  // The array ends with this function while the instance is used after it, so the instance needs
  // its own copy. pkData must describe exactly two bones.
  NiAVObject* apkBones[2] = {kScene.m_spBone0, kScene.m_spBone1};
  kScene.m_spSkin = new NiSkinInstance(pkData, kScene.m_spRoot, apkBones);
  return kScene;
}

TEST(NiSkinInstance, BoundsTheSkinFromTheBonesInSkinSpace) {
  NiSkinData* pkData = MakeSkin(Translation(0, 0, 1), {Identity(), Identity()},
                                {scenetest::Sphere(NiPoint3(1, 0, 0), 1.0f), scenetest::Sphere(NiPoint3(0, 0, 0), 0.5f)}, {{}, {}});
  TwoBones kScene =
      MakeTwoBones(pkData, Translation(5, 0, 0, 2.0f), Translation(10, 0, 0), Translation(20, 0, 0, 2.0f));
  // Bone 1 counts only with flag bit 0 set.
  NiBound kBound;
  // Bone 0 has the same default flags as bone 1 and still counts. Its centre x = 1 moves to 11 in
  // the world. The root lies at 5 with scale 2, so this gives (11 - 5) / 2 = 3 and radius 0.5, and
  // the skin transform adds 1 on z.
  kScene.m_spSkin->ComputeSkinBound(kBound);
  // Bone 0 alone: centre 11, radius 1; into skin space: halved, moved.
  EXPECT_EQ(kBound.m_kCenter, NiPoint3(3.0f, 0, 1));
  EXPECT_EQ(kBound.m_fRadius, 0.5f);
  // Bone 1 now joins in: its radius 0.5 doubles to 1 around x = 20. The merged sphere goes the
  // same way as before, (15.5 - 5) / 2 = 5.25 and 5.5 / 2 = 2.75.
  kScene.m_spBone1->SetFlags(kScene.m_spBone1->GetFlags() | 0x0001);
  kScene.m_spSkin->ComputeSkinBound(kBound);
  // Spheres at 11 and 20 of radius 1 merge into centre 15.5, radius 5.5.
  EXPECT_EQ(kBound.m_kCenter, NiPoint3(5.25f, 0, 1));
  EXPECT_EQ(kBound.m_fRadius, 2.75f);
}

// Bone 0 stays in place; bone 1 is bound at x = 1 and now turned a quarter
// about Z, doubled and moved to x = 1. The root sits one below the skin.
struct DeformScene {
  DeformScene() {
    NiTransform kBone1 = Translation(1, 0, 0, 2.0f);
    kBone1.m_Rotate = BoneQuarterTurn();
    // Vertex 7 on bone 0 lies beyond the four vertices that the tests deform, so Deform has to
    // skip that weight. It is still a valid index for the placeholder vertices in MakeSkin.
    NiSkinData* pkData = MakeSkin(Identity(), {Identity(), Translation(-1, 0, 0)}, {},
                                  {{{0, 1.0f}, {1, 0.5f}, {7, 1.0f}}, {{1, 0.5f}, {2, 1.0f}}});
    // With the root at z = -1, going from world to root space raises everything by 1 on z.
    m_kScene = MakeTwoBones(pkData, Translation(0, 0, -1), Identity(), kBone1);
  }
  TwoBones m_kScene;
  // Normals, then binormals, then tangents; vertex 3 has no weight.
  const NiPoint3 m_akVerts[4] = {NiPoint3(2, 0, 0), NiPoint3(1, 1, 0), NiPoint3(0, 0, 3), NiPoint3(4, 4, 4)};
  // Each kind takes one run of four, as long as the vertex list: normals start at 0, binormals at
  // 4 and tangents at 8.
  const NiPoint3 m_akNormals[12] = {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1),
                                    NiPoint3(0, 1, 0), NiPoint3(1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 0, 0),
                                    NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(0, 1, 0)};
};

// Compares with a small tolerance, since unit vectors such as (0.7071, 0.7071, 0) are rounded.
void ExpectNearBone(const NiPoint3& kActual, const NiPoint3& kExpected, const char* pcWhat) {
  EXPECT_NEAR(kActual.x, kExpected.x, 1e-6f) << pcWhat;
  EXPECT_NEAR(kActual.y, kExpected.y, 1e-6f) << pcWhat;
  EXPECT_NEAR(kActual.z, kExpected.z, 1e-6f) << pcWhat;
}

TEST(NiSkinInstance, DeformsPositionsAndFramesByTheWeightedBones) {
  DeformScene kScene;
  NiPoint3 akPos[4], akNormals[4], akBinormals[4], akTangents[4];
  // The last argument is the output stride in bytes; 12 is three packed floats.
  kScene.m_kScene.m_spSkin->Deform(kScene.m_akVerts, kScene.m_akNormals, 4, akPos, akNormals, akBinormals,
                                   akTangents, 12);
  const float fHalf = 0.70710677f;
  // Vertex 0 on bone 0 alone; vertex 1 halfway between (1, 1) and bone 1's
  // 2 (1, -1) + (1, 2); vertex 2 on bone 1 alone, scaled; each raised by 1.
  ExpectNearBone(akPos[0], NiPoint3(2, 0, 1), "position 0");
  ExpectNearBone(akPos[1], NiPoint3(2, 0.5f, 1), "position 1");
  // Traced for (0, 0, 3): skin-to-bone gives (-1, 0, 3), the turn (0, 1, 3), the scale (0, 2, 6),
  // the move (1, 2, 6), and the root raises it to (1, 2, 7).
  ExpectNearBone(akPos[2], NiPoint3(1, 2, 7), "position 2");
  // A vertex without weights comes out as zero. It keeps neither its bind position (4, 4, 4) nor
  // the rise of 1 from the root.
  ExpectNearBone(akPos[3], NiPoint3(0, 0, 0), "unweighted position");
  // Frames turn only, and come out of unit length.
  ExpectNearBone(akNormals[0], NiPoint3(1, 0, 0), "normal 0");
  // Bone 0 leaves (0, 1, 0) as it is and bone 1 turns it to (1, 0, 0). Half of each gives (0.5,
  // 0.5, 0), which is then brought to unit length.
  ExpectNearBone(akNormals[1], NiPoint3(fHalf, fHalf, 0), "normal 1");
  ExpectNearBone(akNormals[2], NiPoint3(0, 0, 1), "normal 2");
  // The zero vector must stay zero; dividing it by its length would give invalid numbers.
  ExpectNearBone(akNormals[3], NiPoint3(0, 0, 0), "unweighted normal");
  ExpectNearBone(akBinormals[1], NiPoint3(fHalf, -fHalf, 0), "binormal 1");
  ExpectNearBone(akBinormals[2], NiPoint3(0, -1, 0), "binormal 2");
  ExpectNearBone(akTangents[0], NiPoint3(0, 0, 1), "tangent 0");
  ExpectNearBone(akTangents[2], NiPoint3(1, 0, 0), "tangent 2");
}

TEST(NiSkinInstance, DeformWritesOnlyTheVectorsOfAWideStride) {
  DeformScene kScene;
  // Four floats per vertex: the fourth is not the deformer's.
  float afPos[16];
  float afNormals[16];
  // The value 99 marks floats that must stay untouched. A write past the third float of a vertex
  // would replace it.
  for (int i = 0; i < 16; ++i) afPos[i] = afNormals[i] = 99.0f;
  auto* pkPos = reinterpret_cast<NiPoint3*>(afPos);
  auto* pkNormals = reinterpret_cast<NiPoint3*>(afNormals);
  // Null binormals and tangents skip those outputs only. The stride of 16 bytes steps over four
  // floats for each vertex.
  kScene.m_kScene.m_spSkin->Deform(kScene.m_akVerts, kScene.m_akNormals, 4, pkPos, pkNormals, nullptr, nullptr, 16);
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(afPos[4 * v + 3], 99.0f);
    EXPECT_EQ(afNormals[4 * v + 3], 99.0f);
  }
  // Float 5 is y of position 1, float 12 is x of the unweighted position 3, and float 10 of the
  // normals is z of normal 2.
  EXPECT_FLOAT_EQ(afPos[4 * 1 + 1], 0.5f);
  EXPECT_FLOAT_EQ(afPos[4 * 3 + 0], 0.0f);
  EXPECT_FLOAT_EQ(afNormals[4 * 2 + 2], 1.0f);
  // Positions alone without bind normals.
  NiPoint3 akPos[4];
  // Without bind normals there is nothing to turn, so positions are computed even though an output
  // for normals is passed.
  kScene.m_kScene.m_spSkin->Deform(kScene.m_akVerts, nullptr, 4, akPos, pkNormals, nullptr, nullptr, 12);
  ExpectNearBone(akPos[2], NiPoint3(1, 2, 7), "position 2");
}

TEST(NiSkinInstance, IdentityBonesGiveTheBindPose) {
  NiSkinData* pkData = MakeSkin(Identity(), {Identity()}, {}, {{{0, 1.0f}}});
  NiPointer<NiNode> spRoot = MakeNode(Identity());
  NiPointer<NiNode> spBone = MakeNode(Identity());
  NiAVObject* apkBones[1] = {spBone};
  NiPointer<NiSkinInstance> spSkin = new NiSkinInstance(pkData, spRoot, apkBones);
  const NiPoint3 kVert(1, 2, 3);
  const NiPoint3 kNormal(0, 0, 1);
  NiPoint3 kPos, kOutNormal;
  spSkin->Deform(&kVert, &kNormal, 1, &kPos, &kOutNormal, nullptr, nullptr, 12);
  // Nothing rounds when each transform is the identity and the weight is 1, so exact equality
  // holds.
  EXPECT_EQ(kPos, kVert);
  EXPECT_EQ(kOutNormal, kNormal);
}

// Turns, scales and weights whose products round: the skinned vectors are
// the floats the transform and matrix products give, summed in bone order,
// the frames made unit as NiPoint3 does.
TEST(NiSkinInstance, DeformGivesTheFloatsOfTheTransformProducts) {
  NiMatrix3 kTilt;
  kTilt.SetEulerRotation(NiMatrix3::XYZ, 0.3f, -0.7f, 1.1f);
  NiTransform kRoot = Translation(0.25f, -3.5f, 1.75f, 1.3f);
  kRoot.m_Rotate = kTilt;
  NiTransform kBone1 = Translation(-2.2f, 0.9f, 4.1f, 0.7f);
  kBone1.m_Rotate = kTilt * kTilt;
  NiTransform kSkinToBone1 = Translation(0.6f, 0.1f, -0.3f, 1.1f);
  kSkinToBone1.m_Rotate = kTilt.Transpose();
  NiSkinData* pkData = MakeSkin(Translation(0.1f, 0.2f, 0.3f, 0.9f), {Identity(), kSkinToBone1}, {},
                                {{{0, 0.3f}, {1, 1.0f}}, {{0, 0.7f}, {2, 1.0f}}});
  TwoBones kScene = MakeTwoBones(pkData, kRoot, Translation(1.5f, 2.5f, -0.5f), kBone1);
  const NiPoint3 akVerts[3] = {NiPoint3(1.1f, -2.3f, 0.7f), NiPoint3(0.3f, 0.9f, -1.7f), NiPoint3(-4.2f, 0.05f, 2.6f)};
  const NiPoint3 akFrames[9] = {NiPoint3(0.6f, 0.8f, 0), NiPoint3(0, 0.28f, 0.96f), NiPoint3(1, 0, 0),
                                NiPoint3(0.8f, -0.6f, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0.6f, 0.8f),
                                NiPoint3(0, 0, 1), NiPoint3(0.96f, 0, 0.28f), NiPoint3(0.28f, -0.96f, 0)};
  NiPoint3 akPos[3], akNormals[3], akBinormals[3], akTangents[3];
  kScene.m_spSkin->Deform(akVerts, akFrames, 3, akPos, akNormals, akBinormals, akTangents, 12);

  NiTransform kWorldToRoot;
  // From here on the test works out the expected values itself, from the world transforms of the
  // same nodes.
  kScene.m_spRoot->GetWorldTransform().Invert(kWorldToRoot);
  // The products are formed from left to right: the skin transform, the inverse of the root, the
  // bone and its skin-to-bone transform. Grouping them differently could round differently and
  // fail the exact comparisons.
  const NiTransform kWorldToSkin = pkData->GetRootParentToSkin() * kWorldToRoot;
  const NiTransform akBoneToSkin[2] = {kWorldToSkin * kScene.m_spBone0->GetWorldTransform() * Identity(),
                                       kWorldToSkin * kScene.m_spBone1->GetWorldTransform() * kSkinToBone1};
  struct Influence {
    int iBone;
    float fWeight;
  };
  // The weights given to MakeSkin, listed by vertex instead of by bone. Vertex 0 takes bone 0
  // before bone 1, since the order of float additions affects the last bits.
  const std::vector<Influence> kInfluences[3] = {{{0, 0.3f}, {1, 0.7f}}, {{0, 1.0f}}, {{1, 1.0f}}};
  for (int v = 0; v < 3; ++v) {
    NiPoint3 kPos, kFrames[3];
    for (const Influence& kInfluence : kInfluences[v]) {
      const NiTransform& kT = akBoneToSkin[kInfluence.iBone];
      kPos += (kT * akVerts[v]) * kInfluence.fWeight;
      // Frames use the rotation alone, without scale or translation. The index 3 * f + v steps
      // over the runs of three normals, binormals and tangents.
      for (int f = 0; f < 3; ++f) kFrames[f] += (kT.m_Rotate * akFrames[3 * f + v]) * kInfluence.fWeight;
    }
    // The length is corrected once, after the weighted sum. Correcting each bone's share first
    // would give other floats.
    for (NiPoint3& kFrame : kFrames) kFrame.Unitize();
    EXPECT_EQ(akPos[v], kPos) << "position " << v;
    EXPECT_EQ(akNormals[v], kFrames[0]) << "normal " << v;
    EXPECT_EQ(akBinormals[v], kFrames[1]) << "binormal " << v;
    EXPECT_EQ(akTangents[v], kFrames[2]) << "tangent " << v;
  }
}

TEST(NiSkinInstance, CloneSharesTheSkinAndFollowsClonedBones) {
  NiPointer<NiNode> spRoot = MakeNode(Identity(), "Root");
  NiPointer<NiNode> spBone0 = MakeNode(Identity(), "Bone0");
  NiPointer<NiNode> spBone1 = MakeNode(Identity(), "Bone1");
  spRoot->AttachChild(spBone0);
  // Bone 1 stays outside the root's tree, which the skin allows.
  NiAVObject* apkBones[2] = {spBone0, spBone1};
  NiPointer<NiSkinInstance> spSkin =
      new NiSkinInstance(MakeSkin(Identity(), {Identity(), Identity()}, {}, {{}, {}}), spRoot, apkBones);
  spSkin->SetSkinPartition(new NiSkinPartition);

  NiCloneContext kContext;
  // The context remembers which objects have been cloned through it, and it is still empty here.
  EXPECT_FALSE(spSkin->HasClonedBones(kContext));
  // Bone 0 has to be cloned before the skin, because the skin's clone looks its bones up in the
  // same context. One cloned bone of the two is enough for HasClonedBones.
  NiPointer<NiObject> spBoneClone = spBone0->Clone(kContext);
  EXPECT_TRUE(spSkin->HasClonedBones(kContext));
  NiPointer<NiObject> spClone = spSkin->Clone(kContext);
  auto* pkClone = NiDynamicCast<NiSkinInstance>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetSkinData(), spSkin->GetSkinData());
  EXPECT_EQ(pkClone->GetSkinPartition(), spSkin->GetSkinPartition());
  // The root was not cloned: the clone keeps it.
  EXPECT_EQ(pkClone->GetRootParent(), spRoot);
  EXPECT_EQ(pkClone->GetBones()[0], spBoneClone);
  // Bone 1 has no clone in the context, so the copy goes on using the original node.
  EXPECT_EQ(pkClone->GetBones()[1], spBone1);
  // The copy has a bone array of its own, so swapping a bone in it leaves the original skin alone.
  EXPECT_NE(pkClone->GetBones(), spSkin->GetBones());
  EXPECT_TRUE(pkClone->IsEqual(spSkin));
}

TEST(NiSkinInstance, CloningAModelGivesTheSkinTheClonedSkeleton) {
  NiPointer<NiNode> spRoot = MakeNode(Identity(), "Root");
  NiPointer<NiNode> spBone = MakeNode(Identity(), "Bone");
  // The bone becomes child 0 and the shape child 1. The lookups in the copy below rely on this
  // order.
  spRoot->AttachChild(spBone);
  auto* pkVerts = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> spShape = new NiTriShape(
      new NiTriShapeData(3, pkVerts, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  spRoot->AttachChild(spShape);
  NiAVObject* apkBones[1] = {spBone};
  spShape->SetSkinInstance(new NiSkinInstance(MakeSkin(Identity(), {Identity()}, {}, {{{0, 1.0f}}}), spRoot, apkBones));

  // Cloning the root takes the bone and the shape with it. The skin hangs below the root that it
  // refers to, so its links have to be resolved to the new nodes rather than kept on the old
  // model.
  NiPointer<NiObject> spCopy = spRoot->Clone();
  auto* pkRootCopy = NiDynamicCast<NiNode>(static_cast<NiObject*>(spCopy));
  ASSERT_NE(pkRootCopy, nullptr);
  auto* pkBoneCopy = pkRootCopy->GetAt(0);
  auto* pkShapeCopy = NiDynamicCast<NiTriShape>(pkRootCopy->GetAt(1));
  ASSERT_NE(pkShapeCopy, nullptr);
  NiSkinInstance* pkSkinCopy = pkShapeCopy->GetSkinInstance();
  ASSERT_NE(pkSkinCopy, nullptr);
  EXPECT_EQ(pkSkinCopy->GetRootParent(), pkRootCopy);
  EXPECT_EQ(pkSkinCopy->GetBones()[0], pkBoneCopy);
}

TEST(NiSkinInstance, AnswersSkinFeatures) {
  // Stands in for renderer buffers that contain semantic 3 and nothing else.
  class Buffers : public NiGeometryData::RendererData {
   public:
    bool ContainsVertexData(uint32_t uiSemantic) const override { return uiSemantic == 3; }
  };
  NiPointer<NiSkinInstance> spSkin = new NiSkinInstance;
  EXPECT_FALSE(spSkin->QuerySkinFeature(NiSkinInstance::FEATURE_PARTITIONED));
  // Four and five bones lie on the two sides of the limit: exactly four does not count as more
  // than four. Only the number of bones matters, so their indices can all stay 0.
  for (uint16_t usBones : {4, 5}) {
    std::vector<uint16_t> kBones(usBones);
    NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
    scenetest::LoadSteps(*spPartition, CURRENT, PartitionBlock(CURRENT, kBones));
    spSkin->SetSkinPartition(spPartition);
    EXPECT_TRUE(spSkin->QuerySkinFeature(NiSkinInstance::FEATURE_PARTITIONED));
    EXPECT_EQ(spSkin->QuerySkinFeature(NiSkinInstance::FEATURE_MORE_THAN_FOUR_BONES), usBones > 4);
  }
  // Feature 3 is neither of the two named ones and is answered by the renderer data of the
  // partition. There is none yet, so the answer is no.
  EXPECT_FALSE(spSkin->QuerySkinFeature(3));
  Buffers kBuffers;
  spSkin->GetSkinPartition()->GetPartitions()[0].m_pkBuffData = &kBuffers;
  EXPECT_TRUE(spSkin->QuerySkinFeature(3));
  EXPECT_FALSE(spSkin->QuerySkinFeature(4));
  // kBuffers was declared after spSkin and is destroyed first. The pointer is cleared so that the
  // partition is not left pointing at an object that has ended.
  spSkin->GetSkinPartition()->GetPartitions()[0].m_pkBuffData = nullptr;
}

TEST(NiSkinInstance, DebugListingSortsBonesByName) {
  NiPointer<NiNode> spRoot = MakeNode(Identity(), "Root");
  NiPointer<NiNode> spSpine = MakeNode(Identity(), "Spine");
  NiPointer<NiNode> spUnnamed = MakeNode(Identity());
  NiPointer<NiNode> spArm = MakeNode(Identity(), "Arm");
  // The bones are given out of order, with the unnamed one in the middle, so that the sorting
  // shows.
  NiAVObject* apkBones[3] = {spSpine, spUnnamed, spArm};
  NiPointer<NiSkinInstance> spSkin =
      new NiSkinInstance(MakeSkin(Identity(), std::vector<NiTransform>(3, Identity()), {}, {{}, {}, {}}), spRoot,
                         apkBones);
  std::vector<std::string> kLines = scenetest::DebugLines(*spSkin);
  // Names are in alphabetical order with the unnamed bone last. The numbers are places in this
  // sorted list: Arm is shown as 0 although it is bone 2 of the skin.
  const std::vector<std::string> kTail = {"--- NiSkinInstance ---", "Root Parent = Root", "Hardware partitions = 0",
                                          "Bone Count = 3",         "    0 = Arm",         "    1 = Spine",
                                          "    2 = <noname>"};
  // Stops the test if there are too few lines, since the subtraction below would otherwise step
  // back past the beginning.
  ASSERT_GE(kLines.size(), kTail.size());
  // Only the last lines are compared, so anything listed ahead of the skin's own section does not
  // matter.
  EXPECT_EQ(std::vector<std::string>(kLines.end() - static_cast<std::ptrdiff_t>(kTail.size()), kLines.end()), kTail);
}

}  // namespace
