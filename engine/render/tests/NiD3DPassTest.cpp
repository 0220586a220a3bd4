#include "engine/render/NiD3DPass.h"

#include <gtest/gtest.h>

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

namespace {

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override { NiD3DPass::SetTextureLimits(4, 4, 8); }
  void TearDown() override { NiD3DPass::SetTextureLimits(8, 8, 16); }
};

TEST_F(PassTest, StagesCountFromTheHighestIndex) {
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  NiPointer<NiD3DTextureStage> spFirst = new NiD3DTextureStage;
  NiPointer<NiD3DTextureStage> spSecond = new NiD3DTextureStage;
  EXPECT_EQ(spPass->SetStage(0, spFirst), 0u);
  EXPECT_EQ(spPass->SetStage(1, spSecond), 0u);
  EXPECT_EQ(spSecond->GetStage(), 1u);
  EXPECT_EQ(spPass->GetStageCount(), 2u);
  EXPECT_EQ(spPass->SetStage(1, nullptr), 0u);
  EXPECT_EQ(spPass->GetStageCount(), 1u);
  EXPECT_EQ(spPass->GetStagesSet(), 2u);
  EXPECT_EQ(spPass->SetStage(8, spSecond), 1u);
  EXPECT_EQ(spPass->GetStage(8), nullptr);
  spPass->ReleaseStages();
  EXPECT_EQ(spPass->GetStageCount(), 0u);
}

TEST_F(PassTest, AddingStagesStaysWithinTheLimits) {
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  for (uint32_t i = 0; i < 4; ++i) spPass->SetStage(i, new NiD3DTextureStage);
  EXPECT_TRUE(spPass->CanAddStages(0, 0));
  EXPECT_FALSE(spPass->CanAddStages(1, 0));
  spPass->SetStage(3, nullptr);
  EXPECT_TRUE(spPass->CanAddStages(1, 1));
  EXPECT_FALSE(spPass->CanAddStages(1, 2));
}

TEST(TextureStageTest, ClampAndFilterModesAreSamplerStates) {
  NiPointer<NiD3DTextureStage> spStage = new NiD3DTextureStage;
  spStage->SetClampMode(1);
  spStage->SetFilterMode(5);
  spStage->SetFilterMode(9);
  uint32_t uiValue = 0;
  bool bSave = true;
  ASSERT_TRUE(spStage->GetStageGroup().GetSamplerState(0, uiValue, bSave));
  EXPECT_EQ(uiValue, 3u);
  EXPECT_FALSE(bSave);
  ASSERT_TRUE(spStage->GetStageGroup().GetSamplerState(1, uiValue, bSave));
  EXPECT_EQ(uiValue, 1u);
  ASSERT_TRUE(spStage->GetStageGroup().GetSamplerState(6, uiValue, bSave));
  EXPECT_EQ(uiValue, 1u);  // mip filter point
}

}  // namespace

namespace {

TEST(TextureStageTest, EffectCoordinatesFollowTheGenerationType) {
  NiMatrix3 kRotation;
  kRotation.MakeIdentity();
  const NiPoint3 kTranslation(1.0f, 2.0f, 3.0f);
  D3DMATRIX kInverseView{};
  for (int i = 0; i < 4; ++i) kInverseView.m[i][i] = 1.0f;
  kInverseView.m[3][0] = 10.0f;  // the camera sits at x = 10
  NiD3DTextureStage kStage;
  uint32_t uiValue = 0;
  bool bSave = false;

  ASSERT_TRUE(kStage.SetEffectTransform(0, kRotation, kTranslation, kInverseView, 0x103, true));
  ASSERT_TRUE(kStage.GetStageGroup().GetStageState(D3DTSS_TEXCOORDINDEX, uiValue, bSave));
  EXPECT_EQ(uiValue, D3DTSS_TCI_CAMERASPACEPOSITION);
  EXPECT_TRUE(bSave);
  EXPECT_EQ(kStage.GetTextureTransform().m[3][0], 11.0f);  // the view's translation is taken in
  EXPECT_EQ(kStage.GetTextureTransform().m[0][0], 1.0f);
  EXPECT_EQ(kStage.GetTextureTransform().m[3][3], 0.0f);

  ASSERT_TRUE(kStage.SetEffectTransform(3, kRotation, kTranslation, kInverseView, 0x103, false));
  EXPECT_EQ(kStage.GetTextureTransform().m[3][0], 1.0f);  // reflections keep the effect's own
  kStage.GetStageGroup().GetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, uiValue, bSave);
  EXPECT_EQ(uiValue, D3DTTFF_COUNT3);

  // Perspective projection takes the renderer's setting; without projection support no transform.
  ASSERT_TRUE(kStage.SetEffectTransform(1, kRotation, kTranslation, kInverseView, 0x103, false));
  kStage.GetStageGroup().GetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, uiValue, bSave);
  EXPECT_EQ(uiValue, 0x103u);
  EXPECT_TRUE(kStage.GetUsesTransform());
  ASSERT_TRUE(kStage.SetEffectTransform(1, kRotation, kTranslation, kInverseView, 0, false));
  EXPECT_FALSE(kStage.GetUsesTransform());
  EXPECT_FALSE(kStage.SetEffectTransform(5, kRotation, kTranslation, kInverseView, 0, false));
}

}  // namespace
