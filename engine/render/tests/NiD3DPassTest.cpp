/*
 * Checks how render passes hold texture stages, how both are recycled through pools, and how a
 * stage turns clamp, filter and effect settings into stage and sampler states. A pass tells a
 * stage its index and keeps it alive, so letting go of a pass can send its stage back too. The
 * texture limits are static, so the fixture sets small ones and puts larger ones back. The pass
 * pool is static as well and lives across tests, so its growth is measured from the capacity
 * found.
 */
#include "engine/render/NiD3DPass.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

namespace {

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override { NiD3DPass::SetTextureLimits(4, 4, 8); }
  void TearDown() override { NiD3DPass::SetTextureLimits(8, 8, 16); }
};

// The stage count is one past the highest occupied index. Clearing stage 1 lowers it from 2 to 1,
// but GetStagesSet still gives 2, so the two numbers are not interchangeable.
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
  // With the third limit at 8, index 8 is the first one out of range: the call returns 1 where
  // success is 0, and nothing is stored.
  EXPECT_EQ(spPass->SetStage(8, spSecond), 1u);
  EXPECT_EQ(spPass->GetStage(8), nullptr);
  spPass->ReleaseStages();
  EXPECT_EQ(spPass->GetStageCount(), 0u);
}

// Four stages fill the limit of 4, so adding none is allowed and adding one is not. With one
// cleared there is room again, and the two arguments are checked apart: raising only the second
// from 1 to 2 is refused.
TEST_F(PassTest, AddingStagesStaysWithinTheLimits) {
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  for (uint32_t i = 0; i < 4; ++i) spPass->SetStage(i, new NiD3DTextureStage);
  EXPECT_TRUE(spPass->CanAddStages(0, 0));
  EXPECT_FALSE(spPass->CanAddStages(1, 0));
  spPass->SetStage(3, nullptr);
  EXPECT_TRUE(spPass->CanAddStages(1, 1));
  EXPECT_FALSE(spPass->CanAddStages(1, 2));
}

// Pooled passes and stages go back to their pools emptied when their last
// reference goes; the next taker gets the same object, as a new one.
TEST_F(PassTest, PooledPassesAndStagesComeBackEmpty) {
  const char acFile[] = "Water.vsh";
  // The raw pointers are kept only to compare addresses later; the smart pointers in the block
  // below take the first references.
  NiD3DPass* pkPass = NiD3DPass::CreateNewPass();
  ASSERT_TRUE(pkPass->IsPooled());
  NiD3DTextureStage* pkStage = NiD3DTextureStage::CreateNewStage();
  ASSERT_TRUE(pkStage->IsPooled());
  {
    NiPointer<NiD3DPass> spPass = pkPass;
    NiPointer<NiD3DTextureStage> spStage = pkStage;
    spStage->SetTextureSource(3);
    spStage->SetObjectTextureFlags(0x0502);
    spStage->SetClampMode(1);
    spStage->SetTextureTransform(D3DMATRIX{}, NiD3DTextureStage::TRANSFORM_OWN_MATRIX | 2);
    spStage->SetGlobalTextureTransform(NiFixedString("WaterMatrix"), 1);
    // The pass now holds the stage as well. When the block ends spStage goes first, but the stage
    // returns to its pool only when spPass goes and the pass lets go of slot 2.
    spPass->SetStage(2, spStage);
    spPass->GetRenderStateGroup().SetRenderState(7, 1, true);
    spPass->SetSoftwareVertexProcessing(true);
    spPass->GetVertexProgramFile().kFileName = acFile;
    spPass->GetPixelProgramFile().kEntryPoint = "Main";
  }
  NiPointer<NiD3DPass> spAgain = NiD3DPass::CreateNewPass();
  EXPECT_EQ(spAgain, pkPass);
  EXPECT_EQ(spAgain->GetStageCount(), 0u);
  EXPECT_EQ(spAgain->GetStagesSet(), 0u);
  EXPECT_EQ(spAgain->GetStagesWithTextures(), 0u);
  // FindRenderStateGroup can answer that there is no group, so it shows that the state set above
  // went away with the group itself.
  EXPECT_EQ(spAgain->FindRenderStateGroup(), nullptr);
  EXPECT_FALSE(spAgain->GetSoftwareVertexProcessing());
  EXPECT_TRUE(spAgain->GetVertexProgramFile().kFileName.empty());
  EXPECT_TRUE(spAgain->GetPixelProgramFile().kEntryPoint.empty());
  EXPECT_EQ(spAgain->GetVertexShader(), nullptr);
  EXPECT_EQ(spAgain->GetPixelConstantMap(), nullptr);
  NiPointer<NiD3DTextureStage> spStageAgain = NiD3DTextureStage::CreateNewStage();
  EXPECT_EQ(spStageAgain, pkStage);
  EXPECT_EQ(spStageAgain->GetTextureSource(), 0u);
  EXPECT_EQ(spStageAgain->GetObjectTextureFlags(), 0u);
  EXPECT_EQ(spStageAgain->GetTransformWord(), 0u);
  EXPECT_FALSE(spStageAgain->GetUsesTransform());
  EXPECT_FALSE(spStageAgain->GetGlobalTransformName().Exists());
  EXPECT_EQ(spStageAgain->GetTexture(), nullptr);
  uint32_t uiValue = 0;
  bool bSave = false;
  // Sampler state 0 is one that SetClampMode writes, so a false here shows that the clamp mode set
  // before recycling is gone.
  EXPECT_FALSE(spStageAgain->GetStageGroup().GetSamplerState(0, uiValue, bSave));

  // A pass made with new is not pooled.
  NiPointer<NiD3DPass> spPlain = new NiD3DPass;
  EXPECT_FALSE(spPlain->IsPooled());
}

// Each new block of the pass pool holds twice the last; the pool frees its
// blocks only once every pass is back.
TEST_F(PassTest, ThePassPoolDoublesItsBlocksAndIsFreedWhenAllAreBack) {
  // Holding every pass keeps it from going back to the pool, which forces the pool to grow.
  std::vector<NiPointer<NiD3DPass>> kTaken;
  kTaken.push_back(NiD3DPass::CreateNewPass());
  // Earlier tests may have grown the pool already, so the starting capacity is read and not
  // assumed to be 8.
  const size_t stCapacity = NiD3DPass::GetPoolCapacity();
  ASSERT_GE(stCapacity, 8u);
  while (NiD3DPass::GetPoolCapacity() == stCapacity) kTaken.push_back(NiD3DPass::CreateNewPass());
  // Blocks of 8, 16, 32 ... hold 8 x (2^k - 1) passes.
  EXPECT_EQ(NiD3DPass::GetPoolCapacity(), 2 * stCapacity + 8);
  // With passes still taken, the release is refused and the capacity stays as it was.
  EXPECT_FALSE(NiD3DPass::ReleasePool());
  EXPECT_EQ(NiD3DPass::GetPoolCapacity(), 2 * stCapacity + 8);
  kTaken.clear();
  EXPECT_EQ(NiD3DPass::GetPoolFreeCount(), NiD3DPass::GetPoolCapacity());
  EXPECT_TRUE(NiD3DPass::ReleasePool());
  EXPECT_EQ(NiD3DPass::GetPoolCapacity(), 0u);
  NiPointer<NiD3DPass> spFirst = NiD3DPass::CreateNewPass();
  // After a full release, growth starts over with the smallest block.
  EXPECT_EQ(NiD3DPass::GetPoolCapacity(), 8u);
}

// Clamp mode 1 gives the two directions different values: state 0 holds 3 and state 1 holds 1. The
// save flag starts as true so that the false read back must come from the call.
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

// The first argument picks the generation type, and that decides which matrix is built and which
// transform flags are used. Types 0, 1 and 3 are accepted, and 5 is refused with false.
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

  // Position coordinates arrive in camera space, so the inverse view is applied before the
  // effect's own translation: 10 + 1 gives the 11 checked below. The last argument comes back as
  // the save flag.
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
  // The 0x103 passed in is not used for this type; the flags are a plain count of three.
  EXPECT_EQ(uiValue, D3DTTFF_COUNT3);

  // Perspective projection takes the renderer's setting; without projection support no transform.
  ASSERT_TRUE(kStage.SetEffectTransform(1, kRotation, kTranslation, kInverseView, 0x103, false));
  kStage.GetStageGroup().GetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, uiValue, bSave);
  EXPECT_EQ(uiValue, 0x103u);
  EXPECT_TRUE(kStage.GetUsesTransform());
  // Flags of 0 still succeed, but the stage is left without a transform.
  ASSERT_TRUE(kStage.SetEffectTransform(1, kRotation, kTranslation, kInverseView, 0, false));
  EXPECT_FALSE(kStage.GetUsesTransform());
  EXPECT_FALSE(kStage.SetEffectTransform(5, kRotation, kTranslation, kInverseView, 0, false));
}

}  // namespace
