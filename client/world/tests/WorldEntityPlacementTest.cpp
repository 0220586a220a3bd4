#include <gtest/gtest.h>

#include "client/world/QdWorld.h"
#include "client/world/tests/LodRanges.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiTriShape.h"

namespace {

NiPointer<NiNode> PlacementModel(const char* pcName) {
  NiPointer<NiNode> spModel = new NiNode;
  spModel->SetName(pcName);
  return spModel;
}

}  // namespace

TEST(WorldEntityPlacement, LevelsOfDetailFromTheVariantsBesideAModel) {
  NiPointer<NiNode> spModel = PlacementModel("tree");
  NiPointer<NiNode> spMid = PlacementModel("tree_mid_file");
  NiPointer<NiNode> spLow = PlacementModel("tree_low_file");
  struct SCase {
    NiNode* pkMid;
    NiNode* pkLow;
    std::vector<float> kRanges;
    std::vector<std::string> kChildren;
  } kCases[] = {
      {spMid, nullptr, {0, 600, 600, 20000}, {"tree_1_Def", "tree_1_mid"}},
      {nullptr, spLow, {0, 1000, 1000, 20000}, {"tree_1_Def", "tree_1_low"}},
      {spMid, spLow, {0, 600, 600, 1000, 1000, 20000}, {"tree_1_Def", "tree_1_mid", "tree_1_low"}},
  };
  for (const SCase& kCase : kCases) {
    NiPointer<NiNode> spLOD = QdWorld::MakeLODObject("tree_1", spModel, kCase.pkMid, kCase.pkLow);
    ASSERT_NE(spLOD, nullptr);
    EXPECT_EQ(LodRangesOf(spLOD), kCase.kRanges);
    std::vector<std::string> kChildren;
    for (uint32_t i = 0; i < spLOD->GetArrayCount(); ++i) {
      kChildren.push_back(static_cast<const char*>(spLOD->GetAt(i)->GetName()));
      EXPECT_NE(spLOD->GetAt(i), spModel) << "clones, not the cached models";
    }
    EXPECT_EQ(kChildren, kCase.kChildren);
  }
  EXPECT_EQ(QdWorld::MakeLODObject("tree_1", spModel, nullptr, nullptr), nullptr);
  EXPECT_STREQ(static_cast<const char*>(spModel->GetName()), "tree") << "the cached model keeps its name";
}

TEST(WorldEntityPlacement, AlphaGroupsWithinRange) {
  struct SCase {
    const char* pcText;
    bool bApplied;
    int32_t iGroup;
  } kCases[] = {{"3", true, 3}, {"9", false, 0}, {"-6", false, 0}, {" -5", true, -5}, {"x", true, 0}, {"", false, 0}};
  for (const SCase& kCase : kCases) {
    NiPointer<NiNode> spModel = new NiNode;
    NiPointer<NiTriShape> spShape = new NiTriShape;
    NiAlphaProperty* pkAlpha = new NiAlphaProperty;
    spShape->AttachProperty(pkAlpha);
    spModel->AttachChild(spShape);
    EXPECT_EQ(QdWorld::ApplyAlphaGroup(spModel, kCase.pcText), kCase.bApplied) << kCase.pcText;
    EXPECT_EQ(pkAlpha->GetExtraValue(), kCase.iGroup) << kCase.pcText;
  }
}

TEST(WorldEntityPlacement, TransformRelativeToItsGroup) {
  NiPointer<NiNode> spGroup = new NiNode;
  spGroup->SetTranslate(NiPoint3(10.0f, 0.0f, 0.0f));
  spGroup->SetScale(2.0f);
  NiMatrix3 kQuarter;
  kQuarter.SetRotationAboutZ(1.5707964f);
  spGroup->SetRotate(kQuarter);
  QdWorld::SEntityPlacement kPlacement;
  kPlacement.kTranslate = NiPoint3(15.0f, 5.0f, 1.0f);
  kPlacement.fScale = 4.0f;
  kPlacement.kRotate = kQuarter;
  const QdWorld::SEntityPlacement kRelative = QdWorld::RelativeToGroup(spGroup, kPlacement);
  EXPECT_EQ(kRelative.kTranslate, NiPoint3(5.0f, 5.0f, 1.0f));
  EXPECT_FLOAT_EQ(kRelative.fScale, 2.0f);
  EXPECT_NEAR(kRelative.kRotate.GetEntry(0, 0), 1.0f, 1e-6f);
  EXPECT_NEAR(kRelative.kRotate.GetEntry(0, 1), 0.0f, 1e-6f);
  // Without a group node, and for an entity without transform parts.
  const QdWorld::SEntityPlacement kSame = QdWorld::RelativeToGroup(nullptr, kPlacement);
  EXPECT_EQ(kSame.kTranslate, kPlacement.kTranslate);
  const QdWorld::SEntityPlacement kDefault;
  EXPECT_EQ(kDefault.kRotate, NiMatrix3::IDENTITY);
  EXPECT_FLOAT_EQ(kDefault.fScale, 1.0f);
}
