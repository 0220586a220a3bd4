// Skin partitions with their tag and the shared-vertex weights of skins
// lying on top of each other.
#include <gtest/gtest.h>

#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/optimize/tests/OptimizerFixtures.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/tests/RenderTestClasses.h"

namespace {

using optimizertest::SkinnedShape;

// Six bones, each weighing one vertex alone; two triangles.
struct SixBoneMesh {
  // Vertex v hangs on bone v alone, so the first triangle needs bones 0 to 2 and the second bones
  // 3 to 5. One partition for both needs room for six bones; a limit of four gives two partitions,
  // and the tests tell the limits apart by that count.
  SixBoneMesh() {
    std::vector<NiAVObject*> kBones;
    for (int i = 0; i < 6; ++i) {
      apkBones[i] = new NiNode;
      // The root keeps the bones alive, so the raw pointers in apkBones are good for as long as
      // the mesh object exists.
      root->AttachChild(apkBones[i]);
      kBones.push_back(apkBones[i]);
    }
    std::vector<NiPoint3> kPositions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}};
    std::vector<std::vector<std::pair<uint32_t, float>>> kWeights;
    for (uint32_t v = 0; v < 6; ++v) kWeights.push_back({{v, 1.0f}});
    shape = SkinnedShape(kPositions, kBones, kWeights);
    root->AttachChild(shape);
  }
  // The tag is found by this exact name, so it must stay the same as the one MakeSkinPartitions
  // looks up.
  void Tag(int32_t iBones) {
    auto* pkTag = new NiIntegerExtraData;
    pkTag->SetValue(iBones);
    shape->AddExtraData("NiBonesPerPartition", pkTag);
  }
  NiSkinInstance* Skin() const { return shape->GetSkinInstance(); }
  // Bone 0 stands for the whole skin here: the answer is false once its weight array has been
  // dropped.
  bool KeepsWeights() const { return Skin()->GetSkinData()->GetBoneData()[0].m_pkBoneVertData != nullptr; }

  // Member initialisers run before the constructor body, so the root already exists when the bones
  // are attached.
  NiPointer<NiNode> root = new NiNode;
  NiNode* apkBones[6] = {};
  NiPointer<NiTriShape> shape;
};

TEST(MakeSkinPartitions, TheTagDecidesThePartitionsBonesWithinWhatAByteAndAVertexAllow) {
  struct Case {
    const char* name;
    int32_t iTag;  // 0: no tag
    uint32_t uiCallerBones;
    uint32_t uiPartitions;
  } cases[] = {
      {"the caller's value", 0, 6, 1},
      {"a tag of 3 is raised to a vertex's four bones", 3, 6, 2},
      {"256 would wrap to 0 in a byte", 256, 4, 1},
      {"a negative tag would be huge", -1, 6, 2},
      {"a caller's 4096", 0, 4096, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SixBoneMesh mesh;
    // A tag of 0 cannot be expressed in this table; the next test covers it.
    if (c.iTag) mesh.Tag(c.iTag);
    // The mesh has no material, so the second argument must be true for a partition to be made.
    // The third is true as well, and the weights are expected to outlive the partitioning.
    NiSceneOptimizer::MakeSkinPartitions(mesh.root, true, true, c.uiCallerBones, true);
    NiSkinPartition* pkPartition = mesh.Skin()->GetSkinPartition();
    ASSERT_TRUE(pkPartition);
    // The counts show which value won. Ignoring the tag of 3 or -1 would leave the caller's 6 and
    // give one partition, not two; ignoring 256 would leave the caller's 4 and give two, not one.
    EXPECT_EQ(pkPartition->GetPartitionCount(), c.uiPartitions);
    EXPECT_TRUE(mesh.KeepsWeights());
  }
}

// With a material, a tag of 0 or below opts the shape out: it gets no partition and keeps its
// weights, even if shapes without material are asked for.
TEST(MakeSkinPartitions, MaterialAndTagRulesDecideWhetherAPartitionIsMade) {
  NiPointer<NiMaterial> spMaterial = new scenetest::TestMaterial("Skinned");
  struct Case {
    const char* name;
    bool bMaterial;
    int32_t iTag;
    bool bWithoutMaterial;
    bool bPartitioned, bVolatile, bWeightsKept;
  } cases[] = {
      {"material and a tag of 0", true, 0, true, false, true, true},
      {"material and a negative tag", true, -5, false, false, true, true},
      {"material, no tag", true, 1000, false, true, false, false},
      {"no material, not asked to", false, 1000, false, false, true, false},
      {"no material, asked to", false, 1000, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SixBoneMesh mesh;
    if (c.bMaterial) mesh.shape->AddMaterial(spMaterial);
    // Here 1000 marks the rows without a tag, so that 0 and negative numbers can be attached as
    // real tags.
    if (c.iTag != 1000) mesh.Tag(c.iTag);
    NiSceneOptimizer::MakeSkinPartitions(mesh.root, c.bWithoutMaterial, false, 30, true);
    EXPECT_EQ(mesh.Skin()->GetSkinPartition() != nullptr, c.bPartitioned);
    // In this table a shape is volatile exactly when it has no partition.
    EXPECT_EQ(mesh.shape->GetModelData()->GetConsistency() == NiGeometryData::VOLATILE, c.bVolatile);
    EXPECT_EQ(mesh.KeepsWeights(), c.bWeightsKept);
  }
}

// The float 4.0 sits under the right name, but using it would split the six bones into two
// partitions. One partition shows that the caller's 30 was taken.
TEST(MakeSkinPartitions, ATagOfAnotherClassCountsAsAbsent) {
  SixBoneMesh mesh;
  mesh.shape->AddExtraData("NiBonesPerPartition", new NiFloatExtraData(4.0f));
  NiSceneOptimizer::MakeSkinPartitions(mesh.root, true, true, 30, true);
  ASSERT_TRUE(mesh.Skin()->GetSkinPartition());
  EXPECT_EQ(mesh.Skin()->GetSkinPartition()->GetPartitionCount(), 1u);
}

// Two meshes on one transform sharing a seam vertex at the origin: the first
// weighs it A 0.5, B 0.5, the second A 0.7, C 0.3.
struct Seam {
  Seam() {
    // The loop variable is a reference to the pointer, so each new node is stored in the array
    // itself.
    for (NiNode*& pkBone : apkBones) {
      pkBone = new NiNode;
      root->AttachChild(pkBone);
    }
    const std::vector<NiPoint3> kFirst = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<NiPoint3> kSecond = {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
    first = SkinnedShape(kFirst, {apkBones[0], apkBones[1]}, {{{0, 0.5f}, {1, 0.5f}}, {{0, 1.0f}}, {{0, 1.0f}}});
    // Weight indices count within the shape's own bone list: index 1 means apkBones[2] here, but
    // apkBones[1] in the first shape.
    second = SkinnedShape(kSecond, {apkBones[0], apkBones[2]}, {{{0, 0.7f}, {1, 0.3f}}, {{0, 1.0f}}, {{1, 1.0f}}});
    root->AttachChild(first);
    root->AttachChild(second);
    // The unify pass is checked through partition weights, so the partitions must exist first.
    // Each shape uses two bones, within the limit of 4, so its partition 0 holds the whole mesh,
    // as WeightOf expects.
    NiSceneOptimizer::MakeSkinPartitions(root, true, true, 4, true);
  }
  // The weight the partition gives the bone at the geometry vertex.
  static float WeightOf(NiTriShape* pkShape, uint16_t usVertex, NiAVObject* pkBone) {
    NiSkinInstance* pkSkin = pkShape->GetSkinInstance();
    const NiSkinPartition::Partition& kPart = pkSkin->GetSkinPartition()->GetPartitions()[0];
    for (uint32_t v = 0; v < kPart.m_usVertices; ++v) {
      // The map leads from partition vertices to geometry vertices, so the geometry vertex has to
      // be searched for.
      if (kPart.m_pusVertexMap[v] != usVertex) continue;
      float fWeight = 0.0f;
      for (uint32_t k = 0; k < kPart.m_usBonesPerVertex; ++k) {
        // Two steps lead to the bone: the palette gives a place in the partition's bone list, and
        // that list gives the index into the skin's bones.
        const uint32_t uiList = kPart.m_pucBonePalette[v * kPart.m_usBonesPerVertex + k];
        if (pkSkin->GetBones()[kPart.m_pusBones[uiList]] == pkBone) fWeight += kPart.m_pfWeights[v * kPart.m_usBonesPerVertex + k];
      }
      return fWeight;
    }
    // No weight is negative, so a vertex missing from the partition cannot pass for one with
    // weight 0.
    return -1.0f;
  }

  NiPointer<NiNode> root = new NiNode;
  NiNode* apkBones[3] = {};
  NiPointer<NiTriShape> first, second;
};

// Bone A is the only one both skins use at the seam. B and C drop out there, and what is left of
// A, 0.5 in one mesh and 0.7 in the other, is scaled up to 1.0.
TEST(UnifySharedVertexSkinWeights, ColocatedVerticesKeepTheSharedBonesOfTheFirst) {
  Seam seam;
  NiSceneOptimizer::UnifySharedVertexSkinWeights(seam.root);
  for (NiTriShape* pkShape : {&*seam.first, &*seam.second}) {
    EXPECT_FLOAT_EQ(Seam::WeightOf(pkShape, 0, seam.apkBones[0]), 1.0f);
    EXPECT_FLOAT_EQ(Seam::WeightOf(pkShape, 0, seam.apkBones[1]), 0.0f);
    EXPECT_FLOAT_EQ(Seam::WeightOf(pkShape, 0, seam.apkBones[2]), 0.0f);
  }
  // Vertices apart from the seam keep their weights.
  EXPECT_FLOAT_EQ(Seam::WeightOf(seam.second, 2, seam.apkBones[2]), 1.0f);
}

TEST(UnifySharedVertexSkinWeights, TransformsOneFloatStepApartAreNotGrouped) {
  Seam seam;
  // This is the smallest float above zero, so any tolerance in comparing the transforms would
  // group the two meshes and change the weights.
  seam.second->SetTranslate(NiPoint3(std::nextafter(0.0f, 1.0f), 0, 0));
  NiSceneOptimizer::UnifySharedVertexSkinWeights(seam.root);
  EXPECT_FLOAT_EQ(Seam::WeightOf(seam.first, 0, seam.apkBones[1]), 0.5f);
  EXPECT_FLOAT_EQ(Seam::WeightOf(seam.second, 0, seam.apkBones[2]), 0.3f);
}

// A partition whose vertex map names a vertex the mesh does not have is
// skipped, not read past.
TEST(UnifySharedVertexSkinWeights, PartitionIndicesOutsideTheirArraysAreSkipped) {
  Seam seam;
  NiSkinPartition::Partition& kPart = seam.second->GetSkinInstance()->GetSkinPartition()->GetPartitions()[0];
  // The second mesh has three vertices and its skin two bones, so both 999 and 77 lie outside
  // their arrays.
  kPart.m_pusVertexMap[1] = 999;
  kPart.m_pusBones[0] = 77;
  NiSceneOptimizer::UnifySharedVertexSkinWeights(seam.root);
  EXPECT_FLOAT_EQ(Seam::WeightOf(seam.first, 1, seam.apkBones[0]), 1.0f);
}

}  // namespace
