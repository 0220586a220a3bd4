/*
 * Checks skinning on the processor by comparing vertices worked out by hand with the bytes of
 * recorded draws or of a plain buffer. ProcessorSkinScene supplies the skinned triangle, and the
 * fixture owns the renderer whose backend records the draws. One test runs whole frames through
 * DrawInFrame and moves a bone between them; the other calls a vertex declaration's PackVertices
 * directly. Both depend on a bone's Update following each change to its transform, before the skin
 * is used.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/d3d9/D3D9RecordingBackend.h"

namespace {

// The triangle (0,0,0), (1,0,0), (0,1,0), normals +z, without partitions:
// vertex 0 on bone 0, vertex 1 half on each, vertex 2 on bone 1. Bone 0
// sits at (0, 0, 2), bone 1 at (0, 0, 4); skin-to-bone and root are the
// identity, so a skinned position is the weighted sum of bone x vertex.
struct ProcessorSkinScene {
  NiPointer<NiNode> m_spRoot = new NiNode;
  NiPointer<NiNode> m_aspBones[2] = {new NiNode, new NiNode};
  NiPointer<NiTriShape> m_spShape;

  ProcessorSkinScene() {
    auto* pkRecords = new NiSkinData::BoneRecord[2];
    // Weights are listed by bone as {vertex, weight}. Vertex 1 stands in both lists with 0.5, so
    // the weights of each vertex add up to 1.
    const NiSkinData::VertexWeight akBone0[] = {{0, 1.0f}, {1, 0.5f}};
    const NiSkinData::VertexWeight akBone1[] = {{1, 0.5f}, {2, 1.0f}};
    const NiSkinData::VertexWeight* apkWeights[2] = {akBone0, akBone1};
    NiAVObject* apkBones[2];
    for (uint32_t b = 0; b < 2; ++b) {
      pkRecords[b].m_kSkinToBone.MakeIdentity();
      pkRecords[b].m_usVerts = 2;
      // The record holds a pointer, so the weights go into a heap array that outlives this
      // constructor's local ones. m_usVerts must match the array's length.
      pkRecords[b].m_pkBoneVertData = new NiSkinData::VertexWeight[2]{apkWeights[b][0], apkWeights[b][1]};
      m_aspBones[b]->SetTranslate(NiPoint3(0.0f, 0.0f, 2.0f + 2.0f * float(b)));
      m_aspBones[b]->Update(0.0f);
      apkBones[b] = m_aspBones[b];
    }
    auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)};
    auto* pkData = new NiTriShapeData(3, pkPositions, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
    m_spShape = new NiTriShape(pkData);
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    m_spShape->SetSkinInstance(
        new NiSkinInstance(new NiSkinData(2, pkRecords, kIdentity, pkPositions), m_spRoot, apkBones));
    m_spShape->UpdateProperties();
  }
};

// Three floats at a byte offset of packed vertices.
NiPoint3 ProcessorSkinFloat3(const std::vector<uint8_t>& kBytes, size_t uiOffset) {
  // Copied with memcpy because packed bytes are not float objects. Nothing checks the range here:
  // the caller must have 12 bytes left at uiOffset.
  float afValues[3];
  std::memcpy(afValues, kBytes.data() + uiOffset, sizeof(afValues));
  return NiPoint3(afValues[0], afValues[1], afValues[2]);
}

void ExpectProcessorSkinPoint(const NiPoint3& kActual, const NiPoint3& kExpected, const char* pcWhat) {
  EXPECT_NEAR(kActual.x, kExpected.x, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.y, kExpected.y, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.z, kExpected.z, 1e-5f) << pcWhat;
}

class SoftwareSkinningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_spRenderer
    // without a null check.
    ASSERT_NE(m_spRenderer, nullptr);
  }
  void TearDown() override {
    // The renderer's reference is dropped while Direct3D and the machine are still up; only then
    // are those two taken down.
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  D3D9RecordingBackend& Log() {
    // The static_cast is not checked at run time. It relies on rendertest::CreateRenderer making a
    // device that runs on the recording backend.
    return static_cast<D3D9RecordingBackend&>(m_spRenderer->GetD3DDevice()->Backend());
  }
  // Draws the shape in a frame of its own; the vertices of its draw.
  std::vector<uint8_t> DrawInFrame(NiTriShape* pkShape, uint32_t uiTimes = 1) {
    EXPECT_TRUE(m_spRenderer->BeginFrame());
    EXPECT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
    // Forgetting here, after the frame and target are begun, leaves exactly the shape's draws in
    // the log. The log is kept after the frame, so tests can go on to count them.
    Log().Forget();
    for (uint32_t i = 0; i < uiTimes; ++i) EXPECT_TRUE(m_spRenderer->RenderTriShape(pkShape));
    // Copies the vertices of the last draw. Without any draw the result is empty, and the caller's
    // size check fails before anything is read out of range.
    std::vector<uint8_t> kVertices = Log().Draws().empty() ? std::vector<uint8_t>() : Log().Draws().back().kVertices;
    m_spRenderer->EndUsingRenderTargetGroup();
    m_spRenderer->EndFrame();
    m_spRenderer->DisplayFrame();
    return kVertices;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
};

TEST_F(SoftwareSkinningTest, UnpartitionedSkinsAreSkinnedOnTheProcessorEveryFrame) {
  ProcessorSkinScene kScene;
  // The premise of the test: were the shape skinned by the hardware, its vertices would reach the
  // device unskinned.
  ASSERT_FALSE(m_spRenderer->IsHardwareSkinned(kScene.m_spShape));
  std::vector<uint8_t> kVertices = DrawInFrame(kScene.m_spShape);
  ASSERT_EQ(Log().Draws().size(), 1u);
  // Position, normal and one texture set: 32 bytes a vertex.
  EXPECT_EQ(Log().Draws()[0].uiFVF, D3DFVF_XYZ | D3DFVF_NORMAL | (1u << D3DFVF_TEXCOUNT_SHIFT));
  ASSERT_GE(kVertices.size(), 3u * 32u);
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 0), NiPoint3(0, 0, 2), "vertex 0");
  // Vertex 1 is 0.5 x (1, 0, 2) + 0.5 x (1, 0, 4) = (1, 0, 3).
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 32), NiPoint3(1, 0, 3), "vertex 1");
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 64), NiPoint3(0, 1, 4), "vertex 2");
  // The normal follows the 12 bytes of the position, so that of vertex 2 is at 64 + 12 = 76. It
  // keeps its length and direction because a bone's translation must not touch normals.
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 64 + 12), NiPoint3(0, 0, 1), "normal 2");

  // Bone 1 turns a quarter about x and moves to (0, 0, 6): vertex 2 and
  // its normal follow in the next frame, though the data is static.
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutX(1.5707964f);
  kScene.m_aspBones[1]->SetRotate(kTurn);
  kScene.m_aspBones[1]->SetTranslate(NiPoint3(0, 0, 6));
  kScene.m_aspBones[1]->Update(0.0f);
  kVertices = DrawInFrame(kScene.m_spShape, 2);
  ASSERT_EQ(Log().Draws().size(), 2u);
  // Still z = 2 and not 4: each frame skins from the bind pose, not from the previous frame's
  // result.
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 0), NiPoint3(0, 0, 2), "vertex 0 again");
  // The expected point uses kTurn itself, so the check does not depend on which way the matrix
  // turns. The bone rotates first and translates afterwards.
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 64), kTurn * NiPoint3(0, 1, 0) + NiPoint3(0, 0, 6),
                           "turned vertex 2");
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kVertices, 64 + 12), kTurn * NiPoint3(0, 0, 1), "turned normal 2");
  // Both draws of the frame read the same skinned vertices.
  EXPECT_EQ(Log().Draws()[0].kVertices, Log().Draws()[1].kVertices);
}

TEST_F(SoftwareSkinningTest, DeclaredStreamsTakeSkinnedPositionsAndNormals) {
  ProcessorSkinScene kScene;
  DrawInFrame(kScene.m_spShape);  // joins a group: buffer data exists
  NiPointer<NiDX9VertexDeclaration> spDeclaration = NiDX9VertexDeclaration::Create(m_spRenderer, 2, 1);
  ASSERT_TRUE(spDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL, 2, 0));
  ASSERT_TRUE(spDeclaration->SetEntryByInput(1, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0));
  // Two entries of three floats make 24 bytes, so vertex 1 starts at 24 and its position, after
  // the normal, at 36.
  ASSERT_EQ(spDeclaration->StreamStride(0), 24u);
  // The fill is far from any expected coordinate, so a value that was never written fails the
  // checks.
  std::vector<uint8_t> kLocked(3 * 24, 0xEE);
  NiGeometryData& kData = *kScene.m_spShape->GetModelData();
  spDeclaration->PackVertices(kData, kScene.m_spShape->GetSkinInstance(), nullptr,
                              NiDX9VertexBufferManager::REPACK_ALL, nullptr, 0, kLocked.data());
  // Normal first, then position, as declared.
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kLocked, 0), NiPoint3(0, 0, 1), "normal 0");
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kLocked, 12), NiPoint3(0, 0, 2), "position 0");
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kLocked, 24 + 12), NiPoint3(1, 0, 3), "position 1");

  // Without the skin the bind pose is copied.
  spDeclaration->PackVertices(kData, nullptr, nullptr, NiDX9VertexBufferManager::REPACK_ALL, nullptr, 0,
                              kLocked.data());
  // The first packing left (1, 0, 3) at this offset. Reading z = 0 shows that the second one wrote
  // it again and that skinning left the model's own positions unchanged.
  ExpectProcessorSkinPoint(ProcessorSkinFloat3(kLocked, 24 + 12), NiPoint3(1, 0, 0), "bind position 1");
}

}  // namespace
