/*
 * Checks that a vertex declaration decides how geometry is spread over vertex streams, both when
 * it is packed directly and when it is queued for the next frame. Each test builds a triangle with
 * positions and normals, declares one stream for each, and reads single floats back from the
 * stream regions. In the first test the data joins a geometry group before packing; in the second,
 * the default shader supplies the declaration and BeginFrame does the packing. Each test also
 * shuts Direct3D down and resets the simulated machine, since there is no fixture to do it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/NiD3DShader.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

namespace {

// The float at a byte offset of a stream's region.
float DeclaredRegionFloat(const NiDX9VertexRegion& kRegion, uint32_t uiOffset) {
  // The offset counts from the start of the region, not of the buffer, since several regions may
  // share one buffer. Copying the bytes avoids reading a float through a byte pointer.
  float fValue = 0.0f;
  std::memcpy(&fValue, kRegion.pkBuffer->Data() + kRegion.uiOffset + uiOffset, 4);
  return fValue;
}

TEST(DeclaredPackingTest, GeometryIsPackedStreamByStreamThroughTheDeclaration) {
  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(spRenderer, nullptr);
  auto* pkPositions = new NiPoint3[3]{NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), NiPoint3(7, 8, 9)};
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0)};
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(3, pkPositions, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spRenderer->GetGeometryGroupManager()->AddObjectToGroup(
      spRenderer->GetGeometryGroupManager()->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), spData);

  // Positions alone in stream 0, normals in stream 1.
  NiPointer<NiDX9VertexDeclaration> spDeclaration = NiDX9VertexDeclaration::Create(spRenderer, 1, 2);
  ASSERT_TRUE(spDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0));
  ASSERT_TRUE(spDeclaration->SetEntryByInput(0, 1, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL, 2, 1));
  ASSERT_TRUE(spRenderer->PackGeometry(spData, nullptr, spDeclaration, true));
  auto* pkBuffers = static_cast<NiGeometryBufferData*>(spData->GetRendererData());
  ASSERT_EQ(pkBuffers->GetStreamCount(), 2u);
  // Three floats a vertex in each stream: nothing of the normal is left in stream 0 and nothing of
  // the position in stream 1.
  EXPECT_EQ(pkBuffers->GetStride(0), 12u);
  EXPECT_EQ(pkBuffers->GetStride(1), 12u);
  EXPECT_EQ(DeclaredRegionFloat(*pkBuffers->GetRegion(0), 12 + 4), 5.0f);  // y of vertex 1
  EXPECT_EQ(DeclaredRegionFloat(*pkBuffers->GetRegion(1), 12 + 4), 1.0f);  // y of normal 1
  EXPECT_EQ(DeclaredRegionFloat(*pkBuffers->GetRegion(1), 24), 1.0f);      // x of normal 2
  // Indices are packed by the same call, whatever the number of streams.
  EXPECT_NE(pkBuffers->GetIndexBuffer(), nullptr);

  // Without a declaration: one stream in the fixed layout (position, normal, one set).
  NiPointer<NiTriShapeData> spPlain = new NiTriShapeData(3, new NiPoint3[3], new NiPoint3[3], nullptr, nullptr, 0, 0,
                                                         1, new uint16_t[3]{0, 1, 2});
  spRenderer->GetGeometryGroupManager()->AddObjectToGroup(
      spRenderer->GetGeometryGroupManager()->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), spPlain);
  ASSERT_TRUE(spRenderer->PackGeometry(spPlain, nullptr, nullptr, true));
  auto* pkPlainBuffers = static_cast<NiGeometryBufferData*>(spPlain->GetRendererData());
  EXPECT_EQ(pkPlainBuffers->GetStreamCount(), 1u);
  // 12 + 12 + 8. The data has no texture coordinates, yet the fixed layout keeps room for one set.
  EXPECT_EQ(pkPlainBuffers->GetStride(0), 32u);

  // Everything made with the renderer is let go before the renderer itself, then Direct3D is shut
  // down, and last the machine is reset for the next test.
  spData = nullptr;
  spPlain = nullptr;
  spDeclaration = nullptr;
  spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

TEST(DeclaredPackingTest, PrecachedGeometryIsPackedThroughItsShadersDeclaration) {
  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(spRenderer, nullptr);
  {
    // The inner block ends the life of the shape and the declaration before the renderer is
    // released below.
    auto* pkPositions = new NiPoint3[3]{NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), NiPoint3(7, 8, 9)};
    auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0)};
    NiPointer<NiTriShape> spShape = new NiTriShape(
        new NiTriShapeData(3, pkPositions, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
    // Static data may drop its arrays once they are packed. Keeping just the positions lets the
    // test tell the two cases apart: afterwards the vertices remain and the normals are null.
    spShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
    spShape->GetModelData()->SetKeepFlags(NiGeometryData::KEEP_POSITIONS);
    NiPointer<NiDX9VertexDeclaration> spDeclaration = NiDX9VertexDeclaration::Create(spRenderer, 1, 2);
    ASSERT_TRUE(spDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0));
    ASSERT_TRUE(spDeclaration->SetEntryByInput(0, 1, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL, 2, 1));
    // The shape has no shader of its own: the default shader, declared here.
    NiD3DShader* pkShader = spRenderer->GetDefaultShader();
    // The default shader belongs to the renderer and is shared by shapes without a shader, so the
    // declaration is taken off again at the end of the block.
    pkShader->SetDeclaration(spDeclaration);
    spShape->UpdateProperties();

    // Queues the work without packing it; the queue empties in BeginFrame below.
    ASSERT_TRUE(spRenderer->PrecacheGeometry(spShape, 0, 0));
    EXPECT_EQ(spRenderer->GetPrecacheQueueSize(), 2u);  // one entry per stream
    ASSERT_TRUE(spRenderer->BeginFrame());
    EXPECT_EQ(spRenderer->GetPrecacheQueueSize(), 0u);
    auto* pkBuffers = static_cast<NiGeometryBufferData*>(spShape->GetModelData()->GetRendererData());
    ASSERT_EQ(pkBuffers->GetStreamCount(), 2u);
    // Vertex 2 starts at byte 24, and z lies 8 bytes further on.
    EXPECT_EQ(DeclaredRegionFloat(*pkBuffers->GetRegion(0), 24 + 8), 9.0f);  // z of vertex 2
    EXPECT_EQ(DeclaredRegionFloat(*pkBuffers->GetRegion(1), 24), 1.0f);      // x of normal 2
    EXPECT_NE(pkBuffers->GetIndexBuffer(), nullptr);
    // Both streams were packed before the normals went.
    EXPECT_NE(spShape->GetModelData()->GetVertices(), nullptr);
    // Had the normals gone after the first stream, stream 1 would have had nothing to pack; its
    // value above shows that the arrays are dropped after the last stream.
    EXPECT_EQ(spShape->GetModelData()->GetNormals(), nullptr);
    spRenderer->EndFrame();
    pkShader->SetDeclaration(nullptr);
  }
  spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

}  // namespace
