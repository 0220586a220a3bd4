/*
 * Checks how the renderer turns a skin's bones into matrices, which of them it sends to the
 * device, and when it leaves skinning to the device at all. The tests run against a simulated
 * Direct3D machine whose backend records calls and draws; they clear that record just before the
 * step under test and count what follows. Matrix layout is read straight from the skin instance's
 * memory, while the last two tests build a small skinned triangle and go through shader choice and
 * drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "platform/d3d9/D3D9Caps.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/render/tests/SkinTestScene.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace {

std::string g_kBoneMatrixMessages;
void CollectBoneMatrixMessage(const char* pcText) { g_kBoneMatrixMessages += pcText; }

// The triangle 0, 1, 2 skinned to bones at (b, 0, 0); each bone lists its
// (vertex, weight) pairs. Partitioned with all bones in one partition.
struct SkinnedTriangleScene {
  NiPointer<NiNode> m_spRoot = new NiNode;
  std::vector<NiPointer<NiNode>> m_kBones;
  NiPointer<NiTriShape> m_spShape;

  // Bone b is entry b of kWeights and sits at x = b. The inner lists hold the weights of a bone,
  // so a vertex bound to two bones appears in two lists.
  explicit SkinnedTriangleScene(const std::vector<std::vector<NiSkinData::VertexWeight>>& kWeights) {
    const uint32_t uiBones = static_cast<uint32_t>(kWeights.size());
    auto* pkRecords = new NiSkinData::BoneRecord[uiBones];
    std::vector<NiAVObject*> kBonePointers;
    for (uint32_t b = 0; b < uiBones; ++b) {
      pkRecords[b].m_kSkinToBone.MakeIdentity();
      pkRecords[b].m_usVerts = static_cast<uint16_t>(kWeights[b].size());
      pkRecords[b].m_pkBoneVertData = new NiSkinData::VertexWeight[kWeights[b].size()];
      std::copy(kWeights[b].begin(), kWeights[b].end(), pkRecords[b].m_pkBoneVertData);
      m_kBones.push_back(new NiNode);
      m_kBones.back()->SetTranslate(NiPoint3(float(b), 0.0f, 0.0f));
      m_kBones.back()->Update(0.0f);
      kBonePointers.push_back(m_kBones.back());
    }
    auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    auto* pkData = new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
    m_spShape = new NiTriShape(pkData);
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    auto* pkSkinData = new NiSkinData(uiBones, pkRecords, kIdentity, pkPositions);
    NiPointer<NiSkinPartition> spPartitions = new NiSkinPartition;
    // The bone count doubles as the limit of bones in a partition, which keeps the triangle in one
    // partition; the 2 after it limits the bones of a vertex.
    spPartitions->BuildPartitions(*pkData, *pkSkinData, static_cast<uint8_t>(uiBones), 2, false);
    auto* pkSkin = new NiSkinInstance(pkSkinData, m_spRoot, kBonePointers.data());
    pkSkin->SetSkinPartition(spPartitions);
    m_spShape->SetSkinInstance(pkSkin);
    m_spShape->UpdateProperties();
  }
};

class BoneMatrixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    m_kWorld.MakeIdentity();
  }
  // The renderer goes before Direct3D is shut down, and the machine is reset last so that changed
  // adapter caps do not reach the next test.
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
  rendertest::BoneMatrixScene kScene;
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
  // The layout is the same as in the first call, so the matrices calculated then are kept and bone
  // 2 still shows 3, not 9.
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, false, 4, false);
  EXPECT_EQ(kScene.Register(2, 3)[0], 3.0f);
  // Three transposed registers: the translation ends each register.
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, true, 3, false);
  // Another layout forces a new calculation within the same frame, which is why the moved bone now
  // shows 9. Three registers of four floats are 48 bytes a bone, against 64 for four registers.
  EXPECT_EQ(kScene.m_spSkin->GetBoneMatrixAllocSize(), 3u * 48u);
  EXPECT_EQ(kScene.Register(2, 0)[3], 9.0f);
  EXPECT_EQ(kScene.Register(2, 0)[0], 1.0f);

  EXPECT_TRUE(m_spRenderer->PurgeSkinInstance(kScene.m_spSkin));
  EXPECT_EQ(kScene.m_spSkin->GetBoneMatrices(), nullptr);
  EXPECT_EQ(kScene.m_spSkin->GetSkinToWorldWorldToSkin(), nullptr);
}

TEST_F(BoneMatrixTest, WorldSpaceBonesLeaveNothingForTheSkinToWorldMatrix) {
  // A geometry moved to (5, 7, 0): its bones at (b, 0, 0) in the world
  // already carry its vertices there, so the programs' skin-to-world step
  // must not move them a second time.
  rendertest::BoneMatrixScene kScene;
  NiTransform kMoved;
  kMoved.MakeIdentity();
  kMoved.m_Translate = NiPoint3(5.0f, 7.0f, 0.0f);
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, kMoved, true, 3, true);
  // The geometry's own move is not mixed in: x stays 3 rather than becoming 3 + 5 = 8 or 3 - 5 =
  // -2.
  EXPECT_EQ(kScene.Register(2, 0)[3], 3.0f);
  ASSERT_EQ(kScene.m_spSkin->GetSkinToWorldAllocSize(), 64u);
  const auto* pfSkinToWorld = static_cast<const float*>(kScene.m_spSkin->GetSkinToWorldWorldToSkin());
  // Elements 0, 5, 10 and 15 are the diagonal of a 4x4 matrix, so this expects the identity; the
  // index is printed on a failure.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pfSkinToWorld[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

TEST_F(BoneMatrixTest, PartitionBonesOutsideTheMatricesAreNotSent) {
  rendertest::BoneMatrixScene kScene;
  m_spRenderer->CalculateBoneMatrices(*kScene.m_spSkin, m_kWorld, false, 4, false);
  // The position in this array picks the world matrix, so the invalid bone in position 1 leaves a
  // gap and bone 0 keeps position 2 instead of moving up.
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

  // More than four bones: every one is sent, as world matrix i for the
  // partition's bone i (a shader of its own may blend them).
  uint16_t ausMany[5] = {0, 1, 2, 0, 1};
  kPartition.m_usBones = 5;
  kPartition.m_pusBones = ausMany;
  Log().Forget();
  m_spRenderer->SetSkinnedModelTransforms(*kScene.m_spSkin, kPartition, m_kWorld);
  EXPECT_EQ(Log().Count("SetTransform"), 5u);
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD + 4), 1u);
  kPartition.m_pusBones = nullptr;
}

// On a device that blends too few matrices for hardware skinning of its
// own, the shader decides: one whose passes run vertex programs skins in
// hardware, the fixed-function default shader does not.
TEST_F(BoneMatrixTest, WithoutBlendMatricesTheShaderDecidesHardwareSkinning) {
  // The fixture's renderer is replaced because the lower blend limit has to be in place when a
  // renderer is created; the limit is set after the reset so that the reset cannot undo it.
  m_spRenderer = nullptr;
  NiDX9RendererLibraryInit();
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
  D3D9Machine::Get().m_kAdapters[0].kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x300, 0x300);
  D3D9Machine::Get().m_kAdapters[0].kHalCaps.MaxVertexBlendMatrices = 2;
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = 32;
  kParams.uiHeight = 32;
  m_spRenderer = NiDX9Renderer::Create(kParams);
  ASSERT_NE(m_spRenderer, nullptr);
  ASSERT_EQ(m_spRenderer->GetFlags() & NiRenderer::CAPS_HARDWARESKINNING, 0u);

  {
    // Vertices 0 and 1 follow one bone each and vertex 2 is split 0.5 and 0.5 between both, so a
    // vertex needs at most two bones.
    SkinnedTriangleScene kScene({{{0, 1.0f}, {2, 0.5f}}, {{1, 1.0f}, {2, 0.5f}}});
    NiPointer<NiD3DShader> spFixed = new NiD3DShader;
    spFixed->AppendPass(new NiD3DPass);
    EXPECT_FALSE(m_spRenderer->IsHardwareSkinned(kScene.m_spShape, spFixed));

    const char acText[] = "vs_3_0\n";
    NiPointer<NiD3DVertexShader> spProgram = NiD3DShaderProgramFactory::GetInstance()->CreateVertexShaderFromBuffer(
        acText, sizeof(acText) - 1, "vsh", "SkinningProgram", nullptr, nullptr, nullptr, 0, false);
    ASSERT_NE(spProgram, nullptr);
    NiPointer<NiD3DShader> spSkinning = new NiD3DShader;
    NiPointer<NiD3DPass> spPass = new NiD3DPass;
    spPass->SetVertexShader(spProgram);
    spSkinning->AppendPass(spPass);
    EXPECT_TRUE(m_spRenderer->IsHardwareSkinned(kScene.m_spShape, spSkinning));
    // Without a skin, or with the data packed whole, nothing is skinned by
    // the device.
    NiPointer<NiTriShape> spPlain = new NiTriShape(new NiTriShapeData(
        3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
    EXPECT_FALSE(m_spRenderer->IsHardwareSkinned(spPlain, spSkinning));
  }
  // The block above has ended, so the test's references to the scene and shaders are gone before
  // the renderer, and the renderer goes before the library; TearDown then finds a null pointer.
  m_spRenderer = nullptr;
  NiDX9RendererLibraryShutdown();
}

TEST_F(BoneMatrixTest, SkinnedPartitionsDrawWithTheirBonesAndTooManyBonesAreSkipped) {
  SkinnedTriangleScene kTwo({{{0, 1.0f}, {2, 0.5f}}, {{1, 1.0f}, {2, 0.5f}}});
  ASSERT_EQ(kTwo.m_spShape->GetSkinInstance()->GetSkinPartition()->GetPartitionCount(), 1u);
  ASSERT_TRUE(m_spRenderer->IsHardwareSkinned(kTwo.m_spShape));
  // Vertex 0 uses bones 0 and 1, vertex 1 bones 2 and 3, vertex 2 bone 4. No vertex exceeds two
  // bones, so it is the partition's total of five that keeps it from being drawn.
  SkinnedTriangleScene kFive({{{0, 0.5f}}, {{0, 0.5f}}, {{1, 0.5f}}, {{1, 0.5f}}, {{2, 1.0f}}});

  g_kBoneMatrixMessages.clear();
  NiSetMessageCallback(&CollectBoneMatrixMessage);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  // Cleared after the frame and the render target are set up, so that the counts below hold the
  // drawing calls alone.
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->RenderTriShape(kTwo.m_spShape));
  ASSERT_EQ(Log().Draws().size(), 1u);
  // The format has room for three weights while the blend state uses one; the second bone's weight
  // is what is left to 1, for vertex 2: 1 - 0.5 = 0.5.
  EXPECT_EQ(Log().Draws()[0].uiFVF & D3DFVF_POSITION_MASK, D3DFVF_XYZB3);
  EXPECT_EQ(Log().Draws()[0].auiRenderStates[D3DRS_VERTEXBLEND], 1u);  // two bones a vertex: one weight
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD), 1u);
  EXPECT_EQ(Log().Count("SetTransform", D3DTS_WORLD + 1), 1u);
  // Five bones are more than the device blends: not drawn by the default shader.
  ASSERT_TRUE(m_spRenderer->RenderTriShape(kFive.m_spShape));
  NiSetMessageCallback(nullptr);
  // Skipping is not an error for the caller: RenderTriShape returned true, the draw count stays at
  // 1 and the message is the sign of it.
  EXPECT_EQ(Log().Draws().size(), 1u);
  EXPECT_NE(g_kBoneMatrixMessages.find("Cannot render partition with 5 bones without a shader!"), std::string::npos);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

}  // namespace
