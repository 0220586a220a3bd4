/*
 * Checks how a vertex declaration turns a grid of entries and streams into Direct3D 9 elements,
 * strides and a device handle. Entries are set by input number, and asking for the handle or
 * stream stride shows the resulting layout. The handle is kept while the grid stays the same and
 * is null when the grid is empty. The later tests need no device: they check the static mapping
 * from Direct3D usages to the engine's input numbers.
 */
#include "engine/render/NiDX9VertexDeclaration.h"

#include <gtest/gtest.h>

#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiGeometryData.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

namespace {

class VertexDeclarationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(16, 16);
    ASSERT_NE(m_spRenderer, nullptr);
  }
  void TearDown() override {
    // The declaration was created from the renderer, so it is released first, and Direct3D is shut
    // down last.
    m_spDeclaration = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  // The fixture holds the reference, so the returned pointer lasts until the next Make or the
  // teardown.
  NiDX9VertexDeclaration* Make(uint32_t uiEntries, uint32_t uiStreams) {
    m_spDeclaration = NiDX9VertexDeclaration::Create(m_spRenderer, uiEntries, uiStreams);
    return m_spDeclaration;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiDX9VertexDeclaration> m_spDeclaration;
};

TEST_F(VertexDeclarationTest, EmptyDeclarationsHaveNoHandle) {
  NiDX9VertexDeclaration* pkDeclaration = Make(3, 1);
  ASSERT_NE(pkDeclaration, nullptr);
  EXPECT_EQ(pkDeclaration->VertexDeclaration(), nullptr);
  EXPECT_EQ(pkDeclaration->StreamStride(0), 0u);
  // Stream 1 is past the single stream asked for. Its stride is 0, the same as for an empty
  // stream.
  EXPECT_EQ(pkDeclaration->StreamStride(1), 0u);
  // Direct3D 9 has at most sixteen streams, and a request for seventeen gives null.
  EXPECT_EQ(NiDX9VertexDeclaration::Create(m_spRenderer, 1, 17), nullptr);
}

TEST_F(VertexDeclarationTest, FilledSlotsAreLaidOutWithoutGaps) {
  NiDX9VertexDeclaration* pkDeclaration = Make(3, 2);
  // Slot 2 of stream 1 only: offset 0, stream number 1.
  ASSERT_TRUE(pkDeclaration->SetEntryByInput(2, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL, 2, 1));
  // Slot 0 is filled after slot 2, yet comes first: elements follow slot order, not call order.
  // The weights take 12 bytes at offset 0, the normal 12 at offset 12, and empty slot 1 takes
  // none, so the stride is 24.
  ASSERT_TRUE(pkDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDWEIGHT, 3, 1));
  ASSERT_NE(pkDeclaration->VertexDeclaration(), nullptr);
  const auto& kElements = pkDeclaration->GetElements();
  // Two filled slots and the closing element, recognised by stream 0xFF.
  ASSERT_EQ(kElements.size(), 3u);
  EXPECT_EQ(kElements[0].Stream, 1);
  EXPECT_EQ(kElements[0].Usage, 1);
  EXPECT_EQ(kElements[0].Type, 2);  // blend weights are three floats whatever was asked
  EXPECT_EQ(kElements[1].Offset, 12);
  EXPECT_EQ(kElements[1].Usage, 3);
  EXPECT_EQ(kElements[2].Stream, 0xFF);
  EXPECT_EQ(pkDeclaration->StreamStride(1), 24u);
  EXPECT_EQ(pkDeclaration->StreamStride(0), 0u);
  EXPECT_EQ(pkDeclaration->StreamStride(2), 0u);
}

TEST_F(VertexDeclarationTest, HandleKeptUntilTheGridChanges) {
  NiDX9VertexDeclaration* pkDeclaration = Make(2, 1);
  ASSERT_TRUE(pkDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0));
  IDirect3DVertexDeclaration9* pkFirst = pkDeclaration->VertexDeclaration();
  ASSERT_NE(pkFirst, nullptr);
  // Writing the same entry again is not a change, so the handle survives.
  ASSERT_TRUE(pkDeclaration->SetEntryByInput(0, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION, 2, 0));
  EXPECT_EQ(pkDeclaration->VertexDeclaration(), pkFirst);
  // Adding 3 to the first texture input gives usage index 3. Two floats after the three of the
  // position make 12 + 8 = 20 bytes.
  ASSERT_TRUE(pkDeclaration->SetEntryByInput(1, 0, NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0 + 3, 1, 0));
  IDirect3DVertexDeclaration9* pkSecond = nullptr;
  uint32_t uiStreams = 0;
  ASSERT_TRUE(pkDeclaration->VertexDeclarationAndStreams(pkSecond, uiStreams));
  EXPECT_EQ(uiStreams, 1u);
  EXPECT_EQ(pkDeclaration->GetElements()[1].UsageIndex, 3);
  EXPECT_EQ(pkDeclaration->StreamStride(0), 20u);
  ASSERT_TRUE(pkDeclaration->ClearStream(0));
  EXPECT_EQ(pkDeclaration->VertexDeclaration(), nullptr);
  // With two entries the valid slots are 0 and 1. Input 15 is refused below in the same way.
  EXPECT_FALSE(pkDeclaration->ClearEntry(2, 0));
  EXPECT_FALSE(pkDeclaration->SetEntryByInput(0, 0, 15, 2, 0));
}

TEST(VertexDeclarationUsageTest, SemanticsMapToInputs) {
  // Texture coordinates (usage 5) map to input 5 plus their index, so index 3 gives 8, while index
  // 8 is refused.
  struct Case {
    uint32_t uiUsage, uiIndex;
    bool bMapped;
    int32_t iInput;
    uint32_t uiType;
  } const akCases[] = {{0, 0, true, 0, 2},  {2, 0, true, 2, 4},  {5, 3, true, 8, 1}, {5, 8, false, 0, 0},
                       {10, 0, true, 4, 4}, {7, 0, true, 14, 2}, {12, 0, false, 0, 0}};
  for (const Case& kCase : akCases) {
    // The starting values match no expected answer, so an output left unwritten would fail. For
    // refused usages the outputs are not examined.
    int32_t iInput = -5;
    uint32_t uiType = 99, uiUsage = 99, uiMethod = 99;
    ASSERT_EQ(NiDX9VertexDeclaration::UsageToInput(kCase.uiUsage, kCase.uiIndex, iInput, uiType, uiUsage, uiMethod),
              kCase.bMapped)
        << kCase.uiUsage;
    if (!kCase.bMapped) continue;
    EXPECT_EQ(iInput, kCase.iInput);
    EXPECT_EQ(uiType, kCase.uiType);
    EXPECT_EQ(uiUsage, kCase.uiUsage);
    EXPECT_EQ(uiMethod, 0u);
  }
}

// The geometry answers for the same numbers the declarations ask for:
// tangents 13, binormals 14 (both present with normals and a tangent method).
TEST(VertexDeclarationUsageTest, GeometryAndDeclarationsNumberTangentsAlike) {
  EXPECT_EQ(uint32_t(NiGeometryData::SEMANTIC_TANGENT), uint32_t(NiD3DShaderDeclaration::SHADERPARAM_NI_TANGENT));
  EXPECT_EQ(uint32_t(NiGeometryData::SEMANTIC_BINORMAL), uint32_t(NiD3DShaderDeclaration::SHADERPARAM_NI_BINORMAL));
  EXPECT_EQ(uint32_t(NiGeometryData::SEMANTIC_TANGENT), 13u);
  int32_t iInput = -1;
  uint32_t uiType = 0, uiUsage = 0, uiMethod = 0;
  ASSERT_TRUE(NiDX9VertexDeclaration::UsageToInput(6, 0, iInput, uiType, uiUsage, uiMethod));  // TANGENT
  EXPECT_EQ(iInput, int32_t(NiGeometryData::SEMANTIC_TANGENT));
}

}  // namespace
