#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace {

// Bone b sits at (b + 1, 0, 0); skin-to-bone is the identity.
struct BoneMatrixScene {
  NiPointer<NiNode> m_spRoot = new NiNode;
  NiPointer<NiNode> m_aspBones[3] = {new NiNode, new NiNode, new NiNode};
  NiPointer<NiSkinInstance> m_spSkin;

  BoneMatrixScene() {
    auto* pkRecords = new NiSkinData::BoneRecord[3];
    NiAVObject* apkBones[3];
    for (uint32_t b = 0; b < 3; ++b) {
      pkRecords[b].m_kSkinToBone.MakeIdentity();
      m_aspBones[b]->SetTranslate(NiPoint3(float(b + 1), 0.0f, 0.0f));
      m_aspBones[b]->Update(0.0f);
      apkBones[b] = m_aspBones[b];
    }
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    NiPoint3 akVertices[1];
    m_spSkin = new NiSkinInstance(new NiSkinData(3, pkRecords, kIdentity, akVertices), m_spRoot, apkBones);
  }
  const float* Register(uint32_t uiBone, uint32_t uiRegister) const {
    const auto* pfMatrices = static_cast<const float*>(m_spSkin->GetBoneMatrices());
    return pfMatrices + (uiBone * m_spSkin->GetBoneMatrixRegisters() + uiRegister) * 4;
  }
};

class BoneMatrixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    m_kWorld.MakeIdentity();
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  D3D9RecordingBackend& Log() {
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiTransform m_kWorld;
};

TEST_F(BoneMatrixTest, MatricesAreLaidOutPerBoneOncePerFrame) {
  BoneMatrixScene kScene;
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, false, 4, true);
  ASSERT_NE(kScene.m_spSkin->GetBoneMatrices(), nullptr);
  EXPECT_EQ(kScene.m_spSkin->GetBoneMatrixAllocSize(), 3u * 64u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(kScene.m_spSkin->GetBoneMatrices()) % 16, 0u);
  // Rows: the translation is the fourth register, (x, 0, 0, 1).
  EXPECT_EQ(kScene.Register(2, 3)[0], 3.0f);
  EXPECT_EQ(kScene.Register(2, 3)[3], 1.0f);
  EXPECT_NE(kScene.m_spSkin->GetSkinToWorldWorldToSkin(), nullptr);

  // Moved bones are not seen again within the frame.
  kScene.m_aspBones[2]->SetTranslate(NiPoint3(9.0f, 0.0f, 0.0f));
  kScene.m_aspBones[2]->Update(0.0f);
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, false, 4, false);
  EXPECT_EQ(kScene.Register(2, 3)[0], 3.0f);
  // Three transposed registers: the translation ends each register.
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, true, 3, false);
  EXPECT_EQ(kScene.m_spSkin->GetBoneMatrixAllocSize(), 3u * 48u);
  EXPECT_EQ(kScene.Register(2, 0)[3], 9.0f);
  EXPECT_EQ(kScene.Register(2, 0)[0], 1.0f);

  EXPECT_TRUE(m_spRenderer->PurgeSkinInstance(kScene.m_spSkin));
  EXPECT_EQ(kScene.m_spSkin->GetBoneMatrices(), nullptr);
  EXPECT_EQ(kScene.m_spSkin->GetSkinToWorldWorldToSkin(), nullptr);
}

TEST_F(BoneMatrixTest, PartitionBonesOutsideTheMatricesAreNotSent) {
  BoneMatrixScene kScene;
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, false, 4, false);
  uint16_t ausBones[3] = {2, 7, 0};  // 7: no such bone
  NiSkinPartition::Partition kPartition;
  kPartition.m_usBones = 3;
  kPartition.m_pusBones = ausBones;
  Log().Forget();
  m_spRenderer->SetSkinnedModelTransforms(*kScene.m_spSkin, kPartition, m_kWorld);
  EXPECT_EQ(Log().Count("SetTransform"), 2u);
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD), 1u);      // bone 2
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD + 2), 1u);  // bone 0
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD + 1), 0u);
  kPartition.m_pusBones = nullptr;  // the partition does not own the test's array

  // More than four bones: none are sent.
  uint16_t ausMany[5] = {0, 1, 2, 0, 1};
  kPartition.m_usBones = 5;
  kPartition.m_pusBones = ausMany;
  Log().Forget();
  m_spRenderer->SetSkinnedModelTransforms(*kScene.m_spSkin, kPartition, m_kWorld);
  EXPECT_EQ(Log().Count("SetTransform"), 0u);
  kPartition.m_pusBones = nullptr;
}

}  // namespace
